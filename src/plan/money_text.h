#pragma once
// The two number forms of the plan: the general float form (shortest, up to 15 significant
// digits: 1234.5, 1500) and two decimals ("%0.2f").
#include <QString>

QString GeneralFloatText(double value);
QString TwoDecimalsText(double value);
