/*
 * Measures and draws print output through Qt. Text measurement needs only the paint device, so it
 * works without a painter, while the drawing methods return at once when there is none. Outlined
 * shapes share one sequence: load the current pen and brush into the painter, lay any hatch, then
 * draw the outline over it. Measuring and text output build their fonts with the same function on
 * the same device, so measured sizes match what is drawn.
 */
#include "print/qtcanvas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace tw {
namespace {

QColor ToQColor(TColor c) { return QColor(c.R, c.G, c.B); }

// The length is passed explicitly, so the view needs no terminating zero.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QPolygon ToPolygon(std::span<const TPoint> points)
{
    QPolygon p;
    p.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint &pt : points) {
        p << QPoint(pt.X, pt.Y);
    }
    return p;
}

// A box given by its edges; Qt's rectangles are given by corner and size.
QRect Box(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Built from a size because QRect's two-point constructor counts the second point as inside:
    // edges 10 and 30 give width 20 here, not 21.
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

}  // namespace

QFont PrintFont(const TFont &font)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    return f;
}

// Device and painter are borrowed: the canvas never deletes them, so both must outlive its use.
TQtCanvas::TQtCanvas(QPaintDevice *device, int32_t width, int32_t height, int32_t dpi, QPainter *painter,
                     std::function<void()> newPage)
    : Device(device), W(width), H(height), Dpi(dpi), Painter(painter), StartPage(std::move(newPage))
{
}

int32_t TQtCanvas::TextWidthIn(const TFont &font, std::string_view text) const
{
    return QFontMetrics(PrintFont(font), Device).horizontalAdvance(ToQString(text));
}

// The height is that of one font line; the text does not affect it, even when empty.
int32_t TQtCanvas::TextHeightIn(const TFont &font, std::string_view) const
{
    return QFontMetrics(PrintFont(font), Device).height();
}

void TQtCanvas::UsePenAndBrush()
{
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(Pen.Width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Pen.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
    Painter->setPen(pen);
    switch (Brush.Style) {
    case TBrushStyle::Solid: Painter->setBrush(QBrush(ToQColor(Brush.Color))); break;
    case TBrushStyle::Clear: Painter->setBrush(Qt::NoBrush); break;
    case TBrushStyle::VerticalHatch:
        // Drawn by Hatch(): the device's own pattern brushes come out as a
        // tint at printer resolutions.
        Painter->setBrush(Qt::NoBrush);
        break;
    }
}

// Expects to run between UsePenAndBrush() and the outline call, so that the outline lies on top of
// the lines.
void TQtCanvas::Hatch(const QPainterPath &shape)
{
    if (Brush.Style != TBrushStyle::VerticalHatch) {
        return;
    }
    // Vertical lines as on screen: 8 screen pixels apart, one screen pixel wide.
    const double px = Dpi / 96.0;
    const int step = std::max(1, static_cast<int>(8 * px));
    QPen line(ToQColor(Brush.Color));
    line.setWidthF(std::max(1.0, px));
    // The saved state brings back the outline pen and the previous clip for the caller.
    Painter->save();
    Painter->setClipPath(shape, Qt::IntersectClip);
    Painter->setPen(line);
    const QRect box = shape.boundingRect().toAlignedRect();
    // Starts on a multiple of the step, so hatches of neighbouring shapes line up: left 130 with
    // step 50 starts at 100, and the clip hides what falls outside.
    for (int x = box.left() - box.left() % step; x <= box.right(); x += step) {
        Painter->drawLine(x, box.top(), x, box.bottom());
    }
    Painter->restore();
}

void TQtCanvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    if (!Painter || text.empty()) {
        return;
    }
    const QFont font = PrintFont(Font);
    const QFontMetrics fm(font, Device);
    const QString s = ToQString(text);
    if (Brush.Style == TBrushStyle::Solid) {
        Painter->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(Brush.Color));
    }
    Painter->setFont(font);
    Painter->setPen(ToQColor(Font.Color));
    // y is the top of the text, but Qt places text by its baseline, hence the added ascent.
    Painter->drawText(QPoint(x, y + fm.ascent()), s);
}

void TQtCanvas::Polyline(std::span<const TPoint> points)
{
    if (!Painter || points.size() < 2) {
        return;
    }
    UsePenAndBrush();
    Painter->drawPolyline(ToPolygon(points));
}

void TQtCanvas::Polygon(std::span<const TPoint> points)
{
    if (!Painter || points.size() < 2) {
        return;
    }
    UsePenAndBrush();
    QPainterPath shape;
    shape.addPolygon(ToPolygon(points));
    shape.closeSubpath();
    Hatch(shape);
    Painter->drawPolygon(ToPolygon(points));
}

void TQtCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!Painter) {
        return;
    }
    UsePenAndBrush();
    QPainterPath shape;
    shape.addRect(Box(left, top, right, bottom));
    Hatch(shape);
    Painter->drawRect(Box(left, top, right, bottom));
}

void TQtCanvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!Painter) {
        return;
    }
    UsePenAndBrush();
    QPainterPath shape;
    shape.addEllipse(Box(left, top, right, bottom));
    Hatch(shape);
    Painter->drawEllipse(Box(left, top, right, bottom));
}

void TQtCanvas::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!Painter || Brush.Style == TBrushStyle::Clear) {
        return;
    }
    UsePenAndBrush();
    if (Brush.Style == TBrushStyle::VerticalHatch) {
        QPainterPath shape;
        shape.addRect(Box(left, top, right, bottom));
        Hatch(shape);
        return;
    }
    // Only a solid brush gets here, and it fills without an outline.
    Painter->fillRect(Box(left, top, right, bottom), Painter->brush());
}

void TQtCanvas::NewPage()
{
    // Without a callback, as on a canvas that only measures, this does nothing.
    if (StartPage) {
        StartPage();
    }
}

}  // namespace tw
