// 太平人寿's products. Rates come from the Taiping database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"
#include "products/taiping/shoubinanshan.h"
#include "products/taiping/wushiyiwai.h"

namespace Products {

namespace {

using namespace Illustration;

// The company id given to each Product call below; the declarations of Shoubinanshan and
// Wushiyiwai pass the same 2 as a literal.
const int kTaiping = 2;
const QString kAnnual = QStringLiteral("年交");
// Compared with the text of cbPayMethod in gaozhong to choose between the two rate rows.
const QString kSingle = QStringLiteral("趸交");
// The dividend sentence that closes the benefit list of every participating product here.
const QString kDividend = QStringLiteral("每年从保险公司领取红利(利率由公司每年宣布)");
// The first three entries count years and the last two name an end age; fengdengTerm depends on
// this, reading indices 0 to 2 as year counts.
const QStringList kTerms = {"10年", "15年", "20年", "至55岁", "至60岁"};
// Six occupation levels, so the index of cbWorkType runs from 0 to 5, matching the six entries of
// every rate list and of the charges table chosen by level.
const QStringList kLevels = {"第一级", "第二级", "第三级", "第四级", "第五级", "第六级"};

// The rate column named Smoke in SmokerTable reads this combo, so each product priced from such a
// table must include it among its controls.
ControlDecl SmokeCombo() { return Combo("cbSmoke", "是否吸烟：", {"非吸烟", "吸烟"}); }

ControlDecl LevelCombo() { return Combo("cbWorkType", "职业级别：", kLevels); }

// "身故返还所交保险费和每年2.5%的利息": each premium comes back with 2.5% a year since it was paid.
Benefit PremiumsBackOnDeath() { return ReturnOfPremiums(Risk::Death).growingBy(0.025); }

// Taiping's tables distinguish smokers: Age, PayMethod, Sex and the smoker text.
RateTable SmokerTable(const QString& table) {
    // The key column takes the key that the product's key rule composes, and the last column
    // matches the text of cbSmoke itself.
    return {table, {AgeColumn(), KeyColumnNamed("PayMethod"), SexColumn(), ControlColumn("Smoke", "cbSmoke")}};
}

// The units of a rider, at most `max`: an empty count and too many are prompts.
void UnitsInput(ProductDecl& d, int max) {
    // An empty unit count is caught through the required control and message, so the range check
    // sees only typed numbers and caps them from above alone.
    d.requiredControl = QStringLiteral("edNum");
    d.requiredMessage = QStringLiteral("请输入购买份数！");
    d.rangeChecks = [max](const ProductSession&, qint64 units) -> std::optional<Message> {
        // A count over the cap is a prompt, not an error; for example, 11 units where max is 10
        // gives "该附险最多可以购买10份。".
        if (units > max) return PromptMessage(QStringLiteral("该附险最多可以购买%1份。").arg(max));
        return std::nullopt;
    };
}

ProductDecl wuyou() {
    ProductDecl d = Product(kTaiping, "TtaipingwuyouFm", {"太平无忧(分红型)"}, "太平无忧(分红型)");
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo(kTerms), InsuTermCombo({"保至100岁"}), SmokeCombo(),
                  AmountEdit()};
    // Set by each product offering 趸交 in its pay-method combo.
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.keyRule = KeyRule::K1;
    d.table = SmokerTable("Tbtaipingwuyou");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("重疾保险金%d元"), ItemA("祝寿金%d元(100岁时)"), ItemA("身故保险金%d元"), Item(kDividend)};
    // The sum insured is paid on critical illness and on death, and the same sum again as a lump
    // at age 100.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::CriticalIllness, q.A), AtAges(Risk::Maturity, q.A, {100}), Level(Risk::Death, q.A)});
    };
    return d;
}

// Rates per thousand by age 0..12, 年交 and 趸交.
double gaozhongRate(int age, bool single) {
    // Indexed by the insured's age; with 年交 at age 5 the rate is 274, and with 趸交 it is 2422.
    static const double annual[] = {170.8, 184.8, 201.8, 221.8, 245.5, 274,  303,
                                    346.6, 403.2, 479.6, 583.1, 736.9, 992.6};
    static const double once[] = {2141.6, 2194.8, 2249.4, 2305.5, 2363,   2422,  2482.5,
                                  2544.5, 2608,   2673.2, 2739.9, 2808.4, 2878.6};
    // Ages outside 0 to 12 give a rate of 0; the age check on the product stops at 12.
    if (age < 0 || age > 12) return 0.0;
    return single ? once[age] : annual[age];
}

