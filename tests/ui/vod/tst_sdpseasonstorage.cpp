// The season storage: requests per back-end version, the new and hidden
// seasons, groups, incomplete seasons and the end of rented seasons.

#include "platform/typed/sdppurchaserecord.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpseasonstorage.h"
#include "vodplatform.h"

#include <QtTest/QTest>

namespace {

using Fields = QList<QPair<QByteArray, QVariant>>;

OrvDataStorageItem record(OrvDataStorage *storage, const Fields &fields)
{
    OrvDataStorageItem item(storage);
    for (const auto &field : fields) {
        if (field.second.metaType() == QMetaType::fromType<QList<int>>())
            item.insertNoSqueeze(field.first.constData(), field.second.value<QList<int>>());
        else
            item.insertNoSqueeze(field.first.constData(), field.second);
    }
    item.squeeze();
    return item;
}

QVariant ints(const QList<int> &values)
{
    return QVariant::fromValue(values);
}

QList<int> idsOf(const QList<OrvDataStorageItem> &rows)
{
    QList<int> ids;
    for (const OrvDataStorageItem &item : rows)
        ids << item.valueAsInt("id");
    std::sort(ids.begin(), ids.end());
    return ids;
}

uint secs(const QDateTime &time)
{
    return uint(time.toSecsSinceEpoch());
}

} // namespace

class tst_SdpSeasonStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(VodPlatform::now());
        Orv::MovieFilter::filterByGroup = false;
    }
    void cleanup() { orv_unfreezeTime(); }

    void requestsPerBackendVersion_data();
    void requestsPerBackendVersion();
    void newAndHiddenSeasons();
    void queries();
    void seasonsOfEpisodesKeepTheIdOrder();
    void groups();
    void incompleteSeasons();
    void rentEndsAfterTheNewestEpisode_data();
    void rentEndsAfterTheNewestEpisode();
};

void tst_SdpSeasonStorage::requestsPerBackendVersion_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("service");
    QTest::newRow("2.7.3.55") << "2.7.3.55" << "ContentBundlePackage/list_bundles";
    QTest::newRow("2.7.3.56") << "2.7.3.56" << "ContentBundlePackageEx/list_bundles";
    QTest::newRow("2.7.3") << "2.7.3" << "ContentBundlePackage/list_bundles";
    QTest::newRow("empty") << "" << "ContentBundlePackage/list_bundles";
}

void tst_SdpSeasonStorage::requestsPerBackendVersion()
{
    QFETCH(QString, backend);
    QFETCH(QString, service);
    VodPlatform platform;
    QVERIFY(platform.start());
    platform.routes.generate(1, SdpVodRoutes::Shape(), VodPlatform::nowSeconds());
    OrvSDPAPI::setBackendVersion(backend);
    Sdp::SeasonStorage seasons(platform.client.get());
    seasons.createSchema();
    seasons.createIndexes();
    QVERIFY(!seasons.loadSeasonsForPackages({}, &platform.loader));
    QVERIFY(!seasons.loadSeasonsByIds({}, &platform.loader));
    QVERIFY(seasons.loadSeasonsForPackages({QStringLiteral("1"), QStringLiteral("2")}, &platform.loader));
    QVERIFY(platform.runLoader());
    const QList<SdpSimulator::Request> requests = platform.sim.requestsFor(service);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).item(QStringLiteral("packageId")), QStringLiteral("1"));
    QCOMPARE(requests.at(1).item(QStringLiteral("packageId")), QStringLiteral("2"));
    QCOMPARE(requests.at(0).item(QStringLiteral("locationId")), QStringLiteral("77"));
    QCOMPARE(requests.at(0).item(QStringLiteral("to")), QStringLiteral("2147483647"));
    QCOMPARE(seasons.size(), int(platform.routes.seasons.size()));

    // The by-id request keeps the first family.
    platform.sim.clearRequests();
    const QList<int> wanted = platform.routes.seasons.keys().mid(0, 2);
    seasons.removeSeasonsByIds(wanted);
    QVERIFY(seasons.loadSeasonsByIds(QVector<int>(wanted.begin(), wanted.end()), &platform.loader));
    QVERIFY(platform.runLoader());
    const QList<SdpSimulator::Request> byId = platform.sim.requestsFor(QStringLiteral("ContentBundlePackage/list_bundles"));
    QCOMPARE(byId.size(), 1);
    QCOMPARE(byId.first().item(QStringLiteral("ID")),
             QStringLiteral("%1,%2").arg(wanted.at(0)).arg(wanted.at(1)));
    QCOMPARE(seasons.size(), int(platform.routes.seasons.size()));
}

