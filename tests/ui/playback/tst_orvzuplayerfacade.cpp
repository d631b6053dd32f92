// The player facade over the real player manager and in-memory SDK, the
// profile engine and the live-TV module: what reaches the SDK, the
// remembered channels, backup addresses, programmes from their start,
// movies, the profile's viewing limits and the notices.

#include "facadeplatform.h"
#include "playbacktestrig.h"

#include "../models/vodsourcedouble.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "channelpreviewdoubles.h"
#include "core/orvlog.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "livetv/orvsdpepg.h"
#include "logcapture.h"
#include "recordinguishell.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpvodasset.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/playeraccesscontroller.h"
#include "playback/playermetainfokeeper.h"
#include "playback/vodpreviewcontroller.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QVariant>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

// Addresses of asset files; "missing" has none.
class FacadeVodSource : public VodSourceDouble
{
public:
    QString videoUrl(const QString &fileName, const QVector<int> &) const override
    {
        return fileName == QLatin1String("missing") ? QString() : QStringLiteral("http://vod.example/") + fileName;
    }
};

// An internal disk that is mounted.
class MountedDisk : public OrvStorageControllerInfo
{
public:
    QString hddDeviceName() const override { return QStringLiteral("sda"); }
    int hddMountPartition() const override { return 1; }
    bool isHddEnabled() const override { return true; }
    bool isHddMounted() const override { return true; }
    QString hddMountPath() const override { return QStringLiteral("/media/hdd"); }
};

// The shell's playback calls, recorded.
class RecordingShell : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QStringList journal;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void resumeLastChannel() override { journal << QStringLiteral("resumeLastChannel"); }
    void resumeLastVod() override { journal << QStringLiteral("resumeLastVod"); }
    void switchToTvFromVideoPlayback() override { journal << QStringLiteral("switchToTv"); }
};

Sdp::Vod::Asset asset(const char *file)
{
    return Sdp::Vod::Asset::Builder().id(1).filename(file).build();
}

OrvDataStorageItem movie(int level)
{
    return record({{QStringLiteral("id"), 700}, {QStringLiteral("name"), QStringLiteral("Film")},
                   {QStringLiteral("al"), QString::number(level)}, {QStringLiteral("packages"), QStringLiteral("1")}});
}

QString lastPlayed()
{
    const QList<DraloSdk::Player::PlayArgs> plays = DraloSdk::TestControl::plays();
    return plays.isEmpty() ? QString() : plays.last().url.toString();
}

} // namespace

