#ifndef ORVSTATICTEXTRENDERITEM_H
#define ORVSTATICTEXTRENDERITEM_H

#include "toolkit/orvtextrenderitem.h"

// A text item that shows a fixed label for every row, with or without data.
class OrvStaticTextRenderItem : public OrvTextRenderItem
{
public:
    OrvStaticTextRenderItem(const QString &text, int textFlags, QPalette::ColorRole colorRole);
    OrvStaticTextRenderItem(const QString &text, const QPoint &topLeft, int width, int textFlags, QPalette::ColorRole colorRole);

    QString displayText(const QVariant &value, const OrvRenderOption &option) const override;
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};

#endif // ORVSTATICTEXTRENDERITEM_H
