// Held purchases: what a purchase holds in the catalogue and when it is
// released; and the movies watched under subscriptions that deny replay.

#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservice.h"
#include "servicedoubles.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpoldpurchasedmovies.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "vodplatform.h"

#include <QtTest/QTest>

namespace {

// Serial 1 with seasons 10 (episodes 100, 101) and 11 (episode 110);
// movie 5 is a plain movie.
class Rig
{
public:
    Rig() : movies(nullptr), seasons(nullptr), serials(nullptr), records(nullptr)
    {
        movies.createSchema();
        movies.createIndexes();
        seasons.createSchema();
        seasons.createIndexes();
        serials.createSchema();
        addSeason(10, {100, 101});
        addSeason(11, {110});
        OrvDataStorageItem serial(serials.dataStorage());
        serial.insert("id", 1);
        serial.insertNoSqueeze("bundles", QList<int>{10, 11});
        serials.addSerial(serial);
        OrvDataStorageItem movie(movies.dataStorage());
        movie.insert("id", 5);
        movies.addMovie(movie);
        held.setMovieStorage(&movies);
        held.setSeasonStorage(&seasons);
        held.setSerialStorage(&serials);
        held.setPurchaseRecords(&records);
    }

    void addSeason(int id, const QList<int> &episodes)
    {
        OrvDataStorageItem season(seasons.dataStorage());
        season.insert("id", id);
        season.insertNoSqueeze("series", QList<int>{1});
        season.insertNoSqueeze("movies", episodes);
        seasons.addSeason(season);
        for (int episodeId : episodes) {
            OrvDataStorageItem episode(movies.dataStorage());
            episode.insert("id", episodeId);
            episode.insertNoSqueeze("bundles", QList<int>{id});
            movies.addMovie(episode);
        }
    }

    // A right to the content, ending in the given seconds from now.
    Sdp::PurchaseRecord *buy(int contentId, Sdp::ContentType type, int seconds = 86400, int abonement = -1)
    {
        Sdp::PurchaseRecord *record = Sdp::PurchaseRecord::Builder()
                                          .contentId(contentId)
                                          .contentType(type)
                                          .abonementId(abonement)
                                          .startTime(VodPlatform::nowSeconds() - 100)
                                          .duration(100 + seconds)
                                          .build();
        records.addRecord(record);
        return record;
    }

    OrvSdpMovieStorage movies;
    Sdp::SeasonStorage seasons;
    Sdp::SerialStorage serials;
    Sdp::PurchaseRecords records;
    OrvSdpHoldPurchaseData held;
};

} // namespace

class tst_OrvSdpHoldPurchaseData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { orv_freezeTime(VodPlatform::now()); }
    void cleanup() { orv_unfreezeTime(); }

    void episodeHoldsItsSeasonAndSerial();
    void seasonHoldsItsEpisodesAndSerial();
    void seasonReleasedWhenItsLastEpisodeEnds();
    void absentContent();
    void replayDenied();
    void oldPurchasesLoad();
};

void tst_OrvSdpHoldPurchaseData::episodeHoldsItsSeasonAndSerial()
{
    Rig rig;
    rig.buy(100, Sdp::ContentMovie);
    rig.held.update();
    QVERIFY(rig.held.isSeasonBlocked(10));
    QVERIFY(rig.held.isSerialBlocked(1));
    QVERIFY(rig.held.isMovieBlocked(100));
    QVERIFY(!rig.held.isMovieBlocked(101));
    QVERIFY(!rig.held.isSeasonBlocked(11));
    rig.held.clear();
    QVERIFY(!rig.held.isSerialBlocked(1));
}

void tst_OrvSdpHoldPurchaseData::seasonHoldsItsEpisodesAndSerial()
{
    Rig rig;
    rig.buy(10, Sdp::ContentSeason);
    rig.held.update();
    QVERIFY(rig.held.isMovieBlocked(100));
    QVERIFY(rig.held.isMovieBlocked(101));
    QVERIFY(rig.held.isSerialBlocked(1));
    QVERIFY(rig.held.isSeasonBlocked(10));

    // While the right lasts nothing is released.
    OrvDataStorageItem season = rig.seasons.seasonById(10).record();
    rig.held.purchasingForSeasonIsOver(season);
    QVERIFY(rig.held.isSerialBlocked(1));

    // The right has ended: its episodes are released, and the serial with
    // them once none of its seasons is blocked.
    Rig ended;
    ended.held.addMovieOnHold(100);
    ended.held.addMovieOnHold(101);
    ended.held.addMovieOnHold(101);
    ended.held.addSerialOnHold(1);
    ended.buy(10, Sdp::ContentSeason, -50);
    OrvDataStorageItem endedSeason = ended.seasons.seasonById(10).record();
    ended.held.purchasingForSeasonIsOver(endedSeason);
    QVERIFY(!ended.held.isMovieBlocked(100));
    QVERIFY(!ended.held.isMovieBlocked(101));
    QVERIFY(!ended.held.isSerialBlocked(1));
}

