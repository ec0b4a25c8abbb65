#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/error_codes.h"
#include "engine/heater.h"
#include "engine/heater_driver.h"
#include "engine/numtext.h"
#include "heater_test_coils.h"
#include "tests/engine/poll_bound.h"

namespace tw {
namespace {

using testcoils::ReferenceCoil;
using testcoils::StopAtPoll;

const char *const NOBALANCE = "Impossible to find balanced media data";

// A block in which every row cools the medium by `drop` K and warms the air
// by 2 K; the other values tell the blocks apart.
THeaterBlockSolver LinearBlock(const double &drop, long *calls = nullptr)
{
    return [&drop, calls](const TSolverContext &, bool, TEingabeDaten e, int32_t cur, TCoilData &r) {
        if (calls)
            ++*calls;
        const double rows = e.NUMROWS;
        r.FEHLER = 0;
        r.MEDAUS = e.MEDON - drop * rows;
        r.LUFTTEMPAUS = e.AIRTON + 2.0 * rows;
        r.LUFTFEUCHTEAUS = e.AIRFON - 5.0;
        r.LEISTUNG = 1.5 * rows;
        r.LUFTPA = 10.0 * rows;
        r.LUFTPAFEUCHT = 11.0 * rows;
        r.KWERT = 30.0 + cur;
        r.FLACHE = 5.0 * rows;
        r.MEDSPEED = 0.5 + cur / 100.0;
        r.AIRVOLOUT = e.AIRVOLUME + 100.0;
        r.KONDENSAT = 0.25;
        r.F_SHR = 1.0;
    };
}

// An 8-row coil in two sections of 4 with medium 40 degC in, air 0 degC in.
TEingabeDaten SplitCoil(const std::string &mode = "HRS")
{
    TEingabeDaten e = ReferenceCoil(8, 2.5);
    e.CALCMODE = mode;
    e.NUMSPLITROW = 2;
    e.ROWNUM1 = 4;
    e.ROWNUM2 = 4;
    e.AIRTON = 0.0;
    e.AIRFON = 60.0;
    e.SAIRTON = 5.0;
    e.SAIRFON = 50.0;
    e.MEDON = 40.0;
    e.MEDOFF = 30.0;
    return e;
}

TModel StubModel()
{
    TModel m;
    m.BERECHNUNGSTOP = false;
    m.AIRMAXTEMP = 60.0;
    m.AIRMINTEMP = 0.0;
    m.NUMCOILSZL = m.NUMCOILSAL = 3;
    return m;
}

// Every per-section result field of section s set to v.
void FillSection(TEingabeDaten &e, int s, double v)
{
    double *f[3][12] = {
        {&e.AIRTON1, &e.AIRFON1, &e.MEDON1, &e.MEDOFF1, &e.MEDSPEED1, &e.AIRTOFF1, &e.AIRFOFF1,
         &e.AIRVOLOFF1, &e.AIRPA1, &e.AIRPAFEUCHT1, &e.FLACHE1, &e.KWERT1},
        {&e.AIRTON2, &e.AIRFON2, &e.MEDON2, &e.MEDOFF2, &e.MEDSPEED2, &e.AIRTOFF2, &e.AIRFOFF2,
         &e.AIRVOLOFF2, &e.AIRPA2, &e.AIRPAFEUCHT2, &e.FLACHE2, &e.KWERT2},
        {&e.AIRTON3, &e.AIRFON3, &e.MEDON3, &e.MEDOFF3, &e.MEDSPEED3, &e.AIRTOFF3, &e.AIRFOFF3,
         &e.AIRVOLOFF3, &e.AIRPA3, &e.AIRPAFEUCHT3, &e.FLACHE3, &e.KWERT3},
    };
    for (double *p : f[s - 1])
        *p = v;
}

// Every list of the model, for "nothing was written" checks.
std::vector<TCoilList> AllLists(const TModel &m)
{
    return {m.ZLEGARR,    m.ALEGARR,    m.EFGZLEGARR, m.EFGALEGARR,      m.EPZLEGARR,
            m.EPALEGARR,  m.SZLEGARR,   m.SALEGARR,   m.SEPZLEGARR,      m.SEPALEGARR,
            m.SDRYZLEGARR, m.SDRYALEGARR, m.ZLARR,    m.ALARR,           m.EPZLEGARRZLONLY,
            m.SEPZLEGARRZLONLY};
}

TEST(HeaterBlocks, BlockSizeFollowsTheAirSpanAndTheSections)
{
    struct Case {
        const char *what;
        int rows, split, r1, r2, r3;
        double deltaair;
        std::vector<int32_t> blocks;
    };
    const Case cases[] = {
        {"4 rows", 4, 1, 4, 0, 0, 7, {4}},
        {"10 rows, 4-row blocks", 10, 1, 10, 0, 0, 7, {4, 4, 2}},
        {"10 rows, 8-row blocks", 10, 1, 10, 0, 0, 3, {8, 2}},
        {"8 + 6, 2-row blocks", 14, 2, 8, 6, 0, 12, {2, 2, 2, 2, 2, 2, 2}},
        {"8 + 6, 4-row blocks", 14, 2, 8, 6, 0, 7, {4, 4, 4, 2}},
        {"span exactly 10", 6, 2, 2, 4, 0, 10, {2, 2, 2}},
        {"span exactly 5", 12, 1, 12, 0, 0, 5, {4, 4, 4}},
        {"finest split", 10, 1, 10, 0, 0, -1, {8, 2}},
        {"no section count", 10, 0, 10, 0, 0, 7, {4, 4, 2}},
        {"empty second section", 8, 2, 8, 0, 0, 3, {8}},
        {"three sections", 16, 3, 6, 2, 8, 3, {6, 2, 8}},
        {"odd rows in 2-row blocks", 5, 1, 5, 0, 0, 12, {2, 2}},
    };
    for (const Case &c : cases) {
        TEingabeDaten e;
        e.NUMROWS = c.rows;
        e.NUMSPLITROW = c.split;
        e.ROWNUM1 = c.r1;
        e.ROWNUM2 = c.r2;
        e.ROWNUM3 = c.r3;
        EXPECT_EQ(HEATERSUBCOILS(e, c.deltaair), c.blocks) << c.what;
    }
}

// The rows of every block the driver hands to the solver, in order.
std::vector<int32_t> BlocksSolved(TEingabeDaten e, bool isnorm, double deltaair)
{
    TModel m = StubModel();
    double drop = 1.0;
    std::vector<int32_t> cum;
    THeaterBlockSolver inner = LinearBlock(drop);
    THeaterBlockSolver spy = [&](const TSolverContext &mm, bool p, TEingabeDaten w, int32_t cur, TCoilData &r) {
        if (cum.empty() || cum.back() < cur)
            cum.push_back(cur);
        inner(mm, p, w, cur, r);
    };
    TCoilData r;
    BERECHNENKVERHITZERWASSER(m, e, 1, false, isnorm, "", deltaair, false, false, r, spy);
    EXPECT_EQ(r.FEHLER, 0);
    std::vector<int32_t> rows;
    for (std::size_t i = 0; i < cum.size(); ++i)
        rows.push_back(cum[i] - (i ? cum[i - 1] : 0));
    return rows;
}

TEST(HeaterDriver, RatingPointsUseTwoRowBlocksUnlessAskedForTheFinestSplit)
{
    TEingabeDaten e = SplitCoil();
    e.NUMROWS = 10;
    e.NUMSPLITROW = 1;
    e.ROWNUM1 = 10;
    e.ROWNUM2 = 0;
    EXPECT_EQ(BlocksSolved(e, true, -1), (std::vector<int32_t>{8, 2}));
    EXPECT_EQ(BlocksSolved(e, true, 3), (std::vector<int32_t>(5, 2)));
    EXPECT_EQ(BlocksSolved(e, false, 3), (std::vector<int32_t>{8, 2}));
}

TEST(HeaterDriver, BlocksAreSummedIntoTheirSections)
{
    TModel m = StubModel();
    TEingabeDaten e = SplitCoil();
    m.ZLARR[2] = e;
    FillSection(m.ZLARR[2], 3, 999.0);
    m.ZLARR[2].PWR3 = 999.0;
    const double drop = 1.0;
    TCoilData r;
    r.TAUSCHERTYP = "kept";
    r.MEDDENSITY = 123.0;
    BERECHNENKVERHITZERWASSER(m, e, 2, false, false, "ZL ", 12, false, false, r,
                              LinearBlock(drop));
    ASSERT_EQ(r.FEHLER, 0);
    const TEingabeDaten &z = m.ZLARR[2];

    // Section 1 from blocks 1-2, section 2 from blocks 3-4.
    EXPECT_EQ(z.AIRTON1, 0.0);
    EXPECT_EQ(z.AIRFON1, 60.0);
    EXPECT_EQ(z.AIRTOFF1, 8.0);
    EXPECT_EQ(z.AIRFOFF1, 50.0);
    EXPECT_EQ(z.AIRTON2, 8.0);
    EXPECT_EQ(z.AIRFON2, 50.0);
    EXPECT_EQ(z.AIRTOFF2, 16.0);
    EXPECT_EQ(z.AIRFOFF2, 40.0);
    EXPECT_EQ(z.PWR1, 6.0);
    EXPECT_EQ(z.PWR2, 6.0);
    EXPECT_EQ(z.AIRPA1, 40.0);
    EXPECT_EQ(z.AIRPAFEUCHT2, 44.0);
    EXPECT_EQ(z.FLACHE1, 20.0);
    EXPECT_EQ(z.KWERT1, (32.0 + 34.0) / 2.0);
    EXPECT_EQ(z.KWERT2, (36.0 + 38.0) / 2.0);
    EXPECT_EQ(z.MEDSPEED1, 0.54);
    EXPECT_EQ(z.AIRVOLOFF1, e.AIRVOLUME + 200.0);
    EXPECT_EQ(z.AIRVOLOFF2, e.AIRVOLUME + 400.0);
    // The medium chain: 8 K over the coil, 4 K per section.
    EXPECT_NEAR(z.MEDON2, 40.0, 0.2);
    EXPECT_NEAR(z.MEDON1, 36.0, 0.2);
    EXPECT_NEAR(z.MEDOFF1, 32.0, 0.2);
    EXPECT_EQ(z.MEDOFF2, z.MEDON1);
    // Section 3 does not exist: no power, nothing else touched.
    EXPECT_EQ(z.PWR3, 0.0);
    EXPECT_EQ(z.AIRTON3, 999.0);
    EXPECT_EQ(z.KWERT3, 999.0);
    EXPECT_EQ(z.MEDOFF3, 999.0);

    // The whole coil.
    EXPECT_EQ(r.LEISTUNG, 12.0);
    EXPECT_EQ(r.LUFTTEMPAUS, 16.0);
    EXPECT_EQ(r.LUFTFEUCHTEAUS, 40.0);
    EXPECT_EQ(r.MEDAUS, z.MEDOFF1);
    EXPECT_EQ(r.MEDEIN, 40.0);
    EXPECT_EQ(r.MEDMENGE, 2.5);
    EXPECT_EQ(r.F_SHR, 1.0);
    for (double v : {r.KONDENSAT, r.LUFTPA, r.LUFTPAFEUCHT, r.POWERRES, r.MEDSPEED, r.MEDKPA,
                     r.KWERT, r.FLACHE})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(r.TAUSCHERTYP, "kept");
    EXPECT_EQ(r.MEDDENSITY, 123.0);
    EXPECT_DOUBLE_EQ(m.FAKTORFLACHRES, 1.045);  // P3012, 8 rows
    // The last progress text shows the coil's inlet deviation.
    EXPECT_EQ(m.FStartUp.PrMess.rfind("ZL ", 0), 0u);
    EXPECT_NE(m.FStartUp.PrMess.find(" [+ 40.00 -> +"), std::string::npos) << m.FStartUp.PrMess;
}

TEST(HeaterDriver, EachCaseWritesItsOwnEntryWithItsOwnSections)
{
    struct Case {
        const char *what;
        std::string mode;
        bool addenergy, worecovery;
        TCoilList TModel::*target, TModel::*source;
        double airin;
    };
    const Case cases[] = {
        {"supply only", "HRS", true, true, &TModel::EPZLEGARRZLONLY, &TModel::ZLEGARR, 0.0},
        {"winter feed", "HRS", true, false, &TModel::EPZLEGARR, &TModel::ZLEGARR, 0.0},
        {"winter", "HRS", false, false, &TModel::ZLARR, &TModel::ZLARR, 0.0},
        {"summer feed", "SHRS", true, false, &TModel::SEPALEGARR, &TModel::ALEGARR, 5.0},
        {"summer", "SHRS", false, false, &TModel::SALEGARR, &TModel::ALEGARR, 5.0},
    };
    for (const Case &c : cases) {
        TModel m = StubModel();
        TEingabeDaten e = SplitCoil(c.mode);
        // Only the source entry knows the split; the target is stale.
        TEingabeDaten whole = e;
        whole.NUMSPLITROW = 1;
        whole.ROWNUM1 = 8;
        whole.ROWNUM2 = 0;
        (m.*c.source)[3] = e;
        if (c.target != c.source)
            (m.*c.target)[3] = whole;
        (m.*c.target)[3].TOBFLAECH = 9999.0;
        (m.*c.target)[3].KONDENSAT1 = 7.0;  // from the case the list was copied from
        TModel before = m;
        const double drop = 1.0;
        TCoilData r;
        BERECHNENKVERHITZERWASSER(m, whole, 3, c.addenergy, false, "", 12, false, c.worecovery,
                                  r, LinearBlock(drop));
        ASSERT_EQ(r.FEHLER, 0) << c.what;
        const TEingabeDaten &t = (m.*c.target)[3];
        EXPECT_EQ(t.PWR1, 6.0) << c.what;
        EXPECT_EQ(t.PWR2, 6.0) << c.what;
        EXPECT_EQ(t.AIRTON1, c.airin) << c.what;
        EXPECT_EQ(t.AIRTON2, c.airin + 8.0) << c.what;
        // The sections' condensate is always the blocks' own.
        EXPECT_EQ(t.KONDENSAT1, 0.5) << c.what;
        EXPECT_EQ(t.KONDENSAT2, 0.5) << c.what;
        EXPECT_EQ(t.TOBFLAECH, c.worecovery ? 0.0 : 9999.0) << c.what;
        // No other list changed.
        (m.*c.target)[3] = (before.*c.target)[3];
        EXPECT_EQ(AllLists(m), AllLists(before)) << c.what;
    }
}

TEST(HeaterDriver, HeatFeedLimitsTheLoopOnlyForAFedCoil)
{
    struct Case { int32_t use; double on; std::string mode; bool addenergy; double maxtemp; };
    const Case cases[] = {
        {0, 0.0, "HRS", true, 60.0},
        {1, 70.0, "HRS", true, 68.0},
        {1, 70.0, "HRS", false, 60.0},
        {1, 70.0, "SHRS", true, 60.0},
    };
    for (const Case &c : cases) {
        TModel m = StubModel();
        m.BERECHNUNGSTOP = true;  // idle: the driver stops at its first poll
        TEingabeDaten e = SplitCoil(c.mode);
        e.USEADDPWR = c.use;
        e.ADDPWRON = c.on;
        TCoilData r;
        BERECHNENKVERHITZERWASSER(m, e, 1, c.addenergy, false, "", 12, false, false, r);
        EXPECT_EQ(m.AIRMAXTEMP, c.maxtemp) << c.use << " " << c.on << " " << c.mode;
    }
}

TEST(HeaterDriver, CoilThatCannotBeBalancedEndsWith101)
{
    // The block drop changes between sweeps, so the shooting never settles.
    TModel m = StubModel();
    TEingabeDaten e = SplitCoil();
    m.ZLARR[1] = e;
    TModel before = m;
    double drop = 0.5;
    int32_t lastcur = 0;
    THeaterBlockSolver inner = LinearBlock(drop);
    THeaterBlockSolver flip = [&](const TSolverContext &mm, bool p, TEingabeDaten w, int32_t cur, TCoilData &r) {
        if (cur < lastcur)
            drop = drop == 0.5 ? 1.5 : 0.5;
        lastcur = cur;
        inner(mm, p, w, cur, r);
    };
    TCoilData r;
    BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "", 7, false, false, r, flip);
    EXPECT_EQ(r.FEHLER, HEATER_NOBALANCE);
    EXPECT_EQ(m.ZLARR[1].FEHLER, HEATER_NOBALANCE);
    EXPECT_EQ(m.ZLARR[1].FEHLERTEXT, NOBALANCE);
    m.ZLARR[1].FEHLER = 0;
    m.ZLARR[1].FEHLERTEXT.clear();
    EXPECT_EQ(AllLists(m), AllLists(before));  // no section results
}

// A coil handed a medium above the warm side's mean air inlet (unequal air
// inlets on that side, one coil carrying most of the loop's medium) balances
// up to its own medium inlet; it used to end with 101 whatever it was handed,
// so the loop could never settle there.
TEST(HeaterDriver, MediumAboveTheWarmSidesMeanAirBalances)
{
    for (const std::string mode : {"HRS", "SHRS"}) {
        TModel m = StubModel();
        m.AIRMAXTEMP = 20.0;
        TEingabeDaten e = SplitCoil(mode);
        m.ZLARR[1] = m.SALEGARR[1] = m.ALEGARR[1] = e;
        const double drop = 1.0;
        TCoilData r;
        BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "", 12, false, false, r, LinearBlock(drop));
        ASSERT_EQ(r.FEHLER, 0) << mode;
        const TEingabeDaten &entry = mode == "HRS" ? m.ZLARR[1] : m.SALEGARR[1];
        EXPECT_EQ(entry.FEHLER, 0) << mode;
        EXPECT_NEAR(entry.MEDON2, 40.0, 1e-9) << mode;  // the coil's inlet, above the warm air
        EXPECT_NEAR(r.MEDAUS, 32.0, 0.1) << mode;
    }
}

