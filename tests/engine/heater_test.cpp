#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/air.h"
#include "engine/areas.h"
#include "engine/error_codes.h"
#include "engine/geometry.h"
#include "engine/heater.h"
#include "engine/heater_driver.h"
#include "engine/temp_diff.h"
#include "heater_test_coils.h"
#include "quendal.h"
#include "tests/engine/poll_bound.h"

namespace tw {
namespace {

using testcoils::ReferenceCoil;
using testcoils::StopAtPoll;

TModel RunningModel()
{
    TModel m;
    m.BERECHNUNGSTOP = false;
    return m;
}

// A record whose every field holds a value no solver writes.
TCoilData SentinelRecord()
{
    TCoilData c;
    for (double *d : {&c.LUFTMASSEEIN, &c.LUFTMASSEAUS, &c.AIRVOLOUT, &c.AIRSPEED, &c.XEIN,
                      &c.XAUS, &c.LUFTTEMPAUS, &c.LUFTFEUCHTEAUS, &c.KONDENSAT, &c.LUFTPA,
                      &c.LUFTPAFEUCHT, &c.LEISTUNG, &c.POWERRES, &c.KWERT, &c.TFLACH, &c.F_SHR,
                      &c.MEDEIN, &c.MEDAUS, &c.MEDMENGE, &c.MEDKPA, &c.MEDSPEED, &c.MEDDENSITY,
                      &c.MEDSPEZCAP, &c.VOLINTERN, &c.FINTHICK, &c.TUBETHICK, &c.GEWICHT,
                      &c.TIEFE, &c.PREIS, &c.CARTER, &c.SDH, &c.SDV, &c.FLACHE, &c.TEMPOBERFLACHE,
                      &c.XOBFLAECH, &c.DELXLDELTLS, &c.ALFAOUTSIDE, &c.TOBFLAECH})
        *d = -12345.0;
    c.SAMMLEREIN = c.SAMMLERAUS = c.NUMSAMMLER = 777;
    c.FEHLER = 777;
    c.TAUSCHERTYP = c.FREONANEIN = c.FREONANAUS = "stale";
    return c;
}

// The sentinel record with only the fields an early return writes taken
// from the result: equal to the result when nothing else was written.
TCoilData EarlyReturnShape(const TCoilData &r)
{
    TCoilData c = SentinelRecord();
    c.POWERRES = r.POWERRES;
    c.AIRSPEED = r.AIRSPEED;
    c.FEHLER = r.FEHLER;
    c.MEDDENSITY = r.MEDDENSITY;
    c.MEDSPEZCAP = r.MEDSPEZCAP;
    c.XEIN = r.XEIN;
    c.LUFTMASSEEIN = r.LUFTMASSEEIN;
    return c;
}

TEST(HeaterHelpers, AreaReserveFactorMatchesOnlyTheExactCodes)
{
    struct Case { const char *geo; int rows; double f; };
    const Case cases[] = {
        {"P3012", 4, 1.1 * 1.045}, {"P4016", 8, 0.97}, {"3012", 8, 1.0}, {"P3512", 6, 1.1 * 0.97},
        {"p3012", 4, 1.1},         {"P2510", 7, 1.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ADAPTFLACHRES(c.geo, c.rows), c.f) << c.geo << " " << c.rows;
    EXPECT_NEAR(ADAPTFLACHRES("P3012", 4), 1.1495, 1e-12);
}

TEST(HeaterHelpers, FinSpacingOfTheSectionHoldingARow)
{
    EXPECT_EQ(ACFINSPACE2(4, 4, 4, 0, 2.0, 2.5, 3.0), 2.0);
    EXPECT_EQ(ACFINSPACE2(5, 4, 4, 0, 2.0, 2.5, 3.0), 2.5);
    EXPECT_EQ(ACFINSPACE2(8, 4, 4, 0, 2.0, 2.5, 3.0), 2.5);
    // The third section's rows are not consulted.
    EXPECT_EQ(ACFINSPACE2(9, 4, 4, 0, 2.0, 2.5, 3.0), 3.0);
}

// The physics every converged heating block must show.
void ExpectHeatingBlockInvariants(const TEingabeDaten &e, const TCoilData &r)
{
    ASSERT_EQ(r.FEHLER, 0);
    EXPECT_EQ(r.F_SHR, 1.0);
    EXPECT_EQ(r.XAUS, r.XEIN);
    EXPECT_EQ(r.KONDENSAT, 0.0);
    EXPECT_EQ(r.POWERRES, 0.0);
    EXPECT_EQ(r.LUFTPAFEUCHT, r.LUFTPA);
    EXPECT_GT(r.LUFTPA, 0.0);
    EXPECT_EQ(r.MEDEIN, e.MEDON);
    EXPECT_LE(e.AIRTON, r.MEDAUS);
    EXPECT_LE(r.MEDAUS, r.MEDEIN);
    EXPECT_LT(e.AIRTON, r.LUFTTEMPAUS);
    EXPECT_LT(r.LUFTTEMPAUS, r.MEDEIN);
    EXPECT_LT(r.LUFTFEUCHTEAUS, e.AIRFON + 1e-9);
    EXPECT_GT(r.LEISTUNG, 0.0);
    EXPECT_GT(r.MEDMENGE, 0.0);

    // Air side: the power heats the inlet mass flow (dry inlet, exact density).
    const double cpl = GETLUFTDATEN(e.AIRTON, e.MEERESHOHE, true).CPL;
    if (e.AIRFON == 0.0 && e.DICHTEEXAKT) {
        EXPECT_NEAR(r.LEISTUNG, r.LUFTMASSEEIN * cpl * (r.LUFTTEMPAUS - e.AIRTON) / 3600.0, 1e-9);
    }

    // Medium side: the same power leaves the medium (properties taken at the
    // first outlet guess, so within a percent).
    const double medium = r.MEDMENGE * r.MEDDENSITY * r.MEDSPEZCAP * (r.MEDEIN - r.MEDAUS) / 3.6;
    EXPECT_NEAR(medium / 1000.0, r.LEISTUNG, 0.01 * r.LEISTUNG);

    // Surface: k times area times the mean temperature difference of the
    // reported temperatures gives the power within the widest band.
    TEingabeDaten rep = e;
    const auto geo = GETGEOMETRYDATA(e.COILGEOMETRY, e.TUBEMAT, e.FINMAT, e.FINTHIK, e.TUBTHIK,
                                     e.FINSPACE, e.MEDON);
    ASSERT_TRUE(geo.has_value());
    if (rep.NUMTUBES == 0)
        rep.NUMTUBES = static_cast<int32_t>(rep.FHEIGHT / 1000.0 / geo->TEILUNGSQ);
    rep.MEDOFF = r.MEDAUS;
    const int rows = static_cast<int>(e.NUMROWS);
    const double theta =
        GETTEMPDIFF(rep, rows, rep.NUMTUBES * rep.NUMROWS / rep.NUMCIRC, r.LUFTTEMPAUS);
    const double ka =
        r.KWERT * WTFLAECHEAUSSENGESAMT(*geo, rep, rows) * theta * rep.FAKTPWRRES;
    EXPECT_LT(std::fabs(1000.0 * r.LEISTUNG - ka), 0.061 * 1000.0 * r.LEISTUNG);
}

TEST(HeaterSolver, ConvergedBlocksBalanceAirMediumAndSurface)
{
    // Down to medium capacity rates below a tenth of the air's, where the 5 %
    // cut of the assumed power fires.
    for (int rows : {2, 4, 8}) {
        for (double q = 0.3; q < 6.05; q += q < 2.0 ? 0.1 : 0.5) {
            TModel m = RunningModel();
            TEingabeDaten e = ReferenceCoil(rows, q);
            e.AIRFON = 0.0;
            TCoilData r;
            BERECHNENERHITZERWASSER(m, true, e, rows, r);
            SCOPED_TRACE("rows " + std::to_string(rows) + " flow " + std::to_string(q));
            ExpectHeatingBlockInvariants(e, r);
            EXPECT_EQ(r.MEDMENGE, q);
        }
    }
}

// Heating blocks balance in a few passes: the assumed power steps by the
// secant (or inside a bracket) after the first damped step; the damped mean
// alone took up to ten. Each pass polls the host twice (its own poll and the
// outlet check's).
TEST(HeaterSolver, BlocksBalanceInFewPasses)
{
    for (int rows : {2, 4, 8}) {
        for (double q : {2.0, 5.0}) {
            TModel m = RunningModel();
            StopAtPoll host(m, -1);
            m.Host = &host;
            TCoilData r;
            BERECHNENERHITZERWASSER(m, true, ReferenceCoil(rows, q), rows, r);
            SCOPED_TRACE("rows " + std::to_string(rows) + " flow " + std::to_string(q));
            ASSERT_EQ(r.FEHLER, 0);
            EXPECT_LE(host.calls, 12);
        }
    }
}

TEST(HeaterSolver, StarvedDeepBlockEndsEitherWay)
{
    // An 8-row block on 0.2 m3/h: the cut and the relaxation may keep
    // crossing; the band widens until it converges or gives up with 45.
    TModel m = RunningModel();
    TEingabeDaten e = ReferenceCoil(8, 0.2);
    TCoilData r = SentinelRecord();
    BERECHNENERHITZERWASSER(m, true, e, 8, r);
    if (r.FEHLER == 0) {
        ExpectHeatingBlockInvariants(e, r);
    } else {
        EXPECT_EQ(r.FEHLER, COIL_NOBALANCE);
        EXPECT_EQ(r, EarlyReturnShape(r));
    }
}

TEST(HeaterSolver, MoistAirAtAltitudeAndFixedOutlet)
{
    TModel m = RunningModel();
    TEingabeDaten e = ReferenceCoil(4, 0.0);
    e.MEDOFF = 5.0;
    e.AIRFON = 90.0;
    e.MEERESHOHE = 800.0;
    TCoilData r;
    BERECHNENERHITZERWASSER(m, true, e, 4, r);
    ExpectHeatingBlockInvariants(e, r);
    EXPECT_EQ(r.MEDAUS, 5.0);  // the outlet is given, the flow follows
}

TEST(HeaterSolver, ResultFieldsOfAConvergedBlock)
{
    TModel m = RunningModel();
    TEingabeDaten e = ReferenceCoil(4, 3.5);
    TCoilData r = SentinelRecord();
    BERECHNENERHITZERWASSER(m, true, e, 4, r);
    ASSERT_EQ(r.FEHLER, 0);
    // Tubes per row follow from the height and the 30 mm pitch.
    EXPECT_NE(r.TAUSCHERTYP.find("40T"), std::string::npos) << r.TAUSCHERTYP;
    EXPECT_EQ(r.TAUSCHERTYP.rfind("P3012 ", 0), 0u) << r.TAUSCHERTYP;
    EXPECT_EQ(r.SAMMLEREIN, r.SAMMLERAUS);
    EXPECT_GT(r.NUMSAMMLER, 0);
    EXPECT_GT(r.MEDKPA, 0.0);
    EXPECT_TRUE(r.FREONANEIN.empty() && r.FREONANAUS.empty());
    EXPECT_NEAR(r.TUBETHICK, 0.35, 1e-12);
    EXPECT_DOUBLE_EQ(r.FINTHICK, 0.1);
    EXPECT_DOUBLE_EQ(r.AIRSPEED, 10000.0 / 1.44 / 3600.0);
    EXPECT_EQ(r.TOBFLAECH, 0.0);
    for (double v : {r.CARTER, r.SDH, r.SDV, r.VOLINTERN, r.GEWICHT, r.TIEFE, r.PREIS})
        EXPECT_EQ(v, 0.0);
    // Raw outer plus inner area: the reserve factor cancels.
    const auto geo = GETGEOMETRYDATA("P3012", "CU", "AL", 0.0, 0.35, 2.5, 15.0);
    TEingabeDaten rep = e;
    rep.NUMTUBES = 40;
    rep.FAKTFLACHRES = 1.2;
    TCoilData r2;
    TModel m2 = RunningModel();
    BERECHNENERHITZERWASSER(m2, true, rep, 4, r2);
    ASSERT_EQ(r2.FEHLER, 0);
    EXPECT_NEAR(r2.FLACHE,
                WTFLAECHEAUSSENGESAMT(*geo, rep, 4) * 1.2 + WTFLAECHEINNENGESAMT(*geo, rep, 4) * 1.2,
                1e-9);
    EXPECT_NEAR(r2.FLACHE, r.FLACHE, 1e-9);
    // The six fields no heating solver writes keep the caller's values.
    for (double v : {r.LUFTMASSEAUS, r.TFLACH, r.TEMPOBERFLACHE, r.XOBFLAECH, r.DELXLDELTLS,
                     r.ALFAOUTSIDE})
        EXPECT_EQ(v, -12345.0);
}

// Heated at constant pressure and humidity ratio, the air keeps its mass and
// expands with its absolute temperature; with the fixed reference density the
// volume stays.
TEST(HeaterSolver, OutletAirVolumeFollowsTheOutletDensity)
{
    const struct {
        bool exact;
        double altitude, humidity;
    } cases[] = {{true, 0.0, 80.0}, {true, 2000.0, 80.0}, {true, 0.0, 0.0}, {false, 0.0, 80.0}, {false, 1500.0, 30.0}};
    for (const auto &c : cases) {
        TModel m = RunningModel();
        TEingabeDaten e = ReferenceCoil(4, 3.5);
        e.DICHTEEXAKT = c.exact;
        e.MEERESHOHE = c.altitude;
        e.AIRFON = c.humidity;
        TCoilData r;
        BERECHNENERHITZERWASSER(m, true, e, 4, r);
        ASSERT_EQ(r.FEHLER, 0) << c.altitude;
        ASSERT_GT(r.LUFTTEMPAUS, e.AIRTON + 10.0);
        const double p = GETLUFTDRUCK(c.altitude);
        EXPECT_NEAR(r.LUFTMASSEEIN, e.AIRVOLUME * GETLUFTDICHTE(e.AIRTON, e.AIRFON, p, c.exact), 1e-9);
        const double expected =
            c.exact ? e.AIRVOLUME * (r.LUFTTEMPAUS + 273.15) / (e.AIRTON + 273.15) : e.AIRVOLUME;
        EXPECT_NEAR(r.AIRVOLOUT, expected, expected * 1e-9) << c.exact << " " << c.altitude;
    }
}

TEST(HeaterSolver, PowerNeverFallsWithMoreRowsOrMoreFlow)
{
    for (double q : {1.0, 2.0, 3.5}) {
        double last = 0.0;
        for (int rows : {2, 4, 8}) {
            TModel m = RunningModel();
            TCoilData r;
            BERECHNENERHITZERWASSER(m, true, ReferenceCoil(rows, q), rows, r);
            ASSERT_EQ(r.FEHLER, 0);
            EXPECT_GT(r.LEISTUNG, last) << "rows " << rows << " flow " << q;
            TModel m2 = RunningModel();
            TCoilData more;
            BERECHNENERHITZERWASSER(m2, true, ReferenceCoil(rows, q * 1.5), rows, more);
            ASSERT_EQ(more.FEHLER, 0);
            EXPECT_GT(more.LEISTUNG, r.LEISTUNG) << "rows " << rows << " flow " << q;
            last = r.LEISTUNG;
        }
    }
}

TEST(HeaterSolver, NoVarnikWidensTheBandOfTheCaseModes)
{
    auto power = [](const std::string &mode, bool noVarnik) {
        TModel m = RunningModel();
        m.FStartUp.NoVarnik = noVarnik;
        TEingabeDaten e = ReferenceCoil(4, 3.5);
        e.CALCMODE = mode;
        TCoilData r;
        BERECHNENERHITZERWASSER(m, true, e, 4, r);
        EXPECT_EQ(r.FEHLER, 0);
        return r.LEISTUNG;
    };
    // Outside the case modes the band starts at 0.01 anyway.
    EXPECT_EQ(power("HRS", true), power("XYZ", false));
    EXPECT_EQ(power("SHRS", false), power("HRS", false));
    EXPECT_NE(power("HRS", false), power("HRS", true));
}

TEST(HeaterSolver, ImpossibleBlocksEndWith44AndThePartialRecord)
{
    struct Case {
        const char *what;
        void (*edit)(TEingabeDaten &);
    };
    const Case cases[] = {
        {"fixed flow, medium at the air inlet", [](TEingabeDaten &e) { e.MEDON = e.AIRTON; }},
        {"fixed flow, medium below the air", [](TEingabeDaten &e) { e.MEDON = e.AIRTON - 1.0; }},
        {"open outlet, medium below the air",
         [](TEingabeDaten &e) { e.QMEDIUM = 0.0; e.MEDON = e.AIRTON - 1.0; }},
        {"open outlet without a drop",
         [](TEingabeDaten &e) { e.QMEDIUM = 0.0; e.MEDOFF = e.MEDON; }},
        {"less than one circuit", [](TEingabeDaten &e) { e.NUMCIRC = 0.5; }},
        {"unknown geometry", [](TEingabeDaten &e) { e.COILGEOMETRY = "X9999"; }},
        {"fixed flow, medium a hair above the air",
         [](TEingabeDaten &e) { e.MEDON = std::nextafter(e.AIRTON, 100.0); }},
    };
    for (const Case &c : cases) {
        TModel m = RunningModel();
        TEingabeDaten e = ReferenceCoil(4, 3.5);
        c.edit(e);
        TCoilData r = SentinelRecord();
        bounds::PollBound guard(m);
        BERECHNENERHITZERWASSER(m, true, e, 4, r);
        EXPECT_TRUE(guard.EndedByItself()) << c.what;
        EXPECT_EQ(r.FEHLER, COIL_IMPOSSIBLE) << c.what;
        EXPECT_EQ(r, EarlyReturnShape(r)) << c.what;
        EXPECT_EQ(r.POWERRES, 0.0);
    }
}

TEST(HeaterSolver, WaterThroughTheLibraryKeepsTheBlockInvariants)
{
    TModel m = RunningModel();
    TEingabeDaten e = ReferenceCoil(4, 3.5);
    e.MEDITYPE = "W";
    TCoilData r = SentinelRecord();
    BERECHNENERHITZERWASSER(m, true, e, 4, r);
    ExpectHeatingBlockInvariants(e, r);
}

// The solver uses nothing of the model but its context: built from parts
// alone, it gives the model's result, counts its solve, resets the action
// code at its polls, fills the coolant table it was handed and leaves at
// the first poll once the stop flag is set.
TEST(HeaterSolver, SolvesOnAContextOfItsOwn)
{
    TEingabeDaten e = ReferenceCoil(4, 3.5);
    e.MEDITYPE = "SE";
    e.GCONC = 30.0;
    TModel m = RunningModel();
    TCoilData expected;
    BERECHNENERHITZERWASSER(m, true, e, 4, expected);
    ASSERT_EQ(expected.FEHLER, 0);

    StopAtPoll host(m, -1);
    bool stop = false;
    std::string action = "MODROWS";
    TWorkCounters counters;
    std::shared_ptr<TCoolantTable> coolant;
    const TRangeArray<double, 1, 11> carter = TModel().CARTER;
    const std::string separator = ".";
    const bool noVarnik = false;
    const TSolverContext ctx(host, stop, action, counters, coolant, carter, separator, noVarnik);
    TCoilData r;
    BERECHNENERHITZERWASSER(ctx, true, e, 4, r);
    EXPECT_EQ(r, expected);
    EXPECT_EQ(counters.COILSOLVES, 1);
    EXPECT_GT(host.calls, 0);
    EXPECT_EQ(action, "EXIT");
    EXPECT_TRUE(coolant != nullptr);

    stop = true;
    const long polls = host.calls;
    TCoilData stopped;
    BERECHNENERHITZERWASSER(ctx, true, e, 4, stopped);
    EXPECT_EQ(host.calls, polls + 1);
    EXPECT_EQ(counters.COILSOLVES, 2);
}

TEST(HeaterSolver, StopAtAnyPollWritesOnlyThePartialRecord)
{
    TModel probe = RunningModel();
    StopAtPoll counter(probe, 0);
    probe.Host = &counter;
    TCoilData full;
    BERECHNENERHITZERWASSER(probe, true, ReferenceCoil(4, 0.6), 4, full);
    ASSERT_EQ(full.FEHLER, 0);
    ASSERT_GT(counter.calls, 3);  // the cut loop polls too

    for (long k = 1; k <= counter.calls; ++k) {
        TModel m = RunningModel();
        StopAtPoll host(m, k);
        m.Host = &host;
        TCoilData r = SentinelRecord();
        BERECHNENERHITZERWASSER(m, true, ReferenceCoil(4, 0.6), 4, r);
        EXPECT_EQ(host.calls, k);
        EXPECT_EQ(r.FEHLER, 0);
        EXPECT_EQ(r, EarlyReturnShape(r)) << "stop at poll " << k;
    }
}


TEST(HeaterSolver, NoInputKeepsAnyRoutineLooping)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *what;
        double TEingabeDaten::*field;
        double value;
    };
    const Case cases[] = {
        {"no length", &TEingabeDaten::FLENGTH, 0.0},
        {"no height", &TEingabeDaten::FHEIGHT, 0.0},
        {"no air", &TEingabeDaten::AIRVOLUME, 0.0},
        {"no rows", &TEingabeDaten::NUMROWS, 0.0},
        {"countless rows", &TEingabeDaten::NUMROWS, 1e12},
        {"rows not a number", &TEingabeDaten::NUMROWS, nan},
        {"medium inlet not a number", &TEingabeDaten::MEDON, nan},
        {"medium inlet infinite", &TEingabeDaten::MEDON, inf},
        {"medium inlet boiling", &TEingabeDaten::MEDON, 1e6},
        {"air inlet not a number", &TEingabeDaten::AIRTON, nan},
        {"air inlet just below the medium", &TEingabeDaten::AIRTON, 14.99},
        {"flow not a number", &TEingabeDaten::QMEDIUM, nan},
        {"huge flow", &TEingabeDaten::QMEDIUM, 1e9},
        {"negative flow", &TEingabeDaten::QMEDIUM, -3.0},
        {"countless circuits", &TEingabeDaten::NUMCIRC, 1e6},
        {"no power factor", &TEingabeDaten::FAKTPWRRES, 0.0},
        {"no area factor", &TEingabeDaten::FAKTFLACHRES, 0.0},
        {"above the air", &TEingabeDaten::MEERESHOHE, 50000.0},
    };
    for (const Case &c : cases) {
        for (int routine = 0; routine < 3; ++routine) {
            TModel m = RunningModel();
            m.AIRMAXTEMP = 22.0;
            m.AIRMINTEMP = -10.0;
            m.NUMCOILSZL = 1;
            TEingabeDaten e = ReferenceCoil(4, 3.5);
            e.*c.field = c.value;
            e.SAIRTON = e.AIRTON;
            m.ZLARR[1] = e;
            TCoilData r;
            bounds::PollBound guard(m);
            if (routine == 0)
                BERECHNENERHITZERWASSER(m, true, e, 4, r);
            else if (routine == 1)
                BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "", 12, false, false, r);
            else
                (void)BERECHNENKVSDRYERHITZER(m, e, e, 1, "AL", "", 7, false, r);
            EXPECT_TRUE(guard.EndedByItself()) << c.what << ", routine " << routine;
        }
    }
}

}  // namespace
}  // namespace tw
