// The TV quality controller over the player facade on the simulator's
// line-up: the monitoring decision, the bad-quality notices, the switch to
// the low-quality stream, the stream error order and the line test.
// Channel 4 (subscribed) is monitored and has a high-quality stream; 5 is
// a test channel outside the subscription, 6 a regular one outside it.
#include "playbacktestrig.h"
#include "facadeplatform.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/tvqualityaccess.h"
#include "channelpreviewdoubles.h"
#include "livetv/orvsdpmulticasturls.h"
#include "playback/orvplayermanager.h"
#include "playback/orvstreamqualitymonitor.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/zutvqualitycontroller.h"
#include "shellaccessdoubles.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const QString BadNotice = QStringLiteral("BadQualityNotification");

class QualityShell : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QStringList journal;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void switchToModule(const QString &name) override { journal << QStringLiteral("open ") + name; }
    void switchToPreviousModule() override { journal << QStringLiteral("back"); }
    bool tryPlayChannel(const OrvDataStorageItem &channel) override
    {
        journal << QStringLiteral("play %1").arg(channel.valueAsInt("bcid"));
        return true;
    }

public Q_SLOTS:
    void offerToSubscribeChannel(const QVariant &id) override { journal << QStringLiteral("offer %1").arg(id.toInt()); }
};

class QualityServices : public Zu::ApplicationServices
{
public:
    OrvZuPlayerFacade *facade = nullptr;
    OrvPlayerManager *manager = nullptr;
    OrvZuPlayerFacade *playerFacade() const override { return facade; }
    OrvPlayerManager *playerManager() const override { return manager; }
};

void setCounters(int displayed, int dataErrors, int decodingErrors)
{
    DraloSdk::StreamStatistics statistics;
    statistics.videoPicturesDisplayedCount = displayed;
    statistics.videoDataErrorCount = dataErrors;
    statistics.videoPictureDecodingErrorCount = decodingErrors;
    DraloSdk::TestControl::setStreamStatistics(statistics);
}

QString lastPlayed()
{
    const QList<DraloSdk::Player::PlayArgs> plays = DraloSdk::TestControl::plays();
    return plays.isEmpty() ? QString() : plays.last().url.toString();
}

} // namespace

