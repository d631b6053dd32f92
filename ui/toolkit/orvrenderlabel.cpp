#include "toolkit/orvrenderlabel.h"

#include "toolkit/orvscrollrenderanimation.h"
#include "toolkit/orvtextrenderitem.h"

namespace {
const QString TextItemName = QStringLiteral("text");
}

OrvRenderLabel::OrvRenderLabel(QWidget *parent) : OrvRenderWidget(parent)
{
    OrvTextRenderItem *item = OrvTextRenderItem::createSinglelineItem(0, 0, QPalette::WindowText);
    // At rest a text too long for the label ends in an ellipsis.
    item->setTextElidingEnabled(true);
    render()->addItem(TextItemName, item);
    render()->setAnimation(new OrvScrollRenderAnimation(item));
}

OrvRenderLabel::~OrvRenderLabel() = default;

OrvTextRenderItem *OrvRenderLabel::textItem() const
{
    // Looked up each time: a render that is set anew has no such item.
    return dynamic_cast<OrvTextRenderItem *>(render() ? render()->item(TextItemName) : nullptr);
}

int OrvRenderLabel::dataRole() const
{
    const OrvTextRenderItem *item = textItem();
    return item ? item->dataRole() : 0;
}

void OrvRenderLabel::setDataRole(int role)
{
    if (OrvTextRenderItem *item = textItem())
        item->setDataRole(role);
}

int OrvRenderLabel::textFlags() const
{
    const OrvTextRenderItem *item = textItem();
    return item ? item->textFlags() : 0;
}

void OrvRenderLabel::setTextFlags(int flags)
{
    if (OrvTextRenderItem *item = textItem())
        item->setTextFlags(flags);
}

int OrvRenderLabel::lineCount() const
{
    const OrvTextRenderItem *item = textItem();
    return item ? item->lineCount() : 0;
}

void OrvRenderLabel::setLineCount(int lines)
{
    OrvTextRenderItem *item = textItem();
    if (!item || lines < 1 || lines == item->lineCount())
        return;
    item->setLineCount(lines);
    const int flags = item->textFlags() & ~int(Qt::TextWordWrap);
    item->setTextFlags(lines > 1 ? flags | Qt::TextWordWrap : flags);
    relayout();
    update();
}

bool OrvRenderLabel::isUppercase() const
{
    const OrvTextRenderItem *item = textItem();
    return item && item->isUppercase();
}

void OrvRenderLabel::setUppercase(bool uppercase)
{
    if (OrvTextRenderItem *item = textItem())
        item->setUppercase(uppercase);
}

QString OrvRenderLabel::text() const
{
    const QModelIndex index = contentIndex();
    if (!index.isValid())
        return QString();
    return index.data(dataRole()).toString();
}

#include "moc_orvrenderlabel.cpp"