void tst_SdpSeasonStorage::newAndHiddenSeasons()
{
    Sdp::SeasonStorage seasons(nullptr);
    seasons.createSchema();
    seasons.createIndexes();
    OrvDataStorage *table = seasons.dataStorage();
    const uint now = VodPlatform::nowSeconds();
    seasons.addSeason(record(table, {{"id", 1}, {"newDays", now}}));
    seasons.addSeason(record(table, {{"id", 2}, {"newDays", now + 1}}));
    seasons.addSeason(record(table, {{"id", 3}, {"newDays", now + 1}, {"skoro", true}}));
    seasons.addSeason(record(table, {{"id", 4}, {"newDays", now + 1}}));
    seasons.setSeasonsHiddenFromMain({4});
    QCOMPARE(idsOf(seasons.newSeasons()), QList<int>{2});
    QVERIFY(seasons.isSeasonHiddenFromMain(4));

    // The view answers through the storage registered last.
    QVERIFY(Sdp::Season::storage() == &seasons);
    {
        Sdp::SeasonStorage other(nullptr);
        QVERIFY(Sdp::Season::storage() == &other);
    }
    QVERIFY(!Sdp::Season::storage());
}

void tst_SdpSeasonStorage::queries()
{
    Sdp::SeasonStorage seasons(nullptr);
    seasons.createSchema();
    seasons.createIndexes();
    OrvDataStorage *table = seasons.dataStorage();
    const uint now = VodPlatform::nowSeconds();
    seasons.addSeason(record(table, {{"id", 1}, {"series", ints({7})}, {"orderNumber", 2}, {"eDate", now - 1}}));
    seasons.addSeason(record(table, {{"id", 2}, {"series", ints({7})}, {"orderNumber", 1}, {"eDate", now}}));
    seasons.addSeason(record(table, {{"id", 3}, {"series", ints({7})}, {"orderNumber", 1}, {"skoro", true}}));
    seasons.addSeason(record(table, {{"id", 4}, {"series", ints({8})}, {"orderNumber", 5}}));
    seasons.addSeason(record(table, {{"id", 5}, {"series", ints({})}}));

    const QList<OrvDataStorageItem> forSerial = seasons.seasonsForSerial(7);
    QCOMPARE(forSerial.size(), 2);
    QCOMPARE(forSerial.at(0).valueAsInt("id"), 2);
    QCOMPARE(forSerial.at(1).valueAsInt("id"), 1);
    QCOMPARE(idsOf(seasons.expiredSeasons()), QList<int>{1});
    QCOMPARE(idsOf(seasons.expectedSeasons()), QList<int>{3});
    QCOMPARE(seasons.seasonById(5).serialId(), -1);
    QVERIFY(!seasons.seasonById(99).isValid());

    // Ties keep the season met first (2 before 3, both number 1).
    const QHash<int, OrvDataStorageItem> first = seasons.firstSeasonsForSerials();
    QCOMPARE(first.value(7).valueAsInt("id"), 2);
    QCOMPARE(first.value(8).valueAsInt("id"), 4);
    QCOMPARE(first.value(-1).valueAsInt("id"), 5);

    seasons.setNewsTimeForSeasons({{1, 100u}, {2, 300u}, {4, 50u}, {5, 900u}, {99, 999u}});
    QCOMPARE(seasons.newsTimeForSerials(), (QMap<int, unsigned int>{{7, 300u}, {8, 50u}}));
    QCOMPARE(seasons.seasonHasNewsUntil(2), 300u);
    QCOMPARE(seasons.seasonHasNewsUntil(3), 0u);

    OrvSdpMovieStorage movies(nullptr);
    movies.createSchema();
    const QList<OrvDataStorageItem> episodes{record(movies.dataStorage(), {{"id", 10}, {"bundles", ints({4})}}),
                                             record(movies.dataStorage(), {{"id", 11}, {"bundles", ints({4, 1})}}),
                                             record(movies.dataStorage(), {{"id", 12}, {"bundles", ints({})}}),
                                             record(movies.dataStorage(), {{"id", 13}, {"bundles", ints({2})}})};
    QCOMPARE(idsOf(seasons.seasonsForEpisodes(episodes)), (QList<int>{2, 4}));
}

