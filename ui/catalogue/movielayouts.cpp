#include "catalogue/movielayouts.h"

#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvcheckboxrenderitem.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QModelIndex>
#include <QtCore/QVariant>
#include <QtCore/QHash>
#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <limits>

namespace {

// The roles of the VOD list model that these layouts read.
enum MovieLayoutRole {
    MovieRoleName = 0,
    MovieRoleCover = 1,
    MovieRoleSecondCover = 33,
    MovieRoleFilterCount = 34,
    MovieRoleSubcategory = 36,
    MovieRoleAccessLevelName = 50,
    MovieRoleAccessAllowed = 51,
    MovieRoleGiver = 63,
    MovieRoleExpiresSoon = 67,
    MovieRoleOrderNumber = 75,
    MovieRoleSeasonPurchased = 76,
    MovieRoleMinPrice = 80,
    MovieRoleRentExpiration = 83,
    MovieRoleBanner = 89,
    MovieRoleSearchLabel = 91,
    MovieRoleSerialOrBundle = 92,
    MovieRoleChildCount = 93,
    MovieRoleMark = 94,
    MovieRoleNewEpisodesMark = 95
};

const char MovieLayoutFolderPicture[] = "movies/new_series_folders.png";

OrvImageRenderItem *movieLayoutCover(OrvItemRender *render, int role)
{
    auto *image = new OrvImageRenderItem(role);
    image->setPlaceholder(createPlaceholderDecorator(render, "coverPlaceholder"));
    return image;
}

// One line of the role that ends in an ellipsis where the row does.
void movieLayoutElidedLine(OrvItemRender *render, const char *name, int role)
{
    OrvTextRenderItem *line = OrvTextRenderItem::createSinglelineItem(role, 0, QPalette::WindowText);
    line->setTextElidingEnabled(true);
    render->addItem(QLatin1String(name), line);
}

// The name's lines: more than one wrap at word ends before the last elides.
void movieLayoutSetNameLines(OrvItemRender *render, int lines)
{
    auto *name = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("name")));
    if (!name)
        return;
    const int flags = name->textFlags() & ~Qt::TextWordWrap;
    name->setLineCount(lines);
    name->setTextFlags(lines > 1 ? flags | Qt::TextWordWrap : flags);
}

// A text of the role on the picture's badge.
OrvTextRenderItem *movieLayoutBadge(int role, const QImage &picture, int flags)
{
    auto *item = new OrvTextRenderItem(role, flags, QPalette::WindowText);
    CatalogueLayouts::setBadgePicture(item, picture);
    return item;
}

// The box widened to the left to the width needed, its right edge kept,
// no further left than leftmost.
QRect movieLayoutWidenedLeft(const QRect &box, int needed, int leftmost = std::numeric_limits<int>::min())
{
    QRect widened = box;
    if (needed > widened.width())
        widened.setLeft(qMax(leftmost, widened.right() + 1 - needed));
    return widened;
}

// A counter on the picture's badge, laid at the right end of its row. A
// number wider than the picture widens the badge to the left: the
// picture's rounded ends keep their size and its middle is stretched.
class MovieLayoutCounter : public OrvTextRenderItem
{
public:
    MovieLayoutCounter(int role, const QImage &picture) : OrvTextRenderItem(role, Qt::AlignCenter, QPalette::WindowText)
    {
        CatalogueLayouts::setBadgePicture(this, picture);
        m_picture = picture;
    }

    // The badge's picture on the current row, where the bar behind it
    // could match the usual one; the usual one when null.
    void setSelectedPicture(const QImage &picture) { m_selectedPicture = picture; }
    QSize pictureSize() const { return m_picture.size(); }

    // The badge's rectangle for the text: at least the item's.
    static QRect fitted(const QRect &box, const QFontMetrics &metrics, const QString &text)
    {
        return movieLayoutWidenedLeft(box, metrics.horizontalAdvance(text) + metrics.height());
    }

    // The badge's width for the text in the font; 0 without a text.
    int badgeWidth(const QString &text, const QFont &font) const
    {
        if (text.isEmpty())
            return 0;
        const QFont own = customizedFont(font);
        return fitted(QRect(QPoint(0, 0), rect().size()), QFontMetrics(own), text).width();
    }

