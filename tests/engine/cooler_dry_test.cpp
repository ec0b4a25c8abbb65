#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/cooler.h"
#include "engine/cooler_driver.h"
#include "engine/error_codes.h"
#include "tests/engine/poll_bound.h"

namespace tw {
namespace {


// The cooling part of a supply coil in the drying case: 6 rows in three
// 2-row sections, summer air 32 degC / 40 %, medium 12 degC in, built-in
// water 2 m3/h.
TEingabeDaten Part()
{
    TEingabeDaten e;
    e.CALCMODE = "SHRS";
    e.COILGEOMETRY = "3012";
    e.TUBEMAT = "CU";
    e.TUBTHIK = 0.35;
    e.FINMAT = "AL";
    e.FINTHIK = 0.12;
    e.FINSPACE = e.FINSPACE1 = e.FINSPACE2 = e.FINSPACE3 = 2.5;
    e.MEDITYPE = "xW";
    e.NUMTUBES = 20;
    e.FHEIGHT = 600;
    e.NUMROWS = 6;
    e.NUMSPLITROW = 3;
    e.ROWNUM1 = e.ROWNUM2 = e.ROWNUM3 = 2;
    e.NUMCIRC = 10;
    e.FLENGTH = 1000;
    e.AIRVOLUME = 5400;
    e.AIRTON = 20;  // winter values: not used in summer mode
    e.AIRFON = 30;
    e.SAIRTON = 32;
    e.SAIRFON = 40;
    e.MEDON = 12;
    e.MEDOFF = 18;
    e.QMEDIUM = 2;
    e.FAKTFLACHRES = e.FAKTPWRRES = e.FAKTALFAINN = e.FAKTALFAAUS = 1.0;
    e.DICHTEEXAKT = true;
    e.REALVALUES = 1;
    return e;
}

// Closed-form block physics (dry air side), as in the row-block driver tests.
void PhysicsBlock(const TSolverContext &, bool, TEingabeDaten W, int32_t, double, TCoilData &R)
{
    const double cair = W.AIRVOLUME * 1.2 * 1.006 / 3600.0;
    const double cmed = W.QMEDIUM * 1000.0 * 4.19 / 3600.0;
    const double eps = 1.0 - std::exp(-0.3 * W.NUMROWS);
    const double p = eps * std::min(cair, cmed) * (W.AIRTON - W.MEDON);
    R = TCoilData{};
    R.LEISTUNG = p;
    R.LUFTTEMPAUS = W.AIRTON - p / cair;
    R.LUFTFEUCHTEAUS = W.AIRFON + 1.0;
    R.MEDAUS = W.MEDON + p / cmed;
    R.AIRVOLOUT = W.AIRVOLUME * (273.15 + R.LUFTTEMPAUS) / (273.15 + W.AIRTON);
    R.LUFTPA = 10.0 * W.NUMROWS;
    R.LUFTPAFEUCHT = 12.0 * W.NUMROWS;
    R.KWERT = 30.0;
    R.FLACHE = 5.0 * W.NUMROWS;
    R.KONDENSAT = 0.1 * W.NUMROWS;
    R.F_SHR = 90.0;
}

class CoolerDry : public ::testing::Test {
protected:
    CoolerDry()
    {
        m->ZLEGARR[2] = Part();
        m->ALARR[2] = Part();
        m->SDRYZLEGARR[2] = Part();
        m->FAKTORFLACHRES = -4711;
        m->AIRMINTEMP = 50;  // the drying part never consults the cold side
        m->AIRMAXTEMP = 60;
    }

    TCoilData Run(const TEingabeDaten &e, TCoolerBlockSolver solver = {}, double deltaAir = 10)
    {
        TCoilData r;
        m->BERECHNUNGSTOP = false;
        bounds::PollBound guard(*m);
        part = BERECHNENKVSDRYKUEHLEN(
            *m, e, Part(), 2, "ZL", "dry ", deltaAir, false, false, 80, r,
            [this, solver](const TSolverContext &M, bool p, TEingabeDaten W, int32_t rows, double a,
                           TCoilData &R) {
                limits.push_back(a);
                if (solver)
                    solver(M, p, W, rows, a, R);
                else
                    BERECHNENKUEHLERWASSER(M, p, W, rows, a, R);
            });
        EXPECT_TRUE(guard.EndedByItself());
        return r;
    }

