#include "products/taiping/shoubinanshan.h"

#include "plan/money_text.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {
namespace Shoubinanshan {

namespace {
const QString kSingle = QStringLiteral("趸交");


// Premiums are paid up to the end age: the pay term stands at the insurance term's place.
void followInsuTerm(ProductSession& s) { s.setIndex("cbPayTerm", SinglePremium(s) ? -1 : s.index("cbInsuTerm")); }

// The link and OK alike: the pension from the sum insured, shown in MonLab.
std::optional<Message> computePension(ProductSession& s, Quote&) {
    const QString typed = s.text("edInsuAmount").trimmed();
    const Message asked = PromptMessage(QStringLiteral("请输入保额！"), QStringLiteral("edInsuAmount"));
    if (typed.isEmpty()) return asked;
    const auto amount = ParseInteger(typed);
    if (!amount) return ErrorMessage(ConversionError(typed));
    if (*amount <= 0) return asked;  // zero buys no pension: asked for like an empty field
    const double pension = Pension(*amount, s.index("cbGetMethod"), s.index("cbGetTerm"));
    s.values["pension"] = pension;
    s.state("MonLab").text = QStringLiteral("--> ") + TwoDecimalsText(pension) + QStringLiteral("元");
    return std::nullopt;
}

// The oldest insured each end age takes: ten years before it.
std::optional<Message> entryAge(const ProductSession& s) {
    const QString term = s.text("cbInsuTerm");
    const int highest = LeadingNumber(term) - 10;
    if (s.insuredAge() <= highest) return std::nullopt;
    return ErrorMessage(QStringLiteral("被保险人的年龄在%1情况下超过了购买年龄(%2岁)。").arg(term).arg(highest));
}
}  // namespace

double Pension(qint64 sumInsured, int getMethod, int getTerm) {
    static const double factors[2][5] = {{210, 111.5, 78.8, 62.6, 53}, {17.7, 9.4, 6.64, 5.28, 4.46}};
    if (getMethod == 2 || getMethod < 0 || getTerm < 0 || getTerm > 4) return static_cast<double>(sumInsured);
    return static_cast<double>(sumInsured) / 1000 * factors[getMethod][getTerm];
}

ProductDecl Declaration() {
    ProductDecl d = Product(2, "TfujiayanglaoFm", {"寿比南山附加养老保险(分红型)"}, "寿比南山附加养老两全保险(分红型)",
                            DialogKind::Special);
    d.caption = QStringLiteral("寿比南山附加养老两全(分红型)");
    d.controls = {AmountEdit(),
                  InsuTermCombo({"保至45岁", "保至50岁", "保至55岁", "保至60岁", "保至65岁", "保至70岁", "保至75岁"}),
                  PayMethodCombo({"年交", "趸交"}),
                  PayTermCombo({"至45岁", "至50岁", "至55岁", "至60岁", "至65岁", "至70岁", "至75岁"}),
                  Combo("cbGetMethod", "领取方式：", {"年领", "月领", "趸领"}),
                  Combo("cbGetTerm", "领取年期：", {"5年", "10年", "15年", "20年", "25年"}),
                  Link("MonLab1", "满期养老金领取金额", "单击即可查看到当前情况下满期养老金的领取金额"),
                  Result("MonLab")};
    d.onShow = [](ProductSession& s) { s.setEnabled("cbPayTerm", false); };
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control == QLatin1String("cbInsuTerm") || control == QLatin1String("cbPayMethod")) followInsuTerm(s);
        if (control == QLatin1String("cbGetMethod")) {
            const bool once = s.index("cbGetMethod") == 2;
            s.setIndex("cbGetTerm", once ? -1 : 0);
            s.setEnabled("cbGetTerm", !once);
        }
    };
    d.checks = {entryAge};
    d.key = [](const ProductSession& s) { return SinglePremium(s) ? kSingle : QStringLiteral("年交") + s.text("cbPayTerm"); };
    d.table = {QStringLiteral("Tbfujiayanglao"),
               {AgeColumn(), ControlColumn(QStringLiteral("InsuTerm"), QStringLiteral("cbInsuTerm")),
                KeyColumnNamed(QStringLiteral("PayMethod")), SexColumn()}};
    d.refusal = [](const ProductSession& s, const QString& key) {
        return QStringLiteral("在") + s.text("cbInsuTerm") + QStringLiteral("情况下：") + RefusalText(s.insuredAge(), key);
    };
    d.payout = {QStringLiteral("MonLab1"), QStringLiteral("MonLab"), computePension, false};
    d.premium = FeeTimesAOver(1000);
    d.benefits = {[](const Quote& q) {
                      const ProductSession& s = q.session;
                      const QString sentence =
                          InstalmentSentence(LeadingNumber(s.text("cbInsuTerm")), s.index("cbGetMethod"),
                                          LeadingNumber(s.text("cbGetTerm")), s.values.value("pension"));
                      return FormatText("满期养老金%s", {sentence});
                  },
                  Item(QStringLiteral("保险期内身故返还所交保险费及每年2.5%利息")),
                  Item(QStringLiteral("每年从保险公司领取红利(利率由公司每年宣布)"))};
    // The pension the label shows, from the end age of the term: yearly, monthly (twelve a
    // year) or once. The line lasts until the last instalment, which it promises in total: a
    // death once paying pays the instalments still due. Death within the term returns the
    // premiums with 2.5% a year.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        using namespace Illustration;
        const ProductSession& s = q.session;
        const int start = LeadingNumber(s.text("cbInsuTerm"));
        const int method = s.index("cbGetMethod");
        const int years = method == 2 ? 1 : LeadingNumber(s.text("cbGetTerm"));
        const double pension = s.values.value("pension");
        LineFlows f = Flows(r, {});
        f.cover = {Cover::Kind::ToAge, start + years - 1};
        if (method == 2) f.add(AtAges(Risk::Pension, pension, {start}));
        else f.add(Annuity(Risk::Pension, method == 1 ? 12 * pension : pension, start, years).guaranteed(years));
        f.add(ReturnOfPremiums(Risk::Death).growingBy(0.025).until(start));
        return f;
    };
    return d;
}

}  // namespace Shoubinanshan
}  // namespace Products
