// The serial hierarchy over the three storages, loaded from the generated
// catalogue on the simulator: links, counts, news, hidden serials, and a
// season reload that fails without losing an episode.

#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvserialhierarchy.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "vodplatform.h"

#include <QtTest/QTest>

#include <algorithm>

namespace {

QList<int> idsOf(const QList<OrvDataStorageItem> &rows)
{
    QList<int> ids;
    for (const OrvDataStorageItem &item : rows)
        ids << item.valueAsInt("id");
    return ids;
}

QList<int> sorted(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The three storages and the hierarchy over one platform.
struct Catalogue
{
    explicit Catalogue(OrvSDP *sdp)
        : movies(sdp), seasons(sdp), serials(sdp), hierarchy(&serials, &seasons, &movies)
    {
        movies.createSchema();
        movies.createIndexes();
        seasons.createSchema();
        seasons.createIndexes();
        serials.createSchema();
        serials.createIndexes();
    }

    void load(OrvDataStorageQueuedLoader *loader, const QVector<QString> &packages)
    {
        for (const QString &package : packages)
            movies.loadMoviesForPackage(package.toInt(), loader);
        seasons.loadSeasonsForPackages(packages, loader);
        serials.loadSerialsForPackages(packages, loader);
    }

    OrvSdpMovieStorage movies;
    Sdp::SeasonStorage seasons;
    Sdp::SerialStorage serials;
    Orv::SerialHierarchy hierarchy;
};

} // namespace

class tst_OrvSerialHierarchy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Orv::MovieFilter::filterByGroup = false;
        OrvSDPAPI::setBackendVersion(QStringLiteral("2.7.3.56"));
    }

    void generatedCatalogueIsLinked();
    void failedSeasonReloadKeepsEveryEpisode();
    void supersededReloadIsDropped();
    void brokenLinks();
    void purchasedSeasons();
    void sortedSerialsOfPackage_data();
    void sortedSerialsOfPackage();
};

void tst_OrvSerialHierarchy::generatedCatalogueIsLinked()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    SdpVodRoutes::Shape shape;
    platform.routes.generate(5, shape, VodPlatform::nowSeconds());
    Catalogue catalogue(platform.client.get());
    catalogue.load(&platform.loader, {QStringLiteral("1"), QStringLiteral("2")});
    QVERIFY(platform.runLoader());
    QCOMPARE(catalogue.movies.moviesCount(), int(platform.routes.movies.size()));
    QCOMPARE(catalogue.seasons.size(), int(platform.routes.seasons.size()));
    QCOMPARE(catalogue.serials.size(), int(platform.routes.serials.size()));
    QCOMPARE(platform.sim.requestsFor(QStringLiteral("ContentBundlePackageEx/list_bundles")).size(), 2);

    catalogue.hierarchy.updateSeasonsHiddenFromMain();
    catalogue.hierarchy.updateSerialNews();
    catalogue.hierarchy.removeUnusedEpisodes();
    QCOMPARE(catalogue.movies.moviesCount(), int(platform.routes.movies.size()));

    // Every episode reaches its serial; every serial counts its episodes.
    for (auto it = platform.routes.seasons.constBegin(); it != platform.routes.seasons.constEnd(); ++it) {
        const int serialId = it->vectors.value("series").first();
        for (int episodeId : it->vectors.value("movies")) {
            const OrvDataStorageItem episode = catalogue.movies.movieById(OrvId(episodeId));
            QVERIFY(!episode.isEmpty());
            QCOMPARE(catalogue.hierarchy.serialForEpisode(episode).id(), serialId);
        }
    }
    for (auto it = platform.routes.serials.constBegin(); it != platform.routes.serials.constEnd(); ++it) {
        QCOMPARE(catalogue.hierarchy.fullEpisodesCountForSerial(it.key()), shape.seasonsPerSerial * shape.episodesPerSeason);
        const QList<OrvDataStorageItem> episodes = catalogue.hierarchy.episodesOfSerial(it.key(), Orv::MovieFilter());
        QCOMPARE(episodes.size(), shape.seasonsPerSerial * shape.episodesPerSeason);
        // Season by season, each by order number.
        QCOMPARE(OrvSdpMovieHelper::orderNumber(episodes.first()), 1);
        QCOMPARE(OrvSdpMovieHelper::seasonId(episodes.first()), it->vectors.value("bundles").first());
        // The serial's news: the latest newDays of its episodes.
        QCOMPARE(catalogue.serials.serialHasNewsUntil(it.key()), VodPlatform::nowSeconds() + 86400u * shape.seasonsPerSerial);
    }

    // The second serial of a package is hidden, and so are its seasons.
    const Sdp::Serial hidden = catalogue.serials.serialById(2);
    QVERIFY(hidden.isHiddenFromMain());
    for (int season : hidden.seasonIds())
        QVERIFY(catalogue.seasons.isSeasonHiddenFromMain(season));
    QVERIFY(!idsOf(catalogue.serials.allVisibleSerials()).contains(2));
    QCOMPARE(catalogue.serials.serialsByIds({2}).size(), 1);
    for (const OrvDataStorageItem &season : catalogue.seasons.newSeasons())
        QVERIFY(!hidden.seasonIds().contains(season.valueAsInt("id")));

    // The first episodes of all serials: one per serial, order number 1.
    const QList<OrvDataStorageItem> first = catalogue.hierarchy.firstEpisodesOfAllSerials();
    QCOMPARE(first.size(), int(platform.routes.serials.size()));
    for (const OrvDataStorageItem &episode : first)
        QCOMPARE(OrvSdpMovieHelper::orderNumber(episode), 1);

    // Episodes of two seasons of one serial give that serial once.
    const QList<OrvDataStorageItem> episodes = catalogue.hierarchy.episodesOfSerial(1, Orv::MovieFilter());
    QCOMPARE(idsOf(catalogue.hierarchy.serialsForEpisodes(episodes)), QList<int>{1});
}

