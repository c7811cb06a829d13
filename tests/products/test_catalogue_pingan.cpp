// The Ping An catalogue through the product pattern: keys, premiums, every line a product adds
// (the free lines after it), benefit texts, limits, refusals, the change handlers and what the
// lines pay by policy year.
#include "data/en_query.h"
#include "illustration/illustration.h"
#include "products_test_support.h"
#include "support/test_data.h"

using namespace Products;

namespace {

// The company number every lookup, rate update and session in this file passes on. The shared
// helpers hand it to FindByPickerName, to SetRate's TEnQuery and to ProductSession, so the
// catalogue and the stored rates both come from this one company.
const int kPingan = 3;

// Works like the header's Taikang helper, but for this company. A misspelt picker name throws
// std::logic_error carrying the name, rather than handing back a reference through a null pointer,
// so a bad case fails loudly.
const ProductDecl& Pingan(const QString& pickerName) {
    const ProductDecl* d = FindByPickerName(kPingan, pickerName);
    if (!d) throw std::logic_error(("no Ping An product " + pickerName).toStdString());
    return *d;
}

// The dividend sentence that several products write as their last benefit item. It is kept in one
// place so that a change to its wording in the catalogue shows in every case that expects it.
const QString kDividend = "公司根据分红保险业务的实际经营状况确定红利";

// The free lines: no premium, no pay terms, no product character.
TInsuRec freeDisability(const QString& amount, const QString& low) {
    // Built field by field rather than with line(). Fee, PayTerm, PayMethod and InsuChar stay as a
    // default TInsuRec has them, so comparing against the rendered output proves the free line
    // leaves them unset.
    TInsuRec r;
    r.InsuName = "意外残疾附加条款(赠送)";
    r.InsuTerm = "一年";
    r.Amount = amount;
    // The range runs from `low` up to the amount. The cases pass a tenth of the product's amount
    // as `low`, so 100000 gives "意外残疾保险金10000—100000元".
    r.Benefit = items({"意外残疾保险金" + low + "—" + amount + "元"});
    return r;
}
// No term or amount is set. `half` is written as given, and the cases pass half the product amount
// (100000 gives "50000"). The upper figure is fixed at 100000 in the text, whatever the amount.
TInsuRec freeDignity(const QString& half) {
    TInsuRec r;
    r.InsuName = "生命尊严提前给付(赠送)";
    r.Benefit = items({"提前给付保险金" + half + "—100000元"});
    return r;
}

// One OK: the case marks the row its key must reach with a rate of its own (123.45) when it
// names one, and checks every line the product adds, in order.
struct Case {
    // Finds the declaration through Pingan, and through ProductCaseName it also names the
    // generated test.
    QString picker;
    // Passed to the session as the insured's age. The refusal messages and the rate keys both
    // depend on it.
    int age;
    QString sex;
    // Enter applies these in order, and the order matters. Choosing a combo item can run a change
    // handler that rebuilds or clears another combo, so a later entry may see a different item
    // list.
    Inputs inputs;
    // The key count must match the table's column count, or SetRate's assertion stops the test.
    QVariantList where; // the marked row's key values in the table's column order; empty for the dialog's own rates
    // Compared with exact equality on doubles, so the expression must compute the value in the
    // same way the pricing does. For example, 100000.0 / 10000 * 123.45 gives 1234.5.
    double fee;         // the product line's premium
    // The expected lines in OK order. The product's own line comes first; the test overwrites its
    // Fee with `fee`, so the line() call for it leaves the fee at 0.
    QList<TInsuRec> lines;
};

// Combines the DataTest fixture with one Case parameter per instantiated value.
class PinganLines : public DataTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PinganLines, KeyPremiumAndEveryLine) {
    const Case& c = GetParam();
    // Only cases that name a row touch the table. Setting that row to 123.45 before the session
    // opens means the fee comes out right only if the composed key reached exactly that row.
    if (!c.where.isEmpty()) {
        // ASSERT_NO_FATAL_FAILURE ends the test when SetRate's own assertions fail: no rate table,
        // a wrong key count, or an update that did not change exactly one row.
        ASSERT_NO_FATAL_FAILURE(SetRate(kPingan, c.picker, c.where, 123.45));
    }
    ProductSession s(Pingan(c.picker), c.age, c.sex, kPingan);
    Enter(s, c.inputs);
    // ok() runs the product's checks and pricing, and returns the message, the lines and
    // closePicker together.
    const Outcome out = s.ok();
    // The streamed text is evaluated only when the assertion fails, so out.message is always set
    // whenever it is dereferenced here.
    ASSERT_FALSE(out.message) << out.message->text.toStdString();
    EXPECT_TRUE(out.closePicker);
    // Equal sizes let the loop below index both lists with the same i.
    ASSERT_EQ(out.lines.size(), c.lines.size());
    // The raw fee is checked on its own, so a pricing mismatch is reported before any record
    // comparison.
    EXPECT_EQ(out.lines[0].Fee, c.fee);
    for (int i = 0; i < c.lines.size(); ++i) {
        TInsuRec expected = c.lines[i];
        // Only the product's own line carries the computed premium. Free and brought lines keep
        // the fee written in their expected record.
        if (i == 0) expected.Fee = c.fee;
        // Benefit is compared alone first, so a wrong item string is shown on its own rather than
        // inside a whole-record mismatch.
        EXPECT_EQ(out.lines[i].Benefit, expected.Benefit) << i;
        // Rendered drops DialogClass, Inputs and Flows, so the comparison covers only what the
        // plan shows. The index and the insurance name tag the failing line.
        EXPECT_EQ(Rendered(out.lines[i]), expected) << i << " " << out.lines[i].InsuName.toStdString();
    }
}

