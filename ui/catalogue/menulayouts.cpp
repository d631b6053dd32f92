#include "catalogue/menulayouts.h"

#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/renders.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {
const QString kMenuLayoutsImage = QStringLiteral("image");
const QString kMenuLayoutsText = QStringLiteral("text");
const QString kMenuLayoutsName = QStringLiteral("name");
const QString kMenuLayoutsImagePlate = QStringLiteral("imagePlate");

OrvTextRenderItem *menuLayoutsLine(int role, int flags, QPalette::ColorRole colorRole = QPalette::WindowText)
{
    return OrvTextRenderItem::createSinglelineItem(role, flags, colorRole);
}

// The icon centred on the render's own width at "imageSpacing"; the text
// at the given top, "textMargin" in from either side, so that a label
// wider than its cell wraps instead of meeting its neighbour's.
void menuLayoutsPlaceIcon(OrvItemRender *render)
{
    const int width = render->size().width();
    if (OrvRenderItem *image = render->item(kMenuLayoutsImage))
        image->moveTopLeft((width - image->rect().width()) / 2, propertyAsInt(render, "imageSpacing"));
}

void menuLayoutsPlaceText(OrvItemRender *render, int top)
{
    if (OrvRenderItem *text = render->item(kMenuLayoutsText)) {
        const int width = render->size().width();
        const int margin = qBound(0, propertyAsInt(render, "textMargin"), qMax(0, (width - 1) / 2));
        text->setWidth(width - 2 * margin);
        text->moveTopLeft(margin, top);
    }
}

// The row (0, 0) to (row width - 1, render height - 1).
QRect menuLayoutsRow(const OrvItemRender *render, const OrvRenderOption &option)
{
    // A render without a styled height takes the row it is given.
    const int height = render->height() > 0 ? render->height() : option.rect.height();
    return QRect(QPoint(0, 0), QPoint(option.rect.width() - 1, height - 1));
}

// The entry's logo, faded while the tile is not focused. Only the logo
// fades: a faded counter turns grey on dark red and cannot be read.
class MenuLayoutsFadingImageItem : public OrvImageRenderItem
{
public:
    using OrvImageRenderItem::OrvImageRenderItem;

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        const qreal opacity = painter->opacity();
        if (!(option.state & QStyle::State_HasFocus))
            painter->setOpacity(opacity * inactiveOpacity);
        OrvImageRenderItem::paint(painter, option, index);
        painter->setOpacity(opacity);
    }

    qreal inactiveOpacity = 1.0;
};

// A plate in the screen's own colour behind the picture of the focused
// tile: the picture keeps its colours and its contrast on the focus fill,
// whatever colours it has. Unfocused tiles show the picture on the page.
class MenuLayoutsFocusPlate : public OrvDecoratorAdapter
{
public:
    explicit MenuLayoutsFocusPlate(int cornerRadius) : OrvDecoratorAdapter(createPlate(cornerRadius)) { }

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        if (option.state & QStyle::State_HasFocus)
            OrvDecoratorAdapter::paint(painter, option, index);
    }

private:
    static OrvDecorator *createPlate(int cornerRadius)
    {
        auto *plate = new OrvRectDecorator(0, qMax(0, cornerRadius));
        plate->setShowSelection(false);
        plate->setFillingRole(QPalette::Window);
        return plate;
    }
};

} // namespace

OrvItemRender *createMenuRender(QObject *parent)
{
    return Renders::createRender(parent, initIconMenuRender, QStringLiteral("IconMenuRender"));
}

void initIconMenuRender(OrvItemRender *render)
{
    render->addItem(kMenuLayoutsImage, createImageMenuItem(render));
    render->addItem(kMenuLayoutsText, createTextMenuItem(render));
    render->setLayoutFunction(relayoutIconMenuRender);
}

void relayoutIconMenuRender(OrvItemRender *render, const OrvRenderOption &)
{
    menuLayoutsPlaceIcon(render);
    const OrvRenderItem *image = render->item(kMenuLayoutsImage);
    menuLayoutsPlaceText(render, (image ? image->rect().bottom() : 0) + propertyAsInt(render, "textSpacing"));
}

OrvCompoundRender *createMenuWithBannerRender(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->addConditionalRender(Renders::createRender(compound, initMenuBannerRender, QStringLiteral("MenuBannerRender")), 32,
                                   QStringLiteral("Banner"));
    compound->setDefaultRender(Renders::createRender(compound, initIconMenuRender, QStringLiteral("IconMenuRender")));
    return compound;
}

void initMenuBannerRender(OrvItemRender *render)
{
    auto *image = new OrvImageRenderItem(Qt::DecorationRole);
    image->setPlaceHolderRole(594);
    const QSize size = propertyAsSize(render, "bannerSize");
    if (size.isValid())
        image->setSize(size);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    render->addItem(kMenuLayoutsImage, image);
    render->setLayoutFunction([](OrvItemRender *banner, const OrvRenderOption &) { menuLayoutsPlaceIcon(banner); });
}

