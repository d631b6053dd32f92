#ifndef ORVKEPTIMAGE_P_H
#define ORVKEPTIMAGE_P_H

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

namespace Orv {

// The raster engine blends premultiplied pixels straight but converts any
// other format line by line on every draw (handing the lines to worker
// threads): an image kept to be drawn again and again there is converted
// once, in place. Other engines get the image as it is.
inline void prepareKeptImage(const QPainter *painter, QImage *image)
{
    const QPaintEngine *engine = painter->paintEngine();
    if (image && engine && engine->type() == QPaintEngine::Raster && image->format() == QImage::Format_ARGB32)
        image->convertTo(QImage::Format_ARGB32_Premultiplied);
}

} // namespace Orv

#endif // ORVKEPTIMAGE_P_H