class tst_ZuTvQualityController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<TestChannelPreviewAccess> preview;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<QualityShell> shell;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    std::unique_ptr<TestNotificationAccess> shown;
    QualityServices services;
    std::unique_ptr<ZuTvQualityController> controller;
    int counter = 0;
    int decodingErrors = 0;

    OrvStreamQualityMonitor *monitor() const { return controller->monitor(); }
    RecordingPlaybackTimer *first() const { return timer(*timers, "firstMeasurement"); }
    RecordingPlaybackTimer *periodic() const { return timer(*timers, "periodicMeasurement"); }
    RecordingPlaybackTimer *testTimer() const { return timer(*timers, "lineTest"); }
    QList<OrvNotification *> &queue() const { return platform->queue.queue; }

    // One period of 900 frames and 100 data errors (10 %), with 100
    // decoding errors when bad, after the last one.
    void period(RecordingPlaybackTimer *measurement, bool bad)
    {
        ++counter;
        decodingErrors += bad ? 100 : 0;
        setCounters(counter * 900, counter * 100, decodingErrors);
        QVERIFY(measurement->fire());
    }
    void playChannel(int id)
    {
        facade->playChannel(platform->channel(id));
        sdkStarted();
    }
    QStringList noticeIds() const
    {
        QStringList ids;
        for (const OrvNotification *notice : queue())
            ids << notice->id() + QLatin1Char('/') + QString::number(int(notice->priority()));
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        platform->routes.channelExtras[4] = "<hqUrl>udp://239.9.0.4:1234</hqUrl><isQualityMonitoring>1</isQualityMonitoring>";
        platform->routes.channelExtras[5] = "<isTestStreamQuality>true</isTestStreamQuality>";
        QVERIFY(platform->start());
        preview = std::make_unique<TestChannelPreviewAccess>();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        shell = std::make_unique<QualityShell>();
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(shell.get());
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context.get(), nullptr, timers.get());
        services.facade = facade.get();
        services.manager = manager.get();
        Zu::ApplicationServices::setInstance(&services);
        shown = std::make_unique<TestNotificationAccess>();
        controller = std::make_unique<ZuTvQualityController>(context.get(), nullptr, manager.get(), timers.get());
        QCOMPARE(Zu::TvQualityAccess::instance(), static_cast<Zu::TvQualityAccess *>(controller.get()));
        monitor()->setDataErrorThreshold(10);
        monitor()->setDecodingErrorThreshold(3);
        monitor()->setDelayOfFirstMeasurement(60000);
        monitor()->setMonitoringPeriod(30000);
        controller->setTestingDuration(60000);
    }

    void cleanupTestCase()
    {
        controller.reset();
        QVERIFY(!Zu::TvQualityAccess::instance());
        Zu::ApplicationServices::setInstance(nullptr);
        shown.reset();
        facade.reset();
        context.reset();
        shell.reset();
        manager.reset();
        preview.reset();
        platform.reset();
    }

    void init()
    {
        controller->abortTestingIfInProgress();
        controller->setNotificationEnabled(false);
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        platform->tv->multicastUrls()->saveChannelQuality(OrvId(4), OrvSdpMulticastUrls::HighQuality,
                                                          OrvSdpMulticastUrls::ManualControl);
        facade->resetToBaseChannelUrlLevel();
        context->settingsFacade()->setTvQualityMonitoring(true);
        playChannel(4);
        qDeleteAll(queue());
        queue().clear();
        shown->shownId.clear();
        shell->journal.clear();
        platform->notices.journal.clear();
        DraloSdk::TestControl::clearJournal();
    }

    void monitoringDecision_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("measuring");
        QTest::newRow("monitored channel") << true << 4 << true;
        QTest::newRow("switched off") << false << 4 << false;
        QTest::newRow("channel not monitored") << true << 1 << false;
    }
    void monitoringDecision()
    {
        QFETCH(bool, setting);
        QFETCH(int, channel);
        QFETCH(bool, measuring);
        playChannel(channel);
        // The settings switch re-evaluates through the access.
        context->settingsFacade()->setTvQualityMonitoring(!setting);
        context->settingsFacade()->setTvQualityMonitoring(setting);
        QCOMPARE(first()->isActive(), measuring);
    }

    // Dialog first, tool tip after "Close", dialog again after a restart;
    // nothing twice while one is on screen; good quality removes it.
    void badQualityNotices()
    {
        controller->setNotificationEnabled(true);
        controller->updateState();
        period(first(), true);
        QCOMPARE(noticeIds(), QStringList{BadNotice + "/4"});
        QCOMPARE(queue().first()->text(), QStringLiteral("BAD_QUALITY_DIALOG_TEXT"));
        shown->shownId = BadNotice;
        period(periodic(), true);
        QCOMPARE(queue().size(), 1);

        const OrvNotification::Action close = queue().first()->actions().value(0);
        QCOMPARE(close.text, QStringLiteral("Close"));
        QVERIFY(close.isDefault);
        QVERIFY(QMetaObject::invokeMethod(close.receiver, close.slot.constData()));
        qDeleteAll(queue());
        queue().clear();
        shown->shownId.clear();
        period(periodic(), true);
        QCOMPARE(noticeIds(), QStringList{BadNotice + "/2"});
        QCOMPARE(queue().first()->text(), QStringLiteral("BAD_QUALITY_TOOLTIP_TEXT"));

        period(periodic(), false);
        QVERIFY(queue().isEmpty());

        controller->updateState();
        period(first(), true);
        QCOMPARE(noticeIds(), QStringList{BadNotice + "/4"});
        controller->setNotificationEnabled(false);
        QVERIFY(queue().isEmpty());
        period(periodic(), true);
        QVERIFY(queue().isEmpty());
    }

    // While another notice is on screen the bad-quality notice waits in the
    // program's queue: every further bad period leaves it there once.
    void badQualityNoticeWaitsOnce()
    {
        OrvNotificationEngine engine;
        OrvNotificationEngine::setInstance(&engine);
        const auto restore = qScopeGuard([this] { OrvNotificationEngine::setInstance(&platform->queue); });
        controller->setNotificationEnabled(true);
        controller->updateState();
        shown->shownId = QStringLiteral("OtherNotice");
        period(first(), true);
        period(periodic(), true);
        period(periodic(), true);
        int queued = 0;
        for (const OrvNotificationPtr &notice : engine.notifications())
            queued += notice->id() == BadNotice ? 1 : 0;
        QCOMPARE(queued, 1);
        controller->setNotificationEnabled(false);
    }

    void automaticSwitchWithoutNotice()
    {
        platform->tv->multicastUrls()->saveChannelQuality(OrvId(4), OrvSdpMulticastUrls::HighQuality,
                                                          OrvSdpMulticastUrls::AutomaticControl);
        playChannel(4);
        QCOMPARE(lastPlayed(), QStringLiteral("udp://239.9.0.4:1234"));
        controller->setNotificationEnabled(true);
        controller->updateState();
        period(first(), true);
        QVERIFY(queue().isEmpty());
        QCOMPARE(lastPlayed(), QStringLiteral("udp://239.0.0.4:1234"));
        QCOMPARE(int(platform->tv->multicastUrls()->channelQuality(OrvId(4))), int(OrvSdpMulticastUrls::LowQuality));
    }

    // Low quality first, then the backup address, then the test ends.
    void streamErrorOrder()
    {
        controller->startTesting(4);
        QVERIFY(testTimer()->isActive());
        shell->journal.clear();
        Q_EMIT manager->stoppedBecauseOfError();
        QCOMPARE(lastPlayed(), QStringLiteral("udp://239.0.0.4:1234"));
        Q_EMIT manager->stoppedBecauseOfError();
        QCOMPARE(lastPlayed(), QStringLiteral("rtsp://viewer:s3cret@10.0.0.4:554/b2"));
        QVERIFY(testTimer()->isActive());
        Q_EMIT manager->stoppedBecauseOfError();
        QVERIFY(!testTimer()->isActive());
        QCOMPARE(shell->journal, (QStringList{"play 4", "back"}));
        QCOMPARE(queue().size(), 1);
        QCOMPARE(queue().first()->header(), QStringLiteral("TEST_ERROR"));
        QCOMPARE(queue().first()->text(), QStringLiteral("NO_MULTICAST_STREAM"));
    }

    void lineTest_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("bad");
        QTest::newRow("test channel outside the subscription") << 5 << true << true;
        QTest::newRow("subscribed regular channel") << 1 << true << false;
        QTest::newRow("regular channel outside it") << 6 << false << false;
    }
    void lineTest()
    {
        QFETCH(int, channel);
        QFETCH(bool, runs);
        QFETCH(bool, bad);
        platform->profile()->setChannelPreviewEnabled(false);
        const qsizetype mark = DraloSdk::TestControl::plays().size();
        controller->startTesting(channel);
        const QString played = DraloSdk::TestControl::plays().size() > mark ? lastPlayed() : QString();
        platform->profile()->setChannelPreviewEnabled(true);
        QCOMPARE(testTimer()->isActive(), runs);
        if (!runs) {
            QCOMPARE(shell->journal, QStringList{QStringLiteral("offer %1").arg(channel)});
            QCOMPARE(played, QString());
            QVERIFY(queue().isEmpty());
            return;
        }
        QCOMPARE(shell->journal, QStringList{"open TvQuality"});
        QCOMPARE(played, QStringLiteral("udp://239.0.0.%1:1234").arg(channel));
        QCOMPARE(noticeIds(), QStringList{"StartTestingNotification/2"});
        QCOMPARE(queue().first()->header(), QStringLiteral("START_TEST_HEADER_%1_SEC").replace("%1", "60"));
        // A second start keeps the first return channel.
        controller->startTesting(1);
        QCOMPARE(testTimer()->interval(), 60000);
        controller->updateState();
        QVERIFY(first()->isActive());
        period(first(), bad);
        QVERIFY(testTimer()->fire());
        QCOMPARE(shell->journal, (QStringList{"open TvQuality", "back", "play 4"}));
        QCOMPARE(queue().size(), 1);
        QCOMPARE(queue().first()->text(), QString::fromLatin1(bad ? "RESULT_TEST_BAD" : "RESULT_TEST_GOOD"));
        QVERIFY(!first()->isActive());
        QVERIFY(!controller->abortTestingIfInProgress());
    }

    // The program makes the controller before its context is published:
    // a quality chosen later still switches the playing channel.
    void qualityChosenWithTheProgramsContext()
    {
        auto restore = qScopeGuard([this] {
            setGlobalApplicationContext(nullptr);
            Zu::TvQualityAccess::setInstance(controller.get());
        });
        ZuTvQualityController early(nullptr, nullptr, manager.get(), timers.get());
        setGlobalApplicationContext(context.get());
        QCOMPARE(lastPlayed(), QStringLiteral("udp://239.9.0.4:1234"));
        QVERIFY(early.setMulticastQuality(OrvSdpMulticastUrls::LowQuality, OrvSdpMulticastUrls::ManualControl));
        QCOMPARE(lastPlayed(), QStringLiteral("udp://239.0.0.4:1234"));
        QCOMPARE(int(platform->tv->multicastUrls()->channelQuality(OrvId(4))), int(OrvSdpMulticastUrls::LowQuality));
    }
};

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_ZuTvQualityController>(argc, argv);
}

#include "tst_zutvqualitycontroller.moc"
