#pragma once
// Which rules a calculator applies: today's, or those of 2002 that the program first shipped
// with (800 yuan threshold, nine wage brackets, 20 % interest tax), kept for old proposals.
#include <QString>
#include <QStringList>

enum class CalcRules { Current, Y2002 };

// The "计算标准" choice in the order of the list: "现行标准", "2002年标准".
inline QStringList CalcRulesItems() { return {QStringLiteral("现行标准"), QStringLiteral("2002年标准")}; }
inline CalcRules CalcRulesAt(int position) { return position == 1 ? CalcRules::Y2002 : CalcRules::Current; }