// The limit stays the loop's in a feed case, below the feed's supply
// temperature: there a coil handed a medium above it cannot be balanced.
TEST(HeaterDriver, NoStartMarginBelowTheWarmAirEndsWith101)
{
    // The warm side is colder than the medium: every sweep is abandoned
    // until the assumed outlet reaches the limit.
    for (const std::string mode : {"HRS", "SHRS"}) {
        TModel m = StubModel();
        m.AIRMAXTEMP = 20.0;
        m.AIRMINTEMP = 0.0;
        TEingabeDaten e = SplitCoil(mode);
        m.ZLARR[1] = m.SALEGARR[1] = m.ALEGARR[1] = e;
        TModel before = m;
        const double drop = 1.0;
        TCoilData r;
        r.LEISTUNG = -7.0;
        BERECHNENKVERHITZERWASSER(m, e, 1, true, false, "", 12, false, false, r,
                                  LinearBlock(drop));
        EXPECT_EQ(r.FEHLER, HEATER_NOBALANCE) << mode;
        EXPECT_EQ(r.LEISTUNG, -7.0) << mode;
        TEingabeDaten &entry = mode == "HRS" ? m.ZLARR[1] : m.SALEGARR[1];
        EXPECT_EQ(entry.FEHLERTEXT, NOBALANCE) << mode;
        entry.FEHLER = 0;
        entry.FEHLERTEXT.clear();
        EXPECT_EQ(AllLists(m), AllLists(before)) << mode;
    }
}

