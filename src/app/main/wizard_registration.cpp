#include "wizard_registration.h"

#include "app/main_window.h"
#include "wizard/company_plan_form.h"

void registerWizards() { TMainFm::setWizardFactory(&CreateCompanyPlanForm); }