    // The badge of the option's row, in the painter's font; null without a number.
    QRect badgeRect(const OrvRenderOption &option, const QFont &font) const
    {
        if (!isEnabledForIndex(option.index, option))
            return QRect();
        const QString text = itemText(option.index, option);
        if (text.isEmpty())
            return QRect();
        const QFont own = customizedFont(font);
        return fitted(textRect(option, own), QFontMetrics(own), text);
    }

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        if (!isEnabledForIndex(index, option))
            return;
        const QString text = itemText(index, option);
        if (text.isEmpty())
            return;
        painter->save();
        painter->setFont(customizedFont(painter->font()));
        const QRect badge = fitted(textRect(option, painter->font()), painter->fontMetrics(), text);
        const bool selected = option.state.testFlag(QStyle::State_Selected) && !m_selectedPicture.isNull();
        drawPicture(painter, badge, selected ? m_selectedPicture : m_picture);
        painter->setPen(color(option, index));
        painter->drawText(badge, textFlags(), text, option.paintedRect);
        painter->restore();
    }

private:
    static void drawPicture(QPainter *painter, const QRect &badge, const QImage &picture)
    {
        if (picture.isNull() || badge.isEmpty())
            return;
        if (badge.width() <= picture.width()) {
            painter->drawImage(badge, picture);
            return;
        }
        const int end = qMin(picture.width() / 2, picture.height() / 2);
        const int h = badge.height();
        const int ph = picture.height();
        painter->drawImage(QRect(badge.left(), badge.top(), end, h), picture, QRect(0, 0, end, ph));
        painter->drawImage(QRect(badge.left() + end, badge.top(), badge.width() - 2 * end, h), picture,
                           QRect(end, 0, picture.width() - 2 * end, ph));
        painter->drawImage(QRect(badge.right() + 1 - end, badge.top(), end, h), picture,
                           QRect(picture.width() - end, 0, end, ph));
    }

    QImage m_picture;
    QImage m_selectedPicture;
};

// A price on its coloured box at the cover's top right corner. A price wider
// than the box widens it to the left, no further than the cover's left
// edge, and ends in "…" beyond that.
class MovieLayoutPrice : public OrvTextRenderItem
{
public:
    explicit MovieLayoutPrice(int role) : OrvTextRenderItem(role, Qt::AlignCenter, QPalette::WindowText) { setLineCount(1); }

    // Room kept about the text, half on each side.
    static int margin(const QFontMetrics &metrics) { return metrics.averageCharWidth(); }

    // The text's whole width: the rounded advance may fall short of it by
    // a fraction, and the text would then be elided in a box of that width.
    static int textWidth(const QFont &font, const QString &text) { return qCeil(QFontMetricsF(font).horizontalAdvance(text)); }

    // The box for the text: at least the item's, within the cover.
    static QRect fitted(const QRect &box, const QRect &cover, const QFont &font, const QString &text)
    {
        return movieLayoutWidenedLeft(box, textWidth(font, text) + margin(QFontMetrics(font)), cover.left());
    }

    // The badge of the option's row in the font; null without a price.
    QRect badgeRect(const OrvRenderOption &option, const QFont &font) const
    {
        if (!isEnabledForIndex(option.index, option))
            return QRect();
        const QString text = itemText(option.index, option);
        if (text.isEmpty())
            return QRect();
        const QFont own = customizedFont(font);
        return fitted(textRect(option, own), option.rect, own, text);
    }

    // Where the row's badge stands, as it widens to its text when painted.
    QRect boundingRect(const OrvRenderOption &option) const override
    {
        const QRect badge = option.index.isValid() ? badgeRect(option, option.font) : QRect();
        return badge.isNull() ? OrvTextRenderItem::boundingRect(option) : badge;
    }

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        if (!isEnabledForIndex(index, option))
            return;
        const QString text = itemText(index, option);
        if (text.isEmpty())
            return;
        painter->save();
        painter->setFont(customizedFont(painter->font()));
        const QFontMetrics metrics = painter->fontMetrics();
        const QRect box = fitted(textRect(option, painter->font()), option.rect, painter->font(), text);
        painter->fillRect(box, backgroundBrush());
        painter->setPen(color(option, index));
        const int room = box.width() - margin(metrics);
        const QString shown = textWidth(painter->font(), text) <= room ? text : metrics.elidedText(text, Qt::ElideRight, room);
        painter->drawText(box.translated(textOffset()), textFlags(), shown);
        painter->restore();
    }
};

