/*
 * Fits a picture into a box in two passes: the first scales it into the top left corner of a
 * canvas, the second draws that canvas shifted to the centre.
 */
#include "ui/resizebitmap.h"

#include <QPainter>

namespace tw {

void RESIZEBITMAP(QImage *BITMAP, int32_t WIDTH, int32_t HEIGHT, const QColor &BRUSH)
{
    if (!BITMAP || BITMAP->isNull() || BITMAP->width() <= 0 || BITMAP->height() <= 0 || WIDTH < 1 || HEIGHT < 1)
        return;
    const int64_t bw = BITMAP->width();
    const int64_t bh = BITMAP->height();
    int32_t w, h, x, y;
    if (bw > bh) {
        w = WIDTH;
        // bh is 64 bits wide, so the product does not overflow. A 32 x 16 picture for 20 x 20
        // gives h = 20 * 16 / 32 = 10 and y = 10 - 5 = 5.
        h = static_cast<int32_t>(WIDTH * bh / bw);
        x = 0;
        y = HEIGHT / 2 - h / 2;
    } else {
        w = static_cast<int32_t>(HEIGHT * bw / bh);
        h = HEIGHT;
        x = WIDTH / 2 - w / 2;
        y = 0;
    }
    // Indexed and one-bit pictures cannot be painted on; they become ARGB.
    QImage::Format format = BITMAP->format();
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB)
        format = QImage::Format_ARGB32_Premultiplied;
    QImage scaled(WIDTH, HEIGHT, format);
    scaled.fill(BRUSH);
    {
        QPainter p(&scaled);
        p.drawImage(QRect(0, 0, w, h), *BITMAP);
    }
    QImage result(WIDTH, HEIGHT, format);
    result.fill(BRUSH);
    {
        QPainter p(&result);
        p.drawImage(QPoint(x, y), scaled);
    }
    *BITMAP = result;
}

}  // namespace tw
