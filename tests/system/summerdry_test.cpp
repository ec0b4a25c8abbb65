// The summer drying case on fake coils.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/air.h"
#include "feed_test_fakes.h"
#include "system/summerdry.h"
#include "text/lang.h"

namespace tw {
namespace {

using feedfakes::FakeFeed;
using feedfakes::FillLoop;

TEingabeDaten ThreeSections(int pos, int sections = 3)
{
    TEingabeDaten e = testcoils::ReferenceCoil(6, 3.5);
    e.NUMSPLITROW = sections;
    e.ROWNUM1 = 2;
    e.ROWNUM2 = 2;
    e.ROWNUM3 = sections == 3 ? 2 : 0;
    e.NUMROWS = 2.0 * sections;
    e.FINSPACE1 = 2.0;
    e.FINSPACE2 = 2.5;
    e.FINSPACE3 = sections == 3 ? 3.0 : 0.0;
    e.FINSPACE = 2.5;
    e.DRYCOOLPOS = pos;
    e.DRYCOOLTEMP = 5.0;
    e.DRYCOOLHUMID = 90.0;
    return e;
}

TEST(SummerDryParts, SectionsInFrontOfAndBehindTheDryingSection)
{
    TEingabeDaten pre, re;
    ASSERT_TRUE(DRYPARTS(ThreeSections(1), pre, re));
    EXPECT_EQ(pre.NUMSPLITROW, 1);
    EXPECT_EQ(pre.NUMROWS, 2.0);
    EXPECT_EQ(pre.FINSPACE, 2.0);
    EXPECT_EQ(pre.ROWNUM2, 0);
    EXPECT_EQ(re.NUMSPLITROW, 2);
    EXPECT_EQ(re.ROWNUM1, 2);
    EXPECT_EQ(re.ROWNUM2, 2);
    EXPECT_EQ(re.ROWNUM3, 0);
    EXPECT_EQ(re.NUMROWS, 4.0);
    EXPECT_EQ(re.FINSPACE, 2.5);
    EXPECT_EQ(re.FINSPACE2, 3.0);
    EXPECT_EQ(re.FINSPACE3, 0.0);

    ASSERT_TRUE(DRYPARTS(ThreeSections(2), pre, re));
    EXPECT_EQ(pre.NUMSPLITROW, 2);
    EXPECT_EQ(pre.NUMROWS, 4.0);
    EXPECT_EQ(re.NUMSPLITROW, 1);
    EXPECT_EQ(re.FINSPACE, 3.0);

    EXPECT_TRUE(DRYPARTS(ThreeSections(1, 2), pre, re));
    EXPECT_FALSE(DRYPARTS(ThreeSections(2, 2), pre, re));
    EXPECT_FALSE(DRYPARTS(ThreeSections(0), pre, re));
}

TEST(SummerDryParts, MergeJoinsTheReheaterBehindThePreCooler)
{
    const TEingabeDaten coil = ThreeSections(1);
    TEingabeDaten pre, re;
    ASSERT_TRUE(DRYPARTS(coil, pre, re));
    pre.MEDOFF1 = 20.0;
    pre.MEDON1 = 15.0;
    re.MEDOFF1 = 12.3;
    re.MEDON2 = 9.0;
    re.PWR2 = 4.0;
    re.AIRTOFF2 = 16.0;
    const TEingabeDaten m = DRYMERGE(pre, re, coil);
    EXPECT_EQ(m.NUMSPLITROW, 3);
    EXPECT_EQ(m.NUMROWS, 6.0);
    EXPECT_EQ(m.FINSPACE, 2.5);
    EXPECT_EQ(m.MEDON1, 12.3);  // the pre-cooler's medium comes from the reheater
    EXPECT_EQ(m.MEDOFF2, 12.3);
    EXPECT_EQ(m.MEDON3, 9.0);
    EXPECT_EQ(m.PWR3, 4.0);
    EXPECT_EQ(m.AIRTOFF3, 16.0);
    EXPECT_EQ(m.ROWNUM3, 2);
    EXPECT_EQ(m.FINSPACE3, 3.0);
    EXPECT_EQ(m.MEDON, 9.0);
    // The pre-cooler keeps its medium span of 5 K from the new inlet.
    EXPECT_DOUBLE_EQ(m.MEDOFF1, 17.3);
    EXPECT_DOUBLE_EQ(m.MEDOFF, 17.3);
}

void DryLoop(TModel &M, const TEingabeDaten &coil)
{
    FillLoop(M);
    TEingabeDaten c = coil;
    c.AIRVOLUME20 = 10000.0;
    c.SAIRTON = 32.0;
    c.SAIRFON = 40.0;
    c.COILNAME = "Coil A";
    M.ZLEGARR[1] = c;
}

TEST(SummerDryBalance, DividedOrWhole)
{
    struct Case {
        int pos, sections;
        double dry;
        bool divided;
    };
    for (const Case &c : {Case{1, 3, 5.0, true}, Case{1, 3, 28.0, false}, Case{1, 1, 5.0, false},
                          Case{2, 2, 5.0, false}, Case{2, 3, 5.0, true}}) {
        TModel M;
        TEingabeDaten coil = ThreeSections(c.pos, c.sections);
        coil.DRYCOOLTEMP = c.dry;  // the loop starts at MEDILOW 28
        coil.DRYCOOLHUMID = 45.0;  // no more water than the summer air's, at 28 degC too
        if (c.sections == 1) {
            coil.NUMSPLITROW = 1;
            coil.ROWNUM2 = coil.ROWNUM3 = 0;
        }
        DryLoop(M, coil);
        FakeFeed fake;
        EXPECT_EQ(BERECHNENKVSYSTEMSOMMERDRY(M, fake.coils()), "");
        const int cycles = fake.count('c');
        EXPECT_EQ(fake.count('h'), (c.divided ? 2 : 1) * cycles) << c.pos << c.sections << c.dry;
        EXPECT_FALSE(M.ZLARR[1].TAUSCHER1.empty());
        EXPECT_EQ(M.ZLARR[1].NUMROWS, coil.NUMROWS);
        for (const auto &call : fake.calls) {
            if (call.kind == 'c') {
                EXPECT_EQ(call.rows, c.divided ? c.pos : coil.NUMSPLITROW);
            }
        }
        if (c.divided) {
            // The pre-cooler starts from the reheater's outlet (MEDIHIGH + C).
            const auto &re = fake.calls[1];
            const auto &pre = fake.calls[2];
            EXPECT_EQ(re.kind, 'h');
            EXPECT_EQ(re.deltaair, 10.0);
            EXPECT_EQ(pre.kind, 'c');
            EXPECT_EQ(pre.medon, re.medoff);
            EXPECT_EQ(pre.maxalfaa, 80.0);
            EXPECT_EQ(M.ZLARR[1].NUMSPLITROW, c.sections);
        }
    }
}

// The drying section takes water out of the air, not air: the reheater part
// passes the coil's dry-air mass, its volume taken at the drying state with
// that state's water (the same moist mass would count the condensed water as
// dry air, about 1 % more heat on a humid day).
TEST(SummerDryBalance, ReheaterPassesTheCoilsDryAir)
{
    TModel M;
    TEingabeDaten coil = ThreeSections(1);
    coil.DRYCOOLTEMP = 17.0;
    coil.DRYCOOLHUMID = 95.0;
    DryLoop(M, coil);
    M.ZLEGARR[1].SAIRFON = 60.0;  // humid: 32 degC / 60 %
    std::vector<double> reheatVolumes;
    FakeFeed fake;
    fake.after = [&](TModel &, const TEingabeDaten &e, char kind, int, TCoilData &) {
        if (kind == 'h' && e.SAIRTON == 17.0)
            reheatVolumes.push_back(e.AIRVOLUME);
    };
    BERECHNENKVSYSTEMSOMMERDRY(M, fake.coils());
    ASSERT_FALSE(reheatVolumes.empty());
    const double p = GETLUFTDRUCK(0.0);
    const double dry = DRYAIRMASS(M.ZLARR[1].AIRVOLUME, 32.0, 60.0, p, true);
    const double x = XLUFT(p, GETSATTDRUCK(17.0), 95.0);
    const double reheatDry = reheatVolumes.back() * GETLUFTDICHTE(17.0, 95.0, p, true) / (1.0 + x);
    EXPECT_NEAR(reheatDry / dry, 1.0, 1e-12);
}

TEST(SummerDryBalance, CycleLimitAndWidening)
{
    {
        TModel M;
        DryLoop(M, ThreeSections(0));
        FakeFeed fake;
        fake.B = -0.834;
        fake.C = -1.0;
        const std::string r = BERECHNENKVSYSTEMSOMMERDRY(M, fake.coils());
        EXPECT_EQ(fake.count('c'), 101);
        std::string abw = FLang().text(LangKey::Abweich);
        abw.replace(abw.find("@TOL@"), 5, "+0.53");  // DIFFLOW not halved
        EXPECT_EQ(r, "WARNING: " + FLang().text(LangKey::UngenauSommer) + "\n\r" + abw);
    }
    {
        TModel M;
        DryLoop(M, ThreeSections(0));
        FakeFeed fake;
        fake.B = -0.33;
        EXPECT_EQ(BERECHNENKVSYSTEMSOMMERDRY(M, fake.coils()), "");
        EXPECT_EQ(fake.count('c'), 30);
    }
}

TEST(SummerDryBalance, PartErrorsCountAsCoilErrors)
{
    for (const char kind : {'h', 'c'}) {
        TModel M;
        DryLoop(M, ThreeSections(1));
        FakeFeed fake;
        // Every supply part fails (the exhaust coil is the first 'h' of a cycle).
        fake.code = [kind](char k, int call, int) {
            return k == kind && (kind == 'c' || call % 2 == 0) ? -100 : 0;
        };
        // The case says it has no result, and keeps none.
        EXPECT_EQ(BERECHNENKVSYSTEMSOMMERDRY(M, fake.coils()),
                  FLang().text(LangKey::DryNoBalance) + "\nno solution for coils Coil A");
        EXPECT_TRUE(M.ZLARR[1].TAUSCHER1.empty()) << (kind == 'h' ? "reheater" : "pre-cooler");
        EXPECT_EQ(M.ZLARR[1].PWR1 + M.ZLARR[1].PWR2 + M.ZLARR[1].PWR3, 0.0);
        EXPECT_EQ(M.ALARR[1].PWR1, 0.0);
        for (const auto &call : fake.calls)  // failed parts enter the mix as handed
            EXPECT_GT(call.medon, 20.0);
        EXPECT_TRUE(feedfakes::WrittenFinite(M.ZLARR[1]));
    }
}

TEST(SummerDryBalance, StopInsideASupplyPartMergesNothing)
{
    for (const int at : {2, 3}) {
        TModel M;
        DryLoop(M, ThreeSections(1));
        FakeFeed fake;
        fake.stopAtCall = at;
        BERECHNENKVSYSTEMSOMMERDRY(M, fake.coils());
        EXPECT_EQ(static_cast<int>(fake.calls.size()), at);
        EXPECT_EQ(M.ZLARR[1].NUMSPLITROW, 3);
        EXPECT_EQ(M.ZLARR[1].MEDON1, M.ZLEGARR[1].MEDON1);
        EXPECT_EQ(M.ZLARR[1].PWR3, M.ZLEGARR[1].PWR3);
        EXPECT_TRUE(M.SDRYZLEGARR[1].TAUSCHER1.empty());
    }
}

// The records keep the medium temperatures their coils were computed with:
// the averaged loop ends would contradict both coils' powers.
TEST(SummerDryBalance, OneCoilPerSideKeepsEachCoilsOwnMediumTemperatures)
{
    TModel M;
    DryLoop(M, ThreeSections(0));
    FakeFeed fake;
    fake.after = [&fake](TModel &, const TEingabeDaten &, char kind, int, TCoilData &) {
        if (kind == 'h') {
            fake.part->MEDOFF1 = 20.001;
            fake.part->MEDON1 = 30.0;
        } else {
            fake.part->MEDOFF1 = 28.0;
            fake.part->MEDON3 = 21.0;
        }
    };
    BERECHNENKVSYSTEMSOMMERDRY(M, fake.coils());
    EXPECT_EQ(M.ZLARR[1].MEDON3, 21.0);
    EXPECT_EQ(M.ZLARR[1].MEDOFF1, 28.0);
    EXPECT_EQ(M.ALARR[1].MEDOFF1, 20.001);
    EXPECT_EQ(M.ALARR[1].MEDON1, 30.0);
}

}  // namespace
}  // namespace tw
