#include "catalogue/servicelayouts.h"

#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>

#include <utility>

namespace {

enum ServiceLayoutRole {
    ServiceRoleName = 0,
    ServiceRoleIcon = 1,
    ServiceRoleDescription = 33,
    ServiceRolePricePeriod = 36,
    ServiceRolePrice = 38,
    ServiceRoleActive = 39,
    ServiceRoleLogo = 44,
    ServiceRoleUsedSpace = 49,
    ServiceRoleAvailableSpace = 50,
    PurchaseRolePrice = 34,
    PurchaseRoleTime = 35,
    PurchaseRoleDonee = 36,
    PurchaseRoleCardIcon = 38,
    PromoRolePicture = 33,
    PromoRoleTime = 34,
    PromoRoleDescription = 44,
    ScreenSaverRoleChannelLogo = 34,
    BillRoleAmount = 532
};

OrvTextRenderItem *serviceLayoutLine(OrvItemRender *render, const char *name, int role, int flags = 0,
                                     QPalette::ColorRole colorRole = QPalette::WindowText)
{
    OrvTextRenderItem *item = OrvTextRenderItem::createSinglelineItem(role, flags, colorRole);
    render->addItem(QLatin1String(name), item);
    return item;
}

void serviceLayoutMove(OrvItemRender *render, const char *name, const QPoint &topLeft)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->moveTopLeft(topLeft);
}

QRect serviceLayoutRectProperty(const QObject *object, const char *name)
{
    const QVariant value = object->property(name);
    return value.canConvert<QRect>() ? value.toRect() : QRect();
}

// The lowest quarter of a promotion card of the render's present size.
QRect serviceLayoutPromoBand(const OrvItemRender *render)
{
    const int width = render->size().width();
    const int height = render->size().height();
    return QRect(QPoint(0, height - height / 4), QPoint(width - 1, height - 1));
}

// An item of the caption band that keeps to the poster's width where the
// poster, kept in shape, is narrower than the card: the band and the name sit
// under the picture instead of spanning the empty sides. The band widens
// again, centred on the poster, as far as the caption needs: a long name is
// cut only where the card ends.
template<typename Item> class PosterWideItem : public Item
{
public:
    template<typename... Args>
    explicit PosterWideItem(const OrvImageRenderItem *poster, Args &&...args)
        : Item(std::forward<Args>(args)...)
        , m_poster(poster)
    { }

    // The caption whose text the band makes room for, with the caption's
    // left and right margins together.
    void setCaption(const OrvTextRenderItem *caption, int sideMargins)
    {
        m_caption = caption;
        m_captionSideMargins = sideMargins;
    }

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        QImage *image = m_poster->itemImage(option, index);
        const QRect picture = image ? m_poster->imageRect(option, image) : QRect();
        const QRect slot = paintRenderRect(option.rect, m_poster->rect());
        const int needed = m_caption ? m_caption->sizeHint(option, index).width() + m_captionSideMargins : 0;
        const int width = qMin(slot.width(), qMax(picture.width(), needed));
        if (picture.isEmpty() || width >= slot.width()) {
            Item::paint(painter, option, index);
            return;
        }
        const int left = qBound(slot.left(), picture.left() - (width - picture.width()) / 2, slot.right() - width + 1);
        // The item's own rectangle, narrowed by the band's side gaps for
        // this paint only: the card's other posters may be wide.
        auto *self = const_cast<PosterWideItem *>(this);
        const QRect full = Item::rect();
        QRect narrowed = full;
        narrowed.setLeft(full.left() + left - slot.left());
        narrowed.setRight(full.right() - (slot.right() - (left + width - 1)));
        self->setRect(narrowed);
        Item::paint(painter, option, index);
        self->setRect(full);
    }

private:
    const OrvImageRenderItem *m_poster;
    const OrvTextRenderItem *m_caption = nullptr;
    int m_captionSideMargins = 0;
};

