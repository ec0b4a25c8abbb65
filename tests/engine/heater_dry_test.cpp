/*
 * Checks how BERECHNENKVSDRYERHITZER solves a dry heating coil block by block and what it writes
 * into the part record it returns. SummerPart and RunningModel supply the coil and the model. Most
 * tests pass a made-up block solver, LinearBlock alone or wrapped by FirstAttempts, so the
 * expected numbers follow by hand; the last two use the driver's default solver. Medium and air
 * run in counterflow: section 1 takes the inlet air and releases the medium, so the driver
 * iterates until the last block's medium inlet meets the coil's MEDON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/error_codes.h"
#include "engine/heater_driver.h"
#include "engine/numtext.h"
#include "heater_test_coils.h"

namespace tw {
namespace {

using testcoils::ReferenceCoil;
using testcoils::StopAtPoll;

// A block that cools the medium by 1 K per row and warms the air by 1 K per row.
void LinearBlock(const TSolverContext &, bool, TEingabeDaten e, int32_t, TCoilData &r)
{
    // Drops, rises and power are proportional to NUMROWS, so the coil totals do not depend on how
    // it is cut into blocks: 4 rows give a power of 8 whether solved as 4 or as 2 + 2.
    r.FEHLER = 0;
    r.MEDAUS = e.MEDON - e.NUMROWS;
    r.LUFTTEMPAUS = e.AIRTON + e.NUMROWS;
    r.LUFTFEUCHTEAUS = e.AIRFON - 2.0;
    r.LEISTUNG = 2.0 * e.NUMROWS;
    r.LUFTPA = 5.0 * e.NUMROWS;
    r.LUFTPAFEUCHT = 5.0 * e.NUMROWS;
    r.KWERT = 25.0;
    r.FLACHE = 3.0 * e.NUMROWS;
    r.MEDSPEED = 0.4;
    r.AIRVOLOUT = e.AIRVOLUME + 50.0;
    r.F_SHR = 1.0;
}

// An exhaust coil in summer: air 20 degC in, medium 30 degC in.
TEingabeDaten SummerPart(int rows)
{
    // MEDOFF is not held as the result: with LinearBlock, 4 rows cool the 30 degC medium by 4 K,
    // so the balanced outlet lies near 26, not 24.
    TEingabeDaten e = ReferenceCoil(rows, 3.5);
    e.CALCMODE = "SHRS";
    e.AIRTON = -10.0;  // winter inlet: not used here
    e.SAIRTON = 20.0;
    e.SAIRFON = 50.0;
    e.MEDON = 30.0;
    e.MEDOFF = 24.0;
    return e;
}

TModel RunningModel()
{
    // The air span of 32 - 20 = 12 K equals the 12 most tests pass as the span argument.
    TModel m;
    m.BERECHNUNGSTOP = false;
    m.AIRMAXTEMP = 32.0;
    m.AIRMINTEMP = 20.0;
    m.NUMCOILSZL = m.NUMCOILSAL = 1;
    return m;
}

// Records the medium inlet of the first attempt of every block.
struct FirstAttempts {
    std::vector<int32_t> rows;
    std::vector<double> medon;
    THeaterBlockSolver solver()
    {
        // The lambda captures this, so the FirstAttempts object must stay alive and in place while
        // the solver is in use.
        return [this](const TSolverContext &m, bool p, TEingabeDaten e, int32_t cur, TCoilData &r) {
            const int32_t reached = rows.empty() ? 0 : rows.back();
            // cur is the last row of the block being solved. Retries repeat it and new sweeps go
            // back to a lower one, so both are skipped: calls with cur 2, 2, 4, 2, 4 record only 2
            // and 4.
            if (cur > reached) {
                rows.push_back(cur);
                medon.push_back(e.MEDON);
            }
            LinearBlock(m, p, e, cur, r);
        };
    }
};

TEST(DryHeater, OutletBelowTheAirStartsJustAboveItWithTheAirSpanStep)
{
    TModel m = RunningModel();
    m.ROWBLOCKCHAIN = false;  // the block-by-block march's own rules
    TEingabeDaten e = SummerPart(4);
    e.MEDOFF = 10.0;  // below the 20 degC air
    std::vector<std::string> texts;
    struct Recorder : THost {
        TModel *m;
        std::vector<std::string> *texts;
        void ProgressChanged() override { texts->push_back(m->FStartUp.PrMess); }
    } host;
    host.m = &m;
    host.texts = &texts;
    m.Host = &host;
    FirstAttempts spy;
    TCoilData r;
    (void)BERECHNENKVSDRYERHITZER(m, e, e, 1, "AL", "AL ", 12, false, r, spy.solver());
    ASSERT_EQ(r.FEHLER, 0);
    ASSERT_FALSE(texts.empty());
    // Block 1 (2 rows) first returns 30 - 2; it must deliver 20.01.
    EXPECT_EQ(texts.front(), "AL " + SRUNDEN(20.01 - 28.0, 3, 3, m.DEZITRENN));
    // The next block starts 2 rows x (30 - 20) / 4 K above block 1's inlet
    // (about 22.01 once balanced).
    ASSERT_EQ(spy.rows, (std::vector<int32_t>{2, 4}));
    EXPECT_NEAR(spy.medon[1], 22.01 + 5.0, 0.03);
}

// The model's own span is 60 - 20 = 40 K in all three cases, so only the passed value can change
// the blocks. The lists hold end rows: {8, 10} means a block of 8 rows and then one of 2.
TEST(DryHeater, BlockSizeIsTheAirSpanAsPassed)
{
    for (const auto &[deltaair, blocks] : std::vector<std::pair<double, std::vector<int32_t>>>{
             {-1.0, {8, 10}}, {3.0, {8, 10}}, {10.0, {2, 4, 6, 8, 10}}}) {
        TModel m = RunningModel();
        m.AIRMAXTEMP = 60.0;
        TEingabeDaten e = SummerPart(10);
        e.MEDON = 40.0;
        FirstAttempts spy;
        TCoilData r;
        (void)BERECHNENKVSDRYERHITZER(m, e, e, 1, "AL", "", deltaair, false, r, spy.solver());
        EXPECT_EQ(r.FEHLER, 0) << deltaair;
        EXPECT_EQ(spy.rows, blocks) << deltaair;
    }
}

TEST(DryHeater, OneSectionPartWritesOnlySectionOneOfThePartRecord)
{
    TModel m = RunningModel();
    TEingabeDaten e = SummerPart(4);
    TEingabeDaten part = e;
    part.NUMSPLITROW = 3;  // the record's own sections decide, not these
    part.ROWNUM1 = 2;
    part.ROWNUM2 = 2;
    // The 999 marks show which fields the driver leaves alone; of those set here, only PWR2 and
    // PWR3 are expected to be reset, to 0.
    part.AIRTON2 = part.MEDON2 = part.KWERT2 = part.AIRTOFF3 = 999.0;
    part.PWR2 = part.PWR3 = 999.0;
    const std::vector<TCoilList> lists = {m.ZLARR, m.ALARR, m.SALEGARR, m.ZLEGARR};
    TCoilData r;
    const TEingabeDaten t = BERECHNENKVSDRYERHITZER(m, e, part, 1, "ZL", "", 12, false, r, LinearBlock);
    ASSERT_EQ(r.FEHLER, 0);
    // The air inlet comes from SAIRTON, not from the -10 in AIRTON. Four rows then add 4 K, giving
    // 24.
    EXPECT_EQ(t.AIRTON1, 20.0);
    EXPECT_EQ(t.AIRTOFF1, 24.0);
    EXPECT_EQ(t.PWR1, 8.0);
    EXPECT_EQ(t.KWERT1, 25.0);
    EXPECT_EQ(t.AIRPA1, 20.0);
    EXPECT_EQ(t.MEDOFF1, r.MEDAUS);
    // The medium inlet is reached by iteration and needs a tolerance, while MEDOFF1 must equal the
    // reported outlet exactly.
    EXPECT_NEAR(t.MEDON1, 30.0, 0.2);
    EXPECT_EQ(t.PWR2, 0.0);
    EXPECT_EQ(t.PWR3, 0.0);
    EXPECT_EQ(t.AIRTON2, 999.0);
    EXPECT_EQ(t.MEDON2, 999.0);
    EXPECT_EQ(t.KWERT2, 999.0);
    EXPECT_EQ(t.AIRTOFF3, 999.0);
    EXPECT_EQ(r.LEISTUNG, 8.0);
    EXPECT_EQ(r.LUFTTEMPAUS, 24.0);
    EXPECT_EQ((std::vector<TCoilList>{m.ZLARR, m.ALARR, m.SALEGARR, m.ZLEGARR}), lists);
}

TEST(DryHeater, NoBalanceGoesIntoThePartRecord)
{
    TModel m = RunningModel();
    m.ROWBLOCKCHAIN = false;  // the block-by-block march's own rules
    TEingabeDaten e = SummerPart(4);
    e.NUMSPLITROW = 2;
    e.ROWNUM1 = e.ROWNUM2 = 2;
    // The medium drop changes between sweeps: the shooting never settles.
    double drop = 0.5;
    int32_t last = 0;
    THeaterBlockSolver flip = [&](const TSolverContext &, bool, TEingabeDaten w, int32_t cur, TCoilData &r) {
        // A lower cur means the march has returned to an earlier block. Retries of the same block
        // keep the drop, so each block can still balance, but the drop over 4 rows jumps between 2
        // K and 6 K from sweep to sweep.
        if (cur < last)
            drop = drop == 0.5 ? 1.5 : 0.5;
        last = cur;
        r.FEHLER = 0;
        r.MEDAUS = w.MEDON - drop * w.NUMROWS;
        r.LUFTTEMPAUS = w.AIRTON + w.NUMROWS;
        r.LEISTUNG = 1.0;
    };
    m.AIRMAXTEMP = 60.0;
    TCoilData r;
    TEingabeDaten part = BERECHNENKVSDRYERHITZER(m, e, e, 1, "AL", "", 12, false, r, flip);
    EXPECT_EQ(r.FEHLER, HEATER_NOBALANCE);
    EXPECT_EQ(part.FEHLER, HEATER_NOBALANCE);
    EXPECT_EQ(part.FEHLERTEXT, "Impossible to find balanced media data");
    // With the two error fields reset, the comparison covers the rest of the record.
    part.FEHLER = 0;
    part.FEHLERTEXT.clear();
    EXPECT_EQ(part, e);  // no section results
}

// Air passes from section 1 to 3 and medium from 3 to 1, so each section's medium outlet is the
// inlet of the section before it. The shared values must match exactly, without rounding between
// sections.
TEST(DryHeater, RealExhaustCoilChainsItsSections)
{
    TModel m = RunningModel();
    TEingabeDaten e = SummerPart(6);
    e.NUMSPLITROW = 3;
    e.ROWNUM1 = 2;
    e.ROWNUM2 = 2;
    e.ROWNUM3 = 2;
    TCoilData r;
    const TEingabeDaten t = BERECHNENKVSDRYERHITZER(m, e, e, 1, "AL", "AL ", 12, false, r);
    ASSERT_EQ(r.FEHLER, 0);
    EXPECT_EQ(t.FEHLER, 0);
    EXPECT_EQ(r.MEDAUS, t.MEDOFF1);
    EXPECT_NEAR(t.PWR1 + t.PWR2 + t.PWR3, r.LEISTUNG, 1e-12);
    EXPECT_EQ(t.AIRTON1, 20.0);
    EXPECT_EQ(t.AIRTON2, t.AIRTOFF1);
    EXPECT_EQ(t.AIRTON3, t.AIRTOFF2);
    EXPECT_EQ(t.MEDOFF2, t.MEDON1);
    EXPECT_EQ(t.MEDOFF3, t.MEDON2);
    EXPECT_EQ(r.LUFTTEMPAUS, t.AIRTOFF3);
    // The coil's medium inlet belongs to the last section.
    EXPECT_NEAR(t.MEDON3, 30.0, 0.2);
    EXPECT_LT(20.0, r.MEDAUS);
    EXPECT_LT(r.MEDAUS, r.LUFTTEMPAUS + 10.0);
    // Heated air cannot get warmer than the entering medium.
    EXPECT_LT(r.LUFTTEMPAUS, 30.0);
    EXPECT_GT(t.KWERT3, 0.0);
    // A part record is no coil of its own: its chain starts no later one.
    EXPECT_TRUE(m.CHAINSTARTS.empty());
}

TEST(DryHeater, StopAtAnEarlyPollLeavesThePartRecordUntouched)
{
    // Every poll of a whole run, one stop each.
    long polls = 0;
    {
        TModel m = RunningModel();
        // With -1 the host only counts polls and lets the run finish.
        StopAtPoll host(m, -1);
        m.Host = &host;
        TEingabeDaten e = SummerPart(4);
        TCoilData r;
        (void)BERECHNENKVSDRYERHITZER(m, e, e, 1, "AL", "", 12, false, r);
        polls = host.calls;
    }
    ASSERT_GT(polls, 10);
    // The last poll is included, so even a stop just before the end must leave the record as
    // passed.
    for (long k = 1; k <= polls; ++k) {
        TModel m = RunningModel();
        StopAtPoll host(m, k);
        m.Host = &host;
        TEingabeDaten e = SummerPart(4);
        TCoilData r;
        const TEingabeDaten part = BERECHNENKVSDRYERHITZER(m, e, e, 1, "AL", "", 12, false, r);
        // Equality also shows that the driver and its block solver return without polling again
        // after the stop.
        EXPECT_EQ(host.calls, k);
        EXPECT_EQ(part, e) << "stop at poll " << k;
    }
}

}  // namespace
}  // namespace tw
