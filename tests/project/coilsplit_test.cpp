/*
 * Checks how the rows of a coil are divided among up to three sections and what follows from the
 * division. A changed total normally moves all rows into section 1, rows in section 2 unlock
 * section 3, and the boundaries between filled sections carry the markers that choose the drying
 * position. When a calling program fixes the number of sections, the total no longer moves rows.
 * The tests type through the fixture, so the order of entries matters, and a planted text in Coil1
 * shows whether a change emptied the results.
 */
#include <gtest/gtest.h>

#include "tests/project/coilform_support.h"

namespace tw {
namespace {

using coiltest::TCoilFixture;

// Puts the four row fields into one text such as "12=6+6+0". Nothing is added up, so a split that
// does not match its total shows as it stands, for example "10=6+6+0".
std::string Split(const TCoilForm &f)
{
    return f.Text("NuRRtot") + "=" + f.Text("NuRR1") + "+" + f.Text("NuRR2") + "+" + f.Text("NuRR3");
}

// Opens a new coil and types the split.
void Rows(TCoilFixture &x, const char *tot, const char *r1, const char *r2, const char *r3)
{
    // The coil must already be open. The total goes first because changing it clears the sections,
    // and section 3 goes last because it is locked until section 2 has rows.
    x.Type("NuRRtot", tot);
    x.Type("NuRR1", r1);
    x.Type("NuRR2", r2);
    x.Type("NuRR3", r3);
}

TEST(CoilSplit, TotalPutsAllRowsIntoSectionOne)
{
    TCoilFixture x;
    x.OpenNew();
    Rows(x, "10", "4", "4", "2");
    // These assertions establish the full split with both markers, without which the reset below
    // would prove nothing.
    ASSERT_EQ(Split(x.f), "10=4+4+2");
    ASSERT_TRUE(x.f.Ctl("NuRR3").enabled);
    ASSERT_TRUE(x.f.Marker[0].visible && x.f.Marker[1].visible);
    x.f.Ctl("Coil1").text = "shown";
    x.Type("NuRRtot", "10");  // unchanged: nothing happens
    EXPECT_EQ(Split(x.f), "10=4+4+2");
    EXPECT_EQ(x.f.Text("Coil1"), "shown");
    // Typing reacts at every key. The "1" already collapses the split to 1+0+0, so arriving at 10
    // again does not bring 4+4+2 back.
    x.f.UserText("NuRRtot", "1");
    x.f.UserText("NuRRtot", "10");
    EXPECT_EQ(Split(x.f), "10=10+0+0");
    EXPECT_FALSE(x.f.Ctl("NuRR3").enabled);
    EXPECT_FALSE(x.f.Ctl("ComboBox83").enabled);
    EXPECT_FALSE(x.f.Marker[0].visible || x.f.Marker[1].visible);
    EXPECT_EQ(x.f.Text("Coil1"), "");
}

TEST(CoilSplit, SectionTwoUnlocksSectionThreeAndShowsMarkersOnSupplyCoils)
{
    // Both sides unlock section 3 alike; only the markers depend on the side, as an exhaust coil
    // has no drying position to choose.
    for (const std::string side : {"ZL", "AL"}) {
        TCoilFixture x;
        x.OpenNew(side);
        const bool supply = side == "ZL";
        x.Type("NuRR1", "6");
        x.Type("NuRR2", "4");
        EXPECT_TRUE(x.f.Ctl("NuRR3").enabled && x.f.Ctl("ComboBox83").enabled) << side;
        EXPECT_EQ(x.f.Marker[0].visible, supply) << side;
        EXPECT_EQ(x.f.Marker[0].place, TMarkerPlace::Boundary);
        EXPECT_FALSE(x.f.Marker[1].visible);
        x.Type("NuRR3", "2");
        EXPECT_EQ(x.f.Marker[1].visible, supply) << side;
        // Emptying section 2 also takes the rows of section 3, so no filled section can follow an
        // empty one.
        x.Type("NuRR2", "0");
        EXPECT_EQ(x.f.Text("NuRR3"), "0");
        EXPECT_FALSE(x.f.Ctl("NuRR3").enabled || x.f.Ctl("ComboBox83").enabled);
        EXPECT_FALSE(x.f.Marker[0].visible || x.f.Marker[1].visible);
    }
}

TEST(CoilSplit, NewCoilAtTheDefaultsNeedsNoAttention)
{
    // 12 rows of P3012 at 2.0 mm are 311 mm deep, beyond VDI 6022's 300 mm:
    // a hint only where that option holds the coil to the rule.
    for (const bool vdi : {false, true}) {
        TCoilFixture x(",");
        // The option must be set before the coil is opened, because the first colour checked comes
        // from the opening itself.
        x.m->FStartUp.CheckBox2 = vdi;
        x.OpenNew();
        EXPECT_EQ(x.f.Ctl("NuRR1").colour, vdi ? COILFORM_YELLOW : COILFORM_DEFAULT) << vdi;
        // Ten rows are 259 mm deep, which is within 300 mm, so the hint goes away with the option
        // on as well.
        x.Type("NuRRtot", "10");
        EXPECT_EQ(x.f.Ctl("NuRR1").colour, COILFORM_DEFAULT) << vdi;
    }
}

TEST(CoilSplit, DeepSectionsTurnYellow)
{
    // P3012 is staggered with a 25.98 mm row pitch: 10 rows are 259 mm deep,
    // more than 150 x 1.6 mm.
    TCoilFixture x(",");
    x.m->FStartUp.CheckBox2 = true;
    x.OpenNew();
    x.f.UserActivate("ComboBox1", 0);
    // The limit is 150 times the fin spacing: 240 mm at 1.6 mm and 300 mm at 2.0 mm. Ten rows at
    // 259 mm exceed the first and fit the second, while two rows fit both.
    x.f.UserActivate("ComboBox8", 0);
    x.Type("NuRRtot", "12");
    x.Type("NuRR1", "10");
    x.Type("NuRR2", "2");
    EXPECT_EQ(x.f.Ctl("NuRR1").colour, COILFORM_YELLOW);
    EXPECT_EQ(x.f.Ctl("NuRR2").colour, COILFORM_DEFAULT);
    x.Type("NuRR2", "10");
    EXPECT_EQ(x.f.Ctl("NuRR2").colour, COILFORM_YELLOW);
    // The whole-coil spacing re-checks section 1 only.
    x.f.UserActivate("ComboBox8", 1);
    EXPECT_EQ(x.f.ListText("ComboBox81"), "2,0");
    EXPECT_EQ(x.f.Ctl("ComboBox82").index, 1);
    EXPECT_EQ(x.f.Ctl("NuRR1").colour, COILFORM_DEFAULT);
    EXPECT_EQ(x.f.Ctl("NuRR2").colour, COILFORM_YELLOW);
    x.f.UserActivate("ComboBox82", 1);
    EXPECT_EQ(x.f.Ctl("NuRR2").colour, COILFORM_DEFAULT);
}

TEST(CoilSplit, CallerModeHoldsTheSectionCount)
{
    TCoilFixture x;
    // The mode is set before opening, and the label then gives the number of sections the caller
    // holds.
    x.m->VyrCALL = true;
    x.OpenNew();
    x.f.Ctl("LbNumSplitRow").text = "2";
    Rows(x, "12", "6", "6", "0");
    // Only two sections are allowed, so rows typed into the third are put back to "0".
    x.Type("NuRR3", "4");
    EXPECT_EQ(x.f.Text("NuRR3"), "0");

    x.f.Ctl("Coil1").text = "shown";
    x.f.FocusRequest.clear();
    // An empty section 2 breaks the fixed count, so the focus is asked back to it. The results
    // stay, unlike after an ordinary change of the split.
    x.f.UserText("NuRR2", "0");
    EXPECT_EQ(x.f.Text("NuRR3"), "0");
    EXPECT_FALSE(x.f.Ctl("NuRR3").enabled);
    EXPECT_EQ(x.f.FocusRequest, "NuRR2");
    EXPECT_EQ(x.f.Text("Coil1"), "shown");

    // One fixed section: sections 2 and 3 always return to "0".
    x.f.Ctl("LbNumSplitRow").text = "1";
    // The four rows are dropped and section 1 does not take them over, so the split reads 12=6+0+0
    // and no longer adds up.
    x.f.UserText("NuRR2", "4");
    EXPECT_EQ(Split(x.f), "12=6+0+0");
}

// With the sections fixed by the calling program, a total typed key by key
// stays in the total field and leaves the sections as they are; OK asks
// for sections that add up, each with rows.
TEST(CoilSplit, CallerModeTotalTypedKeyByKey)
{
    TCoilFixture x;
    x.m->VyrCALL = true;
    x.OpenNew();
    x.f.Ctl("LbNumSplitRow").text = "2";
    Rows(x, "12", "6", "6", "0");
    x.f.FocusRequest.clear();
    // Without the fixed sections the "1" would already have moved everything into section 1 and
    // lost the 6+6.
    for (const char *keys : {"1", "10"})
        x.f.UserText("NuRRtot", keys);
    x.f.Leave("NuRRtot");
    EXPECT_EQ(Split(x.f), "10=6+6+0");
    EXPECT_EQ(x.f.FocusRequest, "");

    TOkResult r = x.f.OkClick();
    EXPECT_FALSE(r.close);
    EXPECT_EQ(r.message, FLang().text(LangKey::MsgReihenSumme));
    EXPECT_EQ(Split(x.f), "10=6+6+0");  // the total is not overwritten
    // These steps lead to 6=6+0+0. The sum is right, so the refusal can only come from the empty
    // second section.
    x.Type("NuRR2", "4");
    x.Type("NuRRtot", "6");
    x.Type("NuRR1", "6");
    x.f.UserText("NuRR2", "0");
    r = x.f.OkClick();
    EXPECT_FALSE(r.close);
    EXPECT_EQ(r.message, "Vyr fixes 2 row sections: each of them needs rows.");
    EXPECT_EQ(x.f.FocusRequest, "NuRR2");
    x.Type("NuRRtot", "10");
    x.Type("NuRR2", "4");
    EXPECT_TRUE(x.f.OkClick().close);
}

TEST(CoilSplit, MarkersChooseTheDryingPosition)
{
    TCoilFixture x;
    x.OpenNew();
    Rows(x, "12", "6", "6", "0");
    x.f.Ctl("Coil1").text = "shown";
    // Pressing a marker chooses its boundary, turns it blue, shows the drying inputs and empties
    // the results. Pressing it again takes the choice back.
    x.f.MarkerDown(1);
    EXPECT_EQ(x.f.Text("LbDryCoolPos"), "1");
    EXPECT_EQ(x.f.Marker[0].colour, COILFORM_BLUE);
    EXPECT_EQ(x.f.Marker[0].place, TMarkerPlace::BesideDrying);
    EXPECT_EQ(x.f.DryRowAfter, 1);
    EXPECT_TRUE(x.f.Ctl("EdCoolTemp").visible && x.f.Ctl("LbCoolCapt").visible);
    EXPECT_EQ(x.f.Text("LbCoolCapt"), FLang().text(LangKey::LbCoolBeforeOut));
    EXPECT_EQ(x.f.Text("Coil1"), "");
    x.f.MarkerDown(1);
    EXPECT_EQ(x.f.Text("LbDryCoolPos"), "0");
    EXPECT_EQ(x.f.Marker[0].colour, COILFORM_GREEN);
    EXPECT_EQ(x.f.DryRowAfter, 0);
    EXPECT_FALSE(x.f.Ctl("EdCoolTemp").visible);

    // The total is still 12, so retyping it moves nothing and only the sections change. The third
    // one creates the second boundary.
    Rows(x, "12", "4", "4", "4");
    x.f.MarkerDown(2);
    EXPECT_EQ(x.f.Text("LbDryCoolPos"), "2");
    EXPECT_EQ(x.f.DryRowAfter, 2);
    EXPECT_FALSE(x.f.Marker[1].visible);

    // The show reaction lays out the stored position; an exhaust coil never
    // shows the drying inputs.
    x.f.FormShow();
    EXPECT_EQ(x.f.DryRowAfter, 2);
    // FormShow takes the disabled heat feed box as the sign of an exhaust coil, so switching it
    // off is enough to suppress the position and both markers.
    x.f.SetEnabled("CheckBox1", false);
    x.f.FormShow();
    EXPECT_EQ(x.f.DryRowAfter, 0);
    EXPECT_FALSE(x.f.Marker[0].visible || x.f.Marker[1].visible);
}

TEST(CoilSplit, APositionWithoutItsBoundaryFallsBackToNone)
{
    TCoilFixture x;
    x.OpenNew();
    Rows(x, "12", "6", "6", "0");
    x.f.MarkerDown(1);
    // The new total leaves section 1 as the only one with rows, so the boundary that held the
    // position is gone and its inputs are hidden.
    x.Type("NuRRtot", "10");
    EXPECT_EQ(x.f.Text("LbDryCoolPos"), "0");
    EXPECT_FALSE(x.f.Ctl("EdCoolHum").visible);

    Rows(x, "12", "4", "4", "4");
    x.f.MarkerDown(2);
    x.f.Ctl("Coil1").text = "shown";
    // Boundary 1 still exists at 4+4+0, but the position goes from 2 to none instead of moving
    // there, and the results are emptied because the drying choice changed.
    x.Type("NuRR3", "0");
    EXPECT_EQ(x.f.Text("LbDryCoolPos"), "0");
    EXPECT_EQ(x.f.DryRowAfter, 0);
    EXPECT_EQ(x.f.Text("Coil1"), "");
}

}  // namespace
}  // namespace tw
