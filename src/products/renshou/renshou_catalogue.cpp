// 中国人寿's products. Rates come from the Renshou database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {

namespace {

const int kRenshou = 4;

QVector<ProductDecl> build() {
    (void)kRenshou;
    return {};
}

}  // namespace

const QVector<ProductDecl>& RenshouCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

// Picker names whose dialogs this version does not have yet: the picker shows a note for them.
const QStringList& RenshouNotInThisVersion() {
    static const QStringList names = {
        QStringLiteral("千禧理财两全保险(分红型)"),
        QStringLiteral("鸿寿年金保险(分红型)"),
        QStringLiteral("鸿祥两全保险(分红型)"),
        QStringLiteral("国寿英才少儿保险"),
        QStringLiteral("祥和定期保险"),
        QStringLiteral("康宁终身保险"),
        QStringLiteral("康宁定期保险"),
        QStringLiteral("松柏养老金保险"),
        QStringLiteral("松鹤养老金保险"),
        QStringLiteral("99鸿福两全保险"),
        QStringLiteral("生命绿荫疾病保险"),
        QStringLiteral("鸿盛终身保险(分红型)"),
        QStringLiteral("鸿瑞两全保险(分红型)"),
        QStringLiteral("鸿泰两全保险(分红型)"),
        QStringLiteral("鸿星少儿两全保险(分红型)"),
        QStringLiteral("鸿运少儿两全保险(分红型)"),
        QStringLiteral("康宁重疾保险(分红型)"),
        QStringLiteral("鸿福相伴两全保险(分红型)"),
        QStringLiteral("女性疾病保险A"),
        QStringLiteral("女性疾病保险B"),
        QStringLiteral("子女教育保险A"),
        QStringLiteral("子女教育保险B"),
        QStringLiteral("国寿少儿两全保险"),
        QStringLiteral("附加意外伤害"),
        QStringLiteral("附加意外伤害医疗"),
        QStringLiteral("附加住院医疗"),
        QStringLiteral("附加住院医疗生活津贴"),
        QStringLiteral("附加意外伤害生活津贴"),
    };
    return names;
}

}  // namespace Products
