// The Taikang catalogue through the product pattern: keys, premiums, records, benefit texts,
// limits, refusals and the change handlers.
#include "data/globals.h"
#include "plan/money_text.h"
#include "products_test_support.h"
#include "support/test_data.h"

#include <functional>

using namespace Products;

namespace {

using TaikangProducts = DataTest;

// Exercises the Taikang catalogue's product declarations through ProductSession, the same harness
// the 松鹤延年 tests use. Two parameterised suites check premiums, records and benefit texts.
// Table-priced products are tested by seeding a distinctive rate in the exact row their composed
// key must reach; constant-priced products are tested against the dialog's built-in figures.
// Single tests then cover the premium waivers, the free benefit, the age limits, sum-insured
// input, zero-rate versus missing-row handling, and sample-table coverage. They also cover the
// change handlers, the shared change rules on a hand-built declaration, appending to a basket, and
// catalogue lookup by picker name. Each test drives controls, then inspects the Outcome and the
// TInsuRec it carries.
const QString kDividend = "每年从保险公司领取红利(利率由公司每年宣布)";

// A rate-table product: the case marks the row its key must reach with a rate of its own
// (123.45) and checks that the premium comes from that row.
struct TableCase {
    // The name passed to Taikang() to find the declaration.
    QString picker;
    int age;
    QString sex;
    Inputs inputs;
    QString key;     // the composed key of the marked row
    // Fee is compared with EXPECT_EQ, so it must be written in the product's own order of
    // operations to give the same double.
    double fee;      // premium at rate 123.45, in the product's own order of operations
    TInsuRec line;   // every field but Fee
};

class TableProducts : public DataTest, public ::testing::WithParamInterface<TableCase> {};

// Only the row named by the composed key gets 123.45, so a premium derived from 123.45 shows the
// dialog reached that row. ASSERT_NO_FATAL_FAILURE stops the test if SetRate fails an assertion
// inside.
TEST_P(TableProducts, KeyPremiumRecordAndBenefit) {
    const TableCase& c = GetParam();
    const ProductDecl& d = Taikang(c.picker);
    ASSERT_NO_FATAL_FAILURE(SetRate(1, d, RowKeys(d.table, c.age, c.sex, c.key), 123.45));

    ProductSession s(d, c.age, c.sex, 1);
    Enter(s, c.inputs);
    const Outcome out = s.ok();
    ASSERT_FALSE(out.message) << out.message->text.toStdString();
    ASSERT_EQ(out.lines.size(), 1);
    EXPECT_TRUE(out.closePicker);
    // InsuChar "22" is set on every Taikang line these tests check.
    TInsuRec expected = c.line;
    expected.Fee = c.fee;
    expected.InsuChar = "22";
    // Fields are compared one by one before the whole rendered record, so a failure names the
    // field that differs.
    EXPECT_EQ(out.lines[0].Fee, c.fee);
    EXPECT_EQ(out.lines[0].InsuName, expected.InsuName);
    EXPECT_EQ(out.lines[0].Amount, expected.Amount);
    EXPECT_EQ(out.lines[0].InsuTerm, expected.InsuTerm);
    EXPECT_EQ(out.lines[0].PayTerm, expected.PayTerm);
    EXPECT_EQ(out.lines[0].PayMethod, expected.PayMethod);
    EXPECT_EQ(out.lines[0].Benefit, expected.Benefit);
    EXPECT_EQ(Rendered(out.lines[0]), expected);
}


// Shared by both 重大疾病 cases, which differ only in age, sex and pay term.
const QString kZhongdaBenefit = items({"重疾保障100000元(生效180天后)", "祝寿金100000元(100岁时)",
                                       "身故保障100000元", kDividend});

// Each fee repeats the product's arithmetic on rate 123.45. It is per 10000 of sum for 重大疾病 and
// per 1000 elsewhere; the grade products take the rate itself. 世纪之星B reads the 年交 row and
// multiplies by the mode factor: 0.091 for 月交 and 0.52 for 半年交. 吉祥相伴's disease death figure equals
// the premium plus a tenth of the sum: 24690.00 + 20000 = 44690.00. Single-premium lines keep an
// empty pay term. 新天寿's 1234 is a tenth of 12345 with the fraction dropped.
INSTANTIATE_TEST_SUITE_P(
    Computed, TableProducts,
    ::testing::Values(
        // K1: an age item keys 年交 first, a years item last.
        TableCase{"重大疾病(分红型)", 30, "男", {{"cbPayTerm", "到60岁"}, {"edInsuAmount", "100000"}},
                  "年交到60岁", 123.45 * 100000 / 10000,
                  line("重大疾病(分红型)", "100000", "终身", "到60岁", "年交", kZhongdaBenefit)},
        TableCase{"重大疾病(分红型)", 55, "女", {{"cbPayTerm", "15年"}, {"edInsuAmount", "100000"}},
                  "15年年交", 123.45 * 100000 / 10000,
                  line("重大疾病(分红型)", "100000", "终身", "15年", "年交", kZhongdaBenefit)},
        // K4: keyed by the insurance term; the record keeps the pay term.
        TableCase{"吉祥相伴定期保险", 40, "男", {{"cbInsuTerm", "20年"}, {"edInsuAmount", "200000"}},
                  "20年年交", 123.45 * 200000 / 1000,
                  line("吉祥相伴定期保险", "200000", "20年", "10年", "年交",
                       items({"身故保险金200000元", "疾病身故保险金44690.00元(一年内)"}))},
        TableCase{"吉祥相伴定期保险", 16, "女",
                  {{"cbPayMethod", "趸交"}, {"cbInsuTerm", "30年"}, {"edInsuAmount", "50000"}},
                  "30年趸交", 123.45 * 50000 / 1000,
                  line("吉祥相伴定期保险", "50000", "30年", "", "趸交",
                       items({"身故保险金50000元", "疾病身故保险金11172.50元(一年内)"}))},
        // K5 with the single item; the table holds each mode's own rate.
        TableCase{"世纪长安终身保险", 16, "男",
                  {{"cbPayMethod", "半年交"}, {"cbPayTerm", "10年"}, {"edInsuAmount", "100000"}},
                  "10年半年交", 123.45 * 100000 / 1000,
                  line("世纪长安终身保险", "100000", "终身", "10年", "半年交",
                       items({"生存保险金100000元(60岁时)", "重疾保障：200000元(60岁前)；100000元(60岁后)",
                              "身故保障：200000元(60岁前)；100000元(60岁后)"}))},
        TableCase{"世纪长安终身保险", 55, "女", {{"cbPayMethod", "一次交"}, {"edInsuAmount", "30000"}},
                  "一次交", 123.45 * 30000 / 1000,
                  line("世纪长安终身保险", "30000", "终身", "", "一次交",
                       items({"生存保险金30000元(60岁时)", "重疾保障：60000元(60岁前)；30000元(60岁后)",
                              "身故保障：60000元(60岁前)；30000元(60岁后)"}))},
        // The term mirror: five years forces 一次交; the survival age is the insured's + 5.
        TableCase{"福寿两全保险", 40, "男", {{"cbInsuTerm", "5年"}, {"edInsuAmount", "10000"}},
                  "5年一次交", 123.45 * 10000 / 1000,
                  line("福寿两全保险", "10000", "5年", "5年", "一次交",
                       items({"生存保险金10000元(45岁时)", "身故保障10000元"}))},
        TableCase{"福寿两全保险", 60, "女", {{"cbPayMethod", "月交"}, {"edInsuAmount", "10000"}},
                  "10年月交", 123.45 * 10000 / 1000,
                  line("福寿两全保险", "10000", "10年", "10年", "月交",
                       items({"生存保险金10000元(70岁时)", "身故保障10000元"}))},
        // The inputs-only products.
        TableCase{"新天福两全保险(分红型)", 30, "女", {{"cbPayTerm", "到55岁"}, {"edInsuAmount", "100000"}},
                  "年交到55岁",
                  123.45 * 100000 / 1000,
                  line("新天福两全保险(分红型)", "100000", "终身", "到55岁", "年交",
                       items({"满期保险金100000元(100岁时)", "身故保险金100000元", kDividend}))},
        TableCase{"新天福两全保险(分红型)", 60, "男", {{"cbPayTerm", "20年"}, {"edInsuAmount", "100000"}},
                  "20年年交",
                  123.45 * 100000 / 1000,
                  line("新天福两全保险(分红型)", "100000", "终身", "20年", "年交",
                       items({"满期保险金100000元(100岁时)", "身故保险金100000元", kDividend}))},
        TableCase{"新天寿两全保险(分红型)", 45, "男", {{"cbPayTerm", "20年"}, {"edInsuAmount", "12345"}},
                  "20年年交",
                  123.45 * 12345 / 1000,
                  line("新天寿两全保险(分红型)", "12345", "终身", "20年", "年交",
                       items({"生存保险金1234元(每三年一次)", "满期保险金12345元(100岁时)", "身故保险金12345元",
                              kDividend}))},
        TableCase{"世纪宝贝两全保险(分红型)", 3, "女", {{"edInsuAmount", "50000"}},
                  "年交至17岁",
                  123.45 * 50000 / 1000,
                  line("世纪宝贝两全保险(分红型)", "50000", "保至100岁", "至17岁", "年交",
                       items({"大学教育金10000元/年(18岁至21岁)", "满期保险金50000元(100岁时)", "身故保险金50000元",
                              kDividend}))},
        TableCase{"世纪宝贝两全保险(分红型)", 14, "男", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "50000"}},
                  "趸交",
                  123.45 * 50000 / 1000,
                  line("世纪宝贝两全保险(分红型)", "50000", "保至100岁", "", "趸交",
                       items({"大学教育金10000元/年(18岁至21岁)", "满期保险金50000元(100岁时)", "身故保险金50000元",
                              kDividend}))},
        TableCase{"世纪长乐终身分红保险", 40, "女", {{"cbPayTerm", "30年"}, {"edInsuAmount", "80000"}},
                  "30年年交",
                  123.45 * 80000 / 1000,
                  line("世纪长乐终身分红保险", "80000", "终身", "30年", "年交",
                       items({"身故或高度残疾保险金80000元", kDividend}))},
        // K8 with factor set F3; under 13 the pay term names the age at the sixth payment.
        TableCase{"世纪之星两全保险(分红型)B", 8, "男", {{"edInsuAmount", "20000"}, {"cbPayMethod", "月交"}},
                  "年交",
                  123.45 * 20000 / 1000 * 0.091,
                  line("世纪之星两全保险(分红型)B", "20000", "保至25岁", "至14岁", "月交",
                       items({"满期保险金20000元(25岁时)", "身故保险金20000元", kDividend}))},
        TableCase{"世纪之星两全保险(分红型)B", 17, "女", {{"edInsuAmount", "20000"}, {"cbPayMethod", "半年交"}},
                  "年交",
                  123.45 * 20000 / 1000 * 0.52,
                  line("世纪之星两全保险(分红型)B", "20000", "保至25岁", "6年", "半年交",
                       items({"满期保险金20000元(25岁时)", "身故保险金20000元", kDividend}))},
        // Grade products: the plan's yearly premium; no sum insured to type.
        TableCase{"世纪泰康住院医疗", 30, "男", {{"cbBase", "二档"}, {"cbSelect", "一档"}},
                  "基本二档+可选一档", 123.45,
                  line("世纪泰康住院医疗", "20000", "一年", "一年", "年交",
                       items({"住院医疗保险金：每年最高20000元(按合理住院医疗费用给付)",
                              "住院津贴：每天20元(每次住院最多90天)"}))},
        TableCase{"世纪泰康住院医疗", 0, "女", {}, "基本一档", 123.45,
                  line("世纪泰康住院医疗", "10000", "一年", "一年", "年交",
                       items({"住院医疗保险金：每年最高10000元(按合理住院医疗费用给付)"}))},
        TableCase{"附加世纪泰康住院医疗(费用型)", 60, "女", {{"cbBase", "三档"}},
                  "三档", 123.45,
                  line("附加世纪泰康住院医疗(费用型)", "15000", "一年", "一年", "年交",
                       items({"住院医疗费用保险金：按合理费用的80%给付，每年最高15000元"}))}),
    ProductCaseName<1>());

