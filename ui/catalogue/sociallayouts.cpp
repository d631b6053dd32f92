#include "catalogue/sociallayouts.h"

#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QAbstractItemModel>
#include <QtCore/QModelIndex>
#include <QtGui/QFontMetrics>

namespace {

enum SocialLayoutRole {
    SocialRoleAuthor = 0,
    SocialRoleAvatar = 1,
    SocialRoleText = 32,
    SocialRoleAttachedImage = 33,
    SocialRoleNetworkIcon = 40,
    ContactRoleNetworkIcon = 34,
    WeatherRolePicture = 1,
    WeatherRoleDay = 33,
    WeatherRoleTemperature = 36,
    WeatherRolePressure = 39,
    WeatherRoleWind = 43,
    WeatherRoleWindDirection = 44,
    WeatherRoleHumidity = 46,
    CurrencyRoleChangePicture = 1,
    CurrencyRoleDate = 36,
    CurrencyRoleRate = 38,
    CurrencyRoleChange = 40,
    UploadRoleName = 0,
    UploadRoleSize = 2,
    UploadRoleTime = 3,
    UploadRoleProgress = 11,
    UploadRolePicture = 12,
    UploadRoleState = 15,
    UploadRoleLocalDisk = 18
};

OrvTextRenderItem *socialLayoutLine(OrvItemRender *render, const char *name, int role, const char *fontSizeProperty,
                                    QPalette::ColorRole colorRole = QPalette::WindowText)
{
    OrvTextRenderItem *item = OrvTextRenderItem::createSinglelineItem(role, 0, colorRole);
    if (fontSizeProperty)
        item->setFontSize(propertyAsInt(render, fontSizeProperty));
    render->addItem(QLatin1String(name), item);
    return item;
}

OrvImageRenderItem *socialLayoutImage(OrvItemRender *render, const char *name, int role, const char *sizeProperty)
{
    auto *image = new OrvImageRenderItem(role);
    if (sizeProperty)
        image->setSize(propertyAsSize(render, sizeProperty));
    render->addItem(QLatin1String(name), image);
    return image;
}

void socialLayoutMoveToOrigin(OrvItemRender *render, const char *name)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->moveTopLeft(0, 0);
}

// Whether a row of the list draws its mark: the first hundred rows are
// looked at, where a long list shows whether it has marks.
bool socialLayoutListHasMarks(const OrvImageRenderItem *mark, const OrvRenderOption &option)
{
    const QAbstractItemModel *model = option.index.model();
    if (!model)
        return false;
    const QModelIndex parent = option.index.parent();
    const int rows = qMin(model->rowCount(parent), 100);
    for (int row = 0; row < rows; ++row) {
        if (mark->itemImage(option, model->index(row, option.index.column(), parent)))
            return true;
    }
    return false;
}

void socialLayoutTextDependsOnIndex(OrvItemRender *render)
{
    if (OrvRenderItem *text = render->item(QStringLiteral("text")))
        text->setBoundingRectDependsOnIndex(true);
}

bool socialLayoutIsOpenedPost(const OrvRenderOption &, const QModelIndex &index)
{
    return index.isValid() && index.row() == 0;
}

} // namespace

void initBaseSocialRender(OrvItemRender *render, QPalette::ColorRole colorRole, int lineCount)
{
    OrvTextRenderItem *author = OrvTextRenderItem::createSinglelineItem(SocialRoleAuthor, 0, colorRole);
    author->setFontWeight(75);
    // A long name ends in an ellipsis at the row's edge.
    author->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("author"), author);
    auto *text = new OrvTextRenderItem(SocialRoleText, Qt::TextWordWrap, colorRole);
    // A text longer than its lines ends in an ellipsis on the last one.
    if (lineCount > 0) {
        text->setLineCount(lineCount);
        text->setTextElidingEnabled(true);
    }
    render->addItem(QStringLiteral("text"), text);
    auto *logo = new OrvImageRenderItem(SocialRoleAvatar);
    logo->setAspectRatioMode(Qt::KeepAspectRatio);
    logo->setAlignment(Qt::AlignCenter);
    // An author without a picture of its own shows a person, not a gap.
    logo->setPlaceHolder(propertyAsString(render, "avatarPlaceHolder"));
    render->addItem(QStringLiteral("logo"), logo);
}

void addNetworkIconAndPrepareSocialPostRender(OrvItemRender *render)
{
    render->addItem(QStringLiteral("network_icon"), new OrvImageRenderItem(SocialRoleNetworkIcon));
    initGeometryOfSocialPostRender(render);
    render->setLayoutFunction(relayoutSocialPostRender);
    // Posts with and without a network's mark place their authors apart.
    render->setRelayoutBeforePaint(true);
}

