// Where the insurer data lives: Data/database.ini, the environment over it, addresses for the
// CLI; a password is never taken from the file or an address, and never shown.
#include "data/data_error.h"
#include "data/db_settings.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>

namespace {

const char* const kVariables[] = {"TOVANEL_DB_ENGINE", "TOVANEL_DB_HOST", "TOVANEL_DB_PORT", "TOVANEL_DB_NAME",
                                  "TOVANEL_DB_USER", "TOVANEL_DB_SSLMODE", "TOVANEL_DB_PASSWORD"};

class Settings : public DataTest {
protected:
    void SetUp() override {
        for (const char* v : kVariables) {
            saved_.push_back({v, qgetenv(v)});
            qunsetenv(v);
        }
        QFile::remove(DbSettings::fileName(data.appPath()));
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        QFile::remove(DbSettings::fileName(data.appPath()));
    }
    void writeIni(const QByteArray& text) {
        QFile f(DbSettings::fileName(data.appPath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

}  // namespace

TEST_F(Settings, FileThenEnvironment) {
    DbSettings s = DbSettings::load(data.appPath());
    EXPECT_EQ(s.engine, Engine::SQLite);  // no file: the files, as always
    EXPECT_TRUE(s.problem.isEmpty());

    writeIni("[database]\nengine=postgresql\nhost=db.agency\nname=tovanel\nuser=li\nsslmode=require\n");
    s = DbSettings::load(data.appPath());
    EXPECT_EQ(s.engine, Engine::PostgreSQL);
    EXPECT_EQ(s.describe(), "li@db.agency:5432/tovanel");
    EXPECT_TRUE(s.connectOptions().contains("sslmode=require"));
    EXPECT_TRUE(s.problem.isEmpty()) << s.problem.toStdString();

    qputenv("TOVANEL_DB_HOST", "10.0.0.9");
    qputenv("TOVANEL_DB_PORT", "6543");
    qputenv("TOVANEL_DB_PASSWORD", "s3cret");
    s = DbSettings::load(data.appPath());
    EXPECT_EQ(s.describe(), "li@10.0.0.9:6543/tovanel");
    EXPECT_EQ(s.password, "s3cret");
    qputenv("TOVANEL_DB_ENGINE", "sqlite");
    EXPECT_EQ(DbSettings::load(data.appPath()).engine, Engine::SQLite);
}

TEST_F(Settings, FaultySettingsAreRefusedWithTheReason) {
    struct Case { QByteArray ini; const char* says; };
    const Case cases[] = {
        {"[database]\nengine=postgresql\nhost=h\nname=n\npassword=hunter2\n", "TOVANEL_DB_PASSWORD"},
        {"[database]\nengine=oracle\n", "engine"},
        {"[database]\nengine=postgresql\nname=n\n", "host"},
        {"[database]\nengine=postgresql\nhost=h\nname=n\nsslmode=maybe\n", "sslmode"},
        {"[database]\nengine=postgresql\nhost=h\nname=a sslmode=disable\n", "不允许的字符"},
    };
    for (const Case& c : cases) {
        writeIni(c.ini);
        const DbSettings s = DbSettings::load(data.appPath());
        EXPECT_TRUE(s.problem.contains(QString::fromUtf8(c.says))) << c.ini.constData() << s.problem.toStdString();
        EXPECT_FALSE(s.problem.contains("hunter2"));
        EXPECT_TRUE(s.password.isEmpty());
    }
    // The program says so when it first needs an insurer's data; the user's own file still works.
    writeIni(cases[0].ini);
    DM().DataModuleCreate(data.appPath());
    try {
        TEnQuery(1).RunSQL("select * from TbInfo");
        ADD_FAILURE() << "a password in the file was used";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains("database.ini")) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains("hunter2"));
    }
    TEnQuery q(0);
    q.RunSQL("select count(*) as N from TbUser");
    EXPECT_GE(q.AsInteger("N"), 0);
}

TEST_F(Settings, AddressesForTheCli) {
    qputenv("TOVANEL_DB_PASSWORD", "pw");
    DbSettings s = DbSettings::fromUrl("postgresql://agent@127.0.0.1:5433/agency?sslmode=disable");
    EXPECT_TRUE(s.problem.isEmpty()) << s.problem.toStdString();
    EXPECT_EQ(s.describe(), "agent@127.0.0.1:5433/agency");
    EXPECT_EQ(s.password, "pw");
    EXPECT_EQ(DbSettings::fromUrl("sqlite:Data").engine, Engine::SQLite);
    s = DbSettings::fromUrl("postgresql://agent:hunter2@host/agency");
    EXPECT_FALSE(s.problem.isEmpty());
    EXPECT_FALSE(s.problem.contains("hunter2"));
    EXPECT_FALSE(DbSettings::fromUrl("mysql://host/x").problem.isEmpty());
}

// A server nobody listens on: the statement fails with the message agents know, naming the
// server, not the password.
TEST_F(Settings, UnreachableServerIsSaidPlainly) {
    writeIni("[database]\nengine=postgresql\nhost=127.0.0.1\nport=1\nname=tovanel\nuser=li\nsslmode=disable\n");
    qputenv("TOVANEL_DB_PASSWORD", "hunter2");
    DM().DataModuleCreate(data.appPath());
    try {
        TEnQuery(2).RunSQL("select * from TbInfo");
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.serverLost());
        EXPECT_TRUE(e.text().startsWith("无法连接数据库服务器")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("127.0.0.1:1")) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains("hunter2"));
    }
}
