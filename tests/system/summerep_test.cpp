// The summer case with cold feed on fake coils.
#include <gtest/gtest.h>

#include <cmath>

#include "feed_test_fakes.h"
#include "system/summerep.h"
#include "text/lang.h"

namespace tw {
namespace {

using feedfakes::FakeFeed;
using feedfakes::FillLoop;

// A ratio and its reciprocal both move the loop up from its unshifted 28/30 degC, so an excess of
// either volume raises it. A ratio of 1.2 adds 0.2 K, and 0.8 adds 1 / 0.8 - 1 = 0.25 K, which
// gives 28.25.
TEST(SummerEPStart, ShiftedUpwardByTheVolumeRatio)
{
    for (const auto &[r, low] : {std::pair{1.0, 28.0}, std::pair{2.0, 29.0}, std::pair{0.5, 29.0},
                                 std::pair{1.2, 28.2}, std::pair{0.8, 28.25}}) {
        TModel M;
        M.AIRMAXTEMP = 32.0;
        M.AIRMINTEMP = 26.0;
        SUMMERFEEDSTART(M, r);
        EXPECT_NEAR(M.MEDILOW, low, 1e-12) << r;
        EXPECT_NEAR(M.MEDIHIGH, low + 2.0, 1e-12) << r;
    }
    // Through the case: 2.5 is clamped to 2.
    TModel M;
    FillLoop(M);
    // Without the clamp the shift would be 1.5 K and the loop would start at 29.5/31.5 instead of
    // 29/31.
    M.SZLEGARR[1].AIRVOLUME20 = 25000.0;
    FakeFeed fake;
    // Stopping at the first coil call exposes the start values before the balance has moved them.
    fake.stopAtCall = 1;
    BERECHNENKVSYSTEMSOMMEREP(M, fake.coils());
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_NEAR(fake.calls[0].medon, 31.0, 1e-12);  // MEDIHIGH, heater first
    EXPECT_NEAR(fake.calls[0].medoff, 29.0, 1e-12);
}

// The inner band is open at both ends: exactly 0.95 and 1.05 already give 80, not 150. A change
// from < to <= would break those two cases.
TEST(SummerEPStart, MaxAlfaByStrictRatioBands)
{
    for (const auto &[r, a] : {std::pair{1.0, 150.0}, std::pair{1.07, 80.0}, std::pair{0.95, 80.0},
                               std::pair{1.05, 80.0}, std::pair{1.2, 50.0}})
        EXPECT_EQ(SUMMERMAXALFA(r), a) << r;
}

// The two blocks differ in how strongly the fake loop drifts: the first never balances and runs
// into the cycle limit, the second balances late.
TEST(SummerEPBalance, CycleLimitWarningWithoutPrefixAndWidening)
{
    {
        TModel M;
        FillLoop(M);
        FakeFeed fake;
        fake.B = -1.668;
        fake.C = -1.0;
        M.SEPALEGARR[1].SAIRTON = -50.0;  // the drifting loop stays above the exhaust air
        const std::string r = BERECHNENKVSYSTEMSOMMEREP(M, fake.coils());
        EXPECT_EQ(M.ZYKLUSZAHLER, 101);
        std::string abw = FLang().text(LangKey::Abweich);
        // If the language text has no @TOL@, find returns npos and replace throws
        // std::out_of_range, so a lost placeholder also fails this test.
        abw.replace(abw.find("@TOL@"), 5, "+0.53");
        // The text stands alone here, whereas the summer drying case puts "WARNING: " in front of
        // its own.
        EXPECT_EQ(r, FLang().text(LangKey::UngenauSommerEP) + "\n\r" + abw);
        // At the cycle limit the case keeps no results.
        EXPECT_TRUE(M.SEPZLEGARR[1].TAUSCHER1.empty());
        EXPECT_TRUE(M.ZLEGARR[1].TAUSCHER1.empty());
        EXPECT_EQ(M.SEPZLEGARR[1].PWR1, 0.0);
    }
    {
        TModel M;
        FillLoop(M);
        FakeFeed fake;
        fake.B = -0.66;
        M.SEPALEGARR[1].SAIRTON = -50.0;
        EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREP(M, fake.coils()), "");
        // The exact count is the point: any change to when the balance accepts the remaining
        // difference ends the run at another cycle.
        EXPECT_EQ(M.ZYKLUSZAHLER, 30);
    }
}

TEST(SummerEPBalance, ErrorInTheBalancedCycleLeavesNoDesignations)
{
    TModel M;
    FillLoop(M);
    FakeFeed fake;
    // Every supply run fails, in the last cycle too, so the balance closes on a cycle that still
    // carries an error.
    fake.code = [](char kind, int, int) { return kind == 'C' ? -100 : 0; };
    EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREP(M, fake.coils()),
              FLang().text(LangKey::UngenauSommerEP) + "\nno solution for coils Coil A");
    EXPECT_LT(M.ZYKLUSZAHLER, 101);  // errors do not block the balance
    EXPECT_TRUE(M.SEPZLEGARR[1].TAUSCHER1.empty());
}

