#include <gtest/gtest.h>

#include <vector>

#include "ui/logic/coil_selection.h"

namespace tw {
namespace {

void Rect(TEingabeDaten &e, int x1, int y1, int x2, int y2)
{
    e.DRWX1 = x1;
    e.DRWY1 = y1;
    e.DRWX2 = x2;
    e.DRWY2 = y2;
}

// Three supply coils stacked at x 10..100 and one exhaust coil at 200..290,
// every one with a winter result.
struct TPress {
    TModel m;
    std::vector<TCoilEditCall> edits;
    TCoilEditResult answer;
    std::vector<int> menu;  // scripted menu choices
    int menus = 0;

    TPress()
    {
        m.NUMCOILSZL = 3;
        m.NUMCOILSAL = 1;
        for (int n = 1; n <= 3; ++n) {
            m.ZLEGARR[n].COILNAME = "Z" + std::to_string(n);
            m.ZLEGARR[n].TAUSCHER1 = "result";
            m.EPZLEGARR[n].COILNAME = "EP" + std::to_string(n);
            m.EPZLEGARR[n].TAUSCHER1 = "result";
            Rect(m.ZLEGARR[n], 10, n * 100, 100, n * 100 + 80);
        }
        m.ALEGARR[1].COILNAME = "A1";
        m.ALEGARR[1].TAUSCHER1 = "result";
        Rect(m.ALEGARR[1], 200, 100, 290, 180);
        m.ISANDERS = false;
        m.FStartUp.RadioButton7Enabled = true;
    }

