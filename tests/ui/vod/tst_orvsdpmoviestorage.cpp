// The movie record's accessors, the movie request strings and the movie
// storage: loads over the simulator, derived fields and queries.

#include "platform/client/orvsdpdeltacommand.h"
#include "platform/client/orvsdptaskmanager.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vodplatform.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

#include <algorithm>

namespace {

using Fields = QList<QPair<QByteArray, QVariant>>;

OrvDataStorageItem row(OrvSdpMovieStorage &storage, const Fields &fields)
{
    OrvDataStorageItem item(storage.dataStorage());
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
        ids << OrvSdpMovieHelper::id(item);
    return ids;
}

// The service path and the decoded query items of a request string.
QPair<QString, QMap<QString, QString>> decoded(const QString &request)
{
    const int query = int(request.indexOf(QLatin1Char('?')));
    QMap<QString, QString> items;
    const QUrlQuery parsed(request.mid(query + 1));
    for (const auto &item : parsed.queryItems(QUrl::FullyDecoded))
        items.insert(item.first, item.second);
    return {request.left(query), items};
}

} // namespace

class tst_OrvSdpMovieStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(VodPlatform::now());
        OrvSDPAPI::setBackendVersion(QString());
    }
    void cleanup() { orv_unfreezeTime(); }

    void accessors_data();
    void accessors();
    void requestStrings_data();
    void requestStrings();
    void queries_data();
    void queries();
    void abonementMasks();
    void rawMoviesKeepTheIdOrder();
    void equalValuesGoById_data();
    void equalValuesGoById();
    void accessLevelOrders();
    void genresKeepTheSortedOrder();
    void firstEpisodeByOrderNumber();
    void loadsOverThePlatform();
    void reloadKeepsHeldMovies();
    void deltaReloadLoadsThePackageAgain();
};

void tst_OrvSdpMovieStorage::accessors_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("SbS") << Fields{{"is3d", "SbS"}} << "stereoMode" << QVariant(2);
    QTest::newRow("TaB") << Fields{{"is3d", "TaB"}} << "stereoMode" << QVariant(4);
    QTest::newRow("sbs is not SbS") << Fields{{"is3d", "sbs"}} << "stereoMode" << QVariant(1);
    QTest::newRow("no 3d") << Fields{} << "stereoMode" << QVariant(1);
    QTest::newRow("89 s") << Fields{{"duration", 89}} << "roundedDuration" << QVariant(QTime(0, 1));
    QTest::newRow("90 s") << Fields{{"duration", 90}} << "roundedDuration" << QVariant(QTime(0, 2));
    QTest::newRow("0 s") << Fields{{"duration", 0}} << "roundedDuration" << QVariant(QTime(0, 0));
    QTest::newRow("no duration") << Fields{} << "roundedDuration" << QVariant(QTime());
    QTest::newRow("major genre from genres") << Fields{{"genres", ints({17, 5})}} << "majorGenre" << QVariant(17);
    QTest::newRow("main genre wins") << Fields{{"mainGenre", 3}, {"genres", ints({17, 5})}} << "majorGenre" << QVariant(3);
    QTest::newRow("no genre") << Fields{{"genres", ints({})}} << "majorGenre" << QVariant(-1);
    QTest::newRow("link") << Fields{{"id", 1234}} << "link2" << QVariant(QStringLiteral("linkTo?movieId=1234&linkSource=2"));
    QTest::newRow("recommended link") << Fields{{"id", 5}, {"ir", true}} << "recommendedLink"
                                      << QVariant(QStringLiteral("linkTo?movieId=5&linkSource=1"));
    QTest::newRow("no bonus group") << Fields{} << "hasBonusPrice" << QVariant(false);
    QTest::newRow("empty bonus group") << Fields{{"bpriceGroup", QString()}} << "hasBonusPrice" << QVariant(false);
    QTest::newRow("bonus group") << Fields{{"bpriceGroup", "B1"}} << "hasBonusPrice" << QVariant(true);
    QTest::newRow("season of episode") << Fields{{"bundles", ints({40, 41})}} << "seasonId" << QVariant(40);
    QTest::newRow("no season") << Fields{} << "seasonId" << QVariant(-1);
    QTest::newRow("episode not last") << Fields{{"bundles", ints({40})}} << "episodeButNotLast" << QVariant(true);
    QTest::newRow("last episode") << Fields{{"bundles", ints({40})}, {"isLastEpisode", true}} << "episodeButNotLast"
                                  << QVariant(false);
    QTest::newRow("movie is no episode") << Fields{} << "episodeButNotLast" << QVariant(false);
    QTest::newRow("announced") << Fields{{"skoro", true}} << "isReleased" << QVariant(false);
    QTest::newRow("released by default") << Fields{} << "isReleased" << QVariant(true);
    QTest::newRow("end date") << Fields{{"eDate", uint(86400 * 2 + 5)}} << "endDate" << QVariant(QDate(1970, 1, 3));
    QTest::newRow("no end date") << Fields{} << "endDate" << QVariant(QDate(1970, 1, 1));
    QTest::newRow("order number default") << Fields{} << "orderNumber" << QVariant(-1);
    QTest::newRow("time near 2^32") << Fields{{"sDate", uint(4294967295u)}} << "startTime"
                                    << QVariant(QDateTime::fromSecsSinceEpoch(4294967295LL, Qt::UTC));
}

