#include "models/orvbtvmodulesource.h"
#include "models/orvchannellistmodel.h"
#include "models/orvprogramlistmodel.h"

#include "infrastructure/helpers/orvimagepath.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpchannels.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpuserprofile.h"

#include "livetvplatform.h"
#include "servicedoubles.h"

#include <QtTest/QAbstractItemModelTester>

#include <memory>

namespace {

const QDate Day(2024, 3, 1);

QByteArray capability(int channel, const QByteArray &fields)
{
    return "<item><bcid>" + QByteArray::number(channel) + "</bcid><protocol>rtsp</protocol>" + fields + "</item>";
}

OrvDataStorageItem service(OrvDataStorage *owner, int id)
{
    OrvDataStorageItem item(owner);
    item.insert("id", QString::number(id));
    return item;
}

QList<int> channelIds(const QAbstractItemModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.data(model.index(row, 0), 10005).toInt();
    return ids;
}

QStringList programmeNames(const OrvProgramListModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        if (!model.isSeparator(index))
            names << model.itemForIndex(index).valueAsString("name");
    }
    return names;
}

} // namespace

// The models over the real broadcast-TV module on the platform simulator,
// reached only through the installed source.
class tst_OrvBtvModuleSource : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;
    OrvBtvModuleSource *source = nullptr; // the module's child
    OrvDataStorage services;
    std::unique_ptr<TestUserProfile> profile;

    // Package 1 holds channels 1..3: channel 1 with time shift and pause
    // live, channel 2 with time shift and network recording, channel 3 with
    // neither. Six programmes a day, four hours each.
    bool load()
    {
        platform->routes.generate(2, 3, 6);
        platform->setPackages({"1"});
        TestServiceControl *control = platform->factory.services;
        control->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {service(&services, 7)});
        control->all.insert(QStringLiteral("PAUSELIFECHANNELPACKAGE"), {service(&services, 5)});
        control->active.insert(QStringLiteral("NPVRCHANNELPACKAGE"), {service(&services, 9)});
        control->activeIds = {OrvId(7), OrvId(5)};
        auto &rows = platform->routes.capabilityRows;
        rows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(
            QStringLiteral("7"), capability(1, "<tstvd>3</tstvd>") + capability(2, "<tstvd>3</tstvd>"));
        rows[QStringLiteral("PauseLifeChannelPackage/list_channels_ext")].insert(QStringLiteral("5"),
                                                                                 capability(1, "<plsa>10.9.9.9</plsa>"));
        rows[QStringLiteral("NPVRChannelPackage/list_channels_ext")].insert(QStringLiteral("9"),
                                                                            capability(2, "<vsa>10.5.5.5</vsa>"));
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        if (!runInitialLoad(*module))
            return false;
        // The capability lists arrive after the load's end.
        return QTest::qWaitFor(
            [&] {
                return eventTypes(events).contains(OrvSDPBTVModuleEvent::PauseLiveChannelsLoaded)
                       && module->isNPVREnabledForId(OrvId(2));
            },
            20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        qRegisterMetaType<OrvDeltaInfo>();
    }

    void init()
    {
        orv_freezeTime(QDateTime(Day, QTime(10, 0)));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->client->account().locationId = QStringLiteral("77");
        platform->factory.profiles->levels = {OrvId(1)};
        platform->factory.profiles->sufficientLevels = {OrvId(1)};
        profile.reset(new TestUserProfile);
        platform->factory.profiles->profile = profile.get();
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        source = new OrvBtvModuleSource(module.get(), module.get());
        OrvBtvModelSource::setInstance(source);
    }

    void cleanup()
    {
        module.reset();
        QVERIFY(!OrvBtvModelSource::instance());
        platform->factory.profiles->profile = nullptr;
        platform.reset();
        profile.reset();
        OrvImagePath::channelImagePath.clear();
        orv_unfreezeTime();
    }

    void forwardsTheModulesSignals()
    {
        QSignalSpy updated(source, &OrvBtvModelSource::dataUpdated);
        QSignalSpy events(source, &OrvBtvModelSource::changeEvent);
        QSignalSpy deltas(source, &OrvBtvModelSource::deltaLoaded);
        QSignalSpy current(source, &OrvBtvModelSource::currentProgramChanged);
        QVERIFY(!source->isReady());
        QVERIFY(load());
        QVERIFY(source->isReady());
        QVERIFY(updated.size() >= 1);
        QVERIFY(eventTypes(events).contains(OrvSDPBTVModuleEvent::EpgLoaded));
        QVERIFY(current.size() >= 3);

        events.clear();
        OrvDeltaInfo delta;
        delta.updatedIds = {7};
        Q_EMIT module->deltaLoaded(delta);
        Q_EMIT module->currentProgramChanged(OrvId(2));
        module->emitChangeEvent(OrvSDPBTVModuleEvent::ChannelSortChanged);
        QCOMPARE(deltas.size(), 1);
        QCOMPARE(deltas.first().first().value<OrvDeltaInfo>().updatedIds, QList<int>{7});
        QCOMPARE(current.last().first().value<OrvId>(), OrvId(2));
        QCOMPARE(eventTypes(events), QList<int>{OrvSDPBTVModuleEvent::ChannelSortChanged});
    }

    // Every call the models make lands on the module with its arguments.
    void answersAsTheModule()
    {
        QVERIFY(load());
        for (int id : {1, 2, 3, 42}) {
            const OrvId channelId(id);
            const OrvDataStorageItem channel = module->channelForId(channelId);
            QCOMPARE(source->channelForId(channelId).valueAsInt("bcid"), channel.valueAsInt("bcid"));
            QCOMPARE(source->channelNumberForId(channelId), module->channelNumberForId(channelId));
            QCOMPARE(source->channelIntegerNumberForId(channelId), module->channelIntegerNumberForId(channelId));
            QCOMPARE(source->channelUrlForId(channelId), module->channelUrlForId(channelId));
            QCOMPARE(source->pipUrlForId(channelId), module->pipUrlForId(channelId));
            QCOMPARE(source->isChannelAccessPermited(channel), module->isChannelAccessPermited(channel));
            QCOMPARE(source->isChannelSubscribed(channelId), module->isChannelSubscribed(channelId));
            QCOMPARE(source->isTSTVEnabledForId(channelId), module->isTSTVEnabledForId(channelId));
            QCOMPARE(source->isPLEnabledForId(channelId), module->isPLEnabledForId(channelId));
            QCOMPARE(source->isPLCanBeEnabledForId(channelId), module->isPLCanBeEnabledForId(channelId));
            QCOMPARE(source->isNPVREnabledForId(channelId), module->isNPVREnabledForId(channelId));
            QCOMPARE(source->epgForChannel(QString::number(id)).size(), module->epgForChannel(QString::number(id)).size());
            const OrvDataStorageItem now = module->currentProgramForChannel(channelId);
            QCOMPARE(source->currentProgramForChannel(channelId).valueAsInt("id"), now.valueAsInt("id"));
            QCOMPARE(source->nextProgramForChannel(channelId).valueAsInt("id"),
                     module->nextProgramForChannel(channelId).valueAsInt("id"));
            QCOMPARE(source->previousProgramForChannel(channelId).valueAsInt("id"),
                     module->previousProgramForChannel(channelId).valueAsInt("id"));
            QCOMPARE(source->beginTimeForProgram(now), module->beginTimeForProgram(now));
            QCOMPARE(source->endTimeForProgram(now), module->endTimeForProgram(now));
            QCOMPARE(source->progressForProgram(now), module->progressForProgram(now));
            QCOMPARE(source->isProgramInProgress(now), module->isProgramInProgress(now));
            QCOMPARE(source->genreForProgram(now).valueAsString("ProgramGenre_name"),
                     module->genreForProgram(now).valueAsString("ProgramGenre_name"));
            QCOMPARE(source->channelForProgram(now).valueAsInt("bcid"), module->channelForProgram(now).valueAsInt("bcid"));
        }
        // The distinct switches of the three channels, as the module knows them.
        QVERIFY(source->isPLEnabledForId(OrvId(1)) && !source->isNPVREnabledForId(OrvId(1)));
        QVERIFY(source->isNPVREnabledForId(OrvId(2)) && !source->isPLEnabledForId(OrvId(2)));
        QVERIFY(!source->isTSTVEnabledForId(OrvId(3)));
        QCOMPARE(source->channelUrlForId(OrvId(2)), QStringLiteral("udp-2"));
        QCOMPARE(source->channelsByPackage(QStringLiteral("1")).size(), 3);
        QCOMPARE(source->channelsByPackage(QStringLiteral("2")).size(), 0);
        QCOMPARE(source->channels(QStringLiteral("ALL_CATEGORY"), false, false).size(), 3);
        QCOMPARE(source->allAvailablePrograms().size(), module->allAvailablePrograms().size());
        QVERIFY(!source->isLPVREnabled());
        QVERIFY(!source->hasDvbUrl(OrvId(1)));
    }

    void actionsReachTheModule()
    {
        QVERIFY(load());
        QSignalSpy events(source, &OrvBtvModelSource::changeEvent);
        QVERIFY(source->setChannelFavourite(2, true));
        QCOMPARE(profile->favouriteIds, QSet<OrvId>{OrvId(2)});
        QCOMPARE(eventTypes(events), QList<int>{OrvSDPBTVModuleEvent::FavouriteChannelsChanged});
        QCOMPARE(source->favouriteChannels().size(), 1);

        // Without a local recorder the local kind is refused; the network
        // kind goes to the platform.
        const OrvDataStorageItem next = source->nextProgramForChannel(OrvId(2));
        QVERIFY(!source->setProgramRecorded(next, true, OrvBtvModelSource::LocalRecording));
        QCOMPARE(platform->requests("RecordedProgram/create"), 0);
        source->setProgramRecorded(next, true, OrvBtvModelSource::NetworkRecording);
        QTRY_COMPARE_WITH_TIMEOUT(platform->requests("RecordedProgram/create"), 1, 20000);
    }

    void modelsShowTheModulesData()
    {
        OrvChannelListModel channels;
        QAbstractItemModelTester channelTester(&channels);
        OrvProgramListModel programs;
        programs.setChannelId(QStringLiteral("2"));
        QAbstractItemModelTester programTester(&programs);
        QCOMPARE(channels.rowCount(), 0);

        // The end of the load reaches both models.
        QVERIFY(load());
        QCOMPARE(channelIds(channels), (QList<int>{1, 2, 3}));
        const QModelIndex second = channels.index(1, 0);
        QCOMPARE(channels.data(second, 10000).toString(), QStringLiteral("Channel 2"));
        QCOMPARE(channels.data(second, 10002).toString(), QStringLiteral("002"));
        QCOMPARE(channels.data(second, 10006).toString(), QStringLiteral("udp-2"));
        QCOMPARE(channels.data(second, 10013).toBool(), true);
        QCOMPARE(channels.data(second, 10012).toBool(), false);
        // At 10:00 the second programme (08:00 to 12:00) runs.
        QCOMPARE(channels.data(second, 0).toString(), QStringLiteral("Show 2"));
        QCOMPARE(channels.data(second, 33).toDateTime(), QDateTime(Day, QTime(8, 0)));
        QCOMPARE(channels.data(second, 38).toString(), QStringLiteral("Show 3"));
        QCOMPARE(channels.data(second, 40).toString(), QStringLiteral("Show 1"));

        programs.refresh();
        QCOMPARE(programmeNames(programs), (QStringList{"Show 0", "Show 1", "Show 2", "Show 3", "Show 4", "Show 5"}));
    }

    // A second package joins the account: the module loads its channels and
    // the model lists them, keeping the rows a view holds.
    void reloadUpdatesTheModel()
    {
        QVERIFY(load());
        OrvChannelListModel channels;
        channels.setDisabledResetModel(true);
        QAbstractItemModelTester tester(&channels);
        // The genre starts as "ALL_CATEGORY": leave it and come back to load.
        channels.setCurrentProgramGenre(QStringLiteral("x"));
        channels.setCurrentProgramGenre(QStringLiteral("ALL_CATEGORY"));
        QCOMPARE(channelIds(channels), (QList<int>{1, 2, 3}));
        const QPersistentModelIndex held(channels.index(2, 0));

        QSignalSpy reset(&channels, &QAbstractItemModel::modelReset);
        platform->setPackages({"1", "2"});
        platform->factory.services->announce();
        QTRY_COMPARE_WITH_TIMEOUT(channels.rowCount(), 6, 20000);
        QCOMPARE(channelIds(channels), (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(held.data(10005).toInt(), 3);
        QCOMPARE(channels.data(channels.index(4, 0), 10000).toString(), QStringLiteral("Channel 5"));
    }

    void favouritesModeFollowsTheModule()
    {
        QVERIFY(load());
        OrvChannelListModel favourites;
        QAbstractItemModelTester tester(&favourites);
        favourites.setChannelListMode(1);
        QCOMPARE(favourites.rowCount(), 0);
        OrvChannelListModel all;
        all.setCurrentProgramGenre(QStringLiteral("x"));
        all.setCurrentProgramGenre(QStringLiteral("ALL_CATEGORY"));
        all.setChannelFavourite(all.index(2, 0), true);
        QCOMPARE(channelIds(favourites), QList<int>{3});
        QCOMPARE(all.data(all.index(2, 0), 10010).toBool(), true);
    }

    // A source left without its module answers empty instead of crashing.
    void outlivedModuleAnswersEmpty()
    {
        OrvBtvModuleSource orphan(module.get());
        QVERIFY(load());
        QCOMPARE(orphan.channels(QStringLiteral("ALL_CATEGORY"), false, false).size(), 3);
        module.reset();
        QVERIFY(!orphan.module());
        QVERIFY(!orphan.isReady());
        QVERIFY(orphan.channels(QStringLiteral("ALL_CATEGORY"), false, false).isEmpty());
        QVERIFY(orphan.channelUrlForId(OrvId(1)).isEmpty());
        QCOMPARE(orphan.ppvProgramPrice(OrvDataStorageItem()), -1);
        QVERIFY(!orphan.setChannelFavourite(1, true));
        orphan.loadMoreEPGForChannel(OrvId(1), true);
    }

    // The roles of a channel value, answered through the module.
    void staticChannelRoles_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("name") << 2 << 10000 << QVariant(QStringLiteral("Channel 2"));
        QTest::newRow("number text") << 2 << 10002 << QVariant(QStringLiteral("002"));
        QTest::newRow("logo") << 1 << 10003 << QVariant(QStringLiteral("http://logos/one.png"));
        QTest::newRow("no logo") << 2 << 10003 << QVariant();
        QTest::newRow("id") << 2 << 10005 << QVariant(2);
        QTest::newRow("url") << 3 << 10006 << QVariant(QStringLiteral("udp-3"));
        QTest::newRow("pip url") << 3 << 10007 << QVariant(QString());
        QTest::newRow("permitted") << 1 << 10008 << QVariant(true);
        QTest::newRow("protected") << 2 << 10008 << QVariant(false);
        QTest::newRow("subscribed") << 1 << 10009 << QVariant(true);
        QTest::newRow("favourite has no static form") << 1 << 10010 << QVariant();
        QTest::newRow("time shift") << 2 << 10011 << QVariant(true);
        QTest::newRow("no time shift") << 3 << 10011 << QVariant(false);
        QTest::newRow("pause live") << 1 << 10012 << QVariant(true);
        QTest::newRow("no pause live") << 2 << 10012 << QVariant(false);
        QTest::newRow("network recording") << 2 << 10013 << QVariant(true);
        QTest::newRow("no network recording") << 1 << 10013 << QVariant(false);
        QTest::newRow("number") << 3 << 10014 << QVariant(3);
        QTest::newRow("other") << 1 << 10017 << QVariant();
    }

    void staticChannelRoles()
    {
        QFETCH(int, channel);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        profile->sets[OrvSdpUserProfile::ProtectedChannels] = {QStringLiteral("2")};
        OrvImagePath::channelImagePath = QStringLiteral("http://logos/");
        QVERIFY(load());
        OrvDataStorageItem record = module->channelForId(OrvId(channel));
        QVERIFY(!record.isEmpty());
        if (channel == 1) {
            record.detach();
            record.insert("logo", QStringLiteral("one.png"));
        }
        QCOMPARE(OrvChannelListModel::data(OrvSdpChannel(record), role), expected);
    }
};

QTEST_MAIN(tst_OrvBtvModuleSource)
#include "tst_orvbtvmodulesource.moc"
