// The movie roulette's candidates and the roulette moods.

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrandom.h"
#include "platform/typed/sdpvodmood.h"
#include "platform/typed/sdpxmlmappings.h"
#include "typedplatformfixture.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvserialhierarchy.h"
#include "vod/sdpmovieroulette.h"
#include "vod/sdproulettemoods.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

QList<int> sortedIds(const QList<OrvDataStorageItem> &rows)
{
    QList<int> result;
    for (const OrvDataStorageItem &row : rows)
        result << row.valueAsInt("id", -1);
    std::sort(result.begin(), result.end());
    return result;
}

// Films 1..5 and serial 7 whose first season (300) starts with episode 3001.
class RouletteRig
{
public:
    RouletteRig() : movies(nullptr), seasons(nullptr), serials(nullptr), hierarchy(&serials, &seasons, &movies), engine(nullptr)
    {
        movies.createSchema();
        movies.createIndexes();
        seasons.createSchema();
        seasons.createIndexes();
        serials.createSchema();
        film(1, {3, 5});
        film(2, {7, 12});
        film(3, {12});
        film(4, {7}, true);
        film(5, {7}, false, 1);
        for (int season = 300; season <= 301; ++season) {
            OrvDataStorageItem row(seasons.dataStorage());
            row.insert("id", season);
            row.insert("orderNumber", season - 300);
            row.insertNoSqueeze("series", QList<int>{7});
            row.insertNoSqueeze("movies", QList<int>{season * 10 + 2, season * 10 + 1});
            seasons.addSeason(row);
            for (int number = 1; number <= 2; ++number) {
                OrvDataStorageItem episode(movies.dataStorage());
                episode.insert("id", season * 10 + number);
                episode.insert("orderNumber", number);
                episode.insertNoSqueeze("bundles", QList<int>{season});
                movies.addMovie(episode);
            }
        }
        // The current profile allows access level order 0 (no dictionary).
        auto *profile = new OrvUserProfile;
        profile->setId(OrvId(qint64(1)));
        engine.insertProfile(profile);
        engine.setupCurrentProfile(profile);
    }

    void film(int id, const QList<int> &genres, bool erotic = false, int accessOrder = 0)
    {
        OrvDataStorageItem movie(movies.dataStorage());
        movie.insert("id", id);
        movie.insertNoSqueeze("genres", genres);
        movie.insert("isErotic", erotic);
        movie.insert("al_order", accessOrder);
        movies.addMovie(movie);
    }

    OrvSdpMovieStorage movies;
    Sdp::SeasonStorage seasons;
    Sdp::SerialStorage serials;
    Orv::SerialHierarchy hierarchy;
    OrvUserProfileEngine engine;
};

} // namespace

class tst_SdpMovieRoulette : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }
    void cleanup()
    {
        Helpers::setRandomGenerator(nullptr);
        orv_unfreezeTime();
    }

    void candidates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("genres");
        QTest::addColumn<int>("excluded");
        QTest::addColumn<QList<int>>("expected");
        // Film 4 is erotic, film 5 above the profile's access level.
        QTest::newRow("films of genres 3 and 7") << 0 << QList<int>{3, 7} << -1 << QList<int>{1, 2};
        QTest::newRow("any genre") << 0 << QList<int>{} << -1 << QList<int>{1, 2, 3};
        QTest::newRow("excluded genre wins") << 0 << QList<int>{12} << 12 << QList<int>{};
        QTest::newRow("excluded genre, any genre") << 0 << QList<int>{} << 7 << QList<int>{1, 3};
        QTest::newRow("first episodes ignore genres") << 1 << QList<int>{3} << 12 << QList<int>{3001};
        QTest::newRow("films and episodes") << 2 << QList<int>{12} << -1 << QList<int>{2, 3, 3001};
        QTest::newRow("unknown type") << 5 << QList<int>{} << -1 << QList<int>{};
    }

    void candidates()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, genres);
        QFETCH(int, excluded);
        QFETCH(QList<int>, expected);
        RouletteRig rig;
        Sdp::Vod::MovieRoulette roulette(&rig.movies, &rig.hierarchy, &rig.engine);
        roulette.setFilterType(Sdp::Vod::MovieRoulette::FilterType(type));
        roulette.setGenres(genres);
        roulette.setExcludedGenreId(excluded);
        roulette.updateMovies();
        QCOMPARE(sortedIds(roulette.movies()), expected);
    }

    void resetKeepsTheExclusionAndShuffles()
    {
        RouletteRig rig;
        Sdp::Vod::MovieRoulette roulette(&rig.movies, &rig.hierarchy, &rig.engine);
        roulette.setFilterType(Sdp::Vod::MovieRoulette::Films);
        roulette.setGenres({3});
        roulette.setExcludedGenreId(12);
        roulette.resetFilter();
        QCOMPARE(sortedIds(roulette.films()) + sortedIds(roulette.episodes()), QList<int>({1, 3001}));
        QRandomGenerator first(7);
        Helpers::setRandomGenerator(&first);
        roulette.updateMovies();
        auto idsInOrder = [&roulette] {
            QList<int> result;
            for (const OrvDataStorageItem &row : roulette.movies())
                result << row.valueAsInt("id", -1);
            return result;
        };
        const QList<int> order = idsInOrder();
        QCOMPARE(sortedIds(roulette.movies()), QList<int>({1, 3001}));
        QRandomGenerator again(7);
        Helpers::setRandomGenerator(&again);
        roulette.updateMovies();
        QCOMPARE(idsInOrder(), order);
    }

    void moodsLoadOncePerDay()
    {
        TypedPlatformFixture rig;
        QVERIFY(rig.listening());
        rig.sim.setHandler(QStringLiteral("VodMoods/list_stb"), [](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer("<mood><id>4</id><name>Весело</name><genres><id>3</id><id>7</id></genres></mood>"
                                                     "<mood><id>5</id><name>Calm</name></mood>");
            return response;
        });
        orv_freezeTime(QDateTime(QDate(2026, 3, 14), QTime(23, 0), Qt::UTC));
        Sdp::Vod::RouletteMoods moods(rig.gateway.get());
        QVERIFY(moods.isOutdated());
        QSignalSpy loaded(&moods, &Sdp::Vod::RouletteMoods::loaded);
        moods.reloadMoods();
        QVERIFY(!moods.isOutdated());
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 10000);
        QCOMPARE(moods.moodsCount(), 2);
        QCOMPARE(moods.moodAt(0)->name, QStringLiteral("Весело"));
        QCOMPARE(moods.moodAt(0)->genres, QVector<int>({3, 7}));
        QVERIFY(moods.moodAt(1)->genres.isEmpty());
        QVERIFY(!moods.moodAt(2));
        orv_stepFrozenTime(2 * 3600 * 1000);
        QVERIFY(moods.isOutdated());

        // A failed load counts as the day's load and announces nothing.
        rig.sim.setHandler(QStringLiteral("VodMoods/list_stb"), [](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::errorAnswer(7, QStringLiteral("Broken"));
            return response;
        });
        moods.reloadMoods();
        QVERIFY(rig.settle());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(moods.moodsCount(), 0);
        QVERIFY(!moods.isOutdated());
    }
};

QTEST_GUILESS_MAIN(tst_SdpMovieRoulette)
#include "tst_sdpmovieroulette.moc"
