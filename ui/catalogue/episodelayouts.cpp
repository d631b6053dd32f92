#include "catalogue/episodelayouts.h"

#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "catalogue/movielayouts.h"
#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orvformattedtextrenderitem.h"
#include "toolkit/orvimagedecorator.h"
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

#include <QtCore/QCoreApplication>
#include <QtCore/QModelIndex>
#include <QtGui/QFontMetrics>
#include <QtGui/QRegion>

namespace {

enum EpisodeLayoutRole {
    EpisodeRoleName = 0,
    EpisodeRolePicture = 33,
    EpisodeRoleAvailable = 41,
    EpisodeRoleDescription = 44,
    EpisodeRoleAccessLevelName = 50,
    EpisodeRoleDuration = 71,
    EpisodeRoleNew = 73,
    EpisodeRoleWatched = 77,
    EpisodeRoleAnnounced = 78,
    EpisodeRoleRentExpiration = 83,
    EpisodeRoleFormattedName = 85,
    EpisodeRolePlayed = 88,
    EpisodeRoleImdb = 97,
    EpisodeRoleKinopoisk = 98,
    SearchRoleName = 1032,
    SearchRoleImage = 1033,
    SearchRoleDescription = 1035
};

OrvTextRenderItem *episodeLayoutRating(int role, const char *backPicture, const QPoint &textOffset, int fontSize)
{
    // Dark figures on the light badge.
    auto *rating = new OrvTextRenderItem(role, Qt::AlignRight | Qt::AlignVCenter, QPalette::Shadow);
    rating->setBoundingRectDependsOnIndex(true);
    rating->setBackgroundImageUrl(CatalogueLayouts::stylePix(backPicture));
    rating->setFontSize(fontSize);
    rating->setTextOffset(textOffset);
    return rating;
}

// An episode whose description came empty says so; one still loading has
// no value yet and leaves the room empty meanwhile.
QString episodeLayoutDescription(const QVariant &value)
{
    const QString text = value.toString();
    if (!text.trimmed().isEmpty())
        return text;
    return QCoreApplication::translate("EpisodeInfo", "EPISODE_WITHOUT_DESCRIPTION");
}

OrvDecorator *episodeLayoutPicture(const char *relativePath)
{
    return new OrvImageDecorator(CatalogueLayouts::stylePix(relativePath));
}

// An icon that stands for a value (the clock for a duration, the padlock for
// an age): a row without that value draws neither, and leaves no gap.
class EpisodeValueIcon : public OrvDecoratorAdapter
{
public:
    EpisodeValueIcon(const char *relativePath, int valueRole)
        : OrvDecoratorAdapter(episodeLayoutPicture(relativePath))
        , m_valueRole(valueRole)
    { }

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        if (hasValue(index))
            OrvDecoratorAdapter::paint(painter, option, index);
    }

    QRect boundingRect(const OrvRenderOption &option) const override
    {
        if (option.index.isValid() && !hasValue(option.index))
            return QRect();
        return OrvDecoratorAdapter::boundingRect(option);
    }

private:
    bool hasValue(const QModelIndex &index) const { return !index.data(m_valueRole).toString().trimmed().isEmpty(); }

    int m_valueRole;
};

// The mood's name on one line in the middle of its bar, clear of its ends.
void relayoutMoodListRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const int padding = moodListTextPadding();
    const QRect room = QRect(QPoint(0, 0), option.rect.size()).adjusted(padding, 0, -padding, 0);
    CatalogueLayouts::centreInRoom(render->item(QStringLiteral("text")), option, room);
}

// One line or two, the quality's name keeps the style's text margins from
// its row's edges. The row is as high as the name measured at the row's
// width plus those margins, never what the row measured last time.
void episodeLayoutCentreQuality(OrvItemRender *render, const OrvRenderOption &option)
{
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    OrvRenderItem *room = render->item(QStringLiteral("room"));
    if (!name || !room)
        return;
    const OrvMargins margins = propertyAsMargins(render, "textMargins");
    const int width = qMax(0, option.rect.width() - margins.left - margins.right);
    // Measured in a room higher than any name.
    name->setRect(QRect(margins.left, margins.top, width, 1 << 16));
    const int height = qMax(0, name->boundingRect(option).height());
    name->setRect(QRect(margins.left, margins.top, width, height));
    // One pixel wide, so that it never widens the row; nothing without a name.
    room->setRect(QRect(margins.left, 0, 1, margins.top + height + margins.bottom));
    room->setIgnoreBoundingRect(height <= 0);
}

} // namespace

