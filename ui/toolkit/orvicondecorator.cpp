#include "toolkit/orvicondecorator.h"

#include "toolkit/orvrenderoption.h"

#include <QtGui/QPainter>

OrvIconDecorator::OrvIconDecorator() = default;

QRect OrvIconDecorator::boundingRect(const OrvRenderOption &option) const
{
    return paintRect(option);
}

void OrvIconDecorator::paint(QPainter *painter, const OrvRenderOption &option) const
{
    const QRect r = paintRect(option);
    const QIcon::Mode mode = (option.state & QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
    const QIcon::State state = (option.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    painter->drawPixmap(r.topLeft(), m_icon.pixmap(r.size(), mode, state));
}

void OrvIconDecorator::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    m_icon.addPixmap(pixmap, mode, state);
}

QPixmap OrvIconDecorator::pixmap(QIcon::Mode mode, QIcon::State state) const
{
    return m_icon.pixmap(rect().size(), mode, state);
}
