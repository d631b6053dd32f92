#include "catalogue/listitemlayouts.h"

#include "catalogue/layoutsupport_p.h"

#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QModelIndex>
#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>

const char *const kStylePixPrefix = ":/style/pix/";

namespace {
QString listItemLayoutsPix(const QString &path)
{
    return QLatin1String(kStylePixPrefix) + path;
}
} // namespace

OrvRectDecorator *createFrame(int width, QPalette::ColorRole colorRole)
{
    auto *frame = new OrvRectDecorator;
    frame->setDrawingType(OrvRectDecorator::Outline);
    frame->setPlacementType(OrvRectDecorator::Inside);
    frame->setOutlineWidth(width);
    frame->setOutlineRole(colorRole);
    return frame;
}

OrvDecoratorRenderItem *createLockDecorator(int role, const QVariant &value, const QString &imagePath, int cornerRadius)
{
    auto *item = new OrvDecoratorRenderItem;
    item->setEnablingValue(role, value);
    auto *shade = new OrvRectDecorator;
    shade->setFillingRole(QPalette::Dark);
    shade->setColorGroup(QPalette::Disabled);
    shade->setCornerRadius(cornerRadius);
    shade->setShowSelection(false);
    item->addDecorator(shade);
    auto *lock = new OrvImageDecorator(listItemLayoutsPix(imagePath));
    lock->setAlignment(Qt::AlignCenter);
    item->addDecorator(lock);
    return item;
}

OrvDecoratorRenderItem *createFilledBackground(int role, const QVariant &value)
{
    auto *item = new OrvDecoratorRenderItem;
    item->setEnablingValue(role, value);
    auto *fill = new OrvRectDecorator;
    fill->setFillingRole(QPalette::Base);
    fill->setShowSelection(false);
    item->addDecorator(fill);
    return item;
}

OrvImageDecorator *createPlaceholderDecorator(const QObject *object, const char *pathProperty)
{
    auto *placeholder = new OrvImageDecorator(propertyAsString(object, pathProperty));
    placeholder->setBackgroundBrush(QBrush(readGradient(object, "placeholderTopColor", "placeholderBottomColor")));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setCachingEnabled(true);
    return placeholder;
}

OrvImageRenderItem *createImageMenuItem(const OrvItemRender *render)
{
    auto *item = new OrvImageRenderItem(Qt::DecorationRole);
    item->setPlaceHolderRole(594);
    item->setSelectedDataRole(540);
    const QSize size = propertyAsSize(render, "iconSize");
    if (size.isValid())
        item->setSize(size);
    item->setAspectRatioMode(Qt::KeepAspectRatio);
    item->setAlignment(Qt::AlignCenter);
    return item;
}

OrvTextRenderItem *createTextMenuItem(const OrvItemRender *render)
{
    auto *item = new OrvTextRenderItem(Qt::DisplayRole, Qt::AlignHCenter, QPalette::WindowText);
    item->setLineCount(propertyAsInt(render, "textLineCount"));
    item->setTextElidingEnabled(true);
    return item;
}

