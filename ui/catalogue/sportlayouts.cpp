#include "catalogue/sportlayouts.h"

#include "catalogue/layoutsupport_p.h"
#include "catalogue/listitemlayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QModelIndex>
#include <QtCore/QPair>
#include <QtGui/QFontMetrics>

namespace {
const QString kSportLayoutsTimeName = QStringLiteral("time-name");
const QString kSportLayoutsTime = QStringLiteral("time");
const QString kSportLayoutsName = QStringLiteral("name");

void sportLayoutsSetWidth(OrvItemRender *render, const char *name, int width)
{
    if (OrvRenderItem *item = render->item(QLatin1String(name)))
        item->setWidth(width);
}

OrvTextRenderItem *sportLayoutsBarkerText(OrvItemRender *render, int role)
{
    auto *text = new OrvTextRenderItem(role, Qt::AlignLeft | Qt::AlignVCenter, QPalette::ToolTipBase);
    text->setFontSize(propertyAsInt(render, "fontSize"));
    text->setFontWeight(75);
    text->setBoundingRectDependsOnIndex(true);
    // The texts stand on their own dark band, also on the focused row.
    text->setHighlightColorRole(QPalette::ToolTipBase);
    // A title longer than the panel ends with an ellipsis.
    text->setTextElidingEnabled(true);
    return text;
}

// The widths the two barker texts get in room: both whole when they fit,
// else the shorter keeps its width up to half the room and the longer is
// cut to the rest.
QPair<int, int> sportLayoutsBarkerWidths(int first, int second, int room)
{
    if (room < 0 || first + second <= room)
        return {first, second};
    const int half = room / 2;
    if (first <= half)
        return {first, room - first};
    if (second <= half)
        return {room - second, second};
    return {room - half, half};
}

// A medal scaled to the square its column gives it.
void sportLayoutsAddMedal(OrvItemRender *render, const char *name, const char *picture)
{
    auto *medal = new OrvImageDecorator(QLatin1String(kStylePixPrefix) + QLatin1String(picture));
    medal->setFitIntoRect(true);
    render->addDecoratorItem(QLatin1String(name), medal);
}
// The settings rows are taller than their line: the name keeps to their
// middle, not to their top.
// A long setting's name ends in "…" at the row's edge.
void sportLayoutsElideName(OrvItemRender *render)
{
    if (auto *name = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("name"))))
        name->setTextElidingEnabled(true);
}

void relayoutPlayerSettingsCategoryRender(OrvItemRender *render, const OrvRenderOption &option)
{
    CatalogueLayouts::centreInRoom(render->item(QStringLiteral("name")), option, CatalogueLayouts::textRoom(render, option));
}

} // namespace

void initSportEventRender(OrvItemRender *render)
{
    auto *shadow = new OrvRectDecorator;
    shadow->setFillingRole(QPalette::Shadow);
    shadow->setDrawingType(OrvRectDecorator::Fill);
    shadow->setOutlineRole(QPalette::Shadow);
    shadow->setShowSelection(false);
    // A filled rectangle grows by its outline width: the shadow's margin.
    shadow->setOutlineWidth(propertyAsInt(render, "iconBackgroundMargin"));
    render->addDecoratorItem(QStringLiteral("icon-background"), shadow);

    addChannelIconItem(render);

    const int lineCount = propertyAsInt(render, "textLineCount");
    if (lineCount > 1) {
        // Where the style gives the row more lines (a narrow column), the
        // time keeps a column of its own on the name's first line and the
        // name wraps under itself beside it onto the lines before it ends in
        // an ellipsis: every row of the list reads alike.
        auto *time = new OrvTextRenderItem(33, Qt::AlignLeft | Qt::AlignTop, QPalette::WindowText);
        time->setLineCount(1);
        time->setDateTimeFormat(QStringLiteral("hh:mm"));
        time->setUseAppearanceRoles(true);
        render->addItem(kSportLayoutsTime, time);
        auto *name = new OrvTextRenderItem(Qt::DisplayRole, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                           QPalette::WindowText);
        name->setLineCount(lineCount);
        name->setTextElidingEnabled(true);
        name->setUseAppearanceRoles(true);
        render->addItem(kSportLayoutsName, name);
        // The lines the name takes follow its text.
        render->setRelayoutBeforePaint(true);
    } else {
        OrvTextRenderItem *timeName = createTimeNameItem();
        timeName->setUseAppearanceRoles(true);
        render->addItem(kSportLayoutsTimeName, timeName);
        // On one line the focused row scrolls a long name.
        Renders::addScrollAnimation(render, kSportLayoutsTimeName);
    }
    render->setLayoutFunction(relayoutSportEventRender);
    initGeometryOfSportEventRender(render);
}