int moodListTextPadding()
{
    return 12;
}

void addImdbAndKinopoiskRatings(OrvItemRender *render)
{
    const int fontSize = propertyAsInt(render, "rateFontSize");
    auto *row = new OrvRenderLinearLayout;
    row->add(episodeLayoutRating(EpisodeRoleImdb, "ratingviewer/imdb_rating_back.png", propertyAsPoint(render, "imdbTextOffset"),
                                 fontSize));
    row->addItemSpacing(propertyAsInt(render, "rateIconSpacing"));
    row->add(episodeLayoutRating(EpisodeRoleKinopoisk, "ratingviewer/kinopoisk_rating_back.png",
                                 propertyAsPoint(render, "kinopTextOffset"), fontSize));
    render->addItem(QStringLiteral("rate-layout"), row);
}

void initEpisodeRender(OrvItemRender *render)
{
    auto *image = new OrvImageRenderItem(EpisodeRolePicture);
    // A missing still shows the style's placeholder at its own size, as a cover does.
    image->setPlaceholder(createPlaceholderDecorator(render, "placeHolder"));
    render->addImageItem(QStringLiteral("image"), image);

    auto *progress = new OrvProgressBarRenderItem(EpisodeRoleWatched, QPalette::Link, QPalette::Mid);
    progress->setContentsMargins(propertyAsMargins(render, "progressMargins"));
    progress->setHeight(propertyAsInt(render, "progressBlackoutHeight"));
    progress->setBarHeight(propertyAsInt(render, "progressBarHeight"));
    progress->setMarginsColorRole(QPalette::Base);
    progress->setBarAlignment(Qt::AlignVCenter);
    render->addItem(QStringLiteral("progress"), progress);
    // The band lies on the picture's bottom edge.
    Renders::alignInFixedSizedRender(QStringLiteral("progress"), Qt::AlignBottom, render, 0);

    addVodOrderNumber(render);

    OrvDecoratorRenderItem *soon = createFilledBackground(EpisodeRoleAnnounced, true);
    auto *soonPicture = new OrvImageDecorator(CatalogueLayouts::stylePix("movies/soon.png"));
    soonPicture->setAlignment(Qt::AlignCenter);
    soon->addDecorator(soonPicture);
    render->addItem(QStringLiteral("soon_logo"), soon);

    addMovieCoverLock(render);
    Renders::addImageDecorator(render, QStringLiteral("new-mark"), EpisodeRoleNew, true,
                               CatalogueLayouts::stylePix("movies/new_film.png"));
    initGeometryOfEpisodeNewMark(render);
}

void initGeometryOfEpisodeNewMark(OrvItemRender *render)
{
    const int offset = propertyAsInt(render, "newIconOffset");
    if (OrvRenderItem *mark = render->item(QStringLiteral("new-mark")))
        mark->moveTopLeft(offset, offset);
}

void initPurchasedEpisodeRender(OrvItemRender *render)
{
    initEpisodeRender(render);
    // An episode not bought keeps its still visible under a shade.
    render->addItem(QStringLiteral("not_purchased"),
                    CatalogueLayouts::createShade(render, "notPurchasedShade", EpisodeRoleAvailable, false));
    // The order number, announcement, lock, age mark and new mark stay above the shade.
    render->stackItemUnder(QStringLiteral("not_purchased"), QStringLiteral("number"));
}

