// 平安保险's products. Rates come from the Pingan database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {

namespace {

using namespace Illustration;

const int kPingan = 3;
const QString kSingle = QStringLiteral("趸交");
const QString kDividend = QStringLiteral("公司根据分红保险业务的实际经营状况确定红利");
const QString kFreeDisability = QStringLiteral("cbyiwai");

const QStringList kFiveModes = {"年交", "趸交", "月交", "季交", "半年交"};
const QStringList kRegularModes = {"年交", "月交", "季交", "半年交"};
const QStringList kClasses = {"一类", "二类", "三类", "四类", "五类", "六类"};

// The two free-benefit boxes; only the visibility of cbyiwai decides anything (see freeLines).
QVector<ControlDecl> freeBenefitBoxes(bool withDignity) {
    QVector<ControlDecl> boxes;
    if (withDignity) boxes << CheckBox("cb1", "赠送生命尊严提前给付", true);
    boxes << CheckBox(kFreeDisability, "赠送意外残疾附加条款", true);
    return boxes;
}

// The free lines after the product's own line: the disability clause while its box is shown
// (every pay method but 趸交), the dignity advance always where the product grants it.
std::function<QList<TInsuRec>(const Quote&)> freeLines(bool withDignity) {
    return [withDignity](const Quote& q) {
        QList<TInsuRec> out;
        if (q.session.state(kFreeDisability).visible) {
            TInsuRec r;
            r.InsuName = QStringLiteral("意外残疾附加条款(赠送)");
            r.InsuTerm = QStringLiteral("一年");
            r.Amount = q.session.text("edInsuAmount").trimmed();
            r.Benefit = Li(FormatText("意外残疾保险金%d—%d元", {PercentOf(q.A, 10), q.A}));
            r.Flows = ToJsonText(Flows(r, {Level(Risk::Disability, q.A)}));
            out << r;
        }
        if (withDignity) {
            TInsuRec r;
            r.InsuName = QStringLiteral("生命尊严提前给付(赠送)");
            r.Benefit = Li(FormatText("提前给付保险金%d—100000元", {PercentOf(q.A, 50)}));
            // It pays part of the product's death benefit early, for as long as the product
            // covers: no money of its own.
            LineFlows f = Flows(r, {Advance(Risk::Death, static_cast<double>(PercentOf(q.A, 50)), 100000)});
            if (const auto cover = CoverFromTerm(q.session.text("cbInsuTerm"))) f.cover = *cover;
            r.Flows = ToJsonText(f);
            out << r;
        }
        return out;
    };
}

BenefitItem DeathFirstYear(const QString& what) {
    return Item(what + QStringLiteral("：%d元+所交保费(一年内)；%d元(一年后)"),
                [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A}; });
}

// The benefit DeathFirstYear tells: `amount` from the second year, A×10% and the premiums paid
// in the first.
Benefit FirstYearTenth(Benefit b, const Quote& q) {
    return b.firstYear(b.amount > 0 ? static_cast<double>(PercentOf(q.A, 10)) / b.amount : 0.0);
}

// "身故金=现金价值".
Benefit CashValueOnDeath() { return CashValueBenefit(Risk::Death); }

// 鸿盛 and 祥福: whole life with 终身交费 keyed as itself.
ProductDecl wholeLife(const QString& dialogClass, const QString& name, const QString& table,
                      const QStringList& payTerms, bool dividend) {
    ProductDecl d = Product(kPingan, dialogClass, {name}, name);
    d.controls = {PayMethodCombo({"年交", "趸交", "月交", "季交", "半年交", "终身交费"}), PayTermCombo(payTerms),
                  InsuTermCombo({"终身"}), AmountEdit()};
    d.controls << freeBenefitBoxes(true);
    d.singlePremiumSwitch = true;
    d.freeBenefitSwitch = true;
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.keyRule = KeyRule::K3;
    d.table = AgeKeySexTable(table);
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    d.benefits = {DeathFirstYear("身故保险金")};
    if (dividend) d.benefits << Item(kDividend);
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {FirstYearTenth(Level(Risk::Death, q.A), q)}); };
    d.extraLines = freeLines(true);
    return d;
}

ProductDecl kangtaiJia() {
    ProductDecl d = Product(kPingan, "TPAkangtaiJiaFm", {"康泰终身保险(甲)"}, "康泰终身保险(甲)");
    d.controls = {PayMethodCombo(kFiveModes), PayTermCombo({"10年", "15年", "20年", "30年"}), InsuTermCombo({"终身"}),
                  AmountEdit()};
    d.controls << freeBenefitBoxes(true);
    d.singlePremiumSwitch = true;
    d.freeBenefitSwitch = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("TbkangtaiJia");
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    d.benefits = {DeathFirstYear("重大疾病保险金"),
                  Item("身故保险金：%d元+所交保费(一年内)；%d元(已领取过重疾保险金)；%d元(未领取过重疾保险金)",
                       [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A, 2 * q.A}; }),
                  Item("领取重疾保险金后免交余下保费，保单继续有效")};
    // Death pays 2A while no critical illness was paid, A after one: the illness benefit and
    // the death benefit together come to 2A either way.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {FirstYearTenth(Level(Risk::CriticalIllness, q.A), q),
                         FirstYearTenth(Level(Risk::Death, 2 * q.A), q), Waiver(Risk::CriticalIllness)});
    };
    d.extraLines = freeLines(true);
    return d;
}