void initDeviceMenuRender(OrvItemRender *render)
{
    // Device pictures have no focused variant: on the focused tile they
    // stand on a plate instead of the focus colour.
    render->addItem(kMenuLayoutsImagePlate, new MenuLayoutsFocusPlate(propertyAsInt(render, "imagePlateRadius")));
    OrvImageRenderItem *image = createImageMenuItem(render);
    // Device rows carry no placeholder of their own: a device without a
    // picture shows the style's.
    image->setPlaceHolderRole(-1);
    image->setPlaceHolder(propertyAsString(render, "devicePlaceHolder"));
    render->addItem(kMenuLayoutsImage, image);
    OrvTextRenderItem *text = createTextMenuItem(render);
    text->setFontSize(propertyAsInt(render, "fontSize"));
    render->addItem(kMenuLayoutsText, text);
    render->setLayoutFunction(relayoutDeviceIconMenuRender);
}

void relayoutDeviceIconMenuRender(OrvItemRender *render, const OrvRenderOption &)
{
    menuLayoutsPlaceIcon(render);
    // The plate "imagePlateMargin" around the picture's box, within the tile.
    OrvRenderItem *plate = render->item(kMenuLayoutsImagePlate);
    if (const OrvRenderItem *image = render->item(kMenuLayoutsImage); plate && image) {
        const int margin = qMax(0, propertyAsInt(render, "imagePlateMargin"));
        const QRect tile(QPoint(0, 0), render->size());
        plate->setRect(image->rect().adjusted(-margin, -margin, margin, margin) & tile);
    }
    menuLayoutsPlaceText(render, propertyAsInt(render, "textSpacing"));
}

void initMenuRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = menuLayoutsLine(Qt::DisplayRole, Qt::AlignLeft | Qt::AlignVCenter);
    name->setTextElidingEnabled(true);
    name->setUseAppearanceRoles(true);
    render->addItem(kMenuLayoutsName, name);
    OrvTextRenderItem *value = menuLayoutsLine(Qt::EditRole, Qt::AlignRight | Qt::AlignVCenter);
    value->setTextElidingEnabled(true);
    value->setUseAppearanceRoles(true);
    render->addItem(QStringLiteral("value"), value);
    // The columns' widths depend on the row's texts.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutMenuRender);
}

void relayoutMenuRender(OrvItemRender *render, const OrvRenderOption &option)
{
    relayoutListPageRender(render, option);
}

void initListPageRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = menuLayoutsLine(Qt::DisplayRole, Qt::AlignLeft | Qt::AlignVCenter);
    name->setTextElidingEnabled(true);
    render->addItem(kMenuLayoutsName, name);
    OrvTextRenderItem *value = menuLayoutsLine(32, Qt::AlignRight | Qt::AlignVCenter);
    value->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("value"), value);
    Renders::addScrollAnimation(render, kMenuLayoutsName);
    // The name's width depends on the row's value.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutListPageRender);
}

void relayoutListPageRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect row = contentsRect(menuLayoutsRow(render, option), propertyAsMargins(render, "margins"));
    const int width = row.width() - propertyAsInt(render, "indent");
    const auto column = [&](OrvRenderItem *item, Qt::Alignment alignment) {
        QRect rect(0, 0, width, item->boundingRect(option).height());
        alignRect(row, &rect, alignment);
        return rect;
    };
    // Where the columns overlap, the name ends an "M" before the row's value
    // text, so that the two are never drawn over each other.
    OrvRenderItem *name = render->item(kMenuLayoutsName);
    OrvRenderItem *value = render->item(QStringLiteral("value"));
    const auto textWidth = [&option](OrvRenderItem *item) {
        return item && option.index.isValid() ? item->sizeHint(option, option.index).width() : 0;
    };
    const int gap = QFontMetrics(option.font).horizontalAdvance(QLatin1Char('M'));
    const int nameText = textWidth(name);
    const int valueText = textWidth(value);
    if (name && value && nameText > 0 && valueText > width && nameText + gap + valueText > row.width()) {
        // A value longer than its column would leave the label a stub: the
        // label keeps its words up to half the row, the value ends in an
        // ellipsis after it.
        const int nameWidth = qMin(nameText, row.width() / 2);
        name->setRect(QRect(QPoint(row.left(), column(name, Qt::AlignVCenter).top()),
                            QSize(nameWidth, name->boundingRect(option).height())));
        const QRect valueColumn = column(value, Qt::AlignRight | Qt::AlignVCenter);
        value->setRect(QRect(QPoint(row.left() + nameWidth + gap, valueColumn.top()), valueColumn.bottomRight()));
        return;
    }
    int nameRight = row.right();
    if (value) {
        const QRect rect = column(value, Qt::AlignRight | Qt::AlignVCenter);
        value->setRect(rect);
        if (valueText > 0)
            nameRight = rect.right() - qMin(rect.width(), valueText) - gap;
    }
    if (name) {
        QRect rect = column(name, Qt::AlignLeft | Qt::AlignVCenter);
        rect.setRight(qMax(rect.left() - 1, qMin(rect.right(), nameRight)));
        name->setRect(rect);
    }
}

