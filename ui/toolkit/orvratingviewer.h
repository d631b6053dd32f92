#ifndef ORVRATINGVIEWER_H
#define ORVRATINGVIEWER_H

#include <QtCore/QRect>

#include <memory>

class OrvRatingViewerPrivate;
class QPainter;
class QPixmap;

// Paints a rating as a row of items: highlighted up to the rating, one in a
// fractional form where the rating only partly reaches, the rest inactive.
// An item without a picture is a circle in the application palette's
// colours, half filled for a fraction. Its owner places it and calls paint.
class OrvRatingViewer
{
public:
    OrvRatingViewer();
    ~OrvRatingViewer();

    int maxRating() const;
    void setMaxRating(int maxRating);
    float rating() const;
    void setRating(float rating);
    bool isRatingValid() const;

    int x() const;
    int y() const;
    QPoint pos() const;
    void move(const QPoint &point);
    void move(int x, int y);
    // The greatest height of the pictures set so far.
    int height() const;
    int bottom() const;
    // The first item's picture width stands for every item.
    int width() const;
    QRect boundingRect() const;
    // Where paint() puts the item; empty outside the rating's items.
    QRect itemRect(int item) const;
    void setSpacing(int spacing);

    void setHighlightedItemIcon(const QPixmap &icon);
    void setInactiveItemIcon(const QPixmap &icon);
    void setFractionalItemIcon(const QPixmap &icon);

    QSize defaultItemSize() const;
    void setDefaultItemSize(const QSize &size);
    int defaultItemOutlineWidth() const;
    void setDefaultItemOutlineWidth(int width) const;

    void paint(QPainter *painter);

private:
    std::unique_ptr<OrvRatingViewerPrivate> d;
};

#endif // ORVRATINGVIEWER_H
