#pragma once
// The pieces every catalogue builds its declarations from: the product head, the usual combo
// boxes, one-year records, term numbers, rates by age band and by occupation class.
#include "products/product_decl.h"

#include <QVector>
#include <utility>

namespace Products {

ProductDecl Product(int company, const QString& dialogClass, const QStringList& pickerNames, const QString& insuName,
                    DialogKind kind = DialogKind::Computed);

ControlDecl PayMethodCombo(const QStringList& items, int start = 0);
ControlDecl PayTermCombo(const QStringList& items, int start = 0);
ControlDecl InsuTermCombo(const QStringList& items, int start = 0);
// cbWorkType: 第一类 … 第六类 (or fewer classes).
ControlDecl WorkTypeCombo(int classes = 6);

// cbPayMethod stands on 趸交.
bool SinglePremium(const ProductSession& s);

// Record of a one-year product: terms "一年", pay method "年交".
void OneYearRecord(const Quote&, TInsuRec& rec);

// First run of digits in a term text: "10年" -> 10, "10年期" -> 10, "保至60岁" -> 60; 0 if none.
int LeadingNumber(const QString& text);

// A payout by year, by month or at once (getMethod 0, 1, 2) from startAge, and for instalments
// their total: "3003.00元/年，从60岁领至79岁，共领取60060.00元", "…元/月，…", "1234.50元，65岁时一次性领取".
QString InstalmentSentence(int startAge, int getMethod, int getYears, double amount);

// Rate by age band: {upper age of the band, rate}, bands in rising order; 0 past the last band.
double ByAgeBand(int age, const QVector<std::pair<int, double>>& bands);

// A constant rate chosen by cbWorkType's class; 0 when no class is chosen.
std::function<double(const ProductSession&)> RateByWorkType(QVector<double> rates);

// A line's flows: premiums and cover as its record prints them, and these benefits.
Illustration::LineFlows Flows(const TInsuRec& rec, const QVector<Illustration::Benefit>& benefits);

// The typed rate field edFee with its presets by occupation class (cbWorkType writes the
// class's rate into it); the product reads it as a Typed rate.
void TypedRateByClass(ProductDecl& d, QVector<double> presets, const QString& message);

}  // namespace Products