void tst_OrvSdpMovieStorage::accessors()
{
    QFETCH(Fields, fields);
    QFETCH(QString, accessor);
    QFETCH(QVariant, expected);
    OrvSdpMovieStorage storage(nullptr);
    storage.createSchema();
    const OrvDataStorageItem movie = row(storage, fields);
    QVariant actual;
    if (accessor == QLatin1String("stereoMode"))
        actual = int(OrvSdpMovieHelper::stereoMode(movie));
    else if (accessor == QLatin1String("roundedDuration"))
        actual = OrvSdpMovieHelper::roundedDuration(movie);
    else if (accessor == QLatin1String("majorGenre"))
        actual = OrvSdpMovieHelper::majorGenre(movie);
    else if (accessor == QLatin1String("link2"))
        actual = OrvSdpMovieHelper::link(movie, 2);
    else if (accessor == QLatin1String("recommendedLink"))
        actual = OrvSdpMovieHelper::linkForRecommendedMovie(movie);
    else if (accessor == QLatin1String("hasBonusPrice"))
        actual = OrvSdpMovieHelper::hasBonusPrice(movie);
    else if (accessor == QLatin1String("seasonId"))
        actual = OrvSdpMovieHelper::seasonId(movie);
    else if (accessor == QLatin1String("episodeButNotLast"))
        actual = OrvSdpMovieHelper::isEpisodeButNotLast(movie);
    else if (accessor == QLatin1String("isReleased"))
        actual = OrvSdpMovieHelper::isReleased(movie);
    else if (accessor == QLatin1String("endDate"))
        actual = OrvSdpMovieHelper::endDate(movie);
    else if (accessor == QLatin1String("orderNumber"))
        actual = OrvSdpMovieHelper::orderNumber(movie);
    else if (accessor == QLatin1String("startTime"))
        actual = OrvSdpMovieHelper::startTime(movie);
    QCOMPARE(actual, expected);

    // A plain movie among episodes makes a list not episodes only.
    const OrvDataStorageItem episode = row(storage, {{"bundles", ints({1})}});
    QVERIFY(OrvSdpMovieHelper::containsOnlyEpisodes({}));
    QVERIFY(OrvSdpMovieHelper::containsOnlyEpisodes({episode, episode}));
    QVERIFY(!OrvSdpMovieHelper::containsOnlyEpisodes({episode, row(storage, {})}));
}

void tst_OrvSdpMovieStorage::requestStrings_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("extended");

    QTest::newRow("2.7.3.55") << "2.7.3.55" << false;
    QTest::newRow("2.7.3.56") << "2.7.3.56" << true;
    QTest::newRow("2.8") << "2.8" << true;
    // Missing parts read as 0, so 2.7.3 is older than 2.7.3.56.
    QTest::newRow("2.7.3") << "2.7.3" << false;
    QTest::newRow("none reported") << "" << false;
}

