#include <gtest/gtest.h>

#include <cmath>

#include "engine/medium.h"
#include "quendal.h"

namespace tw {
namespace {

TEingabeDaten Coil(const std::string &meditype, double gconc, double medon, double medoff)
{
    TEingabeDaten e;
    e.MEDITYPE = meditype;
    e.GCONC = gconc;
    e.MEDON = medon;
    e.MEDOFF = medoff;
    return e;
}

void ExpectRel(double actual, double expected, double rel, const char *what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what;
}

TEST(Medium, BuiltInWaterFormulas)
{
    TModel m;
    const TMEDIUMDATEN d = GETMEDIUMDATEN(m, Coil("xW", 0, 20, 20), false);
    ExpectRel(d.RHOM, 998.076, 1e-9, "rho");
    ExpectRel(d.CPM, 4.1828064, 1e-9, "cp");
    ExpectRel(d.NUEM, 0.999753, 1e-6, "nu");
    ExpectRel(d.LAMM, 0.598667, 1e-6, "lambda");
    ExpectRel(d.PRM, 6.9717, 1e-4, "Pr");
    EXPECT_EQ(d.KONZM, 100);
    EXPECT_EQ(d.TMMAX, 160);
    EXPECT_EQ(d.TME, 20);
    EXPECT_EQ(d.TMA, 20);
    EXPECT_EQ(d.FEHLER, 0);
}

TEST(Medium, BuiltInWaterReferenceTemperature)
{
    TModel m;
    // Row-section temperatures, when set, decide over MEDON/MEDOFF.
    TEingabeDaten e = Coil("xW", 0, 50, 50);
    e.NUMSPLITROW = 2;
    e.MEDON1 = 10;
    e.MEDOFF1 = 4;
    e.MEDON2 = 30;
    // Entering section 1 at 10, leaving it at 4, the far end of section 2
    // at 30: t = (4 + 30) / 2.
    EXPECT_DOUBLE_EQ(GETMEDIUMDATEN(m, e, false).RHOM, GETMEDIUMDATEN(m, Coil("xW", 0, 17, 17), false).RHOM);
    EXPECT_EQ(GETMEDIUMDATEN(m, e, false).TME, 50);

    // The pool: air-volume weighted inlet temperatures of both sides.
    m.NUMCOILSZL = 2;
    m.NUMCOILSAL = 1;
    m.ZLEGARR[1].AIRTON = -10;
    m.ZLEGARR[1].AIRVOLUME = 1000;
    m.ZLEGARR[2].AIRTON = 0;
    m.ZLEGARR[2].AIRVOLUME = 3000;
    m.ALEGARR[1].AIRTON = 22.5;
    m.ALEGARR[1].AIRVOLUME = 500;
    // Supply mean -2.5, exhaust 22.5: t = 10.
    EXPECT_DOUBLE_EQ(GETMEDIUMDATEN(m, Coil("xW", 0, 80, 80), true).RHOM,
                     GETMEDIUMDATEN(m, Coil("xW", 0, 10, 10), false).RHOM);
}

TEST(Medium, LibraryValues)
{
    TModel m;
    struct Case {
        const char *what;
        TEingabeDaten coil;
        double rho, cp, nue, lambda, pr;
    };
    const Case cases[] = {
        {"water 0/0 at 274.15 K", Coil("W", 0, 0, 0), 1000.003271, 4.215051622, 1.7306, 0.564262637, NAN},
        {"SE 34 %", Coil("SE", 34, 20, 20), 1044.1, 3.6504, 2.4579, 0.46221, NAN},
        {"SP 38 %", Coil("SP", 38, 20, 20), 1032.7, 3.7641, 4.0478, 0.42794, NAN},
    };
    for (const Case &c : cases) {
        const TMEDIUMDATEN d = GETMEDIUMDATEN(m, c.coil, false);
        const double rel = std::string(c.what).rfind("water", 0) == 0 ? 1e-9 : 1e-4;
        ExpectRel(d.RHOM, c.rho, rel, c.what);
        ExpectRel(d.CPM, c.cp, rel, c.what);
        if (!std::isnan(c.nue))
            ExpectRel(d.NUEM, c.nue, 1e-4, c.what);
        ExpectRel(d.LAMM, c.lambda, rel, c.what);
        if (!std::isnan(c.pr))
            ExpectRel(d.PRM, c.pr, 1e-4, c.what);
        EXPECT_EQ(d.FEHLER, 0) << c.what;
    }
    // Water is queried with 100 % at (limit + 1 K) and keeps the library's
    // boiling temperature as it comes.
    const TMEDIUMDATEN w = GETMEDIUMDATEN(m, Coil("W", 0, 0, 0), false);
    EXPECT_EQ(w.KONZM, 100);
    EXPECT_EQ(w.RHOM, KT_RHO("1", 274.15, 100));
    EXPECT_EQ(w.NUEM, KT_NUE("1", 274.15, 100) * 1e6);
    EXPECT_EQ(w.TSIED, KT_TB("1", 274.15, 100));
}

// The library is asked at the mean of the medium's inlet and outlet, not at
// either end.
TEST(Medium, LibraryIsAskedAtTheMeanMediumTemperature)
{
    TModel m;
    const struct {
        const char *type, *id;
        double conc, medon, medoff, mean;
    } cases[] = {
        {"W", "1", 0, 4, 12, 8},
        {"SE", "5", 34, 30, 10, 20},
        {"SP", "6", 38, -5, 15, 5},
    };
    for (const auto &c : cases) {
        const double T = c.mean + 273.15;
        const double x = std::string(c.id) == "1" ? 100.0 : c.conc;
        const TMEDIUMDATEN d = GETMEDIUMDATEN(m, Coil(c.type, c.conc, c.medon, c.medoff), false);
        ASSERT_EQ(d.FEHLER, 0) << c.type;
        EXPECT_DOUBLE_EQ(d.RHOM, KT_RHO(c.id, T, x)) << c.type;
        EXPECT_DOUBLE_EQ(d.CPM, KT_CP(c.id, T, x) / 1000.0) << c.type;
        EXPECT_DOUBLE_EQ(d.LAMM, KT_LAMBDA(c.id, T, x)) << c.type;
        EXPECT_DOUBLE_EQ(d.NUEM, KT_NUE(c.id, T, x) * 1e6) << c.type;
        EXPECT_NE(d.RHOM, KT_RHO(c.id, c.medon + 273.15, x)) << c.type;
        EXPECT_EQ(d.TME, c.medon);
        EXPECT_EQ(d.TMA, c.medoff);
    }
    // The built-in water formulas take the same mean.
    EXPECT_DOUBLE_EQ(GETMEDIUMDATEN(m, Coil("xW", 0, 10, 30), false).RHOM,
                     GETMEDIUMDATEN(m, Coil("xW", 0, 20, 20), false).RHOM);
}

TEST(Medium, LibraryTemperatureGuards)
{
    TModel m;
    // Below the freezing point: queried 1 K above it.
    const TMEDIUMDATEN se = GETMEDIUMDATEN(m, Coil("SE", 30, -20, -20), false);
    const double freeze = KT_TFREEZ("5", 20.0, 30);
    ExpectRel(freeze, 257.45, 1e-9, "freezing point SE 30 %");
    EXPECT_EQ(se.RHOM, KT_RHO("5", 258.45, 30));
    EXPECT_EQ(se.CPM, KT_CP("5", 258.45, 30) / 1000);

    // Hot water is kept at the coolant's highest temperature.
    const TMEDIUMDATEN hot = GETMEDIUMDATEN(m, Coil("W", 0, 140, 140), false);
    ExpectRel(hot.RHOM, 933.9920808, 1e-9, "water 140");
    EXPECT_EQ(hot.FEHLER, 0);

    // Just above the freezing curve, where the data have no values yet.
    EXPECT_FALSE(KT_CHECKLIMITS("5", 273.15 - 10.55, 22.5));
    const TMEDIUMDATEN edge = GETMEDIUMDATEN(m, Coil("SE", 22.5, -10.55, -10.55), false);
    for (double v : {edge.RHOM, edge.CPM, edge.NUEM, edge.LAMM, edge.PRM}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_GT(v, 0.0);
    }
    EXPECT_EQ(edge.FEHLER, 0);

    // Outside 10..80 % the library is asked all the same.
    EXPECT_NE(GETMEDIUMDATEN(m, Coil("SP", 5, 20, 20), false).RHOM, 0.0);
}

TEST(Medium, ErrorValuesMarkTheRecordFailed)
{
    TModel m;
    // Far beyond any coolant's concentration range (and every value of the
    // library stub): the record carries the error value, not a property.
    const TMEDIUMDATEN d = GETMEDIUMDATEN(m, Coil("SE", 400, 20, 20), false);
    EXPECT_LE(d.FEHLER, -996);
    EXPECT_GE(d.FEHLER, -998);
    EXPECT_FALSE(MEDIUMFEHLERTEXT(d).empty());
    EXPECT_EQ(MEDIUMFEHLERTEXT(TMEDIUMDATEN{}), "");
}

TEST(Medium, FreezingTemperatureOfTheMainWindowMedium)
{
    ExpectRel(MEDIUMERSTARRTEMP(20, 30, 0), 257.45, 1e-9, "ethylene");
    ExpectRel(MEDIUMERSTARRTEMP(20, 30, 1), 260.15, 1e-9, "propylene");
    ExpectRel(MEDIUMERSTARRTEMP(20, 30, 2), 260.15, 1e-9, "water asks propylene");
    // Int(x * 10 + 0.5) / 10 truncates toward zero: -15.7 shows as -15.6.
    EXPECT_EQ(FREEZINGHINTTEXT(30, 0, ","), "-15,6");
    EXPECT_EQ(FREEZINGHINTTEXT(30, 0, "."), "-15.6");
}

TEST(Medium, FreezingHintForWaterAndErrors)
{
    EXPECT_EQ(FREEZINGHINTTEXT(30, 2, "."), "0");
    // A concentration no coolant has: no number rather than -1271 degC.
    EXPECT_EQ(FREEZINGHINTTEXT(400, 0, "."), "");
}

}  // namespace
}  // namespace tw