// Products priced by the dialog's own constants.
struct ConstantCase {
    // These products read no rate row; the premium comes from the dialog's constants.
    QString picker;
    int age;
    Inputs inputs;
    double fee;
    TInsuRec line;
};

class ConstantProducts : public DataTest, public ::testing::WithParamInterface<ConstantCase> {};

// Always a man and no SetRate, so only the inputs and the age vary.
TEST_P(ConstantProducts, PremiumRecordAndBenefit) {
    const ConstantCase& c = GetParam();
    ProductSession s(Taikang(c.picker), c.age, "男", 1);
    Enter(s, c.inputs);
    const Outcome out = s.ok();
    ASSERT_FALSE(out.message) << out.message->text.toStdString();
    ASSERT_EQ(out.lines.size(), 1);
    TInsuRec expected = c.line;
    expected.Fee = c.fee;
    expected.InsuChar = "22";
    EXPECT_EQ(out.lines[0].Benefit, expected.Benefit);
    EXPECT_EQ(Rendered(out.lines[0]), expected);
    EXPECT_TRUE(out.closePicker);
}

// Accident covers price per 1000 of sum by work class: 4 for 第三类 and 9 for 第六类. 意外伤害医疗 adds a
// fixed amount: 15 + 12 for 第五类, 4.3 + 3.4 when no class is chosen. 住院医疗 rates move from 20 at 30
// to 24 at 31, with 45 at 65, and both picker names produce the 住院医疗保险特约 record. Waivers price per
// 100 of amount × the age rate × the mode factor: 100 × 1.08 × 0.091 = 9.828.
INSTANTIATE_TEST_SUITE_P(
    Constants, ConstantProducts,
    ::testing::Values(
        // A × 0.1 truncates: 10001 gives 1000.
        ConstantCase{"意外伤害保险", 30, {{"edInsuAmount", "10001"}, {"cbWorkType", "第三类"}}, 10001.0 / 1000 * 4,
                     line("意外伤害保险", "10001", "一年", "一年", "年交",
                          items({"意外身故保障10001元", "意外伤残金1000—10001元"}))},
        ConstantCase{"意外伤害保险", 70, {{"edInsuAmount", "50000"}, {"cbWorkType", "第六类"}}, 50000.0 / 1000 * 9,
                     line("意外伤害保险", "50000", "一年", "一年", "年交",
                          items({"意外身故保障50000元", "意外伤残金5000—50000元"}))},
        ConstantCase{"意外伤害医疗保险", 30, {{"edInsuAmount", "20000"}, {"cbWorkType", "第五类"}},
                     20000.0 / 1000 * 15 + 12,
                     line("意外伤害医疗保险", "20000", "一年", "一年", "年交",
                          items({"意外医疗补助50—20000元+(住院天数-4)×20元"}))},
        ConstantCase{"意外伤害医疗保险", 30, {{"edInsuAmount", "10000"}}, 10000.0 / 1000 * 4.3 + 3.4,
                     line("意外伤害医疗保险", "10000", "一年", "一年", "年交",
                          items({"意外医疗补助50—10000元+(住院天数-4)×20元"}))},
        // Band edges, and the benefit's cap at 100000.
        ConstantCase{"住院医疗保险特约", 30, {{"edInsuAmount", "150000"}}, 150000.0 / 1000 * 20,
                     line("住院医疗保险特约", "150000", "一年", "一年", "年交",
                          items({"医疗保险金(90天后住院)：600—100000元"}))},
        ConstantCase{"住院医疗保险", 31, {{"edInsuAmount", "100000"}}, 100000.0 / 1000 * 24,
                     line("住院医疗保险特约", "100000", "一年", "一年", "年交",
                          items({"医疗保险金(90天后住院)：600—100000元"}))},
        ConstantCase{"住院医疗保险", 65, {{"edInsuAmount", "8000"}}, 8000.0 / 1000 * 45,
                     line("住院医疗保险特约", "8000", "一年", "一年", "年交",
                          items({"医疗保险金(90天后住院)：600—8000元"}))},
        // The holder waivers for 36 and 月交 on 10000: 9.828 and 32.578.
        ConstantCase{"附加投保人失能豁免保费保险", 36, {{"cbPayMethod", "月交"}, {"edInsuAmount", "10000"}},
                     10000.0 / 100 * 1.08 * 0.091,
                     line("附加投保人失能豁免保费保险", "10000", "同主险交费期间", "同主险", "月交",
                          items({"豁免本人、配偶和子女的保费"}))},
        ConstantCase{"附加投保人身故豁免保费保险", 36, {{"cbPayMethod", "月交"}, {"edInsuAmount", "10000"}},
                     10000.0 / 100 * 3.58 * 0.091,
                     line("附加投保人身故豁免保费保险", "10000", "同主险交费期间", "同主险", "月交",
                          items({"豁免配偶和子女的保费"}))},
        ConstantCase{"附加投保人身故豁免保费保险", 50, {{"cbPayMethod", "半年交"}, {"edInsuAmount", "10000"}},
                     10000.0 / 100 * 6.45 * 0.52,
                     line("附加投保人身故豁免保费保险", "10000", "同主险交费期间", "同主险", "半年交",
                          items({"豁免配偶和子女的保费"}))},
        ConstantCase{"附加投保人失能豁免保费保险", 18, {{"edInsuAmount", "10000"}}, 10000.0 / 100 * 0.36,
                     line("附加投保人失能豁免保费保险", "10000", "同主险交费期间", "同主险", "年交",
                          items({"豁免本人、配偶和子女的保费"}))},
        // The waived premium in yuan and fen.
        ConstantCase{"附加投保人失能豁免保费保险", 36, {{"cbPayMethod", "月交"}, {"edInsuAmount", "1234.56"}},
                     1234.56 / 100 * 1.08 * 0.091,
                     line("附加投保人失能豁免保费保险", "1234.56", "同主险交费期间", "同主险", "月交",
                          items({"豁免本人、配偶和子女的保费"}))}),
    ProductCaseName<1>());

