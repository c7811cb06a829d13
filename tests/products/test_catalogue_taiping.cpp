// The Taiping catalogue through the product pattern: keys (with the smoker column), premiums,
// records, benefit texts, limits, units, the two sheets of 无事意外, the pension of 寿比南山 and
// what the lines pay by policy year.
#include <cmath>
#include "illustration/illustration.h"
#include "products/kit.h"
#include "products/taiping/shoubinanshan.h"
#include "products/taiping/wushiyiwai.h"
#include "products_test_support.h"
#include "support/test_data.h"

#include <QRegularExpression>

using namespace Products;

namespace {

// Passed as the first argument to every product lookup, rate edit, session and query in this file,
// so all cases read the same data set.
const int kTaiping = 2;
// Dividend sentence shared by the participating lines; each expected benefit list that includes it
// must list it last, as the cases do.
const QString kDividend = "每年从保险公司领取红利(利率由公司每年宣布)";

// Looks a product up by the name it has in the picker. A misspelt or missing name throws, so the
// case fails with that name instead of dereferencing null.
const ProductDecl& Taiping(const QString& picker) {
    const ProductDecl* d = FindByPickerName(kTaiping, picker);
    if (!d) throw std::logic_error(("no Taiping product " + picker).toStdString());
    return *d;
}

// A rate-table product: the case marks the row its key must reach with a rate of its own and
// checks that the premium comes from that row.
struct TableCase {
    // Name under which the product appears in the picker; Taiping() resolves it.
    QString picker;
    // Insured's age, given to the session and written into the rate row's first column.
    int age;
    QString sex;
    // Control name and typed or chosen text pairs, entered in the order given.
    Inputs inputs;
    // The case gives this one row rate 123.45, so any other row the key might reach would give a
    // different fee.
    QVariantList row;   // the marked row's key values, in the table's column order
    // Expected record. Fee is derived from 123.45: per thousand of sum insured, per unit, or the
    // whole premium for a plan.
    TInsuRec line;      // Fee: the premium at rate 123.45
};

// Parameterised over TableCase; DataTest supplies the data the rate edits and sessions work on.
class TaipingTables : public DataTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TaipingTables, KeyPremiumRecordAndBenefit) {
    const TableCase& c = GetParam();
    // ASSERT_NO_FATAL_FAILURE stops the case here if the row cannot be set, rather than checking a
    // premium from an unmarked table.
    ASSERT_NO_FATAL_FAILURE(SetRate(kTaiping, c.picker, c.row, 123.45));
    ProductSession s(Taiping(c.picker), c.age, c.sex, kTaiping);
    // Inputs go in before OK, so pay-method and pay-term handlers have already shaped the key when
    // the premium is read.
    Enter(s, c.inputs);
    // Demands a single added line equal to the expected record, fee included.
    ExpectOneLine(s.ok(), c.line);
}


// Takes the record by value and returns the copy with its fee replaced, so line() can build the
// rest inline.
TInsuRec withFee(TInsuRec r, double fee) {
    r.Fee = fee;
    return r;
}

// Benefit list shared by both 太平无忧 cases; it does not change with pay method or smoker status.
const QString kWuyouBenefit = items({"重疾保险金100000元", "祝寿金100000元(100岁时)", "身故保险金100000元", kDividend});

// Worked fees: 123.45 × 100000 / 1000 = 12345 for 太平无忧, 123.45 × 4 = 493.8 for four care units,
// 123.45 flat for 计划3. The first case types " 100000 " and expects "100000" in the record, so
// spaces around the amount are dropped. For 太平锦绣前程 aged 5 no pay term is entered, yet the row
// reads 年交至17岁. The 附加定期看护 and 附加健康保险 rows have three columns, with no smoker column.
INSTANTIATE_TEST_SUITE_P(
    Taiping, TaipingTables,
    ::testing::Values(
        // Pay to an age: 年交 + the pay-term text; the smoker text narrows the row.
        TableCase{"太平无忧(分红型)", 40, "男",
                  {{"cbPayTerm", "至55岁"}, {"cbSmoke", "吸烟"}, {"edInsuAmount", " 100000 "}}, {40, "年交至55岁", "男", "吸烟"},
                  withFee(line("太平无忧(分红型)", "100000", "保至100岁", "至55岁", "年交", kWuyouBenefit),
                          123.45 * 100000 / 1000)},
        TableCase{"太平无忧(分红型)", 65, "女", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "100000"}}, {65, "趸交", "女", "非吸烟"},
                  withFee(line("太平无忧(分红型)", "100000", "保至100岁", "", "趸交", kWuyouBenefit),
                          123.45 * 100000 / 1000)},
        TableCase{"附加定期寿险", 18, "女", {{"cbPayTerm", "20年"}, {"edInsuAmount", "50000"}}, {18, "20年年交", "女", "非吸烟"},
                  withFee(line("附加定期寿险", "50000", "一年", "20年", "年交", items({"身故保险金50000元"})),
                          123.45 * 50000 / 1000)},
        // Units: the rate is one unit's premium; the amount is the count with 份.
        TableCase{"附加定期看护收入保障医疗", 30, "男", {{"edNum", "4"}, {"cbPayTerm", "至60岁"}}, {30, "年交至60岁", "男"},
                  withFee(line("附加定期看护", "4份", "一年", "至60岁", "年交",
                               items({"住院津贴保险金：(实际住院天数-3)×80 元"})),
                          123.45 * 4)},
        TableCase{"太平丰登(分红型)", 30, "男", {{"cbPayTerm", "15年"}, {"edInsuAmount", "20000"}}, {30, "15年年交", "男", "非吸烟"},
                  withFee(line("太平丰登(分红型)", "20000", "保至45岁", "15年", "年交",
                               items({"满期保险金20000元(45岁时)", "身故保险金20000元", kDividend})),
                          123.45 * 20000 / 1000)},
        TableCase{"太平一生(分红型)", 50, "女", {{"cbPayTerm", "至60岁"}, {"cbSmoke", "吸烟"}, {"edInsuAmount", "30000"}},
                  {50, "年交至60岁", "女", "吸烟"},
                  withFee(line("太平一生(分红型)", "30000", "保至100岁", "至60岁", "年交",
                               items({"身故保险金30000元", "祝寿金30000元(100岁时)", kDividend})),
                          123.45 * 30000 / 1000)},
        TableCase{"太平锦绣前程少儿两全(分红型)", 5, "女", {{"edInsuAmount", "10001"}}, {5, "年交至17岁", "女"},
                  withFee(line("太平锦绣前程少儿两全(分红型)", "10001", "保至28岁", "至17岁", "年交",
                               items({"大学教育金2000元/年(18岁至21岁)", "满期保险金10001元(28岁时)",
                                      "身故保险金10001元", kDividend})),
                          123.45 * 10001 / 1000)},
        // Premiums for life key as themselves and leave the pay term empty.
        TableCase{"太平一世终身寿险", 45, "男", {{"cbPayMethod", "终身交费"}, {"edInsuAmount", "100000"}}, {45, "终身交费", "男"},
                  withFee(line("太平一世终身寿险", "100000", "保至105岁", "", "终身交费",
                               items({"身故或高度残疾保险金100000元"})),
                          123.45 * 100000 / 1000)},
        TableCase{"太平一世终身寿险", 45, "男", {{"cbPayTerm", "20年"}, {"edInsuAmount", "100000"}}, {45, "20年年交", "男"},
                  withFee(line("太平一世终身寿险", "100000", "保至105岁", "20年", "年交",
                               items({"身故或高度残疾保险金100000元"})),
                          123.45 * 100000 / 1000)},
        TableCase{"附加初中教育年金", 9, "男", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "5000"}}, {9, "趸交", "男"},
                  withFee(line("附加初中教育年金(分红型)", "5000", "保至14岁", "", "趸交",
                               items({"初中教育年金：12岁时、13岁时、14岁时各5000元",
                                      "在有效期内身故返还所交保险费和每年2.5%的利息", kDividend})),
                          123.45 * 5000 / 1000)},
        TableCase{"附加大学教育年金", 15, "女", {{"edInsuAmount", "8000"}}, {15, "年交至17岁", "女"},
                  withFee(line("附加大学教育年金(分红型)", "8000", "保至21岁", "至17岁", "年交",
                               items({"大学教育年金：18岁至21岁每年8000元",
                                      "在有效期内身故返还所交保险费和每年2.5%的利息", kDividend})),
                          123.45 * 8000 / 1000)},
        // A plan: the rate is the year's premium.
        TableCase{"附加健康保险", 40, "女", {{"cbBase", "计划3"}}, {40, "计划3", "女"},
                  withFee(line("附加健康保险", "30000", "一年", "一年", "年交",
                               items({"住院医疗保险金：每年最高30000元(按合理住院医疗费用的80%给付)",
                                      "住院津贴：每天30元(每次住院最多90天)"})),
                          123.45)}),
    ProductCaseName<kTaiping>());