// The band's one line of caption in the band's middle: a line item keeps to
// the top of its place.
void relayoutPromoBandCaption(OrvItemRender *render, const OrvRenderOption &option)
{
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (!name)
        return;
    const QRect room = contentsRect(serviceLayoutPromoBand(render), propertyAsMargins(render, "textMargins"));
    const int line = name->sizeHint(option, QModelIndex()).height();
    if (line > 0 && line < room.height())
        name->setRect(QRect(room.left(), room.top() + (room.height() - line) / 2, room.width(), line));
    else
        name->setRect(room);
}

// The upper-case name on the band, the band's colours given; with a poster,
// the band keeps to the poster's width.
void serviceLayoutAddPromoBand(OrvItemRender *render, QPalette::ColorRole outline, QPalette::ColorRole filling,
                               const OrvImageRenderItem *poster = nullptr)
{
    const QRect band = serviceLayoutPromoBand(render);
    auto *decorator = new OrvRectDecorator(band, outline, filling);
    OrvTextRenderItem *name = nullptr;
    if (poster) {
        const OrvMargins margins = propertyAsMargins(render, "textMargins");
        auto *strip = new PosterWideItem<OrvDecoratorAdapter>(poster, decorator);
        strip->setRect(band);
        render->addItem(QString(), strip);
        auto *caption = new PosterWideItem<OrvTextRenderItem>(poster, ServiceRoleName, Qt::AlignVCenter, QPalette::WindowText);
        caption->setLineCount(1);
        render->addItem(QStringLiteral("name"), caption);
        strip->setCaption(caption, margins.left + margins.right);
        caption->setCaption(caption, margins.left + margins.right);
        name = caption;
    } else {
        CatalogueLayouts::addDecoratorOver(render, QString(), decorator, band);
        name = serviceLayoutLine(render, "name", ServiceRoleName, Qt::AlignVCenter);
    }
    name->setRect(contentsRect(band, propertyAsMargins(render, "textMargins")));
    name->setUppercase(true);
    // A long name ends in an ellipsis; where it scrolls, it scrolls whole.
    name->setTextElidingEnabled(true);
    // The line's height comes with the font the view paints in.
    render->setLayoutFunction(relayoutPromoBandCaption);
    render->setRelayoutBeforePaint(true);
}

} // namespace

OrvImageRenderItem *addPromoImage(OrvItemRender *render, int role)
{
    auto *image = new OrvImageRenderItem(role, QRect(QPoint(0, 0), render->size()));
    image->setPlaceHolder(propertyAsString(render, "placeHolder"));
    render->addImageItem(QStringLiteral("image"), image);
    return image;
}

void initServiceRender(OrvItemRender *render)
{
    // Long texts end in an ellipsis, also beside an open card. A list with
    // room for them (one way of paying) gives the name more lines.
    const int nameLines = propertyAsInt(render, "nameLineCount");
    OrvTextRenderItem *name = serviceLayoutLine(render, "name", ServiceRoleName, nameLines > 1 ? Qt::TextWordWrap : 0);
    // A name shorter than its lines takes only those it needs.
    if (nameLines > 1) {
        name->setLineCount(nameLines);
        name->setBoundingRectDependsOnIndex(true);
    }
    name->setFontWeight(75);
    name->setTextElidingEnabled(true);
    // Prices and times are secondary, in the lighter grey that stays readable on the dark rows.
    serviceLayoutLine(render, "price", ServiceRolePrice, 0, QPalette::Midlight)->setTextElidingEnabled(true);
    auto *description = new OrvTextRenderItem(ServiceRoleDescription, Qt::TextWordWrap, QPalette::WindowText);
    description->setLineCount(propertyAsInt(render, "descriptionLineCount"));
    description->setTextElidingEnabled(true);
    // A short description takes the lines it needs, none without one.
    description->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("description"), description);
    render->addImageItem(QStringLiteral("image"), new OrvImageRenderItem(ServiceRoleIcon));
    Renders::addImageDecorator(render, QStringLiteral("active-indicator-icon"), ServiceRoleActive, true,
                               CatalogueLayouts::stylePix("services/active_service.png"));
    // Where the description stands depends on the row's price; only an
    // active service's lines make room for its mark.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutServiceRender);
}

void relayoutServiceRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The icon and the texts inside the row's side margins; the active
    // service's mark at the row's end, at its styled top and size, and the
    // name ending before it.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->setRect(QRect(QPoint(room.left(), 0), propertyAsSize(render, "imageSize")));
    // The active mark ends the row inside its margin, however wide the list
    // is; an active service's lines beside it end before it, so a long name
    // elides short of it.
    const QSize markSize = propertyAsSize(render, "activeIndicatorSize");
    const QRect mark = markSize.isEmpty() ? QRect()
                                          : QRect(QPoint(qMax(room.left(), room.right() + 1 - markSize.width()),
                                                         propertyAsInt(render, "activeIndicatorTop")),
                                                  markSize);
    if (OrvRenderItem *active = render->item(QStringLiteral("active-indicator-icon")))
        active->setRect(mark);
    const bool isActive = option.index.isValid() && option.index.data(ServiceRoleActive).toBool();
    const int textRight = isActive && !mark.isEmpty() ? mark.left() - propertyAsInt(render, "imageSpacing") : room.right() + 1;
    const auto fit = [render, &room, &mark, textRight](const char *name) {
        OrvRenderItem *item = render->item(QLatin1String(name));
        if (!item)
            return;
        const bool beside = !mark.isEmpty() && item->rect().top() <= mark.bottom();
        item->setWidth(qMax(1, (beside ? textRight : room.right() + 1) - item->rect().left()));
    };
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("image"), render, option, "imageSpacing");
    fit("name");
    Renders::moveItem(QStringLiteral("price"), Renders::Below, QStringLiteral("name"), render, option, 0);
    fit("price");
    // A row without a price (a way of paying) has its description right under the name.
    const bool priced = !option.index.isValid() || !option.index.data(ServiceRolePrice).toString().isEmpty();
    Renders::moveItem(QStringLiteral("description"), Renders::Below, priced ? QStringLiteral("price") : QStringLiteral("name"),
                      render, option, 0);
    fit("description");
}

void initServiceDetailsRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = serviceLayoutLine(render, "name", ServiceRoleName, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    name->setFontWeight(75);
    name->setFontSize(propertyAsInt(render, "nameFontSize"));
    // A long name wraps onto the lines the style gives it, the room the card
    // has above its description, and ends there in an ellipsis.
    const int nameLines = propertyAsInt(render, "nameLineCount");
    name->setLineCount(nameLines > 0 ? nameLines : 3);
    name->setTextElidingEnabled(true);
    name->setBoundingRectDependsOnIndex(true);
    auto *image = new OrvImageRenderItem(ServiceRoleLogo, serviceLayoutRectProperty(render, "iconRect"));
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setBoundingRectDependsOnIndex(true);
    // A wide banner fills the box; a narrower logo starts where the name does.
    image->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    render->addImageItem(QStringLiteral("image"), image);
    render->setLayoutFunction(relayoutServiceDetailsRender);
}

void relayoutServiceDetailsRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The logo in its styled box at the card's top, the name under it across
    // the card's width: a long name keeps its lines, the logo its size.
    const QRect styled = serviceLayoutRectProperty(render, "iconRect");
    const int width = option.rect.width();
    const QRect logo(QPoint(0, styled.top()), QSize(qMin(styled.width(), width), styled.height()));
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->setRect(logo);
    const bool hasLogo = option.index.isValid() && !option.index.data(ServiceRoleLogo).toString().isEmpty();
    const int nameTop = hasLogo ? logo.bottom() + 1 + propertyAsInt(render, "iconSpacing") : 0;
    if (OrvRenderItem *name = render->item(QStringLiteral("name")))
        name->setRect(QRect(0, nameTop, width, 0));
}

