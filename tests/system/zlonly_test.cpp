// The supply-only feed cases on fake coils.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/air.h"
#include "feed_test_fakes.h"
#include "system/zlonly.h"
#include "text/lang.h"

namespace tw {
namespace {

using feedfakes::FakeFeed;
using feedfakes::FillLoop;

// Keeps the texts in the order they were shown, so a test can check both how often a case spoke up
// and what it said.
class MessageHost : public THost {
public:
    void ShowMessage(const std::string &text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

TEST(ZlOnlyFlow, FlowFactorKeepsThePumpProduct)
{
    // kpaZl and kpaAl become the MEDKPA1 of the two summer coils, q the flow of the supply coil.
    // Without flow the expected factor is the neutral 1.0, even with pressures of 20 on both
    // sides.
    struct Case {
        double kpaZl, kpaAl, q, volfak;
    };
    for (const Case &c : {Case{20, 20, 3.5, 1.37}, Case{0, 0, 3.5, 1.32}, Case{20, 20, 0, 1.0}}) {
        TModel M;
        FillLoop(M);
        M.SZLEGARR[1].MEDKPA1 = c.kpaZl;
        M.SALEGARR[1].MEDKPA1 = c.kpaAl;
        M.SZLEGARR[1].QMEDIUM = c.q;
        EXPECT_NEAR(ZLONLYVOLFAK(M, M.SZLEGARR, M.SALEGARR), c.volfak, 1e-9) << c.kpaZl;
    }
    TModel M;
    FillLoop(M);
    M.SZLEGARR[1].MEDKPA1 = M.SALEGARR[1].MEDKPA1 = 20.0;
    // A leftover from an earlier result. The case must not carry it into its own list, which the
    // check of TAUSCHER1 below shows.
    M.SZLEGARR[1].TAUSCHER1 = "X";
    FakeFeed fake;
    // No fed coil: nothing to calculate, and the case says so.
    EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREPZLONLY(M, fake.coils()), FLang().text(LangKey::ZlOnlyNoTarget));
    EXPECT_TRUE(fake.calls.empty());
    // The flow grows with the square root of the factor: pressures of 20 and 20 give 1.37, its
    // root is 1.17047, so 3.5 becomes about 4.097. The new flow is set although no coil is
    // computed.
    EXPECT_NEAR(M.SEPZLEGARRZLONLY[1].QMEDIUM, 3.5 * 1.17047, 1e-4);
    EXPECT_TRUE(M.SEPZLEGARRZLONLY[1].TAUSCHER1.empty());
    EXPECT_EQ(M.SEPZLEGARRZLONLY[1].CSADDPWR, 0.0);
}

TEST(ZlOnlyRequiredPower, TargetMoistureNotAboveSaturation)
{
    const double p = GETLUFTDRUCK(0.0);
    const double x = XLUFT(p, GETSATTDRUCK(32.0), 60.0);
    const double y = UNSATURATED(p, 18.0, x);
    // Turns moisture back into relative humidity at 18 °C: the vapour pressure is p * xx /
    // (0.62198 + xx), taken as a percentage of the saturation pressure.
    auto rh = [&](double xx) { return p / GETSATTDRUCK(18.0) * 100.0 * xx / (0.62198 + xx); };
    // Air at 32 °C and 60 % holds more water than air at 18 °C can, so y must come out below x.
    // The next two checks pin it from both sides: not above 100 %, but less than 0.0002 short of
    // it.
    EXPECT_LT(y, x);
    EXPECT_LE(rh(y), 100.0);
    EXPECT_GT(rh(y + 0.0002), 100.0);
}

// Fed supply coils with target T; the fake's air leaving coil n is AIR(n).
struct OnlyRun {
    TModel M;
    FakeFeed fake;
    MessageHost host;
    OnlyRun(bool summer, int coils, std::function<double(int)> air, double power = 10.0)
    {
        FillLoop(M, coils, 1);
        // The model points at a member of this struct, so an OnlyRun has to stay where it was
        // built: the model in a copy would still report to the first one's host.
        M.Host = &host;
        for (int n = 1; n <= coils; ++n) {
            // Four lists get the same feed data; a test then changes one list to alter its run.
            // Summer wants air at 18 °C from a feed of 6 to 12 °C, winter 15 °C from 60 to 50 °C.
            for (TCoilList *l : {&M.ZLEGARR, &M.SZLEGARR, &M.SEPZLEGARR, &M.EPZLEGARR}) {
                TEingabeDaten &e = (*l)[n];
                e.SUSEADDPWR = e.USEADDPWR = 1;
                e.STRGTTEMP = 18.0;
                e.SADDPWRON = 6.0;
                e.SADDPWROFF = 12.0;
                e.TRGTTEMP = 15.0;
                e.ADDPWRON = 60.0;
                e.ADDPWROFF = 50.0;
            }
        }
        (void)summer;
        fake.airOut = [air](const TModel &, const TEingabeDaten &, char, int n) { return air(n); };
        // The power is the same however cold or warm the medium is, so the feed power expected of
        // a computed coil is simply this number.
        fake.after = [power](TModel &, const TEingabeDaten &, char, int, TCoilData &R) {
            R.LEISTUNG = power;
        };
    }
};

TEST(ZlOnlyFeed, FeedPowerAndFlow)
{
    {
        OnlyRun run(true, 1, [](int) { return 18.0; });
        EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils()), "");
        const TEingabeDaten &e = run.M.SEPZLEGARRZLONLY[1];
        EXPECT_EQ(e.CSADDPWR, 10.0);
        // 10 kW over the feed's rise of 6 K, from 6 to 12 °C: 0.86 * 10 / 6 = 1.4333.
        EXPECT_NEAR(e.SADDPWRQTY, 1.4333, 1e-4);
        EXPECT_FALSE(e.TAUSCHER1.empty());
        EXPECT_TRUE(run.fake.calls[0].postol && run.fake.calls[0].worecovery);
        EXPECT_EQ(run.fake.calls[0].info, FLang().text(LangKey::MessCoolingSummer) + "(1) ");
    }
    {
        OnlyRun run(true, 1, [](int) { return 18.0; });
        // An inlet of 0 counts as not given: no flow is derived, although 12 K would yield 0.7167.
        run.M.SZLEGARR[1].SADDPWRON = 0.0;
        BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils());
        EXPECT_EQ(run.M.SEPZLEGARRZLONLY[1].SADDPWRQTY, 0.0);
    }
    {
        OnlyRun run(false, 1, [](int) { return 15.0; });
        // Inlet and outlet are now both 60 °C. With no difference to divide by, the flow stays 0,
        // while the power of 10 is still kept after a single driver call.
        run.M.ZLEGARR[1].ADDPWROFF = 60.0;
        EXPECT_EQ(BERECHNENKVSYSTEMWINTEREPZLONLY(run.M, run.fake.coils()), "");
        EXPECT_EQ(run.M.EPZLEGARRZLONLY[1].CADDPWR, 10.0);
        EXPECT_EQ(run.M.EPZLEGARRZLONLY[1].ADDPWRQTY, 0.0);
        EXPECT_EQ(run.fake.count('H'), 1);
    }
}

