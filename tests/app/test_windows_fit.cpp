// Every framed window shows its controls whole: none reaches past its window or a parent,
// no caption is cut short, in the program's own font.
#include "app/appearance.h"
#include "calculators/edu_calc_form.h"
#include "calculators/for_calc_form.h"
#include "calculators/loan_calc_form.h"
#include "calculators/saving_calc_form.h"
#include "calculators/tax_calc_form.h"
#include "data/globals.h"
#include "document/library_forms.h"
#include "document/saved_plans/open_report_form.h"
#include "document/style_chooser.h"
#include "login/change_user_form.h"
#include "login/user_form.h"
#include "support/test_data.h"
#include "wizard/picker/product_picker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {
bool isControl(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QPlainTextEdit*>(w);
}

QString describe(QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    return QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName() + ' ' + text;
}

// The controls of a shown window that a parent cuts off or whose caption does not fit.
QStringList cutOff(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || !isControl(w)) continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget()) {
            if (!QRect(p->mapTo(window, QPoint(0, 0)), p->size()).contains(r)) {
                out << describe(w) + " reaches past " + describe(p);
                break;
            }
        }
        auto* label = qobject_cast<QLabel*>(w);
        if (label && !label->wordWrap() && label->pixmap().isNull() && label->minimumSizeHint().width() > w->width())
            out << describe(w) + " cut short";
        auto* button = qobject_cast<QPushButton*>(w);
        const QFontMetrics fm = w->fontMetrics();
        if (button && (fm.horizontalAdvance(QString(button->text()).remove('&')) + 8 > w->width() ||
                       fm.height() + 4 > w->height()))
            out << describe(w) + " cut short";
    }
    return out;
}
}  // namespace

class WindowsFit : public DataTest {
protected:
    void SetUp() override {
        applyAppearance(*qApp);
        CompanyIndex = 1;
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }
    Basket basket;
};

TEST_F(WindowsFit, FramedWindowsShowTheirControlsWhole) {
    const std::pair<const char*, std::function<TParentFm*()>> windows[] = {
        {"login", [] { return new TUserFm; }},
        {"change user", [] { return new TChangeUserFm; }},
        {"introductions", [] { return new TyinyanFm; }},
        {"quotations", [] { return new ThuabaoxianFM; }},
        {"closing words", [] { return new TjieshuyuFm; }},
        {"policy features", [] { return new TInsuCharFm; }},
        {"plan titles", [] { return new TjihuashuFm; }},
        {"agent", [] { return new TqitaFm; }},
        {"company", [] { return new TgongsiFm; }},
        {"resume", [] { return new TgerenFm; }},
        {"tax", [] { return new TTaxCalcFm; }},
        {"loan", [] { return new TLoanCalcFm; }},
        {"saving", [] { return new TSavingCalcFm; }},
        {"education", [] { return new TEduCalcFm; }},
        {"forex", [] { return new TForCalcFm; }},
        {"style", [] { return new TfenggeFm; }},
        {"saved plans", [this] { return new TOpenReportFm(basket); }},
        {"picker", [this] { return new TInsuListFm(1, basket); }},
    };
    for (const auto& [name, make] : windows) {
        std::unique_ptr<TParentFm> w(make());
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(cutOff(w.get()).join('\n').toStdString(), "") << name;
    }
}
