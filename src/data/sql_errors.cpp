/*
 * Turns a failed QSqlError into a DataError exception whose text the user reads. resultCode
 * reduces SQLite's native code to its primary result, and fileProblem maps the file-level results
 * to a message naming the file. The file overload of raise throws that message first, then one for
 * over-long search patterns, else the error text after what and the statement. The connection
 * overload hands SQLite connections to the file overload; for other engines it asks SqlDialect
 * whether the connection was lost or hit a conflict.
 */
#include "data/sql_errors.h"

#include "data/data_error.h"
#include "data/dm.h"
#include "data/sql_dialect.h"

#include <QDir>
#include <QSqlError>

namespace SqlErrors {

namespace {
// SQLite primary result codes.
enum : int {
    Error = 1,
    Perm = 3,
    Busy = 5,
    Locked = 6,
    NoMem = 7,
    ReadOnly = 8,
    IoErr = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Auth = 23,
    NotADb = 26,
};
}  // namespace

int resultCode(const QSqlError& error) {
    bool ok = false;
    // Example: extended code 261 has low byte 5, giving Busy. A native code that is not a number
    // yields -1, which matches no case, so fileProblem returns empty.
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary code in their low byte.
    return ok ? (code & 0xff) : -1;
}

QString fileProblem(const QSqlError& error, const QString& file) {
    const QString f = QDir::toNativeSeparators(file);
    switch (resultCode(error)) {
    case Busy:
    case Locked:
        return QStringLiteral("数据库文件正被其他程序使用：%1\n请等该程序用完或关闭它后再试。").arg(f);
    case ReadOnly:
        return QStringLiteral("数据库文件是只读的，不能写入：%1\n请检查该文件及其文件夹的写入权限。").arg(f);
    case Full:
        return QStringLiteral("磁盘已满，无法写入数据库文件：%1\n请腾出磁盘空间后再试。").arg(f);
    case Corrupt:
    case NotADb:
        return QStringLiteral("数据库文件已损坏或不是数据库：%1").arg(f);
    case CantOpen:
        return QStringLiteral("无法打开数据库文件：%1").arg(f);
    case Perm:
    case Auth:
        return QStringLiteral("没有访问数据库文件的权限：%1").arg(f);
    case IoErr:
        return QStringLiteral("读写数据库文件时发生磁盘错误：%1").arg(f);
    case NoMem:
        return QStringLiteral("内存不足，无法访问数据库文件：%1").arg(f);
    default:
        return QString();
    }
}

void raise(const QSqlError& error, const QString& file, const QString& what, const QString& statement) {
    const QString problem = fileProblem(error, file);
    if (!problem.isEmpty()) {
        // DM is told of the file failure before the exception leaves.
        DM().noteFileFailure();
        throw DataError(problem);
    }
    // A searched text becomes a LIKE pattern; SQLite refuses patterns beyond its length limit.
    if (resultCode(error) == Error && error.databaseText().contains(QLatin1String("pattern too complex")))
        throw DataError(QStringLiteral("要查找的文字太长或太复杂，无法查找。请缩短后再试。"));
    QString text = QStringLiteral("%1：%2").arg(what, error.text());
    if (!statement.isEmpty()) text += QLatin1Char('\n') + statement;
    throw DataError(text);
}

QString serverLost() { return QStringLiteral("无法连接数据库服务器，请检查网络后再试。"); }

void raise(const QSqlError& error, int connection, const QString& what, const QString& statement) {
    const Engine engine = DM().engine(connection);
    // The file overload never returns, so the checks below apply only to other engines.
    if (engine == Engine::SQLite) raise(error, DM().databaseFile(connection), what, statement);
    if (SqlDialect::connectionLost(engine, error)) {
        // The connection is dropped before the throw; the message adds DM's description of the
        // connection and carries Kind::ServerLost.
        DM().dropConnection(connection);
        throw DataError(QStringLiteral("%1\n%2").arg(serverLost(), DM().describe(connection)), DataError::Kind::ServerLost);
    }
    if (SqlDialect::conflict(engine, error))
        throw DataError(QStringLiteral("另一位代理人正在修改同样的资料，这次没有写入。请稍后再试。"));
    QString text = QStringLiteral("%1：%2").arg(what, error.text());
    if (!statement.isEmpty()) text += QLatin1Char('\n') + statement;
    throw DataError(text);
}

}  // namespace SqlErrors
