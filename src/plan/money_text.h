#pragma once
// Every printed amount goes through these: the general float form (shortest, up to 15
// significant digits: 1234.5, 1500) and fixed decimals. Fixed forms round the exact binary
// value to the nearest, an exact half away from zero (四舍五入): 301.125 -> "301.13",
// 40096.5 -> "40097".
#include <QString>

QString GeneralFloatText(double value);
QString FixedText(double value, int decimals);
QString TwoDecimalsText(double value);  // FixedText(value, 2)
// An amount of money as every window and document shows it: to the fen ("1500.50").
QString MoneyText(double yuan);
