#pragma once
// The one place that knows how the two database engines differ. Everything else writes plain
// SQL that both accept and asks here for the rest: the driver and connection set-up, the probe
// of a new connection, an insert that hands back its new ID, a literal text search ignoring
// ASCII case, table look-up, the key of a table without one, and the type words of the schema.
#include <QString>
#include <QStringList>

class QSqlError;

enum class Engine { SQLite, PostgreSQL };

namespace SqlDialect {

QString driverName(Engine engine);  // QSQLITE, QPSQL
QString engineName(Engine engine);  // sqlite, postgresql

// Run once on every new connection. schema: the insurer's schema on PostgreSQL (a registry
// name, never user text); ignored by SQLite.
QStringList setupStatements(Engine engine, const QString& schema = QString());

// A cheap statement that fails when the connection cannot read its database.
QString probeStatement(Engine engine);

// "Insert Into T(a,b) Values(?,?)" and, where the engine can, "Returning ID" so the new row's
// number comes back from the insert itself. On SQLite the number is the connection's last
// insert, which no other program can change.
QString insertStatement(Engine engine, const QString& table, const QStringList& columns, bool returningId);
bool insertReturnsId(Engine engine);

// "column like ? escape '\'" ignoring ASCII case on both engines; bind containsPattern(text).
QString containsCondition(Engine engine, const QString& column);
// The bound pattern that finds text anywhere, %, _ and \ in it matching only themselves.
QString containsPattern(const QString& text);

// Counts (as N) the tables named by the one bound value in the connection's database or schema.
QString tableExistsStatement(Engine engine);
// Whether a column exists: the bound values are table and column (result N).
QString columnExistsStatement(Engine engine);

// The row key of TbInfo2, a table with no key column of its own in older SQLite files.
QString singleRowKey(Engine engine);

// Makes writers of one table wait for each other until commit (empty where the engine's own
// write lock already does).
QString exclusiveTableLock(Engine engine, const QString& table);
// Makes migrations of one database or schema wait for each other until commit.
QString migrationLock(Engine engine);

// The schema text (written for SQLite) as this engine needs it: key and float types.
QString translateSchema(Engine engine, const QString& sql);

// The failure is the server or the connection to it going away (PostgreSQL only).
bool connectionLost(Engine engine, const QSqlError& error);
// The failure is another session holding or having changed what this one needed.
bool conflict(Engine engine, const QSqlError& error);

// A plain SQL identifier ("taikang", "TbReport"): the only names put into statement text.
bool isIdentifier(const QString& name);

}  // namespace SqlDialect