TEST(ZlOnlyFeed, LimitMessageOncePerCoilAndTheOthersGoOn)
{
    // Coil 1 stays too warm however cold its medium: it ends at the feed limit.
    OnlyRun run(true, 3, [](int n) { return n == 1 ? 25.0 : 18.0; });
    run.M.SEPZLEGARR[1].AIRVOLUME = 1.0e6;  // its start difference puts it at the limit
    EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils()), "");
    EXPECT_EQ(run.host.messages.size(), 1u);
    EXPECT_EQ(run.host.messages[0], FLang().text(LangKey::TrgtSommerAlOutNotPossible));
    // Coil 1 keeps its power at the limit just as the two coils that met their target do.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(run.M.SEPZLEGARRZLONLY[n].CSADDPWR, 10.0) << n;
    for (const auto &c : run.fake.calls)
        EXPECT_GE(c.medon, 8.0 - 1e-9);  // never below SADDPWRON + 2
}

TEST(ZlOnlyFeed, MendedEndlessCasesEndWithinTheBounds)
{
    {  // feed warmer than the air: negative differences
        OnlyRun run(true, 1, [](int) { return 10.0; });
        run.M.SZLEGARR[1].SADDPWRON = 40.0;
        BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils());
        EXPECT_LE(run.fake.count('C'), ZLONLYPASSES);
        EXPECT_TRUE(feedfakes::WrittenFinite(run.M.SEPZLEGARRZLONLY[1]));
    }
    {  // a given power with a target: accepted as computed
        OnlyRun run(true, 1, [](int) { return 25.0; });
        // The air stays 7 K above its target, yet a given power leaves nothing to search for,
        // hence the single call.
        run.M.SZLEGARR[1].SADDPWR = 5.0;
        BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils());
        EXPECT_EQ(run.fake.count('C'), 1);
    }
    {  // winter air too cold at the feed limit: accepted, no message
        OnlyRun run(false, 1, [](int) { return 5.0; });
        BERECHNENKVSYSTEMWINTEREPZLONLY(run.M, run.fake.coils());
        EXPECT_LE(run.fake.count('H'), ZLONLYPASSES);
        EXPECT_TRUE(run.host.messages.empty());
        EXPECT_EQ(run.M.EPZLEGARRZLONLY[1].CADDPWR, 10.0);
        for (const auto &c : run.fake.calls)
            EXPECT_LE(c.medon, 58.0 + 1e-9);
    }
    {  // the driver keeps failing: retried with 1 % less up to the bound
        OnlyRun run(true, 1, [](int) { return 18.0; });
        // Each call fails, so the count must equal the bound exactly; a lower count would mean
        // that the case gave up early.
        run.fake.code = [](char, int, int) { return -100; };
        BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils());
        EXPECT_EQ(run.fake.count('C'), ZLONLYPASSES);
    }
}

