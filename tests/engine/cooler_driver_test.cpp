#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/cooler.h"
#include "engine/cooler_driver.h"
#include "engine/cooler_march.h"
#include "engine/error_codes.h"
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

// Every coil list of the model, for filling and comparing.
TCoilList TModel::*const LISTS[] = {
    &TModel::ZLEGARR,    &TModel::ALEGARR,    &TModel::EFGZLEGARR, &TModel::EFGALEGARR,
    &TModel::EPZLEGARR,  &TModel::EPALEGARR,  &TModel::EPZLEGARRZLONLY,
    &TModel::SZLEGARR,   &TModel::SALEGARR,   &TModel::SEPZLEGARR, &TModel::SEPALEGARR,
    &TModel::SEPZLEGARRZLONLY, &TModel::SDRYZLEGARR, &TModel::SDRYALEGARR,
    &TModel::ZLARR,      &TModel::ALARR};

struct TSnapshot {
    std::vector<TCoilList> lists;
    bool operator==(const TSnapshot &) const = default;
};

TSnapshot Snapshot(const TModel &m)
{
    TSnapshot s;
    for (auto l : LISTS)
        s.lists.push_back(m.*l);
    return s;
}

// A 4-row supply coil in summer, one row section, built-in water 2 m3/h.
TEingabeDaten Coil()
{
    TEingabeDaten e;
    e.CALCMODE = "SHRS";
    e.COILGEOMETRY = "3012";
    e.TUBEMAT = "CU";
    e.TUBTHIK = 0.35;
    e.FINMAT = "AL";
    e.FINTHIK = 0.12;
    e.FINSPACE = e.FINSPACE1 = e.FINSPACE2 = e.FINSPACE3 = 2.5;
    e.MEDITYPE = "xW";
    e.NUMTUBES = 20;
    e.FHEIGHT = 600;
    e.NUMROWS = 4;
    e.NUMSPLITROW = 1;
    e.ROWNUM1 = 4;
    e.NUMCIRC = 10;
    e.FLENGTH = 1000;
    e.AIRVOLUME = 5400;
    e.AIRTON = e.SAIRTON = 28;
    e.AIRFON = e.SAIRFON = 50;
    e.MEDON = 8;
    e.MEDOFF = 14;
    e.QMEDIUM = 2;
    e.FAKTFLACHRES = e.FAKTPWRRES = e.FAKTALFAINN = e.FAKTALFAAUS = 1.0;
    e.DICHTEEXAKT = true;
    e.REALVALUES = 1;
    return e;
}

// Block physics in closed form: an effectiveness per row, a dry air side.
void PhysicsBlock(const TSolverContext &, bool, TEingabeDaten W, int32_t, double, TCoilData &R)
{
    const double cair = W.AIRVOLUME * 1.2 * 1.006 / 3600.0;  // kW/K
    const double cmed = W.QMEDIUM * 1000.0 * 4.19 / 3600.0;
    const double eps = 1.0 - std::exp(-0.3 * W.NUMROWS);
    const double p = eps * std::min(cair, cmed) * (W.AIRTON - W.MEDON);
    R.LEISTUNG = p;
    R.LUFTTEMPAUS = W.AIRTON - p / cair;
    R.LUFTFEUCHTEAUS = W.AIRFON + 1.0;
    R.MEDAUS = W.MEDON + p / cmed;
    R.AIRVOLOUT = W.AIRVOLUME * (273.15 + R.LUFTTEMPAUS) / (273.15 + W.AIRTON);
    R.LUFTPA = 10.0 * W.NUMROWS;
    R.LUFTPAFEUCHT = 12.0 * W.NUMROWS;
    R.KWERT = 30.0;
    R.FLACHE = 5.0 * W.NUMROWS;
    R.KONDENSAT = 0.1 * W.NUMROWS;
    R.F_SHR = 90.0;
    R.MEDSPEED = 0.5;
    R.TOBFLAECH = 0.0;
    R.FEHLER = 0;
}