// Expected at an amount of 100000, with 10000 as the first-year figure and the dividend item last.
// All three 鸿盛 cases share it, whatever their pay mode.
const QString kDeath100k = items({"身故保险金：10000元+所交保费(一年内)；100000元(一年后)", kDividend});
// 祥福 at 500000, where the first-year figure is 50000. No dividend item follows.
const QString kXiangfu = items({"身故保险金：50000元+所交保费(一年内)；500000元(一年后)"});
// 康泰 at 20000. The death figure is 20000 or 40000, depending on whether the critical illness
// benefit was already paid.
const QString kKangtai = items({"重大疾病保险金：2000元+所交保费(一年内)；20000元(一年后)",
                                "身故保险金：2000元+所交保费(一年内)；20000元(已领取过重疾保险金)；40000元(未领取过重疾保险金)",
                                "领取重疾保险金后免交余下保费，保单继续有效"});
// The boy's 彩虹 text, maturing at 60. The girl's case writes its own text inline, with 55 in place
// of 60.
const QString kCaihongBoy = items({"教育金4000元(18岁、19岁、20岁、21岁时)，共16000元", "婚嫁金8000元(25岁时)",
                                   "满期保险金10000元(60岁时)", "身故保险金：领取保证现金价值(25岁前)；10000元(25岁后)",
                                   kDividend});
// Shared by the 16-year-old girl and the 17-year-old boy, so the text does not depend on sex or
// pay mode.
const QString kZinvB = items({"教育金3000元(18岁、19岁、20岁、21岁时)，共12000元", "身故金=现金价值",
                              "成长年金500元/年，至21岁(投保人身故或身体高残)",
                              "免交以后各期保费(投保人身故或身体高残)，本合同继续有效"});
// The accident text at 10001. Both 意外伤害保险(2002) cases expect it, so changing the work class or the
// party changes only the fee.
const QString kAccident = items({"意外身故保险金10001元", "意外伤残保险金5000—10001元", "交通意外身故保险金10001元",
                                 "交通意外伤残特别保险金5000—10001元", "意外全残辅助保险金20元/日，共365日，共计7300元"});

