// The VOD module over the simulator's catalogue: the staged initial load,
// trimming, service changes, deltas, failed answers, and the catalogue
// queries.

#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "platform/typed/sdppriceliststorage.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "platform/typed/sdppurchasemodule.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvserialhierarchy.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "vodmodulerig.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

#include <algorithm>

namespace {

QSet<int> idsOf(const QList<OrvDataStorageItem> &rows)
{
    QSet<int> ids;
    for (const OrvDataStorageItem &row : rows)
        ids.insert(row.valueAsInt("id", 0));
    return ids;
}

int indexOfService(const QStringList &services, const QString &name, int from = 0)
{
    for (int i = from; i < services.size(); ++i) {
        if (services.at(i).contains(name))
            return i;
    }
    return -1;
}

// Hands a delta to the module the way the task manager does.
void deliverDelta(OrvSDPVodModule *module, const OrvDeltaInfo &delta, OrvDataStorage *storage = nullptr)
{
    QObject *d = module->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(d && d->metaObject()->indexOfSlot("taskFinished(OrvDataStorage*,OrvDeltaInfo)") >= 0);
    QVERIFY(QMetaObject::invokeMethod(d, "taskFinished", Q_ARG(OrvDataStorage *, storage ? storage : module->movieStorage()->dataStorage()),
                                      Q_ARG(OrvDeltaInfo, delta)));
}

int episodeRows(const SdpVodRoutes &routes)
{
    int count = 0;
    for (const SdpVodRoutes::Row &row : routes.movies)
        count += row.vectors.contains("bundles") ? 1 : 0;
    return count;
}

int episodesIn(OrvSDPVodModule *module)
{
    int count = 0;
    for (auto it = module->movieStorage()->constBegin(); it != module->movieStorage()->constEnd(); ++it)
        count += it->contains("bundles") ? 1 : 0;
    return count;
}

} // namespace

class tst_OrvSDPVodModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo"); }

    void initialLoadRunsTheStagesInOrder();
    void disabledModuleFinishesAtOnce();
    void sizeLimitTrimsTheOldest_data();
    void sizeLimitTrimsTheOldest();
    void serviceChangeMidLoadWaitsForTheQueue();
    void serviceControllerEvents();
    void deltas_data();
    void deltas();
    void failedAnswersKeepTheEpisodes_data();
    void failedAnswersKeepTheEpisodes();
    void categories_data();
    void categories();
    void genreQueries();
};

void tst_OrvSDPVodModule::initialLoadRunsTheStagesInOrder()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    int finishedCount = 0;
    int groupsAtFinish = -1;
    QStringList callsAtFinish;
    connect(rig.module.get(), &OrvSDPServiceModule::initialLoadFinished, this, [&] {
        ++finishedCount;
        groupsAtFinish = rig.module->groups().size();
        callsAtFinish = rig.callback.calls;
    });
    QSignalSpy updated(rig.module.get(), &OrvSDPVodModule::dataUpdated);
    QVERIFY(!rig.module->isReady());
    QVERIFY(rig.module->movies(Orv::MovieFilter()).isEmpty());
    QVERIFY(rig.load());
    QVERIFY(rig.module->isReady());

    // Stage 1: the content in one queue, genres first, recommendations and
    // old purchases last; stage 8: the showcases and video servers.
    const QStringList services = rig.services();
    const int genres = indexOfService(services, QStringLiteral("GenreDictionary/list"));
    const int serialGenres = indexOfService(services, QStringLiteral("ContentBundleGenre/list"));
    const int films1 = indexOfService(services, QStringLiteral("list_movies"));
    const int films2 = indexOfService(services, QStringLiteral("list_movies"), films1 + 1);
    const int rules = indexOfService(services, QStringLiteral("ServiceSpec/list_rules_new"));
    const int seasons = indexOfService(services, QStringLiteral("list_bundles"));
    const int serials = indexOfService(services, QStringLiteral("SeriesPackage/list_series"));
    const int recommender = indexOfService(services, QStringLiteral("Recommender/get_vod_by_profile"));
    const int showcases = indexOfService(services, QStringLiteral("Showcase/list"));
    const int servers = indexOfService(services, QStringLiteral("getVsByPckgForAllProtocols"));
    QVERIFY2(genres >= 0 && genres < serialGenres && serialGenres < films1 && films1 < films2 && films2 < rules
                 && rules < seasons && seasons < serials && serials < recommender && recommender < showcases,
             qPrintable(services.join(QLatin1Char(' '))));
    QVERIFY(servers > recommender);
    // The recommender hears the account and the profile as encoded values.
    const SdpSimulator::Request recommendation = rig.sim.requestsFor(QStringLiteral("Recommender/get_vod_by_profile")).value(0);
    QCOMPARE(recommendation.item(QStringLiteral("profileId")), QStringLiteral("5"));
    QCOMPARE(recommendation.item(QStringLiteral("serviceAccount")), QStringLiteral("100200300"));

    // One finish, after the stage-8 wait: the groups had arrived.
    QCOMPARE(finishedCount, 1);
    QCOMPARE(groupsAtFinish, 2);
    QCOMPARE(callsAtFinish, QStringList({QStringLiteral("initial"), QStringLiteral("update")}));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toString(), OrvSDPVodModule::AllCategoryID);
    QCOMPARE(rig.module->seasonStorage()->size(), rig.routes.seasons.size());
    QCOMPARE(rig.module->serialStorage()->size(), rig.routes.serials.size());
    QVERIFY(rig.module->movieStorage()->moviesCount() > 0);
    QCOMPARE(rig.module->genreStorage()->count(), 4 + 2 + 1);
    QCOMPARE(rig.module->serialGenreStorage()->count(), 2);
    QVERIFY(rig.module->priceLists()->size() > 0);
}

