#include "toolkit/orvstatictextrenderitem.h"

OrvStaticTextRenderItem::OrvStaticTextRenderItem(const QString &text, int textFlags, QPalette::ColorRole colorRole)
    : OrvTextRenderItem(-1, textFlags, colorRole)
    , m_text(text)
{ }

OrvStaticTextRenderItem::OrvStaticTextRenderItem(const QString &text, const QPoint &topLeft, int width, int textFlags,
                                                 QPalette::ColorRole colorRole)
    : OrvTextRenderItem(-1, topLeft, width, textFlags, colorRole)
    , m_text(text)
{ }

QString OrvStaticTextRenderItem::displayText(const QVariant &, const OrvRenderOption &) const
{
    return m_text;
}