// Where `where` names a row, the fee is the amount over its unit times 123.45, times the case's
// multiplier for the mode: 500000 / 10000 × 123.45 × 0.265 for 祥福 季交. With `where` empty, the
// dialog's own figures price the line: 10000 / 10000 × 3381 × 0.265 for the 7-year-old boy's 彩虹
// 季交.
INSTANTIATE_TEST_SUITE_P(
    Computed, PinganLines,
    ::testing::Values(
        // K3 and the free lines: 年交 and 终身交费 add both, 趸交 only the dignity advance.
        Case{"鸿盛终身寿险(分红型)", 30, "男", {{"cbPayTerm", "10年"}, {"edInsuAmount", "100000"}},
             {30, "10年年交", "男"}, 100000.0 / 10000 * 123.45,
             {line("鸿盛终身寿险(分红型)", "100000", "终身", "10年", "年交", kDeath100k),
              freeDisability("100000", "10000"), freeDignity("50000")}},
        Case{"鸿盛终身寿险(分红型)", 65, "女", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "100000"}},
             {65, "趸交", "女"}, 100000.0 / 10000 * 123.45,
             {line("鸿盛终身寿险(分红型)", "100000", "终身", "", "趸交", kDeath100k), freeDignity("50000")}},
        Case{"鸿盛终身寿险(分红型)", 40, "男", {{"cbPayMethod", "终身交费"}, {"edInsuAmount", "100000"}},
             {40, "终身交费", "男"}, 100000.0 / 10000 * 123.45,
             {line("鸿盛终身寿险(分红型)", "100000", "终身", "", "终身交费", kDeath100k),
              freeDisability("100000", "10000"), freeDignity("50000")}},
        // F2: the key names the annual mode.
        Case{"祥福终身保险(A)", 35, "女", {{"cbPayMethod", "季交"}, {"cbPayTerm", "25年"}, {"edInsuAmount", "500000"}},
             {35, "25年年交", "女"}, 500000.0 / 10000 * 123.45 * 0.265,
             {line("祥福终身保险(A)", "500000", "终身", "25年", "季交", kXiangfu), freeDisability("500000", "50000"),
              freeDignity("250000")}},
        Case{"康泰终身保险(甲)", 60, "男", {{"cbPayMethod", "半年交"}, {"cbPayTerm", "20年"}, {"edInsuAmount", "20000"}},
             {60, "20年年交", "男"}, 20000.0 / 10000 * 123.45 * 0.52,
             {line("康泰终身保险(甲)", "20000", "终身", "20年", "半年交", kKangtai), freeDisability("20000", "2000"),
              freeDignity("10000")}},
        // The pay term offered under the insurance term; the select passes the insurance term.
        Case{"幸福定期保险(A)", 18, "男", {{"cbInsuTerm", "20年"}, {"cbPayTerm", "15年"}, {"edInsuAmount", "100000"}},
             {18, "15年年交", "20年", "男"}, 123.45 * 100000 / 10000,
             {line("幸福定期保险(A)", "100000", "20年", "15年", "年交",
                   items({"身故保险金：10000元+所交保费(一年内)；100000元(一年后)"})),
              freeDisability("100000", "10000")}},
        Case{"幸福定期保险(A)", 60, "女", {{"cbInsuTerm", "30年"}, {"cbPayMethod", "趸交"}, {"edInsuAmount", "10001"}},
             {60, "趸交", "30年", "女"}, 123.45 * 10001 / 10000,
             {line("幸福定期保险(A)", "10001", "30年", "", "趸交",
                   items({"身故保险金：1000元+所交保费(一年内)；10001元(一年后)"}))}},
        // The joint insured: Age1 from edAge, the education item by the joint age, the pension by its sex.
        Case{"育英年金终身保险", 30, "男",
             {{"cbPayMethod", "月交"}, {"edAge", "11"}, {"cbSex", "女"}, {"edInsuAmount", "10000"}},
             {30, "年交", 11},
             10000.0 / 1000 * 123.45 * 0.09,
             {line("育英年金终身保险", "10000", "终身", "至连带被保人25岁", "月交",
                   items({"被保险人身故金：1000元+所交保费(一年内)；10000元(一年后或连带被保人25岁前)",
                          "连带被保险人身故金：返还所交保费，并按10%的年增长率增值(25岁前)；返还当年度保险金额(25岁-60岁)",
                          "育英年金保险金：1-12岁1000元/年；13-15岁2000元/年；16-18岁3000元/年；19-24岁4000元/年；"
                          "25岁30000元/年。(若被保人在连带被保人25岁前身故)",
                          "高中教育金：1500元；大学教育金：2500元；创业基金：5000元", "养老年金1200元/年(60岁后)",
                          "免交保险费(若被保险人身故)"}))}},
        Case{"育英年金终身保险", 50, "女", {{"cbPayMethod", "趸交"}, {"edAge", "0"}, {"edInsuAmount", "10000"}},
             {50, "趸交", 0},
             10000.0 / 1000 * 123.45,
             {line("育英年金终身保险", "10000", "终身", "", "趸交",
                   items({"被保险人身故金：1000元+所交保费(一年内)；10000元(一年后或连带被保人25岁前)",
                          "连带被保险人身故金：返还所交保费，并按10%的年增长率增值(25岁前)；返还当年度保险金额(25岁-60岁)",
                          "育英年金保险金：1-12岁1000元/年；13-15岁2000元/年；16-18岁3000元/年；19-24岁4000元/年；"
                          "25岁30000元/年。(若被保人在连带被保人25岁前身故)",
                          "初中教育金：1000元；高中教育金：1500元；大学教育金：2500元；创业基金：5000元",
                          "养老年金1300元/年(60岁后)", "免交保险费(若被保险人身故)"}))}},
        // K6; 定期 keeps the combo texts, the pay term empty under 趸交.
        Case{"附加定期保险", 65, "男", {{"cbPayMethod", "趸交"}, {"cbInsuTerm", "20年"}, {"edInsuAmount", "50000"}},
             {65, "20年趸交", "男"}, 50000.0 / 10000 * 123.45,
             {line("附加定期保险", "50000", "20年", "", "趸交",
                   items({"身故保险金：50000元(因意外或一年后疾病身故)；5000元+所交保费(一年内疾病身故)"}))}},
        Case{"附加万寿两全保险", 40, "女", {{"cbPayMethod", "季交"}, {"cbInsuTerm", "15年"}, {"edInsuAmount", "30000"}},
             {40, "15年年交", "女"}, 30000.0 / 10000 * 123.45 * 0.265,
             {line("附加万寿两全保险", "30000", "15年", "15年", "季交",
                   items({"满期生存保险金30000元(55岁时)", "身故保险金：返还所交保费，并按10%的年增长率增值"}))}},
        Case{"附加防癌终身保险", 60, "女", {{"cbPayMethod", "月交"}, {"cbPayTerm", "5年"}, {"edInsuAmount", "123456"}},
             {60, "5年年交", "女"}, 123456.0 / 10000 * 123.45 * 0.09,
             {line("附加防癌终身保险", "123456", "终身", "5年", "月交",
                   items({"癌症医疗保险金:12345元+所交保费(一年内初患)；123456元(一年后初患)", "癌症住院日额保险金123元/日",
                          "癌症手术医疗保险金24691元", "癌症出院疗养保险金61元/日", "癌症门诊放疗保险金61元/次",
                          "身故保险金：返还所交保费", "确诊患病之日起免交本附加合同余下保费"}))}},
        // The waiver: keyed by the term alone, no pay term, no benefit text.
        Case{"附加豁免保险费保险(B)", 20, "男", {{"cbInsuTerm", "45年"}, {"cbPayMethod", "月交"}, {"edInsuAmount", "5000"}},
             {20, "45年", "男"},
             5000.0 / 1000 * 123.45 * 0.09, {line("附加豁免保险费保险(B)", "5000", "45年", "", "月交", "")}},
        // The waived premium is money: priced to the fen, kept as typed.
        Case{"附加豁免保险费保险(B)", 20, "男", {{"cbInsuTerm", "45年"}, {"edInsuAmount", "5000.05"}},
             {20, "45年", "男"},
             5000.05 / 1000 * 123.45, {line("附加豁免保险费保险(B)", "5000.05", "45年", "", "年交", "")}},
        // The dialog's own rates: the tables by age and sex, then the accident riders by party.
        Case{"世纪彩虹少儿两全保险(分红型)", 7, "男", {{"cbPayMethod", "季交"}, {"edInsuAmount", "10000"}}, {},
             10000.0 / 10000 * 3381 * 0.265,
             {line("世纪彩虹少儿两全(分红型)", "10000", "保至60岁", "至15岁", "季交", kCaihongBoy)}},
        Case{"世纪彩虹少儿两全保险(分红型)", 14, "女", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}}, {},
             10000.0 / 10000 * 28081,
             {line("世纪彩虹少儿两全(分红型)", "10000", "保至55岁", "", "趸交",
                   items({"教育金4000元(18岁、19岁、20岁、21岁时)，共16000元", "婚嫁金8000元(25岁时)",
                          "满期保险金10000元(55岁时)", "身故保险金：领取保证现金价值(25岁前)；10000元(25岁后)",
                          kDividend}))}},
        Case{"世纪彩虹少儿两全保险(分红型)", 14, "男", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}}, {},
             10000.0 / 10000 * 27697,
             {line("世纪彩虹少儿两全(分红型)", "10000", "保至60岁", "", "趸交", kCaihongBoy)}},
        Case{"子女教育保险(B)", 16, "女", {{"edInsuAmount", "10000"}}, {}, 6510.0 * 10000 / 10000,
             {line("子女教育保险(B)", "10000", "保至21岁", "至18岁", "年交", kZinvB)}},
        Case{"子女教育保险(B)", 17, "男", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}}, {},
             12558.0 * 10000 / 10000, {line("子女教育保险(B)", "10000", "保至21岁", "", "趸交", kZinvB)}},
        Case{"意外伤害保险(2002)", 30, "男", {{"cbWorkType", "三类"}, {"edInsuAmount", "10001"}}, {},
             10001.0 / 10000 * 37, {line("意外伤害保险", "10001", "一年", "一年", "一次性", kAccident)}},
        Case{"意外伤害保险(2002)", 30, "男", {{"cbBuy", "子女"}, {"edInsuAmount", "10001"}}, {}, 10001.0 / 10000 * 56,
             {line("意外伤害保险", "10001", "一年", "一年", "一次性", kAccident)}},
        // The first thousand at its fixed charge, each further thousand at the rate.
        Case{"附加意外伤害医疗保险(2002)", 30, "男", {{"edInsuAmount", "10000"}}, {}, 78,
             {line("附加意外伤害医疗保险", "10000", "一年", "一年", "年交", items({"意外伤害医疗保险金100—10000元"}))}},
        Case{"附加意外伤害医疗保险(2002)", 30, "男", {{"edInsuAmount", "1000"}}, {}, 24,
             {line("附加意外伤害医疗保险", "1000", "一年", "一年", "年交", items({"意外伤害医疗保险金100—1000元"}))}},
        Case{"附加意外伤害医疗保险(2002)", 30, "男", {{"cbBuy", "配偶"}, {"edInsuAmount", "5000"}}, {}, 4.0 * 8 + 30,
             {line("附加意外伤害医疗保险", "5000", "一年", "一年", "年交", items({"意外伤害医疗保险金100—5000元"}))}},
        Case{"附加意外伤害住院津贴保险(2002)", 30, "男", {{"cbBuy", "子女"}, {"edInsuAmount", "20"}}, {}, 54,
             {line("附加意外伤害住院津贴保险", "20", "一年", "一年", "年交", items({"意外伤害住院津贴20元/天(从第四天起)"}))}},
        Case{"附加意外伤害住院津贴保险(2002)", 30, "男", {{"cbWorkType", "六类"}, {"edInsuAmount", "30"}}, {},
             30.0 / 10 * 54,
             {line("附加意外伤害住院津贴保险", "30", "一年", "一年", "年交", items({"意外伤害住院津贴30元/天(从第四天起)"}))}}),
    ProductCaseName<kPingan>());