struct TCall {
    double MEDON, NUMROWS, MAXALFA;
    int32_t CURRENTROWS;
};

class CoolerDriver : public ::testing::Test {
protected:
    CoolerDriver()
    {
        for (auto l : LISTS)
            for (int i = 1; i <= MAXCOILS; ++i) {
                ((*m).*l)[i] = Coil();
                ((*m).*l)[i].COILNAME = "entry " + std::to_string(i);
            }
        m->BERECHNUNGSTOP = false;
        m->AIRMINTEMP = -20;
        m->AIRMAXTEMP = 30;
        m->FAKTORFLACHRES = -4711;
    }

    // The block solver of the next run: SOLVER, with every call recorded.
    TCoolerBlockSolver Recorded(TCoolerBlockSolver solver)
    {
        return [this, solver](const TSolverContext &M, bool p, TEingabeDaten W, int32_t rows, double alfa,
                              TCoilData &R) {
            calls.push_back({W.MEDON, W.NUMROWS, alfa, rows});
            solver(M, p, W, rows, alfa, R);
        };
    }

    // Runs the row-block driver on coil N = 3.
    TCoilData Run(const TEingabeDaten &e, TCoolerBlockSolver solver, double deltaAir = 12,
                  bool addEnergy = false, bool isNorm = false, bool posTol = false,
                  bool woRecovery = false, double maxAlfa = 80)
    {
        TCoilData r;
        m->BERECHNUNGSTOP = false;
        bounds::PollBound guard(*m);
        BERECHNENKVKUEHLERWASSER(*m, e, 3, addEnergy, isNorm, "x ", deltaAir, false, posTol,
                                 woRecovery, maxAlfa, r, Recorded(std::move(solver)));
        EXPECT_TRUE(guard.EndedByItself());
        return r;
    }

    std::unique_ptr<TModel> m = std::make_unique<TModel>();
    std::vector<TCall> calls;
};

// A solver that records the first call and then presses Stop.
TCoolerBlockSolver StopAtFirstCall()
{
    return [](const TSolverContext &M, bool, TEingabeDaten, int32_t, double, TCoilData &) {
        M.BERECHNUNGSTOP = true;
    };
}

TEST(CoolerLayout, RowBlocks)
{
    TEingabeDaten e = Coil();
    e.NUMROWS = 14;
    e.NUMSPLITROW = 2;
    e.ROWNUM1 = 10;
    e.ROWNUM2 = 4;
    EXPECT_EQ(COOLERSUBCOILS(e, 7), (std::vector<int32_t>{4, 4, 2, 4}));
    EXPECT_EQ(COOLERSUBCOILS(e, 3), (std::vector<int32_t>{10, 4}));
    EXPECT_EQ(COOLERSUBCOILS(e, 12), std::vector<int32_t>(7, 2));
    EXPECT_EQ(COOLERSTARTROWS(e, 12), 14);
    EXPECT_EQ(COOLERSTARTROWS(e, 7), 4);
    e.NUMSPLITROW = 0;
    EXPECT_TRUE(COOLERSUBCOILS(e, 7).empty());
    EXPECT_TRUE(COOLERSUBCOILS(e, -1).empty());
    EXPECT_EQ(COOLERSUBCOILS(e, 10).size(), 7u);
    // Drying part: 6 rows in sections of 2 and 4.
    TEingabeDaten d = Coil();
    d.NUMROWS = 6;
    d.NUMSPLITROW = 2;
    d.ROWNUM1 = 2;
    d.ROWNUM2 = 4;
    EXPECT_EQ(COOLERSUBCOILS(d, 10), (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(COOLERSUBCOILS(d, -1), (std::vector<int32_t>{2, 4}));
    // A section without rows has no block.
    d.ROWNUM1 = 0;
    EXPECT_EQ(COOLERSUBCOILS(d, 3), (std::vector<int32_t>{4}));
}

TEST_F(CoolerDriver, RatingPointUsesTwoRowBlocksUnlessAskedForSections)
{
    TEingabeDaten e = Coil();
    e.NUMROWS = 8;
    e.ROWNUM1 = 8;
    Run(e, StopAtFirstCall(), 7, false, true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].NUMROWS, 2);
    calls.clear();
    Run(e, StopAtFirstCall(), -1, false, true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].NUMROWS, 8);
}

