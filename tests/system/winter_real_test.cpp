// Winter and summer on the real row-block drivers, water and glycol.
#include <gtest/gtest.h>

#include <cmath>

#include "balance_test_fakes.h"
#include "engine/air.h"
#include "engine/numtext.h"
#include "engine/setup.h"
#include "system/freezelimit.h"
#include "system/summer.h"
#include "system/winter.h"
#include "tests/media_positions.h"

namespace tw {
namespace {

using fakes::TestHost;

// One supply and one exhaust coil, or two supply coils against one exhaust
// coil, with automatic medium flows, prepared by the set-up.
void Prepare(TModel &M, int comboMedium, int supplyCoils)
{
    FLang().applySet(3);
    M.FStartUp.ComboBox1 = comboMedium;
    M.FStartUp.Value.Edit5 = WaterAt(comboMedium) ? 0.0 : 30.0;
    // The air volume, fin height, tubes and circuits are all divided by the coil count, so the
    // supply side as a whole stays the same size: two coils get 5000 of volume, 600 of height, 20
    // tubes and 10 circuits each.
    const double volume = 10000.0 / supplyCoils;
    M.NUMCOILSZL = supplyCoils;
    M.NUMCOILSAL = 1;
    for (int n = 1; n <= M.NUMCOILSZL; ++n) {
        TEingabeDaten e = fakes::Coil(-10.0, volume);
        e.AIRFON = 80.0;
        e.SAIRTON = 32.0;
        e.SAIRFON = 40.0;
        e.FHEIGHT = 1200.0 / supplyCoils;
        // Integer division: 1 and 2 divide 40 exactly, while 3 would give 13 tubes per coil and
        // lose one of the 40.
        e.NUMTUBES = 40 / supplyCoils;
        e.NUMCIRC = 20.0 / supplyCoils;
        e.MEDIAUTO = true;
        e.QMEDIUM = 0.0;
        e.DPMAXMEDVOR = 50.0;
        M.ZLEGARR[n] = e;
    }
    TEingabeDaten a = fakes::Coil(22.0);
    a.AIRFON = 40.0;
    a.SAIRTON = 26.0;
    a.SAIRFON = 50.0;
    a.MEDIAUTO = true;
    a.QMEDIUM = 0.0;
    a.DPMAXMEDVOR = 50.0;
    M.ALEGARR[1] = a;
    const TSetupResult setup = CALCKVBASICS(M);
    // A fatal assertion in a helper returns only from the helper; the calling test is marked
    // failed but still runs on with the model as it stands.
    ASSERT_FALSE(setup.BLOCKING);
    M.BERECHNUNGSTOP = false;
}

double SidePower(const TCoilList &list, int count)
{
    // The coil lists are used from index 1, so count is also the last index read.
    double p = 0.0;
    for (int n = 1; n <= count; ++n)
        p += COILPOWER(list[n]);
    return p;
}

void ExpectFiniteResults(const TCoilList &list, int count)
{
    for (int n = 1; n <= count; ++n) {
        const TEingabeDaten &e = list[n];
        // A designation marks a coil whose results were kept; a run that keeps none leaves it
        // empty.
        EXPECT_FALSE(e.TAUSCHER1.empty());
        for (double v : {e.PWR1, e.AIRTOFF1, e.AIRFOFF1, e.MEDON1, e.MEDOFF1, e.KWERT1, e.MEDKPA1,
                         e.VOLINT1, e.GEWICHT1, e.FLACHE1})
            EXPECT_TRUE(std::isfinite(v));
    }
}

struct RealCase {
    int medium;
    int supplyCoils;
};

class RealBalance : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealBalance, WinterThenSummerBalanceTheirHeat)
{
    TModel M;
    Prepare(M, GetParam().medium, GetParam().supplyCoils);
    TestHost host(M);
    // The model holds only the address, so the host has to live until the last calculation of the
    // test.
    M.Host = &host;

