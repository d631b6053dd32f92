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
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodgenre.h"
#include "vod/orvserialhierarchy.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "orvlogcapture.h"
#include "vodmodulerig.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdppurchaserecord.h"
#include "vod/sdpvodabonementselector.h"
#include "vod/sdppurchaseperiods.h"

#include "core/orvconfig.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/typed/sdppricelist.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpvodassets.h"

#include <QtCore/QBuffer>
#include <QtCore/QSet>
#include <QtGui/QStandardItemModel>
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

// One subscription, so that its usage rules are asked for.
void listAbonementsForEncoding(TestServiceControl *services)
{
    OrvDataStorageItem item;
    item.insert("id", 900);
    item.insert("type", QStringLiteral("VODABONEMENT"));
    item.insert("packageId", 1);
    services->all[QStringLiteral("VODABONEMENT")] << item;
}

class tst_OrvSDPVodModule : public QObject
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

    void initialLoadRunsTheStagesInOrder();
    void disabledModuleFinishesAtOnce();
    void requestValuesAreEncoded();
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
    void priceListsWithoutPriceAreDropped();
    void descriptionsLoadOnceAndEvict();
    void addresses_data();
    void addresses();
    void recommendations();
    void recommendationsWithoutProfile();
    void feedbackParser_data();
    void feedbackParser();
    void preferencesInTheRegistry();
    void profileChanges();
    void expiresSoon_data();
    void expiresSoon();
    void subscriptionsCoveringAMovie();
    void watchingBySubscriptionAndLockState();
    void cheaperOfferAndDeduplication();
    void boughtContent();
    void expiredContentGoesMoviesFirst();
    void priceListOffers();
    void purchasePeriodBounds_data();
    void purchasePeriodBounds();
    void singleEpisodes();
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

void tst_OrvSDPVodModule::requestValuesAreEncoded()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    rig.client->account().accountType = QStringLiteral("home&locationId=7");
    rig.client->account().locationId = QStringLiteral("1 2&x=y");
    listAbonementsForEncoding(rig.factory.services);
    QVERIFY(rig.load());
    const SdpSimulator::Request genres = rig.sim.requestsFor(QStringLiteral("GenreDictionary/list")).value(0);
    QCOMPARE(genres.item(QStringLiteral("accountType")), QStringLiteral("home&locationId=7"));
    QVERIFY(!genres.query.hasQueryItem(QStringLiteral("locationId")));
    const SdpSimulator::Request rules = rig.sim.requestsFor(QStringLiteral("VodAbonement/list_rules")).value(0);
    QCOMPARE(rules.item(QStringLiteral("locationId")), QStringLiteral("1 2&x=y"));
    QVERIFY(!rules.query.hasQueryItem(QStringLiteral("x")));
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
    const OrvSdpVodGenre tutorial(rig.module->genreByExternalId(QStringLiteral("TUTORIAL")));
    QCOMPARE(tutorial.id(), 2);
    QCOMPARE(tutorial.name(), QStringLiteral("Жанр 2"));
    const OrvSdpVodGenre none(rig.module->movieGenre(99));
    QVERIFY(none.isEmpty());
    QCOMPARE(none.id(), -1);
    // Groups in load order; an unknown id gives the default group.
    QCOMPARE(rig.module->groups().size(), 2);
    QCOMPARE(rig.module->groups().at(1).name, QStringLiteral("Exclusive"));
    QCOMPARE(rig.module->group(OrvDataStorageItem()).id, -1);
    int exclusive = 0;
    for (auto it = rig.module->movieStorage()->constBegin(); it != rig.module->movieStorage()->constEnd(); ++it) {
        QCOMPARE(rig.module->isInExclusiveGroup(*it), OrvSdpMovieHelper::groupId(*it) == 2);
        exclusive += rig.module->isInExclusiveGroup(*it) ? 1 : 0;
    }
    QVERIFY(exclusive > 0);

    OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
    QVERIFY(!movie.isEmpty());
    QCOMPARE(rig.module->movieGenreNames(movie), QStringList({QStringLiteral("Жанр 2"), QStringLiteral("Жанр пакета 1")}));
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

void tst_OrvSDPVodModule::priceListsWithoutPriceAreDropped()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    // Package 1: a free rule and one that names no price.
    rig.routes.usageRules[1] = "<row><id>7101</id><cur_id>8101</cur_id><cur_price>0</cur_price></row>"
                               "<row><id>7102</id><cur_id>8102</cur_id></row>";
    QVERIFY(rig.load());
    const Sdp::PriceList free = rig.module->priceLists()->priceList(7101);
    QVERIFY(free.isValid());
    QVERIFY(free.hasPrice());
    QCOMPARE(free.price(), 0);
    QVERIFY(!rig.module->priceLists()->priceList(7102).isValid());
    QVERIFY(rig.module->priceLists()->priceList(7002).hasPrice());
    QVERIFY(!Sdp::PriceList().hasPrice());
}