void initServiceActionRender(OrvItemRender *render)
{
    serviceLayoutLine(render, "text", ServiceRoleName)->setTextElidingEnabled(true);
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

void initAccountBalanceListRender(OrvItemRender *render)
{
    serviceLayoutLine(render, "text", ServiceRoleName)->setTextElidingEnabled(true);
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

void initFileQuotaInfoRender(OrvItemRender *render)
{
    Renders::addSinglelineText(render, QStringLiteral("header"), QCoreApplication::translate("FileQuotaInfo", "QUOTA_STATE"),
                               "headerFontSize");
    serviceLayoutLine(render, "used-space", ServiceRoleUsedSpace);
    serviceLayoutLine(render, "avail-space", ServiceRoleAvailableSpace);
    render->setLayoutFunction(relayoutFileQuotaInfoRender);
}

void relayoutFileQuotaInfoRender(OrvItemRender *render, const OrvRenderOption &option)
{
    serviceLayoutMove(render, "header", QPoint(0, 0));
    Renders::moveItem(QStringLiteral("used-space"), Renders::Below, QStringLiteral("header"), render, option, "headerSpacing");
    Renders::moveItem(QStringLiteral("avail-space"), Renders::Below, QStringLiteral("used-space"), render, option, 0);
}

void initPurchaseHistoryRender(OrvItemRender *render)
{
    // A picture of other proportions than its square keeps its own, centred.
    auto *image = new OrvImageRenderItem(ServiceRoleIcon);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    render->addImageItem(QStringLiteral("image"), image);
    // A long purchase ends in an ellipsis; the current row scrolls it.
    serviceLayoutLine(render, "description", ServiceRoleName)->setTextElidingEnabled(true);
    auto *priceDate = new OrvRenderLinearLayout;
    priceDate->setSpacing(10);
    // On a narrow list the price line ends in an ellipsis at the row's edge.
    OrvTextRenderItem *price = OrvTextRenderItem::createSinglelineItem(PurchaseRolePrice, 0, QPalette::WindowText);
    price->setTextElidingEnabled(true);
    priceDate->add(price);
    // The bank card's picture is no taller than the price beside it.
    auto *card = new OrvImageRenderItem(PurchaseRoleCardIcon);
    card->setAspectRatioMode(Qt::KeepAspectRatio);
    card->setAlignment(Qt::AlignCenter);
    card->setIgnoreBoundingRect(true);
    priceDate->add(card);
    OrvTextRenderItem *time = OrvTextRenderItem::createSinglelineItem(PurchaseRoleTime, 0, QPalette::Midlight);
    time->setPattern(QStringLiteral("(%1)"));
    time->setDateTimeFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
    time->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("priceDate"), priceDate);
    // Where the list is too narrow for the price and the date together, the
    // style gives the date a line of its own under the price.
    if (render->property("dateOnOwnLine").toBool()) {
        time->setBoundingRectDependsOnIndex(true);
        render->addItem(QStringLiteral("date"), time);
    } else {
        priceDate->add(time);
    }
    // A purchase that was no gift keeps no empty line for its receiver.
    OrvTextRenderItem *donee = serviceLayoutLine(render, "donee", PurchaseRoleDonee);
    donee->setTextElidingEnabled(true);
    donee->setBoundingRectDependsOnIndex(true);
    Renders::addScrollAnimation(render, QStringLiteral("description"));
    render->setLayoutFunction(relayoutPurchaseHistoryRender);
}

void relayoutPurchaseHistoryRender(OrvItemRender *render, const OrvRenderOption &option)
{
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->setRect(QRect(QPoint(0, 0), propertyAsSize(render, "imageSize")));
    Renders::moveItem(QStringLiteral("description"), Renders::After, QStringLiteral("image"), render, option, "imageSpacing");
    // The bank card's picture, second on the price line, follows its styled size.
    if (auto *priceDate = dynamic_cast<OrvRenderLinearLayout *>(render->item(QStringLiteral("priceDate")))) {
        if (OrvRenderItem *card = priceDate->item(1))
            card->setSize(propertyAsSize(render, "cardIconSize"));
    }
    Renders::moveItem(QStringLiteral("priceDate"), Renders::Below, QStringLiteral("description"), render, option, 0);
    QString last = QStringLiteral("priceDate");
    if (render->item(QStringLiteral("date"))) {
        Renders::moveItem(QStringLiteral("date"), Renders::Below, last, render, option, 0);
        last = QStringLiteral("date");
    }
    Renders::moveItem(QStringLiteral("donee"), Renders::Below, last, render, option, 0);
}

void initBillRender(OrvItemRender *render)
{
    // The picture's path is joined as the bills screen has always named it.
    Renders::addImageDecorator(render, QStringLiteral("icon"),
                               QStringLiteral(":/style/pix/") + QStringLiteral("/bills/logo_zu.png"),
                               Qt::AlignLeft | Qt::AlignVCenter);
    // Beside an open bill's details a long title ends in an ellipsis.
    OrvTextRenderItem *name = serviceLayoutLine(render, "name", ServiceRoleName);
    name->moveTopLeft(propertyAsPoint(render, "nameTopLeft"));
    name->setTextElidingEnabled(true);
    OrvTextRenderItem *amount = serviceLayoutLine(render, "amount", BillRoleAmount);
    amount->moveTopLeft(propertyAsPoint(render, "amountTopLeft"));
    amount->setTextElidingEnabled(true);
}

void initPaymentCardRender(OrvItemRender *render)
{
    render->addItem(QStringLiteral("image"), new OrvImageRenderItem(ServiceRoleIcon));
    // A long way of paying goes on to a second line beside its picture and
    // ends in an ellipsis at the list's edge.
    OrvTextRenderItem *name = serviceLayoutLine(render, "name", ServiceRoleName, Qt::TextWordWrap);
    name->setTextElidingEnabled(true);
    name->setLineCount(2);
    // The name keeps to the middle of its row, one line or two: its box is
    // its text, laid out for each row.
    name->setBoundingRectDependsOnIndex(true);
    render->setRelayoutBeforePaint(true);
    initGeometryOfPaymentCardRender(render);
    render->setLayoutFunction(relayoutPaymentCardRender);
}

void initGeometryOfPaymentCardRender(OrvItemRender *render)
{
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->setSize(propertyAsSize(render, "imageSize"));
}

void relayoutPaymentCardRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The card and its name (a line or two) keep to the middle of the row.
    OrvRenderItem *image = render->item(QStringLiteral("image"));
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (!image || !name)
        return;
    const int height = option.rect.height();
    image->moveTopLeft(0, qMax(0, (height - image->size().height()) / 2));
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("image"), render, option, "nameSpacing");
    const int lines = name->boundingRect(option).height();
    name->moveTopLeft(name->rect().left(), qMax(0, (height - lines) / 2));
}