    const TWinterResult w = BERECHNENKVSYSTEMWINTER(M, false);
    EXPECT_TRUE(w.Text.empty()) << w.Text;
    EXPECT_TRUE(w.Stored);
    // Balanced within the chosen tolerance, before any widening.
    const double tol = M.FStartUp.SlRechTol / 10.0;
    EXPECT_LT(M.ZYKLUSZAHLER, 30);
    EXPECT_LT(std::fabs(M.DIFFLOW), tol);
    EXPECT_LT(std::fabs(M.DIFFHIGH), tol);
    const double zl = SidePower(M.ZLEGARR, M.NUMCOILSZL);
    const double al = SidePower(M.ALEGARR, M.NUMCOILSAL);
    // Needed beside the next check, whose tolerance scales with zl: two sides of zero power would
    // agree there.
    EXPECT_GT(zl, 0.0);
    // The temperatures close only to within tol, but the winter case reconciles the powers of both
    // sides afterwards, hence the far tighter relative bound.
    EXPECT_NEAR(zl, al, 1e-9 * zl);
    EXPECT_GT(M.EFFWINTER, 0.0);
    EXPECT_LT(M.EFFWINTER, 100.0);
    ExpectFiniteResults(M.ZLEGARR, M.NUMCOILSZL);
    ExpectFiniteResults(M.ALEGARR, M.NUMCOILSAL);
    // Heated supply air, cooled exhaust air.
    EXPECT_GT(M.ZLEGARR[1].AIRTOFF1, -10.0);
    EXPECT_LT(M.ALEGARR[1].AIRTOFF1, 22.0);

    // Summer runs on the same model and host, so the message check further down covers both runs.
    const std::string s = BERECHNENKVSYSTEMSOMMER(M);
    EXPECT_TRUE(s.empty()) << s;
    EXPECT_LT(std::fabs(M.DIFFLOW), tol);
    EXPECT_LT(std::fabs(M.DIFFHIGH), tol);
    EXPECT_TRUE(host.messages.empty());
    const double szl = SidePower(M.SZLEGARR, M.NUMCOILSZL);
    const double sal = SidePower(M.SALEGARR, M.NUMCOILSAL);
    EXPECT_GT(szl, 0.0);
    EXPECT_NEAR(szl, sal, 1e-9 * szl);
    EXPECT_GT(M.EFFSOMMER, 0.0);
    EXPECT_LT(M.EFFSOMMER, 100.0);
    ExpectFiniteResults(M.SZLEGARR, M.NUMCOILSZL);
    ExpectFiniteResults(M.SALEGARR, M.NUMCOILSAL);
}

class RealStop : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealStop, StopAtSampledPollsLeavesNoResults)
{
    long total = 0;
    {
        TModel M;
        Prepare(M, GetParam().medium, GetParam().supplyCoils);
        TestHost host(M);
        M.Host = &host;
        // The poll count is useful only if this run went through to stored results.
        ASSERT_TRUE(BERECHNENKVSYSTEMWINTER(M, false).Stored);
        total = host.polls;
    }
    // Stops at the first, a middle and the last poll of a complete run; with 101 polls that is 1,
    // 50 and 101.
    for (const long k : {1L, total / 2, total}) {
        TModel M;
        Prepare(M, GetParam().medium, GetParam().supplyCoils);
        // Copied after the set-up and before the run, so that a difference can come only from the
        // stopped calculation.
        const TCoilList zl = M.ZLEGARR, al = M.ALEGARR;
        TestHost host(M, k);
        M.Host = &host;
        const TWinterResult w = BERECHNENKVSYSTEMWINTER(M, false);
        EXPECT_TRUE(w.Text.empty() && !w.Stored) << k << " of " << total;
        EXPECT_TRUE(M.ZLEGARR == zl) << k;
        EXPECT_TRUE(M.ALEGARR == al) << k;
        EXPECT_TRUE(M.FStartUp.WWinter.empty());
    }
}

