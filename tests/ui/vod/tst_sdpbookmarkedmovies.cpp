// Bookmarked movies in the registry and the announcement of awaited
// premieres.

#include "infrastructure/loaders/veskdomaineventbus.h"
#include "memoryregistry.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpawaitedpremierestracker.h"
#include "vod/sdpbookmarkedmovies.h"

#include <QtTest/QTest>

namespace {

class VodEventRecorder : public vesk::IDomainEventSubscriber
{
public:
    VodEventRecorder() { vesk::DomainEventBus::instance()->subscribe(OrvSDPModuleEvent::VodModuleEvent, this); }
    ~VodEventRecorder() override { vesk::DomainEventBus::instance()->unsubscribe(this); }
    void handleDomainEvent(vesk::DomainEvent *event) override
    {
        types << event->type();
        QList<int> ids;
        for (const OrvDataStorageItem &row : static_cast<OrvSDPModuleEvent *>(event)->items())
            ids << row.valueAsInt("id", -1);
        items << ids;
    }
    QList<int> types;
    QList<QList<int>> items;
};

class BookmarkRig
{
public:
    BookmarkRig() : storage(nullptr)
    {
        storage.createSchema();
        storage.createIndexes();
    }
    OrvDataStorageItem add(int id, bool comingSoon = false, bool erotic = false)
    {
        OrvDataStorageItem movie(storage.dataStorage());
        movie.insert("id", id);
        movie.insert("name", QStringLiteral("Movie %1").arg(id));
        if (comingSoon)
            movie.insert("skoro", true);
        if (erotic)
            movie.insert("isErotic", true);
        storage.addMovie(movie);
        return storage.movieById(OrvId(id));
    }
    void release(int id)
    {
        OrvDataStorageItem movie = storage.movieById(OrvId(id));
        storage.removeMoviesByIds({id});
        movie.insert("skoro", false);
        OrvDataStorageItem copy(storage.dataStorage());
        copy.insert("id", id);
        copy.insert("name", QStringLiteral("Movie %1").arg(id));
        storage.addMovie(copy);
    }
    QString stored(const char *key) const { return registry.persistent.value(QLatin1String(key)).toString(); }

    MemoryRegistry registry;
    OrvSdpMovieStorage storage;
    VodEventRecorder events;
};

QList<int> ids(const QList<OrvDataStorageItem> &rows)
{
    QList<int> result;
    for (const OrvDataStorageItem &row : rows)
        result << row.valueAsInt("id", -1);
    return result;
}

} // namespace