void tst_OrvSdpMovieStorage::requestStrings()
{
    QFETCH(QString, backend);
    QFETCH(bool, extended);
    OrvSDPAPI::setBackendVersion(backend);
    OrvSDPAPI::setDeviceType(1);
    const QString type = OrvSDPAPI::deviceTypeText();
    const QString ex = extended ? QStringLiteral("Ex") : QString();

    // A location id that tries to add a query item stays one value.
    const QString location = QStringLiteral("77&packageId=9");
    auto list = decoded(OrvSDPAPI::VodPackage::listMovies(QStringLiteral("3"), location, 0, 2147483647));
    QCOMPARE(list.first, QStringLiteral("cache:useLangFragment:VodPackage%1/list_movies").arg(ex));
    QCOMPARE(list.second, (QMap<QString, QString>{{"packageId", "3"},
                                                  {"locationId", location},
                                                  {"from", "0"},
                                                  {"to", "2147483647"},
                                                  {"deviceType", type}}));

    auto delta = decoded(OrvSDPAPI::VodPackage::moviesDelta(QStringLiteral("3"), QStringLiteral("77"), QStringLiteral("12")));
    QCOMPARE(delta.first, QStringLiteral("cache:VodPackage%1/get_delta").arg(ex));
    QCOMPARE(delta.second, (QMap<QString, QString>{{"packageId", "3"},
                                                   {"locationId", "77"},
                                                   {"version", "12"},
                                                   {"deviceType", type},
                                                   {"reloadDelta", "false"}}));

    auto seasons = decoded(extended ? OrvSDPAPI::VodPackage::listSeasons_v2(QStringLiteral("3"), QStringLiteral("77"), 0, 9)
                                    : OrvSDPAPI::VodPackage::listSeasons_v1(QStringLiteral("3"), QStringLiteral("77"), 0, 9));
    QCOMPARE(seasons.first, QStringLiteral("cache:ContentBundlePackage%1/list_bundles").arg(ex));

    // The by-id forms never switch.
    auto byId = decoded(OrvSDPAPI::VodPackage::listMoviesById(QStringLiteral("77"), QStringLiteral("5,7")));
    QCOMPARE(byId.first, QStringLiteral("cache:useLangFragment:VodPackage/list_movies"));
    QCOMPARE(byId.second.value("ID"), QStringLiteral("5,7"));
    auto seasonsById = decoded(OrvSDPAPI::VodPackage::listSeasonById({5, 17, 230}, QStringLiteral("77"), 0, 2147483647));
    QCOMPARE(seasonsById.first, QStringLiteral("cache:ContentBundlePackage/list_bundles"));
    QCOMPARE(seasonsById.second.value("ID"), QStringLiteral("5,17,230"));
    auto serials = decoded(OrvSDPAPI::VodPackage::listSerialById({4, 2}, QStringLiteral("77"), 0, 2147483647));
    QCOMPARE(serials.first, QStringLiteral("cache:SeriesPackage/list_series"));
    QCOMPARE(serials.second.value("ID"), QStringLiteral("4,2"));
    QCOMPARE(serials.second.value("to"), QStringLiteral("2147483647"));
}

void tst_OrvSdpMovieStorage::queries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("expected");

    // The catalogue of queries(): now = N, last chance 7 days.
    QTest::newRow("movies: no category, no packages, no order") << "all" << QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
    QTest::newRow("movies: category 17, packages 3 and 5, by rating")
        << "category17" << QList<int>{2, 1};
    QTest::newRow("movies: a 33rd package in the list") << "package33" << QList<int>{11};
    QTest::newRow("new: newDays after now") << "new" << QList<int>{3};
    QTest::newRow("last chance: eDate strictly inside the window") << "lastChance" << QList<int>{4};
    QTest::newRow("expired: eDate before now, present") << "expired" << QList<int>{6};
    QTest::newRow("expected: announced, by name") << "expected" << QList<int>{8};
    QTest::newRow("promoted") << "promoted" << QList<int>{2};
    QTest::newRow("episodes of season 40 by order number") << "season40" << QList<int>{10, 9};
    QTest::newRow("new episodes") << "newEpisodes" << QList<int>{};
    QTest::newRow("by id and package") << "idAndPackage" << QList<int>{1};
    QTest::newRow("episodes counted for season 40") << "count40" << QList<int>{2};
    QTest::newRow("orphaned episodes with no season kept") << "orphansNone" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 11};
    QTest::newRow("orphaned episodes keep season 40") << "orphans40" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("by ids, filter, order number") << "byIds" << QList<int>{1, 2, 9};
}

