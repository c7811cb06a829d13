#include "data/en_query.h"
#include "support/test_data.h"
#include "viewers/doc_library.h"
#include "viewers/info_sections.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(DocFolders, FolderAndRootPerInsurer) {
    struct Case { int index; const char* terms; const char* law; const char* root; };
    const Case cases[] = {
        {1, "Info/Insure/taikang/", "Info/Law/taikang/", "泰康人寿保险公司"},
        {2, "Info/Insure/taiping/", "Info/Law/taiping/", "太平人寿保险公司"},
        {3, "Info/Insure/pingan/", "Info/Law/pingan/", "平安保险公司"},
        {4, "Info/Insure/renshou/", "Info/Law/renshou/", "中国人寿保险公司"},
        {5, "Info/Insure/xinhua/", "Info/Law/xinhua/", "新华人寿保险公司"},
        {0, "", "", ""},
        {6, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(docFolderFor(DocKind::Terms, c.index), QString::fromUtf8(c.terms)) << c.index;
        EXPECT_EQ(docFolderFor(DocKind::Law, c.index), QString::fromUtf8(c.law)) << c.index;
        EXPECT_EQ(rootCaptionFor(DocKind::Terms, c.index), QString::fromUtf8(c.root)) << c.index;
        EXPECT_EQ(rootCaptionFor(DocKind::Law, c.index), QStringLiteral("法律法规")) << c.index;
    }
}

TEST(DocFolders, FileNamesCannotLeaveTheirFolder) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Info/Insure/renshou/";
    QDir().mkpath(folder + "sub");
    QDir().mkpath(dir.path() + "/secret");
    QFile::link(dir.path() + "/secret", folder + "escape");

    struct Case { const char* name; const char* inside; };  // inside: expected path below folder, or null
    const Case cases[] = {
        {"a.htm", "a.htm"},
        {"sub/a.htm", "sub/a.htm"},
        {"sub\\a.htm", "sub/a.htm"},
        {"sub/../a.htm", "a.htm"},
        {"  a.htm ", "a.htm"},
        {"条款 一.htm", "条款 一.htm"},
        {"", nullptr},
        {"..", nullptr},
        {"../a.htm", nullptr},
        {"..\\..\\Data\\BaseInfo.db", nullptr},
        {"sub/../../a.htm", nullptr},
        {"/etc/passwd", nullptr},
        {"\\etc\\passwd", nullptr},
        {"C:\\Windows\\win.ini", nullptr},
        {"file:///etc/passwd", nullptr},
        {"http://example.com/a.htm", nullptr},
        {"escape/x.htm", "escape/x.htm"},  // missing behind the link: harmless, shows an error page
    };
    for (const Case& c : cases) {
        const QString got = confinedDocumentPath(folder, QString::fromUtf8(c.name));
        if (c.inside) EXPECT_EQ(got, QDir::cleanPath(folder + QString::fromUtf8(c.inside))) << c.name;
        else EXPECT_TRUE(got.isEmpty()) << c.name << " gave " << got.toStdString();
    }
    // A link inside the folder that leads to an existing file elsewhere opens nothing.
    QFile f(dir.path() + "/secret/x.htm");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(confinedDocumentPath(folder, "escape/x.htm").isEmpty());
    // Without a folder, names are confined to the current directory.
    EXPECT_EQ(confinedDocumentPath(QString(), "a.htm"), QDir::current().absoluteFilePath("a.htm"));
    EXPECT_TRUE(confinedDocumentPath(QString(), "../a.htm").isEmpty());
}

TEST(InfoSections, KeyToStartPageIsExactAndCaseSensitive) {
    struct Case { const char* key; const char* page; };
    const Case cases[] = {
        {"", "info/info/index.htm"},
        {"education", "info/info/education/index.htm"},
        {"auto", "info/info/auto/index.htm"},
        {"bank", "info/info/bank/index.htm"},
        {"stock", "info/info/stock/index.htm"},
        {"fund", "info/info/fund/index.htm"},
        {"bond", "info/info/bond/index.htm"},
        {"forex", "info/info/forex/index.htm"},
        {"house", "info/info/house/index.htm"},
        {"tax", "info/info/tax/index.htm"},
        {"strategy", "info/info/strategy/index.htm"},
        {"Moneyschool", "info/info/Moneyschool/index.htm"},
        {"moneyschool", ""},
        {"Education", ""},
        {"education ", ""},
        {"../Data", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(infoStartPage(QString::fromUtf8(c.key)), QString::fromUtf8(c.page)) << c.key;

    // The menu as the user sees it: "-" a separator.
    QStringList menu;
    for (const InfoSection& s : infoSections()) {
        if (s.newGroup) menu << "-";
        menu << s.caption;
    }
    EXPECT_EQ(menu, QStringList({"信息总汇", "-", "教育", "汽车", "银行", "股票", "基金", "债券", "外汇", "房地产",
                                 "个人税务", "-", "理财技巧", "理财学校"}));
}

class DocTreeTest : public DataTest {
protected:
    void SetUp() override {
        TEnQuery q(0);
        q.ExecuteSQL("delete from TbInsuView");
        q.ExecuteSQL("delete from TbLawView");
    }
    static void add(const QString& table, const QString& title, const QString& file, int flag, int order) {
        const QString column = table == "TbInsuView" ? "InsuName" : "LawName";
        TEnQuery(0).InsertRow(table, {{column, title}, {"FileName", file}, {"Flag", flag}, {"OrderBy", order}});
    }
};

TEST_F(DocTreeTest, TitlesOfTheInsurerInOrderByOrder) {
    add("TbInsuView", "丙", "c.htm", 4, 30);
    add("TbInsuView", "甲", "a.htm", 4, 10);
    add("TbInsuView", "别家", "x.htm", 1, 5);
    add("TbInsuView", "乙", "b.htm", 4, 20);
    add("TbInsuView", "乙二", "b2.htm", 4, 20);  // same OrderBy: entry order
    add("TbLawView", "法二", "l2.htm", 4, 2);
    add("TbLawView", "法一", "l1.htm", 4, 1);
    add("TbLawView", "别家法", "l9.htm", 5, 0);

    const DocTree terms = loadDocTree(DocKind::Terms, 4);
    EXPECT_EQ(terms.rootCaption, "中国人寿保险公司");
    QStringList got;
    for (const DocNode& n : terms.nodes) got << n.caption + "=" + n.data.FileName;
    EXPECT_EQ(got, QStringList({"甲=a.htm", "乙=b.htm", "乙二=b2.htm", "丙=c.htm"}));

    const DocTree laws = loadDocTree(DocKind::Law, 4);
    EXPECT_EQ(laws.rootCaption, "法律法规");
    got.clear();
    for (const DocNode& n : laws.nodes) got << n.caption;
    EXPECT_EQ(got, QStringList({"法一", "法二"}));

    EXPECT_TRUE(loadDocTree(DocKind::Terms, 2).nodes.isEmpty());
    EXPECT_TRUE(loadDocTree(DocKind::Terms, 6).rootCaption.isEmpty());
}
