// Social posts, contacts, weather, currency and the user's uploads.
#include "layoutcases.h"

#include "catalogue/sociallayouts.h"

#include <QtCore/QDateTime>
#include <QtCore/QPoint>

namespace {
using namespace LayoutCases;

const QString kSocialLine = QStringLiteral("line");
const QString kSocialText = QStringLiteral("text");
const QString kSocialImage = QStringLiteral("image");

QList<Row> postSamples()
{
    return {
        Row{{0, QStringLiteral("Мария Иванова")},
            {1, QStringLiteral("avatars/user.png")},
            {32, QStringLiteral("Посмотрели вчера «Интерстеллар» всей семьёй — дети в восторге, а мы плакали на сцене "
                                "с видеосообщениями. Кто ещё не видел, обязательно посмотрите в хорошем качестве!")},
            {33, QStringLiteral("promo/banner.png")},
            {40, QStringLiteral(":/style/pix/rating_on.png")}},
        Row{{0, QStringLiteral("john.smith")}, {32, QStringLiteral("Класс!")}, {40, QStringLiteral(":/style/pix/rating_on.png")}},
        Row{{0, QStringLiteral("Гость")}, {32, QString()}}};
}

void socialLayoutCases(Catalogue &catalogue)
{
    const int bold = lines(1, 0, 75);
    const QList<Row> posts = postSamples();
    const QVariantMap postStyle{{QStringLiteral("textLineCount"), 2},
                                {QStringLiteral("networkIconSize"), QSize(24, 24)},
                                {QStringLiteral("logoSize"), QSize(48, 48)},
                                {QStringLiteral("avatarPlaceHolder"), QStringLiteral(":/style/pix/mainmenu/profile_user_icon.png")},
                                {QStringLiteral("imageSpacing"), 10},
                                {QStringLiteral("networkIconSpacing"), 6},
                                {QStringLiteral("textSpacing"), 4},
                                {QStringLiteral("attachedImageSize"), QSize(320, 180)},
                                {QStringLiteral("attachedImageSpacing"), 8},
                                {QStringLiteral("indentation"), 40}};
    catalogue.layouts << Layout{QStringLiteral("initShortPostRender"),
                                initShortPostRender,
                                QStringLiteral("ShortPostRender"),
                                postStyle,
                                QSize(600, 100),
                                posts};
    catalogue.layouts << Layout{QStringLiteral("initOpenedPostRender"),
                                initOpenedPostRender,
                                QStringLiteral("OpenedPostRender"),
                                postStyle,
                                QSize(600, 320),
                                // The comments window opens one post, with its picture.
                                {posts.at(0)}};
    catalogue.layouts << Layout{QStringLiteral("initCommentRender"),
                                initCommentRender,
                                QStringLiteral("CommentRender"),
                                postStyle,
                                // The comments' list gives each row the height of its
                                // text; every comment has one.
                                QSize(600, 160),
                                posts.mid(0, 2)};
    const QVariantMap contactStyle{{QStringLiteral("imageSize"), QSize(48, 48)},
                                   {QStringLiteral("networkIconSize"), QSize(24, 24)},
                                   {QStringLiteral("imageSpacing"), 10},
                                   {QStringLiteral("networkIconSpacing"), 6}};
    catalogue.layouts << Layout{QStringLiteral("initContactListRender"),
                                initContactListRender,
                                QStringLiteral("ContactListRender"),
                                contactStyle,
                                QSize(500, 52),
                                {Row{{0, QStringLiteral("Алексей Петров")},
                                     {1, QStringLiteral("avatars/user.png")},
                                     {34, QStringLiteral(":/style/pix/rating_on.png")}},
                                 Row{{0, QStringLiteral("Человек с очень длинным именем в социальной сети")}}}};
    const QVariantMap weatherStyle{
        {QStringLiteral("bigIconSize"), QSize(96, 96)},  {QStringLiteral("bigIconSpacing"), 16},
        {QStringLiteral("largeFontSize"), 22},           {QStringLiteral("smallIconSpacing"), 4},
        {QStringLiteral("paramsSpacing"), 20},           {QStringLiteral("smallIconSize"), QSize(24, 24)},
        {QStringLiteral("diffIconSize"), QSize(32, 32)}, {QStringLiteral("diffIconSpacing"), 12}};
    // As the forecast model gives its days: the sky and the wind from the
    // style's weather pictures, every value with its units.
    const QList<Row> forecast{Row{{1, QStringLiteral(":/style/pix/weather/big-icon/partly_cloudy.png")},
                                  {33, QStringLiteral("Суббота, 14 марта")},
                                  {36, QStringLiteral("-3...+2")},
                                  {39, QStringLiteral("748 мм рт. ст.")},
                                  {43, QStringLiteral("СЗ, 5 м/с")},
                                  {44, QStringLiteral(":/style/pix/weather/weather_wind_nw.png")},
                                  {46, QStringLiteral("81 %")}},
                              Row{{1, QStringLiteral(":/style/pix/weather/big-icon/rain.png")},
                                  {33, QStringLiteral("Воскресенье, 15 марта")},
                                  {36, QStringLiteral("+1...+6")},
                                  {39, QStringLiteral("741 мм рт. ст.")},
                                  {43, QStringLiteral("ЮВ, 3 м/с")},
                                  {44, QStringLiteral(":/style/pix/weather/weather_wind_se.png")},
                                  {46, QStringLiteral("93 %")}}};
    catalogue.layouts << Layout{QStringLiteral("initWeatherRender"),
                                initWeatherRender,
                                QStringLiteral("WeatherRender"),
                                weatherStyle,
                                QSize(700, 110),
                                forecast};
    const QList<Row> rates{Row{{1, QStringLiteral(":/style/pix/rate_of_exchange_up.png")},
                               {36, QStringLiteral("14.03.2026")},
                               {38, QStringLiteral("USD 91,25")},
                               {40, QStringLiteral("+0,42")}},
                           Row{{1, QStringLiteral(":/style/pix/rate_of_exchange_down.png")},
                               {36, QStringLiteral("14.03.2026")},
                               {38, QStringLiteral("EUR 99,10")},
                               {40, QStringLiteral("−0,15")}}};
    catalogue.layouts << Layout{QStringLiteral("initCurrencyRender"),
                                initCurrencyRender,
                                QStringLiteral("CurrencyRender"),
                                weatherStyle,
                                QSize(400, 100),
                                rates};
    const QVariantMap uploadStyle{{QStringLiteral("normalFontSize"), 14},
                                  {QStringLiteral("largeFontSize"), 20},
                                  {QStringLiteral("iconSize"), QSize(120, 90)},
                                  {QStringLiteral("movieCoverPlaceHolder"), QStringLiteral(":/style/pix/placeholder.png")},
                                  {QStringLiteral("progressBarHeight"), 6},
                                  {QStringLiteral("progressBarCornerRadius"), 3},
                                  {QStringLiteral("hddIconPos"), QPoint(90, 4)},
                                  {QStringLiteral("iconSpacing"), 12},
                                  {QStringLiteral("textSpacing"), 2}};
    const QList<Row> uploads{
        Row{{0, QStringLiteral("Отпуск_в_Сочи_2025.mp4")},
            {2, QStringLiteral("1,2 ГБ")},
            {3, QDateTime(QDate(2026, 3, 1), QTime(12, 0))},
            {12, QStringLiteral(":/style/pix/files/Video_big.png")},
            {15, QStringLiteral("Готов к просмотру")}},
        Row{{0, QStringLiteral("birthday.jpg")},
            {2, QStringLiteral("3,4 МБ")},
            {11, 0.4},
            {15, QStringLiteral("Загружается")},
            {18, true}},
        Row{{0, QStringLiteral("notes.txt")}, {2, QStringLiteral("1 КБ")}, {15, QStringLiteral("Не загружен")}}};
    catalogue.layouts << Layout{
        QStringLiteral("initUGCRender"), initUGCRender, QStringLiteral("UgcRender"), uploadStyle, QSize(600, 140), uploads};

    // Posts: the icon after the avatar, the author after the icon, the
    // text under the icon; both end at the row's end, less the style's
    // text margin (none here).
    catalogue.cases << Case{QStringLiteral("short post"),
                            QStringLiteral("initShortPostRender"),
                            posts.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("author"), kSocialLine, QRect(88, 0, 600 - 88, 0)),
                             at(QStringLiteral("text"), kSocialText, QRect(58, 28, 600 - 58, 0)),
                             at(QStringLiteral("logo"), kSocialImage, QRect(0, 0, 48, 48)),
                             at(QStringLiteral("network_icon"), kSocialImage, QRect(58, 0, 24, 24))}};
    // A post of the operator's own network, which has no mark: the author
    // where the mark would stand, the text in its place.
    catalogue.cases << Case{QStringLiteral("short post without a network mark"),
                            QStringLiteral("initShortPostRender"),
                            Row{{0, QStringLiteral("Телвора")}, {1, QStringLiteral("avatars/user.png")},
                                {32, QStringLiteral("Новые каналы в пакете «Базовый»")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("author"), kSocialLine, QRect(58, 0, 600 - 58, 0)),
                             at(QStringLiteral("text"), kSocialText, QRect(58, 28, 600 - 58, 0)),
                             at(QStringLiteral("logo"), kSocialImage, QRect(0, 0, 48, 48)),
                             at(QStringLiteral("network_icon"), kSocialImage, QRect(58, 0, 24, 24))}};
    const QList<ExpectedItem> openedItems{
        at(QStringLiteral("author"), kSocialLine, QRect(88, 0, 600 - 88, 0)), at(QStringLiteral("text"), kSocialText, QRect(58, 28, 600 - 58, 0)),
        at(QStringLiteral("logo"), kSocialImage, QRect(0, 0, 48, 48)),
        at(QStringLiteral("network_icon"), kSocialImage, QRect(58, 0, 24, 24)), anywhere(QStringLiteral("image"), kSocialImage)};
    catalogue.cases << Case{QStringLiteral("opened post with picture"),
                            QStringLiteral("initOpenedPostRender"),
                            posts.at(0),
                            std::nullopt,
                            QSize(),
                            openedItems};
    // Without text the attached picture takes the text's place.
    QList<ExpectedItem> noText = openedItems;
    noText[4] = at(QStringLiteral("image"), kSocialImage, QRect(58, 28, 320, 180));
    // A network's post (its mark beside the author), without text.
    Row untold = posts.at(2);
    untold.insert(40, QStringLiteral(":/style/pix/rating_on.png"));
    catalogue.cases << Case{
        QStringLiteral("post without text"), QStringLiteral("initOpenedPostRender"), untold, std::nullopt, QSize(), noText};
    catalogue.cases << Case{QStringLiteral("indented comment has no image"),
                            QStringLiteral("initCommentRender"),
                            posts.at(1),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("author"), kSocialLine, QRect(98, 0, 600 - 98, 0)),
                             at(QStringLiteral("text"), kSocialText, QRect(98, bold + 4, 600 - 98, 0)),
                             at(QStringLiteral("logo"), kSocialImage, QRect(40, 0, 48, 48))}};
    // Names keep a column after the network marks; in a list without a
    // mark they start after the pictures.
    const QString longName = QStringLiteral("Константин Константинопольский-Преображенский (00:1A:79:5C:22:0F)");
    catalogue.cases << Case{QStringLiteral("icon between avatar and name"),
                            QStringLiteral("initContactListRender"),
                            // A picture every Qt widgets application carries.
                            Row{{0, QStringLiteral("Алексей")},
                                {34, QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-16.png")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kSocialImage, QRect(0, 0, 48, 48)),
                             // The name ends at the row's end, less the style's text margin (none here).
                             at(QStringLiteral("name"), kSocialLine, QRect(88, (48 - lines(1)) / 2, 500 - 88, 0)),
                             at(QStringLiteral("network_icon"), kSocialImage, QRect(58, 12, 24, 24))}};
    for (const QString &name : {QStringLiteral("Алексей"), longName})
        catalogue.cases << Case{QStringLiteral("no marks in the list: %1 after the avatar").arg(name.left(10)),
                                QStringLiteral("initContactListRender"),
                                Row{{0, name}},
                                std::nullopt,
                                QSize(),
                                {at(QStringLiteral("image"), kSocialImage, QRect(0, 0, 48, 48)),
                                 at(QStringLiteral("name"), kSocialLine, QRect(58, (48 - lines(1)) / 2, 500 - 58, 0)),
                                 at(QStringLiteral("network_icon"), kSocialImage, QRect(58, 12, 24, 24))}};
    const int large = lines(1, 22);
    catalogue.cases << Case{QStringLiteral("forecast day"),
                            QStringLiteral("initWeatherRender"),
                            forecast.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("weather-icon"), kSocialImage, QRect(0, 0, 96, 96)),
                             at(QStringLiteral("date"), kSocialLine, point(112, 0)),
                             at(QStringLiteral("temperature-range"), kSocialLine, point(112, large)),
                             at(QStringLiteral("pressure-wind-humidity"), QStringLiteral("row"), point(112, 2 * large))}};
    // A sky shorter than the date and the temperatures: the values start
    // under it, at the row's left, and have the row's width.
    QVariantMap smallSky = weatherStyle;
    smallSky.insert(QStringLiteral("bigIconSize"), QSize(40, 40));
    catalogue.cases << Case{QStringLiteral("forecast day under a small sky"),
                            QStringLiteral("initWeatherRender"),
                            forecast.at(0),
                            smallSky,
                            QSize(360, 110),
                            {at(QStringLiteral("weather-icon"), kSocialImage, QRect(0, 0, 40, 40)),
                             at(QStringLiteral("date"), kSocialLine, point(56, 0)),
                             at(QStringLiteral("temperature-range"), kSocialLine, point(56, large)),
                             at(QStringLiteral("pressure-wind-humidity"), QStringLiteral("row"), point(0, 2 * large))}};
    catalogue.cases << Case{QStringLiteral("rate under the date"),
                            QStringLiteral("initCurrencyRender"),
                            rates.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("diff-icon"), kSocialImage, QRect(0, 0, 32, 32)),
                             at(QStringLiteral("date"), kSocialLine, point(44, 0)),
                             at(QStringLiteral("rate"), kSocialLine, point(44, large)),
                             at(QStringLiteral("diff"), kSocialLine, point(44, 2 * large))}};

    // The date and the bar share one place; the disk mark at "hddIconPos".
    const int step = lines(1, 14) + 2;
    const int sizeLabel = lines(1, 20) + 2;
    const QList<ExpectedItem> uploadItems{
        at(QStringLiteral("date"), kSocialLine, point(132, sizeLabel + 3 * step)),
        at(QStringLiteral("size"), kSocialLine, point(132, sizeLabel + step)),
        at(QStringLiteral("name"), kSocialLine, point(132, 0)),
        at(QStringLiteral("size-label"), QStringLiteral("static"), point(132, sizeLabel)),
        at(QStringLiteral("icon"), kSocialImage, QRect(0, 0, 120, 90)),
        at(QStringLiteral("second-label"), kSocialLine, point(132, sizeLabel + 2 * step)),
        at(QStringLiteral("progress"), QStringLiteral("progress"), QRect(132, sizeLabel + 3 * step, 0, 6)),
        at(QStringLiteral("hdd-icon"), QStringLiteral("decoratoritem"), point(90, 4), false)};
    catalogue.cases << Case{
        QStringLiteral("downloaded file"), QStringLiteral("initUGCRender"), uploads.at(0), std::nullopt, QSize(), uploadItems};
    QList<ExpectedItem> onDisk = uploadItems;
    onDisk[7].enabled = true;
    catalogue.cases << Case{QStringLiteral("uploading from a local disk"),
                            QStringLiteral("initUGCRender"),
                            uploads.at(1),
                            std::nullopt,
                            QSize(),
                            onDisk};
}
} // namespace

ORV_LAYOUT_CASES(socialLayoutCases);
