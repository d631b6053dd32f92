#include "toolkit/orvrenderlinearlayout.h"

#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvrenderoption.h"

OrvRenderLinearLayout::OrvRenderLinearLayout() = default;

OrvRenderLinearLayout::~OrvRenderLinearLayout()
{
    qDeleteAll(m_items);
}

void OrvRenderLinearLayout::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    OrvRenderOption cursor = option;
    cursor.rect = paintRect(option);
    for (int i = 0; i < m_items.size(); ++i) {
        QRect painted;
        cursor.paintedRect = &painted;
        m_items.at(i)->paint(painter, cursor, index);
        if (painted.isEmpty())
            continue;
        const int advance = m_spacing + itemSpacing(i);
        if (m_orientation == Qt::Horizontal)
            cursor.rect.setLeft(painted.right() + advance);
        else
            cursor.rect.setTop(painted.bottom() + advance);
    }
}

QRect OrvRenderLinearLayout::boundingRect(const OrvRenderOption &option) const
{
    OrvRenderOption copy = option;
    copy.rect = paintRect(option);
    QRect united;
    for (const OrvRenderItem *item : m_items)
        united = united | item->boundingRect(copy);
    return united;
}

void OrvRenderLinearLayout::relayout(const OrvRenderOption &option)
{
    for (OrvRenderItem *item : std::as_const(m_items))
        item->relayout(option);
}

void OrvRenderLinearLayout::fetchMore(const OrvRenderOption &option, const QModelIndex &index)
{
    for (OrvRenderItem *item : std::as_const(m_items))
        item->fetchMore(option, index);
}

void OrvRenderLinearLayout::add(OrvRenderItem *item)
{
    if (item)
        m_items.append(item);
}

void OrvRenderLinearLayout::add(OrvDecorator *decorator)
{
    add(new OrvDecoratorAdapter(decorator));
}

OrvRenderItem *OrvRenderLinearLayout::item(int position) const
{
    return (position >= 0 && position < m_items.size()) ? m_items.at(position) : nullptr;
}

int OrvRenderLinearLayout::itemSpacing(int position) const
{
    return (position >= 0 && position < m_itemSpacings.size()) ? m_itemSpacings.at(position) : 0;
}

void OrvRenderLinearLayout::setItemSpacing(int position, int spacing)
{
    if (position < 0)
        return;
    if (m_itemSpacings.size() <= position)
        m_itemSpacings.resize(position + 1);
    m_itemSpacings[position] = spacing;
}

void OrvRenderLinearLayout::addItemSpacing(int spacing)
{
    setItemSpacing(count() - 1, spacing);
}

void OrvRenderLinearLayout::clearItems()
{
    qDeleteAll(m_items);
    m_items.clear();
}
