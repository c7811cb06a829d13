// 中国人寿's products. Rates come from the Renshou database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"
#include "products/renshou/hongtai.h"

namespace Products {

namespace {

using namespace Illustration;

const int kRenshou = 4;
const QString kSingle = QStringLiteral("趸交");
const QString kDividend = QStringLiteral("每年从保险公司领取红利(利率由公司每年宣布)");
const QStringList kFourModes = {"年交", "趸交", "半年交", "月交"};

// The pattern's start for a product priced per key of its own rate table (Age, PayMethod).
RateTable AgeKeyTable(const QString& table) { return {table, {AgeColumn(), KeyColumnNamed("PayMethod")}}; }

QString PayMethodText(const ProductSession& s) { return s.text("cbPayMethod"); }

using FlowsFn = std::function<LineFlows(const Quote&, const TInsuRec&)>;

// All the premiums of the line over its cover, for a benefit that returns them.
double TotalPremiums(const LineFlows& f, int issueAge) {
    double total = 0.0;
    for (int t = 1; t <= f.cover.years(issueAge); ++t) total += f.premiums.inYear(t, issueAge);
    return total;
}

// A rate by age from a table the dialog carries: annual rates for the regular modes, single
// rates for 趸交.
std::function<double(const ProductSession&)> EmbeddedRate(QVector<double> annual, QVector<double> single) {
    return [annual, single](const ProductSession& s) {
        const QVector<double>& row = PayMethodText(s) == kSingle ? single : annual;
        const int age = s.insuredAge();
        return age >= 0 && age < row.size() ? row[age] : 0.0;
    };
}

ProductDecl hongxiang() {
    ProductDecl d = Product(kRenshou, "TrenshouhongxiangFm", {"鸿祥两全保险(分红型)"}, "鸿祥两全保险(分红型)");
    d.controls = {PayMethodCombo(kFourModes), PayTermCombo({"10年", "15年", "20年"}), InsuTermCombo({"保至70岁"}),
                  AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeyTable("Tbhongxiang");
    d.factors = F1;
    d.premium = AOverTimesRate(1000);
    d.benefits = {ItemA("满期保险金：%d元(70岁时)"), Item("身故保险金：按保险金额和累计所交保费减去累计历年红利后的金额两者中较大的给付"),
                  Item(kDividend)};
    // Dividends are not illustrated, so the premiums paid are not reduced by them.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtMaturity(static_cast<double>(q.A)), LargerOf(Risk::Death, q.A)});
    };
    return d;
}

// After the pay term 千禧's death benefit stays at a multiple set by the term's length.
double QianxiPaidUpMultiple(int payYears) { return payYears >= 30 ? 2.5 : payYears >= 20 ? 2.0 : 1.5; }

ProductDecl qianxi() {
    ProductDecl d = Product(kRenshou, "TrenshouqianxiFm", {"千禧理财两全保险(分红型)"}, "千禧理财两全保险(分红型)");
    d.controls = {PayMethodCombo(kFourModes), PayTermCombo({"10年", "20年", "30年"}), InsuTermCombo({"终身"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeyTable("Tbqianxi");
    d.factors = F1;
    d.premium = AOverTimesRate(1000);
    d.benefits = {Item("生存保险金：%d元/3年", [](const Quote& q) { return Args{PercentOf(q.A, 5)}; }),
                  [](const Quote& q) {
                      if (PayMethodText(q.session) == kSingle) return FormatText("身故保险金：%d元", {q.A});
                      // After the pay term the death benefit stays at a multiple set by its length.
                      const int years = LeadingNumber(q.session.text("cbPayTerm"));
                      return FormatText("身故保险金：%d元×[1+0.05×(保单年数-1)](期满前)，%f元(期满后)",
                                        {q.A, static_cast<double>(q.A) * QianxiPaidUpMultiple(years)});
                  },
                  Item(kDividend)};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        const double a = static_cast<double>(q.A);
        LineFlows f = Flows(r, {EveryYears(Risk::Pension, PercentOf(q.A, 5), 3, 3)});
        if (PayMethodText(q.session) == kSingle) return f.add(Level(Risk::Death, a));
        const int years = LeadingNumber(q.session.text("cbPayTerm"));
        const int paidUp = q.session.insuredAge() + years;
        f.add(Growing(Risk::Death, a, 0.05).until(paidUp));
        return f.add(Level(Risk::Death, a * QianxiPaidUpMultiple(years)).after(paidUp));
    };
    return d;
}

ProductDecl yingcai() {
    ProductDecl d = Product(kRenshou, "TrenshouyingcaiFm", {"国寿英才少儿保险"}, "国寿英才少儿两全保险");
    d.controls = {PayMethodCombo(kFourModes), PayTermCombo({"交至18岁"}), InsuTermCombo({"保至25岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。")};
    d.source = RateSource::Constant;
    d.constantRate = EmbeddedRate({447, 479, 515, 557, 604, 659, 723, 799, 891, 1003, 1144, 1326, 1570, 1914, 2436},
                                  {6615, 6668, 6828, 6994, 7166, 7342, 7524, 7710, 7902, 8098, 8300, 8507, 8718, 8935, 9157});
    d.factors = F1;
    d.premium = AOverTimesRate(10000);
    d.benefits = {Item("成才保险金：%d元(18岁时)", [](const Quote& q) { return Args{PercentOf(q.A, 30)}; }),
                  Item("立业保险金：%d元(22岁时)", [](const Quote& q) { return Args{PercentOf(q.A, 30)}; }),
                  Item("安家保险金：%d元(25岁时)", [](const Quote& q) { return Args{PercentOf(q.A, 40)}; }),
                  Item("身故保险金：所交保费的1.5倍(18岁前)；%d元(18岁后)", [](const Quote& q) { return Args{PercentOf(q.A, 70)}; }),
                  Item("投保人在被保险人18岁前身故，则免交以后各期保费")};
    // The payments at 18 and 22 start the child in life: counted as education.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtAges(Risk::Education, PercentOf(q.A, 30), {18, 22}), AtMaturity(PercentOf(q.A, 40)),
                         ReturnOfPremiums(Risk::Death, 1.5).until(18), Level(Risk::Death, PercentOf(q.A, 70)).after(18),
                         Waiver(Risk::Death)});
    };
    return d;
}

ProductDecl xianghe() {
    ProductDecl d = Product(kRenshou, "TrenshouxiangheFm", {"祥和定期保险"}, "祥和定期保险");
    const QStringList terms = {"5年", "10年", "15年", "20年"};
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo(terms), InsuTermCombo(terms), AmountEdit()};
    // The rate is keyed on the insurance term, so the pay term follows it and is never the
    // user's choice; 趸交 clears it.
    d.termMirror = true;
    d.onShow = [](ProductSession& s) { s.setEnabled("cbPayTerm", false); };
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control != QLatin1String("cbPayMethod")) return;
        s.setIndex("cbPayTerm", PayMethodText(s) == kSingle ? -1 : s.index("cbInsuTerm"));
    };
    d.checks = {AgeBetween(16, 65, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(16岁)。")};
    d.keyRule = KeyRule::K4;
    d.table = AgeKeyTable("Tbxianghe");
    d.refusal = [](const ProductSession& s, const QString&) {
        return QStringLiteral("%1岁不能%2期%3").arg(s.insuredAge()).arg(s.text("cbInsuTerm"), PayMethodText(s));
    };
    d.premium = FeeTimesAOver(10000);
    d.record = [](const Quote& q, TInsuRec& rec) {
        // The pay term the premium was priced for: the insurance term, none for 趸交.
        rec.PayTerm = PayMethodText(q.session) == kSingle ? QString() : rec.InsuTerm;
    };
    d.benefits = {ItemA("身故保险金：%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {Level(Risk::Death, q.A)}); };
    return d;
}

ProductDecl kangningdingqi() {
    ProductDecl d = Product(kRenshou, "TrenshoukangningdingqiFm", {"康宁定期保险"}, "康宁定期保险");
    d.controls = {PayMethodCombo({"年交", "趸交", "半年交"}), PayTermCombo({"10年", "20年"}), InsuTermCombo({"保至70岁"}),
                  AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(65, "被保险人的年龄已经超过了购买年龄(65岁)。")};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeySexTable("Tbkangningdingqi");
    d.factors = F1;  // only 半年交 is offered besides the annual and single modes
    d.premium = AOverTimesRate(1000);
    d.benefits = {Item("满期保险金：返还所交保费(70岁时)"), ItemA("重疾保险金：%d元(180天后)"), ItemA("高残保险金：%d元"),
                  ItemA("身故保险金：%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        LineFlows f = Flows(r, {Level(Risk::CriticalIllness, q.A), Level(Risk::Disability, q.A), Level(Risk::Death, q.A)});
        return f.add(AtMaturity(TotalPremiums(f, q.session.insuredAge())));
    };
    return d;
}

// 松柏 and 松鹤: a pay term to an age and the pension start age follow each other.
ProductDecl pension(const QString& dialogClass, const QString& name, const QString& table, Check ageCheck,
                    QVector<BenefitItem> benefits, FlowsFn flows) {
    ProductDecl d = Product(kRenshou, dialogClass, {name}, name);
    d.controls = {PayMethodCombo(kFourModes),
                  PayTermCombo({"5年", "10年", "15年", "20年", "交至45岁", "交至50岁", "交至55岁", "交至60岁", "交至65岁"}),
                  InsuTermCombo({"终身"}), Combo("cbGetAge", "养老金领取年龄：", {"45岁", "50岁", "55岁", "60岁", "65岁"}),
                  AmountEdit()};
    d.singlePremiumSwitch = true;
    d.onChange = [](ProductSession& s, const QString& control) {
        const int pay = s.index("cbPayTerm");
        if (control == QLatin1String("cbPayTerm") && pay >= 4 && pay <= 8) s.setIndex("cbGetAge", pay - 4);
        if (control == QLatin1String("cbGetAge") && pay >= 4 && pay <= 8) s.setIndex("cbPayTerm", s.index("cbGetAge") + 4);
    };
    const Check byPayTerm = [](const ProductSession& s) -> std::optional<Message> {
        const int pay = s.index("cbPayTerm");
        if (PayMethodText(s) == kSingle || pay < 0) return std::nullopt;
        static const int limits[] = {60, 55, 50, 45};
        const int limit = pay < 4 ? limits[pay] : 60;
        if (s.insuredAge() <= limit) return std::nullopt;
        // The pay term as the user chose it: "10年年交", or the age it is paid to.
        const QString term = pay < 4 ? s.text("cbPayTerm") + QStringLiteral("年交") : s.text("cbPayTerm");
        return ErrorMessage(QStringLiteral("被保险人的年龄在%1的情况下超过了购买年龄(%2岁)。").arg(term).arg(limit));
    };
    d.checks = {std::move(ageCheck), byPayTerm};
    d.keyRule = KeyRule::K7;
    d.table = {table, {AgeColumn(), KeyColumnNamed("PayMethod"), ControlColumn("GetAge", "cbGetAge")}};
    d.factors = F1;
    d.premium = AOverTimesRate(10000);
    d.benefits = std::move(benefits);
    d.flows = std::move(flows);
    return d;
}

int StartAge(const Quote& q) { return LeadingNumber(q.session.text("cbGetAge")); }

ProductDecl songbo() {
    return pension("TrenshousongboFm", "松柏养老金保险", "Tbsongbo",
                   AgeBetween(16, 64, "被保险人的年龄已经超过了购买年龄(64岁)或不到购买年龄(16岁)。"),
                   {Item("养老金：从%d岁至身故每年领取%d元，若未领满10年身故则其受益人继续领满10年的养老金",
                         [](const Quote& q) { return Args{StartAge(q), PercentOf(q.A, 10)}; }),
                    Item("身故保险金：按所交保费和现金价值两者中较大的给付")},
                   // Death pays the larger of the premiums and the cash value at any age, and once
                   // the pension is paying, the rest of its first ten years too.
                   [](const Quote& q, const TInsuRec& r) {
                       return Flows(r, {Annuity(Risk::Pension, PercentOf(q.A, 10), StartAge(q)).guaranteed(10),
                                        PremiumsOrCashValue(Risk::Death)});
                   });
}

ProductDecl songhe() {
    return pension("TrenshousongheFm", "松鹤养老金保险", "Tbsonghe",
                   AgeAtMost(64, "被保险人的年龄已经超过了购买年龄(64岁)。"),
                   {Item("养老金：从%d岁至身故每年领取%d元",
                         [](const Quote& q) { return Args{StartAge(q), PercentOf(q.A, 10)}; }),
                    Item("敬老祝寿金：%d岁领%d元，%d岁领%d元,%d岁领%d元,%d岁领%d元……直至身故",
                         [](const Quote& q) {
                             const int g = StartAge(q);
                             return Args{g + 10, PercentOf(q.A, 50), g + 20, q.A, g + 30, PercentOf(q.A, 150), g + 40,
                                         PercentOf(q.A, 200)};
                         }),
                    Item("身故保险金：按所交保费和现金价值两者中较大的给付(%d岁前)；所交保费(%d岁后)",
                         [](const Quote& q) { return Args{StartAge(q), StartAge(q)}; })},
                   // The birthday payments go on every ten years, half the sum more each time. Death
                   // pays the larger of the premiums and the cash value before the pension age, the
                   // premiums from it on.
                   [](const Quote& q, const TInsuRec& r) {
                       const int start = StartAge(q);
                       LineFlows f = Flows(r, {Annuity(Risk::Pension, PercentOf(q.A, 10), start)});
                       for (int k = 1; start + 10 * k <= kLastAge; ++k)
                           f.add(AtAges(Risk::Pension, PercentOf(q.A, 50 * k), {start + 10 * k}));
                       f.add(PremiumsOrCashValue(Risk::Death).until(start));
                       return f.add(ReturnOfPremiums(Risk::Death).after(start));
                   });
}

ProductDecl hongyun() {
    ProductDecl d = Product(kRenshou, "TrenshouhongyunFm", {"鸿运少儿两全保险(分红型)"}, "鸿运少儿两全保险(分红型)");
    d.controls = {PayMethodCombo({"年交", "趸交", "月交"}), PayTermCombo({"至15岁"}), InsuTermCombo({"保至25岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。")};
    d.source = RateSource::Constant;
    d.constantRate = EmbeddedRate(
        {847, 917, 998, 1092, 1203, 1337, 1501, 1706, 1970, 2324, 2820, 3567, 4820, 7357, 0},
        {10879, 11097, 11319, 11545, 11776, 12012, 12252, 12497, 12747, 13002, 13262, 13527, 13798, 14074, 14355});
    // The pay mode is what is not sold at that age: regular payment at 14.
    d.refusal = [](const ProductSession& s, const QString&) {
        return QStringLiteral("%1岁不能%2").arg(s.insuredAge()).arg(PayMethodText(s));
    };
    d.factors = F1;  // only 月交 is offered besides the annual and single modes
    d.premium = AOverTimesRate(10000);
    d.benefits = {Item("成人保险金：%d元(18岁时)", [](const Quote& q) { return Args{PercentOf(q.A, 50)}; }),
                  Item("创业保险金：%d元(22岁时)", [](const Quote& q) { return Args{PercentOf(q.A, 50)}; }),
                  Item("婚嫁保险金：%d元(25岁时)", [](const Quote& q) { return Args{PercentOf(q.A, 50)}; }),
                  ItemA("身故保险金：返还所交保费(18岁前)；%d元(18岁后)"), Item(kDividend)};
    // The payments at 18 and 22 start the child in life: counted as education.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtAges(Risk::Education, PercentOf(q.A, 50), {18, 22}), AtMaturity(PercentOf(q.A, 50)),
                         ReturnOfPremiums(Risk::Death).until(18), Level(Risk::Death, q.A).after(18)});
    };
    return d;
}

ProductDecl shaoerliangquan() {
    ProductDecl d = Product(kRenshou, "TrenshoushaoerliangquanFm", {"国寿少儿两全保险"}, "国寿少儿两全保险");
    d.controls = {PayMethodCombo(kFourModes), PayTermCombo({"交至18岁"}), InsuTermCombo({"保至22岁"}), AmountEdit()};
    d.singlePremiumSwitch = true;
    d.checks = {AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。")};
    d.source = RateSource::Constant;
    d.constantRate = EmbeddedRate({42.7, 45.9, 49.4, 53.5, 58.1, 63.5, 69.8, 77.2, 86.2, 97.3, 111.2, 129.2, 153.4, 187.9, 240.6},
                                  {645.8, 662, 678.6, 695.7, 713.2, 731.2, 749.6, 768.5, 787.8, 807.7, 828, 848.9, 870.2, 892.2,
                                   914.6});
    d.factors = F1;
    d.premium = AOverTimesRate(1000);
    d.benefits = {ItemA("生存保险金：%d元(22岁时)；满18岁后可提前领取合同当时现金价值的生存金"),
                  Item("身故保险金：所交保费(18岁前)；所交保费的2倍(18岁后)"), Item("免交保费：投保人在被保险人18岁前身故免交余下保费")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {AtMaturity(static_cast<double>(q.A)), ReturnOfPremiums(Risk::Death).until(18),
                         ReturnOfPremiums(Risk::Death, 2.0).after(18), Waiver(Risk::Death)});
    };
    return d;
}

Check WomenOnly() { return SexIs("女", "只有女性才能购买该险种。"); }

// The women's products take any text as the sum insured: a non-number fails at conversion.
ProductDecl nvxing(const QString& dialogClass, const QString& name, const QString& table, Check ageCheck,
                   QVector<BenefitItem> benefits, FlowsFn flows) {
    ProductDecl d = Product(kRenshou, dialogClass, {name}, name);
    ControlDecl amount = AmountEdit();
    amount.digitsOnly = false;
    d.controls = {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"5年", "10年", "15年", "20年"}), InsuTermCombo({"保至70岁"}),
                  amount};
    d.singlePremiumSwitch = true;
    d.checks = {WomenOnly(), std::move(ageCheck)};
    d.keyRule = KeyRule::K2;
    d.table = AgeKeyTable(table);
    d.premium = FeeTimesAOver(1000);
    d.benefits = std::move(benefits);
    d.flows = std::move(flows);
    return d;
}