TEST_F(CoolerDriver, StartInletOfBlockOne)
{
    m->ROWBLOCKCHAIN = false;  // the block-by-block march's own start
    TEingabeDaten e = Coil();
    e.MEDON = 6;
    e.MEDOFF = 12;
    e.NUMROWS = 6;
    e.NUMSPLITROW = 2;
    e.ROWNUM1 = 4;
    e.ROWNUM2 = 2;
    Run(e, StopAtFirstCall(), 12);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].MEDON, 10.0);  // 6 rows, 2-row blocks
    calls.clear();
    Run(e, StopAtFirstCall(), 7);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].MEDON, 0.0);  // spread over the last section's 2 rows
}

TEST_F(CoolerDriver, NoBlockIsRefused)
{
    TEingabeDaten e = Coil();
    e.NUMSPLITROW = 0;
    const TSnapshot before = Snapshot(*m);
    EXPECT_EQ(Run(e, PhysicsBlock, 7).FEHLER, MARCH_BLOCKUNSETTLED);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Snapshot(*m), before);
    e = Coil();
    e.NUMROWS = 400;
    EXPECT_EQ(Run(e, PhysicsBlock, 12).FEHLER, MARCH_BLOCKUNSETTLED);
    EXPECT_TRUE(calls.empty());
}

TEST(CoolerLimits, WetCoefficientLimit)
{
    EXPECT_EQ(COOLERMAXALFA(false, false, "SHRS", 35, 60, 80), 60);
    EXPECT_EQ(COOLERMAXALFA(false, false, "SHRS", 35, 60, 50), 50);
    EXPECT_EQ(COOLERMAXALFA(false, false, "SHRS", 35, 50, 80), 80);
    EXPECT_EQ(COOLERMAXALFA(false, false, "SHRS", 34.9, 60, 80), 80);
    EXPECT_EQ(COOLERMAXALFA(true, false, "SHRS", 28, 50, 80), 60);
    EXPECT_EQ(COOLERMAXALFA(true, false, "HRS", 22, 40, 80), 60);
    EXPECT_EQ(COOLERMAXALFA(true, true, "SHRS", 28, 50, 80), 80);
    EXPECT_EQ(COOLERMAXALFA(true, true, "SHRS", 36, 70, 80), 60);
}

TEST(CoolerLimits, OneSidedAcceptance)
{
    EXPECT_FALSE(COOLERACCEPTED(7.0, 6.9, 0.5, 1, true));  // Int(42) > Int(41.4)
    EXPECT_TRUE(COOLERACCEPTED(7.0, 7.1, 0.5, 1, true));
    EXPECT_TRUE(COOLERACCEPTED(0.05, -0.1, 0.5, 1, true));  // Int(0.3) <= Int(-0.6): truncation
    EXPECT_TRUE(COOLERACCEPTED(7.0, 6.9, 0.5, 1, false));
    EXPECT_TRUE(COOLERACCEPTED(7.0, 7.55, 0.5, 1, true));  // 1.2 x 0.5
    EXPECT_FALSE(COOLERACCEPTED(7.0, 7.55, 0.5, 1, false));
    EXPECT_TRUE(COOLERACCEPTED(7.0, 7.55, 0.5, 1.2, false));
}

