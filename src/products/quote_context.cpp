#include "products/quote_context.h"

#include "data/en_query.h"
#include "products/catalogue.h"
#include "products/product_session.h"

namespace Products {

QStringList PickerNames(int company, int flag) {
    QStringList names;
    TEnQuery q(company);
    q.RunSQL(QStringLiteral("select InsuName from D_InsuName where Flag=? order by ID"), {flag});
    for (; !q.Eof(); q.Next()) names << q.AsString("InsuName");
    return names;
}

double BasketMainPremium(int company, const Basket& basket) {
    if (basket.isEmpty()) return 0;
    const QStringList mainNames = PickerNames(company, 0);
    return MainPremium(basket, [&](const TInsuRec& line) {
        if (mainNames.contains(line.InsuName)) return true;
        const ProductDecl* d = FindByClass(company, line.DialogClass);
        if (!d) return false;
        for (const QString& name : d->pickerNames) {
            if (mainNames.contains(name)) return true;
        }
        return false;
    });
}

}  // namespace Products
