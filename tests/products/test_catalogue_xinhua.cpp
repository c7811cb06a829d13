// The New China catalogue through the product pattern: keys, premiums, records, benefit texts,
// limits and their messages, the rebuilt pay-term list and the two-line accident package.
#include "data/en_query.h"
#include "illustration/illustration.h"
#include "products_test_support.h"
#include "support/test_data.h"

using namespace Products;

namespace {

constexpr int kXinhua = 5;
using XinhuaProducts = DataTest;

const ProductDecl& Xinhua(const QString& picker) {
    const ProductDecl* d = FindByPickerName(kXinhua, picker);
    if (!d) throw std::logic_error(("no New China product " + picker).toStdString());
    return *d;
}

// The shared line with the fee before the benefit, as this file's tables write it.
TInsuRec line(const QString& name, const QString& amount, const QString& insuTerm, const QString& payTerm,
              const QString& payMethod, double fee, const QString& benefit) {
    return ::line(name, amount, insuTerm, payTerm, payMethod, benefit, fee);
}

const QString kDividend = "每年领取红利(红利由公司每年宣布)";


// A rate-table product: the case marks the row its key must reach with 123.45 and checks the
// line priced from it.
struct TableCase {
    QString picker;
    int age;
    QString sex;
    Inputs inputs;
    QVariantList values;  // the composed key, then the values of the columns read from other controls
    TInsuRec line;
};

class XinhuaTableProducts : public DataTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(XinhuaTableProducts, KeyPremiumRecordAndBenefit) {
    const TableCase& c = GetParam();
    const ProductDecl& d = Xinhua(c.picker);
    ASSERT_NO_FATAL_FAILURE(
        SetRate(kXinhua, d, RowKeys(d.table, c.age, c.sex, c.values.first().toString(), c.values.mid(1)), 123.45));

