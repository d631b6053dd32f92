#include "toolkit/orvratingviewer.h"

#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

class OrvRatingViewerPrivate
{
public:
    QPixmap itemIcon(int item) const;
    void drawDefaultItem(QPainter *painter, const QRect &rect, int item) const;
    void drawDefaultItemOutline(QPainter *painter, const QRect &rect) const;
    void fillDefaultItem(QPainter *painter, const QRect &rect, int item) const;
    void drawHalfCircle(QPainter *painter, const QRect &rect) const;
    void updateHeight(const QPixmap &icon);

    int x = 0;
    int y = 0;
    int height = 0;
    int spacing = 0;
    int maxRating = 0;
    float rating = 0.0f;
    QPixmap highlightedIcon;
    QPixmap inactiveIcon;
    QPixmap fractionalIcon;
    QSize defaultItemSize = QSize(-1, -1);
    // Circles drawn before a width was set get a visible outline.
    int defaultItemOutlineWidth = 1;
};

QPixmap OrvRatingViewerPrivate::itemIcon(int item) const
{
    if (rating >= float(item + 1))
        return highlightedIcon;
    if (rating > float(item))
        return fractionalIcon;
    return inactiveIcon;
}

void OrvRatingViewerPrivate::updateHeight(const QPixmap &icon)
{
    height = qMax(height, icon.height());
}

void OrvRatingViewerPrivate::drawDefaultItemOutline(QPainter *painter, const QRect &rect) const
{
    const QBrush text = QApplication::palette().brush(QPalette::Current, QPalette::Text);
    painter->setPen(QPen(text, defaultItemOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(rect);
}

void OrvRatingViewerPrivate::drawHalfCircle(QPainter *painter, const QRect &rect) const
{
    painter->drawPie(rect, 90 * 16, 180 * 16);
}

void OrvRatingViewerPrivate::fillDefaultItem(QPainter *painter, const QRect &rect, int item) const
{
    if (rating <= float(item))
        return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QApplication::palette().brush(QPalette::Current, QPalette::Highlight));
    if (rating < float(item + 1))
        drawHalfCircle(painter, rect);
    else
        painter->drawEllipse(rect);
}

void OrvRatingViewerPrivate::drawDefaultItem(QPainter *painter, const QRect &rect, int item) const
{
    drawDefaultItemOutline(painter, rect);
    fillDefaultItem(painter, rect, item);
}

OrvRatingViewer::OrvRatingViewer() : d(new OrvRatingViewerPrivate)
{ }

OrvRatingViewer::~OrvRatingViewer() = default;

int OrvRatingViewer::maxRating() const
{
    return d->maxRating;
}

void OrvRatingViewer::setMaxRating(int maxRating)
{
    d->maxRating = maxRating;
}

float OrvRatingViewer::rating() const
{
    return d->rating;
}

void OrvRatingViewer::setRating(float rating)
{
    d->rating = rating;
}

bool OrvRatingViewer::isRatingValid() const
{
    return d->rating >= 0.0f;
}

int OrvRatingViewer::x() const
{
    return d->x;
}

int OrvRatingViewer::y() const
{
    return d->y;
}

QPoint OrvRatingViewer::pos() const
{
    return QPoint(d->x, d->y);
}

void OrvRatingViewer::move(const QPoint &point)
{
    move(point.x(), point.y());
}

void OrvRatingViewer::move(int x, int y)
{
    d->x = x;
    d->y = y;
}

int OrvRatingViewer::height() const
{
    return d->height;
}

int OrvRatingViewer::bottom() const
{
    return d->y + d->height;
}

int OrvRatingViewer::width() const
{
    if (d->maxRating <= 0)
        return 0;
    return d->maxRating * d->itemIcon(0).width() + d->spacing * (d->maxRating - 1);
}

QRect OrvRatingViewer::boundingRect() const
{
    return QRect(d->x, d->y, width(), height());
}

QRect OrvRatingViewer::itemRect(int item) const
{
    int x = d->x;
    for (int i = 0; i < d->maxRating; ++i) {
        const QPixmap icon = d->itemIcon(i);
        const QSize size = icon.isNull() ? d->defaultItemSize : icon.size();
        if (i == item)
            return QRect(QPoint(x, icon.isNull() ? d->y : d->y + d->height / 2 - icon.height() / 2), size);
        x += size.width() + d->spacing;
    }
    return QRect();
}

void OrvRatingViewer::setSpacing(int spacing)
{
    d->spacing = spacing;
}

void OrvRatingViewer::setHighlightedItemIcon(const QPixmap &icon)
{
    d->highlightedIcon = icon;
    d->updateHeight(icon);
}

void OrvRatingViewer::setInactiveItemIcon(const QPixmap &icon)
{
    d->inactiveIcon = icon;
    d->updateHeight(icon);
}

void OrvRatingViewer::setFractionalItemIcon(const QPixmap &icon)
{
    d->fractionalIcon = icon;
    d->updateHeight(icon);
}

QSize OrvRatingViewer::defaultItemSize() const
{
    return d->defaultItemSize;
}

void OrvRatingViewer::setDefaultItemSize(const QSize &size)
{
    d->defaultItemSize = size;
}

int OrvRatingViewer::defaultItemOutlineWidth() const
{
    return d->defaultItemOutlineWidth;
}

void OrvRatingViewer::setDefaultItemOutlineWidth(int width) const
{
    d->defaultItemOutlineWidth = width;
}

void OrvRatingViewer::paint(QPainter *painter)
{
    if (d->rating < 0.0f)
        return;
    int x = d->x;
    for (int item = 0; item < d->maxRating; ++item) {
        const QPixmap icon = d->itemIcon(item);
        if (!icon.isNull()) {
            painter->drawPixmap(QPointF(x, d->y + d->height / 2 - icon.height() / 2), icon);
            x += icon.width();
        } else {
            const QRect rect(QPoint(x, d->y), d->defaultItemSize);
            d->drawDefaultItem(painter, rect, item);
            x += rect.width();
        }
        x += d->spacing;
    }
}
