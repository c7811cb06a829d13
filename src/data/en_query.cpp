#include "data/en_query.h"

#include "data/data_error.h"
#include "data/dm.h"
#include "data/sql_dialect.h"
#include "data/sql_errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QSqlQuery prepare(int connection, const QString& statement, const QVariantList& values) {
    QSqlQuery q(DM().connection(connection));
    q.setForwardOnly(true);
    // The server prepares only queries, not statements like LOCK or ALTER; a statement without
    // values has nothing to bind and runs as it is.
    if (values.isEmpty() && DM().engine(connection) == Engine::PostgreSQL) {
        if (!q.exec(statement)) SqlErrors::raise(q.lastError(), connection, QStringLiteral("数据库操作失败"), statement);
        return q;
    }
    if (!q.prepare(statement)) SqlErrors::raise(q.lastError(), connection, QStringLiteral("SQL 语句错误"), statement);
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) SqlErrors::raise(q.lastError(), connection, QStringLiteral("数据库操作失败"), statement);
    return q;
}

using SqlDialect::isIdentifier;
}  // namespace

void TEnQuery::SetConnection(int index) {
    connection_ = (index >= 0 && index < TDM::ConnectionCount) ? index : -1;
}

void TEnQuery::requireAttached(const QString& statement) const {
    if (!attached())
        throw DataError(QStringLiteral("查询没有连接到数据库，不能执行：%1").arg(statement));
}

void TEnQuery::RunSQL(const QString& statement, const QVariantList& values) {
    columns_.clear();
    columnIndex_.clear();
    rows_.clear();
    row_ = 0;
    requireAttached(statement);
    QSqlQuery q = prepare(connection_, statement, values);
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) {
        columns_ << rec.fieldName(i);
        columnIndex_.insert(rec.fieldName(i).toLower(), i);
    }
    while (q.next()) {
        QVector<QVariant> row(rec.count());
        for (int i = 0; i < rec.count(); ++i) row[i] = q.value(i);
        rows_.push_back(std::move(row));
    }
}

int TEnQuery::ExecuteSQL(const QString& statement, const QVariantList& values) {
    columns_.clear();
    columnIndex_.clear();
    rows_.clear();
    row_ = 0;
    requireAttached(statement);
    QSqlQuery q = prepare(connection_, statement, values);
    return q.numRowsAffected();
}

qint64 TEnQuery::InsertRow(const QString& table, const FieldList& fields) {
    if (!isIdentifier(table) || fields.isEmpty())
        throw DataError(QStringLiteral("无效的插入：%1").arg(table));
    QStringList names, marks;
    QVariantList values;
    for (const auto& f : fields) {
        if (!isIdentifier(f.first)) throw DataError(QStringLiteral("无效的列名：%1").arg(f.first));
        names << f.first;
        marks << QStringLiteral("?");
        values << f.second;
    }
    const QString statement = QStringLiteral("Insert Into %1(%2) Values(%3)")
                                  .arg(table, names.join(','), marks.join(','));
    requireAttached(statement);
    QSqlQuery q = prepare(connection_, statement, values);
    const qint64 id = q.lastInsertId().toLongLong();
    columns_.clear();
    columnIndex_.clear();
    rows_.clear();
    row_ = 0;
    return id;
}

int TEnQuery::columnIndex(const QString& column) const {
    const auto it = columnIndex_.constFind(column.toLower());
    if (it == columnIndex_.constEnd())
        throw DataError(QStringLiteral("结果中没有字段“%1”。").arg(column));
    return it.value();
}

QVariant TEnQuery::Value(const QString& column) const {
    const int i = columnIndex(column);
    if (Eof()) throw DataError(QStringLiteral("没有当前记录，不能读取字段“%1”。").arg(column));
    return rows_[row_][i];
}

QString TEnQuery::AsString(const QString& column) const {
    const QVariant v = Value(column);
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

int TEnQuery::AsInteger(const QString& column) const {
    const QVariant v = Value(column);
    if (v.isNull()) return 0;
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok) {
        const double d = v.toDouble(&ok);
        if (ok) return static_cast<int>(d);
        throw DataError(QStringLiteral("字段“%1”的值“%2”不是整数。").arg(column, v.toString()));
    }
    return n;
}

double TEnQuery::AsFloat(const QString& column) const {
    const QVariant v = Value(column);
    if (v.isNull()) return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) throw DataError(QStringLiteral("字段“%1”的值“%2”不是数字。").arg(column, v.toString()));
    return d;
}

QDateTime TEnQuery::AsDateTime(const QString& column) const {
    const QVariant v = Value(column);
    if (v.isNull()) return QDateTime();
    QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODate);
    if (!dt.isValid()) dt = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        throw DataError(QStringLiteral("字段“%1”的值“%2”不是日期时间。").arg(column, v.toString()));
    return dt;
}

// BEGIN and COMMIT run as statements so that a failure carries the engine's error code.
Transaction::Transaction(int connection) : connection_(connection) {
    db_ = DM().connection(connection_);
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("BEGIN"))) SqlErrors::raise(q.lastError(), connection_, QStringLiteral("无法开始事务"));
    open_ = true;
}

Transaction::~Transaction() {
    // A connection that was lost has nothing left to roll back; the server did it.
    if (open_ && db_.isOpen()) QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
}

void Transaction::commit() {
    QSqlQuery q(db_);
    if (!db_.isOpen() || !q.exec(QStringLiteral("COMMIT")))
        SqlErrors::raise(q.lastError(), connection_, QStringLiteral("无法提交事务"));
    open_ = false;
}
