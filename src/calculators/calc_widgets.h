#pragma once
// Pieces every calculator window shares: the base that fills the defaults on first show,
// captioned fields on a grid, the "计算"/"关闭" row, the numeric key filter, message and focus
// handling, and the Show procedure's create-show-free round.
#include "app/parent_form.h"
#include "calculators/calc_sheets.h"

#include <QApplication>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A calculator window: FormShow puts the defaults in when the window is first shown.
class TCalcFm : public TParentFm {
    Q_OBJECT
public:
    using TParentFm::TParentFm;
    virtual void FormShow() = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool shown_ = false;
};

namespace CalcUi {
// Digits, the point and Backspace pass; every other character is dropped without a sound.
void installNumberFilter(QLineEdit* edit);
void installNumberFilter(std::initializer_list<QLineEdit*> edits);
// Shows the problem ("提示" prompt or "错误" box); the named field then takes the focus,
// with its text selected when selectText.
void showProblem(QWidget* form, const CalcProblem& problem, bool selectText);
// Puts the result into its field; on a problem first clears the field (to cleared), so no old
// result stands beside the refused input, then shows the problem; false on a problem.
bool showOutcome(QWidget* form, const CalcOutcome& out, QLineEdit* resultField, bool selectText,
                 const QString& cleared = QString());
// Buttons of the calculators do not react to Enter pressed in a field.
void plainButton(QPushButton* button);
// Tab goes through the widgets in the order given.
void tabChain(std::initializer_list<QWidget*> order);

// The interest tax box under the rules: a 2002 choice only, off and locked under today's.
void applyInterestTaxRules(QCheckBox* box, CalcRules rules);

// The grid that fills a small calculator window.
QGridLayout* windowGrid(QWidget* content, int verticalSpacing);

// "计算" and "关闭" side by side in the middle of the row; "关闭" closes the window.
QHBoxLayout* buttonRow(TParentFm* form, QPushButton*& calc, QPushButton*& close, const char* calcName = "Bcalc",
                       const char* closeName = "Bclose");

// Fields on a grid: captions right-aligned in column 0, the controls in column 1, all of them
// children of parent.
class FieldGrid {
public:
    FieldGrid(QGridLayout* grid, QWidget* parent) : grid_(grid), parent_(parent) {}

    QLabel* caption(int row, const QString& text) const;
    QLineEdit* edit(int row, const char* name) const;
    QLineEdit* edit(int row, const QString& caption, const char* name) const;
    QComboBox* combo(int row, const QString& caption, const char* name, const QStringList& items = {}) const;
    QDateEdit* date(int row, const QString& caption, const char* name) const;
    // "扣除利息税", ticked.
    QCheckBox* taxCheck(int row) const;
    // "计算标准": "现行标准" first, then "2002年标准".
    QComboBox* rulesCombo(int row) const;

private:
    QGridLayout* grid_;
    QWidget* parent_;
};

// Creates the form into its global variable unless one exists, runs it modally, frees it.
template <class Form>
void showModalForm(Form*& global) {
    if (!global) global = new Form(QApplication::activeWindow());
    global->exec();
    delete global;  // the destructor clears the variable
    global = nullptr;
}
}  // namespace CalcUi
