// tovanel-cli db: brings the databases to the program's schema version (migrate), and moves
// the insurers' data (plans, libraries, products, rates) between SQLite files and a
// PostgreSQL database (copy), reporting each table's row count and checksum on both sides.
#include "cli/commands.h"
#include "data/data_error.h"
#include "data/db_settings.h"
#include "data/dm.h"
#include "data/insurers.h"
#include "data/migrations.h"
#include "data/sql_dialect.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QtEndian>

extern const char* const kDbUsage;
const char* const kDbUsage =
    "db migrate [--data DIR]\n"
    "       Brings every database of the program folder (or DIR) to the program's schema version,\n"
    "       the server's too when Data/database.ini names one.\n"
    "   db copy --from sqlite:DIR|postgresql://USER@HOST:PORT/NAME --to sqlite:DIR|postgresql://...\n"
    "       Replaces the target's rows of every insurer table (plans, text libraries, product lists,\n"
    "       rates) by the source's and reports each table's row count and checksum on both sides.\n"
    "       DIR is a Data folder or a program folder holding one. The password comes from\n"
    "       TOVANEL_DB_PASSWORD or the secret store, never from the address.";

namespace {

struct Failure {
    QString text;
};

// One end of a copy: a folder of SQLite files or a server database.
struct Endpoint {
    DbSettings settings;
    QString folder;
    QString shown;
};

Endpoint parseEndpoint(const QString& text) {
    Endpoint e;
    e.settings = DbSettings::fromUrl(text);
    if (!e.settings.problem.isEmpty()) throw Failure{e.settings.problem};
    if (e.settings.usesServer()) {
        e.settings.resolvePassword();
        e.shown = QStringLiteral("postgresql://") + e.settings.describe();
        return e;
    }
    if (!text.startsWith(QLatin1String("sqlite:")) || text.size() <= 7)
        throw Failure{QStringLiteral("expected sqlite:DIR or postgresql://…, got \"%1\"").arg(text)};
    QDir dir(text.mid(7));
    if (!QFileInfo::exists(dir.filePath("BaseInfo.db")) && QFileInfo(dir.filePath("Data")).isDir()) dir.cd("Data");
    e.folder = dir.absolutePath();
    e.shown = QStringLiteral("sqlite:") + e.folder;
    return e;
}

class Connection {
public:
    Connection(const Endpoint& end, const Insurer& insurer, bool source) : name_("db-copy-" + QUuid::createUuid().toString()) {
        engine_ = end.settings.engine;
        QSqlDatabase db = QSqlDatabase::addDatabase(SqlDialect::driverName(engine_), name_);
        if (engine_ == Engine::SQLite) {
            const QString file = QDir(end.folder).filePath(insurer.key + ".db");
            if (source && !QFileInfo::exists(file)) throw Failure{QStringLiteral("no database file %1").arg(file)};
            if (!source && !QDir().mkpath(end.folder)) throw Failure{QStringLiteral("cannot create %1").arg(end.folder)};
            db.setDatabaseName(file);
        } else {
            end.settings.applyTo(db);
        }
        if (!db.open()) throw Failure{QStringLiteral("%1: %2").arg(end.shown, db.lastError().text())};
        for (const QString& s : SqlDialect::setupStatements(engine_, insurer.key)) exec(s);
        const QString e = Migrations::apply(db, engine_, insurer.key);
        if (!e.isEmpty()) throw Failure{QStringLiteral("%1 (%2): %3").arg(end.shown, insurer.key, e)};
    }
    ~Connection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Engine engine() const { return engine_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

    QSqlQuery exec(const QString& sql, const QVariantList& values = {}) const {
        QSqlQuery q(db());
        q.setForwardOnly(true);
        // Statements without values run unprepared: a server prepares only queries.
        bool ok = values.isEmpty() ? q.exec(sql) : q.prepare(sql);
        if (ok && !values.isEmpty()) {
            for (const QVariant& v : values) q.addBindValue(v);
            ok = q.exec();
        }
        if (!ok) throw Failure{q.lastError().text() + " — " + sql.left(200)};
        return q;
    }

    // Tables of the program's data, lower-case name -> name as the engine spells it. The
    // migration table and the sample-data tool's bookkeeping stay with their database.
    QMap<QString, QString> tables() const {
        QSqlQuery q = exec(engine_ == Engine::SQLite
                               ? QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%'")
                               : QStringLiteral("select table_name from information_schema.tables "
                                                "where table_schema=current_schema() and table_type='BASE TABLE'"));
        QMap<QString, QString> out;
        while (q.next()) {
            const QString name = q.value(0).toString();
            const QString key = name.toLower();
            if (key == QLatin1String("schemamigrations") || key == QLatin1String("sampledataapplied")) continue;
            if (!SqlDialect::isIdentifier(name)) throw Failure{QStringLiteral("unexpected table name %1").arg(name)};
            out.insert(key, name);
        }
        return out;
    }

    QStringList columns(const QString& table) const {
        QSqlQuery q = exec(QStringLiteral("select * from %1 where 1=0").arg(table));
        QStringList out;
        for (int i = 0; i < q.record().count(); ++i) out << q.record().fieldName(i);
        return out;
    }

private:
    QString name_;
    Engine engine_ = Engine::SQLite;
};

// The same text for the same value on either engine, NULL apart from every text.
QString canonical(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("\x01NULL");
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 17);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(v.toLongLong());
    default: return v.toString();
    }
}

