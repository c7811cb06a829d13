/*
 * Computes maturity totals for lump-sum and monthly instalment renminbi deposits, and the deposit
 * needed to reach a wanted total. taxationOf picks one of three tax cases from the tax start and
 * the maturity date. Each kernel then evaluates a simple-interest formula in ten-thousandths as a
 * long double and stores it once through storeTotal. The term tables turn list positions into term
 * codes, months and default rate texts for the savings window. DepositAmountFor calls DepositTotal
 * again and again, doubling and then bisecting over whole fen.
 */
#include "calculators/deposit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr long double kTaxShare = 0.2L;  // the interest tax: 20 % of the interest

// Which rule applies to a deposit.
enum class Taxation { None, Full, Part };

// None when no tax is deducted or the deposit matures before the tax start. Full when it starts
// strictly after it. Part otherwise, which includes a start exactly at that midnight.
Taxation taxationOf(bool deductTax, const QDateTime& start, double months) {
    const QDateTime taxStart = InterestTaxStart();
    if (!deductTax || taxStart > MaturityDate(start, int(months))) return Taxation::None;
    if (start > taxStart) return Taxation::Full;
    return Taxation::Part;
}

// The kernels round twice: the store into money (to 1/10000) and then to the fen.
Money storeTotal(long double totalUnits) { return Money::fromUnitsValue(totalUnits).roundedToFen(); }
}  // namespace

QDateTime InterestTaxStart() { return QDateTime(QDate(1999, 11, 1), QTime(0, 0)); }

QDateTime MaturityDate(const QDateTime& start, int months) { return start.addMonths(months); }

std::uint16_t TaxedDays360(int months, const QDateTime& startDate) {
    const QDate m = MaturityDate(startDate, months).date();
    // Counts 360-style from 1999-11-01. For example, a maturity of 2001-03-15 gives 2*360 +
    // (3-11)*30 + 14 = 494. The clamp turns earlier maturities into 0 and keeps the count inside
    // uint16.
    const long days = (long(m.year()) - 1999) * 360 + (m.month() - 11) * 30 + (m.day() - 1);
    return static_cast<std::uint16_t>(std::clamp(days, 0L, 65535L));
}

Money FixedDepositTotal(bool deductTax, const QDateTime& startDate, Money principal, double months,
                        double ratePercent) {
    const long double r = static_cast<long double>(ratePercent) / 100;
    const long double p = principal.units();
    const long double n = months;
    switch (taxationOf(deductTax, startDate, months)) {
    case Taxation::None:
        return storeTotal(p + p * n * r / 12);
    case Taxation::Full:
        // Full tax leaves 80 % of the rate, so 2.25 % earns as 1.8 %.
        return storeTotal(p + p * n * (r * (1 - kTaxShare)) / 12);
    case Taxation::Part: {
        const long double d = TaxedDays360(int(months), startDate);
        // Full interest, less 20 % of the interest for the d taxed days at r/360 a day. For
        // example, 10000 yuan for 12 months at 2.25 % with d = 180 gives 10000 + 225 - 22.5 =
        // 10202.5.
        return storeTotal(p + p * (n * r / 12 - d * r / 360 * kTaxShare));
    }
    }
    // Not reached for the three Taxation values; it only gives every path a return.
    return Money();
}

Money InstalmentDepositTotal(bool deductTax, const QDateTime& startDate, Money monthlyAmount, double months,
                             double ratePercent) {
    const long double r = static_cast<long double>(ratePercent) / 100;
    const long double a = monthlyAmount.units();
    const long double n = months;
    // The deposited sum alone, a instalments of n months.
    const long double principal = a * n;
    // Each instalment earns interest for the months it stays: n + (n - 1) + ... + 1.
    const auto interestAt = [&](long double rate) { return a * (n + 1) * n / 2 * rate / 12; };
    switch (taxationOf(deductTax, startDate, months)) {
    case Taxation::None:
        return storeTotal(principal + interestAt(r));
    case Taxation::Full:
        return storeTotal(principal + interestAt(r * (1 - kTaxShare)));
    case Taxation::Part: {
        if (n <= 0) return storeTotal(principal);  // nothing deposited, nothing to prorate
        // This is an integer division before the conversion, so 494 taxed days give m = 16 whole
        // months.
        const long double m = TaxedDays360(int(months), startDate) / 30;
        // The taxed share m/n of the interest loses 20 %. With m = 6 and n = 12, 90 % of the
        // interest stays.
        return storeTotal(principal + interestAt(r) * (1 - m * kTaxShare / n));
    }
    }
    return Money();
}

