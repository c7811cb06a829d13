// Taikang's products. Rates come from the Taikang database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"
#include "products/taikang/songheyannian.h"

#include <cmath>

namespace Products {

namespace {

using namespace Illustration;

// The company number passed to every Product(...) call here. It is the same value that
// Songheyannian::Declaration sets in d.company.
const int kTaikang = 1;
const QString kAnnual = QStringLiteral("年交");
// The same dividend text that the Songheyannian benefits list uses, shared by all dividend
// products below.
const QString kDividend = QStringLiteral("每年从保险公司领取红利(利率由公司每年宣布)");

ProductDecl zhongdajibing() {
    // Annual payment and lifetime cover only. Unlike the other table-priced products here, which
    // use 1000 or 100, this one is priced with FeeTimesAOver(10000).
    ProductDecl d = Product(kTaikang, "TzhongdajibingFm", {"重大疾病(分红型)"}, "重大疾病(分红型)");
    d.controls = {PayMethodCombo({"年交"}), PayTermCombo({"10年", "15年", "20年", "到55岁", "到60岁", "到65岁"}),
                  InsuTermCombo({"终身"}), AmountEdit()};
    d.checks = {AgeAtMost(55, "被保险人的年龄已经超过了购买年龄。")};
    d.keyRule = KeyRule::K1;
    d.table = AgeKeySexTable("Tbzhongdajibing");
    d.premium = FeeTimesAOver(10000);
    // Fixed texts are written whatever the combos hold, because each of those combos offers a
    // single item.
    d.record = [](const Quote&, TInsuRec& rec) {
        rec.InsuTerm = QStringLiteral("终身");
        rec.PayMethod = kAnnual;
    };
    d.benefits = {ItemA("重疾保障%d元(生效180天后)"), ItemA("祝寿金%d元(100岁时)"), ItemA("身故保障%d元"),
                  Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::CriticalIllness, q.A), AtAges(Risk::Maturity, q.A, {100}), Level(Risk::Death, q.A)});
    };
    return d;
}

ProductDecl jixiangxiangban() {
    ProductDecl d = Product(kTaikang, "TjixiangxiangbanFm", {"吉祥相伴定期保险"}, "吉祥相伴定期保险");
    // Pay and insurance terms are separate combos with the same items; nothing here ties one to
    // the other.
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"10年", "20年", "30年"}),
                  InsuTermCombo({"10年", "20年", "30年"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeBetween(16, 60, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(16岁)。")};
    d.keyRule = KeyRule::K4;
    d.table = AgeKeySexTable("Tbjixiangxiangban");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("身故保险金%d元"),
                  Item("疾病身故保险金%0.2f元(一年内)",
                       [](const Quote& q) { return Args{static_cast<double>(q.A) * 0.1 + q.premium}; })};
    // Death by illness in the first year pays a tenth of the sum and the premium.
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {Level(Risk::Death, q.A).firstYear(0.1)}); };
    return d;
}

