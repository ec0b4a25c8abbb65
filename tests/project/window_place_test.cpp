#include <gtest/gtest.h>

#include "project/window_place.h"

namespace tw {
namespace {

// The main window's design place and size (frame included), and the
// available areas of a large screen and of a laptop with its task bar.
constexpr TPlaceRect kDesign{331, 116, 1030, 820};
constexpr TPlaceRect kLarge{0, 0, 1920, 1040};
constexpr TPlaceRect kLaptop{0, 0, 1366, 720};

TEST(WindowPlace, MainWindowKeepsItsDesignWhereTheScreenHasRoom)
{
    EXPECT_EQ(FITINSIDE(kDesign, 800, 670, kLarge, false), kDesign);
    // On the laptop it keeps its width and left edge, takes the height the
    // screen has and starts at its top.
    EXPECT_EQ(FITINSIDE(kDesign, 800, 670, kLaptop, false), (TPlaceRect{331, 0, 1030, 720}));
    // Caller mode centres it; the least size wins over a smaller screen.
    EXPECT_EQ(FITINSIDE(kDesign, 800, 670, kLaptop, true), (TPlaceRect{168, 0, 1030, 720}));
    EXPECT_EQ(FITINSIDE(kDesign, 800, 800, kLaptop, false), (TPlaceRect{331, 0, 1030, 800}));
}

TEST(WindowPlace, DialogsStayOnTheAvailableArea)
{
    const TPlaceRect owner{331, 0, 1030, 720};
    const TPlaceRect dialog{0, 0, 1290, 670};
    // Centred over the main window it would leave the screen on the right.
    EXPECT_EQ(CENTREDINSIDE(dialog, owner, kLaptop), (TPlaceRect{76, 25, 1290, 670}));
    EXPECT_EQ(KEEPINSIDE({200, 100, 1290, 670}, kLaptop), (TPlaceRect{76, 50, 1290, 670}));
    // Larger than the screen: the top left corner, and with it the title
    // bar, stays on it.
    EXPECT_EQ(KEEPINSIDE({-50, -20, 1500, 800}, kLaptop), (TPlaceRect{0, 0, 1500, 800}));
    EXPECT_EQ(KEEPINSIDE({10, 10, 300, 200}, {100, 50, 1266, 670}), (TPlaceRect{100, 50, 300, 200}));
}

}  // namespace
}  // namespace tw
