/*
 * Holds the foreign-currency rate table as text, with the lists whose positions index it. A
 * currency position picks a row and the type and term positions pick a column, so the lists and
 * the table rows must keep the same order.
 */
#include "calculators/forex.h"

namespace {
constexpr int kCurrencies = 7;
constexpr int kTerms = 6;

// Per currency: the current-deposit rate, then the fixed rates for each term.
const char* const kRates[kCurrencies][1 + kTerms] = {
    {"0.5", "1.1438", "1.7875", "1.9125", "1.9375", "2", "2.0625"},
    {"1", "2", "2.875", "3", "3.125", "3.25", "3.3125"},
    {"0.75", "1.5", "2.1875", "2.3125", "2.4375", "2.5", "2.5625"},
    {"0.0001", "0.0005", "0.01", "0.01", "0.01", "0.01", "0.01"},
    {"0.5", "1.1875", "1.875", "2", "2.0625", "2.125", "2.1875"},
    {"0.5", "1.2813", "2.0625", "2.1875", "2.3125", "2.375", "2.4375"},
    {"0.125", "0.5", "0.875", "1", "1.125", "1.25", "1.3125"},
};
}  // namespace

QStringList ForexCurrencyItems() {
    return {QStringLiteral("美元"), QStringLiteral("英镑"), QStringLiteral("欧元"), QStringLiteral("日元"),
            QStringLiteral("港币"), QStringLiteral("加拿元"), QStringLiteral("瑞士法郎")};
}

QStringList ForexTypeItems() { return {QStringLiteral("活期"), QStringLiteral("定期")}; }

QStringList ForexTermItems() {
    return {QStringLiteral("七天"), QStringLiteral("一个月"), QStringLiteral("三个月"),
            QStringLiteral("六个月"), QStringLiteral("一年"), QStringLiteral("二年")};
}

double ForexTermMonths(int termPosition) {
    // Seven days count as 7/30 of a month. A position outside the list gives 0 months.
    static const double months[kTerms] = {7.0 / 30, 1, 3, 6, 12, 24};
    return termPosition >= 0 && termPosition < kTerms ? months[termPosition] : 0;
}

QString LookupForexRate(int currency, int depositType, int term) {
    if (currency < 0 || currency >= kCurrencies || depositType < 0 || depositType > 1 || term < 0 || term >= kTerms)
        return QString();
    // Column 0 is the current-deposit rate for every term, and a fixed deposit takes column 1 +
    // term. For example, 英镑 定期 一年 reads kRates[1][5], "3.25".
    return QString::fromLatin1(kRates[currency][depositType == 0 ? 0 : 1 + term]);
}