TEST(CoolerLimits, CoilToleranceStaysInsideTheBalanceTolerance)
{
    struct Row {
        int32_t position;
        bool feed;
        double span;  // K between the mean cold and warm air inlets; 0: none set
        double cap;
    };
    // The balances narrow their tolerance by the span's share of 60 K (at
    // most 30-fold), the feed cases' not: a marched coil settled up to half
    // the slider's tolerance off, which a summer case with 11 K between its
    // air inlets could never balance.
    for (const Row r : {Row{1, false, 0, 0.05}, Row{3, false, 0, 0.15}, Row{6, false, 0, 0.3},
                        Row{3, true, 0, 0.3}, Row{6, true, 0, 0.6}, Row{1, false, 11, 0.05 * 11 / 60},
                        Row{3, false, 30, 0.075}, Row{3, false, 90, 0.15}, Row{3, false, 1, 0.005},
                        Row{3, true, 11, 0.3}}) {
        TModel m;
        m.FStartUp.SlRechTol = r.position;
        m.AIRMINTEMP = 5.0;
        m.AIRMAXTEMP = 5.0 + r.span;
        EXPECT_DOUBLE_EQ(COOLERCOILTOLCAP(m, r.feed), r.cap) << r.position << " " << r.feed << " " << r.span;
    }
}

TEST_F(CoolerDriver, BlockThatNeverSettlesFailsAfterFiftyWidenings)
{
    const TSnapshot before = Snapshot(*m);
    auto never = [](const TSolverContext &, bool, TEingabeDaten, int32_t, double, TCoilData &R) {
        R = TCoilData{};
        R.MEDAUS = 1000.0;  // whatever the inlet
    };
    EXPECT_EQ(Run(Coil(), never, 3).FEHLER, MARCH_BLOCKUNSETTLED);
    // One sweep of the joint solution finds no physical block; the
    // block-by-block march then sees the same mismatch three tries running and
    // does not try the widenings, which could not change it, one by one.
    EXPECT_EQ(calls.size(), 1u + 3u);
    EXPECT_EQ(Snapshot(*m), before);
}

TEST_F(CoolerDriver, NonFiniteBlockResultFails)
{
    const TSnapshot before = Snapshot(*m);
    auto nan = [](const TSolverContext &M, bool p, TEingabeDaten W, int32_t rows, double a, TCoilData &R) {
        PhysicsBlock(M, p, W, rows, a, R);
        R.LEISTUNG = std::nan("");
    };
    EXPECT_EQ(Run(Coil(), nan).FEHLER, MARCH_BLOCKUNSETTLED);
    EXPECT_EQ(calls.size(), 2u);  // the joint solution's first block, then the march's
    EXPECT_EQ(Snapshot(*m), before);
}

// Blocks whose medium rise alternates between passes by 10 K: the coil's
// inlet swings by 20 K from pass to pass and never balances.
TCoolerBlockSolver Alternating()
{
    auto pass = std::make_shared<int>(0);
    auto last = std::make_shared<int32_t>(0);
    return [pass, last](const TSolverContext &, bool, TEingabeDaten W, int32_t rows, double, TCoilData &R) {
        if (rows < *last)
            ++*pass;
        *last = rows;
        R = TCoilData{};
        R.LEISTUNG = 1.0;
        R.LUFTTEMPAUS = W.AIRTON;
        R.LUFTFEUCHTEAUS = W.AIRFON;
        R.AIRVOLOUT = W.AIRVOLUME;
        R.MEDAUS = W.MEDON + 3.0 + (*pass % 2 ? 10.0 : 0.0);
    };
}

std::vector<double> DistinctLimits(const std::vector<TCall> &calls)
{
    std::vector<double> v;
    for (const TCall &c : calls)
        if (v.empty() || v.back() != c.MAXALFA)
            v.push_back(c.MAXALFA);
    return v;
}

TEST_F(CoolerDriver, SummerCoilLowersTheWetLimitBeforeGivingUp)
{
    m->AIRMINTEMP = -1e9;
    m->AIRMAXTEMP = 1e9;
    TEingabeDaten e = Coil();
    e.SAIRTON = 100;
    e.MEDON = 10;
    e.MEDOFF = 20;
    const TCoilData r = Run(e, Alternating());
    EXPECT_EQ(r.FEHLER, COOLER_NOBALANCEDMEDIA);
    EXPECT_EQ(DistinctLimits(calls), (std::vector<double>{80, 70, 60, 50, 40}));
    EXPECT_EQ(m->SZLEGARR[3].FEHLER, COOLER_NOBALANCEDMEDIA);
    EXPECT_EQ(m->SZLEGARR[3].FEHLERTEXT, "Impossible to find balanced media data");
    EXPECT_EQ(m->ALARR[3].FEHLER, 0);
}

