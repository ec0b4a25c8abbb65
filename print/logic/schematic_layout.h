// Geometry of the printed loop schematic: the case codes, the page frame, the
// box size of each side and the stack of boxes of one coil, in device pixels.
// Every fractional value is computed in double and cut toward zero once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <vector>

#include "drawing/schematic_style.h"
#include "drawing/supply_stack.h"
#include "text/lang_keys.h"

namespace tw {

// The printed cases: W, WEP, S, SEP and DRY of the schematic's cases.
using TPrintCase = TSchematicMode;

// "W", "WEP", "S", "SEP" or "DRY"; nothing for any other code.
std::optional<TPrintCase> SchematicCaseFromCode(std::string_view CURSCE);
// The title key of the case.
LangKey SchematicTitleKey(TPrintCase c);
// The two cases with a heat or cold feed into the loop.
bool SchematicFeedCase(TPrintCase c);

// Truncation toward zero of a page position.
int32_t SchematicTrunc(double v);

// The page and the values every side shares.
struct TSchematicFrame {
    int32_t PW = 0, PH = 0;
    double cx = 0, cy = 0;      // page centre
    int32_t T = 0;              // circle diameter, PW / 45
    int32_t MAXHOCH = 0;        // height shared by one side's coils, PH - 1000
    int32_t MAXBREIT = 0;       // width of one side, (PW - 1000) / 2
};
constexpr int32_t SCHEMATIC_MARGIN = 200;  // RANDB and TITELB below the page head
constexpr int32_t SCHEMATIC_PIPE = 10;     // pen width of pipes and connections

// How far a feed temperature at least stands off the inlet pipe's middle.
int32_t SchematicFeedTextClearance();

TSchematicFrame SchematicFrame(int32_t PW, int32_t PH);

// Box width W, height H and grid step s of one side: 0.3 of the side's width,
// shrunk when NUMCOILS boxes and their texts (3.3 text heights each) do not fit
// into MAXHOCH; never below a 30 x 15 box with a step of 2.
struct TSchematicBox {
    int32_t W = 0, H = 0, s = 0;
};
constexpr int32_t SCHEMATIC_MIN_BOX_HEIGHT = 15;

TSchematicBox SchematicBoxSize(const TSchematicFrame &F, int32_t NUMCOILS, int32_t TH);

// Spreading a side over pages. A layout is legible when every coil's texts,
// boxes and feed symbol keep a gap to the next coil's, and the first and last
// coils stay between TOP (below the page head) and BOTTOM (above the
// efficiency block and the foot). The reach of a coil follows the stacks
// below: three text lines over the rear box, the outlet air under the front
// box and the medium values under the inlet pipe.
struct TSchematicSideNeeds {
    int32_t Count = 0;     // coils on the side
    int32_t MaxBoxes = 1;  // boxes of the deepest stack (drying box included)
    bool Exhaust = false;
    // Supply coils draw the feed symbol: its supply temperature stands
    // between the coil's return pipe and its inlet pipe.
    bool Feed = false;
    // The parts of each supply coil, in list order (none for the exhaust
    // side). A coil divided at its drying cooler reaches further than a
    // stack of its boxes: the coils then share a page in bands as high as
    // each reaches.
    std::vector<TSupplyParts> Parts;
};

// Where a coil stands on its page: in band N of COUNT even bands of the
// side, or (Weighted) in its own band from TOP, HEIGHT high, measured from
// the first band's top.
struct TSchematicBand {
    int32_t N = 1, Count = 1;
    bool Weighted = false;
    double Top = 0.0, Height = 0.0;
};

// The bands of the page that holds the supply coils FIRST to FIRST + SLOTS - 1
// (0-based, as far as SIDE, the parts of the side's coils, goes; a slot
// without a coil counts as a plain coil): even, unless a coil of the side is
// divided at its drying cooler. Every plain coil reaches as far as the
// deepest plain stack of the side.
std::vector<TSchematicBand> SupplyBands(const TSchematicFrame &F, const TSchematicBox &B, int32_t TH,
                                        const std::vector<TSupplyParts> &SIDE, int32_t FIRST, int32_t SLOTS);

// The coils' vertical reach with box B in BANDS bands is legible.
bool SchematicSideLegible(const TSchematicFrame &F, const TSchematicBox &B, int32_t BANDS, int32_t TH,
                          const TSchematicSideNeeds &NEED, int32_t TOP, int32_t BOTTOM);

// The box and the coils per page of one side.
struct TSchematicSidePlan {
    int32_t PerPage = 0;  // coils on each page (the bands of the layout)
    int32_t Pages = 1;
    TSchematicBox Box;
};

// A side on one page as long as that is legible: with the fit rule's box when
// that is legible (so small projects draw as they always have), else with the
// largest legible box. Only when no box is legible on one page does the side
// continue on further pages, each with as few coils as the page count allows.
// PAGES > 0 forces that many pages (the other side needs them).
TSchematicSidePlan SchematicSidePlan(const TSchematicFrame &F, int32_t TH, const TSchematicSideNeeds &NEED,
                                     int32_t TOP, int32_t BOTTOM, int32_t PAGES = 0);

// Row sections drawn for a coil: its count when 1 to 3, otherwise one.
int32_t SchematicSectionCount(int32_t NUMSPLITROW);

// The stack of one coil: Boxes boxes, index 0 the front box at (POSX, POSY),
// box k at (POSX + 2 k s, POSY - 2 k s), or where Parts places it on a
// supply coil divided at its drying cooler; the rear box's corner SRPOS;
// SR2POS just below the front box. Hidden is the index of the drying box.
struct TSchematicStack {
    int32_t Boxes = 1;
    std::optional<int32_t> Hidden;
    TSupplyParts Parts;
    int32_t POSX = 0, POSY = 0;
    int32_t SRPOSX = 0, SRPOSY = 0;
    int32_t SR2POSX = 0, SR2POSY = 0;
};

// Supply coil N of NUMCOILS (left half), centred on its band.
TSchematicStack SupplyStack(const TSchematicFrame &F, const TSchematicBox &B, int32_t N, int32_t NUMCOILS,
                            int32_t TH, int32_t NUMSPLITROW, int32_t DRYCOOLPOS);
// The same in the band BAND.
TSchematicStack SupplyStack(const TSchematicFrame &F, const TSchematicBox &B, const TSchematicBand &BAND,
                            int32_t TH, int32_t NUMSPLITROW, int32_t DRYCOOLPOS);
// Exhaust coil N of NUMCOILS (right half); its front box moves up with the stack.
TSchematicStack ExhaustStack(const TSchematicFrame &F, const TSchematicBox &B, int32_t N, int32_t NUMCOILS,
                             int32_t TH, int32_t NUMSPLITROW);

}  // namespace tw
