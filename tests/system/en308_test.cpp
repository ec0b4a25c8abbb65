#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "system/en308.h"
#include "system/erp.h"
#include "engine/reset.h"
#include "system/hclass.h"
#include "text/lang.h"

namespace tw {
namespace {

TEST(En308Action, Thresholds)
{
    struct Row { double eff, target; const char *code; };  // null: no code
    for (const Row r : {Row{67.9, 68, "EFFLOW"}, Row{69.0, 68, "EFFHIGH[69]"},
                        Row{68.9, 68, nullptr}, Row{68.0, 68, nullptr},
                        Row{72.456, 68, "EFFHIGH[72.46]"}, Row{-0.1, 0, "EFFLOW"},
                        Row{0.0, 0, nullptr}, Row{95.0, 0, nullptr}}) {
        const auto code = EN308ACTION(r.eff, r.target, ".");
        if (r.code)
            EXPECT_EQ(code.value_or("none"), r.code) << r.eff;
        else
            EXPECT_FALSE(code) << r.eff;
    }
    EXPECT_EQ(EN308ACTION(69.25, 68, ",").value_or(""), "EFFHIGH[69,25]");
}

TEST(ErpAction, ThresholdsAndSignedText)
{
    struct Row { double eff, target; const char *code; };
    for (const Row r : {Row{69.0, 68, "EXIT"}, Row{69.1, 68, "EFFHIGH[+69.1]"},
                        Row{70.0, 68, "EFFHIGH[+ 70.0]"}, Row{67.9, 68, "EFFLOW"},
                        Row{9.5, 8, "EFFHIGH[+ 9.5]"}, Row{0.0, 0, "EXIT"},
                        Row{88.0, 0, "EXIT"}, Row{-1.0, 0, "EFFLOW"}})
        EXPECT_EQ(ERPACTION(r.eff, r.target, "."), r.code) << r.eff;
}

TEST(RatingEfficiency, MeanOutletToPercent)
{
    EXPECT_DOUBLE_EQ(RATINGEFFICIENCY(18.7), 68.5);
    EXPECT_DOUBLE_EQ(RATINGEFFICIENCY(5.0), 0.0);
    EXPECT_DOUBLE_EQ(RATINGEFFICIENCY(25.0), 100.0);
}

// Coils that hand the loop temperatures straight back, so the balance ends
// after one cycle, and put a chosen outlet temperature on the supply air.
struct FakeCoils {
    double outlet = 18.7;  // supply air outlet of the last section
    double power = 5.0;    // kW per supply coil
    double shortfall = 1.0;  // the exhaust side's power against the supply side's
    int heaterError = 0;   // FEHLER of every heater result
    int heaterListError = 0;
    std::vector<double> heaterVolumes, coolerVolumes;
    std::vector<std::string> heaterTexts, coolerTexts;
    std::vector<double> coolerLimits;

    TBalanceCoils coils()
    {
        return {
            [this](TModel &m, const TEingabeDaten &e, int32_t n, const std::string &info, double,
                   TCoilData &r) {
                heaterVolumes.push_back(e.AIRVOLUME);
                heaterTexts.push_back(info);
                EXPECT_EQ(e.AIRTON, 5.0);
                EXPECT_EQ(e.AIRFON, 0.0);
                TEingabeDaten &w = m.ZLARR[n];
                w.AIRTOFF1 = w.NUMSPLITROW == 1 ? outlet : 10.0;
                w.AIRTOFF2 = w.NUMSPLITROW == 2 ? outlet : 11.0;
                w.AIRTOFF3 = w.NUMSPLITROW == 3 ? outlet : 12.0;
                w.PWR1 = power;
                w.AIRPA1 = 150.4;
                w.FEHLER = heaterListError;
                r.FEHLER = heaterError;
                r.MEDEIN = e.MEDON;
                r.MEDAUS = e.MEDOFF;
            },
            [this](TModel &m, const TEingabeDaten &e, int32_t n, const std::string &info, double,
                   double maxalfaa, TCoilData &r) {
                coolerVolumes.push_back(e.AIRVOLUME);
                coolerTexts.push_back(info);
                coolerLimits.push_back(maxalfaa);
                EXPECT_EQ(e.AIRTON, 25.0);
                // The exhaust side takes what the supply side gives, times
                // SHORTFALL.
                m.ALARR[n].PWR1 = power * m.NUMCOILSZL / m.NUMCOILSAL * shortfall;
                m.ALARR[n].AIRPA1 = 150.4;
                r.FEHLER = 0;
                r.MEDEIN = e.MEDON;
                r.MEDAUS = e.MEDOFF;
            },
        };
    }
};

TEingabeDaten RatedCoil(double volume)
{
    TEingabeDaten e;
    e.COILGEOMETRY = "0";  // no geometry: the pressure drops stay as they are
    e.NUMROWS = 4;
    e.NUMSPLITROW = 1;
    e.ROWNUM1 = 4;
    e.AIRVOLUME20 = volume;
    e.AIRVOLUME = volume * 1.1;
    e.QMEDIUM = 2.0;
    e.MEDKPA1 = 10.0;
    return e;
}

class RatingPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.BERECHNUNGSTOP = false;
        m.NUMCOILSZL = 1;
        m.NUMCOILSAL = 1;
        m.ZLEGARR[1] = RatedCoil(3600.0);
        m.ALEGARR[1] = RatedCoil(3600.0);
        m.QMEDZL[1] = m.QMEDAL[1] = 2.0;
        m.HCLASS_2020 = "H4";
        m.NEXTACTION = "EXIT";
    }
    TModel m;
    FakeCoils fake;
};

