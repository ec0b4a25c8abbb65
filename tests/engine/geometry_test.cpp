/*
 * Checks the coil geometry table and what is derived for a coil: tube and fin dimensions, internal
 * volume, circuit counts, header size texts and the designation string. A lookup takes a code,
 * materials, fin and wall thickness, fin spacing and medium inlet, and gives an empty optional for
 * an unknown code. Expected lengths are written in mm while the lookup returns metres, hence the
 * factors of 1000. The volume test feeds a looked-up geometry on together with the coil's input
 * data; the circuit, header text and designation tests need no lookup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/geometry.h"

namespace tw {
namespace {

TGeomDaten Geo(const std::string &code, double finSpace = 2.5)
{
    // The zeros stand for fin thickness, tube wall and medium inlet; with them the table's own
    // thicknesses apply.
    const auto g = GETGEOMETRYDATA(code, "CU", "AL", 0, 0, finSpace, 0);
    // This check does not end the test, so an unknown code goes on with a default geometry instead
    // of reading an empty optional.
    EXPECT_TRUE(g.has_value()) << code;
    return g.value_or(TGeomDaten{});
}

struct GeometryRow {
    const char *code;
    double nominal, outer, inner, pitchL, pitchQ;  // mm
    int arrangement, profile;
    double reyKrit;
    const char *surface, *name;
};

// Inner diameter is outer diameter less two walls: 12.6 - 2 * 0.32 = 11.96 mm for 3012.
TEST(GeometryTable, EveryCodeFillsItsRow)
{
    const GeometryRow rows[] = {
        {"2510", 9.52, 10.12, 9.42, 21.65, 25, 2, 2, 1900, "G", "P2510"},
        {"3012", 12.0, 12.6, 11.96, 25.98, 30, 2, 3, 2000, "G", "P3012"},
        {"3512", 12.0, 12.6, 11.96, 35, 35, 1, 2, 2000, "G", "P3512"},
        {"3016", 15.88, 16.48, 15.72, 30, 30, 1, 2, 2200, "G", "P3016"},
        {"4016", 15.88, 16.48, 15.72, 34.65, 40, 2, 2, 1900, "G", "P4016"},
        {"6016", 15.88, 16.48, 15.72, 30, 60, 2, 2, 2300, "G", "P6016"},
        {"F3012", 12.0, 12.6, 11.96, 30, 30, 1, 2, 2300, "G", "FP3012"},
        {"3512S", 12.0, 12.6, 11.96, 35, 35, 1, 2, 2300, "S", "P3512"},
    };
    for (const auto &r : rows) {
        // The prefix goes before the whole code, so F3012 is also looked up as PF3012, yet both
        // report the name FP3012.
        for (const std::string &code : {std::string(r.code), "P" + std::string(r.code)}) {
            SCOPED_TRACE(code);
            const TGeomDaten g = Geo(code);
            EXPECT_DOUBLE_EQ(g.ROHRDURCHMESSER, r.nominal / 1000);
            EXPECT_DOUBLE_EQ(g.DAROHR, r.outer / 1000);
            EXPECT_DOUBLE_EQ(g.DIROHR, r.inner / 1000);
            EXPECT_DOUBLE_EQ(g.TEILUNGSL, r.pitchL / 1000);
            EXPECT_DOUBLE_EQ(g.TEILUNGSQ, r.pitchQ / 1000);
            EXPECT_EQ(g.GEOANORD, r.arrangement);
            EXPECT_EQ(g.LAMGEO, r.profile);
            EXPECT_EQ(g.REYKRIT, r.reyKrit);
            EXPECT_EQ(g.ROHROB, r.surface);
            EXPECT_EQ(g.GEONAME, r.name);
            EXPECT_DOUBLE_EQ(g.AUFWEIT, 0.0005);
            EXPECT_EQ(g.ADDSPACE, 30.0);
            EXPECT_EQ(g.TUBCP, 0.385);
            EXPECT_EQ(g.LAMCP, 0.888);
            EXPECT_DOUBLE_EQ(g.LAMMSTARK, 0.0001);
        }
    }
}

TEST(GeometryTable, CodesMatchInAnyCaseWithOrWithoutP)
{
    const TGeomDaten ref = Geo("P3012");
    EXPECT_EQ(Geo("p3012"), ref);
    EXPECT_EQ(Geo("3012"), ref);
    EXPECT_EQ(Geo("pf3012").GEONAME, "FP3012");
    EXPECT_EQ(Geo("p3512s").ROHROB, "S");
    // FP3012 is a reported name, not an accepted code, and just one leading P is dropped: PP3012
    // leaves P3012, which matches no row.
    for (const char *unknown : {"FP3012", "", "9999", "0", "PP3012"})
        EXPECT_FALSE(GETGEOMETRYDATA(unknown, "CU", "AL", 0, 0, 2.5, 0).has_value()) << unknown;
}

TEST(GeometryTable, CopperFinsTakeTheirSpecificHeat)
{
    EXPECT_EQ(GETGEOMETRYDATA("3012", "CU", "cu", 0, 0, 2.5, 0)->LAMCP, 0.385);
    EXPECT_EQ(GETGEOMETRYDATA("3012", "CU", "AL", 0, 0, 2.5, 0)->LAMCP, 0.888);
}

TEST(GeometryTable, TubeWallAndHotMediumMinimum)
{
    const auto inner = [](const char *code, double wall, double medIn) {
        return GETGEOMETRYDATA(code, "CU", "AL", 0, wall, 2.5, medIn)->DIROHR * 1000;
    };
    EXPECT_NEAR(inner("3012", 0.35, 0), 11.9, 1e-9);
    EXPECT_NEAR(inner("3012", 0.35, 100), 11.6, 1e-9);  // wall below 0.5 mm replaced
    EXPECT_NEAR(inner("3012", 0.35, 95), 11.9, 1e-9);   // only above 95 degC
    EXPECT_NEAR(inner("3012", 0.6, 100), 11.4, 1e-9);   // thick enough already
    EXPECT_NEAR(inner("3012", 0, 100), 11.6, 1e-9);     // table wall 0.32 mm
    EXPECT_NEAR(inner("2510", 0, 100), 9.12, 1e-9);
    // A 0.5 mm wall is too thin here: 16.48 - 2 * 0.7 = 15.08 mm. The 0.75 mm wall below exceeds
    // the minimum and is kept.
    EXPECT_NEAR(inner("3016", 0.5, 100), 15.08, 1e-9);  // 15.88 mm tubes need 0.7 mm
    EXPECT_NEAR(inner("3016", 0.75, 100), 14.98, 1e-9);
}

// The larger of the requested thickness and the one for the spacing wins: 0.15 mm stays at 2.5 mm
// spacing but becomes 0.18 mm at 3.5 mm.
TEST(GeometryTable, FinThicknessBySpacingOnlyThickens)
{
    const auto fin = [](double finThik, double space) {
        return GETGEOMETRYDATA("3012", "CU", "AL", finThik, 0, space, 0)->LAMMSTARK * 1000;
    };
    EXPECT_NEAR(fin(0, 0), 0.1, 1e-12);
    EXPECT_NEAR(fin(0, 3.0), 0.1, 1e-12);
    EXPECT_NEAR(fin(0, 3.5), 0.18, 1e-12);
    EXPECT_NEAR(fin(0, 4.0), 0.18, 1e-12);
    EXPECT_NEAR(fin(0, 4.5), 0.4, 1e-12);
    EXPECT_NEAR(fin(0.15, 2.5), 0.15, 1e-12);
    EXPECT_NEAR(fin(0.15, 3.5), 0.18, 1e-12);
}

TEST(InternalVolume, TubesAndHeaders)
{
    const TGeomDaten g = Geo("3012");
    TEingabeDaten e;
    e.FLENGTH = 1000;
    e.NUMTUBES = 20;
    e.FHEIGHT = 600;
    e.CONNMAT = "CU";
    e.CONNNUM = 1;
    // Header indexes of 0 add nothing, which leaves the tubes as a baseline. 80 tubes of 1 m with
    // an 11.96 mm bore hold 8.988 l; the expected value is 1.1 times that.
    const double tubesOnly = GETINTERNALVOLUME(g, e, 4, 10, 0, 0);
    EXPECT_NEAR(tubesOnly, 9.886, 0.001);
    EXPECT_NEAR(GETINTERNALVOLUME(g, e, 4, 10, 5, 5), 11.32, 0.005);
    EXPECT_NEAR(GETINTERNALVOLUME(g, e, 4, 10, 6, 0) - tubesOnly, 1.226, 0.001);
    // The fourth argument does not affect the volume.
    EXPECT_EQ(GETINTERNALVOLUME(g, e, 4, 99, 5, 5), GETINTERNALVOLUME(g, e, 4, 10, 5, 5));

    TEingabeDaten noCount = e;
    noCount.CONNNUM = 0;  // no header count yet: one
    EXPECT_EQ(GETINTERNALVOLUME(g, noCount, 4, 10, 5, 5), GETINTERNALVOLUME(g, e, 4, 10, 5, 5));
    TEingabeDaten two = e;
    two.CONNNUM = 2;
    // The header count multiplies the header volume, and the tolerance doubles with the rounded
    // 1.226 l.
    EXPECT_NEAR(GETINTERNALVOLUME(g, two, 4, 10, 6, 0) - tubesOnly, 2 * 1.226, 0.002);

    TEingabeDaten empty = e;
    empty.CONNMAT = "";
    EXPECT_EQ(GETINTERNALVOLUME(g, empty, 4, 10, 6, 6), GETINTERNALVOLUME(g, e, 4, 10, 6, 6));
    TEingabeDaten steel = e;
    steel.CONNMAT = "fe";
    // Worked in cm: a 5.45 cm bore over the 60 cm fin height gives about 1400 cm3, and 0.001 turns
    // that into 1.4 l. Copper of the same index holds 1.226 l, so the material selects the bore.
    const double steelHeader = 5.45 * 5.45 * std::numbers::pi / 4 * 60 * 0.001;
    EXPECT_NEAR(GETINTERNALVOLUME(g, steel, 4, 10, 6, 0) - tubesOnly, steelHeader, 1e-9);
    // Indexes outside the table hold no medium.
    EXPECT_EQ(GETINTERNALVOLUME(g, e, 4, 10, 13, -1), tubesOnly);
}

// Counts that do not divide the tubes evenly are listed too, such as 9 for 10 tubes; zero or
// negative tubes give an empty list.
TEST(PossibleCircuits, EveryCountFromTubesDownToOne)
{
    EXPECT_EQ(GETPOSSIBLECIRCUITS2(10),
              (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(GETPOSSIBLECIRCUITS2(1), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(GETPOSSIBLECIRCUITS2(0).empty());
    EXPECT_TRUE(GETPOSSIBLECIRCUITS2(-3).empty());
    const auto many = GETPOSSIBLECIRCUITS2(97);
    // Must stop the test on a mismatch, because front() and back() need a non-empty list.
    ASSERT_EQ(many.size(), 97u);
    EXPECT_EQ(many.front(), "97");
    EXPECT_EQ(many.back(), "1");
}

// Indexes 1 and 2 share one size, 0 and 12 give a placeholder, and indexes beyond either end give
// an empty text.
TEST(HeaderText, InchSizesByIndex)
{
    const std::pair<int, std::string> cases[] = {
        {0, "n.df"}, {1, "\xC3\x98 1/2\""}, {2, "\xC3\x98 1/2\""}, {3, "\xC3\x98 3/4\""},
        {4, "\xC3\x98 1\""}, {5, "\xC3\x98 1 1/4\""}, {6, "\xC3\x98 1 1/2\""},
        {7, "\xC3\x98 2\""}, {8, "\xC3\x98 2 1/2\""}, {9, "\xC3\x98 3\""},
        {10, "\xC3\x98 4\""}, {11, "\xC3\x98 5\""}, {12, "n.df"}, {13, ""}, {-1, ""},
    };
    for (const auto &[index, text] : cases)
        EXPECT_EQ(GETSAMMLERTEXT(index), text) << index;
}

// Air at 5 and medium at 40 degC make this a heating coil. The four fin spacings all differ, so
// the text reveals which one was used.
TEingabeDaten DesignationCoil()
{
    TEingabeDaten e;
    e.COILGEOMETRY = "P3012";
    e.AIRTON = 5;
    e.MEDON = 40;
    e.MEDITYPE = "W";
    e.NUMTUBES = 20;
    e.FLENGTH = 1200;
    e.FINSPACE = 2.5;
    e.FINSPACE1 = 2.0;
    e.FINSPACE2 = 3.0;
    e.FINSPACE3 = 4.25;
    // The stray blanks and lower case must come out as CU/AL.
    e.TUBEMAT = " cu";
    e.FINMAT = "al ";
    return e;
}

// The section argument picks the spacing: 0 takes FINSPACE, 1 to 3 take FINSPACE1 to FINSPACE3.
// The last argument is the decimal separator, used for length as well as spacing.
TEST(Designation, WholeCoilAndSections)
{
    const TEingabeDaten e = DesignationCoil();
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(e, 4, 10, false, 0, "."),
              "P3012 AC 20T 4R 1200A 2.5PA 10NA CU/AL");
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(e, 4, 10, false, 0, ","),
              "P3012 AC 20T 4R 1200A 2,5PA 10NA CU/AL");
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(e, 2, 10, false, 1, "."),
              "P3012 AC 20T 2R 1200A 2PA 10NA CU/AL");
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(e, 2, 10, false, 3, ","),
              "P3012 AC 20T 2R 1200A 4,25PA 10NA CU/AL");
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(e, 2, 10, true, 2, "."),
              "P3012 AC 20T 2R 1200A 3PA 10HiPwNC CU/AL");
    // Section 4 has no spacing, so the PA part drops out while the fin material stays; a zero
    // whole-coil spacing below gives "plain" instead.
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(e, 2, 10, false, 4, "."), "P3012 AC 20T 2R 1200A 10NA CU/AL");

    TEingabeDaten plain = e;
    plain.FINSPACE = 0;
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(plain, 4, 10, false, 0, "."),
              "P3012 AC 20T 4R 1200A 10NA plain CU");
    TEingabeDaten odd = e;
    odd.FLENGTH = 1234.5;
    odd.COILGEOMETRY = "3012";
    EXPECT_EQ(GETTAUSCHERBEZEICHNUNG(odd, 4, 10, false, 0, ","),
              "3012 AC 20T 4R 1234,5A 2,5PA 10NA CU/AL");
}

// The same medium gets another type when the direction turns: ED gives SC with colder air but ED
// with warmer air. Equal temperatures count as cooling, so 20/20 with W gives AF.
TEST(Designation, TypeByDirectionAndMedium)
{
    struct Case {
        double airIn, medIn;
        const char *medium, *type;
    };
    const Case cases[] = {
        {5, 40, "W", " AC "},  {5, 40, "CD", " CD "}, {5, 40, "SE", " SC "}, {5, 40, "ED", " SC "},
        {30, 10, "W", " AF "}, {30, 10, "ED", " ED "}, {30, 10, "SP", " SF "},
        {30, 10, "CD", " SF "}, {20, 20, "W", " AF "},
    };
    for (const auto &c : cases) {
        TEingabeDaten e = DesignationCoil();
        e.AIRTON = c.airIn;
        e.MEDON = c.medIn;
        e.MEDITYPE = c.medium;
        const std::string text = GETTAUSCHERBEZEICHNUNG(e, 4, 10, false, 0, ".");
        // Position 5 follows the five characters of P3012, so the four taken are the type with its
        // blanks; a code of another length would shift them.
        EXPECT_EQ(text.substr(5, 4), c.type) << c.medium << " " << c.airIn;
    }
}

}  // namespace
}  // namespace tw
