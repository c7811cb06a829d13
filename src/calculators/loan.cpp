/*
 * Loan arithmetic: the level payment, the value a payment stream repays, the rate implied by a
 * payment, and period-by-period schedules for level-payment and equal-principal loans. Payments
 * and totals use the annuity formula in long double and round once to the fen. The schedules work
 * in whole fen with integer interest, so each row's balance follows exactly from the row before.
 * Overflow at any step throws MoneyRangeError.
 */
#include "calculators/loan.h"

#include <QtNumeric>
#include <cmath>

namespace {
// Money units in one fen.
constexpr qint64 kUnitsPerFen = Money::kScale / 100;

// 1 - (1 + i)^-n without losing digits for small rates.
long double discountComplement(long double i, int n) { return -std::expm1(-n * std::log1p(i)); }

long double paymentFor(long double loanUnits, long double i, int n) {
    // At a zero rate the loan is split evenly.
    if (i == 0) return loanUnits / n;
    return loanUnits * i / discountComplement(i, n);
}

// num / den to a whole number, an exact half away from zero; den > 0.
qint64 roundedQuotient(qint64 num, qint64 den) {
    const qint64 q = num / den;
    // r is the size of the remainder. For 7/2, q = 3 and r = 1; since 1 < 1 is false the result is
    // 4. For -7/2 it is -4, so an exact half goes away from zero.
    const qint64 r = num < 0 ? -(num % den) : num % den;
    if (r < den - r) return q;
    return num < 0 ? q - 1 : q + 1;
}

Money fromFen(qint64 fen) {
    qint64 units;
    // Fen beyond Money's range throw instead of wrapping.
    if (qMulOverflow(fen, kUnitsPerFen, &units)) throw MoneyRangeError();
    return Money::fromUnits(units);
}

// A computed count of ten-thousandths, rounded once to whole fen.
Money fenFromUnitsValue(long double units) {
    if (!std::isfinite(units)) throw MoneyRangeError();
    // A non-finite value is rejected first. The rounding to whole fen happens here, once.
    return Money::fromUnitsValue(std::round(units / kUnitsPerFen) * kUnitsPerFen);
}

// One period's interest on a balance of whole fen, rounded once to the fen. The annual rate
// counts ten-thousandths of a percent, so the interest is an exact fraction of the balance.
qint64 interestFen(qint64 balanceFen, qint64 rateUnits, int monthsPerPeriod) {
    // rateUnits is the percent times kScale, so a year's interest is divided by 12 months, 100
    // percent and kScale.
    constexpr qint64 perYear = 12 * 100 * Money::kScale;
    qint64 num;
    // Exact while the products fit. For example, 1000 yuan is 100000 fen; at 6 % for one month
    // that is 100000*6*kScale/(12*100*kScale) = 500 fen.
    if (!qMulOverflow(balanceFen, rateUnits, &num) && !qMulOverflow(num, qint64(monthsPerPeriod), &num))
        return roundedQuotient(num, perYear);
    // Past 64 bits: a long double, whose error stays far below a fen.
    const long double v =
        std::round(static_cast<long double>(balanceFen) * rateUnits * monthsPerPeriod / perYear);
    // Checked before the cast so an out-of-range result throws.
    if (!(v < 9223372036854775807.0L)) throw MoneyRangeError();
    return static_cast<qint64>(v);
}
}  // namespace

QStringList LoanMethodItems() { return {QStringLiteral("等额本息"), QStringLiteral("等额本金")}; }

QStringList LoanFrequencyItems() {
    return {QStringLiteral("每月偿"), QStringLiteral("每季度"), QStringLiteral("每半年"), QStringLiteral("每年")};
}

int LoanMonthsPerPeriod(int frequency) {
    static const int months[] = {1, 3, 6, 12};
    // Maps the frequency position to months per period. An unknown position gives 0.
    return frequency >= 0 && frequency < 4 ? months[frequency] : 0;
}

double LoanPeriodicRate(double annualRatePercent, int monthsPerPeriod) {
    // For example, 6 % paid quarterly gives 0.06*3/12 = 0.015 a period.
    return annualRatePercent / 100 * monthsPerPeriod / 12;
}

Money LoanPayment(Money loan, double annualRatePercent, int periods, int monthsPerPeriod) {
    const long double i = LoanPeriodicRate(annualRatePercent, monthsPerPeriod);
    // At a zero rate the loan is split in whole fen with an exact half rounded away from zero.
    // 1000 yuan over 3 periods gives 33333 fen.
    if (i == 0) return fromFen(roundedQuotient(loan.units(), kUnitsPerFen * periods));
    return fenFromUnitsValue(paymentFor(loan.units(), i, periods));
}

