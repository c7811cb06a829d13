#pragma once
// The proposal styles as defined in styles.txt, and the insurers each style is made for.
#include <QString>
#include <QStringList>
#include <QVector>

struct PlanStyle {
    QString name;         // 风格一 … 风格十六
    QString theme, motto;
    QString primary, accent, tint, ink, page;  // RRGGBB; page may be "none"
    QString headingFont, bodyFont, latinFont;
    int titleSize = 28;   // points
    QString cover;        // band centered frame left split minimal
    QString heading;      // bar underline shaded boxed ornament numbered
    QString ornament;
    QString pageBorder;   // none or a page border kind
    QStringList order;    // intro quote feature plan closing, in print order
    QString headerAlign;  // left center right
};

struct PlanInsurer {
    QString prefix;  // tk tp pa rs xh
    QString name;    // 泰康人寿 …
};

namespace PlanStyles {

// Parses style definitions; on a fault returns false with the line and reason in error.
bool parse(const QString& text, QVector<PlanStyle>* styles, QString* error);

// The definitions compiled into the program (styles.txt), in the chooser's order.
const QVector<PlanStyle>& builtIn();

const QVector<PlanInsurer>& insurers();

}  // namespace PlanStyles
