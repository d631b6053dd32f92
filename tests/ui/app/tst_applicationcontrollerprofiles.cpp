// A change of profile re-checks what plays: the real controller, profile
// engine, player facade and player manager over the in-memory SDK, on the
// simulator's sample profiles (5 without a PIN, levels up to 4; 9 with PIN
// 2222, chosen level 2, levels up to 3) and line-up (channel 1 level 1,
// channel 2 level 3, channel 3 level 4).

#include "shellplayerrig.h"

#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/orvzuuibase.h"
#include "app/core/orvapplicationmodule.h"
#include "core/orvtime.h"
#include "livetv/orvsdpchannel.h"

#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const int ParentsProfile = 5;
const QString NotInProfileNotice = QStringLiteral("ChannelNotInProfile");

// Channel 3 is above the parents' chosen level: they enter their PIN.
QStringList parentsEntriesFor(int channel)
{
    return channel == 3 ? QStringList{QStringLiteral("1111")} : QStringList();
}

} // namespace

class tst_ApplicationControllerProfiles : public QObject, private ShellPlayerRig
{
    Q_OBJECT

    std::unique_ptr<OrvZuUIBase> window;

    Zu::ApplicationController *controller() { return window->controller(); }
    OrvUserProfileEngine *engine() { return platform->engine(); }
    int currentProfile() { return int(engine()->currentProfile()->id().value()); }

    // Fails the calling test through QTest's state; callers stop on it.
    void verifyPlays(int channel)
    {
        QCOMPARE(manager->lastChannelId(), QString::number(channel));
        QCOMPARE(manager->currentUrl(), channelUrl(channel));
        QTRY_COMPARE_WITH_TIMEOUT(manager->state(), int(OrvPlayerManager::Playing), 10000);
    }

    // A channel started again: the SDK ends the old stream and starts the
    // new one, as a device does.
    static void restartedIfPlayedSince(int mark)
    {
        if (playedSince(mark).isEmpty())
            return;
        sdkStopped();
        sdkStarted();
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        platform = std::make_unique<FacadePlatform>();
        QVERIFY(platform->start());
        publishContext(this);
    }

    void cleanupTestCase()
    {
        withdrawContext();
        orv_unfreezeTime();
    }

    void init()
    {
        OrvPinCheck::resetForTest();
        platform->prompt.entries.clear();
        platform->prompt.prompts = 0;
        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();
        installPlayer();
        window = std::make_unique<OrvZuUIBase>();
        auto *d = Zu::ApplicationControllerPrivate::get(controller());
        d->appState = Zu::ApplicationController::Running;
        d->initialScreenShown = true;
        // The parents' profile needs no PIN and watches up to level 3.
        QVERIFY(engine()->setCurrentProfile(OrvId(ParentsProfile)));
        QCOMPARE(platform->prompt.prompts, 0);
    }

    void cleanup()
    {
        window.reset();
        removePlayer();
    }

