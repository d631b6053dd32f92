#include "toolkit/renders.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvscrollrenderanimation.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"

namespace Renders {

namespace {
// itemTopLeft() is protected: the item's own top-left in the option's frame.
QPoint itemTopLeft(const OrvRenderItem *item, const OrvRenderOption &option)
{
    return option.rect.topLeft() + item->rect().topLeft();
}
} // namespace

OrvItemRender *createRender(QObject *parent, InitFunction init, const QString &name)
{
    auto *render = new OrvItemRender(parent);
    render->setObjectName(name);
    render->setInitFunction(init);
    return render;
}

void moveItemBelow(OrvRenderItem *item, const OrvRenderItem *other, const OrvRenderOption &option, int offset)
{
    if (!item || !other)
        return;
    const QRect bounds = other->boundingRect(option);
    QPoint point(other->rect().left(), itemTopLeft(other, option).y());
    if (!bounds.isEmpty())
        point.setY(bounds.bottom() + 1 + offset);
    item->moveTopLeft(point);
}

void moveItemAfter(OrvRenderItem *item, const OrvRenderItem *other, const OrvRenderOption &option, int offset)
{
    if (!item || !other)
        return;
    const QRect bounds = other->boundingRect(option);
    if (bounds.isEmpty())
        item->moveTopLeft(itemTopLeft(other, option));
    else
        item->moveTopLeft(QPoint(bounds.right() + 1 + offset, bounds.top()));
}

void moveItem(const QString &itemName, ItemPlacement placement, const QString &otherName, OrvItemRender *render,
              const OrvRenderOption &option, int offset)
{
    if (!render)
        return;
    OrvRenderItem *item = render->item(itemName);
    const OrvRenderItem *other = render->item(otherName);
    switch (placement) {
    case Below: moveItemBelow(item, other, option, offset); break;
    case After: moveItemAfter(item, other, option, offset); break;
    }
}

void moveItem(const QString &itemName, ItemPlacement placement, const QString &otherName, OrvItemRender *render,
              const OrvRenderOption &option, const char *offsetProperty)
{
    moveItem(itemName, placement, otherName, render, option, propertyAsInt(render, offsetProperty));
}

void alignItem(const QString &itemName, Qt::Alignment alignment, const QString &otherName, OrvItemRender *render,
               const OrvRenderOption &option)
{
    if (!render)
        return;
    OrvRenderItem *item = render->item(itemName);
    const OrvRenderItem *other = render->item(otherName);
    if (!item || !other)
        return;
    const QRect aligned = alignedRect(item->boundingRect(option), other->boundingRect(option), alignment);
    item->moveTopLeft(aligned.topLeft());
}

void alignInFixedSizedRender(const QString &itemName, Qt::Alignment alignment, OrvItemRender *render, int margin)
{
    if (!render)
        return;
    OrvRenderItem *item = render->item(itemName);
    if (!item)
        return;
    const QRect outer = render->fixedRect().adjusted(margin, margin, -margin, -margin);
    QRect rect = item->rect();
    alignRect(outer, &rect, alignment);
    item->setRect(rect);
}

void addSingleline(OrvItemRender *render, const QString &name, int role)
{
    render->addItem(name, OrvTextRenderItem::createSinglelineItem(role, 0, QPalette::WindowText));
}

void addSingleline(OrvItemRender *render, const QString &name, int role, int fontSize)
{
    OrvTextRenderItem *item = OrvTextRenderItem::createSinglelineItem(role, 0, QPalette::WindowText);
    item->setFontSize(fontSize);
    render->addItem(name, item);
}

void addSingleline(OrvItemRender *render, const QString &name, int role, const char *fontSizeProperty, int textFlags)
{
    OrvTextRenderItem *item = OrvTextRenderItem::createSinglelineItem(role, textFlags, QPalette::WindowText);
    item->setFontSize(propertyAsInt(render, fontSizeProperty));
    render->addItem(name, item);
}

void addSinglelineText(OrvItemRender *render, const QString &name, const QString &text, int fontSize)
{
    auto *item = new OrvStaticTextRenderItem(text, 0, QPalette::WindowText);
    item->setLineCount(1);
    item->setFontSize(fontSize);
    render->addItem(name, item);
}

void addSinglelineText(OrvItemRender *render, const QString &name, const QString &text, const char *fontSizeProperty)
{
    addSinglelineText(render, name, text, propertyAsInt(render, fontSizeProperty));
}

OrvStaticTextRenderItem *createStaticSingleline(const QString &text, int role, const QVariant &value)
{
    auto *item = new OrvStaticTextRenderItem(text, 0, QPalette::WindowText);
    item->setLineCount(1);
    item->setEnablingValue(role, value);
    return item;
}

void addStaticSingleline(OrvItemRender *render, const QString &name, const QString &text, int enablingRole,
                         QPalette::ColorRole colorRole)
{
    auto *item = new OrvStaticTextRenderItem(text, 0, colorRole);
    item->setLineCount(1);
    item->setEnablingRole(enablingRole);
    render->addItem(name, item);
}

void addTextItem(OrvItemRender *render, const QString &name, OrvTextRenderItem *item)
{
    const QVariant fontSize = render->property("fontSize");
    if (fontSize.isValid())
        item->setFontSize(propertyAsInt(render, "fontSize"));
    render->addItem(name, item);
}

void addTextItem(OrvItemRender *render, const QString &name, int role, int textFlags)
{
    render->addItem(name, new OrvTextRenderItem(role, textFlags, QPalette::WindowText));
}

void addScrollAnimation(OrvItemRender *render, const QString &itemName)
{
    if (OrvRenderItem *item = render->item(itemName))
        render->setAnimation(new OrvScrollRenderAnimation(item));
}

void addImageDecorator(OrvItemRender *render, const QString &name, const QString &url, Qt::Alignment alignment)
{
    auto *decorator = new OrvImageDecorator(url);
    decorator->setAlignment(alignment);
    render->addDecoratorItem(name, decorator);
}

void addImageDecorator(OrvItemRender *render, const QString &name, int role, const QVariant &value, const QString &url)
{
    auto *item = new OrvDecoratorRenderItem;
    item->setEnablingValue(role, value);
    item->addDecorator(new OrvImageDecorator(url));
    render->addItem(name, item);
}

} // namespace Renders
