// Scaling a button glyph in place.
#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>

namespace tw {

// Scales BITMAP in place to WIDTH x HEIGHT, keeping its aspect ratio and
// centring it on a background cleared with BRUSH. Nothing happens without a
// picture (a null or empty image) or for a size below 1.
void RESIZEBITMAP(QImage *BITMAP, int32_t WIDTH, int32_t HEIGHT, const QColor &BRUSH = Qt::white);

}  // namespace tw
