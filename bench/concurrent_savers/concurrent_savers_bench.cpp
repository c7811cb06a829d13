// Several agents saving at once: 8 tovanel-cli processes each save a plan of 10 lines 250
// times into one database, on SQLite and (when the benchmarks' server runs) on PostgreSQL.
// Reports the throughput, the saves that failed, lines left without their header and plans
// whose lines are not exactly their own.
#include "data/dm.h"
#include "data/en_query.h"
#include "sample_data.h"
#include "../support/bench_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kSavers = 8;
constexpr int kSaves = 250;
constexpr int kLines = 10;
constexpr int kCompany = 3;

QByteArray planFile() {
    QJsonArray basket;
    for (int i = 0; i < kLines; ++i)
        basket.append(QJsonObject{{"InsuName", QStringLiteral("险种%1").arg(i)},
                                  {"Amount", QString::number(10000 * (i + 1))},
                                  {"Fee", 100.25 * (i + 1)},
                                  {"Benefit", QStringLiteral("<li>身故保障%1元</li>").arg(10000 * (i + 1)).repeated(4)}});
    return QJsonDocument(QJsonObject{{"company", kCompany},
                                     {"header", QJsonObject{{"HoldName", "并发测试"}, {"InsurantAge", 30},
                                                            {"StyleCode", "风格一"}}},
                                     {"basket", basket}})
        .toJson();
}

int count(const QString& sql) {
    TEnQuery q(kCompany);
    q.RunSQL(sql);
    return q.AsInteger("N");
}

bool run(bool onServer) {
    QTemporaryDir dir(QDir::currentPath() + "/concurrent-savers-XXXXXX");
    if (!SampleData::prepare(dir.path() + "/Data").isEmpty()) return false;
    if (onServer && !BenchServer::prepare(dir.path(), "bench_concurrent_savers")) return false;
    QFile plan(dir.path() + "/plan.json");
    if (!plan.open(QIODevice::WriteOnly)) return false;
    plan.write(planFile());
    plan.close();

    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> savers;
    for (int i = 0; i < kSavers; ++i) {
        savers.push_back(std::make_unique<QProcess>());
        savers.back()->start(TOVANEL_CLI, {"plans", "save", "--plan", plan.fileName(), "--repeat",
                                           QString::number(kSaves), "--data", dir.path()});
    }
    QSet<int> ids;
    int failures = 0;
    QString firstFailure;
    for (auto& p : savers) {
        p->waitForFinished(-1);
        const QJsonObject out = QJsonDocument::fromJson(p->readAllStandardOutput()).object();
        for (const QJsonValue& id : out.value("IDs").toArray()) ids.insert(id.toInt());
        const QJsonArray failed = out.value("failures").toArray();
        failures += failed.size();
        if (firstFailure.isEmpty() && !failed.isEmpty()) firstFailure = failed.first().toString();
        if (out.isEmpty()) {
            failures += kSaves;
            firstFailure = QString::fromUtf8(p->readAllStandardError());
        }
    }
    const double seconds = clock.elapsed() / 1000.0;

    DM().DataModuleCreate(dir.path());
    const int headers = count("select count(*) as N from TbMakeRec");
    const int orphans = count("select count(*) as N from TbReport where SID not in (select ID from TbMakeRec)");
    const int wrongPlans =
        count(QStringLiteral("select count(*) as N from (select ID from TbMakeRec m where "
                             "(select count(*) from TbReport r where r.SID = m.ID) <> %1) w").arg(kLines));
    DM().closeAll();
    std::printf("%-10s  %d savers x %d saves  %6.1f s  %7.1f saves/s  failures %d  orphan lines %d  "
                "plans without exactly their %d lines %d  plans %d (distinct numbers %lld)\n",
                onServer ? "PostgreSQL" : "SQLite", kSavers, kSaves, seconds, (kSavers * kSaves - failures) / seconds,
                failures, orphans, kLines, wrongPlans, headers, static_cast<long long>(ids.size()));
    if (!firstFailure.isEmpty()) std::printf("  first failure: %s\n", qPrintable(firstFailure));
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool ok = run(false);
    if (BenchServer::info().ok()) ok = run(true) && ok;
    else std::printf("PostgreSQL: no benchmark server (run through make bench)\n");
    return ok ? 0 : 1;
}