void tst_OrvSDPVodModule::descriptionsLoadOnceAndEvict()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.load());
    QList<int> ids;
    for (int id : rig.routes.movies.keys()) {
        if (rig.module->isMovieExists(id)) {
            ids << id;
            rig.routes.descriptions.insert(id, QStringLiteral("Описание %1").arg(id).toUtf8());
        }
        if (ids.size() == 21)
            break;
    }
    QCOMPARE(ids.size(), 21);
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    QSignalSpy events(rig.module.get(), &OrvSDPServiceModule::changeEvent);
    rig.sim.clearRequests();

    // Asked twice while loading: one request, nothing yet.
    const OrvDataStorageItem first = rig.module->movie(OrvId(ids.first()));
    QVERIFY(!rig.module->description(first, index).isValid());
    QVERIFY(!rig.module->description(first, index).isValid());
    QTRY_COMPARE(model.data(index, 44).toString(), QStringLiteral("Описание %1").arg(ids.first()));
    QCOMPARE(rig.sim.requestsFor(QStringLiteral("VodPackage/get_dsc")).size(), 1);
    QCOMPARE(rig.module->description(first, index).toString(), QStringLiteral("Описание %1").arg(ids.first()));
    QCOMPARE(rig.sim.requestsFor(QStringLiteral("VodPackage/get_dsc")).size(), 1);
    bool sawEvent = false;
    for (const QList<QVariant> &args : std::as_const(events)) {
        const OrvSDPModuleEvent event = args.at(0).value<OrvSDPModuleEvent>();
        if (event.classId() == OrvSDPModuleEvent::VodModuleEvent && event.type() == OrvSDPVodModuleEvent::DescriptionLoaded)
            sawEvent = event.dataValue(QStringLiteral("id")).toInt() == ids.first();
    }
    QVERIFY(sawEvent);

    // Twenty more: the first, used least recently, goes.
    for (int i = 1; i < ids.size(); ++i) {
        const OrvDataStorageItem movie = rig.module->movie(OrvId(ids.at(i)));
        rig.module->description(movie, QModelIndex());
        QTRY_VERIFY(rig.module->loadedDescription(movie).isValid());
    }
    QVERIFY(!rig.module->loadedDescription(first).isValid());
    QVERIFY(rig.module->loadedDescription(rig.module->movie(OrvId(ids.at(1)))).isValid());
}

void tst_OrvSDPVodModule::addresses_data()
{
    QTest::addColumn<bool>("ott");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("url");
    QTest::newRow("ott wvm") << true << QStringLiteral("abc/film.wvm") << QStringLiteral("http://ott/hls/abc/film/variant.m3u8");
    QTest::newRow("ott upper-case WVM") << true << QStringLiteral("film.WVM") << QStringLiteral("http://ott/film.WVM");
    QTest::newRow("ott mp4") << true << QStringLiteral("film.mp4") << QStringLiteral("http://ott/film.mp4");
    QTest::newRow("server") << false << QStringLiteral("film.ts") << QStringLiteral("rtsp://10.0.0.1:554/vod/assets/film.ts");
    QTest::newRow("no file") << false << QString() << QString();
}

void tst_OrvSDPVodModule::addresses()
{
    QFETCH(bool, ott);
    QFETCH(QString, file);
    QFETCH(QString, url);
    VodModuleRig rig;
    QVERIFY(rig.start());
    rig.module->setProtocols({QStringLiteral("hls"), QStringLiteral("rtsp")});
    rig.module->setPrefixForAssetFilename(QStringLiteral("assets/"));
    QVERIFY(rig.load());
    if (ott) {
        rig.client->setDeviceType(2);
        QVERIFY(rig.client->isOtt());
        QVERIFY(!rig.module->hasVideoServersForMovie(rig.module->movie(OrvId(1001))));
        rig.module->setOttVideoServer(QStringLiteral("http://ott/"));
    }
    QCOMPARE(rig.module->createVideoUrl(file, {1}), url);
    const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
    QVERIFY(rig.module->hasVideoServersForMovie(movie));
    if (!ott)
        QCOMPARE(rig.module->movieServerProtocol(movie), QStringLiteral("rtsp"));
    // Without its asset bundle a movie has no address.
    QVERIFY(rig.module->movieUrl(movie).isEmpty());
    QVERIFY(rig.module->assetCache()->load(1001));
    QTRY_VERIFY_WITH_TIMEOUT(rig.module->assetCache()->hasAssets(1001), 10000);
    QCOMPARE(rig.module->movieUrl(movie), ott ? QStringLiteral("http://ott/m1001_sd.ts")
                                              : QStringLiteral("rtsp://10.0.0.1:554/vod/assets/m1001_sd.ts"));
}