// Products priced by the dialog's own constants.
struct ConstantCase {
    // Picker name passed to Taiping().
    QString picker;
    // Insured's age; every case here is male, since the session is always opened with "男".
    int age;
    Inputs inputs;
    // Expected record; its fee comes from constants in the dialog, not from a rate row.
    TInsuRec line;
};

// Same fixture as the table cases, but no rate row is touched.
class TaipingConstants : public DataTest, public ::testing::WithParamInterface<ConstantCase> {};

// With no SetRate, the fee can only come from values held by the product itself.
TEST_P(TaipingConstants, PremiumRecordAndBenefit) {
    const ConstantCase& c = GetParam();
    ProductSession s(Taiping(c.picker), c.age, "男", kTaiping);
    Enter(s, c.inputs);
    ExpectOneLine(s.ok(), c.line);
}

// Refund sentence of the 高中 annuity, shared by its three cases.
const QString kGaozhongFixed = "在有效期内身故返还所交保险费和每年2.5%的利息";

INSTANTIATE_TEST_SUITE_P(
    Taiping, TaipingConstants,
    ::testing::Values(
        // The rate table by age, both ends.
        ConstantCase{"附加高中教育年金", 0, {{"edInsuAmount", "10000"}},
                     withFee(line("附加高中教育年金(分红型)", "10000", "保至17岁", "至14岁", "年交",
                                  items({"高中教育年金：15岁时10000元、16岁时10000元、17岁时10000元", kGaozhongFixed,
                                         kDividend})),
                             10000.0 / 1000 * 170.8)},
        ConstantCase{"附加高中教育年金", 12, {{"edInsuAmount", "3000"}, {"cbPayMethod", "趸交"}},
                     withFee(line("附加高中教育年金(分红型)", "3000", "保至17岁", "", "趸交",
                                  items({"高中教育年金：15岁时3000元、16岁时3000元、17岁时3000元", kGaozhongFixed,
                                         kDividend})),
                             3000.0 / 1000 * 2878.6)},
        ConstantCase{"附加高中教育年金", 6, {{"edInsuAmount", "1000"}},
                     withFee(line("附加高中教育年金(分红型)", "1000", "保至17岁", "至14岁", "年交",
                                  items({"高中教育年金：15岁时1000元、16岁时1000元、17岁时1000元", kGaozhongFixed,
                                         kDividend})),
                             303)},
        // A × 10% truncates.
        ConstantCase{"太平意外伤害保险", 65, {{"edInsuAmount", "10001"}, {"cbWorkType", "第三级"}},
                     withFee(line("意外伤害保险", "10001", "一年", "一年", "年交",
                                  items({"残疾保险金1000—10001元", "身故保险金10001元"})),
                             10001.0 / 1000 * 4)},
        ConstantCase{"附加意外伤害", 18, {{"edInsuAmount", "50000"}, {"cbWorkType", "第六级"}},
                     withFee(line("附加意外伤害保险", "50000", "一年", "一年", "年交",
                                  items({"残疾保险金5000—50000元", "身故保险金50000元"})),
                             50000.0 / 1000 * 8.8)},
        // First unit and further units.
        ConstantCase{"附加意外伤害医疗", 30, {{"edNum", "1"}},
                     withFee(line("附加意外伤害医疗保险", "1000", "一年", "一年", "年交",
                                  items({"住院津贴保险金：实际住院天数×15 元", "住院医疗费用保险金：医疗总费用×90％"})),
                             29)},
        ConstantCase{"附加意外伤害医疗", 30, {{"edNum", "3"}},
                     withFee(line("附加意外伤害医疗保险", "3000", "一年", "一年", "年交",
                                  items({"住院津贴保险金：实际住院天数×45 元", "住院医疗费用保险金：医疗总费用×90％"})),
                             81)},
        ConstantCase{"附加意外伤害医疗", 60, {{"edNum", "50"}, {"cbWorkType", "第六级"}},
                     withFee(line("附加意外伤害医疗保险", "50000", "一年", "一年", "年交",
                                  items({"住院津贴保险金：实际住院天数×750 元", "住院医疗费用保险金：医疗总费用×90％"})),
                             136 + 124 * 49)},
        ConstantCase{"附加意外伤害医疗费补偿医疗保险", 40, {{"edInsuAmount", "20000"}, {"cbWorkType", "第二级"}},
                     withFee(line("附加意外伤害医疗费补偿医疗保险", "20000", "一年", "一年", "年交",
                                  items({"意外伤害医疗费用保险金：每次事故最高20000元(扣除100元后按80%给付)"})),
                             20000.0 / 1000 * 5)}),
    ProductCaseName<kTaiping>());

