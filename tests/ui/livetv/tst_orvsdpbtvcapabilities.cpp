#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpepg.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpaccount.h"
#include "livetvplatform.h"

#include <memory>

namespace {

const QDate Day(2024, 3, 1);

QByteArray row(int channel, const char *protocol, const QByteArray &fields)
{
    return "<item><bcid>" + QByteArray::number(channel) + "</bcid><protocol>" + protocol + "</protocol>" + fields + "</item>";
}

OrvDataStorageItem service(OrvDataStorage *owner, int id)
{
    OrvDataStorageItem item(owner);
    item.insert("id", QString::number(id));
    return item;
}

} // namespace

class tst_OrvSdpBtvCapabilities : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;
    OrvDataStorage services;

    // Channels 1..3; time-shift package 7 active and 8 not; pause-live
    // package 5 active; recording package 9 active.
    bool load()
    {
        platform->routes.generate(1, 3, 4);
        platform->setPackages({"1"});
        TestServiceControl *control = platform->factory.services;
        control->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {service(&services, 7), service(&services, 8)});
        control->all.insert(QStringLiteral("PAUSELIFECHANNELPACKAGE"), {service(&services, 5)});
        control->active.insert(QStringLiteral("NPVRCHANNELPACKAGE"), {service(&services, 9)});
        control->activeIds = {OrvId(7), OrvId(5)};
        auto &rows = platform->routes.capabilityRows;
        rows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(
            QStringLiteral("7"),
            row(1, "hls", "<schema>http</schema><tstvt>program</tstvt><tstvd>3</tstvd><tstvsa>h.example</tstvsa>")
                + row(1, "rtsp",
                      "<schema>rtsp</schema><prefix>tstv/</prefix><postfix>.ts</postfix><tstvt>Buffer</tstvt>"
                      "<tstvd>24</tstvd><tstvsa>10.1.2.3</tstvsa><tstvsp>554</tstvsp>")
                + row(2, "udp", "<tstvd>5</tstvd>"));
        rows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(QStringLiteral("8"), row(3, "rtsp", ""));
        rows[QStringLiteral("PauseLifeChannelPackage/list_channels_ext")].insert(
            QStringLiteral("5"), row(1, "rtsp", "<plsa>10.9.9.9</plsa><plsp>x</plsp><plasset>a1</plasset>"));
        rows[QStringLiteral("NPVRChannelPackage/list_channels_ext")].insert(QStringLiteral("9"),
                                                                            row(2, "rtsp", "<vsa>10.5.5.5</vsa><vsp>8554</vsp>"));
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        module->initialLoad();
        if (!(finished.size() == 1 || finished.wait(20000)))
            return false;
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &args : events) {
                    if (args.first().value<OrvSDPBTVModuleEvent>().type() == OrvSDPBTVModuleEvent::PauseLiveChannelsLoaded)
                        return module->timeShiftChannels()->count() == 3;
                }
                return false;
            },
            20000);
    }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        orv_freezeTime(QDateTime(Day, QTime(10, 0)));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->client->account().locationId = QStringLiteral("77");
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
    }

    void cleanup()
    {
        module.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    void listsFollowTheServices()
    {
        QVERIFY(load());
        QCOMPARE(module->timeShiftCandidates()->count(), 1);
        QCOMPARE(module->pauseLiveChannels()->count(), 1);
        QCOMPARE(module->pauseLiveCandidates()->count(), 0);
        QCOMPARE(module->npvrLiveChannels()->count(), 1);
        const auto requests = platform->sim.requestsFor(QStringLiteral("TstvChannelPackage/list_channels_ext"));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.first().item(QStringLiteral("locationId")), QStringLiteral("77"));

        QVERIFY(module->isTSTVEnabledForId(OrvId(1)));
        QVERIFY(module->isTSTVEnabledForId(OrvId(2)));
        QVERIFY(!module->isTSTVEnabledForId(OrvId(3)));
        QVERIFY(module->isTSTVCanBeEnabledForId(OrvId(3)));
        QVERIFY(module->isPLEnabledForId(OrvId(1)));
        QVERIFY(!module->isPLCanBeEnabledForId(OrvId(1)));
        QVERIFY(module->isNPVREnabledForId(OrvId(2)));
        QVERIFY(!module->isNPVREnabledForId(OrvId(1)));
        // Not in the channel store: no interactive address, never enabled.
        QVERIFY(!module->isTSTVEnabledForId(OrvId(42)));

        const PLInfo pl = module->PLInfoForId(OrvId(1));
        QCOMPARE(pl.serverAddress, QStringLiteral("10.9.9.9"));
        QCOMPARE(pl.serverPort, 0);
        QCOMPARE(pl.asset, QStringLiteral("a1"));
        const NPVRInfo npvr = module->NPVRInfoForId(OrvId(2));
        QCOMPARE(npvr.serverPort, 8554);
    }

    // The first listed protocol the channel has wins; a record for an
    // unlisted protocol still enables the channel but gives no record.
    void recordByProtocolOrder_data()
    {
        QTest::addColumn<QStringList>("protocols");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("depth");
        QTest::newRow("rtsp first") << QStringList{"rtsp", "hls"} << 1 << "10.1.2.3" << 0 << 24;
        QTest::newRow("hls first") << QStringList{"hls", "rtsp"} << 1 << "h.example" << 2 << 3;
        QTest::newRow("no protocols") << QStringList{} << 1 << QString() << 0 << 0;
        QTest::newRow("unlisted protocol") << QStringList{"rtsp"} << 2 << QString() << 0 << 0;
    }

    void recordByProtocolOrder()
    {
        QFETCH(QStringList, protocols);
        QFETCH(int, channel);
        QFETCH(QString, server);
        QFETCH(int, type);
        QFETCH(int, depth);
        QVERIFY(load());
        module->setProtocols(protocols);
        const TSTVInfo info = module->TSTVInfoForId(OrvId(channel));
        QCOMPARE(info.serverAddress, server);
        QCOMPARE(info.type, type);
        QCOMPARE(info.depth, depth);
        QVERIFY(module->isTSTVEnabledForId(OrvId(channel)));
    }

    // Channel 1 keeps 24 hours; "now" is 10:00. Guide programmes of the
    // day run 00-06, 06-12, 12-18, 18-24.
    void archiveRule_data()
    {
        QTest::addColumn<int>("sdateHour");
        QTest::addColumn<int>("fdateHour");
        QTest::addColumn<bool>("useEndTime");
        QTest::addColumn<bool>("expected");
        QTest::newRow("ended today") << 2 << 4 << true << true;
        QTest::newRow("still running") << 8 << 12 << true << false;
        QTest::newRow("started before the depth") << -30 << -28 << true << false;
        QTest::newRow("started inside the depth") << -10 << -8 << true << true;
        // Without the end-time setting and without a next programme, the
        // programme counts as ending at 23:59:59 of its day.
        QTest::newRow("no next, end of day") << -10 << -8 << false << true;
        QTest::newRow("no next today") << 2 << 4 << false << false;
    }

    void archiveRule()
    {
        QFETCH(int, sdateHour);
        QFETCH(int, fdateHour);
        QFETCH(bool, useEndTime);
        QFETCH(bool, expected);
        QVERIFY(load());
        module->setUseEndTimeForProgram(useEndTime);
        const qint64 midnight = Day.startOfDay().toSecsSinceEpoch();
        OrvDataStorageItem program(module->epgStorage()->storage());
        program.insert("id", 999999);
        program.insert("c_id", 1);
        program.insert("sdate", uint(midnight + sdateHour * 3600));
        program.insert("fdate", uint(midnight + fdateHour * 3600));
        QCOMPARE(module->isProgramTSTVRecorded(program), expected);
    }

    void programmeFlags_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("expected");
        QTest::newRow("missing") << QVariant() << false << true;
        QTest::newRow("empty text") << QVariant(QString()) << true << true;
        QTest::newRow("false") << QVariant(false) << true << false;
        QTest::newRow("true") << QVariant(true) << true << true;
    }

    void programmeFlags()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, present);
        QFETCH(bool, expected);
        OrvDataStorageItem program(module->epgStorage()->storage());
        program.insert("id", 1);
        if (present) {
            program.insert("tstvAllowed", value);
            program.insert("plAllowed", value);
        }
        QCOMPARE(module->isProgramTSTVAvailable(program), expected);
        QCOMPARE(module->isProgramPLAvailable(program), expected);
        QVERIFY(!module->isProgramTSTVAvailable(OrvDataStorageItem()));
    }

    void protectedChannels()
    {
        QVERIFY(!module->isChannelProtected(OrvId(15)));
        TestUserProfile profile;
        profile.sets[OrvSdpUserProfile::ProtectedChannels] = {QStringLiteral("15")};
        platform->factory.profiles->profile = &profile;
        QVERIFY(module->isChannelProtected(OrvId(15)));
        QVERIFY(!module->isChannelProtected(OrvId(5)));
        QVERIFY(!module->isChannelProtected(OrvId(1)));
        platform->factory.profiles->profile = nullptr;
    }

    // Channels 1..3 belong to package 1.
    void lockState_data()
    {
        QTest::addColumn<QList<int>>("lockServices");
        QTest::addColumn<QList<int>>("activeServices");
        QTest::addColumn<bool>("expected");
        QTest::newRow("accessible and active") << QList<int>{1} << QList<int>{1} << true;
        QTest::newRow("accessible, not active") << QList<int>{1} << QList<int>{} << false;
        QTest::newRow("active, not accessible") << QList<int>{2} << QList<int>{1} << false;
    }

    void lockState()
    {
        QFETCH(QList<int>, lockServices);
        QFETCH(QList<int>, activeServices);
        QFETCH(bool, expected);
        QVERIFY(load());
        TestServiceControl *control = platform->factory.services;
        control->lockServices.clear();
        for (int id : lockServices)
            control->lockServices.insert(OrvId(id));
        control->activeIds.clear();
        for (int id : activeServices)
            control->activeIds.insert(OrvId(id));
        QCOMPARE(module->isChannelAvaliableInLockState(module->channelForId(OrvId(2))), expected);
        QVERIFY(!module->isChannelAvaliableInLockState(OrvDataStorageItem()));
    }

    void programmeAndChannelPermissions()
    {
        QVERIFY(load());
        TestProfiles *profiles = platform->factory.profiles;
        profiles->maxLevel = QStringLiteral("5");
        profiles->sufficientLevels = {OrvId(1)};
        TestUserProfile profile;
        profile.forbiddenIds = {OrvId(1)};
        profiles->profile = &profile;
        module->updateForbiddenChannelsFromCurrentProfile();
        auto programme = [&](int channel, const QString &level) {
            OrvDataStorageItem p(module->epgStorage()->storage());
            p.insert("id", 1);
            p.insert("c_id", channel);
            p.insert("al", level);
            return p;
        };
        QVERIFY(!module->programPermitted(programme(2, QStringLiteral("5"))));
        QVERIFY(!module->programPermitted(programme(1, QStringLiteral("1"))));
        QVERIFY(module->programPermitted(programme(2, QStringLiteral("1"))));
        QVERIFY(module->isProgramAccessPermited(programme(2, QStringLiteral("1"))));
        QVERIFY(!module->isProgramAccessPermited(programme(2, QStringLiteral("x"))));
        QVERIFY(module->isChannelAccessPermited(OrvId(2)));
        QVERIFY(module->isChannelSubscribed(OrvId(2)));
        // A later profile without a current one forbids nothing.
        profiles->profile = nullptr;
        module->updateForbiddenChannelsFromCurrentProfile();
        QVERIFY(module->programPermitted(programme(1, QStringLiteral("1"))));
    }

    void numbersAndHints()
    {
        QVERIFY(load());
        QCOMPARE(module->channelNumberForId(OrvId(2)), QStringLiteral("002"));
        QCOMPARE(module->channelNumberForId(OrvId(42)), QStringLiteral("000"));
        QCOMPARE(module->channelIntegerNumberForId(OrvId(3)), 3);
        QCOMPARE(module->zoomRatioForChannel(OrvId(1)), 0.5f);
        QVERIFY(!module->isChannelUseIframeHls(OrvId(1)));
        QVERIFY(!module->isChannelLiveSupportRewinds(OrvId(1), OrvSDPBTVModule::RegularChannelSource));
        QCOMPARE(module->channelUrlForSource(OrvId(1), OrvSDPBTVModule::RegularChannelSource), QStringLiteral("udp-1"));
        QVERIFY(module->channelUrlForSource(OrvId(1), OrvSDPBTVModule::TvChannelSource(1)).isEmpty());
    }
};

QTEST_MAIN(tst_OrvSdpBtvCapabilities)
#include "tst_orvsdpbtvcapabilities.moc"
