/*
 * Chooses calculator programs for the digital calculator button and words the message when none
 * will start. The candidate list puts the copy in the Calc folder under appPath first, then each
 * desktop calculator that QStandardPaths finds on PATH. StartDigitalCalculator walks that list in
 * order, and DigitalCalculatorMissingText reports on the same list.
 */
#include "calculators/digital_calculator.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
// The path is relative to appPath. Only the executable name differs by platform.
QString ownCalculator(const QString& appPath) {
#ifdef Q_OS_WIN
    return QDir(appPath).filePath(QStringLiteral("Calc/calc.exe"));
#else
    return QDir(appPath).filePath(QStringLiteral("Calc/calc"));
#endif
}
}  // namespace

QStringList DesktopCalculatorNames() {
#ifdef Q_OS_WIN
    return {QStringLiteral("calc")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
#endif
}

QStringList DigitalCalculatorCandidates(const QString& appPath) {
    QStringList out;
    const QString own = ownCalculator(appPath);
    // Listed only if the file exists, and then as an absolute path.
    if (QFileInfo(own).isFile()) out << QFileInfo(own).absoluteFilePath();
    for (const QString& name : DesktopCalculatorNames()) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) out << found;
    }
    return out;
}

QString DigitalCalculatorMissingText(const QString& appPath) {
    const QStringList tried = DigitalCalculatorCandidates(appPath);
    // A non-empty list here means programs were found but none of them started.
    if (!tried.isEmpty()) {
        return QStringLiteral("对不起，数字计算器未能启动！\n试过的程序：%1").arg(tried.join(QStringLiteral("、")));
    }
    return QStringLiteral("对不起，您的计算机上没有安装数字计算器！\n"
                          "已查找：%1，以及 %2。\n"
                          "请安装其中之一，例如：apt-get install galculator")
        .arg(DesktopCalculatorNames().join(QStringLiteral("、")), QDir::toNativeSeparators(ownCalculator(appPath)));
}

bool StartDigitalCalculator(const QString& appPath) {
    for (const QString& program : DigitalCalculatorCandidates(appPath)) {
        // Detached, so the calculator runs as a program of its own, with its own folder as working
        // directory. The first start that succeeds ends the loop.
        if (QProcess::startDetached(program, {}, QFileInfo(program).absolutePath())) return true;
    }
    return false;
}
