// Channel rows and tiles.
#include "layoutcases.h"

#include "catalogue/channellayouts.h"
#include "toolkit/orvmargins.h"

#include <QtCore/QDateTime>
#include <QtGui/QColor>

namespace {
using namespace LayoutCases;

const QString kLine = QStringLiteral("line");
const QString kText = QStringLiteral("text");
const QString kImage = QStringLiteral("image");
const QString kLock = QStringLiteral("decoratoritem");

Row channelRow(const QString &number, const QString &name, const QString &programme, const QString &next)
{
    const QDateTime start(QDate(2026, 3, 14), QTime(20, 15));
    Row row{{10000, name},
            {10002, number},
            {10003, QStringLiteral("channel/logo.png")},
            {10008, true},
            {10009, true}};
    if (!programme.isEmpty()) {
        row.insert(36, 0.4);
        row.insert(0, programme);
        row.insert(33, start);
        row.insert(1, QStringLiteral("program/picture.png"));
        row.insert(70, true);
        row.insert(72, QStringLiteral("16+"));
        row.insert(73, true);
    }
    if (!next.isEmpty()) {
        row.insert(38, next);
        row.insert(39, start.addSecs(5400));
    }
    return row;
}

QList<Row> channelSamples()
{
    Row locked = channelRow(QStringLiteral("007"), QStringLiteral("Первый канал HD"),
                            QStringLiteral("Время покажет: ток-шоу о главных событиях дня"), QStringLiteral("Новости"));
    locked.insert(10008, false);
    locked.insert(10009, false);
    Row playing = channelRow(QStringLiteral("012"), QStringLiteral("Discovery Channel"),
                             QStringLiteral("Как это устроено"), QStringLiteral("Золотая лихорадка: бурная вода"));
    playing.insert(10019, QStringLiteral(":/style/pix/epginfo/now_playing.png"));
    return {channelRow(QStringLiteral("001"), QStringLiteral("Россия 1"), QStringLiteral("Вести"),
                       QStringLiteral("Пусть говорят")),
            playing, locked, channelRow(QStringLiteral("999"), QStringLiteral("Без программы"), QString(), QString())};
}

void channelLayoutCases(Catalogue &catalogue)
{
    const QList<Row> samples = channelSamples();
    const QVariantMap rowStyle{{QStringLiteral("iconBackgroundMargins"), QVariant::fromValue(OrvMargins(4, 4, 4, 24))},
                               {QStringLiteral("channelIconSize"), QSize(80, 60)},
                               {QStringLiteral("textLeftSpacing"), 12},
                               {QStringLiteral("textVSpacing"), 4},
                               {QStringLiteral("nowPlayingOffset"), 2},
                               {QStringLiteral("dateWidth"), 90},
                               {QStringLiteral("channelPlaceHolder"), QStringLiteral(":/style/pix/channel.png")}};
    catalogue.layouts << Layout{QStringLiteral("initChannelListRender"), initChannelListRender,
                                QStringLiteral("ChannelListRender"), QVariantMap{{QStringLiteral("numberWidth"), 60}},
                                QSize(400, 40), samples};
    catalogue.layouts << Layout{QStringLiteral("initChannelGroupsRender"), initChannelGroupsRender,
                                QStringLiteral("ChannelGroupsRender"), QVariantMap{{QStringLiteral("fontSize"), 18}},
                                QSize(400, 40),
                                {Row{{10000, QStringLiteral("Познавательные")}},
                                 Row{{10000, QStringLiteral("Детские и семейные: мультфильмы, сказки, передачи для всей семьи")}},
                                 Row{}}};
    catalogue.layouts << Layout{QStringLiteral("initChannelRender"), initChannelRender, QStringLiteral("ChannelRender"),
                                rowStyle, QSize(700, 96), samples};
    catalogue.layouts << Layout{QStringLiteral("initOlympicChannelRender"), initOlympicChannelRender,
                                QStringLiteral("ChannelRender"), rowStyle, QSize(700, 96), samples};
    catalogue.layouts << Layout{QStringLiteral("initChannelPopupRender"),
                                initChannelPopupRender,
                                QStringLiteral("ChannelPopup"),
                                QVariantMap{{QStringLiteral("spacing"), 10},
                                            {QStringLiteral("channelIconSize"), QSize(120, 90)},
                                            {QStringLiteral("accessLevelBackgroundDiameter"), 40},
                                            {QStringLiteral("accessLevelSpacing"), 8},
                                            {QStringLiteral("accessLevelFontSize"), 12},
                                            {QStringLiteral("progressBarHeight"), 6},
                                            {QStringLiteral("progressBarCornerRadius"), 3}},
                                QSize(800, 100),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initChannelPreviewRender"),
                                initChannelPreviewRender,
                                QStringLiteral("ChannelPreviewRender"),
                                QVariantMap{{QStringLiteral("imageSize"), QSize(320, 180)},
                                            {QStringLiteral("placeHolder"), QStringLiteral(":/style/pix/placeholder.png")},
                                            {QStringLiteral("placeholderTopColor"), QColor(0x3a, 0x44, 0x50)},
                                            {QStringLiteral("placeholderBottomColor"), QColor(0x16, 0x1b, 0x22)},
                                            {QStringLiteral("progressMargins"), QVariant::fromValue(OrvMargins(8, 4, 8, 4))},
                                            {QStringLiteral("progressBlackoutHeight"), 14},
                                            {QStringLiteral("progressBarHeight"), 6}},
                                QSize(320, 230),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initChannelCardRender"),
                                initChannelCardRender,
                                QStringLiteral("ChannelCardRender"),
                                QVariantMap{{QStringLiteral("iconSize"), QSize(80, 60)},
                                            {QStringLiteral("programCoverSize"), QSize(320, 180)},
                                            {QStringLiteral("nameWidth"), 300},
                                            {QStringLiteral("nameSpacing"), 12},
                                            {QStringLiteral("programCoverSpacing"), 10},
                                            {QStringLiteral("programNameSpacing"), 6},
                                            {QStringLiteral("programCoverCornerRadius"), 6},
                                            {QStringLiteral("programCoverFrameWidth"), 2},
                                            {QStringLiteral("accessLevelFontSize"), 14}},
                                QSize(760, 300),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initChannelGridRender"),
                                initChannelGridRender,
                                QStringLiteral("ChannelGridRender"),
                                QVariantMap{{QStringLiteral("size"), QSize(200, 150)},
                                            {QStringLiteral("iconSize"), QSize(120, 90)},
                                            {QStringLiteral("iconTopOffset"), 8},
                                            {QStringLiteral("nameSpacing"), 6}},
                                QSize(200, 150),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initChannelSelectorRender"), initChannelSelectorRender,
                                QStringLiteral("ChannelSelectorRender"), QVariantMap(), QSize(300, 36), samples};

    const int L = lines(1);
    const Row full = samples.at(2);

    // The lines keep to the middle of rows taller than they are.
    catalogue.cases << Case{QStringLiteral("number then name"), QStringLiteral("initChannelListRender"), full,
                            std::nullopt, QSize(),
                            {at(QStringLiteral("number"), kLine, QRect(0, (40 - L) / 2, 60, L)),
                             at(QStringLiteral("name"), kLine, QRect(60, (40 - L) / 2, 340, L))}};
    catalogue.cases << Case{QStringLiteral("group name"), QStringLiteral("initChannelGroupsRender"), full, std::nullopt,
                            QSize(), {at(QString(), kLine, QRect(0, (40 - lines(1, 18)) / 2, 400, lines(1, 18)))}};

    const QList<ExpectedItem> channelItems{at(QStringLiteral("icon"), kImage, QRect(4, 4, 80, 60)),
                                           at(QStringLiteral("number"), kText, QRect(4, 63, 80, 25)),
                                           at(QStringLiteral("channel-name"), kLine, QRect(99, 0, 700 - 99, 0)),
                                           at(QStringLiteral("current-program"), kLine, QRect(99, L + 4, 700 - 99, 0)),
                                           at(QStringLiteral("next-program"), kLine, QRect(99, 2 * L + 8, 700 - 99, 0)),
                                           at(QStringLiteral("permitted"), kLock, QRect(0, 0, 88, 88)),
                                           at(QStringLiteral("subscribed"), kLock, QRect(0, 0, 88, 88)),
                                           at(QStringLiteral("now-playing"), kImage, point(2, 2))};
    // Forbidden and unsubscribed: both locks, "subscribed" drawn last.
    catalogue.cases << Case{QStringLiteral("both locks"), QStringLiteral("initChannelRender"), full, std::nullopt,
                            QSize(), channelItems};
    QList<ExpectedItem> open = channelItems;
    open[5].enabled = false;
    open[6].enabled = false;
    // No current programme: its line stays, the next one keeps its place.
    catalogue.cases << Case{QStringLiteral("no current programme"), QStringLiteral("initChannelRender"), samples.at(3),
                            std::nullopt, QSize(), open};
    catalogue.cases << Case{QStringLiteral("missing style entry"),
                            QStringLiteral("initChannelRender"),
                            full,
                            QVariantMap(),
                            QSize(),
                            {at(QStringLiteral("icon"), kImage, QRect(0, 0, -1, -1)),
                             anywhere(QStringLiteral("number"), kText),
                             at(QStringLiteral("channel-name"), kLine, QRect(-2, 0, 702, 0)),
                             at(QStringLiteral("current-program"), kLine, QRect(-2, L, 702, 0)),
                             at(QStringLiteral("next-program"), kLine, QRect(-2, 2 * L, 702, 0)),
                             at(QStringLiteral("permitted"), kLock, QRect(0, 0, -1, -1)),
                             at(QStringLiteral("subscribed"), kLock, QRect(0, 0, -1, -1)),
                             at(QStringLiteral("now-playing"), kImage, point(0, 0))}};

    catalogue.cases << Case{QStringLiteral("dates beside the programmes"),
                            QStringLiteral("initOlympicChannelRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), kImage, QRect(4, 4, 80, 60)),
                             at(QStringLiteral("number"), kText, QRect(4, 63, 80, 25)),
                             at(QStringLiteral("channel-name"), kLine, QRect(99, 0, 700 - 99, 0)),
                             at(QStringLiteral("current-program"), kLine, QRect(99 + 90 + 4, L + 4, 700 - (99 + 90 + 4), 0)),
                             at(QStringLiteral("next-program"), kLine, QRect(99 + 90 + 4, 2 * L + 8, 700 - (99 + 90 + 4), 0)),
                             at(QStringLiteral("permitted"), kLock, QRect(0, 0, 88, 88), false),
                             at(QStringLiteral("subscribed"), kLock, QRect(0, 0, 88, 88), false),
                             at(QStringLiteral("now-playing"), kImage, point(2, 2)),
                             at(QStringLiteral("program-date"), kLine, QRect(99, L + 4, 90, 0)),
                             at(QStringLiteral("next-program-date"), kLine, QRect(99, 2 * L + 8, 90, 0))}};

    // The text column ends "accessLevelSpacing" before the disc.
    const int columnWidth = 760 - (8 + 10 + 119);
    const QList<ExpectedItem> popupItems{at(QStringLiteral("image"), kImage, QRect(0, 0, 120, 90)),
                                         at(QStringLiteral("channel-number-name"), QStringLiteral("row"),
                                            QRect(130, 0, columnWidth, 0)),
                                         anywhere(QStringLiteral("program-time-name"), kLine),
                                         anywhere(QStringLiteral("progress"), QStringLiteral("progress")),
                                         at(QStringLiteral("accessLevelBackground"), kLock, QRect(760, 0, 40, 40)),
                                         at(QStringLiteral("accessLevel"), kText, QRect(760, 0, 40, 40))};
    catalogue.cases << Case{QStringLiteral("access level disc"), QStringLiteral("initChannelPopupRender"), full,
                            std::nullopt, QSize(), popupItems};
    QList<ExpectedItem> noLevel = popupItems;
    noLevel[4].enabled = false;
    catalogue.cases << Case{QStringLiteral("no access level"), QStringLiteral("initChannelPopupRender"), samples.at(3),
                            std::nullopt, QSize(), noLevel};

    catalogue.cases << Case{QStringLiteral("progress over the picture"),
                            QStringLiteral("initChannelPreviewRender"),
                            full,
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kImage, QRect(0, 0, 320, 180)),
                             at(QStringLiteral("name"), kLine, point(0, 180)),
                             at(QStringLiteral("progress"), QStringLiteral("progress"), QRect(0, 166, 0, 14))}};

    // Below "now-playing": from its left edge.
    const QRect cover(392, L + 10, 320, 180);
    catalogue.cases << Case{QStringLiteral("locked cover"),
                            QStringLiteral("initChannelCardRender"),
                            with(full, 70, false),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), kImage, QRect(0, 0, 80, 60)),
                             at(QStringLiteral("name"), kLine, QRect(92, 0, 300, 0)),
                             at(QStringLiteral("now-playing"), QStringLiteral("static"), point(392, 0)),
                             at(QStringLiteral("program-cover"), kImage, cover),
                             at(QStringLiteral("program-cover-lock"), kLock, cover),
                             at(QStringLiteral("al"), kText, cover),
                             at(QStringLiteral("program-cover-frame"), QStringLiteral("decorator"), cover),
                             at(QStringLiteral("program-name"), kLine, point(392, cover.bottom() + 7))}};

    catalogue.cases << Case{QStringLiteral("centred logo"),
                            QStringLiteral("initChannelGridRender"),
                            full,
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), kImage, QRect(40, 8, 120, 90)),
                             at(QStringLiteral("name"), kText, point(0, 104))}};
    catalogue.cases << Case{QStringLiteral("name"), QStringLiteral("initChannelSelectorRender"), full, std::nullopt,
                            QSize(), {at(QStringLiteral("name"), kLine, QRect(0, (36 - L) / 2, 300, L))}};
}
} // namespace

ORV_LAYOUT_CASES(channelLayoutCases);

namespace {
void channelCompoundCases(LayoutCases::Catalogue &catalogue)
{
    using LayoutCases::CompoundCase;
    using LayoutCases::Row;
    catalogue.compounds << CompoundCase{QStringLiteral("group row"), createChannelTreeRender,
                                        Row{{10000, QStringLiteral("Новости")}}, false,
                                        QStringLiteral("ChannelGroupsRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("channel row"), createChannelTreeRender,
                                        Row{{10000, QStringLiteral("Россия 1")}}, true,
                                        QStringLiteral("ChannelListRender")};
}
} // namespace

ORV_LAYOUT_CASES(channelCompoundCases);
