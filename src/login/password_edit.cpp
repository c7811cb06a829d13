#include "login/password_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

namespace {
// The application's style with "*" for password characters. A style rather than a style-sheet
// property: under the application's style sheet a line edit does not pick that property up.
class StarPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QStyle* starPasswordStyle() {
    // One for all boxes, gone with the application (after every window).
    static QPointer<StarPasswordStyle> style;
    if (!style) {
        style = new StarPasswordStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
}  // namespace

void makePasswordEdit(QLineEdit* edit) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyle(starPasswordStyle());
}