// What both women's products pay the insured woman: cancer and lupus as critical illnesses,
// surgery and a hip fracture as medical lump sums.
QVector<Benefit> WomensBenefits(const Quote& q) {
    return {Level(Risk::Death, q.A),
            Level(Risk::Disability, q.A),
            Level(Risk::CriticalIllness, PercentOf(q.A, 40)),
            Level(Risk::CriticalIllness, PercentOf(q.A, 20)),
            Level(Risk::Medical, PercentOf(q.A, 5)),
            Level(Risk::Medical, PercentOf(q.A, 5))};
}

BenefitItem PercentItem(const QString& templ, int percent) {
    return Item(templ, [percent](const Quote& q) { return Args{PercentOf(q.A, percent)}; });
}

ProductDecl nvxingA() {
    return nvxing("TrenshounvxingAFm", "女性疾病保险A", "TbnvxingA",
                  AgeBetween(16, 60, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(16岁)。"),
                  {ItemA("身故或高残保险金：%d元"), PercentItem("癌症医疗保险金：%d元(180日后)", 40),
                   PercentItem("系统性红斑狼疮保险金：%d元(180日后)", 20), PercentItem("手术医疗保险金：%d元(180日后)", 5),
                   PercentItem("髋部骨折医疗保险金：%d元", 5)},
                  [](const Quote& q, const TInsuRec& r) { return Flows(r, WomensBenefits(q)); });
}

ProductDecl nvxingB() {
    return nvxing("TrenshounvxingBFm", "女性疾病保险B", "TbnvxingB",
                  AgeBetween(16, 40, "被保险人的年龄已经超过了购买年龄(40岁)或不到购买年龄(16岁)。"),
                  {ItemA("身故或高残保险金：%d元；若附带被保人仍生存，则免交余下保费"),
                   PercentItem("癌症医疗保险金：%d元(180日后)", 40), PercentItem("系统性红斑狼疮保险金：%d元(180日后)", 20),
                   PercentItem("手术医疗保险金：%d元(180日后)", 5), PercentItem("髋部骨折医疗保险金：%d元", 5),
                   Item("怀孕期疾病医疗保险金：%d元—%d元",
                        [](const Quote& q) { return Args{PercentOf(q.A, 5), PercentOf(q.A, 20)}; }),
                   PercentItem("附带被保人先天性疾病保险金：%d元(6岁前)", 15),
                   PercentItem("附带被保人身故保险金：%d元(6岁前)", 10)},
                  // Pregnancy illness at its most. The attached child's benefits are on a person
                  // whose age the dialog does not know: left out.
                  [](const Quote& q, const TInsuRec& r) {
                      LineFlows f = Flows(r, WomensBenefits(q));
                      return f.add(Level(Risk::Medical, PercentOf(q.A, 20))).add(Waiver(Risk::Death));
                  });
}

// A one-year rider priced by a rate per thousand in edFee that the user may change; the rate is
// asked for before the sum insured.
ProductDecl typedRateRider(const QString& dialogClass, const QString& name, DialogKind kind) {
    ProductDecl d = Product(kRenshou, dialogClass, {name}, name, kind);
    d.controls = {PayMethodCombo({"年交", "半年交", "月交"}), AmountEdit(), DigitsEdit("edFee", "费率(/千元)：", 8, false)};
    d.source = RateSource::Typed;
    d.rateControl = QStringLiteral("edFee");
    d.rateMessage = QStringLiteral("请输入保险费率！");
    d.checks = {[](const ProductSession& s) -> std::optional<Message> {
        if (s.text("edFee").trimmed().isEmpty()) return PromptMessage("请输入保险费率！", "edFee");
        return std::nullopt;
    }};
    d.factors = F1;
    d.premium = AOverTimesRate(1000);
    d.record = [](const Quote& q, TInsuRec& rec) {
        rec.InsuTerm = QStringLiteral("一年");
        rec.PayTerm = QStringLiteral("一年");
        rec.PayMethod = PayMethodText(q.session);
    };
    return d;
}

// The rider's rate by occupation class, class 1 written in at show time.
ProductDecl byClassRider(const QString& dialogClass, const QString& name, QVector<double> presets, DialogKind kind) {
    ProductDecl d = typedRateRider(dialogClass, name, kind);
    d.controls.insert(2, WorkTypeCombo());
    d.ratePreset = presets;
    d.onShow = [first = presets[0]](ProductSession& s) { s.state("edFee").text = QString::number(first); };
    return d;
}

ProductDecl fujiayiwai() {
    ProductDecl d = byClassRider("TrenshoufujiayiwaiFm", "附加意外伤害", {2, 3, 4, 5, 7, 9}, DialogKind::Computed);
    d.benefits = {Item("残疾保险金：%d—%d元", [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A}; }),
                  ItemA("身故保险金：%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {Level(Risk::AccidentDeath, q.A), Level(Risk::Disability, q.A)});
    };
    return d;
}

ProductDecl fujiayiwaijintie() {
    ProductDecl d = byClassRider("TrenshoufujiayiwaijintieFm", "附加意外伤害生活津贴", {9, 11, 13, 20, 30, 40},
                                 DialogKind::Computed);
    auto x = [](const Quote& q) { return static_cast<double>(q.A) / 1000 * 10; };
    d.benefits = {Item("遭受意外伤害而住院按实际住院天数的70％×%f元给付", [x](const Quote& q) { return Args{x(q)}; }),
                  Item("遭受意外伤害造成骨折而未住院按%f元—%f元给付",
                       [x](const Quote& q) { return Args{4 * x(q), 60 * x(q)}; })};
    // A fracture without a stay in hospital, at its most, as a medical lump sum.
    d.flows = [x](const Quote& q, const TInsuRec& r) {
        return Flows(r, {DailyAllowance(0.7 * x(q)), Level(Risk::Medical, 60 * x(q))});
    };
    return d;
}

// The inputs-only dialogs below price from rate tables of their own (sample rates) or from the
// rates their dialogs preset, and state their main benefits.

ProductDecl fujiayiwaiyiliao() {
    ProductDecl d = byClassRider("TrenshoufujiayiwaiyiliaoFm", "附加意外伤害医疗", {7, 9, 14, 18, 25, 35},
                                 DialogKind::InputsOnly);
    d.benefits = {ItemA("意外伤害医疗保险金：按实际医疗费用扣除100元后的80%%给付，每次最高%d元")};
    // The limit is per accident; stated as the year's limit.
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {AnnualLimit(Risk::Medical, q.A)}); };
    return d;
}

