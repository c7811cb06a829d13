#include "plan/plan_logic.h"

#include "plan/money_text.h"

double BasketTotal(const Basket& basket) {
    double total = 0.0;
    for (const TInsuRec& line : basket) total += line.Fee;
    return total;
}

QString TotalLabelText(double total) {
    return QStringLiteral("合计：") + GeneralFloatText(total) + QStringLiteral("元");
}

QString MonthFeeText(double total) { return TwoDecimalsText(total / 12); }

QString MonthLabelText(double total) { return QStringLiteral("每月：") + MonthFeeText(total) + QStringLiteral("元"); }

int FindBasketLine(const Basket& basket, const QString& name, const QString& amount) {
    for (int i = 0; i < basket.size(); ++i)
        if (basket[i].InsuName.trimmed() == name.trimmed() && basket[i].Amount.trimmed() == amount.trimmed())
            return i;
    return -1;
}