// The text badges a mark keeps clear of on the row's cover, in the font.
QList<QRect> movieLayoutTextBadges(const OrvItemRender *render, const OrvRenderOption &option, const QFont &font)
{
    QList<QRect> badges;
    for (const char *name : {"price", "counter", "number"}) {
        const auto *item = dynamic_cast<const OrvTextRenderItem *>(render->item(QLatin1String(name)));
        if (!item || !item->isEnabledForIndex(option.index, option) || item->itemText(option.index, option).isEmpty())
            continue;
        if (const auto *price = dynamic_cast<const MovieLayoutPrice *>(item))
            badges << price->badgeRect(option, font);
        else
            badges << item->boundingRect(option);
    }
    std::sort(badges.begin(), badges.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    return badges;
}

// The mark in the cover's corner goes down below each badge it would run
// into, keeping its offset as the gap.
QRect movieLayoutMarkPlaced(QRect mark, const QList<QRect> &badges, int gap)
{
    for (const QRect &badge : badges) {
        if (badge.intersects(mark))
            mark.moveTop(badge.bottom() + 1 + gap);
    }
    return mark;
}

// The mark of the recommended shelf's cover, kept clear of its badges.
class MovieLayoutMark : public OrvImageRenderItem
{
public:
    MovieLayoutMark(int role, const OrvItemRender *render) : OrvImageRenderItem(role), m_render(render)
    {
        setAspectRatioMode(Qt::KeepAspectRatio);
    }

    QRect placed(const OrvRenderOption &option, const QFont &font, QImage *image) const
    {
        const QRect rect = imageRect(option, image);
        return movieLayoutMarkPlaced(rect, movieLayoutTextBadges(m_render, option, font),
                                     qMax(0, rect.top() - option.rect.top()));
    }

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        if (!isEnabledForIndex(index, option) || !index.isValid())
            return;
        QImage *image = itemImage(option, index);
        if (!image)
            return;
        const QRect rect = placed(option, painter->font(), image);
        paintImage(painter, option, rect, image);
        saveBoundingRect(rect, option);
    }

private:
    const OrvItemRender *m_render;
};

// A category's name; the layout ends it before its row's counter, however
// wide that is.
class MovieLayoutCategoryName : public OrvTextRenderItem
{
public:
    MovieLayoutCategoryName() : OrvTextRenderItem(MovieRoleName, Qt::AlignVCenter, QPalette::WindowText)
    {
        setLineCount(1);
        setTextElidingEnabled(true);
    }

    int textWidth(const QString &text, const QFont &font) const
    {
        return QFontMetrics(customizedFont(font)).horizontalAdvance(text);
    }
};

QRect movieLayoutCoverRect(OrvItemRender *render)
{
    return QRect(QPoint(0, 0), propertyAsSize(render, "coverSize"));
}

void movieLayoutSetRect(OrvItemRender *render, const char *name, const QRect &rect)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->setRect(rect);
}

void movieLayoutSetSize(OrvItemRender *render, const char *name, const QSize &size)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->setSize(size);
}

void movieLayoutMove(OrvItemRender *render, const char *name, int x, int y)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->moveTopLeft(x, y);
}

} // namespace

void addMovieCoverLock(OrvItemRender *render)
{
    render->addItem(QStringLiteral("lock"),
                    createLockDecorator(MovieRoleAccessAllowed, false, QStringLiteral("lock/icon_lock_video.png"), 0));
    addAccessLevelName(render, MovieRoleAccessAllowed, false, MovieRoleAccessLevelName);
}

void addVodOrderNumber(OrvItemRender *render)
{
    OrvTextRenderItem *number = movieLayoutBadge(
        MovieRoleOrderNumber, CatalogueLayouts::styleImage(CatalogueLayouts::stylePix("movies/serial_number_back.png")),
        Qt::AlignCenter);
    number->setTextOffset(0, propertyAsInt(render, "number-voffset"));
    number->setFontSize(propertyAsInt(render, "number-fontSize"));
    // Bold: a thin figure sinks into the badge's colour.
    number->setFontWeight(75);
    number->setAlignmentInRender(Qt::AlignBottom);
    number->moveTopLeft(propertyAsInt(render, "number-bg-hoffset"), 0);
    render->addItem(QStringLiteral("number"), number);
}

void addMovieCoverItems(OrvItemRender *render)
{
    render->addItem(QStringLiteral("image"), movieLayoutCover(render, MovieRoleCover));
    addMovieCoverLock(render);
    addVodOrderNumber(render);
}

namespace {

void movieLayoutAddCounter(OrvItemRender *render)
{
    OrvTextRenderItem *counter = movieLayoutBadge(
        MovieRoleChildCount, CatalogueLayouts::styleImage(CatalogueLayouts::stylePix("movies/episode_count_icon.png")),
        Qt::AlignHCenter);
    counter->setTextOffset(0, propertyAsInt(render, "counter-voffset"));
    counter->setFontSize(propertyAsInt(render, "counter-fontSize"));
    // On the cover's right edge, however wide the cover is styled.
    counter->moveTopLeft(0, propertyAsInt(render, "counter-bg-voffset"));
    counter->setAlignmentInRender(Qt::AlignRight);
    render->addItem(QStringLiteral("counter"), counter);
}

} // namespace