// The pay terms 幸福定期 offers for an insurance term: none longer than the cover.
QStringList xingfuPayTerms(const QString& insuTerm) {
    const int years = LeadingNumber(insuTerm);
    QStringList terms;
    for (int n : {5, 10, 15, 20, 30})
        if (n <= years) terms << QStringLiteral("%1年").arg(n);
    return terms;
}

void rebuildXingfuPayTerms(ProductSession& s) {
    s.state("cbPayTerm").items = xingfuPayTerms(s.text("cbInsuTerm"));
    const bool single = s.text("cbPayMethod") == kSingle;
    s.setIndex("cbPayTerm", single ? -1 : 0);
    s.setEnabled("cbPayTerm", !single);
}

ProductDecl xingfuA() {
    ProductDecl d = Product(kPingan, "TPAxingfuAFm", {"幸福定期保险(A)"}, "幸福定期保险(A)");
    d.controls = {PayMethodCombo({"年交", "趸交"}), InsuTermCombo({"10年", "15年", "20年", "30年"}),
                  PayTermCombo(xingfuPayTerms("10年")), AmountEdit()};
    d.controls << freeBenefitBoxes(false);
    d.singlePremiumSwitch = true;
    d.freeBenefitSwitch = true;
    d.onShow = rebuildXingfuPayTerms;
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control == QLatin1String("cbInsuTerm") || control == QLatin1String("cbPayMethod")) rebuildXingfuPayTerms(s);
    };
    d.checks = {AgeBetween(18, 60, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = {"TbxingfuA",
               {AgeColumn(), KeyColumnNamed("PayMethod"), ControlColumn("InsuTerm", "cbInsuTerm"), SexColumn()}};
    d.premium = FeeTimesAOver(10000);
    d.benefits = {DeathFirstYear("身故保险金")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {FirstYearTenth(Level(Risk::Death, q.A), q)}); };
    d.extraLines = freeLines(false);
    return d;
}

// An embedded rate table by age: the periodic rate and the single-premium rate.
struct AgeRates {
    QVector<double> annual;
    QVector<double> single;
};

double embeddedRate(const ProductSession& s, const AgeRates& rates) {
    const QVector<double>& column = s.text("cbPayMethod") == kSingle ? rates.single : rates.annual;
    const int age = s.insuredAge();
    return age >= 0 && age < column.size() ? column[age] : 0.0;
}

// A zero in an embedded table: only periodic payment is refused.
QString noAnnualPayment(const ProductSession& s, const QString&) {
    return QString::number(s.insuredAge()) + QStringLiteral("岁不能年交保费");
}

BenefitItem EducationFund(int percent) {
    return Item("教育金%d元(18岁、19岁、20岁、21岁时)，共%d元", [percent](const Quote& q) {
        const qint64 e = PercentOf(q.A, percent);
        return Args{e, 4 * e};
    });
}