ProductDecl shijichangan() {
    ProductDecl d = Product(kTaikang, "TtaikangshijichanganFm", {"世纪长安终身保险"}, "世纪长安终身保险");
    d.controls = {PayMethodCombo({"年交", "一次交", "半年交", "月交"}), PayTermCombo({"5年", "10年", "15年", "20年"}),
                  InsuTermCombo({"终身"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeBetween(16, 55, "被保险人的年龄已经超过了购买年龄(55岁)或不到购买年龄(16岁)。")};
    d.keyRule = KeyRule::K5;
    d.keyOptions.k5SingleItem = QStringLiteral("一次交");
    d.table = AgeKeySexTable("Tbshijichangan");
    d.premium = FeeTimesAOver(1000);  // the table holds each pay mode's own rate
    d.record = [](const Quote&, TInsuRec& rec) { rec.InsuTerm = QStringLiteral("终身"); };
    d.benefits = {ItemA("生存保险金%d元(60岁时)"),
                  Item("重疾保障：%d元(60岁前)；%d元(60岁后)", [](const Quote& q) { return Args{2 * q.A, q.A}; }),
                  Item("身故保障：%d元(60岁前)；%d元(60岁后)", [](const Quote& q) { return Args{2 * q.A, q.A}; })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        const double a = static_cast<double>(q.A);
        return Flows(r, {AtAges(Risk::Pension, a, {60}), Level(Risk::CriticalIllness, 2 * a).until(60),
                         Level(Risk::CriticalIllness, a).after(60), Level(Risk::Death, 2 * a).until(60),
                         Level(Risk::Death, a).after(60)});
    };
    return d;
}

ProductDecl fushouliangquan() {
    ProductDecl d = Product(kTaikang, "TtaikangfushouliangquanFm", {"福寿两全保险"}, "福寿两全保险");
    // One list serves both combos, and both start at index 3 (10年). The onChange below relies on
    // the shared order to copy one index into the other.
    const QStringList terms = {"3年", "5年", "8年", "10年", "20年", "30年"};
    d.controls = {PayMethodCombo({"年交", "一次交", "半年交", "月交"}), PayTermCombo(terms, 3), InsuTermCombo(terms, 3),
                  AmountEdit()};
    // Short terms are sold for a single payment only.
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control != QLatin1String("cbInsuTerm")) return;
        const int i = s.index("cbInsuTerm");
        // The pay term follows the insurance term by index. The first three terms (3年, 5年, 8年)
        // force index 1 (一次交) and lock the pay method; longer terms reset it to 年交 and unlock it.
        s.setIndex("cbPayTerm", i);
        const bool shortTerm = i >= 0 && i <= 2;
        s.setIndex("cbPayMethod", shortTerm ? 1 : 0);
        s.setEnabled("cbPayMethod", !shortTerm);
    };
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    // Premiums are never due after the cover has ended.
    d.inputChecks = {[](const ProductSession& s) -> std::optional<Message> {
        // Worked example: pay term 20年 with cover 10年 gives 20 > 10, and the prompt points at
        // cbPayTerm.
        if (LeadingNumber(s.text("cbPayTerm")) > LeadingNumber(s.text("cbInsuTerm")))
            return PromptMessage("交费期间不能长于保险期间！", "cbPayTerm");
        return std::nullopt;
    }};
    d.keyRule = KeyRule::K5;
    d.table = AgeKeySexTable("Tbfushouliangquan");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {Item("生存保险金%d元(%d岁时)",
                       [](const Quote& q) {
                           // The survival age is the insured's age plus the years of cover. Worked
                           // example: 35 with 10年 prints 45岁.
                           return Args{q.A, q.session.insuredAge() + LeadingNumber(q.session.text("cbInsuTerm"))};
                       }),
                  ItemA("身故保障%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtMaturity(static_cast<double>(q.A)), Level(Risk::Death, q.A)});
    };
    return d;
}

ProductDecl yiwaishanghai() {
    ProductDecl d = Product(kTaikang, "TyiwaishanghaiFm", {"意外伤害保险"}, "意外伤害保险");
    d.controls = {AmountEdit(), WorkTypeCombo()};
    // There is no age check and no rate table. The rate comes only from the work type chosen in
    // cbWorkType.
    d.source = RateSource::Constant;
    d.constantRate = RateByWorkType({2, 3, 4, 5, 7, 9});  // per thousand
    d.premium = AOverTimesRate(1000);
    d.record = OneYearRecord;
    d.benefits = {ItemA("意外身故保障%d元"), Item("意外伤残金%d—%d元", [](const Quote& q) {
                      // The lower disability figure is a tenth of q.A truncated to whole yuan.
                      // Worked example: 15005 gives 1500.
                      return Args{static_cast<qint64>(std::trunc(static_cast<double>(q.A) * 0.1)), q.A};
                  })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::AccidentDeath, q.A), Level(Risk::Disability, q.A)});
    };
    return d;
}

