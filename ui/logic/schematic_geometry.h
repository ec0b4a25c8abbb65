// The loop schematic of one operating case as a list of drawing primitives,
// plus the rectangles in which a mouse press selects a coil.
//
// Everything here is plain arithmetic on the model: the font enters only
// through injected text metrics, so the geometry is tested without fonts and
// any painter (screen or print) can replay the primitives.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/model.h"
#include "engine/numtext.h"  // the schematic's number texts
#include "drawing/brushstyle.h"
#include "drawing/colour.h"
#include "drawing/schematic_style.h"

namespace tw {

// Pixel metrics of the schematic font. Height is the text cell's height,
// the same for every string; Width the advance of a UTF-8 string.
struct TTextMetrics {
    int Height = 0;
    std::function<int(const std::string &)> Width;
};

struct TDrawPen {
    TColor Colour = kBlack;
    int Width = 1;
    bool operator==(const TDrawPen &) const = default;
};

struct TDrawBrush {
    TBrushStyle Style = TBrushStyle::Solid;
    TColor Colour = kWhite;
    bool operator==(const TDrawBrush &) const = default;
};

struct TDrawPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TDrawPoint &) const = default;
};

// One drawing primitive.
// - Rectangle and Ellipse: Points[0] and Points[1] are opposite corners in
//   the convention of the schematic's coordinates: the right and bottom
//   edges (the larger x and y) lie just outside the shape. The corners may
//   come in any order.
// - Polyline: pen only. Polygon: outline with the pen, filled with the brush.
// - Text: Points[0] is the top-left corner of the text cell; TextWidth and
//   TextHeight its size. With a solid brush the cell is filled first
//   (opaque text); with a clear brush only the glyphs are drawn.
struct TDrawOp {
    enum class Kind { Rectangle, Ellipse, Polyline, Polygon, Text };
    Kind kind = Kind::Rectangle;
    TDrawPen Pen;
    TDrawBrush Brush;
    std::vector<TDrawPoint> Points;
    std::string Text;
    TColor TextColour = kBlack;
    int TextWidth = 0;
    int TextHeight = 0;
};

// The click rectangle of one coil; edges belong to it.
struct TClickRect {
    int32_t X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    bool Contains(int32_t X, int32_t Y) const { return X1 <= X && X <= X2 && Y1 <= Y && Y <= Y2; }
    bool operator==(const TClickRect &) const = default;
};

// The sizes of one side after the fit rule (and the floor that keeps every
// coil selectable however many there are).
struct TSchematicSizes {
    int MAXHOCH = 0, MAXBREIT = 0, TEXTHOCH = 0;
    int WTBREIT = 0, WTHOCH = 0, WTSTEP = 0;
    double P = 0.0;                               // vertical pitch of the coils
    int SAMMELLEITUNGW = 0, SAMMELLEITUNGK = 0;   // x of the flow and return headers
    bool FitRuleApplied = false;
    // Set when the coils of the side would not fit at a readable pitch: the
    // coils then keep a fixed readable size, coil 1's centre lies at Top and
    // each further coil P lower, and the drawing grows taller than the area.
    bool Readable = false;
    double Top = 0.0;
    // The centre line of each coil's unshifted front section (coil N at N - 1).
    std::vector<double> Middles;
    // How far the side's coils stand outwards of the half's centre line, to
    // leave their medium texts room beside them (negative: inwards, to leave
    // a supply coil's part names room at the drawing's edge).
    int Outwards = 0;
};

struct TSchematicInput {
    int W = 0, H = 0;        // size of the drawing area
    int DRWMODE = 1;         // 1..5: winter, heat feed, summer, cold feed, freezing limit
    std::string LuftEin;     // the current language's "air in"
    std::string LuftAus;     // the current language's "air out"
    std::string DEZITRENN = ".";
    bool VyrCALL = false;    // coil names are shown readable in caller mode
    int TopReserve = 0;      // height of the strip at the top kept free for the case label
    int LabelRight = 0;      // right edge of the case label in that strip
    std::string NoResults;   // the current language's line for a case without results
    // Why the case keeps no results, as the run said it (CASEREASON); empty
    // when it said nothing.
    std::string Reason;
    // The current language's names of the parts of a coil divided at its
    // drying cooler.
    std::string PreCooler, DryingCooler, Reheater;
};

struct TSchematic {
    std::vector<TDrawOp> Ops;                 // in painting order
    // Where a press selects coil N (at index N - 1): its drawn sections and
    // its text block, cut back where it would reach a neighbour's or the
    // other half; no two of them share a pixel.
    std::vector<TClickRect> SupplyRects;
    std::vector<TClickRect> ExhaustRects;
    std::vector<TClickRect> SupplyBodies;     // the drawn row sections of each coil
    std::vector<TClickRect> ExhaustBodies;
    TSchematicSizes SupplySizes, ExhaustSizes;
    int Width = 0;
    int Height = 0;  // the drawing's height: the area's, or more when a side needs it (the view scrolls)
};

// The coils that may not be shown in full at the area's height keep a
// readable size: the side's sections are this many text heights high.
constexpr double kReadableSectionHeight = 2.5;

// The whole schematic of IN.DRWMODE. Reads the model only.
TSchematic LayoutSchematic(const TModel &M, const TSchematicInput &IN, const TTextMetrics &METRICS);

// The sizes of a side with COUNT coils (COUNT >= 1) in a W x H area.
TSchematicSizes SchematicSizes(int W, int H, int COUNT, int TEXTHOCH, bool SUPPLY);

// Writes the click rectangles into the master records (DRWX1, DRWX2,
// DRWY1, DRWY2) of the coils drawn; records beyond the counts keep theirs.
void StoreClickRects(TModel &M, const TSchematic &S);

// The coil under the point (X, Y), from the rectangles of the last paint
// stored in the master records: supply coils first, then exhaust coils; an
// exhaust hit wins over a supply hit. Nothing when no rectangle holds it.
struct TCoilHit {
    std::string SIDE;  // "ZL" supply, "AL" exhaust
    int32_t N = 0;     // 1..count
    bool operator==(const TCoilHit &) const = default;
};
std::optional<TCoilHit> HitTestCoil(const TModel &M, int32_t X, int32_t Y);

// The case DRWMODE (1..5) shows no results while another case has some, or
// the run said why it has none: the schematic says so over the drawing (its
// coils show their inputs only), with the run's reason.
bool CaseWithoutResults(const TModel &M, int DRWMODE);

// The lines that say so at the top of a W wide drawing, right of a case label
// ending at LABELRIGHT: the line NORESULTS, then REASON broken into lines.
// None when the case is not without results.
std::vector<std::string> NoResultLines(const TModel &M, const TSchematicInput &IN, const TTextMetrics &METRICS);

// The coil lists that mode DRWMODE (1..5) reads its results from.
const TCoilList &SchematicSupplyList(const TModel &M, int DRWMODE);
const TCoilList &SchematicExhaustList(const TModel &M, int DRWMODE);

}  // namespace tw