    // The lists and the global the drying part must not touch.
    void ExpectNoListChanged(const TModel &before)
    {
        EXPECT_TRUE(m->ZLEGARR == before.ZLEGARR);
        EXPECT_TRUE(m->ALARR == before.ALARR);
        EXPECT_TRUE(m->SDRYZLEGARR == before.SDRYZLEGARR);
        EXPECT_TRUE(m->SZLEGARR == before.SZLEGARR);
        EXPECT_EQ(m->FAKTORFLACHRES, -4711.0);
    }

    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    std::vector<double> limits;
    TEingabeDaten part;  // the part record the last run returned
};

TEST(CoolerDryRestart, StartInletOfTheNextPass)
{
    double best = 10.0, current = 9.0;
    // Much worse and positive: step up from the best start, 0.01 K each time.
    EXPECT_DOUBLE_EQ(DRYRESTARTINLET(0.6, 0.1, best, current, 15.0, 11.0, 0.005), 10.01);
    EXPECT_DOUBLE_EQ(DRYRESTARTINLET(0.6, 0.1, best, current, 15.0, 11.0, 0.005), 10.02);
    EXPECT_DOUBLE_EQ(best, 10.02);
    EXPECT_EQ(current, 9.0);
    // Within five times the best: back at the outlet estimate.
    EXPECT_EQ(DRYRESTARTINLET(0.4, 0.1, best, current, 15.0, 11.0, 0.005), 15.0);
    EXPECT_EQ(current, 15.0);
    // Much worse and negative: the inlet the pass computed.
    EXPECT_EQ(DRYRESTARTINLET(-0.6, 0.1, best, current, 15.0, 11.0, 0.005), 11.0);
    EXPECT_DOUBLE_EQ(best, 10.02);
}

TEST_F(CoolerDry, PreCoolerPart)
{
    const auto before = std::make_unique<TModel>(*m);
    const TCoilData r = Run(Part());
    ASSERT_EQ(r.FEHLER, 0);
    const TEingabeDaten &t = part;
    EXPECT_NEAR(t.PWR1 + t.PWR2 + t.PWR3, r.LEISTUNG, 1e-12 * r.LEISTUNG);
    EXPECT_EQ(t.AIRTON1, 32.0);
    EXPECT_EQ(t.AIRTON2, t.AIRTOFF1);
    EXPECT_EQ(t.AIRTON3, t.AIRTOFF2);
    EXPECT_EQ(t.MEDOFF2, t.MEDON1);
    EXPECT_EQ(t.MEDOFF3, t.MEDON2);
    EXPECT_EQ(t.MEDOFF1, r.MEDAUS);
    EXPECT_EQ(r.LUFTTEMPAUS, t.AIRTOFF3);
    EXPECT_LE(std::fabs(r.MEDEIN - 12.0), 0.5);
    EXPECT_LE(t.AIRFOFF3, 100.0);
    const double medium = 2.0 / 3600.0 * 1000.0 * 4.19 * (r.MEDAUS - r.MEDEIN);
    EXPECT_NEAR(medium, r.LEISTUNG, 0.025 * r.LEISTUNG);
    ExpectNoListChanged(*before);
    // A part record is no coil of its own: its chain starts no later one.
    EXPECT_TRUE(m->CHAINSTARTS.empty());
}

// Blocks whose medium rise alternates between passes by 10 K.
TCoolerBlockSolver Alternating()
{
    auto pass = std::make_shared<int>(0);
    auto last = std::make_shared<int32_t>(0);
    return [pass, last](const TSolverContext &, bool, TEingabeDaten W, int32_t rows, double, TCoilData &R) {
        if (rows < *last)
            ++*pass;
        *last = rows;
        R = TCoilData{};
        R.LEISTUNG = 1.0;
        R.LUFTTEMPAUS = W.AIRTON;
        R.LUFTFEUCHTEAUS = W.AIRFON;
        R.AIRVOLOUT = W.AIRVOLUME;
        R.MEDAUS = W.MEDON + 3.0 + (*pass % 2 ? 10.0 : 0.0);
    };
}

TEST_F(CoolerDry, PartThatNeverBalancesEndsWith151)
{
    m->ROWBLOCKCHAIN = false;  // the block-by-block march's own adaptation
    TEingabeDaten e = Part();
    e.SAIRTON = 100;
    e.MEDON = 10;
    e.MEDOFF = 20;
    const auto before = std::make_unique<TModel>(*m);
    const TCoilData r = Run(e, Alternating());
    EXPECT_EQ(r.FEHLER, COOLER_NOBALANCEDMEDIA);
    EXPECT_EQ(part.FEHLER, COOLER_NOBALANCEDMEDIA);
    EXPECT_EQ(part.FEHLERTEXT, "Impossible to find balanced media data");
    ExpectNoListChanged(*before);
    // Each growing mismatch lowers the wet limit by a tenth, without floor.
    std::vector<double> distinct;
    for (double a : limits)
        if (distinct.empty() || distinct.back() != a)
            distinct.push_back(a);
    ASSERT_GE(distinct.size(), 4u);
    EXPECT_EQ(distinct[0], 80.0);
    EXPECT_DOUBLE_EQ(distinct[1], 72.0);
    EXPECT_DOUBLE_EQ(distinct[2], 64.8);
    EXPECT_DOUBLE_EQ(distinct[3], 58.32);
}

// An outlet estimate so low that the first blocks would need their medium
// colder than the part's inlet is raised until the medium warms along its
// whole path: every section takes part, and both estimates find the same part.
TEST_F(CoolerDry, LowOutletEstimateIsRaisedUntilEveryBlockTakesPart)
{
    std::vector<TCoilData> results;
    for (const double estimate : {12.2, 18.0}) {
        SCOPED_TRACE(estimate);
        TEingabeDaten e = Part();
        e.MEDOFF = estimate;
        const TCoilData r = Run(e);
        ASSERT_EQ(r.FEHLER, 0);
        const TEingabeDaten &t = part;
        for (const double p : {t.PWR1, t.PWR2, t.PWR3})
            EXPECT_GT(p, 0.0);
        EXPECT_LT(t.MEDON3, t.MEDON2);
        EXPECT_LT(t.MEDON2, t.MEDON1);
        EXPECT_LT(t.MEDON1, t.MEDOFF1);
        EXPECT_EQ(t.MEDOFF1, r.MEDAUS);
        EXPECT_LE(std::fabs(r.MEDEIN - 12.0), 0.5);
        const double medium = 2.0 / 3600.0 * 1000.0 * 4.19 * (r.MEDAUS - r.MEDEIN);
        EXPECT_NEAR(medium, r.LEISTUNG, 0.025 * r.LEISTUNG);
        results.push_back(r);
    }
    EXPECT_NEAR(results[0].LEISTUNG, results[1].LEISTUNG, 0.1 * results[1].LEISTUNG);
    EXPECT_NEAR(results[0].MEDAUS, results[1].MEDAUS, 0.5);
}

TEST_F(CoolerDry, FailuresLeaveThePartRecord)
{
    const auto before = std::make_unique<TModel>(*m);
    TEingabeDaten e = Part();
    e.NUMSPLITROW = 0;
    EXPECT_EQ(Run(e, PhysicsBlock, -1).FEHLER, MARCH_BLOCKUNSETTLED);
    auto nan = [](const TSolverContext &M, bool p, TEingabeDaten W, int32_t rows, double a, TCoilData &R) {
        PhysicsBlock(M, p, W, rows, a, R);
        R.MEDAUS = std::nan("");
    };
    EXPECT_EQ(Run(Part(), nan).FEHLER, MARCH_BLOCKUNSETTLED);
    auto stop = [](const TSolverContext &M, bool p, TEingabeDaten W, int32_t rows, double a, TCoilData &R) {
        PhysicsBlock(M, p, W, rows, a, R);
        M.BERECHNUNGSTOP = true;
    };
    EXPECT_EQ(Run(Part(), stop).FEHLER, 0);
    EXPECT_TRUE(part == Part());
    ExpectNoListChanged(*before);
}

}  // namespace
}  // namespace tw
