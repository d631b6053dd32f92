#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "platform/client/orvsdpapi.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "core/orvtime.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdpfranchisepurchased.h"
#include "platform/typed/sdppriceliststorage.h"
#include "platform/typed/sdppurchasehistory.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchasemoduleevent.h"
#include "platform/typed/sdppurchaserecords.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "platform/typed/sdpxmlmappings.h"
#include "typedresultspy.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdomainevent.h"
#include "infrastructure/loaders/veskdomaineventbus.h"

#include <QTest>
#include <QSignalSpy>

namespace {

class EventLog : public vesk::IDomainEventSubscriber
{
public:
    void handleDomainEvent(vesk::DomainEvent *event) override
    {
        if (auto *purchase = dynamic_cast<Sdp::PurchaseModuleEvent *>(event))
            purchases << QVector<int>{purchase->type(), purchase->contentId, int(purchase->contentType), purchase->errorCode};
        if (auto *franchise = dynamic_cast<Sdp::FranchisePurchased *>(event))
            franchises << franchise->franchise()->id;
    }
    QList<QVector<int>> purchases;
    QList<int> franchises;
};

class EndExtender : public Sdp::PurchaseRecordUpdater
{
public:
    void update(Sdp::PurchaseRecord *record) override
    {
        ++calls;
        record->isProlongation = true;
    }
    int calls = 0;
};

Sdp::PurchaseRecord *record(int id, const QByteArray &discr, unsigned start, unsigned stop, bool forever = false)
{
    auto *r = new Sdp::PurchaseRecord;
    r->id = id;
    r->ss_discr = discr;
    r->start_date = start;
    r->stop_date = stop;
    r->forever = forever;
    return r;
}

} // namespace

