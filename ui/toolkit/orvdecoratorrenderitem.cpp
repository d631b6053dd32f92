#include "toolkit/orvdecoratorrenderitem.h"

#include "toolkit/orvdecorator.h"

#include <QtCore/QModelIndex>

OrvDecoratorRenderItem::OrvDecoratorRenderItem() : OrvRenderItem(0)
{ }

OrvDecoratorRenderItem::~OrvDecoratorRenderItem()
{
    qDeleteAll(m_decorators);
}

void OrvDecoratorRenderItem::addDecorator(OrvDecorator *decorator)
{
    if (decorator)
        m_decorators.append(decorator);
}

void OrvDecoratorRenderItem::setEnablingValue(int role, const QVariant &value)
{
    setDataRole(role);
    m_enablingValue = value;
}

void OrvDecoratorRenderItem::setEnablingFlags(Qt::ItemFlags flags)
{
    m_enablingFlags = flags;
    m_flagsEnabling = true;
}

bool OrvDecoratorRenderItem::isEnabledValue(const QModelIndex &index) const
{
    const QVariant value = index.data(dataRole());
    return value.isValid() && value == m_enablingValue;
}

bool OrvDecoratorRenderItem::isEnabledFlag(const QModelIndex &index) const
{
    if (!m_flagsEnabling)
        return false;
    const Qt::ItemFlags flags = index.model() ? index.model()->flags(index) : Qt::ItemFlags();
    return flags == m_enablingFlags;
}

void OrvDecoratorRenderItem::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    if (!isEnabledValue(index) && !isEnabledFlag(index))
        return;
    const QList<OrvDecorator *> decorators = m_decorators;
    for (OrvDecorator *decorator : decorators)
        decorator->paint(painter, option);
}

QRect OrvDecoratorRenderItem::boundingRect(const OrvRenderOption &option) const
{
    QRect result;
    for (OrvDecorator *decorator : m_decorators)
        result |= decorator->boundingRect(option);
    return result;
}

void OrvDecoratorRenderItem::onRectChanged()
{
    for (OrvDecorator *decorator : std::as_const(m_decorators))
        decorator->setRect(rect());
}
