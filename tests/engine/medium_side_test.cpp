#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "engine/media.h"
#include "engine/medium_side.h"
#include "engine/model.h"
#include "finishes_in_time.h"

namespace tw {
namespace {

TEST(MediumSide, ReynoldsAndNusselt)
{
    EXPECT_DOUBLE_EQ(REYNOLDSZAHL(1, 0.01, 1), 10000);
    EXPECT_DOUBLE_EQ(NULAMINAR(0, 5, 0.01, 1), 3.66);
    // d/L <= 0.1: no entrance term; d/L 0.2: the larger of both.
    EXPECT_NEAR(NULAMINAR(1000, 5, 0.01, 1), 6.36356202836, 1e-10);
    EXPECT_NEAR(NULAMINAR(1000, 5, 0.01, 0.1), std::cbrt(3.66 * 3.66 * 3.66 + 4.173281 * 500), 1e-6);
    EXPECT_NEAR(NULAMINAR(1000, 5, 0.02, 0.1), 21.0973395372, 1e-9);
    EXPECT_NEAR(NULAMINAR(10, 5, 0.02, 0.1), std::cbrt(3.66 * 3.66 * 3.66 + 4.173281 * 10), 1e-6);
    // Turbulent: tube length in mm, Re unreduced.
    EXPECT_NEAR(NUTURBULENT(10000, 5, 0.012, 1000), 80.4767907957, 1e-9);
}

class InsideCoefficient : public ::testing::Test {
protected:
    void SetUp() override
    {
        geo = *GETGEOMETRYDATA("3012", "CU", "AL", 0, 0, 2.5, 0);
        med.NUEM = 1.0;
        med.LAMM = 0.6;
        med.PRM = 5;
        e.FLENGTH = 1200;
        e.FAKTALFAINN = 1;
        e.MEDITYPE = "W";
    }
    // Tube velocity for a Reynolds number.
    double Speed(double re) const { return re * med.NUEM * 1e-6 / geo.DIROHR; }
    double Alpha(double re) const { return GETALFAINNENMEDIUM(Speed(re), geo, med, e).ALFAINNEN; }
    TGeomDaten geo;
    TMEDIUMDATEN med;
    TEingabeDaten e;
};

TEST_F(InsideCoefficient, RegimesJoinWithoutJumps)
{
    const double d = geo.DIROHR;
    EXPECT_NEAR(Alpha(1000), NULAMINAR(1000, 5, d, 1.2) * 0.6 / d, 1e-9);
    EXPECT_NEAR(Alpha(20000), NUTURBULENT(20000, 5, d, 1200) * 0.6 / d, 1e-9);
    for (double edge : {2300.0, 5000.0}) {
        const double below = Alpha(edge - 1e-7);
        const double above = Alpha(edge + 1e-7);
        EXPECT_NEAR(above / below, 1.0, 1e-9) << edge;
    }
    EXPECT_NEAR(Alpha(3650), (NULAMINAR(3650, 5, d, 1.2) + NUTURBULENT(3650, 5, d, 1200)) / 2 * 0.6 / d,
                1e-6);
}

TEST_F(InsideCoefficient, FactorsOfSurfaceMediumAndRecord)
{
    const double plain = Alpha(8000);
    // Each offered medium by its own factor; "SM" as ethylene glycol; any
    // other code (codes are exact) plain.
    for (const TMedium &medium : kMedia) {
        e.MEDITYPE = medium.Code;
        EXPECT_NEAR(Alpha(8000) / plain, medium.InnerTransferFactor, 1e-14) << medium.Code;
    }
    e.MEDITYPE = "SM";
    EXPECT_NEAR(Alpha(8000) / plain, 1.3, 1e-14);
    e.MEDITYPE = "se";
    EXPECT_EQ(Alpha(8000), plain);
    e.MEDITYPE = "W";
    e.FAKTALFAINN = 0.5;
    EXPECT_NEAR(Alpha(8000) / plain, 0.5, 1e-14);
    e.FAKTALFAINN = 1;
    geo = *GETGEOMETRYDATA("3512S", "CU", "AL", 0, 0, 2.5, 0);  // same tube, structured
    EXPECT_NEAR(Alpha(8000) / plain, 1.2, 1e-14);
}

TEST_F(InsideCoefficient, LibraryErrorViscosityGivesNaN)
{
    for (double bad : {-996.0, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
        med.NUEM = bad;
        EXPECT_TRUE(std::isnan(GETALFAINNENMEDIUM(0.5, geo, med, e).ALFAINNEN)) << bad;
    }
}

// P3012, 20 tubes x 4 rows, 1200 mm, water-like medium.
class FluidPressureDrop : public ::testing::Test {
protected:
    void SetUp() override
    {
        geo = *GETGEOMETRYDATA("P3012", "CU", "AL", 0, 0, 2.5, 0);
        e.NUMTUBES = 20;
        e.FLENGTH = 1200;
        e.CONNMAT = "CU";
        med.RHOM = 1000;
        med.NUEM = 1.0;
    }
    TFLUIDDP Drop(const TEingabeDaten &rec, int32_t circuits, double speed, double vm) const
    {
        return GETDRUCKABFALLFLUID(rec, geo, 4, circuits, speed, med, vm, model.CARTER);
    }
    TGeomDaten geo;
    TEingabeDaten e;
    TMEDIUMDATEN med;
    TModel model;
};

TEST_F(FluidPressureDrop, HeaderSizing)
{
    struct Case {
        double flow;
        int32_t index, headers;
        double kpa;
    };
    const Case cases[] = {
        {74, 10, 1, 44.36710049194793},
        {76, 9, 2, 70.354741215365},
        {100, 9, 2, 73.64436932023168},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flow);
        const TFLUIDDP r = Drop(e, 20, 0.5, c.flow);
        EXPECT_EQ(r.CONNDIA, c.index);
        EXPECT_EQ(r.NUMCONN, c.headers);
        EXPECT_NEAR(r.FLUIDDP, c.kpa, 1e-9);
        // Sizing again from the count found gives the same result.
        TEingabeDaten again = e;
        again.CONNNUM = r.NUMCONN;
        EXPECT_EQ(Drop(again, 20, 0.5, c.flow), r);
        // A set medium flow takes the place of VM.
        TEingabeDaten fixed = e;
        fixed.QMEDIUM = c.flow;
        EXPECT_EQ(Drop(fixed, 20, 0.5, 1), r);
    }
}

// A flow no header size carries takes as many headers as it needs, found
// without trying every count below them; a flow for which no count could be
// stored is refused at once.
TEST_F(FluidPressureDrop, HugeFlowsTakeTheHeadersTheyNeed)
{
    struct Case {
        double flow;
        int32_t headers;
    };
    for (const Case &c : {Case{1e4, 134}, Case{1e7, 133351}}) {
        const TFLUIDDP r = testing::FinishesInTime([&] { return Drop(e, 20, 0.5, c.flow); });
        EXPECT_EQ(r.CONNDIA, 10) << c.flow;
        EXPECT_EQ(r.NUMCONN, c.headers) << c.flow;
    }
    EXPECT_TRUE(std::isnan(testing::FinishesInTime([&] { return Drop(e, 20, 0.5, 1e12); }).FLUIDDP));
}

TEST_F(FluidPressureDrop, TubeFlowRegimes)
{
    TMEDIUMDATEN brine = med;
    brine.RHOM = 1030;
    brine.NUEM = 2.0;
    // Re 598 (laminar) and 5980 (Blasius); one header of index 4 for 5 m3/h.
    const TFLUIDDP slow = GETDRUCKABFALLFLUID(e, geo, 4, 10, 0.1, brine, 5.0, model.CARTER);
    EXPECT_NEAR(slow.FLUIDDP, 4.550573069406037, 1e-9);
    EXPECT_EQ(slow.CONNDIA, 4);
    const TFLUIDDP fast = GETDRUCKABFALLFLUID(e, geo, 4, 10, 1.0, brine, 5.0, model.CARTER);
    EXPECT_NEAR(fast.FLUIDDP, 26.401846707792924, 1e-9);
}

TEST_F(FluidPressureDrop, HeaderTurnLossAtItsReynoldsLimits)
{
    // Header index 5 (39 mm), 10 circuits; the flow sets the header Reynolds
    // number, which is truncated. Exactly 100 takes 10, exactly 1000 takes 3.
    struct Case {
        double flow;
        double kpa;
    };
    const Case cases[] = {
        {0.010971855263029672, 6.984489914686582},  // Re 99
        {0.011082125165170672, 6.984491229610975},  // Re 100
        {0.11021476718993124, 6.986395238979812},   // Re 999
        {0.11032503709207224, 6.986399183752987},   // Re 1000
        {0.11043530699421324, 6.985282091165873},   // Re 1001
    };
    TEingabeDaten rec = e;
    rec.CONNDIA = 5;
    rec.CONNNUM = 1;
    for (const auto &c : cases) {
        const TFLUIDDP r = Drop(rec, 10, 0.5, c.flow);
        EXPECT_EQ(r.CONNDIA, 5);
        EXPECT_NEAR(r.FLUIDDP, c.kpa, 1e-11) << c.flow;
    }
}

TEST_F(FluidPressureDrop, RecordIndexAndSingleCircuit)
{
    TEingabeDaten one = e;
    one.CONNDIA = 5;
    one.CONNNUM = 1;
    const TFLUIDDP a = Drop(one, 1, 0.5, 2);
    EXPECT_EQ(a.CONNDIA, 1);
    one.CONNNUM = 4;
    const TFLUIDDP b = Drop(one, 1, 0.5, 2);
    EXPECT_EQ(b.CONNDIA, 1);
    EXPECT_EQ(b.NUMCONN, 4);
    EXPECT_EQ(a.FLUIDDP, b.FLUIDDP);  // one circuit has no header losses

    // Steel has no index 12: the largest steel header serves.
    TEingabeDaten steel = e;
    steel.CONNMAT = "fe";
    steel.CONNDIA = 12;
    const TFLUIDDP s = Drop(steel, 20, 0.5, 30);
    EXPECT_EQ(s.CONNDIA, 9);
    EXPECT_TRUE(std::isfinite(s.FLUIDDP));
    steel.CONNDIA = 0;
    EXPECT_EQ(Drop(steel, 20, 0.5, 200).CONNDIA, 9);
}

TEST_F(FluidPressureDrop, HeaderMaterialFallsBackToCopper)
{
    TEingabeDaten empty = e;
    empty.CONNMAT = "";
    TEingabeDaten unknown = e;
    unknown.CONNMAT = "XY";
    for (double flow : {5.0, 74.0, 100.0}) {
        EXPECT_EQ(Drop(empty, 20, 0.5, flow), Drop(e, 20, 0.5, flow));
        EXPECT_EQ(Drop(unknown, 20, 0.5, flow), Drop(e, 20, 0.5, flow));
    }
    TEingabeDaten steel = e;
    steel.CONNMAT = "FE";
    EXPECT_EQ(Drop(steel, 20, 0.5, 100).CONNDIA, 9);
    EXPECT_EQ(Drop(steel, 20, 0.5, 100).NUMCONN, 2);
}

TEST_F(FluidPressureDrop, ShortCoilTakesOverallLengthLessCasing)
{
    TEingabeDaten shortCoil = e;
    shortCoil.CONNDIA = 8;
    shortCoil.FLENGTH = 400;
    shortCoil.MAXBCOIL = 1500;  // 1500 - 160 mm casing = 1340 mm of tube
    TEingabeDaten longCoil = e;
    longCoil.CONNDIA = 8;
    longCoil.FLENGTH = 1340;
    const TFLUIDDP s = Drop(shortCoil, 20, 0.5, 30);
    EXPECT_EQ(s, Drop(longCoil, 20, 0.5, 30));
    EXPECT_NEAR(s.FLUIDDP, 15.940882139297496, 1e-9);

    // No overall length: the finned length itself, not a negative one.
    shortCoil.MAXBCOIL = 0;
    TEingabeDaten reference = shortCoil;
    reference.MAXBCOIL = 400 + 160;
    EXPECT_EQ(Drop(shortCoil, 20, 0.5, 30), Drop(reference, 20, 0.5, 30));
    EXPECT_GT(Drop(shortCoil, 20, 0.5, 30).FLUIDDP, 0);

    // Casing lengths beyond the table's 1..11 take its nearest entry.
    shortCoil.CONNDIA = 12;
    shortCoil.MAXBCOIL = 1500;
    TEingabeDaten eleven = shortCoil;
    eleven.FLENGTH = 1500 - 210;
    EXPECT_EQ(Drop(shortCoil, 20, 0.5, 30).FLUIDDP, Drop(eleven, 20, 0.5, 30).FLUIDDP);
}

TEST_F(FluidPressureDrop, UnusableFlowIsRefusedAtOnce)
{
    const bool refused = testing::FinishesInTime([this] {
        TEingabeDaten rec = e;
        rec.QMEDIUM = std::numeric_limits<double>::infinity();
        const bool infRefused = std::isnan(Drop(rec, 20, 0.5, 0).FLUIDDP);
        rec.QMEDIUM = 0;
        const bool nanRefused =
            std::isnan(Drop(rec, 20, 0.5, std::numeric_limits<double>::quiet_NaN()).FLUIDDP);
        TMEDIUMDATEN bad = med;
        bad.NUEM = -996;
        const bool viscosityRefused =
            std::isnan(GETDRUCKABFALLFLUID(rec, geo, 4, 20, 0.5, bad, 30, model.CARTER).FLUIDDP);
        return infRefused && nanRefused && viscosityRefused;
    });
    EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace tw