// The seasons of a list of episodes come in the same order in every run,
// however a set hashes their sparse ids.
void tst_SdpSeasonStorage::seasonsOfEpisodesKeepTheIdOrder()
{
    Sdp::SeasonStorage seasons(nullptr);
    seasons.createSchema();
    seasons.createIndexes();
    OrvSdpMovieStorage movies(nullptr);
    movies.createSchema();
    QList<int> ids;
    QList<OrvDataStorageItem> episodes;
    for (int i = 0; i < 60; ++i) {
        const int id = (i * 7919) % 100003 + 1;
        ids << id;
        seasons.addSeason(record(seasons.dataStorage(), {{"id", id}}));
        episodes.prepend(record(movies.dataStorage(), {{"id", 200000 + i}, {"bundles", ints({id})}}));
    }
    std::sort(ids.begin(), ids.end());
    QList<int> found;
    for (const OrvDataStorageItem &season : seasons.seasonsForEpisodes(episodes))
        found << season.valueAsInt("id");
    QCOMPARE(found, ids);
}

void tst_SdpSeasonStorage::groups()
{
    Sdp::SeasonStorage seasons(nullptr);
    seasons.createSchema();
    seasons.createIndexes();
    OrvSdpMovieStorage movies(nullptr);
    movies.createSchema();
    movies.createIndexes();
    OrvDataStorage *table = seasons.dataStorage();
    seasons.addSeason(record(table, {{"id", 1}, {"series", ints({7})}, {"orderNumber", 1}}));
    seasons.addSeason(record(table, {{"id", 2}, {"series", ints({7})}, {"orderNumber", 2}}));
    seasons.addSeason(record(table, {{"id", 3}, {"series", ints({8})}}));
    movies.addMovie(record(movies.dataStorage(), {{"id", 10}, {"bundles", ints({1})}, {"showcaseID", 4}}));
    movies.addMovie(record(movies.dataStorage(), {{"id", 11}, {"bundles", ints({1})}}));
    movies.addMovie(record(movies.dataStorage(), {{"id", 12}, {"bundles", ints({2})}, {"showcaseID", 4}}));
    movies.addMovie(record(movies.dataStorage(), {{"id", 13}, {"bundles", ints({3})}}));
    Orv::MovieFilter::filterByGroup = true;
    seasons.updateGroupsForSeasons(&movies);
    QVERIFY(Orv::MovieFilter::filterByGroup);
    QCOMPARE(idsOf(seasons.seasonsForGroup(4)), (QList<int>{1, 2}));
    // A negative group reads as 0: episodes without a showcase.
    QCOMPARE(idsOf(seasons.seasonsForGroup(-1)), (QList<int>{1, 3}));
    QCOMPARE(idsOf(seasons.seasonsForGroup(QStringLiteral("7"), 0)), QList<int>{1});
    QCOMPARE(idsOf(seasons.seasonsForGroup(QStringLiteral("x"), 0)), QList<int>{});
}