TEST_F(RatingPoints, EfficiencyLabelAndClassesOfABalancedSystem)
{
    for (const std::string sep : {".", ","}) {
        SetUp();
        m.DEZITRENN = sep;
        EXPECT_EQ(BERECHNENKVSYSTEMEN308(m, fake.coils()), "");
        EXPECT_DOUBLE_EQ(m.RWT525EN, 18.7);
        EXPECT_DOUBLE_EQ(m.EFF525, 68.5);
        EXPECT_EQ(m.FStartUp.WEN308, sep == "." ? "68.5 %" : "68,5 %");
        EXPECT_EQ(m.NEXTACTION, "EXIT");
    }
    // Energy: 250 W fan power per side, pump 20 kPa * 2 m3/h / 0.6.
    TEnergySums s;
    s.PELZL = s.PELAL = 250.0;
    s.DPMEDZL = s.DPMEDAL = 10.0;
    s.QTOTM = 2.0;
    s.VOLZL = s.VOLAL = 3600.0;
    s.QKWZL = 5.0;
    const auto want = HEATRECOVERYCLASS(s, 68.5);
    ASSERT_TRUE(want);
    EXPECT_EQ(m.HCLASS_2012, want->HCLASS_2012);
    EXPECT_EQ(m.HCLASS_2020, want->HCLASS_2020);
    EXPECT_EQ(m.FStartUp.LbHClass, want->HCLASS_2020);
    // The results and the nominal volume went back into the master lists.
    EXPECT_EQ(m.ZLEGARR[1].AIRVOLUME, 3600.0);
    EXPECT_EQ(m.ZLEGARR[1].AIRTOFF1, 18.7);
}

// Each side's medium pressure drop enters the pump term of the class: no drop
// on the supply side and a large one on the exhaust side classify as the sums
// with those drops, not as a loop without pump power.
TEST_F(RatingPoints, ClassCountsThePressureDropsOfBothSides)
{
    m.ZLEGARR[1].MEDKPA1 = 0.0;
    m.ALEGARR[1].MEDKPA1 = 300.0;
    EXPECT_EQ(BERECHNENKVSYSTEMEN308(m, fake.coils()), "");
    TEnergySums s;
    s.PELZL = s.PELAL = 250.0;
    s.DPMEDAL = 300.0;  // pump 300 kPa * 2 m3/h / 0.6 = 1000 W
    s.QTOTM = 2.0;
    s.VOLZL = s.VOLAL = 3600.0;
    s.QKWZL = 5.0;
    const auto want = HEATRECOVERYCLASS(s, 68.5);
    ASSERT_TRUE(want);
    EXPECT_DOUBLE_EQ(want->PELAUX, 1000.0);
    EXPECT_EQ(m.HCLASS_2012, want->HCLASS_2012);
    EXPECT_EQ(m.HCLASS_2020, want->HCLASS_2020);
    // Without the exhaust drop the class would be another one.
    s.DPMEDAL = 0.0;
    EXPECT_NE(HEATRECOVERYCLASS(s, 68.5)->HCLASS_2012, want->HCLASS_2012);
}

