// Each balancing case started from the previous case's balanced loop
// temperatures (the warm start) gives the efficiencies of the cold start,
// where each case starts from its own air temperatures: within 0.1 point at
// the finest tolerance and 0.3 point at position 3, for every reference
// project and for the automatically sized 2 + 2 design.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/headless_run.h"
#include "tests/e2e/reference_projects.h"
#include "tests/e2e/sanitized.h"

namespace tw::reference {
namespace {

struct TRunResult {
    double Winter = 0, Summer = 0, En308 = 0, ErP = 0;
    int64_t Cycles = 0;
};

TRunResult Calculated(const std::string &FILE, int32_t POSITION, bool SIZED, bool WARM)
{
    THeadlessRun run;
    std::string error;
    EXPECT_TRUE(run.Open(ReferencePath(FILE), &error)) << FILE << ": " << error;
    run.M.FStartUp.SlRechTol = POSITION;
    run.M.WARMSTART = WARM;
    if (SIZED) {
        run.M.FStartUp.CheckBox1 = true;
        run.M.FStartUp.RadioButton5 = false;
        run.M.FStartUp.RadioButton6 = true;
    }
    run.M.COUNTERS = {};
    run.Calculate();
    return {run.M.EFFWINTER, run.M.EFFSOMMER, run.M.EFF525, run.M.EFFERP,
            run.M.COUNTERS.BALANCECYCLES};
}

TEST(WarmStart, EfficienciesAgreeWithTheColdStart)
{
    struct TRun {
        std::string File;
        bool Sized;
    };
    std::vector<TRun> runs;
    for (const TReferenceProject &p : ReferenceProjects()) {
#ifdef TARNWELL_E2E_SANITIZED
        if (p.File == "REF_32X32.KVS")
            continue;  // over a minute a run under the sanitizers
#endif
        runs.push_back({p.File, false});
    }
    runs.push_back({"REF_2X2_FEED.KVS", true});
    for (const auto &[position, limit] : {std::pair{1, 0.1}, std::pair{3, 0.3}}) {
        for (const TRun &r : runs) {
            SCOPED_TRACE(r.File + (r.Sized ? " sized" : "") + " at position " +
                         std::to_string(position));
            const TRunResult cold = Calculated(r.File, position, r.Sized, false);
            const TRunResult warm = Calculated(r.File, position, r.Sized, true);
            const double slack = limit + 1e-9;
            EXPECT_NEAR(warm.Winter, cold.Winter, slack);
            EXPECT_NEAR(warm.Summer, cold.Summer, slack);
            EXPECT_NEAR(warm.En308, cold.En308, slack);
            EXPECT_NEAR(warm.ErP, cold.ErP, slack);
        }
    }
}

// The freezing-limit passes and the sizing passes repeat nearly the same
// balance: started warm they need fewer cycles (51 against 21 and 40 against
// 29 when written).
TEST(WarmStart, RepeatedBalancesNeedFewerCycles)
{
    for (const auto &[file, sized] :
         {std::pair{std::string("REF_1X1_FROST.KVS"), false}, std::pair{std::string("REF_2X2_FEED.KVS"), true}}) {
        SCOPED_TRACE(file);
        const TRunResult cold = Calculated(file, 3, sized, false);
        const TRunResult warm = Calculated(file, 3, sized, true);
        EXPECT_LT(warm.Cycles, cold.Cycles);
    }
}

}  // namespace
}  // namespace tw::reference
