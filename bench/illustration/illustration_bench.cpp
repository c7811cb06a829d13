// The illustration of a 10-line plan for a newborn (every year to 105) in process. (The
// proposal's chart part is timed in bench/document.)
#include "illustration/illustration.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace Illustration;

Basket tenLines() {
    Basket basket;
    for (int i = 0; i < 10; ++i) {
        LineFlows f;
        f.premiums = {1000.0 + i, i % 2 ? 12 : 1, Premiums::Span::Years, 10 + i};
        f.cover = {Cover::Kind::WholeLife, kLastAge};
        f.add(Level(Risk::Death, 100000)).add(Level(Risk::CriticalIllness, 50000)).add(EveryYears(Risk::Pension, 1000, 3, 3));
        f.add(Annuity(Risk::Pension, 12000, 60)).add(ReturnOfPremiums(Risk::Death).until(59));
        TInsuRec line;
        line.InsuName = QStringLiteral("终身%1").arg(i);
        line.Fee = f.premiums.perPayment;
        line.Flows = ToJsonText(f);
        basket << line;
    }
    return basket;
}

void BM_IllustrateTenLinesToAge105(benchmark::State& state) {
    const Basket basket = tenLines();
    const SampleBasis basis;
    for (auto _ : state) benchmark::DoNotOptimize(IllustratePlan(basket, 0, QStringLiteral("女"), basis));
}
BENCHMARK(BM_IllustrateTenLinesToAge105)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