void initGeometryOfSocialPostRender(OrvItemRender *render)
{
    if (OrvRenderItem *icon = render->item(QStringLiteral("network_icon")))
        icon->setSize(propertyAsSize(render, "networkIconSize"));
    if (OrvRenderItem *logo = render->item(QStringLiteral("logo")))
        logo->setRect(QRect(QPoint(0, 0), propertyAsSize(render, "logoSize")));
}

void relayoutSocialPostRender(OrvItemRender *render, const OrvRenderOption &option)
{
    Renders::moveItem(QStringLiteral("network_icon"), Renders::After, QStringLiteral("logo"), render, option, "imageSpacing");
    // A network without a mark (the operator's own) leaves no gap before
    // its author: the name starts where the mark would stand.
    if (option.index.data(SocialRoleNetworkIcon).toString().isEmpty())
        Renders::moveItem(QStringLiteral("author"), Renders::After, QStringLiteral("logo"), render, option, "imageSpacing");
    else
        Renders::moveItem(QStringLiteral("author"), Renders::After, QStringLiteral("network_icon"), render, option,
                          "networkIconSpacing");
    Renders::moveItem(QStringLiteral("text"), Renders::Below, QStringLiteral("network_icon"), render, option, "textSpacing");
    // The author and the text end short of the focus bar's right end.
    CatalogueLayouts::endInTextRoom(render, option, {"author", "text"});
}

void initShortPostRender(OrvItemRender *render)
{
    initBaseSocialRender(render, QPalette::WindowText, propertyAsInt(render, "textLineCount"));
    addNetworkIconAndPrepareSocialPostRender(render);
}

void initOpenedPostRender(OrvItemRender *render)
{
    initBaseSocialRender(render, QPalette::WindowText, -1);
    socialLayoutTextDependsOnIndex(render);
    addNetworkIconAndPrepareSocialPostRender(render);
    OrvImageRenderItem *image = socialLayoutImage(render, "image", SocialRoleAttachedImage, "attachedImageSize");
    image->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setBoundingRectDependsOnIndex(true);
    render->setLayoutFunction(relayoutOpenedPostRender);
}

void relayoutOpenedPostRender(OrvItemRender *render, const OrvRenderOption &option)
{
    relayoutSocialPostRender(render, option);
    Renders::moveItem(QStringLiteral("image"), Renders::Below, QStringLiteral("text"), render, option, "attachedImageSpacing");
}

void initCommentRender(OrvItemRender *render)
{
    // Comments are set apart from the post in the lighter grey, still readable.
    initBaseSocialRender(render, QPalette::Midlight, -1);
    socialLayoutTextDependsOnIndex(render);
    // A comment longer than its row ends in "…" on the last line it has.
    if (auto *text = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("text"))))
        text->setTextElidingEnabled(true);
    initGeometryOfCommentRender(render);
    render->setLayoutFunction(relayoutCommentRender);
}

void initGeometryOfCommentRender(OrvItemRender *render)
{
    // Comments stand indented under the post.
    if (OrvRenderItem *logo = render->item(QStringLiteral("logo")))
        logo->setRect(QRect(QPoint(propertyAsInt(render, "indentation"), 0), propertyAsSize(render, "logoSize")));
}

void relayoutCommentRender(OrvItemRender *render, const OrvRenderOption &option)
{
    Renders::moveItem(QStringLiteral("author"), Renders::After, QStringLiteral("logo"), render, option, "imageSpacing");
    Renders::moveItem(QStringLiteral("text"), Renders::Below, QStringLiteral("author"), render, option, "textSpacing");
    CatalogueLayouts::endInTextRoom(render, option, {"author", "text"});
    // As many whole lines as the row holds under the author.
    if (auto *text = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("text")))) {
        const int line = qMax(1, QFontMetrics(option.font).lineSpacing());
        const QRect room = CatalogueLayouts::textRoom(render, option);
        text->setLineCount(qMax(1, (room.bottom() + 1 - text->rect().top()) / line));
    }
}

void initContactListRender(OrvItemRender *render)
{
    OrvImageRenderItem *avatar = socialLayoutImage(render, "image", SocialRoleAvatar, "imageSize");
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setAspectRatioMode(Qt::KeepAspectRatio);
    // A contact without a picture of its own shows a person, not a gap.
    avatar->setPlaceHolder(propertyAsString(render, "avatarPlaceHolder"));
    // The name runs to the row's text margin: a long one ends in an ellipsis.
    socialLayoutLine(render, "name", SocialRoleAuthor, nullptr)->setTextElidingEnabled(true);
    socialLayoutImage(render, "network_icon", ContactRoleNetworkIcon, "networkIconSize");
    // Whether the names keep a column for the marks depends on the list.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutContactListRender);
}

