// The VOD catalogue beside the program's VOD module on the simulator's
// catalogue: its loads inside the module's, the shelves after loads and
// deltas, the opened folder and the subscriptions rule.

#include "app/core/applicationservices.h"
#include "core/orvconfig.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "orvzuwiring.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpaccount.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpbookmarkedmovies.h"
#include "vod/sdpmoviefolders.h"
#include "vod/sdpmovieroulette.h"
#include "vod/sdpvodmoviefolderfilter.h"
#include "vod/sdpvodmoviesorting.h"
#include "vodmodulerig.h"
#include "vodscreens/vodcatalog.h"

#include <QtCore/QBuffer>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

namespace {

class PremiereRecorder : public vesk::IDomainEventSubscriber
{
public:
    PremiereRecorder() { vesk::DomainEventBus::instance()->subscribe(OrvSDPModuleEvent::VodModuleEvent, this); }
    ~PremiereRecorder() override { vesk::DomainEventBus::instance()->unsubscribe(this); }
    void handleDomainEvent(vesk::DomainEvent *event) override
    {
        if (event->type() != OrvSDPVodModuleEvent::AwaitedPremieresReleased)
            return;
        QList<int> ids;
        for (const OrvDataStorageItem &row : static_cast<OrvSDPModuleEvent *>(event)->items())
            ids << row.valueAsInt("id", -1);
        released << ids;
    }
    QList<QList<int>> released;
};

QList<int> catalogIds(const QList<OrvDataStorageItem> &rows)
{
    QList<int> ids;
    for (const OrvDataStorageItem &row : rows)
        ids << row.valueAsInt("id", -1);
    return ids;
}

// A folder row as the lists make them.
OrvDataStorageItem folderRow(int id, const QList<int> &childIds)
{
    OrvDataStorageItem row = Sdp::Vod::MovieFolderFilter::fakeMovieFromFolder(nullptr);
    row.insertNoSqueeze("id", QVariant(id));
    if (!childIds.isEmpty())
        row.insertNoSqueeze("childIds", childIds);
    return row;
}

void runTotalReload(OrvSDPVodModule *module, int *folderIdAtEnd, const OrvDataStorageItem &movie, Zu::Vod::VodCatalog *catalog)
{
    QSignalSpy updated(module, &OrvSDPVodModule::dataUpdated);
    const QMetaObject::Connection watch = QObject::connect(module, &OrvSDPVodModule::dataUpdated, [=] {
        if (*folderIdAtEnd == -2)
            *folderIdAtEnd = catalog->movieFolders()->folderIdForMovie(movie);
    });
    QObject *d = module->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(d && QMetaObject::invokeMethod(d, "startTotalReloading"));
    QVERIFY(!updated.isEmpty() || updated.wait(30000));
    QObject::disconnect(watch);
}

} // namespace

