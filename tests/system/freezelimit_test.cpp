// Frost question of the winter case and the freezing-limit search, on fake coils.
#include <gtest/gtest.h>

#include "balance_test_fakes.h"
#include "engine/model.h"
#include "system/freezelimit.h"
#include "system/winter.h"

namespace tw {
namespace {

using fakes::FakeLoop;
using fakes::Fill;
using fakes::TestHost;

// Two exhaust coils reporting fin temperatures FIN1 and FIN2.
FakeLoop FinTemps(double fin1, double fin2)
{
    FakeLoop fake;
    // The lambda copies both temperatures because it is called after this function has returned
    // and its parameters are gone. Any coil numbered other than 1 reports fin2.
    fake.finTemp = [=](const TModel &, int n) { return n == 1 ? fin1 : fin2; };
    return fake;
}

TEST(FreezeQuestion, PlaceholdersRoundedUnderBothSeparators)
{
    for (const std::string sep : {".", ","}) {
        TModel M;
        Fill(M, {-12.345}, {22.0, 22.0});
        M.DEZITRENN = sep;
        TestHost host(M);
        host.answer = true;
        M.Host = &host;
        FakeLoop fake = FinTemps(-1.5, -3.25);
        const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
        ASSERT_EQ(host.questions.size(), 1u);
        const std::string q = host.questions[0];
        // Two decimals are kept and a half goes away from zero, so -12.345 becomes -12.35. The
        // question names the supply inlet and the colder of the two fin temperatures, -3.25 rather
        // than -1.5.
        const std::string air = sep == "." ? "-12.35" : "-12,35";
        const std::string low = sep == "." ? "-3.25" : "-3,25";
        EXPECT_NE(q.find("temperature of " + air + " °C"), std::string::npos) << q;
        EXPECT_NE(q.find("exhaust air coils is " + low + " °C"), std::string::npos) << q;
        EXPECT_EQ(host.captions[0], "question");
        // After a yes the result carries the same rounded fin temperature with the same separator,
        // so a reader of this marker has to accept a comma as well as a point.
        EXPECT_EQ(r.Freeze, "FREEZE[" + low + "]");
        EXPECT_TRUE(r.Stored);
    }
    // Half away from zero also for a whole value: 2.0 stays "2".
    TModel M;
    EXPECT_NE(FREEZEQUESTION(M, 2.0, -0.005).find("of 2 °C"), std::string::npos);
    EXPECT_NE(FREEZEQUESTION(M, 2.0, -0.005).find("is -0.01 °C"), std::string::npos);
}

TEST(FreezeQuestion, AskedOnlyBelowZeroAndNoKeepsTheCopyBack)
{
    struct Case {
        double fin;
        bool asked;
    };
    // Zero is the edge: fins at exactly 0.0 raise no question, and neither does the large 9999.0,
    // while -0.5 does.
    for (const Case c : {Case{0.0, false}, Case{9999.0, false}, Case{-0.5, true}}) {
        TModel M;
        Fill(M, {-10.0}, {22.0});
        TestHost host(M);
        M.Host = &host;  // answers No
        FakeLoop fake = FinTemps(c.fin, c.fin);
        const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
        EXPECT_EQ(host.questions.size(), c.asked ? 1u : 0u) << c.fin;
        EXPECT_TRUE(r.Freeze.empty() && r.Text.empty());
        EXPECT_FALSE(M.ZLEGARR[1].TAUSCHER1.empty());
        // The fin temperature reaches the stored exhaust record in all three cases, so the copy
        // back depends neither on the question nor on its answer.
        EXPECT_EQ(M.ALEGARR[1].TOBFLAECH, c.fin);
    }
}

TEST(FreezeQuestion, SupplyInletsMustAgreeToOneDecimal)
{
    struct Case {
        double t1, t2;
        bool allowed;
    };
    // At one decimal -12.04 and -11.96 both read -12.0 and agree. The second pair reads -12.1 and
    // -11.9, so there is no single supply inlet for a search to start from.
    for (const Case c : {Case{-12.04, -11.96, true}, Case{-12.06, -11.94, false}}) {
        TModel M;
        Fill(M, {c.t1, c.t2}, {22.0});
        TestHost host(M);
        host.answer = true;
        M.Host = &host;
        FakeLoop fake = FinTemps(-2.0, -2.0);
        const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, false, fake.coils());
        // The host would say yes in both rows and the fins are at -2.0, so an empty marker in the
        // second row comes from the differing inlets alone. One message then tells the user why.
        EXPECT_EQ(r.Freeze.empty(), !c.allowed) << c.t1;
        EXPECT_EQ(host.messages.size(), c.allowed ? 0u : 1u);
        if (!c.allowed) {
            EXPECT_EQ(host.messages[0].rfind("It is not possible to calculate the freezing limit", 0), 0u);
        }
        // The winter results are copied back either way.
        EXPECT_TRUE(r.Stored);
        EXPECT_FALSE(M.ZLEGARR[2].TAUSCHER1.empty());
    }
}

TEST(FreezeSearch, StepsTheSupplyInletsUntilTheFinsAreJustFrostFree)
{
    struct Case {
        double firstFin;   // fin temperature of the first pass
        double shift;      // expected inlet change before the second pass
    };
    // The step follows the fin temperature: frost at -2.0 raises the inlet by 1.0, slight frost at
    // -0.08 only by 0.1, and fins too warm at 0.5 lower it by 0.2. The last two rows are the edges
    // of the accepted band, 0.3 and 0.0, where the first pass already ends the search.
    for (const Case c : {Case{-2.0, 1.0}, Case{-0.08, 0.1}, Case{0.5, -0.2}, Case{0.3, 0.0}, Case{0.0, 0.0}}) {
        TModel M;
        Fill(M, {-10.0}, {22.0});
        TestHost host(M);
        M.Host = &host;
        FakeLoop fake;
        // The second pass (inlet moved) is always frost-free within the band.
        fake.finTemp = [&](const TModel &m, int) {
            // The exact comparison works because the inlet is still the literal -10.0 in the first
            // pass. Any step makes it differ, and the 0.1 returned then lies inside the band and
            // ends the search.
            return m.ZLARR[1].AIRTON == -10.0 ? c.firstFin : 0.1;
        };
        // Taken before the run, to show that the search moves the inlet temperature and leaves the
        // relative humidity alone.
        const double humidity = M.EFGZLEGARR[1].AIRFON;
        const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, true, fake.coils());
        EXPECT_TRUE(r.Stored) << c.firstFin;
        EXPECT_TRUE(r.Text.empty());
        EXPECT_NEAR(M.EFGZLEGARR[1].AIRTON, -10.0 + c.shift, 1e-12) << c.firstFin;
        EXPECT_EQ(M.EFGZLEGARR[1].AIRFON, humidity);
        EXPECT_FALSE(M.EFGZLEGARR[1].TAUSCHER1.empty());
        EXPECT_TRUE(host.questions.empty());
    }
}

