#include "products/catalogue.h"

namespace Products {

const QVector<ProductDecl>& Catalogue(int companyIndex) {
    static const QVector<ProductDecl> none;
    switch (companyIndex) {
    case 1:
        return TaikangCatalogue();
    case 2:
        return TaipingCatalogue();
    case 3:
        return PinganCatalogue();
    case 4:
        return RenshouCatalogue();
    case 5:
        return XinhuaCatalogue();
    default:
        return none;
    }
}

const ProductDecl* FindByPickerName(int companyIndex, const QString& pickerName) {
    for (const ProductDecl& d : Catalogue(companyIndex))
        if (d.pickerNames.contains(pickerName)) return &d;
    return nullptr;
}

const ProductDecl* FindByClass(int companyIndex, const QString& dialogClass) {
    for (const ProductDecl& d : Catalogue(companyIndex))
        if (d.dialogClass == dialogClass) return &d;
    return nullptr;
}

}  // namespace Products
