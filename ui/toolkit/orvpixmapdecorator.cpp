#include "toolkit/orvpixmapdecorator.h"

#include <QtGui/QPainter>

OrvPixmapDecorator::OrvPixmapDecorator() = default;

void OrvPixmapDecorator::paint(QPainter *painter) const
{
    if (visible)
        painter->drawPixmap(position, pixmap);
}
