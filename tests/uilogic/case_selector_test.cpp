/*
 * Checks the rules behind the case panel: which corner of an area a point falls in, where the
 * panel is placed for a corner, which case buttons are enabled and which case an opened project
 * shows. The first two are plain integer arithmetic; the other two read the coil lists of a
 * TModel, which count from 1 and are valid only up to NUMCOILSZL.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ui/logic/case_selector.h"

namespace tw {
namespace {

TEST(CaseSelector, CornerTest)
{
    struct Row {
        int x, y, corner;
    };
    // Corners are 45 pixels wide and high: 0 to 44 at the near edges, and from 880 - 44 = 836 and
    // 692 - 44 = 648 at the far ones. One pixel short of that, at 835 or 647, gives 0, no corner.
    const Row rows[] = {
        {44, 44, 1}, {45, 10, 0},   {835, 10, 0}, {836, 10, 2},  {836, 648, 3},
        {836, 647, 0}, {10, 648, 4}, {440, 346, 0}, {0, 0, 1},
    };
    for (const Row &r : rows)
        EXPECT_EQ(CornerOf(r.x, r.y, 880, 692), r.corner) << r.x << "," << r.y;
    // In an area too small for four corners the later match wins.
    EXPECT_EQ(CornerOf(10, 10, 40, 40), 4);
    // The bottom band starts at 60 - 44 = 16, so y 10 misses corners 3 and 4; 1 and 2 both match
    // and 2 wins.
    EXPECT_EQ(CornerOf(30, 10, 40, 60), 2);
}

TEST(CaseSelector, PanelPlaces)
{
    struct Row {
        int panpos;
        TPanelPlace place;
    };
    // The panel keeps one pixel off the edges: right is 8 + 880 - 224 - 1 = 663, bottom is 28 +
    // 692 - 90 - 1 = 629. Only position 1 moves down by the extra 15.
    const Row rows[] = {{2, {663, 29}}, {3, {663, 629}}, {4, {9, 629}}, {1, {9, 28 + 15 + 1}}};
    for (const Row &r : rows)
        EXPECT_EQ(PanelPlace(r.panpos, 8, 28, 880, 692, 224, 90, 15), r.place) << r.panpos;
}

TEST(CaseSelector, ButtonsFollowTheSupplyCoils)
{
    struct Row {
        int useAddPwr;
        double sairton;
        int sUseAddPwr;
        TCaseButtons buttons;
    };
    // USEADDPWR enables its button at 1 but not at 2, while a SAIRTON of either sign counts as
    // long as it is not 0.
    const Row rows[] = {
        {1, 0, 0, {true, false, false}},  {0, -5, 0, {false, true, false}}, {0, 0, 1, {false, false, true}},
        {2, 0, 0, {false, false, false}}, {0, 0, 0, {false, false, false}}, {1, 0.1, 1, {true, true, true}},
    };
    for (const Row &r : rows) {
        auto m = std::make_unique<TModel>();
        m->NUMCOILSZL = 2;  // the second coil offers nothing
        m->ZLEGARR[1].USEADDPWR = r.useAddPwr;
        m->ZLEGARR[1].SAIRTON = r.sairton;
        m->ZLEGARR[1].SUSEADDPWR = r.sUseAddPwr;
        EXPECT_EQ(CaseButtonsEnabled(*m), r.buttons) << r.useAddPwr << " " << r.sairton << " " << r.sUseAddPwr;
    }

    // Only the supply master list and only coils within the count count.
    auto m = std::make_unique<TModel>();
    m->NUMCOILSZL = 1;
    m->NUMCOILSAL = 1;
    m->ALEGARR[1].SAIRTON = 25;
    // Coil 2 lies beyond the count of 1, so its flag must not enable anything.
    m->ZLEGARR[2].USEADDPWR = 1;
    m->SZLEGARR[1].SAIRTON = 25;
    EXPECT_EQ(CaseButtonsEnabled(*m), TCaseButtons{});
    m->NUMCOILSZL = 0;
    m->ZLEGARR[1].SAIRTON = 25;
    EXPECT_EQ(CaseButtonsEnabled(*m), TCaseButtons{});
}

// An opened project shows the first of the four cases it holds results of.
TEST(CaseSelector, OpenedProjectShowsItsFirstCaseWithResults)
{
    struct Row {
        const char *w, *wep, *s, *sep;
        TSchematicMode shown;
    };
    // Any non-empty TAUSCHER1 marks a result; the letters only tell the rows apart in a failure
    // message. With no results at all the choice falls back to W.
    const Row rows[] = {
        {"", "", "", "", TSchematicMode::W},     {"W", "E", "S", "C", TSchematicMode::W},
        {"", "E", "S", "C", TSchematicMode::WEP}, {"", "", "S", "C", TSchematicMode::S},
        {"", "", "", "C", TSchematicMode::SEP},
    };
    for (const Row &r : rows) {
        auto m = std::make_unique<TModel>();
        m->NUMCOILSZL = 1;
        m->ZLEGARR[1].TAUSCHER1 = r.w;
        m->EPZLEGARR[1].TAUSCHER1 = r.wep;
        m->SZLEGARR[1].TAUSCHER1 = r.s;
        m->SEPZLEGARR[1].TAUSCHER1 = r.sep;
        EXPECT_EQ(OpenedProjectCase(*m), r.shown) << r.w << r.wep << r.s << r.sep;
        m->NUMCOILSZL = 0;  // no supply coil: nothing to show but winter
        EXPECT_EQ(OpenedProjectCase(*m), TSchematicMode::W);
    }
}

}  // namespace
}  // namespace tw
