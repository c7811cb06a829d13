/*
 * Shared parts of the calculator windows. On its first show, TCalcFm locks the look of its
 * computed fields and then calls FormShow. CalcUi builds the grids, buttons and number filters the
 * windows are made of, and shows a CalcOutcome in them. showOutcome writes the result, or clears
 * the result field and shows the problem, and it finds the control to focus by object name, so the
 * names given through FieldGrid and buttonRow must be the ones that CalcProblem.field uses.
 */
#include "calculators/calc_widgets.h"

#include "app/key_filter.h"
#include "app/messages.h"
#include "app/readable_field.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TCalcFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    // shown_ limits this to the first show, so each field gets a single LockedLook and FormShow
    // runs once even if the window is hidden and shown again.
    if (!shown_) {
        shown_ = true;
        // Computed fields are locked, read-only or disabled; their results must read clearly.
        for (QLineEdit* field : content()->findChildren<QLineEdit*>()) {
            // The edit inside a drop-down list or date box is never locked on its own.
            if (qobject_cast<QComboBox*>(field->parent()) || qobject_cast<QAbstractSpinBox*>(field->parent())) continue;
            keepReadableWhenLocked(field);
        }
        FormShow();
    }
}

namespace CalcUi {

void installNumberFilter(QLineEdit* edit) {
    // The predicate accepts only digits and the decimal point.
    new KeyFilter(edit, [](QChar c) { return KeyFilter::digit(c) || c == QLatin1Char('.'); });
}

void installNumberFilter(std::initializer_list<QLineEdit*> edits) {
    for (QLineEdit* e : edits) installNumberFilter(e);
}

void showProblem(QWidget* form, const CalcProblem& problem, bool selectText) {
    if (problem.error) Messages::error(problem.text, form);
    else Messages::prompt(problem.text, form);
    // A problem with no field, or one naming a control the form lacks, only shows its message.
    if (problem.field.isEmpty()) return;
    auto* field = form->findChild<QWidget*>(problem.field);
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    // Selecting the text lets the user type over the rejected value straight away.
    if (auto* edit = qobject_cast<QLineEdit*>(field); edit && selectText) edit->selectAll();
}

bool showOutcome(QWidget* form, const CalcOutcome& out, QLineEdit* resultField, bool selectText,
                 const QString& cleared) {
    if (!out.ok()) {
        // On failure the result field takes the cleared text, so an earlier result is not left
        // beside the message.
        resultField->setText(cleared);
        showProblem(form, *out.problem, selectText);
        return false;
    }
    resultField->setText(out.result);
    return true;
}

void plainButton(QPushButton* button) {
    // Neither button is default or auto-default, so pressing Enter in a field presses none of
    // them.
    button->setAutoDefault(false);
    button->setDefault(false);
}

void tabChain(std::initializer_list<QWidget*> order) {
    QWidget* before = nullptr;
    for (QWidget* w : order) {
        // Each widget follows the one before it; the first one only starts the chain.
        if (before) QWidget::setTabOrder(before, w);
        before = w;
    }
}

void applyInterestTaxRules(QCheckBox* box, CalcRules rules) {
    const bool y2002 = rules == CalcRules::Y2002;
    box->setEnabled(y2002);
    // Current rules uncheck and disable the box, which matches SavingSheet and ForexSheet ignoring
    // the tax unless the 2002 rules are chosen.
    box->setChecked(y2002);
    box->setToolTip(y2002 ? QString() : QStringLiteral("2008年10月9日起储蓄存款利息暂免征收个人所得税"));
}

QGridLayout* windowGrid(QWidget* content, int verticalSpacing) {
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(14, 12, 14, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(verticalSpacing);
    return grid;
}

QHBoxLayout* buttonRow(TParentFm* form, QPushButton*& calc, QPushButton*& close, const char* calcName,
                       const char* closeName) {
    QWidget* c = form->content();
    auto* row = new QHBoxLayout;
    calc = new QPushButton(QStringLiteral("计算"), c);
    calc->setObjectName(calcName);
    close = new QPushButton(QStringLiteral("关闭"), c);
    close->setObjectName(closeName);
    row->addStretch();
    for (QPushButton* b : {calc, close}) {
        plainButton(b);
        b->setFixedWidth(75);
        row->addWidget(b);
        row->addSpacing(12);
    }
    row->addStretch();
    // Only the close button is connected here; the calc button is returned without a connection.
    QObject::connect(close, &QPushButton::clicked, form, &QDialog::reject);
    return row;
}

QLabel* FieldGrid::caption(int row, const QString& text) const {
    auto* l = new QLabel(text, parent_);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->addWidget(l, row, 0);
    return l;
}

QLineEdit* FieldGrid::edit(int row, const char* name) const {
    auto* e = new QLineEdit(parent_);
    e->setObjectName(name);
    grid_->addWidget(e, row, 1);
    return e;
}

QLineEdit* FieldGrid::edit(int row, const QString& captionText, const char* name) const {
    caption(row, captionText);
    return edit(row, name);
}

QComboBox* FieldGrid::combo(int row, const QString& captionText, const char* name, const QStringList& items) const {
    caption(row, captionText);
    auto* b = new QComboBox(parent_);
    b->setObjectName(name);
    b->addItems(items);
    grid_->addWidget(b, row, 1);
    return b;
}

QDateEdit* FieldGrid::date(int row, const QString& captionText, const char* name) const {
    caption(row, captionText);
    auto* d = new QDateEdit(parent_);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    grid_->addWidget(d, row, 1);
    return d;
}

QCheckBox* FieldGrid::taxCheck(int row) const {
    auto* box = new QCheckBox(QStringLiteral("扣除利息税"), parent_);
    box->setObjectName("CBtax");
    // Checked by default, just as SavingInputs starts with deductTax true.
    box->setChecked(true);
    grid_->addWidget(box, row, 1);
    return box;
}

QComboBox* FieldGrid::rulesCombo(int row) const {
    QComboBox* b = combo(row, QStringLiteral("计算标准："), "cbRules", CalcRulesItems());
    b->setToolTip(QStringLiteral("现行标准：2019年起的个人所得税、免征利息税\n2002年标准：起征点800元、利息税20%"));
    return b;
}

}  // namespace CalcUi