class tst_VodCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
    }

    // The program's own VOD module, as start-up wires it, loads the
    // simulator's catalogue with the folders inside its initial load.
    void programModuleLoadsTheFolders()
    {
        VodModuleRig rig;
        QVERIFY(rig.start(SdpVodRoutes::Shape(), false));
        QCOMPARE(OrvSDP::instance(), rig.client.get());
        Zu::installServices();
        const auto uninstall = qScopeGuard([] { Zu::uninstallServices(); });
        OrvSDPVodModule *module = Zu::ApplicationServices::instance()->vodModule();
        QVERIFY(module && module != rig.module.get());
        auto *catalog = dynamic_cast<Zu::Vod::VodCatalog *>(Zu::ApplicationServices::instance()->vodCatalog());
        QVERIFY(catalog);
        QCOMPARE(module->callback(), static_cast<Sdp::Vod::IVodModuleCallback *>(catalog));

        OrvDataStorageItem movie;
        movie.insert("id", 1004);
        int folderAtFinish = -2;
        connect(module, &OrvSDPServiceModule::initialLoadFinished, this,
                [&] { folderAtFinish = catalog->movieFolders()->folderIdForMovie(movie); });
        module->setMovieStorageSizeLimit(20000);
        module->setEnabled(true);
        QSignalSpy finished(module, &OrvSDPServiceModule::initialLoadFinished);
        module->initialLoad();
        QVERIFY(!finished.isEmpty() || finished.wait(30000));
        QCOMPARE(folderAtFinish, 8);
    }

    // Both loads of the module carry the folders; bookmarks and roulette
    // follow each movie load, also when the folders fail.
    void loadsCarryTheFolders_data()
    {
        QTest::addColumn<bool>("foldersFail");
        QTest::addColumn<bool>("excludedGenre");
        QTest::newRow("folders, excluded genre") << false << true;
        QTest::newRow("folders fail, no excluded genre") << true << false;
    }
    void loadsCarryTheFolders()
    {
        QFETCH(bool, foldersFail);
        QFETCH(bool, excludedGenre);
        VodModuleRig rig;
        QVERIFY(rig.start());
        rig.registry.persistent.insert(QStringLiteral("HoldContent"), QStringLiteral("1006,1001,999999,"));
        if (excludedGenre) {
            const QByteArray third = "<GenreDictionary_ID>3</GenreDictionary_ID>";
            QVERIFY(rig.routes.genres.contains(third));
            rig.routes.genres.replace(third, third + "<GenreDictionary_externalId>VSE_PRO_VERLANTSKOE_TV</GenreDictionary_externalId>");
        }
        if (foldersFail)
            rig.routes.setFault(QStringLiteral("folders"), SdpSimulator::HttpError);

        auto catalog = std::make_unique<Zu::Vod::VodCatalog>(rig.client.get(), rig.module.get());
        rig.module->setCallback(catalog.get());
        QCOMPARE(rig.module->callback(), static_cast<Sdp::Vod::IVodModuleCallback *>(catalog.get()));
        QCOMPARE(Sdp::Vod::MovieFolderFilter::movieFolders(), catalog->movieFolders());
        QCOMPARE(Sdp::Vod::MovieSorting::movieFolders(), catalog->movieFolders());
        QCOMPARE(catalog->assetTypeStorage(), rig.module->assetTypeStorage());

        int folderAtFinish = -2;
        OrvDataStorageItem shared;
        shared.insert("id", 1000);
        connect(rig.module.get(), &OrvSDPServiceModule::initialLoadFinished, this,
                [&] { folderAtFinish = catalog->movieFolders()->folderIdForMovie(shared); });
        QVERIFY(rig.load());
        QVERIFY(rig.services().contains(QStringLiteral("MovieFolder/list_movie_folders")));
        // The later of the two folders holding the movie.
        QCOMPARE(folderAtFinish, foldersFail ? -1 : 8);
        QCOMPARE(catalogIds(catalog->bookmarkedMovies()), (QList<int>{1006, 1001}));
        QCOMPARE(catalogIds(catalog->bookmarks()->movies()), (QList<int>{1006, 1001}));
        // Movie 1002 is of genre 3, movie 1004 of genre 1.
        const OrvDataStorageItem ofGenre3 = rig.module->movie(OrvId(1002));
        QVERIFY(ofGenre3.valueAsIntVector("genres").contains(3));
        QCOMPARE(catalog->movieRoulette()->filterByGenres(ofGenre3), !excludedGenre);
        QVERIFY(catalog->movieRoulette()->filterByGenres(rig.module->movie(OrvId(1004))));

        // The total reload brings the operator's new folders before it ends.
        rig.routes.clearFaults();
        rig.routes.folders += "<folder><id>9</id><name>Folder 3</name><childMovies><id>1007</id></childMovies></folder>";
        int folderAtEnd = -2;
        runTotalReload(rig.module.get(), &folderAtEnd, rig.module->movie(OrvId(1007)), catalog.get());
        QCOMPARE(folderAtEnd, 9);

        catalog.reset();
        QVERIFY(!rig.module->callback());
        QVERIFY(!Sdp::Vod::MovieFolderFilter::movieFolders());
        QVERIFY(!Sdp::Vod::MovieSorting::movieFolders());
    }

    // Awaited premieres: the ones released while the program was off,
    // found by the check after the first screen or by an earlier delta,
    // then one released by a delta, each announced once. A delta inside the
    // first load saves nothing over the last run's list.
    void premieresAnnouncedOnce_data()
    {
        QTest::addColumn<bool>("deltaFirst");
        QTest::newRow("check after the first screen") << false;
        QTest::newRow("delta before the check") << true;
    }
    void premieresAnnouncedOnce()
    {
        QFETCH(bool, deltaFirst);
        VodModuleRig rig;
        QVERIFY(rig.start());
        rig.registry.persistent.insert(QStringLiteral("HoldContent"), QStringLiteral("1006,1001,"));
        rig.registry.persistent.insert(QStringLiteral("BookmarkedUnreleasedMovies"), QStringLiteral("1001,"));
        Zu::Vod::VodCatalog catalog(rig.client.get(), rig.module.get());
        rig.module->setCallback(&catalog);
        QVERIFY(rig.load());
        QVERIFY(rig.module->movie(OrvId(1006)).valueAsBool("skoro"));
        QCOMPARE(rig.registry.persistent.value(QStringLiteral("BookmarkedUnreleasedMovies")).toString(), QStringLiteral("1001,"));

        PremiereRecorder recorder;
        if (deltaFirst)
            rig.module->processMovieDelta(OrvDeltaInfo());
        else
            catalog.checkIfExpectedMovieReleasedWhileAppWasOff();
        QCOMPARE(recorder.released, (QList<QList<int>>{{1001}}));
        QCOMPARE(rig.registry.persistent.value(QStringLiteral("BookmarkedUnreleasedMovies")).toString(), QStringLiteral("1006,"));
        if (deltaFirst)
            catalog.checkIfExpectedMovieReleasedWhileAppWasOff();
        else
            rig.module->processMovieDelta(OrvDeltaInfo());
        QCOMPARE(recorder.released.size(), 1);

        QVERIFY(rig.module->movieStorage()->dataStorage()->update(1006, "skoro", QVariant(false)));
        rig.module->processMovieDelta(OrvDeltaInfo());
        QCOMPARE(recorder.released, (QList<QList<int>>{{1001}, {1006}}));
        rig.module->processMovieDelta(OrvDeltaInfo());
        catalog.checkIfExpectedMovieReleasedWhileAppWasOff();
        QCOMPARE(recorder.released.size(), 2);
    }

    // One table of the opened folder over the loaded movies: 1001 and
    // 1007 are numbered 1, 1002 and 1003 both 2, 1004 is 3.
    void openedFolder_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QList<int>>("childIds");
        QTest::addColumn<QList<int>>("movies");
        QTest::addColumn<bool>("saved");
        QTest::newRow("none open") << false << QList<int>{} << QList<int>{} << false;
        QTest::newRow("empty folder") << true << QList<int>{} << QList<int>{} << false;
        QTest::newRow("sorted, equal numbers kept, absent dropped")
            << true << QList<int>{1003, 1004, 999999, 1002, 1001} << QList<int>{1001, 1003, 1002, 1004} << true;
        QTest::newRow("one movie") << true << QList<int>{1007} << QList<int>{1007} << true;
    }
    void openedFolder()
    {
        QFETCH(bool, open);
        QFETCH(QList<int>, childIds);
        QFETCH(QList<int>, movies);
        QFETCH(bool, saved);
        VodModuleRig rig;
        QVERIFY(rig.start());
        const QList<QPair<int, int>> numbers = {{1004, 3}, {1001, 1}, {1002, 2}, {1003, 2}, {1007, 1}};
        for (const auto &number : numbers)
            rig.routes.movies[number.first].fields["orderNumber"] = QByteArray::number(number.second);
        Zu::Vod::VodCatalog catalog(rig.client.get(), rig.module.get());
        rig.module->setCallback(&catalog);
        QVERIFY(rig.load());

        // The list the user opened the folder from.
        QList<OrvDataStorageItem> list = {rig.module->movie(OrvId(1006)), folderRow(7, childIds)};
        if (open)
            catalog.openFolder(list.at(1));
        QCOMPARE(catalog.inOpenedFolder(), open);
        QCOMPARE(catalog.openedFolderId(), open ? 7 : 0);
        QCOMPARE(catalog.openedFolderContains(1004), childIds.contains(1004));

        QCOMPARE(catalogIds(catalog.moviesFromOpenedFolder()), movies);
        QCOMPARE(list.at(1).valueAsBool("sortedByNumber"), saved);
        if (saved) {
            QCOMPARE(list.at(1).valueAsIntVector("childIds"), movies);
            QVERIFY(!catalog.openedFolderContains(999999));
            // Sorted once: a later number does not move the saved order.
            QVERIFY(rig.module->movieStorage()->dataStorage()->update(movies.first(), "orderNumber", QVariant(99)));
            QCOMPARE(catalogIds(catalog.moviesFromOpenedFolder()), movies);
        } else {
            QVERIFY(!list.at(1).contains("sortedByNumber"));
        }

        // A requery without the folder keeps it; one with it gives the
        // fresh row; with none open nothing opens.
        catalog.updateOpenedFolderIfNeeded({rig.module->movie(OrvId(1006)), folderRow(8, {1006})});
        QCOMPARE(catalog.openedFolderId(), open ? 7 : 0);
        const OrvDataStorageItem fresh = folderRow(7, {1004});
        catalog.updateOpenedFolderIfNeeded({folderRow(8, {1006}), fresh});
        QCOMPARE(catalog.inOpenedFolder(), open);
        QCOMPARE(catalogIds(catalog.moviesFromOpenedFolder()), open ? QList<int>{1004} : QList<int>{});
        if (open)
            QVERIFY(fresh.valueAsBool("sortedByNumber"));

        catalog.closeOpenedFolder();
        QVERIFY(!catalog.inOpenedFolder());
        QCOMPARE(catalog.openedFolderId(), 0);
        QVERIFY(catalog.moviesFromOpenedFolder().isEmpty());
    }

    void subscriptions_data()
    {
        QTest::addColumn<bool>("forceHide");
        QTest::addColumn<bool>("hotel");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("financialAccount");
        QTest::addColumn<bool>("ifNoOss");
        QTest::addColumn<bool>("available");
        QTest::newRow("force-hidden on a set-top box") << true << false << 1 << true << true << false;
        QTest::newRow("hotel on a set-top box") << false << true << 1 << true << true << false;
        QTest::newRow("hotel over the top") << false << true << 2 << false << true << false;
        QTest::newRow("set-top box, switch off") << false << false << 1 << false << false << true;
        QTest::newRow("over the top, financial account") << false << false << 2 << true << false << true;
        QTest::newRow("over the top, switch on") << false << false << 2 << false << true << true;
        QTest::newRow("over the top, switch off") << false << false << 2 << false << false << false;
    }
    void subscriptions()
    {
        QFETCH(bool, forceHide);
        QFETCH(bool, hotel);
        QFETCH(int, deviceType);
        QFETCH(bool, financialAccount);
        QFETCH(bool, ifNoOss);
        QFETCH(bool, available);
        VodModuleRig rig;
        QVERIFY(rig.start());
        Zu::Vod::VodCatalog catalog(rig.client.get(), rig.module.get());
        // The defaults: shown unless something forbids it.
        rig.client->setDeviceType(2);
        rig.client->account().isOss = false;
        QVERIFY(catalog.isSubscriptionsAvailable());

        OrvSDPAccount &account = rig.client->account();
        if (hotel)
            account.accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        account.isOss = financialAccount;
        rig.client->setDeviceType(deviceType);
        catalog.setForceHideSubscriptions(forceHide);
        catalog.setSubscriptionsAvailableIfNoOss(ifNoOss);
        QCOMPARE(catalog.isSubscriptionsAvailable(), available);
    }
};

QTEST_MAIN(tst_VodCatalog)
#include "tst_vodcatalog.moc"
