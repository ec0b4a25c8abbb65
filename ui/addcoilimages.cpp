#include "ui/addcoilimages.h"

#include <QtGlobal>

// Resources of a static library are registered by hand; the call also keeps
// the linker from dropping them.
static void InitTarnwellImages() { Q_INIT_RESOURCE(tarnwell_images); }

namespace tw {

namespace {

QImage Load(const char *path)
{
    InitTarnwellImages();
    return QImage(QString::fromLatin1(path));
}

}  // namespace

QImage &ImageZL()
{
    static QImage image = Load(":/images/ImageZL.png");
    return image;
}

QImage &ImageAL()
{
    static QImage image = Load(":/images/ImageAL.png");
    return image;
}

}  // namespace tw