TEST(HeaterDriver, AbandonedSweepsNeverAimBelowTheAir)
{
    // The warm side lies just below the coil's medium inlet (a feed case,
    // which keeps that limit), so every sweep is abandoned and lowers the
    // assumed outlet by 1 K; a block cannot cool the medium below its air,
    // and its solver fails at the air. Aiming below the air, block 1 would
    // creep to the air and fail until -100; limited as after a shot, the
    // coil ends as one that cannot be balanced.
    TModel m = StubModel();
    m.AIRMAXTEMP = 39.0;
    m.AIRMINTEMP = -10.0;
    TEingabeDaten e = SplitCoil();
    e.MEDOFF = 6.3;
    m.ZLARR[1] = e;
    const double drop = 5.0;  // 40 K over the coil: its inlet always above the warm air
    THeaterBlockSolver linear = LinearBlock(drop);
    THeaterBlockSolver floored = [&](const TSolverContext &mm, bool p, TEingabeDaten w, int32_t cur,
                                     TCoilData &r) {
        linear(mm, p, w, cur, r);
        r.MEDAUS = std::max(r.MEDAUS, w.AIRTON);
        if (w.MEDON < w.AIRTON + 1e-3)
            r.FEHLER = COIL_NOBALANCE;  // the solver gives up on a medium as cold as the air
    };
    TCoilData r;
    BERECHNENKVERHITZERWASSER(m, e, 1, true, false, "", 12, false, false, r, floored);
    EXPECT_EQ(r.FEHLER, HEATER_NOBALANCE);
    EXPECT_EQ(m.ZLARR[1].FEHLERTEXT, NOBALANCE);
}

