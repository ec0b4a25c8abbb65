// The pictures of the add-coil buttons: a coil symbol filled red (supply,
// ImageZL) or blue (exhaust, ImageAL) with a green plus sign, 260 x 100.
// They belong to the user-interface texts and are scaled in place each time
// the texts are applied, so they hold the last scaled picture.
#pragma once

#include <QImage>

namespace tw {

QImage &ImageZL();
QImage &ImageAL();

}  // namespace tw
