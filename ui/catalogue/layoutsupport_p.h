#ifndef LAYOUTSUPPORT_P_H
#define LAYOUTSUPPORT_P_H

// Small helpers the list-item layout files share.

#include "toolkit/orvdecorator.h"
#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QString>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <initializer_list>

namespace CatalogueLayouts {

// Paints nothing: as high as a row, it makes the row's size take in the
// room around its text and marks (the styled margins).
class RowRoom : public OrvRenderItem
{
public:
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override { }
};

// The style bundle's picture at the path relative to ":/style/pix/".
inline QString stylePix(const char *relativePath)
{
    return QStringLiteral(":/style/pix/") + QLatin1String(relativePath);
}

// The picture, loaded now from the style bundle; null when the file is
// missing.
inline QImage styleImage(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    const QImage *image = OrvImageStorage::instance()->getImage(path);
    return image ? *image : QImage();
}

// A badge: the item takes the picture's size (zero without a picture) and
// the picture as its background.
template<typename Item> void setBadgePicture(Item *item, const QImage &picture)
{
    item->setSize(picture.isNull() ? QSize(0, 0) : picture.size());
    if (!picture.isNull())
        item->setBackgroundBrush(QBrush(picture));
    // The badge is its own background: its text keeps its colour on the
    // focused row, where the row's highlighted text would sink into it.
    item->setHighlightColorRole(item->colorRole());
}

// Adds the decorator as an item (unnamed when the name is empty) that
// covers the rectangle.
inline void addDecoratorOver(OrvItemRender *render, const QString &name, OrvDecorator *decorator, const QRect &rect)
{
    auto *item = new OrvDecoratorAdapter(decorator);
    item->setRect(rect);
    render->addItem(name, item);
}

// Places the item as high as what it draws in the middle of the room: a
// line of text in a row taller than the line keeps to its middle.
inline void centreInRoom(OrvRenderItem *item, const OrvRenderOption &option, const QRect &room)
{
    if (!item)
        return;
    item->setRect(room);
    const int height = qMin(room.height(), item->boundingRect(option).height());
    item->setRect(QRect(room.left(), room.top() + qMax(0, (room.height() - height) / 2), room.width(), height));
}

// A layout function: the row's one-line texts keep to the middle of a row
// taller than their line, each at its own left and width.
inline void centreLinesInRow(OrvItemRender *render, const OrvRenderOption &option)
{
    for (int position = 0; position < render->itemCount(); ++position) {
        auto *text = dynamic_cast<OrvTextRenderItem *>(render->itemAt(position));
        if (!text || text->lineCount() != 1 || text->boundingRectDependsOnIndex())
            continue;
        const QRect own = text->rect();
        centreInRoom(text, option, QRect(own.left(), 0, own.width(), option.rect.height()));
    }
}

// The row's room for its texts: the style's "textMargins" in from its
// edges, so that a focus bar holds them with room to spare.
inline QRect textRoom(const OrvItemRender *render, const OrvRenderOption &option)
{
    const OrvMargins margins = propertyAsMargins(render, "textMargins");
    const int width = qMax(0, option.rect.width() - margins.left - margins.right);
    const int height = qMax(0, option.rect.height() - margins.top - margins.bottom);
    return QRect(margins.left, margins.top, width, height);
}

// A layout function: the row's one-line texts across the room textRoom()
// leaves, each in the middle of a row taller than its line.
inline void insetLinesInRow(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect room = textRoom(render, option);
    for (int position = 0; position < render->itemCount(); ++position) {
        auto *text = dynamic_cast<OrvTextRenderItem *>(render->itemAt(position));
        if (text && text->lineCount() == 1 && !text->boundingRectDependsOnIndex())
            centreInRoom(text, option, room);
    }
}

// Ends each named item at the right of the room textRoom() leaves.
inline void endInTextRoom(OrvItemRender *render, const OrvRenderOption &option, std::initializer_list<const char *> names)
{
    const QRect room = textRoom(render, option);
    for (const char *name : names) {
        if (OrvRenderItem *item = render->item(QLatin1String(name)))
            item->setWidth(qMax(0, room.right() - item->rect().left() + 1));
    }
}

// A fill over the whole item in the colour, Base when the colour is
// invalid; never the selection colour.
class Shade : public OrvDecorator
{
public:
    explicit Shade(const QColor &color) : m_color(color) { }

    QRect boundingRect(const OrvRenderOption &option) const override { return paintRect(option); }
    void paint(QPainter *painter, const OrvRenderOption &option) const override
    {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_color.isValid() ? QBrush(m_color) : option.palette.brush(QPalette::Base));
        painter->drawRect(paintRect(option));
        painter->restore();
    }

private:
    QColor m_color;
};

// Drawn when the role's value equals the value: the item under the shade
// of the render's colour property. A translucent colour lets the picture
// below show, marked.
inline OrvDecoratorRenderItem *createShade(const OrvItemRender *render, const char *colorProperty, int role,
                                           const QVariant &value)
{
    auto *item = new OrvDecoratorRenderItem;
    item->setEnablingValue(role, value);
    item->addDecorator(new Shade(propertyAsColor(render, colorProperty)));
    return item;
}

} // namespace CatalogueLayouts

#endif // LAYOUTSUPPORT_P_H
