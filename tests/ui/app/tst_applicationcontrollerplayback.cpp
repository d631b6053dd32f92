// Playing channels by id, number and record, movies and what follows them
// and past programmes through player facade and VOD playback doubles over
// the channel records of a loaded TV module.
#include "../livetv/livetvplatform.h"
#include "core/recordingmodule.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/vodcatalogaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/vodplaybackaccess.h"
#include "app/orvzuuibase.h"
#include "core/orvlog.h"
#include "livetv/orvsdpprogram.h"
#include "livetv/orvsdpprogramsource.h"
#include "livetv/stbstateservices.h"
#include "logcapture.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpvodasset.h"
#include "infrastructure/loaders/orvcallback.h"
#include "playback/orvplayermanager.h"
#include "playback/vodpreviewcontroller.h"
#include "shellaccessdoubles.h"
#include "testsettingsstb.h"

#include <QTest>

#include <memory>

namespace {

// The folder the user opened in the catalogue.
class PlaybackTestCatalog : public Zu::VodCatalogAccess
{
public:
    QList<OrvDataStorageItem> folder;
    bool inOpenedFolder() const override { return true; }
    bool openedFolderContains(int movieId) const override
    {
        for (const OrvDataStorageItem &movie : folder) {
            if (movie.valueAsInt("id") == movieId)
                return true;
        }
        return false;
    }
    QList<OrvDataStorageItem> moviesFromOpenedFolder() const override { return folder; }
    Sdp::MovieFolders *movieFolders() const override { return nullptr; }
};

class PlaybackTestServices : public Zu::ApplicationServices
{
public:
    OrvPlayerManager *manager = nullptr;
    Zu::VodPreviewController *preview = nullptr;
    PlaybackTestCatalog catalog;
    OrvPlayerManager *playerManager() const override { return manager; }
    Zu::VodPreviewController *vodPreviewController() const override { return preview; }
    Zu::VodCatalogAccess *vodCatalog() const override { return const_cast<PlaybackTestCatalog *>(&catalog); }
};

// The video screen's serial.
class PlaybackTestVodPlayback : public Zu::VodPlaybackAccess
{
public:
    QStringList journal;
    bool nextEpisode = false;

    PlaybackTestVodPlayback() { setInstance(this); }
    ~PlaybackTestVodPlayback() override { setInstance(nullptr); }

    void play(const OrvDataStorageItem &, const Orv::PurchaseOption &) override { journal << QStringLiteral("play"); }
    void startPreview(const OrvDataStorageItem &, const Orv::PurchaseOption &, const OrvCallback &) override
    {
        journal << QStringLiteral("preview");
    }
    bool hasNextEpisode() const override { return nextEpisode; }
    void playNextEpisode() override { journal << QStringLiteral("next episode"); }
};

// What the programme card knows of a past programme.
class PastProgramTestSource : public OrvSdpProgramSource
{
public:
    bool tstv = false;
    bool inGuide = false;
    bool inRecordings = false;
    bool npvr = false;

