// The medium pressure drop of every row section follows the medium's density
// and viscosity at that section's own medium temperatures in each operating
// case, with one and with several coils a side.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>

#include "engine/geometry.h"
#include "engine/medium.h"
#include "engine/medium_side.h"
#include "quendal.h"
#include "system/balance.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/invariants.h"
#include "tests/e2e/reference_projects.h"

namespace tw::reference {
namespace {

constexpr double FLOWPERAREA = 11309.733552923255;  // 3600 pi

// Density and viscosity straight from the coolant library at T (degC).
TMEDIUMDATEN LibraryMedium(const TEingabeDaten &E, double T)
{
    const bool water = E.MEDITYPE == "W";
    const char *id = water ? "1" : E.MEDITYPE == "SE" ? "5" : "6";
    const double x = water ? 100.0 : E.GCONC;
    TMEDIUMDATEN med;
    med.RHOM = KT_RHO(id, T + 273.15, x);
    med.NUEM = KT_NUE(id, T + 273.15, x) * 1e6;
    return med;
}

// The medium pressure drop of row section S of E with the properties MED, kPa.
double SectionDrop(const TModel &M, const TEingabeDaten &E, int32_t S, const TMEDIUMDATEN &MED)
{
    const auto geo = GETGEOMETRYDATA(E.COILGEOMETRY, E.TUBEMAT, E.FINMAT, E.FINTHIK, E.TUBTHIK,
                                     E.FINSPACE, 0.0);
    EXPECT_TRUE(geo.has_value());
    if (!geo)
        return NAN;
    const double r = geo->DIROHR / 2.0;
    const double speed = E.QMEDIUM / E.NUMCIRC / (FLOWPERAREA * r * r);
    return GETDRUCKABFALLFLUID(E, *geo, SECTIONROWS(E, S), static_cast<int32_t>(E.NUMCIRC), speed,
                               MED, E.QMEDIUM, M.CARTER)
        .FLUIDDP;
}

// Mean medium temperature of row section S.
double SectionMean(TEingabeDaten E, int32_t S) { return (SECTIONMEDON(E, S) + SECTIONMEDOFF(E, S)) / 2.0; }

// Every section of every coil the case calculated (the supply-only cases
// leave the coils without a feed as they were): its drop is the drop at the
// library's density and viscosity at its own mean temperature (the program
// reads them from its coolant grids, hence the allowance).
void ExpectDropsAtSectionTemperatures(const TModel &M, const TCoilList &LIST, int32_t COUNT)
{
    for (int32_t n = 1; n <= COUNT; ++n) {
        const TEingabeDaten &e = LIST[n];
        if (e.TAUSCHER1.empty())
            continue;
        for (int32_t s = 1; s <= VALIDSECTIONS(e); ++s) {
            SCOPED_TRACE("coil " + std::to_string(n) + " section " + std::to_string(s));
            const double kpa = s == 1 ? e.MEDKPA1 : s == 2 ? e.MEDKPA2 : e.MEDKPA3;
            const double expected = SectionDrop(M, e, s, LibraryMedium(e, SectionMean(e, s)));
            EXPECT_NEAR(kpa, expected, 0.003 * expected);
        }
    }
}

std::unique_ptr<THeadlessRun> Calculated(const std::string &file,
                                         const std::function<void(TModel &)> &select = {})
{
    auto run = std::make_unique<THeadlessRun>();
    EXPECT_TRUE(run->Open(ReferencePath(file)));
    if (select)
        select(run->M);
    run->Calculate();
    return run;
}

// Two and two coils on 30 % ethylene glycol, a coil with three row sections
// among them: winter runs the loop near 6 degC, summer near 29 degC, so
// every section's drop differs between the two by what the glycol's
// viscosity (and density) at those temperatures makes of it; the feed,
// drying and supply-only cases each at their own temperatures too.
TEST(MediumPressureDrop, SeveralCoilsASideAtEachCasesOwnTemperatures)
{
    // Its drying state one a cooler reaches (40 degC lies above the summer air).
    const std::unique_ptr<THeadlessRun> run = Calculated("REF_2X2_FEED.KVS", [](TModel &m) {
        m.ZLEGARR[2].DRYCOOLTEMP = 18.0;
        m.ZLEGARR[2].DRYCOOLHUMID = 90.0;
    });
    const TModel &M = run->M;
    ASSERT_EQ(M.ZLEGARR[1].MEDITYPE, "SE");
    int cases = 0;
    for (const TCaseLists &c : AllCaseLists(M)) {
        if (!CaseCalculated(M, c))
            continue;
        SCOPED_TRACE(c.Name);
        ++cases;
        ExpectDropsAtSectionTemperatures(M, *c.ZL, M.NUMCOILSZL);
        if (c.AL)
            ExpectDropsAtSectionTemperatures(M, *c.AL, M.NUMCOILSAL);
    }
    EXPECT_GE(cases, 6);

    // Cold glycol is the more viscous: every winter section loses more
    // pressure than the same section in summer.
    const auto colder = [&](const TCoilList &W, const TCoilList &S, int32_t count) {
        for (int32_t n = 1; n <= count; ++n) {
            for (const auto kpa : {&TEingabeDaten::MEDKPA1, &TEingabeDaten::MEDKPA2,
                                   &TEingabeDaten::MEDKPA3}) {
                if (W[n].*kpa != 0.0) {
                    EXPECT_GT(W[n].*kpa, S[n].*kpa * 1.03) << "coil " << n;
                }
            }
        }
    };
    colder(M.ZLEGARR, M.SZLEGARR, M.NUMCOILSZL);
    colder(M.ALEGARR, M.SALEGARR, M.NUMCOILSAL);

    // The EN 308 point leaves its drops in the master lists.
    const std::unique_ptr<THeadlessRun> en308 = Calculated("REF_2X2_FEED.KVS", [](TModel &m) {
        m.DOCALCERP = m.DOCALCWINTER = m.DOCALCWINTEREP = m.DOCALCWINTEREPZLONLY = false;
        m.DOCALCSUMMER = m.DOCALCSUMMEREP = m.DOCALCDRYSUMMER = false;
    });
    SCOPED_TRACE("EN 308");
    ASSERT_FALSE(en308->M.FStartUp.WEN308.empty());
    ExpectDropsAtSectionTemperatures(en308->M, en308->M.ZLEGARR, en308->M.NUMCOILSZL);
    ExpectDropsAtSectionTemperatures(en308->M, en308->M.ALEGARR, en308->M.NUMCOILSAL);
}

// One coil a side with one row section: winter writes each coil's own
// medium inlet and outlet into its coil-level MEDON/MEDOFF, at which the
// drops were always taken, and the sections hold the two coils' rounded
// averages of them. The drops stay where they were, within what that
// averaging moves (a part of the balance tolerance).
TEST(MediumPressureDrop, OneCoilASideStaysInWinter)
{
    for (const char *file : {"REF_1X1_WET.KVS", "REF_1X1_WATER.KVS"}) {
        SCOPED_TRACE(file);
        const std::unique_ptr<THeadlessRun> run = Calculated(file, [](TModel &m) {
            m.DOCALCEN308 = m.DOCALCERP = m.DOCALCSUMMER = m.DOCALCSUMMEREP = false;
            m.DOCALCDRYSUMMER = m.DOCALCWINTEREP = m.DOCALCWINTEREPZLONLY = false;
            // The water project's loop freezes at -10 degC outside air.
            m.ZLEGARR[1].AIRTON = std::max(m.ZLEGARR[1].AIRTON, -8.0);
        });
        const TModel &M = run->M;
        for (const TEingabeDaten *e : {&M.ZLEGARR[1], &M.ALEGARR[1]}) {
            ASSERT_EQ(e->NUMSPLITROW, 1);
            ASSERT_FALSE(e->TAUSCHER1.empty());
            const double before = SectionDrop(M, *e, 1, GETMEDIUMDATEN(M, *e, false));
            EXPECT_NEAR(e->MEDKPA1, before, 0.002 * before);
        }
    }
}

}  // namespace
}  // namespace tw::reference
