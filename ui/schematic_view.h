// The drawing area of the loop schematic and the painter that replays the
// schematic's primitives.
#pragma once

#include <functional>

#include <QFont>
#include <QFrame>

#include "ui/logic/schematic_geometry.h"

class QPainter;
class QFontMetrics;
class QScrollBar;

namespace tw {

// A drawing colour as a QColor.
QColor SchematicColour(TColor C);
// The schematic's font: Arial, 8 points.
QFont SchematicFont();
// Metrics of FM (copied) for the geometry.
TTextMetrics SchematicMetrics(const QFontMetrics &FM);
// Paints the primitives of S in FONT, antialiasing off.
void PaintSchematic(QPainter &P, const TSchematic &S, const QFont &FONT);

// A white area with a black one-pixel frame that hands its painting, pointer
// moves, the pointer leaving, mouse presses (positions in its own pixels)
// and the keys pressed while it has the focus to the owner; it takes the
// focus by Tab and by a click. A drawing taller than the area scrolls: the owner
// paints in the drawing's coordinates and tells its height.
class TSchematicView : public QFrame {
    Q_OBJECT

public:
    explicit TSchematicView(QWidget *parent = nullptr);

    // The drawing's height; a scroll bar at the right edge appears while it
    // exceeds the area's.
    void SetDrawingHeight(int HEIGHT);
    // How far the drawing is scrolled up: drawing y = area y + offset.
    int ScrollOffset() const;
    QScrollBar *ScrollBar() const { return scroll_; }

    std::function<void(QPainter &)> OnPaint;
    std::function<void(int X, int Y)> OnMouseMove;
    std::function<void()> OnMouseLeave;
    std::function<void(int X, int Y, Qt::MouseButton BUTTON)> OnMousePress;
    // A key pressed while the area has the focus; true when the owner used it.
    std::function<bool(QKeyEvent *)> OnKey;

    // Scrolls so that the drawing's rows TOP to BOTTOM are in view, as far as
    // the area's height allows.
    void ShowRows(int TOP, int BOTTOM);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void PlaceScrollBar();
    QScrollBar *scroll_ = nullptr;
    int drawingHeight_ = 0;
};

}  // namespace tw
