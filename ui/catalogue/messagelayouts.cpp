#include "catalogue/messagelayouts.h"

#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QBrush>

namespace {

enum MessageLayoutRole {
    MessageRoleTitle = 0,
    MessageRoleIcon = 1,
    MessageRoleText = 33,
    MessageRoleLogo = 39,
    MessageRoleCreated = 43,
    NotificationRoleTime = 35,
    NewsRoleDescription = 32,
    NewsRoleCategory = 33,
    NewsRolePublished = 34,
    QuestionRoleText = 37,
    QuestionRoleCheckboxIcon = 40,
    QuestionRoleRadioIcon = 41,
    KaraokeRoleSong = 36
};

OrvTextRenderItem *messageLayoutLine(OrvItemRender *render, const char *name, int role, int flags = 0,
                                     QPalette::ColorRole colorRole = QPalette::WindowText)
{
    OrvTextRenderItem *item = OrvTextRenderItem::createSinglelineItem(role, flags, colorRole);
    render->addItem(QLatin1String(name), item);
    return item;
}

// A bold title and a time line under it, the title scrolling when long;
// both end in an ellipsis where a detail beside the list narrows it.
void messageLayoutTitleAndTime(OrvItemRender *render, int timeRole)
{
    OrvTextRenderItem *title = messageLayoutLine(render, "name", MessageRoleTitle);
    title->setFontWeight(75);
    title->setTextElidingEnabled(true);
    messageLayoutLine(render, "time", timeRole)->setTextElidingEnabled(true);
}

// The song's line centred in a row taller than the line, the style's
// "margin" in from the row's ends, so the focus bar holds it with room;
// on the current row it ends "currentRowReserve" before the row's right end,
// where its owner shows buttons over the row.
void messageLayoutCentreKaraokeLine(OrvItemRender *render, const OrvRenderOption &option)
{
    const int margin = qBound(0, render->property("margin").toInt(), option.rect.width() / 2);
    int width = option.rect.width() - 2 * margin;
    if (option.flags & OrvRenderOption::CurrentItem)
        width -= qBound(0, render->property("currentRowReserve").toInt() - margin, width);
    CatalogueLayouts::centreInRoom(render->item(QStringLiteral("artist-name")), option,
                                   QRect(margin, 0, width, option.rect.height()));
}

// A news item's bold title, scrolling when long, and its time and
// category under it.
void messageLayoutNewsTitleAndTime(OrvItemRender *render)
{
    OrvTextRenderItem *title = messageLayoutLine(render, "title", MessageRoleTitle);
    title->setFontWeight(75);
    // Scrolls when selected; else a title wider than the row ends in "…".
    title->setTextElidingEnabled(true);
    // Secondary, in the lighter grey that stays readable on the dark panels.
    OrvTextRenderItem *timeCategory = messageLayoutLine(render, "time-category", NewsRolePublished, 0, QPalette::Midlight);
    timeCategory->addAdditionalDataRole(NewsRoleCategory);
    timeCategory->setDateTimeFormat(QStringLiteral("hh:mm, d MMMM"));
    timeCategory->setDataRoleSeparator(QStringLiteral(", "));
    timeCategory->setTextElidingEnabled(true);
    Renders::addScrollAnimation(render, QStringLiteral("title"));
    render->setLayoutFunction(relayoutNewsHeaderRender);
}

} // namespace

void initQuestionaryCoverPlaceholder(OrvImageDecorator *decorator, const QObject *object)
{
    if (!decorator || !object)
        return;
    decorator->setBackgroundBrush(QBrush(readGradient(object, "placeholderTopColor", "placeholderBottomColor")));
    decorator->setImageUrl(propertyAsString(object, "questionaryCoverPlaceHolder"));
    decorator->setSize(propertyAsSize(object, "coverSize"));
}

void initMessageListRender(OrvItemRender *render)
{
    messageLayoutTitleAndTime(render, MessageRoleCreated);
    auto *time = static_cast<OrvTextRenderItem *>(render->item(QStringLiteral("time")));
    time->setColorRole(QPalette::Midlight);
    // The format itself is translated, so it follows the interface language.
    time->setDateTimeFormat(QCoreApplication::translate("QObject", "d MMMM 'at' hh:mm"));
    render->addImageItem(QStringLiteral("image"), new OrvImageRenderItem(MessageRoleIcon));
    Renders::addScrollAnimation(render, QStringLiteral("name"));
    initGeometryOfMessageListRender(render);
    render->setLayoutFunction(relayoutMessageListRender);
}

void initGeometryOfMessageListRender(OrvItemRender *render)
{
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->setSize(propertyAsSize(render, "imageSize"));
}

void relayoutMessageListRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The picture and the texts inside the row's text margins.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->moveTopLeft(room.left(), room.top());
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("image"), render, option, "nameSpacing");
    Renders::moveItem(QStringLiteral("time"), Renders::Below, QStringLiteral("name"), render, option, 0);
    for (const QString &text : {QStringLiteral("name"), QStringLiteral("time")}) {
        if (OrvRenderItem *item = render->item(text))
            item->setWidth(qMax(0, room.right() - item->rect().left() + 1));
    }
}