void tst_OrvSDPVodModule::disabledModuleFinishesAtOnce()
{
    VodModuleRig rig;
    QVERIFY(rig.start(SdpVodRoutes::Shape(), false));
    QSignalSpy finished(rig.module.get(), &OrvSDPServiceModule::initialLoadFinished);
    QSignalSpy updated(rig.module.get(), &OrvSDPVodModule::dataUpdated);
    QVERIFY(rig.module->initialLoad());
    QCOMPARE(finished.count(), 1);
    QVERIFY(rig.module->isReady());
    QTest::qWait(0);
    QCOMPARE(updated.count(), 0);
    QVERIFY(rig.callback.calls.isEmpty());
    QVERIFY(rig.services().isEmpty());
}

void tst_OrvSDPVodModule::sizeLimitTrimsTheOldest_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("0") << 0;
    QTest::newRow("100 of 150") << 100;
    QTest::newRow("20000") << 20000;
}

void tst_OrvSDPVodModule::sizeLimitTrimsTheOldest()
{
    QFETCH(int, limit);
    SdpVodRoutes::Shape shape;
    shape.packages = 1;
    shape.moviesPerPackage = 150;
    shape.serialsPerPackage = 0;

    // What the default filter lists when nothing is trimmed.
    VodModuleRig full;
    QVERIFY(full.start(shape));
    QVERIFY(full.load());
    Orv::MovieFilter byStart;
    byStart.sortOrder = Sdp::Vod::SortByStartDate;
    const QList<OrvDataStorageItem> all = full.module->movieStorage()->movies(byStart);
    QVERIFY(all.size() > 100);

    VodModuleRig rig;
    QVERIFY(rig.start(shape));
    rig.module->setMovieStorageSizeLimit(limit);
    QVERIFY(rig.load());
    const QList<OrvDataStorageItem> kept = rig.module->movieStorage()->movies(byStart);
    QCOMPARE(kept.size(), qMin(limit, int(all.size())));
    // The newest by start date stay.
    QCOMPARE(idsOf(kept), idsOf(all.mid(0, kept.size())));
    // Rows the default filter leaves out are never trimmed.
    QCOMPARE(rig.module->movieStorage()->moviesCount() - kept.size(), full.module->movieStorage()->moviesCount() - int(all.size()));
}

