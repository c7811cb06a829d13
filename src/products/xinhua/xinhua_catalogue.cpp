// 新华人寿's products. Rates come from the Xinhua database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {

namespace {

using namespace Illustration;

const int kXinhua = 5;
const QString kSingle = QStringLiteral("趸交");
const QString kOnce = QStringLiteral("一次性");  // accident and hospital products are paid once a year
const QString kDividend = QStringLiteral("每年领取红利(红利由公司每年宣布)");
const QString kAgeRange = QStringLiteral("被保险人的年龄已经超过了购买年龄(%1岁)或不到购买年龄(%2岁)。");

Check AgeRange(int min, int max) { return AgeBetween(min, max, kAgeRange.arg(max).arg(min)); }

// The minimum sum insured and the unit maximum are errors that put the focus back into the field.
Message FieldError(const QString& text, const QString& field) { return Message{Message::Kind::Error, text, field}; }

// The tables of the products that only gather inputs are keyed by the pay key and the
// insurance term: a zero rate may come from either, so their refusal names both
// ("30岁不能30年年交(保险期间10年)").
QString RefusalWithTerm(const ProductSession& s, const QString& key) {
    return RefusalText(s.insuredAge(), key) + QStringLiteral("(保险期间%1)").arg(s.text("cbInsuTerm"));
}

RateTable KeyTermTable(const QString& table) {
    return {table, {AgeColumn(), KeyColumnNamed("PayMethod"), ControlColumn("InsuTerm", "cbInsuTerm"), SexColumn()}};
}

void OncePaidRecord(const Quote& q, TInsuRec& rec) {
    OneYearRecord(q, rec);
    rec.PayMethod = kOnce;
}

ProductDecl dingqiA() {
    ProductDecl d = Product(kXinhua, "TxinhuadingqiAFm", {"定期寿险A"}, "定期寿险A");
    d.controls = {PayMethodCombo({"年交", "趸交"}), InsuTermCombo({"10年", "15年", "20年", "30年"}),
                  PayTermCombo({"5年", "10年"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    // The pay term is five years or the whole insurance term.
    auto rebuild = [](ProductSession& s) {
        if (s.text("cbPayMethod") == kSingle) return;
        s.state("cbPayTerm").items = QStringList{QStringLiteral("5年"), s.text("cbInsuTerm")};
        s.setIndex("cbPayTerm", 0);
        s.setEnabled("cbPayTerm", true);
    };
    d.onShow = rebuild;
    d.onChange = [rebuild](ProductSession& s, const QString& control) {
        if (control == QLatin1String("cbInsuTerm") || control == QLatin1String("cbPayMethod")) rebuild(s);
    };
    d.checks = {AgeRange(1, 65)};
    d.keyRule = KeyRule::K2;
    d.table = KeyTermTable("TbdingqiA");
    d.premium = FeeTimesAOver(10000);
    d.benefits = {Item("身故或高残保险金：%d元+所交保费(一年内)；%d(一年后)",
                       [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A}; })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::Death, q.A).firstYear(0.1), Level(Risk::Disability, q.A).firstYear(0.1)});
    };
    return d;
}

ProductDecl meimanrensheng() {
    ProductDecl d = Product(kXinhua, "TxinhuameimanrenshengFm", {"美满人生保险"}, "美满人生保险");
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"10年", "15年", "20年", "30年"}),
                  InsuTermCombo({"终身"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeRange(1, 80)};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbmeimanrensheng");
    d.premium = FeeTimesAOver(10000);
    d.record = [](const Quote&, TInsuRec& rec) { rec.InsuTerm = QStringLiteral("终身"); };
    d.benefits = {Item("生存保险金：%d元/3年", [](const Quote& q) { return Args{PercentOf(q.A, 10)}; }),
                  ItemA("高残保险金：%d元×(1+0.05×已保年数)"), ItemA("身故保险金：%d元×(1+0.05×已保年数)"),
                  Item("豁免高残之日起的分期保费")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {EveryYears(Risk::Pension, PercentOf(q.A, 10), 3, 3), Growing(Risk::Disability, q.A, 0.05),
                         Growing(Risk::Death, q.A, 0.05), Waiver(Risk::Disability)});
    };
    return d;
}

// Sum-insured accident and medical riders: one rate per thousand by occupation class.
ProductDecl accidentBySum(const QString& dialogClass, const QStringList& pickers, const QString& name,
                          QVector<double> rates) {
    ProductDecl d = Product(kXinhua, dialogClass, pickers, name);
    d.controls = {AmountEdit(), WorkTypeCombo(rates.size())};
    d.requiredMessage = QStringLiteral("请输入保险金额！");
    d.rangeChecks = [](const ProductSession&, qint64 amount) -> std::optional<Message> {
        if (amount < 5000) return FieldError(QStringLiteral("本险种的最低保险金额为5000元！"), "edInsuAmount");
        return std::nullopt;
    };
    d.source = RateSource::Constant;
    d.constantRate = RateByWorkType(std::move(rates));
    d.premium = AOverTimesRate(1000);
    d.record = OncePaidRecord;
    return d;
}

