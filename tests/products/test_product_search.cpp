// Finding a product by part of its name or the pinyin initials of its name, and the riders made
// for the plan's main policy.
#include "products/product_search.h"

#include <gtest/gtest.h>

using namespace Products;

namespace {

TEST(ProductSearch, InitialsOfRealNames) {
    const struct {
        const char* name;
        const char* initials;
    } cases[] = {
        {"重大疾病(分红型)", "zdjbfhx"},        // 重 zhòng, not chóng
        {"世纪泰康住院医疗", "sjtkzyyl"},
        {"世纪长安终身保险", "sjcazsbx"},       // 长 cháng: ICU reads zhǎng
        {"世纪长乐终身分红保险", "sjclzsfhbx"},
        {"生命关怀提前给付特约", "smghtqjfty"},  // 给付 jǐ fù: ICU reads gěi
        {"世纪之星两全保险(分红型)B", "sjzxlqbxfhxb"},
        {"子女教育保险(A)", "znjybxa"},
        {"个人住院医疗保险(99型)", "grzyylbx99x"},
        {"99鸿福两全保险", "99hflqbx"},
        {"康宁重疾保险(分红型)", "knzjbxfhx"},  // 重疾 zhòng jí
        {"附加豁免保险费保险(B)", "fjhmbxfbxb"},
        {"太平锦绣前程少儿两全(分红型)", "tpjxqcselqfhx"},
        {"健乐增额终身重疾保险(分红型)", "jlzezszjbxfhx"},  // 额 é: a syllable with no consonant
        {"附加意外伤害医疗保险", "fjywshylbx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PinyinInitials(QString::fromUtf8(c.name)), QString::fromUtf8(c.initials)) << c.name;
    }
}

TEST(ProductSearch, NameOrInitialsMatch) {
    const struct {
        const char* name;
        const char* query;
        bool matches;
    } cases[] = {
        {"重大疾病(分红型)", "zdjb", true},
        {"重大疾病(分红型)", "ZDJB", true},
        {"重大疾病(分红型)", "cdjb", false},
        {"重大疾病(分红型)", "疾病", true},
        {"重大疾病(分红型)", "分红型)", true},  // the name itself keeps its brackets
        {"世纪泰康住院医疗", "tkzy", true},  // initials match anywhere
        {"世纪泰康住院医疗", "tk zy", true},
        {"世纪泰康住院医疗", "zyyx", false},
        {"幸福定期保险(A)", "dqbxa", true},
        {"幸福定期保险(A)", "(a)", true},  // case ignored in the name too
        {"意外伤害保险(2002)", "2002", true},
        {"意外伤害保险(2002)", "ywsh2002", false},  // 保险 stays between: bx
        {"意外伤害保险(2002)", "ywshbx2002", true},
        {"附加意外伤害", "意外医疗", false},
        {"附加意外伤害", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameMatches(QString::fromUtf8(c.name), QString::fromUtf8(c.query)), c.matches)
            << c.name << " / " << c.query;
    }
}

TEST(ProductSearch, RidersMadeForAMain) {
    const struct {
        const char* rider;
        const char* main;
        bool fits;
    } cases[] = {
        {"附加世纪泰康住院医疗(费用型)", "世纪泰康住院医疗", true},
        {"附加意外伤害保险(2002)", "意外伤害保险(2002)", true},
        {"附加意外伤害医疗保险(2002)", "意外伤害保险(2002)", true},  // "保险" is not the main's own name
        {"附加意外伤害", "太平意外伤害保险", false},
        {"附加定期保险", "幸福定期保险(A)", false},
        {"附加投保人失能豁免保费保险", "重大疾病(分红型)", false},
        {"意外伤害保险", "意外伤害保险", false},                     // a name is not its own rider
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RiderFitsMain(QString::fromUtf8(c.rider), QString::fromUtf8(c.main)), c.fits)
            << c.rider << " / " << c.main;
    }
}

TEST(ProductSearch, RowsListMainsThenTheMainsRidersThenTheOthers) {
    const QStringList mains = {"世纪泰康住院医疗", "重大疾病(分红型)"};
    const QStringList riders = {"意外伤害保险", "住院医疗保险", "附加世纪泰康住院医疗(费用型)"};

    EXPECT_EQ(PickerRows(mains, riders, "", {"世纪泰康住院医疗"}),
              QVector<PickerRow>({{"世纪泰康住院医疗", 0, {}},
                                  {"重大疾病(分红型)", 0, {}},
                                  {"附加世纪泰康住院医疗(费用型)", 1, "世纪泰康住院医疗"},
                                  {"意外伤害保险", 1, {}},
                                  {"住院医疗保险", 1, {}}}));
    // Without a main in the basket the riders keep their order; the query filters both kinds.
    EXPECT_EQ(PickerRows(mains, riders, "zyyl", {}),
              QVector<PickerRow>({{"世纪泰康住院医疗", 0, {}},
                                  {"住院医疗保险", 1, {}},
                                  {"附加世纪泰康住院医疗(费用型)", 1, {}}}));
    EXPECT_TRUE(PickerRows(mains, riders, "xyz", {"世纪泰康住院医疗"}).isEmpty());
}

TEST(ProductSearch, BasketMainsByNameOrByTheirDialog) {
    const QStringList mainNames = {"世纪泰康住院医疗", "重大疾病(分红型)"};
    auto line = [](const QString& name, const QString& dialogClass) {
        TInsuRec r;
        r.InsuName = name;
        r.DialogClass = dialogClass;
        return r;
    };
    // The printed name differs from the picker name: the dialog tells which main it was.
    const Basket basket = {line("意外伤害保险", "TyiwaishanghaiFm"), line("世纪泰康住院医疗保险", "TshijitaikangFm"),
                           line("重大疾病(分红型)", ""), line("世纪泰康住院医疗", "TshijitaikangFm")};
    EXPECT_EQ(BasketMainNames(1, basket, mainNames), QStringList({"世纪泰康住院医疗", "重大疾病(分红型)"}));
    EXPECT_TRUE(BasketMainNames(1, {line("意外伤害保险", "TyiwaishanghaiFm")}, mainNames).isEmpty());
}

}  // namespace
