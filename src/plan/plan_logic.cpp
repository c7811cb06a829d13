#include "plan/plan_logic.h"

#include "plan/money_text.h"

int PaymentsPerYear(const QString& payMethod) {
    if (payMethod == QStringLiteral("半年交")) return 2;
    if (payMethod == QStringLiteral("季交")) return 4;
    if (payMethod == QStringLiteral("月交")) return 12;
    return 1;
}

double BasketTotal(const Basket& basket) {
    double total = 0.0;
    for (const TInsuRec& line : basket) total += line.Fee * PaymentsPerYear(line.PayMethod);
    return total;
}

QString LineFeeText(const TInsuRec& line) {
    const QString fee = GeneralFloatText(line.Fee);
    const QString mode = line.PayMethod.trimmed();
    if (mode.isEmpty() || mode == QStringLiteral("年交")) return fee;
    return fee + QStringLiteral("(") + mode + QStringLiteral(")");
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
