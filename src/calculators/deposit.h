#pragma once
// Renminbi deposit interest with the 20 % interest tax that applies from 1999-11-01,
// prorated for deposits running across that day.
#include "calculators/money.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cstdint>
#include <optional>

// Midnight of the day the interest tax started.
QDateTime InterestTaxStart();

// The start moved forward by whole months; a day missing in the target month becomes that
// month's last day; the time of day stays.
QDateTime MaturityDate(const QDateTime& start, int months);

// Days from the tax start to maturity, every month counted as 30 days; 0 for a maturity before
// the tax start.
std::uint16_t TaxedDays360(int months, const QDateTime& startDate);

// Maturity total of a lump-sum deposit, rounded to the fen. Months may be a fraction (seven days).
Money FixedDepositTotal(bool deductTax, const QDateTime& startDate, Money principal, double months,
                        double ratePercent);

// Maturity total of a monthly instalment deposit, rounded to the fen.
Money InstalmentDepositTotal(bool deductTax, const QDateTime& startDate, Money monthlyAmount, double months,
                             double ratePercent);

// The savings window's two kinds and its terms.
enum class DepositKind { LumpSum, Instalment };

// TermCode 1..7: "三个月" "半年" "一年" "两年" "三年" "五年" "一个月".
int SavingTermMonths(int termCode);
// Items of the term list of a kind, in order, and the TermCode of each position.
QStringList SavingTermItems(DepositKind kind);
int SavingTermCode(DepositKind kind, int position);
// Default rate text written when the term at this position is chosen.
QString SavingDefaultRate(int position);

// Maturity total by the kernel of the kind.
Money DepositTotal(DepositKind kind, bool deductTax, const QDateTime& start, Money amount, int months,
                   double ratePercent);
// The smallest amount in whole fen whose maturity total by the same kernel reaches wantedTotal;
// nullopt when none does (a rate that shrinks the deposit).
std::optional<Money> DepositAmountFor(DepositKind kind, bool deductTax, const QDateTime& start,
                                      Money wantedTotal, int months, double ratePercent);
