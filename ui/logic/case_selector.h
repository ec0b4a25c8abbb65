// The case selector of the schematic: which corner the pointer rests in,
// where the panel goes, and which cases the coil data offer.
#pragma once

#include <cstdint>

#include "drawing/schematic_style.h"
#include "engine/model.h"
#include "text/lang_keys.h"

namespace tw {

// Distance from the drawing area's edges within which a corner counts.
constexpr int kCornerDistance = 45;

// The corner of a W x H drawing area that (X, Y) lies in: 1 top left,
// 2 top right, 3 bottom right, 4 bottom left, 0 none. Comparisons are
// strict; a later corner wins over an earlier one.
int32_t CornerOf(int X, int Y, int W, int H);

// Top-left corner of the panel for corner PANPOS (1..4), in the coordinates
// of the drawing area's parent: the area at (L, T) with size WD x HD, the
// panel PW x PH, the case label INDICATORH high. Inside the area with a
// one-pixel margin; corner 1 lies below the case label.
struct TPanelPlace {
    int Left = 0, Top = 0;
    bool operator==(const TPanelPlace &) const = default;
};
TPanelPlace PanelPlace(int32_t PANPOS, int L, int T, int WD, int HD, int PW, int PH, int INDICATORH);

// The case label's place: at the top left of the drawing area, inside its
// frame (the label's ground would hide the frame line), so that the panel of
// corner 1 starts below it. Offsets from the area's left and top.
constexpr int kCaseLabelInsetX = 2, kCaseLabelInsetY = 1;

// Whether a pointer at (X, Y) still belongs to a shown panel at AT (PW x PH):
// on it or within a few pixels of its edge, so that the way from the case
// label or a corner onto the panel does not close it.
constexpr int kPanelGrace = 8;
bool NearPanel(int X, int Y, TPanelPlace AT, int PW, int PH);

// The case buttons that the supply coils' master records enable: heat feed
// (a coil with USEADDPWR 1), summer (a coil with a summer inlet temperature
// other than 0), cold feed (a coil with SUSEADDPWR 1) and summer with drying
// (a coil with a summer inlet temperature and a drying position). Winter is
// always available; the freezing limit is not decided here.
struct TCaseButtons {
    bool RadioButton2 = false, RadioButton3 = false, RadioButton4 = false, RadioButton8 = false;
    bool operator==(const TCaseButtons &) const = default;
};
TCaseButtons CaseButtonsEnabled(const TModel &M);

// The text-table key that names the case DRWMODE (1..6) on the case label.
LangKey CaseLabelKey(int32_t DRWMODE);

// The case a project read from a file is shown in: the first of winter,
// winter with heat feed, summer and summer with cold feed that holds results
// (the first supply coil's record has a designation), winter when none does.
TSchematicMode OpenedProjectCase(const TModel &M);

}  // namespace tw