const QString kAccidentDeath = QStringLiteral("意外身故或高度残疾保险金%d元");
const QString kAccidentDisability = QStringLiteral("意外伤残保险金：按伤残程度给付%d元的相应比例");

ProductDecl yiwaishanghai() {
    ProductDecl d = accidentBySum("TxinhuayiwaishanghaiFm", {"意外伤害保险", "人身意外伤害保险"}, "意外伤害保险", {2, 4, 7});
    d.checks = {AgeRange(16, 65)};
    d.benefits = {ItemA(kAccidentDeath), ItemA(kAccidentDisability)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::AccidentDeath, q.A), Level(Risk::Disability, q.A)});
    };
    return d;
}

ProductDecl yiwaiyiliao() {
    ProductDecl d = accidentBySum("TxinhuayiwaiyiliaoFm", {"附加意外伤害医疗保险"}, "附加意外伤害医疗保险",
                                  {4, 5, 6, 9, 14, 19});
    d.benefits = {ItemA("公司承担因意外伤害而引起的医疗费用，但累计不超过%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {AnnualLimit(Risk::Medical, q.A)}); };
    return d;
}

// Units: one digit typed, at most five for one insured.
ControlDecl UnitsEdit() { return DigitsEdit("edNum", "份数：", 1, true); }
// The sum-insured field of a dialog that sells units: a count, not money.
ControlDecl UnitsInAmountEdit() {
    ControlDecl c = AmountEdit("份数：");
    c.money = MoneyInput::None;
    return c;
}

void RequireUnits(ProductDecl& d) {
    d.requiredControl = QStringLiteral("edNum");
    d.requiredMessage = QStringLiteral("请输入购买份数！");
    d.rangeChecks = [](const ProductSession&, qint64 units) -> std::optional<Message> {
        if (units > 5) return FieldError(QStringLiteral("同一被保险人最多只能购买5份！"), "edNum");
        return std::nullopt;
    };
    d.source = RateSource::Constant;
    d.premium = [](const Quote& q) { return static_cast<double>(q.A) * q.rate; };
}

ProductDecl fujiazhuyuanbutie() {
    ProductDecl d = Product(kXinhua, "TxinhaufujiazhuyuanbutieFm", {"附加住院补贴保险"}, "附加住院补贴保险");
    d.controls = {UnitsEdit()};
    d.checks = {AgeRange(1, 65)};
    RequireUnits(d);
    d.constantRate = [](const ProductSession& s) {
        return ByAgeBand(s.insuredAge(), {{4, 90}, {15, 60}, {30, 100}, {40, 130}, {50, 180}, {60, 240}, {65, 340}});
    };
    d.record = [](const Quote& q, TInsuRec& rec) {
        OncePaidRecord(q, rec);
        rec.Amount = QString::number(q.A * 9000);
    };
    d.benefits = {Item("住院补贴保险金：%d元——%d元", [](const Quote& q) { return Args{q.A * 50, q.A * 9000}; })};
    // Read as 50 yuan a unit a day in hospital, up to 9000 a unit in the year.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {DailyAllowance(q.A * 50), AnnualLimit(Risk::HospitalAllowance, q.A * 9000)});
    };
    return d;
}

// The accident package: one premium of 100 a unit for both covers, the medical line costing nothing.
ProductDecl fujiayiwaishanghaiyiliao() {
    ProductDecl d = Product(kXinhua, "TxinhuafujiayiwaishanghaiyiliaoFm", {"人身意外伤害附加意外伤害医疗保险"},
                            "意外伤害保险");
    d.controls = {UnitsEdit(), CheckBox("cb1", "意外伤害", true), CheckBox("cbyiwai", "附加意外伤害医疗", true)};
    d.checks = {AgeRange(6, 70)};
    RequireUnits(d);
    d.constantRate = [](const ProductSession&) { return 100.0; };
    d.record = [](const Quote& q, TInsuRec& rec) {
        OncePaidRecord(q, rec);
        rec.Amount = QString::number(q.A * 50000);
    };
    d.benefits = {Item(kAccidentDeath, [](const Quote& q) { return Args{q.A * 50000}; }),
                  Item(kAccidentDisability, [](const Quote& q) { return Args{q.A * 50000}; })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::AccidentDeath, q.A * 50000), Level(Risk::Disability, q.A * 50000)});
    };
    d.extraLines = [](const Quote& q) {
        TInsuRec rec;
        OncePaidRecord(q, rec);
        rec.InsuName = QStringLiteral("附加意外伤害医疗保险");
        rec.Amount = QString::number(q.A * 2000);
        rec.Fee = 0;
        rec.Benefit = Li(FormatText("公司承担因意外伤害而引起的医疗费用，但累计不超过%d元", {q.A * 2000}));
        rec.InsuChar = QStringLiteral("22");
        rec.DialogClass = q.session.decl().dialogClass;
        rec.Inputs = q.session.inputsJson();
        rec.Flows = ToJsonText(Flows(rec, {AnnualLimit(Risk::Medical, q.A * 2000)}));
        return QList<TInsuRec>{rec};
    };
    return d;
}

