#include "test_data.h"

#include "data/dm.h"
#include "sample_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {
// Sample data comes from the build's template folder, or is built once per test program when
// there is none; then it is copied for each test.
const QString& templateDir() {
    static QTemporaryDir dir;
    static const QString path = []() -> QString {
#ifdef TOVANEL_TEST_TEMPLATE
        const QDir built(QStringLiteral(TOVANEL_TEST_TEMPLATE));
        if (QFileInfo::exists(built.filePath("BaseInfo.db"))) return QFileInfo(built.absolutePath()).path();
#endif
        const QString e = SampleData::prepare(dir.path() + "/Data");
        if (!e.isEmpty()) {
            ADD_FAILURE() << "sample data: " << e.toStdString();
        }
        return dir.path();
    }();
    return path;
}

// The test server as pg_server.sh left it: port and password.
struct Server {
    int port = 0;
    QString password;
};

const Server& server() {
    static const Server s = [] {
        Server out;
        QFile f(qEnvironmentVariable("TOVANEL_TEST_PG_INFO"));
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.startsWith("port=")) out.port = line.mid(5).toInt();
            if (line.startsWith("password=")) out.password = QString::fromUtf8(line.mid(9));
        }
        return out;
    }();
    return s;
}

// A connection to the server's maintenance database, for creating and dropping test databases.
QSqlDatabase admin() {
    const QString name = QStringLiteral("test-server-admin");
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
    db.setHostName("127.0.0.1");
    db.setPort(server().port);
    db.setDatabaseName("postgres");
    db.setUserName("tovanel");
    db.setPassword(server().password);
    if (!db.open()) ADD_FAILURE() << "test server: " << db.lastError().text().toStdString();
    return db;
}

void adminExec(const QString& sql) {
    // Two test programs cloning the template at the same moment may have to wait for each other.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QSqlQuery q(admin());
        if (q.exec(sql)) return;
        if (attempt == 19) ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        QThread::msleep(250);
    }
}
}  // namespace

Engine TestData::engine() {
    return qEnvironmentVariableIsEmpty("TOVANEL_TEST_PG_INFO") ? Engine::SQLite : Engine::PostgreSQL;
}

TestData::TestData() {
    QDir().mkpath(dir_.path() + "/Data");
    const QDir source(templateDir() + "/Data");
    const bool onServer = engine() == Engine::PostgreSQL;
    for (const QString& f : source.entryList({"*.db"}, QDir::Files))
        if (!onServer || f == QLatin1String("BaseInfo.db")) QFile::copy(source.filePath(f), dir_.path() + "/Data/" + f);
    if (onServer) {
        static int made = 0;
        serverDatabase_ = QStringLiteral("test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
        adminExec(QStringLiteral("create database %1 template tovanel_template").arg(serverDatabase_));
        QSettings ini(dir_.path() + "/Data/database.ini", QSettings::IniFormat);
        ini.beginGroup("database");
        ini.setValue("engine", "postgresql");
        ini.setValue("host", "127.0.0.1");
        ini.setValue("port", server().port);
        ini.setValue("name", serverDatabase_);
        ini.setValue("user", "tovanel");
        ini.setValue("sslmode", "disable");
        ini.endGroup();
        ini.sync();
        // The CLI runs of a test find the password where an agent's program does.
        qputenv("TOVANEL_DB_PASSWORD", server().password.toUtf8());
    }
    DM().DataModuleCreate(dir_.path());
}

TestData::~TestData() {
    DM().closeAll();
    if (!serverDatabase_.isEmpty()) adminExec(QStringLiteral("drop database if exists %1 with (force)").arg(serverDatabase_));
}

void TestData::dropServerSessions() const {
    QSqlQuery q(admin());
    q.prepare(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity where datname = ? and pid <> pg_backend_pid()"));
    q.addBindValue(serverDatabase_);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
}

QString TestData::appPath() const { return dir_.path() + "/"; }

QString TestData::dataFile(const QString& name) const { return dir_.path() + "/Data/" + name + ".db"; }