ProductDecl yiwaishanghaiyiliao() {
    ProductDecl d = Product(kTaikang, "TyiwaishanghaiyiliaoFm", {"意外伤害医疗保险"}, "意外伤害医疗保险");
    d.controls = {AmountEdit(), WorkTypeCombo()};
    struct Charge {
        double perThousand, fixed;
    };
    // Each work type has a per-thousand rate and a fixed charge. Worked example: work-type index 2
    // with q.A 10000 gives 10000 / 1000 × 6.5 + 5.2 = 70.2.
    static const Charge charges[] = {{4.3, 3.4}, {5.4, 4.3}, {6.5, 5.2}, {9.6, 7.7}, {15, 12}, {19.3, 15.4}};
    d.source = RateSource::Constant;
    d.constantRate = [](const ProductSession& s) {
        const int i = s.index("cbWorkType");
        // A work-type index outside the six rows gives a rate of 0.
        return (i >= 0 && i < 6) ? charges[i].perThousand : 0.0;
    };
    d.premium = [](const Quote& q) {
        const int i = q.session.index("cbWorkType");
        return static_cast<double>(q.A) / 1000 * q.rate + charges[i].fixed;
    };
    d.record = OneYearRecord;
    d.benefits = {ItemA("意外医疗补助50—%d元+(住院天数-4)×20元")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {AnnualLimit(Risk::Medical, q.A)}); };
    return d;
}

ProductDecl zhuyuanyiliao() {
    // Two picker names lead to the same dialog, and both are stored under the 特约 name.
    ProductDecl d = Product(kTaikang, "TzhuyuanyiliaoFm", {"住院医疗保险", "住院医疗保险特约"}, "住院医疗保险特约");
    d.controls = {AmountEdit()};
    d.checks = {AgeBetween(16, 65, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(16岁)。")};
    d.source = RateSource::Constant;
    d.constantRate = [](const ProductSession& s) {
        return ByAgeBand(s.insuredAge(), {{30, 20}, {40, 24}, {50, 28}, {60, 35}, {65, 45}});
    };
    d.premium = AOverTimesRate(1000);
    d.record = OneYearRecord;
    d.benefits = {Item("医疗保险金(90天后住院)：600—%d元",
                       [](const Quote& q) { return Args{std::min<qint64>(q.A, 100000)}; })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AnnualLimit(Risk::Medical, std::min<qint64>(q.A, 100000))});
    };
    return d;
}

ProductDecl mianjiaobaofei() {
    ProductDecl d = Product(kTaikang, "TmianjiaobaofeiFm", {"免交保险费保险", "免交保险费特约"}, "免交保险费特约");
    d.controls = {InsuTermCombo({"5年期", "10年期", "15年期", "20年期", "30年期"}),
                  PremiumEdit(DigitsEdit("edFee", "主保险费：", 8, true))};
    d.checks = {AgeAtLeast(16, "被保险人的年龄不到购买年龄(16岁)。")};
    d.requiredControl = QStringLiteral("edFee");
    d.mainPremiumControl = QStringLiteral("edFee");
    d.requiredMessage = QStringLiteral("请输入所购买的主险的保费！");
    d.keyRule = KeyRule::InsuTerm;
    // Unlike the AgeKeySexTable products, this table has no sex column and takes a third entry,
    // FeePer.
    d.table = {"Tbmianjiaobaofei", {AgeColumn(), KeyColumnNamed("InsuTerm")}, "FeePer"};
    d.refusal = [](const ProductSession& s, const QString& key) {
        // Worked example: age 50 gives "50岁不能选择" followed by the key that was refused.
        return QString::number(s.insuredAge()) + QStringLiteral("岁不能选择") + key;
    };
    d.premium = FeeTimesAOver(100);  // percent of the main premium
    d.record = [](const Quote&, TInsuRec& rec) {
        // The line has no sum insured of its own, so Amount is left blank.
        rec.Amount.clear();
        rec.PayTerm = QStringLiteral("同主保险");
        rec.PayMethod = kAnnual;
    };
    d.benefits = {Item("因疾病造成身体残疾到公司规定的第1级、第2级和第3级时，免交主保险费")};
    d.flows = [](const Quote&, const TInsuRec& r) { return Flows(r, {Waiver(Risk::Disability)}); };
    return d;
}

ProductDecl tiqiangeifu() {
    ProductDecl d = Product(kTaikang, "TtaikangtiqiangeifuFm", {"生命关怀提前给付特约"}, "生命关怀提前给付");
    d.controls = {CheckBox("cb1", "赠送", true)};
    d.enterAtForm = true;
    d.requiredControl.clear();
    // The rider is a gift: the check refuses to proceed until the box is ticked, and no rate is
    // looked up.
    d.checks = {[](const ProductSession& s) -> std::optional<Message> {
        if (!s.checked("cb1")) return PromptMessage("该特约是赠送给客户的，请选中！");
        return std::nullopt;
    }};
    d.source = RateSource::None;
    d.record = [](const Quote&, TInsuRec& rec) {
        rec.Amount = QStringLiteral("赠送");
        // The fee is forced to 0 and the amount reads 赠送, so the line adds nothing to the premium
        // totals.
        rec.Fee = 0;
    };
    d.benefits = {Item("因疾病或意外伤害造成高度残疾，公司给付主险的身故保险金")};
    // It pays the main line's death benefit early on a high disability: no money of its own.
    d.flows = [](const Quote&, const TInsuRec& r) { return Flows(r, {Advance(Risk::Disability, 0)}); };
    return d;
}

