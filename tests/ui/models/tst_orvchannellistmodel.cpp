#include "models/orvchannellistmodel.h"
#include "models/orvcurrentprogramgenreslistmodel.h"
#include "models/orvprogramlistmodel.h"

#include "core/orvtime.h"
#include "infrastructure/storage/orvgenericdataschema.h"
#include "platform/client/orvsdp.h"

#include "btvsourcedouble.h"
#include "platformdoubles.h"
#include "servicedoubles.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
const qint64 kNoon = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
const qint64 kHour = 3600;

QList<int> idsOf(const QAbstractItemModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.data(model.index(row, 0), 10005).toInt();
    return ids;
}

// The genre starts as "ALL_CATEGORY": leave it and come back to load.
void listAll(OrvChannelListModel &model)
{
    model.setSubject(QStringLiteral("none"));
    model.setCurrentProgramGenre(QStringLiteral("ALL_CATEGORY"));
}

class UpperCaseChannels : public OrvChannelListModel
{
protected:
    QString displayableNameForProgram(const OrvDataStorageItem &program) const override
    {
        return program.valueAsString("name").toUpper();
    }
};
} // namespace

class tst_OrvChannelListModel : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    BtvSourceDouble *source = nullptr;

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(kNoon, Qt::UTC));
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        client = new OrvSDP(factory);
        source = new BtvSourceDouble;
        for (int id : {1, 2, 3})
            source->channelList << BtvSourceDouble::channel(id, QStringLiteral("c%1").arg(id), id * 7, "logo.png");
        // Channel 1: 10-12 "before", 12-13 "now", 13-14 "after".
        source->guides["1"] = {BtvSourceDouble::program(11, 1, kNoon - 2 * kHour, kNoon, "before"),
                               BtvSourceDouble::program(12, 1, kNoon, kNoon + kHour, "now"),
                               BtvSourceDouble::program(13, 1, kNoon + kHour, kNoon + 2 * kHour, "after")};
        source->channelsByGenre["genre:news"] = {source->channelList.at(1)};
        source->channelsByGenre["subject:sport"] = {source->channelList.at(2)};
        source->favourites = {source->channelList.at(0), source->channelList.at(2)};
    }
    void cleanup()
    {
        delete source;
        delete client;
        delete factory;
        delete stb;
        orv_unfreezeTime();
    }

    void selection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<int>("filterType");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("mode 0 by genre") << 0 << ""
                                         << "news" << 0 << QList<int>{2};
        QTest::newRow("subject after genre") << 0 << "sport"
                                             << "" << 0 << QList<int>{3};
        QTest::newRow("all category") << 0 << ""
                                      << "ALL_CATEGORY" << 0 << QList<int>{1, 2, 3};
        QTest::newRow("favourite subject") << 0 << "FAVOURITE_CHANNELS_CATEGORY"
                                           << "" << 0 << QList<int>{1, 3};
        QTest::newRow("unknown filter type") << 0 << ""
                                             << "news" << 7 << QList<int>{};
        QTest::newRow("favourites mode") << 1 << ""
                                         << "" << 0 << QList<int>{1, 3};
    }
    void selection()
    {
        QFETCH(int, mode);
        QFETCH(QString, subject);
        QFETCH(QString, genre);
        QFETCH(int, filterType);
        QFETCH(QList<int>, expected);
        OrvChannelListModel model;
        QAbstractItemModelTester tester(&model);
        model.setChannelListMode(mode);
        if (mode == 0)
            QCOMPARE(model.rowCount(), 0); // the mode did not change
        model.setCurrentProgramFilterType(OrvChannelListModel::CurrentProgramFilterType(filterType));
        if (!genre.isEmpty()) {
            model.setSubject("x");
            model.setCurrentProgramGenre(genre);
            QVERIFY(model.subject().isEmpty());
        }
        if (!subject.isEmpty()) {
            model.setSubject(subject);
            QVERIFY(model.currentProgramGenre().isEmpty());
        }
        QCOMPARE(idsOf(model), expected);
    }

    void fixedChannelsAndChannelRoles()
    {
        OrvDataStorageItem longNumber = BtvSourceDouble::channel(9, "long", 1234);
        OrvChannelListModel model;
        QAbstractItemModelTester tester(&model);
        model.setImagePath("http://logo/");
        model.setChannelListMode(4);
        model.setFixedChannels({source->channelList.at(0), longNumber});
        QCOMPARE(idsOf(model), (QList<int>{1, 9}));
        QCOMPARE(model.data(model.index(0, 0), 10002).toString(), QStringLiteral("007"));
        QCOMPARE(model.data(model.index(1, 0), 10002).toString(), QStringLiteral("1234"));
        QCOMPARE(model.data(model.index(1, 0), 10014).toInt(), 1234);
        QCOMPARE(model.data(model.index(0, 0), 10003).toString(), QStringLiteral("http://logo/logo.png"));
        QVERIFY(!model.data(model.index(1, 0), 10003).isValid()); // no logo
        QCOMPARE(model.data(model.index(0, 0), 10000).toString(), QStringLiteral("c1"));
        QVERIFY(!model.data(model.index(0, 0), 13).isValid());
        QVERIFY(!model.data(model.index(2, 0), 10000).isValid());
        QVERIFY(!model.data(model.index(0, 0), 10010).isValid()); // no current profile

        // Mode 4 left the source: its changes no longer reload.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        Q_EMIT source->dataUpdated();
        source->emitEvent(OrvSDPBTVModuleEvent::ChannelStoreLoaded);
        model.setChannelListMode(1);
        const int afterModeChange = resets.count();
        Q_EMIT source->dataUpdated();
        QCOMPARE(resets.count(), afterModeChange);
    }

    void nearestProgramRoles()
    {
        source->guides["2"] = {BtvSourceDouble::program(21, 2, 0, kNoon + kHour, "zero start")};
        UpperCaseChannels model;
        QAbstractItemModelTester tester(&model);
        listAll(model);
        const QModelIndex one = model.index(0, 0);
        QCOMPARE(model.data(one, 0).toString(), QStringLiteral("NOW"));
        QCOMPARE(model.data(one, 33).toDateTime(), QDateTime::fromSecsSinceEpoch(kNoon, Qt::UTC));
        QCOMPARE(model.data(one, 38).toString(), QStringLiteral("AFTER"));
        QCOMPARE(model.data(one, 40).toString(), QStringLiteral("before")); // raw name
        QVERIFY(!model.data(model.index(1, 0), 33).isValid());              // "sdate" 0
        const QVariant none = model.data(model.index(2, 0), 0);
        QVERIFY(none.isValid());
        QVERIFY(none.toString().isEmpty());
        QVERIFY(!model.data(model.index(2, 0), 33).isValid());
    }

    void programmeRolesThroughTheSharedModel()
    {
        source->flags["isNotification"] << 12;
        OrvChannelListModel model;
        QAbstractItemModelTester tester(&model);
        listAll(model);
        const QModelIndex one = model.index(0, 0);
        QCOMPARE(model.data(one, 45).toBool(), true);
        QCOMPARE(model.data(one, 32).toInt(), 12);
        QVERIFY(!model.data(model.index(2, 0), 32).isValid());
        // Repeated reads answer from the cache, not from a new guide query.
        const int reads = source->guideReads;
        for (int i = 0; i < 5; ++i)
            QCOMPARE(model.data(one, 45).toBool(), true);
        QCOMPARE(source->guideReads, reads);
        // Past the programme's end the running one is looked up again.
        orv_stepFrozenTime(90 * 60 * 1000);
        QCOMPARE(model.data(one, 32).toInt(), 13);
        // A changed description reaches the row that asked.
        QSignalSpy fields(&model, &OrvChannelListModel::dataFieldChanged);
        model.data(one, 37);
        model.programsModel()->setData(model.programsModel()->currentProgram(), QVariant(), 37);
        QCOMPARE(fields.count(), 1);
        QCOMPARE(fields.at(0).at(0).value<QModelIndex>(), one);
    }

    void followsTheSource()
    {
        OrvChannelListModel model;
        QAbstractItemModelTester tester(&model);
        listAll(model);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        source->emitEvent(OrvSDPBTVModuleEvent::FavouriteChannelsChanged);
        QCOMPARE(resets.count(), 0);
        source->emitEvent(OrvSDPBTVModuleEvent::EpgLoaded);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(1).value<QModelIndex>().row(), 2);
        Q_EMIT source->currentProgramChanged(OrvId(2));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).value<QModelIndex>().row(), 1);
        Q_EMIT source->currentProgramChanged(OrvId(99));
        QCOMPARE(changes.count(), 2);

        model.setChannelListMode(1);
        resets.clear();
        source->emitEvent(OrvSDPBTVModuleEvent::FavouriteChannelsChanged);
        QCOMPARE(resets.count(), 1);

        // Manual reload only marks the model dirty.
        model.setManualReload(true);
        Q_EMIT source->dataUpdated();
        QCOMPARE(resets.count(), 1);
        model.reloadIfDirty();
        QCOMPARE(resets.count(), 2);
        model.reloadIfDirty();
        QCOMPARE(resets.count(), 2);
    }

    void emptyListRepaintsNothing()
    {
        OrvChannelListModel model;
        QAbstractItemModelTester tester(&model);
        model.setChannelListMode(1);
        source->favourites.clear();
        Q_EMIT source->dataUpdated();
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        source->emitEvent(OrvSDPBTVModuleEvent::EpgLoaded);
        source->emitEvent(OrvSDPBTVModuleEvent::ChannelStoreLoaded);
        QCOMPARE(changes.count(), 0);
    }

    void keyedReloadKeepsCurrentRow()
    {
        OrvChannelListModel model;
        QAbstractItemModelTester tester(&model);
        model.setDisabledResetModel(true);
        listAll(model);
        QPersistentModelIndex third(model.index(2, 0));
        source->channelList.removeFirst();
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        Q_EMIT source->dataUpdated();
        QCOMPARE(resets.count(), 0);
        QCOMPARE(idsOf(model), (QList<int>{2, 3}));
        QCOMPARE(third.row(), 1);
    }

    void swapAndSubmit()
    {
        OrvChannelListModel model;
        QAbstractItemModelTester tester(&model);
        listAll(model);
        QPersistentModelIndex first(model.index(0, 0));
        model.swapRows(model.index(0, 0), QModelIndex());
        QVERIFY(!model.submit());
        model.swapRows(model.index(0, 0), model.index(2, 0));
        QCOMPARE(idsOf(model), (QList<int>{3, 2, 1}));
        QCOMPARE(first.row(), 2);
        QVERIFY(model.submit()); // no profile: nothing written

        TestUserProfile profile;
        factory->profiles->setCurrent(&profile);
        QVERIFY(model.submit());
        QVERIFY(model.submit());
        QCOMPARE(profile.order, (QList<OrvId>{OrvId(3), OrvId(2), OrvId(1)}));
        QCOMPARE(profile.flushes, 2);

        profile.favouriteIds.insert(OrvId(2));
        QCOMPARE(model.data(model.index(1, 0), 10010).toBool(), true);
        QCOMPARE(model.data(model.index(0, 0), 10010).toBool(), false);

        QSignalSpy fields(&model, &OrvChannelListModel::dataFieldChanged);
        model.setChannelFavourite(model.index(0, 0), true);
        QCOMPARE(source->actions, QStringList{"setChannelFavourite 3 1"});
        QCOMPARE(fields.count(), 1);
        source->actionsSucceed = false;
        model.setChannelFavourite(model.index(0, 0), false);
        QCOMPARE(fields.count(), 1);
    }

    void currentProgramGenres()
    {
        auto *schema = new OrvGenericDataSchema;
        schema->addField("ProgramGenre_ID", OrvDataSchema::String);
        schema->addField("ProgramGenre_name", OrvDataSchema::String);
        QList<OrvDataStorageItem> genres;
        for (const char *id : {"news", "films"}) {
            OrvDataStorageItem genre(schema);
            genre.insert("ProgramGenre_ID", QString::fromLatin1(id));
            genre.insert("ProgramGenre_name", QString::fromLatin1(id).toUpper());
            genres << genre;
        }
        source->genres = genres;
        source->ready = false;
        OrvCurrentProgramGenresListModel model;
        model.setFixedCategories(
            {OrvFixedCategory::Builder().name("ALL").id("ALL_CATEGORY").build(),
             OrvFixedCategory::Builder().name("FAV").id("FAVOURITE_CHANNELS_CATEGORY").hideIfEmpty().build()});
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.rowCount(), 1); // not ready: the fixed rows count nothing
        QCOMPARE(model.data(model.index(0, 0), 33).toInt(), 0);

        source->ready = true;
        Q_EMIT source->dataUpdated();
        // "films" runs on no channel now: left out.
        QStringList names;
        QList<int> counters;
        for (int row = 0; row < model.rowCount(); ++row) {
            names << model.data(model.index(row, 0), 0).toString();
            counters << model.data(model.index(row, 0), 33).toInt();
        }
        QCOMPARE(names, (QStringList{"ALL", "NEWS"}));
        QCOMPARE(counters, (QList<int>{3, 1}));
        QCOMPARE(model.data(model.index(1, 0), 32).toString(), QStringLiteral("news"));
        QVERIFY(!model.data(model.index(1, 0), 35).isValid());

        model.setSubjectType(OrvCurrentProgramGenresListModel::Categories);
        model.setAutoUpdateEnabled(true);
        QCOMPARE(model.rowCount(), 1); // no categories, the genre fields map nothing
        model.setAutoUpdateEnabled(false);
    }
};

QTEST_MAIN(tst_OrvChannelListModel)
#include "tst_orvchannellistmodel.moc"
