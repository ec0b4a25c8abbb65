// CALCKVBASICS on the two-coil project and variants of it.
#include <gtest/gtest.h>

#include <string>

#include "engine/setup.h"
#include "engine/validation.h"
#include "tests/engine/finishes_in_time.h"
#include "tests/engine/setup_fixture.h"

namespace tw {
namespace {

using testing::FixtureCoil;
using testing::TwoCoilModel;

// Compares the ten coil lists and the two medium flow lists with exact equality, so a repeated run
// has to reproduce each number and text without rounding drift. Scalars such as AIRMINTEMP are
// left out, and a caller that cares about them compares them itself. A new case list has to be
// added here too, or the repeat test will not notice it.
bool SameLists(const TModel &a, const TModel &b)
{
    return a.ZLEGARR == b.ZLEGARR && a.ALEGARR == b.ALEGARR && a.EPZLEGARR == b.EPZLEGARR &&
           a.EPALEGARR == b.EPALEGARR && a.SZLEGARR == b.SZLEGARR && a.SALEGARR == b.SALEGARR &&
           a.SEPZLEGARR == b.SEPZLEGARR && a.SEPALEGARR == b.SEPALEGARR &&
           a.EFGZLEGARR == b.EFGZLEGARR && a.EFGALEGARR == b.EFGALEGARR && a.QMEDZL == b.QMEDZL &&
           a.QMEDAL == b.QMEDAL;
}

TEST(Setup, TwoCoilProjectIsReadyForTheCases)
{
    TModel M = TwoCoilModel();
    // Leftovers of an earlier run are planted in a case list and in the master list. The set-up
    // has to clear the master text and then overwrite the case entry with the master, or the
    // comparisons below fail.
    M.EFGZLEGARR[1].TAUSCHER1 = "stale";
    M.ZLEGARR[1].TAUSCHER1 = "old result";
    EXPECT_EQ(CALCKVBASICS(M), TSetupResult{});

    EXPECT_EQ(M.MEDIKIND, "W");
    EXPECT_EQ(M.NUMWINTERCALC, 2);
    EXPECT_EQ(M.TOTVOLZL, 10000);
    EXPECT_EQ(M.AVRVOL, 10000);
    for (const TCoilList *side : {&M.ZLEGARR, &M.ALEGARR}) {
        const TEingabeDaten &E = (*side)[1];
        EXPECT_EQ(CHECKINPUTDATAHRS(E), "");
        EXPECT_GT(E.QMEDIUM, 0);
        EXPECT_GE(E.NUMCIRC, 1);
        EXPECT_GE(E.CONNDIA, 1);
        EXPECT_GE(E.CONNNUM, 1);
        EXPECT_GT(E.VLUFT, 0.4);
        EXPECT_GT(E.MINQMEDIUM, 0);
        EXPECT_EQ(E.MEDITYPE, "W");
        EXPECT_EQ(E.TAUSCHER1, "");
    }
    EXPECT_EQ(M.ZLEGARR[1].QMEDIUM, M.QMEDZL[1]);
    EXPECT_EQ(M.ALEGARR[1].QMEDIUM, M.QMEDAL[1]);
    // Every case list entry is the master entry, field for field.
    for (const TCoilList *l : {&M.EPZLEGARR, &M.SZLEGARR, &M.SEPZLEGARR, &M.EFGZLEGARR})
        EXPECT_EQ((*l)[1], M.ZLEGARR[1]);
    for (const TCoilList *l : {&M.EPALEGARR, &M.SALEGARR, &M.SEPALEGARR, &M.EFGALEGARR})
        EXPECT_EQ((*l)[1], M.ALEGARR[1]);
}

TEST(Setup, MediumAndConcentration)
{
    struct Case {
        int32_t combo;
        double conc;
        const char *kind;
        double gconc;
    };
    const int32_t se = positions::Of("SE"), sp = positions::Of("SP"), water = positions::Water();
    // A glycol at 0 % counts as water. Other glycol values are brought into 10 to 80 %: 5 becomes
    // 10, 95 becomes 80 and 40 passes unchanged. Water keeps the typed 30 in GLYCOLCONC although
    // the kind is "W".
    const Case cases[] = {
        {se, 0, "W", 0}, {se, 5, "SE", 10}, {se, 95, "SE", 80}, {sp, 40, "SP", 40}, {water, 30, "W", 30},
    };
    for (const Case &c : cases) {
        TModel M = TwoCoilModel();
        M.FStartUp.ComboBox1 = c.combo;
        M.FStartUp.Value.Edit5 = c.conc;
        CALCKVBASICS(M);
        EXPECT_EQ(M.MEDIKIND, c.kind) << c.conc;
        EXPECT_EQ(M.GLYCOLCONC, c.gconc) << c.conc;
        EXPECT_EQ(M.ZLEGARR[1].MEDITYPE, c.kind) << c.conc;
        EXPECT_EQ(M.ALEGARR[1].GCONC, c.gconc) << c.conc;
    }
}

TEST(Setup, EfficiencyTargetGoesToTheChosenRatingPoint)
{
    struct Case {
        // The 68 typed into Edit9 lands in exactly one target, chosen by RadioButton5, and the
        // other one stays 0. With CheckBox1 off both are 0, even though the edit field still holds
        // 68.
        bool target, erp;
        double en, erpEff;
    } const cases[] = {{true, true, 0, 68}, {true, false, 68, 0}, {false, true, 0, 0}};
    for (const Case &c : cases) {
        TModel M = TwoCoilModel();
        M.FStartUp.CheckBox1 = c.target;
        M.FStartUp.RadioButton5 = c.erp;
        M.FStartUp.Value.Edit9 = 68;
        CALCKVBASICS(M);
        EXPECT_EQ(M.MINENEFF, c.en);
        EXPECT_EQ(M.MINERPEFF, c.erpEff);
    }
}

TEST(Setup, AirVolumeTotalsAndErpFactors)
{
    TModel M = TwoCoilModel();
    // ZL keeps 10000, so the mean is (10000 + 8000) / 2 = 9000. The factors are 10000 / 9000 =
    // 1.1111 and 8000 / 9000 = 0.8889, and the ratio is 10000 / 8000 = 1.25. Unequal totals also
    // raise the winter cases from 2 to 3.
    M.ALEGARR[1].AIRVOLUME20 = 8000;
    EXPECT_EQ(CALCKVBASICS(M), TSetupResult{});
    EXPECT_EQ(M.AVRVOL, 9000);
    EXPECT_NEAR(M.ERPFAKZL, 1.1111, 1e-4);
    EXPECT_NEAR(M.ERPFAKAL, 0.8889, 1e-4);
    EXPECT_EQ(M.AIRVOLRATIO, 1.25);
    EXPECT_EQ(M.NUMWINTERCALC, 3);
    // The flows were balanced: both sides carry the same medium flow.
    EXPECT_NEAR(M.QMEDZL[1], M.QMEDAL[1], 1e-9);

    TModel Equal = TwoCoilModel();
    CALCKVBASICS(Equal);
    EXPECT_EQ(Equal.ERPFAKZL, 1);
    EXPECT_EQ(Equal.ERPFAKAL, 1);
    EXPECT_EQ(Equal.AIRVOLRATIO, 1);
    EXPECT_EQ(Equal.NUMWINTERCALC, 2);
}

TEST(Setup, MeanInletTemperaturesGiveTheFirstLoopTemperatures)
{
    TModel M = TwoCoilModel();
    M.NUMCOILSZL = 2;
    // The mean inlet temperature is weighted by air volume: (6000 x -10 + 4000 x 0) / 10000 = -6.
    // The span up to 22 is 28 K, and the medium starts at one third and two thirds of it: -6 +
    // 9.3333 = 3.3333 and -6 + 18.6667 = 12.6667.
    M.ZLEGARR[1].AIRVOLUME20 = 6000;
    M.ZLEGARR[2] = FixtureCoil(M, 0, 32);
    M.ZLEGARR[2].AIRVOLUME20 = 4000;
    ASSERT_EQ(CALCKVBASICS(M), TSetupResult{});
    EXPECT_NEAR(M.AIRMINTEMP, -6, 1e-9);
    EXPECT_NEAR(M.AIRMAXTEMP, 22, 1e-9);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_NEAR(M.ZLEGARR[n].MEDON, 3.3333, 1e-4);
        EXPECT_NEAR(M.ZLEGARR[n].MEDOFF, 12.6667, 1e-4);
    }
    EXPECT_EQ(M.ALEGARR[1].MEDON, 0);
    EXPECT_EQ(M.ALEGARR[1].MEDOFF, 0);
}

TEST(Setup, LowFaceVelocityIsAWarningAfterAllSteps)
{
    TModel M = TwoCoilModel();
    M.NUMCOILSZL = M.NUMCOILSAL = 2;
    // The volumes are mirrored so that both sides still total 10000. The set-up therefore finds no
    // flow difference and plans 2 winter cases, and only the thinly supplied coils are left to
    // complain about.
    M.ZLEGARR[1].AIRVOLUME20 = 1000;
    M.ZLEGARR[2] = FixtureCoil(M, -10, 32);
    M.ZLEGARR[2].AIRVOLUME20 = 9000;
    M.ALEGARR[1].AIRVOLUME20 = 9000;
    M.ALEGARR[2] = FixtureCoil(M, 22, 26);
    M.ALEGARR[2].AIRVOLUME20 = 1000;
    // Zeroed so that the 2 expected below can only come from this run.
    M.NUMWINTERCALC = 0;
    const TSetupResult R = CALCKVBASICS(M);
    EXPECT_EQ(R, (TSetupResult{TSetupMessage::ErrAirSpeed, "AL2;", false}));
    EXPECT_EQ(SETUPMESSAGETEXT(R, "Air velocity to low"), "Air velocity to low [AL2;]");
    EXPECT_EQ(SETUPMESSAGEKEY(R.MESSAGE), "ErrAirSpeed");
    // Set-up went on past the warning: no case works on stale values.
    EXPECT_EQ(M.NUMWINTERCALC, 2);
    EXPECT_EQ(M.EFGZLEGARR[1], M.ZLEGARR[1]);
    EXPECT_EQ(M.EFGALEGARR[2], M.ALEGARR[2]);
    EXPECT_GT(M.ZLEGARR[1].MINQMEDIUM, 0);
}

TEST(Setup, FinnedLengthFromTheOverallLength)
{
    // The second argument is a connection size as held in CONNDIA. Size 0, not chosen yet, gets
    // the same 140 mm as size 4.
    EXPECT_EQ(CASINGLENGTH(TModel{}, 0), 140);
    EXPECT_EQ(CASINGLENGTH(TModel{}, 4), 140);
    EXPECT_EQ(CASINGLENGTH(TModel{}, 7), 150);
    EXPECT_EQ(CASINGLENGTH(TModel{}, 11), 210);
    EXPECT_EQ(CASINGLENGTH(TModel{}, 12), 280);

    TModel M = TwoCoilModel();
    M.ZLEGARR[1].MAXBCOIL = 1500;
    ASSERT_EQ(CALCKVBASICS(M), TSetupResult{});
    ASSERT_EQ(M.ZLEGARR[1].CONNDIA, 4);
    // The finned length is the overall length less casing and 60 mm: 1500 - 140 - 60 = 1300.
    EXPECT_EQ(M.ZLEGARR[1].FLENGTH, 1300);
    EXPECT_EQ(M.SZLEGARR[1].FLENGTH, 1300);

    // Below casing + 60 mm the coil has no finned face: blocking, named.
    TModel Short = TwoCoilModel();
    Short.ALEGARR[1].MAXBCOIL = 150;
    const TCoilList efgBefore = Short.EFGALEGARR;
    // The message code is the same as for a low face velocity, so a caller has to read BLOCKING to
    // tell a warning from a run that ended early.
    EXPECT_EQ(CALCKVBASICS(Short), (TSetupResult{TSetupMessage::ErrAirSpeed, "AL1;", true}));
    EXPECT_TRUE(Short.EFGALEGARR == efgBefore);
}

TEST(Setup, FlowDifferenceEndsBeforeTheCaseLists)
{
    TModel M = TwoCoilModel();
    // 300 against 10000 on the other side is too far apart to balance. The run then ends with a
    // blocking result, but it still has to hide the progress message.
    M.ALEGARR[1].AIRVOLUME20 = 300;
    M.FStartUp.PrMessVisible = true;
    const TModel before = M;
    EXPECT_EQ(CALCKVBASICS(M), (TSetupResult{TSetupMessage::ErrVoldiff, "", true}));
    EXPECT_FALSE(M.FStartUp.PrMessVisible);
    EXPECT_TRUE(M.EPZLEGARR == before.EPZLEGARR);
    EXPECT_TRUE(M.SALEGARR == before.SALEGARR);
    EXPECT_TRUE(M.EFGZLEGARR == before.EFGZLEGARR);
}

TEST(Setup, CalculatingTwiceGivesIdenticalResults)
{
    // With 1500 the finned length is derived from the overall length, and a second run must start
    // from 1500 again instead of shortening the 1300 once more. With 0 the finned length is an
    // input.
    for (double maxLength : {0.0, 1500.0}) {
        TModel M = TwoCoilModel();
        M.ZLEGARR[1].MAXBCOIL = maxLength;
        M.ALEGARR[1].MAXBCOIL = maxLength;
        // What an earlier run may have left behind.
        TModel Stale = M;
        // Only derived values may be falsified here. FLENGTH is derived when a maximum length is
        // given, so 1100 has to be replaced; without one it is an input and must stay at the
        // project's 1200.
        for (TCoilList *l : {&Stale.ZLEGARR, &Stale.ALEGARR}) {
            (*l)[1].CONNDIA = 9;
            (*l)[1].CONNNUM = 3;
            (*l)[1].FLENGTH = maxLength > 0 ? 1100 : 1200;
        }
        Stale.FAKTORFLACHRES = 1.3;

        ASSERT_EQ(CALCKVBASICS(M), TSetupResult{});
        const TModel first = M;
        ASSERT_EQ(CALCKVBASICS(M), TSetupResult{});
        EXPECT_TRUE(SameLists(M, first)) << maxLength;
        EXPECT_EQ(M.MEDIUMDATEN, first.MEDIUMDATEN);
        EXPECT_EQ(M.AIRMINTEMP, first.AIRMINTEMP);

        ASSERT_EQ(CALCKVBASICS(Stale), TSetupResult{});
        EXPECT_TRUE(SameLists(Stale, first)) << maxLength;
        EXPECT_EQ(Stale.FAKTORFLACHRES, 1.0);
    }
}

TEST(Setup, PressureDropLimitNotGivenReadsAsTheEditorDefault)
{
    // Fixed circuits run the step-6 loop; automatic circuits the step-9 loops.
    for (bool autoCircuits : {false, true}) {
        // Builds its own model and returns it by value, so no run can inherit results from another
        // one.
        auto run = [&](double limit) {
            TModel M = TwoCoilModel();
            for (TCoilList *l : {&M.ZLEGARR, &M.ALEGARR}) {
                (*l)[1].NUMCIRCAUTO = autoCircuits;
                (*l)[1].NUMCIRC = autoCircuits ? 0 : 8;
                (*l)[1].DPMAXMEDVOR = limit;
            }
            EXPECT_EQ(CALCKVBASICS(M), TSetupResult{});
            return M;
        };
        const TModel reference = run(150);
        for (double limit : {-1.0, 0.0}) {
            // The loops search against this limit, so the run sits under a time guard: a limit of
            // -1 or 0 taken literally must fail the test, not hang it.
            const TModel M = ::tw::testing::FinishesInTime([&] { return run(limit); });
            EXPECT_EQ(M.QMEDZL[1], reference.QMEDZL[1]) << limit;
            EXPECT_EQ(M.ZLEGARR[1].NUMCIRC, reference.ZLEGARR[1].NUMCIRC) << limit;
            EXPECT_EQ(M.ALEGARR[1].CONNDIA, reference.ALEGARR[1].CONNDIA) << limit;
            EXPECT_EQ(M.ALEGARR[1].CONNNUM, reference.ALEGARR[1].CONNNUM) << limit;
        }
    }
}

TEST(Setup, NoTubeCountKeepsTheCircuits)
{
    TModel M = TwoCoilModel();
    // Without tubes there is nothing to divide into circuits. The zeros have to survive, and the
    // coil gets no connection size, yet the set-up does not block.
    M.ZLEGARR[1].NUMTUBES = 0;
    M.ZLEGARR[1].NUMCIRC = 0;
    EXPECT_EQ(CALCKVBASICS(M).BLOCKING, false);
    EXPECT_EQ(M.ZLEGARR[1].NUMCIRC, 0);
    EXPECT_EQ(M.ZLEGARR[1].CONNDIA, 0);
}

TEST(Setup, VdiSplitsEveryCoilAndKeepsTheCaseListsInStep)
{
    TModel M = TwoCoilModel();
    M.FStartUp.CheckBox2 = true;
    // CHECKVDI leaves an action other than "EXIT" alone, so the "EXIT" expected below shows that
    // the set-up resets the action itself.
    M.NEXTACTION = "EFFLOW";
    ASSERT_EQ(CALCKVBASICS(M), TSetupResult{});
    EXPECT_EQ(M.NEXTACTION, "EXIT");
    for (const TCoilList *l : {&M.ZLEGARR, &M.SZLEGARR, &M.EFGZLEGARR}) {
        EXPECT_EQ((*l)[1].NUMSPLITROW, 2);
        EXPECT_EQ((*l)[1].ROWNUM1, 6);
        EXPECT_EQ((*l)[1].ROWNUM2, 6);
    }
    EXPECT_EQ(M.SALEGARR[1], M.ALEGARR[1]);
    EXPECT_EQ(CHECKINPUTDATAHRS(M.ALEGARR[1]), "");

    TModel Deep = TwoCoilModel();
    Deep.FStartUp.CheckBox2 = true;
    // Both fields change together because the row total has to equal the sum of the sections. 32
    // rows cannot be split into three sections that are shallow enough, so the set-up blocks,
    // leaves the coil in one section and does not reach the case lists.
    Deep.ALEGARR[1].NUMROWS = Deep.ALEGARR[1].ROWNUM1 = 32;
    const TCoilList efgBefore = Deep.EFGALEGARR;
    EXPECT_EQ(CALCKVBASICS(Deep), (TSetupResult{TSetupMessage::ImpVDI, "", true}));
    EXPECT_EQ(Deep.NEXTACTION, "TOTEXIT");
    EXPECT_EQ(Deep.ALEGARR[1].NUMSPLITROW, 1);
    EXPECT_TRUE(Deep.EFGALEGARR == efgBefore);
}

}  // namespace
}  // namespace tw
