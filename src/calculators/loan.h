#pragma once
// Instalment loan with level payments: L = P (1 - (1 + i)^-n) / i for n periods at the
// periodic rate i = annual % / 100 x months per period / 12.
#include "calculators/money.h"

#include <QStringList>
#include <optional>
#include <vector>

// 等额本息 pays the same every period; 等额本金 repays the same principal every period with the
// interest on the balance left, so its payments fall.
enum class LoanMethod { EqualPayment, EqualPrincipal };
QStringList LoanMethodItems();             // "等额本息", "等额本金"

QStringList LoanFrequencyItems();          // "每月偿", "每季度", "每半年", "每年"
int LoanMonthsPerPeriod(int frequency);    // 1, 3, 6, 12; 0 outside the list

double LoanPeriodicRate(double annualRatePercent, int monthsPerPeriod);

// Results are rounded once, from the exact value, to the fen (halves away from zero): a
// figure rounded to four decimals first would turn 0.00495 into 0.0050 and then into 0.01.

// Payment per period for the loan (L / n without interest).
Money LoanPayment(Money loan, double annualRatePercent, int periods, int monthsPerPeriod);
// The loan that the payments repay.
Money LoanTotal(Money payment, double annualRatePercent, int periods, int monthsPerPeriod);
// Annual rate in percent, rounded to four decimals, at which the payments repay the loan;
// nullopt when even a rate of zero asks for more than the loan (the payments fall short).
std::optional<double> LoanAnnualRate(Money loan, Money payment, int periods, int monthsPerPeriod);

struct LoanScheduleRow {
    int period;
    Money payment;
    Money interest;
    Money principal;
    Money balance;  // left after this payment
};

// Period by period in whole fen: the interest on the balance rounded once, the payment less the
// interest repays principal, and the last payment settles what remains. A payment rounded up
// repays the loan before the term is out; the schedule ends with that settling payment rather
// than run on in rows of 0.00. The loan and the payment are whole fen, the rate has at most
// four decimals (all three as the window shows them).
std::vector<LoanScheduleRow> LoanSchedule(Money loan, double annualRatePercent, int periods, int monthsPerPeriod,
                                          Money payment);

// Equal principal in whole fen: each period repays the loan / n cut to the fen, the last also
// the fen left over, plus the interest on the balance before it, rounded once. The loan is
// whole fen, the rate has at most four decimals.
std::vector<LoanScheduleRow> EqualPrincipalSchedule(Money loan, double annualRatePercent, int periods,
                                                    int monthsPerPeriod);

struct LoanTotals {
    Money paid;
    Money interest;
    Money principal;
};
LoanTotals LoanScheduleTotals(const std::vector<LoanScheduleRow>& rows);
