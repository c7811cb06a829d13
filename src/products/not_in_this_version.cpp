// Picker names whose dialogs this version does not have yet: the picker shows a note for
// them. A name leaves its list when its catalogue lands.
#include "products/catalogue.h"

namespace Products {

const QStringList& NotInThisVersion(int companyIndex) {
    static const QStringList taiping = {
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
    static const QStringList pingan = {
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
    static const QStringList renshou = {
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
    static const QStringList xinhua = {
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
    static const QStringList none;
    switch (companyIndex) {
    case 2: return taiping;
    case 3: return pingan;
    case 4: return renshou;
    case 5: return xinhua;
    default: return none;
    }
}

}  // namespace Products