TEST(RealFreezingLimit, FrostQuestionThenSearchToJustFrostFreeFins)
{
    TModel M;
    Prepare(M, positions::Of("SE"), 1);
    // Deep coils and very cold outside air run the exhaust fins below 0 degC.
    for (TEingabeDaten *e : {&M.ZLEGARR[1], &M.ALEGARR[1]}) {
        // The total and the first section's row count change together, as the coil has a single
        // section.
        e->NUMROWS = 8;
        e->ROWNUM1 = 8;
    }
    M.ZLEGARR[1].AIRTON = -30.0;
    M.ALEGARR[1].AIRTON = 15.0;
    M.ALEGARR[1].AIRFON = 60.0;
    // The inputs were changed after Prepare, so the set-up has to run again on them.
    ASSERT_FALSE(CALCKVBASICS(M).BLOCKING);
    M.BERECHNUNGSTOP = false;
    TestHost host(M);
    host.answer = true;
    M.Host = &host;
    const TWinterResult w = BERECHNENKVSYSTEMWINTER(M, false);
    ASSERT_EQ(host.questions.size(), 1u) << "fins at " << M.ALEGARR[1].TOBFLAECH;
    // Kept in a local because both the expected text and the raised inlet below are derived from
    // it.
    const double low = M.ALEGARR[1].TOBFLAECH;
    ASSERT_LT(low, 0.0);
    EXPECT_EQ(w.Freeze, "FREEZE[" + NUMBERTEXT(low) + "]");

    // The hand-over the run makes: inlet raised by half the frost depth at the
    // same absolute humidity.
    TEingabeDaten &efg = M.EFGZLEGARR[1];
    efg = M.ZLEGARR[1];
    // low is negative, so subtracting raises the inlet: fins at -4 give -30 + 2 = -28.
    efg.AIRTON = M.ZLEGARR[1].AIRTON - 0.5 * low;
    efg.AIRFON = GETRELHUMID(M.ZLEGARR[1].AIRTON, M.ZLEGARR[1].AIRFON, efg.AIRTON,
                             M.ZLEGARR[1].MEERESHOHE);
    M.EFGALEGARR[1] = M.ALEGARR[1];
    // With true the case works on the EFG lists filled above, and its results are read from there.
    const TWinterResult f = BERECHNENKVSYSTEMWINTER(M, true);
    EXPECT_TRUE(f.Stored) << f.Text;
    EXPECT_GE(M.EFGALEGARR[1].TOBFLAECH, 0.0);
    // The upper bound shows that the search ends close to the frost limit instead of overshooting
    // into needlessly warm inlet air.
    EXPECT_LE(M.EFGALEGARR[1].TOBFLAECH, 0.3);
    EXPECT_GT(M.EFGZLEGARR[1].AIRTON, -30.0);
    EXPECT_FALSE(M.EFGZLEGARR[1].TAUSCHER1.empty());
}

INSTANTIATE_TEST_SUITE_P(WaterAndGlycol, RealBalance,
                         ::testing::Values(RealCase{positions::Water(), 1}, RealCase{positions::Of("SE"), 1},
                                           RealCase{positions::Of("SE"), 2}),
                         [](const auto &info) {
                             // The coil count keeps the names unique, since glycol occurs twice:
                             // Water1to1, Glycol1to1, Glycol2to1.
                             return std::string(WaterAt(info.param.medium) ? "Water" : "Glycol") +
                                    std::to_string(info.param.supplyCoils) + "to1";
                         });

INSTANTIATE_TEST_SUITE_P(WaterAndGlycol, RealStop,
                         ::testing::Values(RealCase{positions::Water(), 1}, RealCase{positions::Of("SE"), 1}),
                         [](const auto &info) {
                             // The medium alone is a unique name here only while each medium has
                             // one case.
                             return std::string(WaterAt(info.param.medium) ? "Water" : "Glycol");
                         });

}  // namespace
}  // namespace tw