ProductDecl shijicaihong() {
    ProductDecl d = Product(kPingan, "TPAshijicaihongFm", {"世纪彩虹少儿两全保险(分红型)"}, "世纪彩虹少儿两全(分红型)");
    d.controls = {PayMethodCombo(kFiveModes), PayTermCombo({"至15岁"}), InsuTermCombo({"保至60岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.onShow = [](ProductSession& s) {
        s.state("cbInsuTerm").items = {s.insuredSex() == QStringLiteral("女") ? QStringLiteral("保至55岁")
                                                                              : QStringLiteral("保至60岁")};
        s.setIndex("cbInsuTerm", 0);
    };
    d.checks = {AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。")};
    d.source = RateSource::Constant;
    d.keyRule = KeyRule::K8;
    d.constantRate = [](const ProductSession& s) {
        static const AgeRates female{{1679, 1824, 1993, 2190, 2416, 2682, 3000, 3427, 3956, 4653, 5626, 7079, 9483, 14389, 0},
                                     {21282, 21707, 22141, 22584, 23036, 23497, 23967, 24446, 24935, 25434, 25942,
                                      26461, 26990, 27530, 28081}};
        static const AgeRates male{{1656, 1799, 1966, 2160, 2383, 2646, 2959, 3381, 3902, 4589, 5549, 6982, 9354, 14192, 0},
                                   {20991, 21411, 21839, 22276, 22721, 23176, 23639, 24112, 24594, 25086, 25588, 26099,
                                    26621, 27154, 27697}};
        return embeddedRate(s, s.insuredSex() == QStringLiteral("女") ? female : male);
    };
    d.refusal = noAnnualPayment;
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    d.benefits = {EducationFund(40), Item("婚嫁金%d元(25岁时)", [](const Quote& q) { return Args{PercentOf(q.A, 80)}; }),
                  Item("满期保险金%d元(%d岁时)",
                       [](const Quote& q) {
                           return Args{q.A, q.session.insuredSex() == QStringLiteral("女") ? 55 : 60};
                       }),
                  ItemA("身故保险金：领取保证现金价值(25岁前)；%d元(25岁后)"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtAges(Risk::Education, PercentOf(q.A, 40), {18, 19, 20, 21}),
                         AtAges(Risk::Pension, PercentOf(q.A, 80), {25}), AtMaturity(static_cast<double>(q.A)),
                         CashValueOnDeath().until(25), Level(Risk::Death, q.A).after(25)});
    };
    return d;
}

ProductDecl zinvjiaoyuB() {
    ProductDecl d = Product(kPingan, "TPAzinvjiaoyuBFm", {"子女教育保险(B)"}, "子女教育保险(B)");
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"至18岁"}), InsuTermCombo({"保至21岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(17, "被保险人的年龄已经超过了购买年龄(17岁)。")};
    d.source = RateSource::Constant;
    d.keyRule = KeyRule::K8;
    d.constantRate = [](const ProductSession& s) {
        static const AgeRates rates{{590, 634, 683, 740, 806, 882, 971, 1078, 1208, 1303, 1489, 1732, 2060, 2528, 3251,
                                     4513, 6510, 0},
                                    {8363, 8565, 8772, 8984, 9202, 9424, 9652, 9885, 10124, 10369, 10620, 10876, 11139,
                                     11409, 11685, 11969, 12260, 12558}};
        return embeddedRate(s, rates);
    };
    d.refusal = noAnnualPayment;
    d.premium = FeeTimesAOver(10000);
    d.benefits = {EducationFund(30), Item("身故金=现金价值"),
                  Item("成长年金%d元/年，至21岁(投保人身故或身体高残)", [](const Quote& q) { return Args{PercentOf(q.A, 5)}; }),
                  Item("免交以后各期保费(投保人身故或身体高残)，本合同继续有效")};
    // The growth annuity and the waiver follow the holder's death or disability, not the
    // child's: the waiver is stated by its risks, the annuity (another person's event) is not.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtAges(Risk::Education, PercentOf(q.A, 30), {18, 19, 20, 21}), CashValueOnDeath(),
                         Waiver(Risk::Death), Waiver(Risk::Disability)});
    };
    return d;
}

// The joint insured's age as typed (digits only), or -1 when empty.
int jointAge(const ProductSession& s) {
    const auto n = ParseInteger(s.text("edAge").trimmed());
    return n ? static_cast<int>(*n) : -1;
}

ProductDecl yuyingnianjin() {
    ProductDecl d = Product(kPingan, "TPAyuyingnianjinFm", {"育英年金终身保险"}, "育英年金终身保险");
    d.controls = {PayMethodCombo(kFiveModes), PayTermCombo({"至连带被保人25岁"}), InsuTermCombo({"终身"}), AmountEdit(),
                  DigitsEdit("edAge", "连带被保人年龄：", 8, false), Combo("cbSex", "连带被保人性别：", {"男", "女"})};
    d.singlePremiumSwitch = true;
    d.checks = {
        // The message names the limits the product applies.
        AgeBetween(20, 50, "被保险人的年龄已经超过了购买年龄(50岁)或不到购买年龄(20岁)。")};
    d.inputChecks = {
        [](const ProductSession& s) -> std::optional<Message> {
            if (s.text("edAge").trimmed().isEmpty()) return PromptMessage("请输入连带被保险人年龄！", "edAge");
            return std::nullopt;
        },
        [](const ProductSession& s) -> std::optional<Message> {
            if (jointAge(s) >= 16) return ErrorMessage("连带被保险人的年龄已经超过了购买年龄(15岁)。");
            return std::nullopt;
        },
    };
    d.keyRule = KeyRule::K8;
    d.table = {"Tbyuyingnianjin", {AgeColumn(), KeyColumnNamed("PayMethod"), ControlIntColumn("Age1", "edAge", 0, 15)}};
    d.refusal = [](const ProductSession& s, const QString& key) {
        return QStringLiteral("被保险人%1岁和连带被保险人%2岁下不能%3")
            .arg(s.insuredAge())
            .arg(s.text("edAge").trimmed(), key);
    };
    d.factors = F2;
    d.premium = AOverTimesRate(1000);
    d.benefits = {
        Item("被保险人身故金：%d元+所交保费(一年内)；%d元(一年后或连带被保人25岁前)",
             [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A}; }),
        Item("连带被保险人身故金：返还所交保费，并按10%的年增长率增值(25岁前)；返还当年度保险金额(25岁-60岁)"),
        Item("育英年金保险金：1-12岁%d元/年；13-15岁%d元/年；16-18岁%d元/年；19-24岁%d元/年；25岁%d元/年。"
             "(若被保人在连带被保人25岁前身故)",
             [](const Quote& q) {
                 return Args{PercentOf(q.A, 10), PercentOf(q.A, 20), PercentOf(q.A, 30), PercentOf(q.A, 40),
                             PercentOf(q.A, 300)};
             }),
        [](const Quote& q) {
            const int j = jointAge(q.session);
            const qint64 a = q.A;
            if (j < 10)
                return FormatText("初中教育金：%d元；高中教育金：%d元；大学教育金：%d元；创业基金：%d元",
                                  {PercentOf(a, 10), PercentOf(a, 15), PercentOf(a, 25), PercentOf(a, 50)});
            if (j <= 12)
                return FormatText("高中教育金：%d元；大学教育金：%d元；创业基金：%d元",
                                  {PercentOf(a, 15), PercentOf(a, 25), PercentOf(a, 50)});
            return FormatText("大学教育金：%d元；创业基金：%d元", {PercentOf(a, 25), PercentOf(a, 50)});
        },
        Item("养老年金%d元/年(60岁后)",
             [](const Quote& q) {
                 return Args{PercentOf(q.A, q.session.text("cbSex") == QStringLiteral("男") ? 13 : 12)};
             }),
        Item("免交保险费(若被保险人身故)")};
    // The line is told by the child's ages: the funds, the pension and the premiums (paid until
    // the child is 25) all run on them. The school funds are paid at 12, 15 and 18, the start
    // fund at 25. The parent's death pays A (A×10% and the premiums in the first year) while
    // the child is under 25; the yearly 育英年金 and the waiver that follow it are not stated.
    // The child's own death benefits are the joint insured's.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        const int j = jointAge(q.session);
        const qint64 a = q.A;
        LineFlows f = Flows(r, {});
        f.insuredAge = j;
        if (j < 10) f.add(AtAges(Risk::Education, PercentOf(a, 10), {12}));
        if (j <= 12) f.add(AtAges(Risk::Education, PercentOf(a, 15), {15}));
        f.add(AtAges(Risk::Education, PercentOf(a, 25), {18}));
        f.add(AtAges(Risk::Education, PercentOf(a, 50), {25}));
        f.add(Annuity(Risk::Pension, PercentOf(a, q.session.text("cbSex") == QStringLiteral("男") ? 13 : 12), 60));
        f.add(FirstYearTenth(Level(Risk::Death, a), q).until(25));
        f.add(ReturnOfPremiums(Risk::Death).growingBy(0.10).until(25).ofJointInsured());
        f.add(Level(Risk::Death, a).after(25).until(60).ofJointInsured());
        return f;
    };
    return d;
}

