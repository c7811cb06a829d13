#pragma once
// The data module: one connection per database, opened on first use. The base database is a
// SQLite file; the insurers' are SQLite files too unless Data/database.ini (or the
// environment) points them at a PostgreSQL server, one schema per insurer.
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

#include "data/data_error.h"
#include "data/db_settings.h"
#include "data/insurers.h"

class TDM {
public:
    // The base database (0) and one per insurer (1..Insurers::Last).
    static constexpr int ConnectionCount = Insurers::Last + 1;

    static TDM& instance();

    // Sets AppPath (folder of the executable unless a folder is given, as tests and the CLI do),
    // reads the connection settings and the file of each connection. Opens nothing; closes
    // connections of an earlier folder.
    void DataModuleCreate(const QString& appPath = QString());

    const DbSettings& settings() const { return settings_; }
    Engine engine(int index) const;
    // The file (SQLite) or "服务器 user@host:port/name 的 taikang" (PostgreSQL), for messages.
    QString describe(int index) const;
    // The insurer's schema on the server; empty for the base database.
    static QString schemaName(int index);

    // "Data/BaseInfo.db", "Data/taikang.db", ... by CompanyIndex 0..6; empty for other values.
    static QString relativeFileName(int index);
    static QString connectionName(int index);  // BaseDAOConn, taikangDAOConn, ...
    QString databaseFile(int index) const;     // absolute path under AppPath

    // The open connection for an index 0..6, its schema brought up to date. Throws DataError
    // naming the file when it is missing, unreadable or not a database, or the server when it
    // cannot be reached.
    QSqlDatabase connection(int index);

    // Drops a connection whose server went away; the next statement connects again.
    void dropConnection(int index);

    void closeAll();

    // Runs before connections close, so holders of prepared statements can drop them first.
    void addCloseListener(std::function<void()> listener) { closeListeners_.push_back(std::move(listener)); }

    // Whether a database file could not be used (missing, empty, damaged, in use, read-only,
    // disk full) since DataModuleCreate. A start that ends this way has failed.
    bool fileFailureSeen() const { return fileFailureSeen_; }
    void noteFileFailure() { fileFailureSeen_ = true; }

private:
    [[noreturn]] void fileFailure(const QString& text, DataError::Kind kind = DataError::Kind::Other);
    QSqlDatabase openFile(int index);
    QSqlDatabase openServer(int index);
    void prepareConnection(int index, QSqlDatabase& db);

    TDM() = default;
    bool opened_[ConnectionCount] = {};
    std::vector<std::function<void()>> closeListeners_;
    bool fileFailureSeen_ = false;
    DbSettings settings_;
    bool passwordResolved_ = false;
};

// Shorthand used everywhere: the data module of the run.
inline TDM& DM() { return TDM::instance(); }
