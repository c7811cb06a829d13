#include "calculators/digital_calculator.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QStringList DigitalCalculatorCandidates(const QString& appPath) {
    QStringList out;
#ifdef Q_OS_WIN
    const QString own = QDir(appPath).filePath(QStringLiteral("Calc/calc.exe"));
    const QStringList desktop = {QStringLiteral("calc")};
#else
    const QString own = QDir(appPath).filePath(QStringLiteral("Calc/calc"));
    const QStringList desktop = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                 QStringLiteral("galculator"), QStringLiteral("mate-calc"),
                                 QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
#endif
    if (QFileInfo(own).isFile()) out << QFileInfo(own).absoluteFilePath();
    for (const QString& name : desktop) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) out << found;
    }
    return out;
}

bool StartDigitalCalculator(const QString& appPath) {
    for (const QString& program : DigitalCalculatorCandidates(appPath)) {
        if (QProcess::startDetached(program, {}, QFileInfo(program).absolutePath())) return true;
    }
    return false;
}
