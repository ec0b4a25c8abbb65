// Seeded valid projects, calculated headless with the cases each ticks: every
// ticked case either keeps results that balance (designations on every coil,
// the loop's energy balance within what the balance admits, outlets between
// their inlets, finite values) or keeps none and the user is told why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "tests/e2e/case_probe.h"
#include "tests/e2e/project_generator.h"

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
#if defined(__SANITIZE_ADDRESS__)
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

// A longer run by hand: TARNWELL_GENERATED_FIRST and _COUNT choose the
// seeds (e.g. COUNT=2000), _LIMIT the seconds a case may take; without
// TARNWELL_GENERATED_COUNT it calculates nothing.
TEST(GeneratedProjects, EveryCaseBalancesOrSaysWhy)
{
    SweepSeeds(FromEnvironment("TARNWELL_GENERATED_FIRST", 1),
               FromEnvironment("TARNWELL_GENERATED_COUNT", 0),
               static_cast<double>(FromEnvironment("TARNWELL_GENERATED_LIMIT", 20)));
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
