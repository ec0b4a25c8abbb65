/*
 * Pins what the print tests get from the recording canvas: text sizes worked out from fixed
 * character widths, so no real font is needed, and a list of drawing calls that later checks can
 * read back. Each entry keeps the pen, brush, font and page that applied when its call was made.
 */
#include <gtest/gtest.h>

#include "print/logic/canvas_recording.h"

namespace tw {
namespace {

TEST(RecordingCanvas, FakeMetricsCountCharactersBySizeAndWeight)
{
    TRecordingCanvas c;
    struct Case {
        int32_t size;
        bool bold;
        const char *text;
        int32_t width, height;
    } cases[] = {
        {10, false, "Bg", 20, 19},
        {10, true, "Bg", 24, 19},
        {8, false, "page 3 of 12", 96, 16},
        {10, false, "\xC3\xA4\xC3\xA4", 20, 19},  // two "ä", four bytes
        {10, false, "5 \xE2\x82\xAC", 30, 19},     // "5 €"
        {10, false, "", 0, 19},
    };
    // Widths go by characters, not bytes: the two "ä" take four bytes but give 2 * 10 = 20.
    for (const Case &k : cases) {
        c.Font.Size = k.size;
        c.Font.Bold = k.bold;
        EXPECT_EQ(c.TextWidth(k.text), k.width) << k.text;
        EXPECT_EQ(c.TextHeight(k.text), k.height) << k.text;
    }
}

TEST(RecordingCanvas, RecordsCallsWithTheirStateAndPage)
{
    TRecordingCanvas c;
    c.Pen.Width = 2;
    c.Polyline({{1, 2}, {3, 4}, {5, 6}});
    c.Brush.Style = TBrushStyle::Clear;
    c.Font.Bold = true;
    c.TextOutRight(100, 7, "abc");
    c.NewPage();
    c.Ellipse(1, 2, 3, 4);

    // Changing pen, brush or font records nothing, while the page change is an entry of its own,
    // hence four.
    ASSERT_EQ(c.Ops.size(), 4u);
    EXPECT_EQ(c.Ops[0].Kind, TCanvasOpKind::Polyline);
    EXPECT_EQ(c.Ops[0].Points.size(), 3u);
    EXPECT_EQ(c.Ops[0].Pen.Width, 2);
    // Still solid although the brush was cleared later, so an entry holds its own copy of the
    // state.
    EXPECT_EQ(c.Ops[0].Brush.Style, TBrushStyle::Solid);
    const auto text = c.FindText("abc");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->Points[0], (TPoint{64, 7}));  // 100 - 3 bold characters of 12
    EXPECT_EQ(text->Brush.Style, TBrushStyle::Clear);
    EXPECT_TRUE(text->Font.Bold);
    EXPECT_EQ(c.Ops[2].Kind, TCanvasOpKind::NewPage);
    EXPECT_EQ(c.Ops[3].Page, 2);
    EXPECT_EQ(c.Pages(), 2);
}

}  // namespace
}  // namespace tw