class tst_OrvZuPlayerFacade : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<TestChannelPreviewAccess> preview;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<FacadeVodSource> vod;
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<Zu::VodPreviewController> vodPreview;
    std::unique_ptr<OrvZuPlayerFacade> facade;

    OrvUserProfileEngine *engine() const { return platform->engine(); }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        QVERIFY(platform->start());
        QCOMPARE(OrvSDP::instance(), platform->client.get());
        const quint32 now = quint32(orv_currentDateTime().toSecsSinceEpoch());
        QList<OrvDataStorageItem> programmes;
        // 8001: "18+" on channel 1; 8002: "Night" (level 4) on channel 1;
        // 8003: level 1 on channel 5 (not subscribed); 8004: "18+" on 5.
        const QList<QPair<int, QPair<int, int>>> rows{{8001, {1, 3}}, {8002, {1, 4}}, {8003, {5, 1}}, {8004, {5, 3}}};
        for (const auto &row : rows) {
            OrvDataStorageItem p(platform->tv->epgStorage()->storage());
            p.insert("id", row.first);
            p.insert("s_id", row.first);
            p.insert("c_id", row.second.first);
            p.insert("al", row.second.second);
            p.insert("sdate", now - 600);
            p.insert("fdate", now + 600);
            programmes << p;
        }
        platform->tv->epgStorage()->insertPrograms(programmes);
        QVERIFY(!platform->tv->programForId(OrvId(8001)).isEmpty());

        preview = std::make_unique<TestChannelPreviewAccess>();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        vod = std::make_unique<FacadeVodSource>();
        shell = std::make_unique<RecordingShell>();
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(shell.get());
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context.get(), nullptr, timers.get());
        vodPreview = std::make_unique<Zu::VodPreviewController>(context.get(), manager.get());
        QCOMPARE(Zu::PlayerFacadeAccess::instance(), static_cast<Zu::PlayerFacadeAccess *>(facade.get()));
    }

    void cleanupTestCase()
    {
        facade.reset();
        QVERIFY(!Zu::PlayerFacadeAccess::instance());
        vodPreview.reset();
        context.reset();
        shell.reset();
        vod.reset();
        manager.reset();
        preview.reset();
        platform.reset();
    }

    void init()
    {
        OrvPinCheck::resetForTest();
        platform->setAccountActive(true);
        platform->profile()->setFeature(OrvUserProfile::Playback, true);
        platform->profile()->setFeature(OrvUserProfile::AdultPlayback, true);
        platform->profile()->setChannelPreviewEnabled(true);
        engine()->resetEffectiveAccessLevel();
        platform->prompt.entries.clear();
        platform->prompt.prompts = 0;
        platform->notices.journal.clear();
        shell->journal.clear();
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        facade->setVodPreviewController(vodPreview.get());
        DraloSdk::TestControl::clearJournal();
    }

    // Backup addresses move forward only: first, second, then none; a
    // channel without a first backup goes straight to the second.
    void backupAddresses_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QList<int>>("levels");
        QTest::newRow("both backups") << 1 << QStringList{"udp://239.1.1.1:1234", "udp://239.2.1.1:1234", ""} << QList<int>{1, 2, 2};
        QTest::newRow("second only") << 4 << QStringList{"rtsp://viewer:s3cret@10.0.0.4:554/b2", "", ""} << QList<int>{2, 2, 2};
        QTest::newRow("none") << 2 << QStringList{"", "", ""} << QList<int>{0, 0, 0};
    }
    void backupAddresses()
    {
        QFETCH(int, channel);
        QFETCH(QStringList, played);
        QFETCH(QList<int>, levels);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
        LogCapture capture;
        QVERIFY(facade->playLive(platform->channel(channel), false));
        QCOMPARE(facade->channelUrlLevel(), 0);
        for (int call = 0; call < 3; ++call) {
            const int mark = playMark();
            QCOMPARE(facade->switchToChannelBackupUrlIfAvailable(), !played.at(call).isEmpty());
            QCOMPARE(playedSince(mark), played.at(call).isEmpty() ? QStringList() : QStringList{played.at(call)});
            QCOMPARE(facade->channelUrlLevel(), levels.at(call));
        }
        // The remembered channel is the one the user chose.
        QCOMPARE(int(facade->metaInfoKeeper()->currentChannelId().value()), channel);
        QVERIFY(!capture.lines().join(QLatin1Char('\n')).contains(QLatin1String("s3cret")));
        facade->resetToBaseChannelUrlLevel();
        QCOMPARE(facade->channelUrlLevel(), 0);
    }

    // Two channels, then a movie: the second becomes the previous one and
    // the current one is cleared; the same channel twice changes nothing.
    void previousAndCurrentChannel()
    {
        Zu::PlayerMetaInfoKeeper *keeper = facade->metaInfoKeeper();
        facade->playLive(platform->channel(1), false);
        facade->playLive(platform->channel(4), false);
        facade->playLive(platform->channel(4), false);
        QCOMPARE(int(keeper->previousChannelId().value()), 1);
        QCOMPARE(int(keeper->currentChannelId().value()), 4);
        QVERIFY(facade->playMovie(movie(1), asset("film.ts"), 0));
        QCOMPARE(int(keeper->previousChannelId().value()), 4);
        QCOMPARE(int(keeper->currentChannelId().value()), 0);
    }

    // A preview verdict plays nothing in the saved-position road; the
    // shell's live play then plays the channel asked for last.
    void previewIsTheCallersToPlay()
    {
        const int mark = playMark();
        QCOMPARE(int(facade->resumeChannelOrPlayFromSavedPosition(platform->channel(5))), int(Orv::AllowedAsPreview));
        QCOMPARE(playMark(), mark);
        static_cast<Zu::PlayerFacadeAccess *>(facade.get())->playLive(false);
        QCOMPARE(playedSince(mark), QStringList{"udp://239.0.0.5:1234"});
        QCOMPARE(int(facade->metaInfoKeeper()->currentChannelId().value()), 5);
        QCOMPARE(facade->channelUrlLevel(), 0);
    }

    void programmeFromStart_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("current"); // remembered channel afterwards
        const QStringList pin{FacadePlatform::kidsPin()};
        QTest::newRow("18+ programme: its level is asked") << "8001" << "" << pin << true << 1 << QStringList{} << 1;
        QTest::newRow("18+ programme, PIN cancelled") << "8001" << "" << QStringList{} << false << 1 << QStringList{} << 0;
        QTest::newRow("other programme: the channel's level") << "8002" << "" << QStringList{} << true << 0 << QStringList{}
                                                              << 1;
        QTest::newRow("preview channel refused") << "8003" << "" << QStringList{} << false << 0 << QStringList{} << 0;
        QTest::newRow("preview channel, 18+ refused after the PIN") << "8004" << "" << pin << false << 1 << QStringList{} << 0;
        QTest::newRow("not subscribed") << "8003" << "no preview" << QStringList{} << false << 0 << QStringList{} << 0;
        QTest::newRow("blocked account") << "8002" << "blocked" << QStringList{} << false << 0 << QStringList{"accountBlocked"}
                                         << 0;
        QTest::newRow("no viewing time") << "8002" << "no video" << QStringList{} << false << 0
                                         << QStringList{"profileDeniesVideo"} << 0;
        QTest::newRow("protected channel, PIN cancelled") << "8002" << "protect" << QStringList{} << false << 1 << QStringList{}
                                                          << 0;
        QTest::newRow("unknown programme") << "9999" << "" << QStringList{} << false << 0 << QStringList{} << 0;
        QTest::newRow("id not a number") << "80o1" << "" << QStringList{} << false << 0 << QStringList{} << 0;
        QTest::newRow("empty id") << "" << "" << QStringList{} << false << 0 << QStringList{} << 0;
    }
    void programmeFromStart()
    {
        QFETCH(QString, programme);
        QFETCH(QString, setup);
        QFETCH(QStringList, entries);
        QFETCH(bool, started);
        QFETCH(int, prompts);
        QFETCH(QStringList, notices);
        QFETCH(int, current);
        facade->metaInfoKeeper()->clearCurrentChannel();
        OrvUserProfile *profile = platform->profile();
        if (setup == QLatin1String("no preview"))
            profile->setChannelPreviewEnabled(false);
        if (setup == QLatin1String("blocked"))
            platform->setAccountActive(false);
        if (setup == QLatin1String("no video"))
            profile->setFeature(OrvUserProfile::Playback, false);
        if (setup == QLatin1String("protect"))
            profile->addToCustomSet(OrvSdpUserProfile::ProtectedChannels, QStringLiteral("1"));
        platform->prompt.entries = entries;
        const int levelBefore = engine()->effectiveAccessLevel();
        const bool result = facade->playProgramFromStart(programme);
        profile->removeFromCustomSet(OrvSdpUserProfile::ProtectedChannels, QStringLiteral("1"));
        QCOMPARE(result, started);
        QCOMPARE(platform->prompt.prompts, prompts);
        QCOMPARE(platform->notices.journal, notices);
        QCOMPARE(int(facade->metaInfoKeeper()->currentChannelId().value()), current);
        // A raised "18+" level never outlasts the check: the channel's level
        // follows on success, the level before on refusal.
        QCOMPARE(engine()->effectiveAccessLevel(), levelBefore);
    }

    // A channel without a pause-live address of its own (none here) is
    // tuned before its programme plays from the start: never an empty
    // address to the player, and the channel it plays is the programme's.
    // On its own channel the playing stream moves back in place.
    void programmeFromStartTunesItsChannel_data()
    {
        QTest::addColumn<int>("playing"); // 0: a film plays
        QTest::addColumn<bool>("tuned");
        QTest::newRow("a film playing") << 0 << true;
        QTest::newRow("another channel playing") << 4 << true;
        QTest::newRow("its own channel playing") << 1 << false;
    }
    void programmeFromStartTunesItsChannel()
    {
        QFETCH(int, playing);
        QFETCH(bool, tuned);
        // The programme began ten minutes ago, well inside the window.
        manager->setPauseLiveValidPosDuration(12 * 3600);
        if (playing)
            QVERIFY(facade->playLive(platform->channel(playing), false));
        else
            QVERIFY(facade->playMovie(movie(1), asset("film.ts"), 0));
        const int mark = playMark();
        QVERIFY(facade->playProgramFromStart(QStringLiteral("8002")));
        const QStringList live{platform->tv->channelUrlForId(OrvId(1))};
        QCOMPARE(playedSince(mark), tuned ? live : QStringList());
        QCOMPARE(manager->lastChannelId().toLongLong(), 1);
        QCOMPARE(int(manager->currentMediaType()), int(OrvPlayerManager::PauseLive));
        QVERIFY(!manager->isStopped());
    }

    // Without a player manager nothing plays, and no level is raised for it.
    void programmeFromStartWithoutManager()
    {
        OrvZuPlayerFacade local(nullptr, context.get(), nullptr, timers.get());
        platform->prompt.entries = {FacadePlatform::kidsPin()};
        const int levelBefore = engine()->effectiveAccessLevel();
        QVERIFY(!local.playProgramFromStart(QStringLiteral("8001")));
        QCOMPARE(engine()->effectiveAccessLevel(), levelBefore);
        QCOMPARE(platform->prompt.prompts, 0);
        Zu::PlayerFacadeAccess::setInstance(facade.get());
    }

    void movies_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("withController");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("levelAfter");
        const QStringList pin{FacadePlatform::kidsPin()};
        QTest::newRow("plays") << "film.ts" << 1 << QStringList{} << true << true << QStringList{"stereo 1"} << 2;
        QTest::newRow("above level, PIN") << "film.ts" << 3 << pin << true << true << QStringList{"stereo 1"} << 3;
        QTest::newRow("empty address: level put back") << "missing" << 3 << pin << true << false
                                                       << QStringList{"movieNotAvailable"} << 2;
        QTest::newRow("no preview controller yet") << "film.ts" << 1 << QStringList{} << false << false << QStringList{} << 2;
    }
    void movies()
    {
        QFETCH(QString, file);
        QFETCH(int, level);
        QFETCH(QStringList, entries);
        QFETCH(bool, withController);
        QFETCH(bool, started);
        QFETCH(QStringList, notices);
        QFETCH(int, levelAfter);
        if (!withController)
            facade->setVodPreviewController(nullptr);
        facade->playLive(platform->channel(1), false);
        const int mark = playMark();
        const int assetBefore = facade->lastPlayingAsset().id();
        platform->prompt.entries = entries;
        const Sdp::Vod::Asset played = Sdp::Vod::Asset::Builder().id(42).filename(file.toUtf8()).build();
        QCOMPARE(facade->playMovie(movie(level), played, 12), started);
        QCOMPARE(platform->notices.journal, notices);
        QCOMPARE(engine()->effectiveAccessLevel(), levelAfter);
        if (started) {
            QCOMPARE(lastPlayed(), QStringLiteral("http://vod.example/") + file);
            QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::VodMovie));
            QCOMPARE(facade->lastPlayingAsset().id(), 42);
            QCOMPARE(int(facade->metaInfoKeeper()->currentChannelId().value()), 0);
        } else {
            QCOMPARE(playMark(), mark);
            QCOMPARE(facade->lastPlayingAsset().id(), assetBefore);
            QCOMPARE(int(facade->metaInfoKeeper()->currentChannelId().value()), 1);
        }
    }

    void seasonTrailerWithoutAddress()
    {
        OrvDataStorageItem season = record({{QStringLiteral("id"), 5}});
        QVERIFY(!facade->playSeasonTrailer(Sdp::Season(season), asset("missing"), 0));
        QCOMPARE(platform->notices.journal, QStringList{"movieNotAvailable"});
        QVERIFY(facade->playSeasonTrailer(Sdp::Season(season), asset("trailer.ts"), 0));
        QCOMPARE(lastPlayed(), QStringLiteral("http://vod.example/trailer.ts"));
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::Trailer));
    }

    void otherMedia()
    {
        QVERIFY(!facade->playFile(QString()));
        QVERIFY(facade->playLocalFile(QStringLiteral("/media/usb/clip.ts")));
        QCOMPARE(lastPlayed(), QStringLiteral("file:///media/usb/clip.ts"));
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::MediaFile));
        platform->setAccountActive(false);
        const int mark = playMark();
        QVERIFY(!facade->playFile(QStringLiteral("http://media.example/a.ts")));
        QCOMPARE(playMark(), mark);
        QCOMPARE(platform->notices.journal, QStringList{"accountBlocked"});
        QVERIFY(!facade->playRadio(record({{QStringLiteral("rpid"), -1}, {QStringLiteral("url"), QStringLiteral("http://r")}})));
        QVERIFY(!facade->playRadio(record({{QStringLiteral("rpid"), 3}, {QStringLiteral("url"), QString()}})));
        QVERIFY(facade->playRadio(record({{QStringLiteral("rpid"), 3}, {QStringLiteral("url"), QStringLiteral("http://radio.example/3")}})));
        QCOMPARE(facade->playingId(), 3);
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::Radio));
    }

    // A song the profile may not watch is refused with the notice and
    // leaves the playing id; recordings nobody knows play nothing.
    void refusedSongAndUnknownRecordings()
    {
        facade->setPlayingId(11);
        Orv::KaraokeSong song;
        song.id = 31;
        song.name = QStringLiteral("Song");
        platform->profile()->setFeature(OrvUserProfile::Playback, false);
        const int mark = playMark();
        QCOMPARE(int(facade->playKaraoke(&song, OrvDataStorageItem())), int(Orv::ProfileDeniesVideo));
        QCOMPARE(facade->playingId(), 11);
        QCOMPARE(platform->notices.journal, QStringList{"profileDeniesVideo"});
        QVERIFY(manager->isEnabled());
        QVERIFY(!facade->playNPVRProgram(424242, Zu::PlayFromSavedPosition));
        QVERIFY(!facade->playLPVRProgram(424242, Zu::PlayFromBeginning));
        QCOMPARE(playMark(), mark);
    }

    // The adult budget used up: playback stops and one PIN prompt asks to
    // go on; a change of features from inside the prompt asks nothing more.
    void adultRestriction_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("vod");
        QTest::addColumn<QStringList>("shell");
        QTest::newRow("channel, PIN accepted") << QStringList{FacadePlatform::kidsPin()} << false << QStringList{"resumeLastChannel"};
        QTest::newRow("channel, PIN refused") << QStringList{} << false << QStringList{};
        QTest::newRow("movie, PIN accepted") << QStringList{FacadePlatform::kidsPin()} << true << QStringList{"resumeLastVod"};
        QTest::newRow("movie, PIN refused") << QStringList{} << true << QStringList{"switchToTv"};
    }
    void adultRestriction()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, vod);
        QFETCH(QStringList, shell);
        if (vod)
            QVERIFY(facade->playMovie(movie(1), asset("film.ts"), 0));
        else
            facade->playLive(platform->channel(1), false);
        platform->prompt.entries = {FacadePlatform::kidsPin()};
        QCOMPARE(int(facade->accessController()->checkChannelIsPermittedAndNotifyWhyNot(platform->channel(2))), 1);
        QCOMPARE(engine()->effectiveAccessLevel(), 3);
        platform->prompt.prompts = 0;
        platform->prompt.entries = entries;
        platform->profile()->setFeature(OrvUserProfile::AdultPlayback, false);
        platform->prompt.insidePrompt = [this] { Q_EMIT engine()->currentFeaturesChanged(); };
        Q_EMIT engine()->currentFeaturesChanged();
        QCOMPARE(platform->prompt.prompts, 1);
        QCOMPARE(manager->lastStopReason(), int(Orv::StopReasonPinRequest));
        QCOMPARE(this->shell->journal, shell);
        QCOMPARE(engine()->effectiveAccessLevel(), entries.isEmpty() ? 2 : 3);
        platform->profile()->setFeature(OrvUserProfile::AdultPlayback, true);
    }

    void viewingTimeRestriction()
    {
        platform->profile()->setFeature(OrvUserProfile::Playback, false);
        Q_EMIT engine()->currentFeaturesChanged();
        QVERIFY(!manager->isEnabled());
        QCOMPARE(platform->notices.journal, QStringList{"timeToWatchExpired"});
        platform->profile()->setFeature(OrvUserProfile::Playback, true);
        Q_EMIT engine()->currentFeaturesChanged();
        QVERIFY(manager->isEnabled());
        QCOMPARE(platform->prompt.prompts, 0);
    }

    void subtitlesPerChannel()
    {
        facade->playLive(platform->channel(4), false);
        facade->setSubtitlesTrack(0x120);
        QCOMPARE(platform->profile()->specChannelsSubsPIDs().value(OrvId(4), -1), 0x120);
        facade->setSubtitlesTrack(-1);
        QVERIFY(!platform->profile()->specChannelsSubsPIDs().contains(OrvId(4)));
        facade->saveTeletextPageForCurrentChannel(QStringLiteral("100"));
        QCOMPARE(facade->savedTeletextPageForCurrentChannel(), QStringLiteral("100"));
    }

    // Local pause-live lets go of the disk while a storage operation runs
    // and takes it up again afterwards, on the board that records locally.
    void localPauseLiveFollowsTheDisk_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("follows");
        QTest::newRow("recording board") << "ext-m08" << true;
        QTest::newRow("other board") << "orv-a100" << false;
    }
    void localPauseLiveFollowsTheDisk()
    {
        QFETCH(QString, board);
        QFETCH(bool, follows);
        OrvStorageControllerInfo *previous = Helpers::storageController();
        MountedDisk disk;
        Helpers::setStorageController(&disk);
        platform->stb.board = board;
        OrvStb::resetBoardTypeCache();
        {
            OrvZuPlayerFacade local(manager.get(), context.get(), nullptr, timers.get());
            manager->setLocalPLEnabled(true);
            Q_EMIT disk.operationAboutToBeStarted(QStringLiteral("sda"), 1);
            QCOMPARE(manager->localPLEnabled(), !follows);
            manager->setLocalPLEnabled(false);
            Q_EMIT disk.operationCompleted(QStringLiteral("sda"), 1, 0);
            QCOMPARE(manager->localPLEnabled(), follows);
        }
        manager->setLocalPLEnabled(false);
        Helpers::setStorageController(previous);
        platform->stb.board.clear();
        OrvStb::resetBoardTypeCache();
        Zu::PlayerFacadeAccess::setInstance(facade.get());
    }

    void codecNotice()
    {
        RecordingUiShell ui;
        facade->onCodecNotSupported();
        QCOMPARE(ui.notifications.size(), 1);
        QCOMPARE(ui.notifications.first().header, QStringLiteral("CODEC_NOT_SUPPORTED"));
        QCOMPARE(ui.notifications.first().priority, 0);
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvZuPlayerFacade>(argc, argv);
}

#include "tst_orvzuplayerfacade.moc"