void tst_OrvSDPVodModule::serviceChangeMidLoadWaitsForTheQueue()
{
    SdpVodRoutes::Shape shape;
    shape.packages = 2;
    VodModuleRig rig;
    QVERIFY(rig.start(shape));
    rig.listPackages(1);
    QStringList order;
    connect(&rig.sim, &SdpSimulator::requestReceived, this, [&](const SdpSimulator::Request &request) {
        if (request.service.contains(QLatin1String("list_movies")))
            order << QStringLiteral("films %1").arg(request.item(QStringLiteral("packageId")));
    });
    bool changed = false;
    connect(rig.module->loader(), &OrvDataStorageQueuedLoader::loadFinished, this, [&](OrvDataStorage *storage, bool) {
        if (changed || storage != rig.module->movieStorage()->dataStorage())
            return;
        // The second package arrives while the first load's queue runs.
        changed = true;
        rig.addPackage(2);
        Q_EMIT rig.factory.services->servicesChanged();
    });
    connect(rig.module.get(), &OrvSDPVodModule::dataUpdated, this, [&] { order << QStringLiteral("updated"); });
    QVERIFY(rig.load());
    QTRY_VERIFY_WITH_TIMEOUT(order.count(QStringLiteral("updated")) == 2, 20000);
    QCOMPARE(order.mid(0, 2), QStringList({QStringLiteral("films 1"), QStringLiteral("films 2")}));
    QVERIFY(order.indexOf(QStringLiteral("updated")) > order.indexOf(QStringLiteral("films 2")));
    for (int id : rig.routes.packageMovies.value(2)) {
        if (!rig.routes.movies.value(id).vectors.contains("bundles") && rig.routes.movies.value(id).fields.value("eDate").toLongLong() > VodModuleRig::nowSeconds()) {
            QVERIFY2(rig.module->isMovieExists(id), qPrintable(QString::number(id)));
            break;
        }
    }
}

void tst_OrvSDPVodModule::serviceControllerEvents()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.load());
    QSignalSpy updated(rig.module.get(), &OrvSDPVodModule::dataUpdated);
    Q_EMIT rig.factory.services->changeEvent(OrvSDPServiceControllerEvent(2));
    QTest::qWait(0);
    QCOMPARE(updated.count(), 0);
    Q_EMIT rig.factory.services->changeEvent(OrvSDPServiceControllerEvent(3));
    QTRY_COMPARE(updated.count(), 1);
}

void tst_OrvSDPVodModule::deltas_data()
{
    QTest::addColumn<QList<int>>("updatedIds");
    QTest::addColumn<QList<int>>("deletedIds");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<bool>("otherStorage");
    QTest::addColumn<bool>("emitted");
    QTest::newRow("empty") << QList<int>() << QList<int>() << false << false << false;
    QTest::newRow("updated only") << QList<int>{1001} << QList<int>() << false << false << true;
    QTest::newRow("reload flag") << QList<int>() << QList<int>() << true << false << true;
    QTest::newRow("deleted, one held") << QList<int>() << QList<int>{1001, 1003} << false << false << true;
    QTest::newRow("other storage") << QList<int>{1001} << QList<int>{1001} << false << true << false;
}

void tst_OrvSDPVodModule::deltas()
{
    QFETCH(QList<int>, updatedIds);
    QFETCH(QList<int>, deletedIds);
    QFETCH(bool, reload);
    QFETCH(bool, otherStorage);
    QFETCH(bool, emitted);
    VodModuleRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.load());
    QVERIFY(rig.module->isMovieExists(1001));
    QVERIFY(rig.module->isMovieExists(1003));
    // 1001 is held: an episode-free movie is held by a purchase hold.
    rig.module->contentHolder()->addMovieOnHold(1001);
    const int before = rig.module->movieStorage()->moviesCount();

    QSignalSpy delta(rig.module.get(), &OrvSDPVodModule::deltaLoaded);
    QSignalSpy updated(rig.module.get(), &OrvSDPVodModule::dataUpdated);
    OrvDeltaInfo info;
    info.updatedIds = updatedIds;
    info.deletedIds = deletedIds;
    info.reloadRequested = reload;
    OrvDataStorage other;
    deliverDelta(rig.module.get(), info, otherStorage ? &other : nullptr);
    QCOMPARE(delta.count(), emitted ? 1 : 0);
    QCOMPARE(updated.count(), 0);
    QVERIFY(rig.module->isMovieExists(1001));
    QCOMPARE(rig.module->isMovieExists(1003), !deletedIds.contains(1003) || !emitted);
    QCOMPARE(rig.module->movieStorage()->moviesCount(), before - (emitted && deletedIds.contains(1003) ? 1 : 0));
    if (emitted)
        QCOMPARE(rig.callback.calls.count(QStringLiteral("update")), 2);
}

void tst_OrvSDPVodModule::failedAnswersKeepTheEpisodes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("totalReload");
    QTest::newRow("seasons, initial load") << QStringLiteral("cb:1") << false;
    QTest::newRow("serials, initial load") << QStringLiteral("series:1") << false;
    QTest::newRow("movies, initial load") << QStringLiteral("films:1") << false;
    QTest::newRow("seasons, total reload") << QStringLiteral("cb:1") << true;
    QTest::newRow("serials, total reload") << QStringLiteral("series:2") << true;
}