TEST_F(RatingPoints, ProgressTextsAndCoolerLimit)
{
    BERECHNENKVSYSTEMEN308(m, fake.coils());
    ASSERT_EQ(fake.heaterTexts.size(), 1u);
    EXPECT_EQ(fake.heaterTexts[0], FLang().text(LangKey::WinHeat) + " [1] .. (0)");
    EXPECT_EQ(fake.coolerTexts[0], FLang().text(LangKey::ENCool) + " [1] .. (0)");
    EXPECT_EQ(fake.coolerLimits, std::vector<double>{150.0});
    BERECHNENKVSYSTEMERP(m, fake.coils());
    EXPECT_EQ(fake.coolerTexts.back(), FLang().text(LangKey::ErPCool) + " [1] .. (0)");
}

TEST_F(RatingPoints, ActionCodesLeaveTheMasterListsUnchanged)
{
    struct Row { double outlet; const char *code; bool copied; };
    // 18.58 -> 67.9, 18.8 -> 69.0, 18.78 -> 68.9
    for (const Row r : {Row{18.58, "EFFLOW", false}, Row{18.8, "EFFHIGH[69]", false},
                        Row{18.78, "EXIT", true}}) {
        SetUp();
        m.MINENEFF = 68.0;
        m.HCLASS_2020 = "previous";
        fake.outlet = r.outlet;
        const TEingabeDaten before = m.ZLEGARR[1];
        BERECHNENKVSYSTEMEN308(m, fake.coils());
        EXPECT_EQ(m.NEXTACTION, r.code) << r.outlet;
        EXPECT_EQ(m.ZLEGARR[1] == before, !r.copied) << r.outlet;
        // A class only when no code was set; otherwise the previous one shows.
        EXPECT_EQ(m.HCLASS_2020 == "previous", !r.copied) << r.outlet;
        EXPECT_EQ(m.FStartUp.LbHClass, m.HCLASS_2020) << r.outlet;
    }
}

TEST_F(RatingPoints, LastSectionGivesTheOutletAndUnknownSplitsOnlyAddVolume)
{
    m.ZLEGARR[1].NUMSPLITROW = 2;
    BERECHNENKVSYSTEMEN308(m, fake.coils());
    EXPECT_DOUBLE_EQ(m.RWT525EN, 18.7);

    SetUp();
    m.NUMCOILSZL = 2;
    m.ZLEGARR[2] = RatedCoil(3600.0);
    m.ZLEGARR[2].NUMSPLITROW = 0;
    m.QMEDZL[2] = 2.0;
    BERECHNENKVSYSTEMEN308(m, fake.coils());
    EXPECT_DOUBLE_EQ(m.RWT525EN, 18.7 / 2);
}

// A rating point without rating leaves nothing behind: no label, no class,
// no return temperature, no result in the master lists (the project file
// stores them); the coils keep their error codes.
TEST_F(RatingPoints, FailedLastCycleGivesNoEfficiencyNoClassNoResults)
{
    m.FStartUp.WEN308 = "70 %";
    m.FStartUp.LbHClass = "H2";
    m.HCLASS_2012 = "H1";
    m.RWT525EN = 17.0;
    for (const bool listError : {false, true}) {
        fake.heaterError = listError ? 0 : 7;
        fake.heaterListError = listError ? 101 : 0;
        m.EFF525 = 0.0;
        const std::string text = BERECHNENKVSYSTEMEN308(m, fake.coils());
        EXPECT_EQ(text.rfind(FLang().text(LangKey::Ungenau308), 0), 0u) << text;
        EXPECT_EQ(m.EFF525, 0.0);
        EXPECT_TRUE(m.FStartUp.WEN308.empty());
        EXPECT_TRUE(m.FStartUp.LbHClass.empty());
        EXPECT_TRUE(m.HCLASS_2012.empty());
        EXPECT_TRUE(m.HCLASS_2020.empty());
        EXPECT_EQ(m.RWT525EN, 0.0);
        EXPECT_EQ(m.NEXTACTION, "EXIT");
        EXPECT_EQ(m.ZLEGARR[1].PWR1, 0.0);
        EXPECT_EQ(m.ZLEGARR[1].AIRTOFF1, 0.0);
        EXPECT_EQ(m.ALEGARR[1].PWR1, 0.0);
        EXPECT_EQ(m.ZLEGARR[1].FEHLER, listError ? 101 : 0);
    }
}

