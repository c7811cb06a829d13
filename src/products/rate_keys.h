#pragma once
// Every key a product dialog can compose: each age it accepts, each sex, each reachable choice
// of its combo boxes, run through its own handlers, checks and key rule. Drives the sample
// rates, the check that every key has a row, and the import of real tables.
#include "products/product_decl.h"

#include <QVariantList>
#include <QVector>

namespace Products {

// The ages the plan form can hand to a dialog (two digits).
constexpr int MinInsuredAge = 0;
constexpr int MaxInsuredAge = 99;

// One composable key: the insured's age and sex it was composed for, the composed key text and
// the values of the table's key columns in order.
struct RateKey {
    int age = 0;
    QString sex;
    QString key;
    QStringList columns;  // the table's key columns
    QVariantList values;

    // The value of a key column by name (the age for "Age", ...); an invalid QVariant if none.
    QVariant value(const QString& column) const;
};

// Distinct in their column values, in the order found (by age, then sex).
QVector<RateKey> ComposableKeys(const ProductDecl& decl, int companyIndex);

// Every rate table the catalogue of an insurer reads, each with the distinct keys of all the
// declarations that read it.
struct TableKeys {
    RateTable table;
    QVector<RateKey> keys;
};
QVector<TableKeys> CatalogueTableKeys(int companyIndex);

}  // namespace Products