void tst_OrvSDPVodModule::failedAnswersKeepTheEpisodes()
{
    QFETCH(QString, fault);
    QFETCH(bool, totalReload);
    VodModuleRig rig;
    QVERIFY(rig.start());
    if (!totalReload)
        rig.routes.setFault(fault, SdpSimulator::MissingCode);
    QVERIFY(rig.load());
    const int episodes = episodeRows(rig.routes);
    QVERIFY(episodes > 0);
    if (!totalReload) {
        // What the failed answer would have filled is missing; everything
        // else stays for the next pass: no season loses its episodes, no
        // season goes for lack of them.
        if (fault.startsWith(QLatin1String("films"))) {
            QCOMPARE(rig.module->seasonStorage()->size(), rig.routes.seasons.size());
            QVERIFY(episodesIn(rig.module.get()) < episodes);
        } else {
            QCOMPARE(episodesIn(rig.module.get()), episodes);
        }
        return;
    }
    const int seasons = rig.module->seasonStorage()->size();
    const int serials = rig.module->serialStorage()->size();
    QCOMPARE(episodesIn(rig.module.get()), episodes);
    rig.routes.setFault(fault, SdpSimulator::MissingCode);
    QSignalSpy updated(rig.module.get(), &OrvSDPVodModule::dataUpdated);
    QObject *d = rig.module->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(QMetaObject::invokeMethod(d, "startTotalReloading"));
    QVERIFY(updated.wait(20000));
    QCOMPARE(rig.module->seasonStorage()->size(), seasons);
    QCOMPARE(rig.module->serialStorage()->size(), serials);
    QCOMPARE(episodesIn(rig.module.get()), episodes);
}

void tst_OrvSDPVodModule::categories_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("erotic");
    QTest::newRow("all") << OrvSDPVodModule::AllCategoryID << 2;
    QTest::newRow("all, erotic only") << OrvSDPVodModule::AllCategoryID << 1;
    QTest::newRow("new") << OrvSDPVodModule::NewCategoryID << 2;
    QTest::newRow("top") << OrvSDPVodModule::TopCategoryID << 2;
    QTest::newRow("expected") << OrvSDPVodModule::ExpectedCategoryID << 2;
    QTest::newRow("last chance") << OrvSDPVodModule::LastChanceCategoryID << 2;
    QTest::newRow("serials") << OrvSDPVodModule::SerialCategoryID << 2;
    QTest::newRow("new seasons") << OrvSDPVodModule::NewSeasonsCategoryID << 2;
    QTest::newRow("promoted") << OrvSDPVodModule::PromotedCategoryID << 2;
    QTest::newRow("tutorials") << OrvSDPVodModule::TutorialCategoryID << 2;
    QTest::newRow("genre") << QStringLiteral("3") << 2;
    QTest::newRow("no category") << OrvSDPVodModule::NoCategoryID << 2;
    QTest::newRow("hold") << OrvSDPVodModule::HoldCategoryID << 2;
}