// Hospital riders whose rate is preset by the insured's age; the bands end at 6 and 65, so
// those are the ages sold.
ProductDecl byAgeRider(const QString& dialogClass, const QString& name, QVector<std::pair<int, double>> bands) {
    ProductDecl d = typedRateRider(dialogClass, name, DialogKind::InputsOnly);
    d.onShow = [bands](ProductSession& s) {
        const double rate = s.insuredAge() < 6 ? 0.0 : ByAgeBand(s.insuredAge(), bands);
        s.state("edFee").text = rate > 0 ? QString::number(rate) : QString();
    };
    d.checks.prepend(AgeBetween(6, 65, "被保险人的年龄已经超过了购买年龄(65岁)或不到购买年龄(6岁)。"));
    return d;
}

ProductDecl fujiazhuyuan() {
    ProductDecl d = byAgeRider("TrenshoufujiazhuyuanFm", "附加住院医疗",
                               {{15, 52}, {30, 45}, {40, 50}, {50, 56}, {55, 65}, {60, 72}, {65, 76}});
    d.benefits = {ItemA("住院医疗保险金：按合理住院医疗费用扣除100元后的80%%给付，每年最高%d元")};
    d.flows = [](const Quote& q, const TInsuRec& r) { return Flows(r, {AnnualLimit(Risk::Medical, q.A)}); };
    return d;
}

