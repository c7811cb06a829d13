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

// Tax due on income of kind (0..10) with threshold; never negative; 0 for an unknown kind.
Money CalcTax(int kind, Money income, Money threshold);
