/*
 * Draws a fixed pictogram from two tables of points in sketch units, turned into device pixels by
 * one scale and one offset. The scale is measured from a text in the current font, so the caller
 * sets the font first and keeps it the same for drawing and for the two extent functions. Those
 * repeat the placement formulas of DrawCoilSketch, so a change to the offsets must be made in both
 * places.
 */
#include "print/logic/coil_sketch.h"

#include <algorithm>
#include <vector>

#include "engine/numtext.h"

namespace tw {
namespace {

struct TSketchPath {
    bool Ellipse;               // an ellipse in the box of the two points
    std::vector<TPoint> Points; // sketch units
};

struct TSketchLetter {
    const char *Text;
    TPoint At;  // top-left corner of the cell, sketch units
};

// The coil, drawn with the 2-pixel pen, in drawing order (the circles cover what
// lies under them).
const std::vector<TSketchPath> &CoilPaths()
{
    // Each circle is followed by the outline that starts and ends at its mid-height: the first box
    // runs from y 40 to 70, and the next path begins and stops at y 55.
    static const std::vector<TSketchPath> paths = {
        {false, {{50, 0}, {450, 0}, {450, 280}, {50, 280}, {50, 240}}},
        {false, {{50, 210}, {50, 70}}},
        {false, {{50, 40}, {50, 0}}},
        {false, {{130, 0}, {130, 280}}},
        {false, {{400, 0}, {400, 280}}},
        {false, {{130, 40}, {400, 40}}},
        {false, {{130, 240}, {400, 240}}},
        {false, {{60, 70}, {0, 70}, {0, 40}, {60, 40}}},
        {false, {{90, 240}, {0, 240}, {0, 210}, {60, 210}, {60, 40}, {90, 40}, {90, 240}, {60, 210}}},
        {false, {{95, 0}, {95, 280}}},
        {false, {{710, 0}, {710, 280}}},
        {false, {{860, 0}, {860, 280}}},
        {false, {{710, 240}, {860, 240}}},
        {false, {{710, 40}, {860, 40}}},
        {true, {{720, 40}, {750, 70}}},
        {false, {{720, 55}, {720, 220}, {750, 220}, {750, 55}}},
        {true, {{820, 210}, {850, 240}}},
        {false, {{820, 225}, {820, 60}, {850, 60}, {850, 225}}},
    };
    return paths;
}

// The dimensioning with the 1-pixel pen: lines, and a letter after its lines.
struct TDimension {
    std::vector<std::vector<TPoint>> Lines;
    const char *Letter;  // null: none
    TPoint At;
};

// E and U carry no lines because they use those of the O entry: E stands between the marks at y 40
// and 240, U between 240 and 280.
const std::vector<TDimension> &Dimensions()
{
    static const std::vector<TDimension> dims = {
        {{{{460, 0}, {560, 0}}, {{460, 40}, {560, 40}}, {{460, 240}, {560, 240}}, {{460, 280}, {560, 280}},
          {{550, 0}, {550, 280}}},
         "O", {555, 2}},
        {{}, "E", {555, 120}},
        {{}, "U", {555, 242}},
        {{{{50, 290}, {50, 350}}, {{450, 290}, {450, 350}}, {{50, 340}, {450, 340}}}, "B", {240, 298}},
        {{{{130, 220}, {400, 220}}, {{120, 230}, {140, 210}}, {{390, 230}, {410, 210}}}, "F", {255, 181}},
        {{{{710, 290}, {710, 350}}, {{860, 290}, {860, 350}}, {{710, 340}, {860, 340}}}, "T", {777, 298}},
    };
    return dims;
}

struct TSketchMap {
    double Scale;
    int32_t X, Y;
    // The offset is added before truncating, and equal sketch coordinates give equal pixels in
    // every path, so lines that share a corner meet.
    TPoint operator()(TPoint p) const
    {
        return {TRUNCINT32(p.X * Scale + X), TRUNCINT32(p.Y * Scale + Y)};
    }
};

}  // namespace

// 270 is also the span marked F (x 130 to 400), which therefore comes out as wide as the measured
// text. A text 135 pixels wide gives a scale of 0.5.
double SketchScale(const TCanvas &canvas) { return canvas.TextWidth("FFFFFFFFFFFFF") / 270.0; }

void DrawCoilSketch(TCanvas &canvas, int32_t SEITENBREITE, int32_t HZEILE, int32_t YPOS)
{
    const int32_t y = TRUNCINT32(YPOS + 0.3 * HZEILE);
    canvas.Brush.Color = kWhite;
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Pen.Color = kBlack;
    canvas.Pen.Width = 2;
    const double scale = SketchScale(canvas);
    // 860 is the largest x in the tables. With a page width of 2000 and a scale of 0.5, x is 1900
    // - 430 = 1470, and the point at 860 lands on 1900.
    const int32_t x = TRUNCINT32(SEITENBREITE * 0.95 - 860.0 * scale);
    const TSketchMap map{scale, x, y};

    for (const TSketchPath &path : CoilPaths()) {
        std::vector<TPoint> pts;
        for (const TPoint &p : path.Points) {
            pts.push_back(map(p));
        }
        if (path.Ellipse) {
            canvas.Ellipse(pts[0].X, pts[0].Y, pts[1].X, pts[1].Y);
        } else {
            canvas.Polyline(pts);
        }
    }

    canvas.Pen.Width = 1;
    for (const TDimension &dim : Dimensions()) {
        for (const auto &line : dim.Lines) {
            std::vector<TPoint> pts;
            for (const TPoint &p : line) {
                pts.push_back(map(p));
            }
            canvas.Polyline(pts);
        }
        // Only the corner is mapped; the letter itself keeps the size of the current font.
        const TPoint at = map(dim.At);
        canvas.TextOut(at.X, at.Y, dim.Letter);
    }
}

int32_t CoilSketchBottom(const TCanvas &canvas, int32_t HZEILE, int32_t YPOS)
{
    const int32_t y = TRUNCINT32(YPOS + 0.3 * HZEILE);
    const double scale = SketchScale(canvas);
    // The lowest line (y 350) with the 2-pixel pen's half width, or the lowest letter cell.
    int32_t bottom = TRUNCINT32(350 * scale + y) + 2;
    // Letters do not shrink with the scale, so a tall font can reach below the lines. With scale
    // 0.5 and y 100 the lines give 277, but a B 30 pixels high gives 249 + 30 = 279.
    for (const TDimension &dim : Dimensions()) {
        bottom = std::max(bottom, TRUNCINT32(dim.At.Y * scale + y) + canvas.TextHeight(dim.Letter));
    }
    return bottom;
}

int32_t CoilSketchLeft(const TCanvas &canvas, int32_t SEITENBREITE)
{
    const double scale = SketchScale(canvas);
    const int32_t x = TRUNCINT32(SEITENBREITE * 0.95 - 860.0 * scale);
    // No table point has a negative x, so the result is x itself; the loops matter once a point is
    // added left of 0.
    int32_t left = x;
    for (const TSketchPath &path : CoilPaths())
        for (const TPoint &p : path.Points)
            left = std::min(left, TRUNCINT32(p.X * scale + x));
    for (const TDimension &dim : Dimensions())
        left = std::min(left, TRUNCINT32(dim.At.X * scale + x));
    return left;
}

}  // namespace tw
