// Movie and serial covers, purchases, the category panel and filters.
#include "layoutcases.h"

#include "catalogue/movielayouts.h"
#include "toolkit/orvmargins.h"

#include <QtGui/QFontMetrics>

namespace {
using namespace LayoutCases;

const QString kMovieLine = QStringLiteral("line");
const QString kMovieText = QStringLiteral("text");
const QString kMovieImage = QStringLiteral("image");
const QString kMovieSwitch = QStringLiteral("decoratoritem");

Row movieRow(const QString &name, int number, bool permitted)
{
    Row row{{0, name},
            {1, QStringLiteral("movies/cover.jpg")},
            {33, QStringLiteral("movies/cover_wide.jpg")},
            {41, true},
            {50, QStringLiteral("16+")},
            {51, permitted},
            {80, QStringLiteral("от 99 ₽")},
            {92, false}};
    if (number > 0)
        row.insert(75, number);
    return row;
}

QList<Row> movieSamples()
{
    Row serial = movieRow(QStringLiteral("Игра престолов. Сезон 8: Долгая ночь и последняя битва за Вестерос"), 8, true);
    serial.insert(92, true);
    serial.insert(93, 6);
    serial.insert(95, QStringLiteral(":/style/pix/movies/new_series_2.png"));
    serial.insert(76, false);
    // The VOD list model answers roles 92-95: a film new in its folder
    // carries the new-film mark (94).
    Row fresh = movieRow(QStringLiteral("Interstellar"), 0, true);
    fresh.insert(76, true);
    fresh.insert(94, QStringLiteral(":/style/pix/movies/new_film.png"));
    return {fresh, serial, movieRow(QStringLiteral("Сияние"), 2, false), Row{{0, QString()}}};
}

QVariantMap coverStyle()
{
    return {{QStringLiteral("coverPlaceholder"), QStringLiteral(":/style/pix/placeholder.png")},
            {QStringLiteral("placeholderTopColor"), QColor(0x40, 0x40, 0x50)},
            {QStringLiteral("placeholderBottomColor"), QColor(0x18, 0x18, 0x20)},
            {QStringLiteral("number-voffset"), 2},
            {QStringLiteral("number-fontSize"), 14},
            {QStringLiteral("number-bg-hoffset"), 8},
            {QStringLiteral("counter-voffset"), 2},
            {QStringLiteral("counter-fontSize"), 14},
            {QStringLiteral("counter-bg-voffset"), 8},
            {QStringLiteral("markOffset"), 6},
            {QStringLiteral("accessLevelFontSize"), 11},
            {QStringLiteral("accessLevelVOffset"), 8},
            {QStringLiteral("imageTop"), 12},
            {QStringLiteral("notPurchasedShade"), QColor(0, 0, 0, 150)},
            {QStringLiteral("labelHeight"), 30},
            {QStringLiteral("minPriceBackgroundSize"), QSize(80, 28)},
            {QStringLiteral("minPriceBackgroundColor"), QColor(0xd0, 0x30, 0x30)},
            {QStringLiteral("minPriceTextVOffset"), 1},
            {QStringLiteral("minPriceFontSize"), 13}};
}

QVariantMap listStyle()
{
    return {{QStringLiteral("coverPlaceholder"), QStringLiteral(":/style/pix/placeholder.png")},
            {QStringLiteral("coverSize"), QSize(120, 170)},
            {QStringLiteral("hSpacing"), 12},
            {QStringLiteral("accessLevelFontSize"), 20}};
}

// The items of the movie cover, all in their init-time places: without the
// style bundle the badge pictures are missing, so the badges have no size:
// the counter keeps to the cover's right edge.
QList<ExpectedItem> coverItems(bool locked)
{
    return {
        at(QStringLiteral("image"), kMovieImage, point(0, 0)),     at(QStringLiteral("lock"), kMovieSwitch, point(0, 0), locked),
        at(QStringLiteral("al"), kMovieText, point(0, 0), locked), at(QStringLiteral("number"), kMovieText, point(8, 210)),
        at(QStringLiteral("counter"), kMovieText, point(140, 8)),  at(QStringLiteral("mark"), kMovieImage, point(6, 6))};
}

void movieLayoutCases(Catalogue &catalogue)
{
    const QList<Row> samples = movieSamples();
    const int L = lines(1);
    const QSize coverSize(140, 210);
    catalogue.layouts << Layout{QStringLiteral("initMovieCoverRender"),
                                initMovieCoverRender,
                                QStringLiteral("MovieCoverRender"),
                                coverStyle(),
                                coverSize,
                                samples};
    // The price takes the top right corner: the counter goes below it.
    QVariantMap recommendedStyle = coverStyle();
    recommendedStyle.insert(QStringLiteral("counter-bg-voffset"), 34);
    catalogue.layouts << Layout{QStringLiteral("initRecommendedMoviesRender"),
                                initRecommendedMoviesRender,
                                QStringLiteral("MovieCoverRender"),
                                recommendedStyle,
                                coverSize,
                                samples};
    QVariantMap rouletteStyle = coverStyle();
    rouletteStyle.insert(QStringLiteral("size"), QSize(320, 180));
    catalogue.layouts << Layout{QStringLiteral("initMovieRouletteRender"),
                                initMovieRouletteRender,
                                QStringLiteral("MovieRouletteRender"),
                                rouletteStyle,
                                QSize(320, 180),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initSerialSeasonRender"),
                                initSerialSeasonRender,
                                QStringLiteral("SerialSeasonRender"),
                                coverStyle(),
                                coverSize,
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initSerialOrPurchasedSeasonRender"),
                                initSerialOrPurchasedSeasonRender,
                                QStringLiteral("SerialSeasonRender"),
                                coverStyle(),
                                coverSize,
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initMovieSerialSearchRender"),
                                initMovieSerialSearchRender,
                                QStringLiteral("MovieSerialSearchRender"),
                                coverStyle(),
                                QSize(140, 240),
                                samples};

    Row bought = movieRow(QStringLiteral("Брат 2"), 0, true);
    bought.insert(83, QStringLiteral("Аренда до:\u202814 марта в 20:15"));
    bought.insert(63, QStringLiteral("Анна Каренина"));
    bought.insert(67, true);
    Row keptForGood = movieRow(QStringLiteral("The Lord of the Rings: The Return of the King (Extended Edition)"), 0, false);
    keptForGood.insert(83, QStringLiteral("Моя коллекция"));
    const QList<Row> purchases{bought, keptForGood, movieRow(QStringLiteral("Без срока"), 0, true)};
    catalogue.layouts << Layout{QStringLiteral("initPurchasedRender"),
                                initPurchasedRender,
                                QStringLiteral("PurchasedRender"),
                                listStyle(),
                                QSize(600, 180),
                                purchases};
    catalogue.layouts << Layout{QStringLiteral("initWatchQueueRender"),
                                initWatchQueueRender,
                                QStringLiteral("WatchQueueRender"),
                                listStyle(),
                                QSize(600, 180),
                                purchases};

    const QList<Row> options{Row{{0, QStringLiteral("Аренда на 48 часов")},
                                 {1, QStringLiteral("options/package_vod.png")},
                                 {32, QStringLiteral("Смотрите фильм в HD-качестве в течение двух суток после оплаты")}},
                             Row{{0, QStringLiteral("Купить навсегда")}, {1, QStringLiteral("options/package_tv.png")}}};
    const QVariantMap optionStyle{{QStringLiteral("iconWidth"), 48}, {QStringLiteral("nameSpacing"), 10}};
    catalogue.layouts << Layout{QStringLiteral("initPurchaseOptionRender"),
                                initPurchaseOptionRender,
                                QStringLiteral("PurchaseOptionRender"),
                                optionStyle,
                                QSize(500, 3 * L),
                                options};

    const QVariantMap categoryStyle{
        {QStringLiteral("subcategoryOffset"), 20},
        {QStringLiteral("counterSpacing"), 8},
        {QStringLiteral("countIconPath"), QStringLiteral(":/style/pix/categorypanel/count-icon.png")},
        {QStringLiteral("textMargins"), QVariant::fromValue(OrvMargins(0, 6, 0, 6))}};
    const QList<Row> categories{Row{{0, QStringLiteral("Комедии")}, {33, 1204}},
                                Row{{0, QStringLiteral("Романтические комедии девяностых")}, {33, 7}, {36, true}},
                                Row{{0, QStringLiteral("Без счётчика")}}};
    catalogue.layouts << Layout{QStringLiteral("initCategoryRender"),
                                initCategoryRender,
                                QStringLiteral("CategoryRender"),
                                categoryStyle,
                                QSize(400, 40),
                                categories};
    const QList<Row> filters{Row{{0, QStringLiteral("HD")}, {10, Qt::Checked}, {34, 312}},
                             Row{{0, QStringLiteral("Русская озвучка")}, {10, Qt::Unchecked}, {34, 0}}};
    catalogue.layouts << Layout{
        QStringLiteral("initCheckboxFilterRender"),           initCheckboxFilterRender, QStringLiteral("CheckboxFilterRender"),
        QVariantMap{{QStringLiteral("checkboxSpacing"), 10}}, QSize(300, 40),           filters};

    // Covers.
    catalogue.cases << Case{QStringLiteral("permitted movie"),
                            QStringLiteral("initMovieCoverRender"),
                            samples.at(1),
                            std::nullopt,
                            QSize(),
                            coverItems(false)};
    catalogue.cases << Case{QStringLiteral("forbidden movie is locked"),
                            QStringLiteral("initMovieCoverRender"),
                            samples.at(2),
                            std::nullopt,
                            QSize(),
                            coverItems(true)};
    // The banner row answers none of the cover roles: no lock, no age mark.
    catalogue.cases << Case{QStringLiteral("banner row shows only its picture"),
                            QStringLiteral("initMovieCoverRender"),
                            Row{{0, QStringLiteral("Banner")}, {1, QStringLiteral("http://host/banner.jpg")}, {89, true}},
                            std::nullopt,
                            QSize(),
                            coverItems(false)};
    // A narrower cover (the small screen's): the counter still ends at its edge.
    QList<ExpectedItem> narrow = coverItems(false);
    narrow[3].rect = point(8, 162);
    narrow[4].rect = point(108, 8);
    catalogue.cases << Case{QStringLiteral("counter on a narrow cover's edge"),
                            QStringLiteral("initMovieCoverRender"),
                            samples.at(1),
                            std::nullopt,
                            QSize(108, 162),
                            narrow};
    QList<ExpectedItem> recommended = coverItems(false);
    recommended[4].rect = point(140, 34);
    recommended << at(QStringLiteral("price"), kMovieLine, QRect(60, 0, 80, 28));
    catalogue.cases << Case{QStringLiteral("price in the top right corner"),
                            QStringLiteral("initRecommendedMoviesRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            recommended};
    catalogue.cases << Case{QStringLiteral("picture over the whole render"),
                            QStringLiteral("initMovieRouletteRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kMovieImage, QRect(0, 0, 320, 180))}};

    // Seasons.
    const QList<ExpectedItem> seasonItems{at(QStringLiteral("folder"), QStringLiteral("decorator"), point(0, 0)),
                                          at(QStringLiteral("image"), kMovieImage, point(0, 12)),
                                          at(QStringLiteral("lock"), kMovieSwitch, point(0, 0), false),
                                          at(QStringLiteral("al"), kMovieText, point(0, 0), false),
                                          at(QStringLiteral("number"), kMovieText, point(8, 210)),
                                          at(QStringLiteral("mark"), kMovieImage, point(6, 6))};
    catalogue.cases << Case{QStringLiteral("cover below the folder's edge"),
                            QStringLiteral("initSerialSeasonRender"),
                            samples.at(1),
                            std::nullopt,
                            QSize(),
                            seasonItems};
    // A styled size: the cover fills the tile below the folder's edge.
    QVariantMap sizedCover = coverStyle();
    sizedCover.insert(QStringLiteral("size"), QSize(140, 222));
    QList<ExpectedItem> sizedSeason = seasonItems;
    sizedSeason[1].rect = QRect(0, 12, 140, 210);
    sizedSeason[4].rect = point(8, 222);
    catalogue.cases << Case{QStringLiteral("sized cover below the folder's edge"),
                            QStringLiteral("initSerialSeasonRender"),
                            samples.at(1),
                            sizedCover,
                            QSize(140, 222),
                            sizedSeason};
    // The shade goes under the order number, which stays readable.
    QList<ExpectedItem> blackedOut = seasonItems;
    blackedOut.insert(4, at(QStringLiteral("not_purchased_blackout"), kMovieSwitch, point(0, 0)));
    catalogue.cases << Case{QStringLiteral("season not purchased"),
                            QStringLiteral("initSerialOrPurchasedSeasonRender"),
                            samples.at(1),
                            std::nullopt,
                            QSize(),
                            blackedOut};
    QList<ExpectedItem> purchasedSeason = blackedOut;
    purchasedSeason[4].enabled = false;
    catalogue.cases << Case{QStringLiteral("season purchased"),
                            QStringLiteral("initSerialOrPurchasedSeasonRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            purchasedSeason};
    // Outside season mode the model gives no value: no blackout either.
    catalogue.cases << Case{QStringLiteral("no season mode"),
                            QStringLiteral("initSerialOrPurchasedSeasonRender"),
                            movieRow(QStringLiteral("Вне режима сезонов"), 2, true),
                            std::nullopt,
                            QSize(),
                            purchasedSeason};

    // Search results: a film has no folder behind its cover.
    const QList<ExpectedItem> searchItems{at(QStringLiteral("image"), kMovieImage, point(0, 30)),
                                          at(QStringLiteral("lock"), kMovieSwitch, point(0, 0), false),
                                          at(QStringLiteral("al"), kMovieText, point(0, 0), false),
                                          at(QStringLiteral("number"), kMovieText, point(8, 240)),
                                          at(QStringLiteral("folder"), kMovieSwitch, point(0, 30), false),
                                          at(QStringLiteral("label"), kMovieImage, QRect(0, 0, 0, 30)),
                                          at(QStringLiteral("name"), kMovieLine, point(0, 0))};
    catalogue.cases << Case{QStringLiteral("film without folder"),
                            QStringLiteral("initMovieSerialSearchRender"),
                            samples.at(0),
                            std::nullopt,
                            QSize(),
                            searchItems};
    // A styled size: the cover fills the tile below the label.
    QVariantMap sizedSearch = coverStyle();
    sizedSearch.insert(QStringLiteral("size"), QSize(140, 240));
    QList<ExpectedItem> sizedSearchItems = searchItems;
    sizedSearchItems[0].rect = QRect(0, 30, 140, 210);
    sizedSearchItems[6].rect = QRect(0, 30, 140, 0);
    catalogue.cases << Case{QStringLiteral("sized film below the label"),
                            QStringLiteral("initMovieSerialSearchRender"),
                            samples.at(0),
                            sizedSearch,
                            QSize(140, 240),
                            sizedSearchItems};
    QList<ExpectedItem> serialSearch = searchItems;
    serialSearch[4].enabled = true;
    catalogue.cases << Case{QStringLiteral("serial with folder"),
                            QStringLiteral("initMovieSerialSearchRender"),
                            samples.at(1),
                            std::nullopt,
                            QSize(),
                            serialSearch};

    // Purchases: the name right of the cover, the rent text one line lower.
    const QRect cover(0, 0, 120, 170);
    const QList<ExpectedItem> purchasedItems{at(QStringLiteral("image"), kMovieImage, cover),
                                             at(QStringLiteral("name"), kMovieLine, point(132, 0)),
                                             at(QStringLiteral("date-or-est"), kMovieText, point(132, 2 * L)),
                                             at(QStringLiteral("lock"), kMovieSwitch, cover, false),
                                             at(QStringLiteral("al"), kMovieText, cover, false),
                                             at(QStringLiteral("giver-label"), QStringLiteral("static"), point(132, 4 * L)),
                                             at(QStringLiteral("giver-name"), kMovieLine, point(132, 5 * L))};
    catalogue.cases << Case{QStringLiteral("gift"), QStringLiteral("initPurchasedRender"), bought, std::nullopt, QSize(),
                            purchasedItems};
    QList<ExpectedItem> noGiver = purchasedItems;
    noGiver[5].enabled = false;
    catalogue.cases << Case{
        QStringLiteral("no giver"), QStringLiteral("initPurchasedRender"), purchases.at(2), std::nullopt, QSize(), noGiver};
    catalogue.cases << Case{
        QStringLiteral("expires soon"),
        QStringLiteral("initWatchQueueRender"),
        bought,
        std::nullopt,
        QSize(),
        {at(QStringLiteral("image"), kMovieImage, cover), at(QStringLiteral("name"), kMovieLine, point(132, 0)),
         at(QStringLiteral("lock"), kMovieSwitch, cover, false), at(QStringLiteral("al"), kMovieText, cover, false),
         at(QStringLiteral("expiredIcon"), kMovieSwitch, point(0, 0)),
         at(QStringLiteral("date-or-est"), kMovieText, point(132, 2 * L))}};

    // Purchase options: the icon column is as tall as the option's text.
    catalogue.cases << Case{QStringLiteral("icon as tall as the text"),
                            QStringLiteral("initPurchaseOptionRender"),
                            options.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), kMovieImage, QRect(0, 0, 48, 3 * L - 1)),
                             at(QStringLiteral("name"), kMovieText, point(58, 0)),
                             at(QStringLiteral("description"), kMovieText, point(58, L)),
                             anywhere(QStringLiteral("room"), QStringLiteral("other"))}};
    // A picture the style set does not hold: no empty icon column either.
    catalogue.cases << Case{QStringLiteral("picture missing from the style"),
                            QStringLiteral("initPurchaseOptionRender"),
                            Row{{0, QStringLiteral("Купить в коллекцию")}, {1, QStringLiteral(":/style/pix/no-such-icon.png")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), kMovieImage, QRect(0, 0, 0, L - 1)),
                             at(QStringLiteral("name"), kMovieText, point(0, 0)),
                             at(QStringLiteral("description"), kMovieText, point(0, L)),
                             anywhere(QStringLiteral("room"), QStringLiteral("other"))}};
    catalogue.cases << Case{QStringLiteral("no description"),
                            QStringLiteral("initPurchaseOptionRender"),
                            options.at(1),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), kMovieImage, QRect(0, 0, 48, L - 1)),
                             at(QStringLiteral("name"), kMovieText, point(58, 0)),
                             at(QStringLiteral("description"), kMovieText, point(58, L)),
                             anywhere(QStringLiteral("room"), QStringLiteral("other"))}};
    // A preorder with both dates and the price on a narrow window: the
    // name takes a second line, the description goes below it. Without a
    // picture there is no icon column: the text starts at the row's edge.
    catalogue.cases << Case{QStringLiteral("long option on two lines"),
                            QStringLiteral("initPurchaseOptionRender"),
                            Row{{0, QStringLiteral("Купить на 48 часов HD с 01.04.2026 по 07.04.2026 (199 руб.)")},
                                {32, QStringLiteral("Отмена до начала показа")}},
                            QVariantMap{{QStringLiteral("iconWidth"), 48}, {QStringLiteral("nameSpacing"), 10}},
                            QSize(380, 3 * L),
                            {at(QStringLiteral("icon"), kMovieImage, QRect(0, 0, 0, 3 * L - 1)),
                             at(QStringLiteral("name"), kMovieText, point(0, 0)),
                             at(QStringLiteral("description"), kMovieText, point(0, 2 * L)),
                             anywhere(QStringLiteral("room"), QStringLiteral("other"))}};

