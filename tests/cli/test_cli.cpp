// tovanel-cli as a script meets it: usage errors, help, and databases it cannot use.
#include "data/en_query.h"
#include "support/test_data.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

namespace {

struct CliRun {
    int code;
    QString out;
    QString err;
};

CliRun cli(const QStringList& args) {
    QProcess p;
    p.start(TOVANEL_CLI, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

const QStringList kQuote = {"quote", "--company", "1", "--age", "30", "--sex", "男", "--product", "意外伤害保险"};

}  // namespace

TEST(Cli, UnknownOptionsMissingValuesAndOutOfRangeNumbersAreUsageErrors) {
    const struct {
        QStringList args;
        const char* names;  // the argument the message must point at
    } cases[] = {
        {kQuote + QStringList{"--colour", "red"}, "--colour"},
        {kQuote + QStringList{"--set"}, "--set"},
        {kQuote + QStringList{"--set", "--click", "btnOk"}, "--set"},
        {kQuote + QStringList{"--click"}, "--click"},
        {{"calc", "tax", "--kind", "11", "--income", "1000"}, "--kind"},
        {{"calc", "tax", "--kind", "-1", "--income", "1000"}, "--kind"},
        {{"calc", "tax", "--kind", "0", "--income", "1000", "--verbose"}, "--verbose"},
        {{"calc", "loan", "--solve", "payment", "--term", "12", "--loan", "1000", "--rate", "5", "12"}, "12"},
        {{"calc", "edu", "--term", "一年", "--monthly", "100", "--rules", "2019"}, "--rules"},
        {{"calc", "saving", "--kind", "整存整取", "--solve", "total", "--term", "一年", "--amount", "1", "--tax", "true"},
         "--tax"},
        {{"calc", "tax", "--kind", "0", "--income", "1000", "--rules", "2002", "--deduction", "100"}, "--deduction"},
        {{"calc", "loan", "--solve", "rate", "--term", "12", "--loan", "1000", "--payment", "90", "--method",
          "equal-principal"},
         "--method"},
        {{"plans", "list", "--company", "1", "--holdr", "王"}, "--holdr"},
        {{"plans", "show", "--company", "1", "--id"}, "--id"},
        {{"document", "--plan", "p.json", "--out", "o.docx", "--force"}, "--force"},
        {{"document", "--plan", "p.json", "--out", "o.docx", "--pdf"}, "--pdf"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(r.code, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.names))) << r.err.toStdString();
        EXPECT_EQ(r.err.trimmed().count('\n'), 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // The highest kind is still a kind.
    const CliRun top = cli({"calc", "tax", "--kind", "10", "--income", "1000"});
    EXPECT_EQ(top.code, 0) << top.err.toStdString();
    EXPECT_TRUE(top.out.contains("\"200\"")) << top.out.toStdString();
}

// The figures the windows show, by today's rules unless --rules 2002 asks for the old ones.
TEST(Cli, CalcFollowsTodaysRulesUnlessAskedFor2002) {
    const QStringList lumpSum = {"calc", "saving", "--kind", "整存整取", "--solve", "total", "--term", "一年",
                                 "--rate", "2.25", "--amount", "10000", "--start", "2002-01-01"};
    const QStringList equalPrincipal = {"calc", "loan", "--solve", "payment", "--term", "12", "--loan", "120000",
                                        "--rate", "6", "--method", "equal-principal"};
    const struct {
        QStringList args;
        QStringList expected;  // pieces of the JSON printed
    } cases[] = {
        {{"calc", "tax", "--kind", "0", "--income", "20000", "--deduction", "3000"}, {"\"result\": \"990\""}},
        {{"calc", "tax", "--kind", "0", "--income", "3000", "--rules", "2002"}, {"\"result\": \"205\""}},
        {lumpSum, {"\"result\": \"10225\""}},
        {lumpSum + QStringList{"--rules", "2002"}, {"\"result\": \"10180\""}},
        {equalPrincipal,
         {"\"result\": \"10600.00\"", "\"last_payment\": \"10050.00\"", "\"total_interest\": \"3900.00\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        for (const QString& piece : c.expected) {
            EXPECT_TRUE(r.out.contains(piece)) << r.out.toStdString();
        }
    }
    // A refused input is the window's message, not a figure.
    const CliRun huge = cli({"calc", "tax", "--kind", "0", "--income", "99999999999999999999"});
    EXPECT_EQ(huge.code, 1);
    EXPECT_TRUE(huge.out.contains(QStringLiteral("超出了计算范围"))) << huge.out.toStdString();
}

TEST(Cli, EachCommandPrintsItsUsageOnHelp) {
    const QList<QStringList> cases = {
        {"quote", "--help"}, {"document", "--help"}, {"plans", "--help"}, {"plans", "list", "--help"},
        {"calc", "--help"},  {"calc", "tax", "--help"}, kQuote + QStringList{"-h"},
    };
    for (const QStringList& args : cases) {
        const CliRun r = cli(args);
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith("usage: tovanel-cli " + args.first() + " ")) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

using CliData = DataTest;

TEST_F(CliData, DatabaseItCannotUseIsNamedWithTheCause) {
    const QString holder = QStringLiteral("other-program");
    const struct {
        const char* cause;
        std::function<void()> harm;
        QStringList args;
        QStringList says;
    } cases[] = {
        {"locked by another program",
         [&] {
             QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", holder);
             db.setDatabaseName(data.dataFile("taikang"));
             ASSERT_TRUE(db.open());
             ASSERT_TRUE(QSqlQuery(db).exec("BEGIN EXCLUSIVE"));
         },
         {"plans", "list", "--company", "1"},
         {"taikang.db", "正被其他程序使用"}},
        {"empty file",
         [&] {
             QFile f(data.dataFile("taiping"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         },
         {"plans", "list", "--company", "2"},
         {"taiping.db", "是空的"}},
        {"search pattern too long",
         // LIKE is only tried on a row.
         [] { TEnQuery(3).InsertRow("TbMakeRec", {{"HoldName", QStringLiteral("王")}}); },
         {"plans", "list", "--company", "3", "--holder", QString(50001, 'a')},
         {"太长"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        c.harm();
        const CliRun r = cli(c.args + QStringList{"--data", data.appPath()});
        EXPECT_EQ(r.code, 1);
        for (const QString& s : c.says) EXPECT_TRUE(r.err.contains(s)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("损坏")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    {
        QSqlDatabase db = QSqlDatabase::database(holder, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(holder);
}
