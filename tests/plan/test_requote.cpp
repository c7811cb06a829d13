// The basket priced again when the insured changes. What a product should give is what its
// dialog gives an agent who enters the same inputs for the new insured.
#include "products/products_test_support.h"
#include "plan/money_text.h"
#include "plan/rounding.h"
#include "products/requote.h"
#include "support/test_data.h"

using namespace Products;
using Result = RequotedProduct::Result;

namespace {

constexpr int kTaikang = 1, kPingan = 3, kRenshou = 4, kXinhua = 5;

TInsuRec OldPlanLine() {
    TInsuRec r;
    r.InsuName = QStringLiteral("意外伤害保险");
    r.Amount = QStringLiteral("50000");
    r.Fee = 300;
    r.SID = 7;
    return r;
}

const Inputs kZhongda{{"cbPayTerm", "20年"}, {"edInsuAmount", "100000"}};
const Inputs kWaiver{{"cbInsuTerm", "10年期"}, {"edFee", "2000"}};

}  // namespace

using Requote = DataTest;

TEST_F(Requote, PricesEveryLineForTheNewInsuredAndKeepsWhatItCannotPrice) {
    const TInsuRec main = Bought(kTaikang, "重大疾病(分红型)", 30, "男", kZhongda)[0];
    const TInsuRec waiver = Bought(kTaikang, "免交保险费特约", 30, "男", kWaiver)[0];
    const Basket basket{main, OldPlanLine(), waiver};

    const BasketRequote r = RequoteBasket(basket, kTaikang, {30, "男"}, {40, "男"});
    ASSERT_EQ(r.products.size(), 3);
    const TInsuRec main40 = Bought(kTaikang, "重大疾病(分红型)", 40, "男", kZhongda)[0];
    // The waiver is priced on the main premium the agent typed, not on the main line's new one.
    const TInsuRec waiver40 = Bought(kTaikang, "免交保险费特约", 40, "男", kWaiver)[0];
    EXPECT_EQ(r.products[0].result, Result::Requoted);
    EXPECT_EQ(r.products[0].after, Basket{main40});
    EXPECT_NE(main40.Fee, main.Fee);
    EXPECT_EQ(r.products[1].result, Result::NotRequotable);
    EXPECT_EQ(r.products[1].after, Basket{OldPlanLine()});
    EXPECT_EQ(r.products[2].after, Basket{waiver40});
    EXPECT_EQ(r.basket(), (Basket{main40, OldPlanLine(), waiver40}));
    EXPECT_FALSE(r.changesNothingShown());

    const QVector<RequoteRow> rows = RequoteRows(r);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mark, RequoteRow::Mark::Changed);
    EXPECT_EQ(rows[0].before, MoneyText(main.Fee));
    EXPECT_EQ(rows[0].after, MoneyText(main40.Fee));
    EXPECT_EQ(rows[1].mark, RequoteRow::Mark::Kept);
    EXPECT_EQ(rows[1].after, "300.00");
    EXPECT_TRUE(rows[1].note.contains(QStringLiteral("不能重新计算"))) << rows[1].note.toStdString();
    EXPECT_TRUE(RequoteHeadline(r).startsWith(QStringLiteral("被保险人由“男，30岁”改为“男，40岁”")));
    EXPECT_EQ(RequoteTotals(r), QStringLiteral("首年保费合计：%1元 → %2元")
                                    .arg(MoneyText(RoundToFen(main.Fee) + 300 + RoundToFen(waiver.Fee)),
                                         MoneyText(RoundToFen(main40.Fee) + 300 + RoundToFen(waiver40.Fee))));

    // The insured they were priced for gives the basket back as it was.
    const BasketRequote same = RequoteBasket(basket, kTaikang, {30, "男"}, {30, "男"});
    EXPECT_EQ(same.basket(), basket);
}

// A line that cannot be priced again stays as it is, and says why.
TEST_F(Requote, LinesThatCannotBePricedAgainAreKeptAndSayWhy) {
    const struct {
        QString dialogClass, inputs, says;
    } cases[] = {
        {"", "", "旧计划书的险种未存录入内容"},
        {"TnoSuchProductFm", R"({"edInsuAmount":"1000"})", "找不到这一险种的产品"},
        {"TzhongdajibingFm", "{edInsuAmount", "录入内容无法读取"},
    };
    for (const auto& c : cases) {
        TInsuRec line = OldPlanLine();
        line.DialogClass = c.dialogClass;
        line.Inputs = c.inputs;
        const BasketRequote r = RequoteBasket({line}, kTaikang, {30, "男"}, {40, "男"});
        ASSERT_EQ(r.products.size(), 1);
        EXPECT_EQ(r.products[0].result, Result::NotRequotable) << c.says.toStdString();
        EXPECT_TRUE(r.products[0].message.startsWith(c.says)) << r.products[0].message.toStdString();
        EXPECT_EQ(r.basket(), Basket{line});
        EXPECT_FALSE(r.changesNothingShown());
    }
}

