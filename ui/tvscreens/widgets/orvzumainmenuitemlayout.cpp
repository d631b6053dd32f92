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
    point.rx() += ((width - 2 * m_margin) * (current - rows / 2)) / rows;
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
