#pragma once
// Personal income tax on one amount of income of one of eleven kinds.
#include "calculators/money.h"

#include <QStringList>
#include <vector>

struct TaxBracket {
    Money Limit;           // the row holds amounts up to and including this limit
    Money RatePercent;
    Money QuickDeduction;
};

// Progressive tables; the last row repeats the limit before it and is the open top bracket.
const std::vector<TaxBracket>& WageBrackets();
const std::vector<TaxBracket>& BusinessBrackets();
// Labour remuneration on its taxable amount (80 % of the income above 4000): 20 % up to 20000,
// then the surcharge bands of 30 % less 2000 up to 50000 and 40 % less 7000 above.
const std::vector<TaxBracket>& LabourBrackets();

// The eleven income kinds in the order of the kind list.
QStringList TaxKindItems();

// The first row whose limit reaches the amount, else the last row: amount x rate - deduction,
// in ten-thousandths of a yuan and not yet rounded.
long double BracketTax(const std::vector<TaxBracket>& table, Money amount);

// Tax due on income of kind (0..10) with threshold by the 2002 rules; never negative; 0 for an
// unknown kind.
Money CalcTax(int kind, Money income, Money threshold);

// The 2019 law. Monthly wages: 3 % to 45 % in seven brackets above the 5000 yuan threshold.
const std::vector<TaxBracket>& WageBrackets2019();
// Business income over a year: 5 % to 35 % in five brackets.
const std::vector<TaxBracket>& BusinessBrackets2019();
constexpr qint64 kThreshold2019 = 5000;

// Tax due by the 2019 law. Wages (kinds 0 and 1) deduct the threshold (kind 0 the one given,
// kind 1 the law's 5000, as residents and foreigners now share it) and the monthly special
// deductions; business and contracting (2, 3) use the new annual table; the other kinds are
// withheld as before, with the fixed 800 yuan below 4000.
Money CalcTax2019(int kind, Money income, Money threshold, Money specialDeduction);