ProductDecl fujiazhuyuanjintie() {
    ProductDecl d = byAgeRider("TrenshoufujiazhuyuanjintieFm", "附加住院医疗生活津贴",
                               {{15, 40}, {30, 35}, {40, 45}, {50, 65}, {55, 85}, {60, 105}, {65, 135}});
    // The sum insured is the year's limit; a hundredth of it is paid a day in hospital.
    d.benefits = {Item("住院生活津贴：每天%d元(每次住院最多90天)，每年最高%d元",
                       [](const Quote& q) { return Args{PercentOf(q.A, 1), q.A}; })};
    d.flows = [](const Quote& q, const TInsuRec& r) {
        return Flows(r, {DailyAllowance(PercentOf(q.A, 1)), AnnualLimit(Risk::HospitalAllowance, q.A)});
    };
    return d;
}

// An inputs-only product priced per 1000 from its own table by age, key and sex.
ProductDecl ownTable(const QString& dialogClass, const QString& name, const QString& table, QVector<ControlDecl> controls,
                     KeyRule rule, Check ageCheck, QVector<BenefitItem> benefits, FlowsFn flows) {
    ProductDecl d = Product(kRenshou, dialogClass, {name}, name, DialogKind::InputsOnly);
    d.controls = std::move(controls);
    d.singlePremiumSwitch = true;
    d.checks = {std::move(ageCheck)};
    d.keyRule = rule;
    d.table = AgeKeySexTable(table);
    d.factors = F1;
    d.premium = AOverTimesRate(1000);
    d.benefits = std::move(benefits);
    d.flows = std::move(flows);
    return d;
}