void initGeometryOfSportEventRender(OrvItemRender *render)
{
    const QSize size = propertyAsSize(render, "iconSize");
    for (const char *name : {"icon-background", "icon"}) {
        if (OrvRenderItem *item = render->item(QLatin1String(name)))
            item->setSize(size);
    }
}

void relayoutSportEventRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The logo in the middle of the row's height, its shadow's margin from
    // the row's left.
    const int margin = propertyAsInt(render, "iconBackgroundMargin");
    const int top = qMax(margin, (option.rect.height() - propertyAsSize(render, "iconSize").height()) / 2);
    for (const char *name : {"icon", "icon-background"}) {
        if (OrvRenderItem *item = render->item(QLatin1String(name)))
            item->moveTopLeft(margin, top);
    }
    const QRect room = CatalogueLayouts::textRoom(render, option);
    auto *time = dynamic_cast<OrvTextRenderItem *>(render->item(kSportLayoutsTime));
    auto *name = dynamic_cast<OrvTextRenderItem *>(render->item(kSportLayoutsName));
    const OrvRenderItem *icon = render->item(QStringLiteral("icon"));
    if (time && name && icon) {
        // The time's column holds any time of day; the name's lines start
        // beside it and sit in the middle of the logo, the time on the
        // name's first line.
        const QFontMetrics metrics(option.font);
        const QString shown = time->itemText(option.index, option);
        const int timeWidth = qMax(metrics.horizontalAdvance(QStringLiteral("00:00")), metrics.horizontalAdvance(shown));
        const int spacing = propertyAsInt(render, "nameSpacing");
        const QRect logo = icon->rect();
        const int timeLeft = logo.right() + 1 + spacing;
        const int nameLeft = timeLeft + timeWidth + spacing;
        const int nameWidth = qMax(0, room.right() + 1 - nameLeft);
        const int lineHeight = metrics.lineSpacing();
        // The lines the name takes (one at least), as many as it has.
        const QString text = name->itemText(option.index, option);
        const int needed = metrics.boundingRect(QRect(0, 0, nameWidth, 1 << 16), name->textFlags(), text).height();
        const int mostLines = qMax(1, propertyAsInt(render, "textLineCount"));
        name->setLineCount(qBound(1, (needed + lineHeight - 1) / lineHeight, mostLines));
        const int nameHeight = lineHeight * name->lineCount();
        const int nameTop = logo.top() + qMax(0, (logo.height() - nameHeight) / 2);
        name->setRect(QRect(nameLeft, nameTop, nameWidth, nameHeight));
        time->setRect(QRect(timeLeft, nameTop, timeWidth, lineHeight));
        return;
    }
    Renders::moveItem(kSportLayoutsTimeName, Renders::After, QStringLiteral("icon"), render, option, "nameSpacing");
    Renders::alignItem(kSportLayoutsTimeName, Qt::AlignVCenter, QStringLiteral("icon"), render, option);
    if (OrvRenderItem *timeName = render->item(kSportLayoutsTimeName))
        timeName->setWidth(qMax(0, room.right() - timeName->rect().left() + 1));
}