// A coil that no pass could compute keeps no results, and the case says which
// coil; the others keep theirs. It used to be kept with the last failed pass's
// sections and no feed power.
TEST(ZlOnlyFeed, ACoilNeverComputedKeepsNoResultsAndIsNamed)
{
    for (const bool summer : {true, false}) {
        OnlyRun run(summer, 2, [](int n) { return n == 1 ? 18.0 : 15.0; });
        // The name is set in this list alone and must still reach the message in both seasons.
        run.M.ZLEGARR[2].COILNAME = "ZL2";
        run.fake.code = [](char, int, int n) { return n == 2 ? -100 : 0; };
        const std::string text = summer ? BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils())
                                        : BERECHNENKVSYSTEMWINTEREPZLONLY(run.M, run.fake.coils());
        EXPECT_EQ(text, FLang().text(LangKey::ZlOnlyNoResult) + " [ZL2]");
        const TCoilList &l = summer ? run.M.SEPZLEGARRZLONLY : run.M.EPZLEGARRZLONLY;
        EXPECT_FALSE(l[1].TAUSCHER1.empty()) << summer;
        EXPECT_TRUE(l[2].TAUSCHER1.empty());
        EXPECT_EQ(l[2].PWR1, 0.0);
    }
}

TEST(ZlOnlyFeed, StopInTheFirstCoilEndsTheCase)
{
    OnlyRun run(true, 2, [](int) { return 25.0; });
    // Without the stop, air at 25 °C against a target of 18 °C would ask for further passes. A
    // stop is no error: the text is empty, and the second coil is not started.
    run.fake.stopAtCall = 1;
    EXPECT_EQ(BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils()), "");
    EXPECT_EQ(run.fake.calls.size(), 1u);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(run.M.SEPZLEGARRZLONLY[n].CSADDPWR, 0.0);
        EXPECT_TRUE(run.M.SEPZLEGARRZLONLY[n].TAUSCHER1.empty());
    }
}

TEST(ZlOnlyFeed, NoSectionsNoResults)
{
    OnlyRun run(true, 1, [](int) { return 18.0; });
    // The fake would meet the target here, so only the missing rows can keep the result empty.
    run.M.ZLEGARR[1].NUMSPLITROW = 0;
    BERECHNENKVSYSTEMSOMMEREPZLONLY(run.M, run.fake.coils());
    EXPECT_TRUE(run.M.SEPZLEGARRZLONLY[1].TAUSCHER1.empty());
    EXPECT_EQ(run.M.SEPZLEGARRZLONLY[1].CSADDPWR, 0.0);
}

}  // namespace
}  // namespace tw
