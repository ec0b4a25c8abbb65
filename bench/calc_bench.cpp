// Benchmarks of the calculation core on the reference projects: one coil
// solve, one winter balance, and whole Calculate runs with the price query
// refused by a local port (with the single-coil solves and balance cycles of
// each run as counters: whole-coil evaluations by the row-block drivers, the
// block solves they make, all single-coil solves, and balance cycles).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/heater.h"
#include "engine/setup.h"
#include "system/balance.h"
#include "system/controller.h"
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
    int64_t blocks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TModel m = ready;
        m.COUNTERS = {};
        state.ResumeTiming();
        RealCoils().Heater(m, coil, 1, "", -1.0, out);
        benchmark::DoNotOptimize(out.LEISTUNG);
        blocks += m.COUNTERS.BLOCKSOLVES;
    }
    state.counters["block_solves"] =
        benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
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

// Open the project, let PREPARE change the main window's settings (every case
// stays ticked otherwise) and click Calculate. Reports, per run, the
// single-coil solves and the balance cycles of every case.
void FullRun(benchmark::State &state, const std::string &file,
             const std::function<void(TModel &)> &PREPARE = {},
             const TCoilList TModel::*CALCULATED = &TModel::ZLEGARR)
{
    int64_t solves = 0;
    int64_t evals = 0;
    int64_t blocks = 0;
    int64_t cycles = 0;
    TModel last;
    for (auto _ : state) {
        state.PauseTiming();
        THeadlessRun run(TPriceRoute::RefusedPort);
        std::string error;
        if (!run.Open(ReferencePath(file), &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        if (PREPARE)
            PREPARE(run.M);
        run.M.COUNTERS = {};
        state.ResumeTiming();
        run.Calculate();
        solves += run.M.COUNTERS.COILSOLVES;
        evals += run.M.COUNTERS.COILEVALS;
        blocks += run.M.COUNTERS.BLOCKSOLVES;
        cycles += run.M.COUNTERS.BALANCECYCLES;
        if ((run.M.*CALCULATED)[1].TAUSCHER1.empty())
            state.SkipWithError("case not calculated");
        last = run.M;
    }
    state.counters["coil_solves"] = benchmark::Counter(static_cast<double>(solves),
                                                       benchmark::Counter::kAvgIterations);
    state.counters["coil_evals"] =
        benchmark::Counter(static_cast<double>(evals), benchmark::Counter::kAvgIterations);
    state.counters["block_solves"] =
        benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
    state.counters["balance_cycles"] = benchmark::Counter(static_cast<double>(cycles),
                                                          benchmark::Counter::kAvgIterations);
    // The efficiencies of the last run, percent: how far a change moved them.
    state.counters["eff_winter"] = last.EFFWINTER;
    state.counters["eff_summer"] = last.EFFSOMMER;
    state.counters["eff_en308"] = last.EFF525;
    state.counters["eff_erp"] = last.EFFERP;
}

// The smaller reference projects, each with every case ticked.
void BM_FullRunReference(benchmark::State &state, const std::string &file) { FullRun(state, file); }
BENCHMARK_CAPTURE(BM_FullRunReference, OneByOneWater, std::string("REF_1X1_WATER.KVS"))
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FullRunReference, OneByOneDrySplit, std::string("REF_1X1_DRYSPLIT.KVS"))
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FullRunReference, OneByOneWet, std::string("REF_1X1_WET.KVS"))
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FullRunReference, FourByTwoUnequal, std::string("REF_4X2_UNEQUAL.KVS"))
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

void BM_FullRunTwoByTwo(benchmark::State &state) { FullRun(state, "REF_2X2_FEED.KVS"); }
BENCHMARK(BM_FullRunTwoByTwo)->Unit(benchmark::kSecond)->Iterations(3);

// The same with the efficiency target on: the coils are sized around the
// EN 308 point until they reach it.
void BM_FullRunTwoByTwoSized(benchmark::State &state)
{
    FullRun(state, "REF_2X2_FEED.KVS", [](TModel &M) {
        M.FStartUp.CheckBox1 = true;
        M.FStartUp.RadioButton5 = false;
        M.FStartUp.RadioButton6 = true;
    });
}
BENCHMARK(BM_FullRunTwoByTwoSized)->Unit(benchmark::kSecond)->Iterations(3);

// Only the winter heat feed with the supply coils alone ticked.
void BM_HeatFeedSupplyOnly(benchmark::State &state)
{
    FullRun(
        state, "REF_2X2_FEED.KVS",
        [](TModel &M) {
            for (TCaseBox box : {TCaseBox::CbCl308, TCaseBox::CbClErP, TCaseBox::CbClWinter,
                                 TCaseBox::CbClWinterEP, TCaseBox::CbClSommer, TCaseBox::CbClSommerEP,
                                 TCaseBox::CbClSommerDrying})
                SetCaseFlag(M, box, false);
            SetCaseFlag(M, TCaseBox::CbClWinterEPZlOnly, true);
        },
        &TModel::EPZLEGARRZLONLY);
}
BENCHMARK(BM_HeatFeedSupplyOnly)->Unit(benchmark::kSecond)->Iterations(3);

void BM_FullRunThirtyTwoByThirtyTwo(benchmark::State &state) { FullRun(state, "REF_32X32.KVS"); }
BENCHMARK(BM_FullRunThirtyTwoByThirtyTwo)->Unit(benchmark::kSecond)->Iterations(1);

// The same runs with each case started from the previous case's balanced
// loop temperatures (the warm-start switch of the model).
void BM_FullRunWarmStart(benchmark::State &state, const std::string &file, bool sized)
{
    FullRun(state, file, [sized](TModel &M) {
        M.WARMSTART = true;
        if (sized) {
            M.FStartUp.CheckBox1 = true;
            M.FStartUp.RadioButton5 = false;
            M.FStartUp.RadioButton6 = true;
        }
    });
}
BENCHMARK_CAPTURE(BM_FullRunWarmStart, TwoByTwo, std::string("REF_2X2_FEED.KVS"), false)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FullRunWarmStart, TwoByTwoSized, std::string("REF_2X2_FEED.KVS"), true)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FullRunWarmStart, ThirtyTwoByThirtyTwo, std::string("REF_32X32.KVS"), false)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace tw::reference

BENCHMARK_MAIN();
