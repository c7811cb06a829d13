// The 中国人寿 catalogue through the product pattern: keys, premiums, records, benefit texts,
// the tables the dialogs carry, limits, refusals and the change handlers.
#include "illustration/illustration.h"
#include "products/renshou/hongtai.h"
#include "products_test_support.h"
#include "support/test_data.h"

#include <algorithm>

using namespace Products;

namespace {

const int kRenshou = 4;
using RenshouProducts = DataTest;
const QString kDividend = "每年从保险公司领取红利(利率由公司每年宣布)";

const ProductDecl& Renshou(const QString& pickerName) {
    const ProductDecl* d = FindByPickerName(kRenshou, pickerName);
    if (!d) throw std::logic_error(("no China Life product " + pickerName).toStdString());
    return *d;
}


// A rate-table product: the case marks the row its key must reach with 123.45 and checks that
// the premium comes from that row.
struct RenshouTableCase {
    QString picker;
    int age;
    QString sex;
    Inputs inputs;
    QVariantList where;   // the marked row's key values, in the table's column order
    TInsuRec line;        // Fee at rate 123.45, in the product's own order of operations
};

class RenshouTableProducts : public DataTest, public ::testing::WithParamInterface<RenshouTableCase> {};

TEST_P(RenshouTableProducts, KeyPremiumRecordAndBenefit) {
    const RenshouTableCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetRate(kRenshou, c.picker, c.where, 123.45));
    ProductSession s(Renshou(c.picker), c.age, c.sex, kRenshou);
    Enter(s, c.inputs);
    ExpectOneLine(s.ok(), c.line);
}

const double R = 123.45;

const QString kHongxiang = "鸿祥两全保险(分红型)";
const QString kHongxiangBenefit = items({"满期保险金：100000元(70岁时)",
                                         "身故保险金：按保险金额和累计所交保费减去累计历年红利后的金额两者中较大的给付",
                                         kDividend});
const QString kNvB = "女性疾病保险B";

