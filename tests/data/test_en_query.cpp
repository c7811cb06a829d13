#include "data/data_error.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "data/globals.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>

using DataAccess = DataTest;

TEST_F(DataAccess, ConnectionsRouteByCompanyIndexUnderAppPath) {
    const QStringList files = {"BaseInfo", "taikang", "taiping", "pingan", "renshou", "xinhua", "taipingyang"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(DM().databaseFile(i), data.appPath() + "Data/" + files[i] + ".db") << i;
        // Each connection reaches its own file: mark it and read the mark back.
        TEnQuery q(i);
        q.ExecuteSQL("create table Probe(Name text)");
        q.ExecuteSQL("insert into Probe values(?)", {files[i]});
        q.RunSQL("select Name from Probe");
        EXPECT_EQ(q.AsString("Name"), files[i]);
    }
    // Independent of the working directory.
    const QString old = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    TEnQuery q(4);
    q.RunSQL("select Name from Probe");
    EXPECT_EQ(q.AsString("Name"), "renshou");
    QDir::setCurrent(old);
}

TEST_F(DataAccess, OtherIndexesLeaveTheQueryUnattached) {
    for (int index : {-1, 7, 100}) {
        TEnQuery q;
        q.SetConnection(index);
        EXPECT_FALSE(q.attached());
        EXPECT_THROW(q.RunSQL("select 1"), DataError);
        EXPECT_THROW(q.ExecuteSQL("delete from TbUser"), DataError);
    }
}

TEST_F(DataAccess, QuotesAndChineseAreStoredExactly) {
    TEnQuery q(1);
    const QStringList titles = {"O'Brien's plan", "王经理'", "\"quoted\"", "a;drop table TbInfo4;--", "%_*"};
    for (const QString& t : titles) q.ExecuteSQL("Insert Into TbInfo4(Title) Values(?)", {t});
    for (const QString& t : titles) {
        q.RunSQL("Select Title from TbInfo4 where Title=?", {t});
        ASSERT_EQ(q.RecordCount(), 1) << t.toStdString();
        EXPECT_EQ(q.AsString("title"), t);  // column names are case-insensitive
    }
}

TEST_F(DataAccess, UnknownColumnAndReadPastEndAreErrors) {
    TEnQuery q(0);
    q.RunSQL("Select UserName from TbUser");
    EXPECT_THROW(q.Value("NoSuchColumn"), DataError);
    EXPECT_TRUE(q.Eof());
    EXPECT_THROW(q.AsString("UserName"), DataError);
}

TEST_F(DataAccess, IterationAndReplacedResultSets) {
    TEnQuery q(1);
    q.ExecuteSQL("delete from TbInfo4");
    for (int i = 1; i <= 3; ++i) q.ExecuteSQL("Insert Into TbInfo4(Title) Values(?)", {QString("t%1").arg(i)});
    q.RunSQL("Select Title from TbInfo4 order by ID");
    EXPECT_EQ(q.RecordCount(), 3);
    QStringList seen;
    for (; !q.Eof(); q.Next()) seen << q.AsString("Title");
    EXPECT_EQ(seen, QStringList({"t1", "t2", "t3"}));
    q.RunSQL("Select count(*) as N from TbInfo4");
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.AsInteger("N"), 3);
    EXPECT_THROW(q.Value("Title"), DataError);
}

TEST_F(DataAccess, MaxIdIsTheRowJustInsertedEvenAfterDeletes) {
    TEnQuery q(1);
    const qint64 a = q.InsertRow("TbMakeRec", {{"HoldName", "a"}});
    const qint64 b = q.InsertRow("TbMakeRec", {{"HoldName", "b"}});
    EXPECT_GT(b, a);
    q.ExecuteSQL("delete from TbMakeRec where ID=?", {b});
    const qint64 c = q.InsertRow("TbMakeRec", {{"HoldName", "c"}});
    q.RunSQL("Select Max(ID) as MID From TbMakeRec");
    EXPECT_EQ(q.AsInteger("MID"), c);
    EXPECT_GT(c, b);  // numbers are never reused
}

TEST_F(DataAccess, TransactionRollsBackUnlessCommitted) {
    TEnQuery q(2);
    {
        Transaction t(2);
        q.InsertRow("TbInfo4", {{"Title", "lost"}});
    }
    q.RunSQL("Select * from TbInfo4 where Title='lost'");
    EXPECT_TRUE(q.IsEmpty());
    {
        Transaction t(2);
        q.InsertRow("TbInfo4", {{"Title", "kept"}});
        t.commit();
    }
    q.RunSQL("Select * from TbInfo4 where Title='kept'");
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(DataAccess, MissingOrBrokenFileIsAnErrorNamingTheFile) {
    DM().closeAll();
    QFile::remove(data.dataFile("pingan"));
    try {
        TEnQuery(3).RunSQL("select 1");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains("pingan.db")) << e.text().toStdString();
    }
    QFile f(data.dataFile("xinhua"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("this is not a database at all, just some text that is long enough........");
    f.close();
    try {
        TEnQuery(5).RunSQL("select * from TbInfo");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains("xinhua.db")) << e.text().toStdString();
    }
}

TEST_F(DataAccess, ShippedSchemaHasEveryNamedTable) {
    TEnQuery base(0);
    for (const char* t : {"TbUser", "TbLawView", "TbInsuView"}) {
        base.RunSQL("select count(*) as N from sqlite_master where type='table' and name=?", {t});
        EXPECT_EQ(base.AsInteger("N"), 1) << t;
    }
    for (int company = 1; company <= 6; ++company) {
        TEnQuery q(company);
        for (const char* t : {"D_InsuName", "TbInfo", "TbInfo2", "TbInfo3", "TbInfo4", "TbMakeRec", "TbReport"}) {
            q.RunSQL("select count(*) as N from sqlite_master where type='table' and name=?", {t});
            EXPECT_EQ(q.AsInteger("N"), 1) << t << " in " << company;
        }
    }
}
