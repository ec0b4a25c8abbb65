// Automatic sizing of every reference project towards EN 308 targets: one
// Calculate click with the target switched on and every case ticked. Reports
// the rating-point passes of the click, the rows chosen (first supply and
// first exhaust coil), the EN 308 efficiency and the heat-recovery class
// (1 to 5 for "H1" to "H5", 0 for none).
#include <benchmark/benchmark.h>

#include <string>

#include "system/controller.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/reference_projects.h"

namespace tw::reference {
namespace {

void SizingRun(benchmark::State &state, const std::string &file, int target)
{
    int passes = 0;
    THeadlessRun run(TPriceRoute::DeadTransport);
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        if (!run.Open(ReferencePath(file), &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        run.M.FStartUp.CheckBox1 = true;
        run.M.FStartUp.RadioButton5 = false;
        run.M.FStartUp.RadioButton6 = true;
        run.M.FStartUp.Edit9 = std::to_string(target);
        passes = 0;
        const auto en308 = run.Cases().EN308;
        run.Cases().EN308 = [&passes, en308](TModel &M) {
            ++passes;
            return en308(M);
        };
        state.ResumeTiming();
        run.Calculate();
    }
    const TModel &M = run.M;
    const std::string &h = M.HCLASS_2020;
    state.counters["passes"] = passes;
    state.counters["rows_zl"] = M.ZLEGARR[1].NUMROWS;
    state.counters["rows_al"] = M.ALEGARR[1].NUMROWS;
    state.counters["pa_zl"] = M.ZLEGARR[1].FINSPACE;
    state.counters["pa_al"] = M.ALEGARR[1].FINSPACE;
    state.counters["eff525"] = M.EFF525;
    state.counters["hclass"] = h.size() == 2 && h[0] == 'H' ? h[1] - '0' : 0;
    state.counters["messages"] = static_cast<double>(run.Host.Messages.size());
}

const int kTargets[] = {45, 55, 60, 65, 68, 70, 75, 80};

const bool kRegistered = [] {
    for (const TReferenceProject &p : ReferenceProjects())
        for (int t : kTargets)
            benchmark::RegisterBenchmark(("BM_Sizing/" + p.File + "/" + std::to_string(t)).c_str(),
                                         [file = p.File, t](benchmark::State &s) { SizingRun(s, file, t); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    return true;
}();

}  // namespace
}  // namespace tw::reference
