// Quotes through the product engine on the sample Taikang data: rate-table products (one
// indexed look-up per quote), a product priced by constants, and one tovanel-cli quote call.
#include "data/dm.h"
#include "products/catalogue.h"
#include "products/product_session.h"
#include "sample_data.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QTemporaryDir* g_dir = nullptr;

void quoteLoop(benchmark::State& state, const QString& picker, int minAge, int maxAge) {
    const Products::ProductDecl* decl = Products::FindByPickerName(1, picker);
    int age = minAge, quotes = 0;
    for (auto _ : state) {
        Products::ProductSession s(*decl, age, (age & 1) ? "女" : "男", 1);
        s.replaceText("edInsuAmount", "100000");
        const Products::Outcome out = s.ok();
        benchmark::DoNotOptimize(out.lines);
        if (out.lines.isEmpty() && !out.message) state.SkipWithError("no rate row");
        age = age == maxAge ? minAge : age + 1;
        ++quotes;
    }
    state.counters["quotes/s"] = benchmark::Counter(quotes, benchmark::Counter::kIsRate);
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

BENCHMARK(BM_QuoteCriticalIllness);
BENCHMARK(BM_QuoteTermLife);
BENCHMARK(BM_QuoteAccidentConstants);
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
