#ifndef ORVRENDERLINEARLAYOUT_H
#define ORVRENDERLINEARLAYOUT_H

#include "toolkit/orvrenderitem.h"

#include <QtCore/QList>
#include <QtCore/QVector>

class OrvDecorator;

// A row or column of render items, each starting where the previous one
// actually ended (the rectangle it stored through paintedRect). Owns them.
class OrvRenderLinearLayout : public OrvRenderItem
{
public:
    OrvRenderLinearLayout();
    ~OrvRenderLinearLayout() override;

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    QRect boundingRect(const OrvRenderOption &option) const override;
    void relayout(const OrvRenderOption &option) override;
    void fetchMore(const OrvRenderOption &option, const QModelIndex &index) override;

    void add(OrvRenderItem *item);
    void add(OrvDecorator *decorator);
    OrvRenderItem *item(int position) const;
    int count() const { return int(m_items.size()); }
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing) { m_spacing = spacing; }
    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    int itemSpacing(int position) const;
    void setItemSpacing(int position, int spacing);
    // The extra space after the child added last.
    void addItemSpacing(int spacing);
    void clearItems();

private:
    QList<OrvRenderItem *> m_items;
    int m_spacing = 0;
    QVector<int> m_itemSpacings;
    Qt::Orientation m_orientation = Qt::Horizontal;
};

#endif // ORVRENDERLINEARLAYOUT_H