ProductDecl gaozhong() {
    ProductDecl d = Product(kTaiping, "TfujiagaozhongFm", {"附加高中教育年金"}, "附加高中教育年金(分红型)");
    d.controls = {AmountEdit(), PayMethodCombo({"年交", "趸交"}), PayTermCombo({"至14岁"}), InsuTermCombo({"保至17岁"})};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(12, "被保险人的年龄已经超过了购买年龄(12岁)。")};
    d.source = RateSource::Constant;
    // The rate row is chosen by the pay method's text, not its index.
    d.constantRate = [](const ProductSession& s) { return gaozhongRate(s.insuredAge(), s.text("cbPayMethod") == kSingle); };
    d.premium = AOverTimesRate(1000);
    d.benefits = {Item("高中教育年金：15岁时%d元、16岁时%d元、17岁时%d元",
                       [](const Quote& q) { return Args{q.A, q.A, q.A}; }),
                  Item("在有效期内身故返还所交保险费和每年2.5%的利息"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        // Three equal payments of the amount at 15, 16 and 17, plus premiums returned with
        // interest on death.
        return Flows(r, {AtAges(Risk::Education, q.A, {15, 16, 17}), PremiumsBackOnDeath()});
    };
    return d;
}

ProductDecl dingqi() {
    ProductDecl d = Product(kTaiping, "TfujiadingqiFm", {"附加定期寿险"}, "附加定期寿险");
    d.controls = {PayMethodCombo({"年交"}), PayTermCombo(kTerms), AmountEdit(), InsuTermCombo({"一年"}), SmokeCombo()};
    d.checks = {AgeBetween(18, 65, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(18岁)。")};
    d.keyRule = KeyRule::K1;
    d.table = SmokerTable("Tbfujiadingqi");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("身故保险金%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {Level(Risk::Death, q.A)}); };
    return d;
}

ProductDecl dingqikanhu() {
    ProductDecl d = Product(kTaiping, "TfujiadingqikanhuFm", {"附加定期看护收入保障医疗"}, "附加定期看护");
    // The units edit takes up to 8 characters; the amount used in pricing is the unit count.
    d.controls = {DigitsEdit("edNum", "份数：", 8, true), PayMethodCombo({"年交"}), PayTermCombo(kTerms),
                  InsuTermCombo({"一年"})};
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    UnitsInput(d, 10);
    d.keyRule = KeyRule::K1;
    d.table = AgeKeySexTable("Tbfujiadingqikanhu");
    // Five units at a rate of 40 cost 200.
    d.premium = [](const Quote& q) { return q.rate * static_cast<double>(q.A); };  // the rate is one unit's premium
    // The record shows the unit count with 份 instead of a sum in yuan.
    d.record = [](const Quote& q, TInsuRec& rec) { rec.Amount = q.session.text("edNum").trimmed() + QStringLiteral("份"); };
    // Each unit buys 20 a day, so 5 units give (实际住院天数-3)×100 元.
    d.benefits = {Item("住院津贴保险金：(实际住院天数-3)×%d 元", [](const Quote& q) { return Args{q.A * 20}; })};
    // The first three days of a stay pay nothing; the allowance is per day after them.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {DailyAllowance(static_cast<double>(q.A * 20))});
    };
    return d;
}

ProductDecl yiwaishanghaiyiliao() {
    ProductDecl d = Product(kTaiping, "TfujiayiwaishanghaiyiliaoFm", {"附加意外伤害医疗"}, "附加意外伤害医疗保险");
    // Two characters, no key handler: what is typed reaches the conversion.
    ControlDecl units = DigitsEdit("edNum", "份数：", 2, false);
    // This edit admits any characters, so a non-numeric entry reaches parsing and its conversion
    // error.
    units.digitsOnly = false;
    d.controls = {units, LevelCombo()};
    d.checks = {AgeBetween(18, 60, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。")};
    UnitsInput(d, 50);
    struct Charge {
        double first, further;
    };
    // First-unit and further-unit charges for each occupation level, in the order of kLevels.
    static const Charge charges[] = {{29, 26}, {34, 31}, {58, 52}, {68, 62}, {102, 93}, {136, 124}};
    d.source = RateSource::Constant;
    d.constantRate = [](const ProductSession& s) {
        const int i = s.index("cbWorkType");
        // The rate shown is the first unit's charge; an index outside 0 to 5 gives 0.
        return (i >= 0 && i < 6) ? charges[i].first : 0.0;
    };
    d.premium = [](const Quote& q) {
        if (q.A <= 0) return 0.0;  // no units cost nothing, not the first unit's charge less one further
        // Level index 2 with 3 units costs 58 + 52 × 2 = 162.
        const Charge& c = charges[q.session.index("cbWorkType")];
        return c.first + c.further * static_cast<double>(q.A - 1);
    };
    d.record = [](const Quote& q, TInsuRec& rec) {
        OneYearRecord(q, rec);
        // The recorded amount is 1000 per unit: 3 units are recorded as 3000.
        rec.Amount = QString::number(q.A * 1000);
    };
    d.benefits = {Item("住院津贴保险金：实际住院天数×%d 元", [](const Quote& q) { return Args{q.A * 15}; }),
                  Item("住院医疗费用保险金：医疗总费用×90％")};
    // The medical costs are bounded by the line's amount, 1000 a unit.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        // The daily allowance is 15 per unit, so 4 units pay 60 a day, with medical costs up to
        // 4000.
        return Flows(r, {DailyAllowance(static_cast<double>(q.A * 15)), AnnualLimit(Risk::Medical, q.A * 1000)});
    };
    return d;
}

// The accident product and its rider differ in name, age limit and rates per thousand.
ProductDecl accident(const QString& dialogClass, const QString& picker, const QString& name, int maxAge,
                     QVector<double> rates) {
    ProductDecl d = Product(kTaiping, dialogClass, {picker}, name);
    d.controls = {AmountEdit(), LevelCombo()};
    // The lower age of 18 is fixed for both; only the upper bound and its message follow maxAge.
    d.checks = {AgeBetween(18, maxAge,
                           QStringLiteral("被保险人的年龄已经超过了购买年龄(%1岁)或不到购买年龄(18岁)。").arg(maxAge))};
    d.source = RateSource::Constant;
    // Six rates per thousand, one per occupation level.
    d.constantRate = RateByWorkType(std::move(rates));
    d.premium = AOverTimesRate(1000);
    d.record = OneYearRecord;
    // The two ends of the disability range are PercentOf(q.A, 10) and the sum insured itself.
    d.benefits = {Item("残疾保险金%d—%d元", [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A}; }),
                  ItemA("身故保险金%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::AccidentDeath, q.A), Level(Risk::Disability, q.A)});
    };
    return d;
}

// The dialogs below gather inputs only in the product's description; each prices from a rate
// table of its own (or constants) with the key rule that fits its inputs and states its main
// benefits.

// The insurance term follows the pay term: so many years from today's age, or to 55 or 60.
void fengdengTerm(ProductSession& s) {
    // For 10年, 15年 and 20年 the end age is today's age plus the leading number: age 30 with 20年
    // gives 保至50岁, while 至55岁 gives 保至55岁.
    const int i = s.index("cbPayTerm");
    const QString term = i >= 0 && i <= 2 ? QStringLiteral("保至%1岁").arg(s.insuredAge() + LeadingNumber(s.text("cbPayTerm")))
                                          : QStringLiteral("保") + s.text("cbPayTerm");
    // The insurance combo's items are replaced by one item, which is then selected; the term
    // therefore can't be picked separately.
    s.state("cbInsuTerm").items = QStringList{term};
    s.setIndex("cbInsuTerm", 0);
}

ProductDecl fengdeng() {
    ProductDecl d = Product(kTaiping, "TtaipingfengdengFm", {"太平丰登(分红型)"}, "太平丰登(分红型)", DialogKind::InputsOnly);
    // The one empty item in the insurance-term combo is replaced as soon as the dialog shows.
    d.controls = {PayMethodCombo({"年交"}), PayTermCombo(kTerms), InsuTermCombo({QString()}), SmokeCombo(), AmountEdit()};
    d.onShow = fengdengTerm;
    // Only a change of pay term moves the end age; the age itself is read at that moment.
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control == QLatin1String("cbPayTerm")) fengdengTerm(s);
    };
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K1;
    d.table = SmokerTable("Tbtaipingfengdeng");
    d.premium = FeeTimesAOver(1000);
    // The maturity age comes from the insurance-term text that fengdengTerm writes, so 保至50岁 gives
    // 50.
    d.benefits = {Item("满期保险金%d元(%d岁时)",
                       [](const Quote& q) { return Args{q.A, LeadingNumber(q.session.text("cbInsuTerm"))}; }),
                  ItemA("身故保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        // The sum insured is paid at maturity, with level death cover until then.
        return Flows(r, {AtMaturity(static_cast<double>(q.A)), Level(Risk::Death, q.A)});
    };
    return d;
}

ProductDecl yisheng() {
    ProductDecl d = Product(kTaiping, "TtaipingyishengFm", {"太平一生(分红型)"}, "太平一生(分红型)", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo(kTerms), InsuTermCombo({"保至100岁"}), SmokeCombo(),
                  AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.keyRule = KeyRule::K1;
    d.table = SmokerTable("Tbtaipingyisheng");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("身故保险金%d元"), ItemA("祝寿金%d元(100岁时)"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::Death, q.A), AtAges(Risk::Maturity, q.A, {100})});
    };
    return d;
}

