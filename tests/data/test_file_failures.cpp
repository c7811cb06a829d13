// Failures of a database file, as the user reads them: the file's name and the cause in
// Chinese, never a good file called damaged.
#include "data/data_error.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "support/test_data.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <memory>

namespace {

// A second connection to the file, as another program would hold it, with a lock taken by
// `begin` ("BEGIN EXCLUSIVE" stops readers, "BEGIN IMMEDIATE" only writers).
std::shared_ptr<void> holdLock(const QString& file, const QString& begin) {
    static int n = 0;
    const QString name = QStringLiteral("other-program-%1").arg(++n);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(begin));
        EXPECT_TRUE(q.exec("insert into TbInfo4(Title) values('held')"));
    }
    return std::shared_ptr<void>(nullptr, [name](void*) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            QSqlQuery(db).exec("ROLLBACK");
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
}

void runOn(int connection, const QString& statement) {
    QSqlQuery q(DM().connection(connection));
    ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
}

void overwrite(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

using FileFailures = DataTest;

TEST_F(FileFailures, EachCauseNamesTheFileInChinese) {
    const QString bigTitle(200000, QChar('x'));
    const struct {
        const char* cause;
        int connection;
        const char* says;
        // Harms the file; what it returns lives until the statement has run.
        std::function<std::shared_ptr<void>(const QString& file, int connection)> harm;
        std::function<void(TEnQuery&)> run;
    } cases[] = {
        {"empty file", 1, "是空的",
         [](const QString& f, int) { overwrite(f, {}); return nullptr; },
         [](TEnQuery& q) { q.RunSQL("select * from TbInfo"); }},
        {"not a database", 2, "已损坏或不是数据库",
         [](const QString& f, int) { overwrite(f, QByteArray(4096, 'x')); return nullptr; },
         [](TEnQuery& q) { q.RunSQL("select * from TbInfo"); }},
        {"locked against readers when opened", 3, "正被其他程序使用",
         [](const QString& f, int) { return holdLock(f, "BEGIN EXCLUSIVE"); },
         [](TEnQuery& q) { q.RunSQL("select * from TbInfo"); }},
        {"locked against writers while open", 4, "正被其他程序使用",
         [](const QString& f, int c) {
             TEnQuery(c).RunSQL("select * from TbInfo4");
             return holdLock(f, "BEGIN IMMEDIATE");
         },
         [](TEnQuery& q) { q.ExecuteSQL("insert into TbInfo4(Title) values(?)", {"mine"}); }},
        {"read-only", 5, "只读",
         [](const QString&, int c) { runOn(c, "PRAGMA query_only=1"); return nullptr; },
         [](TEnQuery& q) { q.ExecuteSQL("insert into TbInfo4(Title) values(?)", {"mine"}); }},
        {"disk full", 6, "磁盘已满",
         [](const QString&, int c) {
             QSqlQuery q(DM().connection(c));
             q.exec("PRAGMA page_count");
             q.next();
             runOn(c, QStringLiteral("PRAGMA max_page_count=%1").arg(q.value(0).toInt()));
             return nullptr;
         },
         [&](TEnQuery& q) { q.ExecuteSQL("insert into TbInfo4(Title) values(?)", {bigTitle}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        DM().DataModuleCreate(data.appPath());
        const QString file = DM().databaseFile(c.connection);
        const auto held = c.harm(file, c.connection);
        EXPECT_FALSE(DM().fileFailureSeen());
        TEnQuery q(c.connection);
        try {
            c.run(q);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            const QString text = e.text();
            EXPECT_TRUE(text.contains(file)) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
            // SQLite's English is not the message, and only a damaged file is called damaged.
            EXPECT_FALSE(text.contains("database") || text.contains("no such")) << text.toStdString();
            if (c.connection != 2) {
                EXPECT_FALSE(text.contains("损坏")) << text.toStdString();
            }
        }
        EXPECT_TRUE(DM().fileFailureSeen());
    }
}

TEST_F(FileFailures, StatementErrorsAreNotBlamedOnTheFile) {
    TEnQuery q(1);
    for (const char* statement : {"selec 1", "select * from NoSuchTable", "select NoSuchColumn from TbInfo"}) {
        try {
            q.RunSQL(statement);
            ADD_FAILURE() << statement;
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text().contains(statement)) << e.text().toStdString();
            EXPECT_FALSE(e.text().contains("taikang.db")) << e.text().toStdString();
        }
    }
    EXPECT_FALSE(DM().fileFailureSeen());
}

TEST_F(FileFailures, TooLongASearchPatternIsSaidPlainly) {
    TEnQuery q(1);
    q.InsertRow("TbMakeRec", {{"HoldName", QStringLiteral("王")}});  // LIKE is only tried on a row
    // SQLite refuses LIKE patterns longer than 50000 bytes.
    const QString pattern = "%" + QString(50001, QChar('a')) + "%";
    try {
        q.RunSQL("select * from TbMakeRec where HoldName like ?", {pattern});
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains("太长")) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains("pattern")) << e.text().toStdString();
    }
    EXPECT_FALSE(DM().fileFailureSeen());
}
