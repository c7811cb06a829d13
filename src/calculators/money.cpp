/*
 * Converts between text, computed long double values and Money's ten-thousandth units. Both
 * Money::parse and parseNumber check their text with splitDecimal. Parse builds units digit by
 * digit with overflow checks, fromUnitsValue rounds to a whole unit and range-checks, and the text
 * methods print through unsigned magnitudes. Addition and subtraction throw MoneyRangeError on
 * overflow.
 */
#include "calculators/money.h"

#include <QtNumeric>
#include <cmath>
#include <limits>

MoneyRangeError::MoneyRangeError() : std::range_error("计算结果超出了金额的范围。") {}

namespace {

// 2^63 is exact in long double (and in double), the first value past the range.
constexpr long double kLimit = 9223372036854775808.0L;

// Digits are kept as text so parse can build the units exactly, with no floating point.
struct Decimal {
    bool negative = false;
    QString whole;
    QString fraction;
};

// Splits "  -12.345 " into its parts; nullopt unless it is a plain decimal number.
std::optional<Decimal> splitDecimal(const QString& text) {
    const QString t = text.trimmed();
    Decimal d;
    int i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) d.negative = t[i++] == '-';
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
        } else if (c >= '0' && c <= '9') {
            (point ? d.fraction : d.whole) += c;
        } else {
            return std::nullopt;
        }
    }
    // An empty text, a lone sign or a lone "." fails; "5." and ".5" pass.
    if (d.whole.isEmpty() && d.fraction.isEmpty()) return std::nullopt;
    return d;
}

}  // namespace

Money Money::fromValue(long double yuan) { return fromUnitsValue(yuan * kScale); }

// The bounds admit exactly -2^63, the qint64 minimum, and reject 2^63.
Money Money::fromUnitsValue(long double units) {
    if (!std::isfinite(units)) throw MoneyRangeError();
    const long double r = std::nearbyint(units);  // the default rounding mode: ties to even
    if (r >= kLimit || r < -kLimit) throw MoneyRangeError();
    return Money(static_cast<qint64>(r));
}

// Example "12.34567": the whole part gives 120000, the first four decimals add 3456 for 123456,
// and the fifth digit 7 rounds up to 123457. "0.00015" gives 1, odd, so the tie goes up to 2;
// "0.00005" stays 0.
std::optional<Money> Money::parse(const QString& text) {
    const std::optional<Decimal> d = splitDecimal(text);
    if (!d) return std::nullopt;
    qint64 units = 0;
    for (QChar c : d->whole) {
        if (qMulOverflow(units, qint64(10), &units) || qAddOverflow(units, qint64(c.unicode() - '0'), &units))
            return std::nullopt;
    }
    if (qMulOverflow(units, kScale, &units)) return std::nullopt;
    const QString frac = d->fraction;
    qint64 f = 0;
    for (int k = 0; k < 4; ++k) f = f * 10 + (k < frac.size() ? frac[k].unicode() - '0' : 0);
    if (qAddOverflow(units, f, &units)) return std::nullopt;
    // Digits past the fourth decide the rounding: above one half up, exactly one half to even.
    if (frac.size() > 4) {
        const QChar first = frac[4];
        bool restNonZero = false;
        for (int k = 5; k < frac.size(); ++k) restNonZero |= frac[k] != '0';
        const bool up = first > '5' || (first == '5' && (restNonZero || (units % 2) != 0));
        if (up && qAddOverflow(units, qint64(1), &units)) return std::nullopt;
    }
    // units is at most the qint64 maximum here, so its negation cannot overflow; -2^63 itself is
    // never produced.
    return Money(d->negative ? -units : units);
}

// C++ % keeps the sign of units_, so halves round away from zero: 12350 gives rem 50 and becomes
// 12400, and -12350 gives rem -50 and becomes -12400.
Money Money::roundedToFen() const {
    const qint64 rem = units_ % 100;
    // Cannot overflow: the range ends at ...807 and ...808, short of a rounding step.
    const qint64 step = rem >= 50 ? 100 : rem <= -50 ? -100 : 0;
    return Money(units_ - rem + step);
}

QString Money::text() const {
    const bool negative = units_ < 0;
    // Unsigned subtraction takes the magnitude of -2^63 without overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(units_) : quint64(units_);
    QString s = QString::number(magnitude / kScale);
    const quint64 frac = magnitude % kScale;
    if (frac != 0) {
        // Example 10500: frac 500 pads to "0500", loses its trailing zeros and prints "1.05".
        QString digits = QString::number(frac).rightJustified(4, '0');
        while (digits.endsWith('0')) digits.chop(1);
        s += '.' + digits;
    }
    return negative ? '-' + s : s;
}

QString Money::twoDecimalsText() const {
    // Example -12350 rounds to -12400, which is -124 fen and prints "-1.24".
    const qint64 fen = roundedToFen().units() / 100;
    const quint64 magnitude = fen < 0 ? quint64(0) - quint64(fen) : quint64(fen);
    return QStringLiteral("%1%2.%3")
        .arg(fen < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

Money operator+(Money a, Money b) {
    qint64 r;
    if (qAddOverflow(a.units_, b.units_, &r)) throw MoneyRangeError();
    return Money(r);
}

Money operator-(Money a, Money b) {
    qint64 r;
    if (qSubOverflow(a.units_, b.units_, &r)) throw MoneyRangeError();
    return Money(r);
}

std::optional<double> parseNumber(const QString& text) {
    if (!splitDecimal(text)) return std::nullopt;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // A long enough digit string converts to infinity and is refused here.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}