ProductDecl qinzitongxin() {
    ProductDecl d = Product(kXinhua, "TxinhuaqinzitongxinFm", {"亲子同心两全保险"}, "亲子同心两全保险",
                            DialogKind::Placeholder);
    d.controls = {Note("Label1", "暂缺")};
    d.requiredControl.clear();
    d.source = RateSource::None;
    return d;
}

// The six dialogs below gather inputs only in the product's description; each prices from a
// rate table of its own (or constants) with the key rule that fits its inputs and states its
// main benefits.

// Term life to an age, per 10000 like 定期寿险A.
ProductDecl dingqiB() {
    ProductDecl d = Product(kXinhua, "TxinhuadingqiBFm", {"定期寿险B"}, "定期寿险B", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"10年", "15年", "20年", "30年"}),
                  InsuTermCombo({"保至50岁", "保至55岁", "保至60岁", "保至65岁", "保至70岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeRange(1, 60)};
    d.keyRule = KeyRule::K2;
    d.table = KeyTermTable("TbdingqiB");
    d.refusal = RefusalWithTerm;
    d.premium = FeeTimesAOver(10000);
    d.benefits = {ItemA("身故或高残保险金%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::Death, q.A), Level(Risk::Disability, q.A)});
    };
    return d;
}

// A pension bought in units; the rate is the premium of one unit for the chosen start age and
// way of drawing.
ProductDecl jinsenianhua() {
    ProductDecl d =
        Product(kXinhua, "TxinhuajinsenianhuaFm", {"金色年华养老金保险"}, "金色年华养老金保险", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交", "趸交"}),
                  PayTermCombo({"10年", "15年", "20年", "30年"}),
                  InsuTermCombo({"终身"}),
                  Combo("cbGetAge", "领取年龄：", {"50岁", "55岁", "60岁", "65岁", "70岁"}),
                  Combo("cbGetMethod", "领取方式：", {"年领1000元", "月领100元", "一次性领10000元"}),
                  UnitsInAmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.requiredMessage = QStringLiteral("请输入购买份数！");
    d.keyRule = KeyRule::K2;
    d.table = {"Tbjinsenianhua",
               {AgeColumn(), KeyColumnNamed("PayMethod"), ControlColumn("GetAge", "cbGetAge"),
                ControlColumn("GetMethod", "cbGetMethod"), SexColumn()}};
    d.refusal = [](const ProductSession& s, const QString& key) {
        return RefusalText(s.insuredAge(), key) + QStringLiteral("(领取年龄%1)").arg(s.text("cbGetAge"));
    };
    d.premium = [](const Quote& q) { return q.rate * static_cast<double>(q.A); };  // rate per unit
    d.record = [](const Quote& q, TInsuRec& rec) { rec.Amount = QString::number(q.A) + QStringLiteral("份"); };
    d.benefits = {
        [](const Quote& q) {
            const int getAge = LeadingNumber(q.session.text("cbGetAge"));
            switch (q.session.index("cbGetMethod")) {
            case 1: return FormatText("养老金：每月%d元(%d岁起终身领取)", {q.A * 100, getAge});
            case 2: return FormatText("养老金：%d元(%d岁时一次领取)", {q.A * 10000, getAge});
            default: return FormatText("养老金：每年%d元(%d岁起终身领取)", {q.A * 1000, getAge});
            }
        },
        Item("身故保险金：领取养老金前身故，退还所交保费")};
    // Paid yearly, monthly (twelve a year) or once; the policy ends with a payment made once.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        const int start = LeadingNumber(q.session.text("cbGetAge"));
        const double units = static_cast<double>(q.A);
        LineFlows f = Flows(r, {ReturnOfPremiums(Risk::Death).until(start)});
        switch (q.session.index("cbGetMethod")) {
        case 1: return f.add(Annuity(Risk::Pension, 12 * 100 * units, start));
        case 2:
            f.cover = {Cover::Kind::ToAge, start};
            return f.add(AtAges(Risk::Pension, 10000 * units, {start}));
        default: return f.add(Annuity(Risk::Pension, 1000 * units, start));
        }
    };
    return d;
}

// Endowment whose pay term follows the insurance term; the table keeps both, so a pay term
// chosen longer than the cover is refused.
ProductDecl jiqingyouyu() {
    ProductDecl d = Product(kXinhua, "TxinhuajiqingyouyuFm", {"吉庆有余两全保险(分红型)"}, "吉庆有余两全保险(分红型)",
                            DialogKind::InputsOnly);
    const QStringList terms = {"10年", "15年", "20年", "30年"};
    d.controls = {PayMethodCombo({"年交"}), PayTermCombo(terms), InsuTermCombo(terms), AmountEdit()};
    d.termMirror = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = KeyTermTable("Tbjiqingyouyu");
    d.refusal = RefusalWithTerm;
    d.premium = FeeTimesAOver(1000);
    d.benefits = {Item("满期保险金%d元(%d岁时)",
                       [](const Quote& q) {
                           return Args{q.A, q.session.insuredAge() + LeadingNumber(q.session.text("cbInsuTerm"))};
                       }),
                  ItemA("身故保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtMaturity(static_cast<double>(q.A)), Level(Risk::Death, q.A)});
    };
    return d;
}

ProductDecl jianlezenge() {
    ProductDecl d = Product(kXinhua, "TxinhuajianlezengeFm", {"健乐增额终身重疾保险(分红型)"},
                            "健乐增额终身重疾保险(分红型)", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交"}), PayTermCombo({"20年", "30年"}), InsuTermCombo({"终身"}), AmountEdit()};
    d.checks = {AgeAtMost(55, "被保险人的年龄已经超过了购买年龄(55岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbjianlezenge");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("重大疾病保险金%d元起(生效180天后，随红利增额)"), ItemA("身故保险金%d元起(随红利增额)"),
                  Item("红利用于增加保额(红利由公司每年宣布)")};
    // The sums as they start: dividends, and the additions they buy, are not illustrated.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::CriticalIllness, q.A), Level(Risk::Death, q.A)});
    };
    return d;
}

// Hospital costs for a year: a rate per thousand by age band.
ProductDecl zhuyuanyiliao() {
    ProductDecl d = Product(kXinhua, "TxinhuazhuyuanyiliaoFm", {"个人住院医疗保险(99型)"}, "个人住院医疗保险(99型)",
                            DialogKind::InputsOnly);
    d.controls = {AmountEdit(), InsuTermCombo({"一年"})};
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.source = RateSource::Constant;
    d.constantRate = [](const ProductSession& s) {
        return ByAgeBand(s.insuredAge(), {{15, 18}, {30, 15}, {40, 20}, {50, 26}, {60, 34}, {65, 45}});
    };
    d.premium = AOverTimesRate(1000);
    d.record = OncePaidRecord;
    d.benefits = {ItemA("住院医疗保险金：按合理住院医疗费用给付，每年累计不超过%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {AnnualLimit(Risk::Medical, q.A)}); };
    return d;
}

// A child's endowment paid up to 18; 趸交 keeps the pay-term item but records no pay term.
ProductDecl yangguang() {
    ProductDecl d = Product(kXinhua, "TxinhuayangguangFm", {"阳光灿烂少儿两全保险(分红型)"},
                            "阳光灿烂少儿两全保险(分红型)", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"至18岁"}), InsuTermCombo({"终身"}), AmountEdit()};
    d.checks = {AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。")};
    d.keyRule = KeyRule::K1;
    d.keyOptions.k1AgeItemsFrom = 0;  // the only pay term names an age: 年交至18岁
    d.table = AgeKeySexTable("Tbyangguang");
    d.premium = FeeTimesAOver(1000);
    d.record = [](const Quote& q, TInsuRec& rec) {
        if (q.session.text("cbPayMethod") == kSingle) rec.PayTerm.clear();
    };
    d.benefits = {Item("教育金%d元/年(18岁至21岁)", [](const Quote& q) { return Args{PercentOf(q.A, 20)}; }),
                  ItemA("身故保险金%d元"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Annuity(Risk::Education, PercentOf(q.A, 20), 18, 4), Level(Risk::Death, q.A)});
    };
    return d;
}

QVector<ProductDecl> build() {
    return {
        dingqiA(),        dingqiB(),         meimanrensheng(), qinzitongxin(),   jinsenianhua(),
        jiqingyouyu(),    jianlezenge(),     yangguang(),      yiwaishanghai(),  yiwaiyiliao(),
        fujiayiwaishanghaiyiliao(),          zhuyuanyiliao(),  fujiazhuyuanbutie(),
    };
}

}  // namespace

const QVector<ProductDecl>& XinhuaCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

}  // namespace Products