void relayoutContactListRender(OrvItemRender *render, const OrvRenderOption &option)
{
    socialLayoutMoveToOrigin(render, "image");
    Renders::moveItem(QStringLiteral("network_icon"), Renders::After, QStringLiteral("image"), render, option, "imageSpacing");
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("network_icon"), render, option,
                      "networkIconSpacing");
    // A long name ends short of the focus bar's right end, by the style's margin.
    CatalogueLayouts::endInTextRoom(render, option, {"name"});
    // Names stand in a column after the network marks; a list without a
    // mark keeps no column for them, its names start after the pictures.
    const auto *mark = dynamic_cast<const OrvImageRenderItem *>(render->item(QStringLiteral("network_icon")));
    if (mark && option.index.isValid() && !socialLayoutListHasMarks(mark, option)) {
        Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("image"), render, option, "imageSpacing");
        CatalogueLayouts::endInTextRoom(render, option, {"name"});
    }
    // The network mark and the name stand in the middle of the avatar's
    // height, not at the top of the row's bar.
    const OrvRenderItem *avatar = render->item(QStringLiteral("image"));
    if (!avatar)
        return;
    const QRect beside = avatar->rect();
    for (const char *name : {"network_icon", "name"}) {
        OrvRenderItem *item = render->item(QLatin1String(name));
        if (!item)
            continue;
        const QRect bounds = item->boundingRect(option).translated(-option.rect.topLeft());
        item->moveTopLeft(item->rect().left(), beside.top() + (beside.height() - bounds.height()) / 2);
    }
}

void initWeatherRender(OrvItemRender *render)
{
    // A sky the style has no picture for shows the placeholder in the icon's place.
    socialLayoutImage(render, "weather-icon", WeatherRolePicture, nullptr)
        ->setPlaceHolder(propertyAsString(render, "weatherIconPlaceHolder"));
    socialLayoutLine(render, "date", WeatherRoleDay, "largeFontSize");
    socialLayoutLine(render, "temperature-range", WeatherRoleTemperature, "largeFontSize");
    const int paramsSpacing = propertyAsInt(render, "paramsSpacing");
    // The values take the style's size (the window's font without one); a
    // value the row has no room left for ends in an ellipsis at its edge.
    const int paramsFontSize = propertyAsInt(render, "paramsFontSize");
    const auto param = [paramsFontSize](int role) {
        OrvTextRenderItem *text = OrvTextRenderItem::createSinglelineItem(role, 0, QPalette::WindowText);
        text->setFontSize(paramsFontSize);
        text->setTextElidingEnabled(true);
        return text;
    };
    auto *params = new OrvRenderLinearLayout;
    params->setSpacing(propertyAsInt(render, "smallIconSpacing"));
    params->add(new OrvImageDecorator(CatalogueLayouts::stylePix("weather/") + QStringLiteral("weather_pressure.png")));
    params->add(param(WeatherRolePressure));
    params->addItemSpacing(paramsSpacing);
    auto *wind = new OrvImageRenderItem(WeatherRoleWindDirection);
    wind->setSize(propertyAsSize(render, "smallIconSize"));
    params->add(wind);
    params->add(param(WeatherRoleWind));
    params->addItemSpacing(paramsSpacing);
    params->add(new OrvImageDecorator(CatalogueLayouts::stylePix("weather/") + QStringLiteral("weather_humidity.png")));
    params->add(param(WeatherRoleHumidity));
    render->addItem(QStringLiteral("pressure-wind-humidity"), params);
    initGeometryOfWeatherRender(render);
    render->setLayoutFunction(relayoutWeatherRender);
}

void initGeometryOfWeatherRender(OrvItemRender *render)
{
    if (OrvRenderItem *icon = render->item(QStringLiteral("weather-icon")))
        icon->setRect(QRect(QPoint(0, 0), propertyAsSize(render, "bigIconSize")));
}

void relayoutWeatherRender(OrvItemRender *render, const OrvRenderOption &option)
{
    Renders::moveItem(QStringLiteral("date"), Renders::After, QStringLiteral("weather-icon"), render, option, "bigIconSpacing");
    Renders::moveItem(QStringLiteral("temperature-range"), Renders::Below, QStringLiteral("date"), render, option, 0);
    Renders::moveItem(QStringLiteral("pressure-wind-humidity"), Renders::Below, QStringLiteral("temperature-range"), render,
                      option, 0);
    // A sky that ends above the values leaves them the row's whole width.
    const OrvRenderItem *icon = render->item(QStringLiteral("weather-icon"));
    OrvRenderItem *params = render->item(QStringLiteral("pressure-wind-humidity"));
    if (icon && params && !icon->rect().isEmpty() && icon->rect().bottom() < params->rect().top())
        params->moveTopLeft(icon->rect().left(), params->rect().top());
}