void initEpisodeInfoRender(OrvItemRender *render)
{
    // A long name wraps onto up to three lines of a like length, as a
    // film's does, and ends there in an ellipsis; the lines under it follow.
    auto *name = new OrvTextRenderItem(EpisodeRoleName, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                       QPalette::WindowText);
    name->setUppercase(true);
    name->setFontWeight(75);
    name->setFontSize(propertyAsInt(render, "nameFontSize"));
    name->setLineCount(3);
    name->setTextElidingEnabled(true);
    name->setBalancedLines(true);
    name->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("name"), name);

    auto *rent = new OrvTextRenderItem(EpisodeRoleRentExpiration, 0, QPalette::Mid);
    rent->setBoundingRectDependsOnIndex(true);
    rent->setLineCount(2);
    render->addItem(QStringLiteral("rentExpiration"), rent);

    addImdbAndKinopoiskRatings(render);

    // Each icon keeps a gap before its text.
    const int iconSpacing = propertyAsInt(render, "iconSpacing");
    auto *timeAndAge = new OrvRenderLinearLayout;
    timeAndAge->add(new EpisodeValueIcon("epginfo/Time_icon.png", EpisodeRoleDuration));
    timeAndAge->addItemSpacing(iconSpacing);
    OrvTextRenderItem *duration =
        OrvTextRenderItem::createSinglelineItem(EpisodeRoleDuration, Qt::AlignVCenter, QPalette::WindowText);
    duration->setDateTimeFormat(QStringLiteral("hh:mm"));
    duration->setBoundingRectDependsOnIndex(true);
    timeAndAge->add(duration);
    timeAndAge->addItemSpacing(10);
    timeAndAge->add(new EpisodeValueIcon("epginfo/Lock.png", EpisodeRoleAccessLevelName));
    timeAndAge->addItemSpacing(iconSpacing);
    OrvTextRenderItem *age =
        OrvTextRenderItem::createSinglelineItem(EpisodeRoleAccessLevelName, Qt::AlignVCenter, QPalette::WindowText);
    // Neither value: the row takes no room above the description.
    age->setBoundingRectDependsOnIndex(true);
    timeAndAge->add(age);
    render->addItem(QStringLiteral("time-al-layout"), timeAndAge);

    auto *description = new OrvTextRenderItem(EpisodeRoleDescription, 0, QPalette::WindowText);
    description->setTextElidingEnabled(true);
    description->setConvertFunction(episodeLayoutDescription);
    render->addItem(QStringLiteral("description"), description);

    // Runs a name too long for its lines past while the list is on it.
    Renders::addScrollAnimation(render, QStringLiteral("name"));
    render->setLayoutFunction(relayoutEpisodeInfoRender);
}

void relayoutEpisodeInfoRender(OrvItemRender *render, const OrvRenderOption &option)
{
    if (OrvRenderItem *name = render->item(QStringLiteral("name")))
        name->moveTopLeft(0, 0);
    Renders::moveItem(QStringLiteral("rentExpiration"), Renders::Below, QStringLiteral("name"), render, option, 10);
    Renders::moveItem(QStringLiteral("rate-layout"), Renders::Below, QStringLiteral("rentExpiration"), render, option, 10);
    Renders::moveItem(QStringLiteral("time-al-layout"), Renders::Below, QStringLiteral("rate-layout"), render, option,
                      "timeVerticalSpacing");
    Renders::moveItem(QStringLiteral("description"), Renders::Below, QStringLiteral("time-al-layout"), render, option, 10);
}

void initEpisodeListRender(OrvItemRender *render)
{
    // A long name wraps onto the lines the row has room for and ends in "…"
    // on the last of them.
    auto *name = new OrvTextRenderItem(EpisodeRoleName, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                       QPalette::WindowText);
    name->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("name"), name);
    addProgressItem(render, EpisodeRolePlayed, QPalette::Mid);
    // How many lines the name takes depends on the row.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutEpisodeListRender);
}

