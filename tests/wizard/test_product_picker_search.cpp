// The picker's search box on the sample data of the five insurers: a product found by part of
// its name or its pinyin initials opens as a click in the list does, the riders made for the
// basket's main policy come first, and an emptied box gives the radio buttons' lists back.
// TOVANEL_SHOTS=<folder> writes pictures of the searches.
#include "data/globals.h"
#include "products/catalogue.h"
#include "products/product_dialog.h"
#include "products/quote_context.h"
#include "support/test_data.h"
#include "wizard/picker/product_picker.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

class PickerSearch : public DataTest {
protected:
    void SetUp() override {
        InsuredAge = 30;
        InsuredSex = "男";
        ProductAdded = false;
    }
    static void key(QWidget* w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    static TInsuRec mainLine(const QString& name, const QString& dialogClass) {
        TInsuRec r;
        r.InsuName = name;
        r.DialogClass = dialogClass;
        r.PayMethod = "年交";
        r.Fee = 1000;
        return r;
    }
    Basket basket;
};

TEST_F(PickerSearch, EveryInsurerFindsAProductByNamePartAndByInitials) {
    const struct {
        int company;
        const char* part;
        const char* initials;
        const char* name;
    } cases[] = {
        {1, "疾病", "zdjb", "重大疾病(分红型)"},
        {2, "锦绣", "jxqc", "太平锦绣前程少儿两全(分红型)"},
        {3, "常青", "cqszs", "常青树终身男性重疾(分红型)"},
        {4, "绿荫", "smly", "生命绿荫疾病保险"},
        {5, "灿烂", "YGCL", "阳光灿烂少儿两全保险(分红型)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        CompanyIndex = c.company;
        TInsuListFm picker(c.company, basket);
        picker.show();
        const QString name = QString::fromUtf8(c.name);
        for (const char* query : {c.part, c.initials}) {
            picker.searchBox()->setText(QString::fromUtf8(query));
            EXPECT_TRUE(picker.names().contains(name)) << query;
        }
        // Enter goes on to the first product found, which opens as a click does.
        key(picker.searchBox(), Qt::Key_Return);
        EXPECT_TRUE(picker.isVisible());
        ASSERT_NE(picker.list()->currentItem(), nullptr);
        EXPECT_EQ(picker.list()->currentItem()->text(0), picker.names().first());
        EXPECT_EQ(picker.group()->title(), picker.names().first());
        const Products::ProductDecl* decl = Products::FindByPickerName(c.company, picker.names().first());
        ASSERT_NE(decl, nullptr);
        ASSERT_NE(picker.currentProduct(), nullptr);
        EXPECT_EQ(picker.currentProduct()->dialogClass(), decl->dialogClass);
    }
}

TEST_F(PickerSearch, ResultsShowMainsAndRidersAndClearingGivesTheListsBack) {
    CompanyIndex = 1;
    TInsuListFm picker(1, basket);
    picker.show();
    const QStringList mains = Products::PickerNames(1, 0);
    const QStringList riders = Products::PickerNames(1, 1);

    picker.searchBox()->setText("意外");
    EXPECT_TRUE(picker.searching());
    EXPECT_EQ(picker.sections(), QStringList({"附加险"}));
    EXPECT_EQ(picker.names(), QStringList({"意外伤害保险", "意外伤害医疗保险"}));
    EXPECT_EQ(picker.list()->headerItem()->text(0), "搜索结果");

    picker.searchBox()->setText("zyyl");  // 住院医疗 in names of both kinds
    EXPECT_EQ(picker.sections(), QStringList({"主险", "附加险"}));
    EXPECT_EQ(picker.names(),
              QStringList({"世纪泰康住院医疗", "附加世纪泰康住院医疗(费用型)", "住院医疗保险", "住院医疗保险特约"}));
    // The first row is the dialog already shown: it stays selected, and Down keeps it.
    ASSERT_NE(picker.list()->currentItem(), nullptr);
    EXPECT_EQ(picker.list()->currentItem()->text(0), "世纪泰康住院医疗");
    key(picker.searchBox(), Qt::Key_Down);
    EXPECT_EQ(picker.currentProduct()->dialogClass(), "TshijitaikangFm");
    // The cursor passes the heading on its way to the riders.
    key(picker.list(), Qt::Key_Down);
    EXPECT_EQ(picker.list()->currentItem()->text(0), "附加世纪泰康住院医疗(费用型)");
    EXPECT_EQ(picker.currentProduct()->dialogClass(), "TfujiashijitaikangFm");

    picker.searchBox()->setText("xyz");
    EXPECT_TRUE(picker.names().isEmpty());
    EXPECT_EQ(picker.sections(), QStringList({"没有找到险种"}));

    // Emptied, the box gives back the checked button's list; the dialog shown stays.
    picker.searchBox()->clear();
    EXPECT_FALSE(picker.searching());
    EXPECT_EQ(picker.names(), mains);
    EXPECT_EQ(picker.list()->headerItem()->text(0), "主险");
    EXPECT_EQ(picker.currentProduct()->dialogClass(), "TfujiashijitaikangFm");

    // A radio button clicked while searching empties the box and shows its list.
    picker.searchBox()->setText("bx");
    picker.riderButton()->click();
    EXPECT_TRUE(picker.searchBox()->text().isEmpty());
    EXPECT_EQ(picker.names(), riders);
    EXPECT_EQ(picker.list()->headerItem()->text(0), "附加险");
    EXPECT_EQ(picker.currentProduct()->dialogClass(), "TyiwaishanghaiFm");
}

TEST_F(PickerSearch, RidersMadeForTheBasketsMainComeFirst) {
    const struct {
        int company;
        TInsuRec main;
        const char* query;
        QStringList sections;
        QStringList firstRiders;  // of the rider list
    } cases[] = {
        {1, mainLine("世纪泰康住院医疗", "TshijitaikangFm"), "zy",
         {"主险", "附加险 · 配主险", "附加险"}, {"附加世纪泰康住院医疗(费用型)", "意外伤害保险"}},
        // An old plan's line known by its name only.
        {3, mainLine("意外伤害保险(2002)", ""), "意外",
         {"主险", "附加险 · 配主险"},
         {"附加意外伤害保险(2002)", "附加意外伤害医疗保险(2002)", "附加意外伤害住院津贴保险(2002)",
          "附加豁免保险费保险(A)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        CompanyIndex = c.company;
        basket = {c.main};
        TInsuListFm picker(c.company, basket);
        picker.show();
        picker.riderButton()->click();
        EXPECT_EQ(picker.names().mid(0, c.firstRiders.size()), c.firstRiders);
        EXPECT_EQ(picker.names().size(), Products::PickerNames(c.company, 1).size());
        picker.searchBox()->setText(QString::fromUtf8(c.query));
        EXPECT_EQ(picker.sections(), c.sections);
    }
}

TEST_F(PickerSearch, Screenshots) {
    const QString folder = qEnvironmentVariable("TOVANEL_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "set TOVANEL_SHOTS=<folder> to write the pictures";
    QDir().mkpath(folder);
    CompanyIndex = 1;
    basket = {mainLine("世纪泰康住院医疗", "TshijitaikangFm")};
    for (const char* query : {"zdjb", "意外", "zy"}) {
        TInsuListFm picker(1, basket);
        picker.show();
        picker.searchBox()->setText(QString::fromUtf8(query));
        key(picker.searchBox(), Qt::Key_Down);
        qApp->processEvents();
        EXPECT_TRUE(picker.grab().save(folder + "/picker-search-" + QString::fromUtf8(query) + ".png"));
    }
}

}  // namespace
