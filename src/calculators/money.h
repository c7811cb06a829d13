#pragma once
// The calculators' money: a signed 64-bit count of ten-thousandths of a yuan. Arithmetic runs
// in long double on these values; every store back rounds to the nearest ten-thousandth,
// ties to even, so floating noise never reaches a shown figure.
#include <QString>
#include <QtGlobal>
#include <optional>
#include <stdexcept>

// Thrown when a result does not fit the money range (or is not a number at all); the windows
// show it in an error box like any other run-time failure.
class MoneyRangeError : public std::range_error {
public:
    MoneyRangeError();
};

class Money {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    static constexpr Money fromYuan(qint64 yuan) { return Money(yuan * kScale); }
    // Stores a computed value in yuan (rounded to 1/10000, ties to even).
    static Money fromValue(long double yuan);
    // Stores a computed count of ten-thousandths (rounded to a whole one, ties to even).
    static Money fromUnitsValue(long double units);

    // Text to money: optional blanks around, an optional sign, digits with at most one point.
    // Digits beyond the fourth decimal round to even. nullopt for anything else or out of range.
    static std::optional<Money> parse(const QString& text);

    constexpr qint64 units() const { return units_; }
    long double value() const { return static_cast<long double>(units_) / kScale; }
    double toDouble() const { return static_cast<double>(value()); }

    // Two decimals, halves away from zero (the deposit kernels' final rounding).
    Money roundedToFen() const;
    // The shortest general form: up to four decimals, no trailing zeros, no trailing point.
    QString text() const;
    // Always two decimals, after rounding to the fen ("1234.50").
    QString twoDecimalsText() const;

    friend constexpr bool operator==(Money a, Money b) { return a.units_ == b.units_; }
    friend constexpr bool operator!=(Money a, Money b) { return a.units_ != b.units_; }
    friend constexpr bool operator<(Money a, Money b) { return a.units_ < b.units_; }
    friend constexpr bool operator<=(Money a, Money b) { return a.units_ <= b.units_; }
    friend constexpr bool operator>(Money a, Money b) { return a.units_ > b.units_; }
    friend constexpr bool operator>=(Money a, Money b) { return a.units_ >= b.units_; }
    friend Money operator+(Money a, Money b);
    friend Money operator-(Money a, Money b);

private:
    constexpr explicit Money(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

// A plain number in the same text grammar as Money::parse (rates, months).
std::optional<double> parseNumber(const QString& text);