OrvTextRenderItem *createTimeNameItem()
{
    OrvTextRenderItem *item = OrvTextRenderItem::createSinglelineItem(33, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
    item->addAdditionalDataRole(Qt::DisplayRole);
    item->setDataRoleSeparator(QStringLiteral("   "));
    item->setDateTimeFormat(QStringLiteral("hh:mm"));
    // A long title ends in an ellipsis at the row's edge (the focused row
    // scrolls it).
    item->setTextElidingEnabled(true);
    return item;
}

void addProgressItem(OrvItemRender *render, int role, QPalette::ColorRole backgroundRole)
{
    auto *item = new OrvProgressBarRenderItem(role, QPalette::Link, backgroundRole);
    item->setCornerRadius(propertyAsInt(render, "progressBarCornerRadius"));
    item->setHeight(propertyAsInt(render, "progressBarHeight"));
    render->addItem(QStringLiteral("progress"), item);
}

void addMarkItem(OrvItemRender *render, int role)
{
    auto *item = new OrvImageRenderItem(role);
    item->setAspectRatioMode(Qt::KeepAspectRatio);
    const int offset = propertyAsInt(render, "markOffset");
    item->moveTopLeft(offset, offset);
    render->addItem(QStringLiteral("mark"), item);
}

void addChannelIconItem(OrvItemRender *render)
{
    auto *item = new OrvImageRenderItem(10003);
    item->setAcceleration(Orv::NoImageAcceleration);
    item->setAspectRatioMode(Qt::KeepAspectRatio);
    item->setAlignment(Qt::AlignCenter);
    item->setPlaceHolder(propertyAsString(render, "channelPlaceHolder"));
    render->addImageItem(QStringLiteral("icon"), item);
}

void addChannelIconAndNumberItems(OrvItemRender *render)
{
    addChannelIconItem(render);
    render->addItem(QStringLiteral("number"), new OrvTextRenderItem(10002, Qt::AlignCenter, QPalette::WindowText));
}

namespace {
// The age mark under the padlock centred on the same cover: it goes down
// at least so far that its line clears the padlock.
class AccessLevelNameItem : public OrvTextRenderItem
{
public:
    AccessLevelNameItem(int nameRole, const QString &lockImagePath, int offset)
        : OrvTextRenderItem(nameRole, Qt::AlignCenter, QPalette::WindowText)
        , m_lockImagePath(lockImagePath)
        , m_offset(offset)
    {
        setTextOffset(0, offset);
    }

    void relayout(const OrvRenderOption &option) override
    {
        OrvTextRenderItem::relayout(option);
        const QImage *lock = OrvImageStorage::instance()->getImage(m_lockImagePath);
        const int lockHeight = lock ? lock->height() : 0;
        if (lockHeight <= 0) {
            setTextOffset(0, m_offset);
            return;
        }
        QFont font = option.font;
        if (fontSize() > 0)
            font.setPointSize(fontSize());
        const int textHeight = QFontMetrics(font).height();
        const int clear = (lockHeight + 1) / 2 + kAccessLevelGap + (textHeight + 1) / 2;
        setTextOffset(0, qMax(m_offset, clear));
    }

private:
    static constexpr int kAccessLevelGap = 4;
    QString m_lockImagePath;
    int m_offset = 0;
};
} // namespace

void addAccessLevelName(OrvItemRender *render, int role, const QVariant &value, int nameRole)
{
    auto *item = new AccessLevelNameItem(nameRole, listItemLayoutsPix(QStringLiteral("lock/icon_lock_video.png")),
                                         propertyAsInt(render, "accessLevelVOffset"));
    item->setFontSize(propertyAsInt(render, "accessLevelFontSize"));
    // In the text colour, like the lock above it: black sinks into the
    // darkened cover. The cover stays dark on a focused row, and so does
    // the mark's colour stay light.
    item->setHighlightColorRole(QPalette::WindowText);
    item->setEnablingValue(role, value);
    render->addItem(QStringLiteral("al"), item);
}

void addProgramCoverItems(OrvItemRender *render, int frameAdjustment)
{
    const int radius = propertyAsInt(render, "programCoverCornerRadius");

    auto *cover = new OrvImageRenderItem(Qt::DecorationRole);
    cover->setPlaceholder(createPlaceholderDecorator(render, "programCoverPlaceholder"));
    cover->setCornerRadius(radius);
    render->addItem(QStringLiteral("program-cover"), cover);

    render->addItem(QStringLiteral("program-cover-lock"),
                    createLockDecorator(70, false, QStringLiteral("lock/icon_lock_video.png"), radius));
    addAccessLevelName(render, 70, false, 72);

    auto *frame = new OrvRectDecorator;
    frame->setOutlineRole(QPalette::Mid);
    frame->setCornerRadius(radius);
    frame->setDrawingType(OrvRectDecorator::Outline);
    frame->setOutlineWidth(propertyAsInt(render, "programCoverFrameWidth"));
    frame->setAdjustments(frameAdjustment, frameAdjustment, -frameAdjustment, -frameAdjustment);
    render->addDecoratorItem(QStringLiteral("program-cover-frame"), frame);
}

bool isTopLevelIndex(const OrvRenderOption &, const QModelIndex &index)
{
    return index.isValid() && !index.parent().isValid();
}

bool isDisabledItem(const OrvRenderOption &, const QModelIndex &index)
{
    return index.isValid() && !(index.flags() & Qt::ItemIsEnabled);
}

bool isProgramNotInProgress(const OrvRenderOption &, const QModelIndex &index)
{
    return !index.data(44).toBool();
}

namespace {
QString weekdayDateTextIn(const QVariant &value, const QString &weekdayFormat)
{
    const QDateTime dateTime = value.toDateTime();
    if (!dateTime.isValid())
        return QString();
    const QLocale locale;
    QString weekday = locale.toString(dateTime, weekdayFormat);
    if (!weekday.isEmpty())
        weekday[0] = weekday.at(0).toUpper();
    return locale.toString(dateTime, QStringLiteral("dd/MM")) + QStringLiteral("   ") + weekday;
}
} // namespace

QString weekdayDateText(const QVariant &value)
{
    return weekdayDateTextIn(value, QStringLiteral("dddd"));
}

QString shortWeekdayDateText(const QVariant &value)
{
    return weekdayDateTextIn(value, QStringLiteral("ddd"));
}

QStringList localizedImagePaths()
{
    static const char *const paths[] = {"services/active_service.png", "movies/soon.png", "movies/news.png",
                                        "movies/new_film.png", "movies/new_series_2.png"};
    QStringList result;
    for (const char *path : paths)
        result << listItemLayoutsPix(QLatin1String(path));
    return result;
}

void invalidateLocalizedImages()
{
    OrvImageStorage *storage = OrvImageStorage::instance();
    for (const QString &path : localizedImagePaths())
        storage->invalidateResourceImage(path);
}

void initLineSeparatorRender(OrvItemRender *render)
{
    auto *line = new OrvRectDecorator;
    line->setFillingRole(QPalette::WindowText);
    render->addDecoratorItem(QStringLiteral("separator"), line);
    // No width: the line runs across the whole row.
    render->item(QStringLiteral("separator"))
        ->setRect(0, propertyAsInt(render, "lineTop"), 0, propertyAsInt(render, "lineHeight"));
}

void initDateSeparatorRender(OrvItemRender *render)
{
    initLineSeparatorRender(render);
    OrvTextRenderItem *date = OrvTextRenderItem::createSinglelineItem(37, 0, QPalette::WindowText);
    date->setFontSize(propertyAsInt(render, "dateFontSize"));
    date->setUppercase(true);
    render->addItem(QStringLiteral("date"), date);
    render->setLayoutFunction(relayoutDateSeparatorRender);
}

void relayoutDateSeparatorRender(OrvItemRender *render, const OrvRenderOption &option)
{
    Renders::moveItem(QStringLiteral("date"), Renders::Below, QStringLiteral("separator"), render, option, "dateSpacing");
    // The date keeps the row's text margins, level with the rows' texts.
    if (OrvRenderItem *date = render->item(QStringLiteral("date"))) {
        const QRect room = CatalogueLayouts::textRoom(render, option);
        date->setRect(QRect(room.left(), date->rect().top(), room.width(), date->rect().height()));
    }
}
