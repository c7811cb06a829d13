// 新华人寿's products. Rates come from the Xinhua database unless a product carries its own.
#include "products/catalogue.h"
#include "products/kit.h"
#include "products/product_session.h"

namespace Products {

namespace {

const int kXinhua = 5;

QVector<ProductDecl> build() {
    (void)kXinhua;
    return {};
}

}  // namespace

const QVector<ProductDecl>& XinhuaCatalogue() {
    static const QVector<ProductDecl> all = build();
    return all;
}

// Picker names whose dialogs this version does not have yet: the picker shows a note for them.
const QStringList& XinhuaNotInThisVersion() {
    static const QStringList names = {
        QStringLiteral("定期寿险A"),
        QStringLiteral("定期寿险B"),
        QStringLiteral("美满人生保险"),
        QStringLiteral("亲子同心两全保险"),
        QStringLiteral("金色年华养老金保险"),
        QStringLiteral("吉庆有余两全保险(分红型)"),
        QStringLiteral("健乐增额终身重疾保险(分红型)"),
        QStringLiteral("阳光灿烂少儿两全保险(分红型)"),
        QStringLiteral("意外伤害保险"),
        QStringLiteral("附加意外伤害医疗保险"),
        QStringLiteral("人身意外伤害附加意外伤害医疗保险"),
        QStringLiteral("个人住院医疗保险(99型)"),
        QStringLiteral("附加住院补贴保险"),
    };
    return names;
}

}  // namespace Products
