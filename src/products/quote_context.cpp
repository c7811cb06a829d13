#include "products/quote_context.h"

#include "data/en_query.h"
#include "products/catalogue.h"
#include "products/product_session.h"

#include <algorithm>

namespace Products {

QStringList PickerNames(int company, int flag) {
    QStringList names;
    TEnQuery q(company);
    q.RunSQL(QStringLiteral("select InsuName from D_InsuName where Flag=? order by ID"), {flag});
    for (; !q.Eof(); q.Next()) names << q.AsString("InsuName");
    return names;
}

namespace {

// A line of a product on this list: by its own name, or by a picker name of its dialog.
bool listedIn(int company, const TInsuRec& line, const QStringList& names) {
    if (names.contains(line.InsuName)) return true;
    const ProductDecl* d = FindByClass(company, line.DialogClass);
    if (!d) return false;
    for (const QString& name : d->pickerNames) {
        if (names.contains(name)) return true;
    }
    return false;
}

// A line the product's OK added beside its own: a free benefit (no dialog, no InsuChar) or a
// second line of the same dialog with the same inputs.
bool broughtBy(const TInsuRec& line, const TInsuRec& product) {
    if (product.DialogClass.isEmpty()) return false;
    if (line.DialogClass.isEmpty()) return line.InsuChar.isEmpty();
    return line.DialogClass == product.DialogClass && line.Inputs == product.Inputs;
}

// The lines right after `index` that its OK brought.
QVector<int> broughtLines(const Basket& basket, int index) {
    QVector<int> out;
    for (int i = index + 1; i < basket.size() && broughtBy(basket[i], basket[index]); ++i) out << i;
    return out;
}

}  // namespace

double BasketMainPremium(int company, const Basket& basket) {
    if (basket.isEmpty()) return 0;
    const QStringList mainNames = PickerNames(company, 0);
    return MainPremium(basket, [&](const TInsuRec& line) { return listedIn(company, line, mainNames); });
}

QVector<int> LinesGoingWith(int company, const Basket& basket, int index) {
    if (index < 0 || index >= basket.size()) return {};
    QVector<int> going = broughtLines(basket, index);
    const QStringList mainNames = PickerNames(company, 0);
    if (!listedIn(company, basket[index], mainNames)) return going;
    for (int i = 0; i < basket.size(); ++i) {
        if (i != index && !going.contains(i) && listedIn(company, basket[i], mainNames)) return going;  // another main stays
    }
    const QStringList riderNames = PickerNames(company, 1);
    for (int i = 0; i < basket.size(); ++i) {
        if (i == index || going.contains(i) || !listedIn(company, basket[i], riderNames)) continue;
        going << i << broughtLines(basket, i);
    }
    std::sort(going.begin(), going.end());
    going.erase(std::unique(going.begin(), going.end()), going.end());
    return going;
}

}  // namespace Products
