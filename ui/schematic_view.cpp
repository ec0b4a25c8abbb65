/*
 * Replays a list of drawing primitives with QPainter and shows them in a framed widget that
 * scrolls. The widget holds no drawing of its own: paintEvent draws the frame, clips, shifts by
 * ScrollOffset() and calls OnPaint, and input goes out through callbacks that may be left unset.
 * The scroll range follows from the drawing's height and the area's, so resizeEvent works it out
 * again from drawingHeight_. Pointer positions go out unshifted; the owner adds ScrollOffset() to
 * y to reach the drawing.
 */
#include "ui/schematic_view.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace tw {

namespace {

// The schematic's rectangles and ellipses leave out their right and bottom
// edge; a stroked QRect covers one pixel more than its size, so the QRect
// is one pixel smaller. Corners may come in any order; an empty shape
// gives nothing.
bool ShapeRect(const TDrawOp &op, QRect &out)
{
    if (op.Points.size() < 2)
        return false;
    const int x1 = std::min(op.Points[0].X, op.Points[1].X), x2 = std::max(op.Points[0].X, op.Points[1].X);
    const int y1 = std::min(op.Points[0].Y, op.Points[1].Y), y2 = std::max(op.Points[0].Y, op.Points[1].Y);
    if (x2 <= x1 || y2 <= y1)
        return false;
    // The corners (10,10) and (30,20) give QRect(10, 10, 19, 9), which a one-pixel pen strokes
    // over x 10 to 29 and y 10 to 19.
    out = QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    return true;
}

QPen Pen(const TDrawPen &pen)
{
    QPen p(SchematicColour(pen.Colour));
    // Width 0 would make a cosmetic pen, which stays one pixel wide however the painter is scaled;
    // from 1 up the line scales with the drawing.
    p.setWidth(std::max(pen.Width, 1));
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QBrush Brush(const TDrawBrush &brush)
{
    switch (brush.Style) {
    case TBrushStyle::Clear: return Qt::NoBrush;
    case TBrushStyle::VerticalHatch: return QBrush(SchematicColour(brush.Colour), Qt::VerPattern);
    case TBrushStyle::Solid: break;
    }
    return QBrush(SchematicColour(brush.Colour));
}

QPolygon Polygon(const std::vector<TDrawPoint> &points)
{
    QPolygon poly;
    for (const TDrawPoint &p : points)
        poly << QPoint(p.X, p.Y);
    return poly;
}

}  // namespace

QColor SchematicColour(TColor C) { return QColor(C.R, C.G, C.B); }

QFont SchematicFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    return font;
}

TTextMetrics SchematicMetrics(const QFontMetrics &FM)
{
    return {FM.height(), [FM](const std::string &text) { return FM.horizontalAdvance(QString::fromStdString(text)); }};
}

void PaintSchematic(QPainter &P, const TSchematic &S, const QFont &FONT)
{
    P.save();
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setFont(FONT);
    // drawText places the baseline, while a text's point is its top left corner, so the ascent is
    // added to y. It is measured for P's device because it depends on the resolution.
    const int ascent = QFontMetrics(FONT, P.device()).ascent();
    for (const TDrawOp &op : S.Ops) {
        QRect r;
        switch (op.kind) {
        case TDrawOp::Kind::Rectangle:
        case TDrawOp::Kind::Ellipse:
            if (ShapeRect(op, r)) {
                P.setPen(Pen(op.Pen));
                P.setBrush(Brush(op.Brush));
                if (op.kind == TDrawOp::Kind::Rectangle)
                    P.drawRect(r);
                else
                    P.drawEllipse(r);
            }
            break;
        case TDrawOp::Kind::Polyline:
            P.setPen(Pen(op.Pen));
            P.setBrush(Qt::NoBrush);
            P.drawPolyline(Polygon(op.Points));
            break;
        case TDrawOp::Kind::Polygon:
            P.setPen(Pen(op.Pen));
            P.setBrush(Brush(op.Brush));
            P.drawPolygon(Polygon(op.Points));
            break;
        case TDrawOp::Kind::Text: {
            if (op.Points.empty())
                break;
            const QPoint at(op.Points[0].X, op.Points[0].Y);
            if (op.Brush.Style == TBrushStyle::Solid)
                P.fillRect(QRect(at, QSize(op.TextWidth, op.TextHeight)), SchematicColour(op.Brush.Colour));
            P.setPen(SchematicColour(op.TextColour));
            P.drawText(at.x(), at.y() + ascent, QString::fromStdString(op.Text));
            break;
        }
        }
    }
    P.restore();
}