ProductDecl hongshou() {
    ProductDecl d = ownTable("TrenshouhongshouFm", "鸿寿年金保险(分红型)", "Tbhongshou",
                             {PayMethodCombo({"年交", "趸交", "月交"}), PayTermCombo({"10年", "20年"}),
                              InsuTermCombo({"保至80岁"}), Combo("cbGetAge", "年金领取年龄：", {"55岁", "60岁"}), AmountEdit()},
                             KeyRule::K2, AgeAtMost(50, "被保险人的年龄已经超过了购买年龄(50岁)。"),
                             {Item("年金：从%d岁至80岁每年领取%d元",
                                   [](const Quote& q) { return Args{StartAge(q), PercentOf(q.A, 10)}; }),
                              ItemA("满期保险金：%d元(80岁时)"),
                              Item("身故保险金：按所交保费和现金价值两者中较大的给付"), Item(kDividend)},
                             [](const Quote& q, const TInsuRec& r) {
                                 return Flows(r, {Annuity(Risk::Pension, PercentOf(q.A, 10), StartAge(q)),
                                                  AtMaturity(static_cast<double>(q.A)), PremiumsOrCashValue(Risk::Death)});
                             });
    d.table = {"Tbhongshou", {AgeColumn(), KeyColumnNamed("PayMethod"), ControlColumn("GetAge", "cbGetAge"), SexColumn()}};
    return d;
}