TEST(HeaterDriver, FailedBlocksAreNeverAcceptedAndEndWithMinus100)
{
    TModel m = StubModel();
    TEingabeDaten e = SplitCoil();
    m.ZLARR[1] = e;
    TModel before = m;
    long calls = 0;
    THeaterBlockSolver fail = [&](const TSolverContext &, bool, TEingabeDaten w, int32_t, TCoilData &r) {
        ++calls;
        r.FEHLER = COIL_IMPOSSIBLE;
        r.MEDAUS = w.MEDOFF;  // stale values that would look balanced
        r.LEISTUNG = 1.0;
    };
    TCoilData r;
    BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "", 12, false, false, r, fail);
    EXPECT_EQ(r.FEHLER, MARCH_BLOCKUNSETTLED);
    // The joint solution stops at its first failed block; the march gives up
    // at its first: a retry of the same inlet can only fail again.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(AllLists(m), AllLists(before));
}

TEST(HeaterDriver, LaterBlockThatFailsAtItsStartInletEndsWithMinus100AtOnce)
{
    // Block 1 balances; every later block fails at any inlet. Retrying the
    // same start inlet through each widening of the tolerance cost a
    // thousand solves per coil before ending the same way.
    TModel m = StubModel();
    TEingabeDaten e = SplitCoil();
    m.ZLARR[1] = e;
    const double drop = 1.0;
    long calls = 0;
    THeaterBlockSolver linear = LinearBlock(drop, &calls);
    THeaterBlockSolver firstOnly = [&](const TSolverContext &mm, bool p, TEingabeDaten w, int32_t cur,
                                       TCoilData &r) {
        linear(mm, p, w, cur, r);
        if (cur > w.NUMROWS)
            r.FEHLER = COIL_NOBALANCE;
    };
    TCoilData r;
    BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "", 12, false, false, r, firstOnly);
    EXPECT_EQ(r.FEHLER, MARCH_BLOCKUNSETTLED);
    EXPECT_LT(calls, 30);
}

