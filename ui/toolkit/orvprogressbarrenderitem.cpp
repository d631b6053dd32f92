#include "toolkit/orvprogressbarrenderitem.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QModelIndex>
#include <QtGui/QPainter>

OrvProgressBarRenderItem::OrvProgressBarRenderItem()
{
    init();
}

OrvProgressBarRenderItem::OrvProgressBarRenderItem(int dataRole, const QRect &rect, QPalette::ColorRole progressRole,
                                                   QPalette::ColorRole backgroundRole)
    : OrvRenderItem(dataRole, rect)
    , m_progressRole(progressRole)
    , m_backgroundRole(backgroundRole)
{
    init();
}

OrvProgressBarRenderItem::OrvProgressBarRenderItem(int dataRole, const QPoint &topLeft, int width, int height,
                                                   QPalette::ColorRole progressRole, QPalette::ColorRole backgroundRole)
    : OrvRenderItem(dataRole, QRect(topLeft, QSize(width, height)))
    , m_progressRole(progressRole)
    , m_backgroundRole(backgroundRole)
{
    init();
}

OrvProgressBarRenderItem::OrvProgressBarRenderItem(int dataRole, QPalette::ColorRole progressRole,
                                                   QPalette::ColorRole backgroundRole)
    : OrvRenderItem(dataRole)
    , m_progressRole(progressRole)
    , m_backgroundRole(backgroundRole)
{
    init();
}

void OrvProgressBarRenderItem::init()
{
    m_selectedProgressRole = QPalette::NoRole;
    m_marginsColorRole = QPalette::NoRole;
    m_cornerRadius = 0;
    m_barAlignment = {};
}

QPalette::ColorRole OrvProgressBarRenderItem::progressColorRole(const OrvRenderOption &option) const
{
    if (m_selectedProgressRole != QPalette::NoRole && option.state.testFlag(QStyle::State_Selected)
        && option.state.testFlag(QStyle::State_HasFocus))
        return m_selectedProgressRole;
    return m_progressRole;
}

QRect OrvProgressBarRenderItem::barRect(const OrvRenderOption &option) const
{
    const OrvMargins margins = contentsMargins();
    const QRect inner = paintRect(option).adjusted(margins.left, margins.top, -margins.right, -margins.bottom);
    QRect bar(inner.topLeft(), QSize(m_barWidth, m_barHeight));
    if (m_barWidth < 1)
        bar.setRight(inner.right());
    if (m_barHeight < 1)
        bar.setBottom(inner.bottom());
    if (m_barAlignment)
        alignRect(inner, &bar, m_barAlignment);
    return bar;
}

QRect OrvProgressBarRenderItem::filledRect(const QRect &bar, double value)
{
    QRect filled = bar;
    filled.setRight(bar.left() + int(float(bar.width()) * float(qBound(0.0, value, 1.0))) - 1);
    return filled;
}

void OrvProgressBarRenderItem::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    bool ok = false;
    const double value = index.data(dataRole()).toDouble(&ok);
    if (!ok)
        return;
    const QRect bar = barRect(option);
    if (m_marginsColorRole != QPalette::NoRole)
        painter->fillRect(paintRect(option),
                          Orv::paletteBrush(option.palette, option.palette.currentColorGroup(), m_marginsColorRole));
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Orv::paletteBrush(option.palette, option.palette.currentColorGroup(), m_backgroundRole));
    painter->drawRoundedRect(bar, m_cornerRadius, m_cornerRadius, Qt::AbsoluteSize);
    const QRect filled = filledRect(bar, value);
    if (filled.width() > 0) {
        painter->setClipRect(filled, Qt::ReplaceClip);
        painter->setBrush(Orv::paletteBrush(option.palette, option.palette.currentColorGroup(), progressColorRole(option)));
        painter->drawRoundedRect(bar, m_cornerRadius, m_cornerRadius, Qt::AbsoluteSize);
    }
    painter->restore();
}