ProductDecl hongfu99() {
    return ownTable("Trenshou99hongfufm", "99鸿福两全保险", "Tb99hongfu",
                    {PayMethodCombo(kFourModes), PayTermCombo({"10年", "20年"}), InsuTermCombo({"终身"}), AmountEdit()},
                    KeyRule::K2, AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。"),
                    {PercentItem("生存保险金：%d元/5年", 10), ItemA("身故保险金：%d元")},
                    [](const Quote& q, const TInsuRec& r) {
                        return Flows(r, {EveryYears(Risk::Pension, PercentOf(q.A, 10), 5, 5), Level(Risk::Death, q.A)});
                    });
}

ProductDecl shengminglvyin() {
    return ownTable("TrenshoushengminglvyinFm", "生命绿荫疾病保险", "Tbshengminglvyin",
                    {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"3年"}), InsuTermCombo({"终身"}), AmountEdit()},
                    KeyRule::K2, AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。"),
                    {ItemA("重大疾病保险金：%d元(180天后)"), ItemA("身故保险金：%d元")},
                    [](const Quote& q, const TInsuRec& r) {
                        return Flows(r, {Level(Risk::CriticalIllness, q.A), Level(Risk::Death, q.A)});
                    });
}

ProductDecl kangning() {
    return ownTable("TrenshoukangningFm", "康宁终身保险", "Tbkangning",
                    {PayMethodCombo({"年交", "趸交", "半年交"}), PayTermCombo({"10年", "20年"}), InsuTermCombo({"终身"}),
                     AmountEdit()},
                    KeyRule::K2, AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。"),
                    {PercentItem("重疾保险金：%d元(180天后)", 200), PercentItem("身故或高残保险金：%d元", 300)},
                    [](const Quote& q, const TInsuRec& r) {
                        return Flows(r, {Level(Risk::CriticalIllness, PercentOf(q.A, 200)),
                                         Level(Risk::Death, PercentOf(q.A, 300)), Level(Risk::Disability, PercentOf(q.A, 300))});
                    });
}