class tst_SdpBookmarkedMovies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addRemoveAndClearAreStoredAndAnnounced()
    {
        BookmarkRig rig;
        const OrvDataStorageItem m512 = rig.add(512);
        const OrvDataStorageItem m77 = rig.add(77);
        Sdp::Vod::BookmarkedMovies bookmarks(&rig.storage);
        QVERIFY(bookmarks.add(m512));
        QVERIFY(bookmarks.add(m77));
        QCOMPARE(rig.stored("HoldContent"), QStringLiteral("512,77,"));
        QVERIFY(!bookmarks.add(m512));
        QCOMPARE(rig.events.types, QList<int>({1, 1}));
        QVERIFY(bookmarks.isBookmarked(77));
        QVERIFY(rig.registry.flushes >= 2);

        // Read back after a restart.
        Sdp::Vod::BookmarkedMovies restarted(&rig.storage);
        restarted.update();
        QCOMPARE(ids(restarted.movies()), QList<int>({512, 77}));

        QVERIFY(bookmarks.remove(m512));
        QVERIFY(!bookmarks.remove(m512));
        QVERIFY(bookmarks.remove(m77));
        QCOMPARE(rig.stored("HoldContent"), QString());
        bookmarks.clear();
        QCOMPARE(rig.events.types, QList<int>({1, 1, 2, 2, 2}));
    }

    void storedIdsOfUnloadedMoviesSurviveASave_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<QString>("afterAdd");
        QTest::newRow("one not loaded") << QStringLiteral("512,999,77,") << QList<int>{512, 77}
                                        << QStringLiteral("512,999,77,5,");
        QTest::newRow("junk skipped") << QStringLiteral(",abc,77,,12x,-3,") << QList<int>{77}
                                      << QStringLiteral("77,-3,5,");
        QTest::newRow("nothing stored") << QString() << QList<int>{} << QStringLiteral("5,");
    }

    void storedIdsOfUnloadedMoviesSurviveASave()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, listed);
        QFETCH(QString, afterAdd);
        BookmarkRig rig;
        rig.add(512);
        rig.add(77);
        const OrvDataStorageItem m5 = rig.add(5);
        if (!stored.isNull())
            rig.registry.persistent.insert(QStringLiteral("HoldContent"), stored);
        Sdp::Vod::BookmarkedMovies bookmarks(&rig.storage);
        bookmarks.update();
        QCOMPARE(ids(bookmarks.movies()), listed);
        QVERIFY(bookmarks.add(m5));
        QCOMPARE(rig.stored("HoldContent"), afterAdd);
    }

    void filtersLeaveOutErotic()
    {
        BookmarkRig rig;
        Sdp::Vod::BookmarkedMovies bookmarks(&rig.storage);
        bookmarks.add(rig.add(1));
        bookmarks.add(rig.add(2, false, true));
        QCOMPARE(ids(bookmarks.moviesWithNoErotic(-1)), QList<int>({1}));
        QCOMPARE(ids(bookmarks.movies()), QList<int>({1, 2}));
    }

    void premiereIsAnnouncedOnce()
    {
        BookmarkRig rig;
        Sdp::Vod::BookmarkedMovies bookmarks(&rig.storage);
        Sdp::Vod::AwaitedPremieresTracker tracker(&bookmarks);
        bookmarks.add(rig.add(10, true));
        bookmarks.add(rig.add(20, true));
        // Bookmarked when already out: never announced.
        bookmarks.add(rig.add(30));
        tracker.checkIfExpectedMovieReleasedAndPersist();
        QVERIFY(tracker.isAwaitingForRelease(rig.storage.movieById(OrvId(10))));
        QVERIFY(!tracker.isAwaitingForRelease(rig.storage.movieById(OrvId(30))));
        rig.events.types.clear();
        rig.events.items.clear();

        rig.release(10);
        bookmarks.update();
        tracker.checkIfExpectedMovieReleasedAndPersist();
        QCOMPARE(rig.events.types, QList<int>({10}));
        QCOMPARE(rig.events.items, QList<QList<int>>({{10}}));
        QCOMPARE(rig.stored("BookmarkedUnreleasedMovies"), QStringLiteral("20,"));

        tracker.checkIfExpectedMovieReleasedAndPersist();
        QCOMPARE(rig.events.types, QList<int>({10}));
    }

    void premiereReleasedWhileTheBoxWasOff()
    {
        BookmarkRig rig;
        rig.add(10);
        rig.add(20, true);
        rig.registry.persistent.insert(QStringLiteral("HoldContent"), QStringLiteral("10,20,"));
        rig.registry.persistent.insert(QStringLiteral("BookmarkedUnreleasedMovies"), QStringLiteral("10,x,20,"));
        Sdp::Vod::BookmarkedMovies bookmarks(&rig.storage);
        bookmarks.update();
        Sdp::Vod::AwaitedPremieresTracker tracker(&bookmarks);
        tracker.checkIfExpectedMovieReleasedWhileAppWasOff();
        QCOMPARE(rig.events.items, QList<QList<int>>({{10}}));
        QCOMPARE(rig.stored("BookmarkedUnreleasedMovies"), QStringLiteral("20,"));
    }
};

QTEST_GUILESS_MAIN(tst_SdpBookmarkedMovies)
#include "tst_sdpbookmarkedmovies.moc"
