#ifndef ORVFORMATTEDTEXTRENDERITEM_H
#define ORVFORMATTEDTEXTRENDERITEM_H

#include "toolkit/orvformattedtext.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvstatictext.h"

#include <QtCore/QPersistentModelIndex>

namespace Orv {

// Multi-line text with colour ranges from an OrvFormattedText role. Keeps
// the laid-out text (and its geometry) of the last index until another
// index is painted or the cache is cleared.
class FormattedTextRenderItem : public OrvRenderItem
{
public:
    FormattedTextRenderItem();
    explicit FormattedTextRenderItem(int dataRole);

    QTextOption::WrapMode wrapMode() const { return m_staticText.wrapMode(); }
    void setWrapMode(QTextOption::WrapMode mode) { m_staticText.setWrapMode(mode); }
    OrvFormattedText formattedTextFromIndex(const QModelIndex &index) const;
    void cacheStaticTextIfNeeded(const OrvRenderOption &option) const;

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    QSize sizeHint(const OrvRenderOption &option, const QModelIndex &index) const override;
    QRect boundingRect(const OrvRenderOption &option) const override;
    void relayout(const OrvRenderOption &option) override;
    void clearCache() override;
    void clearCache(const QModelIndex &index) override;

private:
    void init();

    mutable QPersistentModelIndex m_cachedIndex;
    mutable OrvStaticText m_staticText;
};

} // namespace Orv

#endif // ORVFORMATTEDTEXTRENDERITEM_H
