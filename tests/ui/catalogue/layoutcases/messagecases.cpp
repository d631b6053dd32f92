// Messages, notifications, news, questionnaires, karaoke and the manual.
#include "layoutcases.h"

#include "catalogue/messagelayouts.h"
#include "toolkit/orvmargins.h"

#include <QtCore/QDateTime>

namespace {
using namespace LayoutCases;

const QString kMessageLine = QStringLiteral("line");
const QString kMessageText = QStringLiteral("text");
const QString kMessageImage = QStringLiteral("image");

void messageLayoutCases(Catalogue &catalogue)
{
    const int L = lines(1);
    const int bold = lines(1, 0, 75);
    const QDateTime created(QDate(2026, 3, 14), QTime(9, 30));
    const QList<Row> messages{
        Row{{0, QStringLiteral("Плановые работы 16 марта")},
            {1, QStringLiteral(":/style/pix/message_unread.png")},
            {33, QStringLiteral("16 марта с 02:00 до 05:00 возможны перерывы в вещании отдельных каналов. Приносим извинения.")},
            {39, QStringLiteral("promo/banner.png")},
            {43, created}},
        Row{{0, QStringLiteral("Новый пакет фильмов уже доступен вам по специальной цене")},
            {1, QStringLiteral(":/style/pix/message_read.png")},
            {33, QStringLiteral("Короткий текст")},
            {43, created.addDays(-40)}},
        Row{{0, QString()}}};
    const QVariantMap messageStyle{{QStringLiteral("imageSize"), QSize(40, 40)},
                                   {QStringLiteral("nameSpacing"), 10},
                                   {QStringLiteral("logoSize"), QSize(200, 120)},
                                   {QStringLiteral("textSpacing"), 12},
                                   {QStringLiteral("imageFrameWidth"), 2},
                                   {QStringLiteral("imageCornerRadius"), 4},
                                   {QStringLiteral("movieCoverPlaceHoler"), QStringLiteral(":/style/pix/placeholder.png")},
                                   {QStringLiteral("nameFontSize"), 22},
                                   {QStringLiteral("descriptionLineCount"), 3}};
    catalogue.layouts << Layout{QStringLiteral("initMessageListRender"),
                                initMessageListRender,
                                QStringLiteral("MessageListRender"),
                                messageStyle,
                                QSize(500, 60),
                                messages};
    const QList<Row> notifications{
        Row{{0, QStringLiteral("Оплата прошла успешно")}, {35, QStringLiteral("14 марта в 09:30")}},
        Row{{0, QStringLiteral("Ваша подписка заканчивается завтра")}, {35, QStringLiteral("1 апреля в 00:00")}}};
    catalogue.layouts << Layout{QStringLiteral("initNotificationFeedRender"),
                                initNotificationFeedRender,
                                QStringLiteral("NotificationFeedRender"),
                                messageStyle,
                                QSize(500, 60),
                                notifications};
    catalogue.layouts << Layout{QStringLiteral("initMessageInfoRender"),
                                initMessageInfoRender,
                                QStringLiteral("MessageInfoRender"),
                                messageStyle,
                                QSize(400, 300),
                                messages};
    catalogue.layouts << Layout{QStringLiteral("initNotificationDetailsRender"),
                                initNotificationDetailsRender,
                                QStringLiteral("NotificationDetailsRender"),
                                messageStyle,
                                QSize(600, 40),
                                notifications};
    const QDateTime published(QDate(2026, 3, 14), QTime(18, 5));
    const QList<Row> news{Row{{0, QStringLiteral("«Зенит» обыграл «Спартак» в дерби")},
                              {32, QStringLiteral("Петербуржцы победили со счётом 2:1 благодаря голу на последней минуте, "
                                                  "упрочив лидерство в турнирной таблице.")},
                              {33, QStringLiteral("Футбол")},
                              {34, published}},
                          Row{{0, QStringLiteral("Матч без категории")}, {34, published}},
                          Row{{0, QStringLiteral("Без времени публикации")}, {33, QStringLiteral("Хоккей")}}};
    catalogue.layouts << Layout{QStringLiteral("initNewsHeaderRender"),
                                initNewsHeaderRender,
                                QStringLiteral("NewsHeaderRender"),
                                messageStyle,
                                QSize(600, 60),
                                news};
    catalogue.layouts << Layout{QStringLiteral("initNewsFeedRender"),
                                initNewsFeedRender,
                                QStringLiteral("NewsFeedRender"),
                                messageStyle,
                                QSize(600, 140),
                                news};
    catalogue.layouts << Layout{QStringLiteral("initQuestionaryFormRender"),
                                initQuestionaryFormRender,
                                QStringLiteral("QuestionaryFormRender"),
                                QVariantMap(),
                                QSize(500, 40),
                                {Row{{0, QStringLiteral("Оцените качество изображения")}}, Row{{0, QStringLiteral("Опрос")}}}};
    const QVariantMap questionStyle{{QStringLiteral("textLineCount"), 3},
                                    {QStringLiteral("contentsMargins"), QVariant::fromValue(OrvMargins(8, 4, 8, 4))},
                                    {QStringLiteral("iconSize"), QSize(32, 32)},
                                    {QStringLiteral("textSpacing"), 12}};
    const QList<Row> options{
        Row{{37, QStringLiteral("Отлично")},
            {40, QStringLiteral(":/style/pix/checkbox_on.png")},
            {41, QStringLiteral(":/style/pix/wifi_on.png")}},
        Row{{37, QStringLiteral("Изображение иногда рассыпается на квадраты и звук отстаёт от картинки на несколько секунд, "
                                "особенно вечером на каналах в HD-качестве")},
            {40, QStringLiteral(":/style/pix/checkbox_off.png")},
            {41, QStringLiteral(":/style/pix/wifi_off.png")}}};
    catalogue.layouts << Layout{QStringLiteral("initCheckboxQuestionRender"),
                                initCheckboxQuestionRender,
                                QStringLiteral("QuestionRender"),
                                questionStyle,
                                QSize(500, 3 * L + 8),
                                options};
    catalogue.layouts << Layout{QStringLiteral("initRadiobuttonQuestionRender"),
                                initRadiobuttonQuestionRender,
                                QStringLiteral("QuestionRender"),
                                questionStyle,
                                QSize(500, 3 * L + 8),
                                options};
    catalogue.layouts << Layout{
        QStringLiteral("initKaraokeRender"),
        initKaraokeRender,
        QStringLiteral("KaraokeRender"),
        QVariantMap(),
        QSize(500, 40),
        {Row{{36, QStringLiteral("Любэ — Конь")}}, Row{{36, QStringLiteral("Queen — Bohemian Rhapsody")}}}};
    catalogue.layouts << Layout{QStringLiteral("initManualRender"),
                                initManualRender,
                                QStringLiteral("ManualRender"),
                                QVariantMap(),
                                QSize(500, 40),
                                {Row{{0, QStringLiteral("Как пользоваться пультом")}}, Row{{0, QStringLiteral("Настройки")}}}};

    const QList<ExpectedItem> listItems{at(QStringLiteral("name"), kMessageLine, QRect(50, 0, 450, 0)),
                                        at(QStringLiteral("time"), kMessageLine, QRect(50, bold, 450, 0)),
                                        at(QStringLiteral("image"), kMessageImage, QRect(0, 0, 40, 40))};
    catalogue.cases << Case{QStringLiteral("title after the icon"),
                            QStringLiteral("initMessageListRender"),
                            messages.at(0),
                            std::nullopt,
                            QSize(),
                            listItems};
    // The feed's mark is a picture decorator in the same place.
    QList<ExpectedItem> feedItems = listItems;
    feedItems[2] = at(QStringLiteral("image"), QStringLiteral("decorator"), QRect(0, 0, 40, 40));
    catalogue.cases << Case{QStringLiteral("same places as the message list"),
                            QStringLiteral("initNotificationFeedRender"),
                            notifications.at(0),
                            std::nullopt,
                            QSize(),
                            feedItems};
    // Without a logo the placeholder is drawn, inside the same frame.
    const QList<ExpectedItem> infoItems{at(QStringLiteral("text"), kMessageText, point(0, 131)),
                                        at(QStringLiteral("image"), kMessageImage, QRect(100, 0, 200, 120)),
                                        at(QStringLiteral("image-frame"), QStringLiteral("decorator"), QRect(100, 0, 200, 120))};
    catalogue.cases << Case{QStringLiteral("logo centred above the text"),
                            QStringLiteral("initMessageInfoRender"),
                            messages.at(0),
                            std::nullopt,
                            QSize(),
                            infoItems};
    catalogue.cases << Case{
        QStringLiteral("no logo"), QStringLiteral("initMessageInfoRender"), messages.at(1), std::nullopt, QSize(), infoItems};
    // Title and time across the row.
    const QList<ExpectedItem> newsItems{at(QStringLiteral("title"), kMessageText, QRect(0, 0, 600, 0)),
                                        at(QStringLiteral("time-category"), kMessageLine, QRect(0, bold, 600, 0)),
                                        at(QStringLiteral("description"), kMessageText, point(0, bold + L)),
                                        anywhere(QStringLiteral("room"), QStringLiteral("other"))};
    catalogue.cases << Case{QStringLiteral("description below the time"),
                            QStringLiteral("initNewsFeedRender"),
                            news.at(0),
                            std::nullopt,
                            QSize(),
                            newsItems};
    // Over the article a long title takes a second line, the time under it.
    catalogue.cases << Case{QStringLiteral("short title on one line"),
                            QStringLiteral("initNewsHeaderRender"),
                            news.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("title"), kMessageText, QRect(0, 0, 600, 0)),
                             at(QStringLiteral("time-category"), kMessageLine, QRect(0, bold, 600, 0))}};
    Row longNews = news.at(0);
    longNews[0] = QStringLiteral("«Зенит» обыграл «Спартак» в дерби и упрочил лидерство в турнирной таблице перед "
                                 "зимним перерывом чемпионата");
    catalogue.cases << Case{QStringLiteral("long title on two lines"),
                            QStringLiteral("initNewsHeaderRender"),
                            longNews,
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("title"), kMessageText, QRect(0, 0, 600, 0)),
                             at(QStringLiteral("time-category"), kMessageLine, QRect(0, 2 * bold, 600, 0))}};
    // In the feed too: the whole title, the story's start under the time.
    catalogue.cases << Case{QStringLiteral("feed: long title on two lines"),
                            QStringLiteral("initNewsFeedRender"),
                            longNews,
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("title"), kMessageText, QRect(0, 0, 600, 0)),
                             at(QStringLiteral("time-category"), kMessageLine, QRect(0, 2 * bold, 600, 0)),
                             at(QStringLiteral("description"), kMessageText, point(0, 2 * bold + L)),
                             anywhere(QStringLiteral("room"), QStringLiteral("other"))}};
    catalogue.cases << Case{QStringLiteral("no publication time keeps the line"),
                            QStringLiteral("initNewsFeedRender"),
                            news.at(2),
                            std::nullopt,
                            QSize(),
                            newsItems};

    // The icon at the left, the text filling the rest at the right, both
    // centred in the row; a long text wraps in that width.
    const int rowHeight = 3 * L + 8;
    const int iconTop = 4 + (rowHeight - 8 - 32) / 2;
    const int textWidth = 500 - 16 - 32 - 12;
    catalogue.cases << Case{
        QStringLiteral("short option"),
        QStringLiteral("initCheckboxQuestionRender"),
        options.at(0),
        std::nullopt,
        QSize(),
        {at(QStringLiteral("name"), kMessageText, QRect(8 + 32 + 12, 4 + (rowHeight - 8 - L) / 2, textWidth, L)),
         at(QStringLiteral("image"), kMessageImage, QRect(8, iconTop, 32, 32)),
         anywhere(QStringLiteral("room"), QStringLiteral("other"))}};
    catalogue.cases << Case{QStringLiteral("long option wraps"),
                            QStringLiteral("initRadiobuttonQuestionRender"),
                            options.at(1),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kMessageText, QRect(8 + 32 + 12, 4, textWidth, 3 * L)),
                             at(QStringLiteral("image"), kMessageImage, QRect(8, iconTop, 32, 32)),
                             // The lines and the margins above and below them.
                             at(QStringLiteral("room"), QStringLiteral("other"), QRect(0, 0, 500, rowHeight))}};
    // A row taller than the song's line: the line in its middle.
    catalogue.cases << Case{QStringLiteral("song in the middle of a tall row"),
                            QStringLiteral("initKaraokeRender"),
                            Row{{36, QStringLiteral("Queen — Bohemian Rhapsody (Remastered 2011, Full Length Version)")}},
                            std::nullopt,
                            QSize(500, 56),
                            {at(QStringLiteral("artist-name"), kMessageLine, QRect(0, (56 - L) / 2, 500, L))}};
    // The style's margin keeps the line off both ends of the row.
    catalogue.cases << Case{QStringLiteral("song kept off the row's ends"),
                            QStringLiteral("initKaraokeRender"),
                            Row{{36, QStringLiteral("Любэ — Конь")}},
                            QVariantMap{{QStringLiteral("margin"), 12}},
                            QSize(500, 56),
                            {at(QStringLiteral("artist-name"), kMessageLine, QRect(12, (56 - L) / 2, 476, L))}};
}
} // namespace

ORV_LAYOUT_CASES(messageLayoutCases);