TEST(HeaterDriver, TooManyBlocksEndWithMinus100)
{
    TModel m = StubModel();
    TEingabeDaten e = SplitCoil();
    e.NUMROWS = 200;
    long calls = 0;
    const double drop = 1.0;
    TCoilData r;
    BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "", 12, false, false, r,
                              LinearBlock(drop, &calls));
    EXPECT_EQ(r.FEHLER, MARCH_BLOCKUNSETTLED);
    EXPECT_EQ(calls, 0);
}

TEST(HeaterDriver, SectionWithoutRowsGetsNoPowerAndNoKValue)
{
    TModel m = StubModel();
    TEingabeDaten e = SplitCoil();
    e.ROWNUM1 = 8;
    e.ROWNUM2 = 0;
    m.ZLARR[1] = e;
    FillSection(m.ZLARR[1], 2, 999.0);
    m.ZLARR[1].PWR2 = 999.0;
    const double drop = 1.0;
    TCoilData r;
    BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "", 3, false, false, r, LinearBlock(drop));
    ASSERT_EQ(r.FEHLER, 0);
    const TEingabeDaten &z = m.ZLARR[1];
    EXPECT_EQ(z.PWR1, 12.0);
    EXPECT_EQ(z.KWERT1, 38.0);
    for (double v : {z.PWR2, z.KWERT2, z.AIRPA2, z.AIRPAFEUCHT2, z.FLACHE2})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(z.AIRTON2, 999.0);
    EXPECT_EQ(z.MEDOFF2, 999.0);
}

