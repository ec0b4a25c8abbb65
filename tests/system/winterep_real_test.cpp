// Smoke runs of the feed and drying cases on the real row-block drivers: a
// loop of one or two coils per side of the reference geometry, filled as the
// set-up leaves it. The coils carry the unit power and coefficient factors a
// saved coil has (the drying case's pre-cooler part computes with the coil's
// own factors).
#include <gtest/gtest.h>

#include <cmath>

#include "balance_test_fakes.h"
#include "engine/setup.h"
#include "feed_test_fakes.h"
#include "system/summerdry.h"
#include "system/summerep.h"
#include "system/winterep.h"
#include "system/zlonly.h"
#include "text/entry_reasons.h"
#include "tests/media_positions.h"
#include "tests/engine/finishes_in_time.h"

namespace tw {
namespace {

using feedfakes::WrittenFinite;

// The set-up's loop: water or ethylene glycol, automatic flows; the feed
// settings of FEED go into the master records before the set-up copies them.
void RealLoop(TModel &M, int nzl, int nal, const std::function<void(TEingabeDaten &)> &FEED = {},
              int comboMedium = positions::Of("SE"), double exhaustSummer = 26.0)
{
    FLang().applySet(3);
    M.FStartUp.ComboBox1 = comboMedium;
    M.FStartUp.Value.Edit5 = WaterAt(comboMedium) ? 0.0 : 30.0;
    M.NUMCOILSZL = nzl;
    M.NUMCOILSAL = nal;
    for (int n = 1; n <= nzl; ++n) {
        TEingabeDaten e = fakes::Coil(-10.0, 10000.0 / nzl);
        e.AIRFON = 80.0;
        e.SAIRTON = 32.0;
        e.SAIRFON = 40.0;
        e.FHEIGHT = 1200.0 / nzl;
        e.NUMTUBES = 40 / nzl;
        e.NUMCIRC = 20.0 / nzl;
        e.MEDIAUTO = true;
        e.QMEDIUM = 0.0;
        e.DPMAXMEDVOR = 50.0;
        e.COILNAME = "Coil A";
        e.FAKTPWRRES = e.FAKTALFAINN = e.FAKTALFAAUS = 1.0;
        if (n == 1 && FEED)
            FEED(e);
        M.ZLEGARR[n] = e;
    }
    for (int n = 1; n <= nal; ++n) {
        TEingabeDaten a = fakes::Coil(22.0, 10000.0 / nal);
        a.AIRFON = 40.0;
        a.SAIRTON = exhaustSummer;
        a.SAIRFON = 50.0;
        a.FHEIGHT = 1200.0 / nal;
        a.NUMTUBES = 40 / nal;
        a.NUMCIRC = 20.0 / nal;
        a.MEDIAUTO = true;
        a.QMEDIUM = 0.0;
        a.DPMAXMEDVOR = 50.0;
        a.FAKTPWRRES = a.FAKTALFAINN = a.FAKTALFAAUS = 1.0;
        M.ALEGARR[n] = a;
    }
    const TSetupResult setup = CALCKVBASICS(M);
    ASSERT_FALSE(setup.BLOCKING);
    M.BERECHNUNGSTOP = false;
}

void ExpectCalculated(const TModel &M, const TCoilList &ZL, const TCoilList &AL)
{
    for (int n = 1; n <= M.NUMCOILSZL; ++n) {
        EXPECT_FALSE(ZL[n].TAUSCHER1.empty()) << "supply " << n;
        EXPECT_TRUE(WrittenFinite(ZL[n])) << "supply " << n;
    }
    for (int n = 1; n <= M.NUMCOILSAL; ++n) {
        EXPECT_FALSE(AL[n].TAUSCHER1.empty()) << "exhaust " << n;
        EXPECT_TRUE(WrittenFinite(AL[n])) << "exhaust " << n;
    }
}

TEST(FeedCasesReal, WinterWithHeatFeedAndSupplyOnly)
{
    TModel M;
    RealLoop(M, 2, 1, [](TEingabeDaten &e) {
        e.USEADDPWR = 1;
        e.TRGTTEMP = 18.0;
        e.ADDPWRON = 60.0;
        e.ADDPWROFF = 40.0;
    });
    const std::string r = testing::FinishesInTime([&] { return BERECHNENKVSYSTEMWINTEREP(M); },
                                                  std::chrono::seconds(120));
    EXPECT_TRUE(r.empty() || r.rfind("WARNING", 0) == 0) << r;
    ExpectCalculated(M, M.EPZLEGARR, M.EPALEGARR);
    EXPECT_GT(M.EPZLEGARR[1].CADDPWR, 0.0);
    EXPECT_GT(M.EPZLEGARR[1].ADDPWRQTY, 0.0);
    EXPECT_GT(M.DELTATZL[1], 0.0);
    EXPECT_NEAR(M.EPZLEGARR[1].AIRTOFF1, 18.0, 1.0);

    M.BERECHNUNGSTOP = false;
    EXPECT_EQ(testing::FinishesInTime([&] { return BERECHNENKVSYSTEMWINTEREPZLONLY(M); },
                                      std::chrono::seconds(120)),
              "");
    EXPECT_FALSE(M.EPZLEGARRZLONLY[1].TAUSCHER1.empty());
    EXPECT_TRUE(WrittenFinite(M.EPZLEGARRZLONLY[1]));
    EXPECT_GT(M.EPZLEGARRZLONLY[1].CADDPWR, 0.0);
}

TEST(FeedCasesReal, SummerWithColdFeedAndSupplyOnly)
{
    TModel M;
    RealLoop(M, 1, 2, [](TEingabeDaten &e) {
        e.SUSEADDPWR = 1;
        e.SADDPWR = 5.0;
        e.SADDPWRON = 8.0;
        e.SADDPWROFF = 14.0;
    });
    const std::string r = testing::FinishesInTime([&] { return BERECHNENKVSYSTEMSOMMEREP(M); },
                                                  std::chrono::seconds(120));
    EXPECT_TRUE(std::isfinite(M.MEDIHIGH) && std::isfinite(M.MEDILOW)) << r;
    ExpectCalculated(M, M.SEPZLEGARR, M.SEPALEGARR);
    EXPECT_GT(M.SEPZLEGARR[1].CSADDPWR, 0.0);
    EXPECT_NEAR(M.SEPZLEGARR[1].SADDPWRQTY, 5.0 * 0.86 / 6.0, 1e-9);

    M.BERECHNUNGSTOP = false;
    M.SZLEGARR[1].SADDPWR = 0.0;  // the supply coil alone, to a target
    M.SZLEGARR[1].STRGTTEMP = 24.0;
    EXPECT_EQ(testing::FinishesInTime([&] { return BERECHNENKVSYSTEMSOMMEREPZLONLY(M); },
                                      std::chrono::seconds(120)),
              "");
    EXPECT_FALSE(M.SEPZLEGARRZLONLY[1].TAUSCHER1.empty());
    EXPECT_TRUE(WrittenFinite(M.SEPZLEGARRZLONLY[1]));
    EXPECT_GT(M.SEPZLEGARRZLONLY[1].CSADDPWR, 0.0);
}

TEST(FeedCasesReal, SummerColdFeedToATarget)
{
    // The driver accepts a coil inlet up to 1.2 K above the one handed to it,
    // so its result stays the same until the feed has lowered the inlet that
    // far: the iteration needs more passes than a tight bound allows (here
    // up to 57 in a cycle).
    TModel M;
    RealLoop(M, 1, 2, [](TEingabeDaten &e) {
        e.SUSEADDPWR = 1;
        e.SADDPWR = 0.0;
        e.STRGTTEMP = 28.2;
        e.SADDPWRON = 8.0;
        e.SADDPWROFF = 14.0;
    });
    const std::string r = testing::FinishesInTime([&] { return BERECHNENKVSYSTEMSOMMEREP(M); },
                                                  std::chrono::seconds(120));
    EXPECT_EQ(r, "");
    ExpectCalculated(M, M.SEPZLEGARR, M.SEPALEGARR);
    EXPECT_NEAR(LASTAIROUT(M.SEPZLEGARR[1]), 28.2, 0.3 + 1e-9);
    EXPECT_GT(M.SEPZLEGARR[1].CSADDPWR, 0.0);
    EXPECT_GT(M.SEPZLEGARR[1].SADDPWRQTY, 0.0);
    EXPECT_GT(M.DELTATZL[1], 0.0);
}

TEST(FeedCasesReal, SummerColdFeedBelowTheExhaustAirEndsWithItsMessage)
{
    // Supply air to 22 degC needs the loop below the exhaust air (26 degC):
    // the exhaust coil cannot be computed as a heater, the case warns and
    // writes no designation. (A 2-row coil keeps the run short.)
    TModel M;
    RealLoop(M, 1, 1, [](TEingabeDaten &e) {
        e.NUMROWS = 2;
        e.ROWNUM1 = 2;
        e.SUSEADDPWR = 1;
        e.SADDPWR = 0.0;
        e.STRGTTEMP = 22.0;
        e.SADDPWRON = 8.0;
        e.SADDPWROFF = 14.0;
    });
    const std::string r = testing::FinishesInTime([&] { return BERECHNENKVSYSTEMSOMMEREP(M); },
                                                  std::chrono::seconds(300));
    EXPECT_EQ(r, FLang().text(LangKey::SommerEPNotOK) + "\nno solution for coils AL1");
    EXPECT_TRUE(M.SEPZLEGARR[1].TAUSCHER1.empty());
    EXPECT_TRUE(WrittenFinite(M.SEPZLEGARR[1]));
}

TEST(FeedCasesReal, SummerDryingRefusedOrUnbalanced)
{
    // Drying section behind section 1; dried air at DRY degC. Not below the
    // summer air a drying cooler cannot reach it: the case computes nothing and
    // says so with the coil (it computed the coil whole). At 14 degC the
    // reheater takes more heat than the two pre-cooler rows give: the loop
    // falls below the exhaust air, the exhaust coil (a heater here) fails
    // and the case ends without designations, saying so.
    for (const double dry : {40.0, 14.0}) {
        TModel M;
        RealLoop(M, 1, 1, [dry](TEingabeDaten &e) {
            e.NUMROWS = 6;
            e.NUMSPLITROW = 3;
            e.ROWNUM1 = e.ROWNUM2 = e.ROWNUM3 = 2;
            e.FINSPACE1 = e.FINSPACE2 = e.FINSPACE3 = e.FINSPACE;
            e.DRYCOOLPOS = 1;
            e.DRYCOOLTEMP = dry;
            e.DRYCOOLHUMID = 95.0;
        });
        const std::string r = testing::FinishesInTime(
            [&] { return BERECHNENKVSYSTEMSOMMERDRY(M); }, std::chrono::seconds(120));
        if (dry > 30.0)
            EXPECT_EQ(r, COILNAMEOF(M.ZLEGARR[1], true, 1) + ": " +
                             DRYINGREASON(M.ZLEGARR[1].SAIRTON, M.ZLEGARR[1].SAIRFON, dry, 95.0, 0.0, "."));
        else
            EXPECT_EQ(r, FLang().text(LangKey::DryNoBalance) + "\nno solution for coils AL1");
        EXPECT_EQ(M.ZLARR[1].NUMSPLITROW, 3);
        EXPECT_EQ(M.ZLARR[1].NUMROWS, 6.0);
        EXPECT_TRUE(WrittenFinite(M.ZLARR[1]));
        EXPECT_TRUE(WrittenFinite(M.ALARR[1]));
        EXPECT_TRUE(M.ZLARR[1].TAUSCHER1.empty());
        EXPECT_TRUE(M.ALARR[1].TAUSCHER1.empty());
    }
}

TEST(FeedCasesReal, SummerDryingSplitCoil)
{
    // Supply 34 degC/40 %, exhaust 22 degC, air dried to 14 degC/95 %: a
    // one-section pre-cooler (position 1, 2 + 2 + 2 rows) and a two-section
    // one (position 2, 4 + 2 + 2 rows).
    struct Case {
        int32_t pos;
        int32_t r1, r2, r3;
    };
    for (const Case c : {Case{1, 2, 2, 2}, Case{2, 4, 2, 2}}) {
        SCOPED_TRACE(c.pos);
        TModel M;
        RealLoop(
            M, 1, 1,
            [c](TEingabeDaten &e) {
                e.SAIRTON = 34.0;
                e.NUMSPLITROW = 3;
                e.ROWNUM1 = c.r1;
                e.ROWNUM2 = c.r2;
                e.ROWNUM3 = c.r3;
                e.NUMROWS = c.r1 + c.r2 + c.r3;
                e.FINSPACE1 = e.FINSPACE2 = e.FINSPACE3 = e.FINSPACE;
                e.DRYCOOLPOS = c.pos;
                e.DRYCOOLTEMP = 14.0;
                e.DRYCOOLHUMID = 95.0;
            },
            positions::Of("SE"), 22.0);
        const std::string r = testing::FinishesInTime(
            [&] { return BERECHNENKVSYSTEMSOMMERDRY(M); }, std::chrono::seconds(120));
        EXPECT_EQ(r, "");
        ExpectCalculated(M, M.ZLARR, M.ALARR);
        TEingabeDaten &z = M.ZLARR[1];
        EXPECT_EQ(z.NUMSPLITROW, 3);
        EXPECT_EQ(z.NUMROWS, c.r1 + c.r2 + c.r3);
        const int32_t p = c.pos;
        // The reheater rows see the dried air; the pre-cooler cools the
        // outside air, the reheater warms the dried air.
        EXPECT_DOUBLE_EQ(SECTIONAIRTON(z, p + 1), 14.0);
        EXPECT_LT(SECTIONAIRTOFF(z, p), 34.0);
        EXPECT_GT(SECTIONAIRTOFF(z, p), 14.0);
        EXPECT_GT(z.AIRTOFF3, 14.0);
        // The pre-cooler's medium enters at the reheater's outlet.
        EXPECT_DOUBLE_EQ(SECTIONMEDON(z, p), SECTIONMEDOFF(z, p + 1));
    }
}

TEST(FeedCasesReal, StopDuringARealDriverWritesNothingMore)
{
    TModel M;
    RealLoop(M, 1, 1);
    testcoils::StopAtPoll host(M, 3);
    M.Host = &host;
    const TCoilList before = M.EPALEGARR;
    BERECHNENKVSYSTEMWINTEREP(M);
    EXPECT_TRUE(M.EPZLEGARR[1].TAUSCHER1.empty());
    EXPECT_EQ(M.EPALEGARR[1].PWR1, before[1].PWR1);
}

}  // namespace
}  // namespace tw