int SavingTermMonths(int termCode) {
    // Codes start at 1. Any code outside 1..7 gives 0 months.
    static const int months[] = {3, 6, 12, 24, 36, 60, 1};
    return termCode >= 1 && termCode <= 7 ? months[termCode - 1] : 0;
}

QStringList SavingTermItems(DepositKind kind) {
    if (kind == DepositKind::Instalment)
        return {QStringLiteral("一年"), QStringLiteral("三年"), QStringLiteral("五年")};
    return {QStringLiteral("三个月"), QStringLiteral("半年"), QStringLiteral("一年"), QStringLiteral("两年"),
            QStringLiteral("三年"),   QStringLiteral("五年"), QStringLiteral("一个月")};
}

int SavingTermCode(DepositKind kind, int position) {
    if (kind == DepositKind::Instalment) {
        // The three instalment positions are one, three and five years, the lump-sum codes 3, 5
        // and 6.
        static const int codes[] = {3, 5, 6};
        return position >= 0 && position < 3 ? codes[position] : 0;
    }
    // For lump sums the code is the position plus one.
    return position >= 0 && position < 7 ? position + 1 : 0;
}

QString SavingDefaultRate(int position) {
    // Indexed by position in the lump-sum list. The last item, one month, gets "0.00".
    static const char* rates[] = {"1.98", "2.16", "2.25", "2.43", "2.7", "2.88", "0.00"};
    return position >= 0 && position < 7 ? QString::fromLatin1(rates[position]) : QString();
}

Money DepositTotal(DepositKind kind, bool deductTax, const QDateTime& start, Money amount, int months,
                   double ratePercent) {
    return kind == DepositKind::LumpSum ? FixedDepositTotal(deductTax, start, amount, months, ratePercent)
                                        : InstalmentDepositTotal(deductTax, start, amount, months, ratePercent);
}

std::optional<Money> DepositAmountFor(DepositKind kind, bool deductTax, const QDateTime& start,
                                      Money wantedTotal, int months, double ratePercent) {
    // Tests one candidate in whole fen. Each fen is 100 units.
    const auto reaches = [&](qint64 fen) {
        return DepositTotal(kind, deductTax, start, Money::fromUnits(fen * 100), months, ratePercent) >=
               wantedTotal;
    };
    try {
        // A wanted total of zero or less is already met by nothing.
        if (reaches(0)) return Money();
        // With a rate of zero or more the total is at least the amount, so the wanted total
        // itself is enough; widen only for a rate that eats into the deposit.
        qint64 hi = std::max<qint64>(1, (wantedTotal.units() + 99) / 100);
        while (!reaches(hi)) {
            const qint64 before = hi;
            // Stops before a doubling whose later multiplication by 100 could leave qint64.
            if (hi > std::numeric_limits<qint64>::max() / 200) return std::nullopt;
            hi *= 2;
            const Money grownFrom = DepositTotal(kind, deductTax, start, Money::fromUnits(before * 100), months,
                                                 ratePercent);
            // If doubling the amount does not raise the total, no larger amount will reach it, so
            // the search gives up.
            if (DepositTotal(kind, deductTax, start, Money::fromUnits(hi * 100), months, ratePercent) <= grownFrom)
                return std::nullopt;
        }
        qint64 lo = 0;  // never reaches; hi always reaches
        // lo always fails and hi always reaches. When they are adjacent, hi is the smallest amount
        // in fen.
        while (hi - lo > 1) {
            const qint64 mid = lo + (hi - lo) / 2;
            (reaches(mid) ? hi : lo) = mid;
        }
        return Money::fromUnits(hi * 100);
    } catch (const MoneyRangeError&) {
        return std::nullopt;
    }
}