TEST_F(CoolerDriver, WinterCoilGivesUpAtOnce)
{
    m->AIRMINTEMP = -1e9;
    m->AIRMAXTEMP = 1e9;
    TEingabeDaten e = Coil();
    e.CALCMODE = "HRS";
    e.AIRTON = 100;
    e.MEDON = 10;
    e.MEDOFF = 20;
    const TCoilData r = Run(e, Alternating());
    EXPECT_EQ(r.FEHLER, COOLER_NOBALANCEDMEDIA);
    EXPECT_EQ(DistinctLimits(calls), (std::vector<double>{80}));
    EXPECT_EQ(m->ALARR[3].FEHLER, COOLER_NOBALANCEDMEDIA);
    EXPECT_EQ(m->ALARR[3].FEHLERTEXT, "Impossible to find balanced media data");
    EXPECT_EQ(m->SZLEGARR[3].FEHLER, 0);
}

TEST_F(CoolerDriver, FeedCaseWithoutBalanceEnds)
{
    m->AIRMINTEMP = -1e9;
    m->AIRMAXTEMP = 1e9;
    TEingabeDaten e = Coil();
    e.SAIRTON = 100;
    e.MEDON = 10;
    e.MEDOFF = 20;
    const TSnapshot before = Snapshot(*m);
    const TCoilData r = Run(e, Alternating(), 12, true);
    EXPECT_TRUE(r.FEHLER == MARCH_TOOMANYPASSES || r.FEHLER == COOLER_NOBALANCEDMEDIA) << r.FEHLER;
    if (r.FEHLER == MARCH_TOOMANYPASSES) {
        EXPECT_EQ(Snapshot(*m), before);
    }
}

// A coil whose medium leaves within a hair of its air (a tiny medium flow,
// each block taking its medium to 0.25 % of the air): block 1 needs its
// inlet kelvins below the estimated outlet, block 2 one far colder than the
// cold side, so every pass is abandoned and the estimate, raised past the
// air, is held 0.01 K below it. The same pass then followed a thousand times
// in each call; it now ends as a coil that cannot be balanced.
TEST_F(CoolerDriver, AbandonedPassHeldBelowTheAirEnds)
{
    m->ROWBLOCKCHAIN = false;  // the block-by-block march's own rule
    auto saturating = [](const TSolverContext &, bool, TEingabeDaten W, int32_t, double, TCoilData &R) {
        R = TCoilData{};
        R.MEDAUS = W.AIRTON - (W.AIRTON - W.MEDON) * std::exp(-3.0 * W.NUMROWS);
        R.LEISTUNG = 0.01;
        R.LUFTTEMPAUS = W.AIRTON;
        R.LUFTFEUCHTEAUS = W.AIRFON;
        R.AIRVOLOUT = W.AIRVOLUME;
    };
    TEingabeDaten e = Coil();
    e.CALCMODE = "HRS";
    e.AIRTON = 23.1;
    e.MEDON = 14.6;
    e.MEDOFF = 30;  // above the air: the march starts 1 K below it
    e.NUMROWS = e.ROWNUM1 = 6;
    const TCoilData r = Run(e, saturating, 12);
    EXPECT_EQ(r.FEHLER, COOLER_NOBALANCEDMEDIA);
    EXPECT_EQ(m->ALARR[3].FEHLERTEXT, "Impossible to find balanced media data");
    EXPECT_LT(calls.size(), 100u);
}