void initWifiListRender(OrvItemRender *render)
{
    // A name longer than its column ends in an ellipsis.
    OrvTextRenderItem *name = menuLayoutsLine(Qt::DisplayRole, Qt::AlignLeft | Qt::AlignVCenter);
    name->setTextElidingEnabled(true);
    render->addItem(kMenuLayoutsName, name);

    const QSize iconSize = propertyAsSize(render, "iconSize");
    auto *level = new OrvImageRenderItem(Qt::DecorationRole);
    level->setSize(iconSize);
    // The bars and the lock in the row's text colour, readable on the focus bar too.
    level->setTintedWithRowText(true);
    render->addItem(QStringLiteral("level-icon"), level);

    auto *lock = new OrvDecoratorRenderItem;
    lock->setEnablingValue(32, true);
    auto *lockPicture = new OrvImageDecorator(coreStylePrefix() + QLatin1String("pix/wifi/wifi_lock.png"));
    lockPicture->setTintedWithRowText(true);
    lock->addDecorator(lockPicture);
    lock->setSize(iconSize);
    render->addItem(QStringLiteral("lock-icon"), lock);

    addMenuCheckIndicator(render);
    // The name's width depends on whether the row is the current network.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutWifiListRender);
}

void addMenuCheckIndicator(OrvItemRender *render)
{
    // Light, not Mid (an outline's colour): the mark stays readable on the
    // row's unfocused highlight, under a dialog.
    auto *indicator = new OrvStaticTextRenderItem(QCoreApplication::translate("QObject", "CURRENT"),
                                                  Qt::AlignRight | Qt::AlignVCenter, QPalette::Light);
    indicator->setEnablingValue(Qt::CheckStateRole, true);
    render->addItem(QStringLiteral("checkIndicator"), indicator);
}

void relayoutWifiListRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const int spacing = propertyAsInt(render, "spacing");
    const int margin = propertyAsInt(render, "margin");
    const QRect row = menuLayoutsRow(render, option).adjusted(margin, 0, -margin, 0);

    QRect level;
    if (OrvRenderItem *item = render->item(QStringLiteral("level-icon"))) {
        level = alignedRect(item->boundingRect(option), row, Qt::AlignRight | Qt::AlignVCenter);
        item->setRect(level);
    }
    QRect lock;
    if (OrvRenderItem *item = render->item(QStringLiteral("lock-icon"))) {
        lock = item->boundingRect(option);
        // Without its picture the lock still keeps its place.
        if (lock.isEmpty())
            lock = item->rect();
        lock.moveRight(level.left() - spacing);
        lock = alignedRect(lock, QRect(lock.left(), row.top(), lock.width(), row.height()), Qt::AlignVCenter);
        item->setRect(lock);
    }
    QRect column = row;
    column.setRight(lock.left() - spacing);
    // On the current network the name ends an "M" before the mark.
    int nameRight = column.right();
    if (OrvRenderItem *mark = render->item(QStringLiteral("checkIndicator"))) {
        mark->setRect(column);
        if (option.index.isValid() && option.index.data(Qt::CheckStateRole).toBool()) {
            const int markWidth = mark->sizeHint(option, option.index).width();
            if (markWidth > 0)
                nameRight = column.right() - qMin(column.width(), markWidth)
                            - QFontMetrics(option.font).horizontalAdvance(QLatin1Char('M'));
        }
    }
    if (OrvRenderItem *name = render->item(kMenuLayoutsName)) {
        // One line, centred in the row.
        QRect rect(column.left(), 0, qMax(0, nameRight - column.left() + 1), name->boundingRect(option).height());
        alignRect(column, &rect, Qt::AlignLeft | Qt::AlignVCenter);
        name->setRect(rect);
    }
}

namespace {
// The place's name at its styled width and the current place's mark at the
// row's end, both inside the row's text margins; a long name ends in "…"
// a margin before the mark.
void menuLayoutsLocationLines(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect room = CatalogueLayouts::textRoom(render, option);
    OrvRenderItem *current = render->item(QStringLiteral("current-text"));
    CatalogueLayouts::centreInRoom(current, option, room);
    const int mark = current && option.index.isValid() ? current->sizeHint(option, option.index).width() : 0;
    const int reserve = mark > 0 ? mark + room.left() : 0;
    if (OrvRenderItem *name = render->item(kMenuLayoutsName)) {
        const int styled = propertyAsInt(render, "nameWidth");
        const int width = qMax(0, qMin(styled > 0 ? styled : room.width(), room.width() - reserve));
        CatalogueLayouts::centreInRoom(name, option, QRect(room.left(), room.top(), width, room.height()));
    }
}
} // namespace

void initLocationRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = menuLayoutsLine(Qt::DisplayRole, Qt::AlignLeft | Qt::AlignVCenter);
    name->setTextElidingEnabled(true);
    render->addItem(kMenuLayoutsName, name);
    render->addItem(QStringLiteral("current-text"), menuLayoutsLine(33, Qt::AlignRight | Qt::AlignVCenter));
    initGeometryOfLocationRender(render);
    // Only the current place's row keeps room for its mark.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(menuLayoutsLocationLines);
}

void initGeometryOfLocationRender(OrvItemRender *render)
{
    if (OrvRenderItem *name = render->item(kMenuLayoutsName))
        name->setWidth(propertyAsInt(render, "nameWidth"));
}

void initSimpleSelectorRender(OrvItemRender *render)
{
    // A long town's name ends in an ellipsis inside the styled margins, so
    // the focus bar holds it with room to spare.
    OrvTextRenderItem *name = menuLayoutsLine(Qt::DisplayRole, Qt::AlignVCenter);
    name->setTextElidingEnabled(true);
    render->addItem(kMenuLayoutsName, name);
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

void initAlphabetRender(OrvItemRender *render)
{
    render->addItem(kMenuLayoutsText, menuLayoutsLine(Qt::DisplayRole, Qt::AlignCenter));
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

void initRadioPointRender(OrvItemRender *render)
{
    // The logo's address is role 32; a station without one keeps its place.
    auto *logo = new OrvImageRenderItem(32);
    const QSize size = propertyAsSize(render, "logoSize");
    if (size.isValid())
        logo->setSize(size);
    logo->setAspectRatioMode(Qt::KeepAspectRatio);
    logo->setAlignment(Qt::AlignCenter);
    render->addItem(kMenuLayoutsImage, logo);
    // A long name ends in "…" at the row's edge.
    OrvTextRenderItem *name = menuLayoutsLine(Qt::DecorationRole, Qt::AlignVCenter);
    name->setTextElidingEnabled(true);
    render->addItem(kMenuLayoutsText, name);
    render->setLayoutFunction([](OrvItemRender *station, const OrvRenderOption &option) {
        OrvRenderItem *image = station->item(kMenuLayoutsImage);
        OrvRenderItem *text = station->item(kMenuLayoutsText);
        if (!image || !text)
            return;
        const int spacing = propertyAsInt(station, "logoSpacing");
        const int width = station->size().width() > 0 ? station->size().width() : option.rect.width();
        const int height = station->size().height() > 0 ? station->size().height() : option.rect.height();
        image->moveTopLeft(spacing, (height - image->rect().height()) / 2);
        const int left = image->rect().right() + 1 + spacing;
        // The name's line in the middle of the row, level with the logo.
        CatalogueLayouts::centreInRoom(text, option, QRect(left, 0, qMax(0, width - left - spacing), height));
    });
}

void initMainMenuRender(OrvItemRender *render)
{
    auto *image = new MenuLayoutsFadingImageItem(25000);
    image->setSelectedDataRole(25001);
    const float inactiveOpacity = render->property("inactiveItemOpacity").toFloat();
    if (inactiveOpacity > 0.0f)
        image->inactiveOpacity = inactiveOpacity;
    image->setRect(QRect(QPoint(0, 0), render->size()));
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    render->addImageItem(kMenuLayoutsImage, image);

    // The counter badge: at the tile's top-left, the size of its picture.
    // Without its picture it is not drawn: a text item without a size would
    // take the whole tile and print the number over the logo.
    const QPixmap badge(QLatin1String(kStylePixPrefix) + propertyAsString(render, "countIconPath"));
    auto *counter = new OrvTextRenderItem(25003, QRect(QPoint(0, 0), badge.size()), Qt::AlignCenter, QPalette::WindowText);
    counter->setBackgroundBrush(QBrush(badge));
    counter->setFontSize(propertyAsInt(render, "newsCountFontSize"));
    counter->setFontWeight(75);
    if (badge.isNull())
        counter->setEnablingPredicate([](const OrvRenderOption &, const QModelIndex &) { return false; });
    render->addItem(counter);
}

void initSeparatorTextRender(OrvItemRender *render)
{
    Renders::addSingleline(render, QStringLiteral("separator"), Qt::DisplayRole, "fontSize", 0);
    // A long heading ends in "…" at the row's edge, not mid-letter.
    if (auto *separator = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("separator"))))
        separator->setTextElidingEnabled(true);
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}
