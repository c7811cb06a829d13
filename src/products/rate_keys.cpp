#include "products/rate_keys.h"

#include "products/catalogue.h"
#include "products/product_session.h"

#include <QSet>

namespace Products {

namespace {

QString tupleId(const QVariantList& values) {
    QString id;
    for (const QVariant& v : values) id += v.toString() + QChar(0x1f);
    return id;
}

class KeyWalker {
public:
    KeyWalker(const ProductDecl& decl, int company) : decl_(decl), company_(company) {
        for (const ControlDecl& c : decl.controls)
            if (c.kind == ControlKind::Combo) combos_ << c.name;
        for (const KeyColumn& c : decl.table.columns) {
            columns_ << c.column;
            if (c.from == KeyColumn::From::ControlInt) intColumns_ << c;
        }
    }

    QVector<RateKey> run() {
        for (int age = MinInsuredAge; age <= MaxInsuredAge; ++age)
            for (const QString& sex : {QStringLiteral("男"), QStringLiteral("女")}) {
                ProductSession session(decl_, age, sex, company_);
                // Choices in either order: a later choice may undo an earlier one (a term
                // mirrored into the pay term, a single premium clearing it).
                walk(session, combos_, 0);
                QStringList reversed(combos_.rbegin(), combos_.rend());
                session.show();
                walk(session, reversed, 0);
            }
        return keys_;
    }

private:
    void walk(ProductSession& s, const QStringList& order, int at) {
        if (at == order.size()) {
            walkInts(s, 0);
            return;
        }
        const ControlState& st = s.state(order[at]);
        if (!st.enabled || !st.visible || st.items.isEmpty()) {
            walk(s, order, at + 1);
            return;
        }
        const ProductSession::Snapshot before = s.snapshot();
        const int count = st.items.size();
        for (int i = 0; i < count; ++i) {
            s.restore(before);
            s.choose(order[at], i);
            walk(s, order, at + 1);
        }
        s.restore(before);
    }

    void walkInts(ProductSession& s, int at) {
        if (at == intColumns_.size()) {
            record(s);
            return;
        }
        const KeyColumn& c = intColumns_[at];
        const QString before = s.text(c.control);
        for (int v = c.minValue; v <= c.maxValue; ++v) {
            s.state(c.control).text = QString::number(v);
            walkInts(s, at + 1);
        }
        s.state(c.control).text = before;
    }

    void record(const ProductSession& s) {
        for (const Check& check : decl_.checks)
            if (check(s)) return;
        RateKey k;
        k.age = s.insuredAge();
        k.sex = s.insuredSex();
        k.key = s.composedKey();
        k.columns = columns_;
        k.values = s.keyValues(k.key);
        const QString id = tupleId(k.values);
        if (seen_.contains(id)) return;
        seen_.insert(id);
        keys_ << k;
    }

    const ProductDecl& decl_;
    int company_;
    QStringList combos_;
    QStringList columns_;
    QVector<KeyColumn> intColumns_;
    QSet<QString> seen_;
    QVector<RateKey> keys_;
};

}  // namespace

QVariant RateKey::value(const QString& column) const {
    const int i = columns.indexOf(column);
    return i >= 0 && i < values.size() ? values[i] : QVariant();
}

QVector<RateKey> ComposableKeys(const ProductDecl& decl, int companyIndex) {
    if (decl.source != RateSource::Table || !decl.table.isSet()) return {};
    return KeyWalker(decl, companyIndex).run();
}

QVector<TableKeys> CatalogueTableKeys(int companyIndex) {
    QVector<TableKeys> out;
    for (const ProductDecl& d : Catalogue(companyIndex)) {
        if (d.source != RateSource::Table || !d.table.isSet()) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const TableKeys& t) { return t.table.table == d.table.table; });
        if (it == out.end()) {
            out.push_back({d.table, {}});
            it = out.end() - 1;
        }
        QSet<QString> seen;
        for (const RateKey& k : it->keys) seen.insert(tupleId(k.values));
        for (const RateKey& k : ComposableKeys(d, companyIndex))
            if (!seen.contains(tupleId(k.values))) {
                seen.insert(tupleId(k.values));
                it->keys << k;
            }
    }
    return out;
}

}  // namespace Products