// The real solver on the reference coil in sections of r1 + r2 + r3 rows,
// cut into 2-row blocks.
struct RealRun {
    TModel m;
    TCoilData r;
};

TEingabeDaten PrepareReference(TModel &m, int r1, int r2, int r3, double qmedium)
{
    m.BERECHNUNGSTOP = false;
    m.AIRMAXTEMP = 22.0;
    m.AIRMINTEMP = -10.0;
    m.NUMCOILSZL = 1;
    m.FAKTORFLACHRES = 1.0;
    TEingabeDaten e = ReferenceCoil(r1 + r2 + r3, qmedium);
    e.NUMSPLITROW = r3 > 0 ? 3 : (r2 > 0 ? 2 : 1);
    e.ROWNUM1 = r1;
    e.ROWNUM2 = r2;
    e.ROWNUM3 = r3;
    e.FAKTFLACHRES = m.FAKTORFLACHRES;
    m.ZLARR[1] = e;
    return e;
}

RealRun RunReference(int r1, int r2, int r3, double qmedium)
{
    RealRun run;
    const TEingabeDaten e = PrepareReference(run.m, r1, r2, r3, qmedium);
    BERECHNENKVERHITZERWASSER(run.m, e, 1, false, false, "ZL ", 32, false, false, run.r);
    return run;
}

TEST(HeaterDriverReference, SectionsChainAndAddUpToTheCoil)
{
    for (const auto &[r1, r2, r3] : std::vector<std::tuple<int, int, int>>{
             {2, 2, 0}, {4, 4, 0}, {2, 4, 2}}) {
        RealRun run = RunReference(r1, r2, r3, 3.5);
        const TCoilData &r = run.r;
        const TEingabeDaten &z = run.m.ZLARR[1];
        SCOPED_TRACE(std::to_string(r1) + "+" + std::to_string(r2) + "+" + std::to_string(r3));
        ASSERT_EQ(r.FEHLER, 0);
        EXPECT_EQ(z.FEHLER, 0);
        EXPECT_EQ(r.MEDAUS, z.MEDOFF1);
        EXPECT_NEAR(z.PWR1 + z.PWR2 + z.PWR3, r.LEISTUNG, 1e-12);
        EXPECT_EQ(z.AIRTON1, -10.0);
        EXPECT_EQ(z.AIRTON2, z.AIRTOFF1);
        EXPECT_EQ(z.MEDOFF2, z.MEDON1);
        const double lastMedon = r3 > 0 ? z.MEDON3 : z.MEDON2;
        const double lastAir = r3 > 0 ? z.AIRTOFF3 : z.AIRTOFF2;
        if (r3 > 0) {
            EXPECT_EQ(z.AIRTON3, z.AIRTOFF2);
            EXPECT_EQ(z.MEDOFF3, z.MEDON2);
        }
        EXPECT_EQ(r.LUFTTEMPAUS, lastAir);
        EXPECT_NEAR(lastMedon, 15.0, 0.2);
        // Outlets between the inlets; air side and medium side agree.
        EXPECT_LT(-10.0, r.MEDAUS);
        EXPECT_LT(r.MEDAUS, 15.0);
        EXPECT_LT(-10.0, r.LUFTTEMPAUS);
        EXPECT_LT(r.LUFTTEMPAUS, 15.0);
        const double medium = 3.5 * 998.0 * 4.19 * (15.0 - r.MEDAUS) / 3600.0;
        EXPECT_NEAR(medium, r.LEISTUNG, 0.03 * r.LEISTUNG);
        EXPECT_GT(z.KWERT1, 0.0);
        EXPECT_GT(z.KWERT2, 0.0);
        EXPECT_GT(z.AIRPA1, 0.0);
        EXPECT_GT(z.FLACHE2, 0.0);
    }
}