void tst_OrvSerialHierarchy::failedSeasonReloadKeepsEveryEpisode()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    SdpVodRoutes::Shape shape;
    platform.routes.generate(9, shape, VodPlatform::nowSeconds());
    Catalogue catalogue(platform.client.get());
    catalogue.load(&platform.loader, {QStringLiteral("1"), QStringLiteral("2")});
    QVERIFY(platform.runLoader());
    catalogue.hierarchy.updateSeasonsHiddenFromMain();
    const int movies = catalogue.movies.moviesCount();
    const QList<QVariant> seasonIds = catalogue.seasons.allSeasonIds();

    for (SdpSimulator::Fault fault : {SdpSimulator::HttpError, SdpSimulator::MissingCode, SdpSimulator::MalformedXml}) {
        platform.routes.setFault(QStringLiteral("cb:2"), fault);
        QVERIFY(catalogue.seasons.reload({1, 2}, &platform.loader));
        QVERIFY(platform.runLoader());
        QCOMPARE(catalogue.seasons.allSeasonIds(), seasonIds);
        // The hidden seasons stay with the rows they belong to.
        QVERIFY(catalogue.seasons.isSeasonHiddenFromMain(catalogue.serials.serialById(2).seasonIds().first()));
        catalogue.hierarchy.removeUnusedEpisodes();
        QCOMPARE(catalogue.movies.moviesCount(), movies);
    }
    platform.routes.setFault(QStringLiteral("series:1"), SdpSimulator::HttpError);
    QVERIFY(catalogue.serials.reload({1, 2}, &platform.loader));
    QVERIFY(platform.runLoader());
    QCOMPARE(catalogue.serials.size(), int(platform.routes.serials.size()));

    // A clean reload without one season swaps in, and the clean-up drops
    // that season's episodes only.
    platform.routes.clearFaults();
    const int dropped = platform.routes.packageSeasons[2].takeFirst();
    QVERIFY(catalogue.seasons.reload({1, 2}, &platform.loader));
    QVERIFY(platform.runLoader());
    QVERIFY(!catalogue.seasons.isSeasonExist(dropped));
    QCOMPARE(catalogue.seasons.size(), seasonIds.size() - 1);
    // A clean reload empties the hidden seasons until the hierarchy sets them.
    QVERIFY(!catalogue.seasons.isSeasonHiddenFromMain(catalogue.serials.serialById(2).seasonIds().first()));
    catalogue.hierarchy.removeUnusedEpisodes();
    QCOMPARE(catalogue.movies.moviesCount(), movies - shape.episodesPerSeason);
    for (int episode : platform.routes.seasons.value(dropped).vectors.value("movies"))
        QVERIFY(!catalogue.movies.isMovieExist(episode));
    QVERIFY(!catalogue.seasons.reload({}, &platform.loader));
}

void tst_OrvSerialHierarchy::supersededReloadIsDropped()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    SdpVodRoutes::Shape shape;
    platform.routes.generate(4, shape, VodPlatform::nowSeconds());
    Catalogue catalogue(platform.client.get());
    catalogue.load(&platform.loader, {QStringLiteral("1"), QStringLiteral("2")});
    QVERIFY(platform.runLoader());
    // The later reload asks for package 1 only and wins, even though the
    // earlier one ends with every answer clean after it was superseded.
    QVERIFY(catalogue.seasons.reload({1, 2}, &platform.loader));
    QVERIFY(catalogue.seasons.reload({1}, &platform.loader));
    QVERIFY(platform.runLoader());
    QCOMPARE(sorted(idsOf(catalogue.seasons.seasonsByIds(platform.routes.seasons.keys()))),
             sorted(platform.routes.packageSeasons.value(1)));
}