ProductDecl shaoerjinxiu() {
    ProductDecl d = Product(kTaiping, "TshaoerjinxiuFm", {"太平锦绣前程少儿两全(分红型)"}, "太平锦绣前程少儿两全(分红型)",
                            DialogKind::InputsOnly);
    // Single items for pay and insurance term: the only choice left is the pay method.
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"至17岁"}), InsuTermCombo({"保至28岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。")};
    d.keyRule = KeyRule::K1;
    d.keyOptions.k1AgeItemsFrom = 0;  // the only pay term names an age: 年交至17岁
    d.table = AgeKeySexTable("Tbshaoerjinxiu");
    d.premium = FeeTimesAOver(1000);
    // The yearly education sum is PercentOf(q.A, 20), paid from 18 to 21 as the four-year annuity
    // in the flows.
    d.benefits = {Item("大学教育金%d元/年(18岁至21岁)", [](const Quote& q) { return Args{PercentOf(q.A, 20)}; }),
                  ItemA("满期保险金%d元(28岁时)"), ItemA("身故保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Annuity(Risk::Education, PercentOf(q.A, 20), 18, 4), AtAges(Risk::Maturity, q.A, {28}),
                         Level(Risk::Death, q.A)});
    };
    return d;
}

// Pay term in years or to an age (K1), a single premium, or premiums for life.
QString yishiKey(const ProductSession& s) {
    const QString method = s.text("cbPayMethod");
    // Lifetime payment has no pay term; its method text is the key by itself, used just as the
    // table holds it.
    if (method == QStringLiteral("终身交费")) return method;
    KeyInputs in;
    in.payMethod = method;
    in.payTermIndex = s.index("cbPayTerm");
    in.payTerm = s.text("cbPayTerm");
    // The other methods compose their key with the K1 rule from the method, the pay term's index
    // and its text.
    return ComposeKey(KeyRule::K1, in);
}

