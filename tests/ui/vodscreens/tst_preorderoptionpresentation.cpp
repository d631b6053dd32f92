// The name with dates and price, the description, the icon of a preorder
// price list, in both languages, across a month end.

#include "vodscreens/preorderoptionpresentation.h"
#include "vodscreentexts.h"

#include <QtTest/QTest>

#include <climits>

using Zu::Vod::Presentation::PreorderOptionPresentation;
using namespace VodScreenTexts;

class tst_PreorderOptionPresentation : public QObject
{
    Q_OBJECT
    Language m_language;

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Sdp::PriceList>("priceList");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("icon");

        const QString rent = QStringLiteral(":/style/pix/usagerules/icon_rent.png");
        const QString buy = QStringLiteral(":/style/pix/usagerules/icon_buy.png");
        // 23:30 on the last day of February: thirty days on is past March's first day.
        const QDateTime monthEnd(QDate(2026, 2, 28), QTime(23, 30), Qt::UTC);
        const QDateTime march(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
        const auto hd = assetType(QStringLiteral("HD"), Sdp::Vod::AssetType::HD);
        const auto sd = assetType(QStringLiteral("SD"), Sdp::Vod::AssetType::SD);
        const auto odd = assetType(QStringLiteral("Ultra %1"), Sdp::Vod::AssetType::UnknownFormat);

        const auto seasonRent = priceList(1, 49900, "CONTENTBUNDLEPACKAGE", 30 * 86400, 30 * 86400, hd);
        QTest::newRow("season rent ru") << "ru" << seasonRent << march
                                        << "Купить сезон на 1 месяц HD с 01.03.2026 по 31.03.2026 (499 руб.)"
                                        << "Аренда сезона сериала" << rent;
        QTest::newRow("season rent en") << "en" << seasonRent << monthEnd
                                        << "Buy season 1 month HD from 28.02.2026 to 30.03.2026 (499 rub.)"
                                        << "Buy season of serial" << rent;
        const auto movieRent = priceList(2, 9900, "VODPACKAGE", 172800, 3 * 86400, sd);
        QTest::newRow("movie rent sd ru") << "ru" << movieRent << monthEnd
                                          << "Купить на 48 часов с 28.02.2026 по 03.03.2026 (99 руб.)" << "Аренда видео" << rent;
        const auto movieForever = priceList(3, 29900, "ESTVODPACKAGE", 0, 0, odd);
        QTest::newRow("movie forever en") << "en" << movieForever << march
                                          << "Buy to collection Ultra %1 from 01.03.2026 (299 rub.)"
                                          << "Buy movie without limitation viewing period" << buy;
        const auto seasonForever = priceList(4, INT_MAX, "ESTCONTENTBUNDLEPACKAGE", 0, 0);
        QTest::newRow("season forever ru") << "ru" << seasonForever << march
                                           << "Купить сезон в коллекцию с 01.03.2026 (21474836 руб.)"
                                           << "Приобретение сезона сериала без ограничения периода просмотра" << buy;
        // A missing price and duration leave their texts empty; no start, no dates.
        const auto bare = priceList(5, -1, "VODPACKAGE", -1, 86400);
        QTest::newRow("no price, duration, start") << "en" << bare << QDateTime() << "Buy" << "Buy video" << rent;
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(Sdp::PriceList, priceList);
        QFETCH(QDateTime, start);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, icon);
        QVERIFY(m_language.use(language));
        PreorderOptionPresentation presentation;
        presentation.setOption(&priceList);
        presentation.setStartTime(start);
        QCOMPARE(presentation.name(), name);
        QCOMPARE(presentation.description(), description);
        QCOMPARE(presentation.iconPath(), icon);
    }

    void withoutPriceList()
    {
        PreorderOptionPresentation presentation;
        presentation.setStartTime(QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(presentation.name(), QString());
        QCOMPARE(presentation.startTime(), QStringLiteral("01.03.2026"));
        QCOMPARE(presentation.rentEndTime(), QString());
        QCOMPARE(presentation.iconPath(), QStringLiteral(":/style/pix/usagerules/icon_rent.png"));
    }
};

QTEST_GUILESS_MAIN(tst_PreorderOptionPresentation)
#include "tst_preorderoptionpresentation.moc"
