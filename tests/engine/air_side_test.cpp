#include <gtest/gtest.h>

#include <cmath>

#include "engine/air_side.h"
#include "engine/geometry.h"

namespace tw {
namespace {

// A P3012 heater, 1200 x 600 mm, 5000 m3/h, 2.5 mm aluminium fins, in air
// of about 20 degC.
class AirSide : public ::testing::Test {
protected:
    void SetUp() override
    {
        geo = *GETGEOMETRYDATA("P3012", "CU", "AL", 0, 0, 2.5, 0);
        e.CALCMODE = "HRS";
        e.FLENGTH = 1200;
        e.FHEIGHT = 600;
        e.AIRVOLUME = 5000;
        e.FINSPACE = 2.5;
        e.FINMAT = "AL";
        e.FAKTALFAAUS = 1;
        e.AIRTON = 20;
        e.MEDON = 40;
        air.RHOL = 1.2;
        air.CPL = 1.006;
        air.NUEL = 15.1;
        air.LAML = 0.0257;
        air.PRANTL = 0.71;
    }
    TALFAZAHLEN Alfa(const TEingabeDaten &rec, int32_t rows, double s5 = 1, double tSurf = 0,
                     double xIn = 0, double xSurf = 0) const
    {
        return GETALFAAUSSEN(rec, geo, air, rows, s5, tSurf, xIn, xSurf, 3000);
    }
    double Outside(const TEingabeDaten &rec, int32_t rows) const
    {
        return Alfa(rec, rows).ALFAAUSSEN;
    }
    TGeomDaten geo;
    TEingabeDaten e;
    TLUFTDATEN air;
};

TEST_F(AirSide, StaggeredHeaterValues)
{
    const TALFAZAHLEN a = Alfa(e, 4);
    EXPECT_EQ(a.ALFAINNEN, 3000);
    EXPECT_NEAR(a.WLM, 2.87855247211, 1e-9);
    EXPECT_NEAR(a.DAE, 0.00447530527693, 1e-13);
    EXPECT_NEAR(a.REYNLUFTDAE, 853.139143599, 1e-7);
    // alpha 67.36 W/(m2 K) on a fin of efficiency 0.745.
    EXPECT_NEAR(a.ALFAAUSSEN, 51.3600654567, 1e-8);
}

TEST_F(AirSide, RowCoefficients)
{
    EXPECT_EQ(Outside(e, 13), Outside(e, 12));
    EXPECT_EQ(Outside(e, 40), Outside(e, 12));
    EXPECT_GT(Outside(e, 1), Outside(e, 2));
    EXPECT_EQ(Outside(e, 2), Outside(e, 6));
    // A block without rows is computed like one row, not read out of the table.
    EXPECT_EQ(Outside(e, 0), Outside(e, 1));
    EXPECT_EQ(Outside(e, -2), Outside(e, 1));

    const TGeomDaten inlineGeo = *GETGEOMETRYDATA("3512", "CU", "AL", 0, 0, 2.5, 0);
    EXPECT_EQ(GETALFAAUSSEN(e, inlineGeo, air, 1, 1, 0, 0, 0, 3000).ALFAAUSSEN,
              GETALFAAUSSEN(e, inlineGeo, air, 2, 1, 0, 0, 0, 3000).ALFAAUSSEN);
}

TEST_F(AirSide, StandardModeRowFactor)
{
    TEingabeDaten standard = e;
    standard.CALCMODE = "STD";
    const double factors[] = {0.67, 0.685, 0.7, 0.8, 0.9, 1.0, 1.0};
    for (int rows = 1; rows <= 7; ++rows)
        EXPECT_NEAR(Outside(standard, rows) / Outside(e, rows), factors[rows - 1], 1e-12) << rows;
    TEingabeDaten summer = e;
    summer.CALCMODE = "SHRS";
    EXPECT_EQ(Outside(summer, 2), Outside(e, 2));
}

TEST_F(AirSide, FinMaterialApLosesTenPercentOnlyInUpperCase)
{
    TEingabeDaten ap = e;
    ap.FINMAT = "AP";
    EXPECT_NEAR(Outside(ap, 4) / Outside(e, 4), 0.9, 1e-14);
    ap.FINMAT = "ap";
    EXPECT_EQ(Outside(ap, 4), Outside(e, 4));
    TEingabeDaten factor = e;
    factor.FAKTALFAAUS = 1.5;
    EXPECT_NEAR(Outside(factor, 4) / Outside(e, 4), 1.5, 1e-14);
}

TEST_F(AirSide, DryAndWetCooling)
{
    const double heating = Outside(e, 4);
    TEingabeDaten cooling = e;
    cooling.AIRTON = 30;
    cooling.MEDON = 10;
    EXPECT_NEAR(Alfa(cooling, 4, 1).ALFAAUSSEN / heating, 0.93, 1e-14);

    // Capped wet factor 2 on the same fin efficiency as the dry surface.
    EXPECT_NEAR(Alfa(cooling, 4, 2, 12, 0.020, 0.005).ALFAAUSSEN / heating, 2.12, 1e-13);
    // Uncapped: 1 + 0.002 / 20 * 2.5e6 / 1006.
    const double wet = 1 + 0.002 / 20 * 2.5e6 / 1006;
    EXPECT_NEAR(Alfa(cooling, 4, 2, 10, 0.010, 0.008).ALFAAUSSEN / heating, wet * 1.06, 1e-13);
    // A wet indicator on a heater changes nothing.
    EXPECT_EQ(Alfa(e, 4, 2, 12, 0.020, 0.005).ALFAAUSSEN, heating);
    // Air and medium at the same temperature count as heating.
    TEingabeDaten equal = e;
    equal.AIRTON = equal.MEDON;
    EXPECT_EQ(Outside(equal, 4), heating);
}

TEST_F(AirSide, PlainTubesAndStillAir)
{
    TEingabeDaten plain = e;
    plain.FINSPACE = 0;
    const TALFAZAHLEN a = Alfa(plain, 4);
    EXPECT_TRUE(std::isfinite(a.ALFAAUSSEN));
    EXPECT_GT(a.ALFAAUSSEN, 0);
    EXPECT_TRUE(std::isfinite(GETPALUFT(geo, plain, air, a, 4, 1.2, 0)));

    TEingabeDaten still = e;
    still.AIRVOLUME = 0;  // no flow: no transfer, but no 0/0 in the fin efficiency
    EXPECT_EQ(Alfa(still, 4).ALFAAUSSEN, 0.0);
}

TEST_F(AirSide, PressureDrop)
{
    TEingabeDaten summer = e;
    summer.CALCMODE = "SHRS";
    const TALFAZAHLEN a = Alfa(summer, 4);
    EXPECT_NEAR(GETPALUFT(geo, summer, air, a, 4, 1.2, 0), 47.9238706443, 1e-8);

    // Winter-type records take the 6-row coefficient.
    const TALFAZAHLEN a2 = Alfa(e, 2);
    EXPECT_NEAR(GETPALUFT(geo, e, air, a2, 2, 1.2, 0) / GETPALUFT(geo, summer, air, a2, 2, 1.2, 0),
                8.1 / 10.5, 1e-13);

    // A coil split 4 + 4: row 5 lies in the second section of four rows, but
    // the drop still counts the block's two rows.
    TEingabeDaten split = summer;
    split.ROWNUM1 = 4;
    split.ROWNUM2 = 4;
    EXPECT_NEAR(GETPALUFT(geo, split, air, a2, 2, 1.2, 5) / GETPALUFT(geo, split, air, a2, 2, 1.2, 0),
                8.7 / 10.5, 1e-13);
    split.ROWNUM1 = 2;
    split.ROWNUM2 = 4;
    split.ROWNUM3 = 6;
    EXPECT_NEAR(GETPALUFT(geo, split, air, a2, 2, 1.2, 7) / GETPALUFT(geo, split, air, a2, 2, 1.2, 0),
                8.1 / 10.5, 1e-13);
    // Beyond all sections: the block's rows.
    EXPECT_EQ(GETPALUFT(geo, split, air, a2, 2, 1.2, 13), GETPALUFT(geo, split, air, a2, 2, 1.2, 0));

    // Proportional to the block's rows and the density; the profile factor.
    EXPECT_NEAR(GETPALUFT(geo, e, air, a2, 4, 1.2, 0) / GETPALUFT(geo, e, air, a2, 2, 1.2, 0), 2, 1e-13);
    EXPECT_NEAR(GETPALUFT(geo, e, air, a2, 2, 0.6, 0) / GETPALUFT(geo, e, air, a2, 2, 1.2, 0), 0.5, 1e-13);
    TGeomDaten profile = geo;
    profile.LAMGEO = 2;
    EXPECT_NEAR(GETPALUFT(profile, e, air, a2, 2, 1.2, 0) / GETPALUFT(geo, e, air, a2, 2, 1.2, 0),
                1.2 / 1.3, 1e-13);
    profile.LAMGEO = 7;
    EXPECT_NEAR(GETPALUFT(profile, e, air, a2, 2, 1.2, 0) / GETPALUFT(geo, e, air, a2, 2, 1.2, 0),
                1.0 / 1.3, 1e-13);
}

}  // namespace
}  // namespace tw