TEST(SummerEPBalance, StopInsideADriverEndsAtOnce)
{
    // With one fed coil, call 1 is the exhaust coil, call 2 the plain supply run and call 3 the
    // first feed run; 5 stops after a feed run has already been completed.
    for (const int at : {1, 2, 3, 5}) {
        TModel M;
        FillLoop(M);
        M.SEPZLEGARR[1].SUSEADDPWR = 1;
        M.SEPZLEGARR[1].SADDPWR = 5.0;
        M.SEPZLEGARR[1].SADDPWRON = 7.0;
        M.SEPZLEGARR[1].SADDPWROFF = 12.0;
        FakeFeed fake;
        fake.stopAtCall = at;
        fake.B = -0.66;  // no balance in the first cycle
        BERECHNENKVSYSTEMSOMMEREP(M, fake.coils());
        EXPECT_EQ(static_cast<int>(fake.calls.size()), at);
        EXPECT_TRUE(M.SEPZLEGARR[1].TAUSCHER1.empty());
        // A stop at call 1 leaves no supply coil computed, so averaging the loop ends over an
        // unfinished cycle must not leave NaN or infinity behind.
        EXPECT_TRUE(std::isfinite(M.MEDIHIGH) && std::isfinite(M.MEDILOW)) << at;
    }
}

// One fed supply coil; the exhaust mix gives MEDILOW = LOW, the feed runs
// report medium inlet INLET(pass) and air AIR(pass), pass counted per cycle.
struct FeedRun {
    TModel M;
    FakeFeed fake;
    // feedRuns counts over the whole calculation, cycleRuns restarts with each exhaust run and is
    // the pass number handed to INLET and AIR.
    int feedRuns = 0, cycleRuns = 0;
    // INLET may be null, in which case the feed run reports the medium inlet it was handed. AIR
    // must be callable, because an empty std::function throws when called.
    FeedRun(double low, double on, double given, std::function<double(int)> inlet,
            std::function<double(int)> air)
    {
        FillLoop(M);
        TEingabeDaten &e = M.SEPZLEGARR[1];
        e.SUSEADDPWR = 1;
        e.SADDPWR = given;
        e.SADDPWRON = on;
        e.SADDPWROFF = on + 5.0;
        e.STRGTTEMP = 18.0;
        // The callback holds this, so a FeedRun must stay where it was built: a copy's callback
        // would still count in the original.
        fake.after = [this, low, inlet, air](TModel &, const TEingabeDaten &E, char kind, int,
                                             TCoilData &R) {
            // The exhaust coil runs first in a cycle, which makes its call the place to restart
            // the pass count. With more than one exhaust coil this would reset more than once per
            // cycle.
            if (kind == 'H') {
                R.MEDAUS = low;
                cycleRuns = 0;
            }
            // postol tells a feed run from the plain run before it, whose results stay as the fake
            // made them.
            if (kind == 'C' && fake.calls.back().postol) {
                ++feedRuns;
                ++cycleRuns;
                R.MEDEIN = inlet ? inlet(cycleRuns) : E.MEDON;
                R.LUFTTEMPAUS = air(cycleRuns);
            }
        };
    }
};

// The feed may cool the medium no closer than 2 K to the chiller's inlet: with the loop at 10 and
// the chiller at 7 degC the coil gets 9 degC. The 1000 given is therefore cut to what a drop of 10
// - 9 = 1 K carries.
TEST(SummerEPFeed, GivenPowerCutAtTheChillerLimit)
{
    FeedRun run(10.0, 7.0, 1000.0, nullptr, [](int) { return 18.0; });
    // Exhaust coil, plain run, one feed run: the checks below see the first cut before a later
    // pass can change it.
    run.fake.stopAtCall = 3;
    BERECHNENKVSYSTEMSOMMEREP(run.M, run.fake.coils());
    ASSERT_EQ(run.fake.count('C'), 2);  // plain run, one feed run
    EXPECT_TRUE(run.fake.calls[2 - 1].postol == false);
    EXPECT_NEAR(run.fake.calls.back().medon, 9.0, 1e-12);
    EXPECT_NEAR(run.M.DELTATZL[1], 1.0, 1e-12);
    // The power reported is the one applied, after the cut.
    EXPECT_NEAR(run.M.SEPZLEGARR[1].CSADDPWR,
                FEEDPOWER(run.M, run.M.DELTATZL[1], run.M.SEPZLEGARR[1].QMEDIUM), 1e-9);
    EXPECT_EQ(run.fake.calls[1].maxalfaa, 150.0);      // plain run at r = 1
    EXPECT_EQ(run.fake.calls[1].deltaair, 10.0);
}