// Real coils of 2-row blocks balance to the coil tolerance in few block
// solves: the block inlets and the assumed outlet move by secant steps.
TEST(HeaterDriverReference, BalancesInFewSolves)
{
    struct Case {
        int r1, r2, r3;
        double q;
    };
    const Case cases[] = {{2, 2, 0, 3.5}, {4, 4, 0, 2.0}, {2, 4, 2, 3.5}, {8, 0, 0, 1.0}};
    for (const Case &c : cases) {
        RealRun run;
        const TEingabeDaten e = PrepareReference(run.m, c.r1, c.r2, c.r3, c.q);
        BERECHNENKVERHITZERWASSER(run.m, e, 1, false, false, "ZL ", 32, false, false, run.r);
        const TEingabeDaten &z = run.m.ZLARR[1];
        const int rows = c.r1 + c.r2 + c.r3;
        SCOPED_TRACE(std::to_string(rows) + " rows, " + std::to_string(c.q));
        ASSERT_EQ(run.r.FEHLER, 0);
        ASSERT_EQ(z.FEHLER, 0);
        const double lastMedon = c.r3 > 0 ? z.MEDON3 : (c.r2 > 0 ? z.MEDON2 : z.MEDON1);
        EXPECT_NEAR(lastMedon, 15.0, 0.005);
        // Damped steps of a quarter (blocks) and a tenth (coil) alone took
        // over a hundred per row.
        EXPECT_LT(run.m.COUNTERS.COILSOLVES, 20 * rows);
    }
}

// The blocks solved together: one solve per block and sweep, a few sweeps,
// the blocks' medium chain closed to 0.001 K; the same coil as the
// block-by-block march finds within its own tolerance.
TEST(HeaterDriverReference, JointSolutionAgreesWithTheMarchInFewerSolves)
{
    struct Case {
        int r1, r2, r3;
        double q;
    };
    const Case cases[] = {{2, 2, 0, 3.5}, {4, 4, 0, 2.0}, {2, 4, 2, 3.5}, {8, 0, 0, 1.0}};
    for (const Case &c : cases) {
        const int rows = c.r1 + c.r2 + c.r3;
        SCOPED_TRACE(std::to_string(rows) + " rows, " + std::to_string(c.q));
        RealRun joint, march;
        march.m.ROWBLOCKCHAIN = false;
        for (RealRun *run : {&joint, &march}) {
            const TEingabeDaten e = PrepareReference(run->m, c.r1, c.r2, c.r3, c.q);
            BERECHNENKVERHITZERWASSER(run->m, e, 1, false, false, "ZL ", 32, false, false, run->r);
            ASSERT_EQ(run->r.FEHLER, 0);
            ASSERT_EQ(run->m.ZLARR[1].FEHLER, 0);
        }
        const TEingabeDaten &z = joint.m.ZLARR[1];
        const double lastMedon = c.r3 > 0 ? z.MEDON3 : (c.r2 > 0 ? z.MEDON2 : z.MEDON1);
        EXPECT_EQ(lastMedon, 15.0);  // the coil's inlet itself
        EXPECT_NEAR(joint.r.LEISTUNG, march.r.LEISTUNG, 0.01 * march.r.LEISTUNG);
        EXPECT_NEAR(joint.r.MEDAUS, march.r.MEDAUS, 0.05);
        EXPECT_NEAR(joint.r.LUFTTEMPAUS, march.r.LUFTTEMPAUS, 0.05);
        const int blocks = rows / 2;
        EXPECT_EQ(joint.m.COUNTERS.COILEVALS, 1);
        EXPECT_LE(joint.m.COUNTERS.BLOCKSOLVES, 5 * blocks);
        EXPECT_LT(joint.m.COUNTERS.BLOCKSOLVES, march.m.COUNTERS.BLOCKSOLVES);
    }
}

