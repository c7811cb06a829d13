#include "app/appearance.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

void applyAppearance(QApplication& app) {
    // Qt's own buttons and dialogs speak Chinese like the rest of the program.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qtTexts);
    // The program's texts are Chinese: prefer a CJK font at 9 pt.
    QFont font;
    for (const char* family : {"Noto Sans CJK SC", "Noto Serif CJK SC", "WenQuanYi Micro Hei", "SimSun"}) {
        if (QFontDatabase::hasFamily(family)) {
            font = QFont(family);
            break;
        }
    }
    font.setPointSize(9);
    app.setFont(font);
    app.setStyle("Fusion");
    app.setStyleSheet(QStringLiteral(
        "TParentFm, TMainFm { background: rgb(151,174,216); }"
        "QFrame#Panel2 { background: rgb(232,228,200); border: 1px solid black; }"
        "QLabel#Panel1 { background: rgb(15,127,207); color: white; }"
        "QToolButton#FlatSpeedButton1 { color: white; border: none; font-weight: bold; }"
        "QToolButton#FlatSpeedButton1:hover { background: rgb(200,60,60); }"
        "QFrame#MainPanel { background: rgb(151,174,216); }"));
}