INSTANTIATE_TEST_SUITE_P(
    Computed, RenshouTableProducts,
    ::testing::Values(
        // K2 with F1: the half-yearly premium is priced on the annual row; the record keeps the mode.
        RenshouTableCase{kHongxiang, 30, "男", {{"cbPayTerm", "15年"}, {"edInsuAmount", "100000"}}, {30, "15年年交"}, line(kHongxiang, "100000", "保至70岁", "15年", "年交", kHongxiangBenefit, 100000.0 / 1000 * R)},
        RenshouTableCase{kHongxiang, 60, "女", {{"cbPayMethod", "半年交"}, {"edInsuAmount", "100000"}}, {60, "10年年交"},
                  line(kHongxiang, "100000", "保至70岁", "10年", "半年交", kHongxiangBenefit, 100000.0 / 1000 * R * 0.52)},
        RenshouTableCase{kHongxiang, 45, "男", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "100000"}}, {45, "趸交"}, line(kHongxiang, "100000", "保至70岁", "", "趸交", kHongxiangBenefit, 100000.0 / 1000 * R)},
        // 千禧: the death benefit after the term is a multiple set by the pay term.
        RenshouTableCase{"千禧理财两全保险(分红型)", 40, "男", {{"cbPayMethod", "月交"}, {"cbPayTerm", "20年"}, {"edInsuAmount", "100000"}},
                  {40, "20年年交"},
                  line("千禧理财两全保险(分红型)", "100000", "终身", "20年", "月交",
                       items({"生存保险金：5000元/3年",
                              "身故保险金：100000元×[1+0.05×(保单年数-1)](期满前)，200000.00元(期满后)", kDividend}),
                       100000.0 / 1000 * R * 0.09)},
        RenshouTableCase{"千禧理财两全保险(分红型)", 65, "女", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "12345"}}, {65, "趸交"},
                  line("千禧理财两全保险(分红型)", "12345", "终身", "", "趸交",
                       items({"生存保险金：617元/3年", "身故保险金：12345元", kDividend}), 12345.0 / 1000 * R)},
        // 祥和: keyed by the insurance term and the pay method; 趸交 leaves no pay term.
        RenshouTableCase{"祥和定期保险", 40, "男", {{"cbInsuTerm", "15年"}, {"cbPayMethod", "趸交"}, {"edInsuAmount", "200000"}},
                  {40, "15年趸交"},
                  line("祥和定期保险", "200000", "15年", "", "趸交", items({"身故保险金：200000元"}), R * 200000 / 10000)},
        RenshouTableCase{"祥和定期保险", 16, "女", {{"cbInsuTerm", "20年"}, {"edInsuAmount", "50000"}}, {16, "20年年交"},
                  line("祥和定期保险", "50000", "20年", "20年", "年交", items({"身故保险金：50000元"}), R * 50000 / 10000)},
        RenshouTableCase{"康宁定期保险", 65, "女", {{"cbPayMethod", "半年交"}, {"edInsuAmount", "30000"}}, {65, "10年年交", "女"},
                  line("康宁定期保险", "30000", "保至70岁", "10年", "半年交",
                       items({"满期保险金：返还所交保费(70岁时)", "重疾保险金：30000元(180天后)", "高残保险金：30000元",
                              "身故保险金：30000元"}),
                       30000.0 / 1000 * R * 0.52)},
        // The pensions: a pay term to an age is its own key, looked up with the start age it chose.
        RenshouTableCase{"松柏养老金保险", 56, "男", {{"cbPayTerm", "交至60岁"}, {"edInsuAmount", "100000"}}, {56, "交至60岁", "60岁"},
                  line("松柏养老金保险", "100000", "终身", "交至60岁", "年交",
                       items({"养老金：从60岁至身故每年领取10000元，若未领满10年身故则其受益人继续领满10年的养老金",
                              "身故保险金：按所交保费和现金价值两者中较大的给付"}),
                       100000.0 / 10000 * R)},
        RenshouTableCase{"松柏养老金保险", 64, "女", {{"cbPayMethod", "趸交"}, {"cbGetAge", "65岁"}, {"edInsuAmount", "100000"}},
                  {64, "趸交", "65岁"},
                  line("松柏养老金保险", "100000", "终身", "", "趸交",
                       items({"养老金：从65岁至身故每年领取10000元，若未领满10年身故则其受益人继续领满10年的养老金",
                              "身故保险金：按所交保费和现金价值两者中较大的给付"}),
                       100000.0 / 10000 * R)},
        RenshouTableCase{"松鹤养老金保险", 30, "男",
                  {{"cbPayMethod", "半年交"}, {"cbPayTerm", "20年"}, {"cbGetAge", "55岁"}, {"edInsuAmount", "10001"}},
                  {30, "20年年交", "55岁"},
                  line("松鹤养老金保险", "10001", "终身", "20年", "半年交",
                       items({"养老金：从55岁至身故每年领取1000元",
                              "敬老祝寿金：65岁领5000元，75岁领10001元,85岁领15001元,95岁领20002元……直至身故",
                              "身故保险金：按所交保费和现金价值两者中较大的给付(55岁前)；所交保费(55岁后)"}),
                       10001.0 / 10000 * R * 0.52)},
        RenshouTableCase{kNvB, 40, "女", {{"cbPayTerm", "20年"}, {"edInsuAmount", "100000"}}, {40, "20年年交"},
                  line(kNvB, "100000", "保至70岁", "20年", "年交",
                       items({"身故或高残保险金：100000元；若附带被保人仍生存，则免交余下保费", "癌症医疗保险金：40000元(180日后)",
                              "系统性红斑狼疮保险金：20000元(180日后)", "手术医疗保险金：5000元(180日后)", "髋部骨折医疗保险金：5000元",
                              "怀孕期疾病医疗保险金：5000元—20000元", "附带被保人先天性疾病保险金：15000元(6岁前)",
                              "附带被保人身故保险金：10000元(6岁前)"}),
                       R * 100000 / 1000)},
        RenshouTableCase{"女性疾病保险A", 60, "女", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10001"}}, {60, "趸交"},
                  line("女性疾病保险A", "10001", "保至70岁", "", "趸交",
                       items({"身故或高残保险金：10001元", "癌症医疗保险金：4000元(180日后)", "系统性红斑狼疮保险金：2000元(180日后)",
                              "手术医疗保险金：500元(180日后)", "髋部骨折医疗保险金：500元"}),
                       R * 10001 / 1000)}),
    ProductCaseName<kRenshou>());

// The inputs-only products: each reaches a row of its own table under the key its inputs compose.
INSTANTIATE_TEST_SUITE_P(
    InputsOnly, RenshouTableProducts,
    ::testing::Values(
        RenshouTableCase{"鸿寿年金保险(分红型)", 50, "女", {{"cbGetAge", "60岁"}, {"cbPayMethod", "月交"}, {"edInsuAmount", "100000"}},
                  {50, "10年年交", "60岁", "女"},
                  line("鸿寿年金保险(分红型)", "100000", "保至80岁", "10年", "月交",
                       items({"年金：从60岁至80岁每年领取10000元", "满期保险金：100000元(80岁时)",
                              "身故保险金：按所交保费和现金价值两者中较大的给付", kDividend}),
                       100000.0 / 1000 * R * 0.09)},
        RenshouTableCase{"鸿瑞两全保险(分红型)", 30, "男", {{"cbInsuTerm", "10年"}, {"cbPayMethod", "趸交"}, {"edInsuAmount", "50000"}},
                  {30, "10年趸交", "男"},
                  line("鸿瑞两全保险(分红型)", "50000", "10年", "", "趸交",
                       items({"满期保险金：50000元(10年期满时)", "身故保险金：50000元", kDividend}), 50000.0 / 1000 * R)},
        RenshouTableCase{"子女教育保险A", 3, "女", {{"edInsuAmount", "10000"}}, {3, "交至14岁", "女"},
                  line("子女教育保险A", "10000", "保至21岁", "交至14岁", "年交",
                       items({"高中教育金：每年1000元(15岁至17岁)", "大学教育金：每年2500元(18岁至21岁)", "身故保险金：返还所交保费"}),
                       10000.0 / 1000 * R)},
        RenshouTableCase{"康宁终身保险", 60, "男", {{"cbPayTerm", "20年"}, {"edInsuAmount", "10001"}}, {60, "20年年交", "男"},
                  line("康宁终身保险", "10001", "终身", "20年", "年交",
                       items({"重疾保险金：20002元(180天后)", "身故或高残保险金：30003元"}), 10001.0 / 1000 * R)},
        // Premium in, sum insured out: 1000 yuan buys the row's sum.
        RenshouTableCase{"鸿福相伴两全保险(分红型)", 30, "男", {{"edInsuAmount", "3000"}}, {30, "每3年交", "男"},
                  line("鸿福相伴两全保险(分红型)", "370.35", "保至70岁", "至70岁", "每3年交",
                       items({"满期保险金：370.35元(70岁时)", "身故保险金：370.35元", kDividend}), 3000)},
        // A premium in yuan and fen buys its exact share: 3000.50 / 1000 × 123.45 = 370.41.
        RenshouTableCase{"鸿福相伴两全保险(分红型)", 30, "男", {{"edInsuAmount", "3000.5"}}, {30, "每3年交", "男"},
                  line("鸿福相伴两全保险(分红型)", "370.41", "保至70岁", "至70岁", "每3年交",
                       items({"满期保险金：370.41元(70岁时)", "身故保险金：370.41元", kDividend}), 3000.5)}),
    ProductCaseName<kRenshou>());

