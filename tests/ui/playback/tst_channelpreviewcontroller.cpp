// The free preview of unsubscribed channels with the real preview timer on
// frozen application time: when it starts, its notice, a zap, the end's
// offer, a subscription during and after, and the penalty after a reboot.

#include "facadeplatform.h"
#include "playbacktestrig.h"

#include "account/sdppreferences.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvtime.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/sdptvchannelpreviewtimer.h"
#include "playback/channelpreviewcontroller.h"
#include "playback/orvplayermanager.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QVariant>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const QString PreviewNotice = QStringLiteral("CHANNEL_PREVIEW_NOTIFICATION_ID");

class PreviewShell : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QStringList journal;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }

public Q_SLOTS:
    void offerToSubscribeChannel(const QVariant &id) override { journal << QStringLiteral("offer %1").arg(id.toInt()); }
    void offerToSubscribeChannel(const QVariant &id, const QString &text, const QString &source) override
    {
        journal << QStringLiteral("offer %1|%2|%3").arg(id.toInt()).arg(text, source);
    }
    void resumeChannel(const OrvDataStorageItem &channel) override
    {
        journal << QStringLiteral("resume %1").arg(channel.valueAsInt("bcid"));
    }
};

} // namespace

class tst_ChannelPreviewController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<PreviewShell> shell;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<Zu::ChannelPreviewController> preview;

    Sdp::Tv::ChannelPreviewTimer *timer() const { return preview->timer(); }
    int notices() const
    {
        int count = 0;
        for (const OrvNotification *n : platform->queue.queue)
            count += n->id() == PreviewNotice ? 1 : 0;
        return count;
    }
    // The channel plays live and shows its first picture.
    void watch(int channel)
    {
        manager->playLive(platform->channel(channel), false);
        QVERIFY(manager->isTvLive());
        QCOMPARE(manager->lastChannelId(), QString::number(channel));
        Q_EMIT manager->firstPlayingReceived();
    }
    void subscribeAll()
    {
        platform->setPackages({QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("1"), QStringLiteral("2")});
        platform->tv->channelStorage()->setSubscribedPackageIds(QList<QVariant>{QStringLiteral("1"), QStringLiteral("2")});
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        QVERIFY(platform->start());
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        shell = std::make_unique<PreviewShell>();
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(shell.get());
    }

    void cleanupTestCase()
    {
        context.reset();
        shell.reset();
        platform.reset();
    }

    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        platform->setPackages({QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("1")});
        platform->tv->channelStorage()->setSubscribedPackageIds(QList<QVariant>{QStringLiteral("1")});
        platform->profile()->setChannelPreviewEnabled(true);
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        preview = std::make_unique<Zu::ChannelPreviewController>(context.get(), nullptr, manager.get());
        QCOMPARE(Zu::ChannelPreviewAccess::instance(), static_cast<Zu::ChannelPreviewAccess *>(preview.get()));
        shell->journal.clear();
    }

    void cleanup()
    {
        preview.reset();
        QVERIFY(!Zu::ChannelPreviewAccess::instance());
        manager.reset();
        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();
        orv_unfreezeTime();
    }

    void unsubscribedLiveOnly()
    {
        watch(1);
        QVERIFY(!timer()->isActive());
        QCOMPARE(notices(), 0);
        watch(5);
        QVERIFY(timer()->isActive());
        QCOMPARE(notices(), 1);
        const OrvNotification *notice = platform->queue.find(PreviewNotice);
        QCOMPARE(notice->header(), QStringLiteral("STOP_HEADER"));
        QCOMPARE(int(notice->priority()), 3);
        QCOMPARE(notice->repeatPeriod(), 15);
        QCOMPARE(notice->startTime(), orv_currentDateTime().addSecs(10));
        QCOMPARE(notice->endTime(), orv_currentDateTime().addSecs(timer()->defaultDuration()));
        // A subscribed channel's first picture ends the preview and its notice.
        watch(2);
        QVERIFY(!timer()->isActive());
        QCOMPARE(notices(), 0);
        // Nothing but live TV gets a preview.
        manager->play(Orv::PlayArgs(QStringLiteral("http://vod.example/a.ts"), OrvPlayerManager::VodMovie, OrvDataStorageItem()));
        Q_EMIT manager->firstPlayingReceived();
        QVERIFY(!timer()->isActive());
    }

    void zapReplacesTheNotice()
    {
        watch(5);
        orv_stepFrozenTime(60 * 1000);
        watch(6);
        QVERIFY(timer()->isActive());
        QCOMPARE(notices(), 1);
        QCOMPARE(platform->queue.find(PreviewNotice)->endTime(), orv_currentDateTime().addSecs(timer()->defaultDuration()));
        // Back on the first: it has only what was left.
        watch(5);
        QCOMPARE(platform->queue.find(PreviewNotice)->endTime(),
                 orv_currentDateTime().addSecs(timer()->defaultDuration() - 60));
        // Playback stopping ends it.
        preview->onPlayerStateChanged(OrvPlayerManager::Stopped);
        QVERIFY(!timer()->isActive());
        QCOMPARE(notices(), 0);
    }

    void endOffersTheSubscription()
    {
        watch(5);
        const OrvNotification *notice = platform->queue.find(PreviewNotice);
        QVERIFY(notice);
        const QList<OrvNotification::Action> actions = notice->actions();
        QCOMPARE(actions.size(), 2);
        QVERIFY(actions.first().isDefault);
        QCOMPARE(actions.first().text, QStringLiteral("SELECT_PACKAGE"));
        // As the notification engine runs a slot action with its data.
        QVERIFY(QMetaObject::invokeMethod(actions.first().receiver, actions.first().slot.constData(), Qt::DirectConnection,
                                          Q_ARG(QVariant, actions.first().data)));
        QCOMPARE(shell->journal, QStringList{"offer 5"});
        shell->journal.clear();

        DraloSdk::TestControl::clearJournal();
        timer()->onFinished();
        QVERIFY(!DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty());
        QCOMPARE(platform->tv->channel(5).name(), QStringLiteral("Channel 5"));
        QCOMPARE(shell->journal,
                 QStringList{"offer 5|FINISH_TEXT_Channel 5|sourceType=Channel&sourceId=5&location=ChannelPreview"});
    }

    void subscriptionDuringPreview()
    {
        watch(5);
        DraloSdk::TestControl::clearJournal();
        subscribeAll();
        preview->onServiceControllerEvent(OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::SubscriptionSucceeded));
        QVERIFY(!timer()->isActive());
        QCOMPARE(notices(), 0);
        QVERIFY(DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty());
        QVERIFY(shell->journal.isEmpty());
    }

    void subscriptionAfterPreview()
    {
        watch(5);
        sdkStarted();
        QVERIFY(!manager->isStopped());
        timer()->onFinished();
        // The SDK tells that the stream stopped.
        sdkStopped();
        QVERIFY(manager->isStopped());
        shell->journal.clear();
        // Other events and an unchanged subscription change nothing.
        preview->onServiceControllerEvent(OrvSDPServiceControllerEvent(OrvSDPServiceControllerEvent::ChannelPackageSubscriptionChanged));
        preview->onServicesChanged();
        QVERIFY(shell->journal.isEmpty());
        subscribeAll();
        preview->onServicesChanged();
        QCOMPARE(shell->journal, QStringList{"resume 5"});
    }

    void rebootPenalty_data()
    {
        QTest::addColumn<int>("startedAgo"); // -1: no preferences
        QTest::addColumn<bool>("available");
        QTest::newRow("inside the window: blocked") << 100 << false;
        QTest::newRow("window expired") << 8000 << true;
        QTest::newRow("no preferences yet") << -1 << true;
    }
    void rebootPenalty()
    {
        QFETCH(int, startedAgo);
        QFETCH(bool, available);
        Sdp::Preferences preferences(platform->client.get());
        const unsigned now = unsigned(orv_currentDateTime().toSecsSinceEpoch());
        if (startedAgo >= 0) {
            preferences.saveChannelPeviewStartTime(now - unsigned(startedAgo));
            preview->setPreferences(&preferences);
        }
        preview->countPenaltyForRebootTimeIfNeed();
        QCOMPARE(timer()->isPreviewAvailable(platform->tv->channel(5)), available);
        if (!available) {
            orv_stepFrozenTime(qint64(timer()->defaultResetInterval()) * 1000 + 1000);
            QVERIFY(timer()->isPreviewAvailable(platform->tv->channel(5)));
        }
        preview->setPreferences(nullptr);
    }

    // A preview starting inside a running window keeps the window's start.
    void previewStartTime()
    {
        Sdp::Preferences preferences(platform->client.get());
        preview->setPreferences(&preferences);
        const unsigned now = unsigned(orv_currentDateTime().toSecsSinceEpoch());
        watch(5);
        QCOMPARE(preferences.channelPreviewStartTime(), now);
        orv_stepFrozenTime(600 * 1000);
        watch(6);
        QCOMPARE(preferences.channelPreviewStartTime(), now);
        preview->setPreferences(nullptr);
    }

    void disabledControllerIgnoresPlayback()
    {
        preview->setEnabled(false);
        QVERIFY(!preview->isEnabled());
        watch(5);
        QVERIFY(!timer()->isActive());
        preview->setEnabled(true);
        watch(5);
        QVERIFY(timer()->isActive());
        QCOMPARE(notices(), 1);
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_ChannelPreviewController>(argc, argv);
}

#include "tst_channelpreviewcontroller.moc"