// What a line costs and pays by policy year, worked out by hand from its benefit sentences.
struct YearFact {
    // Policy year, counted from 1.
    int year;
    // Sum of premiums paid up to and including this year.
    double cumulativePremium;
    // Death benefit expected in this year.
    double death;
};
struct FigureCase {
    QString picker;
    int age;
    QString sex;
    Inputs inputs;
    // An empty row skips SetRate, for products whose premium needs no table row.
    QVariantList row;  // the row whose rate is set to 123.45; empty for the dialog's own rates
    // Expected length of the illustration and number of paying years.
    int coverYears, payingYears;
    // Only the years listed are checked; years in between are not.
    QVector<YearFact> years;
    // Pairs of (age, survival payment); a 0 marks an age at which nothing is paid.
    QVector<std::pair<int, double>> survivalAtAge;  // rows by the insured's age at the year's end
    // Expected sum of every survival payment over the illustration.
    double survivalTotal;
};

// gtest uses this to describe a failing parameter, so the picker name is printed in place of a
// dump of the struct.
void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.picker.toStdString(); }

class TaipingFigures : public DataTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(TaipingFigures, PremiumsBenefitsAndSurvivalPaymentsByYear) {
    const FigureCase& c = GetParam();
    // Products priced by their own constants leave row empty and keep the stored rates.
    if (!c.row.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(SetRate(kTaiping, c.picker, c.row, 123.45));
    }
    ProductSession s(Taiping(c.picker), c.age, c.sex, kTaiping);
    Enter(s, c.inputs);
    const Outcome out = s.ok();
    // Illustrating needs exactly one added line; zero lines would make lines[0] invalid, so this
    // stops the case first.
    ASSERT_EQ(out.lines.size(), 1);
    // Illustrates the added record with the entry age and sex used for the session, against the
    // sample basis.
    const Illustration::LineIllustration ill =
        Illustration::IllustrateLine(out.lines[0], c.age, c.sex, Illustration::SampleBasis());
    // The two empty lists are filled just below from years, and the survival expectations are
    // passed through unchanged.
    IllustrationFacts facts{c.age, c.coverYears, c.payingYears, {}, {}, c.survivalAtAge, c.survivalTotal};
    // Each YearFact becomes two checkpoints on the same year: premiums paid to date and the death
    // benefit.
    for (const YearFact& f : c.years) {
        facts.paidToDate.append({f.year, f.cumulativePremium});
        facts.death.append({f.year, f.death});
    }
    ExpectIllustration(ill, facts);
}

// Worked figures for the 高中 annuity: 274 × 10 = 2740 a year for nine years gives 24660 paid. 2740
// × (1.025^9 − 1) / 0.025 ≈ 27275.38 at year 9, and × 1.025^3 ≈ 29372.60 at year 12. For 太平锦绣前程,
// 123.45 × 10 = 1234.5 a year for twelve years (ages 5 to 16) gives 14814; 4 × 2000 + 10000 =
// 18000 of survival payments. The term rider's year costs 123.45 × 100 = 12345. The accident
// line's 2800 is 100 × 28.
INSTANTIATE_TEST_SUITE_P(
    Taiping, TaipingFigures,
    ::testing::Values(
        // 274 per thousand a year up to 14 (nine years); 10000 at 15, 16 and 17; death gives the
        // premiums back with 2.5% a year: 2740 × (1.025^9 − 1) / 0.025 by the ninth year, three
        // more years' interest on that by the twelfth.
        FigureCase{"附加高中教育年金", 5, "男", {{"edInsuAmount", "10000"}}, {}, 12, 9,
                   {{1, 2740, 2740}, {9, 24660, 27275.38}, {12, 24660, 29372.60}},
                   {{14, 0}, {15, 10000}, {16, 10000}, {17, 10000}}, 30000},
        // Paid up to 17, 2000 a year at 18 to 21, 10000 at 28, death 10000 throughout.
        FigureCase{"太平锦绣前程少儿两全(分红型)", 5, "女", {{"edInsuAmount", "10000"}}, {5, "年交至17岁", "女"}, 23, 12,
                   {{1, 1234.5, 10000}, {12, 14814, 10000}, {23, 14814, 10000}},
                   {{17, 0}, {18, 2000}, {21, 2000}, {22, 0}, {28, 10000}}, 18000},
        // A term rider recorded as one year's cover (its yearly renewal): one year is illustrated.
        FigureCase{"附加定期寿险", 30, "男", {{"cbPayTerm", "至55岁"}, {"edInsuAmount", "100000"}}, {30, "年交至55岁", "男", "非吸烟"}, 1, 1, {{1, 12345, 100000}}, {}, 0},
        // Accident cover recorded as one year: no death benefit but by accident, no cash value.
        FigureCase{"太平无事意外伤害保险", 30, "男",
                   {{"edInsuAmount", "100000"}, {"cbPayMethod", "趸交"}, {"cbPayTerm", "15年"}}, {}, 1, 1,
                   {{1, 2800, 0}}, {}, 0},
        // One year, three units: 29 + 2 × 26.
        FigureCase{"附加意外伤害医疗", 30, "男", {{"edNum", "3"}}, {}, 1, 1, {{1, 81, 0}}, {}, 0}),
    ProductCaseName<kTaiping>());