void initNotificationFeedRender(OrvItemRender *render)
{
    messageLayoutTitleAndTime(render, NotificationRoleTime);
    Renders::addImageDecorator(render, QStringLiteral("image"), CatalogueLayouts::stylePix("message/message_checked.png"),
                               Qt::AlignLeft | Qt::AlignTop);
    Renders::addScrollAnimation(render, QStringLiteral("name"));
    initGeometryOfMessageListRender(render);
    render->setLayoutFunction(relayoutMessageListRender);
}

void initMessageInfoRender(OrvItemRender *render)
{
    auto *text = new OrvTextRenderItem(MessageRoleText, 0, QPalette::WindowText);
    text->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("text"), text);
    auto *image = new OrvImageRenderItem(MessageRoleLogo);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    image->setPlaceHolder(propertyAsString(render, "movieCoverPlaceHoler"));
    render->addImageItem(QStringLiteral("image"), image);
    OrvRectDecorator *frame = createFrame(propertyAsInt(render, "imageFrameWidth"), QPalette::Mid);
    frame->setCornerRadius(propertyAsInt(render, "imageCornerRadius"));
    frame->setShowSelection(false);
    render->addDecoratorItem(QStringLiteral("image-frame"), frame);
    render->setLayoutFunction(relayoutMessageInfoRender);
}

void relayoutMessageInfoRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The panel's own size when it has one, else the painted rectangle.
    const QSize panel = render->size().isEmpty() ? option.rect.size() : render->size();
    const QRect whole(0, 0, panel.width(), panel.height());
    const QRect logo =
        alignedRect(QRect(QPoint(0, 0), propertyAsSize(render, "logoSize")), whole, Qt::AlignHCenter | Qt::AlignTop);
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->setRect(logo);
    if (OrvRenderItem *frame = render->item(QStringLiteral("image-frame")))
        frame->setRect(logo);
    if (OrvRenderItem *text = render->item(QStringLiteral("text")))
        text->moveTopLeft(0, logo.bottom() + propertyAsInt(render, "textSpacing"));
}

void initNotificationDetailsRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = messageLayoutLine(render, "name", MessageRoleTitle);
    name->setFontSize(propertyAsInt(render, "nameFontSize"));
    name->setFontWeight(75);
    // A long title wraps onto up to three lines above the text (a narrow
    // window on a small screen needs them all) and ends there in an
    // ellipsis.
    name->setTextFlags(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    name->setLineCount(3);
    name->setTextElidingEnabled(true);
    name->setBalancedLines(true);
    name->setBoundingRectDependsOnIndex(true);
}

void initNewsHeaderRender(OrvItemRender *render)
{
    messageLayoutNewsTitleAndTime(render);
    // Above the article there is room for a long title on two lines; past
    // them it ends in an ellipsis. A short one keeps to one line.
    if (auto *title = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("title")))) {
        title->setTextFlags(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        title->setLineCount(2);
        title->setTextElidingEnabled(true);
        title->setBalancedLines(true);
        title->setBoundingRectDependsOnIndex(true);
    }
}

void relayoutNewsHeaderRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // Inside the text margins: the title, its time and category under it.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    if (OrvRenderItem *title = render->item(QStringLiteral("title")))
        title->setRect(QRect(room.left(), room.top(), room.width(), 0));
    if (OrvRenderItem *time = render->item(QStringLiteral("time-category")))
        time->setRect(QRect(room.left(), 0, room.width(), 0));
    Renders::moveItem(QStringLiteral("time-category"), Renders::Below, QStringLiteral("title"), render, option, 0);
}

void initNewsFeedRender(OrvItemRender *render)
{
    initNewsHeaderRender(render);
    auto *description = new OrvTextRenderItem(NewsRoleDescription, Qt::TextWordWrap, QPalette::WindowText);
    description->setLineCount(propertyAsInt(render, "descriptionLineCount"));
    // Only the start of the story shows in the feed; it ends in "…". A
    // short one keeps its row short.
    description->setTextElidingEnabled(true);
    description->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("description"), description);
    render->addItem(QStringLiteral("room"), new CatalogueLayouts::RowRoom);
    render->setLayoutFunction(relayoutNewsFeedRender);
}

void relayoutNewsFeedRender(OrvItemRender *render, const OrvRenderOption &option)
{
    relayoutNewsHeaderRender(render, option);
    Renders::moveItem(QStringLiteral("description"), Renders::Below, QStringLiteral("time-category"), render, option, 0);
    // The row holds the styled margins above and below the story, so that
    // the selection bar does not touch its first and last lines.
    if (OrvRenderItem *room = render->item(QStringLiteral("room"))) {
        QRect used;
        for (const char *name : {"title", "time-category", "description"}) {
            if (const OrvRenderItem *item = render->item(QLatin1String(name)))
                used |= item->boundingRect(option).translated(-option.rect.topLeft());
        }
        const OrvMargins margins = propertyAsMargins(render, "textMargins");
        room->setRect(0, 0, option.rect.width(), used.isNull() ? 0 : used.bottom() + 1 + margins.bottom);
    }
}

void initQuestionaryFormRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = messageLayoutLine(render, "name", MessageRoleTitle);
    name->setFontWeight(75);
    name->setTextElidingEnabled(true);
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

void initQuestionRender(OrvItemRender *render, int iconRole)
{
    auto *name = new OrvTextRenderItem(QuestionRoleText, Qt::TextWordWrap, QPalette::WindowText);
    name->setLineCount(propertyAsInt(render, "textLineCount"));
    // An answer longer than its lines ends in an ellipsis, not mid-sentence.
    name->setTextElidingEnabled(true);
    name->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("name"), name);
    auto *image = new OrvImageRenderItem(iconRole);
    // The check and radio marks in the answer's text colour.
    image->setTintedWithRowText(true);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    render->addImageItem(QStringLiteral("image"), image);
    render->addItem(QStringLiteral("room"), new CatalogueLayouts::RowRoom);
}

void relayoutQuestionRender(OrvItemRender *render, const OrvRenderOption &option, int iconAlignment, int textAlignment)
{
    const QRect row(0, 0, option.rect.width(), option.rect.height());
    const QRect content = contentsRect(row, propertyAsMargins(render, "contentsMargins"));
    const QRect icon = alignedRect(QRect(QPoint(0, 0), propertyAsSize(render, "iconSize")), content,
                                   Qt::Alignment(iconAlignment) | Qt::AlignVCenter);
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->setRect(icon);
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (!name)
        return;
    const int textWidth = content.width() - icon.width() - propertyAsInt(render, "textSpacing");
    // Measure the text in the width it gets, so that the wrap does not
    // depend on the row laid out before.
    name->setRect(QRect(content.topLeft(), QSize(textWidth, content.height())));
    QRect text = name->boundingRect(option).translated(-option.rect.topLeft());
    text.setWidth(textWidth);
    name->setRect(alignedRect(text, content, Qt::Alignment(textAlignment) | Qt::AlignVCenter));
    // The row holds the styled margins above and below its text and mark,
    // so the selection bar does not touch a long answer's lines.
    if (OrvRenderItem *room = render->item(QStringLiteral("room"))) {
        const QRect used = name->rect() | icon;
        const OrvMargins margins = propertyAsMargins(render, "contentsMargins");
        room->setRect(0, used.top() - margins.top, row.width(), used.height() + margins.top + margins.bottom);
    }
}

void initQuestionSelectionFrame(OrvRectDecorator *frame)
{
    frame->setDrawingType(OrvRectDecorator::Fill);
    frame->setOutlineWidth(0);
    frame->setFillingRole(QPalette::Highlight);
}

void initCheckboxQuestionRender(OrvItemRender *render)
{
    initQuestionRender(render, QuestionRoleCheckboxIcon);
    render->setLayoutFunction(relayoutCheckboxQuestionRender);
}

void relayoutCheckboxQuestionRender(OrvItemRender *render, const OrvRenderOption &option)
{
    relayoutQuestionRender(render, option, Qt::AlignLeft, Qt::AlignRight);
}

void initRadiobuttonQuestionRender(OrvItemRender *render)
{
    initQuestionRender(render, QuestionRoleRadioIcon);
    render->setLayoutFunction(relayoutRadiobuttonQuestionRender);
}

void relayoutRadiobuttonQuestionRender(OrvItemRender *render, const OrvRenderOption &option)
{
    relayoutQuestionRender(render, option, Qt::AlignLeft, Qt::AlignRight);
}

void initKaraokeRender(OrvItemRender *render)
{
    // A long song name ends in an ellipsis.
    messageLayoutLine(render, "artist-name", KaraokeRoleSong, Qt::AlignVCenter)->setTextElidingEnabled(true);
    // Rows may be taller than the line: it keeps to their middle. The
    // current row's line may be shorter than the others'.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(messageLayoutCentreKaraokeLine);
}

namespace {

// The section name across the row's text room, its lines in the middle.
void messageLayoutManualName(OrvItemRender *render, const OrvRenderOption &option)
{
    if (OrvRenderItem *name = render->item(QStringLiteral("text")))
        name->setRect(CatalogueLayouts::textRoom(render, option));
}

} // namespace

void initManualRender(OrvItemRender *render)
{
    // A long section name wraps between words onto the style's lines
    // ("nameLineCount", one by default); past them it ends in an ellipsis.
    auto *name = new OrvTextRenderItem(MessageRoleTitle, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                       QPalette::WindowText);
    name->setLineCount(qMax(1, propertyAsInt(render, "nameLineCount")));
    name->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("text"), name);
    render->setLayoutFunction(messageLayoutManualName);
}