// The temperatures agree at once, the powers do not: the balance goes on for
// them, then a loop left open by more than the balance's rule (POWERBALANCE)
// has no rating, one within it ends with both sides' powers equal.
TEST_F(RatingPoints, PowersMustCloseAndAreReconciled)
{
    fake.shortfall = 1.0 - 6.0 * POWERBALANCE;
    const std::string text = BERECHNENKVSYSTEMEN308(m, fake.coils());
    EXPECT_EQ(text.rfind(FLang().text(LangKey::Ungenau308), 0), 0u) << text;
    EXPECT_NE(text.find("\n\r"), std::string::npos) << text;  // by how much it missed follows
    EXPECT_TRUE(m.FStartUp.WEN308.empty());
    EXPECT_EQ(m.ZLEGARR[1].PWR1, 0.0);
    EXPECT_EQ(fake.heaterTexts.size(), 1u + MAXPOWERCYCLES);

    SetUp();
    fake.shortfall = 1.0 - 0.8 * POWERBALANCE;
    EXPECT_EQ(BERECHNENKVSYSTEMEN308(m, fake.coils()), "");
    EXPECT_FALSE(m.FStartUp.WEN308.empty());
    EXPECT_NEAR(m.ZLEGARR[1].PWR1, m.ALEGARR[1].PWR1, 1e-12);
    EXPECT_LT(m.ZLEGARR[1].PWR1, 5.0);
    EXPECT_LT(m.RWT525EN, 18.7);  // the supply air gives up its share
}

TEST_F(RatingPoints, NoSupplyAirGivesNoEfficiency)
{
    m.ZLEGARR[1].AIRVOLUME20 = 0.0;
    m.RWT525EN = 12.0;
    BERECHNENKVSYSTEMEN308(m, fake.coils());
    EXPECT_EQ(m.RWT525EN, 0.0);
    EXPECT_TRUE(std::isfinite(m.EFF525));
    EXPECT_TRUE(m.FStartUp.WEN308.empty());
    EXPECT_TRUE(m.FStartUp.LbHClass.empty());
}

TEST_F(RatingPoints, FrostClearsTheResultsAndStopLeavesTheMasterListsAlone)
{
    m.ZLEGARR[1].PWR1 = 3.0;  // a result of an earlier pass
    TEingabeDaten before = m.ZLEGARR[1];
    fake.heaterError = 2;
    m.FStartUp.WEN308 = "70 %";
    EXPECT_EQ(BERECHNENKVSYSTEMEN308(m, fake.coils()), FLang().text(LangKey::FrostMsg));
    EXPECT_EQ(BERECHNENKVSYSTEMERP(m, fake.coils()), FLang().text(LangKey::FrostMsg));
    EXPECT_TRUE(m.FStartUp.WEN308.empty());
    CLEARRESULTSKEEPINGERROR(before);
    EXPECT_EQ(m.ZLEGARR[1], before);
    fake.heaterError = 0;
    m.BERECHNUNGSTOP = true;
    EXPECT_EQ(BERECHNENKVSYSTEMEN308(m, fake.coils()), "");
    EXPECT_EQ(BERECHNENKVSYSTEMERP(m, fake.coils()), "");
    EXPECT_EQ(m.ZLEGARR[1], before);
    EXPECT_TRUE(fake.heaterVolumes.size() == 2u);
}

TEST_F(RatingPoints, RepeatedCallsStartTheirSumsAfresh)
{
    // With carried-over sums the pump term (quadratic) would change the class.
    m.ZLEGARR[1].MEDKPA1 = m.ALEGARR[1].MEDKPA1 = 60.0;
    m.ZLEGARR[1].QMEDIUM = 10.0;
    fake.power = 50.0;
    BERECHNENKVSYSTEMEN308(m, fake.coils());
    const std::string first2012 = m.HCLASS_2012;
    const std::string first2020 = m.HCLASS_2020;
    TEnergySums doubled;
    doubled.PELZL = doubled.PELAL = 500.0;
    doubled.DPMEDZL = doubled.DPMEDAL = 120.0;
    doubled.QTOTM = 20.0;
    doubled.VOLZL = doubled.VOLAL = 7200.0;
    doubled.QKWZL = 100.0;
    ASSERT_NE(HEATRECOVERYCLASS(doubled, 68.5).value().HCLASS_2012, first2012);
    BERECHNENKVSYSTEMEN308(m, fake.coils());
    EXPECT_EQ(m.HCLASS_2012, first2012);
    EXPECT_EQ(m.HCLASS_2020, first2020);
}