void initMovieCoverRender(OrvItemRender *render)
{
    addMovieCoverItems(render);
    movieLayoutAddCounter(render);
    addMarkItem(render, MovieRoleMark);
}

void initRecommendedMoviesRender(OrvItemRender *render)
{
    addMovieCoverItems(render);
    movieLayoutAddCounter(render);
    // The price may widen over the corner's mark: the mark steps down below it.
    auto *mark = new MovieLayoutMark(MovieRoleMark, render);
    const int offset = propertyAsInt(render, "markOffset");
    mark->moveTopLeft(offset, offset);
    render->addItem(QStringLiteral("mark"), mark);
    auto *price = new MovieLayoutPrice(MovieRoleMinPrice);
    price->setSize(propertyAsSize(render, "minPriceBackgroundSize"));
    const QColor background = propertyAsColor(render, "minPriceBackgroundColor");
    if (background.isValid())
        price->setBackgroundBrush(QBrush(background));
    price->setTextOffset(0, propertyAsInt(render, "minPriceTextVOffset"));
    price->setFontSize(propertyAsInt(render, "minPriceFontSize"));
    price->setFontWeight(75);
    price->setAlignmentInRender(Qt::AlignRight | Qt::AlignTop);
    render->addItem(QStringLiteral("price"), price);
}

QHash<QString, QRect> recommendedMovieBadges(const OrvItemRender *render, const OrvRenderOption &option, const QSize &markSize)
{
    QHash<QString, QRect> badges;
    const QFont font = option.font;
    for (const char *name : {"counter", "number"}) {
        const auto *item = dynamic_cast<const OrvTextRenderItem *>(render->item(QLatin1String(name)));
        if (item && item->isEnabledForIndex(option.index, option) && !item->itemText(option.index, option).isEmpty())
            badges.insert(QLatin1String(name), item->boundingRect(option));
    }
    if (const auto *price = dynamic_cast<const MovieLayoutPrice *>(render->item(QStringLiteral("price")))) {
        const QRect box = price->badgeRect(option, font);
        if (!box.isNull())
            badges.insert(QStringLiteral("price"), box);
    }
    if (const auto *mark = dynamic_cast<const MovieLayoutMark *>(render->item(QStringLiteral("mark")))) {
        if (markSize.isValid()) {
            QImage picture(markSize, QImage::Format_ARGB32);
            badges.insert(QStringLiteral("mark"), mark->placed(option, font, &picture));
        }
    }
    return badges;
}

void initMovieRouletteRender(OrvItemRender *render)
{
    OrvImageRenderItem *cover = movieLayoutCover(render, MovieRoleSecondCover);
    // The render takes the frame's shape, the second cover its own: the
    // cover keeps its shape and fills the render, centred, its overflow cut.
    cover->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    cover->setAlignment(Qt::AlignCenter);
    render->addImageItem(QStringLiteral("image"), cover);
    initGeometryOfMovieRouletteRender(render);
}

void initGeometryOfMovieRouletteRender(OrvItemRender *render)
{
    movieLayoutSetSize(render, "image", render->size());
}

void initSerialSeasonRender(OrvItemRender *render)
{
    Renders::addImageDecorator(render, QStringLiteral("folder"), CatalogueLayouts::stylePix(MovieLayoutFolderPicture),
                               Qt::AlignLeft | Qt::AlignTop);
    addMovieCoverItems(render);
    addMarkItem(render, MovieRoleNewEpisodesMark);
    initGeometryOfSerialSeasonRender(render);
}

void initGeometryOfSerialSeasonRender(OrvItemRender *render)
{
    const int top = propertyAsInt(render, "imageTop");
    // The cover fills the item below the folder tab.
    if (render->size().isValid())
        movieLayoutSetSize(render, "image", QSize(render->size().width(), qMax(0, render->size().height() - top)));
    movieLayoutMove(render, "image", 0, top);
}

void initSerialOrPurchasedSeasonRender(OrvItemRender *render)
{
    initSerialSeasonRender(render);
    // A season not bought keeps its cover visible under a shade.
    render->addItem(QStringLiteral("not_purchased_blackout"),
                    CatalogueLayouts::createShade(render, "notPurchasedShade", MovieRoleSeasonPurchased, false));
    // The order number stays readable over the shade.
    render->stackItemUnder(QStringLiteral("not_purchased_blackout"), QStringLiteral("number"));
}

