// 太平人寿's products. Rates come from the Taiping database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {

namespace {

const int kTaiping = 2;
const QString kAnnual = QStringLiteral("年交");
const QString kSingle = QStringLiteral("趸交");
const QString kDividend = QStringLiteral("每年从保险公司领取红利(利率由公司每年宣布)");
const QStringList kTerms = {"10年", "15年", "20年", "至55岁", "至60岁"};
const QStringList kLevels = {"第一级", "第二级", "第三级", "第四级", "第五级", "第六级"};

ControlDecl SmokeCombo() { return Combo("cbSmoke", "是否吸烟：", {"非吸烟", "吸烟"}); }

ControlDecl LevelCombo() { return Combo("cbWorkType", "职业级别：", kLevels); }

// Taiping's tables distinguish smokers: Age, PayMethod, Sex and the smoker text.
RateTable SmokerTable(const QString& table) {
    return {table, {AgeColumn(), KeyColumnNamed("PayMethod"), SexColumn(), ControlColumn("Smoke", "cbSmoke")}};
}

// The units of a rider, at most `max`: an empty count and too many are prompts.
void UnitsInput(ProductDecl& d, int max) {
    d.requiredControl = QStringLiteral("edNum");
    d.requiredMessage = QStringLiteral("请输入购买份数！");
    d.rangeChecks = [max](const ProductSession&, qint64 units) -> std::optional<Message> {
        if (units > max) return PromptMessage(QStringLiteral("该附险最多可以购买%1份。").arg(max));
        return std::nullopt;
    };
}

ProductDecl wuyou() {
    ProductDecl d = Product(kTaiping, "TtaipingwuyouFm", {"太平无忧(分红型)"}, "太平无忧(分红型)");
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo(kTerms), InsuTermCombo({"保至100岁"}), SmokeCombo(),
                  AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.keyRule = KeyRule::K1;
    d.table = SmokerTable("Tbtaipingwuyou");
    d.premium = FeeTimesAOver(1000);
    d.benefits = {ItemA("重疾保险金%d元"), ItemA("祝寿金%d元(100岁时)"), ItemA("身故保险金%d元"), Item(kDividend)};
    return d;
}

// Rates per thousand by age 0..12, 年交 and 趸交.
double gaozhongRate(int age, bool single) {
    static const double annual[] = {170.8, 184.8, 201.8, 221.8, 245.5, 274,  303,
                                    346.6, 403.2, 479.6, 583.1, 736.9, 992.6};
    static const double once[] = {2141.6, 2194.8, 2249.4, 2305.5, 2363,   2422,  2482.5,
                                  2544.5, 2608,   2673.2, 2739.9, 2808.4, 2878.6};
    if (age < 0 || age > 12) return 0.0;
    return single ? once[age] : annual[age];
}

ProductDecl gaozhong() {
    ProductDecl d = Product(kTaiping, "TfujiagaozhongFm", {"附加高中教育年金"}, "附加高中教育年金(分红型)");
    d.controls = {AmountEdit(), PayMethodCombo({"年交", "趸交"}), PayTermCombo({"至14岁"}), InsuTermCombo({"保至17岁"})};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(12, "被保险人的年龄已经超过了购买年龄(12岁)。")};
    d.source = RateSource::Constant;
    d.constantRate = [](const ProductSession& s) { return gaozhongRate(s.insuredAge(), s.text("cbPayMethod") == kSingle); };
    d.premium = AOverTimesRate(1000);
    d.benefits = {Item("高中教育年金：15岁时%d元、16岁时%d元、17岁时%d元",
                       [](const Quote& q) { return Args{q.A, q.A, q.A}; }),
                  Item("在有效期内身故返还所交保险费和每年2.5%的利息"), Item(kDividend)};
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
    return d;
}

ProductDecl dingqikanhu() {
    ProductDecl d = Product(kTaiping, "TfujiadingqikanhuFm", {"附加定期看护收入保障医疗"}, "附加定期看护");
    d.controls = {DigitsEdit("edNum", "份数：", 8, true), PayMethodCombo({"年交"}), PayTermCombo(kTerms),
                  InsuTermCombo({"一年"})};
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    UnitsInput(d, 10);
    d.keyRule = KeyRule::K1;
    d.table = AgeKeySexTable("Tbfujiadingqikanhu");
    d.premium = [](const Quote& q) { return q.rate * static_cast<double>(q.A); };  // the rate is one unit's premium
    d.record = [](const Quote& q, TInsuRec& rec) { rec.Amount = q.session.text("edNum").trimmed() + QStringLiteral("份"); };
    d.benefits = {Item("住院津贴保险金：(实际住院天数-3)×%d 元", [](const Quote& q) { return Args{q.A * 20}; })};
    return d;
}