void tst_OrvSdpMovieStorage::queries()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, expected);
    const uint now = VodPlatform::nowSeconds();
    const uint week = 7 * 86400;
    OrvSdpMovieStorage storage(nullptr);
    storage.createSchema();
    storage.createIndexes();
    storage.addMovie(row(storage, {{"id", 1}, {"name", "B"}, {"rating", 2.0f}, {"genres", ints({17})}, {"packages", ints({3})}}));
    storage.addMovie(row(storage, {{"id", 2}, {"name", "A"}, {"rating", 5.0f}, {"genres", ints({17, 2})}, {"packages", ints({5})},
                                   {"ir", true}, {"orderNumber", 1}}));
    storage.addMovie(row(storage, {{"id", 3}, {"name", "C"}, {"newDays", now + 1}, {"packages", ints({4})}}));
    storage.addMovie(row(storage, {{"id", 4}, {"name", "D"}, {"eDate", now + week - 1}}));
    storage.addMovie(row(storage, {{"id", 5}, {"name", "E"}, {"eDate", now + week}}));
    storage.addMovie(row(storage, {{"id", 6}, {"name", "F"}, {"eDate", now - 1}}));
    storage.addMovie(row(storage, {{"id", 7}, {"name", "G"}, {"eDate", now}, {"newDays", now}}));
    storage.addMovie(row(storage, {{"id", 8}, {"name", "H"}, {"skoro", true}, {"sDate", now + 100}}));
    storage.addMovie(row(storage, {{"id", 9}, {"name", "Серия 2"}, {"bundles", ints({40})}, {"orderNumber", 2},
                                   {"showAsVod", true}}));
    storage.addMovie(row(storage, {{"id", 10}, {"name", "Серия 1"}, {"bundles", ints({40})}, {"orderNumber", 1},
                                   {"showAsVod", true}}));
    storage.addMovie(row(storage, {{"id", 11}, {"name", "K"}, {"packages", ints({33})}}));

    Orv::MovieFilter filter;
    QList<OrvDataStorageItem> result;
    auto sortedIds = [](QList<int> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    if (query == QLatin1String("all")) {
        result = storage.movies(filter);
        QCOMPARE(sortedIds(idsOf(result)), expected);
        return;
    } else if (query == QLatin1String("category17")) {
        filter.categoryId = QStringLiteral("17");
        filter.packageIds = {QVariant(3), QVariant(5)};
        filter.sortOrder = 3;
        result = storage.movies(filter);
    } else if (query == QLatin1String("package33")) {
        filter.packageIds = {QVariant(33)};
        result = storage.movies(filter);
    } else if (query == QLatin1String("new")) {
        result = storage.newMovies(filter);
    } else if (query == QLatin1String("lastChance")) {
        result = storage.lastChanceMovies(filter);
    } else if (query == QLatin1String("expired")) {
        result = storage.expiredMovies();
    } else if (query == QLatin1String("expected")) {
        result = storage.expectedMovies(filter);
    } else if (query == QLatin1String("promoted")) {
        filter.promoted = 1;
        result = storage.moviesFilteredByAL(filter);
    } else if (query == QLatin1String("season40")) {
        result = storage.episodesBySeason(40);
    } else if (query == QLatin1String("newEpisodes")) {
        result = storage.newEpisodes(filter);
    } else if (query == QLatin1String("idAndPackage")) {
        const OrvDataStorageItem found = storage.movieByIdAndPackage(OrvId(1), {QVariant(3), QVariant(8)});
        QVERIFY(storage.movieByIdAndPackage(OrvId(1), {QVariant(8)}).isEmpty());
        result = {found};
    } else if (query == QLatin1String("count40")) {
        QCOMPARE(QList<int>{storage.fullEpisodesCountForSeason(40)}, expected);
        return;
    } else if (query == QLatin1String("orphansNone")) {
        storage.removeOrphanedEpisodes({});
        QCOMPARE(sortedIds(QList<int>(idsOf(storage.dataStorage()->selectData()))), expected);
        return;
    } else if (query == QLatin1String("orphans40")) {
        storage.removeOrphanedEpisodes({QVariant(40), QVariant(41)});
        QCOMPARE(sortedIds(QList<int>(idsOf(storage.dataStorage()->selectData()))), expected);
        return;
    } else if (query == QLatin1String("byIds")) {
        filter.sortOrder = 5;
        result = storage.moviesByIds({9, 2, 1, 8, 77}, filter);
    }
    QCOMPARE(idsOf(result), expected);
}