void initMovieSerialSearchRender(OrvItemRender *render)
{
    addMovieCoverItems(render);
    Renders::addImageDecorator(render, QStringLiteral("folder"), MovieRoleSerialOrBundle, true,
                               CatalogueLayouts::stylePix(MovieLayoutFolderPicture));
    auto *label = new OrvImageRenderItem(MovieRoleSearchLabel);
    label->setHeight(propertyAsInt(render, "labelHeight"));
    label->setAspectRatioMode(Qt::KeepAspectRatio);
    render->addItem(QStringLiteral("label"), label);
    // The title over the cover, clear of the order number at its foot: a
    // poster alone does not say which film it is. The tile is narrow: the
    // title takes the small type and wraps at word ends onto the lines the
    // style gives it before the last one ends in an ellipsis.
    movieLayoutElidedLine(render, "name", MovieRoleName);
    movieLayoutSetNameLines(render, qMax(1, propertyAsInt(render, "nameLines")));
    if (auto *name = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("name"))))
        name->setFontSize(propertyAsInt(render, "nameFontSize"));
    initGeometryOfMovieSerialSearchRender(render);
}

void initGeometryOfMovieSerialSearchRender(OrvItemRender *render)
{
    const int labelHeight = propertyAsInt(render, "labelHeight");
    const int nameHeight = propertyAsInt(render, "nameHeight");
    const int coverTop = labelHeight + nameHeight;
    // The title under the label, kept off the item's sides; the cover fills
    // the rest of the item.
    if (render->size().isValid()) {
        const int width = render->size().width();
        const int inset = propertyAsInt(render, "nameInset");
        movieLayoutSetRect(render, "name", QRect(inset, labelHeight, qMax(0, width - 2 * inset), nameHeight));
        movieLayoutSetSize(render, "image", QSize(width, qMax(0, render->size().height() - coverTop)));
    }
    movieLayoutMove(render, "image", 0, coverTop);
    if (OrvRenderItem *folder = render->item(QStringLiteral("folder"))) {
        // The folder's bottom edge touches the cover's top.
        const int folderHeight = folder->boundingRect(OrvRenderOption()).height();
        folder->moveTopLeft(0, coverTop - folderHeight);
    }
}

void initPurchasedRender(OrvItemRender *render)
{
    render->addImageItem(QStringLiteral("image"), movieLayoutCover(render, MovieRoleCover));
    // A long title ends in an ellipsis at the row's edge, not cut there.
    movieLayoutElidedLine(render, "name", MovieRoleName);
    // The rent's end on its own line under its caption; a list narrower
    // than the date wraps it at a word rather than cut it.
    auto *rent = new OrvTextRenderItem(MovieRoleRentExpiration, Qt::TextWordWrap, QPalette::WindowText);
    rent->setLineCount(2);
    render->addItem(QStringLiteral("date-or-est"), rent);
    addMovieCoverLock(render);
    auto *giverLabel =
        new OrvStaticTextRenderItem(QCoreApplication::translate("PurchasedRender", "GIFT_FROM:"), 0, QPalette::Mid);
    giverLabel->setLineCount(1);
    giverLabel->setEnablingRole(MovieRoleGiver);
    render->addItem(QStringLiteral("giver-label"), giverLabel);
    movieLayoutElidedLine(render, "giver-name", MovieRoleGiver);
    render->setLayoutFunction(relayoutPurchasedRender);
}

void relayoutPurchasedRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect cover = movieLayoutCoverRect(render);
    movieLayoutSetRect(render, "image", cover);
    movieLayoutSetRect(render, "lock", cover);
    movieLayoutSetSize(render, "al", cover.size());
    const int lineSpacing = QFontMetrics(option.font).lineSpacing();
    // A long title may wrap onto the line left empty under a short one; the
    // rows keep one height either way.
    const int nameLines = qBound(1, render->property("nameLineCount").toInt(), 2);
    movieLayoutSetNameLines(render, nameLines);
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("image"), render, option, "hSpacing");
    Renders::moveItem(QStringLiteral("date-or-est"), Renders::Below, QStringLiteral("name"), render, option,
                      nameLines > 1 ? 0 : lineSpacing);
    Renders::moveItem(QStringLiteral("giver-label"), Renders::Below, QStringLiteral("date-or-est"), render, option, 0);
    Renders::moveItem(QStringLiteral("giver-name"), Renders::Below, QStringLiteral("giver-label"), render, option, 0);
}

