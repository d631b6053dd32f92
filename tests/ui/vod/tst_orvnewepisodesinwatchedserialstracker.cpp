// The tracker of new episodes in watched serials and the persistence of
// its saved counters.

#include "memoryregistry.h"
#include "vod/orvnewepisodesinwatchedserialstracker.h"
#include "vod/orvserialhierarchy.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Counters = QMap<int, int>;

namespace {

// Serials 1..n, each with one season (id 100 + serial) holding the episodes
// that setEpisodes() puts there.
class Rig
{
public:
    Rig() : movies(nullptr), seasons(nullptr), serials(nullptr), hierarchy(&serials, &seasons, &movies)
    {
        movies.createSchema();
        movies.createIndexes();
        seasons.createSchema();
        seasons.createIndexes();
        serials.createSchema();
        for (int serial = 1; serial <= 4; ++serial) {
            OrvDataStorageItem season(seasons.dataStorage());
            season.insert("id", 100 + serial);
            season.insertNoSqueeze("series", QList<int>{serial});
            seasons.addSeason(season);
        }
    }

    void setEpisodes(int serial, int count)
    {
        QList<int> ids;
        for (int i = 0; i < 100; ++i)
            ids << serial * 1000 + i;
        movies.removeMoviesByIds(ids);
        for (int i = 0; i < count; ++i) {
            OrvDataStorageItem episode(movies.dataStorage());
            episode.insert("id", serial * 1000 + i);
            episode.insertNoSqueeze("bundles", QList<int>{100 + serial});
            movies.addMovie(episode);
        }
    }

    OrvSdpMovieStorage movies;
    Sdp::SeasonStorage seasons;
    Sdp::SerialStorage serials;
    Orv::SerialHierarchy hierarchy;
};

} // namespace

class tst_OrvNewEpisodesInWatchedSerialsTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void growingSerialIsReportedUntilAcknowledged();
    void shrinkingSerialIsNotReported();
    void trackingRules();
    void serialTrackedAfterTheSearchKeepsItsCounter();
    void storedText_data();
    void storedText();
    void junkAndRestart_data();
    void junkAndRestart();
};

void tst_OrvNewEpisodesInWatchedSerialsTracker::growingSerialIsReportedUntilAcknowledged()
{
    Rig rig;
    rig.setEpisodes(1, 10);
    Orv::NewEpisodesInWatchedSerialsTracker tracker(&rig.hierarchy);
    tracker.setTrackedSerialIds({1});
    QCOMPARE(tracker.savedCounters(), (QMap<int, int>{{1, 10}}));
    rig.setEpisodes(1, 12);
    tracker.searchIfDirty();
    QCOMPARE(tracker.idsOfSerialsHavingNews(), QList<int>{1});
    // Clean now: a second call does not search again.
    rig.setEpisodes(1, 13);
    tracker.searchIfDirty();
    QSignalSpy changed(&tracker, &Orv::NewEpisodesInWatchedSerialsTracker::changed);
    tracker.saveNewCounters();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(tracker.savedCounters().value(1), 12);
    QVERIFY(tracker.idsOfSerialsHavingNews().isEmpty());
    tracker.markDirty();
    tracker.searchIfDirty();
    QCOMPARE(tracker.idsOfSerialsHavingNews(), QList<int>{1});

    // A counter of -1 never reports.
    tracker.setSavedCounters({{1, -1}});
    tracker.search();
    QVERIFY(tracker.idsOfSerialsHavingNews().isEmpty());
}

void tst_OrvNewEpisodesInWatchedSerialsTracker::shrinkingSerialIsNotReported()
{
    Rig rig;
    rig.setEpisodes(2, 10);
    Orv::NewEpisodesInWatchedSerialsTracker tracker(&rig.hierarchy);
    tracker.setTrackedSerialIds({2});
    rig.setEpisodes(2, 8);
    tracker.search();
    QVERIFY(tracker.idsOfSerialsHavingNews().isEmpty());
    tracker.saveNewCounters();
    QCOMPARE(tracker.savedCounters().value(2), 8);
}

void tst_OrvNewEpisodesInWatchedSerialsTracker::trackingRules()
{
    Rig rig;
    rig.setEpisodes(3, 4);
    Orv::NewEpisodesInWatchedSerialsTracker tracker(&rig.hierarchy);
    QSignalSpy changed(&tracker, &Orv::NewEpisodesInWatchedSerialsTracker::changed);
    tracker.trackSerial(-1);
    QCOMPARE(changed.size(), 0);
    tracker.trackSerial(3);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(tracker.savedCounters().value(3), 4);
    tracker.trackSerial(3);
    QCOMPARE(changed.size(), 1);
    // Serials with counters emit nothing; unsaved ones get a counter.
    tracker.setTrackedSerialIds({3});
    QCOMPARE(changed.size(), 1);
    tracker.setTrackedSerialIds({3, 4});
    QCOMPARE(changed.size(), 2);
    QCOMPARE(tracker.savedCounters(), (QMap<int, int>{{3, 4}, {4, 0}}));
}

