#include "toolkit/orvdecoratoradapter.h"

#include "toolkit/orvdecorator.h"
#include "toolkit/orvitemrender.h"

OrvDecoratorAdapter::OrvDecoratorAdapter(OrvDecorator *decorator) : m_decorator(decorator)
{ }

OrvDecoratorAdapter::~OrvDecoratorAdapter() = default;

void OrvDecoratorAdapter::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &) const
{
    if (m_decorator)
        m_decorator->paint(painter, option);
}

QRect OrvDecoratorAdapter::boundingRect(const OrvRenderOption &option) const
{
    return m_decorator ? m_decorator->boundingRect(option) : QRect();
}

QSize OrvDecoratorAdapter::sizeHint(const OrvRenderOption &option, const QModelIndex &) const
{
    return boundingRect(option).size();
}

void OrvDecoratorAdapter::onRectChanged()
{
    if (m_decorator)
        m_decorator->setRect(rect());
}

void OrvItemRender::addDecoratorItem(const QString &name, OrvDecorator *decorator)
{
    addItem(name, new OrvDecoratorAdapter(decorator));
}

void OrvItemRender::addDecoratorItem(OrvDecorator *decorator)
{
    addDecoratorItem(QString(), decorator);
}
