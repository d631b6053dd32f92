#include "toolkit/orvformattedtextrenderitem.h"

#include "toolkit/orvrenderoption.h"

#include <QtGui/QPainter>

namespace Orv {

FormattedTextRenderItem::FormattedTextRenderItem() : OrvRenderItem(0)
{
    init();
}

FormattedTextRenderItem::FormattedTextRenderItem(int dataRole) : OrvRenderItem(dataRole)
{
    init();
}

void FormattedTextRenderItem::init()
{
    m_staticText.setElided(false);
}

OrvFormattedText FormattedTextRenderItem::formattedTextFromIndex(const QModelIndex &index) const
{
    const QVariant value = index.data(dataRole());
    if (!value.isValid() || !value.canConvert<OrvFormattedText>())
        return OrvFormattedText();
    return qvariant_cast<OrvFormattedText>(value);
}

void FormattedTextRenderItem::cacheStaticTextIfNeeded(const OrvRenderOption &option) const
{
    if (m_cachedIndex == option.index)
        return;
    const OrvFormattedText formatted = formattedTextFromIndex(option.index);
    m_staticText.setText(formatted.text);
    m_staticText.setGeometry(paintRect(option));
    m_staticText.setAdditionalFormats(formatted.formats);
    m_cachedIndex = option.index;
}

QSize FormattedTextRenderItem::sizeHint(const OrvRenderOption &option, const QModelIndex &) const
{
    cacheStaticTextIfNeeded(option);
    return m_staticText.boundingRect().size();
}

QRect FormattedTextRenderItem::boundingRect(const OrvRenderOption &option) const
{
    cacheStaticTextIfNeeded(option);
    return m_staticText.boundingRect() & m_staticText.geometry();
}

void FormattedTextRenderItem::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &) const
{
    painter->setPen(option.palette.brush(QPalette::Current, QPalette::WindowText).color());
    cacheStaticTextIfNeeded(option);
    m_staticText.draw(painter);
}

void FormattedTextRenderItem::relayout(const OrvRenderOption &option)
{
    m_staticText.setFont(option.font);
}

void FormattedTextRenderItem::clearCache()
{
    m_staticText.clear();
    m_cachedIndex = QPersistentModelIndex();
}

void FormattedTextRenderItem::clearCache(const QModelIndex &index)
{
    if (m_cachedIndex == index)
        clearCache();
}

} // namespace Orv