// The products whose rate tables the dialog carries.
struct OwnRateCase {
    QString picker;
    int age;
    Inputs inputs;
    TInsuRec line;
};

class RenshouOwnRates : public DataTest, public ::testing::WithParamInterface<OwnRateCase> {};

TEST_P(RenshouOwnRates, PremiumRecordAndBenefit) {
    const OwnRateCase& c = GetParam();
    ProductSession s(Renshou(c.picker), c.age, "男", kRenshou);
    Enter(s, c.inputs);
    ExpectOneLine(s.ok(), c.line);
}

const QString kYingcaiBenefit = items({"成才保险金：3000元(18岁时)", "立业保险金：3000元(22岁时)", "安家保险金：4000元(25岁时)",
                                       "身故保险金：所交保费的1.5倍(18岁前)；7000元(18岁后)",
                                       "投保人在被保险人18岁前身故，则免交以后各期保费"});
const QString kHongyunBenefit = items({"成人保险金：5000元(18岁时)", "创业保险金：5000元(22岁时)", "婚嫁保险金：5000元(25岁时)",
                                       "身故保险金：返还所交保费(18岁前)；10000元(18岁后)", kDividend});
const QString kShaoerBenefit = items({"生存保险金：10000元(22岁时)；满18岁后可提前领取合同当时现金价值的生存金",
                                      "身故保险金：所交保费(18岁前)；所交保费的2倍(18岁后)",
                                      "免交保费：投保人在被保险人18岁前身故免交余下保费"});

INSTANTIATE_TEST_SUITE_P(
    Embedded, RenshouOwnRates,
    ::testing::Values(
        // The picker name differs from the printed name.
        OwnRateCase{"国寿英才少儿保险", 14, {{"cbPayMethod", "半年交"}, {"edInsuAmount", "10000"}},
                     line("国寿英才少儿两全保险", "10000", "保至25岁", "交至18岁", "半年交", kYingcaiBenefit, 10000.0 / 10000 * 2436 * 0.52)},
        OwnRateCase{"国寿英才少儿保险", 0, {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}},
                     line("国寿英才少儿两全保险", "10000", "保至25岁", "", "趸交", kYingcaiBenefit, 10000.0 / 10000 * 6615)},
        OwnRateCase{"鸿运少儿两全保险(分红型)", 14, {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}},
                     line("鸿运少儿两全保险(分红型)", "10000", "保至25岁", "", "趸交", kHongyunBenefit, 14355)},
        OwnRateCase{"鸿运少儿两全保险(分红型)", 13, {{"cbPayMethod", "月交"}, {"edInsuAmount", "10000"}},
                     line("鸿运少儿两全保险(分红型)", "10000", "保至25岁", "至15岁", "月交", kHongyunBenefit,
                          10000.0 / 10000 * 7357 * 0.09)},
        OwnRateCase{"国寿少儿两全保险", 7, {{"edInsuAmount", "10000"}},
                     line("国寿少儿两全保险", "10000", "保至22岁", "交至18岁", "年交", kShaoerBenefit, 10000.0 / 1000 * 77.2)},
        OwnRateCase{"国寿少儿两全保险", 14, {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}},
                     line("国寿少儿两全保险", "10000", "保至22岁", "", "趸交", kShaoerBenefit, 10000.0 / 1000 * 914.6)}),
    ProductCaseName<kRenshou>());

