// One ordinary coil through the whole chain of correlations: every value
// must come out in its unit and of the order a coil designer expects.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/air_side.h"
#include "engine/areas.h"
#include "engine/geometry.h"
#include "engine/medium_side.h"
#include "engine/model.h"
#include "engine/temp_diff.h"

namespace tw {
namespace {

TEST(CoilUnits, WaterHeaterOfOrdinarySize)
{
    // P3012 water heater, 1200 x 600 mm (20 tubes), 4 rows, 10 circuits,
    // 2.5 mm aluminium fins; 5000 m3/h of air (1.9 m/s face velocity) from
    // 20 to 30 degC, 2 m3/h of water from 50 to 40 degC.
    TModel model;
    TEingabeDaten e;
    e.CALCMODE = "HRS";
    e.COILGEOMETRY = "P3012";
    e.TUBEMAT = "CU";
    e.FINMAT = "AL";
    e.CONNMAT = "CU";
    e.MEDITYPE = "W";
    e.FINSPACE = 2.5;
    e.FINSPACE1 = 2.5;
    e.NUMTUBES = 20;
    e.FHEIGHT = 600;
    e.FLENGTH = 1200;
    e.NUMROWS = 4;
    e.ROWNUM1 = 4;
    e.NUMCIRC = 10;
    e.AIRVOLUME = 5000;
    e.AIRTON = 20;
    e.MEDON = 50;
    e.MEDOFF = 40;
    e.QMEDIUM = 2;
    e.FAKTFLACHRES = 1;
    e.FAKTALFAINN = 1;
    e.FAKTALFAAUS = 1;

    const TGeomDaten geo = *GETGEOMETRYDATA(e.COILGEOMETRY, e.TUBEMAT, e.FINMAT, e.FINTHIK,
                                            e.TUBTHIK, e.FINSPACE, e.MEDON);
    TLUFTDATEN air;  // about 25 degC
    air.RHOL = 1.18;
    air.CPL = 1.006;
    air.NUEL = 15.6;
    air.LAML = 0.026;
    air.PRANTL = 0.71;
    TMEDIUMDATEN water;  // 45 degC
    water.RHOM = 990;
    water.CPM = 4.18;
    water.NUEM = 0.6;
    water.LAMM = 0.637;
    water.PRM = 3.9;

    const double tubeSection = std::numbers::pi * geo.DIROHR * geo.DIROHR / 4;  // m2
    const double speed = e.QMEDIUM / 3600 / e.NUMCIRC / tubeSection;             // m/s
    EXPECT_GT(speed, 0.3);
    EXPECT_LT(speed, 1.0);

    const TALFAZAHLEN inside = GETALFAINNENMEDIUM(speed, geo, water, e);
    EXPECT_GT(inside.ALFAINNEN, 1500);  // W/(m2 K): turbulent water in 12 mm tubes
    EXPECT_LT(inside.ALFAINNEN, 6000);

    const TALFAZAHLEN both = GETALFAAUSSEN(e, geo, air, 4, 1, 0, 0, 0, inside.ALFAINNEN);
    EXPECT_EQ(both.ALFAINNEN, inside.ALFAINNEN);
    EXPECT_GT(both.ALFAAUSSEN, 35);  // W/(m2 K) on a finned surface
    EXPECT_LT(both.ALFAAUSSEN, 80);
    EXPECT_GT(both.WLM, 2.0);  // m/s between the tubes
    EXPECT_LT(both.WLM, 4.0);
    EXPECT_GT(both.DAE, 0.002);  // m: a fin channel of a few mm
    EXPECT_LT(both.DAE, 0.01);

    const double k = GETKWERT(both, e, geo);
    EXPECT_GT(k, 25);  // W/(m2 K) on the outer area, below the air-side coefficient
    EXPECT_LT(k, both.ALFAAUSSEN);

    const double outer = WTFLAECHEAUSSENGESAMT(geo, e, 4);
    EXPECT_GT(outer, 40);  // m2 for 0.72 m2 of face and 4 rows
    EXPECT_LT(outer, 80);
    const double dt = GETTEMPDIFF(e, 4, e.NUMTUBES * e.NUMROWS / e.NUMCIRC, 30);
    EXPECT_NEAR(dt, 20, 0.7);  // K: close to counterflow with 8 passes
    const double power = k * outer * dt / 1000;  // kW
    EXPECT_GT(power, 20);
    EXPECT_LT(power, 80);

    const double airDrop = GETPALUFT(geo, e, air, both, 4, air.RHOL, 0);
    EXPECT_GT(airDrop, 20);  // Pa
    EXPECT_LT(airDrop, 120);

    const TFLUIDDP medium = GETDRUCKABFALLFLUID(e, geo, 4, 10, speed, water, 0, model.CARTER);
    EXPECT_GT(medium.FLUIDDP, 1);  // kPa
    EXPECT_LT(medium.FLUIDDP, 30);
    EXPECT_EQ(medium.NUMCONN, 1);
    EXPECT_EQ(medium.CONNDIA, 4);  // sizing starts at 1 1/4" and 2 m3/h fit

    EXPECT_NEAR(GETINTERNALVOLUME(geo, e, 4, 10, medium.CONNDIA, medium.CONNDIA), 12.5, 1.5);  // l
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(e, 4, 10, false, 0, model.DEZITRENN),
              "P3012 AC 20T 4R 1200A 2.5PA 10NA CU/AL");
}

}  // namespace
}  // namespace tw
