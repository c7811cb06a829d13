// 平安保险's products. Rates come from the Pingan database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {

namespace {

const int kPingan = 3;

QVector<ProductDecl> build() {
    (void)kPingan;
    return {};
}

}  // namespace

const QVector<ProductDecl>& PinganCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

// Picker names whose dialogs this version does not have yet: the picker shows a note for them.
const QStringList& PinganNotInThisVersion() {
    static const QStringList names = {
        QStringLiteral("鸿盛终身寿险(分红型)"),
        QStringLiteral("鸿祥两全保险(分红型)"),
        QStringLiteral("鸿利两全保险(分红型)"),
        QStringLiteral("全福保本终身保险"),
        QStringLiteral("幸福定期保险(A)"),
        QStringLiteral("康泰终身保险(甲)"),
        QStringLiteral("世纪理财投资连结保险"),
        QStringLiteral("个人住院安心保险(99型)"),
        QStringLiteral("个人住院费用保险(99型)"),
        QStringLiteral("子女教育保险(A)"),
        QStringLiteral("子女教育保险(B)"),
        QStringLiteral("世纪彩虹少儿两全保险(分红型)"),
        QStringLiteral("常青树终身男性重疾(分红型)"),
        QStringLiteral("康乃馨终身女性重疾(分红型)"),
        QStringLiteral("育英年金终身保险"),
        QStringLiteral("祥福终身保险(A)"),
        QStringLiteral("意外伤害保险(2002)"),
        QStringLiteral("附加豁免保险费保险(A)"),
        QStringLiteral("附加豁免保险费保险(B)"),
        QStringLiteral("附加重疾终身保险"),
        QStringLiteral("附加防癌终身保险"),
        QStringLiteral("附加定期保险"),
        QStringLiteral("附加万寿两全保险"),
        QStringLiteral("附加意外伤害保险(2002)"),
        QStringLiteral("附加意外伤害医疗保险(2002)"),
        QStringLiteral("附加意外伤害住院津贴保险(2002)"),
    };
    return names;
}

}  // namespace Products