// Occupation class and insured party: spouse and child have a rate of their own.
ControlDecl ClassCombo() { return Combo("cbWorkType", "职业类别：", kClasses); }
ControlDecl PartyCombo() { return Combo("cbBuy", "投保对象：", {"本人", "配偶", "子女"}); }

// Index into {six classes, spouse, child}: the class for 本人, 6 for 配偶, 7 for 子女.
int partyRow(const ProductSession& s) {
    const int party = s.index("cbBuy");
    if (party == 1) return 6;
    if (party == 2) return 7;
    return s.index("cbWorkType");
}

std::function<double(const ProductSession&)> RateByParty(QVector<double> rates) {
    return [rates](const ProductSession& s) {
        const int i = partyRow(s);
        return i >= 0 && i < rates.size() ? rates[i] : 0.0;
    };
}

ProductDecl accidentBase(const QString& dialogClass, const QString& picker, const QString& name,
                         const QString& amountLabel = QStringLiteral("保额(元)：")) {
    ProductDecl d = Product(kPingan, dialogClass, {picker}, name);
    d.controls = {ClassCombo(), PartyCombo(), AmountEdit(amountLabel), InsuTermCombo({"一年"})};
    d.partySwitch = true;
    d.source = RateSource::Constant;
    d.record = [](const Quote&, TInsuRec& rec) {
        rec.PayTerm = QStringLiteral("一年");
        rec.PayMethod = QStringLiteral("年交");
    };
    return d;
}

BenefitItem AccidentDisability(const QString& templ) {
    return Item(templ, [](const Quote& q) { return Args{PercentOf(q.A, 50), q.A}; });
}

ProductDecl yiwaishanghai() {
    ProductDecl d = accidentBase("TPAyiwaishanghaiFm", "意外伤害保险(2002)", "意外伤害保险");
    d.constantRate = RateByParty({25, 31, 37, 56, 87, 112, 31, 56});
    d.premium = AOverTimesRate(10000);
    d.record = [](const Quote&, TInsuRec& rec) {
        rec.PayTerm = QStringLiteral("一年");
        rec.PayMethod = QStringLiteral("一次性");
    };
    d.benefits = {ItemA("意外身故保险金%d元"), AccidentDisability("意外伤残保险金%d—%d元"), ItemA("交通意外身故保险金%d元"),
                  AccidentDisability("交通意外伤残特别保险金%d—%d元"),
                  Item("意外全残辅助保险金%d元/日，共365日，共计%d元",
                       [](const Quote& q) { return Args{q.A * 2 / 1000, q.A * 730 / 1000}; })};
    // The traffic-accident benefits double these for one kind of accident only; the flows
    // state what every accident pays, the full-disability aid as its year's total.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::AccidentDeath, q.A), Level(Risk::Disability, q.A),
                         Level(Risk::Disability, q.A * 730 / 1000)});
    };
    return d;
}

