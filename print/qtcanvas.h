// The canvas over a Qt paint device (printer or PDF writer): metrics from
// QFontMetrics on the device, drawing through a QPainter while a job is open.
#pragma once

#include <functional>

#include <QFont>

#include "print/logic/canvas.h"

class QPainter;
class QPainterPath;
class QPaintDevice;

namespace tw {

// The print font: Arial (Liberation Sans, its metric twin, where Arial is not
// installed) at the canvas font's size and style.
QFont PrintFont(const TFont &font);

class TQtCanvas : public TCanvas {
public:
    // `device` gives the text metrics, width/height/dpi the printable page.
    // Without a painter the canvas only measures; `newPage` starts the next
    // page of the open job (throws TPrintError).
    TQtCanvas(QPaintDevice *device, int32_t width, int32_t height, int32_t dpi, QPainter *painter = nullptr,
              std::function<void()> newPage = {});

    int32_t PageWidth() const override { return W; }
    int32_t PageHeight() const override { return H; }
    int32_t Resolution() const override { return Dpi; }
    int32_t TextWidthIn(const TFont &font, std::string_view text) const override;
    int32_t TextHeightIn(const TFont &font, std::string_view text) const override;

    using TCanvas::Polygon;
    using TCanvas::Polyline;
    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    void Polyline(std::span<const TPoint> points) override;
    void Polygon(std::span<const TPoint> points) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void NewPage() override;

private:
    void UsePenAndBrush();
    // Vertical hatch lines in the brush colour inside the shape.
    void Hatch(const QPainterPath &shape);

    QPaintDevice *Device;
    int32_t W, H, Dpi;
    QPainter *Painter;
    std::function<void()> StartPage;
};

}  // namespace tw
