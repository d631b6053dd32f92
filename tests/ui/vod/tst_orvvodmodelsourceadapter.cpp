// The list models over the VOD module through its model source: the
// module loads the simulator's catalogue and a list model shows a
// package's movies; changes reach the model through the source.

#include "core/orvconfig.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/sdpvodassets.h"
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

    // A money purchase that the platform accepts shows in the list at once
    // and stays after the records are reloaded from the platform.
    void moneyPurchaseShowsTheRowBoughtAfterAReload()
    {
        VodModuleRig rig;
        QVERIFY(rig.start());
        rig.routes.usageRules[1] = "<row><id>7001</id><cur_id>8001</cur_id><cur_price>29950</cur_price>"
                                   "<cur_assetTypeExt>1</cur_assetTypeExt><cur_duration>172800</cur_duration></row>";
        QVERIFY(rig.load());
        OrvVodModelSourceAdapter source(rig.module.get());
        // The asset cache answers through the source.
        QVERIFY(!source.hasAssets(1001));
        QVERIFY(source.loadMovieAssets(1001));
        QTRY_VERIFY_WITH_TIMEOUT(source.hasAssets(1001), 10000);
        QVERIFY(rig.module->assetCache()->hasAssets(1001));
        QVERIFY(!source.hasAssets(1002));
        OrvVodModelSource::setInstance(&source);
        OrvVodListModel model;
        QAbstractItemModelTester tester(&model);
        Orv::MovieFilter filter;
        filter.categoryId = QString::fromLatin1(OrvVodModelSource::AllCategoryID);
        filter.packageIds = {QVariant(1)};
        model.setFilter(filter);
        model.reloadIfDirty();
        QTRY_VERIFY(model.rowCount() > 0);
        QModelIndex row;
        for (int r = 0; r < model.rowCount() && !row.isValid(); ++r) {
            if (model.index(r, 0).data(32).toInt() == 1001)
                row = model.index(r, 0);
        }
        QVERIFY(row.isValid());
        QVERIFY(!row.data(41).toBool());
        QVERIFY(!row.data(65).toBool());
        QCOMPARE(row.data(80).toString(), QStringLiteral("299_RUB."));
        QVERIFY(source.purchaseEndTimeForMovie(rig.module->movie(OrvId(1001))).isNull());

        QSignalSpy changed(&model, &OrvVodListModel::dataFieldChanged);
        QVERIFY(rig.module->purchaseMovie(1001, 7001));
        QCOMPARE(rig.routes.purchases.size(), 1);
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(changed.first().at(0).toModelIndex(), QModelIndex(row));
        QCOMPARE(changed.first().at(1).toInt(), 41);
        QVERIFY(row.data(41).toBool());
        QVERIFY(row.data(65).toBool());
        // Rented in the only quality: nothing more to offer.
        QCOMPARE(row.data(80).toString(), QString());
        const QDateTime end = VodModuleRig::now().addSecs(172800);
        QCOMPARE(source.purchaseEndTimeForMovie(rig.module->movie(OrvId(1001))), end);

        QSignalSpy reloaded(rig.module->purchaseRecords(), &Sdp::PurchaseRecords::reloaded);
        rig.module->purchaseRecords()->reload();
        QVERIFY(reloaded.wait(10000));
        QVERIFY(rig.module->purchaseRecords()->isContentPurchased(1001));
        QVERIFY(row.data(41).toBool());
        QVERIFY(row.data(65).toBool());
        QCOMPARE(source.purchaseEndTimeForMovie(rig.module->movie(OrvId(1001))), end);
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