ProductDecl fujiayiwaiyiliao() {
    ProductDecl d = accidentBase("TPAfujiayiwaiyiliaoFm", "附加意外伤害医疗保险(2002)", "附加意外伤害医疗保险");
    // Per further thousand; the first thousand costs the fixed charge of the same row.
    static const QVector<double> perThousand = {6, 8, 9, 14, 21, 27, 8, 14};
    static const QVector<double> firstThousand = {24, 30, 36, 54, 84, 108, 30, 54};
    d.constantRate = RateByParty(perThousand);
    d.premium = [](const Quote& q) {
        return static_cast<double>(q.A - 1000) / 1000 * q.rate + firstThousand[partyRow(q.session)];
    };
    d.benefits = {ItemA("意外伤害医疗保险金100—%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {AnnualLimit(Risk::Medical, q.A)}); };
    return d;
}

ProductDecl fujiayiwaizhuyuan() {
    ProductDecl d = accidentBase("TPAfujiayiwaizhuyuanFm", "附加意外伤害住院津贴保险(2002)", "附加意外伤害住院津贴保险",
                                 "津贴日额：");
    d.constantRate = RateByParty({12, 15, 18, 27, 42, 54, 15, 27});  // per ten yuan a day
    d.premium = AOverTimesRate(10);
    d.benefits = {ItemA("意外伤害住院津贴%d元/天(从第四天起)")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {DailyAllowance(static_cast<double>(q.A))}); };
    return d;
}

// 附加定期 and 附加万寿: the pay term follows the insurance term both ways, except under 趸交.
ProductDecl termRider(const QString& dialogClass, const QString& name, const QString& table, const QStringList& terms) {
    ProductDecl d = Product(kPingan, dialogClass, {name}, name);
    d.controls = {PayMethodCombo(kFiveModes), InsuTermCombo(terms), PayTermCombo(terms), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.termMirror = true;
    d.onChange = [](ProductSession& s, const QString& control) {
        if (s.text("cbPayMethod") == kSingle) return;
        if (control == QLatin1String("cbPayMethod")) s.setIndex("cbPayTerm", s.index("cbInsuTerm"));
        if (control == QLatin1String("cbPayTerm")) s.setIndex("cbInsuTerm", s.index("cbPayTerm"));
    };
    d.keyRule = KeyRule::K6;
    d.table = AgeKeySexTable(table);
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    return d;
}

ProductDecl fujiadingqi() {
    ProductDecl d = termRider("TPAfujiadingqiFm", "附加定期保险", "Tbfujiadingqi", {"5年", "10年", "15年", "20年", "25年", "30年"});
    d.checks = {AgeBetween(18, 65, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(18岁)。")};
    d.benefits = {Item("身故保险金：%d元(因意外或一年后疾病身故)；%d元+所交保费(一年内疾病身故)",
                       [](const Quote& q) { return Args{q.A, PercentOf(q.A, 10)}; })};
    // Stated as an illness death; a first-year accident pays the full A.
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {FirstYearTenth(Level(Risk::Death, q.A), q)}); };
    return d;
}

ProductDecl fujiawanshou() {
    ProductDecl d = termRider("TPAfujiawanshouFm", "附加万寿两全保险", "Tbfujiawanshou", {"5年", "10年", "15年", "20年", "30年"});
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.benefits = {Item("满期生存保险金%d元(%d岁时)",
                       [](const Quote& q) {
                           return Args{q.A, q.session.insuredAge() + LeadingNumber(q.session.text("cbInsuTerm"))};
                       }),
                  Item("身故保险金：返还所交保费，并按10%的年增长率增值")};
    // The premiums come back on death, each grown by 10% a year since it was paid.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtMaturity(static_cast<double>(q.A)), ReturnOfPremiums(Risk::Death).growingBy(0.10)});
    };
    return d;
}

ProductDecl fujiafangai() {
    ProductDecl d = Product(kPingan, "TPAfujiafangaiFm", {"附加防癌终身保险"}, "附加防癌终身保险");
    d.controls = {PayMethodCombo(kFiveModes), PayTermCombo({"5年", "10年", "15年", "20年", "30年"}), InsuTermCombo({"终身"}),
                  AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbfujiafangai");
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    auto perTenThousand5 = [](const Quote& q) { return Args{q.A * 5 / 10000}; };
    d.benefits = {Item("癌症医疗保险金:%d元+所交保费(一年内初患)；%d元(一年后初患)",
                       [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A}; }),
                  Item("癌症住院日额保险金%d元/日", [](const Quote& q) { return Args{q.A / 1000}; }),
                  Item("癌症手术医疗保险金%d元", [](const Quote& q) { return Args{PercentOf(q.A, 20)}; }),
                  Item("癌症出院疗养保险金%d元/日", perTenThousand5), Item("癌症门诊放疗保险金%d元/次", perTenThousand5),
                  Item("身故保险金：返还所交保费"), Item("确诊患病之日起免交本附加合同余下保费")};
    // Cancer as the critical illness; the operation benefit as a medical limit (one operation
    // a year); the radiotherapy visits are left out.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {FirstYearTenth(Level(Risk::CriticalIllness, q.A), q), DailyAllowance(static_cast<double>(q.A / 1000)),
                         AnnualLimit(Risk::Medical, PercentOf(q.A, 20)), DailyAllowance(static_cast<double>(q.A * 5 / 10000)),
                         ReturnOfPremiums(Risk::Death), Waiver(Risk::CriticalIllness)});
    };
    return d;
}