void tst_OrvSDPVodModule::recommendations()
{
    SdpVodRoutes::Shape shape;
    shape.moviesPerPackage = 40;
    VodModuleRig rig;
    QVERIFY(rig.start(shape));
    // Thirty fit movies of the catalogue, one of them promoted, weighted
    // in reverse.
    QList<int> promoted;
    QList<int> fit;
    for (auto it = rig.routes.movies.cbegin(); it != rig.routes.movies.cend(); ++it) {
        const SdpVodRoutes::Row &row = it.value();
        const bool alive = !row.fields.contains("eDate") || row.fields.value("eDate").toLongLong() > VodModuleRig::nowSeconds();
        if (!alive || row.vectors.contains("bundles") || row.fields.contains("isErotic") || row.fields.contains("skoro"))
            continue;
        (row.fields.value("ir") == "1" ? promoted : fit) << it.key();
    }
    QVERIFY(fit.size() >= 30 && !promoted.isEmpty());
    QByteArray rows = "<item><id>" + QByteArray::number(promoted.first()) + "</id><weight>0</weight></item>";
    for (int i = 0; i < 30; ++i)
        rows += "<item><id>" + QByteArray::number(fit.at(i)) + "</id><weight>" + QByteArray::number(i + 1) + "</weight></item>";
    rig.routes.recommendations = rows;
    QVERIFY(rig.load());

    const QList<OrvDataStorageItem> recommended = rig.module->userRecommendedMovies();
    // The promoted one takes a place among the first 21 rows but is left out.
    QCOMPARE(recommended.size(), 20);
    QCOMPARE(recommended.first().valueAsInt("id", 0), fit.first());
    QVERIFY(!idsOf(recommended).contains(promoted.first()));
    const QList<OrvDataStorageItem> mixed = rig.module->recommendedMovies(Orv::MovieFilter());
    // The promoted part first; the movie both promoted and recommended
    // appears once, in it.
    const QSet<int> promotedIds = idsOf(rig.module->promotedMovies());
    QVERIFY(promotedIds.contains(promoted.first()));
    QCOMPARE(idsOf(mixed).size(), mixed.size());
    QVERIFY(idsOf(mixed).contains(promoted.first()));
    QVERIFY((promotedIds | idsOf(recommended)).contains(idsOf(mixed)));
    QVERIFY(mixed.size() > promotedIds.size() + 10);
    for (int i = 0; i < mixed.size(); ++i) {
        if (!promotedIds.contains(mixed.at(i).valueAsInt("id", 0))) {
            for (int j = i; j < mixed.size(); ++j)
                QVERIFY(!promotedIds.contains(mixed.at(j).valueAsInt("id", 0)));
            break;
        }
    }
    Orv::MovieFilter category;
    category.categoryId = OrvSDPVodModule::RecommendedCategoryID;
    QCOMPARE(idsOf(rig.module->movies(category)), idsOf(mixed));
}

void tst_OrvSDPVodModule::recommendationsWithoutProfile()
{
    VodModuleRig rig;
    rig.withProfiles = false;
    QVERIFY(rig.start());
    OrvLogCapture log;
    QVERIFY(rig.load());
    QVERIFY(rig.sim.requestsFor(QStringLiteral("Recommender/get_vod_by_profile")).isEmpty());
    QCOMPARE(log.lines().filter(QStringLiteral("Unable to load recommended data. No current profile found")).size(), 1);
    QVERIFY(rig.module->userRecommendedMovies().isEmpty());
}

void tst_OrvSDPVodModule::feedbackParser_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("two entries") << QStringLiteral("12.1;40.-1;") << QList<int>{12, 40} << QList<int>{1, -1};
    QTest::newRow("id and a dot") << QStringLiteral("12.") << QList<int>{12} << QList<int>{0};
    QTest::newRow("no dot") << QStringLiteral("12") << QList<int>() << QList<int>();
    QTest::newRow("junk") << QStringLiteral("x.y;;..;1.2.3;\u0416.1") << QList<int>{0} << QList<int>{1};
    QTest::newRow("huge numbers") << QStringLiteral("99999999999999999999.5;7.99999999999") << QList<int>{0, 7} << QList<int>{5, 0};
    QTest::newRow("empty key parts") << QStringLiteral(".3;;4.") << QList<int>{0, 4} << QList<int>{3, 0};
    QTest::newRow("empty") << QString() << QList<int>() << QList<int>();
}