void tst_OrvSdpHoldPurchaseData::seasonReleasedWhenItsLastEpisodeEnds()
{
    Rig rig;
    rig.held.addMovieOnHold(100);
    rig.held.addMovieOnHold(101);
    rig.held.addSeasonOnHold(10);
    rig.held.addSeasonOnHold(10);
    rig.held.addSerialOnHold(1);
    const OrvDataStorageItem first = rig.movies.movieById(OrvId(100));
    rig.held.purchasingForMovieIsOver(first);
    // Episode 100 is still held (as by a bought season), so the season stays.
    QVERIFY(rig.held.isSeasonBlocked(10));

    Rig plain;
    plain.held.addSeasonOnHold(10);
    plain.held.addSeasonOnHold(10);
    plain.held.addSerialOnHold(1);
    plain.buy(101, Sdp::ContentMovie);
    plain.held.purchasingForMovieIsOver(plain.movies.movieById(OrvId(100)));
    QVERIFY(plain.held.isSeasonBlocked(10)); // 101 is still bought
    Rig ended;
    ended.held.addSeasonOnHold(10);
    ended.held.addSeasonOnHold(10);
    ended.held.addSerialOnHold(1);
    ended.held.purchasingForMovieIsOver(ended.movies.movieById(OrvId(100)));
    QVERIFY(!ended.held.isSeasonBlocked(10));
    QVERIFY(!ended.held.isSerialBlocked(1));
}

void tst_OrvSdpHoldPurchaseData::absentContent()
{
    Rig rig;
    rig.buy(900, Sdp::ContentMovie);
    rig.buy(5, Sdp::ContentMovie);
    rig.buy(800, Sdp::ContentMovie);
    rig.buy(77, Sdp::ContentSeason);
    rig.held.addMovieOnHold(901);
    rig.held.addSeasonOnHold(10);
    rig.held.addSeasonOnHold(12);
    rig.held.addSerialOnHold(3);
    QCOMPARE(rig.held.purchasedButAbsentMoviesIds(), (QVector<int>{900, 800}));
    QCOMPARE(rig.held.purchasedButAbsentSeasonsIds(), QVector<int>{77});
    QCOMPARE(rig.held.heldButAbsentMoviesIds(), QVector<int>{901});
    QCOMPARE(rig.held.heldButAbsentSeasonsIds(), QVector<int>{12});
    QCOMPARE(rig.held.heldButAbsentSerialsIds(), QVector<int>{3});
}

void tst_OrvSdpHoldPurchaseData::replayDenied()
{
    Rig rig;
    Sdp::OldPurchasedMovies old(nullptr);
    old.createSchema();
    old.setPurchaseRecords(&rig.records);
    OrvDataStorage services;
    OrvDataStorageItem item(&services);
    item.insert("id", 900);
    item.insert("replayDenied", true);
    item.insert("startDate", VodPlatform::nowSeconds() - 5000);
    const Orv::SdpService service(item);
    // Watched under the subscription, right expired.
    rig.buy(5, Sdp::ContentMovie, -50, 900);
    QVERIFY(old.isReplayDeniedInAbonement(5, service));
    QCOMPARE(old.dataStorage()->count(), 1);
    QVERIFY(old.isReplayDeniedInAbonement(5, service));
    QCOMPARE(old.dataStorage()->count(), 1);
    // Renewed later: the stored row no longer matches, the record answers.
    item.insert("startDate", VodPlatform::nowSeconds());
    QVERIFY(old.isReplayDeniedInAbonement(5, service));
    QCOMPARE(old.dataStorage()->count(), 2);
    // An unexpired right of the subscription does not deny.
    rig.buy(6, Sdp::ContentMovie, 500, 900);
    QVERIFY(!old.isReplayDeniedInAbonement(6, service));
    // A subscription that allows replay never denies.
    item.insert("replayDenied", false);
    QVERIFY(!old.isReplayDeniedInAbonement(5, service));
    QCOMPARE(old.dataStorage()->count(), 2);
}

void tst_OrvSdpHoldPurchaseData::oldPurchasesLoad()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    platform.routes.generate(1, SdpVodRoutes::Shape(), VodPlatform::nowSeconds());
    OrvDataStorage services;
    for (int package : {1, 2}) {
        OrvDataStorageItem abonement(&services);
        abonement.insert("id", 900 + package);
        abonement.insert("packageId", package);
        platform.factory.services->replayDenying << abonement;
    }
    Sdp::OldPurchasedMovies old(platform.client.get());
    old.createSchema();
    old.loadMovies(&platform.loader);
    QVERIFY(platform.runLoader());
    const QList<SdpSimulator::Request> requests = platform.sim.requestsFor(QStringLiteral("VodAbonement/list_old_purchased"));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).item(QStringLiteral("packageId")), QStringLiteral("2"));
    QVERIFY(!requests.at(0).item(QStringLiteral("serviceAccountNumber")).isEmpty());
    QCOMPARE(old.dataStorage()->count(), 2);
}

QTEST_GUILESS_MAIN(tst_OrvSdpHoldPurchaseData)
#include "tst_orvsdpholdpurchasedata.moc"