// The premium waivers: the waived premium as amount, one term a whole year from 2 to 45.
ProductDecl waiver(const QString& dialogClass, const QString& name, const QString& table, DialogKind kind) {
    ProductDecl d = Product(kPingan, dialogClass, {name}, name, kind);
    QStringList terms;
    for (int n = 2; n <= 45; ++n) terms << QStringLiteral("%1年").arg(n);
    ControlDecl term = InsuTermCombo(terms);
    term.hint = QStringLiteral("同主险的交费期间");
    d.controls = {PremiumEdit(AmountEdit("豁免保额：")), term, PayMethodCombo(kRegularModes)};
    d.requiredMessage = QStringLiteral("请输入豁免保额！");
    d.mainPremiumControl = QStringLiteral("edInsuAmount");
    d.keyRule = KeyRule::InsuTerm;
    d.table = {table, {AgeColumn(), KeyColumnNamed("InsuTerm"), SexColumn()}};
    d.refusal = [](const ProductSession& s, const QString& key) {
        return QString::number(s.insuredAge()) + QStringLiteral("岁不能选择") + key + QStringLiteral("的保险期间");
    };
    d.factors = F2;
    d.premium = AOverTimesRate(1000);
    d.record = [](const Quote&, TInsuRec& rec) { rec.PayTerm.clear(); };
    return d;
}

ProductDecl fujiahuomianB() {
    ProductDecl d = waiver("TPAfujiahuomianBFm", "附加豁免保险费保险(B)", "TbfujiahuomianB", DialogKind::Computed);
    d.checks = {AgeBetween(20, 50, "被保险人的年龄已经超过了购买年龄(50岁)或不到购买年龄(20岁)。")};
    // It prints no benefit: the events it waives on are not told.
    d.flows = [](const Quote&, const TInsuRec& r) { return Flows(r, {}); };
    return d;
}

ProductDecl touzilianjie() {
    ProductDecl d = Product(kPingan, "TPAtouzilianjieFm", {"世纪理财投资连结保险"}, "世纪理财投资连结保险",
                            DialogKind::Placeholder);
    d.controls = {Note("Label1", "暂缺")};
    d.requiredControl.clear();
    d.source = RateSource::None;
    return d;
}

// The dialogs below gather inputs only in the product's description; each prices from a rate
// table of its own with the key rule that fits its inputs and states its main benefits.

// Endowment to a term or an age; the pay term is fixed to the insurance term.
ProductDecl hongxiang() {
    ProductDecl d = Product(kPingan, "TPAhongxiangFm", {"鸿祥两全保险(分红型)"}, "鸿祥两全保险(分红型)", DialogKind::InputsOnly);
    const QStringList terms = {"10年", "15年", "20年", "30年", "至50岁", "至55岁", "至60岁", "至65岁", "至70岁"};
    d.controls = {PayMethodCombo(kFiveModes), PayTermCombo(terms), InsuTermCombo(terms), AmountEdit()};
    d.controls << freeBenefitBoxes(true);
    d.termMirror = true;
    d.freeBenefitSwitch = true;
    d.onShow = [](ProductSession& s) { s.setEnabled("cbPayTerm", false); };
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control != QLatin1String("cbPayMethod")) return;
        s.setIndex("cbPayTerm", s.text("cbPayMethod") == kSingle ? -1 : s.index("cbInsuTerm"));
    };
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K6;
    d.table = AgeKeySexTable("Tbhongxiang");
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    d.benefits = {Item("满期保险金%d元(%d岁时)",
                       [](const Quote& q) {
                           const QString term = q.session.text("cbInsuTerm");
                           const int n = LeadingNumber(term);
                           return Args{q.A, term.startsWith(QStringLiteral("至")) ? n : q.session.insuredAge() + n};
                       }),
                  DeathFirstYear("身故保险金"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtMaturity(static_cast<double>(q.A)), FirstYearTenth(Level(Risk::Death, q.A), q)});
    };
    d.extraLines = freeLines(true);
    return d;
}

ProductDecl hongli() {
    ProductDecl d = Product(kPingan, "TPAhongliFm", {"鸿利两全保险(分红型)"}, "鸿利两全保险(分红型)", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo(kRegularModes), PayTermCombo({"5年", "10年", "15年", "20年", "30年"}), InsuTermCombo({"终身"}),
                  AmountEdit()};
    d.controls << freeBenefitBoxes(true);
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbhongli");
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    d.benefits = {Item("生存保险金%d元(每三年一次)", [](const Quote& q) { return Args{PercentOf(q.A, 10)}; }),
                  ItemA("满期保险金%d元(100岁时)"), DeathFirstYear("身故保险金"), Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {EveryYears(Risk::Pension, PercentOf(q.A, 10), 3, 3), AtAges(Risk::Maturity, q.A, {100}),
                         FirstYearTenth(Level(Risk::Death, q.A), q)});
    };
    d.extraLines = freeLines(true);
    return d;
}

