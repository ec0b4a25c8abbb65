// The winter case with heat feed on fake coils.
#include <gtest/gtest.h>

#include <cmath>

#include "feed_test_fakes.h"
#include "system/winterep.h"
#include "text/lang.h"

namespace tw {
namespace {

using feedfakes::FakeFeed;
using feedfakes::FillLoop;

std::string Warning(const std::string &key, const std::string &tol)
{
    std::string abw = FLang().text(LangKey::Abweich);
    abw.replace(abw.find("@TOL@"), 5, tol);
    return key + "\n\r" + abw;
}

TEST(FeedDeltaT, PowerToMediumRise)
{
    TModel M;
    M.HLPMEDIUM.RHOM = 1000.0;
    M.HLPMEDIUM.CPM = 4.18;
    double dt = -1.0;
    EXPECT_TRUE(FEEDDELTAT(M, 10.0, 1.0, dt));
    EXPECT_NEAR(dt, 8.6124, 1e-4);
    EXPECT_FALSE(FEEDDELTAT(M, 10.0, 0.0, dt));
    EXPECT_EQ(dt, 0.0);
    M.HLPMEDIUM.CPM = 0.0;
    EXPECT_FALSE(FEEDDELTAT(M, 10.0, 1.0, dt));
}

TEST(WinterEPStart, ValuesFromTheAirMeansAndVolumeRatio)
{
    for (const auto &[ratio, high, low] : {std::tuple{1.0, 11.3333, 0.6667},
                                           std::tuple{1.25, 10.2667, 1.7333}}) {
        TModel M;
        FillLoop(M);
        M.AIRVOLRATIO = ratio;
        FakeFeed fake;
        fake.stopAtCall = 1;
        EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(M, fake.coils()), "");
        ASSERT_EQ(fake.calls.size(), 1u);  // the stop inside the driver ends the case
        EXPECT_NEAR(fake.calls[0].medon, high, 1e-4);
        EXPECT_NEAR(fake.calls[0].medoff, low, 1e-4);
        EXPECT_EQ(fake.calls[0].info, FLang().text(LangKey::EpHWinter) + " [1] .. (0)");
        EXPECT_TRUE(M.EPZLEGARR[1].TAUSCHER1.empty());
        EXPECT_FALSE(M.FStartUp.PrMessVisible);
    }
}

TEST(WinterEPBalance, CycleLimitWarningAndWidening)
{
    {
        TModel M;
        FillLoop(M);
        FakeFeed fake;
        fake.B = -0.834;
        fake.C = -1.0;
        const std::string r = BERECHNENKVSYSTEMWINTEREP(M, fake.coils());
        EXPECT_EQ(M.ZYKLUSZAHLER, 36);
        EXPECT_EQ(r, "WARNING: " + Warning(FLang().text(LangKey::UngenauWinterEP), "+0.53"));
        EXPECT_TRUE(M.EPZLEGARR[1].TAUSCHER1.empty());  // no results at the cycle limit
    }
    {
        TModel M;
        FillLoop(M);
        M.DEZITRENN = ",";
        FakeFeed fake;
        fake.B = -0.834;
        fake.C = -1.0;
        EXPECT_NE(BERECHNENKVSYSTEMWINTEREP(M, fake.coils()).find("(+0,53 "), std::string::npos);
    }
    {
        TModel M;
        FillLoop(M);
        FakeFeed fake;
        fake.B = -0.66;
        EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(M, fake.coils()), "");
        EXPECT_EQ(M.ZYKLUSZAHLER, 10);  // |0.5 x 0.66| < 0.3 x 1.2 from cycle 10
    }
}

TEST(WinterEPBalance, ErrorInEveryCycleLeavesNoDesignations)
{
    // The loop settles at once; a coil that still fails is given up after
    // three settled cycles, not at the cycle limit.
    for (const int code : {-100, 101}) {
        TModel M;
        FillLoop(M);
        FakeFeed fake;
        fake.code = [code](char kind, int, int) { return kind == (code == 101 ? 'H' : 'C') ? code : 0; };
        const std::string r = BERECHNENKVSYSTEMWINTEREP(M, fake.coils());
        EXPECT_GE(M.ZYKLUSZAHLER, FEEDSTALLCYCLES) << code;
        EXPECT_LE(M.ZYKLUSZAHLER, FEEDSTALLCYCLES + 1) << code;
        EXPECT_EQ(r.rfind("WARNING", 0), 0u);
        EXPECT_TRUE(M.EPZLEGARR[1].TAUSCHER1.empty()) << code;
        for (const auto &c : fake.calls)
            EXPECT_TRUE(std::isfinite(c.medon) && std::isfinite(c.medoff));
    }
}

