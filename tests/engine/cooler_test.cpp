#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/air.h"
#include "engine/cooler.h"
#include "engine/error_codes.h"
#include "engine/medium.h"
#include "tests/engine/poll_bound.h"

namespace tw {
namespace {

// A host whose event pump presses Stop at its k-th call.
class StopAtPoll : public THost {
public:
    StopAtPoll(TModel &m, int k) : m_(m), k_(k) {}
    void PumpEvents() override
    {
        if (++calls == k_)
            m_.BERECHNUNGSTOP = true;
    }
    int calls = 0;

private:
    TModel &m_;
    int k_;
};

// A 2-row block of a "3012" coil, 20 tubes, 600 x 1000 mm, 10 circuits,
// 5400 m3/h, built-in water at 1.5 m3/h.
TEingabeDaten Block(double AIRTON, double AIRFON, double MEDON)
{
    TEingabeDaten e;
    e.CALCMODE = "SHRS";
    e.COILGEOMETRY = "3012";
    e.TUBEMAT = "CU";
    e.TUBTHIK = 0.35;
    e.FINMAT = "AL";
    e.FINTHIK = 0.12;
    e.FINSPACE = 2.5;
    e.FINSPACE1 = 2.5;
    e.MEDITYPE = "xW";
    e.NUMTUBES = 20;
    e.FHEIGHT = 600;
    e.NUMROWS = 2;
    e.NUMSPLITROW = 1;
    e.ROWNUM1 = 2;
    e.NUMCIRC = 10;
    e.FLENGTH = 1000;
    e.AIRVOLUME = 5400;
    e.AIRTON = AIRTON;
    e.AIRFON = AIRFON;
    e.MEDON = MEDON;
    e.MEDOFF = 0;
    e.QMEDIUM = 1.5;
    e.FAKTFLACHRES = 1.0;
    e.FAKTPWRRES = 1.0;
    e.FAKTALFAINN = 1.0;
    e.FAKTALFAAUS = 1.0;
    e.DICHTEEXAKT = true;
    e.REALVALUES = 1;
    return e;
}

// A result record in which every field holds a recognisable value.
TCoilData Sentinel()
{
    TCoilData r;
    double *d[] = {&r.LUFTMASSEEIN, &r.LUFTMASSEAUS, &r.AIRVOLOUT, &r.AIRSPEED, &r.XEIN, &r.XAUS,
                   &r.LUFTTEMPAUS, &r.LUFTFEUCHTEAUS, &r.KONDENSAT, &r.LUFTPA, &r.LUFTPAFEUCHT,
                   &r.LEISTUNG, &r.POWERRES, &r.KWERT, &r.TFLACH, &r.F_SHR, &r.MEDEIN, &r.MEDAUS,
                   &r.MEDMENGE, &r.MEDKPA, &r.MEDSPEED, &r.MEDDENSITY, &r.MEDSPEZCAP, &r.VOLINTERN,
                   &r.FINTHICK, &r.TUBETHICK, &r.GEWICHT, &r.TIEFE, &r.PREIS, &r.CARTER, &r.SDH,
                   &r.SDV, &r.FLACHE, &r.TEMPOBERFLACHE, &r.XOBFLAECH, &r.DELXLDELTLS,
                   &r.ALFAOUTSIDE, &r.TOBFLAECH};
    for (double *p : d)
        *p = -4711.0;
    r.SAMMLEREIN = r.SAMMLERAUS = r.NUMSAMMLER = -4711;
    r.FEHLER = -4711;
    r.TAUSCHERTYP = r.FREONANEIN = r.FREONANAUS = "sentinel";
    return r;
}

// Only the six fields of the set-up steps differ from the sentinel record.
void ExpectOnlySetupFields(const TCoilData &r)
{
    TCoilData expect = Sentinel();
    expect.POWERRES = r.POWERRES;
    expect.FEHLER = r.FEHLER;
    expect.LUFTMASSEEIN = r.LUFTMASSEEIN;
    expect.MEDDENSITY = r.MEDDENSITY;
    expect.MEDSPEZCAP = r.MEDSPEZCAP;
    expect.XEIN = r.XEIN;
    EXPECT_EQ(r, expect);
    EXPECT_EQ(r.POWERRES, 0.0);
    EXPECT_GT(r.LUFTMASSEEIN, 0.0);
    EXPECT_GT(r.MEDDENSITY, 0.0);
}

class CoolerSolver : public ::testing::Test {
protected:
    CoolerSolver() { m->BERECHNUNGSTOP = false; }