// A winter coil handed a medium no colder than its air (its air enters below
// the loop's low leg) cannot cool that air: it passes air and medium through,
// with or without a heat feed in the loop. With the feed it was marched, met
// its inlet only within the coil tolerance, and stated a heat its medium
// never took (0.06 kW against 0.04 kW over 0.012 K).
TEST_F(CoolerDriver, WinterCoilHandedAMediumAtItsAirPassesThrough)
{
    auto cooling = [](const TSolverContext &, bool, TEingabeDaten W, int32_t, double, TCoilData &R) {
        R = TCoilData{};
        R.MEDAUS = W.AIRTON - (W.AIRTON - W.MEDON) * std::exp(-0.5 * W.NUMROWS);
        R.LEISTUNG = 0.1 * (R.MEDAUS - W.MEDON);
        R.LUFTTEMPAUS = W.AIRTON - 0.5 * (R.MEDAUS - W.MEDON);
        R.LUFTFEUCHTEAUS = W.AIRFON;
        R.AIRVOLOUT = W.AIRVOLUME;
    };
    const struct {
        bool feed;
        TCoilList TModel::*target;
    } cases[] = {{false, &TModel::ALARR}, {true, &TModel::EPALEGARR}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.feed ? "heat feed" : "no feed");
        calls.clear();
        m->AIRMINTEMP = 5;
        m->AIRMAXTEMP = 17.6;
        TEingabeDaten e = Coil();
        e.CALCMODE = "HRS";
        e.AIRTON = 17.6;
        e.MEDON = 17.64;
        e.MEDOFF = 17.0;
        const TCoilData r = Run(e, cooling, 12, c.feed);
        ASSERT_EQ(r.FEHLER, 0);
        EXPECT_EQ(r.LEISTUNG, 0.0);
        EXPECT_EQ(r.MEDAUS, e.MEDON);
        EXPECT_EQ(r.LUFTTEMPAUS, e.AIRTON);
        EXPECT_EQ(((*m).*c.target)[3].PWR1, 0.0);
        EXPECT_TRUE(calls.empty());
    }
}

// Where the results go, and whose row sections split them.
struct TTargetCase {
    const char *mode;
    bool addEnergy, woRecovery;
    TCoilList TModel::*target, TModel::*sections;
};

// The block inlets and the outlet estimate move by secant steps: a coil
// balances in few block solves, within its tolerance.
TEST_F(CoolerDriver, BalancesInFewBlockSolves)
{
    struct Case {
        int rows;
        double deltaAir, medoff;
    };
    const Case cases[] = {{4, 12, 14}, {4, 3, 14}, {8, 12, 14}, {8, 7, 20}, {4, 12, 9}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, span " + std::to_string(c.deltaAir));
        TEingabeDaten e = Coil();
        e.NUMROWS = e.ROWNUM1 = c.rows;
        e.MEDOFF = c.medoff;
        calls.clear();
        const TCoilData r = Run(e, PhysicsBlock, c.deltaAir);
        ASSERT_EQ(r.FEHLER, 0);
        EXPECT_LE(std::fabs(r.MEDEIN - e.MEDON), COOLERCOILTOLCAP(*m, false));
        EXPECT_LT(calls.size(), 10u * c.rows);
    }
}

// An outlet estimate above the coil's air inlet: block 1 cannot reach it
// with its inlet below the air, so the estimate starts below the air.
TEST_F(CoolerDriver, OutletEstimateAboveTheAirInletStartsBelowIt)
{
    for (double medoff : {28.5, 31.0, 40.0}) {
        TEingabeDaten e = Coil();  // air 28 degC
        e.MEDOFF = medoff;
        calls.clear();
        const TCoilData r = Run(e, PhysicsBlock, 12);
        ASSERT_EQ(r.FEHLER, 0) << medoff;
        EXPECT_LT(r.MEDAUS, 28.0) << medoff;
        EXPECT_LE(std::fabs(r.MEDEIN - e.MEDON), COOLERCOILTOLCAP(*m, false)) << medoff;
        EXPECT_LT(calls.size(), 200u) << medoff;
    }
}