void tst_OrvSDPVodModule::feedbackParser()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, values);
    VodModuleRig rig;
    QVERIFY(rig.start());
    rig.registry.setValue(QStringLiteral("vodfeedback.5"), stored, OrvRegistry::Persistent);
    Q_EMIT rig.factory.engine->currentProfileChanged();
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(rig.module->feedback(OrvId(ids.at(i))), values.at(i));
    QSignalSpy events(rig.module.get(), &OrvSDPServiceModule::changeEvent);
    QCOMPARE(rig.module->setFeedback(OrvId(555), 0), false);
    QCOMPARE(events.count(), 0);
    QCOMPARE(rig.module->feedback(OrvId(13)), 0);
}

void tst_OrvSDPVodModule::preferencesInTheRegistry()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.load());
    QSignalSpy events(rig.module.get(), &OrvSDPServiceModule::changeEvent);
    QVERIFY(rig.module->setFeedback(OrvId(12), 1));
    QVERIFY(rig.module->setFeedback(OrvId(40), -1));
    QVERIFY(!rig.module->setFeedback(OrvId(40), -1));
    QCOMPARE(events.count(), 2);
    QCOMPARE(events.at(0).at(0).value<OrvSDPModuleEvent>().type(), int(OrvSDPVodModuleEvent::FeedbackChanged));
    // The hash's own order: compare the entries as a set.
    const QStringList stored = rig.registry.persistent.value(QStringLiteral("vodfeedback.5")).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()), QSet<QString>({QStringLiteral("12.1"), QStringLiteral("40.-1")}));

    QSignalSpy updated(rig.module.get(), &OrvSDPVodModule::dataUpdated);
    rig.module->setDefaultSortOrder(Sdp::Vod::SortByName);
    rig.module->setSortOrder(Sdp::Vod::SortByStartDate);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(rig.registry.persistent.value(QStringLiteral("vodsortorder.5")).toInt(), int(Sdp::Vod::SortByStartDate));
    // Without user sorting every data update goes back to the default.
    rig.module->updateData();
    QCOMPARE(rig.module->sortOrder(), Sdp::Vod::SortByName);
    OrvConfig::instance()->insert(QStringLiteral("VoD"), QStringLiteral("allowUserVodContentSorting"), true);
    rig.module->updateData();
    QCOMPARE(rig.module->sortOrder(), Sdp::Vod::SortByStartDate);
    for (int outside : {0, 10}) {
        rig.registry.persistent.insert(QStringLiteral("vodsortorder.5"), outside);
        rig.module->updateData();
        QCOMPARE(rig.module->sortOrder(), Sdp::Vod::SortByName);
    }
    OrvConfig::instance()->insert(QStringLiteral("VoD"), QStringLiteral("allowUserVodContentSorting"), QVariant());
}

void tst_OrvSDPVodModule::profileChanges()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    QSignalSpy updated(rig.module.get(), &OrvSDPVodModule::dataUpdated);
    rig.module->setUserRating(1001, 4.5f);
    // Before the initial load only the feedback is read again.
    rig.registry.setValue(QStringLiteral("vodfeedback.5"), QStringLiteral("1001.1;"), OrvRegistry::Persistent);
    Q_EMIT rig.factory.engine->currentProfileChanged();
    QCOMPARE(rig.module->feedback(OrvId(1001)), 1);
    QVERIFY(rig.module->hasUserRating(1001));
    QCOMPARE(updated.count(), 0);
    QVERIFY(rig.load());
    updated.clear();
    // Data of the profile other than its access level changes nothing.
    Q_EMIT rig.factory.engine->profileDataChanged(OrvId(5), QSet<int>{3});
    QCOMPARE(updated.count(), 0);
    QVERIFY(rig.module->hasUserRating(1001));
    Q_EMIT rig.factory.engine->profileDataChanged(OrvId(5), QSet<int>{3, 5});
    QCOMPARE(updated.count(), 1);
    QVERIFY(!rig.module->hasUserRating(1001));
    QCOMPARE(rig.module->userRating(1001), 0.0f);
}

void tst_OrvSDPVodModule::expiresSoon_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("soon");
    QTest::newRow("ended") << qint64(0) << false;
    QTest::newRow("in a second") << qint64(1) << true;
    QTest::newRow("at three days") << qint64(259200) << true;
    QTest::newRow("after three days") << qint64(259201) << false;
}

void tst_OrvSDPVodModule::expiresSoon()
{
    QFETCH(qint64, offset);
    QFETCH(bool, soon);
    orv_freezeTime(VodModuleRig::now());
    OrvDataStorageItem movie;
    movie.insert("eDate", uint(VodModuleRig::nowSeconds() + offset));
    VodModuleRig rig;
    QVERIFY(rig.start());
    QCOMPARE(rig.module->movieExpiredSoon(movie), soon);
    QVERIFY(!rig.module->movieExpiredSoon(OrvDataStorageItem()));
}