TEST(FreezeSearch, GivesUpAtThePassBoundAndStoresNothing)
{
    TModel M;
    Fill(M, {-10.0}, {22.0});
    // A mark left in the result list before the run. The checks below expect it to be gone, so a
    // search that gives up must also clear what the list held.
    M.EFGZLEGARR[1].TAUSCHER1 = "copied by the run";
    M.FStartUp.WWinter = "55 %";
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    // Fins this warm never come into the band, so each pass lowers the inlet by 0.2 until the pass
    // bound is reached. The working list ZLARR keeps that last inlet.
    fake.finTemp = [](const TModel &, int) { return 9999.0; };
    const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, true, fake.coils());
    // The search says that it gave up, not that winter is inaccurate (its
    // results stand).
    EXPECT_EQ(r.Text, FLang().text(LangKey::EfgNichtGefunden));
    EXPECT_EQ(r.Text.rfind("The freezing limit cannot be found", 0), 0u);
    EXPECT_FALSE(r.Stored);
    EXPECT_NEAR(M.ZLARR[1].AIRTON, -10.0 - 0.2 * MAXFREEZEPASSES, 1e-9);
    EXPECT_TRUE(M.EFGZLEGARR[1].TAUSCHER1.empty());
    EXPECT_EQ(M.EFGZLEGARR[1].PWR1, 0.0);
    EXPECT_EQ(M.EFGALEGARR[1].PWR1, 0.0);
    EXPECT_EQ(M.FStartUp.WWinter, "55 %");
}

TEST(FreezeSearch, TwoErroneousPassesInARowEndTheSearch)
{
    TModel M;
    Fill(M, {-10.0}, {22.0});
    TestHost host(M);
    M.Host = &host;
    FakeLoop fake;
    // Every heater call fails, so no pass can deliver a fin temperature to step from.
    fake.heaterCode = [](int, int, double) { return 101; };
    const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, true, fake.coils());
    EXPECT_EQ(r.Text, FLang().text(LangKey::EfgNichtGefunden) + "\nno solution for coils ZL1");
    EXPECT_FALSE(r.Stored);
    // Two passes of 101 heater calls each. This 101 is a count and has nothing to do with the
    // error code of the same value above.
    EXPECT_EQ(fake.heaterCalls, 2 * 101);
    EXPECT_EQ(M.EFGZLEGARR[1].AIRTON, -10.0);
}

TEST(FreezeSearch, FrostOrStopStoreNothing)
{
    {
        TModel M;
        Fill(M, {-10.0}, {22.0});
        M.EFGZLEGARR[1].TAUSCHER1 = "copied by the run";
        TestHost host(M);
        M.Host = &host;
        FakeLoop fake;
        // One heater call with code 2 in the middle of the run is enough to end it with the frost
        // message, although the other calls succeed.
        fake.heaterCode = [](int call, int, double) { return call == 5 ? 2 : 0; };
        const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, true, fake.coils());
        EXPECT_EQ(r.Text, "Winter operation not possible, the medium would freeze");
        EXPECT_FALSE(r.Stored);
        EXPECT_TRUE(M.EFGZLEGARR[1].TAUSCHER1.empty());
    }
    {
        TModel M;
        Fill(M, {-10.0}, {22.0});
        // A copy of the whole list, so the comparison after the stop covers every coil in it and
        // not just the result fields.
        const TCoilList zl = M.EFGZLEGARR;
        TestHost host(M, 40);
        M.Host = &host;
        FakeLoop fake;
        // Fins that stay at -1.0 are never frost-free, so the search cannot succeed before the
        // stop. A stop is no error either, hence the empty text.
        fake.finTemp = [](const TModel &, int) { return -1.0; };
        const TWinterResult r = BERECHNENKVSYSTEMWINTER(M, true, fake.coils());
        EXPECT_TRUE(r.Text.empty() && !r.Stored);
        EXPECT_TRUE(M.EFGZLEGARR == zl);
    }
}

}  // namespace
}  // namespace tw
