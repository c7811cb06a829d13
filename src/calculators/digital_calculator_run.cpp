#include "app/messages.h"
#include "calculators/calculator_forms.h"
#include "calculators/digital_calculator.h"
#include "data/globals.h"

void RunDigitalCalculator(QWidget* parent) {
    if (!StartDigitalCalculator(AppPath)) Messages::error(QStringLiteral("对不起，您的计算机上没有安装！"), parent);
}
