#ifndef ORVCHECKBOXRENDERITEM_H
#define ORVCHECKBOXRENDERITEM_H

#include "toolkit/orvimagerenderitem.h"

// A check-box picture chosen by the item's check state. Its bounding
// rectangle always has the size of the unchecked picture.
class OrvCheckboxRenderItem : public OrvImageRenderItem
{
public:
    OrvCheckboxRenderItem();

    void setCheckedIcon(const QString &icon) { m_checkedIcon = icon; }
    void setUncheckedIcon(const QString &icon) { m_uncheckedIcon = icon; }

    QRect boundingRect(const OrvRenderOption &option) const override;
    QString imageUrl(const OrvRenderOption &option, const QModelIndex &index) const override;

private:
    QString m_checkedIcon;
    QString m_uncheckedIcon;
};

#endif // ORVCHECKBOXRENDERITEM_H