void initWatchQueueRender(OrvItemRender *render)
{
    render->addImageItem(QStringLiteral("image"), movieLayoutCover(render, MovieRoleCover));
    movieLayoutElidedLine(render, "name", MovieRoleName);
    addMovieCoverLock(render);
    Renders::addImageDecorator(render, QStringLiteral("expiredIcon"), MovieRoleExpiresSoon, true,
                               CatalogueLayouts::stylePix("files/MovieExpiredSoon.png"));
    auto *rent = new OrvTextRenderItem(MovieRoleRentExpiration, 0, QPalette::WindowText);
    rent->setLineCount(2);
    render->addItem(QStringLiteral("date-or-est"), rent);
    render->setLayoutFunction(relayoutWatchQueueRender);
}

void relayoutWatchQueueRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect cover = movieLayoutCoverRect(render);
    render->setHeight(cover.height());
    movieLayoutSetRect(render, "image", cover);
    movieLayoutSetRect(render, "lock", cover);
    movieLayoutSetSize(render, "al", cover.size());
    const int lineSpacing = QFontMetrics(option.font).lineSpacing();
    // As a purchase's: a long title may wrap onto the line left empty under
    // a short one.
    const int nameLines = qBound(1, render->property("nameLineCount").toInt(), 2);
    movieLayoutSetNameLines(render, nameLines);
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("image"), render, option, "hSpacing");
    Renders::moveItem(QStringLiteral("date-or-est"), Renders::Below, QStringLiteral("name"), render, option,
                      nameLines > 1 ? 0 : lineSpacing);
}

void initPurchaseOptionRender(OrvItemRender *render)
{
    auto *icon = new OrvImageRenderItem(MovieRoleCover);
    icon->setAspectRatioMode(Qt::KeepAspectRatio);
    icon->setAlignment(Qt::AlignCenter);
    render->addImageItem(QStringLiteral("icon"), icon);
    // A long option (a preorder with both dates and the price on a small
    // screen) takes a second line rather than running off the window.
    // Either text ends in "…" on its last line where it runs longer.
    auto *name = new OrvTextRenderItem(MovieRoleName, Qt::TextWordWrap, QPalette::WindowText);
    name->setBoundingRectDependsOnIndex(true);
    name->setLineCount(2);
    name->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("name"), name);
    auto *description = new OrvTextRenderItem(32, Qt::TextWordWrap, QPalette::Mid);
    description->setBoundingRectDependsOnIndex(true);
    description->setLineCount(2);
    description->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("description"), description);
    render->addItem(QStringLiteral("room"), new CatalogueLayouts::RowRoom);
    render->setLayoutFunction(relayoutPurchaseOptionRender);
}

void relayoutPurchaseOptionRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // An option without a picture, or whose picture the style set lacks, has
    // no icon column: its text starts at the row's edge, not after a gap.
    const QString picture = option.index.isValid() ? option.index.data(MovieRoleCover).toString() : QString();
    const bool pictured = !picture.isEmpty() && (!picture.startsWith(QLatin1Char(':')) || QFile::exists(picture));
    const int iconWidth = pictured ? propertyAsInt(render, "iconWidth") : 0;
    // The texts keep the styled margins off the row's edges, where the
    // selection bar ends.
    const OrvMargins margins = propertyAsMargins(render, "textMargins");
    const int left = margins.left + (pictured ? iconWidth + propertyAsInt(render, "nameSpacing") : 0);
    const int width = margins.right > 0 ? qMax(1, option.rect.width() - left - margins.right) : 0;
    for (const char *line : {"name", "description"}) {
        if (OrvRenderItem *item = render->item(QLatin1String(line)))
            item->setWidth(width);
    }
    movieLayoutMove(render, "name", left, margins.top);
    Renders::moveItem(QStringLiteral("description"), Renders::Below, QStringLiteral("name"), render, option, 0);
    OrvRenderItem *icon = render->item(QStringLiteral("icon"));
    const OrvRenderItem *description = render->item(QStringLiteral("description"));
    if (!icon || !description)
        return;
    // Without a picture the column takes no room, not the row's width.
    icon->setIgnoreBoundingRect(!pictured);
    QRect text = description->boundingRect(option);
    // An option without a description: the icon column ends with the name.
    if (text.isEmpty()) {
        if (const OrvRenderItem *name = render->item(QStringLiteral("name")))
            text = name->boundingRect(option);
    }
    icon->setRect(margins.left, margins.top, iconWidth, text.bottom() - option.rect.top() - margins.top);
    OrvRenderItem *room = render->item(QStringLiteral("room"));
    const OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (room && name) {
        const QRect used = text | name->boundingRect(option);
        room->setIgnoreBoundingRect(margins.left + margins.top + margins.right + margins.bottom == 0 || used.isEmpty());
        room->setRect(0, 0, used.right() + 1 - option.rect.left() + margins.right,
                      used.bottom() + 1 - option.rect.top() + margins.bottom);
    }
}