// EXPECT_NEAR checks the rounded figures the suite comment quotes, here for a woman rather than
// the suite's man.
TEST_F(TaikangProducts, HolderWaiverFiguresAsWorkedOut) {
    ProductSession s(Taikang("附加投保人失能豁免保费保险"), 36, "女", 1);
    Enter(s, {{"cbPayMethod", "月交"}, {"edInsuAmount", "10000"}});
    EXPECT_NEAR(s.ok().lines.at(0).Fee, 9.828, 1e-9);
    ProductSession t(Taikang("附加投保人身故豁免保费保险"), 36, "女", 1);
    Enter(t, {{"cbPayMethod", "月交"}, {"edInsuAmount", "10000"}});
    EXPECT_NEAR(t.ok().lines.at(0).Fee, 32.578, 1e-9);
}

TEST_F(TaikangProducts, PremiumWaiverPricesFromTheMainPremium) {
    // 2000 × 3.5 / 100 = 70. Both picker names give the same record named 免交保险费特约, with an empty
    // amount.
    SetRate(1, "免交保险费特约", {30, "10年期"}, 3.5);
    for (const QString name : {"免交保险费特约", "免交保险费保险"}) {
        ProductSession s(Taikang(name), 30, "男", 1);
        Enter(s, {{"cbInsuTerm", "10年期"}, {"edFee", "2000"}});
        const Outcome out = s.ok();
        ASSERT_EQ(out.lines.size(), 1);
        TInsuRec expected = line("免交保险费特约", "", "10年期", "同主保险", "年交",
                                 items({"因疾病造成身体残疾到公司规定的第1级、第2级和第3级时，免交主保险费"}));
        expected.Fee = 70;
        expected.InsuChar = "22";
        EXPECT_EQ(Rendered(out.lines[0]), expected);
    }
    // A main premium in yuan and fen keeps its point: 3095.10 × 0.44% = 13.61844, 13.62 (not
    // 136.18 for a dropped point); more than two decimals are refused.
    SetRate(1, "免交保险费特约", {30, "10年期"}, 0.44);
    const std::pair<const char*, const char*> typed[] = {{"3095.1", nullptr}, {"3095.10", nullptr},
                                                         {"3095.101", "“3095.101”不是有效的金额(最多两位小数)。"}};
    // The expected Fee is computed in the product's order (rate × fee / 100), because EXPECT_EQ
    // compares doubles exactly.
    for (const auto& [fee, error] : typed) {
        ProductSession d(Taikang("免交保险费特约"), 30, "男", 1);
        Enter(d, {{"cbInsuTerm", "10年期"}, {"edFee", fee}});
        const Outcome out = d.ok();
        if (error) {
            ASSERT_TRUE(out.message);
            EXPECT_EQ(out.message->text, error);
            continue;
        }
        ASSERT_EQ(out.lines.size(), 1) << fee;
        EXPECT_EQ(out.lines[0].Fee, 0.44 * 3095.1 / 100);
        EXPECT_EQ(TwoDecimalsText(out.lines[0].Fee), "13.62");
    }

    // Its own messages: the main premium is required (0 is none); a zero rate names the term.
    ProductSession z(Taikang("免交保险费特约"), 30, "男", 1);
    Enter(z, {{"edFee", "0"}});
    ASSERT_TRUE(z.ok().message);
    EXPECT_EQ(z.ok().message->text, "请输入所购买的主险的保费！");
    ProductSession s(Taikang("免交保险费特约"), 30, "男", 1);
    Outcome out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "请输入所购买的主险的保费！");
    EXPECT_EQ(out.message->focus, "edFee");
    // The zero rate is set on 5年期, the term this session never chooses, and the expected prompt
    // names it.
    SetRate(1, "免交保险费特约", {30, "5年期"}, 0.0);
    Enter(s, {{"edFee", "2000"}});
    out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
    EXPECT_EQ(out.message->text, "30岁不能选择5年期");
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);
}