TEST_F(Requote, AProductThatRefusesTheNewInsuredGoesWithItsOwnMessage) {
    const TInsuRec main = Bought(kTaikang, "重大疾病(分红型)", 30, "男", kZhongda)[0];
    const TInsuRec waiver = Bought(kTaikang, "免交保险费特约", 30, "男", kWaiver)[0];
    const BasketRequote r = RequoteBasket({main, waiver}, kTaikang, {30, "男"}, {10, "男"});
    ASSERT_EQ(r.products.size(), 2);
    EXPECT_EQ(r.products[1].result, Result::Refused);
    EXPECT_EQ(r.products[1].message, QStringLiteral("被保险人的年龄不到购买年龄(16岁)。"));
    EXPECT_EQ(r.basket(), Bought(kTaikang, "重大疾病(分红型)", 10, "男", kZhongda));
    const QVector<RequoteRow> rows = RequoteRows(r);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].mark, RequoteRow::Mark::Removed);
    EXPECT_EQ(rows[1].after, QStringLiteral("—"));
    EXPECT_EQ(rows[1].note, QStringLiteral("不能购买：被保险人的年龄不到购买年龄(16岁)。"));
}

// A product whose OK adds several lines is priced once and its lines move together; a free line
// keeps no dialog of its own, a line the product adds keeps the product's.
struct MultiLineCase {
    const char* name;
    int company;
    QString picker;
    Inputs inputs;
    int toAge;
    bool refused;
};

void PrintTo(const MultiLineCase& c, std::ostream* os) { *os << c.name; }

class RequoteMultiLine : public DataTest, public ::testing::WithParamInterface<MultiLineCase> {};

