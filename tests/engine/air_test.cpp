#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/air.h"

namespace tw {
namespace {

void ExpectRel(double actual, double expected, double rel, const std::string &what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what;
}

TEST(Air, Examples)
{
    ExpectRel(GETSATTDRUCK(-10), 2.59902865, 1e-8, "ice");
    ExpectRel(GETSATTDRUCK(0), 6.11153571, 1e-8, "0 degC takes the ice formula");
    ExpectRel(GETSATTDRUCK(20), 23.3880370, 1e-8, "water");
    ExpectRel(GETSATTDRUCK(100), 1014.18717, 1e-8, "water at 100");
    ExpectRel(GETSATTDRUCK(100.0001), 1013.36357, 1e-8, "fit above 100");

    EXPECT_EQ(GETLUFTDRUCK(0), 1013.25);
    EXPECT_NEAR(GETLUFTDRUCK(1000), 898.75, 0.01);

    const double x = XLUFT(1013.25, GETSATTDRUCK(20), 50);
    ExpectRel(x, 0.00726214586, 1e-8, "x");
    const TLUFTDATEN d = GETLUFTDATEN(20, 0, true);
    ExpectRel(GETENTHALPIE(d.CPL, 20, x), 38.5555115, 1e-8, "h");
    ExpectRel(d.CPL, 1.006536, 1e-6, "cp");
    ExpectRel(d.NUEL, 15.3637, 1e-5, "nu");
    ExpectRel(d.LAML, 0.025513, 1e-4, "lambda");
    ExpectRel(d.PRANTL, 0.729696256, 1e-8, "Pr");
    EXPECT_EQ(d.TEMPBEZUG, 20);

    // Not exact: dry air at 20 degC whatever the state, at the given pressure.
    EXPECT_NEAR(GETLUFTDICHTE(-30, 90, 1013.25, false), 1.2039, 1e-4);
    EXPECT_NEAR(GETLUFTDICHTE(0, 0, 1013.25, true), 1.2920, 1e-4);
    // The polynomials follow TBEZUG even with the density at 20 degC.
    EXPECT_EQ(GETLUFTDATEN(-10, 0, false).RHOL, GETLUFTDATEN(20, 0, false).RHOL);
    EXPECT_NE(GETLUFTDATEN(-10, 0, false).CPL, GETLUFTDATEN(20, 0, false).CPL);

    // A degree of saturation, not a relative humidity: 20 degC / 50 % gives 49.
    EXPECT_EQ(GETRELHUMID(20, 50, 20, 0), 49);
    EXPECT_EQ(GETRELHUMID(20, 50, 5, 0), 134);
    EXPECT_EQ(GETRELHUMID(-10, 80, -5, 0), 52);
}

struct Row {
    double t, rh, alt, psat, p, W, h, rho, satM5, satP5;
};

std::vector<Row> ReadReference()
{
    std::ifstream in(std::string(TARNWELL_TEST_DATA) + "/psychrolib_air.csv");
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string cell;
        std::vector<double> v;
        while (std::getline(ss, cell, ','))
            v.push_back(cell.empty() ? std::nan("") : std::stod(cell));
        if (v.size() == 9)
            v.push_back(std::nan(""));  // no t + 5 column
        rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
    }
    return rows;
}

// The Hyland-Wexler pressures and the standard atmosphere are the same
// formulas; the rest differs on purpose: the humidity ratio uses 0.62198
// (psychrolib 0.621945), the enthalpy a temperature-dependent cp of dry air
// and 1.805 for vapour (psychrolib 1.006 and 1.86), and the density rounds
// the gas constants.
TEST(Air, AgreesWithPsychrolib)
{
    const std::vector<Row> rows = ReadReference();
    ASSERT_GT(rows.size(), 200u);
    for (const Row &r : rows) {
        const std::string at = "t=" + std::to_string(r.t) + " rh=" + std::to_string(r.rh) +
                               " alt=" + std::to_string(r.alt);
        ExpectRel(GETSATTDRUCK(r.t), r.psat, 1e-12, "psat " + at);
        ExpectRel(GETLUFTDRUCK(r.alt), r.p, 1e-12, "p " + at);
        const double p = GETLUFTDRUCK(r.alt);
        const double x = XLUFT(p, GETSATTDRUCK(r.t), r.rh);
        ExpectRel(x, r.W, 1e-4, "W " + at);
        const double h = GETENTHALPIE(GETLUFTDATEN(r.t, r.alt, true).CPL, r.t, x);
        EXPECT_NEAR(h, r.h, std::max(0.1, std::fabs(r.h) * 5e-3)) << "h " << at;
        ExpectRel(GETLUFTDICHTE(r.t, r.rh, p, true), r.rho, 1e-3, "rho " + at);
        for (const auto &[t2, sat] : {std::pair{r.t - 5, r.satM5}, std::pair{r.t + 5, r.satP5}}) {
            if (std::isnan(sat) || std::fabs(sat - std::floor(sat) - 0.5) < 1e-6)
                continue;
            EXPECT_EQ(GETRELHUMID(r.t, r.rh, t2, r.alt), std::floor(sat + 0.5)) << "to " << t2 << " " << at;
        }
    }
}

TEST(Air, CoolerOutletCorrection)
{
    TModel m;
    struct Case {
        double ton, fon, toff, foff, pwrfak, richtung, temp, humid;
    };
    const Case cases[] = {
        {22, 40, 5, 95, 0.05, -1, 4.13, 99.533},
        // Towards the inlet the water content follows the line to the inlet
        // state (never above it).
        {22, 40, 5, 95, 0.05, +1, 5.87, 90.693},
        {22, 40, 5, 95, 0.0, +1, 5.03, std::nan("")},
    };
    for (const Case &c : cases) {
        const AIRPDATA a = HXTEMPKUHLER(m, c.ton, c.fon, c.toff, c.foff, c.pwrfak, c.richtung, 1);
        EXPECT_NEAR(a.AIRTEMP, c.temp, 1e-9) << c.pwrfak << " " << c.richtung;
        if (!std::isnan(c.humid)) {
            EXPECT_NEAR(a.AIRHUMID, c.humid, 1e-9) << c.richtung;
        }
    }
    // The humidity is the relative humidity of the new state: air cooled
    // without condensation keeps its water content through the shift (a
    // degree of saturation, or saturation taken at the old outlet, would
    // lose water, and a chained next section would then need a far larger
    // shift to reach its enthalpy).
    {
        const double p = GETLUFTDRUCK(0.0);
        const double xin = XLUFT(p, GETSATTDRUCK(32.0), 40.0);
        const double foff = RELFEUCHTE(p, GETSATTDRUCK(30.969), xin);
        const AIRPDATA a = HXTEMPKUHLER(m, 32.0, 40.0, 30.969, foff, 0.1045, +1, 0);
        EXPECT_NEAR(a.AIRTEMP, 31.089, 1e-9);
        EXPECT_NEAR(XLUFT(p, GETSATTDRUCK(a.AIRTEMP), a.AIRHUMID), xin, 1e-7);
        const AIRPDATA next = HXTEMPKUHLER(m, a.AIRTEMP, a.AIRHUMID, 29.955,
                                           RELFEUCHTE(p, GETSATTDRUCK(29.955), xin), 0.1167, +1, 0);
        EXPECT_NEAR(next.AIRTEMP, 29.955 + 0.15, 0.031);
    }
    // Moved below the dew point the air stays saturated, not above.
    EXPECT_LE(HXTEMPKUHLER(m, 22, 40, 5, 100, 0.5, -1, 1).AIRHUMID, 100.0);

    // The steps accumulate (no multiplication of the step count).
    double accumulated = 5.0;
    for (int i = 0; i < 29; ++i)
        accumulated += 0.03 * -1;
    EXPECT_EQ(HXTEMPKUHLER(m, 22, 40, 5, 95, 0.05, -1, 1).AIRTEMP, accumulated);

    // The altitude comes from the main window's value.
    TModel high;
    high.FStartUp.Value.Edit6 = 2000;
    EXPECT_NE(HXTEMPKUHLER(high, 22, 40, 5, 95, 0.05, -1, 1).AIRHUMID,
              HXTEMPKUHLER(m, 22, 40, 5, 95, 0.05, -1, 1).AIRHUMID);
}

// The fine walk lands inside the last step where the enthalpy meets its
// target: no move without a power change, a shift that follows the power, and
// never beyond the whole-step walk's outlet.
TEST(Air, CoolerOutletCorrectionInsideTheStep)
{
    TModel m;
    const double p = GETLUFTDRUCK(0.0);
    const double cp = GETLUFTDATEN(22.0, 0.0, true).CPL;
    const double hin = GETENTHALPIE(cp, 22.0, XLUFT(p, GETSATTDRUCK(22.0), 40.0));
    const double hout = GETENTHALPIE(cp, 5.0, XLUFT(p, GETSATTDRUCK(5.0), 95.0));
    for (const double richtung : {-1.0, +1.0}) {
        const AIRPDATA none = HXTEMPKUHLERFINE(m, 22, 40, 5, 95, 0.0, richtung);
        EXPECT_NEAR(none.AIRTEMP, 5.0, 1e-12) << richtung;
        double last = 5.0;
        for (const double fak : {0.001, 0.004, 0.02, 0.05}) {
            SCOPED_TRACE(std::to_string(richtung) + " " + std::to_string(fak));
            const AIRPDATA fine = HXTEMPKUHLERFINE(m, 22, 40, 5, 95, fak, richtung);
            const AIRPDATA whole = HXTEMPKUHLER(m, 22, 40, 5, 95, fak, richtung, 1);
            EXPECT_GT((fine.AIRTEMP - last) * richtung, 0.0);
            EXPECT_LE((fine.AIRTEMP - whole.AIRTEMP) * richtung, 1e-12);
            EXPECT_LT(std::fabs(fine.AIRTEMP - whole.AIRTEMP), 0.03 + 1e-12);
            // The enthalpy of the new state is the target within what the
            // humidity's three decimals leave.
            const double h = GETENTHALPIE(cp, fine.AIRTEMP,
                                          XLUFT(p, GETSATTDRUCK(fine.AIRTEMP), fine.AIRHUMID));
            EXPECT_NEAR(h, hout + std::fabs(hin - hout) * fak * richtung, 0.01);
            last = fine.AIRTEMP;
        }
    }
    // Without a span it changes nothing, as the whole-step walk.
    EXPECT_EQ(HXTEMPKUHLERFINE(m, 20, 50, 20, 50, 0.1, +1).AIRTEMP, 20.0);
}

TEST(Air, CoolerOutletCorrectionNeverHangs)
{
    TModel m;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Case {
        const char *what;
        double ton, fon, toff, foff, pwrfak, richtung;
    };
    const Case cases[] = {
        {"no span", 20, 50, 20, 50, 0.1, +1},
        {"infinite factor", 22, 40, 5, 95, inf, +1},
        {"NaN inlet", nan, 40, 5, 95, 0.05, -1},
        {"target out of reach", 22, 40, 5, 95, 1e6, +1},
    };
    for (const Case &c : cases) {
        const AIRPDATA a = HXTEMPKUHLER(m, c.ton, c.fon, c.toff, c.foff, c.pwrfak, c.richtung, 1);
        EXPECT_EQ(a.AIRTEMP, c.toff) << c.what;
        EXPECT_EQ(a.AIRHUMID, c.foff) << c.what;
    }
}

}  // namespace
}  // namespace tw