INSTANTIATE_TEST_SUITE_P(
    InputsOnly, PinganLines,
    ::testing::Values(
        // The pay term is the insurance term; an age term matures at that age.
        Case{"鸿祥两全保险(分红型)", 40, "男", {{"cbInsuTerm", "至60岁"}, {"edInsuAmount", "100000"}},
             {40, "至60岁年交", "男"}, 100000.0 / 10000 * 123.45,
             {line("鸿祥两全保险(分红型)", "100000", "至60岁", "至60岁", "年交",
                   items({"满期保险金100000元(60岁时)", "身故保险金：10000元+所交保费(一年内)；100000元(一年后)",
                          kDividend})),
              freeDisability("100000", "10000"), freeDignity("50000")}},
        Case{"鸿祥两全保险(分红型)", 40, "女", {{"cbInsuTerm", "15年"}, {"cbPayMethod", "趸交"}, {"edInsuAmount", "100000"}},
             {40, "15年趸交", "女"}, 100000.0 / 10000 * 123.45,
             {line("鸿祥两全保险(分红型)", "100000", "15年", "", "趸交",
                   items({"满期保险金100000元(55岁时)", "身故保险金：10000元+所交保费(一年内)；100000元(一年后)",
                          kDividend})),
              freeDignity("50000")}},
        Case{"鸿利两全保险(分红型)", 30, "女", {{"cbPayMethod", "半年交"}, {"cbPayTerm", "20年"}, {"edInsuAmount", "10000"}},
             {30, "20年年交", "女"}, 10000.0 / 10000 * 123.45 * 0.52,
             {line("鸿利两全保险(分红型)", "10000", "终身", "20年", "半年交",
                   items({"生存保险金1000元(每三年一次)", "满期保险金10000元(100岁时)",
                          "身故保险金：1000元+所交保费(一年内)；10000元(一年后)", kDividend})),
              freeDisability("10000", "1000"), freeDignity("5000")}},
        Case{"全福保本终身保险", 50, "男", {{"cbPayMethod", "趸交"}, {"edInsuAmount", "10000"}},
             {50, "趸交", "男"}, 10000.0 / 10000 * 123.45,
             {line("全福保本终身保险", "10000", "终身", "", "趸交",
                   items({"身故保险金：1000元+所交保费(一年内)；10000元(一年后)", "身故保险金不低于所交保费"})),
              freeDignity("5000")}},
        Case{"常青树终身男性重疾(分红型)", 55, "男", {{"cbPayTerm", "至60岁"}, {"edInsuAmount", "10000"}},
             {55, "年交至60岁", "男"}, 10000.0 / 10000 * 123.45,
             {line("常青树终身男性重疾(分红型)", "10000", "终身", "至60岁", "年交",
                   items({"重大疾病保险金10000元", "男性特定疾病额外保险金2000元", "身故保险金10000元(未领取过重疾保险金)",
                          kDividend}))}},
        Case{"康乃馨终身女性重疾(分红型)", 25, "女", {{"cbPayMethod", "月交"}, {"cbPayTerm", "30年"}, {"edInsuAmount", "10000"}},
             {25, "30年年交", "女"}, 10000.0 / 10000 * 123.45 * 0.09,
             {line("康乃馨终身女性重疾(分红型)", "10000", "终身", "30年", "月交",
                   items({"重大疾病保险金10000元", "女性特定疾病额外保险金2000元", "身故保险金10000元(未领取过重疾保险金)",
                          kDividend}))}},
        Case{"子女教育保险(A)", 3, "男", {{"edInsuAmount", "10000"}}, {3, "年交", "男"},
             123.45 * 10000 / 10000,
             {line("子女教育保险(A)", "10000", "保至21岁", "至15岁", "年交",
                   items({"教育金2500元(18岁、19岁、20岁、21岁时)，共10000元", "身故金=现金价值"}))}},
        Case{"个人住院安心保险(99型)", 30, "女", {{"cbBase", "三档"}, {"cbSelect", "三档"}},
             {30, "基本三档+可选三档", "女"}, 123.45,
             {line("个人住院安心保险(99型)", "60", "一年", "一年", "年交",
                   items({"住院日额保险金60元/天(每次住院最多180天)", "手术津贴保险金3000元/次"}))}},
        Case{"个人住院安心保险(99型)", 60, "男", {{"cbBase", "六档"}},
             {60, "基本六档", "男"}, 123.45,
             {line("个人住院安心保险(99型)", "120", "一年", "一年", "年交",
                   items({"住院日额保险金120元/天(每次住院最多180天)"}))}},
        Case{"个人住院费用保险(99型)", 0, "男", {{"cbBase", "二档"}},
             {0, "二档", "男"}, 123.45,
             {line("个人住院费用保险(99型)", "20000", "一年", "一年", "年交",
                   items({"住院医疗费用保险金：按合理费用的80%给付，每年最高20000元"}))}},
        Case{"附加豁免保险费保险(A)", 18, "女", {{"cbInsuTerm", "2年"}, {"cbPayMethod", "季交"}, {"edInsuAmount", "3000"}},
             {18, "2年", "女"},
             3000.0 / 1000 * 123.45 * 0.265,
             {line("附加豁免保险费保险(A)", "3000", "2年", "", "季交",
                   items({"被保险人身故或身体高度残疾，免交主险以后各期保费，主险合同继续有效"}))}},
        Case{"附加重疾终身保险", 60, "男", {{"cbPayTerm", "10年"}, {"edInsuAmount", "10000"}},
             {60, "10年年交", "男"}, 10000.0 / 10000 * 123.45,
             {line("附加重疾终身保险", "10000", "终身", "10年", "年交",
                   items({"重大疾病保险金10000元", "确诊重大疾病之日起免交本附加合同余下保费"}))}},
        Case{"附加意外伤害保险(2002)", 30, "男", {{"cbWorkType", "四类"}, {"edInsuAmount", "10000"}}, {},
             10000.0 / 10000 * 45,
             {line("附加意外伤害保险", "10000", "一年", "一年", "年交",
                   items({"意外身故保险金10000元", "意外伤残保险金5000—10000元"}))}}),
    ProductCaseName<kPingan>());

