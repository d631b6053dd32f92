// The top-rated list and the rotation of its tied last places, on a
// stepped application clock.

#include "core/orvtime.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvtopmoviesorter.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QDateTime kSorterNow(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);
const int kHourMs = 3600 * 1000;

QList<int> ids(const QList<OrvDataStorageItem> &rows)
{
    QList<int> result;
    for (const OrvDataStorageItem &row : rows)
        result << row.valueAsInt("id", -1);
    return result;
}

class SorterRig
{
public:
    SorterRig() : storage(nullptr)
    {
        storage.createSchema();
        storage.createIndexes();
    }
    // Ids 1.. with the ratings, in this storage order.
    void addMovies(const QList<float> &ratings)
    {
        int id = 1;
        for (float rating : ratings) {
            OrvDataStorageItem movie(storage.dataStorage());
            movie.insert("id", id);
            movie.insert("name", QStringLiteral("M%1").arg(id));
            movie.insert("rating", rating);
            storage.addMovie(movie);
            ++id;
        }
    }
    OrvSdpMovieStorage storage;
};

} // namespace

class tst_OrvTopMovieSorter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { orv_freezeTime(kSorterNow); }
    void cleanup()
    {
        orv_unfreezeTime();
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration());
    }

    void rotations_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<float>>("ratings");
        QTest::addColumn<QList<QList<int>>>("lists");
        QTest::addColumn<int>("signalCount");
        QTest::newRow("tied run walks through")
            << 3 << QList<float>{9, 8, 8, 8, 7}
            << QList<QList<int>>{{1, 2, 3}, {1, 4, 2}, {1, 3, 4}, {1, 2, 3}} << 4;
        QTest::newRow("tie ends at the last place") << 3 << QList<float>{9, 8, 8, 7}
                                                    << QList<QList<int>>{{1, 2, 3}, {1, 2, 3}} << 0;
        QTest::newRow("fewer movies than places") << 5 << QList<float>{6, 9, 7}
                                                  << QList<QList<int>>{{2, 3, 1}} << 0;
        QTest::newRow("count below 1 is one place") << 0 << QList<float>{9, 8, 8}
                                                    << QList<QList<int>>{{1}, {1}} << 0;
        QTest::newRow("whole list tied") << 1 << QList<float>{5, 5, 5}
                                         << QList<QList<int>>{{1}, {2}, {3}, {1}} << 4;
    }

    void rotations()
    {
        QFETCH(int, count);
        QFETCH(QList<float>, ratings);
        QFETCH(QList<QList<int>>, lists);
        QFETCH(int, signalCount);
        SorterRig rig;
        rig.addMovies(ratings);
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(count, 24 * kHourMs));
        Orv::TopMovieSorter sorter(&rig.storage);
        QSignalSpy rotated(&sorter, &Orv::TopMovieSorter::rotated);
        for (const QList<int> &list : lists) {
            sorter.rotate();
            QCOMPARE(ids(sorter.movies()), list);
        }
        QCOMPARE(rotated.count(), signalCount);
    }

    void filterTakesEffectAtTheNextRotation()
    {
        SorterRig rig;
        rig.addMovies({9, 8, 7});
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(2, 24 * kHourMs));
        QVERIFY(Orv::TopMovieSorter::isTopRatedMoviesEnabled());
        Orv::TopMovieSorter sorter(&rig.storage);
        // Computed on first use.
        QCOMPARE(ids(sorter.movies()), QList<int>({1, 2}));
        Orv::MovieFilter filter;
        filter.erotic = 0;
        OrvDataStorageItem erotic(rig.storage.dataStorage());
        erotic.insert("id", 4);
        erotic.insert("rating", 9.5f);
        erotic.insert("isErotic", true);
        rig.storage.addMovie(erotic);
        sorter.setFilter(filter);
        QCOMPARE(ids(sorter.movies()), QList<int>({1, 2}));
        sorter.rotate();
        QCOMPARE(ids(sorter.movies()), QList<int>({1, 2}));
        sorter.setFilter(Orv::MovieFilter());
        sorter.rotate();
        QCOMPARE(ids(sorter.movies()), QList<int>({4, 1}));
    }

    void restartKeepsTheInterval()
    {
        SorterRig rig;
        rig.addMovies({9, 8, 8, 8});
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(2, 24 * kHourMs));
        Orv::TopMovieSorter sorter(&rig.storage);
        QSignalSpy rotated(&sorter, &Orv::TopMovieSorter::rotated);
        sorter.setRotationEnabled(true);
        sorter.setRotationEnabled(true);
        QCOMPARE(rotated.count(), 1);
        QVERIFY(sorter.isTimerActive());
        QCOMPARE(sorter.timerInterval(), 24 * kHourMs);
        QCOMPARE(ids(sorter.movies()), QList<int>({1, 2}));
        sorter.setRotationEnabled(false);
        QVERIFY(!sorter.isTimerActive());

        // Ten hours later: no rotation, the first timeout in fourteen hours.
        orv_stepFrozenTime(10LL * kHourMs);
        sorter.setRotationEnabled(true);
        QCOMPARE(rotated.count(), 1);
        QCOMPARE(sorter.timerInterval(), 14 * kHourMs);
        QCOMPARE(ids(sorter.movies()), QList<int>({1, 2}));
        sorter.stop();

        // A full interval after the last rotation it is due again.
        orv_stepFrozenTime(14LL * kHourMs);
        sorter.start();
        QCOMPARE(rotated.count(), 2);
        QCOMPARE(ids(sorter.movies()), QList<int>({1, 3}));
        QCOMPARE(sorter.timerInterval(), 24 * kHourMs);
    }
};

QTEST_GUILESS_MAIN(tst_OrvTopMovieSorter)
#include "tst_orvtopmoviesorter.moc"
