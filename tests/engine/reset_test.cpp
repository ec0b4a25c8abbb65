/*
 * Checks how calculated results are removed from the model and how a coil entry is emptied for new
 * input. The fixture fills the coil lists with inputs and fake results; CLEARCALCS then either
 * clears the results up to the coil counts or resets whole entries in all lists. CLEARNEWENTRY
 * does the reverse for one coil: it empties the inputs, keeps the results and spreads the entry to
 * some of the related lists. CASECALCULATED reads the outcome, taking a case as calculated when
 * its first supply entry carries a designation.
 */
#include <gtest/gtest.h>

#include "engine/reset.h"

#include "engine/error_codes.h"

namespace tw {
namespace {

// A coil with inputs and a full set of fake results.
TEingabeDaten CalculatedCoil(const std::string &name)
{
    // Inputs and results are mixed deliberately, with values that differ from the defaults, so a
    // test can tell a kept field from a cleared one. TAUSCHER1 matters most, because
    // CASECALCULATED depends on it.
    TEingabeDaten e;
    e.COILNAME = name;
    e.COILGEOMETRY = "3012";
    e.TUBEMAT = "CU";
    e.FINMAT = "AL";
    e.NUMROWS = 4;
    e.ROWNUM1 = 4;
    e.AIRTON = -10;
    e.AIRVOLUME20 = 10000;
    e.MEDON = 3;
    e.MEDOFF = 8;
    e.CONNDIA = 5;
    e.FEHLERTEXT = "Impossible to find balanced media data";
    e.TAUSCHER1 = "P3012-4R";
    e.TAUSCHER3 = "stale section 3";
    e.PWR1 = 42;
    e.MEDKPA2 = 12;
    e.KONDENSAT = 1.5;
    e.KONDENSAT1 = 0.5;
    e.FEHLER = COOLER_NOBALANCEDMEDIA;
    e.MSTARR = -15;
    e.FLACHE3 = 7;
    e.TOBFLAECH = 5;
    e.CADDPWR = 3;
    return e;
}

// Two supply coils and one exhaust coil with results in every list.
struct ResetFixture : ::testing::Test {
    TModel m;
    // Tests also call this by hand to refill the entries between runs. It rewrites only what is
    // assigned here; other state, such as CASEREASONS or HCLASSBASIS, stays as the test left it.
    void SetUp() override
    {
        m.NUMCOILSZL = 2;
        m.NUMCOILSAL = 1;
        for (TCoilList *l : {&m.ZLEGARR, &m.EFGZLEGARR, &m.EPZLEGARR, &m.EPZLEGARRZLONLY, &m.SZLEGARR,
                             &m.SEPZLEGARR, &m.SEPZLEGARRZLONLY, &m.SDRYZLEGARR})
            for (int n = 1; n <= 2; ++n)
                (*l)[n] = CalculatedCoil("ZL " + std::to_string(n));
        for (TCoilList *l : {&m.ALEGARR, &m.EFGALEGARR, &m.EPALEGARR, &m.SALEGARR, &m.SEPALEGARR, &m.SDRYALEGARR})
            (*l)[1] = CalculatedCoil("AL 1");
        m.ZLEGARR[3] = CalculatedCoil("stale");  // above the count
        m.FStartUp.WWinter = "70 %";
        m.FStartUp.LbHClass = "H1";
        m.FStartUp.BtBack2Vyr = TBackColor::Lime;
    }
};

TEST_F(ResetFixture, ResultsOnlyKeepsInputsAndClearsResults)
{
    // The fifth argument selects between clearing results only (true) and resetting whole entries
    // (false). The second covers the summer and drying lists, and the sixth the efficiency texts.
    CLEARCALCS(m, true, true, true, true, true, true);

    const TEingabeDaten &z = m.ZLEGARR[2];
    EXPECT_EQ(z.COILNAME, "ZL 2");
    EXPECT_EQ(z.COILGEOMETRY, "3012");
    EXPECT_EQ(z.AIRVOLUME20, 10000);
    // The error text survives although the error number FEHLER is cleared, so the two can disagree
    // after a clear.
    EXPECT_EQ(z.FEHLERTEXT, "Impossible to find balanced media data");
    EXPECT_EQ(z.CONNDIA, 5);
    EXPECT_EQ(z.MEDON, 3);
    EXPECT_EQ(z.CADDPWR, 3);
    EXPECT_EQ(z.TAUSCHER1, "");
    EXPECT_EQ(z.TAUSCHER3, "");
    EXPECT_EQ(z.PWR1, 0);
    EXPECT_EQ(z.MEDKPA2, 0);
    EXPECT_EQ(z.KONDENSAT, 0);
    EXPECT_EQ(z.KONDENSAT1, 0);
    EXPECT_EQ(z.FEHLER, 0);
    EXPECT_EQ(z.MSTARR, -15);  // the medium's freezing temperature is no result
    EXPECT_EQ(z.FLACHE3, 0);

    // TOBFLAECH is reset in the master lists (and so in their freezing-limit
    // copies) only.
    EXPECT_EQ(m.ZLEGARR[1].TOBFLAECH, 9999);
    EXPECT_EQ(m.ALEGARR[1].TOBFLAECH, 9999);
    EXPECT_EQ(m.EFGZLEGARR[1].TOBFLAECH, 9999);
    EXPECT_EQ(m.SZLEGARR[1].TOBFLAECH, 5);
    EXPECT_EQ(m.EPALEGARR[1].TOBFLAECH, 5);

    // Whole copies taken after the clear.
    for (int n = 1; n <= 2; ++n) {
        // Entire entries are compared, so a field cleared in the source list but not carried into
        // its copy would show up here. The copies must be taken after the clear, or they would
        // bring old results back.
        EXPECT_EQ(m.EFGZLEGARR[n], m.ZLEGARR[n]);
        EXPECT_EQ(m.SDRYZLEGARR[n], m.SZLEGARR[n]);
    }
    EXPECT_EQ(m.EFGALEGARR[1], m.ALEGARR[1]);
    EXPECT_EQ(m.SDRYALEGARR[1], m.SALEGARR[1]);

    // Supply-only lists lose their designations and nothing else.
    EXPECT_EQ(m.EPZLEGARRZLONLY[1].TAUSCHER1, "");
    EXPECT_EQ(m.SEPZLEGARRZLONLY[2].TAUSCHER3, "");
    EXPECT_EQ(m.EPZLEGARRZLONLY[1].PWR1, 42);

    // Entries above the count are not touched.
    EXPECT_EQ(m.ZLEGARR[3].TAUSCHER1, "P3012-4R");
    EXPECT_EQ(m.ALEGARR[2], TEingabeDaten{});

    // Emptying TAUSCHER1 is what makes the case count as not calculated.
    EXPECT_FALSE(CASECALCULATED(m.ZLEGARR, m.NUMCOILSZL));
    EXPECT_EQ(m.FStartUp.WWinter, "");
    EXPECT_EQ(m.FStartUp.LbHClass, "");
    EXPECT_TRUE(m.ISANDERS);
    EXPECT_EQ(m.FStartUp.BtBack2Vyr, TBackColor::Yellow);
}

TEST_F(ResetFixture, ResultsOnlyHonoursTheGroupSwitches)
{
    // Every reason gets a text first, so that an untouched one can be told from a cleared one.
    for (std::string &why : m.CASEREASONS.TEXT)
        why = "why";
    m.HCLASSBASIS.CLASS = "H3";
    CLEARCALCS(m, false, true, false, false, true, false);
    // The summer group's cases lose the reason they had none (summer and
    // drying), the others keep theirs; the class keeps its basis.
    for (int mode = 1; mode <= kShownCases; ++mode)
        EXPECT_EQ(CASEREASON(m, mode), mode == 3 || mode == 6 ? "" : "why") << mode;
    EXPECT_EQ(m.HCLASSBASIS.CLASS, "H3");
    CLEARCALCS(m, true, true, true, true, true, true);
    for (int mode = 1; mode <= kShownCases; ++mode)
        EXPECT_EQ(CASEREASON(m, mode), "") << mode;
    EXPECT_EQ(m.HCLASSBASIS.CLASS, "");
    // The full clear above has emptied the designations and the efficiency text, so they must be
    // refilled; otherwise the checks for kept values below would fail.
    SetUp();
    CLEARCALCS(m, false, true, false, false, true, false);
    EXPECT_EQ(m.ZLEGARR[1].TAUSCHER1, "P3012-4R");
    EXPECT_EQ(m.EPZLEGARR[1].TAUSCHER1, "P3012-4R");
    EXPECT_EQ(m.EPZLEGARRZLONLY[1].TAUSCHER1, "P3012-4R");
    EXPECT_EQ(m.SZLEGARR[1].TAUSCHER1, "");
    EXPECT_EQ(m.SEPZLEGARRZLONLY[1].TAUSCHER1, "");
    EXPECT_EQ(m.FStartUp.WWinter, "70 %");  // DELEFF off
}

TEST_F(ResetFixture, WholeEntryResetsAllThirtyTwoEntriesWithTheFactorOfTheMoment)
{
    // The factor is 1.3 only during the call and back at 1.0 before the checks. Entries that hold
    // 1.3 therefore stored it at the reset and do not follow later changes.
    m.FAKTORFLACHRES = 1.3;
    CLEARCALCS(m, true, true, true, true, false, true);
    m.FAKTORFLACHRES = 1.0;

    // REALVALUES is left at its default of 0 here, whereas CLEARNEWENTRY sets it to 1.
    TEingabeDaten fresh;
    fresh.CALCMODE = "HRS";
    fresh.FAKTALFAINN = fresh.FAKTALFAAUS = fresh.FAKTPWRRES = 1.0;
    fresh.FAKTFLACHRES = 1.3;
    fresh.TOBFLAECH = 9999;
    // All fourteen lists are checked up to MAXCOILS, not up to the coil counts, so the stale
    // supply entry 3 has to be gone as well. ASSERT stops at the first mismatch, which avoids
    // hundreds of repeated failures.
    for (const TCoilList *l :
         {&m.ZLEGARR, &m.ALEGARR, &m.EFGZLEGARR, &m.EFGALEGARR, &m.EPZLEGARR, &m.EPALEGARR, &m.EPZLEGARRZLONLY,
          &m.SZLEGARR, &m.SALEGARR, &m.SEPZLEGARR, &m.SEPALEGARR, &m.SEPZLEGARRZLONLY, &m.SDRYZLEGARR,
          &m.SDRYALEGARR})
        for (int n = 1; n <= MAXCOILS; ++n)
            ASSERT_EQ((*l)[n], fresh) << n;
    EXPECT_EQ(m.ZLEGARR[1].REALVALUES, 0);  // differs on purpose from a new coil's 1
}

TEST(Reset, WithNoCoilsOnlyTheFlagsChange)
{
    TModel m;
    m.ZLEGARR[1] = CalculatedCoil("stale");
    m.FStartUp.WSommer = "50 %";
    const TEingabeDaten stale = m.ZLEGARR[1];
    // Both coil counts are 0, so the stale entry lies above the count and stays, results included.
    // The efficiency text stays because the last switch is off. ISANDERS and the button colour
    // change regardless.
    CLEARCALCS(m, true, true, true, true, true, false);
    EXPECT_EQ(m.ZLEGARR[1], stale);
    EXPECT_EQ(m.FStartUp.WSommer, "50 %");
    EXPECT_TRUE(m.ISANDERS);
    EXPECT_EQ(m.FStartUp.BtBack2Vyr, TBackColor::Yellow);
}

TEST_F(ResetFixture, NewEntryEmptiesInputsOfOneSideAndSpreadsThem)
{
    struct Case {
        const char *side;
        int n;
        bool supply;
    };
    // The side is matched without regard to case, and an unknown text such as "xx" is treated as
    // the exhaust side rather than refused.
    for (const Case c : {Case{"zl", 2, true}, Case{"xx", 1, false}, Case{"AL", 1, false}}) {
        // "xx" and "AL" both work on exhaust entry 1, so without a refill the last pass would
        // start from an entry that is already empty.
        SetUp();
        auto e = CLEARNEWENTRY(m, c.side, c.n);
        // This must be an ASSERT, because the optional is dereferenced right below.
        ASSERT_TRUE(e.has_value()) << c.side;
        TCoilList &master = c.supply ? m.ZLEGARR : m.ALEGARR;
        TCoilList &other = c.supply ? m.ALEGARR : m.ZLEGARR;
        EXPECT_EQ(*e, master[c.n]);
        EXPECT_EQ(e->COILNAME, "");
        EXPECT_EQ(e->FEHLERTEXT, "");
        EXPECT_EQ(e->AIRTON, 0);
        EXPECT_EQ(e->CADDPWR, 0);
        EXPECT_TRUE(e->NUMCIRCAUTO && e->MEDIAUTO && e->DICHTEEXAKT && e->KZVMVOR);
        EXPECT_EQ(e->REALVALUES, 1);
        EXPECT_EQ(e->TAUSCHER1, "P3012-4R");  // results are kept
        EXPECT_EQ(e->MEDON, 3);
        if (c.supply) {
            EXPECT_EQ(m.EPZLEGARR[c.n], *e);
            EXPECT_EQ(m.SZLEGARR[c.n], *e);
            EXPECT_EQ(m.SEPZLEGARR[c.n], *e);
            // The freezing-limit, drying and supply-only lists are not part of the spreading and
            // still hold the old coil. Code that reads them after a new entry sees the former
            // inputs until they are written again.
            EXPECT_EQ(m.EFGZLEGARR[c.n].COILNAME, "ZL 2");
            EXPECT_EQ(m.SDRYZLEGARR[c.n].COILNAME, "ZL 2");
            EXPECT_EQ(m.EPZLEGARRZLONLY[c.n].COILNAME, "ZL 2");
        } else {
            EXPECT_EQ(m.EPALEGARR[c.n], *e);
            EXPECT_EQ(m.SALEGARR[c.n], *e);
            EXPECT_EQ(m.SEPALEGARR[c.n], *e);
            EXPECT_EQ(m.EFGALEGARR[c.n].COILNAME, "AL 1");
        }
        EXPECT_EQ(other[1].COILNAME, c.supply ? "AL 1" : "ZL 1");
    }
}

TEST_F(ResetFixture, NewEntryOutsideTheListIsRefused)
{
    // The bad index is reported by an empty optional, not by the std::out_of_range that TCoilList
    // itself throws. Comparing with a full copy shows that neither master list was changed on the
    // way.
    const TModel before = m;
    EXPECT_FALSE(CLEARNEWENTRY(m, "ZL", 0).has_value());
    EXPECT_FALSE(CLEARNEWENTRY(m, "AL", 33).has_value());
    EXPECT_EQ(m.ZLEGARR, before.ZLEGARR);
    EXPECT_EQ(m.ALEGARR, before.ALEGARR);
}

TEST(Reset, CaseCountsAsCalculatedByItsFirstSupplyEntry)
{
    TCoilList l;
    l[1].TAUSCHER1 = "X";
    EXPECT_TRUE(CASECALCULATED(l, 2));
    // A count of 0 wins over a filled first entry, which may be left over from an earlier project.
    EXPECT_FALSE(CASECALCULATED(l, 0));
    l[1].TAUSCHER1 = "";
    // A designation in entry 2 alone is not enough, even with a count of 2.
    l[2].TAUSCHER1 = "X";
    EXPECT_FALSE(CASECALCULATED(l, 2));
}

}  // namespace
}  // namespace tw