TEST_F(RatingPoints, ErpScalesTheDriverVolumesAndKeepsTheNominalOnes)
{
    m.ZLEGARR[1] = RatedCoil(10000.0);
    m.ALEGARR[1] = RatedCoil(8000.0);
    m.ERPFAKZL = 10000.0 / 9000.0;
    m.ERPFAKAL = 8000.0 / 9000.0;
    BERECHNENKVSYSTEMERP(m, fake.coils());
    ASSERT_EQ(fake.heaterVolumes.size(), 1u);
    EXPECT_NEAR(fake.heaterVolumes[0], 9000.0, 1e-9);
    EXPECT_NEAR(fake.coolerVolumes[0], 9000.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.RWT525ERP, 18.7);
    EXPECT_DOUBLE_EQ(m.EFFERP, 68.5);
    EXPECT_EQ(m.FStartUp.WErP, "68.5 %");
    EXPECT_EQ(m.NEXTACTION, "EXIT");
    EXPECT_EQ(m.ZLEGARR[1].AIRVOLUME, 10000.0);
    EXPECT_EQ(m.ALEGARR[1].AIRVOLUME, 8000.0);
}

TEST_F(RatingPoints, ErpCodesEndEarlyAndAFailedCycleLeavesNoResults)
{
    m.MINERPEFF = 68.0;
    const TEingabeDaten before = m.ZLEGARR[1];
    fake.outlet = 18.82;  // 69.1
    BERECHNENKVSYSTEMERP(m, fake.coils());
    EXPECT_EQ(m.NEXTACTION, "EFFHIGH[+69.1]");
    EXPECT_EQ(m.ZLEGARR[1], before);

    m.NEXTACTION = "EXIT";
    fake.heaterError = 7;
    const std::string text = BERECHNENKVSYSTEMERP(m, fake.coils());
    EXPECT_EQ(text.rfind(FLang().text(LangKey::UngenauErP), 0), 0u);
    EXPECT_TRUE(m.FStartUp.WErP.empty());
    EXPECT_EQ(m.NEXTACTION, "EXIT");
    EXPECT_EQ(m.ZLEGARR[1].PWR1, 0.0);
    EXPECT_EQ(m.RWT525ERP, 0.0);
}

TEST_F(RatingPoints, ErpWithoutAUsableFactorRatesNothing)
{
    for (const double f : {0.0, -1.0, std::nan("")}) {
        m.ERPFAKZL = f;
        m.FStartUp.WErP = "70 %";
        m.NEXTACTION = "EXIT";
        m.RWT525ERP = 12.0;
        EXPECT_EQ(BERECHNENKVSYSTEMERP(m, fake.coils()), "");
        EXPECT_TRUE(m.FStartUp.WErP.empty());
        EXPECT_EQ(m.NEXTACTION, "EXIT");
        EXPECT_EQ(m.RWT525ERP, 12.0);
    }
    EXPECT_TRUE(fake.heaterVolumes.empty());
}

TEST_F(RatingPoints, ErpEqualsEn308WithEqualTotals)
{
    m.NUMCOILSZL = 2;
    m.ZLEGARR[2] = RatedCoil(5000.0);
    m.ALEGARR[1] = RatedCoil(8600.0);
    m.QMEDZL[2] = 2.0;
    BERECHNENKVSYSTEMEN308(m, fake.coils());
    BERECHNENKVSYSTEMERP(m, fake.coils());
    EXPECT_EQ(m.RWT525ERP, m.RWT525EN);
    EXPECT_EQ(m.EFFERP, m.EFF525);
    EXPECT_EQ(m.FStartUp.WErP, m.FStartUp.WEN308);
}

}  // namespace
}  // namespace tw
