#include "wizard_registration.h"

#include "app/main_window.h"

void registerWizards() {
    // The plan forms register here once they exist.
}