void initSportEventGroupRender(OrvItemRender *render)
{
    auto *day = new OrvTextRenderItem(33, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
    day->setDateTimeFormat(QStringLiteral("dddd, d MMMM"));
    day->setUppercase(true);
    day->setFontSize(propertyAsInt(render, "fontSize"));
    // A day wider than the narrow column ends in an ellipsis.
    day->setTextElidingEnabled(true);
    render->addItem(day);
    // Inside the row's text margins, in its middle.
    render->setLayoutFunction([](OrvItemRender *group, const OrvRenderOption &option) {
        if (group->itemCount() > 0)
            group->itemAt(0)->setRect(CatalogueLayouts::textRoom(group, option));
    });
}

void initOlympicResultsRender(OrvItemRender *render)
{
    Renders::addTextItem(render, QStringLiteral("position"), Qt::EditRole, Qt::AlignRight | Qt::AlignVCenter);
    auto *country = new OrvTextRenderItem(Qt::DisplayRole, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                          QPalette::WindowText);
    // A name longer than its lines ends with an ellipsis; a short one keeps
    // to the row's middle.
    country->setTextElidingEnabled(true);
    country->setBoundingRectDependsOnIndex(true);
    render->addItem(QStringLiteral("country"), country);

    auto *flag = new OrvImageRenderItem(Qt::DecorationRole);
    flag->setAspectRatioMode(Qt::KeepAspectRatio);
    flag->setAlignment(Qt::AlignCenter);
    render->addItem(QStringLiteral("flag"), flag);

    // Each figure follows its medal (or the total's label), so it reads as theirs.
    const std::pair<const char *, int> counts[] = {{"gold", 3}, {"silver", 4}, {"bronze", 5}, {"total", 6}};
    for (const auto &count : counts)
        Renders::addTextItem(render, QLatin1String(count.first), count.second, Qt::AlignLeft | Qt::AlignVCenter);

    render->addItem(QStringLiteral("totalText"),
                    new OrvStaticTextRenderItem(QCoreApplication::translate("OlympicResultsRender", "TOTAL:"),
                                                Qt::AlignRight | Qt::AlignVCenter, QPalette::WindowText));
    sportLayoutsAddMedal(render, "goldIcon", "olympic/medal_gold.png");
    sportLayoutsAddMedal(render, "silverIcon", "olympic/medal_silver.png");
    sportLayoutsAddMedal(render, "bronzeIcon", "olympic/medal_bronze.png");

    // Each row's name takes the lines it needs.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutOlympicResultsRender);
    initGeometryOfOlympicResultsRender(render);
}

void initGeometryOfOlympicResultsRender(OrvItemRender *render)
{
    sportLayoutsSetWidth(render, "position", propertyAsInt(render, "positionWidth"));
    sportLayoutsSetWidth(render, "flag", propertyAsInt(render, "flagWidth"));
    sportLayoutsSetWidth(render, "country", propertyAsInt(render, "countryWidth"));
    const int countWidth = propertyAsInt(render, "medalCountWidth");
    for (const char *name : {"gold", "silver", "bronze", "total"})
        sportLayoutsSetWidth(render, name, countWidth);
    const int iconWidth = propertyAsInt(render, "medalIconWidth");
    for (const char *name : {"goldIcon", "silverIcon", "bronzeIcon"})
        sportLayoutsSetWidth(render, name, iconWidth);
    sportLayoutsSetWidth(render, "totalText", propertyAsInt(render, "totalTextWidth"));
}

void relayoutOlympicResultsRender(OrvItemRender *render, const OrvRenderOption &option)
{
    const QRect room = CatalogueLayouts::textRoom(render, option);
    const QFontMetrics metrics(option.font);
    // Every figure column holds a space and "999": the figure starts a space
    // after its medal, and the medals of all rows stand under each other.
    const int countWidth = qMax(propertyAsInt(render, "medalCountWidth"), metrics.horizontalAdvance(QStringLiteral(" 999")));
    const int gap = metrics.horizontalAdvance(QStringLiteral(" 999")) - metrics.horizontalAdvance(QStringLiteral("999"));
    const int positionWidth = qMax(propertyAsInt(render, "positionWidth"), metrics.horizontalAdvance(QStringLiteral("999")));
    const int flagWidth = propertyAsInt(render, "flagWidth");
    const int iconWidth = propertyAsInt(render, "medalIconWidth");
    const int spacing = propertyAsInt(render, "medalSpacing");
    const int countrySpacing = propertyAsInt(render, "countrySpacing");
    const int totalSpacing = propertyAsInt(render, "totalSpacing");
    int totalTextWidth = propertyAsInt(render, "totalTextWidth");
    if (auto *label = dynamic_cast<OrvStaticTextRenderItem *>(render->item(QStringLiteral("totalText"))))
        totalTextWidth = qMax(totalTextWidth, metrics.horizontalAdvance(label->text()));
    const int medals = 3 * (iconWidth + countWidth) + 3 * spacing + totalTextWidth + totalSpacing + countWidth;

    const int countryLeft = room.left() + positionWidth + countrySpacing + flagWidth + countrySpacing;
    const int besideMedals = room.right() + 1 - medals - spacing - countryLeft;
    // Where the row leaves the country less than its column, the medals go
    // under the country's name, which then has the row's width.
    const bool stacked = besideMedals < propertyAsInt(render, "countryWidth");
    const int nameHeight = stacked ? qMin(room.height(), qMax(metrics.lineSpacing(), metrics.height())) : room.height();
    const int medalsTop = stacked ? room.top() + nameHeight : room.top();
    const int medalsHeight = room.bottom() + 1 - medalsTop;

    // Texts keep to the middle of their part of the row, the pictures fill it.
    auto place = [render, &option](const char *name, int left, int top, int width, int height) {
        OrvRenderItem *item = render->item(QLatin1String(name));
        const QRect rect(left, top, qMax(0, width), qMax(0, height));
        if (dynamic_cast<OrvTextRenderItem *>(item))
            CatalogueLayouts::centreInRoom(item, option, rect);
        else if (item)
            item->setRect(rect);
    };
    place("position", room.left(), room.top(), positionWidth, nameHeight);
    place("flag", room.left() + positionWidth + countrySpacing, room.top(), flagWidth, nameHeight);
    // Beside the medals a long name takes a second line where the row has one.
    if (auto *country = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("country"))))
        country->setLineCount(stacked || room.height() < 2 * metrics.lineSpacing() ? 1 : 2);
    place("country", countryLeft, room.top(), stacked ? room.right() + 1 - countryLeft : besideMedals, nameHeight);

    // Under the name the medals start where it starts, unless that puts the
    // total past the row's end.
    int x = stacked ? qMax(room.left(), qMin(countryLeft, room.right() + 1 - medals)) : room.right() + 1 - medals;
    const int side = qMin(iconWidth, medalsHeight);
    const std::pair<const char *, const char *> columns[] = {
        {"goldIcon", "gold"}, {"silverIcon", "silver"}, {"bronzeIcon", "bronze"}};
    for (const auto &column : columns) {
        place(column.first, x + (iconWidth - side) / 2, medalsTop + (medalsHeight - side) / 2, side, side);
        place(column.second, x + iconWidth + gap, medalsTop, countWidth - gap, medalsHeight);
        x += iconWidth + countWidth + spacing;
    }
    place("totalText", x, medalsTop, totalTextWidth, medalsHeight);
    place("total", x + totalTextWidth + totalSpacing, medalsTop, countWidth, medalsHeight);
}

