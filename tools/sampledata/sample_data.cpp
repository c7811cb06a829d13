#include "sample_data.h"

#include "data/insurers.h"
#include "rate_model.h"
#include "illustration/sample_basis.h"

#include <QHash>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace SampleData {

QStringList databaseNames() {
    QStringList names{QStringLiteral("BaseInfo")};
    for (const Insurer& insurer : Insurers::all()) names << insurer.key;
    return names;
}

namespace {

QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QStringList splitStatements(const QString& sql) {
    QStringList out;
    QString cur;
    bool inQuote = false, inComment = false;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (inComment) {
            if (c == '\n') inComment = false;
            continue;
        }
        if (!inQuote && c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            inComment = true;
            continue;
        }
        if (c == '\'') inQuote = !inQuote;  // '' inside a literal toggles twice: still correct
        if (c == ';' && !inQuote) {
            if (!cur.trimmed().isEmpty()) out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

// Columns that came after databases were first handed out. CREATE TABLE IF NOT EXISTS leaves
// an older table as it is, so such a database gains them here; its rows stay, NULL in them.
struct AddedColumn {
    const char* table;
    const char* column;
    const char* type;
};
const AddedColumn kAddedColumns[] = {
    {"TbReport", "DialogClass", "TEXT"},
    {"TbReport", "Inputs", "TEXT"},
    {"TbReport", "Flows", "TEXT"},
};

QString addMissingColumns(QSqlDatabase& db) {
    for (const AddedColumn& c : kAddedColumns) {
        const QString table = QString::fromLatin1(c.table);
        if (!db.tables().contains(table)) continue;
        if (db.record(table).indexOf(QString::fromLatin1(c.column)) >= 0) continue;
        QSqlQuery q(db);
        const QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, c.column, c.type);
        if (!q.exec(sql)) return q.lastError().text() + "\n" + sql;
    }
    return QString();
}

bool applied(QSqlDatabase& db, const QString& name) {
    QSqlQuery q(db);
    q.prepare("select 1 from SampleDataApplied where Name=?");
    q.addBindValue(name);
    return q.exec() && q.next();
}

QString markApplied(QSqlDatabase& db, const QString& name) {
    QSqlQuery q(db);
    q.prepare("insert into SampleDataApplied(Name) values(?)");
    q.addBindValue(name);
    return q.exec() ? QString() : q.lastError().text();
}

// The composable keys of every table of one insurer, enumerated once per run.
const QVector<Products::TableKeys>& tableKeys(const QString& dbName) {
    static QHash<QString, QVector<Products::TableKeys>> cache;
    auto it = cache.find(dbName);
    if (it == cache.end()) {
        QVector<Products::TableKeys> keys;
        for (const Insurer& insurer : Insurers::all())
            if (insurer.key == dbName) keys = Products::CatalogueTableKeys(insurer.index);
        it = cache.insert(dbName, keys);
    }
    return it.value();
}

void fillTable(QSqlDatabase& db, const QString& dbName, const RateFiller& filler) {
    for (const Products::TableKeys& t : tableKeys(dbName)) {
        if (t.table.table != filler.table) continue;
        QStringList columns;
        for (const Products::KeyColumn& c : t.table.columns) columns << c.column;
        columns << t.table.valueColumn;
        std::vector<QVariantList> rows;
        rows.reserve(t.keys.size());
        for (const RateKey& k : t.keys) rows.push_back(k.values + QVariantList{RateModel::Round2(filler.rate(k))});
        RateModel::InsertRows(db, t.table.table, columns, rows);
        return;
    }
    throw std::runtime_error(("no dialog reads " + filler.table).toStdString());
}

QString prepareOne(const QString& file, const QString& dbName, QStringList* log) {
    const QString conn = "sampledata-" + QUuid::createUuid().toString();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", conn);
        db.setDatabaseName(file);
        if (!db.open()) return QStringLiteral("%1: %2").arg(file, db.lastError().text());

        auto run = [&](const QString& what, const QString& sql) {
            if (!error.isEmpty()) return;
            const QString e = runScript(db, sql);
            if (!e.isEmpty()) error = QStringLiteral("%1 (%2): %3").arg(file, what, e);
        };
        run("bookkeeping", "CREATE TABLE IF NOT EXISTS SampleDataApplied (Name TEXT PRIMARY KEY)");
        if (dbName == "BaseInfo") {
            run("schema", readResource(":/data/schema/base.sql"));
        } else {
            run("schema", readResource(":/data/schema/insurer.sql"));
            run("rates schema", readResource(":/data/schema/rates_" + dbName + ".sql"));
            if (error.isEmpty()) {
                const QString e = addMissingColumns(db);
                if (!e.isEmpty()) error = QStringLiteral("%1 (added columns): %2").arg(file, e);
            }
        }

        // Seeds: each file once per database, in file-name order.
        QDir seedDir(":/data/seed/" + dbName);
        const QStringList seeds = seedDir.entryList({"*.sql"}, QDir::Files, QDir::Name);
        for (const QString& seed : seeds) {
            if (!error.isEmpty()) break;
            const QString key = "seed:" + seed;
            if (applied(db, key)) continue;
            db.transaction();
            run(seed, readResource(seedDir.filePath(seed)));
            if (error.isEmpty()) error = markApplied(db, key);
            if (error.isEmpty()) {
                db.commit();
                if (log) *log << QStringLiteral("%1: %2").arg(dbName, seed);
            } else {
                db.rollback();
            }
        }
        // The basis the sample rates were computed by, for the illustration's cash values.
        if (dbName != "BaseInfo" && error.isEmpty() && !applied(db, "basis")) {
            db.transaction();
            std::vector<QVariantList> rows;
            for (const auto& [name, value] : Illustration::SampleBasis().toRows()) rows.push_back({name, value});
            try {
                RateModel::InsertRows(db, "TbSampleBasis", {"Name", "Value"}, rows);
                error = markApplied(db, "basis");
            } catch (const std::exception& e) {
                error = QStringLiteral("%1 (TbSampleBasis): %2").arg(file, QString::fromUtf8(e.what()));
            }
            if (error.isEmpty()) db.commit();
            else db.rollback();
        }
        for (const RateFiller& filler : rateFillers()) {
            if (!error.isEmpty()) break;
            if (filler.database != dbName) continue;
            const QString key = "rates:" + filler.table;
            if (applied(db, key)) continue;
            db.transaction();
            try {
                fillTable(db, dbName, filler);
                error = markApplied(db, key);
            } catch (const std::exception& e) {
                error = QStringLiteral("%1 (%2): %3").arg(file, filler.table, QString::fromUtf8(e.what()));
            }
            if (error.isEmpty()) {
                db.commit();
                if (log) *log << QStringLiteral("%1: rates %2").arg(dbName, filler.table);
            } else {
                db.rollback();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return error;
}

}  // namespace

QString runScript(QSqlDatabase& db, const QString& sql) {
    for (const QString& statement : splitStatements(sql)) {
        QSqlQuery q(db);
        if (!q.exec(statement)) return q.lastError().text() + "\n" + statement.left(200);
    }
    return QString();
}

QString prepare(const QString& dataDir, QStringList* log) {
    if (!QDir().mkpath(dataDir)) return QStringLiteral("cannot create %1").arg(dataDir);
    for (const QString& name : databaseNames()) {
        const QString e = prepareOne(QDir(dataDir).filePath(name + ".db"), name, log);
        if (!e.isEmpty()) return e;
    }
    return QString();
}

}  // namespace SampleData