    QVariant description(const OrvDataStorageItem &, const QModelIndex &) override { return QVariant(); }
    OrvDataStorageItem genreForProgram(const OrvDataStorageItem &) const override { return {}; }
    OrvDataStorageItem programForId(OrvId id) const override { return inGuide ? record(id) : OrvDataStorageItem(); }
    OrvDataStorageItem recordProgramForId(OrvId id) const override
    {
        return inRecordings ? record(id) : OrvDataStorageItem();
    }
    bool isNotification(OrvId) const override { return false; }
    int feedback(OrvId) const override { return 0; }
    bool isArchiveProgram(OrvId) const override { return false; }
    quint64 positionForTSTVorPVR(const OrvDataStorageItem &) const override { return 0; }
    bool isProgramTSTVRecorded(const OrvDataStorageItem &) const override { return tstv; }
    bool isProgramTSTVAvailable(const OrvDataStorageItem &) const override { return tstv; }
    bool isProgramPLAvailable(const OrvDataStorageItem &) const override { return false; }
    int tstvDuration() const override { return 0; }
    bool isTSTVEnabledForId(OrvId) const override { return tstv; }
    bool isTSTVCanBeEnabledForId(OrvId) const override { return false; }
    bool isPLEnabledForId(OrvId) const override { return false; }
    bool isPLCanBeEnabledForId(OrvId) const override { return false; }
    bool isNPVREnabledForId(OrvId) const override { return npvr; }
    bool isAudioPIDsSupported(OrvId) const override { return false; }
    bool isSubtitlesPIDsSupported(OrvId) const override { return false; }
    bool isProgramNPVRRecorded(OrvId) const override { return npvr; }
    bool isProgramNPVRSheduledForRecord(OrvId) const override { return false; }
    bool isProgramBundleSheduledForRecord(OrvId) const override { return false; }
    bool isProgramLPVRRecorded(OrvId) const override { return !tstv && !npvr; }
    bool isProgramLPVRRecordedWithError(OrvId) const override { return false; }
    bool isProgramLPVRSheduledForRecord(OrvId) const override { return false; }
    bool isLPVREnabled() const override { return true; }
    qint64 lpvrRecordSize(OrvId) const override { return 0; }

private:
    static OrvDataStorageItem record(OrvId id)
    {
        OrvDataStorageItem item;
        item.insert("id", id.value());
        return item;
    }
};

OrvDataStorageItem playbackTestMovie(int id, bool episode)
{
    OrvDataStorageItem movie;
    movie.insert("id", id);
    movie.insert("name", QStringLiteral("Movie %1").arg(id));
    if (episode)
        movie.insertNoSqueeze("bundles", QList<int>{900});
    return movie;
}

} // namespace

