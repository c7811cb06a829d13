#include "data/insurers.h"

namespace Insurers {

const QVector<Insurer>& all() {
    static const QVector<Insurer> list = [] {
        auto make = [](int index, const char* key, const char* login, const char* company) {
            Insurer i;
            i.index = index;
            i.key = QString::fromLatin1(key);
            i.loginName = QString::fromUtf8(login);
            i.companyName = QString::fromUtf8(company);
            return i;
        };
        auto wizard = [](Insurer i, int kind, const char* prefix, const char* form, bool setupRight, bool memoRight,
                         const char* picker, const char* firstMain, const char* firstMainClass,
                         const char* firstRider, const char* firstRiderClass) {
            i.hasWizard = true;
            i.wizardKind = kind;
            i.stylePrefix = QString::fromLatin1(prefix);
            i.planFormClass = QString::fromLatin1(form);
            i.setupRightClick = setupRight;
            i.memoRightClick = memoRight;
            i.pickerClass = QString::fromLatin1(picker);
            i.firstMain = QString::fromUtf8(firstMain);
            i.firstMainClass = QString::fromLatin1(firstMainClass);
            i.firstRider = QString::fromUtf8(firstRider);
            i.firstRiderClass = QString::fromLatin1(firstRiderClass);
            return i;
        };
        return QVector<Insurer>{
            wizard(make(1, "taikang", "泰康人寿", "泰康人寿保险公司"), 0, "tk", "TtaikangFm", true, true,
                   "TtaikangInsuListFm", "世纪泰康住院医疗", "TshijitaikangFm", "意外伤害保险", "TyiwaishanghaiFm"),
            wizard(make(2, "taiping", "太平人寿", "太平人寿保险公司"), 1, "tp", "TtaipingFm", true, false,
                   "TtaipingInsuListFm", "太平无忧(分红型)", "TtaipingwuyouFm", "附加意外伤害",
                   "TfujiayiwaishanghaiFm"),
            wizard(make(3, "pingan", "平安保险", "平安保险公司"), 2, "pa", "TpinganFm", false, false,
                   "TpinganInsuListFm", "鸿盛终身寿险(分红型)", "TPAhongshengFm", "附加豁免保险费保险(A)",
                   "TPAfujiahuomianAFm"),
            wizard(make(4, "renshou", "中国人寿", "中国人寿保险公司"), 4, "rs", "TrenshouFm", true, true,
                   "TrenshouInsuListFm", "千禧理财两全保险(分红型)", "TrenshouqianxiFm", "附加意外伤害",
                   "TrenshoufujiayiwaiFm"),
            wizard(make(5, "xinhua", "新华人寿", "新华人寿保险公司"), 3, "xh", "TxinhuaFm", true, true,
                   "TxinhuaInsuListFm", "定期寿险A", "TxinhuadingqiAFm", "意外伤害保险", "TxinhuayiwaishanghaiFm"),
            make(6, "taipingyang", "太平洋人寿", "太平洋人寿保险公司"),
        };
    }();
    return list;
}

const Insurer* find(int companyIndex) {
    for (const Insurer& i : all())
        if (i.index == companyIndex) return &i;
    return nullptr;
}

const Insurer* withWizard(int companyIndex) {
    const Insurer* i = find(companyIndex);
    return i && i->hasWizard ? i : nullptr;
}

const Insurer* byLoginName(const QString& name) {
    for (const Insurer& i : all())
        if (i.loginName == name) return &i;
    return nullptr;
}

QStringList loginList() {
    QStringList names;
    for (int index : {2, 1, 3, 5, 4}) names << find(index)->loginName;
    return names;
}

const Insurer* byStylePrefix(const QString& prefix) {
    for (const Insurer& i : all())
        if (i.hasWizard && i.stylePrefix == prefix) return &i;
    return nullptr;
}

}  // namespace Insurers
