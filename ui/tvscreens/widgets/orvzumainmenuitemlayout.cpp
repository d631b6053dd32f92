#include "tvscreens/widgets/orvzumainmenuitemlayout.h"

#include "toolkit/orvabstractitemview.h"

#include <QtCore/QAbstractItemModel>

OrvZuMainMenuItemLayout::OrvZuMainMenuItemLayout(OrvAbstractItemView *view) : OrvItemBoxLayout(view), m_view(view)
{ }

int OrvZuMainMenuItemLayout::margin() const
{
    return m_margin;
}

void OrvZuMainMenuItemLayout::setMargin(int margin)
{
    m_margin = margin;
}

QPoint OrvZuMainMenuItemLayout::itemPosition(int position) const
{
    QPoint point = OrvItemBoxLayout::itemPosition(position);
    const QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    const int rows = model ? model->rowCount(m_view->rootIndex()) : 0;
    if (rows <= 0)
        return point;
    const int width = m_view->contentsRect().width();
    const int current = m_view->currentIndex().row();
    // Both divisions truncate toward zero, as C++'s integer division does.
    int shift = ((width - 2 * m_margin) * (current - rows / 2)) / rows;
    // A strip that fits the view stays whole in it: the slide stops where
    // its first or last tile would meet the view's edge.
    if (current >= 0) {
        // Where the strip rests: a slide under way (the offset) moves it
        // from there.
        const int rest = shift - offset().x();
        const int left = OrvItemBoxLayout::itemPosition(-current).x() + rest;
        const int last = rows - 1 - current;
        const int right = OrvItemBoxLayout::itemPosition(last).x() + itemSize(last).width() + rest;
        const int viewWidth = m_view->width();
        if (right - left <= viewWidth) {
            if (left < 0)
                shift -= left;
            else if (right > viewWidth)
                shift -= right - viewWidth;
        }
    }
    point.rx() += shift;
    // A logo the strip's edge would cut is not drawn: it goes just past
    // that edge (and a slide brings it in from there). The logo is the
    // tile's centred square.
    const QSize size = itemSize(position);
    const int half = qMin(size.width(), size.height()) / 2;
    const int centre = point.x() + size.width() / 2;
    const int viewWidth = m_view->width();
    if (centre - half < 0 && centre + half > 0)
        point.setX(-size.width());
    else if (centre - half < viewWidth && centre + half > viewWidth)
        point.setX(viewWidth);
    return point;
}
