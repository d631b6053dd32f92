// From the controller's wake-up to the SDK: the standby key wakes the box,
// the controller resumes the last channel through the player facade, which
// checks access (asking for the PIN through the program's PIN check) and
// plays through the real player manager over the in-memory SDK.

#include "facadeplatform.h"
#include "playbacktestrig.h"

#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/playerfacadeaccess.h"
#include "app/orvzuuibase.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "playback/channelpreviewcontroller.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayermanageraccess.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/playermetainfokeeper.h"
#include "testsettingsstb.h"

#include <dralosdk/testcontrol.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const int EndToEndStandbyLeaveKey = 0x01010013;

QStringList playedSince(int mark)
{
    QStringList urls;
    const QList<DraloSdk::Player::PlayArgs> plays = DraloSdk::TestControl::plays();
    for (int i = mark; i < plays.size(); ++i)
        urls << plays.at(i).url.toString();
    return urls;
}

} // namespace

class tst_PlaybackEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<TestSettingsStb> stb;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<Zu::ChannelPreviewController> preview;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<OrvPlayerManagerAccess> managerAccess;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    std::unique_ptr<OrvZuUIBase> window;

    Zu::ApplicationController *controller() { return window->controller(); }

    // Into standby and out again with the remote's key, as the standby
    // filter hands the key to the hidden window.
    void wakeUp()
    {
        orv_stepFrozenTime(2000);
        controller()->enterStandBy(OrvStb::ReasonUser);
        orv_stepFrozenTime(2000);
        QKeyEvent press(QEvent::KeyPress, EndToEndStandbyLeaveKey, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        QVERIFY(platform->start());
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        stb = std::make_unique<TestSettingsStb>();
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        // The composition root's order: the preview controller first.
        preview = std::make_unique<Zu::ChannelPreviewController>(context);
        timers = std::make_unique<RecordingPlaybackTimerSource>();
    }

    void cleanupTestCase()
    {
        preview.reset();
        setGlobalApplicationContext(nullptr);
        stb.reset();
        orv_unfreezeTime();
        platform.reset();
    }

    void init()
    {
        OrvPinCheck::resetForTest();
        platform->prompt.prompts = 0;
        platform->prompt.entries.clear();
        // A manager that played nothing yet resumes the registry's channel.
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        managerAccess = std::make_unique<OrvPlayerManagerAccess>(manager.get());
        Zu::PlayerManagerAccess::setInstance(managerAccess.get());
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context, nullptr, timers.get());
        QCOMPARE(Zu::PlayerFacadeAccess::instance(), static_cast<Zu::PlayerFacadeAccess *>(facade.get()));
        window = std::make_unique<OrvZuUIBase>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        facade.reset();
        Zu::PlayerManagerAccess::setInstance(nullptr);
        managerAccess.reset();
        manager.reset();
        OrvRegistry::instance()->remove(QStringLiteral("lastChannel"));
        platform->profile()->removeFromCustomSet(OrvSdpUserProfile::ProtectedChannels, QStringLiteral("4"));
    }

    void wakeUpPlaysTheLastChannel()
    {
        OrvRegistry::instance()->setValue(QStringLiteral("lastChannel"), 1);
        const int mark = int(DraloSdk::TestControl::plays().size());
        wakeUp();
        QCOMPARE(playedSince(mark), QStringList{"udp://239.0.0.1:1234"});
        QCOMPARE(controller()->runState(), Zu::TvPlayback);
        QCOMPARE(int(facade->metaInfoKeeper()->currentChannelId().value()), 1);
        QCOMPARE(platform->prompt.prompts, 0);
    }

    // A protected channel: three wrong answers lock the prompt out, a
    // lock-out refuses without asking, and only the right PIN plays it.
    void protectedChannelNeedsTheRightPin()
    {
        platform->profile()->addToCustomSet(OrvSdpUserProfile::ProtectedChannels, QStringLiteral("4"));
        OrvRegistry::instance()->setValue(QStringLiteral("lastChannel"), 4);
        const int mark = int(DraloSdk::TestControl::plays().size());

        platform->prompt.entries = {"1111", "0000", "22222"};
        wakeUp();
        QCOMPARE(platform->prompt.prompts, 3);
        QVERIFY(platform->queue.find(QStringLiteral("PinEntryLockedOut")));
        QVERIFY(playedSince(mark).isEmpty());

        platform->prompt.entries = {FacadePlatform::kidsPin()};
        wakeUp();
        QCOMPARE(platform->prompt.prompts, 3);
        QVERIFY(playedSince(mark).isEmpty());
        QVERIFY(controller()->runState() != Zu::TvPlayback);

        platform->uptime.advance(OrvPinCheck::FirstLockOutMs);
        wakeUp();
        QCOMPARE(platform->prompt.prompts, 4);
        QCOMPARE(playedSince(mark), QStringList{"udp://239.0.0.4:1234"});
        QCOMPARE(controller()->runState(), Zu::TvPlayback);
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_PlaybackEndToEnd>(argc, argv);
}

#include "tst_playbackendtoend.moc"