ProductDecl hongsheng() {
    return ownTable("TrenshouhongshengFm", "鸿盛终身保险(分红型)", "Tbhongsheng",
                    {PayMethodCombo(kFourModes), PayTermCombo({"10年", "15年", "20年"}), InsuTermCombo({"终身"}), AmountEdit()},
                    KeyRule::K2, AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。"),
                    {ItemA("身故保险金：%d元"), Item(kDividend)},
                    [](const Quote& q, const TInsuRec& r) { return Flows(r, {Level(Risk::Death, q.A)}); });
}

// Five yearly payments (or one) whatever the insurance term, so the key is the term and the mode.
ProductDecl hongrui() {
    return ownTable("TrenshouhongruiFm", "鸿瑞两全保险(分红型)", "Tbhongrui",
                    {PayMethodCombo({"年交", "趸交", "月交"}), PayTermCombo({"5年"}), InsuTermCombo({"5年", "10年", "20年"}),
                     AmountEdit()},
                    KeyRule::K6, AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。"),
                    {Item("满期保险金：%d元(%d年期满时)",
                          [](const Quote& q) { return Args{q.A, LeadingNumber(q.session.text("cbInsuTerm"))}; }),
                     ItemA("身故保险金：%d元"), Item(kDividend)},
                    [](const Quote& q, const TInsuRec& r) {
                        return Flows(r, {AtMaturity(static_cast<double>(q.A)), Level(Risk::Death, q.A)});
                    });
}

ProductDecl hongxing() {
    return ownTable("TrenshouhongxingFm", "鸿星少儿两全保险(分红型)", "Tbhongxing",
                    {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"3年", "6年", "9年"}), InsuTermCombo({"保至22岁"}),
                     AmountEdit()},
                    KeyRule::K2, AgeAtMost(14, "被保险人的年龄已经超过了购买年龄(14岁)。"),
                    {ItemA("满期保险金：%d元(22岁时)"), ItemA("身故保险金：返还所交保费(18岁前)；%d元(18岁后)"), Item(kDividend)},
                    [](const Quote& q, const TInsuRec& r) {
                        return Flows(r, {AtMaturity(static_cast<double>(q.A)), ReturnOfPremiums(Risk::Death).until(18),
                                         Level(Risk::Death, q.A).after(18)});
                    });
}