void tst_OrvNewEpisodesInWatchedSerialsTracker::serialTrackedAfterTheSearchKeepsItsCounter()
{
    Rig rig;
    rig.setEpisodes(1, 5);
    rig.setEpisodes(2, 7);
    Orv::NewEpisodesInWatchedSerialsTracker tracker(&rig.hierarchy);
    tracker.setTrackedSerialIds({1});
    rig.setEpisodes(1, 6);
    tracker.search();
    tracker.trackSerial(2);
    tracker.saveNewCounters();
    QCOMPARE(tracker.savedCounters(), (QMap<int, int>{{1, 6}, {2, 7}}));
    rig.setEpisodes(2, 9);
    tracker.search();
    QCOMPARE(tracker.idsOfSerialsHavingNews(), QList<int>{2});
}

void tst_OrvNewEpisodesInWatchedSerialsTracker::storedText_data()
{
    QTest::addColumn<Counters>("counters");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("none") << Counters{} << QByteArray("{  }");
    QTest::newRow("12 before 7") << Counters{{7, 3}, {12, 40}} << QByteArray("{ \"12\" : 40, \"7\" : 3 }");
    QTest::newRow("minus one") << Counters{{5, -1}} << QByteArray("{ \"5\" : -1 }");
}

void tst_OrvNewEpisodesInWatchedSerialsTracker::storedText()
{
    QFETCH(Counters, counters);
    QFETCH(QByteArray, text);
    MemoryRegistry registry;
    Orv::NewEpisodesInWatchedSerialsTracker tracker(nullptr);
    tracker.setSavedCounters(counters);
    Orv::VodDataPersistenter persistenter(&registry);
    persistenter.save(tracker);
    QCOMPARE(registry.persistent.value(QStringLiteral("EpisodesCountInWatchedSerials")).toByteArray(), text);

    Orv::NewEpisodesInWatchedSerialsTracker restarted(nullptr);
    persistenter.load(&restarted);
    QCOMPARE(restarted.savedCounters(), counters);
}

void tst_OrvNewEpisodesInWatchedSerialsTracker::junkAndRestart_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Counters>("counters");
    QTest::newRow("nothing stored") << QVariant() << Counters{};
    QTest::newRow("not JSON") << QVariant(QByteArray("{\"1\": ")) << Counters{};
    QTest::newRow("an array") << QVariant(QByteArray("[1, 2]")) << Counters{};
    QTest::newRow("names are no numbers") << QVariant(QByteArray("{ \"x\" : 4 }")) << Counters{{0, 4}};
    QTest::newRow("value is text") << QVariant(QByteArray("{ \"3\" : \"7\" }")) << Counters{{3, 7}};
    QTest::newRow("deep nesting") << QVariant(QByteArray(100000, '[')) << Counters{};
}

void tst_OrvNewEpisodesInWatchedSerialsTracker::junkAndRestart()
{
    QFETCH(QVariant, stored);
    QFETCH(Counters, counters);
    MemoryRegistry registry;
    if (stored.isValid())
        registry.persistent.insert(QStringLiteral("EpisodesCountInWatchedSerials"), stored);
    Rig rig;
    rig.setEpisodes(1, 3);
    Orv::NewEpisodesInWatchedSerialsTracker tracker(&rig.hierarchy);
    Orv::VodDataPersistenter persistenter(&registry);
    persistenter.setObject(&tracker);
    persistenter.load(&tracker);
    QCOMPARE(tracker.savedCounters(), counters);
    // Start-up: the tracked serial without a counter gets one, and every
    // change is written at once.
    tracker.setTrackedSerialIds({1});
    QCOMPARE(tracker.savedCounters().value(1), 3);
    Orv::NewEpisodesInWatchedSerialsTracker restarted(&rig.hierarchy);
    persistenter.load(&restarted);
    QCOMPARE(restarted.savedCounters(), tracker.savedCounters());
}

QTEST_GUILESS_MAIN(tst_OrvNewEpisodesInWatchedSerialsTracker)
#include "tst_orvnewepisodesinwatchedserialstracker.moc"