ProductDecl yiwaishanghaiyiliao() {
    ProductDecl d = Product(kTaiping, "TfujiayiwaishanghaiyiliaoFm", {"附加意外伤害医疗"}, "附加意外伤害医疗保险");
    // Two characters, no key handler: what is typed reaches the conversion.
    ControlDecl units = DigitsEdit("edNum", "份数：", 2, false);
    units.digitsOnly = false;
    d.controls = {units, LevelCombo()};
    d.checks = {AgeBetween(18, 60, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。")};
    UnitsInput(d, 50);
    struct Charge {
        double first, further;
    };
    static const Charge charges[] = {{29, 26}, {34, 31}, {58, 52}, {68, 62}, {102, 93}, {136, 124}};
    d.source = RateSource::Constant;
    d.constantRate = [](const ProductSession& s) {
        const int i = s.index("cbWorkType");
        return (i >= 0 && i < 6) ? charges[i].first : 0.0;
    };
    d.premium = [](const Quote& q) {
        if (q.A <= 0) return 0.0;  // no units cost nothing, not the first unit's charge less one further
        const Charge& c = charges[q.session.index("cbWorkType")];
        return c.first + c.further * static_cast<double>(q.A - 1);
    };
    d.record = [](const Quote& q, TInsuRec& rec) {
        OneYearRecord(q, rec);
        rec.Amount = QString::number(q.A * 1000);
    };
    d.benefits = {Item("住院津贴保险金：实际住院天数×%d 元", [](const Quote& q) { return Args{q.A * 15}; }),
                  Item("住院医疗费用保险金：医疗总费用×90％")};
    return d;
}

// The accident product and its rider differ in name, age limit and rates per thousand.
ProductDecl accident(const QString& dialogClass, const QString& picker, const QString& name, int maxAge,
                     QVector<double> rates) {
    ProductDecl d = Product(kTaiping, dialogClass, {picker}, name);
    d.controls = {AmountEdit(), LevelCombo()};
    d.checks = {AgeBetween(18, maxAge,
                           QStringLiteral("被保险人的年龄已经超过了购买年龄(%1岁)或不到购买年龄(18岁)。").arg(maxAge))};
    d.source = RateSource::Constant;
    d.constantRate = RateByWorkType(std::move(rates));
    d.premium = AOverTimesRate(1000);
    d.record = OneYearRecord;
    d.benefits = {Item("残疾保险金%d—%d元", [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A}; }),
                  ItemA("身故保险金%d元")};
    return d;
}

QVector<ProductDecl> build() {
    return {
        wuyou(),
        accident("TtaipingyiwaishanghaiFm", "太平意外伤害保险", "意外伤害保险", 65, {2, 2.5, 4, 5, 7.5, 10}),
        accident("TfujiayiwaishanghaiFm", "附加意外伤害", "附加意外伤害保险", 60, {1.8, 2.2, 3.6, 4.4, 6.6, 8.8}),
        yiwaishanghaiyiliao(),
        dingqi(),
        dingqikanhu(),
        gaozhong(),
    };
}

}  // namespace

const QVector<ProductDecl>& TaipingCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

// Picker names whose dialogs this version does not have yet: the picker shows a note for them.
const QStringList& TaipingNotInThisVersion() {
    static const QStringList names = {
        QStringLiteral("太平丰登(分红型)"),
        QStringLiteral("太平一生(分红型)"),
        QStringLiteral("太平锦绣前程少儿两全(分红型)"),
        QStringLiteral("太平无事意外伤害保险"),
        QStringLiteral("太平一世终身寿险"),
        QStringLiteral("附加意外伤害医疗费补偿医疗保险"),
        QStringLiteral("附加健康保险"),
        QStringLiteral("寿比南山附加养老保险(分红型)"),
        QStringLiteral("附加初中教育年金"),
        QStringLiteral("附加大学教育年金"),
    };
    return names;
}

}  // namespace Products
