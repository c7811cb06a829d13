#pragma once
// Rules of the plan form that need no window.
#include "plan/insu_rec.h"

#include <QString>

double BasketTotal(const Basket& basket);
QString TotalLabelText(double total);       // "合计：1500.5元"
QString MonthFeeText(double total);         // total / 12 with two decimals: "125.04"
QString MonthLabelText(double total);       // "每月：125.04元"
// Index of the first line whose name and sum insured, both trimmed, equal the given ones; -1 if none.
int FindBasketLine(const Basket& basket, const QString& name, const QString& amount);
