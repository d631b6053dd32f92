#include "toolkit/orvrectdecorator.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvrenderoption.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QRegion>

OrvRectDecorator::OrvRectDecorator()
{
    init();
}

OrvRectDecorator::OrvRectDecorator(int outlineWidth, int cornerRadius)
    : m_outlineWidth(outlineWidth)
    , m_cornerRadius(cornerRadius)
{
    init();
}

OrvRectDecorator::OrvRectDecorator(const QRect &rect, QPalette::ColorRole outlineRole, QPalette::ColorRole fillingRole)
    : m_outlineRole(outlineRole)
    , m_fillingRole(fillingRole)
{
    setRect(rect);
    init();
}

void OrvRectDecorator::init()
{
    setAdjustments(0, 0, 0, 0);
    m_placementType = Outside;
    m_drawingType = Fill;
    m_colorGroup = QPalette::Active;
}

void OrvRectDecorator::setAdjustments(int left, int top, int right, int bottom)
{
    m_adjustLeft = left;
    m_adjustTop = top;
    m_adjustRight = right;
    m_adjustBottom = bottom;
}

QRect OrvRectDecorator::rect(const OrvRenderOption &option) const
{
    QRect r = paintRect(option);
    int growth = m_outlineWidth;
    if (m_drawingType == Outline) {
        growth = m_outlineWidth / 2 + 1;
        if (m_placementType == Inside)
            growth = -growth;
    }
    r.setLeft(r.left() - growth + m_adjustLeft);
    r.setTop(r.top() - growth + m_adjustTop);
    r.setRight(r.right() + growth + m_adjustRight);
    r.setBottom(r.bottom() + growth + m_adjustBottom);
    return r;
}

QRect OrvRectDecorator::boundingRect(const OrvRenderOption &option) const
{
    return rect(option);
}

QColor OrvRectDecorator::outlinePenColor(const OrvRenderOption &option) const
{
    if (m_showSelection && (option.state & (QStyle::State_HasFocus | QStyle::State_Selected))) {
        const bool focused = option.state & QStyle::State_HasFocus;
        return option.palette.color(focused ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    }
    return option.palette.brush(QPalette::Current, m_outlineRole).color();
}

QBrush OrvRectDecorator::fillingBrush(const OrvRenderOption &option) const
{
    if (m_showSelection && (option.state & (QStyle::State_HasFocus | QStyle::State_Selected))) {
        const bool focused = option.state & QStyle::State_HasFocus;
        return option.palette.brush(focused ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    }
    return option.palette.brush(m_colorGroup, m_fillingRole);
}

void OrvRectDecorator::paint(QPainter *painter, const OrvRenderOption &option) const
{
    const QRect r = rect(option);
    const bool excluding = m_excludedRect.right() >= m_excludedRect.left() && m_excludedRect.bottom() >= m_excludedRect.top()
                           && !m_excludedRect.isNull();
    if (excluding) {
        painter->save();
        painter->setClipRegion(QRegion(r) - QRegion(paintRenderRect(option.rect, m_excludedRect)), Qt::ReplaceClip);
    }
    const QBrush brush = fillingBrush(option);
    if (m_drawingType != Outline) {
        painter->setPen(Qt::NoPen);
        painter->setBrushOrigin(r.topLeft());
        painter->setBrush(brush);
    } else {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QBrush(outlinePenColor(option)), m_outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }
    if (m_cornerRadius != 0) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height()), m_cornerRadius, m_cornerRadius,
                                 Qt::AbsoluteSize);
        painter->restore();
    } else if (m_drawingType != Outline) {
        painter->fillRect(r, brush);
    } else {
        painter->drawRect(r);
    }
    if (excluding)
        painter->restore();
}