// The two waiver riders for the policy holder differ in name, rates and benefit only.
ProductDecl holderWaiver(const QString& dialogClass, const QString& name, QVector<double> rates,
                         const QString& benefit) {
    // Both riders below share the controls, the age check and the per-hundred pricing. They differ
    // only in dialog class, name, rates and benefit text.
    ProductDecl d = Product(kTaikang, dialogClass, {name}, name);
    // The amount is the premium waived: yuan and fen, the main premium to start with.
    d.controls = {PayMethodCombo({"年交", "月交", "半年交"}), InsuTermCombo({"同主险交费期间"}), PayTermCombo({"同主险"}),
                  PremiumEdit(AmountEdit()), Note("Label5", "    投保人与主被保险人必须为同一人才能购买该附险")};
    d.mainPremiumControl = QStringLiteral("edInsuAmount");
    d.checks = {AgeBetween(18, 50, "投保人的年龄已经超过了购买年龄(50岁)或不到购买年龄(18岁)。")};
    d.source = RateSource::Constant;
    // The rates are captured by value, so each declaration keeps its own six figures after this
    // function returns. Each rate list must hold six entries, and both calls in build() pass six.
    d.constantRate = [rates](const ProductSession& s) {
        return ByAgeBand(s.insuredAge(),
                         {{25, rates[0]}, {30, rates[1]}, {35, rates[2]}, {40, rates[3]}, {45, rates[4]}, {50, rates[5]}});
    };
    d.factors = F3;
    d.premium = AOverTimesRate(100);
    d.benefits = {Item(benefit)};
    // The risk is taken from the dialog class: "TfujiashenguFm" contains "shengu" and waives on
    // death, while "TfujiashinengFm" waives on disability.
    const Risk risk = dialogClass.contains(QStringLiteral("shengu")) ? Risk::Death : Risk::Disability;
    d.flows = [risk](const Quote&, const TInsuRec& r) { return Flows(r, {Waiver(risk)}); };
    return d;
}

// The seven dialogs below gather inputs only in the product's description; each prices from a
// rate table of its own with the key rule that fits its inputs and states its main benefits.

// Hospital plan: a basic grade (limit 10000 a grade) and an optional daily allowance grade.
ProductDecl shijitaikang() {
    ProductDecl d = Product(kTaikang, "TshijitaikangFm", {"世纪泰康住院医疗"}, "世纪泰康住院医疗", DialogKind::InputsOnly);
    d.controls = {Combo("cbBase", "基本部分：", {"一档", "二档", "三档", "四档", "五档"}),
                  Combo("cbSelect", "可选部分：", {"", "一档", "二档", "三档", "四档", "五档"})};
    d.enterAtForm = true;
    d.keyPreview = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.requiredControl.clear();
    // The key names the plan from the two grades. Worked example: 二档 with 三档 gives "基本二档+可选三档"; an
    // empty optional part gives "基本二档".
    d.key = [](const ProductSession& s) {
        QString plan = QStringLiteral("基本") + s.text("cbBase");
        if (!s.text("cbSelect").isEmpty()) plan += QStringLiteral("+可选") + s.text("cbSelect");
        return plan;
    };
    d.table = {"Tbshijitaikang", {AgeColumn(), KeyColumnNamed("Grade"), SexColumn()}};
    // The table figure is already the yearly price of the whole plan, so no amount scales it.
    d.premium = [](const Quote& q) { return q.rate; };  // yuan a year for the plan
    d.record = [](const Quote& q, TInsuRec& rec) {
        OneYearRecord(q, rec);
        // Amount is 10000 a grade by index. Worked example: 三档 (index 2) gives 30000.
        rec.Amount = QString::number(10000 * (q.session.index("cbBase") + 1));
    };
    d.benefits = {Item("住院医疗保险金：每年最高%d元(按合理住院医疗费用给付)",
                       [](const Quote& q) { return Args{10000 * (q.session.index("cbBase") + 1)}; }),
                  [](const Quote& q) {
                      const int grade = q.session.index("cbSelect");
                      // Index 0 of cbSelect is the empty item, so no allowance line is printed.
                      // Worked example: 三档 (index 3) gives 60 a day.
                      if (grade <= 0) return QString();
                      return FormatText("住院津贴：每天%d元(每次住院最多90天)", {20 * grade});
                  }};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        LineFlows f = Flows(r, {AnnualLimit(Risk::Medical, 10000 * (q.session.index("cbBase") + 1))});
        // The allowance flow is added only when an optional grade is chosen, matching the benefit
        // text above.
        if (q.session.index("cbSelect") > 0) f.add(DailyAllowance(20 * q.session.index("cbSelect")));
        return f;
    };
    return d;
}

