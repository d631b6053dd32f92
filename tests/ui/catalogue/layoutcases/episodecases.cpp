// Episodes, search results and recommendations.
#include "layoutcases.h"

#include "catalogue/episodelayouts.h"
#include "toolkit/orvformattedtext.h"
#include "toolkit/orvmargins.h"

#include <QtCore/QPoint>
#include <QtCore/QTime>
#include <QtGui/QColor>

namespace {
using namespace LayoutCases;

const QString kEpisodeLine = QStringLiteral("line");
const QString kEpisodeText = QStringLiteral("text");
const QString kEpisodeImage = QStringLiteral("image");
const QString kEpisodeSwitch = QStringLiteral("decoratoritem");

// The recommendations window installs the info panel's relayout.
void initRecommendedContentInfoWithRelayout(OrvItemRender *render)
{
    initRecommendedContentInfoRender(render);
    render->setLayoutFunction(relayoutRecommendedContentInfoRender);
}

Row episodeRow(int number, const QString &name)
{
    return Row{{0, name},
               {33, QStringLiteral("episodes/still.jpg")},
               {41, true},
               {44, QStringLiteral("Джон Сноу ведёт армию на север, а в Королевской Гавани плетут новые интриги.")},
               {50, QStringLiteral("18+")},
               {51, true},
               {75, number},
               {77, 0.35},
               {83, QStringLiteral("Аренда до:\u202830 марта в 23:59")},
               {97, QStringLiteral("8.9")},
               {98, QStringLiteral("8.7")}};
}

QList<Row> episodeSamples()
{
    Row announced = episodeRow(9, QStringLiteral("Эпизод 9"));
    announced.insert(78, true);
    announced.insert(41, false);
    Row fresh = episodeRow(2, QStringLiteral("Королевский тракт"));
    fresh.insert(73, true);
    fresh.insert(88, 0.6);
    Row film = episodeRow(0, QStringLiteral("Брат"));
    film.remove(75);
    film.remove(97);
    film.insert(71, QTime(1, 40));
    return {episodeRow(1, QStringLiteral("Зима близко")), fresh, announced, film};
}

void episodeLayoutCases(Catalogue &catalogue)
{
    const int L = lines(1);
    const QList<Row> samples = episodeSamples();
    const QVariantMap episodeStyle{{QStringLiteral("size"), QSize(320, 180)},
                                   {QStringLiteral("placeHolder"), QStringLiteral(":/style/pix/placeholder.png")},
                                   {QStringLiteral("progressMargins"), QVariant::fromValue(OrvMargins(8, 4, 8, 4))},
                                   {QStringLiteral("progressBlackoutHeight"), 14},
                                   {QStringLiteral("progressBarHeight"), 6},
                                   {QStringLiteral("number-fontSize"), 14},
                                   {QStringLiteral("number-bg-hoffset"), 8},
                                   {QStringLiteral("accessLevelFontSize"), 20},
                                   {QStringLiteral("newIconOffset"), 6},
                                   {QStringLiteral("notPurchasedShade"), QColor(0, 0, 0, 150)}};
    catalogue.layouts << Layout{QStringLiteral("initEpisodeRender"),
                                initEpisodeRender,
                                QStringLiteral("EpisodeRender"),
                                episodeStyle,
                                QSize(320, 180),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initPurchasedEpisodeRender"),
                                initPurchasedEpisodeRender,
                                QStringLiteral("EpisodeRender"),
                                episodeStyle,
                                QSize(320, 180),
                                samples};
    const QVariantMap infoStyle{{QStringLiteral("nameFontSize"), 22},
                                {QStringLiteral("rateFontSize"), 14},
                                {QStringLiteral("imdbTextOffset"), QPoint(-4, 0)},
                                {QStringLiteral("kinopTextOffset"), QPoint(-4, 0)},
                                {QStringLiteral("rateIconSpacing"), 12},
                                {QStringLiteral("timeVerticalSpacing"), 8}};
    catalogue.layouts << Layout{QStringLiteral("initEpisodeInfoRender"),
                                initEpisodeInfoRender,
                                QStringLiteral("EpisodeInfoRender"),
                                infoStyle,
                                QSize(500, 400),
                                samples};
    catalogue.layouts << Layout{
        QStringLiteral("initEpisodeListRender"),
        initEpisodeListRender,
        QStringLiteral("EpisodeListRender"),
        QVariantMap{{QStringLiteral("progressBarHeight"), 4}, {QStringLiteral("progressBarCornerRadius"), 2}},
        QSize(400, 40),
        samples};
    catalogue.layouts << Layout{QStringLiteral("initEpisodeDescriptionRender"),
                                initEpisodeDescriptionRender,
                                QStringLiteral("EpisodeDescriptionRender"),
                                QVariantMap(),
                                QSize(500, 200),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initEpisodePopupRender"),
                                initEpisodePopupRender,
                                QStringLiteral("EpisodePopupRender"),
                                QVariantMap{{QStringLiteral("size"), QSize(500, 100)},
                                            {QStringLiteral("imageSize"), QSize(160, 90)},
                                            {QStringLiteral("nameSpacing"), 12}},
                                QSize(500, 100),
                                samples};
    OrvFormattedText title;
    title.appendColoredText(QStringLiteral("Игра престолов "), QColor(0xf0, 0xf0, 0xf0));
    title.appendColoredText(QStringLiteral("(2011)"), QColor(0xe0, 0xa0, 0x30));
    const Row coloured{{85, QVariant::fromValue(title)}};
    catalogue.layouts << Layout{QStringLiteral("initMovieNameDetailsRender"),
                                initMovieNameDetailsRender,
                                QStringLiteral("MovieNameDetailsRender"),
                                QVariantMap(),
                                QSize(600, 40),
                                // The title line of a movie's details: nothing to select.
                                {with(coloured, FlagsRole, int(Qt::NoItemFlags))}};
    catalogue.layouts << Layout{QStringLiteral("initAssetQualityRender"),
                                initAssetQualityRender,
                                QStringLiteral("AssetQualityRender"),
                                QVariantMap(),
                                // As wide as the quality selector's list.
                                QSize(480, 60),
                                {Row{{0, QStringLiteral("HD 1080p")}}, Row{{0, QStringLiteral("Стандартное качество (SD)")}}}};
    catalogue.layouts << Layout{QStringLiteral("initMoodListRender"),
                                initMoodListRender,
                                QStringLiteral("MoodListRender"),
                                QVariantMap(),
                                QSize(240, 60),
                                {Row{{0, QStringLiteral("Весёлое")}}, Row{{0, QStringLiteral("Вдумчивое")}},
                                 Row{{0, QStringLiteral("Неспешное и вдумчивое, для долгого зимнего вечера")}}}};
    const QVariantMap searchStyle{{QStringLiteral("margins"), QVariant::fromValue(OrvMargins(10, 8, 10, 8))},
                                  {QStringLiteral("placeHolder"), QStringLiteral(":/style/pix/placeholder.png")},
                                  {QStringLiteral("imageSize"), QSize(120, 68)},
                                  {QStringLiteral("spacing"), 12}};
    const QList<Row> results{Row{{1032, QStringLiteral("Первый канал")},
                                 {1033, QStringLiteral(":/style/pix/services/package_tv.png")},
                                 {1034, QStringLiteral("channel")},
                                 {1035, QStringLiteral("Телеканал")}},
                             Row{{1032, QStringLiteral("Interstellar")}, {1035, QStringLiteral("Фильм, 2014")}}};
    catalogue.layouts << Layout{QStringLiteral("initSearchResultRender"),
                                initSearchResultRender,
                                QStringLiteral("SearchResultRender"),
                                searchStyle,
                                QSize(600, 84),
                                results};
    const QVariantMap recommendationStyle{{QStringLiteral("imageMargins"), QVariant::fromValue(OrvMargins(6, 6, 6, 40))},
                                          {QStringLiteral("imageSize"), QSize(200, 112)}};
    catalogue.layouts << Layout{QStringLiteral("initRecommendedVodRender"),
                                initRecommendedVodRender,
                                QStringLiteral("RecommendedVodRender"),
                                recommendationStyle,
                                QSize(212, 158),
                                samples};
    const QVariantMap contentInfoStyle{{QStringLiteral("headerLineCount"), 2},  {QStringLiteral("headerFontSize"), 14},
                                       {QStringLiteral("nameMaxLineCount"), 2}, {QStringLiteral("mediumFontSize"), 20},
                                       {QStringLiteral("nameTop"), 60},         {QStringLiteral("descriptionMargin"), 10}};
    catalogue.layouts << Layout{QStringLiteral("initRecommendedContentInfoRender"),
                                initRecommendedContentInfoWithRelayout,
                                QStringLiteral("RecommendedContentInfo"),
                                contentInfoStyle,
                                QSize(400, 400),
                                samples};

    // The progress band on the picture's bottom edge; a not-purchased
    // episode's shade below the order number, announcement, lock and new mark.
    const QList<ExpectedItem> episodeItems{at(QStringLiteral("image"), kEpisodeImage, point(0, 0)),
                                           at(QStringLiteral("progress"), QStringLiteral("progress"), QRect(0, 166, 0, 14)),
                                           anywhere(QStringLiteral("number"), kEpisodeText),
                                           at(QStringLiteral("soon_logo"), kEpisodeSwitch, point(0, 0), false),
                                           at(QStringLiteral("lock"), kEpisodeSwitch, point(0, 0), false),
                                           at(QStringLiteral("al"), kEpisodeText, point(0, 0), false),
                                           at(QStringLiteral("new-mark"), kEpisodeSwitch, point(6, 6), false)};
    catalogue.cases << Case{QStringLiteral("watched episode"),
                            QStringLiteral("initEpisodeRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            episodeItems};
    QList<ExpectedItem> announced = episodeItems;
    announced[3].enabled = true;
    catalogue.cases << Case{QStringLiteral("announced episode"),
                            QStringLiteral("initEpisodeRender"),
                            samples.at(2),
                            std::nullopt,
                            QSize(),
                            announced};
    announced.insert(2, at(QStringLiteral("not_purchased"), kEpisodeSwitch, point(0, 0)));
    catalogue.cases << Case{QStringLiteral("shade under the number and announcement"),
                            QStringLiteral("initPurchasedEpisodeRender"),
                            samples.at(2),
                            std::nullopt,
                            QSize(),
                            announced};
    QList<ExpectedItem> fresh = episodeItems;
    fresh[6].enabled = true;
    fresh.insert(2, at(QStringLiteral("not_purchased"), kEpisodeSwitch, point(0, 0), false));
    catalogue.cases << Case{QStringLiteral("purchased new episode"),
                            QStringLiteral("initPurchasedEpisodeRender"),
                            samples.at(1),
                            std::nullopt,
                            QSize(),
                            fresh};

    const int name = lines(1, 22, 75);
    const QList<ExpectedItem> infoItems{
        at(QStringLiteral("name"), kEpisodeText, point(0, 0)),
        at(QStringLiteral("rentExpiration"), kEpisodeText, point(0, name + 10)),
        at(QStringLiteral("rate-layout"), QStringLiteral("row"), point(0, name + 10 + 2 * L + 10)),
        anywhere(QStringLiteral("time-al-layout"), QStringLiteral("row")), anywhere(QStringLiteral("description"), kEpisodeText)};
    catalogue.cases << Case{QStringLiteral("ratings below the rent text"),
                            QStringLiteral("initEpisodeInfoRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            infoItems};
    // A long name takes a second line; the lines under it follow.
    QList<ExpectedItem> longNameItems = infoItems;
    longNameItems[1] = at(QStringLiteral("rentExpiration"), kEpisodeText, point(0, 2 * name + 10));
    longNameItems[2] = at(QStringLiteral("rate-layout"), QStringLiteral("row"), point(0, 2 * name + 10 + 2 * L + 10));
    catalogue.cases << Case{QStringLiteral("long name on two lines"),
                            QStringLiteral("initEpisodeInfoRender"),
                            episodeRow(3, QStringLiteral("Серия, в которой все встречаются")),
                            std::nullopt,
                            QSize(),
                            longNameItems};
    catalogue.cases << Case{QStringLiteral("progress only while playing"),
                            QStringLiteral("initEpisodeListRender"),
                            samples.at(1),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kEpisodeLine, QRect(0, (40 - L) / 2, 400, L)),
                             at(QStringLiteral("progress"), QStringLiteral("progress"),
                                QRect(0, (40 - L) / 2 + L + qBound(0, (40 - (40 - L) / 2 - L - 4) / 2, L / 4), 400, 4))}};
    catalogue.cases << Case{QStringLiteral("name beside the picture"),
                            QStringLiteral("initEpisodePopupRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kEpisodeImage, QRect(0, 5, 160, 90)),
                             at(QStringLiteral("name"), kEpisodeText, QRect(172, 5, 0, 90))}};
    catalogue.cases << Case{QStringLiteral("name above the description beside the image column"),
                            QStringLiteral("initSearchResultRender"),
                            results.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("decorator"), QStringLiteral("decorator"), QRect(0, 0, 139, 84)),
                             at(QStringLiteral("image"), kEpisodeImage, QRect(10, 8, 120, 68)),
                             at(QStringLiteral("name"), (68 - L) / L > 1 ? kEpisodeText : kEpisodeLine,
                                QRect(QPoint(150, 8), QPoint(589, 75 - L))),
                             at(QStringLiteral("description"), kEpisodeLine, QRect(QPoint(150, 76 - L), QPoint(589, 75)))}};
    catalogue.cases << Case{QStringLiteral("card round the picture"),
                            QStringLiteral("initRecommendedVodRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QString(), QStringLiteral("decorator"), QRect(0, 0, 212, 158)),
                             at(QStringLiteral("image"), kEpisodeImage, QRect(6, 6, 200, 112)),
                             at(QStringLiteral("name"), kEpisodeLine, QRect(QPoint(6, 117), QPoint(205, 157)))}};
    catalogue.cases << Case{QStringLiteral("description under the name"),
                            QStringLiteral("initRecommendedContentInfoRender"),
                            samples.at(1),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("header"), QStringLiteral("static"), point(0, 0)),
                             at(QStringLiteral("name"), kEpisodeText, point(0, 60)),
                             at(QStringLiteral("description"), kEpisodeText, point(0, 60 + lines(2, 20) - 1 + 10))}};
    // The name in the middle of the bar, clear of its ends; a long one is
    // elided there rather than running past them.
    const QRect moodLine(12, (60 - L) / 2, 240 - 24, L);
    catalogue.cases << Case{QStringLiteral("name in the middle of the bar"),
                            QStringLiteral("initMoodListRender"),
                            Row{{0, QStringLiteral("Весёлое")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("background"), QStringLiteral("decorator"), QRect()),
                             at(QStringLiteral("text"), kEpisodeLine, moodLine)}};
}
} // namespace

ORV_LAYOUT_CASES(episodeLayoutCases);
