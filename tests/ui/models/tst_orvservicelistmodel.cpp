#include "modeltestrecords.h"
#include "models/orvservicelistmodel.h"
#include "models/sdpservicepresentation.h"

#include "platform/client/orvsdp.h"

#include "btvsourcedouble.h"
#include "platformdoubles.h"
#include "servicedoubles.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
OrvDataStorageItem service(int id, const QString &type, const QString &name = QString())
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("type", type);
    item.insert("name", name.isEmpty() ? QStringLiteral("s%1").arg(id) : name);
    return item;
}

OrvDataStorageItem discount(const QString &overrideName, const QString &overrideDescription)
{
    OrvDataStorageItem item = service(99, "DISCOUNTPACKAGE");
    item.insert("useOverride", true);
    item.insert("overrideName", overrideName);
    item.insert("overrideDescription", overrideDescription);
    return item;
}

using ModelTestRecords::idsOf;
} // namespace

class tst_OrvServiceListModel : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    TestServiceControl *services = nullptr;

private Q_SLOTS:
    void init()
    {
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        client = new OrvSDP(factory);
        services = factory->services;
        services->displayable.insert("CHANNELPACKAGE", {service(1, "CHANNELPACKAGE"), service(2, "CHANNELPACKAGE")});
        services->displayable.insert("VODABONEMENT", {service(3, "VODABONEMENT")});
        services->displayable.insert("PPVCHANPACKFIXPRICEFORSUBSC", {service(4, "PPVCHANPACKFIXPRICEFORSUBSC")});
        services->displayable.insert("ZUUGCQUOTA", {service(5, "ZUUGCQUOTA")});
        services->active.insert("CHANNELPACKAGE", {service(1, "CHANNELPACKAGE")});
        services->active.insert("BUNDLEPACKAGE", {service(6, "BUNDLEPACKAGE")});
        services->active.insert("ZUUGCQUOTA", {service(5, "ZUUGCQUOTA")});
        services->availableForPackage.insert(10, {service(2, "CHANNELPACKAGE")});
        services->availableForPackage.insert(11, {service(6, "BUNDLEPACKAGE")});
    }
    void cleanup()
    {
        delete client;
        delete factory;
        delete stb;
    }

    void categories_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("none") << -1 << QList<int>{};
        QTest::newRow("active TV packages") << 1 << QList<int>{1};
        QTest::newRow("TV packages") << 2 << QList<int>{1, 2};
        QTest::newRow("quotas") << 5 << QList<int>{5};
        QTest::newRow("active packages") << 7 << QList<int>{1, 6, 5};
        QTest::newRow("VOD then pay-per-view") << 8 << QList<int>{3, 4};
        QTest::newRow("one empty row") << 11 << QList<int>{0};
        QTest::newRow("unknown") << 42 << QList<int>{};
    }
    void categories()
    {
        QFETCH(int, category);
        QFETCH(QList<int>, expected);
        OrvServiceListModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategoryId(category);
        QCOMPARE(idsOf(model), expected);
        if (category == 11)
            QVERIFY(!model.data(model.index(0, 0), 32).isValid());
    }

    void channelPackagesFollowTheChannel()
    {
        OrvDataStorageItem channel;
        channel.insert("bcid", 1);
        channel.insertNoSqueeze("packages", QList<int>{10});
        OrvServiceListModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategoryId(12);
        model.setChannelToDisplayTvPackages(OrvSdpChannel(channel));
        QCOMPARE(idsOf(model), QList<int>{2});
        OrvDataStorageItem other;
        other.insert("bcid", 2);
        other.insertNoSqueeze("packages", QList<int>{11});
        model.setChannelToDisplayTvPackages(OrvSdpChannel(other));
        QCOMPARE(idsOf(model), QList<int>{6});
    }

    void roles()
    {
        BtvSourceDouble btv;
        btv.channelsByGenre["test:1"] = {BtvSourceDouble::channel(7, "test", 7)};
        OrvDataStorageItem first = service(1, "CHANNELPACKAGE");
        first.insert("logo", "one.png");
        first.insert("bundledGrp", "g");
        first.insert("price", 5000);
        services->displayable.insert("",
                                     {first, service(3, "VODABONEMENT"), service(5, "ZUUGCQUOTA"), service(8, "SOMETHINGELSE")});
        services->prices.insert(OrvId(1), 4000);
        services->activeIds.insert(OrvId(1));
        OrvServiceListModel model;
        QAbstractItemModelTester tester(&model);
        model.setIconPath("http://icons/");
        model.setServiceIcon(0, "package_tv.png");
        model.setServiceIcon(5, "package_quota.png");
        model.setServiceLogoPrefix("http://logos/");
        model.setCategoryId(0);
        const QModelIndex tv = model.index(0, 0), vod = model.index(1, 0), quota = model.index(2, 0), other = model.index(3, 0);
        QCOMPARE(model.data(tv, 1).toString(), QStringLiteral("http://icons/package_tv.png"));
        QCOMPARE(model.data(vod, 1).toString(), QStringLiteral("http://icons/")); // no icon set
        QVERIFY(!model.data(other, 1).isValid());
        QCOMPARE(model.data(quota, 1).toString(), QStringLiteral("http://icons/package_quota.png"));
        QCOMPARE(model.data(tv, 34).toBool(), true);
        QCOMPARE(model.data(vod, 34).toBool(), false);
        QCOMPARE(model.data(tv, 35).toInt(), 4000);
        QCOMPARE(model.originalPrice(first), 5000);
        QCOMPARE(model.data(tv, 39).toBool(), true);
        QCOMPARE(model.data(vod, 39).toBool(), false);
        QCOMPARE(model.data(tv, 44).toString(), QStringLiteral("http://logos/one.png"));
        QVERIFY(!model.data(vod, 44).isValid());
        QCOMPARE(model.data(tv, 46).toBool(), true);
        QCOMPARE(model.data(vod, 46).toBool(), false);
        QCOMPARE(model.data(tv, 47).toInt(), 0);
        QCOMPARE(model.data(quota, 47).toInt(), 5);
        QCOMPARE(model.data(other, 47).toInt(), -1);
        QCOMPARE(model.data(quota, 48).toInt(), int(Orv::QuotaServiceType));
        QCOMPARE(model.data(vod, 48).toInt(), int(Orv::VodAbonementServiceType));
        QVERIFY(!model.data(tv, 42).isValid());
        QVERIFY(!model.data(model.index(4, 0), 0).isValid());
    }

    void names_data()
    {
        QTest::addColumn<bool>("discounted");
        QTest::addColumn<bool>("promoted");
        QTest::addColumn<QString>("overrideName");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedDescription");
        QTest::newRow("plain") << false << false << ""
                               << "Base"
                               << "about";
        QTest::newRow("promotion") << false << true << ""
                                   << "Base (PROMOTION)"
                                   << "about";
        QTest::newRow("discount without override") << true << false << ""
                                                   << "Base (DISCOUNT)"
                                                   << "about";
        QTest::newRow("discount override") << true << false << "Cheap"
                                           << "Cheap"
                                           << "cheaper";
        QTest::newRow("discount wins over promotion") << true << true << ""
                                                      << "Base (DISCOUNT)"
                                                      << "about";
    }
    void names()
    {
        QFETCH(bool, discounted);
        QFETCH(bool, promoted);
        QFETCH(QString, overrideName);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedDescription);
        OrvDataStorageItem base = service(1, "CHANNELPACKAGE", "Base");
        base.insert("description", QStringLiteral("about"));
        if (discounted)
            services->discounted.insert(OrvId(1));
        if (promoted)
            services->promoted.insert(OrvId(1));
        if (!overrideName.isEmpty())
            services->discounts.insert(1, discount(overrideName, "cheaper"));
        services->displayable.insert("CHANNELPACKAGE", {base});
        OrvServiceListModel model;
        model.setCategoryId(2);
        QCOMPARE(model.data(model.index(0, 0), 0).toString(), expectedName);
        QCOMPARE(model.data(model.index(0, 0), 33).toString(), expectedDescription);
    }

    void joinedNamesAndEndDate()
    {
        const QList<Orv::SdpService> list{Orv::SdpService(service(1, "A", "One")), Orv::SdpService(service(2, "A", "Two")),
                                          Orv::SdpService(service(3, "A", "Three"))};
        QCOMPARE(Orv::SdpServicePresentation::names(list), QStringLiteral("\"One\" ,\"Two\" ,\"Three\""));
        services->endTimes.insert(OrvId(2), QDateTime(QDate(2026, 4, 5), QTime(10, 0)));
        QCOMPARE(Orv::SdpServicePresentation(list.at(1)).activeEndDate(), QStringLiteral("05.04.2026"));
    }

    void followsTheController_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("repaints");
        QTest::newRow("package state") << 2 << 0 << 0 << 1;
        QTest::newRow("subscribed") << 2 << 6 << 0 << 1;
        QTest::newRow("unsubscribed, active list") << 7 << 8 << 1 << 0;
        QTest::newRow("unsubscribed, other list") << 2 << 8 << 0 << 0;
        QTest::newRow("other event") << 2 << 3 << 0 << 0;
    }
    void followsTheController()
    {
        QFETCH(int, category);
        QFETCH(int, event);
        QFETCH(int, resets);
        QFETCH(int, repaints);
        OrvServiceListModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategoryId(category);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        Q_EMIT services->changeEvent(OrvSDPServiceControllerEvent(event, 1));
        QCOMPARE(reset.count(), resets);
        QCOMPARE(changed.count(), repaints);
        Q_EMIT services->servicesChanged();
        QCOMPARE(reset.count(), resets + 1); // once per signal: connected once
    }

    void subscribeRow()
    {
        OrvServiceListModel model;
        model.setCategoryId(2);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.subscribe(model.index(1, 0)));
        services->subscribeResult = false;
        QVERIFY(!model.unSubscribe(model.index(0, 0)));
        QCOMPARE(services->subscriptions, (QStringList{"on 2", "off 1"}));
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(tst_OrvServiceListModel)
#include "tst_orvservicelistmodel.moc"