    // Entering the children's profile: its PIN is asked first; a channel
    // above its chosen level stops behind the lock (the profile's PIN asked
    // again), one above its highest level stops and the viewer is told, one
    // within it plays on. Back in the parents' profile the channel plays
    // again, with the parents' PIN only where their own level asks it.
    void switchRechecksChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("told");
        QTest::newRow("above the level, lock not opened") << 2 << QStringList{"2222"} << 9 << 2 << true << false;
        QTest::newRow("above the level, lock opened") << 2 << QStringList{"2222", "2222"} << 9 << 2 << false << false;
        QTest::newRow("above the highest level") << 3 << QStringList{"2222"} << 9 << 1 << true << true;
        QTest::newRow("within the level") << 1 << QStringList{"2222"} << 9 << 1 << false << false;
        QTest::newRow("wrong PIN refused") << 2 << QStringList{"1111"} << ParentsProfile << 2 << false << false;
    }

    void switchRechecksChannel()
    {
        QFETCH(int, channel);
        QFETCH(QStringList, entries);
        QFETCH(int, profile);
        QFETCH(int, prompts);
        QFETCH(bool, stopped);
        QFETCH(bool, told);
        const QStringList parentsEntries = parentsEntriesFor(channel);
        platform->prompt.entries = parentsEntries;
        controller()->playChannelById(channel);
        sdkStarted();
        verifyPlays(channel);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(platform->prompt.prompts, parentsEntries.size());
        platform->prompt.prompts = 0;

        platform->prompt.entries = entries;
        int mark = playMark();
        engine()->setCurrentProfile(OrvId(FacadePlatform::KidsProfile));
        QCOMPARE(currentProfile(), profile);
        QCOMPARE(platform->prompt.prompts, prompts);
        const OrvNotification *notice = platform->queue.find(NotInProfileNotice);
        QCOMPARE(notice != nullptr, told);
        if (notice) {
            QVERIFY(notice->text().contains(OrvSdpChannel(platform->channel(channel)).name()));
            QVERIFY(notice->text().contains(engine()->currentProfile()->name()));
        }
        if (stopped) {
            QVERIFY(manager->isStopped());
            QCOMPARE(playedSince(mark), QStringList());
        } else {
            restartedIfPlayedSince(mark);
            verifyPlays(channel);
            if (QTest::currentTestFailed())
                return;
        }

        platform->prompt.entries = parentsEntries;
        platform->prompt.prompts = 0;
        mark = playMark();
        QVERIFY(engine()->setCurrentProfile(OrvId(ParentsProfile)));
        QCOMPARE(currentProfile(), ParentsProfile);
        QCOMPARE(platform->prompt.prompts, parentsEntries.size());
        if (stopped)
            QCOMPARE(playedSince(mark), QStringList{channelUrl(channel)});
        restartedIfPlayedSince(mark);
        verifyPlays(channel);
    }

    // The TV screen opened over a channel the profile change stopped: the
    // channel is checked again, so the lock asks for the PIN once more or the
    // viewer is told why nothing plays, never a silent dark screen.
    void tvScreenOverStoppedChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("told");
        QTest::newRow("lock opened") << 2 << QStringList{"2222"} << 1 << true << false;
        QTest::newRow("lock kept shut") << 2 << QStringList{} << 1 << false << false;
        QTest::newRow("above the highest level") << 3 << QStringList{} << 0 << false << true;
    }

    void tvScreenOverStoppedChannel()
    {
        QFETCH(int, channel);
        QFETCH(QStringList, entries);
        QFETCH(int, prompts);
        QFETCH(bool, plays);
        QFETCH(bool, told);
        platform->prompt.entries = parentsEntriesFor(channel);
        controller()->playChannelById(channel);
        sdkStarted();
        verifyPlays(channel);
        if (QTest::currentTestFailed())
            return;
        platform->prompt.entries = {QString::fromLatin1(FacadePlatform::kidsPin())};
        engine()->setCurrentProfile(OrvId(FacadePlatform::KidsProfile));
        QCOMPARE(currentProfile(), FacadePlatform::KidsProfile);
        QVERIFY(manager->isStopped());

        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();
        platform->prompt.entries = entries;
        platform->prompt.prompts = 0;
        const int mark = playMark();
        Zu::ApplicationControllerPrivate::get(controller())->onTvScreenStateChanged(OrvApplicationModule::Active);
        QCOMPARE(platform->prompt.prompts, prompts);
        QCOMPARE(platform->queue.find(NotInProfileNotice) != nullptr, told);
        if (plays) {
            QCOMPARE(playedSince(mark), QStringList{channelUrl(channel)});
            restartedIfPlayedSince(mark);
            verifyPlays(channel);
        } else {
            QVERIFY(manager->isStopped());
            QCOMPARE(playedSince(mark), QStringList());
        }
        QVERIFY(engine()->setCurrentProfile(OrvId(ParentsProfile)));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_ApplicationControllerProfiles>(argc, argv);
}

#include "tst_applicationcontrollerprofiles.moc"
