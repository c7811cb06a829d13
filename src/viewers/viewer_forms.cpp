#include "viewers/viewer_forms.h"

#include "viewers/navige_form.h"
#include "viewers/view_insu_form.h"
#include "viewers/view_law_form.h"

#include <QApplication>
#include <memory>

TViewInsuFm* ViewInsuFm = nullptr;
TViewLawFm* ViewLawFm = nullptr;
TNavigeFm* NavigeFm = nullptr;

namespace {
// Creates the form into its variable when that is empty, shows it modally, frees it and
// clears the variable.
template <class Form, class Prepare>
void showOnce(Form*& variable, Prepare prepare) {
    if (variable) return;
    auto form = std::make_unique<Form>(QApplication::activeWindow());
    variable = form.get();
    prepare(*form);
    form->exec();
    variable = nullptr;
}
}  // namespace

void ShowViewInsuFm() { showOnce(ViewInsuFm, [](TViewInsuFm&) {}); }
void ShowViewLawFm() { showOnce(ViewLawFm, [](TViewLawFm&) {}); }
void ShowNavigeFm(const QString& key) { showOnce(NavigeFm, [&](TNavigeFm& f) { f.PageKey = key; }); }