ProductDecl yishi() {
    ProductDecl d = Product(kTaiping, "TtaipingyishiFm", {"太平一世终身寿险"}, "太平一世终身寿险", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交", "趸交", "终身交费"}), PayTermCombo(kTerms), InsuTermCombo({"保至105岁"}),
                  AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.key = yishiKey;
    d.table = AgeKeySexTable("Tbtaipingyishi");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("身故或高度残疾保险金%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::Death, q.A), Level(Risk::Disability, q.A)});
    };
    return d;
}

// The school annuities: paid to an age, three or four yearly amounts, premiums back on death.
ProductDecl schoolAnnuity(const QString& dialogClass, const QString& picker, const QString& payTo,
                          const QString& coverTo, int maxAge, const QString& annuity, QVector<int> ages) {
    // The product name is the picker text with (分红型) appended.
    ProductDecl d = Product(kTaiping, dialogClass, {picker}, picker + QStringLiteral("(分红型)"), DialogKind::InputsOnly);
    d.controls = {AmountEdit(), PayMethodCombo({"年交", "趸交"}), PayTermCombo({payTo}), InsuTermCombo({coverTo})};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(maxAge, QStringLiteral("被保险人的年龄已经超过了购买年龄(%1岁)。").arg(maxAge))};
    d.keyRule = KeyRule::K1;
    // As for shaoerjinxiu, the only pay term names an age.
    d.keyOptions.k1AgeItemsFrom = 0;
    // The table name is the dialog class without its leading T and trailing Fm, after Tb:
    // TfujiachuzhongFm gives Tbfujiachuzhong, and TfujiadaxueFm gives Tbfujiadaxue.
    d.table = AgeKeySexTable(QStringLiteral("Tb") + dialogClass.mid(1, dialogClass.size() - 3));
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA(annuity), Item("在有效期内身故返还所交保险费和每年2.5%的利息"), Item(kDividend)};
    // The ages are captured by value, so each built product keeps its own list after this call
    // returns.
    d.flows = [ages](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtAges(Risk::Education, q.A, ages), PremiumsBackOnDeath()});
    };
    return d;
}

