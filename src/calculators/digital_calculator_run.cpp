/*
 * Menu entry for the digital calculator: starts one from AppPath, or shows the explanation in an
 * error box.
 */
#include "app/messages.h"
#include "calculators/calculator_forms.h"
#include "calculators/digital_calculator.h"
#include "data/globals.h"

void RunDigitalCalculator(QWidget* parent) {
    if (!StartDigitalCalculator(AppPath)) Messages::error(DigitalCalculatorMissingText(AppPath), parent);
}
