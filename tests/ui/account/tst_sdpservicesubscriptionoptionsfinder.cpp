#include "account/sdpservicesubscriptionoptionsfinder.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvsdpbonuses.h"
#include "servicedoubles.h"

#include <QTest>

class tst_SdpServiceSubscriptionOptionsFinder : public QObject
{
    Q_OBJECT

    TestServiceControl services;

private Q_SLOTS:
    void initTestCase() { Orv::SdpService::setController(&services); }
    void cleanupTestCase() { Orv::SdpService::setController(nullptr); }

    void options_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("priceGroup");
        QTest::addColumn<bool>("programActive");
        QTest::addColumn<bool>("quotaForBonuses");
        QTest::addColumn<bool>("withModule");
        QTest::addColumn<int>("options");
        QTest::newRow("money and bonus") << "VODABONEMENT" << "gold" << true << false << true << 2;
        QTest::newRow("no bonus price") << "VODABONEMENT" << "" << true << false << true << 1;
        QTest::newRow("programme inactive") << "VODABONEMENT" << "gold" << false << false << true << 1;
        QTest::newRow("no bonus module") << "VODABONEMENT" << "gold" << true << false << false << 1;
        QTest::newRow("group without option") << "VODABONEMENT" << "silver" << true << false << true << 1;
        QTest::newRow("quota while one is bought with bonuses") << "ZUUGCQUOTA" << "gold" << true << true << true << 1;
        QTest::newRow("quota otherwise") << "ZUUGCQUOTA" << "gold" << true << false << true << 2;
    }
    void options()
    {
        QFETCH(QString, type);
        QFETCH(QString, priceGroup);
        QFETCH(bool, programActive);
        QFETCH(bool, quotaForBonuses);
        QFETCH(bool, withModule);
        QFETCH(int, options);
        Orv::SdpBonuses bonuses(nullptr);
        if (programActive)
            bonuses.setBonusType(QStringLiteral("points"));
        bonuses.addBonusOption(new Orv::BonusOption(Orv::BonusOption::Builder().id(4).price(120).priceGroup("gold").build()));
        services.fileQuotaForBonuses = quotaForBonuses;
        services.prices.insert(OrvId(3), 29900);
        OrvDataStorageItem record;
        record.insert("id", 3);
        record.insert("type", type);
        record.insert("bpriceGroup", priceGroup);
        record.insert("plType", QStringLiteral("daily"));
        Sdp::ServiceSubscriptionOptionsFinder finder(&services, withModule ? &bonuses : nullptr);
        finder.setService(Orv::SdpService(record));
        const QList<Sdp::ServiceSubscriptionOption> found = finder.options();
        QCOMPARE(found.size(), options);
        QCOMPARE(found.first().kind(), int(Sdp::ServiceSubscriptionOption::Money));
        QCOMPARE(found.first().price(), 29900);
        QCOMPARE(found.first().duration(), 86400);
        QCOMPARE(found.first().bonusOptionId(), -1);
        if (options == 2) {
            QCOMPARE(found.last().kind(), int(Sdp::ServiceSubscriptionOption::Bonus));
            QCOMPARE(found.last().bonusOptionId(), 4);
            QCOMPARE(found.last().price(), 120);
            QCOMPARE(found.last().duration(), 86400);
        }
    }
};

QTEST_GUILESS_MAIN(tst_SdpServiceSubscriptionOptionsFinder)
#include "tst_sdpservicesubscriptionoptionsfinder.moc"