    ProductSession s(d, c.age, c.sex, kXinhua);
    Enter(s, c.inputs);
    ExpectOneLine(s.ok(), c.line);
}


INSTANTIATE_TEST_SUITE_P(
    Tables, XinhuaTableProducts,
    ::testing::Values(
        // The pay term of the whole insurance term; the term is the table's third key.
        TableCase{"定期寿险A", 30, "男", {{"cbInsuTerm", "30年"}, {"cbPayTerm", "30年"}, {"edInsuAmount", "100000"}},
                  {"30年年交", "30年"},
                  line("定期寿险A", "100000", "30年", "30年", "年交", 123.45 * 100000 / 10000,
                       items({"身故或高残保险金：10000元+所交保费(一年内)；100000(一年后)"}))},
        TableCase{"定期寿险A", 65, "女", {{"cbInsuTerm", "15年"}, {"edInsuAmount", "12345"}}, {"5年年交", "15年"},
                  line("定期寿险A", "12345", "15年", "5年", "年交", 123.45 * 12345 / 10000,
                       items({"身故或高残保险金：1234元+所交保费(一年内)；12345(一年后)"}))},
        TableCase{"定期寿险A", 1, "男", {{"cbPayMethod", "趸交"}, {"cbInsuTerm", "20年"}, {"edInsuAmount", "50000"}},
                  {"趸交", "20年"},
                  line("定期寿险A", "50000", "20年", "", "趸交", 123.45 * 50000 / 10000,
                       items({"身故或高残保险金：5000元+所交保费(一年内)；50000(一年后)"}))},
        TableCase{"美满人生保险", 1, "女", {{"cbPayTerm", "20年"}, {"edInsuAmount", "50001"}}, {"20年年交"},
                  line("美满人生保险", "50001", "终身", "20年", "年交", 123.45 * 50001 / 10000,
                       items({"生存保险金：5000元/3年", "高残保险金：50001元×(1+0.05×已保年数)",
                              "身故保险金：50001元×(1+0.05×已保年数)", "豁免高残之日起的分期保费"}))},
        TableCase{"美满人生保险", 80, "男", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}}, {"趸交"},
                  line("美满人生保险", "10000", "终身", "", "趸交", 123.45,
                       items({"生存保险金：1000元/3年", "高残保险金：10000元×(1+0.05×已保年数)",
                              "身故保险金：10000元×(1+0.05×已保年数)", "豁免高残之日起的分期保费"}))},
        // The inputs-only products.
        TableCase{"定期寿险B", 40, "女", {{"cbPayTerm", "20年"}, {"cbInsuTerm", "保至65岁"}, {"edInsuAmount", "200000"}},
                  {"20年年交", "保至65岁"},
                  line("定期寿险B", "200000", "保至65岁", "20年", "年交", 123.45 * 200000 / 10000,
                       items({"身故或高残保险金200000元"}))},
        TableCase{"金色年华养老金保险", 30, "女",
                  {{"cbPayTerm", "20年"}, {"cbGetAge", "60岁"}, {"cbGetMethod", "月领100元"}, {"edInsuAmount", "3"}},
                  {"20年年交", "60岁", "月领100元"},
                  line("金色年华养老金保险", "3份", "终身", "20年", "年交", 123.45 * 3,
                       items({"养老金：每月300元(60岁起终身领取)", "身故保险金：领取养老金前身故，退还所交保费"}))},
        TableCase{"金色年华养老金保险", 45, "男",
                  {{"cbPayMethod", "趸交"}, {"cbGetAge", "50岁"}, {"cbGetMethod", "一次性领10000元"}, {"edInsuAmount", "2"}},
                  {"趸交", "50岁", "一次性领10000元"},
                  line("金色年华养老金保险", "2份", "终身", "", "趸交", 123.45 * 2,
                       items({"养老金：20000元(50岁时一次领取)", "身故保险金：领取养老金前身故，退还所交保费"}))},
        // The pay term follows the insurance term.
        TableCase{"吉庆有余两全保险(分红型)", 40, "男", {{"cbInsuTerm", "20年"}, {"edInsuAmount", "100000"}},
                  {"20年年交", "20年"},
                  line("吉庆有余两全保险(分红型)", "100000", "20年", "20年", "年交", 123.45 * 100000 / 1000,
                       items({"满期保险金100000元(60岁时)", "身故保险金100000元", kDividend}))},
        TableCase{"健乐增额终身重疾保险(分红型)", 25, "女", {{"cbPayTerm", "30年"}, {"edInsuAmount", "100000"}},
                  {"30年年交"},
                  line("健乐增额终身重疾保险(分红型)", "100000", "终身", "30年", "年交", 123.45 * 100000 / 1000,
                       items({"重大疾病保险金100000元起(生效180天后，随红利增额)", "身故保险金100000元起(随红利增额)",
                              "红利用于增加保额(红利由公司每年宣布)"}))},
        TableCase{"阳光灿烂少儿两全保险(分红型)", 14, "男", {{"edInsuAmount", "50000"}}, {"年交至18岁"},
                  line("阳光灿烂少儿两全保险(分红型)", "50000", "终身", "至18岁", "年交", 123.45 * 50000 / 1000,
                       items({"教育金10000元/年(18岁至21岁)", "身故保险金50000元", kDividend}))},
        TableCase{"阳光灿烂少儿两全保险(分红型)", 0, "女", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "50000"}},
                  {"趸交"},
                  line("阳光灿烂少儿两全保险(分红型)", "50000", "终身", "", "趸交", 123.45 * 50000 / 1000,
                       items({"教育金10000元/年(18岁至21岁)", "身故保险金50000元", kDividend}))}),
    ProductCaseName<kXinhua>());

// Products priced from the dialog's own constants: occupation class, age band, units.
struct ConstantCase {
    QString picker;
    int age;
    Inputs inputs;
    TInsuRec line;
};

class XinhuaConstantProducts : public DataTest, public ::testing::WithParamInterface<ConstantCase> {};

TEST_P(XinhuaConstantProducts, PremiumRecordAndBenefit) {
    const ConstantCase& c = GetParam();
    ProductSession s(Xinhua(c.picker), c.age, "男", kXinhua);
    Enter(s, c.inputs);
    ExpectOneLine(s.ok(), c.line);
}