// A free rider: an unticked cb1 is refused with a prompt and the picker stays open. Ticked, it
// adds a line named without "特约", with amount "赠送" and empty terms.
TEST_F(TaikangProducts, FreeBenefitNeedsItsBoxTicked) {
    ProductSession s(Taikang("生命关怀提前给付特约"), 40, "男", 1);
    s.toggle("cb1", false);
    Outcome out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
    EXPECT_EQ(out.message->text, "该特约是赠送给客户的，请选中！");
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);

    s.toggle("cb1", true);
    out = s.ok();
    ASSERT_EQ(out.lines.size(), 1);
    TInsuRec expected = line("生命关怀提前给付", "赠送", "", "", "",
                             items({"因疾病或意外伤害造成高度残疾，公司给付主险的身故保险金"}));
    expected.InsuChar = "22";
    EXPECT_EQ(Rendered(out.lines[0]), expected);
}

// Age limits are inclusive; one year beyond is refused with the product's own text.
TEST_F(TaikangProducts, EligibilityAtTheLimits) {
    struct Case {
        QString picker;
        int accepted, refused;
        QString message;
    } const cases[] = {
        {"重大疾病(分红型)", 55, 56, "被保险人的年龄已经超过了购买年龄。"},
        {"吉祥相伴定期保险", 60, 61, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(16岁)。"},
        {"吉祥相伴定期保险", 16, 15, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(16岁)。"},
        {"世纪长安终身保险", 55, 56, "被保险人的年龄已经超过了购买年龄(55岁)或不到购买年龄(16岁)。"},
        {"世纪长安终身保险", 16, 15, "被保险人的年龄已经超过了购买年龄(55岁)或不到购买年龄(16岁)。"},
        {"福寿两全保险", 60, 61, "被保险人的年龄已经超过了购买年龄(60岁)。"},
        {"住院医疗保险特约", 65, 66, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(16岁)。"},
        {"住院医疗保险特约", 16, 15, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(16岁)。"},
        {"免交保险费特约", 16, 15, "被保险人的年龄不到购买年龄(16岁)。"},
        {"附加投保人失能豁免保费保险", 50, 51, "投保人的年龄已经超过了购买年龄(50岁)或不到购买年龄(18岁)。"},
        {"附加投保人身故豁免保费保险", 18, 17, "投保人的年龄已经超过了购买年龄(50岁)或不到购买年龄(18岁)。"},
        {"世纪泰康住院医疗", 60, 61, "被保险人的年龄已经超过了购买年龄(60岁)。"},
        {"新天福两全保险(分红型)", 60, 61, "被保险人的年龄已经超过了购买年龄(60岁)。"},
        {"新天寿两全保险(分红型)", 60, 61, "被保险人的年龄已经超过了购买年龄(60岁)。"},
        {"世纪宝贝两全保险(分红型)", 14, 15, "被保险人的年龄已经超过了购买年龄(14岁)。"},
        {"世纪长乐终身分红保险", 60, 61, "被保险人的年龄已经超过了购买年龄(60岁)。"},
        {"世纪之星两全保险(分红型)B", 17, 18, "被保险人的年龄已经超过了购买年龄(17岁)。"},
        {"附加世纪泰康住院医疗(费用型)", 60, 61, "被保险人的年龄已经超过了购买年龄(60岁)。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker.toStdString());
        const ProductDecl& decl = Taikang(c.picker);
        // The amount is entered in whichever field the declaration has: edInsuAmount, else edFee,
        // else nothing for the grade products.
        const Inputs amount = decl.control("edInsuAmount") ? Inputs{{"edInsuAmount", "10000"}}
                              : decl.control("edFee")       ? Inputs{{"edFee", "1000"}}
                                                            : Inputs{};
        ProductSession ok(decl, c.accepted, "男", 1);
        Enter(ok, amount);
        const Outcome accepted = ok.ok();
        // The accepted age must add exactly one line with the dialog's defaults, so sample data
        // holds that row.
        EXPECT_FALSE(accepted.message) << accepted.message->text.toStdString();
        EXPECT_EQ(accepted.lines.size(), 1);

        ProductSession refused(decl, c.refused, "男", 1);
        Enter(refused, amount);
        const Outcome out = refused.ok();
        ASSERT_TRUE(out.message);
        // Refusals are of kind Error, unlike the Prompt used for zero rates.
        EXPECT_EQ(out.message->kind, Message::Kind::Error);
        EXPECT_EQ(out.message->text, c.message);
        EXPECT_TRUE(out.lines.isEmpty());
        EXPECT_FALSE(out.closePicker);
    }
}

TEST_F(TaikangProducts, SumInsuredInputRules) {
    const ProductDecl& decl = Taikang("重大疾病(分红型)");
    ProductSession s(decl, 30, "男", 1);
    // Empty: the prompt, focus to the field, nothing else.
    Outcome out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
    EXPECT_EQ(out.message->text, "请输入保额！");
    EXPECT_EQ(out.message->focus, "edInsuAmount");
    EXPECT_FALSE(out.closePicker);

    // Letters are dropped as they are typed; at most eight digits stay.
    s.type("edInsuAmount", "1a2b3");
    EXPECT_EQ(s.text("edInsuAmount"), "123");
    s.replaceText("edInsuAmount", "1234567890");
    // The cap keeps the first eight digits.
    EXPECT_EQ(s.text("edInsuAmount"), "12345678");

    // Pasted text with blanks is priced and stored without them; "0" buys nothing and is asked
    // for like an empty field.
    s.state("edInsuAmount").text = "  20000 ";
    out = s.ok();
    ASSERT_EQ(out.lines.size(), 1);
    EXPECT_EQ(out.lines[0].Amount, "20000");
    s.replaceText("edInsuAmount", "0");
    out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "请输入保额！");
    EXPECT_EQ(out.message->focus, "edInsuAmount");
    EXPECT_TRUE(out.lines.isEmpty());

    // Pasted text that is not a number fails the conversion and adds nothing.
    s.state("edInsuAmount").text = "12x";
    out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, Message::Kind::Error);
    EXPECT_TRUE(out.lines.isEmpty());
}

// A zero rate in the reached row is refused with a prompt naming the age and the key. A row that
// is absent closes the picker without adding anything and without any message.
TEST_F(TaikangProducts, ZeroRateIsRefusedAndMissingRowClosesSilently) {
    // Sample data marks combinations that are not sold with rate 0.
    ProductSession s(Taikang("吉祥相伴定期保险"), 45, "男", 1);
    Enter(s, {{"cbInsuTerm", "30年"}, {"edInsuAmount", "100000"}});
    Outcome out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
    EXPECT_EQ(out.message->text, "45岁不能30年年交");
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);

    ProductSession f(Taikang("福寿两全保险"), 40, "女", 1);
    Enter(f, {{"cbPayTerm", "3年"}, {"edInsuAmount", "10000"}});  // 3 years are sold as one payment only
    out = f.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "40岁不能3年年交");

    // A row that is not there: nothing added, no message, the picker closes.
    TEnQuery q(1);
    // No pay term is entered below, so the row deleted here is the one the dialog's defaults key
    // to.
    q.ExecuteSQL("delete from Tbzhongdajibing where Age=? and PayMethod=?", {30, "10年年交"});
    ProductSession z(Taikang("重大疾病(分红型)"), 30, "男", 1);
    Enter(z, {{"edInsuAmount", "100000"}});
    out = z.ok();
    EXPECT_FALSE(out.message);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_TRUE(out.closePicker);
}

// Any composed key that reaches no row shows up as the silent close, which this test forbids.
// Every age in range, both sexes and each combination of the list items must give either a line or
// a message. The lists are read from one session, and each combination uses a fresh session so no
// earlier choice carries over.
TEST_F(TaikangProducts, SampleTablesHoldEveryKeyTheDialogsCompose) {
    // Every accepted age, both sexes, every combination of the dialog's lists: a row exists.
    struct Table {
        QString picker;
        int minAge, maxAge;
    } const tables[] = {
        {"重大疾病(分红型)", 0, 55},         {"吉祥相伴定期保险", 16, 60},         {"世纪长安终身保险", 16, 55},
        {"福寿两全保险", 0, 60},             {"新天福两全保险(分红型)", 0, 60},   {"新天寿两全保险(分红型)", 0, 60},
        {"世纪宝贝两全保险(分红型)", 0, 14}, {"世纪长乐终身分红保险", 0, 60},     {"世纪之星两全保险(分红型)B", 0, 17},
    };
    for (const Table& t : tables) {
        const ProductDecl& decl = Taikang(t.picker);
        SCOPED_TRACE(decl.table.table.toStdString());
        for (int age = t.minAge; age <= t.maxAge; ++age)
            for (const QString sex : {"男", "女"}) {
                ProductSession s(decl, age, sex, 1);
                const QStringList methods = s.state("cbPayMethod").items;
                const QStringList terms = s.state("cbPayTerm").items;
                const QStringList insu = s.state("cbInsuTerm").items;
                for (const QString& m : methods)
                    for (const QString& p : terms)
                        for (const QString& i : insu) {
                            ProductSession one(decl, age, sex, 1);
                            // Only what the dialog lets a user choose: disabled lists keep their item.
                            Enter(one, {{"cbInsuTerm", i}});
                            // Disabled lists are left alone, because the dialog has fixed their
                            // value; choosing into them would compose keys a user cannot reach.
                            if (one.state("cbPayMethod").enabled) Enter(one, {{"cbPayMethod", m}});
                            if (one.state("cbPayTerm").enabled) Enter(one, {{"cbPayTerm", p}});
                            Enter(one, {{"edInsuAmount", "1000"}});
                            const Outcome out = one.ok();
                            // A row is there: either a line or a refusal, never the silent close.
                            ASSERT_TRUE(out.message || !out.lines.isEmpty())
                                << age << sex.toStdString() << m.toStdString() << p.toStdString() << i.toStdString();
                        }
            }
    }
}

TEST_F(TaikangProducts, ChangeHandlers) {
    // Single-premium switch.
    ProductSession j(Taikang("吉祥相伴定期保险"), 30, "男", 1);
    // After 趸交 clears the pay term, 年交 brings back index 0, not the index 2 chosen before.
    j.choose("cbPayTerm", 2);
    j.choose("cbPayMethod", 1);
    EXPECT_EQ(j.index("cbPayTerm"), -1);
    EXPECT_FALSE(j.state("cbPayTerm").enabled);
    j.choose("cbPayMethod", 0);
    EXPECT_EQ(j.index("cbPayTerm"), 0);
    EXPECT_TRUE(j.state("cbPayTerm").enabled);

    // 福寿: terms of 3, 5 and 8 years fix 一次交; longer ones give 年交 back.
    ProductSession f(Taikang("福寿两全保险"), 30, "男", 1);
    EXPECT_EQ(f.text("cbInsuTerm"), "10年");
    EXPECT_EQ(f.text("cbPayTerm"), "10年");
    // For 福寿 the pay term follows the insurance term. Index 2 gives 8年 and fixes and disables 一次交;
    // index 5 gives 30年 and re-enables 年交.
    f.choose("cbInsuTerm", 2);
    EXPECT_EQ(f.text("cbPayTerm"), "8年");
    EXPECT_EQ(f.text("cbPayMethod"), "一次交");
    EXPECT_FALSE(f.state("cbPayMethod").enabled);
    f.choose("cbInsuTerm", 5);
    EXPECT_EQ(f.text("cbPayTerm"), "30年");
    EXPECT_EQ(f.text("cbPayMethod"), "年交");
    EXPECT_TRUE(f.state("cbPayMethod").enabled);

    // 福寿: a pay term never runs past the cover; a shorter one is sold.
    struct Terms {
        const char *insuTerm, *payTerm;
        bool refused;
    } const terms[] = {{"10年", "20年", true}, {"3年", "30年", true}, {"10年", "10年", false}, {"20年", "10年", false}};
    for (const Terms& t : terms) {
        ProductSession p(Taikang("福寿两全保险"), 30, "男", 1);
        // The pay term is chosen after the insurance term, so the mirror's copy is overwritten by
        // this value.
        Enter(p, {{"cbInsuTerm", t.insuTerm}, {"cbPayTerm", t.payTerm}, {"edInsuAmount", "10000"}});
        const Outcome out = p.ok();
        SCOPED_TRACE(std::string(t.insuTerm) + "/" + t.payTerm);
        EXPECT_EQ(out.lines.size(), t.refused ? 0 : 1);
        if (!t.refused) continue;
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
        EXPECT_EQ(out.message->text, "交费期间不能长于保险期间！");
        EXPECT_EQ(out.message->focus, "cbPayTerm");
    }

    // 世纪之星B: the pay term names an age only up to 12.
    EXPECT_EQ(ProductSession(Taikang("世纪之星两全保险(分红型)B"), 12, "男", 1).state("cbPayTerm").items,
              QStringList{"至18岁"});
    EXPECT_EQ(ProductSession(Taikang("世纪之星两全保险(分红型)B"), 13, "男", 1).state("cbPayTerm").items,
              QStringList{"6年"});
}

// The shared change rules that other insurers' dialogs use, on a small declaration.
TEST(ChangeRules, MirrorPresetPartyAndFreeBenefit) {
    // A hand-built declaration with all four switches set runs without the DataTest fixture. The
    // mirror copies the insurance-term index to the pay term. ratePreset writes the work class's
    // figure (1.5 or 2) into edFee. The party switch empties and disables the work class for the
    // item at index 2 of cbBuy. The free-benefit switch hides and unchecks cbyiwai for the pay
    // method at index 1.
    ProductDecl d;
    d.dialogClass = "TfixtureFm";
    d.controls = {Combo("cbPayMethod", "", {"年交", "趸交", "月交"}), Combo("cbPayTerm", "", {"5年", "10年", "20年"}),
                  Combo("cbInsuTerm", "", {"5年", "10年", "20年"}), Combo("cbBuy", "", {"本人", "配偶", "子女"}),
                  Combo("cbWorkType", "", {"一类", "二类"}), DigitsEdit("edFee", "", 8, false),
                  CheckBox("cbyiwai", "赠送意外残疾附加条款", true)};
    d.termMirror = true;
    d.ratePreset = {1.5, 2};
    d.partySwitch = true;
    d.freeBenefitSwitch = true;
    ProductSession s(d, 30, "男", 1);

    s.choose("cbInsuTerm", 2);
    EXPECT_EQ(s.index("cbPayTerm"), 2);
    s.choose("cbWorkType", 0);
    EXPECT_EQ(s.text("edFee"), "1.5");
    s.choose("cbWorkType", 1);
    EXPECT_EQ(s.text("edFee"), "2");
    s.choose("cbBuy", 2);
    EXPECT_EQ(s.index("cbWorkType"), -1);
    EXPECT_FALSE(s.state("cbWorkType").enabled);
    s.choose("cbBuy", 0);
    EXPECT_EQ(s.index("cbWorkType"), 0);
    EXPECT_TRUE(s.state("cbWorkType").enabled);

    s.choose("cbPayMethod", 1);  // 趸交: the free benefit goes; the mirror leaves the pay term alone
    EXPECT_FALSE(s.state("cbyiwai").visible);
    EXPECT_FALSE(s.checked("cbyiwai"));
    // With 趸交 the mirror is off, so changing the insurance term leaves the pay term at index 2.
    s.choose("cbInsuTerm", 0);
    EXPECT_EQ(s.index("cbPayTerm"), 2);
    // Another pay method restores the free benefit, both shown and ticked.
    s.choose("cbPayMethod", 2);
    EXPECT_TRUE(s.state("cbyiwai").visible);
    EXPECT_TRUE(s.checked("cbyiwai"));
}

TEST_F(TaikangProducts, AppendAddsToAnExistingBasketAndSaysSo) {
    ProductSession s(Taikang("意外伤害保险"), 30, "男", 1);
    Enter(s, {{"edInsuAmount", "10000"}});
    const Outcome out = s.ok();
    // With no basket nothing is added and false is returned. With one, the line goes after the
    // existing entry with SID 0 and true is returned.
    EXPECT_FALSE(AppendLines(out, nullptr));
    Basket basket;
    basket.append(TInsuRec{});
    EXPECT_TRUE(AppendLines(out, &basket));
    ASSERT_EQ(basket.size(), 2);
    EXPECT_EQ(basket[1].InsuName, "意外伤害保险");
    EXPECT_EQ(basket[1].SID, 0);
    // "关闭" adds nothing.
    const Outcome closed = s.click("btnClose");
    EXPECT_TRUE(closed.closePicker);
    EXPECT_TRUE(closed.lines.isEmpty());
    EXPECT_FALSE(AppendLines(closed, &basket));
    EXPECT_EQ(basket.size(), 2);
}

TEST(TaikangCatalogue, EveryPickerNameOpensItsDialog) {
    const QStringList classes = {"TshijitaikangFm", "TzhongdajibingFm", "TxintianfuFm", "TxintianshouFm",
                                 "TshijibaobeiFm", "TshijichangleFm", "TsongheyannianFm", "TjixiangxiangbanFm",
                                 "TtaikangshijichanganFm", "TtaikangfushouliangquanFm", "TshijizhixingBFm",
                                 "TyiwaishanghaiFm", "TyiwaishanghaiyiliaoFm", "TmianjiaobaofeiFm",
                                 "TfujiashijitaikangFm", "TtaikangtiqiangeifuFm", "TzhuyuanyiliaoFm",
                                 "TfujiashinengFm", "TfujiashenguFm"};
    QStringList declared;
    for (const ProductDecl& d : TaikangCatalogue()) declared << d.dialogClass;
    // Equal sizes plus containment mean the catalogue declares exactly these dialog classes.
    EXPECT_EQ(declared.size(), classes.size());
    for (const QString& c : classes) EXPECT_TRUE(declared.contains(c)) << c.toStdString();
    // Alias picker names resolve to the same declaration. Names must match exactly, a trailing
    // space included, and with 4 as the first argument the 重大疾病 name finds nothing.
    EXPECT_EQ(FindByPickerName(1, "免交保险费保险"), FindByPickerName(1, "免交保险费特约"));
    EXPECT_EQ(FindByPickerName(1, "住院医疗保险"), FindByPickerName(1, "住院医疗保险特约"));
    EXPECT_EQ(FindByPickerName(1, "免交保险费特约 "), nullptr);  // names compare exactly
    EXPECT_EQ(FindByPickerName(4, "重大疾病(分红型)"), nullptr);
}

}  // namespace
