/*
 * Pure helpers shared by the product dialogs: ComposeKey turns pay-method, pay-term and
 * insurance-term texts into a rate-table key, PayModeFactor picks a pay-mode multiplier,
 * FormatText and Li build benefit items, and ParseInteger and ParseFen check typed amounts. None
 * of them keeps state, so they can be called in any order; FormatText throws std::invalid_argument
 * when a template and its arguments disagree.
 */
#include "products/product_rules.h"

#include "plan/money_text.h"

#include <QRegularExpression>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace Products {

namespace {
const QString kAnnual = QStringLiteral("年交");
const QString kSingle = QStringLiteral("趸交");
const QString kLifelong = QStringLiteral("终身交费");

bool inYears(const QString& payTerm) {
    static const QRegularExpression re(QStringLiteral("^\\d+年$"));
    return re.match(payTerm).hasMatch();
}
}  // namespace

QString ComposeKey(KeyRule rule, const KeyInputs& in, const KeyOptions& options) {
    switch (rule) {
    case KeyRule::None:
        return QString();
    // Any pay method other than empty or 年交 keys as 趸交. Otherwise the item index sets the word
    // order: with the default k1AgeItemsFrom of 3, index 1 "20年" gives "20年年交" and index 3 "到55岁"
    // gives "年交到55岁". A cleared pay term, index -1, counts as a year item.
    case KeyRule::K1:
        if (!in.payMethod.isEmpty() && in.payMethod != kAnnual) return kSingle;
        return in.payTermIndex < options.k1AgeItemsFrom ? in.payTerm + kAnnual : kAnnual + in.payTerm;
    case KeyRule::K2:
        return in.payMethod == kSingle ? kSingle : in.payTerm + kAnnual;
    case KeyRule::K3:
        if (in.payMethod == kLifelong) return kLifelong;
        return in.payMethod == kSingle ? kSingle : in.payTerm + kAnnual;
    case KeyRule::K4:
        return in.insuTerm + in.payMethod;
    case KeyRule::K5:
        if (!options.k5SingleItem.isEmpty() && in.payMethod == options.k5SingleItem) return in.payMethod;
        return in.payTerm + in.payMethod;
    case KeyRule::K6:
        return in.insuTerm + (in.payMethod == kSingle ? kSingle : kAnnual);
    case KeyRule::K7:
        if (in.payMethod == kSingle) return kSingle;
        return inYears(in.payTerm) ? in.payTerm + kAnnual : in.payTerm;
    case KeyRule::K8:
        return in.payMethod == kSingle ? kSingle : kAnnual;
    case KeyRule::InsuTerm:
        return in.insuTerm;
    }
    // Reached only for a KeyRule value outside the enumerators, and it gives the same empty key as
    // None.
    return QString();
}

// Any other text, including 年交, 趸交 and the empty text of a dialog without cbPayMethod, multiplies
// by 1.0.
double PayModeFactor(const FactorSet& set, const QString& payMethod) {
    if (payMethod == QStringLiteral("半年交")) return set.halfYear;
    if (payMethod == QStringLiteral("季交")) return set.quarter;
    if (payMethod == QStringLiteral("月交")) return set.month;
    return 1.0;
}

// Multiplies before dividing so the percentage survives integer division; the remainder is
// dropped, so 199 × 50% is 99.
qint64 PercentOf(qint64 amount, int percent) { return amount * percent / 100; }

QString FormatText(const QString& templ, const QVector<FormatArg>& args) {
    QString out;
    int next = 0;
    auto take = [&](FormatArg::Kind kind, const char* directive) -> const FormatArg& {
        if (next >= args.size())
            throw std::invalid_argument(std::string("missing argument for ") + directive + " in " +
                                        templ.toStdString());
        const FormatArg& a = args[next++];
        if (a.kind != kind)
            throw std::invalid_argument(std::string("wrong argument kind for ") + directive + " in " +
                                        templ.toStdString());
        return a;
    };
    for (int i = 0; i < templ.size(); ++i) {
        const QChar c = templ[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // Directives are recognised from the text after the %: "%0.2f" advances i by 4, the
        // one-letter forms by 1. A lone % at the end or an unknown letter such as %x throws.
        // Example: "保额%d元，%s" with {5000, "终身"} gives "保额5000元，终身".
        const QStringView rest = QStringView(templ).mid(i + 1);
        if (rest.startsWith(QLatin1String("%"))) {
            out += '%';
            i += 1;
        } else if (rest.startsWith(QLatin1String("d"))) {
            out += QString::number(take(FormatArg::Kind::Integer, "%d").integer);
            i += 1;
        } else if (rest.startsWith(QLatin1String("s"))) {
            out += take(FormatArg::Kind::Text, "%s").text;
            i += 1;
        } else if (rest.startsWith(QLatin1String("f"))) {
            out += TwoDecimalsText(take(FormatArg::Kind::Float, "%f").number);
            i += 1;
        } else if (rest.startsWith(QLatin1String("0.2f"))) {
            out += TwoDecimalsText(take(FormatArg::Kind::Float, "%0.2f").number);
            i += 4;
        } else {
            throw std::invalid_argument("unsupported format in " + templ.toStdString());
        }
    }
    // Extra arguments are a fault too: a template with one %d that is given two arguments throws
    // here.
    if (next != args.size())
        throw std::invalid_argument("unused arguments for " + templ.toStdString());
    return out;
}

QString Li(const QString& text) { return QStringLiteral("<li>") + text + QStringLiteral("</li>"); }

std::optional<qint64> ParseInteger(const QString& text) {
    // An optional sign, then ASCII digits only (no spaces, no other scripts' digits).
    const int start = (!text.isEmpty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // An empty text or a bare sign leaves no digits and fails here.
    if (start == text.size()) return std::nullopt;
    for (int i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    // Values outside int, such as "3000000000", are refused even though qint64 could hold them.
    // Too many digits for qint64 make toLongLong fail.
    if (!ok || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return std::nullopt;
    return v;
}

std::optional<qint64> ParseFen(const QString& text) {
    // Both parts are optional digits, so "5." gives 500 and ".5" gives 50. A lone "." has two
    // empty captures and is refused below. "1.234" does not match at all.
    static const QRegularExpression re(QStringLiteral("^([0-9]*)(?:\\.([0-9]{0,2}))?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString yuan = m.captured(1);
    const QString fen = m.captured(2);
    if (yuan.isEmpty() && fen.isEmpty()) return std::nullopt;
    bool ok = true;
    const qint64 whole = yuan.isEmpty() ? 0 : yuan.toLongLong(&ok);
    if (!ok || whole > std::numeric_limits<int>::max()) return std::nullopt;
    // A single decimal is padded on the right: "3095.1" gives fen "10", 309510 in all.
    const qint64 cents = fen.isEmpty() ? 0 : fen.leftJustified(2, '0').toLongLong();
    return whole * 100 + cents;
}

QString MoneyError(const QString& text) {
    return QStringLiteral("“%1”不是有效的金额(最多两位小数)。").arg(text);
}

QString ConversionError(const QString& text) {
    return QStringLiteral("“%1”不是有效的整数值。").arg(text);
}

QString RefusalText(int age, const QString& key) {
    return QString::number(age) + QStringLiteral("岁不能") + key;
}

}  // namespace Products
