#pragma once
// A basket line as a product dialog writes it, for the plan form's tests.
#include "plan/insu_rec.h"

inline TInsuRec PlanLine(const QString& name, const QString& amount, double fee) {
    TInsuRec r;
    r.InsuName = name;
    r.Amount = amount;
    r.InsuTerm = QStringLiteral("终身");
    r.PayTerm = QStringLiteral("20年");
    r.PayMethod = QStringLiteral("年交");
    r.Fee = fee;
    r.Benefit = QStringLiteral("<li>身故保障") + amount + QStringLiteral("元</li>");
    r.InsuChar = QStringLiteral("22");
    return r;
}