namespace {

// A subscription service over a package.
OrvDataStorageItem abonement(int id, int package, const QVariantMap &extra = QVariantMap())
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("type", QStringLiteral("VODABONEMENT"));
    item.insert("packageId", package);
    item.insert("unlimited", true);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        item.insert(it.key().toLatin1().constData(), it.value());
    return item;
}

// Lists the subscriptions as displayable; those in activeIds also active.
void listAbonements(TestServiceControl *services, const QList<OrvDataStorageItem> &abonements, const QSet<int> &activeIds)
{
    const QString type = QStringLiteral("VODABONEMENT");
    services->all[type] = abonements;
    services->displayable[type] = abonements;
    services->active[type].clear();
    for (const OrvDataStorageItem &item : abonements) {
        const int id = item.valueAsInt("id", 0);
        if (activeIds.contains(id)) {
            services->active[type] << item;
            services->activeIds.insert(OrvId(id));
        }
    }
}

Sdp::PurchaseRecord *purchase(int contentId, Sdp::ContentType type, uint start, bool forever = false, int abonementId = -1)
{
    return Sdp::PurchaseRecord::Builder()
        .contentId(contentId)
        .contentType(type)
        .startTime(start)
        .duration(86400)
        .isForever(forever)
        .abonementId(abonementId)
        .build();
}

} // namespace

void tst_OrvSDPVodModule::subscriptionsCoveringAMovie()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    TestServiceControl *services = rig.factory.services;
    // 900 active over package 1; 901 inactive over package 2; 902 limited
    // and active over package 2, with no usage rule.
    listAbonements(services,
                   {abonement(900, 1), abonement(901, 2), abonement(902, 2, {{QStringLiteral("unlimited"), false}})},
                   {900, 902});
    QVERIFY(rig.load());
    const OrvDataStorageItem first = rig.module->movie(OrvId(1001));
    const OrvDataStorageItem second = rig.module->movie(OrvId(rig.routes.packageMovies.value(2).value(1)));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QCOMPARE(rig.module->abonementForMovie(first, true).valueAsInt("id", 0), 900);
    QVERIFY(!rig.module->hasAbonementToSubscribeForMovie(first));
    // The limited one has no rule: never returned, even though active.
    QVERIFY(!rig.module->abonementHasPriceList(902));
    QVERIFY(rig.module->abonementForMovie(second, true).isEmpty());
    QCOMPARE(rig.module->abonementForMovie(second, false).valueAsInt("id", 0), 901);
    QVERIFY(rig.module->hasAbonementToSubscribeForMovie(second));
    QCOMPARE(rig.module->abonementsForMovie(second, false).size(), 1);

    // With its rule loaded the limited one covers the movie.
    rig.routes.abonementRules.insert(902, "<row><id>5</id><cur_id>6</cur_id><cur_price>10</cur_price></row>");
    QObject *d = rig.module->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(QMetaObject::invokeMethod(d, "reloadAbonementPriceLists"));
    QTRY_VERIFY(rig.module->abonementHasPriceList(902));
    QCOMPARE(rig.module->abonementForMovie(second, true).valueAsInt("id", 0), 902);
    QCOMPARE(rig.module->abonementsForMovie(second, false).size(), 2);
    // Without packages nothing covers a row.
    QVERIFY(rig.module->abonementForMovie(OrvDataStorageItem(), false).isEmpty());
}

void tst_OrvSDPVodModule::watchingBySubscriptionAndLockState()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    TestServiceControl *services = rig.factory.services;
    listAbonements(services, {abonement(900, 1), abonement(901, 2, {{QStringLiteral("oneTime"), true}})}, {900, 901});
    QVERIFY(rig.load());
    const OrvDataStorageItem first = rig.module->movie(OrvId(1001));
    const OrvDataStorageItem second = rig.module->movie(OrvId(rig.routes.packageMovies.value(2).value(1)));
    rig.client->account().state = OrvSDPAccount::Active;
    QVERIFY(rig.module->canWatchMovieBySubscription(first));
    QVERIFY(rig.module->canRewindMovieBySubscription(first));
    QVERIFY(rig.module->isMovieAvailableForView(first));
    // Locked: only a tarification that demands access while locked.
    rig.client->account().state = OrvSDPAccount::Blocked;
    QVERIFY(!rig.module->canWatchMovieBySubscription(first));
    QVERIFY(rig.module->canWatchMovieBySubscription(second));
    rig.client->account().state = OrvSDPAccount::Active;

    // Lock state: the package must be usable while locked and active.
    services->lockServices = {OrvId(1)};
    QVERIFY(!rig.module->isMovieAvailableInLockState(1001));
    services->activeIds.insert(OrvId(1));
    QVERIFY(rig.module->isMovieAvailableInLockState(1001));
    QVERIFY(!rig.module->isAnyPackageOfMovieAvailInLock(OrvDataStorageItem()));

    // The subscription category lists the active subscriptions' movies.
    Orv::MovieFilter category;
    category.categoryId = OrvSDPVodModule::SubscriptionCategoryID;
    const QList<OrvDataStorageItem> rows = rig.module->movies(category);
    QVERIFY(!rows.isEmpty());
    QVERIFY(!rig.module->availableSubscriptionMovies().isEmpty());
    services->active[QStringLiteral("VODABONEMENT")].clear();
    QVERIFY(rig.module->movies(category).isEmpty());
    QVERIFY(rig.module->availableSubscriptionSerials().isEmpty());
}

