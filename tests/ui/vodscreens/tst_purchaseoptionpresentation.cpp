// The words, price and icon of each kind of purchase option, in both
// formats and both languages.

#include "platform/typed/sdpvodassettype.h"
#include "vod/orvpurchaseoption.h"
#include "vodscreens/purchaseoptionpresentation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtTest/QTest>

#include <climits>

using Zu::Vod::Presentation::PurchaseOptionPresentation;
using Type = Orv::PurchaseOption::Type;

namespace {
Sdp::Vod::AssetTypePtr assetType(const QString &name, Sdp::Vod::AssetType::Format format)
{
    return Sdp::Vod::AssetType::Builder().name(name).externalId(int(format)).sortOrder(int(format)).format(format).build();
}

Orv::PurchaseOption option(Type type, int price, int duration, Sdp::PurchaseLevel level, Sdp::ContentType content,
                           const Sdp::Vod::AssetTypePtr &asset = {})
{
    return Orv::PurchaseOption::Builder()
        .type(type)
        .id(1)
        .price(price)
        .duration(duration)
        .purchaseLevel(level)
        .contentType(content)
        .assetType(asset)
        .build();
}
} // namespace

class tst_PurchaseOptionPresentation : public QObject
{
    Q_OBJECT
    QTranslator m_translator;

    bool useLanguage(const QString &language)
    {
        QCoreApplication::removeTranslator(&m_translator);
        return m_translator.load(QStringLiteral(":/core/ZuUI_lang_%1.qm").arg(language))
               && QCoreApplication::installTranslator(&m_translator);
    }

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Orv::PurchaseOption>("option");
        QTest::addColumn<bool>("longFormat");
        QTest::addColumn<QString>("nameAndPrice");
        QTest::addColumn<QString>("icon");

        const auto hd = assetType(QStringLiteral("OTT_HD"), Sdp::Vod::AssetType::OTT_HD);
        const auto sd = assetType(QStringLiteral("SD"), Sdp::Vod::AssetType::SD);
        const auto odd = assetType(QStringLiteral("4K %1 %2"), Sdp::Vod::AssetType::UnknownFormat);
        const QString buy = QStringLiteral(":/style/pix/standardbuttons/Buy_off.png");
        const QString season = QStringLiteral(":/style/pix/standardbuttons/buy_season_off.png");

        const auto rentHd = option(Type::ByPriceList, 9900, 172800, Sdp::RentLevel, Sdp::ContentMovie, hd);
        QTest::newRow("rent HD short ru") << "ru" << rentHd << false << "Арендовать на 48 ч. HD за 99 руб." << buy;
        QTest::newRow("rent HD short en") << "en" << rentHd << false << "Buy 48 h. HD for 99 rub." << buy;
        QTest::newRow("rent HD long ru") << "ru" << rentHd << true << "Арендовать на 48 часов HD за 99 рублей" << buy;
        QTest::newRow("rent HD long en") << "en" << rentHd << true << "Buy 48 hours HD for 99 rubles" << buy;

        const auto seasonMonth = option(Type::ByPriceList, 29900, 30 * 86400, Sdp::RentLevel, Sdp::ContentSeason, sd);
        QTest::newRow("season month ru") << "ru" << seasonMonth << false << "Арендовать сезон на 1 мес. SD за 299 руб." << season;
        QTest::newRow("season month en") << "en" << seasonMonth << true << "Buy season 1 month SD for 299 rubles" << season;

        const auto sale = option(Type::ByPriceList, 0, 0, Sdp::ForeverLevel, Sdp::ContentMovie);
        QTest::newRow("forever free ru") << "ru" << sale << true << "Купить за 0 рублей" << buy;
        QTest::newRow("forever free en") << "en" << sale << false << "Buy to collection for 0 rub." << buy;

        const auto bonus = option(Type::ByBonus, 500, 86400, Sdp::RentLevel, Sdp::ContentMovie);
        QTest::newRow("bonus ru") << "ru" << bonus << true << "Арендовать на 24 часа за 500 бонусов" << buy;
        QTest::newRow("bonus en") << "en" << bonus << false << "Buy 24 h. for 500 bonuses" << buy;