const QString kAccident = "意外伤害保险";
QString accidentBenefit(int amount) {
    return items({QString("意外身故或高度残疾保险金%1元").arg(amount),
                  QString("意外伤残保险金：按伤残程度给付%1元的相应比例").arg(amount)});
}
QString butieBenefit(int units) { return items({QString("住院补贴保险金：%1元——%2元").arg(units * 50).arg(units * 9000)}); }

INSTANTIATE_TEST_SUITE_P(
    Constants, XinhuaConstantProducts,
    ::testing::Values(
        // The minimum itself is accepted: 5000 in class 3 costs 35.
        ConstantCase{"人身意外伤害保险", 16, {{"edInsuAmount", "5000"}, {"cbWorkType", "第三类"}},
                     line(kAccident, "5000", "一年", "一年", "一次性", 35, accidentBenefit(5000))},
        ConstantCase{"意外伤害保险", 65, {{"edInsuAmount", "100000"}},
                     line(kAccident, "100000", "一年", "一年", "一次性", 200, accidentBenefit(100000))},
        // No age limit on the medical rider.
        ConstantCase{"附加意外伤害医疗保险", 0, {{"edInsuAmount", "10001"}, {"cbWorkType", "第六类"}},
                     line("附加意外伤害医疗保险", "10001", "一年", "一年", "一次性", 10001.0 / 1000 * 19,
                          items({"公司承担因意外伤害而引起的医疗费用，但累计不超过10001元"}))},
        ConstantCase{"附加意外伤害医疗保险", 99, {{"edInsuAmount", "8000"}, {"cbWorkType", "第四类"}},
                     line("附加意外伤害医疗保险", "8000", "一年", "一年", "一次性", 72,
                          items({"公司承担因意外伤害而引起的医疗费用，但累计不超过8000元"}))},
        // Units by age band, at the band edges.
        ConstantCase{"附加住院补贴保险", 45, {{"edNum", "3"}},
                     line("附加住院补贴保险", "27000", "一年", "一年", "一次性", 540, butieBenefit(3))},
        ConstantCase{"附加住院补贴保险", 4, {{"edNum", "1"}},
                     line("附加住院补贴保险", "9000", "一年", "一年", "一次性", 90, butieBenefit(1))},
        ConstantCase{"附加住院补贴保险", 5, {{"edNum", "5"}},
                     line("附加住院补贴保险", "45000", "一年", "一年", "一次性", 300, butieBenefit(5))},
        ConstantCase{"附加住院补贴保险", 65, {{"edNum", "2"}},
                     line("附加住院补贴保险", "18000", "一年", "一年", "一次性", 680, butieBenefit(2))},
        ConstantCase{"个人住院医疗保险(99型)", 31, {{"edInsuAmount", "10000"}},
                     line("个人住院医疗保险(99型)", "10000", "一年", "一年", "一次性", 200,
                          items({"住院医疗保险金：按合理住院医疗费用给付，每年累计不超过10000元"}))}),
    ProductCaseName<kXinhua>());

TEST_F(XinhuaProducts, AccidentPackageAddsBothLinesInOrder) {
    ProductSession s(Xinhua("人身意外伤害附加意外伤害医疗保险"), 30, "女", kXinhua);
    Enter(s, {{"edNum", "2"}});
    const Outcome out = s.ok();
    ASSERT_FALSE(out.message);
    ASSERT_EQ(out.lines.size(), 2);
    EXPECT_TRUE(out.closePicker);
    EXPECT_EQ(Rendered(out.lines[0]), line(kAccident, "100000", "一年", "一年", "一次性", 200, accidentBenefit(100000)));
    EXPECT_EQ(Rendered(out.lines[1]),
              line("附加意外伤害医疗保险", "4000", "一年", "一年", "一次性", 0,
                   items({"公司承担因意外伤害而引起的医疗费用，但累计不超过4000元"})));
    // The boxes are not read: both lines come whatever they say.
    s.toggle("cbyiwai", false);
    EXPECT_EQ(s.ok().lines.size(), 2);
}