// A death benefit a case leaves to the rules every product's rows keep (the cash value).
constexpr double kUnchecked = -1;

// What a line costs and pays by policy year, worked out by hand from its benefit sentences.
struct YearFact {
    // Counted from 1. ExpectIllustration reads rows[year - 1].
    int year;
    // Premiums paid by the end of the year, checked to within 0.01.
    double cumulativePremium;
    // The death benefit in that year, or kUnchecked to leave that year's death benefit unchecked.
    double death;
};
// One illustrated line of an OK. Unlike the header's FigureCase, it is always priced for a male
// insured, and the death benefit can be left unchecked year by year.
struct Figures {
    QString picker;
    int age;
    Inputs inputs;
    QVariantList where;  // the row whose rate is set to 123.45; empty for the dialog's own rates
    int line;      // which line of the OK: 0 the product's own, then the lines it brings
    // Differs from `age` only when the line is told by the child. For 育英 it is 5 against the
    // parent's 30, and survival ages are counted from it.
    int issueAge;  // the covered person's age: the child's where the line is told by it
    // coverYears must equal the number of rows; both checks are assertions, so the per-year checks
    // never index past the end.
    int coverYears, payingYears;
    QVector<YearFact> years;
    // The year checked is age − issueAge, which must fall between 1 and the row count. For
    // example, age 60 with issue age 5 reads year 55.
    QVector<std::pair<int, double>> survivalAtAge;  // rows by the covered person's age at the year's end
    // Compared with the last row's cumulativeSurvival.
    double survivalTotal;
};

// Gives gtest a readable parameter value instead of raw bytes. The line number tells apart the two
// 鸿盛 cases.
void PrintTo(const Figures& c, std::ostream* os) { *os << c.picker.toStdString() << " line " << c.line; }

class PinganFigures : public DataTest, public ::testing::WithParamInterface<Figures> {};

TEST_P(PinganFigures, PremiumsBenefitsAndSurvivalPaymentsByYear) {
    const Figures& c = GetParam();
    // The same row marking as in PinganLines.
    if (!c.where.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(SetRate(kPingan, c.picker, c.where, 123.45));
    }
    // Always "男": the figures are worked out for a male insured. The 育英 joint insured's sex comes
    // from its cbSex input instead.
    ProductSession s(Pingan(c.picker), c.age, "男", kPingan);
    Enter(s, c.inputs);
    const Outcome out = s.ok();
    // The requested line must exist before it is read; the product's own line is index 0.
    ASSERT_GT(out.lines.size(), c.line);
    // The line is illustrated with the same age and sex the session got, under
    // Illustration::SampleBasis.
    const Illustration::LineIllustration ill =
        Illustration::IllustrateLine(out.lines[c.line], c.age, "男", Illustration::SampleBasis());
    // The brace order follows IllustrationFacts' members: issueAge, coverYears, payingYears,
    // paidToDate, death, survivalAtAge, totalSurvival. The two year lists start empty and are
    // filled below.
    IllustrationFacts facts{c.issueAge, c.coverYears, c.payingYears, {}, {}, c.survivalAtAge, c.survivalTotal};
    // Every YearFact adds a premium check, and only those with a death figure other than
    // kUnchecked add a death check. For example, {1, 3381, kUnchecked} checks 3381 paid and leaves
    // death to the non-negative cash value check.
    for (const YearFact& f : c.years) {
        facts.paidToDate.append({f.year, f.cumulativePremium});
        if (f.death != kUnchecked) facts.death.append({f.year, f.death});
    }
    ExpectIllustration(ill, facts);
}

// The row marked for a 30-year-old man paying annually for ten years. The product line case and
// the free dignity line case share it, so both read the same rate.
const QVariantList kHongsheng30 = {30, "10年年交", "男"};
// Inputs that compose that row's key "10年年交" for an amount of 100000.
const Inputs kHongshengInputs = {{"cbPayTerm", "10年"}, {"edInsuAmount", "100000"}};

