#ifndef ORVPIXMAPDECORATOR_H
#define ORVPIXMAPDECORATOR_H

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QPixmap>

class QPainter;

// A small stand-alone pixmap that widgets place and paint themselves.
class OrvPixmapDecorator
{
public:
    OrvPixmapDecorator();

    void paint(QPainter *painter) const;
    QRect rect() const { return QRect(position, pixmap.size()); }

    QPoint position;
    QPixmap pixmap;
    bool visible = true;
};

#endif // ORVPIXMAPDECORATOR_H
