#include "products/rate_lookup.h"

#include "data/data_error.h"
#include "data/dm.h"
#include "data/sql_errors.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

namespace Products {

namespace {

using Cache = QHash<QString, std::shared_ptr<QSqlQuery>>;

Cache& cache() {
    static Cache statements;
    static const bool registered = [] {
        DM().addCloseListener([] { statements.clear(); });
        return true;
    }();
    (void)registered;
    return statements;
}

// The prepared statement of a table on a connection; null with the database's error.
std::shared_ptr<QSqlQuery> prepared(int companyIndex, const QString& statement, QSqlError* error) {
    Cache& statements = cache();
    const QString id = QString::number(companyIndex) + QLatin1Char(':') + statement;
    const auto it = statements.constFind(id);
    if (it != statements.constEnd()) return it.value();
    auto q = std::make_shared<QSqlQuery>(DM().connection(companyIndex));
    q->setForwardOnly(true);
    if (!q->prepare(statement)) {
        *error = q->lastError();
        return nullptr;
    }
    statements.insert(id, q);
    return q;
}

}  // namespace

std::optional<double> LookupRate(int companyIndex, const RateTable& table, const QVariantList& keyValues) {
    const QString& statement = table.statement();
    QSqlError error;
    const std::shared_ptr<QSqlQuery> q = prepared(companyIndex, statement, &error);
    if (!q) SqlErrors::raise(error, companyIndex, QStringLiteral("SQL 语句错误"), statement);
    for (int i = 0; i < keyValues.size(); ++i) q->bindValue(i, keyValues[i]);
    if (!q->exec()) SqlErrors::raise(q->lastError(), companyIndex, QStringLiteral("数据库操作失败"), statement);
    std::optional<double> rate;
    if (q->next()) rate = q->value(0).toDouble();
    q->finish();
    return rate;
}

QString PrepareRateStatement(int companyIndex, const RateTable& table) {
    QSqlError error;
    return prepared(companyIndex, table.statement(), &error) ? QString() : error.text();
}

}  // namespace Products
