// A canvas that records every drawing call with the state it was drawn in, over
// fixed fake text metrics: the tests' canvas, and the measuring canvas that lays
// a sheet out before the real page is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "print/logic/canvas.h"

namespace tw {

enum class TCanvasOpKind { Text, Polyline, Polygon, Rectangle, Ellipse, FillRect, NewPage };

struct TCanvasOp {
    TCanvasOpKind Kind = TCanvasOpKind::Text;
    int32_t Page = 1;             // page of the recording the call landed on, from 1
    std::vector<TPoint> Points;   // text: its top-left; boxes: (left, top), (right, bottom)
    std::string Text;
    TFont Font;
    TPen Pen;
    TBrush Brush;
};

// Fake text metrics: every character (UTF-8 code point) of a font is CharWidth
// pixels wide, every text of it Height pixels high.
struct TFakeFontMetrics {
    int32_t CharWidth = 10;
    int32_t Height = 19;
};

// Metrics by size and weight. The defaults: 10 pt regular 10 px per character,
// bold 12, both 19 high; 8 pt 8 px per character (bold too), 16 high; any other
// size its point size per character, twice that high.
struct TFakeMetrics {
    TFakeFontMetrics Regular10{10, 19};
    TFakeFontMetrics Bold10{12, 19};
    TFakeFontMetrics Regular8{8, 16};
    TFakeFontMetrics Bold8{8, 16};
    TFakeFontMetrics For(const TFont &font) const;
};

// Number of characters (UTF-8 code points) of a text.
int32_t Utf8Length(std::string_view text);

class TRecordingCanvas : public TCanvas {
public:
    explicit TRecordingCanvas(int32_t pageWidth = 1000, int32_t pageHeight = 1400,
                              int32_t resolution = 600, TFakeMetrics metrics = {});

    TFakeMetrics Metrics;
    std::vector<TCanvasOp> Ops;

    int32_t PageWidth() const override { return PageW; }
    int32_t PageHeight() const override { return PageH; }
    int32_t Resolution() const override { return Dpi; }
    int32_t TextWidthIn(const TFont &font, std::string_view text) const override;
    int32_t TextHeightIn(const TFont &font, std::string_view text) const override;

    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    using TCanvas::Polygon;
    using TCanvas::Polyline;
    void Polyline(std::span<const TPoint> points) override;
    void Polygon(std::span<const TPoint> points) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void NewPage() override;

    // Pages begun so far (1 before any NewPage).
    int32_t Pages() const { return CurrentPage; }
    // The recorded texts in drawing order.
    std::vector<TCanvasOp> Texts() const;
    // The first recorded text equal to `text`, if any.
    std::optional<TCanvasOp> FindText(std::string_view text) const;

    int32_t PageW, PageH, Dpi;

private:
    void Record(TCanvasOpKind kind, std::vector<TPoint> points, std::string text = {});
    int32_t CurrentPage = 1;
};

}  // namespace tw