TEST(WinterEPFeed, GivenPowerIsCutTwoKelvinBelowThePrimarySupply)
{
    TModel M;
    FillLoop(M);
    TEingabeDaten &e = M.EPZLEGARR[1];
    e.USEADDPWR = 1;
    e.ADDPWR = 100.0;
    e.ADDPWRON = 16.3333;
    e.ADDPWROFF = 10.0;
    FakeFeed fake;
    fake.stopAtCall = 2;
    BERECHNENKVSYSTEMWINTEREP(M, fake.coils());
    EXPECT_NEAR(fake.calls[0].medon, 14.3333, 1e-4);
    EXPECT_NEAR(M.DELTATZL[1], 14.3333 - 11.3333, 1e-4);
}

TEST(WinterEPFeed, EqualPrimaryTemperaturesStopBeforeTheDriver)
{
    TModel M;
    FillLoop(M);
    M.EPZLEGARR[1].USEADDPWR = 1;
    M.EPZLEGARR[1].ADDPWRON = M.EPZLEGARR[1].ADDPWROFF = 60.0;
    FakeFeed fake;
    EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(M, fake.coils()),
              FLang().text(LangKey::AddPwrDeltaT) + " [Coil A]");
    EXPECT_TRUE(fake.calls.empty());

    // The same on the second coil: the first, computed before it, keeps
    // nothing of the case either.
    TModel two;
    FillLoop(two, 2, 1);
    two.EPZLEGARR[2].USEADDPWR = 1;
    two.EPZLEGARR[2].ADDPWRON = two.EPZLEGARR[2].ADDPWROFF = 60.0;
    FakeFeed fake2;
    EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(two, fake2.coils()),
              FLang().text(LangKey::AddPwrDeltaT) + " [Coil A]");
    EXPECT_EQ(fake2.calls.size(), 1u);
    EXPECT_EQ(two.EPZLEGARR[1].PWR1, 0.0);
    EXPECT_EQ(two.EPZLEGARR[1].AIRTOFF1, 0.0);
}

TEST(WinterEPFeed, ChecksAfterTheBalance)
{
    struct Case {
        double qty, on, off, t;
        std::string result;
        double field;  // derived ADDPWRQTY or ADDPWROFF
    };
    FLang().applySet(3);  // the expected texts are taken before the loop is filled
    const std::string name = " [Coil A]";
    const Case cases[] = {
        {0.0, 70.0, 0.0, 40.0, FLang().text(LangKey::AddPwrQtyAndOutMissing) + name, 0.0},
        {2.0, 70.0, 0.0, 40.0, "", 61.4},
        {0.0, 70.0, 60.0, 40.0, "", 1.72},
        {0.0, 70.0, 55.0, 58.0, FLang().text(LangKey::AddPwrOnZuTief) + name, 0.0},
        {0.0, 70.0, 58.0, 58.0, "", 0.0},
    };
    for (const Case &c : cases) {
        TModel M;
        FillLoop(M);
        TEingabeDaten &e = M.EPZLEGARR[1];
        e.USEADDPWR = 1;
        e.ADDPWR = 20.0;
        e.ADDPWRQTY = c.qty;
        e.ADDPWRON = c.on;
        e.ADDPWROFF = c.off;
        FakeFeed fake;
        fake.after = [&c](TModel &m, const TEingabeDaten &E, char kind, int, TCoilData &) {
            if (kind == 'H')
                m.EPZLEGARR[1].MEDOFF1 = c.t;
            (void)E;
        };
        // The outlet t is read after the balance: keep the mixes steady.
        EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(M, fake.coils()), c.result) << c.off;
        EXPECT_EQ(e.TAUSCHER1.empty(), !c.result.empty());
        if (c.field != 0.0) {
            EXPECT_NEAR(c.qty != 0.0 ? e.ADDPWROFF : e.ADDPWRQTY, c.field, 1e-9);
        }
    }
}

// Fed coil in target mode; the air leaving it is given by AIR(pass).
struct TargetRun {
    TModel M;
    FakeFeed fake;
    std::vector<double> heaterMedon;
    TargetRun(double target, std::function<double(int)> air, double on = 80.0)
    {
        FillLoop(M);
        TEingabeDaten &e = M.EPZLEGARR[1];
        e.USEADDPWR = 1;
        e.TRGTTEMP = target;
        e.ADDPWRON = on;
        e.ADDPWROFF = on - 10.0;
        e.ADDPWRQTY = 1.0;
        fake.airOut = [this, air](const TModel &, const TEingabeDaten &E, char kind, int) {
            if (kind != 'H')
                return E.AIRTON - 3.0;
            heaterMedon.push_back(E.MEDON);
            return air(static_cast<int>(heaterMedon.size()));
        };
    }
};

