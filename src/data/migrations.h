#pragma once
// The schema and seed data of every database, as numbered steps the program applies itself
// (on opening a database, and through tovanel-cli db migrate), recorded in SchemaMigrations.
// Steps are only ever appended. Each one is safe on a database that already has what it adds:
// databases made before this table existed are brought to the latest version without
// repeating their seeds or touching their rows.
#include "data/sql_dialect.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace Migrations {

// "BaseInfo" or an insurer's key ("taikang").
int latestVersion(const QString& kind);
// 0 for a database without the migration table.
int currentVersion(QSqlDatabase& db, Engine engine);

// Brings db (on PostgreSQL: its search_path schema, created when missing) to the latest
// version in one transaction. Returns an empty string or what failed; seeds applied are added
// to log ("taikang: 20_library.sql").
QString apply(QSqlDatabase& db, Engine engine, const QString& kind, QStringList* log = nullptr);

// The statements of a script file, split at ';' outside quotes, comments dropped.
QStringList splitStatements(const QString& sql);

// A compiled-in schema or seed file (":/data/..."); empty when there is none.
QString resource(const QString& path);

}  // namespace Migrations