    TCoilData Run(const TEingabeDaten &e, double maxAlfa = 0.0)
    {
        TCoilData r = Sentinel();
        bounds::PollBound guard(*m);
        BERECHNENKUEHLERWASSER(*m, true, e, static_cast<int32_t>(e.NUMROWS), maxAlfa, r);
        EXPECT_TRUE(guard.EndedByItself());
        return r;
    }

    std::unique_ptr<TModel> m = std::make_unique<TModel>();
};

// Textbook psychrometrics at sea level.
double Pws(double t) { return 610.94 * std::exp(17.625 * t / (t + 243.04)); }  // Pa
double Xsat(double t, double phi) { return 0.622 * phi * Pws(t) / (101325.0 - phi * Pws(t)); }
// Dry-air mass flow of a volume of moist air at t and phi (%) at sea level, kg/s.
double DryAirMass(double volume, double t, double phi)
{
    return DRYAIRMASS(volume, t, phi, 1013.25, true) / 3600.0;
}
// Heat the air gives up, kW: the dry-air mass times the drop of the enthalpy
// per kg of dry air, less the enthalpy of the condensate leaving at the
// outlet temperature (the program's own moist-air properties).
double AirHeat(double volume, double t, double phi, const TCoilData &r)
{
    const double cp = GETLUFTDATEN(t, 0.0, true).CPL;
    const double xin = XLUFT(1013.25, GETSATTDRUCK(t), phi);
    return DryAirMass(volume, t, phi) * (GETENTHALPIE(cp, t, xin) - GETENTHALPIE(cp, r.LUFTTEMPAUS, r.XAUS) -
                                         (xin - r.XAUS) * CONDENSATECP * r.LUFTTEMPAUS);
}

// Dry blocks balance in a few passes: the assumed power steps by the secant
// (or inside a bracket) after the first relaxation step; relaxation alone
// took eight to eleven passes. Each pass polls the host twice (its own poll
// and the outlet check's).
TEST_F(CoolerSolver, DryBlocksBalanceInFewPasses)
{
    const struct {
        double airton, airfon, medon;
    } blocks[] = {{25, 20, 15}, {25, 40, 10}, {30, 10, 20}};
    for (const auto &b : blocks) {
        StopAtPoll host(*m, -1);
        m->Host = &host;
        const TCoilData r = Run(Block(b.airton, b.airfon, b.medon));
        SCOPED_TRACE(std::to_string(b.airton) + " degC, " + std::to_string(b.airfon) + " %, medium " +
                     std::to_string(b.medon));
        ASSERT_EQ(r.FEHLER, 0);
        EXPECT_LE(host.calls, 15);
    }
    m->Host = &NullHost();
}

TEST_F(CoolerSolver, FewerThanOneTubePerCircuitStopsBeforeTheIteration)
{
    TEingabeDaten a = Block(26, 60, 6);
    a.NUMTUBES = 12;
    a.NUMCIRC = 30;
    TEingabeDaten b = Block(26, 60, 6);
    b.NUMTUBES = 0;
    TEingabeDaten c = Block(26, 60, 6);
    c.NUMCIRC = 0;
    TEingabeDaten d = Block(26, 60, 6);
    d.NUMCIRC = std::nan("");
    for (const TEingabeDaten &e : {a, b, c, d}) {
        const TCoilData r = Run(e);
        EXPECT_EQ(r.FEHLER, COIL_TOOFEWTUBES);
        ExpectOnlySetupFields(r);
    }
}

TEST_F(CoolerSolver, StopAtTheFirstPollWritesOnlyTheSetup)
{
    m->BERECHNUNGSTOP = true;
    const TCoilData r = Run(Block(26, 60, 6));
    EXPECT_EQ(r.FEHLER, 0);
    ExpectOnlySetupFields(r);
}

TEST_F(CoolerSolver, MediumNotColderThanTheAirGivesZeroDuty)
{
    for (double medon : {26.0, 30.0, std::nan("")}) {
        const TCoilData r = Run(Block(26, 60, medon));
        EXPECT_EQ(r.FEHLER, COIL_IMPOSSIBLE);
        EXPECT_EQ(r.LEISTUNG, 0.0);
        EXPECT_EQ(r.KONDENSAT, 0.0);
        EXPECT_EQ(r.LUFTTEMPAUS, 26.0);
        EXPECT_EQ(r.LUFTFEUCHTEAUS, 60.0);
        EXPECT_EQ(r.AIRVOLOUT, 5400.0);
        EXPECT_EQ(r.XAUS, r.XEIN);
        if (!std::isnan(medon)) {
            EXPECT_EQ(r.MEDAUS, medon);
        }
    }
}

TEST_F(CoolerSolver, UnknownGeometryOrMediumIsRefused)
{
    TEingabeDaten a = Block(26, 60, 6);
    a.COILGEOMETRY = "9999";
    TEingabeDaten b = Block(26, 60, 6);
    b.MEDITYPE = "??";  // no properties at all
    TEingabeDaten c = Block(26, 60, 6);
    c.QMEDIUM = 0;
    c.MEDOFF = 6;  // open outlet without a span
    for (const TEingabeDaten &e : {a, b, c})
        EXPECT_EQ(Run(e).FEHLER, COIL_IMPOSSIBLE);
}

TEST_F(CoolerSolver, DryCoilKeepsItsWater)
{
    // Dry air; and a surface above the dew point (26 degC / 60 %: 17.62 degC).
    for (const TEingabeDaten &e : {Block(26, 0, 6), Block(26, 60, 18.5)}) {
        const TCoilData r = Run(e, 40.0);
        ASSERT_EQ(r.FEHLER, 0);
        EXPECT_EQ(r.KONDENSAT, 0.0);
        EXPECT_EQ(r.F_SHR, 100.0);
        EXPECT_EQ(r.XAUS, r.XEIN);
        EXPECT_EQ(r.LUFTPAFEUCHT, r.LUFTPA);
        EXPECT_EQ(r.TOBFLAECH, 0.0);
        EXPECT_EQ(r.ALFAOUTSIDE, -4711.0);  // the wet limit never applies
        EXPECT_GT(r.LEISTUNG, 0.0);
        EXPECT_LT(r.LUFTTEMPAUS, e.AIRTON);
        EXPECT_GT(r.LUFTTEMPAUS, e.MEDON);
        EXPECT_GT(r.MEDAUS, e.MEDON);
        EXPECT_LE(r.LUFTFEUCHTEAUS, 100.0);
        EXPECT_EQ(r.TAUSCHERTYP, "sentinel");
        EXPECT_EQ(r.AIRSPEED, -4711.0);
        // The limit changes nothing on a dry coil.
        TCoilData unlimited = Run(e, 0.0);
        EXPECT_EQ(unlimited, r);
    }
}

TEST_F(CoolerSolver, MediumLimitedDryBlockSettles)
{
    // Much air over a trickle of medium, a few kelvin apart: the medium warms
    // up to the air before the air has given what the surface could take.
    // The bracket's steps crept up to the medium's limit from below, never
    // cut, so the coil never counted as limited by its medium, until the band
    // gave up with 45.
    for (double volume : {20000.0, 44100.0}) {
        for (double flow : {0.3, 0.85}) {
            SCOPED_TRACE(std::to_string(volume) + " m3/h, " + std::to_string(flow) + " m3/h");
            // The first block of a 1680 x 2290 mm coil with 56 tubes on 3 circuits.
            TEingabeDaten e = Block(31.0, 52.0, 27.9);
            e.NUMTUBES = 56;
            e.FHEIGHT = 1680;
            e.FLENGTH = 2290;
            e.NUMCIRC = 3;
            e.FINSPACE = e.FINSPACE1 = 2.1;
            e.MEERESHOHE = 1300;
            e.AIRVOLUME = volume;
            e.QMEDIUM = flow;
            const TCoilData r = Run(e, 150.0);
            ASSERT_EQ(r.FEHLER, 0);
            EXPECT_GT(r.LEISTUNG, 0.0);
            EXPECT_GT(r.MEDAUS, e.MEDON);
            EXPECT_LT(r.MEDAUS, e.AIRTON);
            EXPECT_LT(r.LUFTTEMPAUS, e.AIRTON);
            EXPECT_GT(r.LUFTTEMPAUS, e.MEDON);
        }
    }
}

TEST_F(CoolerSolver, WetCoilCondensesAndBalancesItsEnergy)
{
    const TEingabeDaten e = Block(26, 60, 6);
    const TCoilData r = Run(e);
    ASSERT_EQ(r.FEHLER, 0);
    EXPECT_GT(r.KONDENSAT, 0.0);
    EXPECT_LT(r.F_SHR, 100.0);
    EXPECT_LT(r.XAUS, r.XEIN);
    EXPECT_LE(r.LUFTFEUCHTEAUS, 100.0);
    EXPECT_LT(r.LUFTPA, r.LUFTPAFEUCHT);
    EXPECT_LE(r.LUFTPAFEUCHT, 1.35 * r.LUFTPA * (1 + 1e-12));
    EXPECT_GT(r.ALFAOUTSIDE, 0.0);

    // Air side, textbook: dry-air mass at the inlet, enthalpies per kg of dry
    // air, the condensate leaving at the outlet temperature.
    const double xin = Xsat(26.0, 0.60);
    EXPECT_NEAR(r.XEIN, xin, 0.02 * xin);
    EXPECT_NEAR(AirHeat(5400.0, 26.0, 60.0, r), r.LEISTUNG, 0.01 * r.LEISTUNG);
    // Medium side: water warmed from the inlet to the outlet.
    const double medium = 1.5 / 3600.0 * r.MEDDENSITY * r.MEDSPEZCAP * (r.MEDAUS - r.MEDEIN);
    EXPECT_NEAR(medium, r.LEISTUNG, 0.01 * r.LEISTUNG);
    // Condensate: the water the dry air lost.
    EXPECT_NEAR(r.KONDENSAT, (r.XEIN - r.XAUS) * 3600.0 * DryAirMass(5400.0, 26.0, 60.0),
                0.01 * r.KONDENSAT);
    EXPECT_EQ(r.MEDMENGE, 1.5);
    EXPECT_EQ(r.POWERRES, 0.0);
}

// A whole 6-row coil of 27 tubes, 810 x 1500 mm, 9 circuits, 10 073 m3/h,
// water at 3.09 m3/h: the exhaust coil of a 1 + 1 system as its set-up
// leaves it, fed with chilled water.
TEingabeDaten ChilledWaterCoil(double AIRTON, double AIRFON, double MEDON)
{
    TEingabeDaten e = Block(AIRTON, AIRFON, MEDON);
    e.CALCMODE = "HRS";
    e.TUBTHIK = e.FINTHIK = 0.0;
    e.MEDITYPE = "W";
    e.NUMTUBES = 27;
    e.FHEIGHT = 810;
    e.FLENGTH = 1500;
    e.NUMROWS = 6;
    e.ROWNUM1 = 6;
    e.NUMCIRC = 9;
    e.AIRVOLUME = 10072.8;
    e.QMEDIUM = 3.09313;
    e.CONNDIA = 4;
    e.CONNNUM = 1;
    return e;
}

// Heavily condensing states, where the air could give more than the water can
// take below the air inlet temperature: every one balances, its air-enthalpy
// heat equal to its medium heat.
TEST_F(CoolerSolver, HeavilyCondensingChilledWaterCoilsBalance)
{
    const struct {
        double t, phi;
    } airs[] = {{22, 60}, {24, 60}, {26, 50}, {26, 60}, {28, 50}, {28, 60}, {32, 50}, {32, 60}};
    for (const auto &air : airs) {
        for (const double water : {4.0, 6.0, 8.0, 10.0, 12.0, 14.0}) {
            SCOPED_TRACE(testing::Message() << air.t << " degC / " << air.phi << " %, water " << water);
            const TEingabeDaten e = ChilledWaterCoil(air.t, air.phi, water);
            const TCoilData r = Run(e);
            ASSERT_EQ(r.FEHLER, 0);
            const double heatAir = AirHeat(e.AIRVOLUME, air.t, air.phi, r);
            const double heatMedium = e.QMEDIUM / 3600.0 * r.MEDDENSITY * r.MEDSPEZCAP * (r.MEDAUS - r.MEDEIN);
            EXPECT_NEAR(heatAir, heatMedium, 0.01 * heatMedium);
            EXPECT_NEAR(r.LEISTUNG, heatMedium, 0.01 * heatMedium);
            EXPECT_LT(r.MEDAUS, air.t);
            EXPECT_GT(r.LUFTTEMPAUS, water);
            EXPECT_LT(r.LUFTTEMPAUS, air.t);
            EXPECT_LE(r.LUFTFEUCHTEAUS, 100.0);
            EXPECT_LE(r.XAUS, r.XEIN);
        }
    }
}

TEST_F(CoolerSolver, WetCoefficientLimit)
{
    const TEingabeDaten e = Block(26, 60, 6);
    const TCoilData free = Run(e, 0.0);
    const TCoilData limited = Run(e, 40.0);
    ASSERT_EQ(free.FEHLER, 0);
    ASSERT_EQ(limited.FEHLER, 0);
    EXPECT_LE(limited.ALFAOUTSIDE, 40.0);
    ASSERT_GT(free.ALFAOUTSIDE, 40.0);
    EXPECT_LT(limited.LEISTUNG, free.LEISTUNG);
}

TEST_F(CoolerSolver, OutletNeverSupersaturatedAndHumidityNeverRises)
{
    const double airs[][2] = {{26, 60}, {32, 40}, {22, 95}, {35, 80}, {22, 40}, {-5, 80}};
    for (const auto &a : airs) {
        for (double medon : {-8.0, 2.0, 12.0}) {
            if (medon >= a[0])
                continue;
            const TCoilData r = Run(Block(a[0], a[1], medon), 60.0);
            SCOPED_TRACE(testing::Message() << a[0] << "/" << a[1] << " medium " << medon);
            if (r.FEHLER != 0)
                continue;
            EXPECT_LE(r.LUFTFEUCHTEAUS, 100.0);
            EXPECT_LE(r.XAUS, r.XEIN);
            EXPECT_GE(r.KONDENSAT, 0.0);
            EXPECT_LT(r.LUFTTEMPAUS, a[0]);
            EXPECT_GE(r.LEISTUNG, 0.0);
            EXPECT_LE(r.F_SHR, 100.0);
            if (r.XAUS == r.XEIN) {
                EXPECT_EQ(r.KONDENSAT, 0.0);
            }
        }
    }
}

// Near-saturated air over a medium just below its dew point: the surface
// estimate lies above the dew point, so the coil counts as dry, yet its
// sensible power cools the air below the dew point. It kept all its water
// there (stored as 100 %), and the air's heat with the water it cannot hold
// exceeded the stated power by up to two thirds. It now leaves saturated
// with the stated heat.
TEST_F(CoolerSolver, DryCoilCooledBelowItsDewPointLeavesSaturated)
{
    // Air, the medium 0.8 K below the air's dew point, its flow and the rows.
    const struct {
        double t, phi, q;
        int rows;
    } blocks[] = {{26, 80, 8, 6}, {26, 89, 4, 6}, {26, 95, 4, 4}, {26, 95, 8, 6}};
    for (const auto &b : blocks) {
        TEingabeDaten e = Block(b.t, b.phi, GETTAUPUNKT(b.t, b.phi) - 0.8);
        e.QMEDIUM = b.q;
        e.NUMROWS = e.ROWNUM1 = b.rows;
        const TCoilData r = Run(e, 60.0);
        SCOPED_TRACE(testing::Message() << b.t << "/" << b.phi << ", " << b.q << " m3/h, " << b.rows << " rows");
        ASSERT_EQ(r.FEHLER, 0);
        const double xsat = XLUFT(1013.25, GETSATTDRUCK(r.LUFTTEMPAUS), 100.0);
        EXPECT_LE(r.XAUS, xsat * (1.0 + 1e-9));
        EXPECT_LE(r.LUFTFEUCHTEAUS, 100.0);
        EXPECT_GT(r.KONDENSAT, 0.0);
        EXPECT_NEAR(AirHeat(e.AIRVOLUME, b.t, b.phi, r), r.LEISTUNG, 0.01 * r.LEISTUNG);
    }
}

// A block whose small medium flow limits it: the power is cut until the
// medium leaves below the air. The cut took the medium's properties at the
// outlet assumed before it (the march hands the block an outlet of 0 degC,
// so at first half the inlet), and the iteration ends with the cut: medium
// warmed 10 -> 34 degC, the power exceeded what the medium can take below
// the air by up to 0.7 % (0.35 % here). The stated power is now the
// medium's own heat.
TEST_F(CoolerSolver, PowerCutAtTheMediumsLimitIsTheMediumsHeat)
{
    const struct {
        double t, phi, medon, q;
    } blocks[] = {{34.2, 60, 10, 0.136}, {30, 70, 5, 0.214}, {30, 70, 5, 0.218}, {34.2, 60, 20, 0.136}};
    for (const auto &b : blocks) {
        TEingabeDaten e = Block(b.t, b.phi, b.medon);
        e.QMEDIUM = b.q;
        e.AIRVOLUME = 12000;
        const TCoilData r = Run(e, 60.0);
        SCOPED_TRACE(testing::Message() << b.t << "/" << b.phi << ", medium " << b.medon << ", " << b.q << " m3/h");
        ASSERT_EQ(r.FEHLER, 0);
        ASSERT_LT(r.MEDAUS, b.t);
        TEingabeDaten at = e;
        at.MEDOFF = r.MEDAUS;
        const TMEDIUMDATEN med = GETMEDIUMDATEN(*m, at, false);
        const double medium = b.q / 3600.0 * med.RHOM * med.CPM * (r.MEDAUS - b.medon);
        EXPECT_NEAR(r.LEISTUNG, medium, 0.001 * medium);
    }
}

// Blocks that found no balance: saturated air below 0 degC within a few
// tenths of a kelvin of its medium (the fins were put below the medium that
// cools them, and the air led beyond it), and blocks whose fins sit on the
// inlet air's dew point, where the air's heat jumps between the dry and the
// wet coil. Each now balances in one physical state: its power is its air's
// heat and its medium's, its air leaves no colder than the medium enters.
TEST_F(CoolerSolver, BlocksBelowZeroAndOnTheDewPointBalanceInOneState)
{
    const struct {
        double t, phi, volume, q, medon;
    } blocks[] = {
        {-4.5, 100, 100, 0.2, -4.70228}, {-4.5, 100, 100, 1.5, -4.85379}, {-4.5, 100, 100, 1.5, -5.31833},
        {-4.5, 100, 5400, 0.2, -4.73262}, {-4.5, 60, 1000, 1.5, -10.0},   {25, 40, 1000, 0.2, 1.57525},
        {25, 60, 1000, 0.2, 11.6068},     {14.6, 47, 5400, 0.2, -5.76935},
    };
    for (const auto &b : blocks) {
        SCOPED_TRACE(testing::Message() << b.t << " degC / " << b.phi << " %, " << b.volume << " m3/h, medium "
                                        << b.medon << " degC, " << b.q << " m3/h");
        TEingabeDaten e = Block(b.t, b.phi, b.medon);
        e.AIRVOLUME = b.volume;
        e.QMEDIUM = b.q;
        const TCoilData r = Run(e);
        ASSERT_EQ(r.FEHLER, 0);
        EXPECT_GE(r.LUFTTEMPAUS, b.medon);
        EXPECT_LE(r.LUFTTEMPAUS, b.t);
        const double air = AirHeat(b.volume, b.t, b.phi, r);
        const double medium = b.q / 3600.0 * r.MEDDENSITY * r.MEDSPEZCAP * (r.MEDAUS - b.medon);
        EXPECT_NEAR(r.LEISTUNG, air, 0.01 * air + 1e-4);
        EXPECT_NEAR(r.LEISTUNG, medium, 0.01 * medium + 1e-4);
    }
}

// Seed 173's winter exhaust block: saturated air at 1.8 degC, glycol at
// -15.8 degC, a large flow. An assumed power that put the fins above the air
// (the air then gives no heat) kept the bracket offering that same power
// until the band ran out: no balance, and the case ran to its cycle bound.
TEST_F(CoolerSolver, APowerThatWarmsTheFinsAboveTheAirBoundsTheBracket)
{
    TEingabeDaten e = Block(1.76327, 100.0, -15.7707);
    e.CALCMODE = "HRS";
    e.COILGEOMETRY = "6016";
    e.TUBTHIK = e.FINTHIK = 0.0;
    e.FINSPACE = e.FINSPACE1 = 1.8;
    e.NUMTUBES = 14;
    e.FHEIGHT = 840;
    e.FLENGTH = 1770;
    e.NUMCIRC = 13;
    e.AIRVOLUME = 15360.9;
    e.QMEDIUM = 16.0909;
    e.MEDITYPE = "SE";
    e.GCONC = 44;
    e.MEERESHOHE = 2500;
    const TCoilData r = Run(e);
    ASSERT_EQ(r.FEHLER, 0);
    EXPECT_GE(r.LUFTTEMPAUS, e.MEDON);
    EXPECT_LT(r.LUFTTEMPAUS, e.AIRTON);
    const double medium = e.QMEDIUM / 3600.0 * r.MEDDENSITY * r.MEDSPEZCAP * (r.MEDAUS - e.MEDON);
    EXPECT_NEAR(r.LEISTUNG, medium, 0.01 * medium);
}

TEST_F(CoolerSolver, FrostValueOnlyBelowFreezing)
{
    // Outlet air below 0 degC: the surface temperature is always reported.
    TCoilData r = Run(Block(-5, 80, -8));
    ASSERT_EQ(r.FEHLER, 0);
    ASSERT_LT(r.LUFTTEMPAUS, 0.0);
    EXPECT_LT(r.TOBFLAECH, 0.0);
    // Dry air never: its surface is taken at 0 degC.
    r = Run(Block(-5, 0, -8));
    ASSERT_EQ(r.FEHLER, 0);
    EXPECT_EQ(r.TOBFLAECH, 0.0);
}

// Exhaust air that leaves above 0 degC but condenses on fins below 0 degC:
// the condensate freezes there, so the fin surface is reported.
TEST_F(CoolerSolver, CondensateOnFinsBelowFreezingIsFrost)
{
    TEingabeDaten e = Block(6, 90, -13);
    e.CALCMODE = "HRS";
    e.MEDITYPE = "SE";
    e.GCONC = 30;
    e.AIRVOLUME = 3000;
    const TCoilData r = Run(e);
    ASSERT_EQ(r.FEHLER, 0);
    ASSERT_GT(r.LUFTTEMPAUS, 0.0);
    ASSERT_GT(r.KONDENSAT, 0.0);
    EXPECT_LT(r.TOBFLAECH, 0.0);
}

TEST_F(CoolerSolver, StopAtAnyPollReturnsWithoutError)
{
    for (int k = 1; k <= 12; ++k) {
        StopAtPoll host(*m, k);
        m->Host = &host;
        m->BERECHNUNGSTOP = false;
        const TCoilData r = Run(Block(26, 60, 6));
        EXPECT_EQ(r.FEHLER, 0);
        m->Host = &NullHost();
    }
}

TEST(CoolerSmall, DewPoint)
{
    EXPECT_NEAR(GETTAUPUNKT(20, 50), 9.26, 0.01);
    EXPECT_NEAR(GETTAUPUNKT(26, 60), 17.62, 0.01);
    EXPECT_EQ(GETTAUPUNKT(26, 0), 0.0);
}

TEST(CoolerSmall, CondensationFactor)
{
    EXPECT_EQ(GETKONDFAKTOR(40), 0.77);
    EXPECT_EQ(GETKONDFAKTOR(60), 0.77);
    EXPECT_NEAR(GETKONDFAKTOR(70), 0.8346, 1e-12);
    EXPECT_NEAR(GETKONDFAKTOR(77.03), 0.88, 1e-4);
    EXPECT_EQ(GETKONDFAKTOR(80), 0.88);
    EXPECT_EQ(GETKONDFAKTOR(100), 0.88);
}

// Widenings until the schedule gives up, and relaxations before the first.
int Widenings(double qtol, double limit, int *firstAfter = nullptr)
{
    double VAR_L = 1.0;
    int widenings = 0;
    for (int iter = 1; iter < 100000; ++iter) {
        const double before = qtol;
        if (WIDENTOLERANCE(qtol, VAR_L, limit))
            return widenings;
        if (qtol != before && ++widenings == 1 && firstAfter)
            *firstAfter = iter - 1;
        VAR_L += 0.1;
    }
    return -1;
}

TEST(CoolerSmall, ToleranceSchedule)
{
    int first = 0;
    EXPECT_EQ(Widenings(0.005, 0.1, &first), 10);
    EXPECT_EQ(first, 42);
    EXPECT_EQ(Widenings(0.03, 0.1), 8);
    EXPECT_EQ(Widenings(0.01, 0.06), 5);
    EXPECT_EQ(Widenings(0.001, 0.06), 6);
}

}  // namespace
}  // namespace tw
