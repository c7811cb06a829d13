/*
 * Declares the 松鹤延年 product for the Taikang catalogue and holds its pricing helpers. Plan gives
 * the premium of one unit and the number of payments, and Payout turns the sum insured plus all
 * premiums into an instalment through a fixed factor table. computePayout runs as the
 * declaration's payout step: it reads the units, stores "sum" and "payout" in the session's values
 * and writes the result label. The record, benefit and flow lambdas read those stored values back,
 * so they depend on computePayout having run for the same session. onChange locks the get-term
 * combo while the lump-sum method is chosen.
 */
#include "products/taikang/songheyannian.h"

#include "plan/money_text.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {
namespace Songheyannian {

namespace {
const QString kSingle = QStringLiteral("趸交");


// Units, sum insured, premiums and payout from the sum one unit buys; shown in MonLab.
std::optional<Message> computePayout(ProductSession& s, Quote& q) {
    const QString typed = s.text("edNum");
    const auto units = ParseInteger(typed);
    // Text that does not parse as an integer is reported as a conversion error that carries the
    // typed text, and nothing is priced.
    if (!units) return ErrorMessage(ConversionError(typed));
    // Zero units buy nothing: asked for like an empty quantity elsewhere.
    if (*units <= 0) return PromptMessage(QStringLiteral("请输入购买份数！"), QStringLiteral("edNum"));
    // Worked example: annual payment with pay-term index 1 gives {500, 20}, so 3 units cost 3 ×
    // 500 × 20 = 30000 in premiums over the term.
    const PremiumPlan plan = Plan(SinglePremium(s), s.index("cbPayTerm"));
    // q.rate is the table figure for one unit, so the sum grows linearly with the units: 3 units
    // at a rate of 4000 give 12000.
    const double sum = static_cast<double>(*units) * q.rate;
    const double premiums = static_cast<double>(*units) * plan.perUnit * plan.payments;
    const double payout = Payout(sum, premiums, s.index("cbGetMethod"), s.index("cbGetTerm"));
    // The premium lambda multiplies q.A by the per-unit premium, so q.A must hold the unit count
    // that is set here.
    q.A = *units;
    s.values["sum"] = sum;
    s.values["payout"] = payout;
    s.state("MonLab").text = QStringLiteral("--> ") + TwoDecimalsText(payout) + QStringLiteral("元");
    return std::nullopt;
}
}  // namespace

// The pay-term index counts only for annual payment. Index 1 (20年) gives 500 a unit over 20
// payments. Any other index, including -1, gives 1000 over 10. A single premium is 5000, paid
// once.
PremiumPlan Plan(bool isSingle, int payTermIndex) {
    if (isSingle) return {5000, 1};
    return payTermIndex == 1 ? PremiumPlan{500, 20} : PremiumPlan{1000, 10};
}

// For the table branch, the whole amount is taken per thousand and multiplied by a factor: row by
// method, column by term. Worked example: sum 10000 plus premiums 10000, yearly for 10 years:
// 20000 / 1000 × 108.14 = 2162.8.
double Payout(double sumInsured, double totalPremiums, int getMethod, int getTerm) {
    static const double factors[2][3] = {{108.14, 60.06, 44.3}, {9.1, 5.06, 3.73}};
    // Method 2 (一次性), or a term index outside 0..2 such as the -1 that onChange sets, pays the
    // whole sum plus premiums with no factor.
    if (getMethod == 2 || getTerm < 0 || getTerm > 2) return sumInsured + totalPremiums;
    return (sumInsured + totalPremiums) / 1000 * factors[getMethod][getTerm];
}

ProductDecl Declaration() {
    ProductDecl d;
    d.company = 1;
    d.dialogClass = QStringLiteral("TsongheyannianFm");
    d.pickerNames = {QStringLiteral("松鹤延年两全保险(分红型)")};
    d.insuName = QStringLiteral("松鹤延年两全保险(分红型)");
    d.caption = QStringLiteral("松鹤延年(分红型)");
    d.kind = DialogKind::Special;
    d.controls = {DigitsEdit("edNum", "购买份数：", 5, true, "份", "1"),
                  Combo("cbInsuTerm", "保险期间：", {"保至55岁", "保至60岁", "保至65岁", "保至70岁"}),
                  Combo("cbPayMethod", "交费方式：", {"年交", "趸交"}),
                  Combo("cbPayTerm", "交费期间：", {"10年", "20年"}),
                  Combo("cbGetMethod", "领取方式：", {"年领", "月领", "一次性"}),
                  Combo("cbGetTerm", "领取期间：", {"10年", "20年", "30年"}),
                  Link("MonLab1", "满期生存金领取金额", "此处不含应领红利，请详见利益演示表。"),
                  Result("MonLab")};
    d.singlePremiumSwitch = true;
    // Only cbGetMethod changes are handled. Choosing lump sum clears the term (index -1) and
    // disables it. Choosing another method selects the first term again and re-enables the combo.
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control != QLatin1String("cbGetMethod")) return;
        const bool lump = s.index("cbGetMethod") == 2;
        s.setIndex("cbGetTerm", lump ? -1 : 0);
        s.setEnabled("cbGetTerm", !lump);
    };
    d.checks = {AgeBetween(10, 64, QStringLiteral("被保险人的年龄已经超过了购买年龄(64岁)或不到购买年龄(10岁)。"))};
    d.requiredControl.clear();  // the units are read with the payout, after the rate
    d.keyRule = KeyRule::K2;
    // The rate row is chosen by the insured's age, the insurance term taken from cbInsuTerm, the
    // key column PayMethod and sex, so the same units price differently for each insured.
    d.table = {QStringLiteral("Tbsongheyannian"),
               {AgeColumn(), ControlColumn(QStringLiteral("InsuTerm"), QStringLiteral("cbInsuTerm")),
                KeyColumnNamed(QStringLiteral("PayMethod")), SexColumn()}};
    // The chosen insurance term is placed before the age-based refusal text, so the agent sees
    // which term the age failed for.
    d.refusal = [](const ProductSession& s, const QString& key) {
        return QStringLiteral("在") + s.text("cbInsuTerm") + QStringLiteral("情况下：") + RefusalText(s.insuredAge(), key);
    };
    d.payout = {QStringLiteral("MonLab1"), QStringLiteral("MonLab"), computePayout};
    // This is the premium of one payment only; the payment count does not enter. Worked example: 3
    // units, annual, 10年 gives 3 × 1000 = 3000.
    d.premium = [](const Quote& q) {
        return static_cast<double>(q.A) * Plan(SinglePremium(q.session), q.session.index("cbPayTerm")).perUnit;
    };
    d.record = [](const Quote& q, TInsuRec& rec) {
        // The sum is written with no decimals. Under a single premium there is no pay term, and
        // the method becomes 趸交.
        rec.Amount = FixedText(q.session.values.value("sum"), 0);
        rec.PayTerm = SinglePremium(q.session) ? QString() : q.session.text("cbPayTerm");
        rec.PayMethod = SinglePremium(q.session) ? kSingle : QStringLiteral("年交");
    };
    d.benefits = {[](const Quote& q) {
                      const ProductSession& s = q.session;
                      const QString sentence =
                          InstalmentSentence(LeadingNumber(s.text("cbInsuTerm")), s.index("cbGetMethod"),
                                         LeadingNumber(s.text("cbGetTerm")), s.values.value("payout"));
                      return FormatText("满期生存金%s。(此处不含应领红利，详见利益演示表)", {sentence});
                  },
                  [](const Quote& q) { return FormatText("身故保险金%f元+所交保费", {q.session.values.value("sum")}); },
                  Item(QStringLiteral("每年从保险公司领取红利(利率由公司每年宣布)"))};
    // The payout the label shows: yearly, monthly (twelve a year) or once at the start age;
    // the cover lasts until the last instalment. Death before the start age pays the sum and the premiums.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        const ProductSession& s = q.session;
        const int start = LeadingNumber(s.text("cbInsuTerm"));
        const int method = s.index("cbGetMethod");
        // A lump sum counts as one year of payout. Worked example: start 60 with a 20-year term
        // covers to 60 + 20 − 1 = 79; a lump sum covers to 60.
        const int years = method == 2 ? 1 : LeadingNumber(s.text("cbGetTerm"));
        const double payout = s.values.value("payout");
        const double sum = s.values.value("sum");
        Illustration::LineFlows f = Flows(r, {});
        f.cover = {Illustration::Cover::Kind::ToAge, start + years - 1};
        if (method == 2) f.add(Illustration::AtAges(Illustration::Risk::Pension, payout, {start}));
        else f.add(Illustration::Annuity(Illustration::Risk::Pension, method == 1 ? 12 * payout : payout, start, years));
        // Both death benefits stop at the start age; after that only the pension flow remains.
        f.add(Illustration::Level(Illustration::Risk::Death, sum).until(start));
        f.add(Illustration::ReturnOfPremiums(Illustration::Risk::Death).until(start));
        return f;
    };
    return d;
}

}  // namespace Songheyannian
}  // namespace Products
