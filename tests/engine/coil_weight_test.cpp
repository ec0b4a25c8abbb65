/*
 * Checks the weight and casing dimensions computed for a coil against figures worked out by hand.
 * The fixture holds one geometry and one input record. Weigh sends both through
 * GETTAUSCHERGEWICHT, and the cases vary rows, circuits, header indices, header count or section
 * around that base. Weights come back in whole kilograms, so small differences can vanish in the
 * rounding. The last case calls the fin and tube helpers directly, where unrounded values can be
 * compared.
 */
#include <gtest/gtest.h>

#include "engine/geometry.h"

namespace tw {
namespace {

// P3012, 20 tubes, 1200 mm, 2.5 mm aluminium fins, copper tubes and headers.
class CoilWeight : public ::testing::Test {
protected:
    void SetUp() override
    {
        geo = *GETGEOMETRYDATA("3012", "CU", "AL", 0, 0, 2.5, 0);
        e.NUMTUBES = 20;
        e.FLENGTH = 1200;
        e.FINSPACE = 2.5;
        e.FINSPACE1 = 2.5;
        e.FINSPACE2 = 2.5;
        e.FINMAT = "AL";
        e.TUBEMAT = "CU";
        e.CONNMAT = "CU";
    }
    // Const, and handed its record by reference, so a case that changes a field works on its own
    // copy of e and can still compare against the unchanged base. The section defaults to 1, which
    // makes FINSPACE1 the spacing that counts.
    TWEIGHTDATA Weigh(const TEingabeDaten &rec, int32_t rows, int32_t circuits, int32_t in,
                      int32_t out, int32_t headers, int32_t section = 1) const
    {
        return GETTAUSCHERGEWICHT(rec, geo, 0.35, 0.12, 50, 50, rows, circuits, in, out,
                                  headers, section);
    }
    TGeomDaten geo;
    TEingabeDaten e;
};

TEST_F(CoilWeight, FourRowSection)
{
    const TWEIGHTDATA w = Weigh(e, 4, 10, 5, 5, 1);
    EXPECT_EQ(w.GEWICHT, 40);   // fins 9.70 + tubes 12.98 + headers 3.45 + frame 14.14 kg
    EXPECT_EQ(w.TIEFE, 150);    // 21.5 + 77.94 + 21.5 + 30 mm, up to whole cm
    EXPECT_EQ(w.LCARTER, 140);
    // Four rows have three gaps between them: 3 x 25.98 mm = 77.94 mm.
    EXPECT_NEAR(w.ANDISTH, 77.94, 1e-9);
    EXPECT_EQ(w.ANDISTV, 563);
}

TEST_F(CoilWeight, HeadersWiderThanTheTubeField)
{
    // Outlet index 7 is the larger: its casing and diameter count; two headers.
    const TWEIGHTDATA w = Weigh(e, 2, 10, 5, 7, 2);
    EXPECT_EQ(w.GEWICHT, 32);
    EXPECT_EQ(w.TIEFE, 130);  // 43 + 60 + 5 + 20 mm
    EXPECT_EQ(w.LCARTER, 150);
    // Two rows alone would give a single gap of 25.98 mm; the wide headers push the distance up to
    // 56.5 mm.
    EXPECT_NEAR(w.ANDISTH, 56.5, 1e-9);
    EXPECT_EQ(w.ANDISTV, 553);
}

// The support is added strictly above 2000 mm: 1999 and 2000 weigh the same, and the jump comes at
// 2001.
TEST_F(CoilWeight, MiddleSupportAboveTwoMetres)
{
    TEingabeDaten at = e;
    at.FLENGTH = 1999;
    EXPECT_EQ(Weigh(at, 4, 10, 5, 5, 1).GEWICHT, 60);
    at.FLENGTH = 2000;
    EXPECT_EQ(Weigh(at, 4, 10, 5, 5, 1).GEWICHT, 60);
    at.FLENGTH = 2001;
    EXPECT_EQ(Weigh(at, 4, 10, 5, 5, 1).GEWICHT, 61);
}

TEST_F(CoilWeight, OneRowOneCircuitHasNoHorizontalDistance)
{
    const TWEIGHTDATA single = Weigh(e, 1, 1, 5, 5, 1);
    EXPECT_EQ(single.ANDISTH, 0);
    EXPECT_EQ(single.TIEFE, 120);
    EXPECT_EQ(single.GEWICHT, 22);
    // With two circuits even a single row gets a distance, so zero depends on both counts being
    // one.
    EXPECT_EQ(Weigh(e, 1, 2, 5, 5, 1).ANDISTH, 48);
}

TEST_F(CoilWeight, FinsOnlyWithASpacing)
{
    TEingabeDaten plain = e;
    plain.FINSPACE = 0;
    const double noFins = Weigh(plain, 4, 10, 5, 5, 1).GEWICHT;
    EXPECT_EQ(noFins, 31);  // 40.26 kg less the 9.70 kg of fins
    TEingabeDaten noSectionSpacing = e;
    noSectionSpacing.FINSPACE1 = 0;
    EXPECT_EQ(Weigh(noSectionSpacing, 4, 10, 5, 5, 1).GEWICHT, noFins);
    // Sections run from 1 to 3. Numbers 0 and 4 have no spacing and therefore no fins, while
    // section 2 takes FINSPACE2 and reaches the full 40 kg.
    EXPECT_EQ(Weigh(e, 4, 10, 5, 5, 1, 0).GEWICHT, noFins);
    EXPECT_EQ(Weigh(e, 4, 10, 5, 5, 1, 4).GEWICHT, noFins);
    EXPECT_EQ(Weigh(e, 4, 10, 5, 5, 1, 2).GEWICHT, 40);
    EXPECT_EQ(GETFINWEIGTH(plain, geo, 0.12), 0.0);
}

TEST_F(CoilWeight, HeaderMaterialAndCasing)
{
    TEingabeDaten empty = e;
    empty.CONNMAT = "";
    EXPECT_EQ(Weigh(empty, 4, 10, 5, 5, 1), Weigh(e, 4, 10, 5, 5, 1));
    TEingabeDaten unknown = e;
    unknown.CONNMAT = "XX";
    EXPECT_EQ(Weigh(unknown, 4, 10, 5, 5, 1), Weigh(e, 4, 10, 5, 5, 1));
    TEingabeDaten steel = e;
    steel.CONNMAT = "fe";
    // Steel is less dense than copper (7870 against 8920 in the tube case below), yet these
    // headers must come out heavier, so exchanging the density alone would fail here.
    EXPECT_GT(Weigh(steel, 4, 10, 9, 9, 1).GEWICHT, Weigh(e, 4, 10, 9, 9, 1).GEWICHT);

    EXPECT_EQ(Weigh(e, 4, 10, 12, 12, 1).LCARTER, 280);
    TGeomDaten thin = geo;
    thin.DAROHR = 0.00952;
    // The larger index, 12, sits on the inlet this time, and the thinner tube lowers its casing
    // from 280 to 250.
    EXPECT_EQ(GETTAUSCHERGEWICHT(e, thin, 0.35, 0.12, 50, 50, 4, 10, 12, 3, 1, 1).LCARTER, 250);
    // An index outside the table has no casing: the header diameter + 65 mm.
    EXPECT_EQ(Weigh(e, 4, 10, 5, 13, 1).LCARTER, 65);
    EXPECT_EQ(Weigh(e, 4, 10, 13, 5, 1).LCARTER, 65);
}

TEST_F(CoilWeight, HeaderCountZeroCountsAsOne)
{
    EXPECT_EQ(Weigh(e, 4, 10, 9, 9, 0), Weigh(e, 4, 10, 9, 9, 1));
    EXPECT_GT(Weigh(e, 4, 10, 9, 9, 3).GEWICHT, Weigh(e, 4, 10, 9, 9, 1).GEWICHT);
}

TEST_F(CoilWeight, TwoRowBlockFinsAndTubes)
{
    // Fin block depth is two transverse pitches; the first section's spacing.
    TEingabeDaten rec = e;
    rec.FINSPACE2 = 4.0;
    // 1200 / 2.5 = 480 fins, each 20 x 30 mm high, 60 mm deep and 0.12 mm thick, at 2700 kg/m3.
    // The 4.0 mm in FINSPACE2 must have no effect.
    EXPECT_NEAR(GETFINWEIGTH(rec, geo, 0.12), 480 * 0.6 * 0.06 * 0.00012 * 2700, 1e-9);
    EXPECT_NEAR(GETTUBEWEIGHT(rec, geo), 5.2857219, 1e-6);
    TEingabeDaten steel = rec;
    steel.TUBEMAT = "fe";
    // Geometry cancels in the ratio, leaving only the densities; the lower-case code must be
    // recognised too.
    EXPECT_NEAR(GETTUBEWEIGHT(steel, geo) / GETTUBEWEIGHT(rec, geo), 7870.0 / 8920.0, 1e-12);
    TEingabeDaten copperFins = rec;
    copperFins.FINMAT = "Cu";
    EXPECT_NEAR(GETFINWEIGTH(copperFins, geo, 0.12) / GETFINWEIGTH(rec, geo, 0.12),
                8920.0 / 2700.0, 1e-12);
}

}  // namespace
}  // namespace tw
