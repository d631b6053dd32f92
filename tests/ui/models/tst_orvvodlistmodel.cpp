#include "modeltestrecords.h"
#include "models/orvvodlistmodel.h"

#include "core/orvtime.h"
#include "platform/client/orvsdp.h"

#include "platformdoubles.h"
#include "servicedoubles.h"
#include "vodsourcedouble.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
const QDateTime Now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

using ModelTestRecords::idsOf;
} // namespace

class tst_OrvVodListModel : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    VodSourceDouble *vod = nullptr;

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(Now);
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        client = new OrvSDP(factory);
        vod = new VodSourceDouble;
        for (int id : {1, 2, 12, 123}) {
            vod->movieById.insert(id, VodSourceDouble::record("film", id));
            vod->allMovies << vod->movieById.value(id);
        }
        vod->allMovies[0].insert("name", QStringLiteral("Новый год (1999)"));
        vod->allMovies[1].insert("name", QStringLiteral("Обновление"));
        vod->byCategory.insert("cat", {vod->movieById.value(1), vod->movieById.value(2)});
        vod->byCategory.insert("17", {vod->movieById.value(12)});
        vod->genreIds.insert("ext-drama", 17);
        vod->serials = {VodSourceDouble::record("serie", 50, QStringLiteral("Новости сериала")),
                        VodSourceDouble::record("serie", 51)};
        vod->seasons.insert(50, {VodSourceDouble::record("season", 500), VodSourceDouble::record("season", 501)});
        vod->episodesOf.insert(500, {VodSourceDouble::record("film", 5000)});
        vod->serialEpisodes.insert(50, {VodSourceDouble::record("film", 5001), VodSourceDouble::record("film", 5002)});
    }
    void cleanup()
    {
        delete vod;
        delete client;
        delete factory;
        delete stb;
        orv_unfreezeTime();
    }

    void selection_data()
    {
        QTest::addColumn<int>("filterType");
        QTest::addColumn<QList<int>>("contentIds");
        QTest::addColumn<bool>("withItems");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("category") << 0 << QList<int>{} << false << "" << QList<int>{1, 2};
        QTest::newRow("ids, movies") << 0 << QList<int>{12, 99, 1} << false << "" << QList<int>{12, 1};
        QTest::newRow("ids, serials") << 1 << QList<int>{51} << false << "" << QList<int>{51};
        QTest::newRow("ids, items then serials") << 2 << QList<int>{50} << true << "" << QList<int>{7, 50};
        QTest::newRow("items, no ids") << 2 << QList<int>{} << false << "" << QList<int>{};
        QTest::newRow("items win for seasons") << 3 << QList<int>{} << true << "50" << QList<int>{7};
        QTest::newRow("items win for search") << 8 << QList<int>{} << true << "" << QList<int>{7};
        QTest::newRow("seasons") << 3 << QList<int>{} << false << "50" << QList<int>{500, 501};
        QTest::newRow("seasons, ids ignored") << 3 << QList<int>{1} << false << "50" << QList<int>{500, 501};
        QTest::newRow("episodes of season") << 4 << QList<int>{} << false << "500" << QList<int>{5000};
        QTest::newRow("episodes of serial") << 5 << QList<int>{} << false << "50" << QList<int>{5001, 5002};
        QTest::newRow("not a number") << 3 << QList<int>{} << false << "x" << QList<int>{};
        QTest::newRow("unknown type") << 42 << QList<int>{} << false << "" << QList<int>{};
    }
    void selection()
    {
        QFETCH(int, filterType);
        QFETCH(QList<int>, contentIds);
        QFETCH(bool, withItems);
        QFETCH(QString, parent);
        QFETCH(QList<int>, expected);
        OrvVodListModel model;
        QAbstractItemModelTester tester(&model);
        model.setManualReload(true);
        model.setContentIds(contentIds);
        if (withItems)
            model.setContentItems({VodSourceDouble::record("film", 7)});
        model.setCategory("cat");
        model.setFilterType(filterType);
        model.setParentContentId(parent);
        model.setNameSubstring(QStringLiteral("нов"));
        QCOMPARE(model.rowCount(), 0); // only marked
        model.reloadIfDirty();
        QCOMPARE(idsOf(model), expected);
    }

    void categoryByExternalIdLimitsAccess()
    {
        OrvVodListModel model;
        model.setCategoryByExternalId("ext-drama");
        QCOMPARE(idsOf(model), QList<int>{12});
        QCOMPARE(vod->lastFilter.accessLevelMode, 1);
        QCOMPARE(model.data(model.index(0, 0), 83).toString(), QStringLiteral("ext-drama"));
    }

    void reloadsOnlyOnChange()
    {
        OrvVodListModel model;
        model.setCategory("cat");
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setCategory("cat");
        QCOMPARE(resets.count(), 0);
        model.setFilter(model.filter());
        QCOMPARE(resets.count(), 1);
        Q_EMIT vod->dataUpdated(QStringLiteral("other"));
        QCOMPARE(resets.count(), 1);
        Q_EMIT vod->dataUpdated(QStringLiteral("ORV_ALL_CATEGORY_ID"));
        Q_EMIT vod->dataUpdated(QStringLiteral("cat"));
        QCOMPARE(resets.count(), 3);
    }

    void nameSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("matchType");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("word start") << QStringLiteral("НОВ") << 0 << QList<int>{1, 5001, 5002};
        QTest::newRow("anywhere") << QStringLiteral("нов") << 1 << QList<int>{1, 2, 5001, 5002};
        QTest::newRow("empty") << "" << 0 << QList<int>{};
        QTest::newRow("unknown match type") << QStringLiteral("нов") << 5 << QList<int>{};
        QTest::newRow("brackets are literal") << "(1999)" << 1 << QList<int>{1};
        QTest::newRow("dot is literal") << "." << 1 << QList<int>{};
    }
    void nameSearch()
    {
        QFETCH(QString, text);
        QFETCH(int, matchType);
        QFETCH(QList<int>, expected);
        OrvVodListModel model;
        QAbstractItemModelTester tester(&model);
        model.setMatchType(OrvVodListModel::MatchType(matchType));
        model.setNameSubstring(text);
        model.setFilterType(8);
        QCOMPARE(idsOf(model), expected);
        if (!expected.isEmpty())
            QCOMPARE(model.data(model.index(0, 0), 590).toString(), QStringLiteral("linkTo?movieId=1&linkSource=3"));
    }

    void rentAndProgress_data()
    {
        QTest::addColumn<qint64>("endOffset");
        QTest::addColumn<QVariant>("hours");
        QTest::newRow("100 hours") << qint64(360000) << QVariant(100u);
        QTest::newRow("a second more") << qint64(360001) << QVariant();
        QTest::newRow("past") << qint64(-1) << QVariant();
        QTest::newRow("not bought") << qint64(0) << QVariant();
    }
    void rentAndProgress()
    {
        QFETCH(qint64, endOffset);
        QFETCH(QVariant, hours);
        if (endOffset != 0)
            vod->purchaseEnds.insert(1, Now.addSecs(endOffset));
        OrvVodListModel model;
        model.setCategory("cat");
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(model.data(first, 43), hours);
        QCOMPARE(model.data(first, 42).isValid(), endOffset != 0);
    }

    void watchedProgress()
    {
        Orv::MediaPosition finished;
        finished.action = Orv::Finished;
        Orv::MediaPosition half;
        half.action = Orv::Stop;
        half.value = 600;
        factory->profiles->positions.insert("1", finished);
        factory->profiles->positions.insert("2", half);
        vod->durations.insert(2, 0);
        OrvVodListModel model;
        model.setCategory("cat");
        QCOMPARE(model.data(model.index(0, 0), 77).toFloat(), 1.0f);
        QCOMPARE(model.data(model.index(0, 0), 79).toBool(), true);
        QVERIFY(!model.data(model.index(1, 0), 77).isValid()); // duration 0
        vod->durations.insert(2, 1200);
        QCOMPARE(model.data(model.index(1, 0), 77).toFloat(), 0.5f);
        factory->profiles->positions.clear();
        QCOMPARE(model.data(model.index(1, 0), 79).toBool(), false);
    }

    void roles()
    {
        vod->offsets.insert(1, 30);
        vod->available.insert(1);
        OrvVodListModel model;
        model.setScreenshotPath("http://shots/");
        model.setCategory("cat");
        OrvDataStorageItem movie = VodSourceDouble::record("film", 1);
        movie.insert("logo", "poster.jpg");
        movie.insert("logo2", "shot.jpg");
        movie.insertNoSqueeze("bundles", QList<int>{4, 5});
        vod->byCategory["cat"][0] = movie;
        model.updateData();
        const QModelIndex first = model.index(0, 0), second = model.index(1, 0);
        QCOMPARE(model.data(first, 1).toString(), QStringLiteral("http://default/poster.jpg"));
        QCOMPARE(model.data(first, 55).toString(), QStringLiteral("http://default-large/poster.jpg"));
        QCOMPARE(model.data(first, 33).toString(), QStringLiteral("http://shots/shot.jpg"));
        QVERIFY(!model.data(second, 1).isValid());
        QCOMPARE(model.data(first, 34).toString(), QStringLiteral("Drama, Comedy"));
        QCOMPARE(model.data(first, 41).toBool(), true);
        QCOMPARE(model.data(second, 41).toBool(), false);
        QCOMPARE(model.data(first, 53).toBool(), true);
        QCOMPARE(model.data(first, 54).toInt(), 30);
        QCOMPARE(model.data(first, 57).toBool(), true);
        QCOMPARE(model.data(first, 58).toInt(), 4);
        QCOMPARE(model.data(second, 58).toInt(), -1);
        QCOMPARE(model.data(first, 80).toString(), QStringLiteral("99"));
        QCOMPARE(model.data(first, 590).toString(), QStringLiteral("linkTo?movieId=1&linkSource=0"));
        // The level's name of a locked cover: its age level's, else the
        // level that locks it.
        factory->profiles->levelNames = {{OrvId(3), QStringLiteral("16+")}, {OrvId(4), QStringLiteral("18+")}};
        for (const auto &[ageLevel, name] : {std::pair<int, QString>(0, QStringLiteral("16+")), {4, QStringLiteral("18+")}}) {
            OrvDataStorageItem locked = movie;
            locked.insert("al", 3);
            if (ageLevel)
                locked.insert("ageLevel", ageLevel);
            vod->byCategory.insert("locked", {locked});
            OrvVodListModel lockedModel;
            lockedModel.setCategory("locked");
            lockedModel.updateData();
            QCOMPARE(lockedModel.data(lockedModel.index(0, 0), 50).toString(), name);
        }
        factory->profiles->levelNames.clear();
        QVERIFY(!model.data(first, 12345).isValid());
        QVERIFY(!model.data(model.index(2, 0), 0).isValid());

        QSignalSpy fields(&model, &OrvVodListModel::dataFieldChanged);
        QVERIFY(model.setData(first, QVariant(), 44));
        QVERIFY(model.setData(first, 1, 52));
        vod->feedbackResult = false;
        QVERIFY(!model.setData(first, 1, 52));
        QVERIFY(!model.setData(first, 1, 0));
        QCOMPARE(fields.count(), 2);
    }

    void findFirstAndPurchaseEvents()
    {
        OrvVodListModel model;
        QVERIFY(!model.findFirst(32, 1).isValid());
        model.setContentItems({vod->movieById.value(1), vod->movieById.value(12), vod->movieById.value(123)});
        model.updateData();
        QCOMPARE(model.findFirst(32, 123).row(), 2);
        QCOMPARE(model.findFirst(32, 77).row(), 0);
        QSignalSpy fields(&model, &OrvVodListModel::dataFieldChanged);
        OrvSDPModuleEvent bought(OrvVodModelSource::MovieBought);
        bought.addData("id", 12);
        Q_EMIT vod->changeEvent(bought);
        QCOMPARE(fields.count(), 2); // 12 and 123: a repaint by id prefix
        QCOMPARE(fields.at(0).at(1).toInt(), 41);
    }

    void deltaKeepsTheCurrentRow()
    {
        OrvVodListModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategory("cat");
        QPersistentModelIndex second(model.index(1, 0));
        vod->byCategory["cat"].removeFirst();
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        Q_EMIT vod->deltaLoaded(OrvDeltaInfo());
        QCOMPARE(resets.count(), 0);
        QCOMPARE(idsOf(model), QList<int>{2});
        QCOMPARE(second.row(), 0);
    }
};

QTEST_MAIN(tst_OrvVodListModel)
#include "tst_orvvodlistmodel.moc"
