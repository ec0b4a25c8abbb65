/*
 * Checks that tabulated coolant properties can stand in for direct library queries. The first two
 * cases compare a TCoolantTable with COOLANTQUERY, between its nodes, on them and outside its
 * range. The others go through GETMEDIUMDATEN, which keeps the table in the model's COOLANT, and
 * compare its record with the one STOFFWERTECLARIANT2 gives for the same input. Interpolated
 * values may differ by 1e-4 relative, but refusals must match exactly, because callers recognise
 * them by value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/coolant_table.h"
#include "engine/medium.h"
#include "quendal.h"

namespace tw {
namespace {

// Every property of the table against the library's own answer: refused
// exactly where the library refuses (with its error value), else within
// 1e-4 relative.
void ExpectLikeLibrary(TCoolantTable &table, double T, const std::string &what)
{
    const TCoolantProps exact = COOLANTQUERY(table.Id().c_str(), T, table.Concentration());
    const TCoolantProps tab = table.At(T);
    // Pointers to members let one loop apply the same rule to each property, with the name kept
    // for the failure message.
    const std::pair<const char *, double TCoolantProps::*> fields[] = {
        {"rho", &TCoolantProps::RHO},       {"cp", &TCoolantProps::CP},
        {"nue", &TCoolantProps::NUE},       {"lambda", &TCoolantProps::LAMBDA},
        {"pra", &TCoolantProps::PRA},       {"tfreez", &TCoolantProps::TFREEZ},
        {"tb", &TCoolantProps::TB},
    };
    // The library's value alone decides which rule applies, so a table that answers where the
    // library refuses fails, and so does the reverse. A failed ASSERT leaves only this helper; the
    // caller's temperature loop carries on.
    for (const auto &[name, f] : fields) {
        const double e = exact.*f;
        const double t = tab.*f;
        if (COOLANTREFUSED(e))
            ASSERT_EQ(t, e) << what << " " << name << " at " << T;
        else
            ASSERT_NEAR(t, e, 1e-4 * std::fabs(e)) << what << " " << name << " at " << T;
    }
}

TEST(CoolantTable, MatchesTheLibraryAcrossAndBeyondItsLimits)
{
    struct Case {
        const char *id;
        double x;
    };
    // Identifier and concentration together define a table. "5" appears at three concentrations
    // because its limits move with the mixture.
    const Case cases[] = {{"1", 100}, {"5", 30}, {"5", 60}, {"6", 40}, {"Antifrogen N", 35}, {"5", 95}};
    for (const Case &c : cases) {
        TCoolantTable table(c.id, c.x);
        const std::string what = std::string(c.id) + " " + std::to_string(c.x);
        // From below the freezing point to beyond the highest temperature,
        // in steps that fall between the nodes.
        for (double T = 223.15; T < 443.15; T += 0.0731)
            ExpectLikeLibrary(table, T, what);
        // Outside the tabulated range the library answers itself.
        for (double T : {100.0, 600.0, std::nan("")})
            ExpectLikeLibrary(table, T, what);
    }
}

// On a node there is nothing to interpolate, so the comparison is exact instead of within 1e-4.
// The two limits must likewise equal the library's own.
TEST(CoolantTable, NodeTemperaturesGiveTheLibraryValuesExactly)
{
    TCoolantTable table("5", 30);
    for (double T : {258.45, 274.15, 293.15, 313.2}) {
        const TCoolantProps exact = COOLANTQUERY("5", T, 30);
        const TCoolantProps tab = table.At(T);
        EXPECT_EQ(tab.RHO, exact.RHO) << T;
        EXPECT_EQ(tab.CP, exact.CP) << T;
        EXPECT_EQ(tab.NUE, exact.NUE) << T;
        EXPECT_EQ(tab.LAMBDA, exact.LAMBDA) << T;
        EXPECT_EQ(tab.PRA, exact.PRA) << T;
    }
    EXPECT_EQ(table.FreezeLimit(), KT_TFREEZ("5", 20.0, 30));
    EXPECT_EQ(table.TMax(), KT_TMAX("5"));
}

TEST(CoolantTable, CoilMediumThroughTheRunTableEqualsTheDirectQuery)
{
    struct Case {
        const char *what;
        const char *meditype;
        double gconc, medon, medoff;
    };
    // Temperatures here are in degC, whereas the table is asked in kelvin. The cases sit on both
    // sides of the limits, so refused values pass through the model as well as ordinary ones.
    const Case cases[] = {
        {"water", "W", 0, 12.3, 7.77},
        {"water at its limit", "W", 0, 0, 0},
        {"hot water at the highest temperature", "W", 0, 150, 140},
        {"SE below its freezing point", "SE", 30, -20, -20},
        {"SE just above the freezing curve", "SE", 22.5, -10.55, -10.55},
        {"SE warm", "SE", 30, 47.13, 33.01},
        {"SP", "SP", 38, 8.9, 14.27},
        {"other code", "X", 35, 5.5, 9.1},
        {"SE beyond its concentrations", "SE", 400, 20, 20},
    };
    // One model serves all the cases, so its table has to be replaced whenever the medium or
    // concentration changes; a stale one would show up as wrong values.
    TModel m;
    for (const Case &c : cases) {
        TEingabeDaten e;
        e.MEDITYPE = c.meditype;
        e.GCONC = c.gconc;
        e.MEDON = c.medon;
        e.MEDOFF = c.medoff;
        const TMEDIUMDATEN direct = STOFFWERTECLARIANT2(e);
        const TMEDIUMDATEN d = GETMEDIUMDATEN(m, e, false);
        // Must come before the check on COOLANT: this code makes no query, and the model may still
        // hold the table of the preceding case.
        if (std::string(c.meditype) == "X") {
            EXPECT_EQ(d.RHOM, 0.0) << "no library query for other codes";
            continue;
        }
        ASSERT_TRUE(m.COOLANT) << c.what;
        // These four are compared without tolerance, unlike the five properties below, so an
        // interpolated freezing or boiling point would not pass.
        EXPECT_EQ(d.FEHLER, direct.FEHLER) << c.what;
        EXPECT_EQ(d.KONZM, direct.KONZM) << c.what;
        EXPECT_EQ(d.TERST, direct.TERST) << c.what;
        EXPECT_EQ(d.TSIED, direct.TSIED) << c.what;
        for (auto f : {&TMEDIUMDATEN::RHOM, &TMEDIUMDATEN::CPM, &TMEDIUMDATEN::NUEM,
                       &TMEDIUMDATEN::LAMM, &TMEDIUMDATEN::PRM}) {
            if (COOLANTREFUSED(direct.*f))
                EXPECT_EQ(d.*f, direct.*f) << c.what;
            else
                EXPECT_NEAR(d.*f, direct.*f, 1e-4 * std::fabs(direct.*f)) << c.what;
        }
    }
}

TEST(CoolantTable, ModelKeepsOneTableForTheMediumInUse)
{
    TModel m;
    TEingabeDaten e;
    e.MEDITYPE = "SE";
    e.GCONC = 30;
    e.MEDON = 10;
    e.MEDOFF = 5;
    GETMEDIUMDATEN(m, e, false);
    // Only the address is kept, to tell reuse from rebuilding: a table built anew for 40 degC
    // would give the same properties but fail the comparison.
    const TCoolantTable *first = m.COOLANT.get();
    ASSERT_NE(first, nullptr);
    e.MEDON = 40;
    GETMEDIUMDATEN(m, e, false);
    EXPECT_EQ(m.COOLANT.get(), first) << "same medium, same table";
    // A copy of the model shares it.
    const TModel copy = m;
    // Sharing also keeps the first table alive in the copy after the model moves on to another
    // medium.
    EXPECT_EQ(copy.COOLANT.get(), first);
    // Another medium or concentration gets a table of its own.
    e.GCONC = 40;
    const TMEDIUMDATEN d = GETMEDIUMDATEN(m, e, false);
    // Medium code "SE" is tabulated under library identifier "5", and "SP" below under "6". The
    // concentration stays at 40 for the second switch, so the medium alone must be enough to
    // replace the table.
    EXPECT_TRUE(m.COOLANT->Is("5", 40));
    EXPECT_NEAR(d.RHOM, STOFFWERTECLARIANT2(e).RHOM, 1e-4 * d.RHOM);
    e.MEDITYPE = "SP";
    GETMEDIUMDATEN(m, e, false);
    EXPECT_TRUE(m.COOLANT->Is("6", 40));
}

}  // namespace
}  // namespace tw