void initCategoryRender(OrvItemRender *render)
{
    // A long name ends in an ellipsis; the current row scrolls it.
    auto *name = new MovieLayoutCategoryName;
    render->addItem(QStringLiteral("name"), name);
    if (!render->property("no-counter").toBool()) {
        auto *count =
            new MovieLayoutCounter(MovieRoleSecondCover, CatalogueLayouts::styleImage(propertyAsString(render, "countIconPath")));
        const QString selectedIcon = propertyAsString(render, "selectedCountIconPath");
        if (!selectedIcon.isEmpty())
            count->setSelectedPicture(CatalogueLayouts::styleImage(selectedIcon));
        render->addItem(QStringLiteral("count"), count);
    }
    // The row's height: its name or counter with the styled room above
    // and below, which the current row's bar takes in.
    // No room until laid out: unplaced, it would take the whole view.
    auto *room = new CatalogueLayouts::RowRoom;
    room->setIgnoreBoundingRect(true);
    render->addItem(QStringLiteral("room"), room);
    Renders::addScrollAnimation(render, QStringLiteral("name"));
    render->setLayoutFunction(relayoutCategoryRender);
    // Rows share a size but not their indent: a sub-category is laid out
    // as its own row, or it looks like a second copy of a category.
    render->setRelayoutBeforePaint(true);
}

void relayoutCategoryRender(OrvItemRender *render, const OrvRenderOption &option)
{
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (!name)
        return;
    // A screen may give its names more lines: a long name wraps at its
    // word ends before it is elided.
    if (auto *text = dynamic_cast<OrvTextRenderItem *>(name)) {
        const int lines = qMax(1, render->property("nameLineCount").toInt());
        const int flags = text->textFlags() & ~Qt::TextWordWrap;
        text->setLineCount(lines);
        text->setTextFlags(lines > 1 ? flags | Qt::TextWordWrap : flags);
    }
    const QPoint origin = option.rect.topLeft();
    QRect bounds = name->boundingRect(option).translated(-origin);
    const bool subcategory = option.index.isValid() && option.index.data(MovieRoleSubcategory).toBool();
    bounds.setLeft(subcategory ? propertyAsInt(render, "subcategoryOffset") : 0);
    // The name runs to the row's end at every layout: a column that grew
    // since the last one (its names came in later) gives it the room.
    bounds.setRight(option.rect.width() - 1);
    OrvRenderItem *count = render->item(QStringLiteral("count"));
    const bool counted = count && !render->property("no-counter").toBool();
    // The name and the counter in the middle of the row, the styled room
    // (the top and bottom text margins) above and below the taller one.
    const OrvMargins margins = propertyAsMargins(render, "textMargins");
    const auto *counter = dynamic_cast<const MovieLayoutCounter *>(count);
    const QSize picture = counted && counter ? counter->pictureSize() : QSize();
    const int content = qMax(bounds.height(), picture.height());
    const int height = margins.top + content + margins.bottom;
    if (OrvRenderItem *room = render->item(QStringLiteral("room"))) {
        room->setRect(0, 0, option.rect.width(), height);
        room->setIgnoreBoundingRect(false);
    }
    const QRect row(0, 0, option.rect.width(), height);
    bounds.moveTop(row.top() + (row.height() - bounds.height()) / 2);
    name->setRect(bounds);
    if (!counted)
        return;
    const int spacing = propertyAsInt(render, "counterSpacing");
    bounds.setRight(row.right() - picture.width() - spacing);
    // Without its picture the counter is an empty column at the row's end
    // as tall as the row: a null size would stretch it to the bottom of
    // whatever rectangle the row is measured in.
    if (picture.isEmpty())
        count->setRect(row.width(), row.top(), 0, row.height());
    else
        count->setRect(alignedRect(QRect(QPoint(0, 0), picture), row, Qt::AlignRight | Qt::AlignVCenter));
    // A number wider than the badge's picture widens the badge to the left:
    // the row's name, and its scrolling on the current row, end before it.
    if (counter) {
        OrvRenderOption inRow = option;
        inRow.rect = row;
        const QRect badge = counter->badgeRect(inRow, option.font);
        if (!badge.isNull())
            bounds.setRight(qMin(bounds.right(), badge.left() - spacing - 1));
    }
    name->setRect(bounds);
}

