// A mouse press on the loop schematic: the coil under the pointer is edited
// in the coil data dialog (left button) or, through the coil context menu
// (right button), edited, deleted or left alone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/model.h"
#include "project/coiledit.h"
#include "ui/logic/schematic_geometry.h"

namespace tw {

enum class TPressButton { Left, Right, Other };

// What a press needs of the windows: the coil data dialog and the context
// menu, which returns its choice (1 edit, 2 delete, 3 cancel, anything else
// does nothing).
struct TCoilPressCalls {
    std::function<TCoilEditResult(const TCoilEditCall &)> EDIT;
    std::function<int()> MENU;
};

// What the press did; the window re-derives its case boxes after every
// handled press and redraws when the coils changed.
enum class TPressResult {
    Ignored,   // a calculation runs: nothing happens at all
    Handled,   // no coil changed
    Changed    // a coil was replaced, renamed or deleted
};

// Handles a press at (X, Y) of the drawing area, with the click rectangles of
// the last paint. DRWMODE opens the dialog on the shown case's page.
TPressResult RECALLCOILDATA(TModel &M, int32_t X, int32_t Y, TPressButton BUTTON, int DRWMODE,
                            const TCoilPressCalls &CALLS);
// The same for the coil HIT (none: a press beside the coils), as the
// keyboard presses it.
TPressResult PRESSCOIL(TModel &M, const std::optional<TCoilHit> &HIT, TPressButton BUTTON, int DRWMODE,
                       const TCoilPressCalls &CALLS);

// The keyboard's coil on the schematic: CURRENT while that coil exists, else
// the first supply coil, else the first exhaust coil; none without coils.
std::optional<TCoilHit> KeyboardCoil(const TModel &M, const std::optional<TCoilHit> &CURRENT);
// The arrow keys move it: up and down along its side (staying at the first
// and the last coil), left to the supply side and right to the exhaust side
// at the same number or the side's last coil, when that side has coils.
enum class TCoilStep { Up, Down, Left, Right };
std::optional<TCoilHit> StepCoil(const TModel &M, const std::optional<TCoilHit> &CURRENT, TCoilStep STEP);

// The coil menu's choices, top to bottom (1 edit, 2 delete, 3 cancel):
// caller mode offers no delete, since the calling program owns the coils.
std::vector<int> CoilMenuChoices(bool VyrCALL);

// Top-left corner of the coil menu (MW x MH) for the pointer at (PX, PY) on
// a screen whose free area starts at (SX, SY) with size SW x SH: at the
// pointer, so that the pointer rests on the first item; where the menu
// would leave the screen it opens to the pointer's left or above it, so
// that the pointer rests on the last item. Never centred on the pointer.
struct TMenuPlace {
    int X = 0, Y = 0;
    bool operator==(const TMenuPlace &) const = default;
};
TMenuPlace CoilMenuPlace(int PX, int PY, int MW, int MH, int SX, int SY, int SW, int SH);

// Removes coil N of the side ("ZL" supply, else exhaust) from its master
// list: the later coils move up, the count goes down; the other cases' lists
// keep their entries. Then all results are cleared.
void DELETECOIL(TModel &M, const std::string &SIDE, int32_t N);

}  // namespace tw
