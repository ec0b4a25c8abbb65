// The one end test of every balancing case under each case's rules, and the
// cycle driver around it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "system/balance_cycles.h"

namespace tw {
namespace {

// The sides' mixes that leave the gaps LOW (EHOFF - KHON) and HIGH
// (EHON - KHOFF).
void Gaps(TModel &M, double LOW, double HIGH)
{
    M.EHOFF = 10.0 + LOW;
    M.KHON = 10.0;
    M.EHON = 20.0 + HIGH;
    M.KHOFF = 20.0;
}

// The first cycle (1-based) at which the end test of RULES stops asking for
// another one with the gaps LOW, HIGH in every cycle, and what it found
// then; 0 when none within 200 cycles.
struct TEnded {
    int cycle = 0;
    TEnd end = TEnd::Again;
    int powersAsked = 0;
};
TEnded EndOf(const TEndRules &RULES, double LOW, double HIGH, bool ERR, bool POWERSCLOSE, double SPAN = 60.0)
{
    TModel M;
    M.FStartUp.SlRechTol = 3;  // 0.3 K
    M.AIRMINTEMP = 0.0;
    M.AIRMAXTEMP = SPAN;
    TEndTest test(RULES);
    TEnded out;
    int32_t counter = 0;
    for (int k = 1; k <= 200; ++k) {
        Gaps(M, LOW, HIGH);
        const TEnd end = test(M, counter, ERR, [&] {
            ++out.powersAsked;
            return POWERSCLOSE;
        });
        EXPECT_EQ(counter, k);
        EXPECT_EQ(M.BALANCED, end != TEnd::Again);
        if (end != TEnd::Again) {
            out.cycle = k;
            out.end = end;
            return out;
        }
    }
    return out;
}

TEST(EndTest, EachCaseEndsByItsRules)
{
    struct Case {
        const char *what;
        const TEndRules &rules;
        double low, high;
        bool err, powers;
        double span;
        int cycle;
        TEnd end;
    };
    const int settle = MAXPOWERCYCLES + 1;  // cycles gone on for open powers
    const Case cases[] = {
        {"winter, within 0.3 K", WINTERRULES, 0.29, -0.29, false, true, 60.0, 1, TEnd::Balanced},
        {"winter, low leg 0.5 K off", WINTERRULES, 0.5, 0.0, false, true, 60.0, 101, TEnd::AtLimit},
        {"winter, widened to 0.36 K", WINTERRULES, 0.31, 0.0, false, true, 60.0, 30, TEnd::Balanced},
        {"winter, a coil error holds", WINTERRULES, 0.0, 0.0, true, true, 60.0, 101, TEnd::AtLimit},
        {"winter, powers open", WINTERRULES, 0.0, 0.0, false, false, 60.0, settle, TEnd::Balanced},
        {"winter, 6 K of air: 0.03 K", WINTERRULES, 0.05, 0.0, false, true, 6.0, 101, TEnd::AtLimit},
        {"winter, 6 K of air, widened", WINTERRULES, 0.035, 0.0, false, true, 6.0, 30, TEnd::Balanced},
        {"rating point as winter", RATINGRULES, 0.2, 0.2, true, true, 20.0, 101, TEnd::AtLimit},
        {"summer, a coil error ends it", SUMMERRULES, 0.0, 0.0, true, false, 60.0, 1, TEnd::Balanced},
        {"heat feed, half the low leg", HEATFEEDRULES, 0.58, 0.0, false, true, 6.0, 1, TEnd::Balanced},
        {"heat feed, widened at 10", HEATFEEDRULES, 0.66, 0.0, false, true, 6.0, 10, TEnd::Balanced},
        {"heat feed, gives up after 35", HEATFEEDRULES, 2.0, 0.0, false, true, 60.0, 36, TEnd::AtLimit},
        {"heat feed, a coil error holds", HEATFEEDRULES, 0.0, 0.0, true, true, 60.0, 36, TEnd::AtLimit},
        {"cold feed, half the low leg", COLDFEEDRULES, 0.58, 0.0, true, true, 60.0, 1, TEnd::Balanced},
        {"cold feed, high leg whole", COLDFEEDRULES, 0.0, 0.31, false, true, 60.0, 30, TEnd::Balanced},
        {"drying, low leg whole", DRYINGRULES, 0.58, 0.0, false, true, 6.0, 101, TEnd::AtLimit},
    };
    for (const Case &c : cases) {
        const TEnded got = EndOf(c.rules, c.low, c.high, c.err, c.powers, c.span);
        EXPECT_EQ(got.cycle, c.cycle) << c.what;
        EXPECT_EQ(got.end, c.end) << c.what;
    }
}

// The powers are asked only of a cycle whose temperatures agree and whose
// coils all found a solution; an error that ends the balance needs none.
TEST(EndTest, AsksThePowersOnlyOfAnAgreeingCycleWithoutErrors)
{
    EXPECT_EQ(EndOf(WINTERRULES, 0.5, 0.0, false, true).powersAsked, 0);
    EXPECT_EQ(EndOf(SUMMERRULES, 0.0, 0.0, true, true).powersAsked, 0);
    EXPECT_EQ(EndOf(WINTERRULES, 0.0, 0.0, false, false).powersAsked, MAXPOWERCYCLES + 1);
}

// What the low leg's gap is, as the cycle-limit warning reports it.
TEST(EndTest, LowLegGapAsEachCaseKeepsIt)
{
    struct Case {
        const TEndRules &rules;
        double kept;
    };
    const Case cases[] = {{WINTERRULES, 0.75}, {HEATFEEDRULES, 0.75}, {COLDFEEDRULES, 0.375}, {DRYINGRULES, 0.75}};
    for (const Case &c : cases) {
        TModel M;
        Gaps(M, 0.75, 0.125);
        int32_t counter = 0;
        TEndTest(c.rules)(M, counter, false, [] { return true; });
        EXPECT_DOUBLE_EQ(M.DIFFLOW, c.kept);
        EXPECT_DOUBLE_EQ(M.DIFFHIGH, 0.125);
    }
}

// A case whose cooling side hands back HIGHOF(handed) as the loop's high
// temperature; it balances where the two agree within 0.01 K.
struct TFakeCase {
    TFakeCase(TModel &m, const TEndRules &rules, std::function<double(double)> highOf)
        : M(m), HIGHOF(std::move(highOf)), END(rules)
    {
    }
    TModel &M;
    std::function<double(double)> HIGHOF;
    TEndTest END;
    bool ERRLASTCALC = false;
    int stopAfter = 0;  // cycles before Stop is pressed in the cooling side
    int32_t counter = 0;
    std::vector<double> handed;