ProductDecl xintianfu() {
    ProductDecl d = Product(kTaikang, "TxintianfuFm", {"新天福两全保险(分红型)"}, "新天福两全保险(分红型)", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交"}), PayTermCombo({"10年", "20年", "到55岁", "到60岁", "到65岁"}), InsuTermCombo({"终身"}),
                  AmountEdit()};
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K1;
    d.keyOptions.k1AgeItemsFrom = 2;  // two items in years, then the ages
    d.table = AgeKeySexTable("Tbxintianfu");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("满期保险金%d元(100岁时)"), ItemA("身故保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtAges(Risk::Maturity, q.A, {100}), Level(Risk::Death, q.A)});
    };
    return d;
}

ProductDecl xintianshou() {
    ProductDecl d = Product(kTaikang, "TxintianshouFm", {"新天寿两全保险(分红型)"}, "新天寿两全保险(分红型)", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交"}), PayTermCombo({"10年", "20年"}), InsuTermCombo({"终身"}), AmountEdit()};
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbxintianshou");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {Item("生存保险金%d元(每三年一次)", [](const Quote& q) { return Args{PercentOf(q.A, 10)}; }),
                  ItemA("满期保险金%d元(100岁时)"), ItemA("身故保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        // The pension flow uses the same amount as the first benefit line. The maturity and death
        // flows use q.A, as the other two texts do.
        return Flows(r, {EveryYears(Risk::Pension, PercentOf(q.A, 10), 3, 3), AtAges(Risk::Maturity, q.A, {100}),
                         Level(Risk::Death, q.A)});
    };
    return d;
}

ProductDecl shijibaobei() {
    ProductDecl d = Product(kTaikang, "TshijibaobeiFm", {"世纪宝贝两全保险(分红型)"}, "世纪宝贝两全保险(分红型)", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"至17岁"}), InsuTermCombo({"保至100岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。")};
    d.keyRule = KeyRule::K1;
    d.keyOptions.k1AgeItemsFrom = 0;  // the only pay term names an age: 年交至17岁
    d.table = AgeKeySexTable("Tbshijibaobei");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {Item("大学教育金%d元/年(18岁至21岁)", [](const Quote& q) { return Args{PercentOf(q.A, 20)}; }),
                  ItemA("满期保险金%d元(100岁时)"), ItemA("身故保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        // The education annuity starts at 18 and runs 4 years, so it pays at 18, 19, 20 and 21, as
        // the benefit text says.
        return Flows(r, {Annuity(Risk::Education, PercentOf(q.A, 20), 18, 4), AtAges(Risk::Maturity, q.A, {100}),
                         Level(Risk::Death, q.A)});
    };
    return d;
}

ProductDecl shijichangle() {
    ProductDecl d = Product(kTaikang, "TshijichangleFm", {"世纪长乐终身分红保险"}, "世纪长乐终身分红保险", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"10年", "15年", "20年", "30年"}), InsuTermCombo({"终身"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbshijichangle");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("身故或高度残疾保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::Death, q.A), Level(Risk::Disability, q.A)});
    };
    return d;
}

