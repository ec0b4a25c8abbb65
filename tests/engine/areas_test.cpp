/*
 * Pins the finned-coil area and heat-transfer arithmetic to fixed numbers, starting from the code
 * lookups it depends on. Material codes are matched as text and turned into conductivities. The
 * fixture's block then gives areas per square metre of face and row, and from them totals and the
 * outside-to-inside ratio. That ratio carries the inside film, wall and inside fouling over to the
 * outer surface in the overall coefficient, so an error in the areas shows up there too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/areas.h"
#include "engine/geometry.h"
#include "engine/numtext.h"

namespace tw {
namespace {

TEST(StrIndex, IgnoresLetterCase)
{
    EXPECT_EQ(STRINDEX("cu", {"AL", "CU"}), 1);
    EXPECT_EQ(STRINDEX("Al", {"AL", "CU", "al"}), 0);
    // Absence is -1, because 0 is already a valid index: "Al" matches both "AL" and "al" above and
    // returns the first.
    EXPECT_EQ(STRINDEX("CU", {}), -1);
    EXPECT_EQ(STRINDEX("C", {"CU"}), -1);
    EXPECT_EQ(STRINDEX("", {"AL", ""}), 1);
}

TEST(Conductivity, ByMaterialCode)
{
    // A code must match whole: "CUSN" does not count as copper but gets 200, the same value as an
    // empty code.
    const std::pair<const char *, double> cases[] = {
        {"AL", 200}, {"AP", 200}, {"CU", 350}, {"cu", 350}, {"E2", 25},
        {"e4", 25},  {"VA", 200}, {"", 200},   {"CUSN", 200},
    };
    for (const auto &[code, value] : cases) {
        EXPECT_EQ(GETWARMELEITZAHLLAMELLE(code), value) << code;
        EXPECT_EQ(GETWARMELEITZAHLROHR(code), value) << code;
    }
}

class Areas : public ::testing::Test {
protected:
    void SetUp() override
    {
        geo = *GETGEOMETRYDATA("P3012", "CU", "AL", 0, 0, 2.5, 0);
        e.FINSPACE = 2.5;
        e.FLENGTH = 1200;
        e.FHEIGHT = 600;
        e.FAKTFLACHRES = 1;
        e.TUBEMAT = "CU";
    }
    TGeomDaten geo;
    TEingabeDaten e;
};

TEST_F(Areas, SpecificAndTotal)
{
    EXPECT_NEAR(WTFLAECHEAUSSEN(geo, e), 18.6393394151, 1e-9);
    EXPECT_NEAR(WTFLAECHEINNEN(geo, e), 1.25244827123, 1e-10);
    EXPECT_NEAR(WTFLAECHEAUSSENZUINNEN(geo, e), 14.882322762, 1e-8);
    // 18.639 per m2 and row x 0.72 m2 of face x 4 rows is 53.68, and the 5 % makes it 56.37.
    EXPECT_NEAR(WTFLAECHEAUSSENGESAMT(geo, e, 4), 56.3653623914, 1e-8);  // with 5 % for the profile
    EXPECT_NEAR(WTFLAECHEINNENGESAMT(geo, e, 4), 3.60705102115, 1e-9);

    TGeomDaten flat = geo;
    flat.LAMGEO = 1;
    EXPECT_NEAR(WTFLAECHEAUSSENGESAMT(flat, e, 4) * 1.05, WTFLAECHEAUSSENGESAMT(geo, e, 4), 1e-9);
    flat.LAMGEO = 2;
    EXPECT_EQ(WTFLAECHEAUSSENGESAMT(flat, e, 4), WTFLAECHEAUSSENGESAMT(geo, e, 4));

    // The area reserve shrinks both areas alike and leaves their ratio.
    TEingabeDaten reserve = e;
    reserve.FAKTFLACHRES = 1.1;
    EXPECT_NEAR(WTFLAECHEAUSSEN(geo, reserve) * 1.1, WTFLAECHEAUSSEN(geo, e), 1e-12);
    EXPECT_NEAR(WTFLAECHEINNENGESAMT(geo, reserve, 4) * 1.1, WTFLAECHEINNENGESAMT(geo, e, 4), 1e-12);
    EXPECT_NEAR(WTFLAECHEAUSSENZUINNEN(geo, reserve), WTFLAECHEAUSSENZUINNEN(geo, e), 1e-12);

    // Plain tubes count ten fins per metre.
    TEingabeDaten plain = e;
    plain.FINSPACE = 0;
    TEingabeDaten hundred = e;
    hundred.FINSPACE = 100;
    EXPECT_DOUBLE_EQ(WTFLAECHEAUSSEN(geo, plain), WTFLAECHEAUSSEN(geo, hundred));
}

TEST_F(Areas, OverallCoefficient)
{
    TALFAZAHLEN a;
    a.ALFAAUSSEN = 51.3600654567;
    a.ALFAINNEN = 3000;
    // Resistances add on the outer surface: 1/51.36 outside, 14.88/3000 inside and a thin copper
    // wall give about 1/40.89.
    EXPECT_NEAR(GETKWERT(a, e, geo), 40.8858026666, 1e-8);

    // Only the wall is left: the whole diameter difference over the area ratio.
    a.ALFAAUSSEN = a.ALFAINNEN = 1e12;
    const double ratio = WTFLAECHEAUSSENZUINNEN(geo, e);
    const double copperWall = 350 / ((geo.DAROHR - geo.DIROHR) * ratio);
    // The two films at 1e12 still add roughly 6e-7 of the wall's resistance, which the relative
    // tolerance of 1e-6 just admits.
    EXPECT_NEAR(GETKWERT(a, e, geo), copperWall, copperWall * 1e-6);
    TEingabeDaten steel = e;
    steel.TUBEMAT = "E2";
    const double steelWall = 25 / ((geo.DAROHR - geo.DIROHR) * ratio);
    EXPECT_NEAR(GETKWERT(a, steel, geo), steelWall, steelWall * 1e-6);

    // Fouling adds in series: outside as is, inside over the area ratio.
    a.ALFAAUSSEN = 50;
    a.ALFAINNEN = 3000;
    const double clean = GETKWERT(a, e, geo);
    TEingabeDaten fouled = e;
    fouled.FOULINGAUSSEN = 0.001;
    fouled.FOULINGINNEN = 0.0002;
    EXPECT_NEAR(1 / GETKWERT(a, fouled, geo) - 1 / clean, 0.001 + 0.0002 * ratio, 1e-12);
}

TEST(PowerReserve, PercentWithOneDecimal)
{
    // The difference is taken relative to the smaller value: 10/100 gives 10.0, but -10/90 gives
    // -11.1.
    EXPECT_DOUBLE_EQ(GETPOWERRES(110, 100), 10.0);
    EXPECT_DOUBLE_EQ(GETPOWERRES(90, 100), -11.1);
    EXPECT_DOUBLE_EQ(GETPOWERRES(100.04, 100), 0.0);
    EXPECT_DOUBLE_EQ(GETPOWERRES(100.06, 100), 0.1);
    for (const auto &[calc, expected] :
         {std::pair{100.0, 100.0}, {99.99, 100.0}, {0.0, 100.0}, {100.0, 0.0}, {0.0, 0.0}}) {
        const double r = GETPOWERRES(calc, expected);
        EXPECT_EQ(r, 0.0) << calc << " " << expected;
        // 99.99 against 100 rounds to zero from below; EXPECT_EQ accepts -0.0 as 0.0, so only the
        // sign bit shows a negative zero.
        EXPECT_FALSE(std::signbit(r)) << calc << " " << expected;
    }
}

}  // namespace
}  // namespace tw
