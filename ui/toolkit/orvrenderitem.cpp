#include "toolkit/orvrenderitem.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QAbstractItemModel>

OrvRenderItem::OrvRenderItem()
{
    initRenderItem();
}

OrvRenderItem::OrvRenderItem(int dataRole) : m_dataRole(dataRole)
{
    initRenderItem();
}

OrvRenderItem::OrvRenderItem(int dataRole, const QRect &rect) : m_dataRole(dataRole), m_rect(rect)
{
    initRenderItem();
}

OrvRenderItem::~OrvRenderItem() = default;

void OrvRenderItem::initRenderItem()
{
    m_alignmentInRender = Qt::Alignment();
    m_ignoreBoundingRect = false;
}

QSize OrvRenderItem::sizeHint(const OrvRenderOption &, const QModelIndex &) const
{
    return QSize(-1, -1);
}

QRect OrvRenderItem::boundingRect(const OrvRenderOption &option) const
{
    if (m_ignoreBoundingRect)
        return QRect();
    if (m_boundingRectDependsOnIndex && option.index.isValid() && !option.index.model()->data(option.index, m_dataRole).isValid())
        return QRect();
    return paintRect(option);
}

void OrvRenderItem::relayout(const OrvRenderOption &)
{ }

void OrvRenderItem::fetchMore(const OrvRenderOption &, const QModelIndex &)
{ }

void OrvRenderItem::clearCache()
{ }

void OrvRenderItem::clearCache(const QModelIndex &)
{ }

void OrvRenderItem::onRectChanged()
{ }

void OrvRenderItem::setRect(const QRect &rect)
{
    m_rect = rect;
    onRectChanged();
}

void OrvRenderItem::setRect(int x, int y, int width, int height)
{
    setRect(QRect(x, y, width, height));
}

void OrvRenderItem::moveTopLeft(const QPoint &point)
{
    m_rect.moveTopLeft(point);
    onRectChanged();
}

void OrvRenderItem::moveTopLeft(int x, int y)
{
    moveTopLeft(QPoint(x, y));
}

void OrvRenderItem::setWidth(int width)
{
    m_rect.setWidth(width);
    onRectChanged();
}

void OrvRenderItem::setHeight(int height)
{
    m_rect.setHeight(height);
    onRectChanged();
}

void OrvRenderItem::setSize(const QSize &size)
{
    m_rect.setSize(size);
    onRectChanged();
}

void OrvRenderItem::setSize(int width, int height)
{
    setSize(QSize(width, height));
}

QPoint OrvRenderItem::itemTopLeft(const OrvRenderOption &option) const
{
    return option.rect.topLeft() + m_rect.topLeft();
}

QRect OrvRenderItem::paintRect(const OrvRenderOption &option) const
{
    return paintRenderRect(option.rect, m_rect);
}

void OrvRenderItem::saveBoundingRect(const QRect &rect, const OrvRenderOption &option)
{
    if (option.paintedRect)
        *option.paintedRect = rect;
}