TEST_F(CoolerDriver, ResultsGoIntoTheNamedEntryOnly)
{
    const TTargetCase cases[] = {
        {"SHRS", true, true, &TModel::SEPZLEGARRZLONLY, &TModel::ZLEGARR},
        {"HRS", true, false, &TModel::EPALEGARR, &TModel::ALEGARR},
        {"HRS", false, false, &TModel::ALARR, &TModel::ALARR},
        {"SHRS", true, false, &TModel::SEPZLEGARR, &TModel::ZLEGARR},
        {"SHRS", false, false, &TModel::SZLEGARR, &TModel::ZLEGARR},
    };
    for (const TTargetCase &c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.addEnergy ? " feed" : "") + (c.woRecovery ? " only" : ""));
        TSnapshot before = Snapshot(*m);
        // The section list splits the 4 rows 2 + 2; the record computed has one section.
        TEingabeDaten &src = ((*m).*c.sections)[3];
        src.NUMSPLITROW = 2;
        src.ROWNUM1 = 2;
        src.ROWNUM2 = 2;
        before = Snapshot(*m);
        TEingabeDaten e = Coil();
        e.CALCMODE = c.mode;
        e.PWR3 = 99;  // the record's own values are never distributed
        const TCoilData r = Run(e, PhysicsBlock, 12, c.addEnergy, false, false, c.woRecovery);
        ASSERT_EQ(r.FEHLER, 0);
        TSnapshot after = Snapshot(*m);
        const TEingabeDaten &t = ((*m).*c.target)[3];
        EXPECT_GT(t.PWR1, 0.0);
        EXPECT_GT(t.PWR2, 0.0);
        EXPECT_EQ(t.PWR3, 0.0);
        EXPECT_NEAR(t.PWR1 + t.PWR2, r.LEISTUNG, 1e-12 * r.LEISTUNG);
        EXPECT_EQ(t.AIRTON2, t.AIRTOFF1);
        EXPECT_EQ(t.MEDOFF2, t.MEDON1);
        EXPECT_EQ(t.MEDOFF1, r.MEDAUS);
        EXPECT_EQ(t.AIRPA1, 20.0);
        EXPECT_EQ(t.KONDENSAT2, 0.2);
        // Everything but the target entry is as before.
        for (std::size_t l = 0; l < std::size(LISTS); ++l)
            if (LISTS[l] == c.target)
                after.lists[l][3] = before.lists[l][3];
        EXPECT_EQ(after, before);
        src.NUMSPLITROW = 1;
        src.ROWNUM1 = 4;
        src.ROWNUM2 = 0;
        ((*m).*c.target)[3] = Coil();
        ((*m).*c.target)[3].COILNAME = "entry 3";
    }
}

TEST_F(CoolerDriver, SectionWithoutRowsPassesAirAndMediumThrough)
{
    TEingabeDaten &t = m->SZLEGARR[3];
    m->ZLEGARR[3].NUMSPLITROW = 3;
    m->ZLEGARR[3].ROWNUM1 = 2;
    m->ZLEGARR[3].ROWNUM2 = 0;
    m->ZLEGARR[3].ROWNUM3 = 2;
    t.KWERT2 = t.AIRPA2 = t.PWR2 = 99;
    const TCoilData r = Run(Coil(), PhysicsBlock);
    ASSERT_EQ(r.FEHLER, 0);
    EXPECT_EQ(t.PWR2, 0.0);
    EXPECT_EQ(t.KWERT2, 0.0);
    EXPECT_EQ(t.AIRPA2, 0.0);
    EXPECT_EQ(t.AIRTON2, t.AIRTOFF1);
    EXPECT_EQ(t.AIRTOFF2, t.AIRTOFF1);
    EXPECT_EQ(t.AIRVOLOFF2, t.AIRVOLOFF1);
    EXPECT_EQ(t.AIRTON3, t.AIRTOFF2);
    EXPECT_EQ(t.MEDOFF2, t.MEDON1);
    EXPECT_EQ(t.MEDON2, t.MEDOFF2);
    EXPECT_EQ(t.MEDOFF3, t.MEDON2);
    EXPECT_NEAR(t.PWR1 + t.PWR3, r.LEISTUNG, 1e-12 * r.LEISTUNG);
}

