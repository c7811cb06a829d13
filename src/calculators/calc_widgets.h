#pragma once
// Pieces every calculator window shares: the numeric key filter, message and focus handling,
// and the Show procedure's create-show-free round.
#include "calculators/calc_sheets.h"

#include <QApplication>

class QLineEdit;
class QPushButton;
class QWidget;

namespace CalcUi {
// Digits, the point and Backspace pass; every other character is dropped without a sound.
void installNumberFilter(QLineEdit* edit);
// Shows the problem ("提示" prompt or "错误" box); the named field then takes the focus,
// with its text selected when selectText.
void showProblem(QWidget* form, const CalcProblem& problem, bool selectText);
// Buttons of the calculators do not react to Enter pressed in a field.
void plainButton(QPushButton* button);

// Creates the form into its global variable unless one exists, runs it modally, frees it.
template <class Form>
void showModalForm(Form*& global) {
    if (!global) global = new Form(QApplication::activeWindow());
    global->exec();
    delete global;  // the destructor clears the variable
    global = nullptr;
}
}  // namespace CalcUi