// Six yearly payments whatever the pay-term text says, so the key is the pay mode; half-yearly
// and monthly payment are priced with factor set F3 like Taikang's other riders.
ProductDecl shijizhixingB() {
    ProductDecl d = Product(kTaikang, "TshijizhixingBFm", {"世纪之星两全保险(分红型)B"}, "世纪之星两全保险(分红型)B",
                            DialogKind::InputsOnly);
    d.controls = {AmountEdit(), PayMethodCombo({"年交", "月交", "半年交"}), PayTermCombo({"6年"}), InsuTermCombo({"保至25岁"})};
    d.onShow = [](ProductSession& s) {
        // Only insured aged 12 or under get the pay-term item rewritten, to end six years on.
        // Worked example: age 8 gives 至14岁. Older insured keep 6年.
        if (s.insuredAge() > 12) return;
        s.state("cbPayTerm").items = QStringList{QStringLiteral("至%1岁").arg(s.insuredAge() + 6)};
        s.setIndex("cbPayTerm", 0);
    };
    d.checks = {AgeAtMost(17, "被保险人的年龄已经超过了购买年龄(17岁)。")};
    d.keyRule = KeyRule::K8;
    d.table = AgeKeySexTable("Tbshijizhixing");
    d.factors = F3;
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("满期保险金%d元(25岁时)"), ItemA("身故保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtMaturity(static_cast<double>(q.A)), Level(Risk::Death, q.A)});
    };
    return d;
}

// Hospital cost rider: four grades, limit 5000 a grade.
ProductDecl fujiashijitaikang() {
    ProductDecl d = Product(kTaikang, "TfujiashijitaikangFm", {"附加世纪泰康住院医疗(费用型)"}, "附加世纪泰康住院医疗(费用型)",
                            DialogKind::InputsOnly);
    d.controls = {Combo("cbBase", "档次：", {"一档", "二档", "三档", "四档"})};
    d.enterAtForm = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.requiredControl.clear();
    // The key is the grade text itself, such as 二档.
    d.key = [](const ProductSession& s) { return s.text("cbBase"); };
    d.table = {"Tbfujiashijitaikang", {AgeColumn(), KeyColumnNamed("Grade"), SexColumn()}};
    d.premium = [](const Quote& q) { return q.rate; };
    d.record = [](const Quote& q, TInsuRec& rec) {
        OneYearRecord(q, rec);
        // Amount is 5000 a grade by index. Worked example: 四档 (index 3) gives 20000.
        rec.Amount = QString::number(5000 * (q.session.index("cbBase") + 1));
    };
    // The doubled %% prints a single percent sign in the formatted text.
    d.benefits = {Item("住院医疗费用保险金：按合理费用的80%%给付，每年最高%d元",
                       [](const Quote& q) { return Args{5000 * (q.session.index("cbBase") + 1)}; })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AnnualLimit(Risk::Medical, 5000 * (q.session.index("cbBase") + 1))});
    };
    return d;
}

QVector<ProductDecl> build() {
    // The order of this list is the order of TaikangCatalogue(). Songheyannian comes from its own
    // file, and the two holder waivers are built from the same helper.
    return {
        shijitaikang(),
        zhongdajibing(),
        xintianfu(),
        xintianshou(),
        shijibaobei(),
        shijichangle(),
        Songheyannian::Declaration(),
        jixiangxiangban(),
        shijichangan(),
        fushouliangquan(),
        shijizhixingB(),
        yiwaishanghai(),
        yiwaishanghaiyiliao(),
        zhuyuanyiliao(),
        mianjiaobaofei(),
        fujiashijitaikang(),
        tiqiangeifu(),
        holderWaiver("TfujiashinengFm", "附加投保人失能豁免保费保险", {0.36, 0.46, 0.68, 1.08, 1.74, 1.95},
                     "豁免本人、配偶和子女的保费"),
        holderWaiver("TfujiashenguFm", "附加投保人身故豁免保费保险", {1.21, 1.52, 2.26, 3.58, 5.76, 6.45},
                     "豁免配偶和子女的保费"),
    };
}

}  // namespace

const QVector<ProductDecl>& TaikangCatalogue() {
    // A function-local static, built on the first call only; C++ makes that first initialisation
    // happen once even if several threads call it. Callers get a reference that stays valid for
    // the rest of the program.
    static const QVector<ProductDecl> all = build();
    return all;
}

}  // namespace Products
