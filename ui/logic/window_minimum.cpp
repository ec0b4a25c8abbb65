/*
 * Computes the smallest main window from measured extents of its parts.
 */
#include "ui/logic/window_minimum.h"

#include <algorithm>

namespace tw {

TWindowSize MainWindowMinimum(const TMainWindowExtent &E)
{
    const int schematic = std::max({kLeastSchematicWidth, E.HeadRowWidth, E.BottomRowWidth});
    // Grows when the blocks sit closer than the gap, shrinks when there is spare room between
    // them.
    const int client = E.ClientHeight + (E.TopBlockBottom + kRightColumnGap - E.BottomBlockTop);
    return {schematic + 24 + E.RightColumnWidth, std::max(client, 0) + E.MenuBarHeight};
}

}  // namespace tw
