// Quotes through the product engine on the sample Taikang data: rate-table products (one
// indexed look-up per quote) side by side with a raw prepared point look-up on the same table
// (the limit), a product priced by constants, the key enumeration of every catalogue, and
// one tovanel-cli quote call.
#include "data/dm.h"
#include "data/insurers.h"
#include "products/catalogue.h"
#include "products/product_session.h"
#include "products/rate_keys.h"
#include "sample_data.h"

#include <QSqlQuery>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QTemporaryDir* g_dir = nullptr;

// One open dialog per age, as an agent re-quotes: the sum insured typed, then OK.
void quoteLoop(benchmark::State& state, const QString& picker, int minAge, int maxAge) {
    const Products::ProductDecl* decl = Products::FindByPickerName(1, picker);
    std::vector<std::unique_ptr<Products::ProductSession>> dialogs;
    for (int age = minAge; age <= maxAge; ++age)
        dialogs.push_back(std::make_unique<Products::ProductSession>(*decl, age, (age & 1) ? "女" : "男", 1));
    size_t i = 0;
    int quotes = 0;
    for (auto _ : state) {
        Products::ProductSession& s = *dialogs[i];
        s.replaceText("edInsuAmount", "100000");
        const Products::Outcome out = s.ok();
        benchmark::DoNotOptimize(out.lines);
        if (out.lines.isEmpty() && !out.message) state.SkipWithError("no rate row");
        i = i + 1 == dialogs.size() ? 0 : i + 1;
        ++quotes;
    }
    state.counters["quotes/s"] = benchmark::Counter(quotes, benchmark::Counter::kIsRate);
}

// The same table's point look-up with one prepared statement and nothing else.
void BM_RawLookupCriticalIllness(benchmark::State& state) {
    QSqlQuery q(DM().connection(1));
    q.setForwardOnly(true);
    q.prepare("Select Fee From Tbzhongdajibing Where (Age=?) and (PayMethod=?) and (Sex=?)");
    int age = 0, lookups = 0;
    const QString key = QStringLiteral("20年年交");
    for (auto _ : state) {
        q.bindValue(0, age);
        q.bindValue(1, key);
        q.bindValue(2, (age & 1) ? QStringLiteral("女") : QStringLiteral("男"));
        if (!q.exec() || !q.next()) state.SkipWithError("no rate row");
        benchmark::DoNotOptimize(q.value(0).toDouble());
        q.finish();
        age = age == 55 ? 0 : age + 1;
        ++lookups;
    }
    state.counters["lookups/s"] = benchmark::Counter(lookups, benchmark::Counter::kIsRate);
}

void BM_KeyEnumerationAllCatalogues(benchmark::State& state) {
    int keys = 0;
    for (auto _ : state) {
        keys = 0;
        for (const Insurer& insurer : Insurers::all())
            if (insurer.hasWizard)
                for (const Products::TableKeys& t : Products::CatalogueTableKeys(insurer.index)) keys += t.keys.size();
    }
    state.counters["keys"] = keys;
}

void BM_QuoteCriticalIllness(benchmark::State& state) { quoteLoop(state, "重大疾病(分红型)", 0, 55); }
void BM_QuoteTermLife(benchmark::State& state) { quoteLoop(state, "吉祥相伴定期保险", 16, 40); }
void BM_QuoteAccidentConstants(benchmark::State& state) { quoteLoop(state, "意外伤害保险", 0, 90); }

void BM_CliQuote(benchmark::State& state) {
    const QStringList args = {"quote", "--data", g_dir->path(), "--company", "1", "--age", "30", "--sex", "男",
                              "--product", "重大疾病(分红型)", "--set", "edInsuAmount=100000"};
    for (auto _ : state) {
        QProcess p;
        p.start(TOVANEL_CLI, args);
        if (!p.waitForFinished(30000) || p.exitCode() != 0) state.SkipWithError("tovanel-cli failed");
    }
}

BENCHMARK(BM_RawLookupCriticalIllness);
BENCHMARK(BM_QuoteCriticalIllness);
BENCHMARK(BM_QuoteTermLife);
BENCHMARK(BM_QuoteAccidentConstants);
BENCHMARK(BM_KeyEnumerationAllCatalogues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliQuote)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    const QString error = SampleData::prepare(dir.path() + "/Data");
    if (!error.isEmpty()) {
        std::fprintf(stderr, "sample data: %s\n", qPrintable(error));
        return 1;
    }
    DM().DataModuleCreate(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