void tst_OrvSDPVodModule::cheaperOfferAndDeduplication()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    TestServiceControl *services = rig.factory.services;
    const OrvDataStorageItem a = abonement(900, 1);
    const OrvDataStorageItem b = abonement(901, 1);
    listAbonements(services, {a, b}, {});
    services->availableForPackage[900] = {a};
    services->availableForPackage[901] = {b};
    services->prices[OrvId(900)] = 500;
    services->prices[OrvId(901)] = 300;
    QVERIFY(rig.load());
    const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
    QCOMPARE(rig.module->serviceSubscribingMovie(movie).id(), 901);
    services->prices[OrvId(901)] = 500;
    QCOMPARE(rig.module->serviceSubscribingMovie(movie).id(), 900);
    services->availableForPackage.remove(900);
    services->prices.clear();
    // One offer is returned as it is, priced or not.
    QCOMPARE(rig.module->serviceSubscribingMovie(movie).id(), 901);

    // Shown once per package.
    Sdp::VodAbonementSelector *selector = rig.module->abonementSelector();
    const OrvDataStorageItem c = abonement(902, 2);
    const OrvDataStorageItem d = abonement(903, 2, {{QStringLiteral("priorityVisibleAmongInactive"), true}});
    const OrvDataStorageItem e = abonement(904, 3);
    const OrvDataStorageItem f = abonement(905, 3);
    services->activeIds = {OrvId(900), OrvId(901)};
    auto ids = [](const QList<Orv::SdpService> &list) {
        QList<int> out;
        for (const Orv::SdpService &service : list)
            out << service.id();
        return out;
    };
    const QList<Orv::SdpService> all{Orv::SdpService(a), Orv::SdpService(b), Orv::SdpService(c), Orv::SdpService(d),
                                     Orv::SdpService(e), Orv::SdpService(f)};
    QCOMPARE(ids(selector->deduplicateVodSubscriptionsForPackages(all)), QList<int>({900, 903, 904, 905}));
}

void tst_OrvSDPVodModule::boughtContent()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.load());
    Sdp::PurchaseRecords *records = rig.module->purchaseRecords();
    const uint now = VodModuleRig::nowSeconds();
    // An episode of a bought season has no record of its own.
    records->addRecord(purchase(100, Sdp::ContentSeason, now - 10));
    const OrvDataStorageItem episode = rig.module->movie(OrvId(50000));
    QVERIFY(rig.module->isMoviePurchased(episode));
    QVERIFY(!rig.module->isMovieInPurchasedList(episode));
    QVERIFY(rig.module->isSeasonPurchased(100));
    QVERIFY(!rig.module->isSeasonPurchased(101));
    QCOMPARE(rig.module->purchasedSeasonsEpisodes().size(), 3);
    // Its serial shows once the season's access level is the profile's.
    QVERIFY(rig.module->mainSerialsWithPurchsedContent().isEmpty());
    QVERIFY(rig.module->seasonStorage()->dataStorage()->update(100, "al", QVariant(1)));
    QCOMPARE(idsOf(rig.module->mainSerialsWithPurchsedContent()), QSet<int>{1});

    // The newest record of a movie decides: a rental over a purchase.
    records->addRecord(purchase(1001, Sdp::ContentMovie, now - 1000, true));
    records->addRecord(purchase(1001, Sdp::ContentMovie, now - 10));
    // A rental taken through a subscription is no rental.
    records->addRecord(purchase(1002, Sdp::ContentMovie, now - 10, false, 900));
    records->addRecord(purchase(1003, Sdp::ContentMovie, now - 10, true));
    QCOMPARE(idsOf(rig.module->rentedMovies()), QSet<int>{1001});
    QCOMPARE(idsOf(rig.module->estPurchasedMovies()), QSet<int>{1003});
    QVERIFY(idsOf(rig.module->purchasedMovies()).contains(QSet<int>({1001, 1002, 1003})));
    Orv::MovieFilter category;
    category.categoryId = OrvSDPVodModule::PurchasedCategoryID;
    QCOMPARE(idsOf(rig.module->movies(category)), idsOf(rig.module->purchasedMovies()));

    // A season one of whose episodes a subscription opens counts as bought.
    listAbonements(rig.factory.services, {abonement(900, 1)}, {900});
    rig.client->account().state = OrvSDPAccount::Active;
    QVERIFY(rig.module->isSeasonPurchased(101));
}

