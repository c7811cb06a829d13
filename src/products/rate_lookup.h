#pragma once
// Rate look-ups on the insurer's database: one prepared statement per table and connection,
// kept until the data module closes its connections.
#include "products/product_decl.h"

#include <QVariantList>
#include <optional>

namespace Products {

// The value column of the first row whose key columns equal keyValues (in the table's column
// order); empty when there is no row. Throws DataError when the statement fails.
std::optional<double> LookupRate(int companyIndex, const RateTable& table, const QVariantList& keyValues);

// Prepares the table's statement without running it; the database's error text, or empty.
QString PrepareRateStatement(int companyIndex, const RateTable& table);

}  // namespace Products