void initBarkerPanelRender(OrvItemRender *render)
{
    auto *background = new OrvImageDecorator(QLatin1String(kStylePixPrefix) + QLatin1String("barker/barker_title.png"));
    background->setFitIntoRect(true);
    const int backgroundHeight = propertyAsInt(render, "textBackgroundHeight");
    render->addDecoratorItem(QStringLiteral("text-background"), background);
    render->item(QStringLiteral("text-background"))->setHeight(backgroundHeight);

    const QPoint offset = propertyAsPoint(render, "textOffset");
    auto *texts = new OrvRenderLinearLayout;
    texts->setSpacing(propertyAsInt(render, "textSpacing"));
    texts->add(sportLayoutsBarkerText(render, Qt::DisplayRole));
    texts->add(sportLayoutsBarkerText(render, 32));
    texts->setRect(QRect(offset, QSize(0, backgroundHeight - 2 * offset.y())));
    render->addItem(QStringLiteral("text-layout"), texts);

    // The background's width follows each item's texts.
    render->setRelayoutBeforePaint(true);
    render->setLayoutFunction(relayoutBarkerPanelRender);
}

void relayoutBarkerPanelRender(OrvItemRender *render, const OrvRenderOption &option)
{
    QFont font = option.font;
    const int fontSize = propertyAsInt(render, "fontSize");
    if (fontSize > 0)
        font.setPointSize(fontSize);
    font.setWeight(QFont::Weight(ValueTypes::qtWeightFromStyleWeight(75)));
    const QFontMetrics metrics(font);

    const QString first = option.index.data(Qt::DisplayRole).toString();
    const QString second = option.index.data(32).toString();
    int firstWidth = first.isEmpty() ? 0 : metrics.horizontalAdvance(first);
    int secondWidth = second.isEmpty() ? 0 : metrics.horizontalAdvance(second);
    const int margin = 2 * propertyAsPoint(render, "textOffset").x();
    const int spacing = !first.isEmpty() && !second.isEmpty() ? propertyAsInt(render, "textSpacing") : 0;
    // The texts and their background stay inside the row.
    const int room = option.rect.width() > 0 ? qMax(0, option.rect.width() - margin - spacing) : -1;
    const QPair<int, int> widths = sportLayoutsBarkerWidths(firstWidth, secondWidth, room);
    if (auto *texts = dynamic_cast<OrvRenderLinearLayout *>(render->item(QStringLiteral("text-layout")))) {
        const int cut[] = {widths.first < firstWidth ? qMax(1, widths.first) : -1,
                           widths.second < secondWidth ? qMax(1, widths.second) : -1};
        for (int i = 0; i < 2; ++i) {
            if (OrvRenderItem *text = texts->item(i))
                text->setRect(cut[i] > 0 ? QRect(0, 0, cut[i], 0) : QRect());
        }
    }
    firstWidth = widths.first;
    secondWidth = widths.second;
    int width = 0;
    if (!first.isEmpty() || !second.isEmpty())
        width = qMax(0, firstWidth + secondWidth + margin + spacing);
    if (OrvRenderItem *background = render->item(QStringLiteral("text-background"))) {
        background->setWidth(width);
        background->setHeight(propertyAsInt(render, "textBackgroundHeight"));
    }
}

