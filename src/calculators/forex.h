#pragma once
// Foreign-currency deposits: the bank's rate table and the terms.
#include <QStringList>

QStringList ForexCurrencyItems();                 // "美元" ... "瑞士法郎"
QStringList ForexTypeItems();                     // "活期", "定期"
QStringList ForexTermItems();                     // "七天" ... "二年"
double ForexTermMonths(int termPosition);          // seven days are 7/30 of a month
// The rate text of the table for the three positions; empty for a position outside the lists.
QString LookupForexRate(int currency, int depositType, int term);