void initChannelPackagesRender(OrvItemRender *render)
{
    // A long name or price ends in an ellipsis at the list's edge.
    serviceLayoutLine(render, "name", ServiceRoleName)->setTextElidingEnabled(true);
    serviceLayoutLine(render, "price", ServiceRolePricePeriod, 0, QPalette::Midlight)->setTextElidingEnabled(true);
    // Where the name stands depends on the row's price.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutChannelPackagesRender);
}

void initRecommendedServicesRender(OrvItemRender *render)
{
    initChannelPackagesRender(render);
}

void relayoutChannelPackagesRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The name and the price under it keep to the middle of the row, inside
    // its text margins; a name without a price stands there alone.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    const bool priced = option.index.isValid() && !option.index.data(ServiceRolePricePeriod).toString().isEmpty();
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    OrvRenderItem *price = render->item(QStringLiteral("price"));
    if (!name || !price)
        return;
    name->setRect(QRect(room.left(), 0, room.width(), 0));
    price->setRect(QRect(room.left(), 0, room.width(), 0));
    const int line = name->boundingRect(option).height();
    const int lines = priced ? line + price->boundingRect(option).height() : line;
    const int top = room.top() + qMax(0, (room.height() - lines) / 2);
    name->moveTopLeft(room.left(), top);
    price->moveTopLeft(room.left(), top + line);
}

void initSubscriptionOptionRender(OrvItemRender *render)
{
    auto *icon = new OrvImageRenderItem(ServiceRoleIcon);
    icon->setSize(propertyAsSize(render, "iconSize"));
    render->addImageItem(QStringLiteral("icon"), icon);
    OrvTextRenderItem *text = serviceLayoutLine(render, "text", ServiceRoleName);
    text->moveTopLeft(propertyAsPoint(render, "textTopleft"));
    // A long option ends in an ellipsis at the selector's edge.
    text->setTextElidingEnabled(true);
    render->setLayoutFunction(relayoutSubscriptionOptionRender);
}

void relayoutSubscriptionOptionRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The row is as high as its line with the style's inset above and below
    // it, and at least as high as an icon; the line keeps to its middle. An
    // option with an icon starts its text after the icon.
    OrvRenderItem *icon = render->item(QStringLiteral("icon"));
    OrvRenderItem *text = render->item(QStringLiteral("text"));
    if (!icon || !text)
        return;
    const QPoint inset = propertyAsPoint(render, "textTopleft");
    const QSize iconSize = propertyAsSize(render, "iconSize");
    const bool pictured = option.index.isValid() && !option.index.data(ServiceRoleIcon).toString().isEmpty();
    const int left = pictured ? iconSize.width() + inset.x() : inset.x();
    text->setRect(QRect(left, 0, qMax(0, option.rect.width() - left - inset.x()), 0));
    const int line = text->boundingRect(option).height();
    const int height = qMax(iconSize.height(), line + 2 * inset.y());
    text->setRect(QRect(left, (height - line) / 2, text->rect().width(), line));
    icon->setRect(QRect(QPoint(0, (height - iconSize.height()) / 2), iconSize));
    icon->setIgnoreBoundingRect(!pictured);
    render->setHeight(height);
}

void initMurlaLogoutRender(OrvItemRender *render)
{
    render->addItem(QStringLiteral("name"),
                    new OrvTextRenderItem(ServiceRoleName, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText));
    render->setLayoutFunction(relayoutMurlaLogoutRender);
}

void relayoutMurlaLogoutRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect page(QPoint(0, 0), QPoint(option.rect.width() - 1, render->height() - 1));
    if (OrvRenderItem *name = render->item(QStringLiteral("name")))
        name->setRect(contentsRect(page, propertyAsMargins(render, "margins")));
}

void initPopupBannerRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = serviceLayoutLine(render, "name", ServiceRoleName, Qt::AlignHCenter | Qt::TextWordWrap);
    name->setFontWeight(75);
    name->setFontSize(propertyAsInt(render, "nameFontSize"));
    name->setUppercase(true);
    // A title wider than the banner wraps onto the lines the style gives it
    // and ends in "…" only on the last of them.
    name->setTextElidingEnabled(true);
    auto *image = new OrvImageRenderItem(ServiceRoleIcon);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    render->addImageItem(QStringLiteral("image"), image);
    Renders::addScrollAnimation(render, QStringLiteral("name"));
    render->setLayoutFunction(relayoutPopupBannerRender);
}

void relayoutPopupBannerRender(OrvItemRender *render, const OrvRenderOption &option)
{
    auto *name = static_cast<OrvTextRenderItem *>(render->item(QStringLiteral("name")));
    OrvRenderItem *image = render->item(QStringLiteral("image"));
    if (!name || !image)
        return;
    // The title takes as many of its lines as its words need, so a short one
    // leaves no empty band above the picture.
    const int styledLines = propertyAsInt(render, "nameLineCount");
    const int maxLines = styledLines > 0 ? styledLines : 2;
    name->setLineCount(1);
    const int line = qMax(1, name->boundingRect(option).height());
    name->setLineCount(maxLines);
    const int needed = name->sizeHint(option, option.index).height();
    name->setLineCount(qBound(1, (needed + line / 2) / line, maxLines));
    // The picture keeps the style's gap below the title's last line.
    const int titleBottom = name->boundingRect(option).bottom() - option.rect.top();
    const int gap = qMax(0, propertyAsInt(render, "imageSpacing"));
    QRect picture(QPoint(0, titleBottom + 1 + gap), propertyAsSize(render, "imageSize"));
    const QRect row(0, 0, option.rect.width(), option.rect.height());
    picture = alignedRect(picture, row, Qt::AlignHCenter);
    image->setRect(picture);
    // The picture as drawn, once at hand: one of other proportions than its
    // place leaves no empty bands above and below it, so the offer's text
    // follows it closely.
    auto *banner = dynamic_cast<OrvImageRenderItem *>(image);
    const QImage *shown = banner && option.index.isValid() ? banner->itemImage(option, option.index) : nullptr;
    if (shown && !shown->isNull()) {
        QSize size = shown->size();
        if (size.width() > picture.width() || size.height() > picture.height())
            size.scale(picture.size(), Qt::KeepAspectRatio);
        image->setRect(alignedRect(QRect(picture.topLeft(), size), row, Qt::AlignHCenter));
    }
}

