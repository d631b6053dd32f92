// Verdicts of the player access controller over the real profile engine and
// live-TV module: notices, PIN prompts through the program's PIN check, the
// effective access level and the player manager's enabled flag.

#include "facadeplatform.h"
#include "playbacktestrig.h"

#include "channelpreviewdoubles.h"
#include "core/orvlog.h"
#include "core/orvregistry.h"
#include "logcapture.h"
#include "playback/orvplayermanager.h"
#include "playback/playeraccesscontroller.h"

#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

class PremiumStb : public PlatformTestStb
{
public:
    bool premium = true;
    bool canPlaybackPremiumContent() const override { return premium; }
};

OrvDataStorageItem movieRecord(int level, bool premium)
{
    return record({{QStringLiteral("id"), 700}, {QStringLiteral("name"), QStringLiteral("Film")},
                   {QStringLiteral("al"), QString::number(level)}, {QStringLiteral("premium"), premium}});
}

} // namespace

class tst_PlayerAccessController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<PremiumStb> stb;
    std::unique_ptr<TestChannelPreviewAccess> preview;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<Zu::PlayerAccessController> access;

    void resetState()
    {
        OrvPinCheck::resetForTest();
        platform->setAccountActive(true);
        platform->profile()->setFeature(OrvUserProfile::Playback, true);
        platform->profile()->setFeature(OrvUserProfile::AdultPlayback, true);
        platform->profile()->setChannelPreviewEnabled(true);
        platform->engine()->resetEffectiveAccessLevel();
        platform->prompt.entries.clear();
        platform->prompt.prompts = 0;
        platform->notices.journal.clear();
        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        stb->premium = true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        QVERIFY(platform->start());
        stb = std::make_unique<PremiumStb>();
        QCOMPARE(OrvStb::instance(), static_cast<OrvStb *>(stb.get()));
        QCOMPARE(OrvSDP::instance(), platform->client.get());
        preview = std::make_unique<TestChannelPreviewAccess>();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        access = std::make_unique<Zu::PlayerAccessController>(nullptr, manager.get());
    }

    void cleanupTestCase()
    {
        access.reset();
        manager.reset();
        preview.reset();
        stb.reset();
        platform.reset();
    }

    void init() { resetState(); }

    void verdicts_data()
    {
        QTest::addColumn<QString>("kind"); // channel, movie, video
        QTest::addColumn<int>("subject");  // channel id (0: empty record), movie level
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("enabled");

        const QStringList none;
        const QStringList pin{FacadePlatform::kidsPin()};
        QTest::newRow("channel subscribed") << "channel" << 1 << "" << none << 1 << none << 0 << 2 << true;
        QTest::newRow("channel above level, right PIN") << "channel" << 2 << "" << pin << 1 << none << 1 << 3 << true;
        QTest::newRow("channel above level, wrong then right")
            << "channel" << 2 << "" << QStringList{"1111", "2222"} << 1 << none << 2 << 3 << true;
        QTest::newRow("channel above level, cancelled") << "channel" << 2 << "" << none << 8 << none << 1 << 2 << true;
        QTest::newRow("protected and above: one prompt, refused gives 8")
            << "channel" << 2 << "protect" << none << 8 << none << 1 << 2 << true;
        QTest::newRow("protected, right PIN") << "channel" << 1 << "protect" << pin << 1 << none << 1 << 2 << true;
        QTest::newRow("protected, cancelled") << "channel" << 1 << "protect" << none << 9 << none << 1 << 2 << true;
        QTest::newRow("protected, PIN of letters") << "channel" << 1 << "protect" << QStringList{"abcd", "", QString(100, '2')}
                                                   << 9 << none << 3 << 2 << true;
        QTest::newRow("level not available") << "channel" << 3 << "" << pin << 7 << none << 0 << 2 << true;
        QTest::newRow("not subscribed, no preview") << "channel" << 5 << "no preview" << none << 6 << none << 0 << 2 << true;
        QTest::newRow("not subscribed, preview") << "channel" << 5 << "" << none << 2 << none << 0 << 2 << true;
        QTest::newRow("blocked account") << "channel" << 1 << "blocked" << none << 4 << QStringList{"accountBlocked"} << 0 << 2
                                         << true;
        QTest::newRow("no viewing time: player disabled")
            << "channel" << 1 << "no video" << none << 5 << QStringList{"profileDeniesVideo"} << 0 << 2 << false;
        QTest::newRow("empty record") << "channel" << 0 << "" << none << 0 << none << 0 << 2 << true;
        QTest::newRow("unknown id") << "channel" << 999 << "" << none << 0 << none << 0 << 2 << true;
        QTest::newRow("movie of the chosen level") << "movie" << 2 << "" << none << 1 << none << 0 << 2 << true;
        QTest::newRow("movie above level, right PIN") << "movie" << 3 << "" << pin << 1 << none << 1 << 3 << true;
        QTest::newRow("movie above level, cancelled") << "movie" << 3 << "" << none << 8 << none << 1 << 2 << true;
        QTest::newRow("movie with a level that is no number") << "movie" << -1 << "" << none << 1 << none << 0 << 2 << true;
        QTest::newRow("premium movie without premium output")
            << "movie" << 1 << "premium, no output" << none << 10 << QStringList{"hdmiRequired"} << 0 << 2 << true;
        QTest::newRow("premium movie with premium output") << "movie" << 1 << "premium" << none << 1 << none << 0 << 2 << true;
        QTest::newRow("movie, blocked account") << "movie" << 1 << "blocked" << none << 4 << QStringList{"accountBlocked"} << 0
                                                << 2 << true;
        QTest::newRow("movie, no viewing time: player disabled")
            << "movie" << 1 << "no video" << none << 5 << QStringList{"profileDeniesVideo"} << 0 << 2 << false;
        QTest::newRow("video allowed") << "video" << 0 << "" << none << 1 << none << 0 << 2 << true;
        QTest::newRow("video, blocked account") << "video" << 0 << "blocked" << none << 4 << QStringList{"accountBlocked"} << 0
                                                << 2 << true;
        QTest::newRow("video, no viewing time: player stays enabled")
            << "video" << 0 << "no video" << none << 5 << QStringList{"profileDeniesVideo"} << 0 << 2 << true;
    }

    void verdicts()
    {
        QFETCH(QString, kind);
        QFETCH(int, subject);
        QFETCH(QString, setup);
        QFETCH(QStringList, entries);
        QFETCH(int, verdict);
        QFETCH(QStringList, notices);
        QFETCH(int, prompts);
        QFETCH(int, level);
        QFETCH(bool, enabled);

        OrvUserProfile *profile = platform->profile();
        const QString protectedKey = QString::number(subject);
        if (setup == QLatin1String("protect"))
            profile->addToCustomSet(OrvSdpUserProfile::ProtectedChannels, protectedKey);
        if (setup == QLatin1String("blocked"))
            platform->setAccountActive(false);
        if (setup == QLatin1String("no video"))
            profile->setFeature(OrvUserProfile::Playback, false);
        if (setup == QLatin1String("no preview"))
            profile->setChannelPreviewEnabled(false);
        if (setup == QLatin1String("premium, no output"))
            stb->premium = false;
        platform->prompt.entries = entries;

        int result = -1;
        if (kind == QLatin1String("channel")) {
            const OrvDataStorageItem channel = subject == 0 ? OrvDataStorageItem() : platform->channel(subject);
            result = access->checkChannelIsPermittedAndNotifyWhyNot(channel);
        } else if (kind == QLatin1String("movie")) {
            OrvDataStorageItem movie = movieRecord(subject, setup.startsWith(QLatin1String("premium")));
            if (subject < 0)
                movie.insert("al", QStringLiteral("high"));
            result = access->checkMovieIsPermittedAndNotifyWhyNot(movie);
        } else {
            result = access->checkVideoIsPermittedAndNotifyWhyNot();
        }
        if (setup == QLatin1String("protect"))
            profile->removeFromCustomSet(OrvSdpUserProfile::ProtectedChannels, protectedKey);

        QCOMPARE(result, verdict);
        QCOMPARE(platform->notices.journal, notices);
        QCOMPARE(platform->prompt.prompts, prompts);
        QCOMPARE(platform->engine()->effectiveAccessLevel(), level);
        QCOMPARE(manager->isEnabled(), enabled);
    }

    // The effective level follows the channel being watched, never below
    // the profile's own.
    void effectiveLevelFollowsTheChannel()
    {
        platform->prompt.entries = {FacadePlatform::kidsPin()};
        QCOMPARE(int(access->checkChannelIsPermittedAndNotifyWhyNot(platform->channel(2))), 1);
        QCOMPARE(platform->engine()->effectiveAccessLevel(), 3);
        QCOMPARE(int(access->checkChannelIsPermittedAndNotifyWhyNot(platform->channel(1))), 1);
        QCOMPARE(platform->engine()->effectiveAccessLevel(), 2);
        QCOMPARE(platform->prompt.prompts, 1);
    }

    void programmeAboveTheChannelAsksOnce()
    {
        OrvDataStorageItem programme = record({{QStringLiteral("id"), 1}, {QStringLiteral("al"), QStringLiteral("3")}});
        QCOMPARE(int(access->checkChannelAndCurrentProgramAccess(platform->channel(1), programme)), 8);
        QCOMPARE(platform->prompt.prompts, 1);
        platform->prompt.entries = {FacadePlatform::kidsPin()};
        QCOMPARE(int(access->checkChannelAndCurrentProgramAccess(platform->channel(1), programme)), 1);
        // The channel's level, not the programme's.
        QCOMPARE(platform->engine()->effectiveAccessLevel(), 2);
    }

    void recordings_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("prompts");
        QTest::newRow("no quota: no prompt") << "5" << "3" << QStringList{"2222"} << false << QStringList{"notEnoughQuota"} << 0;
        QTest::newRow("recorded, chosen level") << "2" << "2" << QStringList{} << true << QStringList{} << 0;
        QTest::newRow("status missing") << "" << "1" << QStringList{} << true << QStringList{} << 0;
        QTest::newRow("status not a number") << "five" << "1" << QStringList{} << true << QStringList{} << 0;
        QTest::newRow("above level, right PIN") << "2" << "3" << QStringList{"2222"} << true << QStringList{} << 1;
        QTest::newRow("above level, cancelled") << "2" << "3" << QStringList{} << false << QStringList{} << 1;
    }

    void recordings()
    {
        QFETCH(QString, status);
        QFETCH(QString, level);
        QFETCH(QStringList, entries);
        QFETCH(bool, allowed);
        QFETCH(QStringList, notices);
        QFETCH(int, prompts);
        QVariantMap fields{{QStringLiteral("accessLevelId"), level}};
        if (!status.isEmpty())
            fields.insert(QStringLiteral("recordedProgramStatus"), status);
        platform->prompt.entries = entries;
        QCOMPARE(access->checkAccessToNpvrRecord(record(fields)), allowed);
        QCOMPARE(platform->notices.journal, notices);
        QCOMPARE(platform->prompt.prompts, prompts);
    }

    // Three wrong PINs lock the prompt out; the next check is refused
    // without asking and the lock-out is told.
    void lockOutRefusesUnprompted()
    {
        platform->prompt.entries = {"0000", "1234", "9999"};
        QCOMPARE(int(access->checkChannelIsPermittedAndNotifyWhyNot(platform->channel(2))), 8);
        QCOMPARE(platform->prompt.prompts, 3);
        platform->prompt.entries = {FacadePlatform::kidsPin()};
        QCOMPARE(int(access->checkMovieIsPermittedAndNotifyWhyNot(movieRecord(3, false))), 8);
        QCOMPARE(platform->prompt.prompts, 3);
        QVERIFY(!access->setEffectiveAccessLevel(3));
        QCOMPARE(platform->prompt.prompts, 3);
        QVERIFY(platform->queue.find(QStringLiteral("PinEntryLockedOut")));
        QCOMPARE(platform->engine()->effectiveAccessLevel(), 2);
        // Once the lock-out is over the right PIN opens the channel.
        platform->uptime.advance(OrvPinCheck::FirstLockOutMs);
        QCOMPARE(int(access->checkChannelIsPermittedAndNotifyWhyNot(platform->channel(2))), 1);
    }

    // A check reached from inside the open prompt opens no second one.
    void reentryInsidePromptOpensNone()
    {
        int inner = -1;
        platform->prompt.insidePrompt = [&] { inner = access->checkChannelIsPermittedAndNotifyWhyNot(platform->channel(2)); };
        platform->prompt.entries = {FacadePlatform::kidsPin()};
        QCOMPARE(int(access->checkChannelIsPermittedAndNotifyWhyNot(platform->channel(2))), 1);
        QCOMPARE(inner, 8);
        QCOMPARE(platform->prompt.prompts, 1);
    }

    void noPinInLogs()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
        LogCapture capture;
        platform->prompt.entries = {"2223", FacadePlatform::kidsPin()};
        QCOMPARE(int(access->checkChannelIsPermittedAndNotifyWhyNot(platform->channel(2))), 1);
        const QString all = capture.lines().join(QLatin1Char('\n'));
        QVERIFY(!all.isEmpty());
        QVERIFY(!all.contains(QLatin1String("2222")));
        QVERIFY(!all.contains(QLatin1String("2223")));
    }

    void channelAfterStart_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<int>("channel");
        QTest::newRow("last channel") << QVariant(1) << 1;
        QTest::newRow("highest level: default channel") << QVariant(3) << int(platform->tv->defaultChannelId().value());
        QTest::newRow("none saved: default channel") << QVariant() << int(platform->tv->defaultChannelId().value());
        QTest::newRow("not a number: default channel") << QVariant(QStringLiteral("abc")) << int(platform->tv->defaultChannelId().value());
        QTest::newRow("not subscribed: none") << QVariant(5) << 0;
        QTest::newRow("unknown id: none") << QVariant(999) << 0;
    }

    void channelAfterStart()
    {
        QFETCH(QVariant, saved);
        QFETCH(int, channel);
        QVERIFY(platform->tv->isChannelSubscribed(platform->tv->defaultChannelId()));
        OrvRegistry *registry = OrvRegistry::instance();
        if (saved.isValid())
            registry->setValue(QStringLiteral("lastChannel"), saved);
        else
            registry->remove(QStringLiteral("lastChannel"));
        // A manager that played nothing yet reads the registry.
        OrvPlayerManager fresh(timers.get());
        const Zu::PlayerAccessController afterStart(nullptr, &fresh);
        QCOMPARE(int(afterStart.channelIdToPlayAfterStart().value()), channel);
        registry->remove(QStringLiteral("lastChannel"));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_PlayerAccessController>(argc, argv);
}

#include "tst_playeraccesscontroller.moc"