// A coil's next chain in the same case starts from its last one, scaled to
// its new inlet difference: fewer sweeps, the same solution within the
// chain's tolerance; a cleared start (a new case) solves as the first time.
TEST(HeaterDriverReference, NextChainOfACoilStartsFromItsLast)
{
    for (const double medon : {14.7, 15.3}) {
        SCOPED_TRACE(medon);
        RealRun fresh, again;
        TEingabeDaten e = PrepareReference(fresh.m, 4, 4, 0, 2.0);
        e.MEDON = medon;
        BERECHNENKVERHITZERWASSER(fresh.m, e, 1, false, false, "ZL ", 32, false, false, fresh.r);
        ASSERT_EQ(fresh.r.FEHLER, 0);

        TEingabeDaten first = PrepareReference(again.m, 4, 4, 0, 2.0);
        BERECHNENKVERHITZERWASSER(again.m, first, 1, false, false, "ZL ", 32, false, false, again.r);
        ASSERT_EQ(again.r.FEHLER, 0);
        ASSERT_EQ(again.m.CHAINSTARTS.size(), 1u);
        again.m.COUNTERS = {};
        BERECHNENKVERHITZERWASSER(again.m, e, 1, false, false, "ZL ", 32, false, false, again.r);
        ASSERT_EQ(again.r.FEHLER, 0);

        EXPECT_LT(again.m.COUNTERS.BLOCKSOLVES, fresh.m.COUNTERS.BLOCKSOLVES);
        EXPECT_NEAR(again.r.MEDAUS, fresh.r.MEDAUS, 0.005);
        EXPECT_NEAR(again.r.LUFTTEMPAUS, fresh.r.LUFTTEMPAUS, 0.005);
        EXPECT_NEAR(again.r.LEISTUNG, fresh.r.LEISTUNG, 0.001 * fresh.r.LEISTUNG);

        again.m.CHAINSTARTS.clear();
        again.m.COUNTERS = {};
        BERECHNENKVERHITZERWASSER(again.m, e, 1, false, false, "ZL ", 32, false, false, again.r);
        EXPECT_EQ(again.m.COUNTERS.BLOCKSOLVES, fresh.m.COUNTERS.BLOCKSOLVES);
        EXPECT_EQ(again.r.MEDAUS, fresh.r.MEDAUS);
    }
}

TEST(HeaterDriverReference, PowerRisesWithRowsAndFlow)
{
    for (double q : {2.0, 3.5}) {
        double last = 0.0;
        for (int rows : {2, 4, 8}) {
            RealRun run = RunReference(rows, 0, 0, q);
            ASSERT_EQ(run.r.FEHLER, 0) << rows << " rows, " << q;
            EXPECT_GT(run.r.LEISTUNG, last) << rows << " rows, " << q;
            RealRun more = RunReference(rows, 0, 0, q * 1.5);
            ASSERT_EQ(more.r.FEHLER, 0);
            EXPECT_GT(more.r.LEISTUNG, run.r.LEISTUNG) << rows << " rows, " << q;
            last = run.r.LEISTUNG;
        }
    }
}

TEST(HeaterDriverReference, StarvedCoilEndsInTime)
{
    RealRun run;
    const TEingabeDaten e = PrepareReference(run.m, 8, 0, 0, 0.3);
    bounds::PollBound guard(run.m);
    BERECHNENKVERHITZERWASSER(run.m, e, 1, false, false, "ZL ", 32, false, false, run.r);
    EXPECT_TRUE(guard.EndedByItself());
    const std::set<int32_t> codes = {0, 101, -100};
    EXPECT_TRUE(codes.count(run.r.FEHLER)) << run.r.FEHLER;
}

TEST(HeaterDriverReference, StopAtAnyPollLeavesTheListsUntouched)
{
    long polls = 0;
    {
        TModel m;
        StopAtPoll counter(m, 0);
        m.Host = &counter;
        const TEingabeDaten e = PrepareReference(m, 2, 2, 0, 3.5);
        TCoilData r;
        BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "ZL ", 32, false, false, r);
        ASSERT_EQ(r.FEHLER, 0);
        ASSERT_GT(counter.repaints, 0);
        polls = counter.calls;
        ASSERT_GT(polls, 10);
    }
    // Every early poll, then a spread over the rest and the very last one.
    const long stride = polls / 120 + 1;
    for (long k = 1; k <= polls; k = (k < 60 ? k + 1 : (k + stride > polls && k < polls ? polls : k + stride))) {
        TModel m;
        StopAtPoll host(m, k);
        m.Host = &host;
        const TEingabeDaten e = PrepareReference(m, 2, 2, 0, 3.5);
        const std::vector<TCoilList> before = AllLists(m);
        TCoilData r;
        BERECHNENKVERHITZERWASSER(m, e, 1, false, false, "ZL ", 32, false, false, r);
        EXPECT_EQ(host.calls, k);
        EXPECT_EQ(AllLists(m), before) << "stop at poll " << k;
    }
}

}  // namespace
}  // namespace tw