void initCheckboxFilterRender(OrvItemRender *render)
{
    auto *checkbox = new OrvCheckboxRenderItem;
    checkbox->setImageUrlPrefix(CatalogueLayouts::stylePix("standardbuttons/checkBox/"));
    checkbox->setCheckedIcon(QStringLiteral("Checkbox_on.png"));
    checkbox->setUncheckedIcon(QStringLiteral("Checkbox_off.png"));
    checkbox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    render->addItem(QStringLiteral("checkbox"), checkbox);
    auto *name = new OrvTextRenderItem(MovieRoleName, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
    // A long name ends in an ellipsis before the count.
    name->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("name"), name);
    auto *count = new MovieLayoutCounter(
        MovieRoleFilterCount, CatalogueLayouts::styleImage(CatalogueLayouts::stylePix("categorypanel/count-icon.png")));
    count->setAlignmentInRender(Qt::AlignRight | Qt::AlignVCenter);
    render->addItem(QStringLiteral("count"), count);
    render->setLayoutFunction(relayoutCheckboxFilterRender);
}

void relayoutCheckboxFilterRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The box, the name and the count inside the row's text margins, where
    // the focus bar holds them with room to spare.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    if (OrvRenderItem *checkbox = render->item(QStringLiteral("checkbox")))
        checkbox->moveTopLeft(room.left(), checkbox->rect().top());
    OrvRenderItem *count = render->item(QStringLiteral("count"));
    const bool counted = count && count->rect().width() > 0;
    if (counted)
        count->moveTopLeft(room.right() + 1 - count->rect().width(), count->rect().top());
    Renders::moveItem(QStringLiteral("name"), Renders::After, QStringLiteral("checkbox"), render, option, "checkboxSpacing");
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    if (!name)
        return;
    // The name ends the same spacing before the count, or before its badge
    // where a long number widens it.
    const int spacing = propertyAsInt(render, "checkboxSpacing");
    int right = room.right();
    if (counted) {
        right = count->rect().left() - spacing - 1;
        if (const auto *counter = dynamic_cast<const MovieLayoutCounter *>(count)) {
            OrvRenderOption inRow = option;
            inRow.rect = QRect(0, 0, option.rect.width(), option.rect.height());
            const QRect badge = counter->badgeRect(inRow, option.font);
            if (!badge.isNull())
                right = qMin(right, badge.left() - spacing - 1);
        }
    }
    QRect rect = name->rect();
    rect.setLeft(qMax(rect.left(), room.left()));
    rect.setRight(qMax(rect.left(), right));
    name->setRect(rect);
}

OrvCompoundRender *createSerialSeasonBannerRender(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->addConditionalRender(Renders::createRender(compound, initMovieCoverRender, QStringLiteral("MovieCoverRender")),
                                   MovieRoleBanner, true);
    compound->setDefaultRender(Renders::createRender(compound, initSerialSeasonRender, QStringLiteral("SerialSeasonRender")));
    return compound;
}

OrvCompoundRender *createRenderForSeparatedCategories(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->addConditionalRender(
        isDisabledItem, Renders::createRender(compound, initLineSeparatorRender, QStringLiteral("LineSeparatorRender")));
    compound->setDefaultRender(Renders::createRender(compound, initCategoryRender, QStringLiteral("CategoryRender")));
    compound->setRelayoutBeforePaint(true);
    return compound;
}

int separatedCategoryRowWidth(const OrvCompoundRender *compound, const QModelIndex &index, const QFont &font)
{
    const auto *render = compound ? dynamic_cast<const OrvItemRender *>(compound->defaultRender()) : nullptr;
    if (!render || !index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return 0;
    const auto *name = dynamic_cast<const MovieLayoutCategoryName *>(render->item(QStringLiteral("name")));
    if (!name)
        return 0;
    int width = name->textWidth(index.data(MovieRoleName).toString(), font);
    if (index.data(MovieRoleSubcategory).toBool())
        width += propertyAsInt(render, "subcategoryOffset");
    const auto *count = dynamic_cast<const MovieLayoutCounter *>(render->item(QStringLiteral("count")));
    if (count && !render->property("no-counter").toBool()) {
        // The name ends before the counter's box, or its badge when wider.
        const int badge = count->badgeWidth(index.data(MovieRoleSecondCover).toString(), font);
        width += propertyAsInt(render, "counterSpacing") + qMax(badge, count->rect().width());
    }
    return width;
}
