#include "sample_data.h"

#include "data/insurers.h"
#include "data/migrations.h"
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

        // Schema and seeds: the program's own migrations, as on every start.
        const QString migrated = Migrations::apply(db, Engine::SQLite, dbName, log);
        if (!migrated.isEmpty()) error = QStringLiteral("%1 (schema): %2").arg(file, migrated);
        // Which rate tables and basis this file already holds.
        if (error.isEmpty()) {
            QSqlQuery q(db);
            if (!q.exec("CREATE TABLE IF NOT EXISTS SampleDataApplied (Name TEXT PRIMARY KEY)"))
                error = QStringLiteral("%1 (bookkeeping): %2").arg(file, q.lastError().text());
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

QString prepare(const QString& dataDir, QStringList* log) {
    if (!QDir().mkpath(dataDir)) return QStringLiteral("cannot create %1").arg(dataDir);
    for (const QString& name : databaseNames()) {
        const QString e = prepareOne(QDir(dataDir).filePath(name + ".db"), name, log);
        if (!e.isEmpty()) return e;
    }
    return QString();
}

}  // namespace SampleData