TEST(WinterEPTarget, BandIsInclusive)
{
    for (const auto &[air, met] : {std::pair{19.85, true}, std::pair{20.15, true},
                                   std::pair{19.849, false}, std::pair{20.151, false}}) {
        TargetRun run(20.0, [air](int) { return air; });
        run.M.EPZLEGARR[1].PWR1 = 5.0;  // a stored power, no rescaling (air in = out)
        run.fake.stopAtCall = 2;
        BERECHNENKVSYSTEMWINTEREP(run.M, run.fake.coils());
        ASSERT_EQ(run.fake.calls.size(), 2u);
        EXPECT_EQ(run.fake.calls[1].kind, met ? 'C' : 'H') << air;
    }
}

TEST(WinterEPTarget, FirstPassWithoutPowerThenTheStartStep)
{
    TargetRun run(20.0, [](int) { return 15.0; });
    run.fake.stopAtCall = 3;
    BERECHNENKVSYSTEMWINTEREP(run.M, run.fake.coils());
    ASSERT_GE(run.heaterMedon.size(), 2u);
    EXPECT_NEAR(run.heaterMedon[0], 11.3333, 1e-4);  // no feed in pass 1
    const double w = 5.0 * run.M.HLPMEDIUM.RHOM * run.M.HLPMEDIUM.CPM / 3600.0;
    double dt = 0.0;
    ASSERT_TRUE(FEEDDELTAT(run.M, 3.0 * w, 3.5, dt));
    EXPECT_NEAR(run.heaterMedon[1] - run.heaterMedon[0], dt, 1e-9);
}

TEST(WinterEPTarget, MendedEndsOfTheIteration)
{
    {  // air above the band without feed: one pass, no power
        TargetRun run(20.0, [](int) { return 25.0; });
        EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(run.M, run.fake.coils()), "");
        EXPECT_EQ(run.M.EPZLEGARR[1].CADDPWR, 0.0);
        EXPECT_EQ(run.heaterMedon.size(), static_cast<size_t>(run.M.ZYKLUSZAHLER));
    }
    {  // feed colder than the loop: power held at 0, reported after the balance
        TargetRun run(20.0, [](int) { return 15.0; }, 5.0);
        EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(run.M, run.fake.coils()),
                  FLang().text(LangKey::AddPwrOnZuTief) + " [Coil A]" +
                      "\nCoil A: the supply air leaves at 15 °C, its target is 20 °C");
        EXPECT_EQ(run.M.EPZLEGARR[1].CADDPWR, 0.0);
        EXPECT_LE(run.heaterMedon.size(), 2u * run.M.ZYKLUSZAHLER);
    }
    {  // air deaf to the feed: the power climbs to the feed's limit, where a
       // pass still short of the target ends the iteration; said after the balance
        TargetRun run(20.0, [](int) { return 15.0; });
        run.M.EPZLEGARR[1].ADDPWRQTY = 0.0;  // derived from the power, passes the checks
        EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(run.M, run.fake.coils()),
                  FLang().text(LangKey::AddPwrOnZuTief) + " [Coil A]" +
                      "\nCoil A: the supply air leaves at 15 °C, its target is 20 °C");
        EXPECT_LT(run.heaterMedon.size(), static_cast<size_t>(WINTERFEEDPASSES));
        EXPECT_LE(run.heaterMedon.back(), 80.0 - 2.0);
        EXPECT_GT(run.heaterMedon.back(), 80.0 - 2.0 - 1.0);
        // Failed, the case keeps neither the power it found nor the primary
        // flow derived from it.
        EXPECT_EQ(run.M.EPZLEGARR[1].CADDPWR, 0.0);
        EXPECT_EQ(run.M.EPZLEGARR[1].ADDPWRQTY, 0.0);
    }
}