ProductDecl quanfubaoben() {
    ProductDecl d = Product(kPingan, "TPAquanfubaobenFm", {"全福保本终身保险"}, "全福保本终身保险", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo(kFiveModes), PayTermCombo({"5年", "10年", "15年", "20年", "30年"}), InsuTermCombo({"终身"}),
                  AmountEdit()};
    d.controls << freeBenefitBoxes(true);
    d.singlePremiumSwitch = true;
    d.freeBenefitSwitch = true;
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbquanfubaoben");
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    d.benefits = {DeathFirstYear("身故保险金"), Item("身故保险金不低于所交保费")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {FirstYearTenth(LargerOf(Risk::Death, static_cast<double>(q.A)), q)});
    };
    d.extraLines = freeLines(true);
    return d;
}

// Critical illness for one sex: paid for years or up to an age ("年交至60岁").
ProductDecl sexIllness(const QString& dialogClass, const QString& name, const QString& table, const QString& sex,
                       const QString& sexMessage, const QString& special) {
    ProductDecl d = Product(kPingan, dialogClass, {name}, name, DialogKind::InputsOnly);
    d.controls = {PayMethodCombo(kRegularModes), PayTermCombo({"20年", "30年", "至60岁", "至70岁"}), InsuTermCombo({"终身"}),
                  AmountEdit()};
    d.checks = {SexIs(sex, sexMessage), AgeAtMost(55, "被保险人的年龄已经超过了购买年龄(55岁)。")};
    d.key = [](const ProductSession& s) {
        const QString term = s.text("cbPayTerm");
        return term.startsWith(QStringLiteral("至")) ? QStringLiteral("年交") + term : term + QStringLiteral("年交");
    };
    d.table = AgeKeySexTable(table);
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    d.benefits = {ItemA("重大疾病保险金%d元"),
                  Item(special + QStringLiteral("%d元"), [](const Quote& q) { return Args{PercentOf(q.A, 20)}; }),
                  ItemA("身故保险金%d元(未领取过重疾保险金)"), Item(kDividend)};
    // The extra benefit is paid beside the illness benefit for the sex's own illnesses.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::CriticalIllness, q.A), Level(Risk::CriticalIllness, PercentOf(q.A, 20)),
                         Level(Risk::Death, q.A)});
    };
    return d;
}

ProductDecl zinvjiaoyuA() {
    ProductDecl d = Product(kPingan, "TPAzinvjiaoyuAFm", {"子女教育保险(A)"}, "子女教育保险(A)", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"至15岁"}), InsuTermCombo({"保至21岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。")};
    d.keyRule = KeyRule::K8;
    d.table = AgeKeySexTable("TbzinvjiaoyuA");
    d.premium = FeeTimesAOver(10000);
    d.benefits = {EducationFund(25), Item("身故金=现金价值")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtAges(Risk::Education, PercentOf(q.A, 25), {18, 19, 20, 21}), CashValueOnDeath()});
    };
    return d;
}

int gradeOf(const ProductSession& s, const QString& control) { return s.index(control) + 1; }

// Hospital allowance: a basic grade (20 yuan a day a grade), optionally the same grade's
// operation allowance (1000 yuan a grade).
ProductDecl zhuyuananxin() {
    ProductDecl d = Product(kPingan, "TPAzhuyuananxinFm", {"个人住院安心保险(99型)"}, "个人住院安心保险(99型)",
                            DialogKind::InputsOnly);
    d.controls = {Combo("cbBase", "基本部分：", {"一档", "二档", "三档", "四档", "五档", "六档"}),
                  Combo("cbSelect", "可选部分：", {"", "一档"})};
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control != QLatin1String("cbBase")) return;
        s.state("cbSelect").items = QStringList{QString(), s.text("cbBase")};
        s.setIndex("cbSelect", 0);
    };
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.requiredControl.clear();
    d.key = [](const ProductSession& s) {
        QString plan = QStringLiteral("基本") + s.text("cbBase");
        if (!s.text("cbSelect").isEmpty()) plan += QStringLiteral("+可选") + s.text("cbSelect");
        return plan;
    };
    d.table = {"Tbzhuyuananxin", {AgeColumn(), KeyColumnNamed("Grade"), SexColumn()}};
    d.premium = [](const Quote& q) { return q.rate; };  // yuan a year for the plan
    d.record = [](const Quote& q, TInsuRec& rec) {
        OneYearRecord(q, rec);
        rec.Amount = QString::number(20 * gradeOf(q.session, "cbBase"));
    };
    d.benefits = {Item("住院日额保险金%d元/天(每次住院最多180天)",
                       [](const Quote& q) { return Args{20 * gradeOf(q.session, "cbBase")}; }),
                  [](const Quote& q) {
                      if (q.session.text("cbSelect").isEmpty()) return QString();
                      return FormatText("手术津贴保险金%d元/次", {1000 * gradeOf(q.session, "cbBase")});
                  }};
    // The operation allowance as a medical limit: one operation a year.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        const int grade = gradeOf(q.session, "cbBase");
        LineFlows f = Flows(r, {DailyAllowance(20 * grade)});
        if (!q.session.text("cbSelect").isEmpty()) f.add(AnnualLimit(Risk::Medical, 1000 * grade));
        return f;
    };
    return d;
}