    // Categories: the counter at the right edge, the name up to its badge,
    // which its number widens (the badge picture is missing here); the
    // row as tall as the name with the styled room above and below.
    const int nameTop = 6;
    const auto badge = [](const QString &number) { return textWidth(number) + QFontMetrics(rowFont()).height(); };
    catalogue.cases << Case{
        QStringLiteral("name beside the counter"),
        QStringLiteral("initCategoryRender"),
        categories.at(0),
        std::nullopt,
        QSize(),
        {at(QStringLiteral("name"), kMovieLine, QRect(0, nameTop, 400 - badge(QStringLiteral("1204")) - 8, L)),
         at(QStringLiteral("count"), kMovieText, QRect(400, 0, 0, 6 + L + 6)),
                             at(QStringLiteral("room"), QStringLiteral("other"), QRect(0, 0, 400, 6 + L + 6))}};
    catalogue.cases << Case{QStringLiteral("subcategory indented"),
                            QStringLiteral("initCategoryRender"),
                            categories.at(1),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kMovieLine, QRect(20, nameTop, 380 - badge(QStringLiteral("7")) - 8, L)),
                             at(QStringLiteral("count"), kMovieText, QRect(400, 0, 0, 6 + L + 6)),
                             at(QStringLiteral("room"), QStringLiteral("other"), QRect(0, 0, 400, 6 + L + 6))}};
    QVariantMap noCounter = categoryStyle;
    noCounter.insert(QStringLiteral("no-counter"), true);
    catalogue.cases << Case{QStringLiteral("no-counter"),
                            QStringLiteral("initCategoryRender"),
                            categories.at(0),
                            noCounter,
                            QSize(),
                            {at(QStringLiteral("name"), kMovieLine, QRect(0, nameTop, 400, L)),
                             at(QStringLiteral("room"), QStringLiteral("other"), QRect(0, 0, 400, 6 + L + 6))}};
    catalogue.cases << Case{QStringLiteral("name after the check box"),
                            QStringLiteral("initCheckboxFilterRender"),
                            filters.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("checkbox"), kMovieImage, point(0, 0)),
                             at(QStringLiteral("name"), kMovieText, QRect(0, 0, 300, 0)),
                             at(QStringLiteral("count"), kMovieText, QRect(300, 20, 0, 0))}};

    // The banner row of a season grid is drawn as a movie cover.
    catalogue.compounds << CompoundCase{QStringLiteral("banner row"), createSerialSeasonBannerRender,
                                        Row{{0, QStringLiteral("Banner")}, {89, true}}, false,
                                        QStringLiteral("MovieCoverRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("season"), createSerialSeasonBannerRender, samples.at(1), false,
                                        QStringLiteral("SerialSeasonRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("separator"), createRenderForSeparatedCategories,
                                        Row{{FlagsRole, int(Qt::NoItemFlags)}}, false, QStringLiteral("LineSeparatorRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("category"), createRenderForSeparatedCategories, categories.at(0), false,
                                        QStringLiteral("CategoryRender")};
}
} // namespace

ORV_LAYOUT_CASES(movieLayoutCases);