void tst_OrvSerialHierarchy::brokenLinks()
{
    Catalogue catalogue(nullptr);
    OrvDataStorageItem episode(catalogue.movies.dataStorage());
    episode.insert("id", 1);
    episode.insertNoSqueeze("bundles", QList<int>{});
    catalogue.movies.addMovie(episode);
    QVERIFY(!catalogue.hierarchy.serialForEpisode(episode).isValid());
    OrvDataStorageItem orphan(catalogue.movies.dataStorage());
    orphan.insert("id", 2);
    orphan.insertNoSqueeze("bundles", QList<int>{77});
    QVERIFY(!catalogue.hierarchy.serialForEpisode(orphan).isValid());
    OrvDataStorageItem season(catalogue.seasons.dataStorage());
    season.insert("id", 77);
    catalogue.seasons.addSeason(season);
    QVERIFY(!catalogue.hierarchy.serialForEpisode(orphan).isValid());
    QCOMPARE(catalogue.hierarchy.fullEpisodesCountForSerial(5), 0);
    QVERIFY(catalogue.hierarchy.episodesOfSerial(5, Orv::MovieFilter()).isEmpty());

    // A serial whose only season is announced counts nothing and goes.
    OrvDataStorageItem announced(catalogue.seasons.dataStorage());
    announced.insert("id", 78);
    announced.insert("skoro", true);
    announced.insertNoSqueeze("series", QList<int>{5});
    catalogue.seasons.addSeason(announced);
    OrvDataStorageItem serial(catalogue.serials.dataStorage());
    serial.insert("id", 5);
    catalogue.serials.addSerial(serial);
    QCOMPARE(catalogue.hierarchy.fullEpisodesCountForSerial(5), 0);
    catalogue.serials.removeEmptySerials(&catalogue.seasons);
    QCOMPARE(catalogue.serials.size(), 0);
}

void tst_OrvSerialHierarchy::purchasedSeasons()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    SdpVodRoutes::Shape shape;
    platform.routes.generate(2, shape, VodPlatform::nowSeconds());
    Catalogue catalogue(platform.client.get());
    catalogue.load(&platform.loader, {QStringLiteral("1"), QStringLiteral("2")});
    QVERIFY(platform.runLoader());
    Sdp::PurchaseRecords records(nullptr);
    const int season = platform.routes.packageSeasons.value(2).first();
    records.addRecord(Sdp::PurchaseRecord::Builder().contentId(season).contentType(Sdp::ContentSeason).startTimeNow()
                          .duration(86400).build());
    // A purchased season that is not loaded adds nothing.
    records.addRecord(Sdp::PurchaseRecord::Builder().contentId(9999).contentType(Sdp::ContentSeason).startTimeNow()
                          .duration(86400).build());
    QVERIFY(catalogue.hierarchy.idsOfSerialsWithPurchasedSeasons().isEmpty());
    catalogue.hierarchy.setPurchaseRecords(&records);
    QCOMPARE(catalogue.hierarchy.idsOfSerialsWithPurchasedSeasons(),
             QSet<int>{platform.routes.seasons.value(season).vectors.value("series").first()});
}

void tst_OrvSerialHierarchy::sortedSerialsOfPackage_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("expected");
    // Package 1 has serials 1 and 2 ("Сериал 1" kinopR 3, newest 1 day
    // ago; "Сериал 2" kinopR 0, newest 2 days ago).
    QTest::newRow("0 in episode order") << 0 << QList<int>{1, 2};
    QTest::newRow("1 by name") << 1 << QList<int>{1, 2};
    QTest::newRow("3 by rating") << 3 << QList<int>{1, 2};
    QTest::newRow("4 by newest episode") << 4 << QList<int>{1, 2};
    QTest::newRow("2 keeps") << 2 << QList<int>{1, 2};
}

void tst_OrvSerialHierarchy::sortedSerialsOfPackage()
{
    QFETCH(int, order);
    QFETCH(QList<int>, expected);
    VodPlatform platform;
    QVERIFY(platform.start());
    SdpVodRoutes::Shape shape;
    platform.routes.generate(2, shape, VodPlatform::nowSeconds());
    Catalogue catalogue(platform.client.get());
    catalogue.load(&platform.loader, {QStringLiteral("1"), QStringLiteral("2")});
    QVERIFY(platform.runLoader());
    QList<int> ids = catalogue.hierarchy.sortedSerialIdsForPackage(1, order);
    if (order == 0 || order == 2)
        ids = sorted(ids);
    QCOMPARE(ids, expected);
}

QTEST_GUILESS_MAIN(tst_OrvSerialHierarchy)
#include "tst_orvserialhierarchy.moc"
