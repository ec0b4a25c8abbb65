#include <gtest/gtest.h>

#include "ui/logic/window_minimum.h"

namespace tw {
namespace {

TEST(MainWindowMinimum, HeightKeepsTheRightColumnBlocksApart)
{
    TMainWindowExtent e;
    e.MenuBarHeight = 20;
    e.RightColumnWidth = 120;
    e.TopBlockBottom = 360;
    struct Row {
        int client, bottomTop, minHeight;
    };
    // The bottom block moves one for one with the client height; the
    // minimum is the same wherever it is measured.
    const Row rows[] = {{761, 520, 761 - 152 + 20}, {540, 299, 761 - 152 + 20}, {400, 159, 761 - 152 + 20}};
    for (const Row &r : rows) {
        e.ClientHeight = r.client;
        e.BottomBlockTop = r.bottomTop;
        EXPECT_EQ(MainWindowMinimum(e).Height, r.minHeight) << r.client;
    }
}

TEST(MainWindowMinimum, WidthHoldsTheRowsAndTheRightColumn)
{
    TMainWindowExtent e;
    e.RightColumnWidth = 130;
    struct Row {
        int head, bottom, width;
    };
    const Row rows[] = {{300, 350, kLeastSchematicWidth + 24 + 130}, {480, 350, 480 + 24 + 130}, {480, 530, 530 + 154}};
    for (const Row &r : rows) {
        e.HeadRowWidth = r.head;
        e.BottomRowWidth = r.bottom;
        EXPECT_EQ(MainWindowMinimum(e).Width, r.width) << r.head << " " << r.bottom;
    }
}

}  // namespace
}  // namespace tw
