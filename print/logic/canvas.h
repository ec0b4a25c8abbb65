// The drawing surface every printed page is drawn on: a printer or PDF page in
// device pixels, or a recording canvas in tests and for measuring.
//
// Positions are device pixels, x to the right and y downwards from the top-left
// corner of the printable page. A text is placed by the top-left corner of its
// cell. Font, pen and brush are plain state that the drawing calls read, set
// field by field the way the page code needs them:
//     c.Font.Size = 10; c.Font.Bold = true; c.Pen.Width = 2; c.Brush.Style = TBrushStyle::Clear;
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "drawing/brushstyle.h"
#include "drawing/colour.h"

namespace tw {

// The print font is Arial (Liberation Sans where Arial is not installed).
struct TFont {
    int32_t Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    TColor Color = kBlack;
    friend bool operator==(const TFont &, const TFont &) = default;
};

struct TPen {
    TColor Color = kBlack;
    int32_t Width = 1;  // device pixels
    friend bool operator==(const TPen &, const TPen &) = default;
};

struct TBrush {
    TColor Color = kWhite;
    TBrushStyle Style = TBrushStyle::Solid;
    friend bool operator==(const TBrush &, const TBrush &) = default;
};

struct TPoint {
    int32_t X = 0, Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

// A failure of the printer or PDF file behind a canvas or print target (a page
// that cannot be begun, a file that cannot be written). Its message is the name
// of that printer or file. The print job catches it, ends the printout and
// reports it once.
class TPrintError : public std::runtime_error {
public:
    // DEVICE names the printer or file; REASON is what the system said, or
    // empty when it said nothing.
    explicit TPrintError(const std::string &DEVICE, std::string REASON = "")
        : std::runtime_error(DEVICE), Reason(std::move(REASON))
    {
    }
    std::string Reason;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // Current drawing state; a new page keeps it.
    TFont Font;
    TPen Pen;
    TBrush Brush;

    // Printable page in device pixels, and the device resolution (dots per inch).
    virtual int32_t PageWidth() const = 0;
    virtual int32_t PageHeight() const = 0;
    virtual int32_t Resolution() const = 0;

    // Width and height of a text's cell in the current font, device pixels.
    // The height is the font's line height (the same for every text of a font).
    int32_t TextWidth(std::string_view text) const { return TextWidthIn(Font, text); }
    int32_t TextHeight(std::string_view text) const { return TextHeightIn(Font, text); }
    // The same in a given font (what a canvas implements).
    virtual int32_t TextWidthIn(const TFont &font, std::string_view text) const = 0;
    virtual int32_t TextHeightIn(const TFont &font, std::string_view text) const = 0;

    // The text with its cell's top-left corner at (x, y), in Font. With a solid
    // brush the cell is first filled with the brush colour (opaque background);
    // with a clear (or hatched) brush the background stays as it is.
    virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
    // Connected line segments through the points with the pen (move to the
    // first, line to each further one). Fewer than two points draw nothing.
    virtual void Polyline(std::span<const TPoint> points) = 0;
    // A closed figure: inside filled with the brush, outline with the pen.
    virtual void Polygon(std::span<const TPoint> points) = 0;
    // Rectangle and ellipse in the box (left, top)..(right, bottom): outline
    // with the pen, inside with the brush.
    virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // The box filled with the brush, without outline.
    virtual void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // Ends the current page and continues on a fresh one of the same document
    // (a sheet that runs past its foot). Throws TPrintError when the device
    // refuses the page.
    virtual void NewPage() = 0;

    // Conveniences over Polyline.
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        const TPoint p[2] = {{x1, y1}, {x2, y2}};
        Polyline(p);
    }
    void Polyline(std::initializer_list<TPoint> points)
    {
        Polyline(std::span<const TPoint>(points.begin(), points.size()));
    }
    void Polygon(std::initializer_list<TPoint> points)
    {
        Polygon(std::span<const TPoint>(points.begin(), points.size()));
    }
    // Text right-aligned so that it ends at x: x - TextWidth(text).
    void TextOutRight(int32_t x, int32_t y, std::string_view text)
    {
        TextOut(x - TextWidth(text), y, text);
    }
};

// A canvas that draws nothing and measures like another one (same page and text
// metrics): a page is laid out on it first to learn how many pages it takes.
class TMeasuringCanvas : public TCanvas {
public:
    explicit TMeasuringCanvas(const TCanvas &metrics) : Metrics(metrics) {}

    int32_t PageWidth() const override { return Metrics.PageWidth(); }
    int32_t PageHeight() const override { return Metrics.PageHeight(); }
    int32_t Resolution() const override { return Metrics.Resolution(); }
    int32_t TextWidthIn(const TFont &font, std::string_view text) const override
    {
        return Metrics.TextWidthIn(font, text);
    }
    int32_t TextHeightIn(const TFont &font, std::string_view text) const override
    {
        return Metrics.TextHeightIn(font, text);
    }
    using TCanvas::Polygon;
    using TCanvas::Polyline;
    void TextOut(int32_t, int32_t, std::string_view) override {}
    void Polyline(std::span<const TPoint>) override {}
    void Polygon(std::span<const TPoint>) override {}
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
    void FillRect(int32_t, int32_t, int32_t, int32_t) override {}
    void NewPage() override { ++Pages; }

    // Pages the layout took so far.
    int32_t Pages = 1;

private:
    const TCanvas &Metrics;
};

}  // namespace tw