void tst_OrvSDPVodModule::expiredContentGoesMoviesFirst()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.load());
    // After the load nothing expired is left.
    QVERIFY(rig.module->movieStorage()->expiredMovies().isEmpty());
    const uint now = VodModuleRig::nowSeconds();
    auto expire = [&](OrvDataStorage *storage, int id) { QVERIFY(storage->update(id, "eDate", QVariant(now - 60))); };
    expire(rig.module->movieStorage()->dataStorage(), 1001);
    expire(rig.module->movieStorage()->dataStorage(), 1003);
    expire(rig.module->seasonStorage()->dataStorage(), 101);
    rig.module->contentHolder()->addMovieOnHold(1003);
    QVERIFY(!rig.module->movieStorage()->expiredMovies().isEmpty());
    QVERIFY(!rig.module->seasonStorage()->expiredSeasons().isEmpty());

    QSignalSpy delta(rig.module.get(), &OrvSDPVodModule::deltaLoaded);
    QVERIFY(rig.module->removeExpiredNotPurchasedMoviesAndSeasons());
    QVERIFY(!rig.module->isMovieExists(1001));
    QVERIFY(rig.module->isMovieExists(1003));
    QVERIFY(rig.module->seasonStorage()->isSeasonExist(101));
    QCOMPARE(delta.count(), 1);
    QVERIFY(rig.module->removeExpiredNotPurchasedMoviesAndSeasons());
    QVERIFY(!rig.module->seasonStorage()->isSeasonExist(101));
    QVERIFY(!rig.module->removeExpiredNotPurchasedMoviesAndSeasons());
    QCOMPARE(delta.count(), 2);
}

namespace {

QByteArray usageRule(int id, int assetType, int price)
{
    return "<row><id>" + QByteArray::number(id) + "</id><cur_id>" + QByteArray::number(id + 1000) + "</cur_id><cur_price>"
           + QByteArray::number(price) + "</cur_price><cur_assetTypeExt>" + QByteArray::number(assetType) + "</cur_assetTypeExt></row>";
}

QSet<int> priceListIds(const QList<Sdp::PriceList> &lists)
{
    QSet<int> ids;
    for (const Sdp::PriceList &list : lists)
        ids.insert(list.id());
    return ids;
}

} // namespace

void tst_OrvSDPVodModule::priceListOffers()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    // Movie 1001 is in package 1 (rentals) and 31 (bought for ever).
    rig.routes.movies[1001].vectors["packages"] = {1, 31};
    OrvDataStorageItem est;
    est.insert("id", 31);
    est.insert("type", QStringLiteral("ESTVODPACKAGE"));
    rig.factory.services->all[QStringLiteral("ESTVODPACKAGE")] << est;
    // Two rentals for asset type 1 (ambiguous), a free rental for type 2,
    // one purchase for ever for type 1.
    rig.routes.usageRules[1] = usageRule(7101, 1, 100) + usageRule(7102, 1, 200) + usageRule(7103, 2, 0);
    rig.routes.usageRules[31] = usageRule(7131, 1, 500);
    QVERIFY(rig.load());
    const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
    QVERIFY(rig.module->priceListById(7101).isValid());
    QVERIFY(!rig.module->priceListById(1).isValid());
    // Without its assets a movie has no offers and is not free.
    QVERIFY(rig.module->priceListsForMovie(movie).isEmpty());
    QVERIFY(!rig.module->isFreeMovie(movie));
    QVERIFY(rig.module->assetCache()->load(1001));
    QTRY_VERIFY_WITH_TIMEOUT(rig.module->assetCache()->hasAssets(1001), 10000);

    rig.module->clearRemovingReasons();
    const QList<Sdp::PriceList> offers = rig.module->priceListsForMovie(movie);
    QCOMPARE(priceListIds(offers), QSet<int>({7103, 7131}));
    QCOMPARE(offers.first().id(), 7131); // asset type 1 first
    QCOMPARE(rig.module->lastPurchaseOptionsCode(), QStringLiteral("R2E0RS0ES0"));
    QVERIFY(rig.module->isFreeMovie(movie));
    rig.module->clearRemovingReasons();
    QCOMPARE(rig.module->lastPurchaseOptionsCode(), QStringLiteral("R0E0RS0ES0"));

    // A discounted package is asked for under its discount package.
    rig.factory.services->discounted.insert(OrvId(1));
    OrvDataStorageItem discount;
    discount.insert("id", 77);
    rig.factory.services->discounts.insert(1, discount);
    QCOMPARE(priceListIds(rig.module->priceListsForMovie(movie)), QSet<int>({7131}));
}