void tst_OrvSdpMovieStorage::abonementMasks()
{
    OrvSdpMovieStorage storage(nullptr);
    storage.createSchema();
    storage.addMovie(row(storage, {{"id", 1}, {"packages", ints({20, 30})}}));
    storage.addMovie(row(storage, {{"id", 2}, {"packages", ints({30})}}));
    storage.addMovie(row(storage, {{"id", 3}, {"packages", ints({133})}}));
    storage.addMovie(row(storage, {{"id", 4}, {"packages", ints({131})}}));
    QVector<int> packages{10, 20};
    for (int i = 2; i < 33; ++i)
        packages << 100 + i;
    storage.markMoviesAvailByAbonements(packages);
    QCOMPARE(storage.movieById(OrvId(1)).valueAsInt("abonementMask", -1), 2);
    QCOMPARE(storage.movieById(OrvId(2)).valueAsInt("abonementMask", -1), 0);
    // The 33rd package gets no bit; the 32nd the sign bit.
    QCOMPARE(storage.movieById(OrvId(3)).valueAsInt("abonementMask", -1), 0);
    QCOMPARE(storage.movieById(OrvId(4)).valueAsInt("abonementMask", -1), int(1u << 31));

    Orv::MovieFilter subscribed;
    subscribed.subscription = 1;
    QCOMPARE(idsOf(storage.rawMovies(subscribed)), (QList<int>{1, 4}));
}

// The search lists the same films in the same order in every run, however
// the storage's hash walks sparse ids.
void tst_OrvSdpMovieStorage::rawMoviesKeepTheIdOrder()
{
    OrvSdpMovieStorage storage(nullptr);
    storage.createSchema();
    QList<int> ids;
    for (int i = 0; i < 60; ++i)
        ids << (i * 7919) % 100003 + 1;
    for (int k = ids.size() - 1; k >= 0; --k)
        storage.addMovie(row(storage, {{"id", ids.at(k)}}));
    std::sort(ids.begin(), ids.end());
    QCOMPARE(idsOf(storage.rawMovies(Orv::MovieFilter())), ids);
}

void tst_OrvSdpMovieStorage::equalValuesGoById_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("expected");

    // Rows 10..15 share a name, rating and start; 20 is apart on each.
    QTest::newRow("no order") << 0 << QList<int>{10, 11, 12, 13, 14, 15, 20};
    QTest::newRow("by name") << 1 << QList<int>{20, 10, 11, 12, 13, 14, 15};
    QTest::newRow("by rating") << 3 << QList<int>{20, 10, 11, 12, 13, 14, 15};
    QTest::newRow("by start date") << 4 << QList<int>{20, 10, 11, 12, 13, 14, 15};
}

// A list lists rows with equal sort values in the same order however the
// rows were loaded.
void tst_OrvSdpMovieStorage::equalValuesGoById()
{
    QFETCH(int, order);
    QFETCH(QList<int>, expected);
    const QList<int> loadOrders[] = {{13, 10, 20, 15, 11, 14, 12, 30}, {30, 12, 14, 11, 15, 20, 10, 13}};
    for (const QList<int> &loadOrder : loadOrders) {
        OrvSdpMovieStorage storage(nullptr);
        storage.createSchema();
        storage.createIndexes();
        for (int id : loadOrder) {
            const bool apart = id == 20;
            storage.addMovie(row(storage, {{"id", id},
                                           {"name", apart ? "А" : "Б"},
                                           {"rating", apart ? 9.0f : 7.5f},
                                           {"sDate", apart ? 50u : 40u},
                                           {"genres", ints({3})},
                                           {"packages", ints({id == 30 ? 8 : 7})}}));
        }
        Orv::MovieFilter filter;
        filter.sortOrder = order;
        filter.packageIds = {QVariant(7)};
        QCOMPARE(idsOf(storage.movies(filter)), expected);
        filter.categoryId = QStringLiteral("3");
        QCOMPARE(idsOf(storage.movies(filter)), expected);
        storage.setSortOrder(order);
        QCOMPARE(storage.movieIdsForGenres(Orv::MovieFilter()).values(3), expected + QList<int>{30});
    }
}

