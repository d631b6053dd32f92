// The base of the playback screens over the real player manager, SDK player
// and notification engine: the busy indicator follows the player while the
// module is active, speed and bandwidth notices follow their switches.

#include "playbacktestrig.h"

#include "app/core/orvzuappconfig.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "playback/baseplaybackmodule.h"
#include "playback/networkspeedwatch.h"
#include "playback/orvplayermanager.h"
#include "recordinguishell.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QDateTime>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

using namespace PlaybackTestRig;

namespace {

class TestSpeedWatch : public Zu::NetworkSpeedWatch
{
public:
    bool insufficient = false;
    bool isNetworkSpeedInsufficient() const override { return insufficient; }
};

class TestPlaybackModule : public Zu::BasePlaybackModule
{
public:
    using Zu::BasePlaybackModule::BasePlaybackModule;

protected:
    void onInitView(QWidget *parent) override { setView(new QWidget(parent)); }
};

} // namespace

class tst_BasePlaybackModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<OrvZuAppConfig> config;
    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<RecordingUiShell> shell;
    std::unique_ptr<TestSpeedWatch> watch;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<TestPlaybackModule> module;
    QTranslator english;

    static void setFeatures(bool enabled)
    {
        const QString value = enabled ? QStringLiteral("true") : QStringLiteral("false");
        OrvConfig::instance()->insert(QStringLiteral("Feature"), OrvZuAppConfig::InsufficientSpeedNotification, value);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), OrvZuAppConfig::StreamBandwidthNotification, value);
    }

    QStringList headers() const
    {
        QStringList out;
        for (const OrvNotificationPtr &notice : engine->notifications())
            out << notice->header() + (notice->id().isEmpty() ? QString() : QStringLiteral(" #") + notice->id());
        return out;
    }

    // The player manager plays a movie whose data stopped arriving.
    void playWithoutData()
    {
        manager->play(Orv::PlayArgs(QStringLiteral("http://vod.example/movie.ts"), OrvPlayerManager::VodMovie,
                                    record({{"id", 7}})));
        sdkStarted();
        sdkEvent(8, 0);
        QCOMPARE(manager->state(), int(OrvPlayerManager::NoData));
    }

private Q_SLOTS:
    // Frozen, so that notice end times compare exactly and nothing expires.
    void initTestCase()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
        QVERIFY(english.load(QStringLiteral(":/core/ZuUI_lang_en.qm")));
        QCoreApplication::installTranslator(&english);
    }
    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&english);
        orv_unfreezeTime();
    }

    void init()
    {
        resetSdkPlayer();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        config = std::make_unique<OrvZuAppConfig>(OrvConfig::instance(), nullptr, nullptr);
        engine = std::make_unique<OrvNotificationEngine>();
        shell = std::make_unique<RecordingUiShell>();
        watch = std::make_unique<TestSpeedWatch>();
        window = std::make_unique<QWidget>();
        Zu::BasePlaybackModule::Parts parts;
        parts.config = config.get();
        parts.playerManager = manager.get();
        parts.speedWatch = watch.get();
        parts.notifications = engine.get();
        module = std::make_unique<TestPlaybackModule>(parts);
        module->initView(window.get());
        setFeatures(true);
    }

    void cleanup()
    {
        module.reset();
        window.reset();
        watch.reset();
        shell.reset();
        engine.reset();
        manager.reset();
        timers.reset();
    }

    // Activated while the player has no data: busy at once, background
    // hidden; the player's next state hides the indicator; deactivation
    // restores the background and stops following the player.
    void busyIndicatorFollowsPlayer()
    {
        playWithoutData();
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        module->activate();
        QCOMPARE(shell->calls, QStringList{"busy:-1"});
        QCOMPARE(actions.takeFirst().at(0).toString(), QStringLiteral("hideBackground"));
        sdkEvent(8, 1);
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
        QCOMPARE(shell->calls, (QStringList{"busy:-1", "idle:-1"}));
        module->deactivate();
        QCOMPARE(actions.takeFirst().at(0).toString(), QStringLiteral("showBackground"));
        shell->calls.clear();
        sdkEvent(8, 0);
        QCOMPARE(manager->state(), int(OrvPlayerManager::NoData));
        QVERIFY(shell->calls.isEmpty());
    }

    // Every bandwidth step gives a notice, up or down; an equal value and
    // an inactive module give none; with the switches off nothing is
    // queued but the indicator still follows the player.
    void bandwidthNotices_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("features on") << true;
        QTest::newRow("features off") << false;
    }
    void bandwidthNotices()
    {
        QFETCH(bool, enabled);
        setFeatures(enabled);
        Q_EMIT watch->bandwidthChanged(100, 200);
        QVERIFY(engine->notifications().isEmpty());
        module->activate();
        Q_EMIT watch->bandwidthChanged(2000000, 1000000);
        Q_EMIT watch->bandwidthChanged(1000000, 500000);
        Q_EMIT watch->bandwidthChanged(500000, 500000);
        Q_EMIT watch->bandwidthChanged(500000, 3000000);
        Q_EMIT watch->insufficientSpeedDetected();
        const QStringList expected{"Stream quality has been reduced", "Stream quality has been reduced",
                                   "Stream quality has been increased",
                                   "Playing impossible #InsufficientNetworkSpeedNotificationId"};
        QCOMPARE(headers(), enabled ? expected : QStringList());
        for (const OrvNotificationPtr &notice : engine->notifications()) {
            QCOMPARE(notice->priority(), OrvNotification::Low);
            QCOMPARE(notice->startTime().secsTo(notice->endTime()), 15);
        }
        manager->emitStateChanged(OrvPlayerManager::NoData);
        QCOMPARE(shell->calls.last(), QStringLiteral("busy:-1"));
    }

    // A network already too slow is told at activation; deactivation
    // withdraws that notice and leaves the bandwidth ones to expire.
    void insufficientSpeedWithdrawn()
    {
        watch->insufficient = true;
        module->activate();
        QCOMPARE(headers(), QStringList{"Playing impossible #InsufficientNetworkSpeedNotificationId"});
        Q_EMIT watch->bandwidthChanged(2, 1);
        module->deactivate();
        QCOMPARE(headers(), QStringList{"Stream quality has been reduced"});
        Q_EMIT watch->insufficientSpeedDetected();
        QCOMPARE(engine->notifications().size(), 1);
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_BasePlaybackModule>(argc, argv);
}

#include "tst_baseplaybackmodule.moc"
