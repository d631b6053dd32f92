// The promo band's mixer, its circular pager and the recommended page.

#include "app/core/promomixeraccess.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrandom.h"
#include "vod/orvcircularlistpager.h"
#include "vod/orvmovierecommendationsmixer.h"
#include "vod/orvrecommendedmoviespage.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

QList<OrvDataStorageItem> movieRows(int first, int count)
{
    QList<OrvDataStorageItem> rows;
    for (int id = first; id < first + count; ++id) {
        OrvDataStorageItem row;
        row.insert("id", id);
        rows << row;
    }
    return rows;
}

QList<int> ids(const QList<OrvDataStorageItem> &rows)
{
    QList<int> result;
    for (const OrvDataStorageItem &row : rows)
        result << row.valueAsInt("id", -1);
    return result;
}

} // namespace

class tst_OrvMovieRecommendationsMixer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { Helpers::setRandomGenerator(nullptr); }
    void cleanup()
    {
        Helpers::setRandomGenerator(nullptr);
        orv_setFastTimeMultiplyer(0);
    }

    void pagerWrapsAround_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QList<QList<int>>>("pages");
        QTest::newRow("ten rows by four")
            << 10 << 4
            << QList<QList<int>>{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 0, 1}, {2, 3, 4, 5}, {6, 7, 8, 9}, {0, 1, 2, 3}};
        QTest::newRow("shorter than a page") << 3 << 4 << QList<QList<int>>{{0, 1, 2}, {0, 1, 2}, {0, 1, 2}};
        QTest::newRow("page size 0") << 5 << 0 << QList<QList<int>>{{}, {}};
        QTest::newRow("empty list") << 0 << 4 << QList<QList<int>>{{}, {}};
    }

    void pagerWrapsAround()
    {
        QFETCH(int, length);
        QFETCH(int, pageSize);
        QFETCH(QList<QList<int>>, pages);
        Orv::CircularListPager pager;
        pager.setPageSize(pageSize);
        pager.setList(movieRows(0, length));
        for (const QList<int> &page : pages) {
            QCOMPARE(ids(pager.currentPage()), page);
            pager.toNextPage();
        }
    }

    void mixIsPromotedThenUserPageAndStable()
    {
        Orv::MovieRecommendationsMixer mixer(nullptr);
        mixer.setShuffleEnabled(false);
        mixer.setPromotedPageSize(2);
        mixer.setRecommendedPageSize(1);
        mixer.setPromoted(movieRows(100, 3));
        mixer.setRecommendedForUser(movieRows(200, 2));
        QCOMPARE(ids(mixer.currentMovies()), QList<int>({100, 101, 200}));
        QSignalSpy changed(&mixer, &Orv::MovieRecommendationsMixer::changed);
        mixer.rotatePages();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ids(mixer.currentMovies()), QList<int>({102, 100, 201}));

        // Shuffled from the injected generator: one new order per change.
        QRandomGenerator seeded(42);
        Helpers::setRandomGenerator(&seeded);
        mixer.setShuffleEnabled(true);
        mixer.setPromoted(movieRows(100, 9));
        mixer.setRecommendedForUser(movieRows(200, 2));
        mixer.setPromotedPageSize(9);
        const QList<int> first = ids(mixer.currentMovies());
        QCOMPARE(ids(mixer.currentMovies()), first);
        QList<int> sorted = first;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, QList<int>({100, 101, 102, 103, 104, 105, 106, 107, 108, 200}));
        QRandomGenerator again(42);
        Helpers::setRandomGenerator(&again);
        mixer.rotatePages();
        mixer.setPromoted(movieRows(100, 9));
        mixer.setRecommendedForUser(movieRows(200, 2));
        QCOMPARE(ids(mixer.currentMovies()), first);
    }

    void rotationOnShowThenPeriodic()
    {
        // 3000 ms become 30 ms, 40000 ms 400 ms.
        orv_setFastTimeMultiplyer(100);
        Orv::MovieRecommendationsMixer mixer(nullptr);
        mixer.setPeriodicRotationInterval(40000);
        mixer.setRotationOnShowEnabled(true);
        mixer.setRotationOnShowDelay(3000);
        mixer.setPromotedPageSize(1);
        mixer.setPromoted(movieRows(1, 3));
        QSignalSpy changed(&mixer, &Orv::MovieRecommendationsMixer::changed);

        mixer.startRotate();
        QVERIFY(mixer.isRotationOnShowPending());
        QVERIFY(!mixer.isPeriodicRotationActive());
        mixer.stopRotate();
        QVERIFY(!mixer.isRotationOnShowPending());
        QVERIFY(!mixer.isPeriodicRotationActive());

        mixer.startRotate();
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 5000);
        QVERIFY(mixer.isPeriodicRotationActive());
        QCOMPARE(ids(mixer.currentMovies()), QList<int>({2}));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 5000);
        mixer.stopRotate();
        QVERIFY(!mixer.isPeriodicRotationActive());

        // A user move during the delay skips the rotation on show.
        mixer.startRotate();
        mixer.skipRotationOnShowAndRestartPeriodic();
        QVERIFY(!mixer.isRotationOnShowPending());
        QVERIFY(mixer.isPeriodicRotationActive());
        mixer.stopRotate();

        // Without rotation on show the periodic timer starts at once.
        mixer.setRotationOnShowEnabled(false);
        mixer.startRotate();
        QVERIFY(mixer.isPeriodicRotationActive());
        QVERIFY(!mixer.isRotationOnShowPending());
    }

    void configurationReachesTheInstalledMixer()
    {
        Orv::MovieRecommendationsMixer mixer(nullptr);
        Zu::PromoMixerAccess::setInstance(&mixer);
        Zu::PromoMixerAccess *access = Zu::PromoMixerAccess::instance();
        access->setPromotedPageSize(1);
        access->setRecommendedPageSize(1);
        mixer.setShuffleEnabled(false);
        mixer.setPromoted(movieRows(1, 3));
        mixer.setRecommendedForUser(movieRows(9, 3));
        QCOMPARE(ids(mixer.currentMovies()), QList<int>({1, 9}));
        Zu::PromoMixerAccess::setInstance(nullptr);
    }

    void recommendedPageFillsFromFurtherMixes()
    {
        Orv::MovieRecommendationsMixer mixer(nullptr);
        mixer.setShuffleEnabled(false);
        mixer.setPromotedPageSize(3);
        mixer.setRecommendedPageSize(2);
        mixer.setPromoted(movieRows(1, 6));
        mixer.setRecommendedForUser(movieRows(100, 4));
        QSignalSpy changed(&mixer, &Orv::MovieRecommendationsMixer::changed);

        Orv::RecommendedMoviesPage page(&mixer);
        page.setSize(12);
        page.requeryMoviesFromMixer();
        // Mixes of 5: the first and two more, cut to 12.
        QCOMPARE(ids(page.movies()), QList<int>({1, 2, 3, 100, 101, 4, 5, 6, 102, 103, 1, 2}));
        QCOMPARE(changed.count(), 2);
        QVERIFY(page.atEnd());

        // A page smaller than the mix steps through it, then moves the mixer.
        Orv::RecommendedMoviesPage small(&mixer);
        small.setSize(2);
        small.requeryMoviesFromMixer();
        QCOMPARE(ids(small.movies()), QList<int>({1, 2}));
        small.rotate();
        QCOMPARE(ids(small.movies()), QList<int>({3, 100}));
        small.rotate();
        QCOMPARE(ids(small.movies()), QList<int>({101, 1}));
        QCOMPARE(changed.count(), 2);
        small.rotate();
        QCOMPARE(changed.count(), 3);
        QCOMPARE(ids(small.movies()), QList<int>({4, 5}));

        // An empty mixer leaves the page empty instead of looping.
        Orv::MovieRecommendationsMixer empty(nullptr);
        Orv::RecommendedMoviesPage none(&empty);
        none.setSize(4);
        none.requeryMoviesFromMixer();
        QVERIFY(none.movies().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OrvMovieRecommendationsMixer)
#include "tst_orvmovierecommendationsmixer.moc"