TEST(WinterEPTarget, StartPowerHeldToTheFeedLimit)
{
    // The last cycle's coil heated its air from 0 to 10 degC with 100 kW; for
    // 20 degC the start step asks 100 kW more, a rise far past the limit of
    // a feed at 30 degC. The first pass already runs at that limit.
    TargetRun run(20.0, [](int) { return 15.0; }, 30.0);
    TEingabeDaten &e = run.M.EPZLEGARR[1];
    e.PWR1 = 100.0;
    e.AIRTON1 = 0.0;
    e.AIRTOFF1 = 10.0;
    run.fake.stopAtCall = 2;  // the second pass
    BERECHNENKVSYSTEMWINTEREP(run.M, run.fake.coils());
    ASSERT_EQ(run.heaterMedon.size(), 1u);
    EXPECT_LE(run.heaterMedon[0], 30.0 - 2.0);
    EXPECT_GT(run.heaterMedon[0], 0.99 * (30.0 - 2.0));
}

TEST(WinterEPTarget, SecantReachesALinearTargetInFewPasses)
{
    // Air halfway between its inlet and the medium inlet: each cycle's
    // iteration needs the start step and at most two secant steps.
    TargetRun run(20.0, [](int) { return 0.0; });
    run.M.EPZLEGARR[1].ADDPWRQTY = 0.0;  // derived from the power, passes the checks
    run.fake.airOut = [&run](const TModel &, const TEingabeDaten &E, char kind, int) {
        if (kind != 'H')
            return E.AIRTON - 3.0;
        run.heaterMedon.push_back(E.MEDON);
        return E.AIRTON + 0.5 * (E.MEDON - E.AIRTON);
    };
    EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(run.M, run.fake.coils()), "");
    EXPECT_LE(run.heaterMedon.size(), 4u * run.M.ZYKLUSZAHLER);
    EXPECT_NEAR(run.M.EPZLEGARR[1].AIRTOFF1, 20.0, 0.15);
}

TEST(WinterEPBalance, LoopWarmerThanTheExhaustAirEndsWithItsMessage)
{
    // The fed supply coil hands 30 degC back to an exhaust coil whose air
    // enters at 22 degC: no cooling coil can take that. The case says so
    // after three such cycles, or at once when such a loop balances, and
    // keeps nothing.
    TModel M;
    FillLoop(M);
    FakeFeed fake;
    fake.after = [](TModel &, const TEingabeDaten &, char kind, int, TCoilData &R) {
        if (kind == 'H')
            R.MEDAUS = 30.0;
    };
    EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(M, fake.coils()), FLang().text(LangKey::WinterEPNotOK));
    EXPECT_LE(M.ZYKLUSZAHLER, FEEDSTALLCYCLES);
    EXPECT_TRUE(M.EPZLEGARR[1].TAUSCHER1.empty());
    EXPECT_TRUE(M.EPALEGARR[1].TAUSCHER1.empty());
}

// The records keep the medium temperatures their coils were computed with,
// not the averaged low end of the loop.
TEST(WinterEPBalance, OneCoilPerSideKeepsEachCoilsOwnMediumTemperatures)
{
    TModel M;
    FillLoop(M);
    FakeFeed fake;
    fake.after = [](TModel &m, const TEingabeDaten &, char kind, int, TCoilData &) {
        if (kind == 'H')
            m.EPZLEGARR[1].MEDOFF1 = 5.123;
        else
            m.EPALEGARR[1].MEDON1 = 5.456;
    };
    EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(M, fake.coils()), "");
    EXPECT_EQ(M.EPZLEGARR[1].MEDOFF1, 5.123);
    EXPECT_EQ(M.EPALEGARR[1].MEDON1, 5.456);
}

TEST(WinterEPBalance, NoFlowEndsBeforeTheFirstCycle)
{
    TModel M;
    FillLoop(M);
    M.EPALEGARR[1].QMEDIUM = 0.0;
    const TEingabeDaten before = M.EPZLEGARR[1];
    FakeFeed fake;
    EXPECT_EQ(BERECHNENKVSYSTEMWINTEREP(M, fake.coils()), "");
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(M.EPZLEGARR[1], before);
}

TEST(WinterEPBalance, FinitenessWithZeroAreaAndAFailingCoil)
{
    TModel M;
    FillLoop(M, 2, 1);
    FakeFeed fake;
    fake.area = 0.0;
    fake.code = [](char kind, int call, int n) { return kind == 'H' && n == 2 && call < 3 ? -100 : 0; };
    BERECHNENKVSYSTEMWINTEREP(M, fake.coils());
    for (int n = 1; n <= 2; ++n)
        EXPECT_TRUE(feedfakes::WrittenFinite(M.EPZLEGARR[n])) << n;
    EXPECT_TRUE(feedfakes::WrittenFinite(M.EPALEGARR[1]));
    EXPECT_EQ(M.EPZLEGARR[1].KWERT1, 0.0);
}

}  // namespace
}  // namespace tw