// The name's lines stand in the middle of the row, where the strip's arrows
// point, with the played share below them.
void relayoutEpisodeListRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const int line = QFontMetrics(option.font).lineSpacing();
    const int below = propertyAsInt(render, "progressBarHeight");
    const int height = option.rect.height();
    // Both inside the row's text margins.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    const int lines = qMax(1, (height - below) / qMax(1, line));
    int gap = 0;
    if (auto *name = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("name")))) {
        // The lines the name takes at the row's full width; it keeps that
        // width, so the last line is elided only where room runs out.
        int taken = 1;
        if (option.index.isValid()) {
            const QString text = name->itemText(option.index, option);
            const QRect measured = QFontMetrics(option.font).boundingRect(QRect(0, 0, room.width(), lines * line),
                                                                          name->textFlags(), text);
            taken = qBound(1, (measured.height() + line / 2) / qMax(1, line), lines);
        }
        name->setLineCount(taken);
        const int used = taken * line;
        const int top = qMax(0, qMin((height - used) / 2, height - used - below));
        name->setRect(QRect(room.left(), top, room.width(), used));
        // The share stands clear of the name's descent, in the middle of the
        // room under it, but no further than a quarter line: it belongs to
        // the name.
        gap = qBound(0, (height - top - used - below) / 2, line / 4);
    }
    Renders::moveItem(QStringLiteral("progress"), Renders::Below, QStringLiteral("name"), render, option, gap);
    if (OrvRenderItem *progress = render->item(QStringLiteral("progress")))
        progress->setWidth(room.width());
}

void initEpisodeDescriptionRender(OrvItemRender *render)
{
    auto *description = new OrvTextRenderItem(EpisodeRoleDescription, 0, QPalette::WindowText);
    description->setTextElidingEnabled(true);
    description->setConvertFunction(episodeLayoutDescription);
    render->addItem(QStringLiteral("description"), description);
    render->setLayoutFunction(relayoutEpisodeDescriptionRender);
}

void relayoutEpisodeDescriptionRender(OrvItemRender *render, const OrvRenderOption &option)
{
    if (OrvRenderItem *description = render->item(QStringLiteral("description")))
        description->setRect(CatalogueLayouts::textRoom(render, option));
}

void initEpisodePopupRender(OrvItemRender *render)
{
    auto *image = new OrvImageRenderItem(EpisodeRolePicture);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    render->addImageItem(QStringLiteral("image"), image);
    // A long title wraps in the picture's height, and ends in "…" past it.
    auto *name = new OrvTextRenderItem(EpisodeRoleName, Qt::AlignVCenter | Qt::TextWordWrap, QPalette::WindowText);
    name->setTextElidingEnabled(true);
    name->setPattern(QCoreApplication::translate("EpisodePopup", "NEXT: %1"));
    render->addItem(QStringLiteral("name"), name);
    initGeometryOfEpisodePopupRender(render);
    render->setLayoutFunction(relayoutEpisodePopupRender);
}

void initGeometryOfEpisodePopupRender(OrvItemRender *render)
{
    const QSize size = propertyAsSize(render, "imageSize");
    if (OrvRenderItem *image = render->item(QStringLiteral("image")))
        image->setSize(size);
    if (OrvRenderItem *name = render->item(QStringLiteral("name")))
        name->setHeight(size.height());
}

void relayoutEpisodePopupRender(OrvItemRender *render, const OrvRenderOption &option)
{
    Renders::alignInFixedSizedRender(QStringLiteral("image"), Qt::AlignLeft | Qt::AlignVCenter, render, 0);
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("image"), render, option, "nameSpacing");
    // A portrait poster fills only the left of its landscape box: the name
    // follows the picture as drawn, not the box.
    auto *image = dynamic_cast<OrvImageRenderItem *>(render->item(QStringLiteral("image")));
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (!image || !name || !option.index.isValid())
        return;
    if (QImage *picture = image->itemImage(option, option.index)) {
        const QRect drawn = image->imageRect(option, picture);
        name->moveTopLeft(QPoint(drawn.right() + 1 + propertyAsInt(render, "nameSpacing"), name->rect().top()));
    }
}

void initMovieNameDetailsRender(OrvItemRender *render)
{
    auto *text = new Orv::FormattedTextRenderItem(EpisodeRoleFormattedName);
    text->setWrapMode(QTextOption::NoWrap);
    render->addItem(QStringLiteral("text"), text);
    Renders::addScrollAnimation(render, QStringLiteral("text"));
}

