#pragma once
// Builds the program's databases from the schema and seed texts in the repository.
#include "products/rate_keys.h"

#include <QString>
#include <QStringList>
#include <QSqlDatabase>
#include <functional>
#include <vector>

namespace SampleData {

using Products::RateKey;

// Prices one table of an insurer's database: one row for every key the insurer's dialogs can
// compose (their declarations say which), the rate this function gives it.
struct RateFiller {
    QString database;  // "taikang", "renshou", ...
    QString table;     // "Tbzhongdajibing"
    std::function<double(const RateKey&)> rate;
};

// Every filler of every insurer (see rate_fillers.cpp).
const std::vector<RateFiller>& rateFillers();

// The database names in CompanyIndex order: BaseInfo, taikang, taiping, pingan, renshou, xinhua, taipingyang.
QStringList databaseNames();

// Creates missing databases under dataDir and brings existing ones up to date: the program's
// migrations (tables, added columns, seeds), then each rate filler once (remembered in the
// database); never touches rows a user made. Returns an empty string or
// the reason it failed.
QString prepare(const QString& dataDir, QStringList* log = nullptr);

}  // namespace SampleData