// Hospital rider by plan: plan n covers up to 10000 × n a year and pays 10 × n a day in hospital.
ProductDecl jiankang() {
    ProductDecl d = Product(kTaiping, "TfujiajiankangFm", {"附加健康保险"}, "附加健康保险", DialogKind::InputsOnly);
    // The plan combo is the only input; its index plus one is the plan number used in every amount
    // below.
    d.controls = {Combo("cbBase", "计划别：", {"计划1", "计划2", "计划3", "计划4", "计划5"})};
    d.enterAtForm = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    // No amount edit exists in this dialog, so no control is required to be filled.
    d.requiredControl.clear();
    // The plan's text is the key, matched against the table's Grade column.
    d.key = [](const ProductSession& s) { return s.text("cbBase"); };
    d.table = {"Tbfujiajiankang", {AgeColumn(), KeyColumnNamed("Grade"), SexColumn()}};
    // The table gives the plan's yearly premium directly, with no sum to scale it by.
    d.premium = [](const Quote& q) { return q.rate; };  // yuan a year for the plan
    d.record = [](const Quote& q, TInsuRec& rec) {
        OneYearRecord(q, rec);
        // 计划3 has index 2, so it is recorded as 30000.
        rec.Amount = QString::number(10000 * (q.session.index("cbBase") + 1));
    };
    d.benefits = {Item("住院医疗保险金：每年最高%d元(按合理住院医疗费用的80%%给付)",
                       [](const Quote& q) { return Args{10000 * (q.session.index("cbBase") + 1)}; }),
                  Item("住院津贴：每天%d元(每次住院最多90天)",
                       [](const Quote& q) { return Args{10 * (q.session.index("cbBase") + 1)}; })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        const int plan = q.session.index("cbBase") + 1;
        // For 计划3 the flows are a 30000 yearly medical limit and 30 a day in hospital, matching
        // the benefit text.
        return Flows(r, {AnnualLimit(Risk::Medical, 10000 * plan), DailyAllowance(10 * plan)});
    };
    return d;
}

// Medical costs after an accident, up to the sum insured; rates per thousand by occupation level.
ProductDecl fujiayiwai() {
    ProductDecl d = Product(kTaiping, "TtaipingfujiayiwaiFm", {"附加意外伤害医疗费补偿医疗保险"},
                            "附加意外伤害医疗费补偿医疗保险", DialogKind::InputsOnly);
    d.controls = {AmountEdit(), LevelCombo()};
    d.checks = {AgeBetween(18, 60, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。")};
    d.source = RateSource::Constant;
    // Six rates per thousand, one per occupation level in kLevels order.
    d.constantRate = RateByWorkType({4, 5, 7, 9, 13, 18});
    d.premium = AOverTimesRate(1000);
    d.record = OneYearRecord;
    // The %% stays a literal percent sign once the amount fills %d.
    d.benefits = {ItemA("意外伤害医疗费用保险金：每次事故最高%d元(扣除100元后按80%%给付)")};
    // The limit is per accident; stated as the limit of a year with one accident.
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {AnnualLimit(Risk::Medical, q.A)}); };
    return d;
}

// The list order is the catalogue order; the two accident products differ only in their arguments,
// and both school annuities share schoolAnnuity.
QVector<ProductDecl> build() {
    return {
        wuyou(),
        fengdeng(),
        yisheng(),
        shaoerjinxiu(),
        accident("TtaipingyiwaishanghaiFm", "太平意外伤害保险", "意外伤害保险", 65, {2, 2.5, 4, 5, 7.5, 10}),
        Wushiyiwai::Declaration(),
        yishi(),
        accident("TfujiayiwaishanghaiFm", "附加意外伤害", "附加意外伤害保险", 60, {1.8, 2.2, 3.6, 4.4, 6.6, 8.8}),
        yiwaishanghaiyiliao(),
        fujiayiwai(),
        dingqi(),
        dingqikanhu(),
        jiankang(),
        Shoubinanshan::Declaration(),
        schoolAnnuity("TfujiachuzhongFm", "附加初中教育年金", "至11岁", "保至14岁", 9,
                      "初中教育年金：12岁时、13岁时、14岁时各%d元", {12, 13, 14}),
        gaozhong(),
        schoolAnnuity("TfujiadaxueFm", "附加大学教育年金", "至17岁", "保至21岁", 15,
                      "大学教育年金：18岁至21岁每年%d元", {18, 19, 20, 21}),
    };
}

}  // namespace

// Built on the first call and kept; each later call returns the same vector by reference, and C++
// runs this static's initialisation only once, even with concurrent callers.
const QVector<ProductDecl>& TaipingCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

}  // namespace Products