void tst_OrvSdpMovieStorage::accessLevelOrders()
{
    OrvSdpMovieStorage storage(nullptr);
    storage.createSchema();
    storage.addMovie(row(storage, {{"id", 1}, {"al", 5}}));
    storage.addMovie(row(storage, {{"id", 2}, {"al", 6}, {"al_order", 9}}));
    storage.addMovie(row(storage, {{"id", 3}, {"al", 7}, {"al_order", 4}}));
    storage.addMovie(row(storage, {{"id", 4}}));
    storage.saveAccessLevelOrderToMovies({{5, 1}, {6, -1}});
    QCOMPARE(storage.movieById(OrvId(1)).valueAsInt("al_order", -7), 1);
    QCOMPARE(storage.movieById(OrvId(2)).valueAsInt("al_order", -7), 9);
    QCOMPARE(storage.movieById(OrvId(3)).valueAsInt("al_order", -7), 4);
    QVERIFY(!storage.movieById(OrvId(4)).contains("al_order"));
}

void tst_OrvSdpMovieStorage::genresKeepTheSortedOrder()
{
    OrvSdpMovieStorage storage(nullptr);
    storage.createSchema();
    storage.createIndexes();
    storage.addMovie(row(storage, {{"id", 1}, {"name", "Б"}, {"genres", ints({4, 5})}}));
    storage.addMovie(row(storage, {{"id", 2}, {"name", "В"}, {"genres", ints({4})}}));
    storage.addMovie(row(storage, {{"id", 3}, {"name", "А"}, {"genres", ints({4, 5})}}));
    storage.addMovie(row(storage, {{"id", 4}, {"name", "Г"}, {"genres", ints({4})}, {"skoro", true}}));
    storage.setSortOrder(1);
    const QMultiHash<int, int> byGenre = storage.movieIdsForGenres(Orv::MovieFilter());
    QCOMPARE(byGenre.values(4), (QList<int>{3, 1, 2}));
    QCOMPARE(byGenre.values(5), (QList<int>{3, 1}));
}

void tst_OrvSdpMovieStorage::firstEpisodeByOrderNumber()
{
    OrvSdpMovieStorage storage(nullptr);
    storage.createSchema();
    storage.addMovie(row(storage, {{"id", 1}, {"orderNumber", 2}}));
    storage.addMovie(row(storage, {{"id", 2}, {"orderNumber", 1}}));
    storage.addMovie(row(storage, {{"id", 3}, {"orderNumber", 1}}));
    QCOMPARE(OrvSdpMovieHelper::id(storage.firstEpisodeByOrderNumber({1, 2, 3})), 2);
    // A missing row reads as order number -1 and wins.
    QVERIFY(storage.firstEpisodeByOrderNumber({1, 99, 2}).isEmpty());
    QVERIFY(storage.firstEpisodeByOrderNumber({}).isEmpty());
}

void tst_OrvSdpMovieStorage::loadsOverThePlatform()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    SdpVodRoutes::Shape shape;
    platform.routes.generate(7, shape, VodPlatform::nowSeconds());
    OrvSDPAPI::setBackendVersion(QStringLiteral("2.7.3.56"));
    OrvSdpMovieStorage storage(platform.client.get());
    storage.createSchema();
    storage.createIndexes();
    storage.setLoader(&platform.loader);

    storage.loadMoviesForPackage(1, &platform.loader);
    storage.loadMoviesForPackage(2, &platform.loader);
    QVERIFY(platform.runLoader());
    QCOMPARE(storage.moviesCount(), int(platform.routes.movies.size()));
    const int firstOfTwo = platform.routes.packageMovies.value(2).first();
    QCOMPARE(storage.movieById(OrvId(firstOfTwo)).valueAsInt("packageId"), 2);
    QCOMPARE(storage.packagesVersions(), (QMap<int, int>{{1, 11}, {2, 12}}));
    const QList<SdpSimulator::Request> lists = platform.sim.requestsFor(QStringLiteral("VodPackageEx/list_movies"));
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists.first().item(QStringLiteral("locationId")), QStringLiteral("77"));

    // Names survive as sent, Cyrillic and digit runs included.
    const int first = platform.routes.packageMovies.value(1).first();
    QCOMPARE(OrvSdpMovieHelper::name(storage.movieById(OrvId(first))),
             QString::fromUtf8(platform.routes.movies.value(first).fields.value("name")));

    QVERIFY(!storage.loadMoviesByIds({}, &platform.loader));
    QVERIFY(storage.loadMoviesByIds({QStringLiteral("5"), QStringLiteral("7")}, &platform.loader));
    QVERIFY(platform.runLoader());
    const QList<SdpSimulator::Request> byId = platform.sim.requestsFor(QStringLiteral("VodPackage/list_movies"));
    QCOMPARE(byId.size(), 1);
    QCOMPARE(byId.first().item(QStringLiteral("ID")), QStringLiteral("5,7"));

    QVERIFY(!storage.reloadDataBundles({}));
    QCOMPARE(platform.loader.queueItemCount(), 0);
    std::unique_ptr<OrvSDPDeltaCommand> delta(storage.createDeltaLoadingTask());
    QVERIFY(delta->addPackageId);
    QCOMPARE(delta->rootElement, QStringLiteral("films"));
    QCOMPARE(delta->targetStorage, storage.dataStorage());
    QCOMPARE(delta->versionedStorage, static_cast<Orv::IVersionedStorage *>(&storage));
}