void tst_OrvSDPVodModule::purchasePeriodBounds_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("denied");
    QTest::newRow("before the range") << qint64(-101) << true;
    QTest::newRow("at its start") << qint64(-100) << false;
    QTest::newRow("at its end") << qint64(0) << false;
    QTest::newRow("after it") << qint64(1) << true;
}

void tst_OrvSDPVodModule::purchasePeriodBounds()
{
    QFETCH(qint64, offset);
    QFETCH(bool, denied);
    VodModuleRig rig;
    QVERIFY(rig.start());
    const uint now = VodModuleRig::nowSeconds();
    // Movie 1001 may be bought through package 1 from now - 100 to now;
    // 1002 has a record without ranges; 1003 none.
    rig.routes.purchasePeriods[1] = "<content><id>1001</id><periods><row><sDate>" + QByteArray::number(now - 100)
                                    + "</sDate><eDate>" + QByteArray::number(now) + "</eDate></row></periods></content>"
                                    + "<content><id>1002</id><periods></periods></content>";
    rig.routes.usageRules[1] = usageRule(7101, 1, 100);
    QVERIFY(rig.load());
    orv_freezeTime(VodModuleRig::now().addSecs(offset));
    // Service ids are unique: package 1 is the movie package only.
    rig.factory.services->all.remove(QStringLiteral("CONTENTBUNDLEPACKAGE"));
    rig.factory.services->all.remove(QStringLiteral("SERIESPACKAGE"));
    const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
    QVERIFY(rig.module->assetCache()->load(1001));
    QTRY_VERIFY_WITH_TIMEOUT(rig.module->assetCache()->hasAssets(1001), 10000);
    rig.module->clearRemovingReasons();
    QCOMPARE(rig.module->priceListsForMovie(movie).isEmpty(), denied);
    QCOMPARE(rig.module->lastPurchaseOptionsCode(), denied ? QStringLiteral("R1E0RS0ES0") : QStringLiteral("R0E0RS0ES0"));

    Orv::SdpPurchasePeriods periods(rig.client.get());
    QVERIFY(!periods.reload({}));
    QVERIFY(periods.reload({1, 2}));
    QTRY_COMPARE(periods.count(), 2);
    QCOMPARE(periods.isPurchaseDenied(1001, 1), denied);
    QVERIFY(periods.isPurchaseDenied(1002, 1));
    QVERIFY(!periods.isPurchaseDenied(1003, 1));
    QVERIFY(!periods.isPurchaseDenied(1001, 2));
    QVector<int> packages{1, 2, 1};
    QVector<int> removed;
    periods.filterPackagesByPurchasePeriods(&packages, 1002, &removed);
    QCOMPARE(packages, QVector<int>({2}));
    QCOMPARE(removed, QVector<int>({1, 1}));
}

void tst_OrvSDPVodModule::singleEpisodes()
{
    VodModuleRig rig;
    QVERIFY(rig.start());
    rig.routes.seasons[100].fields["isPurchaseAllOnly"] = "true";
    QVERIFY(rig.load());
    const OrvDataStorageItem whole = rig.module->movie(OrvId(50000));
    const OrvDataStorageItem single = rig.module->movie(OrvId(50003));
    QVERIFY(!whole.isEmpty() && !single.isEmpty());
    QVERIFY(rig.module->isWholeSeasonOrSerialRequired(whole));
    QVERIFY(!rig.module->isAllowedPurchaseSingleMovie(whole));
    QVERIFY(!rig.module->isWholeSeasonOrSerialRequired(single));
    QVERIFY(rig.module->isAllowedPurchaseSingleMovie(single));
    // Only the season's offers for such an episode.
    QVERIFY(rig.module->priceListsForEpisode(whole).isEmpty());
    QVERIFY(rig.module->isAllowedPurchaseSingleMovie(rig.module->movie(OrvId(1001))));
    // An episode whose season is not in the storage may be bought singly.
    OrvDataStorageItem orphan;
    orphan.insertNoSqueeze("bundles", QList<int>{999});
    QVERIFY(rig.module->isAllowedPurchaseSingleMovie(orphan));
}

QTEST_GUILESS_MAIN(tst_OrvSDPVodModule)
#include "tst_orvsdpvodmodule.moc"
