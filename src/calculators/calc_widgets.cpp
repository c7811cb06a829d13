#include "calculators/calc_widgets.h"

#include "app/key_filter.h"
#include "app/messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace CalcUi {

void installNumberFilter(QLineEdit* edit) {
    new KeyFilter(edit, [](QChar c) { return KeyFilter::digit(c) || c == QLatin1Char('.'); });
}

void showProblem(QWidget* form, const CalcProblem& problem, bool selectText) {
    if (problem.error) Messages::error(problem.text, form);
    else Messages::prompt(problem.text, form);
    if (problem.field.isEmpty()) return;
    auto* field = form->findChild<QWidget*>(problem.field);
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field); edit && selectText) edit->selectAll();
}

void plainButton(QPushButton* button) {
    button->setAutoDefault(false);
    button->setDefault(false);
}

}  // namespace CalcUi
