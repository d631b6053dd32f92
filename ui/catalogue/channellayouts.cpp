#include "catalogue/channellayouts.h"

#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtGui/QFontMetrics>

namespace {
const QString kChannelLayoutsName = QStringLiteral("name");

QRect channelLayoutsIconBackground(const OrvItemRender *render)
{
    return render->property("iconBackgroundRect").toRect();
}

void channelLayoutsSetRect(OrvItemRender *render, const char *name, const QRect &rect)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->setRect(rect);
}

void channelLayoutsSetWidth(OrvItemRender *render, const char *name, int width)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->setWidth(width);
}

void channelLayoutsMoveTo(OrvItemRender *render, const char *name, int x, int y)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->moveTopLeft(x, y);
}

OrvTextRenderItem *channelLayoutsLine(int role, int flags, QPalette::ColorRole colorRole = QPalette::WindowText)
{
    return OrvTextRenderItem::createSinglelineItem(role, flags, colorRole);
}
} // namespace

void initChannelListRender(OrvItemRender *render)
{
    render->addItem(QStringLiteral("number"), channelLayoutsLine(10002, Qt::AlignVCenter, QPalette::Mid));
    OrvTextRenderItem *name = channelLayoutsLine(10000, Qt::AlignVCenter);
    name->setUseAppearanceRoles(true);
    name->setTextElidingEnabled(true);
    render->addItem(kChannelLayoutsName, name);
    render->setLayoutFunction(relayoutChannelListRender);
}

void relayoutChannelListRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The number and the name inside the row's text margins.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    OrvRenderItem *number = render->item(QStringLiteral("number"));
    OrvRenderItem *name = render->item(kChannelLayoutsName);
    if (!number || !name)
        return;
    number->setRect(QRect(room.left(), 0, qMin(propertyAsInt(render, "numberWidth"), room.width()), 0));
    name->setRect(QRect(number->rect().right() + 1, 0, qMax(0, room.right() - number->rect().right()), 0));
    CatalogueLayouts::centreLinesInRow(render, option);
}

void initChannelGroupsRender(OrvItemRender *render)
{
    // One line: a box of free height would drop a line that outgrows the
    // row by a pixel, and with it the whole caption.
    OrvTextRenderItem *name = channelLayoutsLine(10000, Qt::AlignVCenter);
    name->setFontSize(propertyAsInt(render, "fontSize"));
    name->setTextElidingEnabled(true);
    render->addItem(name);
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

void initChannelRender(OrvItemRender *render)
{
    addChannelIconAndNumberItems(render);
    // A list whose highlight spares the logo column draws the focused row's
    // number as the other rows'.
    auto *number = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("number")));
    if (number && render->property("logoColumnOffHighlight").toBool())
        number->setHighlightColorRole(QPalette::WindowText);

    OrvTextRenderItem *name = channelLayoutsLine(10000, 0);
    name->setUppercase(true);
    name->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("channel-name"), name);

    OrvTextRenderItem *current = channelLayoutsLine(33, 0);
    current->addAdditionalDataRole(Qt::DisplayRole);
    current->setDataRoleSeparator(QStringLiteral("   "));
    current->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("current-program"), current);

    // Secondary, in the lighter grey that stays readable on the dark rows.
    OrvTextRenderItem *next = channelLayoutsLine(39, 0, QPalette::Midlight);
    next->addAdditionalDataRole(38);
    next->setDataRoleSeparator(QStringLiteral("   "));
    next->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("next-program"), next);

    render->addItem(QStringLiteral("permitted"),
                    createLockDecorator(10008, false, QStringLiteral("lock/icon_lock_channels.png"), 0));
    render->addItem(QStringLiteral("subscribed"),
                    createLockDecorator(10009, false, QStringLiteral("lock/icon_nopackage_channels.png"), 0));

    auto *nowPlaying = new OrvImageRenderItem(10019);
    nowPlaying->setAspectRatioMode(Qt::KeepAspectRatio);
    const int offset = propertyAsInt(render, "nowPlayingOffset");
    nowPlaying->moveTopLeft(offset, offset);
    render->addItem(QStringLiteral("now-playing"), nowPlaying);

    render->setLayoutFunction(relayoutChannelRender);
    initGeometryOfChannelIconAndNumber(render);
}

void initGeometryOfChannelIconAndNumber(OrvItemRender *render)
{
    const OrvMargins m = propertyAsMargins(render, "iconBackgroundMargins");
    const QSize s = propertyAsSize(render, "channelIconSize");
    const QRect background(0, 0, m.left + s.width() + m.right, m.top + s.height() + m.bottom);
    const QRect icon = contentsRect(background, m);
    channelLayoutsSetRect(render, "icon", icon);
    channelLayoutsSetRect(render, "number", QRect(icon.bottomLeft(), QPoint(icon.right(), background.bottom())));
    render->setProperty("iconBackgroundRect", background);
}

void relayoutChannelRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect background = channelLayoutsIconBackground(render);
    channelLayoutsMoveTo(render, "channel-name", background.right() + propertyAsInt(render, "textLeftSpacing"),
                         background.top());
    Renders::moveItem(QStringLiteral("current-program"), Renders::Below, QStringLiteral("channel-name"), render, option,
                      "textVSpacing");
    Renders::moveItem(QStringLiteral("next-program"), Renders::Below, QStringLiteral("current-program"), render, option,
                      "textVSpacing");
    CatalogueLayouts::endInTextRoom(render, option, {"channel-name", "current-program", "next-program"});
    channelLayoutsSetRect(render, "permitted", background);
    channelLayoutsSetRect(render, "subscribed", background);
}

void addProgramDateItem(OrvItemRender *render, const char *name, int role)
{
    OrvTextRenderItem *date = channelLayoutsLine(role, 0);
    date->setDateTimeFormat(QStringLiteral("dd.MM"));
    date->setRelativeDatesEnabled(true);
    date->setWidth(propertyAsInt(render, "dateWidth"));
    render->addItem(QLatin1String(name), date);
}

void initOlympicChannelRender(OrvItemRender *render)
{
    initChannelRender(render);
    addProgramDateItem(render, "program-date", 33);
    addProgramDateItem(render, "next-program-date", 39);
    render->setLayoutFunction(relayoutOlympicChannelRender);
}

void relayoutOlympicChannelRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect background = channelLayoutsIconBackground(render);
    // The day column holds its longest word ("today" in the screen's
    // language, or a date) and a gap before the times: at least the style's width.
    const QFontMetrics metrics(option.font);
    const int widestDay = qMax(metrics.horizontalAdvance(QCoreApplication::translate("QObject", "TODAY")),
                               metrics.horizontalAdvance(option.locale.toString(QDate(2000, 12, 28), QStringLiteral("dd.MM"))));
    const int dayWidth = qMax(propertyAsInt(render, "dateWidth"), widestDay + metrics.averageCharWidth());
    for (const char *name : {"program-date", "next-program-date"}) {
        if (OrvRenderItem *date = render->item(QLatin1String(name)))
            date->setWidth(dayWidth);
    }
    channelLayoutsMoveTo(render, "channel-name", background.right() + propertyAsInt(render, "textLeftSpacing"),
                         background.top());
    Renders::moveItem(QStringLiteral("program-date"), Renders::Below, QStringLiteral("channel-name"), render, option,
                      "textVSpacing");
    Renders::moveItem(QStringLiteral("next-program-date"), Renders::Below, QStringLiteral("program-date"), render,
                      option, "textVSpacing");
    Renders::moveItem(QStringLiteral("current-program"), Renders::After, QStringLiteral("program-date"), render, option,
                      "textVSpacing");
    Renders::moveItem(QStringLiteral("next-program"), Renders::Below, QStringLiteral("current-program"), render, option,
                      "textVSpacing");
    CatalogueLayouts::endInTextRoom(render, option, {"channel-name", "current-program", "next-program"});
    channelLayoutsSetRect(render, "permitted", background);
    channelLayoutsSetRect(render, "subscribed", background);
}

void initChannelPopupRender(OrvItemRender *render)
{
    auto *image = new OrvImageRenderItem(10003);
    image->setPlaceHolder(propertyAsString(render, "channelPlaceHolder"));
    image->setAcceleration(Orv::NoImageAcceleration);
    render->addImageItem(QStringLiteral("image"), image);

    auto *numberName = new OrvRenderLinearLayout;
    numberName->add(channelLayoutsLine(10002, 0, QPalette::Mid));
    numberName->addItemSpacing(propertyAsInt(render, "spacing"));
    numberName->add(channelLayoutsLine(10000, 0, QPalette::WindowText));
    render->addItem(QStringLiteral("channel-number-name"), numberName);

    OrvTextRenderItem *timeName = channelLayoutsLine(33, 0);
    timeName->addAdditionalDataRole(Qt::DisplayRole);
    timeName->setDataRoleSeparator(QStringLiteral("  "));
    timeName->setDateTimeFormat(QStringLiteral("hh:mm"));
    timeName->setFontWeight(75);
    // A long programme name ends in "…" before the age disc.
    timeName->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("program-time-name"), timeName);

    addProgressItem(render, 36, QPalette::Mid);
    addProgramAccessLevelIndicator(render);
    render->setLayoutFunction(relayoutChannelPopupRender);
}