void tst_SdpSeasonStorage::incompleteSeasons()
{
    Sdp::SeasonStorage seasons(nullptr);
    seasons.createSchema();
    seasons.createIndexes();
    OrvSdpMovieStorage movies(nullptr);
    movies.createSchema();
    movies.createIndexes();
    OrvSdpHoldPurchaseData held;
    OrvDataStorage *table = seasons.dataStorage();
    seasons.addSeason(record(table, {{"id", 1}, {"moviesCount", 10}}));
    seasons.addSeason(record(table, {{"id", 2}, {"moviesCount", 1}}));
    seasons.addSeason(record(table, {{"id", 3}, {"skoro", true}}));
    seasons.addSeason(record(table, {{"id", 4}}));
    seasons.addSeason(record(table, {{"id", 5}}));
    for (int i = 0; i < 9; ++i)
        movies.addMovie(record(movies.dataStorage(), {{"id", 100 + i}, {"bundles", ints({1})}}));
    movies.addMovie(record(movies.dataStorage(), {{"id", 200}, {"bundles", ints({2})}}));
    held.addSeasonOnHold(4);
    seasons.removeEmptyAndIncompleteSeasons(&movies, &held);
    QCOMPARE(idsOf(seasons.dataStorage()->selectData()), (QList<int>{2, 3, 4}));
}

void tst_SdpSeasonStorage::rentEndsAfterTheNewestEpisode_data()
{
    QTest::addColumn<QDateTime>("newest");
    QTest::addColumn<int>("kind"); // 0 rented season, 1 forever, 2 by subscription, 3 movie, 4 not loaded
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QDateTime>("expected");

    const QDateTime jan31(QDate(2026, 1, 31), QTime(10, 0), Qt::UTC);
    const QDateTime dec31(QDate(2025, 12, 31), QTime(23, 0), Qt::UTC);
    const QDateTime early(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("Jan 31 + 2 months is Mar 31") << jan31 << 0 << early << QDateTime(QDate(2026, 3, 31), QTime(10, 0), Qt::UTC);
    QTest::newRow("Dec 31 + 2 months is Feb 28") << dec31 << 0 << early << QDateTime(QDate(2026, 2, 28), QTime(23, 0), Qt::UTC);
    const QDateTime later(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("later end stays") << jan31 << 0 << later << later;
    QTest::newRow("forever stays") << jan31 << 1 << early << early;
    QTest::newRow("subscription stays") << jan31 << 2 << early << early;
    QTest::newRow("movie stays") << jan31 << 3 << early << early;
    QTest::newRow("season not loaded stays") << jan31 << 4 << early << early;
}

void tst_SdpSeasonStorage::rentEndsAfterTheNewestEpisode()
{
    QFETCH(QDateTime, newest);
    QFETCH(int, kind);
    QFETCH(QDateTime, end);
    QFETCH(QDateTime, expected);
    Sdp::SeasonStorage seasons(nullptr);
    seasons.createSchema();
    seasons.addSeason(record(seasons.dataStorage(), {{"id", 40}, {"newestEpisodeSdate", secs(newest)}}));
    Sdp::PurchaseRecord::Builder builder;
    builder.contentId(kind == 4 ? 41 : 40)
        .contentType(kind == 3 ? Sdp::ContentMovie : Sdp::ContentSeason)
        .isForever(kind == 1)
        .abonementId(kind == 2 ? 5 : -1)
        .startTime(secs(end) - 100)
        .duration(100);
    std::unique_ptr<Sdp::PurchaseRecord> purchase(builder.build());
    QCOMPARE(purchase->stop_date, secs(end));
    Sdp::Vod::SeasonPurchaseEndTimeCalculator calculator(&seasons);
    calculator.update(purchase.get());
    QCOMPARE(purchase->stop_date, secs(expected));
}

QTEST_GUILESS_MAIN(tst_SdpSeasonStorage)
#include "tst_sdpseasonstorage.moc"