// Riders priced by a rate in edFee: presets by occupation class or by age, F1 by pay method.
INSTANTIATE_TEST_SUITE_P(
    TypedRate, RenshouOwnRates,
    ::testing::Values(
        OwnRateCase{"附加意外伤害", 80, {{"cbWorkType", "第五类"}, {"cbPayMethod", "月交"}, {"edInsuAmount", "10001"}},
                     line("附加意外伤害", "10001", "一年", "一年", "月交", items({"残疾保险金：1000—10001元", "身故保险金：10001元"}),
                          10001.0 / 1000 * 7 * 0.09)},
        OwnRateCase{"附加意外伤害生活津贴", 30, {{"edInsuAmount", "1234"}},
                     line("附加意外伤害生活津贴", "1234", "一年", "一年", "年交",
                          items({"遭受意外伤害而住院按实际住院天数的70％×12.34元给付", "遭受意外伤害造成骨折而未住院按49.36元—740.40元给付"}),
                          1234.0 / 1000 * 9)},
        OwnRateCase{"附加意外伤害医疗", 30, {{"cbWorkType", "第六类"}, {"cbPayMethod", "半年交"}, {"edInsuAmount", "5000"}},
                     line("附加意外伤害医疗", "5000", "一年", "一年", "半年交",
                          items({"意外伤害医疗保险金：按实际医疗费用扣除100元后的80%给付，每次最高5000元"}), 5000.0 / 1000 * 35 * 0.52)},
        OwnRateCase{"附加住院医疗", 35, {{"edInsuAmount", "10000"}},
                     line("附加住院医疗", "10000", "一年", "一年", "年交",
                          items({"住院医疗保险金：按合理住院医疗费用扣除100元后的80%给付，每年最高10000元"}), 10000.0 / 1000 * 50)},
        OwnRateCase{"附加住院医疗生活津贴", 65, {{"edFee", "100"}, {"edInsuAmount", "10000"}},
                     line("附加住院医疗生活津贴", "10000", "一年", "一年", "年交",
                          items({"住院生活津贴：每天100元(每次住院最多90天)，每年最高10000元"}), 10000.0 / 1000 * 100)}),
    ProductCaseName<kRenshou>());

