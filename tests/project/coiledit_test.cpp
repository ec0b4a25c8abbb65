/*
 * Tests the coil dialog by playing its user. A test fills the model's entries for a coil, opens
 * the dialog through the fixture with ExistingCall or NewCall, and types, sets the drying marker
 * and presses OK in a callback while the form is open. Without an accepted OK the edit ends as
 * NotConfirmed. OK on an unchanged, calculated coil gives NameOnly; other accepted input gives
 * FullRecord, and the results in the model are then emptied. A TAUSCHER1 that is not blank is what
 * marks a case as calculated.
 */
#include <gtest/gtest.h>

#include "engine/numtext.h"
#include "engine/reset.h"
#include "tests/project/coilform_support.h"

namespace tw {
namespace {

using coiltest::NewCall;
using coiltest::TCoilFixture;

// ASSERT_TRUE returns only from the function it stands in, so a refused OK fails the test but the
// calling callback runs on. The failure text names the field that asked for the focus.
void Ok(TCoilForm &f) { ASSERT_TRUE(f.OkClick().close) << "focus " << f.FocusRequest; }

// A calculated supply coil 1 with winter, summer and feed results.
TEingabeDaten CalculatedCoil()
{
    TEingabeDaten w;
    w.CALCMODE = "HRS";
    // The blanks round the name and the small letter in the geometry are there to be tidied on
    // reading back: the tests expect "A" and "P3012". Several figures further down are chosen for
    // their rounding, such as 12.36, which is shown as 12.4.
    w.COILNAME = " A ";
    w.COILGEOMETRY = "p3012";
    w.TUBEMAT = "CU";
    w.FINMAT = "AL";
    w.FRAMEMAT = "MES";
    w.FHEIGHT = 1200;
    w.FLENGTH = 1200;
    w.NUMROWS = 8;
    w.NUMSPLITROW = 1;
    w.ROWNUM1 = 8;
    w.AIRVOLUME20 = 10000;
    w.DPMAXMEDVOR = 150;
    w.AIRTON = -10;
    w.AIRFON = 80;
    w.SAIRTON = 32;
    w.SAIRFON = 40;
    w.LAMELLENABSTANDIND = 1;
    w.LAMABSTINV1IND = 1;
    w.LAMABSTINV2IND = 1;
    w.LAMABSTINV3IND = 1;
    w.NUMCIRCAUTO = true;
    w.MEDIAUTO = false;
    w.QMEDIUM = 1.2346;
    w.CARTER1 = 95.5;
    // This text decides whether the coil counts as calculated. Tests clear it to take the results
    // away while the numbers below stay in place.
    w.TAUSCHER1 = "P3012 AC 20T 8R";
    w.AIRTON1 = -10.04;
    w.AIRFON1 = 80.9;
    w.AIRTOFF1 = 12.36;
    w.AIRFOFF1 = 20.2;
    w.PWR1 = 45.67;
    w.AIRPA1 = 80.6;
    w.AIRPAFEUCHT1 = 90.2;
    w.MEDON1 = 15.0;
    w.MEDOFF1 = -2.04;
    w.MEDKPA1 = 30.25;
    w.GEWICHT1 = 120.46;
    w.VOLINT1 = 20.5;
    w.PREIS1 = 234.5;
    w.DRYCOOLTEMP = 14.5;
    w.DRYCOOLHUMID = 88;
    return w;
}

// Describes an edit of supply coil 1 from its four cases: winter, heat feed, summer and cold feed.
// The entries are read when this is called, so a test has to fill the model first.
TCoilEditCall ExistingCall(const TModel &m)
{
    TCoilEditCall c;
    c.W = m.ZLEGARR[1];
    c.EPW = m.EPZLEGARR[1];
    c.S = m.SZLEGARR[1];
    c.SEP = m.SEPZLEGARR[1];
    c.COILNUM = 1;
    c.WRKIN = "ZL";
    return c;
}

TEST(CoilEdit, NewCoilConfirmedAtOnce)
{
    for (const std::string side : {"ZL", "AL"}) {
        TCoilFixture x;
        TModel &m = *x.m;
        m.NUMCOILSZL = m.NUMCOILSAL = 2;
        // One old result lies on each side, so confirming a coil on one side must also clear the
        // other.
        m.ZLEGARR[1].TAUSCHER1 = m.ALEGARR[2].TAUSCHER1 = "old result";
        m.ISANDERS = false;
        m.FStartUp.RadioButton7Enabled = true;
        const bool supply = side == "ZL";
        std::string title, box;
        const TCoilEditResult r = x.Edit(NewCall(side, 2), [&](TCoilForm &f) {
            title = f.Caption;
            EXPECT_EQ(f.Ctl("CheckBox1").enabled, supply);
            EXPECT_FALSE(f.Ctl("Button3").visible);
            Ok(f);
        });
        ASSERT_EQ(r.OUTCOME, TCoilEditOutcome::FullRecord) << side;
        EXPECT_EQ(title, "[2] " + FLang().text(LangKey::FCoilDataTitle) + " " +
                             FLang().text(supply ? LangKey::ZlTitle : LangKey::AlTitle));
        const TEingabeDaten &R = r.RECORD;
        EXPECT_EQ(R.FHEIGHT, 1200);
        EXPECT_EQ(R.FLENGTH, 1200);
        EXPECT_EQ(R.MAXBCOIL, 0);
        EXPECT_EQ(R.NUMROWS, 12);
        EXPECT_EQ(R.NUMSPLITROW, 1);
        EXPECT_EQ(R.ROWNUM1, 12);
        EXPECT_EQ(R.ROWNUM2 + R.ROWNUM3, 0);
        EXPECT_EQ(R.HRAHMENOBEN, 40);
        EXPECT_EQ(R.HRAHMENUNTEN, 40);
        EXPECT_EQ(R.AIRVOLUME20, 10000);
        EXPECT_EQ(R.DPMAXMEDVOR, 150);
        EXPECT_TRUE(R.NUMCIRCAUTO && R.MEDIAUTO);
        EXPECT_EQ(R.NUMCIRC + R.QMEDIUM, 0);
        EXPECT_EQ(R.AIRTON, supply ? -10 : 22);
        EXPECT_EQ(R.AIRFON, supply ? 80 : 45);
        EXPECT_EQ(R.SAIRTON + R.SAIRFON, 0);
        EXPECT_EQ(R.USEADDPWR + R.SUSEADDPWR, 0);
        EXPECT_EQ(R.TUBTHIK + R.FINTHIK, 0);
        EXPECT_EQ(R.CALCMODE, "HRS");
        EXPECT_EQ(R.CONNMAT, "CU");
        EXPECT_EQ(R.COILGEOMETRY, "P3012");
        EXPECT_EQ(R.TUBEMAT, "CU");
        EXPECT_EQ(R.FINMAT, "AL");
        EXPECT_EQ(R.FRAMEMAT, "VZ");
        EXPECT_EQ(R.FINSPACE, 2.0);
        EXPECT_EQ(R.FINSPACE1, 2.0);
        EXPECT_EQ(R.LAMELLENABSTANDIND, 1);
        EXPECT_EQ(R.DRYCOOLPOS, 0);
        EXPECT_EQ(R.DRYCOOLTEMP, 15.0);
        EXPECT_EQ(R.DRYCOOLHUMID, 90.0);
        EXPECT_EQ(R.FAKTPWRRES, 1.0);
        // All results cleared, the freezing limit disabled, the project modified.
        EXPECT_EQ(m.ZLEGARR[1].TAUSCHER1 + m.ALEGARR[2].TAUSCHER1, "");
        EXPECT_TRUE(m.ISANDERS);
        EXPECT_FALSE(m.FStartUp.RadioButton7Enabled);
        // After a confirmed edit the geometry list is left without a selection; the outcome test
        // below finds index 0 after an edit that was not confirmed.
        EXPECT_EQ(x.f.Ctl("ComboBox1").index, -1);
    }
}

TEST(CoilEdit, OutcomeFollowsWhatChanged)
{
    struct TCase {
        const char *what;
        bool calculated;
        std::function<void(TCoilForm &)> user;
        TCoilEditOutcome outcome;
    };
    // OK alone gives NameOnly as long as the winter result exists; with that cleared, the same
    // click gives FullRecord. The last case types a value but never presses OK, so the change is
    // dropped.
    const TCase cases[] = {
        {"nothing", true, [](TCoilForm &f) { Ok(f); }, TCoilEditOutcome::NameOnly},
        {"name", true,
         [](TCoilForm &f) {
             f.UserText("TxAnlage", "B");
             Ok(f);
         },
         TCoilEditOutcome::FullRecord},
        {"no winter result", false, [](TCoilForm &f) { Ok(f); }, TCoilEditOutcome::FullRecord},
        {"Esc", true, [](TCoilForm &f) { f.UserText("Edit7", "5"); }, TCoilEditOutcome::NotConfirmed},
    };
    for (const TCase &c : cases) {
        TCoilFixture x;
        TModel &m = *x.m;
        m.NUMCOILSZL = m.NUMCOILSAL = 1;
        m.ZLEGARR[1] = CalculatedCoil();
        if (!c.calculated)
            m.ZLEGARR[1].TAUSCHER1.clear();
        // An edit on the supply side must reach this exhaust result too: it is emptied with a full
        // record and kept otherwise.
        m.ALEGARR[1].TAUSCHER1 = "exhaust result";
        m.ISANDERS = false;
        const TModel before = m;
        const TCoilEditResult r = x.Edit(ExistingCall(m), c.user);
        EXPECT_EQ(r.OUTCOME, c.outcome) << c.what;
        if (c.outcome == TCoilEditOutcome::FullRecord) {
            EXPECT_EQ(m.ALEGARR[1].TAUSCHER1, "") << c.what;
            EXPECT_TRUE(m.ISANDERS);
            EXPECT_EQ(r.RECORD.COILNAME, c.what == std::string("name") ? "B" : "A");
            EXPECT_EQ(r.RECORD.FRAMEMAT, "MES");
            EXPECT_EQ(r.RECORD.COILGEOMETRY, "P3012");
            EXPECT_EQ(r.RECORD.PWR1, 0.0);  // no stale results of the emptied entry
        } else {
            // NameOnly changes nothing in the model either. The trimmed name is handed back in the
            // record, and storing it is left to the caller.
            EXPECT_TRUE(m.ZLEGARR == before.ZLEGARR && m.ALEGARR == before.ALEGARR) << c.what;
            EXPECT_FALSE(m.ISANDERS);
        }
        if (c.outcome == TCoilEditOutcome::NameOnly) {
            EXPECT_EQ(r.RECORD.COILNAME, "A");
        }
        EXPECT_EQ(x.f.Ctl("ComboBox1").index, c.outcome == TCoilEditOutcome::NotConfirmed ? 0 : -1) << c.what;
    }
}

TEST(CoilEdit, ShownValuesOfACalculatedCoil)
{
    for (const std::string sep : {",", "."}) {
        TCoilFixture x(sep);
        TModel &m = *x.m;
        m.NUMCOILSZL = m.NUMCOILSAL = 1;
        TEingabeDaten w = CalculatedCoil();
        // Two values on either side of a rounding limit: -10.04 becomes -10.0 and is shown as
        // "-10", while -10.06 is shown as -10.1. The third, 0.5 m³/h, appears in Edit15 as 500
        // l/h.
        w.TRGTTEMP = -10.04;
        w.STRGTTEMP = -10.06;
        w.ADDPWRQTY = 0.5;
        m.ZLEGARR[1] = w;
        m.SZLEGARR[1] = w;
        m.SZLEGARR[1].AIRTON1 = 32.0;
        m.EPZLEGARR[1].TAUSCHER1 = "  ";  // blanks only: no heat-feed block
        // This power must not turn up in EpPower1, as the blank TAUSCHER1 above hides the whole
        // block.
        m.EPZLEGARR[1].PWR1 = 99;
        std::map<std::string, std::string> shown;
        TCoilEditCall call = ExistingCall(m);
        call.DRWMODE = 3;
        x.Edit(call, [&](TCoilForm &f) {
            for (const auto &[name, ctl] : f.Controls())
                shown[name] = ctl.text;
            shown["page"] = std::to_string(f.ActivePage);
            shown["frame"] = f.ListText("ComboBox4");
            shown["tube"] = f.ListText("ComboBox2");
            shown["geometry"] = f.ListText("ComboBox1");
        });
        // Expected texts are written with a point and changed to the mark of the window under
        // test, so one list serves both runs.
        auto dec = [&](std::string s) {
            for (char &c : s)
                if (c == '.')
                    c = sep[0];
            return s;
        };
        EXPECT_EQ(shown["page"], "3");
        EXPECT_EQ(shown["TxAnlage"], " A ");
        EXPECT_EQ(shown["geometry"], "P3012");
        EXPECT_EQ(shown["tube"], "Cu");
        EXPECT_EQ(shown["frame"], FLang().text(LangKey::MMessing));
        EXPECT_EQ(shown["Edit12"], "-10");
        EXPECT_EQ(shown["Edit16"], dec("-10.1"));
        EXPECT_EQ(shown["Edit15"], "500");
        // 1.2346 m³/h is 1234.6 l/h. The input field keeps the decimal, while the result labels
        // below round the same flow to 1235.
        EXPECT_EQ(shown["Edit11"], dec("1234.6"));
        EXPECT_EQ(shown["Edit10"], "auto");
        EXPECT_EQ(shown["EdCoolTemp"], dec("14.5"));  // the window's decimal mark, as every number field
        // Whole numbers round as on the data sheet (frame width 1355.5 mm,
        // humidity 80.9 %, pressure drop 80.6 Pa), where a cut showed 1355, 80 and 80.
        EXPECT_EQ(shown["LEdit3"], "1356");
        EXPECT_EQ(shown["ZLEdit2"], "1200");
        // Halves round away from zero: 234.5 becomes 235, where rounding to the even neighbour
        // would give 234. The same holds for 30.25 kPa, shown as 30.3.
        EXPECT_EQ(shown["Prx1"], "235 \xE2\x82\xAC");
        EXPECT_EQ(shown["Coil1"], "P3012 AC 20T 8R");
        EXPECT_EQ(shown["Kg1"], dec("120.5 kg"));
        // The literal is split before the C because a hex escape runs on over following hex
        // digits, and C is one.
        EXPECT_EQ(shown["Air_in1"], "-10 \xC2\xB0" "C / 81 %");
        EXPECT_EQ(shown["Air_Out1"], dec("12.4 \xC2\xB0" "C / 20 %"));
        EXPECT_EQ(shown["Power1"], dec("45.7 kW"));
        EXPECT_EQ(shown["Air_Pa1"], "81/90 Pa");
        EXPECT_EQ(shown["Med_off1"], "-2 \xC2\xB0" "C");
        EXPECT_EQ(shown["Med_kpa1"], dec("30.3 kPa"));
        EXPECT_EQ(shown["Label15"], FLang().text(LangKey::Tauscherbezeichnung) + " (1)");
        EXPECT_EQ(shown["SepLabel27"], FLang().text(LangKey::MDruckabfall));
        EXPECT_EQ(shown["Label16"], "");  // section 2 is not present
        // The flow comes from the winter record on every page.
        EXPECT_EQ(shown["Qty1"], "1235 l/h");
        EXPECT_EQ(shown["SQty1"], "1235 l/h");
        EXPECT_EQ(shown["SAir_in1"], dec("32 \xC2\xB0" "C / 81 %"));
        EXPECT_EQ(shown["EpCoil1"] + shown["EpPower1"], "");
        EXPECT_EQ(shown["SKg1"], shown["Kg1"]);
        EXPECT_EQ(shown["SepKg1"], "");  // the cold-feed case has no results
    }
}

TEST(CoilEdit, TabsOfCasesWithoutResultsShowNoValues)
{
    // Two row sections, calculated in winter only: summer inlet air and both
    // feeds are given, but their cases have no results.
    TCoilFixture x(".");
    TModel &m = *x.m;
    m.NUMCOILSZL = m.NUMCOILSAL = 1;
    TEingabeDaten w = CalculatedCoil();
    w.NUMSPLITROW = 2;
    w.ROWNUM1 = w.ROWNUM2 = 4;
    w.TAUSCHER2 = "P3012 AC 20T 4R";
    w.USEADDPWR = 1;
    w.SUSEADDPWR = 1;
    m.ZLEGARR[1] = w;
    // The copies keep their weights, temperatures and powers and lose only TAUSCHER1 and
    // TAUSCHER2. An empty label therefore shows that the form goes by those texts and not by
    // whether numbers are present.
    for (TCoilList *list : {&m.EPZLEGARR, &m.SZLEGARR, &m.SEPZLEGARR}) {
        (*list)[1] = w;
        (*list)[1].TAUSCHER1 = (*list)[1].TAUSCHER2 = "";
    }
    std::map<std::string, std::string> shown;
    x.Edit(ExistingCall(m), [&](TCoilForm &f) {
        for (const auto &[name, ctl] : f.Controls())
            shown[name] = ctl.text;
    });
    // The winter tab shows both sections.
    EXPECT_FALSE(shown["Air_in1"].empty());
    EXPECT_FALSE(shown["Power2"].empty());
    // Three prefixes, two sections and eleven values make 66 labels. The winter labels carry no
    // prefix and are checked above.
    for (const std::string p : {"Ep", "S", "Sep"})
        for (int s = 1; s <= 2; ++s)
            for (const char *v : {"Coil", "Kg", "Vol", "Air_in", "Air_out", "Power", "Air_Pa", "Med_on", "Med_off",
                                  "Qty", "Med_kpa"})
                EXPECT_EQ(shown[TCoilForm::ValueLabel(p, v, s)], "") << TCoilForm::ValueLabel(p, v, s);
    // The row captions stand on every tab.
    EXPECT_EQ(shown["SLabel22"], shown["Label22"]);
    EXPECT_FALSE(shown["SLabel22"].empty());
}

TEST(CoilEdit, ATabOfACaseWithoutResultsSaysWhy)
{
    // Summer ended without results and the run said why; the heat feed was
    // not calculated and has no reason.
    TCoilFixture x(".");
    TModel &m = *x.m;
    m.NUMCOILSZL = m.NUMCOILSAL = 1;
    m.ZLEGARR[1] = CalculatedCoil();
    m.SZLEGARR[1] = m.ZLEGARR[1];
    m.SZLEGARR[1].TAUSCHER1.clear();
    // Index 2 holds the reason of the summer case and index 0, used further down, that of winter.
    // The two feeds get no reason, so their notes must stay empty and hidden.
    m.CASEREASONS.TEXT[2] = "the summer loop does not balance [ZL1]";
    std::map<std::string, TCtl> shown;
    TCoilDiagramRequest chart;
    x.Edit(ExistingCall(m), [&](TCoilForm &f) {
        shown = f.Controls();
        // The chart is built for the page in front, and page 3 is the summer one, so its request
        // must carry the summer note.
        f.ActivePage = 3;
        chart = f.DiagramInputs();
    });
    const std::string said = FLang().text(LangKey::CaseNoResults) + ":\nthe summer loop does not balance [ZL1]";
    EXPECT_EQ(shown["SNoResultNote"].text, said);
    EXPECT_TRUE(shown["SNoResultNote"].visible);
    for (const char *other : {"NoResultNote", "EpNoResultNote", "SepNoResultNote"})
        EXPECT_FALSE(shown[other].visible || !shown[other].text.empty()) << other;
    // Its chart says the same in place of the profile.
    EXPECT_EQ(chart.Note, said);
    EXPECT_EQ(chart.AirOn, "");

    // A coil whose every case ended without results still offers the chart.
    m.ZLEGARR[1].TAUSCHER1.clear();
    m.CASEREASONS.TEXT[0] = "no winter";
    x.Edit(ExistingCall(m), [&](TCoilForm &f) { shown = f.Controls(); });
    // A new coil, which has neither results nor reasons, hides this button; here a recorded reason
    // is enough to show it.
    EXPECT_TRUE(shown["Button3"].visible);
    EXPECT_EQ(shown["NoResultNote"].text, FLang().text(LangKey::CaseNoResults) + ":\nno winter");
}

TEST(CoilEdit, PricesAndFrameCodes)
{
    struct TCase {
        double price;
        const char *shown;
    };
    for (const TCase &c : {TCase{0, ""}, TCase{-1, ""}, TCase{234.5, "235 \xE2\x82\xAC"}}) {
        TCoilFixture x;
        x.m->ZLEGARR[1] = CalculatedCoil();
        x.m->ZLEGARR[1].PREIS1 = c.price;
        std::string prx;
        x.Edit(ExistingCall(*x.m), [&](TCoilForm &f) { prx = f.Text("Prx1"); });
        EXPECT_EQ(prx, c.shown) << c.price;
    }
    // The list position must not depend on the language. MES sits at 3, a lower-case al is found
    // at 5, and XX, which the list does not know, appears behind them at 6.
    for (int language : {1, 2, 3}) {
        // A code the list does not offer is shown and kept as it is.
        for (const auto &[code, entry] : {std::pair{"MES", 3}, {"al", 5}, {"XX", 6}, {"", 0}}) {
            TCoilFixture x(",", language);
            x.m->ZLEGARR[1] = CalculatedCoil();
            x.m->ZLEGARR[1].FRAMEMAT = code;
            int index = -2;
            const TCoilEditResult r = x.Edit(ExistingCall(*x.m), [&](TCoilForm &f) {
                index = f.Ctl("ComboBox4").index;
                f.UserText("Edit7", "-12");
                Ok(f);
            });
            EXPECT_EQ(index, entry) << code << " language " << language;
            // Reading back tidies the code: al returns as AL, and a record without a code is shown
            // as entry 0 and returns as VZ. XX comes back unchanged.
            const std::string back = entry == 0 ? "VZ" : entry == 3 ? "MES" : entry == 6 ? "XX" : "AL";
            EXPECT_EQ(r.RECORD.FRAMEMAT, back);
        }
    }
    FLang().applySet(3);
    // The copper entry has no code.
    TCoilFixture x;
    x.m->ZLEGARR[1] = CalculatedCoil();
    const TCoilEditResult r = x.Edit(ExistingCall(*x.m), [](TCoilForm &f) {
        f.UserActivate("ComboBox4", 4);
        Ok(f);
    });
    EXPECT_EQ(r.RECORD.FRAMEMAT, "");
}

TEST(CoilEdit, RowSectionsReadBackBySplitRule)
{
    struct TCase {
        int tot, r1, r2, r3;
        int split, b1, b2, b3;
    };
    // Sections count without gaps. With rows 6, 0, 6 the empty section 2 ends the split, so the
    // coil reads back as one section with all 12 rows; 6, 6, 0 stays two sections.
    const TCase cases[] = {{12, 12, 0, 0, 1, 12, 0, 0},
                           {12, 6, 0, 6, 1, 12, 0, 0},
                           {12, 6, 6, 0, 2, 6, 6, 0},
                           {12, 4, 4, 4, 3, 4, 4, 4}};
    for (const TCase &c : cases) {
        TCoilFixture x;
        TEingabeDaten w = CalculatedCoil();
        w.TAUSCHER1.clear();
        w.NUMROWS = c.tot;
        w.ROWNUM1 = c.r1;
        w.ROWNUM2 = c.r2;
        w.ROWNUM3 = c.r3;
        x.m->ZLEGARR[1] = w;
        // READBACKCOIL is called directly on the open form and OK is never pressed, so the record
        // R can be examined while the edit itself ends unconfirmed.
        const TCoilEditResult r = x.Edit(ExistingCall(*x.m), [&](TCoilForm &f) {
            // The form holds the stored split as it was written.
            f.Ctl("NuRR1").text = std::to_string(c.r1);
            f.Ctl("NuRR2").text = std::to_string(c.r2);
            f.Ctl("NuRR3").text = std::to_string(c.r3);
            TEingabeDaten R;
            ASSERT_TRUE(READBACKCOIL(f, R, 1.0, nullptr));
            EXPECT_EQ(R.NUMSPLITROW, c.split) << c.r1 << "," << c.r2 << "," << c.r3;
            EXPECT_EQ(R.ROWNUM1, c.b1);
            EXPECT_EQ(R.ROWNUM2, c.b2);
            EXPECT_EQ(R.ROWNUM3, c.b3);
        });
        EXPECT_EQ(r.OUTCOME, TCoilEditOutcome::NotConfirmed);
    }
}

TEST(CoilEdit, StoredDryingPositionSurvivesTheFill)
{
    struct TCase {
        int r1, r2, r3, pos;
    };
    // Drying after section 1 of two, and after section 2 of three. Filling the form also writes
    // the row fields, and that must not throw away the position stored with the coil.
    for (const TCase &c : {TCase{6, 6, 0, 1}, TCase{4, 4, 4, 2}}) {
        TCoilFixture x;
        TEingabeDaten w = CalculatedCoil();
        w.NUMROWS = 12;
        w.NUMSPLITROW = c.r3 ? 3 : 2;
        w.ROWNUM1 = c.r1;
        w.ROWNUM2 = c.r2;
        w.ROWNUM3 = c.r3;
        w.DRYCOOLPOS = c.pos;
        x.m->ZLEGARR[1] = w;
        const TCoilEditResult r = x.Edit(ExistingCall(*x.m), [&](TCoilForm &f) {
            EXPECT_EQ(f.Text("LbDryCoolPos"), std::to_string(c.pos));
            EXPECT_EQ(f.DryRowAfter, c.pos);
            EXPECT_EQ(f.Marker[0].colour, COILFORM_BLUE);
            EXPECT_EQ(f.Text("EdCoolTemp"), "14,5");
            EXPECT_NE(f.Text("Coil1"), "");
            // Some input has to change, or OK would give NameOnly and the drying position would
            // not be tested on its way back from the form.
            f.UserText("Edit7", "-12");
            Ok(f);
        });
        EXPECT_EQ(r.RECORD.DRYCOOLPOS, c.pos);
        EXPECT_EQ(r.RECORD.NUMSPLITROW, c.r3 ? 3 : 2);
    }
}

// The drying section's air state is the number typed, to the digit, read by
// the rule of every other field (an emptied field reads 0); a text that holds
// no number is refused with the field's reason and nothing is taken over.
TEST(CoilEdit, DryingInputsStoreTheNumberTyped)
{
    // Both decimal marks are accepted in a window that uses the comma, blanks round a number are
    // ignored and an exponent is read: 1e1 gives 10.
    const struct {
        const char *typed;
        double stored;
    } numbers[] = {{"10", 10.0}, {" 12,5 ", 12.5}, {"1e1", 10.0}, {"12.3", 12.3}, {"0,25", 0.25}, {"", 0.0}};
    for (const auto &c : numbers) {
        for (const char *field : {"EdCoolTemp", "EdCoolHum"}) {
            TCoilFixture x(",");
            const TCoilEditResult r = x.Edit(NewCall("ZL"), [&](TCoilForm &f) {
                // A new coil has 12 rows in one section. Splitting them 6 and 6 creates the gap
                // after section 1 where marker 1 places the drying.
                f.UserText("NuRR1", "6");
                f.UserText("NuRR2", "6");
                f.MarkerDown(1);
                f.UserText(field, c.typed);
                // An emptied humidity reads 0 %, a state no cooler reaches.
                if (!*c.typed && std::string(field) == "EdCoolHum") {
                    EXPECT_FALSE(f.OkClick("EdCoolHum").close);
                    return;
                }
                Ok(f);
            });
            if (!*c.typed && std::string(field) == "EdCoolHum")
                continue;
            ASSERT_EQ(r.OUTCOME, TCoilEditOutcome::FullRecord) << c.typed;
            EXPECT_EQ(r.RECORD.DRYCOOLPOS, 1);
            // The comparison is exact: 12.3 typed has to be stored as 12.3, with no rounding on
            // the way through the form.
            EXPECT_EQ(std::string(field) == "EdCoolTemp" ? r.RECORD.DRYCOOLTEMP : r.RECORD.DRYCOOLHUMID, c.stored)
                << field << " '" << c.typed << "'";
        }
    }
    // Letters, a foreign character inside a number and a second decimal point: each makes the
    // whole text invalid. Reading must not stop at the part that would still parse, such as the 1
    // in 1|5.
    for (const char *typed : {"abc", "1|5", "1.2.3"}) {
        TCoilFixture x(",");
        const TCoilEditResult r = x.Edit(NewCall("ZL"), [&](TCoilForm &f) {
            f.UserText("NuRR1", "6");
            f.UserText("NuRR2", "6");
            f.MarkerDown(1);
            f.UserText("EdCoolTemp", typed);
            const TOkResult ok = f.OkClick("EdCoolTemp");
            EXPECT_FALSE(ok.close) << typed;
            EXPECT_EQ(ok.message, "air leaving drying cooler, \xC2\xB0" "C: this is not a number.") << typed;
            EXPECT_EQ(f.FocusRequest, "EdCoolTemp");
            EXPECT_EQ(f.Text("EdCoolTemp"), typed);  // kept as typed, nothing dropped
        });
        EXPECT_EQ(r.OUTCOME, TCoilEditOutcome::NotConfirmed) << typed;
    }
}

// A drying state a cooler cannot reach from the coil's summer inlet (32 degC
// / 40 %) is refused at the field it lies in, with its reason, and nothing is
// taken over: warmer than the inlet, more water than it holds, 0 %, at the
// medium's freezing point (water). Each was taken and calculated.
TEST(CoilEdit, ADryingStateACoolerCannotReachIsRefused)
{
    // The 92 % follows from the vapour pressure. Air at 32 °C and 40 % carries about 19 hPa, and
    // saturated air at 18 °C about 20.6 hPa, a ratio of 0.92, so 95 % is refused there and 90 % in
    // the last row is accepted. The third and fourth rows share 0 °C: with medium 0 the humidity
    // is refused, with medium 2 the temperature.
    const struct {
        int medium;
        const char *temp, *humidity, *field, *reason;
    } cases[] = {
        {0, "40", "95", "EdCoolTemp",
         "The air leaving the drying cooler, 40 \u00b0C, is not colder than the summer air entering the coil, "
         "32 \u00b0C: a drying cooler cannot reach it"},
        {0, "18", "95", "EdCoolHum",
         "The air leaving the drying cooler, 18 \u00b0C and 95 %, holds more water than the summer air entering "
         "the coil: a drying cooler adds no water (at 18 \u00b0C at most 92 %)"},
        {0, "0", "0", "EdCoolHum", "The air leaving the drying cooler cannot be dried to 0 % relative humidity"},
        {2, "0", "50", "EdCoolTemp",
         "The air leaving the drying cooler, 0 \u00b0C, is not above the freezing temperature of the medium, "
         "0 \u00b0C"},
        {0, "18", "90", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.temp) + " / " + c.humidity);
        TCoilFixture x(".");
        x.m->FStartUp.ComboBox1 = c.medium;
        TOkResult ok;
        const TCoilEditResult r = x.Edit(NewCall("ZL"), [&](TCoilForm &f) {
            x.Type("SEdit7", "32");
            x.Type("SEdit8", "40");
            x.Type("NuRR2", "6");
            x.Type("NuRR1", "6");
            f.MarkerDown(1);
            x.Type("EdCoolTemp", c.temp);
            x.Type("EdCoolHum", c.humidity);
            ok = f.OkClick();
        });
        EXPECT_EQ(ok.close, *c.field == '\0');
        EXPECT_EQ(ok.message, c.reason);
        EXPECT_EQ(x.f.FocusRequest, c.field);
        EXPECT_EQ(r.OUTCOME, *c.field ? TCoilEditOutcome::NotConfirmed : TCoilEditOutcome::FullRecord);
    }
}

// A coil from a file whose drying fields hold 0 / 0: OK refuses it, and the
// drying position chosen afresh offers a state the cooler reaches from the
// coil's summer inlet, no field left red (it offered 0 / 0, which the drying
// case could not balance). A reachable state stays as it is.
TEST(CoilEdit, ChoosingADryingPositionOffersAReachableState)
{
    // The offer is 15 °C and 90 % where the summer air allows it. Air at 24 °C and 30 % carries
    // about 8.9 hPa against 17.0 hPa at saturation for 15 °C, so the humidity drops to 52 %. With
    // an inlet of 16 °C the offer falls to 11 °C, 5 K below it, and 10.9 of 13.1 hPa give 83 %.
    const struct {
        double summer, humidity;
        const char *temp, *offered;
    } cases[] = {{32, 40, "15", "90"}, {24, 30, "15", "52"}, {16, 60, "11", "83"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.summer);
        TCoilFixture x(".");
        TEingabeDaten w = CalculatedCoil();
        w.NUMROWS = 12;
        w.NUMSPLITROW = 2;
        w.ROWNUM1 = w.ROWNUM2 = 6;
        w.SAIRTON = c.summer;
        w.SAIRFON = c.humidity;
        w.TAUSCHER1.clear();
        w.DRYCOOLPOS = 1;  // refused on OK, then chosen afresh
        w.DRYCOOLTEMP = w.DRYCOOLHUMID = 0.0;
        x.m->ZLEGARR[1] = w;
        const TCoilEditResult r = x.Edit(ExistingCall(*x.m), [&](TCoilForm &f) {
            EXPECT_EQ(f.Text("EdCoolTemp"), "0");
            EXPECT_FALSE(f.OkClick().close);
            // The stored position is 1, so the first press takes it away and the second sets it
            // again, which is the moment a reachable state is offered.
            f.MarkerDown(1);
            f.MarkerDown(1);
            EXPECT_EQ(f.Text("EdCoolTemp"), c.temp);
            EXPECT_EQ(f.Text("EdCoolHum"), c.offered);
            EXPECT_FALSE(f.Ctl("EdCoolTemp").refused || f.Ctl("EdCoolHum").refused);
            // 10.5 °C and 50 % can be reached from all three inlets, so choosing the position
            // again must leave them alone.
            x.Type("EdCoolTemp", "10.5");
            x.Type("EdCoolHum", "50");
            f.MarkerDown(1);  // off and on again: the typed state stays
            f.MarkerDown(1);
            EXPECT_EQ(f.Text("EdCoolTemp"), "10.5");
            Ok(f);
        });
        EXPECT_EQ(r.RECORD.DRYCOOLPOS, 1);
        EXPECT_EQ(r.RECORD.DRYCOOLTEMP, 10.5);
    }
}

TEST(CoilEdit, AFieldThatIsNoNumberKeepsTheDialogOpen)
{
    // A lone minus sign has no digits and 1-2 has a sign in the middle, so neither reads as a
    // number although both use only characters that numbers may contain.
    for (const char *text : {"-", "1-2"}) {
        TCoilFixture x;
        TModel &m = *x.m;
        m.NUMCOILSZL = m.NUMCOILSAL = 1;
        m.ZLEGARR[1] = CalculatedCoil();
        m.ISANDERS = false;
        const TModel before = m;
        bool closed = true;
        const TCoilEditResult r = x.Edit(ExistingCall(m), [&](TCoilForm &f) {
            f.UserText("SEdit7", text);
            closed = f.OkClick().close;
            EXPECT_EQ(f.FocusRequest, "SEdit7");
        });
        EXPECT_FALSE(closed) << text;
        EXPECT_EQ(r.OUTCOME, TCoilEditOutcome::NotConfirmed);
        EXPECT_TRUE(m.ZLEGARR == before.ZLEGARR && m.EPZLEGARR == before.EPZLEGARR);
        EXPECT_FALSE(m.ISANDERS);
    }
}

TEST(CoilEdit, ComputedFeedPowerCountsAsAutomaticWhileATargetIsSet)
{
    struct TCase {
        const char *what;
        std::function<void(TCoilForm &)> user;
        TCoilEditOutcome outcome;
        double power;
    };
    // The feed power field shows the calculated 12.34 as 12,3 although the record holds 0 for
    // automatic. Left unchanged with a target set, it stays 0. Once the target in Edit12 is
    // cleared, the shown 12.3 is taken as a given power. Auto is understood whatever its capitals
    // and surrounding blanks, and reads back as 0.
    const TCase cases[] = {
        {"unchanged", [](TCoilForm &f) { Ok(f); }, TCoilEditOutcome::NameOnly, 0.0},
        {"target cleared",
         [](TCoilForm &f) {
             f.UserText("Edit12", "0");
             Ok(f);
         },
         TCoilEditOutcome::FullRecord, 12.3},
        {"auto typed",
         [](TCoilForm &f) {
             f.UserText("Edit20", " Auto ");
             Ok(f);
         },
         TCoilEditOutcome::FullRecord, 0.0},
    };
    for (const TCase &c : cases) {
        TCoilFixture x(",");
        TModel &m = *x.m;
        TEingabeDaten w = CalculatedCoil();
        w.USEADDPWR = 1;
        w.TRGTTEMP = 25;
        w.ADDPWR = 0;
        m.ZLEGARR[1] = w;
        m.EPZLEGARR[1] = w;
        m.EPZLEGARR[1].CADDPWR = 12.34;
        std::string shown;
        const TCoilEditResult r = x.Edit(ExistingCall(m), [&](TCoilForm &f) {
            shown = f.Text("Edit20");
            c.user(f);
        });
        EXPECT_EQ(shown, "12,3");
        EXPECT_EQ(r.OUTCOME, c.outcome) << c.what;
        if (c.outcome == TCoilEditOutcome::FullRecord) {
            EXPECT_EQ(r.RECORD.ADDPWR, c.power) << c.what;
        }
    }
}

// A feed whose flow is left to the calculation (0) shows the flow its case
// derived from the feed's temperatures beside the derived power, where it
// showed "0" before; left as shown it stays derived, a typed flow is taken.
TEST(CoilEdit, AFeedFlowLeftToTheCaseShowsTheFlowItDerived)
{
    struct TCase {
        const char *what;
        double given;       // the coil's own flow, m³/h
        bool results;       // the feed cases have results
        const char *typed;  // typed into both flow fields, or nothing
        const char *heat, *cold;  // shown, l/h
        double heatBack, coldBack;  // read back after a change, m³/h
    };
    // Flows in m³/h become whole l/h: the derived 6.41235 shows as 6412 and 2.49951 as 2500. Left
    // alone, the field reads back 0 and not 6.412, so the flow stays derived; a typed 3000 comes
    // back as 3.0. A given 0.5 is shown as 500 and returned as 0.5.
    const TCase cases[] = {
        {"derived", 0.0, true, nullptr, "6412", "2500", 0.0, 0.0},
        {"derived, a flow typed", 0.0, true, "3000", "6412", "2500", 3.0, 3.0},
        {"no results", 0.0, false, nullptr, "0", "0", 0.0, 0.0},
        {"given", 0.5, true, nullptr, "500", "500", 0.5, 0.5},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        TCoilFixture x(",");
        TModel &m = *x.m;
        TEingabeDaten w = CalculatedCoil();
        w.USEADDPWR = w.SUSEADDPWR = 1;
        w.TRGTTEMP = 25;
        w.STRGTTEMP = 18;
        w.ADDPWRON = 60;
        w.ADDPWROFF = 43;
        w.SADDPWRON = 6;
        w.SADDPWROFF = 12;
        w.ADDPWRQTY = w.SADDPWRQTY = c.given;
        m.ZLEGARR[1] = m.EPZLEGARR[1] = m.SEPZLEGARR[1] = w;
        m.EPZLEGARR[1].CADDPWR = 126.8;
        if (c.given == 0.0) {
            m.EPZLEGARR[1].ADDPWRQTY = 6.41235;  // 126.8 kW * 0.86 / 17 K
            m.SEPZLEGARR[1].SADDPWRQTY = 2.49951;
        }
        // The derived flows stay in the entries and only TAUSCHER1 is emptied, so the 0 expected
        // here shows that the form ignores the flows of a case without results.
        if (!c.results)
            m.EPZLEGARR[1].TAUSCHER1 = m.SEPZLEGARR[1].TAUSCHER1 = "";
        std::string heat, cold;
        const TCoilEditResult r = x.Edit(ExistingCall(m), [&](TCoilForm &f) {
            heat = f.Text("Edit15");
            cold = f.Text("Edit19");
            if (c.typed) {
                f.UserText("Edit15", c.typed);
                f.UserText("Edit19", c.typed);
            }
            f.UserText("Edit7", "-12");  // an input changed: the whole record is read back
            Ok(f);
        });
        EXPECT_EQ(heat, c.heat);
        EXPECT_EQ(cold, c.cold);
        ASSERT_EQ(r.OUTCOME, TCoilEditOutcome::FullRecord);
        EXPECT_EQ(r.RECORD.ADDPWRQTY, c.heatBack);
        EXPECT_EQ(r.RECORD.SADDPWRQTY, c.coldBack);
    }
}

TEST(CoilEdit, ACoilInAFreedSlotStartsWithoutResults)
{
    TCoilFixture x;
    TModel &m = *x.m;
    m.NUMCOILSZL = 3;
    m.NUMCOILSAL = 1;
    for (int n = 1; n <= 3; ++n)
        m.ZLEGARR[n] = CalculatedCoil();
    // The error number joins the full set of results left in slot 3, so each zero expected below
    // must come from clearing and not from a slot that was empty anyway.
    m.ZLEGARR[3].FEHLER = 104;
    // Coil 3 was deleted (the count went down, the entry kept its results);
    // adding a coil raises the count to 3 again.
    const TCoilEditResult r = x.Edit(NewCall("ZL", 3), [](TCoilForm &f) { Ok(f); });
    ASSERT_EQ(r.OUTCOME, TCoilEditOutcome::FullRecord);
    EXPECT_EQ(r.RECORD.PWR1, 0.0);
    EXPECT_EQ(r.RECORD.MEDON1, 0.0);
    EXPECT_EQ(r.RECORD.FEHLER, 0);
    EXPECT_EQ(r.RECORD.PREIS1, 0.0);
}

TEST(CoilEdit, CallerModeLocksTheConstruction)
{
    TCoilFixture x;
    x.m->VyrCALL = true;
    x.m->ZLEGARR[1] = CalculatedCoil();
    // Among the locked fields are the name, geometry, air volume and medium flow, while the frame
    // material, row count and summer inlet air stay open. OK is not pressed, so the callback only
    // looks at the form.
    x.Edit(ExistingCall(*x.m), [](TCoilForm &f) {
        for (const char *locked : {"TxAnlage", "ComboBox1", "ComboBox5", "ComboBox83", "Edit1", "Edit6", "Edit11"})
            EXPECT_FALSE(f.Ctl(locked).enabled) << locked;
        for (const char *open : {"ComboBox4", "NuRRtot", "Edit7", "SEdit7", "Edit9", "CheckBox1", "EdCoolTemp"})
            EXPECT_TRUE(f.Ctl(open).enabled) << open;
        // The locks hold whatever path would free or write them: a second
        // row section frees section 3's rows but not its fin spacing, and
        // the air-mass converter cannot write the air volume.
        EXPECT_FALSE(f.Ctl("Button2").enabled);
        const std::string volume = f.Text("Edit6");
        f.ConverterClosed("VOL", "20005");
        EXPECT_EQ(f.Text("Edit6"), volume);
    });

    // Three row sections: a new split of the rows frees section 3's rows,
    // never its locked fin spacing.
    TEingabeDaten split = CalculatedCoil();
    split.NUMSPLITROW = 3;
    split.ROWNUM1 = 4;
    split.ROWNUM2 = 2;
    split.ROWNUM3 = 2;
    x.m->ZLEGARR[1] = split;
    x.Edit(ExistingCall(*x.m), [](TCoilForm &f) {
        // The order takes section 3 through empty: 4 and 4 use all eight rows, then 2 and 4 leave
        // two for section 3. Its rows must open again on that path while its fin spacing stays
        // locked.
        f.UserText("NuRR2", "4");
        f.UserText("NuRR1", "2");
        EXPECT_TRUE(f.Ctl("NuRR3").enabled);
        EXPECT_FALSE(f.Ctl("ComboBox83").enabled);
    });
}

}  // namespace
}  // namespace tw
