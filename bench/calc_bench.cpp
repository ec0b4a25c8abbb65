// Benchmarks of the calculation core on the reference projects: one coil
// solve, one winter balance, and whole Calculate runs with the price query
// refused by a local port.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/heater.h"
#include "engine/setup.h"
#include "system/balance.h"
#include "system/winter.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/reference_projects.h"

namespace tw::reference {
namespace {

// The 1 + 1 water project after one complete Calculate.
const TModel &CalculatedOneByOne()
{
    static const TModel m = [] {
        THeadlessRun run(TPriceRoute::RefusedPort);
        run.Open(ReferencePath("REF_1X1_WATER.KVS"));
        run.Calculate();
        TModel copy = run.M;
        copy.Host = &NullHost();
        return copy;
    }();
    return m;
}

// The supply coil of the 1 + 1 project, 6 rows, at its winter loop
// temperatures.
void BM_SingleCoilSolve(benchmark::State &state)
{
    TModel m = CalculatedOneByOne();
    const TEingabeDaten coil = m.ZLEGARR[1];
    m.BERECHNUNGSTOP = false;
    TCoilData out;
    BERECHNENERHITZERWASSER(m, false, coil, static_cast<int32_t>(coil.NUMROWS), out);
    if (out.FEHLER != 0)
        state.SkipWithError(("coil error " + std::to_string(out.FEHLER)).c_str());
    for (auto _ : state) {
        BERECHNENERHITZERWASSER(m, false, coil, static_cast<int32_t>(coil.NUMROWS), out);
        benchmark::DoNotOptimize(out.LEISTUNG);
    }
}
BENCHMARK(BM_SingleCoilSolve)->Unit(benchmark::kMillisecond);

// The same coil through the winter case's row-block driver, which balances it
// block by block (what one coil costs inside a balance cycle).
void BM_SingleCoilRowBlocks(benchmark::State &state)
{
    TModel ready = CalculatedOneByOne();
    CALCKVBASICS(ready);
    ready.BERECHNUNGSTOP = false;
    for (int n = 1; n <= ready.NUMCOILSZL; ++n)
        ready.ZLARR[n] = ready.ZLEGARR[n];
    TEingabeDaten coil = ready.ZLARR[1];
    const TEingabeDaten &solved = CalculatedOneByOne().ZLEGARR[1];
    STAMPCOIL(ready, coil, "HRS", ready.QMEDZL[1], solved.MEDON1, solved.MEDOFF1, true);
    TCoilData out;
    for (auto _ : state) {
        state.PauseTiming();
        TModel m = ready;
        state.ResumeTiming();
        RealCoils().Heater(m, coil, 1, "", -1.0, out);
        benchmark::DoNotOptimize(out.LEISTUNG);
    }
    if (out.FEHLER != 0)
        state.SkipWithError(("coil error " + std::to_string(out.FEHLER)).c_str());
}
BENCHMARK(BM_SingleCoilRowBlocks)->Unit(benchmark::kMillisecond);

// The winter case of the 1 + 1 project after its set-up.
void BM_WinterBalanceOneByOne(benchmark::State &state)
{
    TModel ready = CalculatedOneByOne();
    CALCKVBASICS(ready);
    ready.BERECHNUNGSTOP = false;
    for (auto _ : state) {
        state.PauseTiming();
        TModel m = ready;
        state.ResumeTiming();
        const TWinterResult r = BERECHNENKVSYSTEMWINTER(m, false);
        benchmark::DoNotOptimize(r);
        if (m.EFFWINTER <= 0.0)
            state.SkipWithError("winter not calculated");
    }
}
BENCHMARK(BM_WinterBalanceOneByOne)->Unit(benchmark::kMillisecond);

// Open the project and click Calculate with every case ticked.
void FullRun(benchmark::State &state, const std::string &file)
{
    for (auto _ : state) {
        state.PauseTiming();
        THeadlessRun run(TPriceRoute::RefusedPort);
        std::string error;
        if (!run.Open(ReferencePath(file), &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
        run.Calculate();
        if (run.M.ZLEGARR[1].TAUSCHER1.empty())
            state.SkipWithError("winter not calculated");
    }
}

void BM_FullRunTwoByTwo(benchmark::State &state) { FullRun(state, "REF_2X2_FEED.KVS"); }
BENCHMARK(BM_FullRunTwoByTwo)->Unit(benchmark::kSecond)->Iterations(3);

void BM_FullRunThirtyTwoByThirtyTwo(benchmark::State &state) { FullRun(state, "REF_32X32.KVS"); }
BENCHMARK(BM_FullRunThirtyTwoByThirtyTwo)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tw::reference

BENCHMARK_MAIN();