ProductDecl zhuyuanfeiyong() {
    ProductDecl d = Product(kPingan, "TPAzhuyuanfeiyongFm", {"个人住院费用保险(99型)"}, "个人住院费用保险(99型)",
                            DialogKind::InputsOnly);
    d.controls = {Combo("cbBase", "档次：", {"一档", "二档", "三档", "四档"})};
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.requiredControl.clear();
    d.key = [](const ProductSession& s) { return s.text("cbBase"); };
    d.table = {"Tbzhuyuanfeiyong", {AgeColumn(), KeyColumnNamed("Grade"), SexColumn()}};
    d.premium = [](const Quote& q) { return q.rate; };
    d.record = [](const Quote& q, TInsuRec& rec) {
        OneYearRecord(q, rec);
        rec.Amount = QString::number(10000 * gradeOf(q.session, "cbBase"));
    };
    d.benefits = {Item("住院医疗费用保险金：按合理费用的80%%给付，每年最高%d元",
                       [](const Quote& q) { return Args{10000 * gradeOf(q.session, "cbBase")}; })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AnnualLimit(Risk::Medical, 10000 * gradeOf(q.session, "cbBase"))});
    };
    return d;
}

ProductDecl fujiahuomianA() {
    ProductDecl d = waiver("TPAfujiahuomianAFm", "附加豁免保险费保险(A)", "TbfujiahuomianA", DialogKind::InputsOnly);
    d.checks = {AgeBetween(18, 55, "被保险人的年龄已经超过了购买年龄(55岁)或不到购买年龄(18岁)。")};
    d.benefits = {Item("被保险人身故或身体高度残疾，免交主险以后各期保费，主险合同继续有效")};
    d.flows = [](const Quote&, const TInsuRec& r) { return Flows(r, {Waiver(Risk::Death), Waiver(Risk::Disability)}); };
    return d;
}

ProductDecl fujiazhongji() {
    ProductDecl d = Product(kPingan, "TPAfujiazhongjiFm", {"附加重疾终身保险"}, "附加重疾终身保险", DialogKind::InputsOnly);
    d.controls = {PayMethodCombo(kFiveModes), PayTermCombo({"5年", "10年", "15年", "20年", "30年"}), InsuTermCombo({"终身"}),
                  AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbfujiazhongji");
    d.factors = F2;
    d.premium = AOverTimesRate(10000);
    d.benefits = {ItemA("重大疾病保险金%d元"), Item("确诊重大疾病之日起免交本附加合同余下保费")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::CriticalIllness, q.A), Waiver(Risk::CriticalIllness)});
    };
    return d;
}

ProductDecl fujiayiwaishanghai() {
    ProductDecl d = accidentBase("TPAfujiayiwaishanghaiFm", "附加意外伤害保险(2002)", "附加意外伤害保险");
    d.kind = DialogKind::InputsOnly;
    d.constantRate = RateByParty({20, 25, 30, 45, 70, 90, 25, 45});  // per ten thousand
    d.premium = AOverTimesRate(10000);
    d.benefits = {ItemA("意外身故保险金%d元"), AccidentDisability("意外伤残保险金%d—%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::AccidentDeath, q.A), Level(Risk::Disability, q.A)});
    };
    return d;
}

QVector<ProductDecl> build() {
    return {
        wholeLife("TPAhongshengFm", "鸿盛终身寿险(分红型)", "Tbhongsheng", {"5年", "10年", "15年", "20年", "30年"}, true),
        hongxiang(),
        hongli(),
        quanfubaoben(),
        xingfuA(),
        kangtaiJia(),
        touzilianjie(),
        zhuyuananxin(),
        zhuyuanfeiyong(),
        zinvjiaoyuA(),
        zinvjiaoyuB(),
        shijicaihong(),
        sexIllness("TPAchangqinshunanFm", "常青树终身男性重疾(分红型)", "Tbchangqingshu", "男", "只有男性才能购买该险种。",
                   "男性特定疾病额外保险金"),
        sexIllness("TPAkangnaixinnvFm", "康乃馨终身女性重疾(分红型)", "Tbkangnaixin", "女", "只有女性才能购买该险种。",
                   "女性特定疾病额外保险金"),
        yuyingnianjin(),
        wholeLife("TPAxiangfuAFm", "祥福终身保险(A)", "TbxiangfuA", {"5年", "10年", "15年", "20年", "25年", "30年"}, false),
        yiwaishanghai(),
        fujiahuomianA(),
        fujiahuomianB(),
        fujiazhongji(),
        fujiafangai(),
        fujiadingqi(),
        fujiawanshou(),
        fujiayiwaishanghai(),
        fujiayiwaiyiliao(),
        fujiayiwaizhuyuan(),
    };
}

}  // namespace

const QVector<ProductDecl>& PinganCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

}  // namespace Products
