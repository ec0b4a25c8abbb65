// The least size of the main window at which its layout still holds: the
// right column's top and bottom blocks do not meet, the head row keeps a
// usable description box and the efficiency row does not run into the class.
#pragma once

namespace tw {

// Measures of the laid-out window, in pixels of its client area.
struct TMainWindowExtent {
    int ClientHeight = 0;      // client area below the menu bar
    int MenuBarHeight = 0;
    int TopBlockBottom = 0;    // lowest bottom of the right column placed from the top
    int BottomBlockTop = 0;    // highest top of the right column placed from the bottom
    int HeadRowWidth = 0;      // from the schematic's left edge to the end of a usable description box
    int BottomRowWidth = 0;    // from the schematic's left edge to the end of the class
    int RightColumnWidth = 0;  // the right column (the layout's B)
};

// Gap kept between the right column's two blocks, and the least width of
// the schematic itself.
constexpr int kRightColumnGap = 8;
constexpr int kLeastSchematicWidth = 400;

struct TWindowSize {
    int Width = 0, Height = 0;
    bool operator==(const TWindowSize &) const = default;
};

// The window's least size (menu bar included, frame excluded). The
// schematic's width is window width - 24 - B; the bottom block moves with
// the window's height while the top block stays.
TWindowSize MainWindowMinimum(const TMainWindowExtent &E);

}  // namespace tw
