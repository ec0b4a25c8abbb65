// Seeded valid projects, calculated headless with the cases each ticks: every
// ticked case either keeps results that balance (designations on every coil,
// the loop's energy balance within what the balance admits, outlets between
// their inlets, finite values) or keeps none and the user is told why.
//
// By hand, a longer run: TARNWELL_GENERATED_FIRST and TARNWELL_GENERATED_COUNT
// choose the seeds (e.g. COUNT=2000), TARNWELL_GENERATED_LIMIT the seconds a
// case may take before it counts as running away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/error_codes.h"
#include "tests/e2e/case_probe.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/project_generator.h"
#include "tests/e2e/sanitized.h"
#include "text/lang.h"

namespace tw::reference {
namespace {

long FromEnvironment(const char *name, long fallback)
{
    const char *v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
}

// Every ticked case of seeds FIRST .. FIRST + COUNT - 1; a case running
// longer than LIMIT seconds is stopped and counts as running away (a guard
// against a hang, far above what any case takes).
void SweepSeeds(long FIRST, long COUNT, double LIMIT)
{
    std::map<std::string, int> byKind;
    for (long s = FIRST; s < FIRST + COUNT; ++s) {
        const TGeneratedProject g = GenerateProject(static_cast<uint32_t>(s));
        for (TCaseBox b : g.Cases) {
            const TCaseProbe p = ProbeCase(g.Text, b, LIMIT);
            const std::vector<std::string> kinds = FailureKinds(p);
            for (const std::string &k : kinds)
                ++byKind[k];
            if (kinds.empty())
                continue;
            std::string what;
            for (const std::string &k : kinds)
                what += " [" + k + "]";
            for (std::size_t i = 0; i < p.Findings.size() && i < 4; ++i)
                what += "\n  " + p.Findings[i];
            ADD_FAILURE() << g.Summary << ", case " << p.Case << ":" << what;
        }
    }
    for (const auto &[kind, n] : byKind)
        std::printf("%s: %d cases\n", kind.c_str(), n);
}

// The fixed list every build runs: seeds 1-200 in shards of 20, so the
// shards spread over the cores. The sanitizer build takes the first two
// seeds of each shard (its code runs tens of times slower).
constexpr long SHARDS = 10;
constexpr long SHARD_SEEDS = 20;
#ifdef TARNWELL_E2E_SANITIZED
constexpr long SHARD_RUN = 2;
#else
constexpr long SHARD_RUN = SHARD_SEEDS;
#endif

class GeneratedShard : public ::testing::TestWithParam<long> {};

TEST_P(GeneratedShard, EveryCaseBalancesOrSaysWhy)
{
    SweepSeeds(1 + GetParam() * SHARD_SEEDS, SHARD_RUN, 60.0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedShard, ::testing::Range(0L, SHARDS));

// A longer run by hand: without TARNWELL_GENERATED_COUNT it calculates
// nothing.
TEST(GeneratedProjects, EveryCaseBalancesOrSaysWhy)
{
    SweepSeeds(FromEnvironment("TARNWELL_GENERATED_FIRST", 1),
               FromEnvironment("TARNWELL_GENERATED_COUNT", 0),
               static_cast<double>(FromEnvironment("TARNWELL_GENERATED_LIMIT", 20)));
}

// Feed cases of generated projects that once failed, each on its own cause:
// it keeps results that pass every check, or none and says why, within a
// bound on the single-coil solves (the same count on every build, unlike the
// time).
TEST(GeneratedProjects, FeedCasesThatOnceFailed)
{
    struct TRow {
        uint32_t Seed;
        TCaseBox Box;
        std::optional<LangKey> Message;  // none and part of this message shown; else results
        int64_t MaxSolves;
        const char *Cause;
    };
    const TRow rows[] = {
        // Coil 1 has no feed: the supply-only case calculates coils 3 and 5,
        // as its sheets and file section show it.
        {5, TCaseBox::CbClWinterEPZlOnly, std::nullopt, 2000, "supply-only without feed on coil 1"},
        // The start power of a cycle lifted the medium 60 K past the feed's
        // limit; with the air short of its target at that limit, the power
        // was raised and cut again in every pass.
        {13, TCaseBox::CbClWinterEP, LangKey::AddPwrOnZuTief, 2000, "target beyond the feed's limit"},
        // The feed leaves the loop warmer than the exhaust air.
        {33, TCaseBox::CbClWinterEP, LangKey::WinterEPNotOK, 100000, "loop warmer than the exhaust air"},
        {113, TCaseBox::CbClWinterEP, LangKey::WinterEPNotOK, 20000, "balanced past an exhaust coil's air"},
        // Its start values lie above the exhaust air for the first cycles,
        // then the loop settles below it and balances.
        {99, TCaseBox::CbClWinterEP, std::nullopt, 20000, "warm start values only"},
        // A supply coil that finds no balance in every cycle of a settled
        // loop: given up after three cycles, not after 36.
        {59, TCaseBox::CbClWinterEP, LangKey::UngenauWinterEP, 5000, "settled with a failing coil"},
        // Balanced with an exhaust coil's air above the loop's warm end: the
        // case said it cannot be calculated yet kept results whose exhaust
        // air left warmer than it entered.
        {290, TCaseBox::CbClSommerEP, LangKey::SommerEPNotOK, 2000, "cold feed: loop below the exhaust air"},
        {490, TCaseBox::CbClSommerEP, LangKey::SommerEPNotOK, 5000, "cold feed: loop below the exhaust air"},
        // Drying balanced within its tolerance one cycle short of the one
        // that finds the exhaust air warmer than the loop.
        {420, TCaseBox::CbClSommerDrying, LangKey::DryNoBalance, 2000, "drying: loop below the exhaust air"},
    };
    for (const TRow &r : rows) {
        const TGeneratedProject g = GenerateProject(r.Seed);
        const TCaseProbe p = ProbeCase(g.Text, r.Box, 120.0);
        SCOPED_TRACE(g.Summary + ", case " + p.Case + ": " + r.Cause);
        EXPECT_TRUE(FailureKinds(p).empty());
        EXPECT_LE(p.Solves, r.MaxSolves);
        EXPECT_EQ(p.Calculated, !r.Message);
        if (!r.Message)
            continue;
        const std::string text = FLang().text(*r.Message);
        EXPECT_TRUE(std::any_of(p.Messages.begin(), p.Messages.end(),
                                [&](const std::string &m) { return m.find(text) != std::string::npos; }))
            << text;
    }
}

// The cold feed's target iteration steps by the secant of its passes: a
// target the coil cannot reach costs a few passes of each cycle, not twenty.
TEST(GeneratedProjects, ColdFeedTargetTakesFewPasses)
{
    const TCaseProbe p = ProbeCase(GenerateProject(42).Text, TCaseBox::CbClSommerEP, 120.0, true);
    EXPECT_TRUE(FailureKinds(p).empty());
    EXPECT_LE(p.Solves, 60000);
}

// Generated designs that once failed, each for its own cause: the summer and
// winter loops ended with the sides' powers far apart and the reconciliation
// spread the gap equally over large and small coils (and over the later
// sections of a cooling coil by section 1's power), pushing air outlets past
// their inlets (17, 24, 25, 28, 32); a supply coil handed a medium inlet below
// the exhaust side's highest air inlet marched its blocks to and fro a
// thousand passes a cycle (19: 600,000 coil solves in 5 s); a cooling coil
// whose air enters below the loop's low leg lowered its own medium inlet by
// kelvins to march at all and cooled its air below that inlet (66, 127 summer
// supply coils, 124 winter exhaust coil); a heating coil whose assumed medium
// outlet was held at its lower limit repeated the same overheating sweep to
// the sweep bound in every cycle (273 summer exhaust coil, 320 rating-point
// supply coil: about 8,000 coil solves a cycle); an exhaust coil whose medium
// leaves at its air repeated the same abandoned pass a thousand times in each
// of its seven calls a cycle, and the supply coils refused the loop's warm
// leg above the exhaust side's mean air (4 winter: 1.3 million coil solves
// in 150 s, unfinished; now its message after 101 cycles); a cooling block
// computed dry cooled its air below the dew point and kept its water (232
// summer and drying, 452 winter: the air's heat 1.7 times the stated power);
// a wet block cut at its small medium flow's limit kept the medium's
// properties of the outlet assumed before the cut (479 cold feed: 3.85 kW
// stated, 3.81 kW from the medium); a block tolerance widened for one block
// stayed widened for the blocks behind it, which then settled up to 0.04 K
// off their neighbours (166 heat feed: 1.6 % between a section's power and
// its medium's heat); an exhaust coil handed a medium above its air in the
// winter heat feed was marched and met its inlet only within the coil
// tolerance (499: 0.06 kW stated, 0.04 kW from its medium).
TEST(GeneratedProjects, MendedSeeds)
{
    struct Case {
        uint32_t Seed;
        TCaseBox Box;
    };
    const Case cases[] = {
        {17, TCaseBox::CbClSommer}, {24, TCaseBox::CbClSommer}, {25, TCaseBox::CbClWinter},
        {28, TCaseBox::CbClSommer}, {32, TCaseBox::CbClSommer}, {19, TCaseBox::CbClSommer},
        {66, TCaseBox::CbClSommer}, {127, TCaseBox::CbClSommer}, {124, TCaseBox::CbClWinter},
        {273, TCaseBox::CbClSommer}, {273, TCaseBox::CbClSommerEP}, {320, TCaseBox::CbCl308},
        {4, TCaseBox::CbClWinter},           {232, TCaseBox::CbClSommer},  {232, TCaseBox::CbClSommerDrying},
        {452, TCaseBox::CbClWinter},         {479, TCaseBox::CbClSommerEP}, {166, TCaseBox::CbClWinterEP},
        {499, TCaseBox::CbClWinterEP},
    };
    for (const Case &c : cases) {
        const TGeneratedProject g = GenerateProject(c.Seed);
        const TCaseProbe p = ProbeCase(g.Text, c.Box, 60.0);
        EXPECT_TRUE(FailureKinds(p).empty()) << g.Summary << ": " << p.Case << " "
                                             << (p.Findings.empty() ? "" : p.Findings.front());
        EXPECT_LT(p.Solves, 50000) << g.Summary << ": " << p.Case;
    }
}

// Winter marched row block by row block, as a coil is whose joint solve
// fails: an exhaust coil that found no balance (151) at its own wet
// coefficient limit was computed with every lower limit down to 30, and the
// result with 30 stood (still marked 151) even where 70 balances: up to
// 18 % less power on that coil, the label up to 1.2 points below the joint
// solve's (308, 316, 330: 23.7 / 23.2, 33.9 / 33.6, 52.3 / 51.1).
TEST(GeneratedProjects, MarchedWinterKeepsTheFirstBalancingLimit)
{
    for (uint32_t seed : {308u, 316u, 330u}) {
        const TGeneratedProject g = GenerateProject(seed);
        SCOPED_TRACE(g.Summary);
        for (const std::string &f : MarchFindings(g.Text, TCaseBox::CbClWinter, 60.0))
            ADD_FAILURE() << f;
        THeadlessRun run;
        ASSERT_TRUE(run.OpenText(g.Text));
        run.M.ROWBLOCKCHAIN = false;
        for (TCaseBox b : AllCaseBoxes())
            SetCaseFlag(run.M, b, b == TCaseBox::CbClWinter);
        run.Calculate();
        ASSERT_FALSE(run.M.FStartUp.WWinter.empty());
        for (int32_t n = 1; n <= run.M.NUMCOILSAL; ++n)
            EXPECT_NE(run.M.ALEGARR[n].FEHLER, COOLER_NOBALANCEDMEDIA) << "AL" << n;
    }
}

// Summer air that overlaps between the sides: an exhaust coil's above the
// coldest supply coil's, the window still offering summer. The summer cases
// ran only when every supply coil's summer air was warmer than every exhaust
// coil's and otherwise ended without a word; they now calculate, or keep no
// results and say so with the coils that stop them.
TEST(GeneratedProjects, OverlappingSummerAirCalculatesOrSaysWhy)
{
#ifdef TARNWELL_E2E_SANITIZED
    constexpr uint32_t SEEDS = 4;
#else
    constexpr uint32_t SEEDS = 40;
#endif
    int cases = 0;
    for (uint32_t s = 1; s <= SEEDS; ++s) {
        const TGeneratedProject g = GenerateOverlappingSummer(s);
        for (TCaseBox b : g.Cases) {
            const TCaseProbe p = ProbeCase(g.Text, b, 60.0);
            SCOPED_TRACE(g.Summary + ", case " + p.Case);
            ++cases;
            EXPECT_TRUE(p.Expected);
            EXPECT_TRUE(FailureKinds(p).empty()) << (p.Findings.empty() ? "" : p.Findings.front());
            EXPECT_TRUE(p.Calculated || !p.Messages.empty());
        }
    }
    EXPECT_GE(cases, static_cast<int>(SEEDS));
}

// The generator's projects pass the coil validation and read back as written.
TEST(GeneratedProjects, AreValidAndStable)
{
    for (uint32_t s = 1; s <= 50; ++s) {
        const TGeneratedProject a = GenerateProject(s), b = GenerateProject(s);
        EXPECT_EQ(a.Text, b.Text) << s;
        EXPECT_TRUE(ValidProject(a.Text)) << a.Summary;
    }
}

}  // namespace
}  // namespace tw::reference
