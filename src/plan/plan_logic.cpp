/*
 * Prices the basket and formats fees without a window, counting money in whole fen so sums carry
 * no floating drift.
 */
#include "plan/plan_logic.h"

#include "plan/money_text.h"
#include "plan/rounding.h"

// Exact match with no trimming, so " 月交" counts as once a year.
int PaymentsPerYear(const QString& payMethod) {
    if (payMethod == QStringLiteral("半年交")) return 2;
    if (payMethod == QStringLiteral("季交")) return 4;
    if (payMethod == QStringLiteral("月交")) return 12;
    return 1;
}

// qRound64 of fee times 100 turns yuan into whole fen before multiplying: a monthly 120.50 is
// 12050 × 12 = 144600 fen.
qint64 YearFen(const TInsuRec& line) { return qRound64(RoundToFen(line.Fee) * 100) * PaymentsPerYear(line.PayMethod); }

double BasketTotal(const Basket& basket) {
    // The total is the sum of the figures the agent sees.
    qint64 fen = 0;
    for (const TInsuRec& line : basket) fen += YearFen(line);
    // 144600 fen becomes 1446.0 yuan.
    return static_cast<double>(fen) / 100;
}

QString LineFeeText(const TInsuRec& line) {
    const QString fee = MoneyText(line.Fee);
    const QString mode = line.PayMethod.trimmed();
    // "120.50" for a yearly or blank mode, "120.50(月交)" for a monthly one.
    if (mode.isEmpty() || mode == QStringLiteral("年交")) return fee;
    return fee + QStringLiteral("(") + mode + QStringLiteral(")");
}

QString TotalLabelText(double total) {
    return QStringLiteral("合计：") + MoneyText(total) + QStringLiteral("元");
}

// 1500.5 / 12 = 125.0416…, printed "125.04".
QString MonthFeeText(double total) { return TwoDecimalsText(total / 12); }

QString MonthLabelText(double total) { return QStringLiteral("每月：") + MonthFeeText(total) + QStringLiteral("元"); }

// Returns the first match only, so with duplicate lines the later ones are never found.
int FindBasketLine(const Basket& basket, const QString& name, const QString& amount) {
    for (int i = 0; i < basket.size(); ++i)
        if (basket[i].InsuName.trimmed() == name.trimmed() && basket[i].Amount.trimmed() == amount.trimmed())
            return i;
    return -1;
}