void initPlayerSettingsCategoryRender(OrvItemRender *render)
{
    Renders::addSingleline(render, QStringLiteral("name"), Qt::DisplayRole, "fontSize", Qt::AlignLeft | Qt::AlignVCenter);
    sportLayoutsElideName(render);
    render->setLayoutFunction(relayoutPlayerSettingsCategoryRender);
}

void initPlayerSettingsSubMenuRender(OrvItemRender *render)
{
    auto *image = new OrvImageRenderItem(Qt::DecorationRole);
    image->setAspectRatioMode(Qt::KeepAspectRatio);
    // A mark smaller than its slot stays level with the name.
    image->setAlignment(Qt::AlignCenter);
    render->addImageItem(QStringLiteral("image"), image);
    Renders::addSingleline(render, QStringLiteral("name"), Qt::DisplayRole, "fontSize", Qt::AlignLeft | Qt::AlignVCenter);
    sportLayoutsElideName(render);
    render->setLayoutFunction(relayoutPlayerSettingsSubMenuRender);
}

void relayoutPlayerSettingsSubMenuRender(OrvItemRender *render, const OrvRenderOption &option)
{
    // The name and the icon at the row's end inside the row's text margins.
    const QRect row = CatalogueLayouts::textRoom(render, option);
    QRect image(QPoint(0, 0), propertyAsSize(render, "iconSize"));
    alignRect(row, &image, Qt::AlignRight | Qt::AlignVCenter);
    if (OrvRenderItem *item = render->item(QStringLiteral("image")))
        item->setRect(image);
    QRect name = row;
    name.setRight(row.right() - image.width() - propertyAsInt(render, "spacing"));
    CatalogueLayouts::centreInRoom(render->item(QStringLiteral("name")), option, name);
}

OrvCompoundRender *createSportEventRender(QObject *parent)
{
    auto *compound = new OrvCompoundRender(parent);
    compound->addConditionalRender(
        isDisabledItem, Renders::createRender(compound, initSportEventGroupRender, QStringLiteral("ProgramGroupRender")));
    compound->setDefaultRender(Renders::createRender(compound, initSportEventRender, QStringLiteral("SportEventRender")));
    // A name on several lines is laid out for its own row.
    compound->setRelayoutBeforePaint(true);
    return compound;
}