struct Summary {
    qint64 rows = 0;
    quint64 sum = 0;  // sum of the rows' hashes: the same whatever order the rows come in
    QString checksum() const { return QStringLiteral("%1").arg(sum, 16, 16, QLatin1Char('0')); }
};

void addRow(Summary& s, const QVariantList& row) {
    QStringList parts;
    for (const QVariant& v : row) parts << canonical(v);
    const QByteArray h = QCryptographicHash::hash(parts.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha256);
    s.sum += qFromBigEndian<quint64>(h.constData());
    ++s.rows;
}

Summary summarize(const Connection& c, const QString& table, const QStringList& columns) {
    QSqlQuery q = c.exec(QStringLiteral("select %1 from %2").arg(columns.join(','), table));
    Summary s;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i) row << q.value(i);
        addRow(s, row);
    }
    return s;
}

QJsonObject copyTable(const Connection& from, const Connection& to, const QString& sourceTable,
                      const QString& targetTable) {
    QStringList sourceColumns = from.columns(sourceTable);
    QStringList targetLower;
    for (const QString& c : to.columns(targetTable)) targetLower << c.toLower();
    QStringList targetColumns;
    for (const QString& c : sourceColumns) {
        if (!SqlDialect::isIdentifier(c)) throw Failure{QStringLiteral("unexpected column name %1").arg(c)};
        if (targetLower.contains(c.toLower())) targetColumns << c;
        // A file's table without a key column keeps its row numbers as rowid.
        else if (c.toLower() == QLatin1String("id") && to.engine() == Engine::SQLite) targetColumns << QStringLiteral("rowid");
        else throw Failure{QStringLiteral("%1.%2 has no place in the target").arg(sourceTable, c)};
    }
    if (targetLower.contains(QLatin1String("id")) && !sourceColumns.contains(QStringLiteral("ID"), Qt::CaseInsensitive) &&
        from.engine() == Engine::SQLite) {
        sourceColumns << QStringLiteral("rowid");
        targetColumns << QStringLiteral("ID");
    }
    to.exec(QStringLiteral("delete from %1").arg(targetTable));

    Summary read;
    QSqlQuery q = from.exec(QStringLiteral("select %1 from %2").arg(sourceColumns.join(','), sourceTable));
    // Several rows per statement: a server answers each statement over the network.
    const int perStatement = qMax(1, 900 / int(sourceColumns.size()));
    QVector<QVariantList> batch;
    auto flush = [&] {
        if (batch.isEmpty()) return;
        QStringList tuples;
        QVariantList values;
        const QString marks = QStringLiteral("(") + QStringList(sourceColumns.size(), QStringLiteral("?")).join(',') + ')';
        for (const QVariantList& row : batch) {
            tuples << marks;
            values += row;
        }
        to.exec(QStringLiteral("insert into %1(%2) values %3").arg(targetTable, targetColumns.join(','), tuples.join(',')),
                values);
        batch.clear();
    };
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < sourceColumns.size(); ++i) row << q.value(i);
        addRow(read, row);
        batch << row;
        if (batch.size() >= perStatement) flush();
    }
    flush();

    // New rows on the server number on from the copied ones.
    if (to.engine() == Engine::PostgreSQL && targetLower.contains(QLatin1String("id"))) {
        QSqlQuery seq = to.exec(QStringLiteral("select pg_get_serial_sequence(?, 'id')"), {targetTable.toLower()});
        if (seq.next() && !seq.value(0).isNull())
            to.exec(QStringLiteral("select setval(?, (select coalesce(max(ID), 0) + 1 from %1), false)").arg(targetTable),
                    {seq.value(0).toString()});
    }

    const Summary written = summarize(to, targetTable, targetColumns);
    return QJsonObject{{"table", sourceTable},
                       {"sourceRows", read.rows},
                       {"sourceChecksum", read.checksum()},
                       {"targetRows", written.rows},
                       {"targetChecksum", written.checksum()},
                       {"same", read.rows == written.rows && read.sum == written.sum}};
}

