// Services, account panels, purchases, bills, banners and promotions.
#include "layoutcases.h"

#include "catalogue/servicelayouts.h"
#include "toolkit/orvmargins.h"

#include <QtCore/QDateTime>
#include <QtCore/QPoint>
#include <QtGui/QColor>

namespace {
using namespace LayoutCases;

const QString kServiceLine = QStringLiteral("line");
const QString kServiceText = QStringLiteral("text");
const QString kServiceImage = QStringLiteral("image");

// The promotion info panel's creator installs its relayout.
void initPromoInfoWithRelayout(OrvItemRender *render)
{
    initPromoInfoRender(render);
    render->setLayoutFunction(relayoutPromoInfoRender);
}

Row serviceRow(const QString &name, const QString &price, bool active)
{
    return Row{{0, name},
               {1, QStringLiteral(":/style/pix/services/package_tv.png")},
               {33, QStringLiteral("Более 200 каналов, из них 40 в HD-качестве; архив эфира за семь дней и пауза")},
               {36, price + QStringLiteral(" в месяц")},
               {38, price},
               {39, active},
               {44, QStringLiteral(":/style/pix/services/package_vod.png")},
               {49, QStringLiteral("Занято: 12,4 ГБ")},
               {50, QStringLiteral("Свободно: 7,6 ГБ")}};
}

QList<Row> serviceSamples()
{
    return {serviceRow(QStringLiteral("Базовый"), QStringLiteral("299 ₽"), true),
            serviceRow(QStringLiteral("Премиум: кино и спорт, расширенный пакет"), QStringLiteral("1 299 ₽"), false),
            Row{{0, QString()}}};
}

QList<Row> purchaseSamples()
{
    const QDateTime time(QDate(2026, 3, 14), QTime(20, 15));
    return {Row{{0, QStringLiteral("Фильм «Левиафан», аренда на 48 часов")},
                {1, QStringLiteral(":/style/pix/services/package_vod.png")},
                {34, QStringLiteral("149,00 ₽")},
                {35, time},
                {38, QStringLiteral(":/style/pix/services/card_bank.png")}},
            Row{{0, QStringLiteral("Подарок: пакет «Премьеры» на месяц")},
                {1, QStringLiteral(":/style/pix/services/package_tv.png")},
                {34, QStringLiteral("500 бонусов")},
                {35, time.addDays(-3)},
                {36, QStringLiteral("Подарок для Мария")}}};
}

void serviceLayoutCases(Catalogue &catalogue)
{
    const int L = lines(1);
    const int bold = lines(1, 0, 75);
    const QList<Row> services = serviceSamples();
    const QVariantMap serviceStyle{
        {QStringLiteral("imageSize"), QSize(64, 64)}, {QStringLiteral("imageSpacing"), 12},
        {QStringLiteral("descriptionLineCount"), 2},  {QStringLiteral("activeIndicatorSize"), QSize(32, 32)},
        {QStringLiteral("activeIndicatorTop"), 4},
        {QStringLiteral("nameFontSize"), 22},         {QStringLiteral("iconRect"), QRect(380, 0, 200, 100)},
        {QStringLiteral("iconSpacing"), 16},          {QStringLiteral("headerFontSize"), 20},
        {QStringLiteral("headerSpacing"), 6}};
    catalogue.layouts << Layout{QStringLiteral("initServiceRender"),
                                initServiceRender,
                                QStringLiteral("ServiceRender"),
                                serviceStyle,
                                QSize(600, 120),
                                services};
    catalogue.layouts << Layout{QStringLiteral("initServiceDetailsRender"),
                                initServiceDetailsRender,
                                QStringLiteral("ServiceDetailsRender"),
                                serviceStyle,
                                QSize(600, 100),
                                services};
    catalogue.layouts << Layout{QStringLiteral("initServiceActionRender"),
                                initServiceActionRender,
                                QStringLiteral("ServiceActionRender"),
                                QVariantMap(),
                                QSize(400, 40),
                                {Row{{0, QStringLiteral("Подключить")}}, Row{{0, QStringLiteral("Отключить услугу")}}}};
    catalogue.layouts << Layout{QStringLiteral("initAccountBalanceListRender"),
                                initAccountBalanceListRender,
                                QStringLiteral("AccountBalanceListRender"),
                                QVariantMap(),
                                QSize(400, 40),
                                {Row{{0, QStringLiteral("Баланс: 1 250,00 ₽")}}, Row{{0, QStringLiteral("Бонусы: 0")}}}};
    catalogue.layouts << Layout{QStringLiteral("initFileQuotaInfoRender"),
                                initFileQuotaInfoRender,
                                QStringLiteral("FileQuotaInfoRender"),
                                serviceStyle,
                                QSize(400, 120),
                                services};

    const QVariantMap purchaseStyle{{QStringLiteral("imageSize"), QSize(48, 48)}, {QStringLiteral("imageSpacing"), 10}};
    const QList<Row> purchases = purchaseSamples();
    catalogue.layouts << Layout{QStringLiteral("initPurchaseHistoryRender"),
                                initPurchaseHistoryRender,
                                QStringLiteral("PurchaseHistoryRender"),
                                purchaseStyle,
                                QSize(700, 90),
                                purchases};
    catalogue.layouts << Layout{
        QStringLiteral("initBillRender"),
        initBillRender,
        QStringLiteral("BillRender"),
        QVariantMap{{QStringLiteral("nameTopLeft"), QPoint(80, 8)}, {QStringLiteral("amountTopLeft"), QPoint(80, 40)}},
        QSize(600, 80),
        {Row{{0, QStringLiteral("Счёт № 1024 от 01.03.2026")}, {532, QStringLiteral("1 250,50 ₽")}},
         Row{{0, QStringLiteral("Счёт № 77 от 01.02.2026")}, {532, QStringLiteral("0,00 ₽")}}}};
    const QList<Row> cards{
        Row{{0, QStringLiteral("Привязать банковскую карту")}, {1, QStringLiteral(":/style/pix/services/card_bank.png")}}};
    catalogue.layouts << Layout{QStringLiteral("initPaymentCardRender"),
                                initPaymentCardRender,
                                QStringLiteral("PaymentCardRender"),
                                QVariantMap{{QStringLiteral("imageSize"), QSize(96, 60)}, {QStringLiteral("nameSpacing"), 12}},
                                QSize(600, 64),
                                cards};
    catalogue.layouts << Layout{QStringLiteral("initChannelPackagesRender"),
                                initChannelPackagesRender,
                                QStringLiteral("ChannelPackagesRender"),
                                QVariantMap(),
                                QSize(400, 60),
                                services};
    catalogue.layouts << Layout{QStringLiteral("initRecommendedServicesRender"),
                                initRecommendedServicesRender,
                                QStringLiteral("RecommendedServicesRender"),
                                QVariantMap(),
                                QSize(400, 60),
                                services};
    catalogue.layouts << Layout{
        QStringLiteral("initSubscriptionOptionRender"),
        initSubscriptionOptionRender,
        QStringLiteral("SubscriptionOptionRender"),
        QVariantMap{{QStringLiteral("iconSize"), QSize(48, 48)}, {QStringLiteral("textTopleft"), QPoint(60, 12)}},
        QSize(400, 48),
        {Row{{0, QStringLiteral("1 месяц — 299 ₽")}, {1, QStringLiteral(":/style/pix/check.png")}},
         Row{{0, QStringLiteral("12 месяцев со скидкой")}}}};
    catalogue.layouts << Layout{
        QStringLiteral("initMurlaLogoutRender"),
        initMurlaLogoutRender,
        QStringLiteral("SettingsTreePageRender"),
        QVariantMap{{QStringLiteral("height"), 50}, {QStringLiteral("margins"), QVariant::fromValue(OrvMargins(10, 5, 10, 5))}},
        QSize(500, 50),
        {Row{{0, QStringLiteral("Выйти из видеоаккаунта")}}}};
    const QVariantMap bannerStyle{{QStringLiteral("nameFontSize"), 20}, {QStringLiteral("imageSize"), QSize(400, 225)}};
    const QList<Row> banners{
        Row{{0, QStringLiteral("Смотрите премьеры месяца")}, {1, QStringLiteral("promo/banner.png")}},
        Row{{1, QStringLiteral("promo/banner.png")}},
        Row{{0, QStringLiteral("Караоке-вечеринка: тридцать дней бесплатно")}, {1, QStringLiteral("promo/banner.png")}}};
    catalogue.layouts << Layout{QStringLiteral("initPopupBannerRender"),
                                initPopupBannerRender,
                                QStringLiteral("PopupBannerRender"),
                                bannerStyle,
                                QSize(600, 300),
                                banners};

    const QVariantMap promoStyle{{QStringLiteral("size"), QSize(320, 180)},
                                 {QStringLiteral("placeHolder"), QStringLiteral(":/style/pix/placeholder.png")},
                                 {QStringLiteral("placeholder"), QStringLiteral(":/style/pix/placeholder.png")},
                                 {QStringLiteral("textMargins"), QVariant::fromValue(OrvMargins(10, 4, 10, 4))},
                                 {QStringLiteral("nameFontSize"), 18},
                                 {QStringLiteral("channelIconSize"), QSize(60, 40)},
                                 {QStringLiteral("nameFieldWidth"), 200},
                                 {QStringLiteral("descriptionSpacing"), 20}};
    const QDateTime promoTime(QDate(2026, 3, 14), QTime(21, 0));
    const QList<Row> promos{Row{{0, QStringLiteral("Премьера: «Мастер и Маргарита»")},
                                {1, QStringLiteral("promo/banner.png")},
                                {33, QStringLiteral("promo/banner.png")},
                                {34, QStringLiteral("14 марта, 21:00")},
                                {44, QStringLiteral("Экранизация романа Михаила Булгакова о визите дьявола в Москву 1930-х")}},
                            Row{{0, QStringLiteral("Очень длинное название акции, которое совсем не помещается в одну карточку")}}};
    catalogue.layouts << Layout{QStringLiteral("initPromoBandRender"),
                                initPromoBandRender,
                                QStringLiteral("PromoBandRender"),
                                promoStyle,
                                QSize(320, 180),
                                promos};
    catalogue.layouts << Layout{
        QStringLiteral("initPromoRender"), initPromoRender, QStringLiteral("PromoRender"), promoStyle, QSize(320, 180), promos};
    catalogue.layouts << Layout{QStringLiteral("initScreenSaverRender"),
                                initScreenSaverRender,
                                QStringLiteral("ScreenSaverRender"),
                                promoStyle,
                                QSize(320, 180),
                                promos};
    catalogue.layouts << Layout{QStringLiteral("initPromoInfoRender"),
                                initPromoInfoWithRelayout,
                                QStringLiteral("PromoInfoRender"),
                                promoStyle,
                                QSize(700, 120),
                                promos};

    // Services: the active mark only on an active service, at the row's right end.
    // The texts run to the row's end; an active service's lines beside its
    // mark end a spacing before it, the description below it runs on.
    const QList<ExpectedItem> serviceItems{
        at(QStringLiteral("name"), kServiceLine, QRect(76, 0, 568 - 12 - 76, 0)),
        at(QStringLiteral("price"), kServiceLine, QRect(76, bold, 568 - 12 - 76, 0)),
        at(QStringLiteral("description"), kServiceText, QRect(76, bold + L, 600 - 76, 0)),
        at(QStringLiteral("image"), kServiceImage, QRect(0, 0, 64, 64)),
        at(QStringLiteral("active-indicator-icon"), QStringLiteral("decoratoritem"), QRect(568, 4, 32, 32))};
    catalogue.cases << Case{QStringLiteral("active service"),
                            QStringLiteral("initServiceRender"),
                            services.at(0),
                            std::nullopt,
                            QSize(),
                            serviceItems};
    QList<ExpectedItem> inactive = serviceItems;
    inactive[0].rect = QRect(76, 0, 600 - 76, 0);
    inactive[1].rect = QRect(76, bold, 600 - 76, 0);
    inactive[4].enabled = false;
    Row unpriced = serviceRow(QStringLiteral("Оплата банковской картой"), QString(), false);
    unpriced.remove(38);
    QList<ExpectedItem> unpricedItems = inactive;
    unpricedItems[2] = at(QStringLiteral("description"), kServiceText, QRect(76, bold, 600 - 76, 0));
    catalogue.cases << Case{QStringLiteral("no price: the description under the name"),
                            QStringLiteral("initServiceRender"),
                            unpriced,
                            std::nullopt,
                            QSize(),
                            unpricedItems};
    catalogue.cases << Case{
        QStringLiteral("inactive service"), QStringLiteral("initServiceRender"), services.at(1), std::nullopt, QSize(), inactive};
    // The logo keeps its styled size at the card's top left, whatever x the
    // style gives; the name of a service with a logo runs under it across
    // the card's width.
    catalogue.cases << Case{QStringLiteral("logo at the top, the name under it"),
                            QStringLiteral("initServiceDetailsRender"),
                            services.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kServiceText, QRect(0, 116, 600, 0)),
                             at(QStringLiteral("image"), kServiceImage, QRect(0, 0, 200, 100))}};
    catalogue.cases << Case{QStringLiteral("logo inside a narrow card"),
                            QStringLiteral("initServiceDetailsRender"),
                            services.at(0),
                            std::nullopt,
                            QSize(160, 300),
                            {at(QStringLiteral("name"), kServiceText, QRect(0, 116, 160, 0)),
                             at(QStringLiteral("image"), kServiceImage, QRect(0, 0, 160, 100))}};
    catalogue.cases << Case{QStringLiteral("no logo: the name at the top"),
                            QStringLiteral("initServiceDetailsRender"),
                            services.at(2),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kServiceText, QRect(0, 0, 600, 0)),
                             at(QStringLiteral("image"), kServiceImage, QRect(0, 0, 200, 100))}};
    catalogue.cases << Case{QStringLiteral("spaces below the header"),
                            QStringLiteral("initFileQuotaInfoRender"),
                            services.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("header"), QStringLiteral("static"), point(0, 0)),
                             at(QStringLiteral("used-space"), kServiceLine, point(0, lines(1, 20) + 6)),
                             at(QStringLiteral("avail-space"), kServiceLine, point(0, lines(1, 20) + 6 + L))}};

    const QList<ExpectedItem> purchaseItems{at(QStringLiteral("image"), kServiceImage, QRect(0, 0, 48, 48)),
                                            at(QStringLiteral("description"), kServiceLine, point(58, 0)),
                                            at(QStringLiteral("priceDate"), QStringLiteral("row"), point(58, L)),
                                            at(QStringLiteral("donee"), kServiceLine, point(58, 2 * L))};
    catalogue.cases << Case{QStringLiteral("paid by card"),
                            QStringLiteral("initPurchaseHistoryRender"),
                            purchases.at(0),
                            std::nullopt,
                            QSize(),
                            purchaseItems};
    catalogue.cases << Case{QStringLiteral("gift paid with bonuses"),
                            QStringLiteral("initPurchaseHistoryRender"),
                            purchases.at(1),
                            std::nullopt,
                            QSize(),
                            purchaseItems};
    catalogue.cases << Case{QStringLiteral("title and amount where the style puts them"),
                            QStringLiteral("initBillRender"),
                            Row{{0, QStringLiteral("Счёт")}, {532, QStringLiteral("10,00 ₽")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), QStringLiteral("decorator"), point(0, 0)),
                             at(QStringLiteral("name"), kServiceLine, point(80, 8)),
                             at(QStringLiteral("amount"), kServiceLine, point(80, 40))}};
    // The card and its name beside it keep to the middle of the row: one
    // line, or both where a long name wraps.
    catalogue.cases << Case{QStringLiteral("text after the card"),
                            QStringLiteral("initPaymentCardRender"),
                            cards.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kServiceImage, QRect(0, 2, 96, 60)),
                             at(QStringLiteral("name"), kServiceText, point(108, (64 - L) / 2))}};
    catalogue.cases << Case{QStringLiteral("long card name on two lines"),
                            QStringLiteral("initPaymentCardRender"),
                            with(cards.at(0), 0, QStringLiteral("Привязать банковскую карту для оплаты услуг и покупок")),
                            std::nullopt,
                            QSize(360, 80),
                            {at(QStringLiteral("image"), kServiceImage, QRect(0, 10, 96, 60)),
                             at(QStringLiteral("name"), kServiceText, point(108, (80 - 2 * L) / 2))}};
    catalogue.cases << Case{
        QStringLiteral("price below the name"),
        QStringLiteral("initRecommendedServicesRender"),
        services.at(1),
        std::nullopt,
        QSize(),
        // Both lines in the middle of the row, across it.
        {at(QStringLiteral("name"), kServiceLine, QRect(0, (60 - 2 * L) / 2, 400, 0)),
         at(QStringLiteral("price"), kServiceLine, QRect(0, (60 - 2 * L) / 2 + L, 400, 0))}};
    // A package without a price: its name in the middle of its row.
    catalogue.cases << Case{QStringLiteral("name alone in the middle"),
                            QStringLiteral("initChannelPackagesRender"),
                            Row{{0, QStringLiteral("Базовый")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kServiceLine, QRect(0, (60 - L) / 2, 400, 0)),
                             at(QStringLiteral("price"), kServiceLine, QRect(0, (60 - L) / 2 + L, 400, 0))}};
    // The row is the line and the inset above and below it, or the icon's
    // height; the line in its middle, inset from both sides.
    const int optionRow = qMax(48, L + 24);
    catalogue.cases << Case{QStringLiteral("text at textTopleft, in the row's middle"),
                            QStringLiteral("initSubscriptionOptionRender"),
                            Row{{0, QStringLiteral("1 месяц")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), kServiceImage, QRect(0, (optionRow - 48) / 2, 48, 48)),
                             at(QStringLiteral("text"), kServiceLine, QRect(60, (optionRow - L) / 2, 280, L))}};
    catalogue.cases << Case{QStringLiteral("text after the icon"),
                            QStringLiteral("initSubscriptionOptionRender"),
                            Row{{0, QStringLiteral("1 месяц")}, {1, QStringLiteral(":/style/pix/check.png")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon"), kServiceImage, QRect(0, (optionRow - 48) / 2, 48, 48)),
                             at(QStringLiteral("text"), kServiceLine, QRect(108, (optionRow - L) / 2, 232, L))}};
    catalogue.cases << Case{QStringLiteral("page inside its margins"),
                            QStringLiteral("initMurlaLogoutRender"),
                            Row{{0, QStringLiteral("Выйти")}},
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kServiceText, QRect(10, 5, 480, 40))}};

    // The title is measured by its line count, so an empty title keeps its band.
    const QList<ExpectedItem> bannerItems{at(QStringLiteral("name"), kServiceLine, point(0, 0)),
                                          at(QStringLiteral("image"), kServiceImage, QRect(100, lines(1, 20, 75), 400, 225))};
    catalogue.cases << Case{QStringLiteral("picture under the title"),
                            QStringLiteral("initPopupBannerRender"),
                            banners.at(0),
                            std::nullopt,
                            QSize(),
                            bannerItems};
    catalogue.cases << Case{QStringLiteral("empty title keeps its line"),
                            QStringLiteral("initPopupBannerRender"),
                            banners.at(1),
                            std::nullopt,
                            QSize(),
                            bannerItems};
    // A title wider than the banner wraps: the picture goes under both lines.
    catalogue.cases << Case{QStringLiteral("long title takes two lines"),
                            QStringLiteral("initPopupBannerRender"),
                            banners.at(2),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kServiceText, point(0, 0)),
                             at(QStringLiteral("image"), kServiceImage, QRect(100, lines(2, 20, 75), 400, 225))}};

    // The style's gap keeps the picture off the title's last line.
    QVariantMap spacedBanner = bannerStyle;
    spacedBanner.insert(QStringLiteral("imageSpacing"), 10);
    catalogue.cases << Case{QStringLiteral("picture the style's gap under the title"),
                            QStringLiteral("initPopupBannerRender"),
                            banners.at(2),
                            spacedBanner,
                            QSize(),
                            {at(QStringLiteral("name"), kServiceText, point(0, 0)),
                             at(QStringLiteral("image"), kServiceImage, QRect(100, lines(2, 20, 75) + 10, 400, 225))}};

    catalogue.cases << Case{QStringLiteral("poster above the band of the lowest quarter"),
                            QStringLiteral("initPromoBandRender"),
                            promos.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kServiceImage, QRect(0, 0, 320, 135)),
                             at(QString(), QStringLiteral("decorator"), QRect(0, 135, 320, 45)),
                             // One line in the middle of the band's 37 inside its margins.
                             at(QStringLiteral("name"), kServiceLine,
                                QRect(10, 139 + (37 - lines(1, 18)) / 2, 300, lines(1, 18)))}};
    QVariantMap tinyPromo = promoStyle;
    tinyPromo.insert(QStringLiteral("size"), QSize(320, 10));
    catalogue.cases << Case{QStringLiteral("band of a card 10 high"),
                            QStringLiteral("initPromoBandRender"),
                            promos.at(0),
                            tinyPromo,
                            QSize(320, 10),
                            {at(QStringLiteral("image"), kServiceImage, QRect(0, 0, 320, 8)),
                             at(QString(), QStringLiteral("decorator"), QRect(0, 8, 320, 2)),
                             anywhere(QStringLiteral("name"), kServiceLine)}};
    catalogue.cases << Case{QStringLiteral("dark band with the name"),
                            QStringLiteral("initScreenSaverRender"),
                            promos.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kServiceImage, QRect(0, 0, 320, 135)),
                             at(QString(), QStringLiteral("decorator"), QRect(0, 135, 320, 45)),
                             at(QStringLiteral("name"), kServiceLine,
                                QRect(10, 139 + (37 - lines(1)) / 2, 300, lines(1))),
                             at(QStringLiteral("content-logo"), kServiceImage, QRect(0, 0, 60, 40))}};
    catalogue.cases << Case{QStringLiteral("time under the name, description beside"),
                            QStringLiteral("initPromoInfoRender"),
                            promos.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kServiceLine, QRect(10, 4, 200, 0)),
                             at(QStringLiteral("time"), kServiceLine, QRect(10, 4 + bold, 200, 0)),
                             at(QStringLiteral("description"), kServiceText, QRect(230, 4, 700 - 10 - 230, 0))}};
    // Nothing beside a promotion without a description: its name runs on.
    catalogue.cases << Case{QStringLiteral("name across a row without a description"),
                            QStringLiteral("initPromoInfoRender"),
                            promos.at(1),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kServiceLine, QRect(10, 4, 700 - 20, 0)),
                             at(QStringLiteral("time"), kServiceLine, QRect(10, 4 + bold, 700 - 20, 0)),
                             at(QStringLiteral("description"), kServiceText, QRect(10 + (700 - 20) + 20, 4, 0, 0))}};

    // Month rows are disabled rows: they get the date separator.
    catalogue.compounds << CompoundCase{QStringLiteral("month"), createPurchaseHistoryRender,
                                        Row{{37, QStringLiteral("Март 2026")}, {FlagsRole, int(Qt::NoItemFlags)}}, false,
                                        QStringLiteral("PurchaseHistorySeparatorRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("purchase"), createPurchaseHistoryRender, purchases.at(0), false,
                                        QStringLiteral("PurchaseHistoryRender")};
}
} // namespace

ORV_LAYOUT_CASES(serviceLayoutCases);
