#include "data/dm.h"

#include "data/data_error.h"
#include "data/globals.h"
#include "data/insurers.h"
#include "data/migrations.h"
#include "data/sql_errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>


TDM& TDM::instance() {
    static TDM dm;
    return dm;
}

void TDM::DataModuleCreate(const QString& appPath) {
    closeAll();
    QString path = appPath.isEmpty() ? QCoreApplication::applicationDirPath() : appPath;
    path = QDir(path).absolutePath();
    if (!path.endsWith('/')) path += '/';
    AppPath = path;
    fileFailureSeen_ = false;
    settings_ = DbSettings::load(path);
    passwordResolved_ = false;
}

Engine TDM::engine(int index) const { return index == 0 ? Engine::SQLite : settings_.engine; }

QString TDM::schemaName(int index) {
    const Insurer* insurer = index == 0 ? nullptr : Insurers::find(index);
    return insurer ? insurer->key : QString();
}

QString TDM::describe(int index) const {
    if (engine(index) == Engine::SQLite) return QDir::toNativeSeparators(databaseFile(index));
    return QStringLiteral("服务器 %1 的 %2").arg(settings_.describe(), schemaName(index));
}

void TDM::fileFailure(const QString& text, DataError::Kind kind) {
    noteFileFailure();
    throw DataError(text, kind);
}

QString TDM::relativeFileName(int index) {
    if (index == 0) return QStringLiteral("Data/BaseInfo.db");
    const Insurer* insurer = Insurers::find(index);
    return insurer ? insurer->databaseFile() : QString();
}

QString TDM::connectionName(int index) {
    if (index == 0) return QStringLiteral("BaseDAOConn");
    const Insurer* insurer = Insurers::find(index);
    return insurer ? insurer->connectionName() : QString();
}

QString TDM::databaseFile(int index) const {
    const QString rel = relativeFileName(index);
    return rel.isEmpty() ? QString() : AppPath + rel;
}

QSqlDatabase TDM::connection(int index) {
    if (index < 0 || index >= ConnectionCount)
        throw DataError(QStringLiteral("没有编号为 %1 的数据库连接。").arg(index));
    const QString name = connectionName(index);
    if (opened_[index] && QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) return db;
    }
    QSqlDatabase db = engine(index) == Engine::PostgreSQL ? openServer(index) : openFile(index);
    prepareConnection(index, db);
    opened_[index] = true;
    return db;
}

QSqlDatabase TDM::openFile(int index) {
    const QString name = connectionName(index);
    const QString file = databaseFile(index);
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    // SQLite would silently create a missing file; a missing database is an error here.
    if (!info.exists()) fileFailure(QStringLiteral("找不到数据库文件：%1").arg(shown));
    if (!info.isReadable()) fileFailure(QStringLiteral("无法读取数据库文件：%1").arg(shown));
    // SQLite takes an empty file for an empty database, and every table would then be missing.
    if (info.isFile() && info.size() == 0)
        fileFailure(QStringLiteral("数据库文件是空的（0 字节），不是 Tovanel 的数据库：%1").arg(shown));

    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(SqlDialect::driverName(Engine::SQLite), name);
    db.setDatabaseName(file);
    if (!db.open()) {
        const QString problem = SqlErrors::fileProblem(db.lastError(), file);
        fileFailure(problem.isEmpty() ? QStringLiteral("无法打开数据库文件：%1\n%2").arg(shown, db.lastError().text())
                                      : problem);
    }
    // A file that is not a database opens fine and fails on its first read: probe it now.
    QSqlQuery probe(db);
    if (!probe.exec(SqlDialect::probeStatement(Engine::SQLite))) {
        const QSqlError why = probe.lastError();
        probe.finish();
        db.close();
        const QString problem = SqlErrors::fileProblem(why, file);
        fileFailure(problem.isEmpty() ? QStringLiteral("无法读取数据库文件：%1\n%2").arg(shown, why.text())
                                      : problem);
    }
    probe.finish();
    return db;
}

QSqlDatabase TDM::openServer(int index) {
    if (!settings_.problem.isEmpty()) fileFailure(settings_.problem);
    if (!passwordResolved_) {
        settings_.resolvePassword();
        passwordResolved_ = true;
    }
    const QString name = connectionName(index);
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(SqlDialect::driverName(Engine::PostgreSQL), name);
    if (!db.isValid())
        fileFailure(QStringLiteral("无法连接数据库服务器：本机没有 PostgreSQL 数据库驱动（Qt 的 QPSQL 插件）。"));
    settings_.applyTo(db);
    if (!db.open() || !QSqlQuery(db).exec(SqlDialect::probeStatement(Engine::PostgreSQL))) {
        const QString why = db.lastError().text().trimmed();
        db.close();
        fileFailure(QStringLiteral("无法连接数据库服务器 %1。\n请检查网络和服务器，稍后再试。\n%2").arg(settings_.describe(), why),
                    DataError::Kind::ServerLost);
    }
    return db;
}

void TDM::prepareConnection(int index, QSqlDatabase& db) {
    const Engine e = engine(index);
    for (const QString& statement : SqlDialect::setupStatements(e, schemaName(index))) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            const QSqlError why = q.lastError();
            db.close();
            fileFailure(QStringLiteral("无法设置数据库连接：%1\n%2").arg(describe(index), why.text()));
        }
    }
    const QString kind = index == 0 ? QStringLiteral("BaseInfo") : schemaName(index);
    const QString error = Migrations::apply(db, e, kind);
    if (!error.isEmpty()) {
        db.close();
        fileFailure(QStringLiteral("无法更新数据库的结构：%1\n%2").arg(describe(index), error));
    }
}

void TDM::dropConnection(int index) {
    if (index < 0 || index >= ConnectionCount) return;
    for (const auto& listener : closeListeners_) listener();
    const QString name = connectionName(index);
    if (QSqlDatabase::contains(name)) QSqlDatabase::database(name, false).close();
    opened_[index] = false;
}

void TDM::closeAll() {
    for (const auto& listener : closeListeners_) listener();
    for (int i = 0; i < ConnectionCount; ++i) {
        const QString name = connectionName(i);
        if (QSqlDatabase::contains(name)) {
            {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        opened_[i] = false;
    }
}