// No power is given, so the case searches for one, but the fake air stays at 25 degC whatever the
// feed does and the target of 18 is never met.
TEST(SummerEPFeed, ThirdCutMarksThePowerFailure)
{
    FeedRun run(10.0, 7.0, 0.0, nullptr, [](int) { return 25.0; });
    run.M.SEPZLEGARR[1].SADDPWRQTY = 1.0;
    // The failure names the coil, the air it reaches and its target.
    EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREP(run.M, run.fake.coils()),
              FLang().text(LangKey::ErrAddEnegry) + "\nCoil A: the supply air leaves at 25 °C, its target is 18 °C");
    EXPECT_TRUE(run.M.SEPZLEGARR[1].TAUSCHER1.empty());  // impossible: no results
    // Nor the power it found, nor the flow it derived from it.
    EXPECT_EQ(run.M.SEPZLEGARR[1].CSADDPWR, 0.0);
    // The comparison is with the master record, not with the 1.0 set above.
    EXPECT_EQ(run.M.SEPZLEGARR[1].SADDPWRQTY, run.M.ZLEGARR[1].SADDPWRQTY);
    // The passes are bounded per cycle, so a target that cannot be met still ends.
    EXPECT_LE(run.feedRuns, SUMMERFEEDPASSES * run.M.ZYKLUSZAHLER);
}

TEST(SummerEPFeed, TargetBandAndInletLimit)
{
    struct Case {
        double inletOffset;  // feed-run MEDEIN - SADDPWRON
        double air;
        int runsInCycle1;    // feed runs before the coil is done
        bool fail;
    };
    // The target is 18 degC with 0.3 K allowed either way, so 18.3 is done after one run and 18.31
    // needs a second. In the last two cases the air misses the band and the inlet decides: 1.85 K
    // above the chiller ends the search, 1.75 K forces another pass.
    const Case cases[] = {
        {5.0, 17.7, 1, false}, {5.0, 18.3, 1, false}, {5.0, 18.31, 2, false},
        {1.85, 20.0, 1, false}, {1.75, 20.0, 2, true},
    };
    for (const Case &c : cases) {
        // Only the first pass of each cycle uses the case's values; later passes report 5 K and 18
        // degC, which lets the coil finish.
        FeedRun run(20.0, 7.0, 0.0, [&c](int pass) { return 7.0 + (pass == 1 ? c.inletOffset : 5.0); },
                    [&c](int pass) { return pass == 1 ? c.air : 18.0; });
        run.fake.stopAtCall = 0;
        run.M.SEPZLEGARR[1].SADDPWRQTY = 1.0;
        int runsCycle1 = 0;
        // The copy is needed: calling fake.after from inside its replacement would recurse without
        // end.
        auto inner = run.fake.after;
        run.fake.after = [&](TModel &m, const TEingabeDaten &E, char kind, int n, TCoilData &R) {
            inner(m, E, kind, n, R);
            // The second exhaust run opens cycle 2, so feedRuns then holds exactly the runs of
            // cycle 1.
            if (kind == 'H' && run.fake.count('H') == 2)
                runsCycle1 = run.feedRuns;
        };
        const std::string r = BERECHNENKVSYSTEMSOMMEREP(run.M, run.fake.coils());
        EXPECT_EQ(runsCycle1, c.runsInCycle1) << c.air << " " << c.inletOffset;
        // A feed out of reach ends without results and says so.
        if (c.fail) {
            EXPECT_FALSE(r.empty()) << c.inletOffset;
            EXPECT_TRUE(run.M.SEPZLEGARR[1].TAUSCHER1.empty()) << c.inletOffset;
        }
    }
}

TEST(SummerEPBalance, LoopBelowTheExhaustAirWarns)
{
    for (const auto &[high, warns] : {std::pair{25.0, true}, std::pair{0.004, false}}) {
        TModel M;
        FillLoop(M);
        FakeFeed fake;
        fake.after = [high](TModel &, const TEingabeDaten &, char kind, int, TCoilData &R) {
            if (kind == 'C')
                R.MEDAUS = high;
        };
        // For 0.004 the result only has to differ from this warning; it need not be empty.
        EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREP(M, fake.coils()) ==
                      FLang().text(LangKey::SommerEPNotOK),
                  warns)
            << high;
    }
}