// Paid-to-date figures follow from the fee. 鸿盛 pays 1234.5 a year, so 2469 by year 2 and 12345
// from year 10 on. 彩虹 pays 8 × 3381 = 27048 by year 8, its last paying year. Cover runs to 105 for
// the whole-life lines: 75 years from 30, or 100 from the child's 5.
INSTANTIATE_TEST_SUITE_P(
    Pingan, PinganFigures,
    ::testing::Values(
        // 3381 a year to 15; 4000 at 18 to 21, 8000 at 25, 10000 at 60; death: the cash value up
        // to 25 (kUnchecked: the rows' own cash value, checked over every product), 10000 after.
        Figures{"世纪彩虹少儿两全保险(分红型)", 7, {{"edInsuAmount", "10000"}}, {}, 0, 7, 53, 8,
                {{1, 3381, kUnchecked}, {8, 27048, kUnchecked}, {18, 27048, kUnchecked}, {19, 27048, 10000}, {53, 27048, 10000}},
                {{17, 0}, {18, 4000}, {21, 4000}, {22, 0}, {25, 8000}, {60, 10000}}, 34000},
        // Whole life paid ten years: A×10% and the premium in the first year, A after.
        Figures{"鸿盛终身寿险(分红型)", 30, kHongshengInputs, kHongsheng30, 0, 30, 75, 10,
                {{1, 1234.5, 11234.5}, {2, 2469, 100000}, {10, 12345, 100000}, {75, 12345, 100000}}, {}, 0},
        // The free dignity advance costs nothing and lasts as long as the product.
        Figures{"鸿盛终身寿险(分红型)", 30, kHongshengInputs, kHongsheng30, 2, 30, 75, 0,
                {{1, 0, 0}, {75, 0, 0}}, {}, 0},
        // One year of accident medical cover: (10000 − 1000) / 1000 × 6 + 24.
        Figures{"附加意外伤害医疗保险(2002)", 40, {{"edInsuAmount", "10000"}}, {}, 0, 40, 1, 1, {{1, 78, 0}}, {}, 0},
        // Told by the child's ages (5 now, a girl): paid until 25; school funds at 12, 15, 18,
        // the start fund at 25; 1200 a year from 60 to the end of the illustration (46
        // payments); death returns the premiums before 25 and pays 10000 from 25 to 60.
        Figures{"育英年金终身保险", 30, {{"edAge", "5"}, {"cbSex", "女"}, {"edInsuAmount", "10000"}},
                {30, "年交", 5}, 0, 5,
                100, 20,
                // The parent's death: 1000 and the premium in the first year, 10000 until the child
                // is 25, nothing after (the child's own death benefits are the joint insured's).
                {{1, 1234.5, 2234.5}, {2, 2469, 10000}, {20, 24690, 10000}, {21, 24690, 0}, {56, 24690, 0}},
                {{12, 1000}, {15, 1500}, {18, 2500}, {25, 5000}, {59, 0}, {60, 1200}, {105, 1200}},
                1000 + 1500 + 2500 + 5000 + 46 * 1200}),
    ProductCaseName<kPingan>());

// What stops an OK: eligibility in the product's order, the required inputs, zero rates.
struct Stop {
    QString picker;
    int age;
    QString sex;
    Inputs inputs;
    // A row set to 0 makes the OK refuse the combination with a Prompt naming it. For example,
    // {30, "30年年交", "男"} gives "30岁不能30年年交".
    QVariantList zeroRow;  // the key values of the reached row whose rate is set to 0, if any
    // The cases use Error for age, sex and money-format refusals, and Prompt for missing inputs
    // and refused combinations.
    Message::Kind kind;
    // Compared exactly with the message text.
    QString text;
};

// Combines the DataTest fixture with one Stop parameter per instantiated value.
class PinganStops : public DataTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(PinganStops, MessageAndNoLine) {
    const Stop& c = GetParam();
    // Only cases that name a row zero it, before the session opens, so the reached rate is 0 when
    // ok() prices.
    if (!c.zeroRow.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(SetRate(kPingan, c.picker, c.zeroRow, 0));
    }
    ProductSession s(Pingan(c.picker), c.age, c.sex, kPingan);
    Enter(s, c.inputs);
    const Outcome out = s.ok();
    // Asserted, so the message is read below only when it is set.
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, c.text);
    EXPECT_EQ(out.message->kind, c.kind);
    // A refused OK adds no line and leaves the picker open.
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);
}

// Short names that keep the Stop table readable.
const auto kError = Message::Kind::Error;
const auto kPrompt = Message::Kind::Prompt;
// This text and kHuomianAge are identical but kept apart, so each product's expected message can
// change alone.
const QString kYuyingAge = "被保险人的年龄已经超过了购买年龄(50岁)或不到购买年龄(20岁)。";
const QString kHuomianAge = "被保险人的年龄已经超过了购买年龄(50岁)或不到购买年龄(20岁)。";
// Inputs that pass the joint-insured and amount checks. With them, the age-19 and age-51 cases
// stop only on the insured's own age limits.
const Inputs kYuyingOk = {{"edAge", "5"}, {"edInsuAmount", "10000"}};