TEST_F(CoolerDriver, StopAtAnyPollLeavesTheListsUntouched)
{
    TEingabeDaten e = Coil();
    StopAtPoll counter(*m, -1);
    m->Host = &counter;
    m->CHAINSTARTS.clear();
    ASSERT_EQ(Run(e, PhysicsBlock).FEHLER, 0);
    const int polls = counter.calls;
    ASSERT_GT(polls, 3);
    // Every early poll, then a sample across the run.
    for (int k = 1; k <= polls; k += k < 40 ? 1 : 17) {
        m->CHAINSTARTS.clear();  // each run as the first of its case
        for (auto l : LISTS)
            ((*m).*l)[3] = Coil();
        const TSnapshot before = Snapshot(*m);
        StopAtPoll host(*m, k);
        m->Host = &host;
        m->BERECHNUNGSTOP = false;
        const TCoilData r = Run(e, PhysicsBlock);
        EXPECT_EQ(r.FEHLER, 0);
        EXPECT_EQ(Snapshot(*m), before) << "stop at poll " << k;
    }
    m->Host = &NullHost();
}

TEST_F(CoolerDriver, StopInsideTheSolverEndsTheDriver)
{
    const TSnapshot before = Snapshot(*m);
    auto stopping = [](const TSolverContext &M, bool p, TEingabeDaten W, int32_t rows, double a, TCoilData &R) {
        PhysicsBlock(M, p, W, rows, a, R);
        M.BERECHNUNGSTOP = true;
    };
    EXPECT_EQ(Run(Coil(), stopping).FEHLER, 0);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Snapshot(*m), before);
}

TEST_F(CoolerDriver, WinterExhaustCoil)
{
    TEingabeDaten e = Coil();
    e.CALCMODE = "HRS";
    e.NUMROWS = 8;
    e.NUMSPLITROW = 2;
    e.ROWNUM1 = 4;
    e.ROWNUM2 = 4;
    e.AIRTON = 22;
    e.AIRFON = 40;
    e.MEDON = 0;
    e.MEDOFF = 10;
    e.QMEDIUM = 2;
    m->ALARR[3] = e;
    m->AIRMINTEMP = -10;
    m->AIRMAXTEMP = 22;
    TCoilData r;
    bounds::PollBound guard(*m);
    BERECHNENKVKUEHLERWASSER(*m, e, 3, false, false, "winter ", 32, false, false, false, 80, r);
    EXPECT_TRUE(guard.EndedByItself());
    ASSERT_EQ(r.FEHLER, 0);
    const TEingabeDaten &t = m->ALARR[3];
    EXPECT_EQ(t.FEHLER, 0);
    EXPECT_NEAR(t.PWR1 + t.PWR2 + t.PWR3, r.LEISTUNG, 1e-12 * r.LEISTUNG);
    EXPECT_GT(t.PWR1, 0.0);
    EXPECT_GT(t.PWR2, 0.0);
    EXPECT_EQ(t.AIRTON2, t.AIRTOFF1);
    EXPECT_EQ(t.MEDOFF2, t.MEDON1);
    EXPECT_EQ(t.MEDOFF1, r.MEDAUS);
    EXPECT_EQ(t.AIRTON1, 22.0);
    EXPECT_EQ(r.LUFTTEMPAUS, t.AIRTOFF2);
    // Half the balance tolerance (position 3: 0.3 K), not the coil's 0.5 K.
    EXPECT_LE(std::fabs(r.MEDEIN - e.MEDON), 0.15);
    EXPECT_LE(t.AIRFOFF2, 100.0);
    const double medium = 2.0 / 3600.0 * 1000.0 * 4.19 * (r.MEDAUS - r.MEDEIN);
    EXPECT_NEAR(medium, r.LEISTUNG, 0.025 * r.LEISTUNG);
    EXPECT_DOUBLE_EQ(m->FAKTORFLACHRES, 1.0 * 1.0);  // "3012" without the P, 8 rows
}

}  // namespace
}  // namespace tw