class tst_ApplicationControllerPlayback : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<OrvSDPBTVModule> tv;
    Zu::ApplicationContext *context = nullptr;
    QList<int> channels;

    // The id of the channel at the index of the line-up; -1 an id nobody has.
    int channelId(int index) const { return index < 0 ? 999 : channels.at(index); }

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        registry.reset(new MemoryRegistry);
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        platform->routes.generate(1, 5, 4);
        // The fourth channel is above the profile's level: not listed, but
        // hidden under its number. The fifth bears the number 0.
        platform->routes.channelLevels.insert(4, 2);
        platform->routes.channelNumbers.insert(5, 0);
        tv = loadTvModule(*platform, {QStringLiteral("1")});
        QVERIFY(tv);
        channels = platform->routes.packages.value(QStringLiteral("1"));
        QCOMPARE(channels.size(), 5);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        tv.reset();
        platform.reset();
        registry.reset();
        orv_unfreezeTime();
    }

    // Every way in ends in the facade's verdict: the run state, the preview
    // and the subscription offer follow it.
    void verdicts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QStringList>("facadeCalls");
        QTest::addColumn<int>("runState");
        QTest::addColumn<bool>("played");
        QTest::addColumn<QString>("log");
        for (const char *name : {"record", "id", "schedule", "number", "digits", "from video", "time", "after karaoke"}) {
            const QString entry = QString::fromLatin1(name);
            const QByteArray e = entry.toLatin1();
            const QStringList play{entry == QLatin1String("time") ? "play %1 from 1000" : "play %1"};
            const QStringList preview{play.first(), "live 0"};
            QTest::newRow(e + ": subscribed") << entry << 2 << int(Orv::AllowedAsSubscribed) << play << 1 << true
                                              << QString();
            QTest::newRow(e + ": preview plays live")
                << entry << 1 << int(Orv::AllowedAsPreview) << preview << 1 << true << QString();
            QTest::newRow(e + ": not subscribed offers")
                << entry << 0 << int(Orv::NotSubscribedNoPreview) << play << 0 << false
                << "subscription offer for channel";
            QTest::newRow(e + ": refused") << entry << 0 << int(Orv::InvalidChannel) << play << 0 << false << QString();
        }
        QTest::newRow("id nobody has: empty record refused")
            << "id" << -1 << int(Orv::AllowedAsSubscribed) << QStringList{"play 0"} << 0 << false << QString();
    }

    void verdicts()
    {
        QFETCH(QString, entry);
        QFETCH(int, channel);
        QFETCH(int, verdict);
        QFETCH(QStringList, facadeCalls);
        QFETCH(int, runState);
        QFETCH(bool, played);
        QFETCH(QString, log);
        const int id = channelId(channel);
        TestPlayerManagerAccess player;
        TestPlayerFacadeAccess facade;
        facade.verdicts.insert(id, Orv::PlayerAccess(verdict));
        OrvZuUIBase window;
        Zu::ApplicationController *controller = window.controller();
        LogCapture capture;
        if (entry == QLatin1String("record")) {
            QCOMPARE(controller->tryPlayChannel(tv->channelForId(OrvId(qint64(id)))), played);
        } else if (entry == QLatin1String("id")) {
            controller->playChannelById(id);
        } else if (entry == QLatin1String("schedule")) {
            QVERIFY(Zu::Schedule::StbStateServices::instance());
            Zu::Schedule::StbStateServices::instance()->playChannelById(id);
        } else if (entry == QLatin1String("number")) {
            const int number = tv->channelIntegerNumberForId(OrvId(qint64(id)));
            QCOMPARE(controller->playChannelByNumber(number), played ? 1 : 0);
        } else if (entry == QLatin1String("digits")) {
            // What the channel switch controller hands over once the digits are in.
            controller->playChannel(tv->channelForId(OrvId(qint64(id))));
        } else if (entry == QLatin1String("time")) {
            QCOMPARE(controller->requestAction(QStringLiteral("playChannel?id=%1&time=1000").arg(id)), played);
        } else if (entry == QLatin1String("after karaoke")) {
            // No karaoke screen, so no next song: back to the last channel.
            player.lastChannel = id;
            QVERIFY(!controller->playNextKaraoke(QVariant(31)));
        } else {
            player.lastChannel = id;
            controller->switchToTvFromVideoPlayback();
        }
        for (QString &call : facadeCalls)
            call.replace(QLatin1String("%1"), QString::number(id));
        QCOMPARE(facade.journal, facadeCalls);
        QCOMPARE(int(controller->runState()), runState);
        if (!log.isEmpty())
            QVERIFY(capture.contains(log));
    }

    // The TV screen opened over a film (the home screen's "TV" after Menu),
    // a song, a station or a file plays the last channel; over TV, or before
    // anything played, it changes nothing.
    void tvScreenOverOtherMedia_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<bool>("retuned");
        QTest::newRow("film") << int(OrvPlayerManager::VodMovie) << true;
        QTest::newRow("trailer") << int(OrvPlayerManager::Trailer) << true;
        QTest::newRow("file") << int(OrvPlayerManager::MediaFile) << true;
        QTest::newRow("karaoke") << int(OrvPlayerManager::Karaoke) << true;
        QTest::newRow("radio") << int(OrvPlayerManager::Radio) << true;
        QTest::newRow("live TV") << int(OrvPlayerManager::TvLive) << false;
        QTest::newRow("pause-live") << int(OrvPlayerManager::PauseLive) << false;
        QTest::newRow("nothing yet") << 0 << false;
    }

    void tvScreenOverOtherMedia()
    {
        QFETCH(int, mediaType);
        QFETCH(bool, retuned);
        const int id = channelId(1);
        TestPlayerManagerAccess player;
        player.mediaType = mediaType;
        player.lastChannel = id;
        TestPlayerFacadeAccess facade;
        facade.verdicts.insert(id, Orv::AllowedAsSubscribed);
        OrvZuUIBase window;
        Zu::ApplicationController *controller = window.controller();
        QStringList hooks;
        auto *screen = new RecordingModule(QStringLiteral("TV"), &hooks, controller);
        Zu::ApplicationControllerPrivate::get(controller)->addModule(QStringLiteral("TV"), screen);
        QVERIFY(controller->moduleController()->activateModule(QStringLiteral("TV")));
        const QStringList played{QStringLiteral("play %1").arg(id)};
        QCOMPARE(facade.journal, retuned ? played : QStringList());
        QCOMPARE(int(controller->runState()), retuned ? int(Zu::TvPlayback) : 0);
        // Leaving and coming back over live TV plays nothing more.
        player.mediaType = OrvPlayerManager::TvLive;
        controller->moduleController()->exitActive();
        QVERIFY(controller->moduleController()->activateModule(QStringLiteral("TV")));
        QCOMPARE(facade.journal, retuned ? played : QStringList());
        QCOMPARE(hooks, QStringList({"TV:activate", "TV:deactivate", "TV:activate"}));
    }

    void numberNobodyBears()
    {
        TestPlayerFacadeAccess facade;
        OrvZuUIBase window;
        int unused = 1;
        for (int id : std::as_const(channels))
            unused = qMax(unused, tv->channelIntegerNumberForId(OrvId(qint64(id))) + 1);
        QCOMPARE(window.controller()->playChannelByNumber(unused), -1);
        QVERIFY(facade.journal.isEmpty());
    }

    // The controller follows the media changes of the services' player
    // manager from its construction, and lets go when it goes.
    void mediaChangeUpdatesTvQuality()
    {
        OrvPlayerManager manager;
        PlaybackTestServices services;
        services.manager = &manager;
        Zu::ApplicationServices::setInstance(&services);
        TestTvQualityAccess quality;
        {
            OrvZuUIBase window;
            Zu::ApplicationServices::setInstance(nullptr);
            QVERIFY(manager
                        .play(Orv::InternalPlayArgs(QStringLiteral("igmp://239.1.1.1:1234"), OrvDataStorageItem(),
                                                    OrvPlayerManager::TvLive))
                        .started);
            QCOMPARE(quality.updates, 1);
        }
        QVERIFY(manager
                    .play(Orv::InternalPlayArgs(QStringLiteral("http://127.0.0.1/movie"), OrvDataStorageItem(),
                                                OrvPlayerManager::VodMovie))
                    .started);
        QCOMPARE(quality.updates, 1);
    }

    // A paired device's channel goes through the same access check as the
    // box's own requests: a refused channel does not play.
    void remoteDeviceCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QStringList>("facadeCalls");
        QTest::addColumn<int>("runState");
        QTest::addColumn<QString>("log");
        const QString channel = QStringLiteral("?commandType=Control&commandName=playContent&linkedId=%1"
                                               "&linkedDiscriminator=BroadcastChannel");
        QTest::newRow("channel allowed") << channel << int(Orv::AllowedAsSubscribed) << QStringList{"play %1"} << 1
                                         << "paired device command";
        QTest::newRow("channel refused: no bypass")
            << channel << int(Orv::NotSubscribedNoPreview) << QStringList{"play %1"} << 0
            << "subscription offer for channel";
        QTest::newRow("blanks around")
            << QStringLiteral("  ?commandType=Control&commandName=playContent&linkedId=%1\n"
                              "&linkedDiscriminator=BroadcastChannel ")
            << int(Orv::AllowedAsSubscribed) << QStringList{"play %1"} << 1 << QString();
        QTest::newRow("unknown channel")
            << QStringLiteral("?commandType=Control&commandName=playContent&linkedId=999&linkedDiscriminator=BroadcastChannel")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << "requested channel 999 not found";
        QTest::newRow("movie without VOD playback")
            << QStringLiteral("?commandType=Control&commandName=playContent&linkedId=5&linkedDiscriminator=VideoMovie")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << "requested movie 5 not played";
        QTest::newRow("other discriminator")
            << QStringLiteral("?commandType=Control&commandName=playContent&linkedId=%1&linkedDiscriminator=Radio")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << QString();
        QTest::newRow("other type")
            << QStringLiteral("?commandType=Info&commandName=playContent&linkedId=%1&linkedDiscriminator=BroadcastChannel")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << QString();
        QTest::newRow("address without facade")
            << QStringLiteral("?commandType=Control&commandName=playUrl&url=http%3A%2F%2F127.0.0.1%2Fa.ts")
            << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << "no player facade: address not played";
        QTest::newRow("broken escapes") << QStringLiteral("?commandType=Control&commandName=play%ZZ%&linkedId=%%")
                                        << int(Orv::AllowedAsSubscribed) << QStringList() << 0 << QString();
    }

    void remoteDeviceCommands()
    {
        QFETCH(QString, command);
        QFETCH(int, verdict);
        QFETCH(QStringList, facadeCalls);
        QFETCH(int, runState);
        QFETCH(QString, log);
        const int id = channelId(2);
        TestPlayerFacadeAccess facade;
        facade.verdicts.insert(id, Orv::PlayerAccess(verdict));
        OrvZuUIBase window;
        LogCapture capture;
        command.replace(QLatin1String("%1"), QString::number(id));
        window.controller()->onRemoteDeviceNotification(command);
        for (QString &call : facadeCalls)
            call.replace(QLatin1String("%1"), QString::number(id));
        QCOMPARE(facade.journal, facadeCalls);
        QCOMPARE(int(window.controller()->runState()), runState);
        if (!log.isEmpty())
            QVERIFY2(capture.contains(log), qPrintable(log));
    }

    // An emergency wakes a box in standby and resumes the last channel; a
    // box that is on stays as it is.
    void emergencyWakeUp()
    {
        TestSettingsStb stb;
        TestPlayerManagerAccess player;
        TestPlayerFacadeAccess facade;
        const int id = channelId(1);
        player.lastChannel = id;
        facade.verdicts.insert(id, Orv::AllowedAsSubscribed);
        OrvZuUIBase window;
        Zu::ApplicationController *controller = window.controller();
        controller->onEmergencyMessages();
        QVERIFY(facade.journal.isEmpty());
        orv_stepFrozenTime(1000);
        controller->enterStandBy(OrvStb::ReasonUser);
        QCOMPARE(stb.powerState(), OrvStb::Standby);
        controller->onEmergencyMessages();
        QCOMPARE(stb.powerState(), OrvStb::Normal);
        QCOMPARE(controller->appState(), int(Zu::ApplicationController::Running));
        QCOMPARE(facade.journal, QStringList{QStringLiteral("resume %1").arg(id)});
        QCOMPARE(int(controller->runState()), int(Zu::TvPlayback));
    }

    // A number the channel list does not show still plays when the TV
    // module holds a hidden channel with it.
    void hiddenChannelByNumber()
    {
        const int id = channelId(3);
        QVERIFY(tv->channelForNumber(QString::number(id), false).isEmpty());
        QVERIFY(!tv->rawChannelForNumber(id).isEmpty());
        TestPlayerFacadeAccess facade;
        facade.verdicts.insert(id, Orv::AllowedAsSubscribed);
        OrvZuUIBase window;
        QCOMPARE(window.controller()->playChannelByNumber(id), 1);
        QCOMPARE(facade.journal, QStringList{QStringLiteral("play %1").arg(id)});
        QCOMPARE(int(window.controller()->runState()), int(Zu::TvPlayback));
    }

    // After start a hotel shows its own channel (number 0 of the list);
    // others the channel the facade chose.
    void defaultChannel_data()
    {
        QTest::addColumn<bool>("hotel");
        QTest::addColumn<int>("afterStart");
        QTest::addColumn<int>("expected"); // index of the channel played, -2 none
        QTest::newRow("hotel: channel number 0") << true << 1 << 4;
        QTest::newRow("ordinary: the facade's channel") << false << 1 << 1;
        QTest::newRow("ordinary: no channel") << false << -2 << -2;
    }

    void defaultChannel()
    {
        QFETCH(bool, hotel);
        QFETCH(int, afterStart);
        QFETCH(int, expected);
        QCOMPARE(OrvSDP::instance(), platform->client.get());
        OrvSDPAccount &account = platform->client->account();
        const QString accountType = account.accountType;
        if (hotel)
            account.accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        TestPlayerFacadeAccess facade;
        for (int id : std::as_const(channels))
            facade.verdicts.insert(id, Orv::AllowedAsSubscribed);
        facade.afterStart = OrvId(qint64(afterStart < 0 ? 0 : channelId(afterStart)));
        OrvZuUIBase window;
        Zu::ApplicationController *controller = window.controller();
        const QString screen = controller->moduleController()->activeModuleName();
        const bool played = controller->playDefaultChannel();
        account.accountType = accountType;
        QCOMPARE(played, expected >= 0);
        QCOMPARE(facade.journal,
                 expected >= 0 ? QStringList{QStringLiteral("play %1").arg(channelId(expected))} : QStringList());
        QCOMPARE(controller->moduleController()->activeModuleName(), screen);
    }

    // A movie that plays gets its folder as the controller's playlist; an
    // episode sets the serial state; a refused movie changes nothing.
    void movies_data()
    {
        QTest::addColumn<bool>("episode");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<QList<int>>("playlist");
        QTest::addColumn<int>("runState");
        QTest::newRow("movie") << false << true << QList<int>{7, 8} << int(Zu::Unknown);
        QTest::newRow("episode") << true << true << QList<int>{7, 8} << int(Zu::SerialPlaylist);
        QTest::newRow("refused") << true << false << QList<int>() << int(Zu::Unknown);
    }

    void movies()
    {
        QFETCH(bool, episode);
        QFETCH(bool, playable);
        QFETCH(QList<int>, playlist);
        QFETCH(int, runState);
        PlaybackTestServices services;
        services.catalog.folder = {playbackTestMovie(7, episode), playbackTestMovie(8, episode)};
        Zu::ApplicationServices::setInstance(&services);
        TestPlayerFacadeAccess facade;
        if (playable)
            facade.playableMovies.insert(7);
        PlaybackTestVodPlayback vodPlayback;
        OrvZuUIBase window;
        const bool played = window.controller()->playMovie(playbackTestMovie(7, episode), Sdp::Vod::Asset(), 12.5f);
        Zu::ApplicationServices::setInstance(nullptr);
        QCOMPARE(played, playable);
        QCOMPARE(facade.journal, QStringList{"movie 7 at 12.5"});
        QList<int> ids;
        for (const OrvDataStorageItem &movie : Zu::ApplicationControllerPrivate::get(window.controller())->playlistPlayer->playlist())
            ids << movie.valueAsInt("id");
        QCOMPARE(ids, playlist);
        QVERIFY(vodPlayback.journal.isEmpty());
        QCOMPARE(int(window.controller()->runState()), runState);
    }

    // A trial plays the movie from the start and times it; without the
    // timer nothing plays at all.
    void moviePreview_data()
    {
        QTest::addColumn<bool>("withTimer");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("facadeCalls");
        QTest::newRow("trial") << true << true << true << QStringList{"movie 7 at 0"};
        QTest::newRow("movie refused") << true << false << false << QStringList{"movie 7 at 0"};
        QTest::newRow("no trial timer") << false << true << false << QStringList();
    }

    void moviePreview()
    {
        QFETCH(bool, withTimer);
        QFETCH(bool, playable);
        QFETCH(bool, started);
        QFETCH(QStringList, facadeCalls);
        OrvPlayerManager manager;
        Zu::VodPreviewController preview(nullptr, &manager);
        PlaybackTestServices services;
        services.manager = &manager;
        services.preview = withTimer ? &preview : nullptr;
        Zu::ApplicationServices::setInstance(&services);
        TestPlayerFacadeAccess facade;
        if (playable)
            facade.playableMovies.insert(7);
        PlaybackTestVodPlayback vodPlayback;
        OrvZuUIBase window;
        const bool result =
            window.controller()->startMoviePreview(playbackTestMovie(7, false), Sdp::Vod::Asset(), true, OrvCallback());
        Zu::ApplicationServices::setInstance(nullptr);
        QCOMPARE(result, started);
        QCOMPARE(facade.journal, facadeCalls);
        QCOMPARE(preview.previewMovieId(), started ? 7 : -1);
    }

    // When a movie ends: the playlist's next movie (the screen switches to
    // it), else the serial's next episode (run state 3), else nothing.
    void nextVod_data()
    {
        QTest::addColumn<bool>("episode");
        QTest::addColumn<bool>("nextInList");
        QTest::addColumn<bool>("nextEpisode");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("vodCalls");
        QTest::addColumn<int>("runState");
        QTest::newRow("playlist goes on") << true << true << true << true << QStringList{"next episode"}
                                          << int(Zu::SerialPlaylist);
        QTest::newRow("next episode") << true << false << true << true << QStringList{"next episode"}
                                      << int(Zu::TryToPlayNextEpisode);
        QTest::newRow("serial ended") << true << false << false << false << QStringList() << int(Zu::SerialPlaylist);
        QTest::newRow("not a serial") << false << false << true << false << QStringList() << int(Zu::Unknown);
        QTest::newRow("movie, playlist goes on") << false << true << false << true << QStringList{"next episode"}
                                                 << int(Zu::Unknown);
    }

    void nextVod()
    {
        QFETCH(bool, episode);
        QFETCH(bool, nextInList);
        QFETCH(bool, nextEpisode);
        QFETCH(bool, result);
        QFETCH(QStringList, vodCalls);
        QFETCH(int, runState);
        OrvPlayerManager manager;
        PlaybackTestServices services;
        services.manager = &manager;
        const OrvDataStorageItem movie = playbackTestMovie(7, episode);
        services.catalog.folder = {movie};
        if (nextInList)
            services.catalog.folder << playbackTestMovie(8, episode);
        Zu::ApplicationServices::setInstance(&services);
        TestPlayerFacadeAccess facade;
        facade.playableMovies.insert(7);
        PlaybackTestVodPlayback vodPlayback;
        vodPlayback.nextEpisode = nextEpisode;
        OrvZuUIBase window;
        Zu::ApplicationController *controller = window.controller();
        QVERIFY(controller->playMovie(movie, Sdp::Vod::Asset(), 0));
        QCOMPARE(int(controller->runState()), int(episode ? Zu::SerialPlaylist : Zu::Unknown));
        // What the facade hands the player manager.
        QVERIFY(manager
                    .play(Orv::InternalPlayArgs(QStringLiteral("http://127.0.0.1/movie7"), movie, OrvPlayerManager::VodMovie))
                    .started);
        vodPlayback.journal.clear();
        QCOMPARE(Zu::ApplicationControllerPrivate::get(controller)->playNextVod(), result);
        Zu::ApplicationServices::setInstance(nullptr);
        QCOMPARE(vodPlayback.journal, vodCalls);
        QCOMPARE(int(controller->runState()), runState);
    }

    void previousChannel_data()
    {
        QTest::addColumn<int>("previous"); // index, -2 none
        QTest::newRow("previous channel") << 2;
        QTest::newRow("none") << -2;
    }

    void previousChannel()
    {
        QFETCH(int, previous);
        TestPlayerFacadeAccess facade;
        if (previous >= 0) {
            facade.previousChannel = OrvId(qint64(channelId(previous)));
            facade.verdicts.insert(channelId(previous), Orv::AllowedAsSubscribed);
        }
        OrvZuUIBase window;
        Zu::ApplicationControllerPrivate::get(window.controller())->switchToLastChannel();
        QCOMPARE(facade.journal,
                 previous >= 0 ? QStringList{QStringLiteral("play %1").arg(channelId(previous))} : QStringList());
        QCOMPARE(int(window.controller()->runState()), previous >= 0 ? int(Zu::TvPlayback) : 0);
    }

    // A past programme becomes the action string of where it is kept; an
    // archived one outside the guide joins the network recordings first.
    void pastProgramme_data()
    {
        QTest::addColumn<int>("programId");
        QTest::addColumn<bool>("tstv");
        QTest::addColumn<bool>("inGuide");
        QTest::addColumn<bool>("npvr");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("addedToRecordings");
        QTest::newRow("archive in the guide") << 501 << true << true << false << 1 << "playProgramFromStart?id=501" << false;
        QTest::newRow("archive, saved position")
            << 502 << true << true << false << 2 << "playProgramFromStart?id=502&offset=true" << false;
        QTest::newRow("archive outside the guide")
            << 503 << true << false << true << 1 << "playNPVRProgram?id=503" << true;
        QTest::newRow("network recording, saved position")
            << 504 << false << false << true << 2 << "playNPVRProgram?id=504&offset=true" << false;
        QTest::newRow("local recording") << 505 << false << false << false << 1 << "playLPVRProgram?s_id=7505" << false;
        QTest::newRow("local recording, saved position")
            << 506 << false << false << false << 2 << "playLPVRProgram?s_id=7506&offset=true" << false;
    }

    void pastProgramme()
    {
        QFETCH(int, programId);
        QFETCH(bool, tstv);
        QFETCH(bool, inGuide);
        QFETCH(bool, npvr);
        QFETCH(int, mode);
        QFETCH(QString, action);
        QFETCH(bool, addedToRecordings);
        PastProgramTestSource source;
        source.tstv = tstv;
        source.inGuide = inGuide;
        source.npvr = npvr;
        OrvDataStorageItem item;
        item.insert("id", programId);
        item.insert("s_id", 7000 + programId);
        item.insert("c_id", channelId(0));
        item.insert("al", 1);
        item.insert("name", QStringLiteral("Past"));
        OrvZuUIBase window;
        LogCapture capture;
        window.controller()->playTimeShiftProgram(OrvSdpProgram(item, &source), Zu::Tv::PastProgramPlayMode(mode));
        QVERIFY2(capture.contains(action), qPrintable(action));
        if (mode != Zu::Tv::PastProgramFromSavedPosition)
            QVERIFY(!capture.contains(QStringLiteral("offset=true")));
        QCOMPARE(!tv->recordProgramForId(OrvId(qint64(programId))).isEmpty(), addedToRecordings);
    }

    void pauseLiveFromStart()
    {
        OrvZuUIBase window;
        LogCapture capture;
        window.controller()->playPauseLiveProgramFromStart(77);
        QVERIFY(capture.contains(QStringLiteral("playProgramFromStart?id=77")));
    }

    void lastMovieWithoutVodPlayback()
    {
        TestPlayerFacadeAccess facade;
        OrvZuUIBase window;
        LogCapture capture;
        window.controller()->resumeLastVod();
        QVERIFY(capture.contains(QStringLiteral("no VOD playback: last movie not resumed")));
        QVERIFY(facade.journal.isEmpty());
        QCOMPARE(int(window.controller()->runState()), 0);
    }
};

QTEST_MAIN(tst_ApplicationControllerPlayback)
#include "tst_applicationcontrollerplayback.moc"
