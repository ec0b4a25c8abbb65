/*
 * Stores drawing calls as entries in Ops instead of painting them, and answers text measurements
 * from fixed per-font numbers. The drawing methods pack their coordinates into points and hand
 * them to Record, which adds the page number and the current font, pen and brush. Texts and
 * FindText read that list back in drawing order.
 */
#include "print/logic/canvas_recording.h"

#include <utility>

namespace tw {

TFakeFontMetrics TFakeMetrics::For(const TFont &font) const
{
    if (font.Size == 10) {
        return font.Bold ? Bold10 : Regular10;
    }
    if (font.Size == 8) {
        return font.Bold ? Bold8 : Regular8;
    }
    // A 12 pt font gives 12 px per character and a height of 24 px, bold or not.
    return {font.Size, 2 * font.Size};
}

// Malformed UTF-8 is not detected. "m³" is three bytes, one of them a continuation byte, so the
// result is 2.
int32_t Utf8Length(std::string_view text)
{
    int32_t n = 0;
    for (const char ch : text) {
        // Count every byte that does not continue a multi-byte sequence.
        if ((static_cast<unsigned char>(ch) & 0xC0u) != 0x80u) {
            ++n;
        }
    }
    return n;
}

TRecordingCanvas::TRecordingCanvas(int32_t pageWidth, int32_t pageHeight, int32_t resolution,
                                   TFakeMetrics metrics)
    : Metrics(metrics), PageW(pageWidth), PageH(pageHeight), Dpi(resolution)
{
}

int32_t TRecordingCanvas::TextWidthIn(const TFont &font, std::string_view text) const
{
    return Utf8Length(text) * Metrics.For(font).CharWidth;
}

int32_t TRecordingCanvas::TextHeightIn(const TFont &font, std::string_view) const
{
    return Metrics.For(font).Height;
}

void TRecordingCanvas::Record(TCanvasOpKind kind, std::vector<TPoint> points, std::string text)
{
    TCanvasOp op;
    op.Kind = kind;
    op.Page = CurrentPage;
    op.Points = std::move(points);
    op.Text = std::move(text);
    // The state is copied, so changing the font, pen or brush afterwards leaves earlier entries as
    // they were drawn.
    op.Font = Font;
    op.Pen = Pen;
    op.Brush = Brush;
    Ops.push_back(std::move(op));
}

void TRecordingCanvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    Record(TCanvasOpKind::Text, {{x, y}}, std::string(text));
}

void TRecordingCanvas::Polyline(std::span<const TPoint> points)
{
    Record(TCanvasOpKind::Polyline, {points.begin(), points.end()});
}

void TRecordingCanvas::Polygon(std::span<const TPoint> points)
{
    Record(TCanvasOpKind::Polygon, {points.begin(), points.end()});
}

void TRecordingCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Record(TCanvasOpKind::Rectangle, {{left, top}, {right, bottom}});
}

void TRecordingCanvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Record(TCanvasOpKind::Ellipse, {{left, top}, {right, bottom}});
}

void TRecordingCanvas::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Record(TCanvasOpKind::FillRect, {{left, top}, {right, bottom}});
}

void TRecordingCanvas::NewPage()
{
    // Recorded before the counter moves, so the entry bears the number of the page it ends: the
    // first break has Page 1, and what follows it Page 2.
    Record(TCanvasOpKind::NewPage, {});
    ++CurrentPage;
}

std::vector<TCanvasOp> TRecordingCanvas::Texts() const
{
    std::vector<TCanvasOp> out;
    for (const TCanvasOp &op : Ops) {
        if (op.Kind == TCanvasOpKind::Text) {
            out.push_back(op);
        }
    }
    return out;
}

std::optional<TCanvasOp> TRecordingCanvas::FindText(std::string_view text) const
{
    for (const TCanvasOp &op : Ops) {
        if (op.Kind == TCanvasOpKind::Text && op.Text == text) {
            return op;
        }
    }
    return std::nullopt;
}

}  // namespace tw
