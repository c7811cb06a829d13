#include "plan/money_text.h"

#include <cmath>
#include <cstdio>

QString GeneralFloatText(double value) {
    if (value == 0.0) return QStringLiteral("0");  // also turns -0 into 0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString s = QString::fromLatin1(buf);
    // Large and tiny magnitudes use an exponent like "1.5E+20"; keep the platform's upper E form.
    s.replace('e', 'E');
    return s;
}

QString FixedText(double value, int decimals) {
    // Qt rounds exact ties away from zero; the C library would round them to even.
    return QString::number(value, 'f', decimals);
}

QString TwoDecimalsText(double value) { return FixedText(value, 2); }

QString MoneyText(double yuan) {
    const QString text = FixedText(yuan, 2);
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}