TEST(SummerEPFeed, ChillerFlowOrReturnAfterTheBalance)
{
    // A zero marks the value to be derived. Both results fit one heat balance: 10 x 3.6 / (4.186 x
    // 6) = 1.4333 for the flow, and 6 + 10 x 3.6 / (4.186 x 2) = 10.3 for the return.
    for (const auto &[qty, off, field] : {std::tuple{0.0, 12.0, 1.4333}, std::tuple{2.0, 0.0, 10.3}}) {
        TModel M;
        FillLoop(M);
        TEingabeDaten &e = M.SEPZLEGARR[1];
        e.SUSEADDPWR = 1;
        e.SADDPWR = 10.0;
        e.SADDPWRON = 6.0;
        e.SADDPWROFF = off;
        e.SADDPWRQTY = qty;
        FakeFeed fake;
        EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREP(M, fake.coils()), "");
        EXPECT_NEAR(qty == 0.0 ? e.SADDPWRQTY : e.SADDPWROFF, field, 1e-4);
    }
    TModel M;
    FillLoop(M);
    M.SEPZLEGARR[1].SUSEADDPWR = 1;
    M.SEPZLEGARR[1].SADDPWR = 10.0;
    M.SEPZLEGARR[1].SADDPWRON = 6.0;
    // Equal inlet and return leave a span of zero to divide by when the flow is derived, so the
    // case must refuse the coil by name before any supply run.
    M.SEPZLEGARR[1].SADDPWROFF = 6.0;
    FakeFeed fake;
    EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREP(M, fake.coils()),
              FLang().text(LangKey::SAddPwrDeltaT) + " [Coil A]");
    EXPECT_TRUE(fake.calls.empty() || fake.count('C') == 0);
}

// An exhaust coil keeps the medium inlet and the power it was computed with,
// however far the supply coils' mix lies from it: rescaling its power to the
// mix gave a record whose power neither its air nor its medium carried.
TEST(SummerEPBalance, ExhaustCoilKeepsItsComputedInletAndPower)
{
    // Both mixes lie off the coil's inlet of 20. Scaling its power by the medium span would turn 5
    // into 5 x (21 - 15) / (20 - 15) = 6 at the first.
    for (const double mix : {21.0, 20.4}) {
        TModel M;
        FillLoop(M);
        FakeFeed fake;
        fake.after = [mix](TModel &m, const TEingabeDaten &, char kind, int, TCoilData &) {
            if (kind == 'C') {
                m.SEPZLEGARR[1].MEDOFF1 = mix;
            } else {
                m.SEPALEGARR[1].MEDON1 = 20.0;
                m.SEPALEGARR[1].MEDOFF1 = 15.0;
                m.SEPALEGARR[1].PWR1 = 5.0;
            }
        };
        EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREP(M, fake.coils()), "");
        EXPECT_EQ(M.SEPALEGARR[1].PWR1, 5.0) << mix;
        EXPECT_EQ(M.SEPALEGARR[1].MEDON1, 20.0);
        // Nor does the case write designations into the master records.
        EXPECT_TRUE(M.ZLEGARR[1].TAUSCHER1.empty());
        EXPECT_TRUE(M.ALEGARR[1].TAUSCHER1.empty());
    }
}

TEST(SummerEPBalance, FinitenessWithZeroAreaAndFailingCoils)
{
    TModel M;
    FillLoop(M, 2, 2);
    M.SEPZLEGARR[2].SUSEADDPWR = 1;
    M.SEPZLEGARR[2].SADDPWRON = 7.0;
    M.SEPZLEGARR[2].SADDPWROFF = 12.0;
    M.SEPZLEGARR[2].STRGTTEMP = 18.0;
    FakeFeed fake;
    // A zero area would turn any unguarded division by it into infinity or NaN.
    fake.area = 0.0;
    // Coil 2 fails only on some of its runs, so good and failed results mix within one balance.
    fake.code = [](char kind, int call, int n) { return kind == 'C' && n == 2 && call % 3 == 0 ? 151 : 0; };
    BERECHNENKVSYSTEMSOMMEREP(M, fake.coils());
    for (int n = 1; n <= 2; ++n) {
        EXPECT_TRUE(feedfakes::WrittenFinite(M.SEPZLEGARR[n])) << n;
        EXPECT_TRUE(feedfakes::WrittenFinite(M.SEPALEGARR[n])) << n;
    }
    // The temperatures handed to the coils are checked as well, since a bad value there may not
    // survive into the final records. A hugely negative one is still finite and needs its own
    // bound.
    for (const auto &c : fake.calls)
        EXPECT_TRUE(std::isfinite(c.medon) && std::isfinite(c.medoff) && c.medon > -9000.0);
}

}  // namespace
}  // namespace tw