void tst_OrvSdpMovieStorage::reloadKeepsHeldMovies()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    SdpVodRoutes::Shape shape;
    shape.packages = 1;
    platform.routes.generate(3, shape, VodPlatform::nowSeconds());
    OrvSdpMovieStorage storage(platform.client.get());
    storage.createSchema();
    storage.createIndexes();
    storage.setLoader(&platform.loader);
    OrvSdpHoldPurchaseData held;
    storage.setBlockedVods(&held);
    storage.loadMoviesForPackage(1, &platform.loader);
    QVERIFY(platform.runLoader());

    // The platform drops two movies; the held one stays.
    QList<int> &ids = platform.routes.packageMovies[1];
    const int kept = ids.takeFirst();
    const int dropped = ids.takeFirst();
    held.addMovieOnHold(kept);
    QVERIFY(storage.reloadDataBundles({1}));
    QVERIFY(platform.runLoader());
    QVERIFY(storage.isMovieExist(kept));
    QVERIFY(!storage.isMovieExist(dropped));
    QCOMPARE(storage.moviesCount(), int(ids.size()) + 1);

    storage.removeMoviesByPackages({1});
    QCOMPARE(storage.moviesCount(), 0);
}

void tst_OrvSdpMovieStorage::deltaReloadLoadsThePackageAgain()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    SdpVodRoutes::Shape shape;
    platform.routes.generate(6, shape, VodPlatform::nowSeconds());
    OrvSDPAPI::setBackendVersion(QStringLiteral("2.7.3.55"));
    OrvSdpMovieStorage storage(platform.client.get());
    storage.createSchema();
    storage.createIndexes();
    storage.setLoader(&platform.loader);
    storage.loadMoviesForPackage(1, &platform.loader);
    storage.loadMoviesForPackage(2, &platform.loader);
    QVERIFY(platform.runLoader());

    // The platform asks for package 1 again, which has lost a movie.
    const int dropped = platform.routes.packageMovies[1].takeFirst();
    platform.routes.filmDeltas << "<row packageId=\"1\" version=\"12\"><type>RELOAD</type></row>";
    platform.sim.clearRequests();
    // A pass every two seconds, so that the two packages' delta answers end
    // before the next pass queues more.
    orv_setFastTimeMultiplyer(30);
    OrvSDPTaskManager manager;
    OrvSDPDeltaCommand *command = storage.createDeltaLoadingTask();
    manager.addTask(command, QTime(0, 1), QTime());
    QTRY_VERIFY_WITH_TIMEOUT(!platform.sim.requestsFor(QStringLiteral("VodPackage/list_movies")).isEmpty(), 15000);
    // Removing the task clears its loader, so only once the reload is in.
    QTRY_COMPARE_WITH_TIMEOUT(storage.moviesCount(), int(platform.routes.movies.size()) - 1, 10000);
    manager.removeTask(command);
    delete command;
    QVERIFY(!storage.isMovieExist(dropped));
    const QList<SdpSimulator::Request> deltas = platform.sim.requestsFor(QStringLiteral("VodPackage/get_delta"));
    QVERIFY(!deltas.isEmpty());
    QCOMPARE(deltas.first().item(QStringLiteral("reloadDelta")), QStringLiteral("false"));
    for (const SdpSimulator::Request &request : platform.sim.requestsFor(QStringLiteral("VodPackage/list_movies")))
        QCOMPARE(request.item(QStringLiteral("packageId")), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(tst_OrvSdpMovieStorage)
#include "tst_orvsdpmoviestorage.moc"
