#pragma once
// The benchmarks' PostgreSQL server, started by scripts/run-benchmarks.sh with the tests'
// pg_server.sh: TOVANEL_BENCH_PG_INFO names its info file (port, password). A benchmark gets
// a fresh database cloned from the loaded sample data and a Data/database.ini pointing at it.
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <cstdio>

namespace BenchServer {

struct Info {
    int port = 0;
    QString password;
    bool ok() const { return port > 0; }
};

inline Info info() {
    Info out;
    QFile f(qEnvironmentVariable("TOVANEL_BENCH_PG_INFO"));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("port=")) out.port = line.mid(5).toInt();
        if (line.startsWith("password=")) out.password = QString::fromUtf8(line.mid(9));
    }
    return out;
}

// Creates database `name` from the sample data and points appPath's Data/database.ini at it.
inline bool prepare(const QString& appPath, const QString& name) {
    const Info server = info();
    if (!server.ok()) return false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "bench-admin");
        db.setHostName("127.0.0.1");
        db.setPort(server.port);
        db.setDatabaseName("postgres");
        db.setUserName("tovanel");
        db.setPassword(server.password);
        QSqlQuery q(db);
        if (!db.open() || !q.exec("drop database if exists " + name + " with (force)") ||
            !q.exec("create database " + name + " template tovanel_template")) {
            std::fprintf(stderr, "bench server: %s\n", qPrintable(q.lastError().text() + db.lastError().text()));
            return false;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("bench-admin");
    QSettings ini(appPath + "/Data/database.ini", QSettings::IniFormat);
    ini.beginGroup("database");
    ini.setValue("engine", "postgresql");
    ini.setValue("host", "127.0.0.1");
    ini.setValue("port", server.port);
    ini.setValue("name", name);
    ini.setValue("user", "tovanel");
    ini.setValue("sslmode", "disable");
    ini.endGroup();
    ini.sync();
    qputenv("TOVANEL_DB_PASSWORD", server.password.toUtf8());
    return true;
}

}  // namespace BenchServer