void tst_OrvSDPVodModule::categories()
{
    QFETCH(QString, category);
    QFETCH(int, erotic);
    VodModuleRig rig;
    QVERIFY(rig.start());
    rig.module->setTopRatedCount(5);
    Orv::MovieFilter filter;
    filter.categoryId = category;
    filter.erotic = erotic;
    QVERIFY(rig.module->movies(filter).isEmpty());
    QVERIFY(rig.load());
    const QList<OrvDataStorageItem> rows = rig.module->movies(filter);

    OrvSdpMovieStorage *storage = rig.module->movieStorage();
    const int maxOrder = rig.factory.engine->maxAccessLevelOrderOfCurrentProfile();
    Orv::MovieFilter plain;
    plain.bundleSwitch = 0;
    plain.accessLevelLimit = maxOrder;
    if (category == OrvSDPVodModule::AllCategoryID) {
        Orv::MovieFilter expected = plain;
        expected.accessLevelLimit = -1;
        expected.erotic = erotic;
        QCOMPARE(idsOf(rows), idsOf(erotic == 1 ? storage->movies(expected) : storage->moviesFilteredByAL(expected)));
        for (const OrvDataStorageItem &row : rows) {
            QVERIFY(!row.contains("bundles") || row.valueAsBool("showAsVod", false));
            if (erotic == 1)
                QVERIFY(row.valueAsBool("isErotic", false));
        }
        QVERIFY(!rows.isEmpty());
    } else if (category == OrvSDPVodModule::TopCategoryID) {
        QCOMPARE(rows.size(), 5);
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(rows.at(i - 1).valueAsFloat("rating", 0) >= rows.at(i).valueAsFloat("rating", 0));
    } else if (category == OrvSDPVodModule::ExpectedCategoryID) {
        QVERIFY(!rows.isEmpty());
        for (const OrvDataStorageItem &row : rows)
            QCOMPARE(row.valueAsInt("skoro", 0), 1);
    } else if (category == OrvSDPVodModule::SerialCategoryID) {
        QCOMPARE(idsOf(rows), idsOf(rig.module->serialStorage()->allVisibleSerials()));
        QVERIFY(!rows.isEmpty());
    } else if (category == OrvSDPVodModule::NewSeasonsCategoryID) {
        QCOMPARE(idsOf(rows), idsOf(rig.module->seasonStorage()->newSeasons()));
    } else if (category == OrvSDPVodModule::PromotedCategoryID) {
        QVERIFY(!rows.isEmpty());
        for (const OrvDataStorageItem &row : rows) {
            QCOMPARE(row.valueAsInt("ir", 0), 1);
            QVERIFY(!row.valueAsBool("isErotic", false));
        }
    } else if (category == OrvSDPVodModule::TutorialCategoryID) {
        Orv::MovieFilter genre = plain;
        genre.categoryId = QStringLiteral("2");
        QCOMPARE(idsOf(rows), idsOf(storage->movies(genre)));
        QVERIFY(!rows.isEmpty());
    } else if (category == OrvSDPVodModule::NewCategoryID || category == OrvSDPVodModule::LastChanceCategoryID) {
        Orv::MovieFilter copy;
        copy.accessLevelLimit = maxOrder;
        QCOMPARE(idsOf(rows), idsOf(category == OrvSDPVodModule::NewCategoryID ? storage->newMovies(copy) : storage->lastChanceMovies(copy)));
    } else {
        // Any other text is a genre id.
        Orv::MovieFilter genre = plain;
        genre.categoryId = category;
        QCOMPARE(idsOf(rows), idsOf(storage->movies(genre)));
        if (category == QLatin1String("3"))
            QVERIFY(!rows.isEmpty());
    }
}

void tst_OrvSDPVodModule::genreQueries()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.load());
    QStringList names;
    for (const OrvDataStorageItem &genre : rig.module->genres())
        names << genre.valueAsString("GenreDictionary_name");
    // The secondary genre is left out; the rest by sort order.
    QCOMPARE(names.first(), QStringLiteral("Жанр 4"));
    QVERIFY(!names.contains(QStringLiteral("Secondary")));
    QCOMPARE(names.size(), 4 + 2);
    QCOMPARE(rig.module->genresForParent(QStringLiteral("1")).size(), 2);
    QCOMPARE(rig.module->genresForParent(QString()).size(), 5);
    QCOMPARE(rig.module->genreByExternalId(QStringLiteral("TUTORIAL")).valueAsInt("GenreDictionary_ID", 0), 2);
    QVERIFY(rig.module->genreByExternalId(QStringLiteral("OLYMPIC")).isEmpty());
    QVERIFY(rig.module->olympicMovies().isEmpty());
    QCOMPARE(rig.module->serialsGenres().first().valueAsString("ContentBundleGenre_name"), QStringLiteral("Comedy"));

    OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
    QVERIFY(!movie.isEmpty());
    QCOMPARE(rig.module->movieGenreNames(movie), QStringList({QStringLiteral("Жанр 2"), QStringLiteral("Package genre 1")}));
    // A genre id absent from the table is skipped.
    OrvDataStorageItem unknown;
    unknown.insertNoSqueeze("genres", QList<int>{99, 3});
    QCOMPARE(rig.module->movieGenreNames(unknown), QStringList({QStringLiteral("Жанр 3")}));
    QCOMPARE(rig.module->firstSerialGenreId(1), 20);
    QCOMPARE(rig.module->firstSerialGenreId(999), 0);
    QCOMPARE(rig.module->serialIdForEpisode(50000), 1);
    OrvDataStorageItem bundle;
    bundle.setName(QStringLiteral("bundle"));
    QCOMPARE(OrvSDPVodModule::contentType(bundle), int(OrvSDPVodModule::SeasonContent));
    QCOMPARE(OrvSDPVodModule::contentType(OrvDataStorageItem()), int(OrvSDPVodModule::MovieContent));
}

QTEST_GUILESS_MAIN(tst_OrvSDPVodModule)
#include "tst_orvsdpvodmodule.moc"