// What a line costs and pays by year, worked out by hand from its benefit sentences. A case
// pins the rate of the row it prices from, so that its premium is known.
class XinhuaFigures : public DataTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(XinhuaFigures, PremiumsBenefitsAndCoverByYear) { ExpectFigures(GetParam(), Xinhua(GetParam().picker), kXinhua); }

INSTANTIATE_TEST_SUITE_P(
    Xinhua, XinhuaFigures,
    ::testing::Values(
        // A pension of 100 a unit a month from 60 (3600 a year for three units); death before it
        // returns the premiums.
        FigureCase{"金色年华养老金保险", 30, "女",
                   {{"cbPayTerm", "20年"}, {"cbGetAge", "60岁"}, {"cbGetMethod", "月领100元"}, {"edInsuAmount", "3"}},
                   {1000, 30, "20年年交", "60岁", "月领100元", "女"}, 0, 75, 20,
                   {{1, 3000}, {20, 60000}, {21, 60000}},
                   {{1, 3000}, {20, 60000}, {30, 60000}, {31, 0}},
                   {{59, 0}, {60, 3600}, {105, 3600}}, 46 * 3600},
        // A child's whole-life endowment paid to 18: 20% of the sum a year from 18 to 21.
        FigureCase{"阳光灿烂少儿两全保险(分红型)", 10, "男", {{"edInsuAmount", "50000"}},
                   {100, 10, "年交至18岁", "男"}, 0,
                   95, 8, {{8, 40000}, {9, 40000}}, {{1, 50000}, {95, 50000}},
                   {{17, 0}, {18, 10000}, {21, 10000}, {22, 0}}, 40000},
        // Twenty years' term paid for five: in the first year a tenth of the sum and the premium.
        FigureCase{"定期寿险A", 40, "男", {{"cbInsuTerm", "20年"}, {"edInsuAmount", "100000"}},
                   {50, 40, "5年年交", "20年", "男"}, 0, 20, 5, {{5, 2500}, {6, 2500}},
                   {{1, 10500}, {2, 100000}, {20, 100000}}, {}, 0},
        // Whole life: 10% of the sum every third year; death pays the sum and 5% of it a year kept.
        FigureCase{"美满人生保险", 40, "男", {{"cbPayTerm", "10年"}, {"edInsuAmount", "100000"}},
                   {300, 40, "10年年交", "男"}, 0,
                   65, 10, {{10, 30000}, {11, 30000}}, {{1, 100000}, {2, 105000}, {65, 420000}},
                   {{43, 10000}, {44, 0}, {103, 10000}, {105, 0}}, 21 * 10000},
        // A year's hospital allowance in units, paid once (180 a unit at 45).
        FigureCase{"附加住院补贴保险", 45, "男", {{"edNum", "3"}}, {}, 0, 1, 1, {{1, 540}}, {{1, 0}}, {}, 0,
                   {"住院津贴 每年 27000元，每天 150元"}},
        // The accident package's medical line: included in the first line's premium.
        FigureCase{"人身意外伤害附加意外伤害医疗保险", 30, "女", {{"edNum", "2"}}, {}, 1, 1, 0, {{1, 0}}, {{1, 0}}, {}, 0,
                   {"医疗 每年 4000元"}}),
    ProductCaseName<kXinhua>());

