#ifndef ORVDECORATORADAPTER_H
#define ORVDECORATORADAPTER_H

#include "toolkit/orvrenderitem.h"

#include <memory>

class OrvDecorator;

// A decorator taking part in an item render as a render item; owns it.
class OrvDecoratorAdapter : public OrvRenderItem
{
public:
    explicit OrvDecoratorAdapter(OrvDecorator *decorator);
    ~OrvDecoratorAdapter() override;

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    QRect boundingRect(const OrvRenderOption &option) const override;
    QSize sizeHint(const OrvRenderOption &option, const QModelIndex &index) const override;
    void onRectChanged() override;

    OrvDecorator *decorator() const { return m_decorator.get(); }

private:
    std::unique_ptr<OrvDecorator> m_decorator;
};

#endif // ORVDECORATORADAPTER_H
