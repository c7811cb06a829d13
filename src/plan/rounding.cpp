#include "plan/rounding.h"

#include "plan/money_text.h"

#include <cmath>

double RoundToFen(double yuan) {
    if (!std::isfinite(yuan)) return 0.0;
    // Scaling is exact enough unless the value sits at a half fen: those take the printed way.
    const double fen = yuan * 100;
    const double whole = std::floor(fen);
    if (std::abs(fen - whole - 0.5) > 1e-6 && std::abs(fen) < 1e15) return std::round(fen) / 100;
    return FixedText(yuan, 2).toDouble();
}

QStringList RoundingRules() {
    return {
        QStringLiteral("premium (Fee): kept as its formula gives it (the deck prints it so), shown to the fen"),
        QStringLiteral("benefit texts: %d whole, %f and %0.2f two decimals half away from zero, A*n% whole with the remainder dropped"),
        QStringLiteral("plan totals: the year's payments each rounded to the fen and summed, monthly = total / 12 to two decimals"),
        QStringLiteral("illustration: each payment and cell rounded to the fen when it happens; cumulatives sum rounded figures"),
    };
}
