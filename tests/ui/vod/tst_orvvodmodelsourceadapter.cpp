// The list models over the VOD module through its model source: the
// module loads the simulator's catalogue and a list model shows a
// package's movies; changes reach the model through the source.

#include "core/orvconfig.h"
#include "models/orvvodlistmodel.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvvodfactsadapter.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vodmodulerig.h"

#include <QtCore/QBuffer>
#include <QtCore/QSet>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

class tst_OrvVodModelSourceAdapter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
    }

    void listModelShowsAPackagesMovies()
    {
        VodModuleRig rig;
        QVERIFY(rig.start());
        OrvVodModelSourceAdapter source(rig.module.get());
        OrvVodModelSource::setInstance(&source);
        OrvVodListModel model;
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.dataSource(), static_cast<OrvVodModelSource *>(&source));
        Orv::MovieFilter filter;
        filter.categoryId = QString::fromLatin1(OrvVodModelSource::AllCategoryID);
        filter.packageIds = {QVariant(2)};
        model.setFilter(filter);
        model.reloadIfDirty();
        QCOMPARE(model.rowCount(), 0);

        QVERIFY(rig.load());
        QVERIFY(source.isReady());
        // The module's data update reaches the model through the source.
        QTRY_VERIFY(model.rowCount() > 0);
        model.reloadIfDirty();
        QSet<int> expected;
        for (int id : rig.routes.packageMovies.value(2)) {
            const OrvDataStorageItem movie = rig.module->movie(OrvId(id));
            const bool episode = movie.contains("bundles") && !movie.valueAsBool("showAsVod", false);
            if (!movie.isEmpty() && !episode && !movie.valueAsInt("skoro", 0))
                expected.insert(id);
        }
        QSet<int> listed;
        for (int row = 0; row < model.rowCount(); ++row)
            listed.insert(model.index(row, 0).data(32).toInt());
        QVERIFY(!listed.isEmpty());
        QVERIFY2(expected.contains(listed), "only package 2's movies");
        for (int id : std::as_const(listed))
            QVERIFY(rig.module->movie(OrvId(id)).valueAsIntVector("packages").contains(2));

        // A delta removing a listed movie reaches the model.
        const int removed = *listed.cbegin();
        OrvDeltaInfo delta;
        delta.deletedIds << removed;
        rig.module->processMovieDelta(delta);
        QTRY_COMPARE(model.rowCount(), listed.size() - 1);
        OrvVodModelSource::setInstance(nullptr);
    }

    void factsOfEpisodesAndMovies()
    {
        VodModuleRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.load());
        OrvVodFactsAdapter facts(rig.module.get());
        Zu::VodFacts::Serial serial;
        QVERIFY(facts.serialForEpisode(rig.module->movie(OrvId(50000)), &serial));
        QCOMPARE(serial.id, 1);
        QCOMPARE(serial.firstGenreId, 20);
        QVERIFY(!serial.hiddenFromMain);
        QVERIFY(!facts.serialForEpisode(rig.module->movie(OrvId(1001)), &serial));
        const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
        QCOMPARE(facts.movieId(movie), 1001);
        QCOMPARE(facts.genreIds(movie), QList<int>({2, 11}));
        QVERIFY(!facts.availableThroughSubscription(movie));

        // The seasons and the new-episode tracker come from the module.
        OrvVodModelSourceAdapter source(rig.module.get());
        const QList<OrvDataStorageItem> seasons = rig.module->seasonsOfSerial(1);
        QVERIFY(!seasons.isEmpty());
        const int seasonId = seasons.first().valueAsInt("id", 0);
        QCOMPARE(source.seasonById(seasonId).valueAsInt("id", 0), seasonId);
        QVERIFY(source.seasonById(999999).isEmpty());
        QCOMPARE(source.newEpisodesTracker(), rig.module->newEpisodesInWatchedSerialsTracker());
    }
};

QTEST_GUILESS_MAIN(tst_OrvVodModelSourceAdapter)
#include "tst_orvvodmodelsourceadapter.moc"