        const auto subscribe = option(Type::SubscribeToService, 19900, 2592000, Sdp::RentLevel, Sdp::ContentMovie);
        QTest::newRow("subscription ru") << "ru" << subscribe << false << "Подписка за 199 руб."
                                         << ":/style/pix/standardbuttons/Watch_off.png";
        QTest::newRow("subscription en") << "en" << subscribe << true << "Subscription for 199 rubles"
                                         << ":/style/pix/standardbuttons/Watch_off.png";

        const auto bySubscription = option(Type::MovieBySubscription, 0, 0, Sdp::ForeverLevel, Sdp::ContentMovie);
        QTest::newRow("by subscription ru") << "ru" << bySubscription << true << "Смотреть"
                                            << ":/style/pix/standardbuttons/subscribe_off.png";

        const auto franchise = option(Type::ByFranchise, 4900, 0, Sdp::ForeverLevel, Sdp::ContentMovie);
        QTest::newRow("franchise movie en") << "en" << franchise << true << "View"
                                            << ":/style/pix/standardbuttons/franchise_off.png";
        const auto franchisePackage = option(Type::ByFranchise, 4900, 86400, Sdp::RentLevel, Sdp::ContentFranchise);
        QTest::newRow("franchise rent ru") << "ru" << franchisePackage << false << "Арендовать пакет фильмов 24 ч."
                                           << ":/style/pix/standardbuttons/franchise_off.png";

        // Bad input: no price, the largest price, no or a negative duration,
        // no level, a name holding arg() markers.
        QTest::newRow("price -1") << "en" << option(Type::ByPriceList, -1, 86400, Sdp::RentLevel, Sdp::ContentMovie)
                                  << false << "Buy 24 h." << buy;
        QTest::newRow("price max") << "ru"
                                   << option(Type::ByPriceList, INT_MAX, 86400, Sdp::RentLevel, Sdp::ContentMovie)
                                   << false << "Арендовать на 24 ч. за 21474836 руб." << buy;
        QTest::newRow("duration 0") << "en" << option(Type::ByPriceList, 100, 0, Sdp::RentLevel, Sdp::ContentMovie)
                                    << false << "Buy 0 h. for 1 rub." << buy;
        QTest::newRow("duration -5") << "en" << option(Type::ByPriceList, 100, -5, Sdp::RentLevel, Sdp::ContentMovie)
                                     << false << "Buy for 1 rub." << buy;
        QTest::newRow("level 0") << "en" << option(Type::ByPriceList, -1, 86400, Sdp::NotPurchasedLevel, Sdp::ContentMovie)
                                 << true << "" << "";
        QTest::newRow("name with %1") << "en"
                                      << option(Type::ByPriceList, 100, 86400, Sdp::RentLevel, Sdp::ContentMovie, odd)
                                      << false << "Buy 24 h. 4K %1 %2 for 1 rub." << buy;
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(Orv::PurchaseOption, option);
        QFETCH(bool, longFormat);
        QFETCH(QString, nameAndPrice);
        QFETCH(QString, icon);
        QVERIFY(useLanguage(language));
        const PurchaseOptionPresentation presentation(option);
        const QLocale::FormatType format = longFormat ? QLocale::LongFormat : QLocale::ShortFormat;
        QCOMPARE(presentation.nameAndPrice(format), nameAndPrice);
        QCOMPARE(presentation.iconPath(), icon);
        // The price follows its kind's text, and the name never carries it.
        const QString price = presentation.price(format);
        QVERIFY(price.isEmpty() || nameAndPrice.endsWith(price));
        QVERIFY(!presentation.name(format).contains(QLatin1String(" rub")));
    }
};

QTEST_GUILESS_MAIN(tst_PurchaseOptionPresentation)
#include "tst_purchaseoptionpresentation.moc"
