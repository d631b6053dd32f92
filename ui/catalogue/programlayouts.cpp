#include "catalogue/programlayouts.h"

#include "catalogue/channellayouts.h"
#include "catalogue/episodelayouts.h"
#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvdecoratorrenderitem.h"
#include "toolkit/orviconsetrenderitem.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

#include <limits>

namespace {
const QString kProgramLayoutsName = QStringLiteral("name");
const QString kProgramLayoutsTimeName = QStringLiteral("time-name");

OrvRenderItem *programLayoutsItem(OrvItemRender *render, const char *name)
{
    return render->item(QLatin1String(name));
}

void programLayoutsSetRect(OrvItemRender *render, const char *name, const QRect &rect)
{
    if (OrvRenderItem *item = programLayoutsItem(render, name))
        item->setRect(rect);
}

void programLayoutsMoveTo(OrvItemRender *render, const char *name, int x, int y)
{
    if (OrvRenderItem *item = programLayoutsItem(render, name))
        item->moveTopLeft(x, y);
}

// The bottom edge of the item's bounding rectangle; 0 without the item.
int programLayoutsBottom(OrvItemRender *render, const char *name, const OrvRenderOption &option)
{
    const OrvRenderItem *item = programLayoutsItem(render, name);
    return item ? item->boundingRect(option).bottom() : 0;
}

// Panels end on whole parts: one with no room left above the foot (the
// panel's height) goes a panel's height under it, where the render's clip
// hides it, outline and all.
bool programLayoutsFits(OrvItemRender *render, const char *name, const OrvRenderOption &option, int foot)
{
    const OrvRenderItem *item = programLayoutsItem(render, name);
    return !item || item->boundingRect(option).bottom() - option.rect.top() < foot;
}

void programLayoutsPutAway(OrvItemRender *render, const char *name, int foot)
{
    // A measuring pass (no foot) leaves the part where it is.
    if (foot == std::numeric_limits<int>::max())
        return;
    if (OrvRenderItem *item = programLayoutsItem(render, name))
        item->moveTopLeft(item->rect().left(), 2 * foot);
}

// A text gets the whole lines that fit above the end of its room, up to its
// own count; without room for one it is put away under the foot.
void programLayoutsFitLines(OrvItemRender *render, const char *name, int lines, const OrvRenderOption &option, int end, int foot)
{
    auto *text = dynamic_cast<OrvTextRenderItem *>(programLayoutsItem(render, name));
    if (!text || lines < 1)
        return;
    text->setLineCount(lines);
    const QRect box = text->boundingRect(option);
    const int lineHeight = box.height() / lines;
    if (lineHeight <= 0)
        return;
    const int fitting = (end - (box.top() - option.rect.top())) / lineHeight;
    if (fitting < 1)
        programLayoutsPutAway(render, name, foot);
    else
        text->setLineCount(qMin(lines, fitting));
}

// The bar of a programme strip's row: it stands where a programme that is
// not running shows its date, so it is drawn only while the programme runs.
class RunningProgressItem : public OrvProgressBarRenderItem
{
public:
    using OrvProgressBarRenderItem::OrvProgressBarRenderItem;

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        if (!isProgramNotInProgress(option, index))
            OrvProgressBarRenderItem::paint(painter, option, index);
    }
};

OrvTextRenderItem *programLayoutsLine(int role, int flags = 0, QPalette::ColorRole colorRole = QPalette::WindowText)
{
    return OrvTextRenderItem::createSinglelineItem(role, flags, colorRole);
}

void addProgramLayoutsTimeName(OrvItemRender *render)
{
    OrvTextRenderItem *name = createTimeNameItem();
    name->setUseAppearanceRoles(true);
    render->addItem(kProgramLayoutsName, name);
    Renders::addScrollAnimation(render, kProgramLayoutsName);
}

