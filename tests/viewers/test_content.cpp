#include "content_pages.h"
#include "data/en_query.h"
#include "support/test_data.h"
#include "viewers/doc_library.h"
#include "viewers/info_sections.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {
const QHash<QString, QByteArray>& pages() {
    static const QHash<QString, QByteArray> all = [] {
        QHash<QString, QByteArray> h;
        for (const Content::Page& p : Content::allPages()) {
            EXPECT_FALSE(h.contains(p.path)) << p.path.toStdString();
            h.insert(p.path, p.bytes);
        }
        return h;
    }();
    return all;
}

QVector<Content::ViewRow> rowsIn(const QString& table, const QString& titleColumn) {
    QVector<Content::ViewRow> rows;
    TEnQuery q(0);
    q.RunSQL(QStringLiteral("select * from %1 order by Flag, OrderBy, ID").arg(table));
    for (; !q.Eof(); q.Next())
        rows.push_back({q.AsString(titleColumn), q.AsString("FileName"), q.AsInteger("Flag"), q.AsInteger("OrderBy"), {}});
    return rows;
}

std::vector<std::string> describe(const QVector<Content::ViewRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(QStringLiteral("%1|%2|%3|%4").arg(r.flag).arg(r.orderBy).arg(r.title, r.fileName).toStdString());
    return out;
}
}  // namespace

using ReferenceContent = DataTest;

// The committed seed files must be what the sources give (tovanel-contentgen --seed).
TEST_F(ReferenceContent, SeededListsMatchTheSourcesAndPointAtTheirPages) {
    const struct {
        DocKind kind;
        QVector<Content::ViewRow> expected;
    } lists[] = {{DocKind::Terms, Content::termsRows()}, {DocKind::Law, Content::lawRows()}};
    for (const auto& list : lists) {
        EXPECT_EQ(describe(rowsIn(docTableFor(list.kind), docTitleColumnFor(list.kind))), describe(list.expected));
        QHash<int, int> perInsurer;
        for (const Content::ViewRow& r : list.expected) {
            ++perInsurer[r.flag];
            const QString path = docFolderFor(list.kind, r.flag) + r.fileName;
            EXPECT_TRUE(pages().contains(path)) << path.toStdString();
            EXPECT_FALSE(confinedDocumentPath("/app/" + docFolderFor(list.kind, r.flag), r.fileName).isEmpty());
        }
        for (int flag = 1; flag <= 5; ++flag) EXPECT_GE(perInsurer.value(flag), 5) << flag;
    }
}

TEST_F(ReferenceContent, EveryProductOfThePickerHasItsTermsAndNothingElseIsListed) {
    for (int flag = 1; flag <= 5; ++flag) {
        QSet<QString> covered, titles;
        for (const Content::ViewRow& r : Content::termsRows()) {
            if (r.flag != flag) continue;
            titles << r.title;
            covered << r.title;
            for (const QString& a : r.aliases) covered << a;
        }
        QSet<QString> products;
        TEnQuery q(flag);
        q.RunSQL("select InsuName from D_InsuName");
        for (; !q.Eof(); q.Next()) products << q.AsString("InsuName");
        ASSERT_FALSE(products.isEmpty()) << flag;
        for (const QString& p : products) EXPECT_TRUE(covered.contains(p)) << flag << " no terms for " << p.toStdString();
        for (const QString& t : titles) EXPECT_TRUE(products.contains(t)) << flag << " not a product: " << t.toStdString();
    }
}

TEST(ReferenceContentPages, TermsPagesCarryTheirMainArticles) {
    int terms = 0;
    for (auto it = pages().begin(); it != pages().end(); ++it) {
        if (!it.key().startsWith("Info/Insure/")) continue;
        ++terms;
        const QString html = QString::fromUtf8(it.value());
        for (const char* article : {"保险责任", "责任免除", "保险费的交付", "保险金的申请", "释义"})
            EXPECT_TRUE(html.contains(QStringLiteral("</h2>").prepend(QString::fromUtf8(article))))
                << it.key().toStdString() << " lacks " << article;
    }
    EXPECT_EQ(terms, Content::termsRows().size());
}

TEST(ReferenceContentPages, InformationPagesLinkOnlyToPagesThatExist) {
    for (const InfoSection& s : infoSections()) EXPECT_TRUE(pages().contains(s.startPage)) << s.startPage.toStdString();

    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    QStringDecoder gbk("GBK");
    int links = 0, oldPages = 0;
    for (auto it = pages().begin(); it != pages().end(); ++it) {
        if (!it.key().startsWith("info/info/")) continue;
        QString html = QString::fromUtf8(it.value());
        if (html.contains(QChar::ReplacementCharacter)) {
            // An old page: GBK without a charset declaration, Chinese once decoded.
            ++oldPages;
            html = gbk.decode(it.value());
            EXPECT_FALSE(gbk.hasError()) << it.key().toStdString();
            EXPECT_FALSE(html.contains("charset"));
            EXPECT_TRUE(html.contains(QStringLiteral("储蓄存款利息")));
        }
        const QString dir = QFileInfo(it.key()).path();
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString target = QDir::cleanPath(dir + "/" + m.next().captured(1));
            EXPECT_TRUE(pages().contains(target)) << it.key().toStdString() << " -> " << target.toStdString();
            ++links;
        }
    }
    EXPECT_GE(oldPages, 1);
    EXPECT_GT(links, 60);
}

TEST(ReferenceContentPages, ArticleNumbersInChinese) {
    const std::pair<int, const char*> cases[] = {
        {1, "第一条"}, {9, "第九条"}, {10, "第十条"}, {11, "第十一条"}, {15, "第十五条"}, {20, "第二十条"}, {23, "第二十三条"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(Content::chineseNumber(n), QString::fromUtf8(text)) << n;
}