// 鸿泰: the premium buys a sum insured through the product's factor table.
INSTANTIATE_TEST_SUITE_P(
    Hongtai, RenshouOwnRates,
    ::testing::Values(
        OwnRateCase{"鸿泰两全保险(分红型)", 30, {{"cbInsuTerm", "10年"}, {"edInsuAmount", "10000"}},
                     line("鸿泰两全保险(分红型)", "10647.40", "10年", "10年", "年交",
                          items({"满期保险金：106474.00元", "身故保险金：无息返还所交保费(因疾病一年内)；10647.40元×保单年数(一年后)",
                                 kDividend}),
                          10000)},
        OwnRateCase{"鸿泰两全保险(分红型)", 30, {{"cbInsuTerm", "10年"}, {"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}},
                     line("鸿泰两全保险(分红型)", "11447.30", "10年", "", "趸交",
                          items({"满期保险金：11447.30元", "身故保险金：无息返还所交保费(因疾病一年内)；11447.30元(一年后)",
                                 kDividend}),
                          10000)},
        OwnRateCase{"鸿泰两全保险(分红型)", 8, {{"cbPayMethod", "月交"}, {"edInsuAmount", "500"}},
                     line("鸿泰两全保险(分红型)", "6079.50", "5年", "5年", "月交",
                          items({"满期保险金：30397.50元", "身故保险金：无息返还所交保费(因疾病一年内)；6079.50元×保单年数(一年后)",
                                 kDividend}),
                          500)},
        // Yuan and fen: 10000.50 / 1000 × 1064.74 = 10647.93 (10647.93237).
        OwnRateCase{"鸿泰两全保险(分红型)", 30, {{"cbInsuTerm", "10年"}, {"edInsuAmount", "10000.5"}},
                     line("鸿泰两全保险(分红型)", "10647.93", "10年", "10年", "年交",
                          items({"满期保险金：106479.32元", "身故保险金：无息返还所交保费(因疾病一年内)；10647.93元×保单年数(一年后)",
                                 kDividend}),
                          10000.5)},
        OwnRateCase{"鸿泰两全保险(分红型)", 60, {{"cbInsuTerm", "10年"}, {"cbPayMethod", "月交"}, {"edInsuAmount", "100"}},
                     line("鸿泰两全保险(分红型)", "1249.66", "10年", "10年", "月交",
                          items({"满期保险金：12496.60元", "身故保险金：无息返还所交保费(因疾病一年内)；1249.66元×保单年数(一年后)",
                                 kDividend}),
                          100)}),
    ProductCaseName<kRenshou>());

// What a line costs and pays by year, worked out by hand from its benefit sentences. A case
// pins the rate of the row it prices from, so that its premium is known.
class RenshouFigures : public DataTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(RenshouFigures, PremiumsBenefitsAndCoverByYear) { ExpectFigures(GetParam(), Renshou(GetParam().picker), kRenshou); }

INSTANTIATE_TEST_SUITE_P(
    Renshou, RenshouFigures,
    ::testing::Values(
        // A child's endowment paid monthly to 18 (659 a year per 10000 × 0.09 a month): 1.5 times
        // the premiums on death before 18, 70% of the sum after; 30% at 18 and 22, 40% at 25.
        FigureCase{"国寿英才少儿保险", 5, "男", {{"cbPayMethod", "月交"}, {"edInsuAmount", "10000"}}, {}, 0, 20, 13,
                   {{1, 711.72}, {13, 9252.36}, {14, 9252.36}},
                   {{1, 1067.58}, {13, 13878.54}, {14, 7000}, {20, 7000}},
                   {{17, 0}, {18, 3000}, {19, 0}, {22, 3000}, {25, 4000}}, 10000},
        // Whole-life endowment paid for 20 years: 5% of the sum every third year; death pays the
        // sum growing 5% a year up to the end of payment, then twice the sum.
        FigureCase{"千禧理财两全保险(分红型)", 30, "男", {{"cbPayTerm", "20年"}, {"edInsuAmount", "100000"}},
                   {50, 30, "20年年交"}, 0, 75, 20,
                   {{1, 5000}, {20, 100000}, {21, 100000}, {75, 100000}},
                   {{1, 100000}, {2, 105000}, {20, 195000}, {21, 200000}, {75, 200000}},
                   {{32, 0}, {33, 5000}, {34, 0}, {36, 5000}, {105, 5000}}, 25 * 5000},
        // A pension from 55 paid for up to then: 10% of the sum a year, and on the birthdays 65,
        // 75, … half the sum more each time; death pays the larger of the premiums and the cash
        // value before 55 (the cash value, checked over every product), the premiums after.
        FigureCase{"松鹤养老金保险", 40, "女", {{"cbPayTerm", "交至55岁"}, {"edInsuAmount", "100000"}},
                   {1000, 40, "交至55岁", "55岁"}, 0, 65, 15,
                   {{15, 150000}, {16, 150000}},
                   {{1, 10000}, {16, 150000}, {40, 150000}},
                   {{54, 0}, {55, 10000}, {64, 10000}, {65, 60000}, {75, 110000}, {105, 260000}},
                   51 * 10000 + 50000 + 100000 + 150000 + 200000 + 250000},
        // 10000 every third year from 40 to 70 (years 1, 4, …, 28: ten payments) buys 20000 at a
        // rate of 2000 per 1000: paid on death, and at 70.
        FigureCase{"鸿福相伴两全保险(分红型)", 40, "男", {{"edInsuAmount", "10000"}}, {2000, 40, "每3年交", "男"}, 0, 30, 28,
                   {{1, 10000}, {2, 10000}, {3, 10000}, {4, 20000}, {28, 100000}, {30, 100000}},
                   {{1, 20000}, {30, 20000}},
                   {{69, 0}, {70, 20000}}, 20000},
        // Term to 70 with critical illness cover; the premiums come back at 70.
        FigureCase{"康宁定期保险", 50, "男", {{"edInsuAmount", "100000"}}, {20, 50, "10年年交", "男"}, 0, 20, 10,
                   {{10, 20000}, {11, 20000}, {20, 20000}},
                   {{1, 100000}, {20, 100000}},
                   {{69, 0}, {70, 20000}}, 20000,
                   {"身故 100000.00元（第2保单年度）", "重疾 100000.00元（第2保单年度）", "残疾 100000.00元（第2保单年度）",
                    "满期 合计 20000.00元（70岁）"}},
        // A year of hospital cover paid half-yearly (50 per 1000 at 35, × 0.52).
        FigureCase{"附加住院医疗", 35, "男", {{"cbPayMethod", "半年交"}, {"edInsuAmount", "10000"}}, {}, 0, 1, 1,
                   {{1, 520}}, {{1, 0}}, {}, 0, {"医疗 每年 10000元"}}),
    ProductCaseName<kRenshou>());

// 鸿泰 pays out of the sum its premium buys: the illustration's death and maturity figures are
// that sum, times the policy year and the years paid, once only for a single premium.
TEST_F(RenshouProducts, HongtaiIllustratesTheSumItsPremiumBuys) {
    struct Case {
        int age;
        Inputs inputs;
        QString sum;
        int years;
        double firstYearPremium, secondYearPremium, secondYearDeath, maturity;
    } const cases[] = {
        {30, {{"cbInsuTerm", "10年"}, {"edInsuAmount", "10000"}}, "10647.40", 10, 10000, 10000, 2 * 10647.40, 10 * 10647.40},
        {30, {{"cbInsuTerm", "10年"}, {"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}}, "11447.30", 10, 10000, 0,
         11447.30, 11447.30},
        {8, {{"cbPayMethod", "月交"}, {"edInsuAmount", "500"}}, "6079.50", 5, 12 * 500, 12 * 500, 2 * 6079.50, 5 * 6079.50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sum.toStdString());
        ProductSession s(Renshou("鸿泰两全保险(分红型)"), c.age, "男", kRenshou);
        Enter(s, c.inputs);
        const Outcome out = s.ok();
        ASSERT_EQ(out.lines.size(), 1);
        EXPECT_EQ(out.lines[0].Amount, c.sum);
        const Illustration::LineIllustration ill =
            Illustration::IllustrateLine(out.lines[0], c.age, "男", Illustration::SampleBasis());
        ASSERT_EQ(ill.coverYears, c.years);
        EXPECT_NEAR(ill.rows[0].premium, c.firstYearPremium, 0.01);
        EXPECT_NEAR(ill.rows[0].deathBenefit, c.firstYearPremium, 0.01);  // death by illness returns the premiums
        EXPECT_NEAR(ill.rows[1].premium, c.secondYearPremium, 0.01);
        EXPECT_NEAR(ill.rows[1].deathBenefit, c.secondYearDeath, 0.01);
        EXPECT_NEAR(ill.rows.last().survival, c.maturity, 0.01);
        EXPECT_NEAR(ill.rows.last().cumulativeSurvival, c.maturity, 0.01);  // nothing before maturity
    }
}

// What stops an OK: eligibility in the product's order, missing inputs, refusals.
struct StopCase {
    QString picker;
    int age;
    QString sex;
    Inputs inputs;
    Message::Kind kind;
    QString text;
};

class RenshouStops : public DataTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RenshouStops, MessageAndNothingAdded) {
    const StopCase& c = GetParam();
    ProductSession s(Renshou(c.picker), c.age, c.sex, kRenshou);
    Enter(s, c.inputs);
    const auto before = s.inputsJson();
    const Outcome out = s.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, c.text);
    EXPECT_EQ(out.message->kind, c.kind);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);
    EXPECT_EQ(s.inputsJson(), before);
}

const auto E = Message::Kind::Error;
const auto P = Message::Kind::Prompt;
const Inputs kAmount = {{"edInsuAmount", "10000"}};

INSTANTIATE_TEST_SUITE_P(
    Catalogue, RenshouStops,
    ::testing::Values(
        // The pensions: the general age check, then the age by pay term (not for 趸交).
        StopCase{"松柏养老金保险", 56, "男", {{"cbPayTerm", "10年"}, {"edInsuAmount", "10000"}}, E,
                 "被保险人的年龄在10年年交的情况下超过了购买年龄(55岁)。"},
        StopCase{"松柏养老金保险", 61, "男", {{"cbPayTerm", "交至65岁"}, {"edInsuAmount", "10000"}}, E,
                 "被保险人的年龄在交至65岁的情况下超过了购买年龄(60岁)。"},
        StopCase{"松柏养老金保险", 15, "男", {{"cbPayTerm", "20年"}}, E,
                 "被保险人的年龄已经超过了购买年龄(64岁)或不到购买年龄(16岁)。"},
        StopCase{"松鹤养老金保险", 65, "女", {{"cbPayMethod", "趸交"}}, E, "被保险人的年龄已经超过了购买年龄(64岁)。"},
        // The age by pay term comes before the sum insured.
        StopCase{"松鹤养老金保险", 61, "女", {{"cbPayTerm", "5年"}}, E, "被保险人的年龄在5年年交的情况下超过了购买年龄(60岁)。"},
        StopCase{"松鹤养老金保险", 60, "女", {{"cbPayTerm", "5年"}}, P, "请输入保额！"},
        // The women's products: the sex first, whatever the age; a non-number fails at conversion.
        StopCase{"女性疾病保险B", 70, "男", kAmount, E, "只有女性才能购买该险种。"},
        StopCase{"女性疾病保险B", 41, "女", kAmount, E, "被保险人的年龄已经超过了购买年龄(40岁)或不到购买年龄(16岁)。"},
        StopCase{"女性疾病保险A", 30, "女", {{"edInsuAmount", "1万"}}, E, ConversionError("1万")},
        // The rate is asked for before the sum insured.
        StopCase{"附加意外伤害", 30, "男", {{"edFee", ""}, {"edInsuAmount", ""}}, P, "请输入保险费率！"},
        StopCase{"附加意外伤害生活津贴", 30, "男", {}, P, "请输入保额！"},
        StopCase{"附加住院医疗", 5, "男", kAmount, E, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(6岁)。"},
        // Tables the dialog carries: a 0 is refused with the age and what is not sold.
        StopCase{"鸿运少儿两全保险(分红型)", 14, "男", kAmount, P, "14岁不能年交"},
        StopCase{"国寿英才少儿保险", 15, "男", kAmount, E, "被保险人的年龄已经超过了购买年龄(14岁)。"},
        StopCase{"祥和定期保险", 66, "男", kAmount, E, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(16岁)。"},
        // 鸿泰: the age before anything else, then the premium, then what the table does not sell.
        StopCase{"鸿泰两全保险(分红型)", 61, "男", {}, E, "被保险人的年龄已经超过了购买年龄(60岁)。"},
        StopCase{"鸿泰两全保险(分红型)", 30, "男", {{"edInsuAmount", "  "}}, P, "请输入保费！"},
        StopCase{"鸿泰两全保险(分红型)", 56, "男", {{"cbInsuTerm", "15年"}, {"edInsuAmount", "10000"}}, P, "56岁不能投保15年期年交"},
        StopCase{"鸿泰两全保险(分红型)", 51, "男", {{"cbInsuTerm", "20年"}, {"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}}, P,
                 "51岁不能投保20年期趸交"},
        // Its field has no key filter: a letter reaches OK; a premium of 0 buys nothing.
        StopCase{"鸿泰两全保险(分红型)", 30, "男", {{"edInsuAmount", "100.5元"}}, E, MoneyError("100.5元")},
        StopCase{"鸿泰两全保险(分红型)", 30, "男", {{"edInsuAmount", "0.0"}}, P, "请输入保费！"}),
    ProductCaseName<kRenshou>());

// 祥和's rate is keyed on the insurance term: the pay term follows it, locked, and the line
// records the pay term its premium was priced for.
TEST_F(RenshouProducts, XiangheRecordsThePayTermItsPremiumWasPricedFor) {
    struct Case {
        Inputs inputs;
        QString key, payTerm;
    } const cases[] = {
        {{{"cbInsuTerm", "15年"}}, "15年年交", "15年"},
        {{{"cbInsuTerm", "5年"}}, "5年年交", "5年"},
        {{{"cbInsuTerm", "20年"}, {"cbPayMethod", "趸交"}, {"cbInsuTerm", "10年"}}, "10年趸交", ""},
        {{{"cbPayMethod", "趸交"}, {"cbPayMethod", "年交"}, {"cbInsuTerm", "20年"}}, "20年年交", "20年"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        ProductSession s(Renshou("祥和定期保险"), 40, "男", kRenshou);
        EXPECT_FALSE(s.state("cbPayTerm").enabled);
        Enter(s, c.inputs);
        Enter(s, {{"edInsuAmount", "100000"}});
        EXPECT_FALSE(s.state("cbPayTerm").enabled);
        EXPECT_EQ(s.text("cbPayTerm"), c.payTerm);
        const std::optional<double> rate = StoredRate(kRenshou, "祥和定期保险", {40, c.key});
        ASSERT_TRUE(rate);
        const Outcome out = s.ok();
        ASSERT_EQ(out.lines.size(), 1);
        EXPECT_EQ(out.lines[0].PayTerm, c.payTerm);
        EXPECT_EQ(out.lines[0].Fee, *rate * 100000 / 10000);
    }
    // Even a pay term set behind the lock is not what the line records.
    ProductSession s(Renshou("祥和定期保险"), 40, "男", kRenshou);
    Enter(s, {{"cbInsuTerm", "15年"}, {"cbPayTerm", "5年"}, {"edInsuAmount", "100000"}});
    EXPECT_EQ(s.ok().lines.at(0).PayTerm, "15年");
}

// A zero in a rate table refuses with the product's text.
TEST_F(RenshouProducts, ZeroRatesAreRefusedWithTheProductsText) {
    ASSERT_NO_FATAL_FAILURE(SetRate(kRenshou, "祥和定期保险", {60, "20年年交"}, 0));
    ProductSession xianghe(Renshou("祥和定期保险"), 60, "男", kRenshou);
    Enter(xianghe, {{"cbInsuTerm", "20年"}, {"edInsuAmount", "10000"}});
    Outcome out = xianghe.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "60岁不能20年期年交");

    ASSERT_NO_FATAL_FAILURE(SetRate(kRenshou, kHongxiang, {45, "20年年交"}, 0));
    ProductSession hongxiang(Renshou("鸿祥两全保险(分红型)"), 45, "男", kRenshou);
    Enter(hongxiang, {{"cbPayTerm", "20年"}, {"edInsuAmount", "10000"}});
    out = hongxiang.ok();
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "45岁不能20年年交");
}

TEST_F(RenshouProducts, SampleTablesRefuseWhatWouldNotBeSoldAndRiseWithAge) {
    auto fee = [](const QString& picker, const QVariantList& keys) {
        return StoredRate(kRenshou, picker, keys).value_or(-1.0);
    };
    // Paying for twenty years from 60 runs past the cover to 70.
    EXPECT_EQ(fee(kHongxiang, {60, "20年年交"}), 0.0);
    // Payments must end by the pension's start.
    EXPECT_EQ(fee("松柏养老金保险", {44, "5年年交", "45岁"}), 0.0);
    EXPECT_GT(fee("松柏养老金保险", {40, "5年年交", "45岁"}), 0.0);
    EXPECT_LT(fee("祥和定期保险", {30, "10年年交"}), fee("祥和定期保险", {50, "10年年交"}));
    EXPECT_LT(fee("康宁定期保险", {40, "10年年交", "女"}), fee("康宁定期保险", {40, "10年年交", "男"}));
}

// The change handlers.
TEST_F(RenshouProducts, PensionPayTermAndStartAgeFollowEachOther) {
    for (const QString& picker : {QStringLiteral("松柏养老金保险"), QStringLiteral("松鹤养老金保险")}) {
        ProductSession s(Renshou(picker), 30, "男", kRenshou);
        Enter(s, {{"cbPayTerm", "交至55岁"}});
        EXPECT_EQ(s.text("cbGetAge"), "55岁");
        Enter(s, {{"cbGetAge", "65岁"}});
        EXPECT_EQ(s.text("cbPayTerm"), "交至65岁");
        // A pay term in years leaves the start age free.
        Enter(s, {{"cbPayTerm", "10年"}, {"cbGetAge", "50岁"}});
        EXPECT_EQ(s.text("cbPayTerm"), "10年");
        Enter(s, {{"cbPayMethod", "趸交"}});
        EXPECT_EQ(s.index("cbPayTerm"), -1);
        EXPECT_FALSE(s.state("cbPayTerm").enabled);
        EXPECT_EQ(s.composedKey(), "趸交");
    }
}

TEST_F(RenshouProducts, XiangheSinglePremiumClearsThePayTermWhichStaysLocked) {
    ProductSession s(Renshou("祥和定期保险"), 30, "男", kRenshou);
    Enter(s, {{"cbInsuTerm", "15年"}});
    EXPECT_EQ(s.text("cbPayTerm"), "15年");
    Enter(s, {{"cbPayMethod", "趸交"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    Enter(s, {{"cbInsuTerm", "20年"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    Enter(s, {{"cbPayMethod", "年交"}});
    EXPECT_EQ(s.text("cbPayTerm"), "20年");
}

TEST_F(RenshouProducts, HongtaiPayTermFollowsTheInsuranceTermAndIsNeverEnabled) {
    ProductSession s(Renshou("鸿泰两全保险(分红型)"), 30, "男", kRenshou);
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    EXPECT_EQ(s.text("cbPayTerm"), "5年");
    Enter(s, {{"cbInsuTerm", "15年"}});
    EXPECT_EQ(s.text("cbPayTerm"), "15年");
    Enter(s, {{"cbPayMethod", "趸交"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    Enter(s, {{"cbInsuTerm", "20年"}, {"cbPayMethod", "月交"}});
    EXPECT_EQ(s.text("cbPayTerm"), "20年");
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    // Any key reaches the premium field: the conversion judges it.
    EXPECT_FALSE(s.decl().control("edInsuAmount")->digitsOnly);
}

TEST(HongtaiFactors, FactorBandsAreInclusiveAndZeroWhereNotSold) {
    EXPECT_EQ(Hongtai::Factor(1, 0, 30), 1064.74);
    EXPECT_EQ(Hongtai::Factor(0, 2, 5), 1215.04);
    EXPECT_EQ(Hongtai::Factor(0, 2, 6), 1215.90);
    EXPECT_EQ(Hongtai::Factor(2, 0, 55), 1114.25);
    EXPECT_EQ(Hongtai::Factor(2, 0, 56), 0.0);
    EXPECT_EQ(Hongtai::Factor(3, 1, 50), 1290.27);
    EXPECT_EQ(Hongtai::Factor(3, 1, 51), 0.0);
    EXPECT_EQ(Hongtai::Factor(1, 1, 60), 1128.49);
    EXPECT_EQ(Hongtai::Factor(0, 0, 61), 0.0);
}

TEST_F(RenshouProducts, RiderRatesArePresetByClassOrByAge) {
    ProductSession accident(Renshou("附加意外伤害"), 30, "男", kRenshou);
    EXPECT_EQ(accident.text("edFee"), "2");
    Enter(accident, {{"cbWorkType", "第六类"}});
    EXPECT_EQ(accident.text("edFee"), "9");
    ProductSession allowance(Renshou("附加意外伤害生活津贴"), 30, "男", kRenshou);
    Enter(allowance, {{"cbWorkType", "第四类"}});
    EXPECT_EQ(allowance.text("edFee"), "20");
    // Age bands of the hospital riders, their edges included; no preset outside them.
    const QVector<std::tuple<QString, int, QString>> presets = {
        {"附加住院医疗", 6, "52"},          {"附加住院医疗", 15, "52"},          {"附加住院医疗", 16, "45"},
        {"附加住院医疗", 65, "76"},         {"附加住院医疗", 66, ""},            {"附加住院医疗", 5, ""},
        {"附加住院医疗生活津贴", 55, "85"}, {"附加住院医疗生活津贴", 56, "105"}, {"附加住院医疗生活津贴", 61, "135"},
    };
    for (const auto& [picker, age, rate] : presets) {
        ProductSession s(Renshou(picker), age, "女", kRenshou);
        EXPECT_EQ(s.text("edFee"), rate) << picker.toStdString() << " " << age;
    }
}

}  // namespace

// 松柏: 10% of the sum a year from the pension age for life, and on a death before ten years of
// it the rest of those ten years; death pays the larger of the premiums and the cash value at
// any age besides.
TEST_F(RenshouProducts, SongboPaysTheRestOfTenYearsOnTopOfTheLargerOfPremiumsAndCashValue) {
    ASSERT_NO_FATAL_FAILURE(SetRate(kRenshou, "松柏养老金保险", {40, "交至55岁", "55岁"}, 1000));
    ProductSession s(Renshou("松柏养老金保险"), 40, "男", kRenshou);
    Enter(s, {{"cbPayTerm", "交至55岁"}, {"edInsuAmount", "100000"}});
    const Outcome out = s.ok();
    ASSERT_EQ(out.lines.size(), 1);
    const auto ill = Illustration::IllustrateLine(out.lines[0], 40, "男", Illustration::SampleBasis());
    ASSERT_EQ(ill.rows.size(), Illustration::kLastAge - 40);
    for (const auto& r : ill.rows) {
        const int paidBefore = std::clamp(r.age - 55, 0, 10);  // pensions paid at 55 … before this year
        const double rest = paidBefore > 0 ? 10000.0 * (10 - paidBefore) : 0.0;
        EXPECT_NEAR(r.deathBenefit, rest + std::max(r.cumulativePremium, r.cashValue), 0.006) << "age " << r.age;
        EXPECT_EQ(r.survival, r.age >= 55 ? 10000 : 0) << "age " << r.age;
    }
    EXPECT_DOUBLE_EQ(ill.rows[14].cumulativePremium, 150000);  // 15 years of 10000
    EXPECT_DOUBLE_EQ(ill.rows[0].deathBenefit, 10000);         // the premium: the first cash value is less
}
