/*
 * Checks the dimensioned coil sketch against fixed device points, first drawn alone and then as
 * the last part of a sheet. The canvas used here records the drawing calls and imitates the text
 * widths of a 600 dpi page, because the sketch takes its scale from the width of a sample text.
 * The points therefore hold only for this page size and these widths.
 */
#include <gtest/gtest.h>

#include "print/logic/canvas_recording.h"
#include "print/logic/coil_sketch.h"
#include "print/logic/sheet_frame.h"
#include "print_fixture.h"

namespace tw {
namespace {

// A 600 dpi A4 page: 13 regular "F" are 659 px wide; bold is wider.
class PrinterLikeCanvas : public TRecordingCanvas {
public:
    PrinterLikeCanvas() : TRecordingCanvas(4724, 6814) { Metrics.Bold10.CharWidth = 80; }
    int32_t TextWidthIn(const TFont &font, std::string_view text) const override
    {
        // The sample text gets a width that is no multiple of the character width. In bold it
        // would be 13 * 80 = 1040 instead of 659, so a sketch measured with the wrong font lands
        // on clearly different points.
        if (text == "FFFFFFFFFFFFF") return font.Bold ? 13 * 80 : 659;
        return TRecordingCanvas::TextWidthIn(font, text);
    }
};

TEST(CoilSketch, DrawsTheCoilThickThenTheLetteredDimensionsThin)
{
    PrinterLikeCanvas c;
    DrawCoilSketch(c, c.PageWidth(), 97, 971);
    // 18 calls draw the coil with the thick pen, then 20 draw the dimensions with the thin one: 14
    // lines and 6 letters. The checks below go by position in this list, so a call added or moved
    // in the sketch shifts them.
    ASSERT_EQ(c.Ops.size(), 38u);
    int polylines = 0, ellipses = 0;
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(c.Ops[i].Pen.Width, 2);
        polylines += c.Ops[i].Kind == TCanvasOpKind::Polyline;
        ellipses += c.Ops[i].Kind == TCanvasOpKind::Ellipse;
        EXPECT_EQ(c.Ops[i].Brush, (TBrush{kWhite, TBrushStyle::Solid}));
    }
    EXPECT_EQ(polylines, 16);
    EXPECT_EQ(ellipses, 2);
    EXPECT_EQ(c.Ops[8].Points.size(), 8u);
    EXPECT_EQ(c.Ops[15].Points.size(), 4u);  // open at its top end
    polylines = 0;
    int letters = 0;
    for (std::size_t i = 18; i < 38; ++i) {
        EXPECT_EQ(c.Ops[i].Pen.Width, 1);
        polylines += c.Ops[i].Kind == TCanvasOpKind::Polyline;
        letters += c.Ops[i].Kind == TCanvasOpKind::Text;
    }
    EXPECT_EQ(polylines, 14);
    EXPECT_EQ(letters, 6);
    // The sketch must leave the pen thin and black again, so that whatever is drawn next does not
    // inherit the thick one.
    EXPECT_EQ(c.Pen, (TPen{kBlack, 1}));
    EXPECT_EQ(c.Brush.Color, kWhite);

    // Device points of the 600 dpi page (origin 2388, 1000).
    EXPECT_EQ(c.Ops[11].Points, (std::vector<TPoint>{{4487, 1000}, {4487, 1683}}));  // right edge = Trunc(0.95 W)
    EXPECT_EQ(c.Ops[14].Points, (std::vector<TPoint>{{4145, 1097}, {4218, 1170}}));  // upper circle
    const std::pair<const char *, TPoint> letterAt[] = {
        {"O", {3742, 1004}}, {"E", {3742, 1292}}, {"U", {3742, 1590}},
        {"B", {2973, 1727}}, {"F", {3010, 1441}}, {"T", {4284, 1727}}};
    for (const auto &[letter, at] : letterAt) {
        const auto op = c.FindText(letter);
        ASSERT_TRUE(op.has_value()) << letter;
        EXPECT_EQ(op->Points[0], at) << letter;
        EXPECT_FALSE(op->Font.Bold);
        EXPECT_EQ(op->Brush.Style, TBrushStyle::Solid);  // opaque white cell
    }
    const auto last = c.Ops[35];  // depth extension line (860, 290)..(860, 350)
    // The scale is (4487 - 2388) / 860 = 2.44 px per unit, so 350 units down are 854 px below the
    // origin at 1000.
    EXPECT_EQ(last.Points.back(), (TPoint{4487, 1854}));
}

TEST(CoilSketch, OnlyTheGapFollowsThePitch)
{
    PrinterLikeCanvas a, b;
    DrawCoilSketch(a, a.PageWidth(), 97, 971);
    DrawCoilSketch(b, b.PageWidth(), 95, 971);
    ASSERT_EQ(a.Ops.size(), b.Ops.size());
    for (std::size_t i = 0; i < a.Ops.size(); ++i) {
        for (std::size_t k = 0; k < a.Ops[i].Points.size(); ++k) {
            EXPECT_EQ(a.Ops[i].Points[k].X, b.Ops[i].Points[k].X);
            // Pitch 97 puts the origin at 1000 and pitch 95 at 999, that is 29 and 28 px below the
            // given 971. With the origin taken off, all points must agree: the pitch moves the
            // sketch but does not scale it.
            EXPECT_EQ(a.Ops[i].Points[k].Y - 1000, b.Ops[i].Points[k].Y - 999);
        }
    }
}

TEST(CoilSketch, SheetMeasuresTheScaleRegularAfterBoldCellsAndMovesItWholeToANewPage)
{
    TPrintFixture fx;
    PrinterLikeCanvas c;
    TSheetFrame f(c, fx.Src, 1, 2);
    TSheetHeading h;
    h.Title = "T";
    h.Parts.push_back({});
    f.Heading(h);
    // This row is drawn first so that the sketch starts with whatever font the cells left behind;
    // it has to set the regular one itself before measuring.
    TSheetRow row;
    row.Label = "frame top/bottom (O/U)";
    row.Right.Total = TotalCell("40 / 40");
    f.Row(row);
    // Leaves only 100 px above the foot, too little for the sketch, which must then go to the next
    // page as a whole.
    f.YPOS = f.FootTop() - 100;  // rows ran long
    f.Sketch();
    f.Foot();
    const auto o = c.FindText("O");
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->Page, 2);
    EXPECT_EQ(o->Points[0].X, 3742);  // regular 659 px scale, not the bold width
    // Foot() is called once, after the sketch, so the foot of page 1 has to be printed by the page
    // change inside Sketch().
    EXPECT_EQ(c.FindText("page 1 of 2")->Page, 1);
    EXPECT_EQ(c.FindText("page 2 of 2")->Page, 2);
    // Started near the top of a page, the sketch must end above the foot, or moving it to a new
    // page would not help.
    EXPECT_LT(CoilSketchBottom(c, f.HZEILE, 100), f.FootTop());
}

}  // namespace
}  // namespace tw