void initCurrencyRender(OrvItemRender *render)
{
    socialLayoutImage(render, "diff-icon", CurrencyRoleChangePicture, "diffIconSize");
    socialLayoutLine(render, "date", CurrencyRoleDate, "largeFontSize");
    socialLayoutLine(render, "rate", CurrencyRoleRate, "largeFontSize");
    socialLayoutLine(render, "diff", CurrencyRoleChange, nullptr, QPalette::Midlight);
    render->setLayoutFunction(relayoutCurrencyRender);
}

void relayoutCurrencyRender(OrvItemRender *render, const OrvRenderOption &option)
{
    socialLayoutMoveToOrigin(render, "diff-icon");
    Renders::moveItem(QStringLiteral("date"), Renders::After, QStringLiteral("diff-icon"), render, option, "diffIconSpacing");
    Renders::moveItem(QStringLiteral("rate"), Renders::Below, QStringLiteral("date"), render, option, 0);
    Renders::moveItem(QStringLiteral("diff"), Renders::Below, QStringLiteral("rate"), render, option, 0);
}

void initUGCRender(OrvItemRender *render)
{
    // Every line ends in an ellipsis where the row is narrow.
    OrvTextRenderItem *date = socialLayoutLine(render, "date", UploadRoleTime, "normalFontSize");
    date->setDateTimeFormat(QStringLiteral("dd.MM.yyyy"));
    date->setTextElidingEnabled(true);
    socialLayoutLine(render, "size", UploadRoleSize, "normalFontSize")->setTextElidingEnabled(true);
    socialLayoutLine(render, "name", UploadRoleName, "largeFontSize")->setTextElidingEnabled(true);
    auto *sizeLabel = new OrvStaticTextRenderItem(QCoreApplication::translate("UGC", "FILE_SIZE:"), 0, QPalette::Mid);
    sizeLabel->setLineCount(1);
    sizeLabel->setFontSize(propertyAsInt(render, "normalFontSize"));
    sizeLabel->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("size-label"), sizeLabel);
    OrvImageRenderItem *icon = socialLayoutImage(render, "icon", UploadRolePicture, "iconSize");
    icon->setPlaceHolder(propertyAsString(render, "movieCoverPlaceHolder"));
    socialLayoutLine(render, "second-label", UploadRoleState, "normalFontSize", QPalette::Mid)->setTextElidingEnabled(true);
    addProgressItem(render, UploadRoleProgress, QPalette::Button);
    Renders::addImageDecorator(render, QStringLiteral("hdd-icon"), UploadRoleLocalDisk, true,
                               CatalogueLayouts::stylePix("files/HDD_icon.png"));
    initGeometryOfUGCRender(render);
    render->setLayoutFunction(relayoutUGCRender);
}

void initGeometryOfUGCRender(OrvItemRender *render)
{
    if (OrvRenderItem *disk = render->item(QStringLiteral("hdd-icon")))
        disk->moveTopLeft(propertyAsPoint(render, "hddIconPos"));
}

void relayoutUGCRender(OrvItemRender *render, const OrvRenderOption &option)
{
    socialLayoutMoveToOrigin(render, "icon");
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("icon"), render, option, "iconSpacing");
    Renders::moveItem(QStringLiteral("size-label"), Renders::Below, QStringLiteral("name"), render, option, "textSpacing");
    Renders::moveItem(QStringLiteral("size"), Renders::Below, QStringLiteral("size-label"), render, option, "textSpacing");
    Renders::moveItem(QStringLiteral("second-label"), Renders::Below, QStringLiteral("size"), render, option, "textSpacing");
    // The date and the bar share one place: a file has at most one of them.
    Renders::moveItem(QStringLiteral("date"), Renders::Below, QStringLiteral("second-label"), render, option, "textSpacing");
    Renders::moveItem(QStringLiteral("progress"), Renders::Below, QStringLiteral("second-label"), render, option, "textSpacing");
}

OrvCompoundRender *createRenderForPostWithComments(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->setObjectName(QStringLiteral("RenderForPostWithComments"));
    compound->addConditionalRender(socialLayoutIsOpenedPost,
                                   Renders::createRender(compound, initOpenedPostRender, QStringLiteral("OpenedPostRender")));
    compound->setDefaultRender(Renders::createRender(compound, initCommentRender, QStringLiteral("CommentRender")));
    return compound;
}