void initAssetQualityRender(OrvItemRender *render)
{
    auto *name = new OrvTextRenderItem(EpisodeRoleName, Qt::TextWordWrap, QPalette::WindowText);
    name->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("name"), name);
    render->addItem(QStringLiteral("room"), new CatalogueLayouts::RowRoom);
    // How many lines the name takes depends on the row.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(episodeLayoutCentreQuality);
}

void initMoodListRender(OrvItemRender *render)
{
    auto *background = new OrvRectDecorator;
    background->setFillingRole(QPalette::Button);
    render->addDecoratorItem(QStringLiteral("background"), background);
    // A mood longer than its bar ends in an ellipsis.
    OrvTextRenderItem *text = OrvTextRenderItem::createSinglelineItem(EpisodeRoleName, Qt::AlignCenter, QPalette::WindowText);
    text->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("text"), text);
    render->setLayoutFunction(relayoutMoodListRender);
}

void initSearchResultRender(OrvItemRender *render)
{
    auto *column = new OrvRectDecorator;
    column->setFillingRole(QPalette::Shadow);
    column->setOutlineRole(QPalette::Shadow);
    column->setShowSelection(false);
    column->setOutlineWidth(0);
    render->addDecoratorItem(QStringLiteral("decorator"), column);
    auto *image = new OrvImageRenderItem(SearchRoleImage);
    image->setSelectedDataRole(SearchRoleImage);
    // Results mix portrait posters with landscape logos and stills: each
    // keeps its shape, centred in the picture's place.
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    image->setAlignment(Qt::AlignCenter);
    // A result without a picture shows the style's placeholder in its place.
    image->setPlaceholder(createPlaceholderDecorator(render, "placeHolder"));
    render->addItem(QStringLiteral("image"), image);
    // Results stand beside the keyboard: a long name wraps onto the lines
    // above the description's one and ends there in an ellipsis.
    auto *name = new OrvTextRenderItem(SearchRoleName, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                       QPalette::WindowText);
    name->setLineCount(1);
    name->setTextElidingEnabled(true);
    // Where the column is narrow the style may give the texts a smaller
    // type, so that a title stands whole on its lines.
    name->setFontSize(propertyAsInt(render, "nameFontSize"));
    render->addItem(QStringLiteral("name"), name);
    auto *description = new OrvTextRenderItem(SearchRoleDescription, Qt::AlignLeft | Qt::AlignBottom, QPalette::Mid);
    description->setLineCount(1);
    description->setTextElidingEnabled(true);
    description->setFontSize(propertyAsInt(render, "nameFontSize"));
    render->addItem(QStringLiteral("description"), description);
    render->setLayoutFunction(relayoutSearchResultRender);
}

void relayoutSearchResultRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const OrvMargins margins = propertyAsMargins(render, "margins");
    const QSize imageSize = propertyAsSize(render, "imageSize");
    // The render's own size where the style gives one, else the row's.
    const int width = render->size().width() > 0 ? render->size().width() : option.rect.width();
    const int height = render->size().height() > 0 ? render->size().height() : option.rect.height();
    const int columnRight = imageSize.width() + 2 * margins.left - 2;
    if (OrvRenderItem *image = render->item(QStringLiteral("image"))) {
        image->setRect(QRect(QPoint(margins.left, margins.top),
                             QPoint(margins.left + imageSize.width() - 1, margins.top + imageSize.height() - 1)));
    }
    if (OrvRenderItem *column = render->item(QStringLiteral("decorator")))
        column->setRect(QRect(QPoint(0, 0), QPoint(columnRight, height - 1)));
    // The texts keep the row's margins: the description's line stays off
    // the focus bar's lower edge.
    const QRect text(QPoint(columnRight + propertyAsInt(render, "spacing"), margins.top),
                     QPoint(width - 1 - margins.right, height - 1 - margins.bottom));
    const auto lineSpacing = [&option](const OrvTextRenderItem *item) {
        QFont font = option.font;
        if (item->fontSize() > 0)
            font.setPointSize(item->fontSize());
        return qMax(1, QFontMetrics(font).lineSpacing());
    };
    // The description on the bottom line, the name on the whole lines
    // left above it.
    QRect nameRect = text;
    if (auto *description = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("description")))) {
        const int line = lineSpacing(description);
        description->setRect(QRect(text.left(), text.bottom() + 1 - line, text.width(), line));
        nameRect.setBottom(text.bottom() - line);
    }
    if (auto *name = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("name")))) {
        name->setLineCount(qMax(1, nameRect.height() / lineSpacing(name)));
        name->setRect(nameRect);
    }
}

