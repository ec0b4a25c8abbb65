// The rating points and the sizing table on the real row-block drivers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/setup.h"
#include "system/autosize.h"
#include "system/en308.h"
#include "system/erp.h"
#include "system/hclass.h"
#include "tests/engine/setup_fixture.h"

namespace tw {
namespace {

TModel Prepared()
{
    TModel M = testing::TwoCoilModel();
    M.BERECHNUNGSTOP = false;
    M.LASTAUTOACTION = "NONE";
    M.LASTPAMOD = "NONE";
    EXPECT_FALSE(CALCKVBASICS(M).BLOCKING);
    return M;
}

TEST(RatingPointsReal, En308GivesEfficiencyClassAndPressureDrops)
{
    TModel M = Prepared();
    M.ZLEGARR[1].MEDKPA3 = 7.0;  // a stale third section
    const std::string text = BERECHNENKVSYSTEMEN308(M);
    EXPECT_EQ(text, "");
    EXPECT_GT(M.EFF525, 30.0);
    EXPECT_LT(M.EFF525, 95.0);
    EXPECT_NEAR(M.EFF525, RATINGEFFICIENCY(M.RWT525EN), 1e-12);
    EXPECT_FALSE(M.FStartUp.WEN308.empty());
    EXPECT_EQ(M.NEXTACTION, "EXIT");
    EXPECT_FALSE(M.HCLASS_2012.empty());
    EXPECT_EQ(M.FStartUp.LbHClass, M.HCLASS_2020);
    // The class's basis: the class follows from its numbers (equal air
    // volumes: no volume correction).
    const THeatRecoveryBasis &b = M.HCLASSBASIS;
    EXPECT_EQ(b.CLASS, M.HCLASS_2020);
    EXPECT_GT(b.PUMPW, 0.0);
    EXPECT_GT(b.FANW, 0.0);
    EXPECT_NEAR(b.HEATKW, M.ZLEGARR[1].PWR1 + M.ZLEGARR[1].PWR2 + M.ZLEGARR[1].PWR3, 1e-9);
    EXPECT_NEAR(b.EFF, std::trunc(M.EFF525 * (1.0 - (b.PUMPW + b.FANW) / 1000.0 / b.HEATKW) * 10.0 + 0.5) / 10.0,
                1e-9);
    EXPECT_EQ(HCLASS2020(b.EFF), b.CLASS);
    const TEingabeDaten &zl = M.ZLEGARR[1];
    EXPECT_GT(zl.MEDKPA1, 0.0);
    EXPECT_EQ(zl.MEDKPA3, 7.0);
    EXPECT_EQ(zl.AIRVOLUME, zl.AIRVOLUME20);
    EXPECT_GT(zl.PWR1, 0.0);
}

TEST(RatingPointsReal, SplitCoilRewritesItsSectionsInTheMasterEntry)
{
    TModel M = testing::TwoCoilModel();
    M.BERECHNUNGSTOP = false;
    for (TEingabeDaten *e : {&M.ZLEGARR[1], &M.ALEGARR[1]}) {
        e->NUMSPLITROW = 2;
        e->ROWNUM1 = 6;
        e->ROWNUM2 = 6;
        e->MEDKPA1 = e->MEDKPA2 = -1.0;
        e->MEDKPA3 = 7.0;
    }
    ASSERT_FALSE(CALCKVBASICS(M).BLOCKING);
    BERECHNENKVSYSTEMEN308(M);
    const TEingabeDaten &zl = M.ZLEGARR[1];
    EXPECT_GT(zl.MEDKPA1, 0.0);
    EXPECT_GT(zl.MEDKPA2, 0.0);
    EXPECT_EQ(zl.MEDKPA3, 7.0);
    EXPECT_NEAR(M.RWT525EN, zl.AIRTOFF2, 1e-12);
}

TEST(RatingPointsReal, ErpEqualsEn308WithEqualTotals)
{
    TModel M = Prepared();
    ASSERT_EQ(M.ERPFAKZL, 1.0);
    BERECHNENKVSYSTEMEN308(M);
    const double rwt = M.RWT525EN;
    const double eff = M.EFF525;
    BERECHNENKVSYSTEMERP(M);
    EXPECT_EQ(M.RWT525ERP, rwt);
    EXPECT_EQ(M.EFFERP, eff);
    EXPECT_EQ(M.FStartUp.WErP, M.FStartUp.WEN308);
}

// The rating-point loop of a run: reset, rate, decide, until "EXIT"; then the
// final design once more when the last decision changed it.
int SizeTo(TModel &M, double target, int bound)
{
    // The set-up re-runs read the target from the main window.
    M.FStartUp.CheckBox1 = true;
    M.FStartUp.RadioButton5 = false;
    M.FStartUp.RadioButton6 = true;
    M.FStartUp.Value.Edit9 = target;
    M.MINENEFF = target;
    int passes = 0;
    bool changed = false;
    const auto pass = [&] {
        ++passes;
        M.NEXTACTION = "EXIT";
        CLEARCALCS(M, true, true, true, true, true, false);
        BERECHNENKVSYSTEMEN308(M);
    };
    for (;;) {
        pass();
        const TSizingDecision d = APPLYSIZINGSTEP(M, TSizingForm::RatingPoint);
        EXPECT_FALSE(d.SETUP.BLOCKING);
        changed = d.Changed;
        if (M.NEXTACTION == "EXIT" || passes >= bound)
            break;
    }
    if (changed)
        pass();
    return passes;
}

TEST(RatingPointsReal, SizingReachesAReachableTarget)
{
    TModel M = Prepared();
    M.ZLEGARR[1].NUMROWS = M.ZLEGARR[1].ROWNUM1 = 4;
    M.ALEGARR[1].NUMROWS = M.ALEGARR[1].ROWNUM1 = 4;
    ASSERT_FALSE(CALCKVBASICS(M).BLOCKING);
    BERECHNENKVSYSTEMEN308(M);
    const double start = M.EFF525;
    const double target = start + 8.0;

    const int passes = SizeTo(M, target, 60);
    EXPECT_LT(passes, 60);
    EXPECT_GT(M.ZLEGARR[1].NUMROWS, 4.0);
    // The loop ended on a rated design that meets the target (the set-up
    // re-run resets EFF525; the label keeps the value).
    EXPECT_GE(EFF2FLOAT(M.FStartUp.WEN308), target);
    EXPECT_EQ(M.NEXTACTION, "EXIT");
    // The label describes the design the master lists now hold.
    const std::string label = M.FStartUp.WEN308;
    ASSERT_FALSE(CALCKVBASICS(M).BLOCKING);
    BERECHNENKVSYSTEMEN308(M);
    EXPECT_EQ(M.FStartUp.WEN308, label);
}

TEST(RatingPointsReal, UnreachableTargetEndsAtTheRowCap)
{
    TModel M = Prepared();
    M.ZLEGARR[1].NUMROWS = M.ZLEGARR[1].ROWNUM1 = MAXROWS - 4;
    M.ALEGARR[1].NUMROWS = M.ALEGARR[1].ROWNUM1 = MAXROWS - 4;
    ASSERT_FALSE(CALCKVBASICS(M).BLOCKING);
    const int passes = SizeTo(M, 99.9, 20);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(M.ZLEGARR[1].NUMROWS, MAXROWS);
    EXPECT_EQ(M.NEXTACTION, "EXIT");
    EXPECT_GT(EFF2FLOAT(M.FStartUp.WEN308), 50.0);
    EXPECT_LT(EFF2FLOAT(M.FStartUp.WEN308), 99.9);
}

}  // namespace
}  // namespace tw
