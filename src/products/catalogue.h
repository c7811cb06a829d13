#pragma once
// The product declarations of each insurer, found by picker name or dialog class.
#include "products/product_decl.h"

#include <QVector>

namespace Products {

// Every declaration of one insurer (company 1..5); empty for an insurer whose catalogue
// is not part of this build.
const QVector<ProductDecl>& Catalogue(int companyIndex);

// Exact comparison, as the picker compares the selected name.
const ProductDecl* FindByPickerName(int companyIndex, const QString& pickerName);
const ProductDecl* FindByClass(int companyIndex, const QString& dialogClass);

// The insurers' catalogues.
const QVector<ProductDecl>& TaikangCatalogue();
const QVector<ProductDecl>& TaipingCatalogue();
const QVector<ProductDecl>& PinganCatalogue();
const QVector<ProductDecl>& RenshouCatalogue();
const QVector<ProductDecl>& XinhuaCatalogue();

}  // namespace Products