// For 育英 the checks run in order: the insured's age, the joint age being entered, the joint age
// limit, then the amount. A joint age of 16 is refused and 15 passes on to the amount prompt, so
// 15 is the highest accepted joint age.
INSTANTIATE_TEST_SUITE_P(
    Cases, PinganStops,
    ::testing::Values(
        Stop{"鸿盛终身寿险(分红型)", 66, "男", {{"edInsuAmount", "10000"}}, {}, kError,
             "被保险人的年龄已经超过了购买年龄(65岁)。"},
        Stop{"幸福定期保险(A)", 17, "男", {{"edInsuAmount", "10000"}}, {}, kError,
             "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。"},
        Stop{"世纪彩虹少儿两全保险(分红型)", 14, "男", {{"cbPayMethod", "月交"}, {"edInsuAmount", "10000"}}, {}, kPrompt,
             "14岁不能年交保费"},
        Stop{"世纪彩虹少儿两全保险(分红型)", 15, "女", {{"edInsuAmount", "10000"}}, {}, kError,
             "被保险人的年龄已经超过了购买年龄(14岁)。"},
        Stop{"子女教育保险(B)", 17, "女", {{"edInsuAmount", "10000"}}, {}, kPrompt, "17岁不能年交保费"},
        // The joint insured's checks in their order; the limits applied are those the message names.
        Stop{"育英年金终身保险", 19, "男", kYuyingOk, {}, kError, kYuyingAge},
        Stop{"育英年金终身保险", 51, "男", kYuyingOk, {}, kError, kYuyingAge},
        Stop{"育英年金终身保险", 30, "男", {}, {}, kPrompt, "请输入连带被保险人年龄！"},
        Stop{"育英年金终身保险", 30, "男", {{"edAge", "16"}}, {}, kError, "连带被保险人的年龄已经超过了购买年龄(15岁)。"},
        Stop{"育英年金终身保险", 30, "男", {{"edAge", "15"}}, {}, kPrompt, "请输入保额！"},
        Stop{"育英年金终身保险", 30, "男", {{"cbPayMethod", "趸交"}, {"edAge", "5"}, {"edInsuAmount", "10000"}},
             {30, "趸交", 5}, kPrompt,
             "被保险人30岁和连带被保险人5岁下不能趸交"},
        Stop{"附加豁免保险费保险(B)", 19, "男", {{"edInsuAmount", "1000"}}, {}, kError, kHuomianAge},
        Stop{"附加豁免保险费保险(B)", 51, "男", {{"edInsuAmount", "1000"}}, {}, kError, kHuomianAge},
        Stop{"附加豁免保险费保险(B)", 30, "男", {}, {}, kPrompt, "请输入豁免保额！"},
        Stop{"附加豁免保险费保险(B)", 30, "男", {{"edInsuAmount", "0.00"}}, {}, kPrompt, "请输入豁免保额！"},
        Stop{"附加豁免保险费保险(B)", 30, "男", {{"edInsuAmount", "1000.555"}}, {}, kError, MoneyError("1000.555")},
        // No amount is no purchase (it cost 18 with the benefit "100—0元").
        Stop{"附加意外伤害医疗保险(2002)", 30, "男", {{"edInsuAmount", "0"}}, {}, kPrompt, "请输入保额！"},
        Stop{"附加豁免保险费保险(B)", 30, "女", {{"cbInsuTerm", "10年"}, {"edInsuAmount", "1000"}},
             {30, "10年", "女"}, kPrompt,
             "30岁不能选择10年的保险期间"},
        Stop{"附加定期保险", 17, "男", {{"edInsuAmount", "1000"}}, {}, kError,
             "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(18岁)。"},
        Stop{"鸿盛终身寿险(分红型)", 30, "男", {{"cbPayTerm", "30年"}, {"edInsuAmount", "1000"}},
             {30, "30年年交", "男"}, kPrompt, "30岁不能30年年交"},
        Stop{"常青树终身男性重疾(分红型)", 30, "女", {{"edInsuAmount", "1000"}}, {}, kError, "只有男性才能购买该险种。"},
        Stop{"康乃馨终身女性重疾(分红型)", 30, "男", {{"edInsuAmount", "1000"}}, {}, kError, "只有女性才能购买该险种。"}),
    ProductCaseName<kPingan>());

using PinganDialogs = DataTest;

TEST_F(PinganDialogs, WaiverAcceptsTheLimitAgesAndOffersTermsTwoToFortyFive) {
    // 20 and 50 are the bounds the age message names. Both must price and give exactly one line.
    for (int age : {20, 50}) {
        ProductSession s(Pingan("附加豁免保险费保险(B)"), age, "男", kPingan);
        Enter(s, {{"cbInsuTerm", "10年"}, {"edInsuAmount", "1000"}});
        const Outcome out = s.ok();
        EXPECT_FALSE(out.message) << age;
        EXPECT_EQ(out.lines.size(), 1) << age;
    }
    ProductSession s(Pingan("附加豁免保险费保险(B)"), 30, "男", kPingan);
    const QStringList terms = s.state("cbInsuTerm").items;
    // 2年 through 45年 makes 44 items.
    ASSERT_EQ(terms.size(), 44);
    EXPECT_EQ(terms.first(), "2年");
    EXPECT_EQ(terms.last(), "45年");
    EXPECT_EQ(s.decl().control("cbInsuTerm")->hint, "同主险的交费期间");
}

