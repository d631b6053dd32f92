#include "livetv/channelsortorderlessthen.h"
#include "livetv/orvsdpchannels.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastoragegrouploader.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

// Profile levels 1 to 3; the access level dictionary holds 1 to 4.
class LevelProfiles : public TestProfiles
{
public:
    QList<OrvId> accessLevelsId(bool profileOnly, bool) const override
    {
        QList<OrvId> ids{OrvId(1), OrvId(2), OrvId(3)};
        if (!profileOnly)
            ids << OrvId(4);
        return ids;
    }
};

class LevelFactory : public TestSubsystemFactory
{
public:
    OrvSdpProfileSource *createProfiles(OrvSDP *) override { return profiles = new LevelProfiles; }
};

static QList<int> ids(const QList<OrvDataStorageItem> &channels)
{
    QList<int> result;
    for (const OrvDataStorageItem &channel : channels)
        result << channel.valueAsInt("bcid");
    return result;
}

static QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

class tst_OrvSdpChannels : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    LevelFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    OrvSdpChannels *store = nullptr;
    OrvDataStorageGroupLoader *loader = nullptr;

    void newStore()
    {
        delete store;
        store = new OrvSdpChannels(client);
        store->setFeatures(OrvSDPBTVModuleFeatures::ChannelSortOrderFeature);
        store->createSchema({});
        store->createIndexes();
    }

    // Loads the packages as the module's first load does.
    bool load(const QSet<QString> &packages, bool reload = false)
    {
        QSignalSpy finished(loader, &OrvDataStorageGroupLoader::finished);
        QSignalSpy taskFinished(loader, &OrvDataStorageGroupLoader::taskFinished);
        if (reload)
            store->reloadChannels(packages, loader);
        else
            store->loadChannelsForPackages(packages, loader);
        if (!finished.wait(10000) && finished.isEmpty())
            return false;
        if (!taskFinished.isEmpty())
            store->notifyChannelsLoaded();
        return true;
    }

    void failPackage(const QString &failing)
    {
        sim->setHandler(QStringLiteral("ChannelPackage/list_channels"), [failing](const SdpSimulator::Request &r) {
            SdpSimulator::Response response;
            const QString package = r.item(QStringLiteral("channelPackageId"));
            if (package == failing)
                response.status = 500;
            response.body = SdpSimulator::sampleChannelsAnswer(package);
            return response;
        });
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(0);
        stb = new PlatformTestStb;
        factory = new LevelFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        sim->loadSampleChannels();
        client = new OrvSDP(factory);
        connectToSimulator(client, *sim);
        client->setSyncRequestTimeout(10000);
        QVERIFY(client->connectToSDP(true));
        QSignalSpy completed(client, &OrvSDP::authorizationCompleted);
        client->authorize();
        QVERIFY(completed.wait(10000));
        OrvSdpTransport::setInstance(client);
        loader = new OrvDataStorageGroupLoader;
        newStore();
        sim->clearRequests();
    }

    void cleanup()
    {
        delete store;
        store = nullptr;
        delete loader;
        OrvSdpTransport::setInstance(nullptr);
        delete client;
        delete sim;
        delete factory;
        delete stb;
    }

    void requestString_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("location");
        QTest::newRow("plain") << "1234"
                               << "77";
        QTest::newRow("separators stay in their value") << "12&to=5"
                                                        << "77#x";
    }

    void requestString()
    {
        QFETCH(QString, package);
        QFETCH(QString, location);
        const QString request = OrvSdpChannels::listChannelsRequest(package, location, 0, 2147483647);
        const QString prefix = QStringLiteral("cache:useLangFragment:ChannelPackage/list_channels?");
        QVERIFY(request.startsWith(prefix));
        const QUrlQuery query(request.mid(prefix.size()));
        using Items = QList<QPair<QString, QString>>;
        Items items;
        for (const auto &item : query.queryItems(QUrl::FullyDecoded))
            items << item;
        QCOMPARE(items, (Items{{"channelPackageId", package},
                               {"locationId", location},
                               {"from", "0"},
                               {"to", "2147483647"},
                               {"subLocationId", "701"}}));
    }

    void firstLoadAsksEachPackageOnce()
    {
        QVERIFY(load({"1", "2"}));
        const auto requests = sim->requestsFor(QStringLiteral("ChannelPackage/list_channels"));
        QCOMPARE(requests.size(), 2);
        QStringList packages;
        for (const auto &request : requests) {
            packages << request.item("channelPackageId");
            QCOMPARE(request.item("locationId"), QStringLiteral("77"));
            QCOMPARE(request.item("subLocationId"), QStringLiteral("701"));
        }
        packages.sort();
        QCOMPARE(packages, (QStringList{"1", "2"}));
        // Channel 12 is in both packages and kept once.
        QCOMPARE(store->count(), 5);
        QCOMPARE(sorted(ids(store->allChannels())), (QList<int>{10, 11, 12, 20, 21}));
        QCOMPARE(store->channelForId(OrvId(21)).valueAsString("bcname"), QStringLiteral("Own"));
    }

    void emptyPackageSetQueuesNothing()
    {
        store->loadChannelsForPackages({}, loader);
        store->reloadChannels({}, loader);
        QVERIFY(!loader->isLoading());
        QCOMPARE(sim->requestsFor(QStringLiteral("ChannelPackage/list_channels")).size(), 0);
    }

    void addresses_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("hq");
        QTest::addColumn<QString>("pip");
        QTest::addColumn<QString>("interactive");
        QTest::addColumn<QString>("ott");
        QTest::addColumn<bool>("hasInteractive");
        QTest::addColumn<QString>("backup1");
        QTest::addColumn<QString>("backup2");
        // Sub-location listed second still wins; its missing hqUrl hides the record's.
        QTest::newRow("sub-location wins") << 10 << "sub-10"
                                           << ""
                                           << "sub-pip-10"
                                           << "npvr-10"
                                           << "" << true << "sub-b1-10"
                                           << "own-b2-10";
        QTest::newRow("location match") << 11 << "loc-11"
                                        << ""
                                        << ""
                                        << ""
                                        << "" << true << ""
                                        << "";
        QTest::newRow("no match, no id") << 12 << "own-12"
                                         << "own-hq-12"
                                         << ""
                                         << ""
                                         << "" << true << ""
                                         << "";
        QTest::newRow("no location list") << 21 << "own-21"
                                          << "own-hq-21"
                                          << "own-pip-21"
                                          << "npvr-21"
                                          << "ott-21" << true << "own-b1-21"
                                          << "own-b2-21";
        QTest::newRow("unknown channel") << 99 << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "" << false << ""
                                         << "";
    }

    void addresses()
    {
        QFETCH(int, id);
        QVERIFY(load({"1", "2"}));
        const OrvId channel(id);
        QTEST(store->channelUrl(channel), "url");
        QTEST(store->hqChannelUrl(channel), "hq");
        QTEST(store->pipUrl(channel), "pip");
        QTEST(store->interactiveUrl(channel), "interactive");
        QTEST(store->ottChannelUrl(channel), "ott");
        QTEST(store->hasInteractiveUrl(channel), "hasInteractive");
        QFETCH(QString, url);
        QCOMPARE(store->hasLqUrl(channel), !url.isEmpty());
        QFETCH(QString, hq);
        QCOMPARE(store->hasHqUrl(channel), !hq.isEmpty());
        const OrvDataStorageItem record = store->channelForId(channel);
        QTEST(store->firstBackupUrl(record), "backup1");
        QTEST(store->secondBackupUrl(record), "backup2");
    }

    void selections_data()
    {
        QTest::addColumn<bool>("ignoreProfile");
        QTest::addColumn<bool>("subscribedOnly");
        QTest::addColumn<bool>("erotic");
        QTest::addColumn<QList<int>>("expected");
        // Forbidden 21; profile levels 1-3; subscribed package 2; 11 test,
        // 12 erotic, 20 hidden (level 4).
        QTest::newRow("profile") << false << false << false << QList<int>{10, 12};
        QTest::newRow("profile, erotic apart") << false << false << true << QList<int>{10};
        QTest::newRow("ignore profile") << true << false << false << QList<int>{10, 12, 21};
        QTest::newRow("ignore profile, erotic apart") << true << false << true << QList<int>{10, 21};
        QTest::newRow("subscribed") << false << true << false << QList<int>{12};
        QTest::newRow("subscribed, erotic apart") << false << true << true << QList<int>{};
        QTest::newRow("subscribed, ignore profile") << true << true << false << QList<int>{12, 21};
        QTest::newRow("subscribed, ignore profile, erotic apart") << true << true << true << QList<int>{21};
    }

    void selections()
    {
        QFETCH(bool, ignoreProfile);
        QFETCH(bool, subscribedOnly);
        QFETCH(bool, erotic);
        QVERIFY(load({"1", "2"}));
        store->setForbiddenChannels({OrvId(21)});
        store->setSubscribedPackageIds(QList<QVariant>{QStringLiteral("2")});
        store->setEroticEnabled(erotic);
        QTEST(ids(store->channels(QLatin1String(OrvSDPBTVModuleFeatures::AllCategoryID), ignoreProfile, subscribedOnly)),
              "expected");
    }

    void filters_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("erotic");
        QTest::addColumn<QList<int>>("expected");
        // 10 regular, 11 test, 12 erotic, 21 regular, 20 hidden.
        QTest::newRow("none") << 0 << false << QList<int>{10, 11, 12, 21};
        QTest::newRow("none, erotic apart") << 0 << true << QList<int>{10, 11, 12, 21};
        QTest::newRow("test") << int(OrvSdpChannels::TestChannels) << false << QList<int>{11};
        QTest::newRow("test, erotic apart") << int(OrvSdpChannels::TestChannels) << true << QList<int>{11};
        QTest::newRow("erotic") << int(OrvSdpChannels::EroticChannels) << false << QList<int>{10, 11, 12, 21};
        QTest::newRow("erotic, erotic apart") << int(OrvSdpChannels::EroticChannels) << true << QList<int>{12};
        QTest::newRow("regular") << int(OrvSdpChannels::RegularChannels) << false << QList<int>{10, 12, 21};
        QTest::newRow("regular, erotic apart") << int(OrvSdpChannels::RegularChannels) << true << QList<int>{10, 21};
    }

    void filters()
    {
        QFETCH(int, filter);
        QFETCH(bool, erotic);
        QVERIFY(load({"1", "2"}));
        store->setEroticEnabled(erotic);
        QList<OrvDataStorageItem> list = store->allChannels();
        QCOMPARE(ids(list), (QList<int>{10, 11, 12, 21, 20}));
        store->filterChannels(&list, OrvSdpChannels::ChannelListFilter(filter));
        QTEST(ids(list), "expected");
    }

    void eroticAndTestLists()
    {
        QVERIFY(load({"1", "2"}));
        QCOMPARE(sorted(ids(store->eroticChannels())), (QList<int>{10, 11, 12, 21}));
        store->setEroticEnabled(true);
        QCOMPARE(ids(store->eroticChannels()), (QList<int>{12}));
        QCOMPARE(ids(store->channelsForTest(QStringLiteral("1"))), (QList<int>{11}));
        QCOMPARE(ids(store->channelsByPackage(QStringLiteral("1"))), (QList<int>{10, 12}));
    }

    void lookups()
    {
        QVERIFY(load({"1", "2"}));
        store->setForbiddenChannels({OrvId(21)});
        store->setSubscribedPackageIds(QList<QVariant>{QStringLiteral("2")});
        QVERIFY(store->channelIsForbidden(QVariant(21)));
        QVERIFY(!store->channelIsForbidden(QVariant(10)));
        QCOMPARE(store->channelForNumber(QStringLiteral("4"), true).valueAsInt("bcid"), 21);
        QVERIFY(store->channelForNumber(QStringLiteral("4"), false).isEmpty());
        QCOMPARE(store->channelForNumber(QStringLiteral("3"), false).valueAsInt("bcid"), 12);
        // Not subscribed.
        QVERIFY(store->channelForNumber(QStringLiteral("1"), true).isEmpty());
        QCOMPARE(store->rawChannelForNumber(1).valueAsInt("bcid"), 10);
        // List order, not the order of the ids; forbidden and level 4 left out.
        QCOMPARE(ids(store->channelsByIds({OrvId(21), OrvId(20), OrvId(12), OrvId(10)})), (QList<int>{10, 12}));
    }

    void subscription()
    {
        QVERIFY(load({"1", "2"}));
        store->setSubscribedPackageIds(QList<QVariant>{QStringLiteral("2")});
        QVERIFY(store->isChannelSubscribed(store->channelForId(OrvId(12))));
        QVERIFY(!store->isChannelSubscribed(store->channelForId(OrvId(10))));
        // The verdict is cached until the package ids change.
        store->setSubscribedPackageIds(QList<QVariant>{QVariant(1)});
        QVERIFY(store->isChannelSubscribed(store->channelForId(OrvId(10))));
        QVERIFY(!store->isChannelSubscribed(store->channelForId(OrvId(21))));
        QCOMPARE(store->subscribedPackageIds(), QList<QVariant>{QVariant(1)});
    }

    void sortByIdOrder_data()
    {
        QTest::addColumn<QList<OrvId>>("order");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("empty") << QList<OrvId>{} << QList<int>{10, 11, 12, 21, 20};
        QTest::newRow("repeated id counts last")
            << QList<OrvId>{OrvId(12), OrvId(21), OrvId(12)} << QList<int>{21, 12, 10, 11, 20};
        QTest::newRow("unlisted keep order") << QList<OrvId>{OrvId(20), OrvId(99)} << QList<int>{20, 10, 11, 12, 21};
    }

    void sortByIdOrder()
    {
        QFETCH(QList<OrvId>, order);
        QVERIFY(load({"1", "2"}));
        QList<OrvDataStorageItem> list = store->allChannels();
        sortChannels(list, order);
        QTEST(ids(list), "expected");
    }

    void failedReloadKeepsChannelsAndAddresses()
    {
        QVERIFY(load({"1", "2"}));
        failPackage(QStringLiteral("2"));
        QSignalSpy errors(loader, &OrvDataStorageGroupLoader::error);
        QSignalSpy taskFinished(loader, &OrvDataStorageGroupLoader::taskFinished);
        store->reloadChannels({"1", "2"}, loader);
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!loader->isLoading(), 10000);
        QCOMPARE(taskFinished.size(), 0);
        QCOMPARE(store->count(), 5);
        QCOMPARE(store->channelUrl(OrvId(21)), QStringLiteral("own-21"));
        QCOMPARE(store->channelUrl(OrvId(10)), QStringLiteral("sub-10"));
    }

    void firstLoadKeepsLoadedPackages()
    {
        failPackage(QStringLiteral("2"));
        QSignalSpy errors(loader, &OrvDataStorageGroupLoader::error);
        QVERIFY(load({"1", "2"}));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(sorted(ids(store->allChannels())), (QList<int>{10, 11, 12}));
        QCOMPARE(store->channelUrl(OrvId(10)), QStringLiteral("sub-10"));
    }

    void clearEmptiesRecordsAndAddresses()
    {
        QVERIFY(load({"1", "2"}));
        store->clear();
        QCOMPARE(store->count(), 0);
        QVERIFY(store->channels(QLatin1String(OrvSDPBTVModuleFeatures::AllCategoryID), true, false).isEmpty());
        QVERIFY(store->channelUrl(OrvId(10)).isEmpty());
        QVERIFY(store->pipUrl(OrvId(10)).isEmpty());
        QVERIFY(store->hqChannelUrl(OrvId(12)).isEmpty());
        QVERIFY(store->ottChannelUrl(OrvId(21)).isEmpty());
        QVERIFY(!store->hasInteractiveUrl(OrvId(10)));
    }

    void numbering_data()
    {
        QTest::addColumn<bool>("withProfile");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("expected"); // sortOrder of 10, 11, 12, 20, 21
        // 21 is not subscribed: no gap, it follows by its number.
        QTest::newRow("profile order with a gap") << true << QList<int>{12, 21, 10} << QList<int>{2, 3, 1, 5, 4};
        QTest::newRow("empty order numbers by channel number") << true << QList<int>{} << QList<int>{1, 2, 3, 5, 4};
        QTest::newRow("no profile changes nothing") << false << QList<int>{12} << QList<int>{-1, -1, -1, -1, -1};
    }

    void numbering()
    {
        QFETCH(bool, withProfile);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, expected);
        QVERIFY(load({"1", "2"}));
        store->setSubscribedPackageIds(QList<QVariant>{QVariant(QStringLiteral("1"))});
        TestUserProfile profile;
        for (int id : order)
            profile.order << OrvId(id);
        if (withProfile)
            factory->profiles->setCurrent(&profile);
        store->updateSortOrderIfNeeded();
        QList<int> numbers;
        for (int id : {10, 11, 12, 20, 21})
            numbers << store->channelForId(OrvId(id)).valueAsInt("sortOrder", -1);
        factory->profiles->setCurrent(nullptr);
        QCOMPARE(numbers, expected);
    }

    void deviceFilterRunsAfterLoad()
    {
        factory->services->deviceFilter = [](OrvDataStorage *storage) { storage->remove(QStringLiteral("bcid = %1"), 11); };
        QVERIFY(load({"1"}));
        QCOMPARE(factory->services->deviceFilterCalls, 1);
        QVERIFY(store->channelForId(OrvId(11)).isEmpty());
        QCOMPARE(store->count(), 2);
    }

    void notAvailableChannels()
    {
        QVERIFY(load({"1", "2"}));
        store->setForbiddenChannels({OrvId(20), OrvId(10)});
        factory->profiles->notAvailableLevels = {OrvId(4)};
        QList<int> listed = ids(store->notAvailableChannels());
        std::sort(listed.begin(), listed.begin() + 2);
        QCOMPARE(listed, (QList<int>{10, 20, 20}));
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpChannels)
#include "tst_orvsdpchannels.moc"
