#include "products/taikang/songheyannian.h"

#include "plan/money_text.h"

#include "products/product_session.h"

namespace Products {
namespace Songheyannian {

namespace {
const QString kSingle = QStringLiteral("趸交");

int leadingNumber(const QString& text) {
    int n = 0;
    bool seen = false;
    for (QChar c : text) {
        if (c.isDigit()) {
            n = n * 10 + c.digitValue();
            seen = true;
        } else if (seen) {
            break;
        }
    }
    return n;
}

bool single(const ProductSession& s) { return s.text("cbPayMethod") == kSingle; }

QString payMethodKey(const ProductSession& s) {
    return single(s) ? kSingle : s.text("cbPayTerm") + QStringLiteral("年交");
}

std::optional<double> unitFee(const ProductSession& s) {
    return LookupRate(s.companyIndex(),
                      QStringLiteral("Select * From Tbsongheyannian Where (Age=?) and (InsuTerm=?) and "
                                     "(PayMethod=?) and (Sex=?)"),
                      {s.insuredAge(), s.text("cbInsuTerm"), payMethodKey(s), s.insuredSex()},
                      QStringLiteral("Fee"));
}

Message refusal(const ProductSession& s) {
    return PromptMessage(QStringLiteral("在") + s.text("cbInsuTerm") + QStringLiteral("情况下：") +
                         RefusalText(s.insuredAge(), payMethodKey(s)));
}

// Payout steps 3 to 5: units, sum insured, premiums, payout; shown in MonLab.
std::optional<Message> computePayout(ProductSession& s, double fee) {
    const QString typed = s.text("edNum");
    const auto units = ParseInteger(typed);
    if (!units) return ErrorMessage(ConversionError(typed));
    const PremiumPlan plan = Plan(single(s), s.index("cbPayTerm"));
    const double sum = static_cast<double>(*units) * fee;
    const double premiums = static_cast<double>(*units) * plan.perUnit * plan.payments;
    const double payout = Payout(sum, premiums, s.index("cbGetMethod"), s.index("cbGetTerm"));
    s.values["units"] = static_cast<double>(*units);
    s.values["sum"] = sum;
    s.values["payout"] = payout;
    s.state("MonLab").text = QStringLiteral("--> ") + TwoDecimalsText(payout) + QStringLiteral("元");
    return std::nullopt;
}
}  // namespace

PremiumPlan Plan(bool isSingle, int payTermIndex) {
    if (isSingle) return {5000, 1};
    return payTermIndex == 1 ? PremiumPlan{500, 20} : PremiumPlan{1000, 10};
}

double Payout(double sumInsured, double totalPremiums, int getMethod, int getTerm) {
    static const double factors[2][3] = {{108.14, 60.06, 44.3}, {9.1, 5.06, 3.73}};
    if (getMethod == 2 || getTerm < 0 || getTerm > 2) return sumInsured + totalPremiums;
    return (sumInsured + totalPremiums) / 1000 * factors[getMethod][getTerm];
}

QString PayoutSentence(int startAge, int getMethod, int getYears, double payout) {
    const QString amount = TwoDecimalsText(payout);
    if (getMethod == 2) return amount + QStringLiteral("元，") + QString::number(startAge) + QStringLiteral("岁时一次性领取");
    const int instalments = getMethod == 1 ? 12 * getYears : getYears;
    return amount + (getMethod == 1 ? QStringLiteral("元/月，从") : QStringLiteral("元/年，从")) +
           QString::number(startAge) + QStringLiteral("岁领至") + QString::number(startAge + getYears - 1) +
           QStringLiteral("岁，共领取") + TwoDecimalsText(payout * instalments) + QStringLiteral("元");
}

Outcome Click(ProductSession& s, const QString& control) {
    Outcome out;
    if (control != QLatin1String("MonLab1")) return out;
    const auto fee = unitFee(s);
    if (!fee) return out;
    if (*fee == 0.0) {
        out.message = refusal(s);
        return out;
    }
    out.message = computePayout(s, *fee);
    return out;
}

Outcome Ok(ProductSession& s) {
    Outcome out;
    if (s.insuredAge() < 10 || s.insuredAge() > 64) {
        out.message = ErrorMessage(QStringLiteral("被保险人的年龄已经超过了购买年龄(64岁)或不到购买年龄(10岁)。"));
        return out;
    }
    const auto fee = unitFee(s);
    if (!fee) {
        out.closePicker = true;
        return out;
    }
    if (*fee == 0.0) {
        out.message = refusal(s);
        return out;
    }
    if (auto m = computePayout(s, *fee)) {
        out.message = *m;
        return out;
    }

    const double sum = s.values["sum"];
    const double payout = s.values["payout"];
    const PremiumPlan plan = Plan(single(s), s.index("cbPayTerm"));
    const QString sentence = PayoutSentence(leadingNumber(s.text("cbInsuTerm")), s.index("cbGetMethod"),
                                            leadingNumber(s.text("cbGetTerm")), payout);
    TInsuRec rec;
    rec.InsuName = QStringLiteral("松鹤延年两全保险(分红型)");
    rec.Amount = QString::asprintf("%0.0f", sum);
    rec.InsuTerm = s.text("cbInsuTerm");
    rec.PayTerm = single(s) ? QString() : s.text("cbPayTerm");
    rec.PayMethod = single(s) ? kSingle : QStringLiteral("年交");
    rec.Fee = s.values["units"] * plan.perUnit;
    rec.Benefit = Li(FormatText("满期生存金%s。(此处不含应领红利，详见利益演示表)", {sentence})) +
                  Li(FormatText("身故保险金%f元+所交保费", {sum})) +
                  Li(QStringLiteral("每年从保险公司领取红利(利率由公司每年宣布)"));
    rec.InsuChar = QStringLiteral("22");
    out.lines << rec;
    out.closePicker = true;
    return out;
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
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control != QLatin1String("cbGetMethod")) return;
        const bool lump = s.index("cbGetMethod") == 2;
        s.setIndex("cbGetTerm", lump ? -1 : 0);
        s.setEnabled("cbGetTerm", !lump);
    };
    d.requiredControl = QStringLiteral("edNum");
    d.customOk = Ok;
    d.onClick = Click;
    return d;
}

}  // namespace Songheyannian
}  // namespace Products
