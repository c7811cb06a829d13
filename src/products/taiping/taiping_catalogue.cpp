// 太平人寿's products. Rates come from the Taiping database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {

namespace {

const int kTaiping = 2;

QVector<ProductDecl> build() {
    (void)kTaiping;
    return {};
}

}  // namespace

const QVector<ProductDecl>& TaipingCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

// Picker names whose dialogs this version does not have yet: the picker shows a note for them.
const QStringList& TaipingNotInThisVersion() {
    static const QStringList names = {
        QStringLiteral("太平无忧(分红型)"),
        QStringLiteral("太平丰登(分红型)"),
        QStringLiteral("太平一生(分红型)"),
        QStringLiteral("太平锦绣前程少儿两全(分红型)"),
        QStringLiteral("太平意外伤害保险"),
        QStringLiteral("太平无事意外伤害保险"),
        QStringLiteral("太平一世终身寿险"),
        QStringLiteral("附加意外伤害"),
        QStringLiteral("附加意外伤害医疗"),
        QStringLiteral("附加意外伤害医疗费补偿医疗保险"),
        QStringLiteral("附加定期寿险"),
        QStringLiteral("附加定期看护收入保障医疗"),
        QStringLiteral("附加健康保险"),
        QStringLiteral("寿比南山附加养老保险(分红型)"),
        QStringLiteral("附加初中教育年金"),
        QStringLiteral("附加高中教育年金"),
        QStringLiteral("附加大学教育年金"),
    };
    return names;
}

}  // namespace Products