// Messages of the limits: kind, text, and where the focus goes.
TEST_F(XinhuaProducts, LimitsStopWithTheirMessages) {
    struct Case {
        QString picker;
        Inputs inputs;
        Message::Kind kind;
        QString text, focus;
    } const cases[] = {
        {"人身意外伤害保险", {{"edInsuAmount", "4999"}}, Message::Kind::Error, "本险种的最低保险金额为5000元！", "edInsuAmount"},
        {"人身意外伤害保险", {}, Message::Kind::Prompt, "请输入保险金额！", "edInsuAmount"},
        {"附加意外伤害医疗保险", {{"edInsuAmount", "0"}}, Message::Kind::Prompt, "请输入保险金额！", "edInsuAmount"},
        {"附加意外伤害医疗保险", {{"edInsuAmount", "1"}}, Message::Kind::Error, "本险种的最低保险金额为5000元！", "edInsuAmount"},
        {"附加住院补贴保险", {{"edNum", "0"}}, Message::Kind::Prompt, "请输入购买份数！", "edNum"},
        {"金色年华养老金保险", {{"edInsuAmount", "0"}}, Message::Kind::Prompt, "请输入购买份数！", "edInsuAmount"},
        {"附加意外伤害医疗保险", {}, Message::Kind::Prompt, "请输入保险金额！", "edInsuAmount"},
        {"附加住院补贴保险", {{"edNum", "6"}}, Message::Kind::Error, "同一被保险人最多只能购买5份！", "edNum"},
        {"附加住院补贴保险", {}, Message::Kind::Prompt, "请输入购买份数！", "edNum"},
        {"人身意外伤害附加意外伤害医疗保险", {{"edNum", "9"}}, Message::Kind::Error, "同一被保险人最多只能购买5份！", "edNum"},
        {"人身意外伤害附加意外伤害医疗保险", {}, Message::Kind::Prompt, "请输入购买份数！", "edNum"},
        {"金色年华养老金保险", {}, Message::Kind::Prompt, "请输入购买份数！", "edInsuAmount"},
        {"定期寿险A", {}, Message::Kind::Prompt, "请输入保额！", "edInsuAmount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker.toStdString() + " " + c.text.toStdString());
        ProductSession s(Xinhua(c.picker), 30, "男", kXinhua);
        Enter(s, c.inputs);
        const Outcome out = s.ok();
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, c.kind);
        EXPECT_EQ(out.message->text, c.text);
        EXPECT_EQ(out.message->focus, c.focus);
        EXPECT_TRUE(out.lines.isEmpty());
        EXPECT_FALSE(out.closePicker);
    }
}

// Age limits are inclusive; one year beyond is refused with the product's own text.
TEST_F(XinhuaProducts, EligibilityAtTheLimits) {
    const QString range = "被保险人的年龄已经超过了购买年龄(%1岁)或不到购买年龄(%2岁)。";
    struct Case {
        QString picker;
        int accepted, refused;
        QString message;
        Inputs extra = {};  // where the sample rates do not sell the default choice at the limit
    } const cases[] = {
        {"定期寿险A", 1, 0, range.arg(65).arg(1)},
        {"定期寿险A", 65, 66, range.arg(65).arg(1)},
        {"美满人生保险", 1, 0, range.arg(80).arg(1)},
        {"美满人生保险", 80, 81, range.arg(80).arg(1), {{"cbPayMethod", "趸交"}}},
        {"人身意外伤害保险", 16, 15, range.arg(65).arg(16)},
        {"人身意外伤害保险", 65, 66, range.arg(65).arg(16)},
        {"附加住院补贴保险", 1, 0, range.arg(65).arg(1)},
        {"附加住院补贴保险", 65, 66, range.arg(65).arg(1)},
        {"人身意外伤害附加意外伤害医疗保险", 6, 5, range.arg(70).arg(6)},
        {"人身意外伤害附加意外伤害医疗保险", 70, 71, range.arg(70).arg(6)},
        {"定期寿险B", 1, 0, range.arg(60).arg(1)},
        {"金色年华养老金保险", 40, 61, "被保险人的年龄已经超过了购买年龄(60岁)。"},
        {"吉庆有余两全保险(分红型)", 60, 61, "被保险人的年龄已经超过了购买年龄(60岁)。"},
        {"健乐增额终身重疾保险(分红型)", 45, 56, "被保险人的年龄已经超过了购买年龄(55岁)。"},
        {"个人住院医疗保险(99型)", 65, 66, "被保险人的年龄已经超过了购买年龄(65岁)。"},
        {"阳光灿烂少儿两全保险(分红型)", 14, 15, "被保险人的年龄已经超过了购买年龄(14岁)。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker.toStdString() + " " + std::to_string(c.refused));
        const ProductDecl& decl = Xinhua(c.picker);
        const Inputs quantity = decl.control("edNum") ? Inputs{{"edNum", "1"}} : Inputs{{"edInsuAmount", "10000"}};
        ProductSession ok(decl, c.accepted, "男", kXinhua);
        Enter(ok, quantity + c.extra);
        const Outcome accepted = ok.ok();
        EXPECT_FALSE(accepted.message) << accepted.message->text.toStdString();
        EXPECT_FALSE(accepted.lines.isEmpty());

        ProductSession refused(decl, c.refused, "男", kXinhua);
        Enter(refused, quantity);
        const Outcome out = refused.ok();
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, Message::Kind::Error);
        EXPECT_EQ(out.message->text, c.message);
        EXPECT_TRUE(out.lines.isEmpty());
    }
}

