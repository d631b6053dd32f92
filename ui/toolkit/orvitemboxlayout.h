#ifndef ORVITEMBOXLAYOUT_H
#define ORVITEMBOXLAYOUT_H

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

class OrvAbstractItemView;

// Where each visual position of a centred view lies: position 0 holds the
// current item, usually larger, and the others follow it along one axis.
// Nothing repaints when a value changes.
class OrvItemBoxLayout
{
public:
    explicit OrvItemBoxLayout(OrvAbstractItemView *view);
    virtual ~OrvItemBoxLayout();

    virtual QPoint itemPosition(int position) const;
    virtual QSize itemSize(int position) const;
    QRect itemRect(int position) const;
    // Size of position 0: the selected size when set, else the item size.
    QSize centralItemSize() const;

    QSize itemSize() const;
    void setItemSize(const QSize &size);
    QSize selectedItemSize() const;
    void setSelectedItemSize(const QSize &size);
    int spacing() const;
    void setSpacing(int spacing);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    bool selectedItemOverlaps() const;
    void setSelectedItemOverlaps(bool overlaps);
    QPoint offset() const;
    void setOffset(const QPoint &offset);
    void setOffset(int x, int y);

    // Item size plus spacing along the axis: positions only move outwards
    // when it is positive.
    int step() const;

private:
    int offsetFromSelected(int position, int size, int centralSize) const;

    OrvAbstractItemView *m_view;
    QSize m_itemSize;
    QSize m_selectedItemSize;
    int m_spacing = 0;
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    Qt::Orientation m_orientation = Qt::Horizontal;
    bool m_selectedItemOverlaps = false;
    QPoint m_offset;
};

#endif // ORVITEMBOXLAYOUT_H