void initRecommendationRender(OrvItemRender *render, int imageRole)
{
    const OrvMargins margins = propertyAsMargins(render, "imageMargins");
    const QRect image(QPoint(margins.left, margins.top), propertyAsSize(render, "imageSize"));
    const QRect card(QPoint(0, 0), QPoint(image.right() + margins.right, image.bottom() + margins.bottom));
    render->setSize(card.size());
    CatalogueLayouts::addDecoratorOver(render, QString(), new OrvRectDecorator(card, QPalette::Dark, QPalette::Dark), card);
    auto *picture = new OrvImageRenderItem(imageRole, image);
    // A recommendation without a picture keeps its place with the style's
    // placeholder, never a bare card.
    picture->setPlaceholder(createPlaceholderDecorator(render, "coverPlaceholder"));
    render->addItem(QStringLiteral("image"), picture);
    auto *name = new OrvTextRenderItem(EpisodeRoleName,
                                       QRect(QPoint(image.left(), image.bottom()), QPoint(image.right(), card.bottom())),
                                       Qt::AlignVCenter, QPalette::WindowText);
    // At rest a long title ends in "…"; the focused tile scrolls it whole.
    name->setLineCount(1);
    name->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("name"), name);
    // The selection frame goes round the card, never over the picture.
    render->setSelectionRegion(QRegion(card.adjusted(-2, -2, 2, 2)).subtracted(QRegion(image)));
    Renders::addScrollAnimation(render, QStringLiteral("name"));
}

void initRecommendedVodRender(OrvItemRender *render)
{
    initRecommendationRender(render, EpisodeRolePicture);
}

void initGeometryOfRecommendationLogo(OrvItemRender *render)
{
    OrvRenderItem *logo = render->item(QStringLiteral("content-logo"));
    if (!logo)
        return;
    logo->setSize(propertyAsSize(render, "contentLogoSize"));
    if (const OrvRenderItem *image = render->item(QStringLiteral("image")))
        logo->moveTopLeft(image->rect().topLeft());
}

void initRecommendedContentInfoRender(OrvItemRender *render)
{
    auto *header = new OrvStaticTextRenderItem(QCoreApplication::translate("RecommendedContentInfo", "SIMILAR CONTENT"),
                                               Qt::TextWordWrap, QPalette::WindowText);
    header->setLineCount(propertyAsInt(render, "headerLineCount"));
    header->setFontSize(propertyAsInt(render, "headerFontSize"));
    render->addItem(QStringLiteral("header"), header);
    auto *name = new OrvTextRenderItem(EpisodeRoleName, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
    name->setUppercase(true);
    name->setTextElidingEnabled(true);
    name->setLineCount(propertyAsInt(render, "nameMaxLineCount"));
    name->setFontSize(propertyAsInt(render, "mediumFontSize"));
    render->addItem(QStringLiteral("name"), name);
    auto *description = new OrvTextRenderItem(EpisodeRoleDescription, 0, QPalette::WindowText);
    description->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("description"), description);
}

void relayoutRecommendedContentInfoRender(OrvItemRender *render, const OrvRenderOption &option)
{
    if (OrvRenderItem *header = render->item(QStringLiteral("header")))
        header->moveTopLeft(0, 0);
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (!name)
        return;
    name->moveTopLeft(0, propertyAsInt(render, "nameTop"));
    if (OrvRenderItem *description = render->item(QStringLiteral("description"))) {
        const int nameBottom = name->boundingRect(option).bottom() - option.rect.top();
        description->moveTopLeft(0, nameBottom + propertyAsInt(render, "descriptionMargin"));
    }
}