TSchematicView::TSchematicView(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setMouseTracking(true);
    // Qt does not clear the area before painting, so paintEvent has to cover every pixel itself;
    // its white, framed rectangle does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setObjectName(QStringLiteral("DRWScroll"));
    scroll_->setRange(0, 0);
    scroll_->hide();
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { update(); });
}

void TSchematicView::SetDrawingHeight(int HEIGHT)
{
    drawingHeight_ = HEIGHT;
    // A drawing of 500 in an area 300 high gives hidden = 200, the bar's maximum; one that fits
    // gives 0 and hides the bar. setRange also pulls the current value into the new range.
    const int hidden = std::max(0, HEIGHT - height());
    if (scroll_->maximum() != hidden)
        scroll_->setRange(0, hidden);
    scroll_->setPageStep(std::max(1, height()));
    scroll_->setSingleStep(20);
    // isVisibleTo tells whether the bar would show along with this view; isVisible would be false
    // as long as the window itself is not shown.
    if (scroll_->isVisibleTo(this) != (hidden > 0))
        scroll_->setVisible(hidden > 0);
}

int TSchematicView::ScrollOffset() const { return scroll_->isVisibleTo(this) ? scroll_->value() : 0; }

void TSchematicView::PlaceScrollBar()
{
    const int w = scroll_->sizeHint().width();
    scroll_->setGeometry(width() - 1 - w, 1, w, std::max(0, height() - 2));
}

void TSchematicView::resizeEvent(QResizeEvent *event)
{
    PlaceScrollBar();
    SetDrawingHeight(drawingHeight_);
    QFrame::resizeEvent(event);
}

void TSchematicView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // White fill and a black one-pixel frame, then the schematic inside
    // the frame, scrolled.
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    if (OnPaint) {
        p.save();
        // The clip is set before the shift, so it stays on the inside of the frame while the
        // drawing moves beneath it.
        p.setClipRect(QRect(1, 1, width() - 2, height() - 2));
        p.translate(0, -ScrollOffset());
        OnPaint(p);
        p.restore();
    }
}

void TSchematicView::wheelEvent(QWheelEvent *event)
{
    if (scroll_->isVisibleTo(this)) {
        // A usual wheel notch reports 120 and so moves the drawing by 60 pixels; setValue stops at
        // both ends. The event counts as used even there and does not go on to the parent.
        scroll_->setValue(scroll_->value() - event->angleDelta().y() / 2);
        event->accept();
        return;
    }
    QFrame::wheelEvent(event);
}

void TSchematicView::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove) {
        const QPoint pos = event->position().toPoint();
        OnMouseMove(pos.x(), pos.y());
    }
    QFrame::mouseMoveEvent(event);
}

void TSchematicView::leaveEvent(QEvent *event)
{
    if (OnMouseLeave)
        OnMouseLeave();
    QFrame::leaveEvent(event);
}

void TSchematicView::ShowRows(int TOP, int BOTTOM)
{
    if (!scroll_->isVisibleTo(this))
        return;
    const int visible = height() - 2;
    int value = scroll_->value();
    // Scrolls no further than needed: from value 0 with 298 rows visible, rows 400 to 420 give 420
    // - 298 = 122. TOP is tested last, so it wins when the rows are taller than the area.
    if (BOTTOM > value + visible)
        value = BOTTOM - visible;
    if (TOP < value)
        value = TOP;
    scroll_->setValue(value);
}

void TSchematicView::keyPressEvent(QKeyEvent *event)
{
    if (OnKey && OnKey(event)) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

// The owner draws where the keyboard stands while the area has the focus.
void TSchematicView::focusInEvent(QFocusEvent *event)
{
    update();
    QFrame::focusInEvent(event);
}

void TSchematicView::focusOutEvent(QFocusEvent *event)
{
    update();
    QFrame::focusOutEvent(event);
}

// The context-menu key reaches the owner as a key; nothing else opens a menu.
void TSchematicView::contextMenuEvent(QContextMenuEvent *event) { event->accept(); }

void TSchematicView::mousePressEvent(QMouseEvent *event)
{
    if (OnMousePress) {
        const QPoint pos = event->position().toPoint();
        OnMousePress(pos.x(), pos.y(), event->button());
    }
    // Accepted with or without a handler, so that a press does not pass through to the parent
    // widget.
    event->accept();
}

}  // namespace tw
