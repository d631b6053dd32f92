#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpepg.h"
#include "network/loading/orvnetworkloadingstarter.h"
#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "livetvplatform.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdptaskmanager.h"

#include <memory>

namespace {

const QDate Day(2024, 3, 1);

void setWindow(const char *prefix, const QString &begin, const QString &end)
{
    OrvConfig::instance()->insert(QStringLiteral("Server"), QLatin1String(prefix) + QLatin1String("Begin"), begin);
    OrvConfig::instance()->insert(QStringLiteral("Server"), QLatin1String(prefix) + QLatin1String("End"), end);
}

QSet<QString> requestedDays(const SdpSimulator &sim)
{
    QSet<QString> days;
    for (const auto &request : sim.requestsFor(QStringLiteral("EPG/get_by_Chnnl")))
        days << request.item(QStringLiteral("day"));
    return days;
}

} // namespace

class tst_OrvSdpBtvModuleRefresh : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> module;

    int requests(const char *service) const { return platform->requests(service); }

    bool load() { return runInitialLoad(*module); }

    void makeModule()
    {
        module.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
    }

private Q_SLOTS:
    void init()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        qRegisterMetaType<OrvDeltaInfo>();
        qRegisterMetaType<OrvDataStorage *>();
        orv_freezeTime(QDateTime(Day, QTime(10, 0)));
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(2, 3, 4);
        platform->factory.profiles->levels = {OrvId(1)};
        setWindow("channelRefreshInterval", QString(), QString());
        setWindow("epgDeltaInterval", QString(), QString());
        makeModule();
    }

    void cleanup()
    {
        module.reset();
        platform.reset();
        setWindow("channelRefreshInterval", QString(), QString());
        setWindow("epgDeltaInterval", QString(), QString());
        orv_setFastTimeMultiplyer(0);
        orv_unfreezeTime();
    }

    void refreshWindow_data()
    {
        QTest::addColumn<QTime>("registeredAt");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("inside the window: a minute later") << QTime(4, 10) << 60 << 60;
        QTest::newRow("after the window: tomorrow") << QTime(12, 0) << 15 * 3600 << 17 * 3600;
    }

    void refreshWindow()
    {
        QFETCH(QTime, registeredAt);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        orv_freezeTime(QDateTime(Day, registeredAt));
        setWindow("channelRefreshInterval", QStringLiteral("03:00"), QStringLiteral("05:00"));
        QVERIFY(!module->dailyRefreshCommand());
        QVERIFY(load());
        QVERIFY(module->dailyRefreshCommand());
        const int delay = module->taskManager()->scheduledDelay(module->dailyRefreshCommand());
        QVERIFY2(delay >= minimum && delay <= maximum, qPrintable(QString::number(delay)));
        // Registered once: a second end of loading changes nothing.
        OrvSDPTaskCommand *command = module->dailyRefreshCommand();
        QSignalSpy done(module.get(), &OrvSDPBTVModule::loadingDone);
        module->initialLoad();
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(module->dailyRefreshCommand(), command);
    }

    void noWindowRegistersNothing()
    {
        module->setEpgDeltaEnabled(true);
        QVERIFY(load());
        QVERIFY(!module->dailyRefreshCommand());
        QVERIFY(!module->epgDeltaCommand());
    }

    // The refresh reloads the channels and then the guide of the date twelve
    // hours ahead; a failing package keeps the old channels and the guide
    // step runs all the same.
    void dailyRefresh_data()
    {
        QTest::addColumn<QTime>("at");
        QTest::addColumn<bool>("packageFails");
        QTest::addColumn<QDate>("guideDay");
        QTest::newRow("04:00 loads today") << QTime(4, 0) << false << Day;
        QTest::newRow("13:00 loads tomorrow") << QTime(13, 0) << false << Day.addDays(1);
        QTest::newRow("failed channel reload") << QTime(13, 0) << true << Day.addDays(1);
    }

    void dailyRefresh()
    {
        QFETCH(QTime, at);
        QFETCH(bool, packageFails);
        QFETCH(QDate, guideDay);
        platform->setPackages({"1", "2"});
        module->setEpgDeltaEnabled(true);
        setWindow("epgDeltaInterval", QStringLiteral("00:15"), QStringLiteral("00:20"));
        QVERIFY(load());
        QVERIFY(module->epgDeltaCommand());
        QCOMPARE(module->channelStorage()->count(), 6);

        orv_freezeTime(QDateTime(Day, at));
        if (packageFails)
            platform->routes.setFault(QStringLiteral("2"), SdpSimulator::HttpError);
        platform->sim.clearRequests();
        QSignalSpy events(module.get(), &OrvSDPBTVModule::changeEvent);
        QSignalSpy daily(module.get(), &OrvSDPBTVModule::dailyEpgLoaded);
        module->startRefreshChannelsAndEpgWhenSdpAvail();
        // No deltas while the refresh runs.
        QVERIFY(!module->epgDeltaCommand());
        QVERIFY(daily.wait(20000));
        QVERIFY(requests("ChannelPackage/list_channels") >= 1);
        QCOMPARE(module->channelStorage()->count(), 6);
        QCOMPARE(requestedDays(platform->sim), QSet<QString>{guideDay.toString(QStringLiteral("MM/dd/yyyy"))});
        bool nextDayEvent = false;
        for (const QList<QVariant> &args : std::as_const(events))
            nextDayEvent = nextDayEvent || args.first().value<OrvSDPBTVModuleEvent>().type() == 16;
        QVERIFY(nextDayEvent);
        QVERIFY(module->epgDeltaCommand());
    }

    // The refresh waits for the platform to answer the ping address; it gives
    // up after the last attempt and the guide stays as it was.
    void refreshWaitsForThePlatform_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("pings");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("answers at once") << 0 << 1 << true;
        QTest::newRow("answers at the third attempt") << 2 << 3 << true;
        QTest::newRow("never within three attempts") << 5 << 3 << false;
    }

    void refreshWaitsForThePlatform()
    {
        QFETCH(int, failures);
        QFETCH(int, pings);
        QFETCH(bool, refreshed);
        platform->setPackages({"1"});
        QVERIFY(load());
        platform->routes.pingFailures = failures;
        platform->sim.clearRequests();
        OrvNetworkLoadingStarter *starter = module->tvDataRefreshStarter();
        starter->setUrl(QUrl(platform->client->getUrl(QStringLiteral("Ping/check"))));
        starter->setMaxAttempts(3);
        // The shortest interval the starter knows: a second.
        starter->setAttemptInterval(1);
        QSignalSpy established(starter, &OrvNetworkLoadingStarter::connectionEstablished);
        module->startRefreshChannelsAndEpgWhenSdpAvail();
        if (refreshed) {
            QVERIFY(established.wait(20000));
            QTRY_COMPARE_WITH_TIMEOUT(requests("ChannelPackage/list_channels"), 1, 20000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(requests("Ping/check"), pings, 20000);
            // The last failed answer has been handled once the starter is idle.
            QTRY_VERIFY(platform->routes.pingFailures == failures - pings);
            QCOMPARE(requests("ChannelPackage/list_channels"), 0);
        }
        QCOMPARE(requests("Ping/check"), pings);
    }

    void refreshWhileDisabledDoesNothing()
    {
        module->setEpgDeltaEnabled(true);
        setWindow("epgDeltaInterval", QStringLiteral("00:15"), QStringLiteral("00:20"));
        platform->setPackages({"1"});
        QVERIFY(load());
        OrvSDPTaskCommand *delta = module->epgDeltaCommand();
        QVERIFY(delta);
        module->setEnabled(false);
        platform->sim.clearRequests();
        module->startDailyRefreshChannelsAndEpg();
        QCOMPARE(module->epgDeltaCommand(), delta);
        QCOMPARE(requests("ChannelPackage/list_channels"), 0);
    }

    // Pauses of 15 to 20 minutes; the first answer changes the guide, the
    // later ones are empty and are not announced.
    void guideDeltas()
    {
        platform->setPackages({"1"});
        module->setEpgDeltaEnabled(true);
        setWindow("epgDeltaInterval", QStringLiteral("00:15"), QStringLiteral("00:20"));
        QVERIFY(load());
        QVERIFY(module->epgDeltaCommand());
        const int delay = module->taskManager()->scheduledDelay(module->epgDeltaCommand());
        QVERIFY2(delay >= 900 && delay <= 1200, qPrintable(QString::number(delay)));

        const int added = SdpTvRoutes::programId(1, Day.addDays(3), 0);
        platform->routes.deltaAnswers << "<row packageId=\"1\" version=\"8\"><type>DELTA</type><add>" + QByteArray::number(added)
                                             + "</add><del></del><modify></modify></row>";
        QSignalSpy changed(module->taskManager(), &OrvSDPTaskManager::storageChanged);
        QSignalSpy deltas(module.get(), &OrvSDPBTVModule::deltaLoaded);
        // The registered timer keeps its period; a new registration runs on
        // fast time.
        orv_setFastTimeMultiplyer(2000);
        module->refreshEpgDeltaTask();
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, 30000);
        // Later passes answer no change: nothing more is announced.
        const int sent = requests("EPG/get_delta");
        QTRY_VERIFY_WITH_TIMEOUT(requests("EPG/get_delta") >= sent + 3, 30000);
        QCOMPARE(deltas.size(), 1);
        const OrvDeltaInfo info = deltas.first().first().value<OrvDeltaInfo>();
        QCOMPARE(info.addedIds + info.updatedIds, QList<int>{added});
        QVERIFY(!module->programForSId(OrvId(qint64(added))).isEmpty());
        QCOMPARE(platform->sim.requestsFor(QStringLiteral("EPG/get_delta")).first().item(QStringLiteral("poId")),
                 platform->client->account().productOfferId);
    }

    void serviceEvents()
    {
        platform->setPackages({"1"});
        QVERIFY(load());
        QCOMPARE(module->channelStorage()->count(), 3);
        platform->sim.clearRequests();

        // Services expired: the subscription only.
        platform->factory.services->active.insert(QStringLiteral("CHANNELPACKAGE"), {});
        Q_EMIT platform->factory.services->changeEvent(
            OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::ServicesExpired));
        QVERIFY(module->channelStorage()->subscribedPackageIds().isEmpty());
        QCOMPARE(requests("ChannelPackage/list_channels"), 0);

        // A bundle change reloads the capability lists.
        OrvDataStorage services;
        OrvDataStorageItem timeShift(&services);
        timeShift.insert("id", 40);
        platform->factory.services->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {timeShift});
        Q_EMIT platform->factory.services->changeEvent(
            OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::BundlePackageSubscriptionChanged));
        QTRY_VERIFY(requests("TstvChannelPackage/list_channels_ext") > 0);
        QCOMPARE(requests("ChannelPackage/list_channels"), 0);

        // A channel-package change loads the new package.
        platform->setPackages({"1", "2"});
        QSignalSpy updated(module.get(), &OrvSDPBTVModule::dataUpdated);
        Q_EMIT platform->factory.services->changeEvent(
            OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::ChannelPackageSubscriptionChanged));
        QCOMPARE(updated.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(module->channelStorage()->count(), 6, 20000);
        QCOMPARE(requests("ChannelPackage/list_channels"), 1);
        QCOMPARE(module->channelStorage()->subscribedPackageIds().size(), 2);
    }

    void pushCommands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("reload list") << "sdp://push?commandType=Control&commandName=reloadNPvrList" << true;
        QTest::newRow("quota add, spaces") << "  sdp://push?commandType=Control&commandName=QuotaRestrictAdd \n" << true;
        QTest::newRow("quota remove") << "sdp://push?commandName=QuotaRestrictRemove&commandType=Control" << true;
        QTest::newRow("type in lower case") << "sdp://push?commandType=control&commandName=reloadNPvrList" << false;
        QTest::newRow("name in other case") << "sdp://push?commandType=Control&commandName=RELOADNPVRLIST" << false;
        QTest::newRow("other command") << "sdp://push?commandType=Control&commandName=reboot" << false;
        QTest::newRow("no items") << "sdp://push" << false;
        QTest::newRow("not a URL") << "reloadNPvrList Control" << false;
        QTest::newRow("empty") << "" << false;
    }

    void pushCommands()
    {
        QFETCH(QString, text);
        QFETCH(bool, reloads);
        Q_EMIT platform->client->sdpNotification(text);
        // Pushes are handled in order: the marker's reload comes last.
        Q_EMIT platform->client->sdpNotification(QStringLiteral("m://x?commandType=Control&commandName=reloadNPvrList"));
        QTRY_COMPARE(requests("ServiceAccount/get_quotas"), reloads ? 2 : 1);
    }

    void profileEvents()
    {
        QSignalSpy updated(module.get(), &OrvSDPBTVModule::dataUpdated);
        TestUserProfile profile;
        profile.forbiddenIds.insert(OrvId(2));
        platform->factory.profiles->setCurrent(&profile);
        QCOMPARE(updated.size(), 0);
        platform->setPackages({"1"});
        QVERIFY(load());
        updated.clear();

        profile.forbiddenIds = {OrvId(3)};
        Q_EMIT platform->factory.profiles->currentProfileDataChanged({2});
        QCOMPARE(updated.size(), 0);
        Q_EMIT platform->factory.profiles->currentProfileDataChanged({4});
        QCOMPARE(updated.size(), 1);
        platform->factory.profiles->setCurrent(nullptr);
        QCOMPARE(updated.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpBtvModuleRefresh)
#include "tst_orvsdpbtvmodulerefresh.moc"