void addProgramAccessLevelIndicator(OrvItemRender *render)
{
    auto *background = new OrvDecoratorRenderItem;
    background->setEnablingValue(73, true);
    auto *disc = new OrvRectDecorator;
    disc->setFillingRole(QPalette::WindowText);
    // The disc and its figures keep their colours on the focused row, where
    // the highlight would swallow the disc.
    disc->setShowSelection(false);
    disc->setCornerRadius(propertyAsInt(render, "accessLevelBackgroundDiameter") / 2);
    background->addDecorator(disc);
    render->addItem(QStringLiteral("accessLevelBackground"), background);

    // Dark on the light disc: the screen's text colour is the disc's own.
    auto *level = new OrvTextRenderItem(72, Qt::AlignCenter, QPalette::Window);
    level->setFontSize(propertyAsInt(render, "accessLevelFontSize"));
    level->setHighlightColorRole(QPalette::Window);
    render->addItem(QStringLiteral("accessLevel"), level);
}

void relayoutChannelPopupRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const int spacing = propertyAsInt(render, "spacing");
    channelLayoutsSetRect(render, "image", QRect(QPoint(0, 0), propertyAsSize(render, "channelIconSize")));
    Renders::moveItem(QStringLiteral("channel-number-name"), Renders::After, QStringLiteral("image"), render, option,
                      spacing);
    Renders::moveItem(QStringLiteral("program-time-name"), Renders::Below, QStringLiteral("channel-number-name"),
                      render, option, 0);
    Renders::moveItem(QStringLiteral("progress"), Renders::Below, QStringLiteral("program-time-name"), render, option,
                      spacing);

    const int diameter = propertyAsInt(render, "accessLevelBackgroundDiameter");
    QRect disc(0, 0, diameter, diameter);
    alignRect(QRect(QPoint(0, 0), option.rect.size()), &disc, Qt::AlignRight | Qt::AlignTop);
    channelLayoutsSetRect(render, "accessLevel", disc);
    channelLayoutsSetRect(render, "accessLevelBackground", disc);

    const OrvRenderItem *image = render->item(QStringLiteral("image"));
    const int width =
        disc.left() - (propertyAsInt(render, "accessLevelSpacing") + spacing + (image ? image->rect().right() : 0));
    channelLayoutsSetWidth(render, "channel-number-name", width);
    channelLayoutsSetWidth(render, "program-time-name", width);
    channelLayoutsSetWidth(render, "progress", width);
}

void initChannelPreviewRender(OrvItemRender *render)
{
    auto *image = new OrvImageRenderItem(Qt::DecorationRole);
    const QSize size = propertyAsSize(render, "imageSize");
    if (size.isValid())
        image->setSize(size);
    // A channel without a preview shows the style's placeholder in its place.
    image->setPlaceholder(createPlaceholderDecorator(render, "placeHolder"));
    render->addItem(QStringLiteral("image"), image);

    // At rest a long name ends in "…"; the shown preview scrolls it whole.
    OrvTextRenderItem *name = channelLayoutsLine(Qt::DisplayRole, Qt::AlignVCenter);
    name->setTextElidingEnabled(true);
    render->addItem(kChannelLayoutsName, name);

    auto *progress = new OrvProgressBarRenderItem(36, QPalette::Link, QPalette::Mid);
    progress->setContentsMargins(propertyAsMargins(render, "progressMargins"));
    progress->setHeight(propertyAsInt(render, "progressBlackoutHeight"));
    progress->setBarHeight(propertyAsInt(render, "progressBarHeight"));
    progress->setMarginsColorRole(QPalette::Base);
    progress->setBarAlignment(Qt::AlignVCenter);
    render->addItem(QStringLiteral("progress"), progress);

    Renders::addScrollAnimation(render, kChannelLayoutsName);
    render->setLayoutFunction(relayoutChannelPreviewRender);
}

void relayoutChannelPreviewRender(OrvItemRender *render, const OrvRenderOption &option)
{
    Renders::moveItem(kChannelLayoutsName, Renders::Below, QStringLiteral("image"), render, option, 0);
    Renders::alignItem(QStringLiteral("progress"), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("image"), render,
                       option);
}

