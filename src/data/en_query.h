#pragma once
// The query through which all program code runs SQL. Values always travel as bound
// parameters ("?" in the statement), never formatted into the statement text.
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <utility>

using FieldList = QVector<std::pair<QString, QVariant>>;

class TEnQuery {
public:
    TEnQuery() = default;
    explicit TEnQuery(int connection) { SetConnection(connection); }

    // 0 base database, 1..6 an insurer's database; any other value leaves the query unattached.
    void SetConnection(int index);
    int connectionIndex() const { return connection_; }
    bool attached() const { return connection_ >= 0; }

    // Runs a statement with a result set; the cursor stands on the first row.
    void RunSQL(const QString& statement, const QVariantList& values = {});
    // Runs a statement without a result set; returns the number of rows it changed.
    int ExecuteSQL(const QString& statement, const QVariantList& values = {});
    // Inserts one row; table and column names are the program's own literals. Returns the new
    // row's ID, taken from the insert itself. Every table written this way on a server has an
    // ID column.
    qint64 InsertRow(const QString& table, const FieldList& fields);

    bool Eof() const { return row_ >= rows_.size(); }
    void First() { row_ = 0; }
    void Next() { if (row_ < rows_.size()) ++row_; }
    int RecordCount() const { return rows_.size(); }
    bool IsEmpty() const { return rows_.isEmpty(); }
    const QStringList& columns() const { return columns_; }

    // Field access on the current row by column name (case-insensitive). An unknown column or
    // reading past the last row raises DataError.
    QVariant Value(const QString& column) const;
    QString AsString(const QString& column) const;
    int AsInteger(const QString& column) const;
    double AsFloat(const QString& column) const;
    QDateTime AsDateTime(const QString& column) const;

private:
    void requireAttached(const QString& statement) const;
    int columnIndex(const QString& column) const;

    int connection_ = -1;
    QStringList columns_;
    QHash<QString, int> columnIndex_;
    QVector<QVector<QVariant>> rows_;
    int row_ = 0;
};

// All statements on one connection between construction and commit() form one unit;
// leaving the scope without commit() rolls everything back.
class Transaction {
public:
    explicit Transaction(int connection);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    int connection_;
    QSqlDatabase db_;
    bool open_ = false;
};
