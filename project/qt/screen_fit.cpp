/*
 * Fits a window into its screen by handing rectangles with the frame included to FITINSIDE and
 * applying the result.
 */
#include "project/qt/screen_fit.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "project/window_place.h"

namespace tw {

QMargins WindowFrame(const QWidget &W)
{
    if (const QWindow *window = W.windowHandle(); window && W.isVisible()) {
        const QMargins drawn = window->frameMargins();
        // A shown window can still report empty margins; the style's metrics serve then too.
        if (!drawn.isNull())
            return drawn;
    }
    const int border = W.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &W);
    const int title = W.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &W);
    return {border, title + border, border, border};
}

QRect AvailableArea(const QWidget &W)
{
    const QScreen *screen = W.screen();
    return screen ? screen->availableGeometry() : QRect();
}

void FitOnScreen(QWidget &W, bool CENTRE)
{
    const QRect avail = AvailableArea(W);
    if (avail.isEmpty())
        return;
    const QMargins f = WindowFrame(W);
    const int fw = f.left() + f.right(), fh = f.top() + f.bottom();
    const TPlaceRect win{W.x(), W.y(), W.width() + fw, W.height() + fh};
    const TPlaceRect fit = FITINSIDE(win, W.minimumWidth() + fw, W.minimumHeight() + fh,
                                     {avail.x(), avail.y(), avail.width(), avail.height()}, CENTRE);
    // resize excludes the frame, move includes it. With margins of 31 above and 1 below, height
    // 1000 counts as 1032; an area 1000 high leaves 968 for resize, if the minimum height allows.
    W.resize(fit.W - fw, fit.H - fh);
    W.move(fit.X, fit.Y);
}

}  // namespace tw
