#pragma once
// Rules of the plan form that need no window.
#include "plan/insu_rec.h"

#include <QString>

// Payments a year of a line's pay mode: 半年交 2, 季交 4, 月交 12, every other mode once
// (年交, 趸交, 一次性, and free lines without a mode).
int PaymentsPerYear(const QString& payMethod);
// What the customer pays in the first policy year: each line's fee times its payments a year.
// Where every line is yearly this is the plain sum of the fees.
// A line's payments in a policy year, in fen, each payment as it is shown (to the fen).
qint64 YearFen(const TInsuRec& line);
double BasketTotal(const Basket& basket);
// A line's fee as the proposal prints it: the general float form, and the pay mode beside a
// fee that is not paid once a year ("120.5(月交)").
QString LineFeeText(const TInsuRec& line);
QString TotalLabelText(double total);       // "合计：1500.5元"
QString MonthFeeText(double total);         // total / 12 with two decimals: "125.04"
QString MonthLabelText(double total);       // "每月：125.04元"
// Index of the first line whose name and sum insured, both trimmed, equal the given ones; -1 if none.
int FindBasketLine(const Basket& basket, const QString& name, const QString& amount);