OrvIconSetRenderItem *programLayoutsSigns(OrvItemRender *render)
{
    auto *signs = new OrvIconSetRenderItem;
    signs->setImageUrlPrefix(QStringLiteral(":/style/pix/standardbuttons/"));
    signs->addIcon(86, QStringLiteral("subtitles.png"));
    signs->addIcon(85, QStringLiteral("languages.png"));
    signs->setMargins(propertyAsMargins(render, "iconMargins"));
    auto *background = new OrvRectDecorator;
    background->setFillingRole(QPalette::Mid);
    background->setDrawingType(OrvRectDecorator::Fill);
    background->setCornerRadius(propertyAsInt(render, "iconBackgroundRadius"));
    signs->setBackground(background);
    return signs;
}

void programLayoutsCentreTimeName(OrvItemRender *render, const OrvRenderOption &option)
{
    // The line of time and title sits in the middle of the row, where the
    // row's focus bar has its middle, not at the row's top.
    OrvRenderItem *name = programLayoutsItem(render, "name");
    if (!name)
        return;
    const QRect room = CatalogueLayouts::textRoom(render, option);
    name->setRect(room.left(), 0, room.width(), 0);
    const int line = name->boundingRect(option).height();
    name->setRect(room.left(), qMax(0, (option.rect.height() - line) / 2), room.width(), line);
}

} // namespace

void initProgramRender(OrvItemRender *render)
{
    addProgramLayoutsTimeName(render);
    render->setLayoutFunction(programLayoutsCentreTimeName);
}

void initProgramGroupRender(OrvItemRender *render)
{
    OrvTextRenderItem *day = programLayoutsLine(33);
    day->setDateTimeFormat(QStringLiteral("dddd, d MMMM"));
    day->setUppercase(true);
    day->setFontSize(propertyAsInt(render, "fontSize"));
    day->setTextElidingEnabled(true);
    render->addItem(day);
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

void initMyProgramRender(OrvItemRender *render)
{
    addProgramLayoutsTimeName(render);
    addChannelIconAndNumberItems(render);
    OrvTextRenderItem *date = programLayoutsLine(33);
    date->setConvertFunction(weekdayDateText);
    date->setFontSize(propertyAsInt(render, "headerFontSize"));
    date->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("date"), date);
    render->setLayoutFunction(relayoutMyProgramRender);
    initGeometryOfChannelIconAndNumber(render);
}

void relayoutMyProgramRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect background = render->property("iconBackgroundRect").toRect();
    const int left = background.right() + propertyAsInt(render, "textLeftSpacing");
    programLayoutsMoveTo(render, "date", left, background.top());
    // A narrow list (a column beside others, a small screen) has no room
    // for the longest weekday: every row then takes the short names.
    if (auto *date = dynamic_cast<OrvTextRenderItem *>(programLayoutsItem(render, "date"))) {
        const int room = option.rect.width() - left;
        QFont font = option.font;
        if (date->fontSize() > 0)
            font.setPointSize(date->fontSize());
        const QFontMetrics metrics(font);
        int widest = 0;
        for (int day = 0; day < 7; ++day)
            widest = qMax(widest, metrics.horizontalAdvance(weekdayDateText(QDateTime(QDate(2024, 12, 23 + day), QTime()))));
        date->setConvertFunction(widest <= room ? weekdayDateText : shortWeekdayDateText);
    }
    Renders::moveItem(kProgramLayoutsName, Renders::Below, QStringLiteral("date"), render, option, "textVSpacing");
    CatalogueLayouts::endInTextRoom(render, option, {"date", "name"});
}

void initRecordedProgramRender(OrvItemRender *render)
{
    initMyProgramRender(render);
    render->addItem(QStringLiteral("file-size"), programLayoutsLine(78, 0, QPalette::Midlight));
    Renders::addImageDecorator(render, QStringLiteral("lpvr-error"), 57, true,
                               QLatin1String(kStylePixPrefix) + QLatin1String("files/Icon_program_record_bug.png"));
    Renders::addImageDecorator(render, QStringLiteral("hdd-icon"), 58, true,
                               QLatin1String(kStylePixPrefix) + QLatin1String("files/HDD_icon.png"));
    render->setLayoutFunction(relayoutRecordedProgramRender);
}

