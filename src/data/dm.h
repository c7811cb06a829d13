#pragma once
// The data module: one SQLite connection per database file, opened on first use.
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

#include "data/insurers.h"

class TDM {
public:
    // The base database (0) and one per insurer (1..Insurers::Last).
    static constexpr int ConnectionCount = Insurers::Last + 1;

    static TDM& instance();

    // Sets AppPath (folder of the executable unless a folder is given, as tests and the CLI do)
    // and the file of each connection. Opens nothing; closes connections of an earlier folder.
    void DataModuleCreate(const QString& appPath = QString());

    // "Data/BaseInfo.db", "Data/taikang.db", ... by CompanyIndex 0..6; empty for other values.
    static QString relativeFileName(int index);
    static QString connectionName(int index);  // BaseDAOConn, taikangDAOConn, ...
    QString databaseFile(int index) const;     // absolute path under AppPath

    // The open connection for an index 0..6. Throws DataError naming the file when it is
    // missing, unreadable or not a database.
    QSqlDatabase connection(int index);

    void closeAll();

    // Runs before connections close, so holders of prepared statements can drop them first.
    void addCloseListener(std::function<void()> listener) { closeListeners_.push_back(std::move(listener)); }

    // Whether a database file could not be used (missing, empty, damaged, in use, read-only,
    // disk full) since DataModuleCreate. A start that ends this way has failed.
    bool fileFailureSeen() const { return fileFailureSeen_; }
    void noteFileFailure() { fileFailureSeen_ = true; }

private:
    [[noreturn]] void fileFailure(const QString& text);

    TDM() = default;
    bool opened_[ConnectionCount] = {};
    std::vector<std::function<void()>> closeListeners_;
    bool fileFailureSeen_ = false;
};

// Shorthand used everywhere: the data module of the run.
inline TDM& DM() { return TDM::instance(); }