    const TEndRules &RULES() const { return END.RULES(); }
    bool heatingSide()
    {
        handed.push_back(M.MEDIHIGH);
        M.EHON = M.MEDIHIGH;
        M.EHOFF = 0.0;
        return true;
    }
    bool coolingSide()
    {
        M.MEDIHIGH = HIGHOF(M.MEDIHIGH);
        M.KHOFF = M.MEDIHIGH;
        M.KHON = 0.0;
        M.BERECHNUNGSTOP = stopAfter > 0 && static_cast<int>(handed.size()) >= stopAfter;
        return true;
    }
    TCycle endOfCycle()
    {
        return END(M, counter, ERRLASTCALC, [] { return true; }) == TEnd::Again ? TCycle::Again
                                                                                 : TCycle::Balanced;
    }
};

TEST(BalanceCycles, SteersOnlyWhereTheRulesSayAndStopsAtThePoll)
{
    const auto creeps = [](double x) { return 0.97 * x + 0.3; };  // balances at 10
    TModel M;
    M.FStartUp.SlRechTol = 1;  // 0.1 K
    M.AIRMINTEMP = 0.0;
    M.AIRMAXTEMP = 60.0;
    TEndRules plain = DRYINGRULES;
    TFakeCase slow{M, plain, creeps};
    EXPECT_EQ(BALANCECYCLES(M, slow), TCycle::Balanced);
    TEndRules steered = plain;
    steered.STEERED = true;
    M.MEDIHIGH = 0.0;
    TFakeCase fast{M, steered, creeps};
    EXPECT_EQ(BALANCECYCLES(M, fast), TCycle::Balanced);
    EXPECT_LT(fast.handed.size() * 3, slow.handed.size());

    M.MEDIHIGH = 0.0;
    M.FStartUp.PrMessVisible = true;
    TFakeCase stopped{M, steered, creeps};
    stopped.stopAfter = 2;
    EXPECT_EQ(BALANCECYCLES(M, stopped), TCycle::Interrupted);
    EXPECT_EQ(stopped.handed.size(), 2u);
    EXPECT_FALSE(M.FStartUp.PrMessVisible);
}

}  // namespace
}  // namespace tw