ProductDecl kangningzhongji() {
    return ownTable("TrenshoukangningzhongjiFm", "康宁重疾保险(分红型)", "Tbkangningzhongji",
                    {PayMethodCombo({"年交", "趸交", "月交"}), PayTermCombo({"5年", "10年", "20年"}), InsuTermCombo({"终身"}),
                     AmountEdit()},
                    KeyRule::K2, AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。"),
                    {ItemA("重疾保险金：%d元(180天后)"), ItemA("身故或高残保险金：%d元"), Item(kDividend)},
                    [](const Quote& q, const TInsuRec& r) {
                        return Flows(r, {Level(Risk::CriticalIllness, q.A), Level(Risk::Death, q.A),
                                         Level(Risk::Disability, q.A)});
                    });
}

ProductDecl zinvA() {
    return ownTable("TrenshouzinvAFm", "子女教育保险A", "TbzinvA",
                    {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"交至14岁"}), InsuTermCombo({"保至21岁"}), AmountEdit()},
                    KeyRule::K7, AgeAtMost(13, "被保险人的年龄已经超过了购买年龄(13岁)。"),
                    {PercentItem("高中教育金：每年%d元(15岁至17岁)", 10), PercentItem("大学教育金：每年%d元(18岁至21岁)", 25),
                     Item("身故保险金：返还所交保费")},
                    [](const Quote& q, const TInsuRec& r) {
                        return Flows(r, {Annuity(Risk::Education, PercentOf(q.A, 10), 15, 3),
                                         Annuity(Risk::Education, PercentOf(q.A, 25), 18, 4), ReturnOfPremiums(Risk::Death)});
                    });
}

ProductDecl zinvB() {
    return ownTable("TrenshouzinvBFm", "子女教育保险B", "TbzinvB",
                    {PayMethodCombo({"年交", "趸交"}), PayTermCombo({"交至17岁"}), InsuTermCombo({"保至21岁"}), AmountEdit()},
                    KeyRule::K7, AgeAtMost(16, "被保险人的年龄已经超过了购买年龄(16岁)。"),
                    {PercentItem("大学教育金：每年%d元(18岁至21岁)", 25), Item("身故保险金：返还所交保费")},
                    [](const Quote& q, const TInsuRec& r) {
                        return Flows(r, {Annuity(Risk::Education, PercentOf(q.A, 25), 18, 4), ReturnOfPremiums(Risk::Death)});
                    });
}

// Premium-driven like 鸿泰: the table gives the sum insured that 1000 yuan paid every third
// year buys.
ProductDecl hongfu() {
    ProductDecl d = Product(kRenshou, "TrenshouhongfuFm", {"鸿福相伴两全保险(分红型)"}, "鸿福相伴两全保险(分红型)",
                            DialogKind::InputsOnly);
    ControlDecl premium = PremiumEdit(AmountEdit(QStringLiteral("保费(元)：")));
    premium.hint = QStringLiteral("输入想交的保费");
    d.controls = {PayMethodCombo({"每3年交"}), PayTermCombo({"至70岁"}), InsuTermCombo({"保至70岁"}), premium};
    d.checks = {AgeAtMost(55, "被保险人的年龄已经超过了购买年龄(55岁)。")};
    d.requiredMessage = QStringLiteral("请输入保费！");
    d.key = PayMethodText;
    d.table = AgeKeySexTable("Tbhongfu");
    d.premium = [](const Quote& q) { return q.amount(); };
    auto sum = [](const Quote& q) { return q.amount() / 1000 * q.rate; };
    d.record = [sum](const Quote& q, TInsuRec& rec) { rec.Amount = FormatText("%0.2f", {sum(q)}); };
    d.benefits = {Item("满期保险金：%f元(70岁时)", [sum](const Quote& q) { return Args{sum(q)}; }),
                  Item("身故保险金：%f元", [sum](const Quote& q) { return Args{sum(q)}; }), Item(kDividend)};
    // The premium is paid every third year up to 70, from the first.
    d.flows = [sum](const Quote& q, const TInsuRec& r) {
        LineFlows f = Flows(r, {AtMaturity(sum(q)), Level(Risk::Death, sum(q))});
        f.premiums = {q.amount(), 1, Premiums::Span::ToAge, 70, 3};
        return f;
    };
    return d;
}

QVector<ProductDecl> build() {
    return {
        qianxi(),   hongshou(),     hongxiang(),  yingcai(),         xianghe(),          kangning(),
        kangningdingqi(), songbo(), songhe(),     hongfu99(),        shengminglvyin(),   hongsheng(),
        hongrui(),  Hongtai::Declaration(),       hongxing(),        hongyun(),          kangningzhongji(),
        hongfu(),   nvxingA(),      nvxingB(),    zinvA(),           zinvB(),            shaoerliangquan(),
        fujiayiwai(), fujiayiwaiyiliao(), fujiazhuyuan(), fujiazhuyuanjintie(), fujiayiwaijintie(),
    };
}

}  // namespace

const QVector<ProductDecl>& RenshouCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

}  // namespace Products