void relayoutRecordedProgramRender(OrvItemRender *render, const OrvRenderOption &option)
{
    relayoutMyProgramRender(render, option);
    Renders::moveItem(QStringLiteral("file-size"), Renders::Below, kProgramLayoutsName, render, option, "textVSpacing");
    CatalogueLayouts::endInTextRoom(render, option, {"date", "name", "file-size"});
    if (const OrvRenderItem *icon = programLayoutsItem(render, "icon"))
        programLayoutsSetRect(render, "lpvr-error", icon->rect());
    // The disk's sign follows the recording's size on its line, clear of
    // the error sign on the logo.
    auto *size = dynamic_cast<OrvTextRenderItem *>(programLayoutsItem(render, "file-size"));
    if (!size)
        return;
    const QSize sign = CatalogueLayouts::styleImage(CatalogueLayouts::stylePix("files/HDD_icon.png")).size();
    const QRect line = size->boundingRect(option).translated(-option.rect.topLeft());
    const QString shown = option.index.isValid() ? size->itemText(option.index, option) : QString();
    const int text = shown.isEmpty() ? 0 : QFontMetrics(option.font).horizontalAdvance(shown) + propertyAsInt(render, "textLeftSpacing");
    const int left = qMax(line.left(), qMin(line.left() + text, line.right() + 1 - sign.width()));
    // Its picture's margin stays inside the row.
    const int top = qMax(0, qMin(line.center().y() + 1 - sign.height() / 2, option.rect.height() - sign.height()));
    programLayoutsSetRect(render, "hdd-icon", QRect(QPoint(left, top), sign));
}

void initRecordSeparatorRender(OrvItemRender *render)
{
    OrvStaticTextRenderItem *recorded =
        Renders::createStaticSingleline(QCoreApplication::translate("OrvZuFavouriteModule", "SEPARATOR_RECORDED_PROGRAMS"), 46, true);
    OrvStaticTextRenderItem *planned =
        Renders::createStaticSingleline(QCoreApplication::translate("OrvZuFavouriteModule", "SEPARATOR_PLANNED_PROGRAMS"), 46, false);
    // A narrow column ends the heading in "…", not mid-letter.
    recorded->setTextElidingEnabled(true);
    planned->setTextElidingEnabled(true);
    Renders::addTextItem(render, QStringLiteral("recorded-text"), recorded);
    Renders::addTextItem(render, QStringLiteral("planned-text"), planned);
    render->setLayoutFunction(CatalogueLayouts::insetLinesInRow);
}

void initServerAndHddQuotaRender(OrvItemRender *render)
{
    auto *server = new OrvTextRenderItem(33, 0, QPalette::WindowText);
    server->setPattern(QCoreApplication::translate("ServerAndHddQuotaRender", "USED_QUOTA\n\nSERVER_QUOTA:\n%1 OF %2"));
    server->addAdditionalDataRole(32);
    // A narrow panel wraps the words and the sizes: room for them all, the
    // box as tall as the lines shown so that the disk's lines follow.
    server->setLineCount(8);
    server->setTextElidingEnabled(true);
    server->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("server-quota"), server);

    auto *hdd = new OrvTextRenderItem(36, 0, QPalette::WindowText);
    hdd->setLineCount(6);
    hdd->setTextElidingEnabled(true);
    hdd->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("hdd-quota"), hdd);
    render->setLayoutFunction(relayoutServerAndHddQuotaRender);
}

void relayoutServerAndHddQuotaRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The texts inside the panel's text margins, the disk's under the
    // server's.
    const QRect room = CatalogueLayouts::textRoom(render, option);
    if (OrvRenderItem *server = render->item(QStringLiteral("server-quota")))
        server->setRect(QRect(room.left(), room.top(), room.width(), 0));
    if (OrvRenderItem *hdd = render->item(QStringLiteral("hdd-quota")))
        hdd->setRect(QRect(room.left(), 0, room.width(), 0));
    Renders::moveItem(QStringLiteral("hdd-quota"), Renders::Below, QStringLiteral("server-quota"), render, option, 0);
}

void initProgramInfoRender(OrvItemRender *render)
{
    OrvTextRenderItem *timeName = programLayoutsLine(33);
    timeName->addAdditionalDataRole(Qt::DisplayRole);
    timeName->setDataRoleSeparator(QStringLiteral("   "));
    timeName->setDateTimeFormat(QStringLiteral("hh:mm"));
    // At rest a long name ends in "…"; the current programme scrolls it whole.
    timeName->setTextElidingEnabled(true);
    render->addItem(kProgramLayoutsTimeName, timeName);

    OrvTextRenderItem *date = programLayoutsLine(33, Qt::AlignLeft);
    date->setEnablingPredicate(isProgramNotInProgress);
    date->setDateTimeFormat(QStringLiteral("dd/MM"));
    // Secondary, in the lighter grey that stays readable on the dark rows.
    date->setColorRole(QPalette::Midlight);
    render->addItem(QStringLiteral("date"), date);

    auto *progress = new RunningProgressItem(36, QPalette::Link, QPalette::Mid);
    progress->setCornerRadius(propertyAsInt(render, "progressBarCornerRadius"));
    progress->setHeight(propertyAsInt(render, "progressBarHeight"));
    render->addItem(QStringLiteral("progress"), progress);
    Renders::addScrollAnimation(render, kProgramLayoutsTimeName);
    render->setLayoutFunction(relayoutProgramInfoRender);
}

void relayoutProgramInfoRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect room = CatalogueLayouts::textRoom(render, option);
    programLayoutsMoveTo(render, "time-name", room.left(), room.top());
    Renders::moveItem(QStringLiteral("date"), Renders::Below, kProgramLayoutsTimeName, render, option, 0);
    CatalogueLayouts::endInTextRoom(render, option, {"time-name", "date"});
    // The bar shares the date's place: only a running programme draws it.
    Renders::moveItem(QStringLiteral("progress"), Renders::Below, kProgramLayoutsTimeName, render, option, 0);
    if (OrvRenderItem *progress = programLayoutsItem(render, "progress"))
        progress->setRect(QRect(room.left(), progress->rect().top(), room.width(), progress->rect().height()));
}

void initProgramDescriptionRender(OrvItemRender *render)
{
    auto *text = new OrvTextRenderItem(37, 0, QPalette::WindowText);
    text->setLineCount(propertyAsInt(render, "textLineCount"));
    text->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("text"), text);

    auto *logo = new OrvImageRenderItem(10003);
    const QSize logoSize = propertyAsSize(render, "logoSize");
    logo->setSize(logoSize);
    logo->setAcceleration(Orv::NoImageAcceleration);
    render->addImageItem(QStringLiteral("logo"), logo);

    auto *name = new OrvTextRenderItem(10000, Qt::AlignLeft | Qt::AlignVCenter, QPalette::Mid);
    name->setHeight(logo->rect().height());
    render->addItem(kProgramLayoutsName, name);
    render->setLayoutFunction(relayoutProgramDescriptionRender);
}

void relayoutProgramDescriptionRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // A panel lower than the styled lines shows the whole lines it has room
    // for, the last one elided, rather than half of one more.
    if (auto *text = dynamic_cast<OrvTextRenderItem *>(programLayoutsItem(render, "text"))) {
        const int styled = propertyAsInt(render, "textLineCount");
        QFont font = option.font;
        if (text->fontSize() > 0)
            font.setPointSize(text->fontSize());
        const int lineHeight = QFontMetrics(font).lineSpacing();
        if (styled > 0 && lineHeight > 0 && option.rect.height() > 0)
            text->setLineCount(qBound(1, option.rect.height() / lineHeight, styled));
    }
    programLayoutsMoveTo(render, "text", 0, 0);
    Renders::moveItem(QStringLiteral("logo"), Renders::Below, QStringLiteral("text"), render, option, "logoSpacing");
    Renders::moveItem(kProgramLayoutsName, Renders::After, QStringLiteral("logo"), render, option, "nameSpacing");
}

void initProgramInfoPanelRender(OrvItemRender *render)
{
    const int frameWidth = propertyAsInt(render, "programCoverFrameWidth");
    const int lineCount = propertyAsInt(render, "textLineCount");
    const int fontSize = propertyAsInt(render, "textFontSize");
    const int radius = propertyAsInt(render, "programCoverCornerRadius");

    OrvTextRenderItem *date = programLayoutsLine(77);
    date->setDateTimeFormat(QStringLiteral("ddd, d MMMM"));
    date->setFontSize(propertyAsInt(render, "headerFontSize"));
    date->setFontWeight(propertyAsInt(render, "headerFontWeight"));
    date->setUppercase(true);
    // A narrow panel wraps the header onto a second line; past it, it ends
    // in an ellipsis, not at its edge.
    date->setTextFlags(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    date->setLineCount(2);
    date->setTextElidingEnabled(true);
    date->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("date"), date);

    addProgramCoverItems(render, frameWidth);

    auto *description = new OrvTextRenderItem(37, 0, QPalette::WindowText);
    description->setTextElidingEnabled(true);
    description->setLineCount(lineCount);
    description->setFontSize(fontSize);
    render->addItem(QStringLiteral("program-desc"), description);

    OrvIconSetRenderItem *icons = programLayoutsSigns(render);
    icons->addIcon(47, QStringLiteral("Favourites_off.png"));
    icons->addIcon(45, QStringLiteral("Remind_off.png"));
    icons->addIcon(53, QStringLiteral("npvr_on.png"));
    icons->addIcon(62, QStringLiteral("npvr_off.png"));
    render->addItem(QStringLiteral("program-icons"), icons);

    auto *progress = new OrvProgressBarRenderItem(36, QPalette::Link, QPalette::Button);
    progress->setCornerRadius(propertyAsInt(render, "progressBarCornerRadius"));
    progress->setBarHeight(propertyAsInt(render, "progressBarHeight"));
    render->addItem(QStringLiteral("progress-bar"), progress);

    OrvStaticTextRenderItem *archive =
        Renders::createStaticSingleline(QCoreApplication::translate("ProgramInfoPanelRender", "BROADCAST_ARCHIVE"), 44, true);
    archive->setUppercase(true);
    archive->setTextElidingEnabled(true);
    // The panel's two headings look alike, and wrap alike in a narrow panel.
    archive->setFontSize(date->fontSize());
    archive->setFontWeight(date->fontWeight());
    archive->setTextFlags(date->textFlags());
    archive->setLineCount(date->lineCount());
    archive->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("archive-header"), archive);

    auto *previous = new OrvTextRenderItem(41, 0, QPalette::WindowText);
    previous->setFontSize(fontSize);
    previous->setLineCount(propertyAsInt(render, "prevProgramLineCount"));
    previous->setTextElidingEnabled(true);
    previous->addAdditionalDataRole(40);
    previous->setDataRoleSeparator(QStringLiteral("   "));
    previous->setEnablingValue(44, true);
    render->addItem(QStringLiteral("previous-program"), previous);

    auto *previousDescription = new OrvTextRenderItem(91, 0, QPalette::WindowText);
    previousDescription->setFontSize(fontSize);
    previousDescription->setTextElidingEnabled(true);
    previousDescription->setLineCount(lineCount);
    previousDescription->setEnablingValue(44, true);
    render->addItem(QStringLiteral("previous-program-desc"), previousDescription);

    auto *previousCover = new OrvImageRenderItem(92);
    // An archived programme without a picture shows the style's, as the running one does.
    previousCover->setPlaceholder(createPlaceholderDecorator(render, "programCoverPlaceholder"));
    previousCover->setCornerRadius(radius);
    previousCover->setEnablingValue(44, true);
    render->addItem(QStringLiteral("previous-program-cover"), previousCover);

    auto *previousFrame = new OrvDecoratorRenderItem;
    previousFrame->setEnablingValue(44, true);
    auto *frame = new OrvRectDecorator;
    frame->setOutlineRole(QPalette::Mid);
    frame->setCornerRadius(radius);
    frame->setDrawingType(OrvRectDecorator::Outline);
    frame->setOutlineWidth(frameWidth);
    frame->setAdjustments(frameWidth, frameWidth, -frameWidth, -frameWidth);
    previousFrame->addDecorator(frame);
    render->addItem(QStringLiteral("previous-program-frame"), previousFrame);

    // The parts put under the panel's foot stay out of sight.
    render->setClipping(true);
    render->setLayoutFunction(relayoutProgramInfoPanelRender);
}