// Every stop before a line is added: limits, empty and excess quantities, refusals.
struct StopCase {
    // Picker name passed to Taiping().
    QString picker;
    int age;
    // What is typed before OK; an empty list leaves every control at its default.
    Inputs inputs;
    // Error or Prompt; the cases show prompts for missing or too-large quantities and errors for
    // age limits and bad numbers.
    Message::Kind kind;
    // Exact message text, compared character by character.
    QString text;
    // Control that should receive focus; empty when the message leaves focus where it was.
    QString focus;
};

class TaipingStops : public DataTest, public ::testing::WithParamInterface<StopCase> {};

// A stop must add no line and leave the picker open, whatever kind of message it gives.
TEST_P(TaipingStops, StopWithTheMessageAndAddNothing) {
    const StopCase& c = GetParam();
    ProductSession s(Taiping(c.picker), c.age, "男", kTaiping);
    Enter(s, c.inputs);
    const Outcome out = s.ok();
    // Names the product and age in the failure, since a missing message means a line may have been
    // added instead.
    ASSERT_TRUE(out.message) << c.picker.toStdString() << " " << c.age;
    EXPECT_EQ(out.message->kind, c.kind);
    EXPECT_EQ(out.message->text, c.text);
    EXPECT_EQ(out.message->focus, c.focus);
    EXPECT_TRUE(out.lines.isEmpty());
    // Even an error keeps the picker open, unlike a missing rate row, which closes it silently.
    EXPECT_FALSE(out.closePicker);
}

// Short aliases that keep each StopCase on one line.
const auto E = Message::Kind::Error;
const auto P = Message::Kind::Prompt;
// A valid sum insured, so that only the age can cause the stop.
const Inputs kAmount = {{"edInsuAmount", "10000"}};

