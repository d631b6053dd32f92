#ifndef ORVDECORATORRENDERITEM_H
#define ORVDECORATORRENDERITEM_H

#include "toolkit/orvrenderitem.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

class OrvDecorator;

// Decorators drawn only when the data role has the enabling value or the
// item's flags equal the enabling flags; they count in the bounding
// rectangle either way.
class OrvDecoratorRenderItem : public OrvRenderItem
{
public:
    OrvDecoratorRenderItem();
    ~OrvDecoratorRenderItem() override;

    // Owned from here on.
    void addDecorator(OrvDecorator *decorator);
    void setEnablingValue(int role, const QVariant &value);
    void setEnablingFlags(Qt::ItemFlags flags);
    bool isEnabledValue(const QModelIndex &index) const;
    bool isEnabledFlag(const QModelIndex &index) const;

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    QRect boundingRect(const OrvRenderOption &option) const override;
    void onRectChanged() override;

private:
    QList<OrvDecorator *> m_decorators;
    QVariant m_enablingValue;
    bool m_flagsEnabling = false;
    Qt::ItemFlags m_enablingFlags;
};

#endif // ORVDECORATORRENDERITEM_H