int copy(const QStringList& args) {
    const QString fromText = Cli::option(args, "--from");
    const QString toText = Cli::option(args, "--to");
    if (fromText.isEmpty() || toText.isEmpty()) return Cli::fail("db copy needs --from and --to", 2);
    const Endpoint from = parseEndpoint(fromText);
    const Endpoint to = parseEndpoint(toText);
    if (from.shown == to.shown) return Cli::fail("db copy: --from and --to are the same database", 2);

    QJsonArray databases;
    bool allSame = true;
    qint64 rows = 0;
    for (const Insurer& insurer : Insurers::all()) {
        Connection source(from, insurer, true);
        Connection target(to, insurer, false);
        const QMap<QString, QString> sourceTables = source.tables();
        const QMap<QString, QString> targetTables = target.tables();
        QJsonArray tables;
        // One transaction per insurer: the target has all of it or none.
        target.exec(QStringLiteral("BEGIN"));
        try {
            for (auto it = sourceTables.constBegin(); it != sourceTables.constEnd(); ++it) {
                if (!targetTables.contains(it.key()))
                    throw Failure{QStringLiteral("table %1 of %2 has no place in the target").arg(it.value(), insurer.key)};
                const QJsonObject t = copyTable(source, target, it.value(), targetTables.value(it.key()));
                allSame = allSame && t.value("same").toBool();
                rows += t.value("targetRows").toInteger();
                tables.append(t);
            }
            target.exec(QStringLiteral("COMMIT"));
        } catch (...) {
            QSqlQuery(target.db()).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        databases.append(QJsonObject{{"database", insurer.key}, {"tables", tables}});
    }
    Cli::printJson(QJsonObject{{"from", from.shown}, {"to", to.shown}, {"rows", rows}, {"same", allSame},
                               {"databases", databases}});
    return allSame ? 0 : Cli::fail("db copy: the target does not read back what was copied");
}

int migrate(const QStringList& args) {
    if (!Cli::openData(args)) return 1;
    QJsonArray out;
    for (int index = 0; index < TDM::ConnectionCount; ++index) {
        QSqlDatabase db = DM().connection(index);  // opening brings it up to date
        const QString kind = index == 0 ? QStringLiteral("BaseInfo") : TDM::schemaName(index);
        out.append(QJsonObject{{"database", kind},
                               {"engine", SqlDialect::engineName(DM().engine(index))},
                               {"where", DM().describe(index)},
                               {"version", Migrations::currentVersion(db, DM().engine(index))},
                               {"latest", Migrations::latestVersion(kind)}});
    }
    Cli::printJson(out);
    return 0;
}

}  // namespace

int runDb(const QStringList& args) {
    const QString action = args.value(0);
    const QStringList rest = args.mid(1);
    const Cli::Accepted accepted = action == "copy" ? Cli::Accepted{{"--from", "--to"}} : Cli::Accepted{{"--data"}};
    if (action != "migrate" && action != "copy") return Cli::fail("usage: db migrate|copy (see db --help)", 2);
    const QString wrong = Cli::unexpectedArgument(rest, accepted);
    if (!wrong.isEmpty()) return Cli::fail(QStringLiteral("db %1: %2").arg(action, wrong), 2);
    try {
        return action == "copy" ? copy(rest) : migrate(rest);
    } catch (const Failure& f) {
        return Cli::fail(QStringLiteral("db %1: %2").arg(action, f.text));
    } catch (const DataError& e) {
        return Cli::fail(QString(e.text()).replace('\n', ' '));
    }
}