void initPromoBandRender(OrvItemRender *render)
{
    // A film's poster is tall: it keeps its shape in the wide slot, above
    // the caption band, which would hide its foot.
    OrvImageRenderItem *image = addPromoImage(render, PromoRolePicture);
    const QRect band = serviceLayoutPromoBand(render);
    image->setRect(QRect(0, 0, band.width(), band.top()));
    image->setCacheIndex(1);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    serviceLayoutAddPromoBand(render, QPalette::Highlight, QPalette::Base, image);
    static_cast<OrvTextRenderItem *>(render->item(QStringLiteral("name")))->setFontSize(propertyAsInt(render, "nameFontSize"));
}

void initPromoRender(OrvItemRender *render)
{
    serviceLayoutAddPromoBand(render, QPalette::Dark, QPalette::Dark);
    Renders::addScrollAnimation(render, QStringLiteral("name"));
}

void initScreenSaverRender(OrvItemRender *render)
{
    // The picture keeps above the caption band, which would hide its foot.
    const QRect band = serviceLayoutPromoBand(render);
    auto *image = new OrvImageRenderItem(ServiceRoleIcon, QRect(0, 0, band.width(), band.top()));
    image->setPlaceholder(createPlaceholderDecorator(render, "placeholder"));
    // A wide banner keeps its shape in the slot.
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    render->addItem(QStringLiteral("image"), image);
    initPromoRender(render);
    auto *logo = new OrvImageRenderItem(ScreenSaverRoleChannelLogo);
    logo->setSize(propertyAsSize(render, "channelIconSize"));
    render->addImageItem(QStringLiteral("content-logo"), logo);
}

void initPromoInfoRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = serviceLayoutLine(render, "name", ServiceRoleName);
    name->setUppercase(true);
    name->setFontWeight(75);
    // A long name ends in an ellipsis at its field's edge; it scrolls whole.
    name->setTextElidingEnabled(true);
    serviceLayoutLine(render, "time", PromoRoleTime);
    // The description wraps at its words beside the name, over three lines.
    auto *description = new OrvTextRenderItem(PromoRoleDescription, Qt::TextWordWrap, QPalette::WindowText);
    description->setLineCount(3);
    description->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("description"), description);
    Renders::addScrollAnimation(render, QStringLiteral("name"));
    // The name's field depends on the row's description.
    render->setRelayoutBeforePaint(true);
}

void relayoutPromoInfoRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The name and its time in a field of their own, the description beside
    // them to the row's end, all inside the row's text margins. Without a
    // description the name and the time take the row's whole width.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    const bool described = !option.index.isValid() || !option.index.data(PromoRoleDescription).toString().isEmpty();
    const int width = described ? qMin(propertyAsInt(render, "nameFieldWidth"), room.width()) : room.width();
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (!name)
        return;
    name->setRect(QRect(room.left(), room.top(), width, 0));
    if (OrvRenderItem *time = render->item(QStringLiteral("time")))
        time->setRect(QRect(room.left(), name->boundingRect(option).bottom() + 1 - option.rect.top(), width, 0));
    if (OrvRenderItem *description = render->item(QStringLiteral("description"))) {
        const int left = room.left() + width + propertyAsInt(render, "descriptionSpacing");
        description->setRect(QRect(left, room.top(), qMax(0, room.right() - left + 1), 0));
    }
}

OrvCompoundRender *createPurchaseHistoryRender(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->addConditionalRender(isDisabledItem, Renders::createRender(compound, initDateSeparatorRender,
                                                                         QStringLiteral("PurchaseHistorySeparatorRender")));
    compound->setDefaultRender(
        Renders::createRender(compound, initPurchaseHistoryRender, QStringLiteral("PurchaseHistoryRender")));
    return compound;
}

OrvItemRender *createBillRender(QObject *parent)
{
    return Renders::createRender(parent, initBillRender, QStringLiteral("BillRender"));
}