QSize programInfoPanelCoverSize(const QObject *render, int width)
{
    const QSize poster = propertyAsSize(render, "posterSize");
    const int spacing = propertyAsInt(render, "textSpacing");
    // The text beside the cover keeps at least half the poster's width;
    // the cover keeps what a button over it needs ("minimumCoverWidth").
    if (!poster.isValid() || width <= 0 || width >= poster.width() * 3 / 2 + 2 * spacing)
        return poster;
    const int least = qMin(propertyAsInt(render, "minimumCoverWidth"), poster.width());
    const int coverWidth = qMax(1, qMax((width - 2 * spacing) / 2, least));
    return QSize(coverWidth, qMax(1, poster.height() * coverWidth / qMax(1, poster.width())));
}

void relayoutProgramInfoPanelRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const int spacing = propertyAsInt(render, "textSpacing");
    const QSize besideSize = programInfoPanelCoverSize(render, option.rect.width());
    // A panel too narrow for a column of text beside the cover stacks the
    // bar and the text under it: a column narrower than the style's least
    // ("minimumTextColumnWidth", else half the cover) would break its words.
    const int leastColumn = qMax(besideSize.width() / 2, propertyAsInt(render, "minimumTextColumnWidth"));
    const bool stacked = option.rect.width() - besideSize.width() - 2 * spacing < leastColumn;
    // With nothing beside it, the cover keeps the poster's size up to the
    // panel's width.
    QSize posterSize = besideSize;
    const QSize poster = propertyAsSize(render, "posterSize");
    if (stacked && poster.isValid() && option.rect.width() > besideSize.width())
        posterSize = poster.width() <= option.rect.width()
            ? poster
            : poster.scaled(option.rect.width(), std::numeric_limits<int>::max(), Qt::KeepAspectRatio);

    programLayoutsMoveTo(render, "date", 0, 3);
    const QRect cover(QPoint(0, programLayoutsBottom(render, "date", option) + spacing), posterSize);
    for (const char *name : {"program-cover", "program-cover-lock", "program-cover-frame", "al"})
        programLayoutsSetRect(render, name, cover);
    const int barHeight = propertyAsInt(render, "progressBarHeight");
    if (stacked) {
        programLayoutsSetRect(render, "progress-bar",
                              QRect(cover.left(), cover.bottom() + 1 + spacing, cover.width(), barHeight));
        Renders::moveItem(QStringLiteral("program-desc"), Renders::Below, QStringLiteral("progress-bar"), render,
                          option, spacing);
    } else {
        Renders::moveItem(QStringLiteral("program-desc"), Renders::After, QStringLiteral("program-cover"), render,
                          option, 2 * spacing);
        // The bar runs along the cover's bottom line to the row's right edge.
        programLayoutsSetRect(render, "progress-bar",
                              QRect(cover.right() + 2 * spacing, cover.bottom() - barHeight, -1, barHeight));
    }
    // A panel without a height (a measuring pass) has no foot.
    const int foot = option.rect.height() > 0 ? option.rect.height() : std::numeric_limits<int>::max();
    // Beside the cover, the text and the signs end above the bar along its
    // bottom line.
    const int textFoot = stacked ? foot : qMin(foot, cover.bottom() + 1 - barHeight - spacing);
    const int textLines = propertyAsInt(render, "textLineCount");
    programLayoutsFitLines(render, "program-desc", textLines, option, textFoot, foot);
    // Stacked, a programme without a description keeps no empty lines for
    // it under the bar: the signs and the archive follow the bar.
    auto *description = dynamic_cast<OrvTextRenderItem *>(programLayoutsItem(render, "program-desc"));
    const bool noDescription =
        stacked && description && option.index.isValid() && description->itemText(option.index, option).isEmpty();
    if (noDescription)
        programLayoutsPutAway(render, "program-desc", foot);
    Renders::moveItem(QStringLiteral("program-icons"), Renders::Below,
                      noDescription ? QStringLiteral("progress-bar") : QStringLiteral("program-desc"), render, option,
                      "iconSpacing");
    if (!programLayoutsFits(render, "program-icons", option, textFoot))
        programLayoutsPutAway(render, "program-icons", foot);
    // A programme that has not begun (neither on air, role 44, nor over,
    // role 46) has no progress: no empty bar for it.
    if (option.index.isValid() && !option.index.data(44).toBool() && !option.index.data(46).toBool())
        programLayoutsPutAway(render, "progress-bar", foot);

    Renders::moveItem(QStringLiteral("archive-header"), Renders::Below,
                      stacked ? QStringLiteral("program-icons") : QStringLiteral("program-cover"), render, option,
                      "spacingBlocks");
    const int previousTop = programLayoutsBottom(render, "archive-header", option) - option.rect.top() + spacing;
    // Under the cover the column is narrow: the time takes a line of its
    // own, and the style may give the name one more for it.
    const int stackedLines = propertyAsInt(render, "stackedPrevProgramLineCount");
    int nameLines = stacked && stackedLines > 0 ? stackedLines : propertyAsInt(render, "prevProgramLineCount");
    QSize previousSize = posterSize;
    // Stacked, the archive's cover shrinks to the room left above its
    // programme's name (the lines it takes) rather than running past the
    // panel's foot.
    int room = foot - previousTop;
    if (auto *name = dynamic_cast<OrvTextRenderItem *>(programLayoutsItem(render, "previous-program"));
        name && stacked && nameLines > 0) {
        QFont font = option.font;
        if (name->fontSize() > 0)
            font.setPointSize(name->fontSize());
        const QFontMetrics metrics(font);
        const QString text = option.index.isValid() ? name->itemText(option.index, option) : QString();
        if (!text.isEmpty()) {
            const int needed =
                metrics.boundingRect(QRect(0, 0, qMax(1, option.rect.width()), 1 << 16), Qt::TextWordWrap, text).height();
            nameLines = qBound(1, (needed + metrics.lineSpacing() - 1) / qMax(1, metrics.lineSpacing()), nameLines);
        }
        name->setLineCount(nameLines);
        room -= spacing + name->boundingRect(option).height();
    }
    if (stacked && room > 0 && room < posterSize.height())
        previousSize = posterSize.scaled(posterSize.width(), room, Qt::KeepAspectRatio);
    const QRect previousCover(QPoint(0, previousTop), previousSize);
    programLayoutsSetRect(render, "previous-program-cover", previousCover);
    programLayoutsSetRect(render, "previous-program-frame", previousCover);
    Renders::moveItem(QStringLiteral("previous-program"), stacked ? Renders::Below : Renders::After,
                      QStringLiteral("previous-program-cover"), render, option, stacked ? spacing : 2 * spacing);
    programLayoutsFitLines(render, "previous-program", nameLines, option, foot, foot);
    Renders::moveItem(QStringLiteral("previous-program-desc"), Renders::Below, QStringLiteral("previous-program"),
                      render, option, spacing);
    programLayoutsFitLines(render, "previous-program-desc", textLines, option, foot, foot);
    // The archive shows with its header and a cover of at least half the
    // poster's height, or not at all.
    const bool archiveFits = previousCover.bottom() < foot && previousSize.height() * 2 >= posterSize.height();
    if (!archiveFits) {
        for (const char *name :
             {"archive-header", "previous-program-cover", "previous-program-frame", "previous-program", "previous-program-desc"})
            programLayoutsPutAway(render, name, foot);
    }
}