TEST_P(RequoteMultiLine, LinesItsOkBroughtComeAndGoWithTheProduct) {
    const MultiLineCase& c = GetParam();
    const QList<TInsuRec> bought = Bought(c.company, c.picker, 30, "男", c.inputs);
    ASSERT_GT(bought.size(), 1);
    Basket basket = bought;
    basket << OldPlanLine();

    const BasketRequote r = RequoteBasket(basket, c.company, {30, "男"}, {c.toAge, "男"});
    ASSERT_EQ(r.products.size(), 2);
    EXPECT_EQ(r.products[0].before, bought);
    EXPECT_EQ(r.products[1].before, Basket{OldPlanLine()});
    if (c.refused) {
        EXPECT_EQ(r.products[0].result, Result::Refused);
        EXPECT_EQ(r.basket(), Basket{OldPlanLine()});
        const QVector<RequoteRow> rows = RequoteRows(r);
        for (int i = 1; i < bought.size(); ++i)
            EXPECT_EQ(rows[i].note, QStringLiteral("随%1删除").arg(bought[0].InsuName));
    } else {
        Basket expected = Bought(c.company, c.picker, c.toAge, "男", c.inputs);
        expected << OldPlanLine();
        EXPECT_EQ(r.products[0].result, Result::Requoted);
        EXPECT_EQ(r.basket(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Products, RequoteMultiLine,
    ::testing::Values(
        MultiLineCase{"PinganKangtaiWithFreeLines", kPingan, "康泰终身保险(甲)",
                      {{"cbPayTerm", "20年"}, {"edInsuAmount", "20000"}}, 40, false},
        MultiLineCase{"PinganKangtaiTooOld", kPingan, "康泰终身保险(甲)",
                      {{"cbPayTerm", "20年"}, {"edInsuAmount", "20000"}}, 61, true},
        MultiLineCase{"XinhuaAccidentPackage", kXinhua, "人身意外伤害附加意外伤害医疗保险", {{"edNum", "2"}}, 40, false},
        MultiLineCase{"XinhuaAccidentPackageTooOld", kXinhua, "人身意外伤害附加意外伤害医疗保险", {{"edNum", "2"}}, 71,
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

// What the dialog itself sets from the insured (a term by sex, a rate by age band) follows the
// new insured; what the agent chose stays.
TEST_F(Requote, ValuesTheDialogDerivesFromTheInsuredFollowTheNewOne) {
    // 世纪彩虹 covers a girl to 55 and a boy to 60.
    const Inputs rainbow{{"edInsuAmount", "10000"}};
    const BasketRequote bySex = RequoteBasket(Bought(kPingan, "世纪彩虹少儿两全保险(分红型)", 5, "男", rainbow),
                                              kPingan, {5, "男"}, {5, "女"});
    ASSERT_EQ(bySex.basket().size(), 1);
    EXPECT_EQ(bySex.basket()[0].InsuTerm, QStringLiteral("保至55岁"));
    EXPECT_EQ(bySex.basket(), Bought(kPingan, "世纪彩虹少儿两全保险(分红型)", 5, "女", rainbow));

    // 附加住院医疗 presets its rate by age band; a rate the agent typed is the agent's.
    const Inputs preset{{"edInsuAmount", "10000"}};
    const BasketRequote byAge =
        RequoteBasket(Bought(kRenshou, "附加住院医疗", 20, "男", preset), kRenshou, {20, "男"}, {45, "男"});
    EXPECT_EQ(byAge.basket(), Bought(kRenshou, "附加住院医疗", 45, "男", preset));
    const Inputs typed{{"edInsuAmount", "10000"}, {"edFee", "70"}};
    const BasketRequote kept =
        RequoteBasket(Bought(kRenshou, "附加住院医疗", 20, "男", typed), kRenshou, {20, "男"}, {45, "男"});
    EXPECT_EQ(kept.basket(), Bought(kRenshou, "附加住院医疗", 45, "男", typed));
    EXPECT_NE(kept.basket()[0].Fee, byAge.basket()[0].Fee);
}

// A line priced again to the same figures asks nothing, though what it pays by year may follow
// the new age.
TEST_F(Requote, SameFiguresForTheNewInsuredChangeNothingShown) {
    const Basket basket = Bought(kXinhua, "人身意外伤害附加意外伤害医疗保险", 30, "男", {{"edNum", "2"}});
    EXPECT_TRUE(RequoteBasket(basket, kXinhua, {30, "男"}, {40, "女"}).changesNothingShown());
    EXPECT_FALSE(RequoteBasket(basket, kXinhua, {30, "男"}, {71, "男"}).changesNothingShown());
    Basket withOldLine = basket;
    withOldLine << OldPlanLine();
    EXPECT_FALSE(RequoteBasket(withOldLine, kXinhua, {30, "男"}, {40, "男"}).changesNothingShown());
}

// A plan saved before lines kept their figures: the lines that name their product and inputs get
// them back from it (the premium as printed, marked as worked out again); the rest stay without
// and the illustration names them.
TEST_F(Requote, LinesSavedWithoutFiguresGetThemFromTheirProduct) {
    const QList<TInsuRec> bought = Bought(kPingan, "鸿盛终身寿险(分红型)", 30, "男", {{"cbPayTerm", "10年"}, {"edInsuAmount", "100000"}});
    ASSERT_EQ(bought.size(), 3);  // with its two free lines
    Basket old;
    for (TInsuRec line : bought) {
        line.Flows.clear();
        old << line;
    }
    old << OldPlanLine();
    old[0].Fee += 1;  // what the plan printed then: the figures keep it

    const Basket restored = WithFlowsRestored(old, kPingan, {30, "男"});
    ASSERT_EQ(restored.size(), 4);
    for (int i = 0; i < 3; ++i) {
        const auto flows = Illustration::FlowsOf(restored[i]);
        ASSERT_TRUE(flows) << i;
        EXPECT_TRUE(flows->estimated);
        auto expected = *Illustration::FlowsOf(bought[i]);
        expected.estimated = true;
        expected.premiums.perPayment = old[i].Fee;
        EXPECT_EQ(Illustration::ToJsonText(*flows), Illustration::ToJsonText(expected)) << i;
    }
    EXPECT_TRUE(restored[3].Flows.isEmpty());

    const auto plan = Illustration::IllustratePlan(restored, 30, "男", Illustration::SampleBasis());
    EXPECT_TRUE(plan.anyEstimated);
    EXPECT_EQ(plan.leftOut, QStringList{"意外伤害保险"});
    EXPECT_DOUBLE_EQ(plan.rows[0].premium, old[0].Fee);
    // Without an age nothing can be priced: the basket stays as it was.
    EXPECT_EQ(WithFlowsRestored(old, kPingan, {-1, "男"}), old);
}