void initChannelCardRender(OrvItemRender *render)
{
    addChannelIconItem(render);
    // The logo starts on the card's left edge, with the text and the button under it.
    if (auto *icon = dynamic_cast<OrvImageRenderItem *>(render->item(QStringLiteral("icon"))))
        icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    OrvTextRenderItem *name = channelLayoutsLine(10000, 0);
    name->setFontWeight(75);
    // A long name ends in an ellipsis before the programme; it scrolls whole.
    name->setTextElidingEnabled(true);
    render->addItem(kChannelLayoutsName, name);

    auto *nowPlaying = new OrvStaticTextRenderItem(QCoreApplication::translate("QObject", "NOW_PLAYING"), 0,
                                                   QPalette::WindowText);
    nowPlaying->setLineCount(1);
    render->addItem(QStringLiteral("now-playing"), nowPlaying);

    addProgramCoverItems(render, 0);

    OrvTextRenderItem *programName = createTimeNameItem();
    programName->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("program-name"), programName);

    Renders::addScrollAnimation(render, kChannelLayoutsName);
    render->setLayoutFunction(relayoutChannelCardRender);
    initGeometryOfChannelCardRender(render);
}

void initGeometryOfChannelCardRender(OrvItemRender *render)
{
    if (OrvRenderItem *icon = render->item(QStringLiteral("icon")))
        icon->setSize(propertyAsSize(render, "iconSize"));
    if (OrvRenderItem *cover = render->item(QStringLiteral("program-cover")))
        cover->setSize(propertyAsSize(render, "programCoverSize"));
    channelLayoutsSetWidth(render, "name", propertyAsInt(render, "nameWidth"));
}

void relayoutChannelCardRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // On a card narrower than the style's, the name gives up the room the
    // programme's picture needs to stay on the card.
    const OrvRenderItem *icon = render->item(QStringLiteral("icon"));
    const int besideIcon = option.rect.width() - (icon ? icon->rect().right() + 1 : 0) - propertyAsInt(render, "nameSpacing");
    const int nameRoom = besideIcon - propertyAsSize(render, "programCoverSize").width();
    channelLayoutsSetWidth(render, "name", qBound(1, nameRoom, propertyAsInt(render, "nameWidth")));
    Renders::moveItem(kChannelLayoutsName, Renders::After, QStringLiteral("icon"), render, option, "nameSpacing");
    Renders::moveItem(QStringLiteral("now-playing"), Renders::After, kChannelLayoutsName, render, option, 0);
    Renders::moveItem(QStringLiteral("program-cover"), Renders::Below, QStringLiteral("now-playing"), render, option,
                      "programCoverSpacing");
    Renders::moveItem(QStringLiteral("program-name"), Renders::Below, QStringLiteral("program-cover"), render, option,
                      "programNameSpacing");
    const OrvRenderItem *cover = render->item(QStringLiteral("program-cover"));
    const QRect coverRect = cover ? cover->rect() : QRect();
    channelLayoutsSetRect(render, "program-cover-frame", coverRect);
    channelLayoutsSetRect(render, "program-cover-lock", coverRect);
    channelLayoutsSetRect(render, "al", coverRect);
}

void initChannelGridRender(OrvItemRender *render)
{
    addChannelIconItem(render);
    // Two lines under the logo at most, the second ending in an ellipsis.
    auto *name = new OrvTextRenderItem(10000, Qt::TextWordWrap | Qt::AlignTop | Qt::AlignHCenter, QPalette::WindowText);
    name->setLineCount(2);
    name->setTextElidingEnabled(true);
    render->addItem(kChannelLayoutsName, name);
    render->setClipping(true);
    initGeometryOfChannelGridRender(render);
}

void initGeometryOfChannelGridRender(OrvItemRender *render)
{
    OrvRenderItem *icon = render->item(QStringLiteral("icon"));
    if (!icon)
        return;
    icon->setRect(QRect(QPoint(0, propertyAsInt(render, "iconTopOffset")), propertyAsSize(render, "iconSize")));
    Renders::alignInFixedSizedRender(QStringLiteral("icon"), Qt::AlignHCenter, render, 0);
    channelLayoutsMoveTo(render, "name", 0, icon->rect().bottom() + propertyAsInt(render, "nameSpacing") + 1);
}

void initChannelSelectorRender(OrvItemRender *render)
{
    render->addItem(kChannelLayoutsName, channelLayoutsLine(10000, Qt::AlignVCenter));
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

OrvCompoundRender *createChannelTreeRender(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->addConditionalRender(isTopLevelIndex, Renders::createRender(compound, initChannelGroupsRender,
                                                                          QStringLiteral("ChannelGroupsRender")));
    compound->setDefaultRender(Renders::createRender(compound, initChannelListRender, QStringLiteral("ChannelListRender")));
    return compound;
}