TEST_F(XinhuaProducts, DingqiAPayTermsFollowTheInsuranceTerm) {
    ProductSession s(Xinhua("定期寿险A"), 30, "男", kXinhua);
    EXPECT_EQ(s.state("cbPayTerm").items, QStringList({"5年", "10年"}));
    Enter(s, {{"cbInsuTerm", "30年"}});
    EXPECT_EQ(s.state("cbPayTerm").items, QStringList({"5年", "30年"}));
    EXPECT_EQ(s.index("cbPayTerm"), 0);

    // 趸交 clears and disables the pay term, and a new insurance term leaves it so.
    Enter(s, {{"cbPayTerm", "30年"}, {"cbPayMethod", "趸交"}, {"cbInsuTerm", "15年"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    // 年交 again: the list of the term now chosen, its first item.
    Enter(s, {{"cbPayMethod", "年交"}});
    EXPECT_TRUE(s.state("cbPayTerm").enabled);
    EXPECT_EQ(s.state("cbPayTerm").items, QStringList({"5年", "15年"}));
    EXPECT_EQ(s.text("cbPayTerm"), "5年");
    EXPECT_EQ(s.composedKey(), "5年年交");
}

TEST_F(XinhuaProducts, ZeroRatesAreRefusedNamingWhatWasChosen) {
    // Sample data: 65 with thirty years of cover runs past 80.
    ProductSession a(Xinhua("定期寿险A"), 65, "男", kXinhua);
    Enter(a, {{"cbInsuTerm", "30年"}, {"edInsuAmount", "100000"}});
    Outcome out = a.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
    EXPECT_EQ(out.message->text, "65岁不能5年年交");
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);

    // A pay term chosen longer than the cover.
    ProductSession j(Xinhua("吉庆有余两全保险(分红型)"), 30, "女", kXinhua);
    Enter(j, {{"cbPayTerm", "30年"}, {"edInsuAmount", "10000"}});
    out = j.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "30岁不能30年年交(保险期间10年)");

    ProductSession m(Xinhua("美满人生保险"), 75, "男", kXinhua);
    Enter(m, {{"cbPayTerm", "10年"}, {"edInsuAmount", "10000"}});
    out = m.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "75岁不能10年年交");

    ProductSession g(Xinhua("金色年华养老金保险"), 48, "男", kXinhua);
    Enter(g, {{"cbGetAge", "50岁"}, {"edInsuAmount", "1"}});
    out = g.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "48岁不能10年年交(领取年龄50岁)");
}

TEST_F(XinhuaProducts, UnitFieldsTakeOneDigit) {
    ProductSession s(Xinhua("附加住院补贴保险"), 30, "男", kXinhua);
    s.type("edNum", "x12");
    EXPECT_EQ(s.text("edNum"), "1");
}

TEST_F(XinhuaProducts, PlaceholderOkDoesNothing) {
    ProductSession s(Xinhua("亲子同心两全保险"), 30, "男", kXinhua);
    EXPECT_EQ(s.text("Label1"), "暂缺");
    const Outcome out = s.ok();
    EXPECT_FALSE(out.message);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);
}

}  // namespace