    TPressResult Press(int x, int y, TPressButton b = TPressButton::Left)
    {
        TCoilPressCalls calls;
        calls.EDIT = [this](const TCoilEditCall &c) {
            edits.push_back(c);
            return answer;
        };
        calls.MENU = [this] {
            ++menus;
            const int choice = menu.empty() ? 3 : menu.front();
            if (!menu.empty())
                menu.erase(menu.begin());
            return choice;
        };
        return RECALLCOILDATA(m, x, y, b, 3, calls);
    }
};

TEST(CoilSelection, LeftPressEditsTheCoilUnderThePointer)
{
    struct TCase {
        int x, y;
        const char *side;
        int n;
    };
    const TCase cases[] = {{10, 100, "ZL", 1}, {100, 180, "ZL", 1}, {50, 250, "ZL", 2},
                           {200, 100, "AL", 1}, {290, 180, "AL", 1}};
    for (const TCase &c : cases) {
        TPress p;
        EXPECT_EQ(p.Press(c.x, c.y), TPressResult::Handled);
        ASSERT_EQ(p.edits.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(p.edits[0].WRKIN, c.side);
        EXPECT_EQ(p.edits[0].COILNUM, c.n);
        EXPECT_EQ(p.edits[0].DRWMODE, 3);
    }
    // Beside the coils: nothing opens, for either button.
    for (const auto &[x, y] : {std::pair{101, 100}, {10, 99}, {150, 150}}) {
        TPress p;
        EXPECT_EQ(p.Press(x, y), TPressResult::Handled);
        EXPECT_EQ(p.Press(x, y, TPressButton::Right), TPressResult::Handled);
        EXPECT_TRUE(p.edits.empty() && p.menus == 0) << x << "," << y;
    }
    // The four records go in as they are at the press.
    TPress p;
    p.Press(50, 250);
    EXPECT_EQ(p.edits[0].W.COILNAME, "Z2");
    EXPECT_EQ(p.edits[0].EPW.COILNAME, "EP2");
    // Overlapping supply rectangles: the lower number; an exhaust rectangle
    // over a supply one wins.
    Rect(p.m.ZLEGARR[3], 10, 200, 100, 280);
    p.Press(50, 250);
    EXPECT_EQ(p.edits[1].COILNUM, 2);
    Rect(p.m.ALEGARR[1], 50, 240, 60, 260);
    p.Press(55, 250);
    EXPECT_EQ(p.edits[2].WRKIN, "AL");
}

TEST(CoilSelection, EditOutcomes)
{
    struct TCase {
        TCoilEditOutcome outcome;
        const char *name;
        TPressResult result;
        bool cleared, modified;
        const char *stored;
    };
    const TCase cases[] = {
        {TCoilEditOutcome::FullRecord, "New", TPressResult::Changed, true, true, "New"},
        {TCoilEditOutcome::NameOnly, "Renamed", TPressResult::Changed, false, true, "Renamed"},
        {TCoilEditOutcome::NameOnly, "Z2", TPressResult::Handled, false, false, "Z2"},
        {TCoilEditOutcome::NotConfirmed, "Other", TPressResult::Handled, false, false, "Z2"},
    };
    for (const TCase &c : cases) {
        TPress p;
        TEingabeDaten rec = p.m.ZLEGARR[2];
        rec.COILNAME = c.name;
        rec.TAUSCHER1.clear();
        rec.FHEIGHT = c.outcome == TCoilEditOutcome::FullRecord ? 900 : 1;
        p.answer = {c.outcome, rec};
        EXPECT_EQ(p.Press(50, 250), c.result) << c.name;
        EXPECT_EQ(p.m.ZLEGARR[2].COILNAME, c.stored) << c.name;
        EXPECT_EQ(p.m.ZLEGARR[2].FHEIGHT, c.outcome == TCoilEditOutcome::FullRecord ? 900 : 0) << c.name;
        EXPECT_EQ(p.m.ALEGARR[1].TAUSCHER1.empty(), c.cleared) << c.name;
        EXPECT_EQ(p.m.FStartUp.RadioButton7Enabled, !c.cleared) << c.name;
        EXPECT_EQ(p.m.ISANDERS, c.modified) << c.name;
    }
}

TEST(CoilSelection, DeleteMovesOnlyTheMasterList)
{
    TPress p;
    p.menu = {2};
    EXPECT_EQ(p.Press(50, 250, TPressButton::Right), TPressResult::Changed);
    EXPECT_EQ(p.m.NUMCOILSZL, 2);
    EXPECT_EQ(p.m.ZLEGARR[1].COILNAME, "Z1");
    EXPECT_EQ(p.m.ZLEGARR[2].COILNAME, "Z3");
    EXPECT_EQ(p.m.ZLEGARR[3].COILNAME, "Z3");  // beyond the count, kept
    EXPECT_EQ(p.m.EPZLEGARR[2].COILNAME, "EP2");
    EXPECT_EQ(p.m.EPZLEGARR[2].TAUSCHER1, "");
    EXPECT_EQ(p.m.ZLEGARR[1].TAUSCHER1, "");
    EXPECT_FALSE(p.m.FStartUp.RadioButton7Enabled);
    EXPECT_TRUE(p.m.ISANDERS);
    EXPECT_TRUE(p.edits.empty());

    // The only coil of a side.
    p.menu = {2};
    EXPECT_EQ(p.Press(250, 150, TPressButton::Right), TPressResult::Changed);
    EXPECT_EQ(p.m.NUMCOILSAL, 0);

    // Caller mode ignores delete; cancel, unknown choices and other buttons
    // change nothing; edit from the menu opens the dialog.
    for (const int choice : {2, 3, 7, 1}) {
        TPress q;
        q.m.VyrCALL = choice == 2;
        q.menu = {choice};
        EXPECT_EQ(q.Press(50, 250, TPressButton::Right), TPressResult::Handled) << choice;
        EXPECT_EQ(q.m.NUMCOILSZL, 3);
        EXPECT_FALSE(q.m.ISANDERS);
        EXPECT_EQ(q.edits.size(), choice == 1 ? 1u : 0u);
    }
    TPress q;
    EXPECT_EQ(q.Press(50, 250, TPressButton::Other), TPressResult::Handled);
    EXPECT_TRUE(q.edits.empty() && q.menus == 0);
}

TEST(CoilSelection, PressesDuringARunAreIgnored)
{
    TPress p;
    p.m.BERECHNUNGSTOP = false;
    p.menu = {2};
    for (TPressButton b : {TPressButton::Left, TPressButton::Right})
        EXPECT_EQ(p.Press(50, 250, b), TPressResult::Ignored);
    EXPECT_TRUE(p.edits.empty() && p.menus == 0);
    EXPECT_EQ(p.m.NUMCOILSZL, 3);
}

// The coil menu (128 x 73) opens with its corner at the pointer, so the
// pointer rests on "edit"; at the screen's right or bottom edge it opens to
// the left or above, so the pointer rests on the first or the last item,
// never on "delete" in the middle.
TEST(CoilSelection, MenuOpensAtThePointer)
{
    struct Row {
        int px, py;
        TMenuPlace at;
    };
    const Row rows[] = {
        {100, 200, {100, 200}},   // room on both sides
        {1900, 200, {1773, 200}}, // right edge: to the left
        {100, 1050, {100, 978}},  // bottom edge: above, pointer on the last row
        {1900, 1050, {1773, 978}},
        {0, 0, {0, 0}},
    };
    for (const Row &r : rows) {
        const TMenuPlace at = CoilMenuPlace(r.px, r.py, 128, 73, 0, 0, 1920, 1080);
        EXPECT_EQ(at, r.at) << r.px << "," << r.py;
        // The pointer lies on the menu's first or last row.
        EXPECT_TRUE(r.py == at.Y || r.py == at.Y + 72) << r.px << "," << r.py;
    }
}

}  // namespace
}  // namespace tw
