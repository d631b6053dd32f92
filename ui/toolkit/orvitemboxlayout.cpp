#include "toolkit/orvitemboxlayout.h"

#include "toolkit/orvabstractitemview.h"

OrvItemBoxLayout::OrvItemBoxLayout(OrvAbstractItemView *view) : m_view(view)
{ }

OrvItemBoxLayout::~OrvItemBoxLayout() = default;

QSize OrvItemBoxLayout::centralItemSize() const
{
    if (m_selectedItemSize.width() >= 0 && m_selectedItemSize.height() >= 0)
        return m_selectedItemSize;
    return m_itemSize;
}

QSize OrvItemBoxLayout::itemSize(int position) const
{
    return position == 0 ? centralItemSize() : m_itemSize;
}

int OrvItemBoxLayout::offsetFromSelected(int position, int size, int centralSize) const
{
    if (position > 0)
        return centralSize + m_spacing + (size + m_spacing) * (position - 1);
    return position * (size + m_spacing);
}

QPoint OrvItemBoxLayout::itemPosition(int position) const
{
    const int w = m_view ? m_view->width() : 0;
    const int h = m_view ? m_view->height() : 0;
    const QSize size = itemSize(position);
    int x = 0;
    int y = 0;
    if (m_orientation == Qt::Horizontal) {
        if (m_alignment & Qt::AlignHCenter) {
            int centre = w / 2;
            if (position != 0) {
                centre += position * (m_spacing + m_itemSize.width());
                if (!m_selectedItemOverlaps) {
                    const int shift = (centralItemSize().width() - m_itemSize.width()) / 2;
                    centre += position > 0 ? shift : -shift;
                }
            }
            x = centre - size.width() / 2;
        } else {
            x = offsetFromSelected(position, m_itemSize.width(), m_itemSize.width());
        }
        const int free = h - size.height();
        if (m_alignment & Qt::AlignVCenter)
            y = free / 2;
        else if (m_alignment & Qt::AlignBottom)
            y = free;
    } else {
        x = m_view ? m_view->contentsMargins().left() : 0;
        if (m_alignment & Qt::AlignVCenter)
            y = (h - m_selectedItemSize.height()) / 2;
        y += offsetFromSelected(position, m_itemSize.height(), m_selectedItemSize.height());
    }
    return QPoint(x, y) + m_offset;
}

QRect OrvItemBoxLayout::itemRect(int position) const
{
    return QRect(itemPosition(position), itemSize(position));
}

int OrvItemBoxLayout::step() const
{
    return (m_orientation == Qt::Horizontal ? m_itemSize.width() : m_itemSize.height()) + m_spacing;
}

QSize OrvItemBoxLayout::itemSize() const
{
    return m_itemSize;
}
void OrvItemBoxLayout::setItemSize(const QSize &size)
{
    m_itemSize = size;
}
QSize OrvItemBoxLayout::selectedItemSize() const
{
    return m_selectedItemSize;
}
void OrvItemBoxLayout::setSelectedItemSize(const QSize &size)
{
    m_selectedItemSize = size;
}
int OrvItemBoxLayout::spacing() const
{
    return m_spacing;
}
void OrvItemBoxLayout::setSpacing(int spacing)
{
    m_spacing = spacing;
}
Qt::Alignment OrvItemBoxLayout::alignment() const
{
    return m_alignment;
}
void OrvItemBoxLayout::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
}
Qt::Orientation OrvItemBoxLayout::orientation() const
{
    return m_orientation;
}
void OrvItemBoxLayout::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
}
bool OrvItemBoxLayout::selectedItemOverlaps() const
{
    return m_selectedItemOverlaps;
}
void OrvItemBoxLayout::setSelectedItemOverlaps(bool overlaps)
{
    m_selectedItemOverlaps = overlaps;
}
QPoint OrvItemBoxLayout::offset() const
{
    return m_offset;
}
void OrvItemBoxLayout::setOffset(const QPoint &offset)
{
    m_offset = offset;
}
void OrvItemBoxLayout::setOffset(int x, int y)
{
    m_offset = QPoint(x, y);
}
