#pragma once
// Where money is rounded, and how: one list that the code and the reference deck share.
//
// - Premium of a line (Fee): kept as its formula gives it (13.618); shown to the fen wherever
//   a window or document shows it (MoneyText: 13.62).
// - Benefit texts: %d a whole number, %f and %0.2f two decimals (FixedText, an exact half away
//   from zero); A×n% in whole numbers with the remainder dropped (PercentOf).
// - Plan totals: 合计 the year's payments, each rounded to the fen, summed (BasketTotal); 每月
//   that total / 12 to two decimals.
// - Illustration: each payment, each year's premium and each cell rounded to the fen when it
//   happens (RoundToFen); a cumulative or a plan's figure is the sum of rounded figures, and every
//   figure prints to the fen.
#include <QStringList>

// The nearest fen, an exact half (of the binary value) away from zero, as FixedText prints.
double RoundToFen(double yuan);

// The rules above, one line each, for the reference deck's header.
QStringList RoundingRules();