void initRecommendedProgramInfoRender(OrvItemRender *render)
{
    auto *header = new OrvStaticTextRenderItem(QCoreApplication::translate("RecommendedProgramInfo", "SIMILAR PROGRAMS"),
                                               Qt::TextWordWrap, QPalette::WindowText);
    header->setLineCount(propertyAsInt(render, "headerLineCount"));
    header->setFontSize(propertyAsInt(render, "headerFontSize"));
    render->addItem(QStringLiteral("header"), header);

    // A long title wraps onto the lines it needs, up to the style's count;
    // the box is as tall as the lines shown, so the bar follows the text.
    auto *timeName = new OrvTextRenderItem(33, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QPalette::WindowText);
    timeName->addAdditionalDataRole(Qt::DisplayRole);
    timeName->setDataRoleSeparator(QStringLiteral(" "));
    timeName->setUppercase(true);
    timeName->setTextElidingEnabled(true);
    timeName->setBoundingRectDependsOnIndex(true);
    timeName->setLineCount(propertyAsInt(render, "nameMaxLineCount"));
    timeName->setFontSize(propertyAsInt(render, "mediumFontSize"));
    render->addItem(kProgramLayoutsTimeName, timeName);

    addProgressItem(render, 36, QPalette::Mid);

    auto *description = new OrvTextRenderItem(37, 0, QPalette::WindowText);
    description->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("description"), description);
}

