// Saved plans at scale: 10,000 Taikang plans of 10 lines each in a fresh copy of the sample
// data. Times opening the browser (plan grid loaded, first plan's lines shown), a search by one
// character, showing one plan's lines, and one save. With TOVANEL_BENCH_ENGINE=postgresql the
// plans are on the benchmarks' local server instead (see bench/support/bench_server.h).
#include "app/appearance.h"
#include "data/dm.h"
#include "data/globals.h"
#include "document/saved_plans/open_report_form.h"
#include "document/saved_plans/saved_plan_models.h"
#include "sample_data.h"
#include "plan/plan_storage.h"
#include "../support/bench_server.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int kPlans = 10000;
constexpr int kLines = 10;
const int kCompany = 1;

TInsuRec line(int i) {
    TInsuRec r;
    r.InsuName = QStringLiteral("重大疾病(分红型)%1").arg(i);
    r.Amount = QString::number(10000 * (i + 1));
    r.InsuTerm = "终身";
    r.PayTerm = "20年";
    r.PayMethod = "年交";
    r.Fee = 123.45 * (i + 1);
    r.Benefit = QStringLiteral("<li>重疾保障%1元(生效180天后)</li><li>祝寿金%1元(100岁时)</li><li>身故保障%1元</li>"
                               "<li>每年从保险公司领取红利(利率由公司每年宣布)</li>")
                    .arg(r.Amount);
    r.InsuChar = "22";
    return r;
}

// Holder names drawn from common surnames and given-name characters, so a one-character
// search hits a realistic share of the plans.
QString holder(int i) {
    static const QString surnames = QStringLiteral("王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗");
    static const QString given = QStringLiteral("伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华");
    QString s = surnames[i % surnames.size()];
    s += given[(i / 7) % given.size()];
    if (i % 3) s += given[(i / 13) % given.size()];
    return s;
}

void fill() {
    QSqlDatabase db = DM().connection(kCompany);
    db.transaction();
    QSqlQuery h(db), l(db);
    h.prepare("Insert Into TbMakeRec(ID,shijian,HoldName,InsurantName,InsurantSex,InsurantAge,fengge,Title,yinyan,"
              "huabaoxian,jieshuyu,Call,TelName,Tel,InsuChar,TotalFee,MonthFee) "
              "Values(?,?,?,?,?,?,'风格一','家庭保障计划书','家庭保障','胡适谈保险','感谢信任','李经理','手机','13900000000','保障全面',?,?)");
    l.prepare("Insert Into TbReport(SID,Amount,Fee,InsuName,InsuTerm,PayTerm,PayMethod,Benefit,InsuChar) "
              "Values(?,?,?,?,?,?,?,?,?)");
    const QDateTime start(QDate(2003, 1, 1), QTime(8, 0));
    for (int id = 1; id <= kPlans; ++id) {
        double total = 0;
        for (int k = 0; k < kLines; ++k) total += line(k).Fee;
        h.addBindValue(id);
        h.addBindValue(start.addSecs(qint64(id) * 3593).toString("yyyy-MM-dd HH:mm:ss"));
        h.addBindValue(holder(id));
        h.addBindValue(holder(id * 31 + 5));
        h.addBindValue(id % 2 ? "男" : "女");
        h.addBindValue(id % 60 + 1);
        h.addBindValue(total);
        h.addBindValue(PlanStorage::monthFee(total));
        h.exec();
        for (int k = 0; k < kLines; ++k) {
            const TInsuRec r = line(k);
            for (const QVariant& v : QVariantList{id, r.Amount, r.Fee, r.InsuName, r.InsuTerm, r.PayTerm, r.PayMethod,
                                                  r.Benefit, r.InsuChar})
                l.addBindValue(v);
            l.exec();
        }
    }
    db.commit();
    // Explicit numbers leave a server's ID sequence behind; later saves number on from them.
    if (DM().engine(kCompany) == Engine::PostgreSQL)
        QSqlQuery(db).exec("select setval(pg_get_serial_sequence('tbmakerec', 'id'), (select max(ID) from TbMakeRec))");
}

void BM_OpenBrowser(benchmark::State& state) {
    Basket basket;
    for (auto _ : state) {
        TOpenReportFm f(basket);
        f.FormShow();
        benchmark::DoNotOptimize(f.planModel()->rowCount());
    }
}

void BM_OpenBrowserAndPaint(benchmark::State& state) {
    Basket basket;
    for (auto _ : state) {
        TOpenReportFm f(basket);
        f.FormShow();
        benchmark::DoNotOptimize(f.grab());
    }
}

void BM_FindOneCharacter(benchmark::State& state) {
    Basket basket;
    TOpenReportFm f(basket);
    f.FormShow();
    f.edName->setText(QStringLiteral("芳"));
    int found = 0;
    for (auto _ : state) {
        f.btnFindClick();
        found = f.planModel()->rowCount();
    }
    state.counters["plans_found"] = found;
}

void BM_ShowOnePlansLines(benchmark::State& state) {
    Basket basket;
    TOpenReportFm f(basket);
    f.FormShow();
    int row = 0;
    for (auto _ : state) {
        row = (row + 997) % kPlans;
        f.focusRow(row);  // runs the grid's click handler
        benchmark::DoNotOptimize(f.lineModel()->rowCount());
    }
}

void BM_SaveOnePlan(benchmark::State& state) {
    Basket basket;
    for (int k = 0; k < kLines; ++k) basket << line(k);
    SavedPlan header;
    header.HoldName = QStringLiteral("基准测试");
    header.InsurantAge = 30;
    for (auto _ : state) benchmark::DoNotOptimize(PlanStorage::save(kCompany, header, basket));
}

BENCHMARK(BM_OpenBrowser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBrowserAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindOneCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowOnePlansLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOnePlan)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyAppearance(app);
    // Data on disk beside the build, not in memory, so a save pays for its commit.
    QTemporaryDir dir(QDir::currentPath() + "/saved-plans-bench-XXXXXX");
    if (!SampleData::prepare(dir.path() + "/Data").isEmpty()) return 1;
    const bool onServer = qEnvironmentVariable("TOVANEL_BENCH_ENGINE") == "postgresql";
    if (onServer && !BenchServer::prepare(dir.path(), "bench_saved_plans")) return 1;
    DM().DataModuleCreate(dir.path());
    CompanyIndex = kCompany;
    fill();
    std::printf("%d saved plans of %d lines each, on %s\n", kPlans, kLines,
                onServer ? "the local PostgreSQL server" : "SQLite");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DM().closeAll();
    return 0;
}