class tst_SdpPurchases : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    SdpTypedRoutes *routes = nullptr;
    TypedTestClient *client = nullptr;
    Sdp::BackendGateway *gateway = nullptr;
    vesk::DomainEventBus *bus = nullptr;
    EventLog *events = nullptr;

    void settle() { QTRY_VERIFY_WITH_TIMEOUT(!gateway->loader()->isLoading(), 10000); }

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(1700000000));
        OrvSDPAPI::setSerialNumber(QStringLiteral("SN1"));
        TypedPlatformFixture::Options options;
        options.defaultTransport = true;
        rig.reset(new TypedPlatformFixture(options));
        QVERIFY(rig->listening());
        sim = &rig->sim;
        routes = rig->routes.get();
        client = rig->client.get();
        gateway = rig->gateway.get();
        bus = new vesk::DomainEventBus;
        events = new EventLog;
        bus->subscribe(Sdp::PurchaseModuleEvent::ClassId, events);
        bus->subscribe(Sdp::FranchisePurchased::ClassId, events);
    }

    void cleanup()
    {
        settle();
        rig.reset();
        delete bus;
        delete events;
        orv_unfreezeTime();
    }

    void loadAppendsAndReloadReplaces()
    {
        Sdp::PurchaseRecords records(gateway);
        auto *updater = new EndExtender;
        records.setRecordUpdater(updater);
        QSignalSpy reloaded(&records, &Sdp::PurchaseRecords::reloaded);
        TypedResultSpy spy;
        spy.watch(records.load());
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.id, 0);
        QCOMPARE(records.count(), 4);
        QCOMPARE(reloaded.count(), 0);
        QCOMPARE(updater->calls, 4);
        QVERIFY(records.isContentPurchasedByBonuses(303));
        QCOMPARE(records.recordsForContent(404).first()->contentType(), Sdp::ContentSeason);

        records.load();
        settle();
        QCOMPARE(records.count(), 8);

        // A handle taken before a reload stays usable after it.
        const Sdp::PurchaseRecordPtr kept = records.recordAboutRent(101);
        QVERIFY(kept);
        routes->purchased.removeFirst();
        records.reload();
        // The records held stay until the whole answer is in.
        QCOMPARE(records.count(), 8);
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, 10000);
        QCOMPARE(records.count(), 3);
        QVERIFY(!records.lastLoadFailed());
        QCOMPARE(kept->id, 101);
        QVERIFY(kept->firstPlay);
        QVERIFY(!records.isContentPurchased(101));
    }

    void reloadWhileLoadingDropsStaleAnswers()
    {
        Sdp::PurchaseRecords records(gateway);
        records.load();
        records.reload();
        settle();
        QCOMPARE(records.count(), 4);
    }

    // A reload that is not answered in full still ends, and keeps every
    // record held, and one added meanwhile: what was bought stays bought.
    void failedReloadKeepsTheRecords_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("fault");
        QTest::newRow("bonus purchases reset") << "Content/list_bonus_purchased_by_acc" << int(SdpSimulator::ConnectionReset);
        QTest::newRow("purchases unreadable") << "ServiceAccount/list_purchased" << int(SdpSimulator::MalformedXml);
    }
    void failedReloadKeepsTheRecords()
    {
        QFETCH(QString, service);
        QFETCH(int, fault);
        Sdp::PurchaseRecords records(gateway);
        records.load();
        settle();
        QCOMPARE(records.count(), 4);
        QVERIFY(records.isContentPurchased(101));
        const int level = records.contentPurchaseLevel(101);
        QVERIFY(level > 0);
        sim->setFault(service, SdpSimulator::Fault(fault));
        QSignalSpy reloaded(&records, &Sdp::PurchaseRecords::reloaded);
        records.reload();
        records.addRecord(record(555, "VODPACKAGE", 1700000000 - 10, 1700000000 + 1000));
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, 10000);
        QVERIFY(records.lastLoadFailed());
        QCOMPARE(records.count(), 5);
        QVERIFY(records.isContentPurchased(101));
        QCOMPARE(records.contentPurchaseLevel(101), level);
        QVERIFY(records.isContentPurchasedByBonuses(303));

        sim->clearFault(service);
        records.reload();
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 2, 10000);
        QVERIFY(!records.lastLoadFailed());
        QCOMPARE(records.count(), 4);
        QVERIFY(records.isContentPurchased(101));
        QVERIFY(!records.isContentPurchased(555));
    }

    void queries()
    {
        Sdp::PurchaseRecords records(gateway);
        QVERIFY(!records.hasUnexpiredRecords());
        QCOMPARE(records.contentPurchaseLevel(1), 0);
        QCOMPARE(records.maxAssetTypeSortOrderForContent(1), -1);
        QVERIFY(!records.strongestPurchaseRecord(1));

        Sdp::PurchaseRecord *rent = record(1, "VODPACKAGE", 100, 1700000001);
        rent->assetTypeSortOrder = 2;
        records.addRecord(rent);
        Sdp::PurchaseRecord *own = record(1, "ESTVODPACKAGE", 200, 1600000000, true);
        own->assetTypeSortOrder = 5;
        records.addRecord(own);
        records.addRecord(record(1, "VODPACKAGE", 300, 1800000000));
        QCOMPARE(records.strongestPurchaseRecord(1)->start_date, 300u);
        QCOMPARE(records.contentPurchaseLevel(1), 1);
        QCOMPARE(records.maxAssetTypeSortOrderForContent(1), 2);
        QCOMPARE(records.recordAboutRent(1)->start_date, 100u);

        own->stop_date = 1900000000;
        QCOMPARE(records.strongestPurchaseRecord(1)->start_date, 200u);
        QVERIFY(records.isContentPurchasedByEst(1));
        QCOMPARE(records.contentPurchaseAssetSortOrder(1), 5);

        Sdp::PurchaseRecord *season = record(2, "CONTENTBUNDLEPACKAGE", 400, 1600000000);
        season->isProlongation = true;
        records.addRecord(season);
        records.addRecord(record(3, "VODPACKAGE", 50, 1600000000));
        QVERIFY(records.isContentPurchased(2));
        QVERIFY(!records.isContentPurchased(3));
        QCOMPARE(records.purchasedSeasonIds(), QVector<int>({2}));
        QCOMPARE(records.purchasedMovieIds(), QVector<int>({1}));

        std::unique_ptr<Sdp::PurchaseRecord> preorder(Sdp::PurchaseRecord::Builder()
                                                          .contentId(9)
                                                          .contentType(Sdp::ContentMovie)
                                                          .purchaseType(Sdp::PurchasePreorder)
                                                          .startTime(1)
                                                          .duration(1)
                                                          .build());
        records.addRecord(preorder.release());
        QVERIFY(records.isContentPreordered(9));
        QVERIFY(!records.isContentPurchased(9));
        QCOMPARE(records.preorderedMovieIds(), QVector<int>({9}));
        records.removePreorderRecords(9);
        QVERIFY(!records.isContentPreordered(9));

        Sdp::PurchaseRecord *byFranchise = record(5, "FRANCHISEPACKAGE", 1, 1);
        byFranchise->frsId = 8;
        records.addRecord(byFranchise);
        QVERIFY(records.contentHasBeenPurchasedByFranchise(5, 8));
        QVERIFY(!records.contentHasBeenPurchasedByFranchise(5, 9));
        QCOMPARE(records.recordsForContent(1).size(), 3);
    }

    void purchasedIdsLatestFirstOnce()
    {
        Sdp::PurchaseRecords records(gateway);
        records.addRecord(record(1, "VODPACKAGE", 100, 1800000000));
        records.addRecord(record(2, "VODPACKAGE", 200, 1800000000));
        records.addRecord(record(1, "VODPACKAGE", 300, 1800000000));
        QCOMPARE(records.purchasedMovieIds(), QVector<int>({1, 2}));
    }

    void preorderOutcomes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("made");
        QTest::newRow("accepted") << 0 << true;
        QTest::newRow("already preordered") << 12 << true;
        QTest::newRow("refused") << 13 << false;
    }

    void preorderOutcomes()
    {
        QFETCH(int, code);
        QFETCH(bool, made);
        routes->commandCodes.insert(QStringLiteral("Content/preorder"), code);
        Sdp::PurchaseModule module(gateway, bus);
        module.history()->reload();
        QTRY_VERIFY_WITH_TIMEOUT(!module.history()->all().isEmpty(), 10000);
        OrvDataStorageItem item;
        item.insert("id", 31);
        item.insert("cur_id", 4);
        item.insert("srcPackageId", 8);
        item.insert("usage_rule_type", QStringLiteral("CONTENTBUNDLEPACKAGE"));
        const Sdp::PriceList priceList(item);
        QCOMPARE(module.preorderContent(77, QStringLiteral("Season 2 & more"), priceList, Sdp::VodLinkInfo{3, 6}), made);
        QCOMPARE(module.records()->isContentPreordered(77), made);
        QVERIFY(!module.history()->isDirty());
        QCOMPARE(events->purchases.size(), made ? 1 : 0);
        if (made)
            QCOMPARE(events->purchases.first(), QVector<int>({0, 77, 2, 0}));
        const SdpSimulator::Request request = sim->requestsFor(QStringLiteral("Content/preorder")).last();
        QCOMPARE(QString::fromUtf8(request.rawQuery),
                 QStringLiteral("assetName=Season%202%20%26%20more&dsc=Season%202%20%26%20more&contentId=77"
                                "&contentPackageId=8&contentUsageRuleId=4&profileId=5&isRecomended=3"
                                "&serviceAccountNumber=100200300&interfaceId=6"));
    }

    void gateOfPreorders()
    {
        Sdp::PurchaseModule module(gateway, bus);
        OrvDataStorageItem item;
        item.insert("id", 31);
        item.insert("cur_id", 4);
        item.insert("srcPackageId", 8);
        item.insert("usage_rule_type", QStringLiteral("CONTENTBUNDLEPACKAGE"));
        const Sdp::PriceList priceList(item);
        const QString name = QStringLiteral("Season 2");
        const QString service = QStringLiteral("Content/preorder");

        // A purchase of several steps holds the gate: nothing else goes out.
        const quint64 token = module.holdGate(5, Sdp::ContentMovie);
        QVERIFY(token != 0);
        QVERIFY(module.isPurchaseWaiting());
        QCOMPARE(module.holdGate(6, Sdp::ContentMovie), quint64(0));
        QVERIFY(!module.preorderContent(77, name, priceList));
        module.releaseGate(token + 1);
        QVERIFY(module.isPurchaseWaiting());
        module.releaseGate(token);
        QVERIFY(!module.isPurchaseWaiting());
        QVERIFY(sim->requestsFor(service).isEmpty());

        // The platform acted, the answer was lost: nothing recorded or
        // announced until the records tell; the first reload fails.
        sim->setFault(service, SdpSimulator::HandledThenReset);
        sim->setFault(QStringLiteral("ServiceAccount/list_purchased"), SdpSimulator::HttpError);
        QSignalSpy reloaded(module.records(), &Sdp::PurchaseRecords::reloaded);
        QVERIFY(!module.preorderContent(77, name, priceList));
        QVERIFY(module.isPurchaseBeingChecked(77, Sdp::ContentSeason));
        QVERIFY(!module.isPurchaseBeingChecked(77, Sdp::ContentMovie));
        QVERIFY(!module.records()->isContentPreordered(77));
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, 10000);
        QVERIFY(module.isPurchaseBeingChecked(77, Sdp::ContentSeason));
        // Asked again, it sends nothing and reloads once more.
        sim->clearFault(QStringLiteral("ServiceAccount/list_purchased"));
        QVERIFY(!module.preorderContent(77, name, priceList));
        QCOMPARE(module.holdGate(77, Sdp::ContentSeason), quint64(0));
        QCOMPARE(sim->requestsFor(service).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 2, 10000);
        // Not listed: free again, never announced.
        QVERIFY(!module.isPurchaseBeingChecked(77, Sdp::ContentSeason));
        QVERIFY(events->purchases.isEmpty());
        sim->clearFault(service);
        QVERIFY(module.preorderContent(77, name, priceList));
        QCOMPARE(sim->requestsFor(service).size(), 2);
        QCOMPARE(events->purchases.size(), 1);
    }

    void cancelPreorder()
    {
        Sdp::PurchaseModule module(gateway, bus);
        QCOMPARE(Sdp::PurchaseModule::instance(), &module);
        module.records()->addRecord(Sdp::PurchaseRecord::Builder()
                                        .contentId(4)
                                        .contentType(Sdp::ContentMovie)
                                        .purchaseType(Sdp::PurchasePreorder)
                                        .build());
        routes->commandCodes.insert(QStringLiteral("Content/preorder"), 5);
        QVERIFY(!module.cancelContentPreorder(4, Sdp::ContentMovie));
        QVERIFY(module.records()->isContentPreordered(4));
        QVERIFY(events->purchases.isEmpty());
        routes->commandCodes.remove(QStringLiteral("Content/preorder"));
        QVERIFY(module.cancelContentPreorder(4, Sdp::ContentMovie));
        QVERIFY(!module.records()->isContentPreordered(4));
        QCOMPARE(events->purchases.first(), QVector<int>({1, 4, 1, 0}));
    }

    void firstPlay()
    {
        Sdp::PurchaseModule module(gateway, bus);
        Sdp::PurchaseRecord *rent = record(10, "VODPACKAGE", 1, 1800000000);
        rent->firstPlay = true;
        rent->packageId = 3;
        module.records()->addRecord(rent);
        Sdp::PurchaseRecord *own = record(11, "ESTVODPACKAGE", 1, 1800000000, true);
        own->firstPlay = true;
        module.records()->addRecord(own);

        OrvDataStorageItem owned;
        owned.insert("id", 11);
        module.registerFirstPlayIfNeeded(owned);
        QVERIFY(sim->requestsFor(QStringLiteral("Content/register_first_play")).isEmpty());

        OrvDataStorageItem episode;
        episode.insert("id", 99);
        episode.insertNoSqueeze("bundles", QList<int>{10, 12});
        routes->commandCodes.insert(QStringLiteral("Content/register_first_play"), 1);
        module.registerFirstPlayIfNeeded(episode);
        QVERIFY(rent->firstPlay);
        routes->commandCodes.remove(QStringLiteral("Content/register_first_play"));
        module.registerFirstPlayIfNeeded(episode);
        QVERIFY(!rent->firstPlay);
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("Content/register_first_play")).last().rawQuery),
                 QStringLiteral("contentId=10&packageId=3&serviceAccountNumber=100200300"));
    }

    void pushCommands()
    {
        Sdp::PurchaseModule module(gateway, bus);
        module.records()->addRecord(Sdp::PurchaseRecord::Builder()
                                        .contentId(6)
                                        .contentType(Sdp::ContentSeason)
                                        .purchaseType(Sdp::PurchasePreorder)
                                        .build());
        QSignalSpy reloaded(module.records(), &Sdp::PurchaseRecords::reloaded);
        client->push(QStringLiteral("command?commandType=Control&commandName=preorderedError&id=6&code=44&type=CONTENTBUNDLE"));
        QCOMPARE(events->purchases.first(), QVector<int>({2, 6, 2, 44}));
        QVERIFY(!module.records()->isContentPreordered(6));
        client->push(QStringLiteral("command?commandType=Control&commandName=preorderedError&id=x&type=MOVIE"));
        QCOMPARE(events->purchases.last(), QVector<int>({2, 0, 1, 0}));

        module.history()->reload();
        QVERIFY(!module.history()->isDirty());
        client->push(QStringLiteral("command?commandType=Control&commandName="
                                    "command?commandType=Control&commandName=purchasedVodSync"));
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, 10000);
        QVERIFY(module.history()->isDirty());
        client->push(QStringLiteral("command?commandType=Message&commandName=purchasedVodSync"));
        settle();
        QCOMPARE(reloaded.count(), 1);
    }

    void historyPages()
    {
        Sdp::PurchaseHistory history(client);
        QSignalSpy reloaded(&history, &Sdp::PurchaseHistory::reloaded);
        QSignalSpy more(&history, &Sdp::PurchaseHistory::moreFetched);
        QVERIFY(history.isDirty());
        history.reloadIfDirty();
        history.fetchMore(); // dropped: the first page is still loading
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, 10000);
        QCOMPARE(history.all().size(), 20);
        QCOMPARE(history.all().first().valueAsInt("su_id"), 19);
        history.fetchMore();
        QTRY_COMPARE_WITH_TIMEOUT(more.count(), 1, 10000);
        QCOMPARE(history.all().size(), 25);
        QCOMPARE(history.all().first().valueAsInt("su_id"), 24);
        // The third page is empty: once it is loaded, nothing more came.
        auto *loader = history.findChild<OrvDataStorageLoader *>();
        QVERIFY(loader);
        QSignalSpy loaded(loader, &OrvDataStorageLoader::dataLoaded);
        history.fetchMore();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 10000);
        QCOMPARE(sim->requestsFor(QStringLiteral("ServiceUsage/list_purchase")).size(), 3);
        QCOMPARE(more.count(), 1);
        QCOMPARE(sim->requestsFor(QStringLiteral("ServiceUsage/list_purchase")).last().item(QStringLiteral("page_num")),
                 QStringLiteral("2"));
        history.reloadIfDirty();
        QCOMPARE(sim->requestsFor(QStringLiteral("ServiceUsage/list_purchase")).size(), 3);
    }

    void emptyHistoryEmitsNothing()
    {
        routes->history.clear();
        Sdp::PurchaseHistory history(client);
        QSignalSpy reloaded(&history, &Sdp::PurchaseHistory::reloaded);
        QSignalSpy more(&history, &Sdp::PurchaseHistory::moreFetched);
        auto *loader = history.findChild<OrvDataStorageLoader *>();
        QVERIFY(loader);
        QSignalSpy loaded(loader, &OrvDataStorageLoader::dataLoaded);
        history.reload();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 10000);
        QCOMPARE(sim->requestsFor(QStringLiteral("ServiceUsage/list_purchase")).size(), 1);
        QCOMPARE(reloaded.count() + more.count(), 0);
    }

    void priceListsByPackage()
    {
        OrvDataStorageQueuedLoader vodLoader;
        gateway->setVodLoader(&vodLoader);
        Sdp::PriceListStorage storage(gateway);
        QSignalSpy finished(&vodLoader, &OrvDataStorageQueuedLoader::finished);
        client->discounts.insert(7, QStringLiteral("20"));
        storage.reload({Sdp::ServiceInfo{7, QStringLiteral("VODPACKAGE")}, Sdp::ServiceInfo{8, QStringLiteral("VODPACKAGE")}});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(storage.size(), 2);
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("ServiceSpec/list_rules_new")).first().rawQuery),
                 QStringLiteral("packageId=7&poId=12&locationId=77"));
        const Sdp::PriceList cheap = storage.priceList(1002);
        QCOMPARE(cheap.price(), 100);
        QCOMPARE(cheap.packageId(), 7);
        QCOMPARE(cheap.sourcePackageId(), 7);
        QCOMPARE(int(cheap.purchaseType()), int(Sdp::VodRent));
        QCOMPARE(storage.priceListsByPackages({7}).size(), 2);
        QCOMPARE(storage.priceListsByPackages({7}, {1}).size(), 1);
        QVERIFY(!storage.firstPriceListByPackages({99}).isValid());
        QVERIFY(!storage.priceList(5).isValid());

        storage.loadDiscountedPriceLists(
            {Sdp::ServiceInfo{7, QStringLiteral("VODPACKAGE")}, Sdp::ServiceInfo{8, QStringLiteral("VODPACKAGE")}});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        QCOMPARE(storage.size(), 3);
        QCOMPARE(storage.priceList(2001).packageId(), 20);
        QCOMPARE(storage.priceList(2001).sourcePackageId(), 7);

        client->ott = true;
        storage.reload({});
        QCOMPARE(storage.size(), 0);
        storage.reload({Sdp::ServiceInfo{20, QStringLiteral("FRANCHISEPACKAGE")}});
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 10000);
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("ServiceSpec/list_terminal_type_rules")).first().rawQuery),
                 QStringLiteral("terminalType=3&packageId=20&poId=12&locationId=77"));
        QCOMPARE(int(storage.priceList(2001).purchaseType()), int(Sdp::FranchiseRent));
    }

    void franchises()
    {
        OrvDataStorageQueuedLoader vodLoader;
        gateway->setVodLoader(&vodLoader);
        QSignalSpy finished(&vodLoader, &OrvDataStorageQueuedLoader::finished);
        Sdp::PurchaseModule purchases(gateway, bus);
        Sdp::FranchiseModule module(gateway, &purchases, bus);

        module.reload();
        settle();
        QVERIFY(sim->requestsFor(QStringLiteral("FranchisePackage/list_franchise")).isEmpty());
        QCOMPARE(module.count(), 0);
        QCOMPARE(module.priceLists()->size(), 0);

        client->matrix.insert(
            Sdp::PlatformClient::FranchisePackageType,
            {Sdp::ServiceInfo{20, QStringLiteral("FRANCHISEPACKAGE")}, Sdp::ServiceInfo{21, QStringLiteral("FRANCHISEPACKAGE")}});
        module.reload();
        QTRY_COMPARE_WITH_TIMEOUT(module.count(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        const Sdp::FranchisePtr first = module.firstFranchiseForMovie(7);
        QVERIFY(first);
        QCOMPARE(first->id, 1);
        QVERIFY(!module.franchise(3));
        QCOMPARE(module.firstPriceListFor(*first).id(), 2001);

        // Unknown price list: nothing goes out.
        QVERIFY(!module.purchaseFranchise(*first, 4242, 5));
        QVERIFY(sim->requestsFor(QStringLiteral("Franchise/purchase_no_content")).isEmpty());
        // Nor while another purchase holds the gate.
        const quint64 held = purchases.holdGate(9, Sdp::ContentMovie);
        QVERIFY(!module.purchaseFranchise(*first, 2001, 5));
        purchases.releaseGate(held);
        QVERIFY(sim->requestsFor(QStringLiteral("Franchise/purchase_no_content")).isEmpty());

        routes->commandCodes.insert(QStringLiteral("Franchise/purchase_no_content"), 9);
        QVERIFY(!module.purchaseFranchise(*first, 2001, 5));
        QVERIFY(events->franchises.isEmpty());
        routes->commandCodes.remove(QStringLiteral("Franchise/purchase_no_content"));
        purchases.history()->reload();
        QVERIFY(module.purchaseFranchise(*first, 2001, 5));
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("Franchise/purchase_no_content")).last().rawQuery),
                 QStringLiteral("contentId=1&dsc=Saga%20one&contentUsageRuleId=31&contentPackageId=20&profileId=5"
                                "&serviceAccountNumber=100200300&serialNumber=SN1"));
        QCOMPARE(events->franchises, QList<int>({1}));
        QVERIFY(purchases.records()->isContentPurchased(1));
        QCOMPARE(purchases.records()->recordsForContent(1).first()->contentType(), Sdp::ContentFranchise);
        // A week from the record's own start, stamped by the frozen clock.
        const Sdp::PurchaseRecordPtr bought = purchases.records()->recordsForContent(1).first();
        QCOMPARE(bought->stop_date - bought->start_date, 604800u);
        QCOMPARE(bought->start_date, 1700000000u);
        QVERIFY(purchases.history()->isDirty());

        // A reload (a push may cause one) keeps handed-out franchises alive.
        module.reload();
        QCOMPARE(module.count(), 0);
        QCOMPARE(first->name, QStringLiteral("Saga one"));
        QTRY_COMPARE_WITH_TIMEOUT(module.count(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    }
};

QTEST_GUILESS_MAIN(tst_SdpPurchases)
#include "tst_sdppurchases.moc"
