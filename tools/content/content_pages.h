#pragma once
// The reference pages that come with the program, rendered from the structured texts under
// sources/ (compiled in): a terms page per product of each insurer, the law and regulation
// pages of each insurer, and the information pages with their eleven topics. The same
// sources give the rows of the two viewer lists, so titles and files cannot drift apart.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Content {

struct Page {
    QString path;      // relative to the program folder, '/' separated
    QByteArray bytes;  // UTF-8, or GBK for the old pages kept in that code page
};

struct ViewRow {
    QString title;
    QString fileName;
    int flag = 0;
    int orderBy = 0;
    QStringList aliases;  // other list names of the same product (terms only)
};

// Every page. Throws std::runtime_error naming the source when a source is malformed.
QVector<Page> allPages();

QVector<ViewRow> termsRows();  // TbInsuView
QVector<ViewRow> lawRows();    // TbLawView

// The seed statements for one list, in file order.
QString seedSql(const QString& table, const QString& titleColumn, const QVector<ViewRow>& rows,
                const QString& comment);

// Writes the pages under appDir; files whose bytes are unchanged are left alone. Returns
// the number written; throws std::runtime_error when a file cannot be written.
int writePages(const QString& appDir, const QVector<Page>& pages);

// "第一条" … for article numbers.
QString chineseNumber(int n);

}  // namespace Content