TEST_F(PinganDialogs, XingfuRebuildsPayTermsFromTheInsuranceTermAndHidesTheFreeBoxUnderSinglePremium) {
    ProductSession s(Pingan("幸福定期保险(A)"), 30, "男", kPingan);
    // The items offered before any choice; they match the list the 10年 term gives below.
    EXPECT_EQ(s.state("cbPayTerm").items, QStringList({"5年", "10年"}));
    const QVector<std::pair<QString, QStringList>> offered = {
        {"15年", {"5年", "10年", "15年"}}, {"20年", {"5年", "10年", "15年", "20年"}},
        {"30年", {"5年", "10年", "15年", "20年", "30年"}}, {"10年", {"5年", "10年"}}};
    for (const auto& [term, payTerms] : offered) {
        // A non-first pay term is chosen before each change, so the index check below proves the
        // rebuild resets to the first item.
        s.choose("cbPayTerm", 1);
        Enter(s, {{"cbInsuTerm", term}});
        EXPECT_EQ(s.state("cbPayTerm").items, payTerms) << term.toStdString();
        EXPECT_EQ(s.index("cbPayTerm"), 0);
    }
    // Single premium empties and disables the pay term, and hides and unchecks the free box.
    Enter(s, {{"cbPayMethod", "趸交"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    EXPECT_FALSE(s.state("cbyiwai").visible);
    EXPECT_FALSE(s.checked("cbyiwai"));
    // Under single premium, a new insurance term refills nothing.
    Enter(s, {{"cbInsuTerm", "20年"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);  // still single premium
    // Leaving single premium restores the first pay term, enables the combo, and shows and checks
    // the box again.
    Enter(s, {{"cbPayMethod", "年交"}});
    EXPECT_EQ(s.text("cbPayTerm"), "5年");
    EXPECT_TRUE(s.state("cbPayTerm").enabled);
    EXPECT_TRUE(s.state("cbyiwai").visible);
    EXPECT_TRUE(s.checked("cbyiwai"));
}

// The disability line follows the box's visibility, not its check mark.
TEST_F(PinganDialogs, FreeLineFollowsTheVisibleBoxNotItsCheck) {
    // Both boxes are unchecked, yet both free lines appear, because cbyiwai stays visible under
    // annual pay.
    ProductSession s(Pingan("康泰终身保险(甲)"), 30, "男", kPingan);
    Enter(s, {{"cbyiwai", "false"}, {"cb1", "false"}, {"edInsuAmount", "10000"}});
    const Outcome out = s.ok();
    // Three lines: the product's own, then the disability line, then the dignity line.
    ASSERT_EQ(out.lines.size(), 3);
    EXPECT_EQ(out.lines[1].InsuName, "意外残疾附加条款(赠送)");
    EXPECT_EQ(out.lines[2].InsuName, "生命尊严提前给付(赠送)");
}

TEST_F(PinganDialogs, LifelongPaymentClearsThePayTermLikeSinglePremium) {
    ProductSession s(Pingan("鸿盛终身寿险(分红型)"), 30, "男", kPingan);
    Enter(s, {{"cbPayTerm", "20年"}, {"cbPayMethod", "终身交费"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    EXPECT_TRUE(s.state("cbyiwai").visible);
    // The key is the mode alone, matching the "终身交费" row key used in the Computed table.
    EXPECT_EQ(s.composedKey(), "终身交费");
    Enter(s, {{"cbPayMethod", "月交"}});
    // Any other mode restores the first pay term. The key becomes term + "年交" whatever the mode,
    // so 月交 composes "5年年交".
    EXPECT_EQ(s.text("cbPayTerm"), "5年");
    EXPECT_EQ(s.composedKey(), "5年年交");
}

TEST_F(PinganDialogs, TermRiderPayTermFollowsTheInsuranceTermBothWaysExceptUnderSinglePremium) {
    ProductSession s(Pingan("附加定期保险"), 30, "男", kPingan);
    // The pay term follows the insurance term, and the insurance term follows the pay term.
    Enter(s, {{"cbInsuTerm", "20年"}});
    EXPECT_EQ(s.text("cbPayTerm"), "20年");
    Enter(s, {{"cbPayTerm", "10年"}});
    EXPECT_EQ(s.text("cbInsuTerm"), "10年");
    // 趸交 comes first, so the 25年 term is chosen under single premium and is not copied.
    Enter(s, {{"cbPayMethod", "趸交"}, {"cbInsuTerm", "25年"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    // Leaving single premium fills the pay term from the insurance term chosen meanwhile.
    Enter(s, {{"cbPayMethod", "半年交"}});
    EXPECT_EQ(s.text("cbPayTerm"), "25年");
    EXPECT_EQ(s.composedKey(), "25年年交");
}

TEST_F(PinganDialogs, HongxiangPayTermIsTheInsuranceTermAndNeverChosen) {
    ProductSession s(Pingan("鸿祥两全保险(分红型)"), 30, "男", kPingan);
    // Disabled from the start: the pay term only ever copies the insurance term.
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
    Enter(s, {{"cbInsuTerm", "至65岁"}});
    EXPECT_EQ(s.text("cbPayTerm"), "至65岁");
    Enter(s, {{"cbPayMethod", "趸交"}});
    EXPECT_EQ(s.index("cbPayTerm"), -1);
    EXPECT_FALSE(s.state("cbyiwai").visible);
    Enter(s, {{"cbPayMethod", "季交"}});
    // The term copied back after single premium is the current insurance term, and the combo stays
    // disabled.
    EXPECT_EQ(s.text("cbPayTerm"), "至65岁");
    EXPECT_FALSE(s.state("cbPayTerm").enabled);
}

TEST_F(PinganDialogs, ShowFillsTheInsuranceTermBySexAndGradesRefillTheOptionalPart) {
    // The only term offered depends on sex: 55 for girls and 60 for boys, as the Computed cases
    // expect.
    EXPECT_EQ(ProductSession(Pingan("世纪彩虹少儿两全保险(分红型)"), 3, "女", kPingan).state("cbInsuTerm").items,
              QStringList{"保至55岁"});
    EXPECT_EQ(ProductSession(Pingan("世纪彩虹少儿两全保险(分红型)"), 3, "男", kPingan).state("cbInsuTerm").items,
              QStringList{"保至60岁"});
    ProductSession s(Pingan("个人住院安心保险(99型)"), 30, "男", kPingan);
    // Choosing base 四档 after 一档 refills cbSelect with an empty item and 四档. Index 0 means the
    // earlier 一档 is dropped.
    Enter(s, {{"cbSelect", "一档"}, {"cbBase", "四档"}});
    EXPECT_EQ(s.state("cbSelect").items, QStringList({"", "四档"}));
    EXPECT_EQ(s.index("cbSelect"), 0);
}

TEST_F(PinganDialogs, PartySwitchClearsTheClassForSpouseAndChild) {
    ProductSession s(Pingan("附加意外伤害医疗保险(2002)"), 30, "男", kPingan);
    // 配偶 empties and disables the work class chosen before it.
    Enter(s, {{"cbWorkType", "五类"}, {"cbBuy", "配偶"}});
    EXPECT_EQ(s.index("cbWorkType"), -1);
    EXPECT_FALSE(s.state("cbWorkType").enabled);
    // Back to 本人, the class returns to the first item and the combo is enabled again.
    Enter(s, {{"cbBuy", "本人"}});
    EXPECT_EQ(s.text("cbWorkType"), "一类");
    EXPECT_TRUE(s.state("cbWorkType").enabled);
}

TEST_F(PinganDialogs, InvestmentPlaceholderDoesNothingOnOk) {
    // OK gives no message, no line and no close. Only btnClose closes the picker.
    ProductSession s(Pingan("世纪理财投资连结保险"), 30, "男", kPingan);
    const Outcome out = s.ok();
    EXPECT_FALSE(out.message);
    EXPECT_TRUE(out.lines.isEmpty());
    EXPECT_FALSE(out.closePicker);
    EXPECT_TRUE(s.click("btnClose").closePicker);
}

TEST_F(PinganDialogs, EveryPickerNameOpensADialog) {
    // Counts the declarations Catalogue returns for this company. Adding one to the catalogue or
    // dropping one changes the 26.
    EXPECT_EQ(Catalogue(kPingan).size(), 26);
}

}  // namespace
