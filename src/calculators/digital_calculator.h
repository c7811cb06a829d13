#pragma once
// "数字计算器": the calculator shipped beside the program, else one of the desktop's.
#include <QString>
#include <QStringList>

// Programs to try, in order: AppPath + "Calc/calc" (with ".exe" on Windows) when it exists,
// then the desktop calculators found on PATH.
QStringList DigitalCalculatorCandidates(const QString& appPath);
// The desktop calculators looked for on PATH, in order.
QStringList DesktopCalculatorNames();
// What the button says when none starts: which programs it looked for and where, or which
// ones it found but could not start.
QString DigitalCalculatorMissingText(const QString& appPath);
// Starts the first candidate that runs, as a program of its own; false when none does.
bool StartDigitalCalculator(const QString& appPath);