Money LoanTotal(Money payment, double annualRatePercent, int periods, int monthsPerPeriod) {
    const long double i = LoanPeriodicRate(annualRatePercent, monthsPerPeriod);
    const long double p = payment.units();
    if (i == 0) {
        qint64 units;
        if (qMulOverflow(payment.units(), qint64(periods), &units)) throw MoneyRangeError();
        return Money::fromUnits(units).roundedToFen();
    }
    // The payments' present value, p(1-(1+i)^-n)/i. At i = 0 the branch above gives p times n, the
    // same limit.
    return fenFromUnitsValue(p * discountComplement(i, periods) / i);
}

std::optional<double> LoanAnnualRate(Money loan, Money payment, int periods, int monthsPerPeriod) {
    const long double l = loan.units();
    const long double p = payment.units();
    // A payment that cannot repay the loan even at a zero rate has no rate that is zero or more.
    if (l <= 0 || periods <= 0 || p * periods < l) return std::nullopt;
    // The payment grows with the rate; above i = P / L it exceeds P, so the root lies below.
    long double lo = 0;
    long double hi = p / l + 1;
    // At most 200 halvings, or fewer once the interval is narrower than 1e-12 relative to hi.
    for (int k = 0; k < 200 && hi - lo > 1e-12L * (1 + hi); ++k) {
        const long double mid = (lo + hi) / 2;
        (paymentFor(l, mid, periods) > p ? hi : lo) = mid;
    }
    // The periodic rate is turned back into an annual percent and rounded to four decimals.
    const long double annual = (lo + hi) / 2 * 12 / monthsPerPeriod * 100;
    return static_cast<double>(std::round(annual * 10000) / 10000);
}

std::vector<LoanScheduleRow> LoanSchedule(Money loan, double annualRatePercent, int periods, int monthsPerPeriod,
                                          Money payment) {
    // Both the loan and the payment must be whole fen.
    Q_ASSERT(loan.units() % kUnitsPerFen == 0 && payment.units() % kUnitsPerFen == 0);
    if (!(std::fabs(annualRatePercent) < 1e14)) throw MoneyRangeError();
    // The rate as a whole count of percent times kScale, so that interestFen stays exact.
    const qint64 rateUnits = std::llround(annualRatePercent * Money::kScale);
    const qint64 paymentFen = payment.units() / kUnitsPerFen;
    qint64 balance = loan.units() / kUnitsPerFen;
    std::vector<LoanScheduleRow> rows;
    for (int k = 1; k <= periods; ++k) {
        const qint64 interest = interestFen(balance, rateUnits, monthsPerPeriod);
        qint64 principal;
        if (qSubOverflow(paymentFen, interest, &principal)) throw MoneyRangeError();
        // The row that pays off the balance, either at the last period or earlier when the
        // payment's principal covers what is left, takes exactly the remaining balance, so the
        // balance ends at zero.
        const bool last = k == periods || principal >= balance;
        if (last) principal = balance;
        const Money paid = fromFen(principal) + fromFen(interest);
        if (qSubOverflow(balance, principal, &balance)) throw MoneyRangeError();
        rows.push_back({k, paid, fromFen(interest), fromFen(principal), fromFen(balance)});
        // Stops early when the loan is paid off before the last period.
        if (last) break;
    }
    return rows;
}

std::vector<LoanScheduleRow> EqualPrincipalSchedule(Money loan, double annualRatePercent, int periods,
                                                    int monthsPerPeriod) {
    Q_ASSERT(loan.units() % kUnitsPerFen == 0 && periods > 0);
    if (!(std::fabs(annualRatePercent) < 1e14)) throw MoneyRangeError();
    const qint64 rateUnits = std::llround(annualRatePercent * Money::kScale);
    qint64 balance = loan.units() / kUnitsPerFen;
    // The remainder of the even split falls to the last period. 100000 fen over 3 periods gives
    // 33333, 33333 and 33334.
    const qint64 share = balance / periods;
    std::vector<LoanScheduleRow> rows;
    rows.reserve(size_t(periods));
    for (int k = 1; k <= periods; ++k) {
        const qint64 interest = interestFen(balance, rateUnits, monthsPerPeriod);
        const qint64 principal = k == periods ? balance : share;
        balance -= principal;
        rows.push_back({k, fromFen(principal) + fromFen(interest), fromFen(interest), fromFen(principal),
                        fromFen(balance)});
    }
    return rows;
}

LoanTotals LoanScheduleTotals(const std::vector<LoanScheduleRow>& rows) {
    LoanTotals t;
    for (const LoanScheduleRow& r : rows) {
        // The sums use Money addition, which keeps the whole-fen values exact.
        t.paid = t.paid + r.payment;
        t.interest = t.interest + r.interest;
        t.principal = t.principal + r.principal;
    }
    return t;
}