void relayoutRecommendedProgramInfoRender(OrvItemRender *render, const OrvRenderOption &option)
{
    programLayoutsMoveTo(render, "header", 0, 0);
    programLayoutsMoveTo(render, "time-name", 0, propertyAsInt(render, "nameTop"));
    programLayoutsMoveTo(render, "progress", 0, programLayoutsBottom(render, "time-name", option));
    programLayoutsMoveTo(render, "description", 0,
                         programLayoutsBottom(render, "progress", option) + propertyAsInt(render, "descriptionMargin"));
}

void initRecommendedProgramRender(OrvItemRender *render)
{
    initRecommendationRender(render, 1);
    render->addItem(QStringLiteral("content-logo"), new OrvImageRenderItem(10004));
    initGeometryOfRecommendationLogo(render);
}

void initPidsSignsRender(OrvItemRender *render)
{
    render->addItem(programLayoutsSigns(render));
}

OrvCompoundRender *createDailyEpgRender(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->addConditionalRender(isDisabledItem, Renders::createRender(compound, initProgramGroupRender,
                                                                         QStringLiteral("ProgramGroupRender")));
    compound->setDefaultRender(Renders::createRender(compound, initProgramRender, QStringLiteral("ProgramRender")));
    return compound;
}

OrvCompoundRender *createSeparatedRecordProgramRender(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->addConditionalRender(isDisabledItem, Renders::createRender(compound, initRecordSeparatorRender,
                                                                         QStringLiteral("SeparatorTextRender")));
    compound->setDefaultRender(
        Renders::createRender(compound, initRecordedProgramRender, QStringLiteral("RecordedProgramRender")));
    return compound;
}