// Age limits are tested one year past each bound: 66 against 65, 61 against 60, 17 against 18, and
// 13 against the 高中 annuity's 12. Quantities of 0 and 00 are treated like an empty field and ask
// again with focus on edNum, while 11 and 51 exceed the caps of 10 and 50. 52 to 55 allows three
// payments and 58 is past 55 altogether; both are refused by the sample data.
INSTANTIATE_TEST_SUITE_P(
    Taiping, TaipingStops,
    ::testing::Values(
        StopCase{"太平无忧(分红型)", 66, kAmount, E, "被保险人的年龄已经超过了购买年龄(65岁)。", ""},
        StopCase{"附加高中教育年金", 13, kAmount, E, "被保险人的年龄已经超过了购买年龄(12岁)。", ""},
        StopCase{"附加定期寿险", 17, kAmount, E, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(18岁)。", ""},
        StopCase{"附加定期寿险", 66, kAmount, E, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(18岁)。", ""},
        StopCase{"附加定期看护收入保障医疗", 66, {{"edNum", "1"}}, E, "被保险人的年龄已经超过了购买年龄(65岁)。", ""},
        StopCase{"附加意外伤害医疗", 61, {{"edNum", "1"}}, E,
                 "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。", ""},
        StopCase{"附加意外伤害", 61, kAmount, E, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。", ""},
        StopCase{"太平意外伤害保险", 66, kAmount, E, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(18岁)。", ""},
        StopCase{"太平意外伤害保险", 17, kAmount, E, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(18岁)。", ""},
        StopCase{"太平无事意外伤害保险", 61, kAmount, E,
                 "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。", ""},
        // Units: empty is asked for with the focus; the maxima are prompts that leave the focus.
        StopCase{"附加定期看护收入保障医疗", 30, {}, P, "请输入购买份数！", "edNum"},
        StopCase{"附加定期看护收入保障医疗", 30, {{"edNum", "11"}}, P, "该附险最多可以购买10份。", ""},
        StopCase{"附加意外伤害医疗", 30, {{"edNum", " "}}, P, "请输入购买份数！", "edNum"},
        // No units are no purchase: asked for like none typed (not a line costing 0).
        StopCase{"附加意外伤害医疗", 30, {{"edNum", "0"}}, P, "请输入购买份数！", "edNum"},
        StopCase{"附加定期看护收入保障医疗", 30, {{"edNum", "00"}}, P, "请输入购买份数！", "edNum"},
        StopCase{"太平无忧(分红型)", 30, {{"edInsuAmount", "0"}}, P, "请输入保额！", "edInsuAmount"},
        // A sum insured is whole yuan: a typed point is refused, never dropped into a larger sum.
        StopCase{"太平无忧(分红型)", 30, {{"edInsuAmount", "10000.5"}}, E, "“10000.5”不是有效的整数值。", ""},
        StopCase{"附加意外伤害医疗", 30, {{"edNum", "51"}}, P, "该附险最多可以购买50份。", ""},
        // Without a key filter a letter reaches the conversion.
        StopCase{"附加意外伤害医疗", 30, {{"edNum", "3a"}}, E, "“3a”不是有效的整数值。", ""},
        StopCase{"太平无忧(分红型)", 30, {}, P, "请输入保额！", "edInsuAmount"},
        // Sample data: fewer than five payments up to an age are not sold.
        StopCase{"太平无忧(分红型)", 52, {{"cbPayTerm", "至55岁"}, {"edInsuAmount", "10000"}}, P, "52岁不能年交至55岁",
                 ""},
        StopCase{"太平丰登(分红型)", 58, {{"cbPayTerm", "至55岁"}, {"edInsuAmount", "10000"}}, P, "58岁不能年交至55岁",
                 ""}),
    ProductCaseName<kTaiping>());

using TaipingDialogs = DataTest;

// Every pay method after the first clears and disables the pay term; choosing the first method
// again restores index 0 and enables it.
TEST_F(TaipingDialogs, SinglePremiumAndLifelongPaymentClearThePayTerm) {
    for (const QString& picker : {QString("太平无忧(分红型)"), QString("太平一世终身寿险"), QString("附加高中教育年金")}) {
        ProductSession s(Taiping(picker), 10, "男", kTaiping);
        // Counts the methods from the combo itself, so a product with a different number of
        // methods is still fully covered.
        const int last = s.state("cbPayMethod").items.size() - 1;
        // Starts at 1 because index 0 is the method with a pay term.
        for (int method = 1; method <= last; ++method) {
            s.choose("cbPayMethod", method);
            EXPECT_EQ(s.index("cbPayTerm"), -1) << picker.toStdString();
            EXPECT_FALSE(s.state("cbPayTerm").enabled);
            // Returning to method 0 inside the loop checks that each clearing can be undone, not
            // only the last one.
            s.choose("cbPayMethod", 0);
            EXPECT_EQ(s.index("cbPayTerm"), 0);
            EXPECT_TRUE(s.state("cbPayTerm").enabled);
        }
    }
}

// Age 30 + pay years or the pay-to age gives the end of cover: 10年 to 保至40岁, 15年 to 保至45岁, 至55岁 to
// 保至55岁.
TEST_F(TaipingDialogs, FengdengInsuranceTermFollowsAgeAndPayTerm) {
    ProductSession s(Taiping("太平丰登(分红型)"), 30, "男", kTaiping);
    // Only one insurance term is offered at a time, so the term is derived, not chosen.
    EXPECT_EQ(s.state("cbInsuTerm").items, QStringList{"保至40岁"});
    EXPECT_EQ(s.text("cbInsuTerm"), "保至40岁");
    // 10年 comes last to check that the term also goes back down after larger choices.
    const std::pair<QString, QString> cases[] = {
        {"15年", "保至45岁"}, {"20年", "保至50岁"}, {"至55岁", "保至55岁"}, {"至60岁", "保至60岁"}, {"10年", "保至40岁"}};
    for (const auto& [payTerm, insuTerm] : cases) {
        Enter(s, {{"cbPayTerm", payTerm}});
        EXPECT_EQ(s.state("cbInsuTerm").items, QStringList{insuTerm});
        EXPECT_EQ(s.text("cbInsuTerm"), insuTerm);
    }
}

// Although the composed key for a single premium is plain 趸交, the premium still comes from the row
// of the chosen smoker status.
TEST_F(TaipingDialogs, WuyouSingleKeyStillReadsTheSmokerRow) {
    // The two smoker rows get different rates, so the fee shows which row was read: 100 × 10 =
    // 1000, 150 × 10 = 1500.
    SetRate(kTaiping, "太平无忧(分红型)", {30, "趸交", "男", "非吸烟"}, 100.0);
    SetRate(kTaiping, "太平无忧(分红型)", {30, "趸交", "男", "吸烟"}, 150.0);
    // A fresh session for each status, so no state from the previous choice remains.
    for (const auto& [smoke, fee] : {std::pair<QString, double>{"非吸烟", 1000.0}, {"吸烟", 1500.0}}) {
        ProductSession s(Taiping("太平无忧(分红型)"), 30, "男", kTaiping);
        Enter(s, {{"cbPayMethod", "趸交"}, {"cbSmoke", smoke}, {"edInsuAmount", "10000"}});
        // The composed key leaves out the smoker text, yet the fee below differs, so smoker status
        // must be looked up separately.
        EXPECT_EQ(s.composedKey(), "趸交");
        const Outcome out = s.ok();
        ASSERT_EQ(out.lines.size(), 1);
        // Exact comparison; 100 × 10000 / 1000 comes to 1000 exactly.
        EXPECT_EQ(out.lines[0].Fee, fee);
    }
}

// A row missing from the rate table is not reported: OK closes the picker and adds nothing.
TEST_F(TaipingDialogs, MissingRateRowClosesSilently) {
    // Removes every age-30 row of the table read by 附加定期寿险, so the session below at age 30 finds
    // none.
    TEnQuery(kTaiping).ExecuteSQL("delete from Tbfujiadingqi where Age=?", {30});
    ProductSession s(Taiping("附加定期寿险"), 30, "男", kTaiping);
    Enter(s, {{"edInsuAmount", "10000"}});
    const Outcome out = s.ok();
    // No message at all, unlike the zero-rate case later, which prompts.
    EXPECT_FALSE(out.message);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_TRUE(out.closePicker);
}

// The care rider's unit field drops non-digits as they are typed, and Enter in it acts as OK.
TEST_F(TaipingDialogs, UnitsOfTheCareRiderAreDigitsOnlyAndEnterRunsOk) {
    const ProductDecl& kanhu = Taiping("附加定期看护收入保障医疗");
    // Read from the product declaration, without opening a session.
    EXPECT_TRUE(kanhu.control("edNum")->enterRunsOk);
    ProductSession s(kanhu, 30, "男", kTaiping);
    // The letter is removed during typing, so "1a2" becomes "12".
    s.type("edNum", "1a2");
    EXPECT_EQ(s.text("edNum"), "12");
    // The accident medical rider's two characters take anything.
    ProductSession m(Taiping("附加意外伤害医疗"), 30, "男", kTaiping);
    // Typing "a12" keeps only the first two characters, letter included; the conversion at OK then
    // refuses it, as the "3a" stop shows.
    m.type("edNum", "a12");
    EXPECT_EQ(m.text("edNum"), "a1");
}

// 无事意外伤害保险: two sheets, one line.
class WushiDialog : public DataTest {
protected:
    // Every case uses a male insured; only the age varies.
    ProductSession session(int age = 30) { return ProductSession(Taiping("太平无事意外伤害保险"), age, "男", kTaiping); }
};

// The insured amount on the first sheet and the family amount on the second sheet are priced
// separately and added into one line's fee.
TEST_F(WushiDialog, InsuredAndFamilyOnOneLine) {
    // fee is the whole line's premium; familyAfter is what edInsuAmount1 shows after OK.
    struct Case {
        Inputs inputs;
        double fee;
        QString familyAfter;
    } const cases[] = {
        // 趸交 15年 class 2 for the insured, 年交 class 1 for the family: 100 × 36 + 50 × 2.
        {{{"edInsuAmount", "100000"}, {"cbPayMethod", "趸交"}, {"cbPayTerm", "15年"}, {"cbWorkType", "第二类"},
          {"edInsuAmount1", "50000"}},
         3700, "50000"},
        // An empty family amount becomes 0 and costs nothing.
        {{{"edInsuAmount", "100000"}}, 100000.0 / 1000 * 2.2, "0"},
        {{{"edInsuAmount", "100000"}, {"edInsuAmount1", "  "}}, 100000.0 / 1000 * 2.2, "0"},
        {{{"edInsuAmount", "100000"}, {"cbWorkType", "第六类"}, {"edInsuAmount1", "20000"}, {"cbPayMethod1", "趸交"},
          {"cbPayTerm1", "15年"}, {"cbWorkType1", "第五类"}},
         100 * 11.2 + 20 * 94.5, "20000"},
        {{{"edInsuAmount", "10000"}, {"cbPayMethod", "趸交"}, {"edInsuAmount1", "10000"}, {"cbPayMethod1", "趸交"},
          {"cbWorkType1", "第三类"}},
         10 * 20 + 10 * 36, "10000"},
    };
    // Worked fees: 100 × 36 + 50 × 2 = 3700; the default insured rate gives 100 × 2.2 = 220 with
    // the family amount at 0; 100 × 11.2 + 20 × 94.5 = 3010; 10 × 20 + 10 × 36 = 560.
    for (const Case& c : cases) {
        ProductSession s = session();
        Enter(s, c.inputs);
        const Outcome out = s.ok();
        // Prints the message when one appears; otherwise out.message would not be dereferenced.
        ASSERT_FALSE(out.message) << out.message->text.toStdString();
        ASSERT_EQ(out.lines.size(), 1);
        EXPECT_EQ(out.lines[0].Fee, c.fee);
        // A blank or space-only family amount is written back as 0 by OK.
        EXPECT_EQ(s.text("edInsuAmount1"), c.familyAfter);
    }

    // The full record: the insured's sum sets the amount and the benefit texts, and the family
    // amount only adds to the fee.
    ProductSession s = session();
    Enter(s, {{"edInsuAmount", "12345"}, {"cbPayMethod", "趸交"}, {"cbPayTerm", "15年"}, {"edInsuAmount1", "1000"}});
    TInsuRec expected = line("无事意外伤害保险", "12345", "一年", "15年", "趸交",
                             items({"残疾保险金1234—12345元", "身故保险金12345元", "残疾保障特别给付金1234元/年，共给付10年"}));
    // 12.345 × 28 + 1 × 2 = 347.66. The benefit texts show 12345 × 10% = 1234.5 truncated to 1234.
    expected.Fee = 12345.0 / 1000 * 28 + 1000.0 / 1000 * 2;
    ExpectOneLine(s.ok(), expected);
}

// On each sheet, any change of pay method resets that sheet's pay term to its first entry and
// leaves it enabled, unlike the single-sheet products, which clear it.
TEST_F(WushiDialog, PayMethodSelectsTheFirstTermOfItsSheetAndLeavesItOpen) {
    ProductSession s = session();
    for (const QString& suffix : {QString(), QString("1")}) {
        // Moves the term off index 0 first, so the reset to 0 is visible.
        s.choose("cbPayTerm" + suffix, 1);
        s.choose("cbPayMethod" + suffix, 1);
        // Index 0, not -1: the term is reset, not cleared.
        EXPECT_EQ(s.index("cbPayTerm" + suffix), 0);
        EXPECT_TRUE(s.state("cbPayTerm" + suffix).enabled);
        // Repeats for the move back to method 0, so both directions reset.
        s.choose("cbPayTerm" + suffix, 1);
        s.choose("cbPayMethod" + suffix, 0);
        EXPECT_EQ(s.index("cbPayTerm" + suffix), 0);
    }
    // The other sheet is left alone.
    s.choose("cbPayTerm1", 1);
    // The suffix-less combo belongs to the first sheet; the second sheet's term must stay at 1.
    s.choose("cbPayMethod", 1);
    EXPECT_EQ(s.index("cbPayTerm1"), 1);
}

// OK with an empty insured amount brings the first sheet back to the front and focuses its amount,
// even when the second sheet was in view.
TEST_F(WushiDialog, EmptyInsuredAmountBringsTheFirstSheetToTheFront) {
    ProductSession s = session();
    // The first sheet is in front when the session opens; the next two lines check which sheet
    // holds each amount.
    EXPECT_EQ(s.activeSheet(), "Tab95Sheet1");
    EXPECT_EQ(s.sheetOf("edInsuAmount1"), "Tab95Sheet2");
    EXPECT_EQ(s.sheetOf("edInsuAmount"), "Tab95Sheet1");
    // Puts the family sheet in front, so the switch back can be seen.
    s.activateSheet("Tab95Sheet2");
    Enter(s, {{"edInsuAmount1", "50000"}});
    const Outcome out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "请输入保额！");
    EXPECT_EQ(out.message->focus, "edInsuAmount");
    // The switch happens with the prompt, before anything is added.
    EXPECT_EQ(s.activeSheet(), "Tab95Sheet1");
    EXPECT_TRUE(out.lines.isEmpty());

    // Neither amount has a key filter: letters reach the conversion.
    ProductSession t = session();
    // The insured amount is valid, so the family amount's conversion is what fails.
    Enter(t, {{"edInsuAmount", "10000"}, {"edInsuAmount1", "5千"}});
    const Outcome bad = t.ok();
    ASSERT_TRUE(bad.message);
    EXPECT_EQ(bad.message->kind, Message::Kind::Error);
    // ConversionError builds the expected "not a valid integer" text for the given string, as in
    // the 10000.5 and 3a stops.
    EXPECT_EQ(bad.message->text, ConversionError("5千"));
    EXPECT_TRUE(bad.lines.isEmpty());
}

// Calls the rate tables directly with their three index arguments, without a dialog.
TEST(WushiRates, TablesByPayMethodTermAndClass) {
    // 2.2 is the default insured rate seen above: 100000 costs 220.
    EXPECT_EQ(Wushiyiwai::InsuredRate(0, 1, 0), 2.2);
    EXPECT_EQ(Wushiyiwai::InsuredRate(1, 0, 5), 100);
    EXPECT_EQ(Wushiyiwai::InsuredRate(1, 1, 5), 140);
    EXPECT_EQ(Wushiyiwai::FamilyRate(0, 0, 5), 10);
    EXPECT_EQ(Wushiyiwai::FamilyRate(1, 0, 4), 67.5);
    EXPECT_EQ(Wushiyiwai::FamilyRate(1, 1, 2), 51);
    // An index of -1 in the second argument, as a cleared combo gives, returns rate 0 instead of
    // reading outside the table.
    EXPECT_EQ(Wushiyiwai::FamilyRate(1, -1, 2), 0);
}

// 寿比南山: the pension, its sentence and the line.
const QString kShoubinanshan = "寿比南山附加养老保险(分红型)";
// Pension rider; the tests here cover the label, the benefit sentence, the illustration, entry
// ages and pay-term handling.
class ShoubinanshanDialog : public DataTest {
protected:
    // Age defaults to 30, the age of the rate rows the tests set.
    ProductSession session(int age = 30) {
        return ProductSession(Taiping(kShoubinanshan), age, "男", kTaiping);
    }
};

TEST_F(ShoubinanshanDialog, PensionLabelForEachWayOfPayout) {
    struct Case {
        QString getMethod, getTerm, label;
    } const cases[] = {
        {"年领", "10年", "--> 5575.00元"},  // 50 × 111.5
        {"月领", "25年", "--> 223.00元"},   // 50 × 4.46
        {"年领", "5年", "--> 10500.00元"},
        {"趸领", "", "--> 50000.00元"},
    };
    for (const Case& c : cases) {
        ProductSession s = session();
        // The label starts empty in each fresh session.
        EXPECT_EQ(s.text("MonLab"), "");
        Enter(s, {{"edInsuAmount", "50000"}, {"cbGetMethod", c.getMethod}});
        // 趸领 has no get term, so none is entered.
        if (!c.getTerm.isEmpty()) Enter(s, {{"cbGetTerm", c.getTerm}});
        // A click is an action other than OK; the outcome must be empty.
        const Outcome out = s.click("MonLab1");
        EXPECT_FALSE(out.message);
        EXPECT_TRUE(out.lines.isEmpty());
        EXPECT_FALSE(out.closePicker);
        EXPECT_EQ(s.text("MonLab"), c.label);
    }
    // Empty: asked for, both by the label and by OK.
    ProductSession e = session();
    // The same prompt and focus from both controls, checked on one session.
    for (const QString& control : {QString("MonLab1"), QString("btnOk")}) {
        const Outcome out = e.click(control);
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
        EXPECT_EQ(out.message->text, "请输入保额！");
        EXPECT_EQ(out.message->focus, "edInsuAmount");
    }
}

// The first benefit is 满期养老金 followed by the pension sentence; the fee is 120 × 50000 / 1000 =
// 6000.
TEST_F(ShoubinanshanDialog, OkAddsTheLineWithThePensionSentence) {
    // Key row for age 30, end age 60, paying yearly to 60, male, at 120 per thousand.
    SetRate(kTaiping, kShoubinanshan, {30, "保至60岁", "年交至60岁", "男"}, 120.0);
    struct Case {
        QString getMethod, getTerm, sentence;
    } const cases[] = {
        {"年领", "10年", "5575.00元/年，从60岁领至69岁，共领取55750.00元"},
        {"月领", "25年", "223.00元/月，从60岁领至84岁，共领取66900.00元"},
        {"趸领", "", "50000.00元，60岁时一次性领取"},
    };
    for (const Case& c : cases) {
        ProductSession s = session();
        Enter(s, {{"edInsuAmount", "50000"}, {"cbInsuTerm", "保至60岁"}, {"cbGetMethod", c.getMethod}});
        if (!c.getTerm.isEmpty()) Enter(s, {{"cbGetTerm", c.getTerm}});
        TInsuRec expected = line("寿比南山附加养老两全保险(分红型)", "50000", "保至60岁", "至60岁", "年交",
                                 items({"满期养老金" + c.sentence, "保险期内身故返还所交保险费及每年2.5%利息", kDividend}));
        // The fee is the same for every payout, since the rate row does not depend on the payout.
        expected.Fee = 6000;
        ExpectOneLine(s.ok(), expected);
    }
    // Arguments as used here: start age, payout index (0 yearly, 1 monthly), years and amount. 100
    // × 25 = 2500, ages 75 to 99.
    EXPECT_EQ(InstalmentSentence(75, 0, 25, 100), "100.00元/年，从75岁领至99岁，共领取2500.00元");
    // Monthly: 1 × 12 × 5 = 60, ages 45 to 49.
    EXPECT_EQ(InstalmentSentence(45, 1, 5, 1), "1.00元/月，从45岁领至49岁，共领取60.00元");

    // 趸交: an empty pay term, the key 趸交.
    SetRate(kTaiping, kShoubinanshan, {30, "保至45岁", "趸交", "男"}, 700.0);
    // Defaults apply: end age 45 and a yearly 5年 payout, so 10 × 210 = 2100 a year and 2100 × 5 =
    // 10500 in all.
    ProductSession t = session();
    Enter(t, {{"edInsuAmount", "10000"}, {"cbPayMethod", "趸交"}});
    TInsuRec single = line("寿比南山附加养老两全保险(分红型)", "10000", "保至45岁", "", "趸交",
                           items({"满期养老金2100.00元/年，从45岁领至49岁，共领取10500.00元",
                                  "保险期内身故返还所交保险费及每年2.5%利息", kDividend}));
    // 700 × 10000 / 1000 = 7000.
    single.Fee = 7000;
    ExpectOneLine(t.ok(), single);
}

// The pension the sentence tells is paid in the rows of its ages and adds up to the total it
// states; premiums run to the end age, death before it gives them back, and the line ends with
// the last instalment.
TEST_F(ShoubinanshanDialog, PensionByYearAddsUpToTheStatedTotal) {
    // The same row as above, so each payout is illustrated with 6000 a year paid through age 60.
    SetRate(kTaiping, kShoubinanshan, {30, "保至60岁", "年交至60岁", "男"}, 120.0);
    struct Case {
        QString getMethod, getTerm;
        double perYear;
        int lastAge;
    } const cases[] = {
        {"年领", "10年", 5575, 69},
        {"月领", "25年", 12 * 223, 84},
        {"趸领", "", 50000, 60},
    };
    // The first alternative reads the total of an instalment sentence; the second, anchored at the
    // start, reads the single amount of 趸领.
    const QRegularExpression total("共领取([0-9.]+)元|^满期养老金([0-9.]+)元，60岁时一次性领取");
    for (const Case& c : cases) {
        ProductSession s = session();
        Enter(s, {{"edInsuAmount", "50000"}, {"cbInsuTerm", "保至60岁"}, {"cbGetMethod", c.getMethod}});
        if (!c.getTerm.isEmpty()) Enter(s, {{"cbGetTerm", c.getTerm}});
        const Outcome out = s.ok();
        ASSERT_EQ(out.lines.size(), 1);
        // Takes the text before the first closing tag and drops its first four characters, the
        // opening tag, leaving the pension sentence.
        const QString pensionItem = out.lines[0].Benefit.section("</li>", 0, 0).mid(4);
        const QRegularExpressionMatch m = total.match(pensionItem);
        ASSERT_TRUE(m.hasMatch()) << pensionItem.toStdString();
        // Only one group is filled in a match, depending on which alternative matched.
        const double stated = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toDouble();

        const Illustration::LineIllustration ill =
            Illustration::IllustrateLine(out.lines[0], 30, "男", Illustration::SampleBasis());
        // Rows run to the last payout age, one row per year from age 30: 年领 10年 ends at 69 and so
        // has 39 rows, and 趸领 ends at 60 with 30 rows.
        ASSERT_EQ(ill.rows.size(), c.lastAge - 30);
        // 6000 a year for thirty years.
        EXPECT_EQ(ill.payingYears, 30);
        double paid = 0;
        for (const Illustration::YearRow& r : ill.rows) {
            // Row ages are at the year's end, so payouts run from the row aged 60 to lastAge; 月领
            // counts 12 × 223 = 2676 a year.
            EXPECT_NEAR(r.survival, r.age >= 60 ? c.perYear : 0.0, 0.005) << c.getMethod.toStdString() << " age " << r.age;
            // Premiums are due in the rows aged 31 to 60, the thirty paying years.
            EXPECT_EQ(r.premium, r.age <= 60 ? 6000.0 : 0.0) << "age " << r.age;
            // Within the term the premiums come back with 2.5% a year; once paying, the
            // instalments still due (those from this year's age to the last).
            double due = 0;
            // Year 1 gives 6000, year 2 gives 6000 + 6150 = 12150: each premium grows by 2.5% for
            // every year since it was paid.
            for (int k = 0; k < r.year; ++k) due += 6000.0 * std::pow(1.025, k);
            // After 60, death pays the instalments still due: at 61 for 年领, 5575 × 9 = 50175.
            if (r.age > 60) due = c.perYear * (c.lastAge - r.age + 1);
            EXPECT_NEAR(r.deathBenefit, due, 0.005) << c.getMethod.toStdString() << " age " << r.age;
            paid += r.survival;
        }
        // The illustrated payouts must add up to the total the benefit sentence states.
        EXPECT_NEAR(paid, stated, 0.005) << c.getMethod.toStdString();
        // Exact equality: the last row's cumulative figure must be the same sum built row by row.
        EXPECT_EQ(ill.rows.last().cumulativeSurvival, paid);
    }
}

// Each end age has a highest entry age 10 years below it: 保至45岁 allows 35, 保至75岁 allows 65. Each
// is tested at the bound and one year past it.
TEST_F(ShoubinanshanDialog, EntryAgeByEndAge) {
    const QStringList terms = {"保至45岁", "保至50岁", "保至55岁", "保至60岁", "保至65岁", "保至70岁", "保至75岁"};
    for (int i = 0; i < terms.size(); ++i) {
        // i = 0 gives 35 and i = 6 gives 65.
        const int highest = 35 + 5 * i;
        ProductSession over = session(highest + 1);
        Enter(over, {{"cbInsuTerm", terms[i]}, {"edInsuAmount", "10000"}});
        const Outcome refused = over.ok();
        ASSERT_TRUE(refused.message);
        EXPECT_EQ(refused.message->kind, Message::Kind::Error);
        // The refusal names the chosen end age and the highest entry age.
        EXPECT_EQ(refused.message->text,
                  QString("被保险人的年龄在%1情况下超过了购买年龄(%2岁)。").arg(terms[i]).arg(highest));
        // At the bound, OK adds the line with no message.
        ProductSession at = session(highest);
        Enter(at, {{"cbInsuTerm", terms[i]}, {"edInsuAmount", "10000"}});
        const Outcome ok = at.ok();
        EXPECT_FALSE(ok.message) << terms[i].toStdString();
        EXPECT_EQ(ok.lines.size(), 1);
    }
}

// The pay term always mirrors the end age (保至60岁 to 至60岁) and stays disabled. 趸交 clears it, and 年交
// restores it for whatever end age is chosen by then.
TEST_F(ShoubinanshanDialog, PayTermFollowsTheInsuranceTermAndIsNeverChosen) {
    ProductSession s = session();
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    // Default end age 保至45岁, hence 至45岁.
    EXPECT_EQ(s.text("cbPayTerm"), "至45岁");
    Enter(s, {{"cbInsuTerm", "保至60岁"}});
    EXPECT_EQ(s.text("cbPayTerm"), "至60岁");
    // Cleared, not disabled only: the index is -1.
    Enter(s, {{"cbPayMethod", "趸交"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    Enter(s, {{"cbInsuTerm", "保至70岁"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    // The end age was changed while the term was cleared, yet 年交 brings back 至70岁.
    Enter(s, {{"cbPayMethod", "年交"}});
    EXPECT_EQ(s.text("cbPayTerm"), "至70岁");
    EXPECT_FALSE(s.state("cbPayTerm").enabled);

    // The get term behaves differently: 趸领 clears and disables it, and 月领 re-enables it at 5年.
    Enter(s, {{"cbGetMethod", "趸领"}});
    EXPECT_EQ(s.index("cbGetTerm"), -1);
    EXPECT_FALSE(s.state("cbGetTerm").enabled);
    Enter(s, {{"cbGetMethod", "月领"}});
    EXPECT_EQ(s.text("cbGetTerm"), "5年");
    EXPECT_TRUE(s.state("cbGetTerm").enabled);
}

TEST_F(ShoubinanshanDialog, ZeroRateRefusesAndMissingRowClosesWithoutALine) {
    // Sample data: not sold to children under 16. The label works without the rate.
    ProductSession s = session(10);
    Enter(s, {{"edInsuAmount", "10000"}});
    Outcome out = s.click("MonLab1");
    EXPECT_FALSE(out.message);
    EXPECT_EQ(s.text("MonLab"), "--> 2100.00元");
    out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, Message::Kind::Prompt);
    // The prompt names the end age, the age and the pay-to age.
    EXPECT_EQ(out.message->text, "在保至45岁情况下：10岁不能年交至45岁");
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);

    // Removes the age-30 rows of the pension rider's table; OK then closes the picker with no line
    // and no message, as for 附加定期寿险.
    TEnQuery(kTaiping).ExecuteSQL("delete from Tbfujiayanglao where Age=?", {30});
    ProductSession m = session();
    Enter(m, {{"edInsuAmount", "10000"}});
    out = m.ok();
    // A missing row is silent, while a zero rate prompts, as checked above.
    EXPECT_FALSE(out.message);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_TRUE(out.closePicker);
}

}  // namespace
