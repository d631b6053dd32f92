// The video playback screen over the simulator's catalogue: the real VOD
// module, playback service and player facade, the real player manager over
// the in-memory SDK with positions and tracks scripted, the real window with
// the stand-in panels, keys through the window system and the playback
// timers fired by hand.

#include "playbackwindowstandins.h"
#include "vodplaybackrig.h"
#include "windowkeys.h"

#include "app/core/applicationcontrollerinterface.h"
#include "app/core/videoplaybackmoduleaccess.h"
#include "app/core/vodplaybackaccess.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "infrastructure/loaders/orvcallback.h"
#include "models/vodmodel.h"
#include "platform/client/orvsdpaccount.h"
#include "playback/orvzuplayerwidget.h"
#include "playback/orvzuvideoplaybackwindow.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvstatemachine.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/playlistplayer.h"
#include "vodscreens/videoplaybackmodule.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/radiobuttonbox.h"

#include <QtCore/QBuffer>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <time.h>
#include <memory>

using namespace PlaybackTestRig;
using Zu::VideoPlaybackModule;
using Window = OrvZuVideoPlaybackWindow;

namespace {

constexpr int kWaitMs = 10000;

enum Key : int {
    Back = 0x0101000C,
    Home = 0x01000010,
    Up = 0x01000013,
    Down = 0x01000015,
    Left = 0x01000012,
    Right = 0x01000014,
    Ok = 0x01000004,
    FastBackward = 0x01000061,
    FastForward = 0x01000062,
    PlayPause = 0x01010000,
    Digit1 = Qt::Key_1
};

// The shell: plays movies through the facade as the program's controller
// does and opens the screen with the movie's instruction.
class PlayingShell : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QStringList journal;
    OrvZuPlayerFacade *facade = nullptr;
    VideoPlaybackModule *screen = nullptr;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }

    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float) override
    {
        const int id = OrvSdpMovieHelper::id(movie);
        journal << QStringLiteral("play %1").arg(id);
        if (!facade || !facade->playMovie(movie, asset, 0))
            return false;
        if (screen)
            screen->passInstructions(QStringLiteral("movie?id=%1").arg(id));
        return true;
    }
    void showPurchaseOptions(const QList<Orv::PurchaseOption> &options, const OrvCallback &) override
    {
        journal << QStringLiteral("options %1").arg(options.size());
    }
};

// The top-level window: records the keys nobody took.
class Screen : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

} // namespace

class tst_VideoPlaybackModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void transitions_data();
    void transitions();
    void keyFilter_data();
    void keyFilter();
    void leavingStopsAndExits_data();
    void leavingStopsAndExits();
    void leavingAfterTheStopClosedIt();
    void instructions_data();
    void instructions();
    void nextEpisodeOffer_data();
    void nextEpisodeOffer();
    void subtitlesNotice_data();
    void subtitlesNotice();
    void dontShowAgainPerSeason();
    void idle_data();
    void idle();
    void playerButtons_data();
    void playerButtons();
    void fileStepRewindHint();
    void viewEpisodeThenNext();
    // Last: it plays through the facade.
    void purchaseSwitchesPanelMode_data();
    void purchaseSwitchesPanelMode();
    void assetTypeButtons_data();
    void assetTypeButtons();

private:
    OrvDataStorageItem movie(int id) const { return m_rig->module->movie(OrvId(qint64(id))); }
    Window *window() const { return m_module->window(); }
    int state() const { return m_module->screenState(); }
    void press(int key) { WindowKeys::press(m_screen.get(), key); }
    // Plays a record of the media type as the shell's players do, until
    // the player plays.
    void play(int mediaType, const OrvDataStorageItem &item, const QString &instruction = QString())
    {
        m_play.manager->play(Orv::PlayArgs(QStringLiteral("http://vod.example/%1.ts").arg(item.valueAsInt("id", 1)),
                                           OrvPlayerManager::MediaType(mediaType), item));
        if (!instruction.isEmpty())
            m_module->passInstructions(instruction);
        sdkStarted();
        QTRY_COMPARE_WITH_TIMEOUT(m_play.manager->state(), int(OrvPlayerManager::Playing), kWaitMs);
    }
    void playMedia(int mediaType)
    {
        if (mediaType == OrvPlayerManager::VodMovie || mediaType == OrvPlayerManager::Trailer)
            play(mediaType, movie(m_plainMovie), QStringLiteral("movie?id=%1").arg(m_plainMovie));
        else
            play(mediaType, record({{QStringLiteral("id"), 3}}), QStringLiteral("file?name=clip.avi"));
    }
    // Moves the screen to a state the way keys would, the state before it
    // being the video alone.
    void enter(int target)
    {
        m_module->stateMachine()->setCurrentState(VideoPlaybackModule::VideoOnly);
        if (target != VideoPlaybackModule::VideoOnly)
            m_module->stateMachine()->setCurrentState(target);
    }
    RecordingPlaybackTimer *noticeTimer() const { return timer(*m_play.timers, "SubtitlesNoticeTimer"); }
    QStringList notices() const
    {
        QStringList list;
        for (const OrvNotificationPtr &notification : m_play.engine->notifications())
            list << notification->text();
        return list;
    }
    bool popupShown() const { return isOpenedOrOpening(window()->episodePopup()); }
    // The package's subscription, in the service lists the module reads.
    void setSubscriptionUnlimited(bool unlimited)
    {
        for (auto *lists : {&m_rig->factory.services->all, &m_rig->factory.services->active}) {
            for (OrvDataStorageItem &service : (*lists)[QStringLiteral("VODABONEMENT")])
                service.insert("unlimited", unlimited);
        }
    }

    std::unique_ptr<VodModuleRig> m_rig;
    VodPlaybackRig m_play;
    PlayingShell m_shell;
    PlaybackStandIns::Parts m_parts;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<Zu::Vod::PlaylistPlayer> m_playlist;
    std::unique_ptr<VideoPlaybackModule> m_module;
    // The first serial's episodes in season order, and a second serial.
    QList<int> m_episodes;
    int m_serialId = -1;
    QList<int> m_otherEpisodes;
    int m_plainMovie = -1;
    // A movie with a copy to play through the facade.
    QList<int> m_buyable;
    // A movie in SD, HD, 3D and an over-the-top copy.
    int m_qualities = -1;
};

void tst_VideoPlaybackModule::initTestCase()
{
    if (!OrvConfig::instance()) {
        QByteArray empty;
        QBuffer buffer(&empty);
        OrvConfig::init(&buffer);
    }
    OrvSlideEffect::setDefaultEffectDuration(1);
    resetSdkPlayer();
    m_rig = std::make_unique<VodModuleRig>();
    SdpVodRoutes::Shape shape;
    shape.packages = 1;
    QVERIFY(m_rig->start(shape));
    m_rig->client->account().state = OrvSDPAccount::Active;
    // An unlimited subscription over the package: everything plays.
    OrvDataStorageItem abonement;
    abonement.insert("id", 901);
    abonement.insert("type", QStringLiteral("VODABONEMENT"));
    abonement.insert("packageId", 1);
    abonement.insert("unlimited", true);
    m_rig->factory.services->activeIds.insert(OrvId(qint64(901)));
    m_rig->factory.services->all[QStringLiteral("VODABONEMENT")] = {abonement};
    m_rig->factory.services->active[QStringLiteral("VODABONEMENT")] = {abonement};

    const QList<int> serials = m_rig->routes.packageSerials.value(1);
    QVERIFY(serials.size() >= 2);
    m_serialId = serials.first();
    for (int season : m_rig->routes.serials.value(serials.at(0)).vectors.value("bundles"))
        m_episodes += m_rig->routes.seasons.value(season).vectors.value("movies").toList();
    for (int season : m_rig->routes.serials.value(serials.at(1)).vectors.value("bundles"))
        m_otherEpisodes += m_rig->routes.seasons.value(season).vectors.value("movies").toList();
    QVERIFY(m_episodes.size() >= 6);
    // Durations in seconds; the last episode and the other serial's have none.
    const QList<QByteArray> durations{"600", "16", "15", "14", "0"};
    for (int i = 0; i < durations.size(); ++i)
        m_rig->routes.movies[m_episodes.at(i)].fields["duration"] = durations.at(i);
    for (int i : {0, 1, 3})
        m_rig->routes.movies[m_episodes.at(i)].fields["notifySub"] = "true";
    for (int episode : m_episodes)
        m_rig->routes.assets.insert(episode, "<asset><id>" + QByteArray::number(episode * 10)
                                                 + "</id><asset_type>1</asset_type><ifn>e" + QByteArray::number(episode)
                                                 + ".ts</ifn><type>CONTENT</type></asset>");
    m_plainMovie = m_rig->routes.packageMovies.value(1).value(3);
    m_rig->routes.movies[m_plainMovie].fields["duration"] = "600";
    m_buyable = m_rig->routes.packageMovies.value(1).mid(6, 1);
    QCOMPARE(m_buyable.size(), 1);
    for (int each : m_buyable)
        m_rig->routes.assets.insert(each, "<asset><id>" + QByteArray::number(each * 10)
                                              + "</id><asset_type>1</asset_type><ifn>m" + QByteArray::number(each)
                                              + ".ts</ifn><type>CONTENT</type></asset>");
    m_rig->routes.assetTypes += "<row><AssetType_name>3D</AssetType_name><AssetType_sortOrder>3</AssetType_sortOrder>"
                                "<AssetType_externalId>3</AssetType_externalId><AssetType_format>3D</AssetType_format></row>"
                                "<row><AssetType_name>Онлайн</AssetType_name><AssetType_sortOrder>4</AssetType_sortOrder>"
                                "<AssetType_externalId>4</AssetType_externalId><AssetType_format>OTT</AssetType_format></row>";
    m_qualities = m_rig->routes.packageMovies.value(1).value(7);
    QByteArray qualities;
    for (int type = 1; type <= 4; ++type) {
        const QByteArray id = QByteArray::number(m_qualities * 10 + type);
        qualities += "<asset><id>" + id + "</id><asset_type>" + QByteArray::number(type) + "</asset_type><ifn>q" + id
                     + ".ts</ifn><type>CONTENT</type></asset>";
    }
    m_rig->routes.assets.insert(m_qualities, qualities);
    QVERIFY(m_rig->load());

    m_play.start(*m_rig, &m_shell);
    m_shell.facade = m_play.facade.get();
}

void tst_VideoPlaybackModule::cleanupTestCase()
{
    m_play.stop();
    m_rig.reset();
}

void tst_VideoPlaybackModule::init()
{
    m_play.reset();
    DraloSdk::TestControl::setTracks({}, {}, {});
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 0.0);
    m_shell.journal.clear();
    m_screen = std::make_unique<Screen>();
    m_screen->resize(1280, 720);
    m_playlist = std::make_unique<Zu::Vod::PlaylistPlayer>(&m_shell, m_play.manager.get());
    VideoPlaybackModule::Parts parts;
    parts.base.playerManager = m_play.manager.get();
    parts.base.notifications = m_play.engine.get();
    parts.vodModule = m_rig->module.get();
    parts.playerFacade = m_play.facade.get();
    parts.playbackService = m_play.playback.get();
    parts.windowSources.manager = m_play.manager.get();
    parts.windowSources.timers = m_play.timers.get();
    parts.windowSources.parts = &m_parts;
    m_module = std::make_unique<VideoPlaybackModule>(m_playlist.get(), parts);
    m_shell.screen = m_module.get();
    m_module->initView(m_screen.get());
    window()->setGeometry(m_screen->rect());
    window()->setPlaybackInfoHeight(240);
    window()->show();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    m_module->activate();
    window()->setFocus();
    QCOMPARE(state(), int(VideoPlaybackModule::VideoOnly));
}

void tst_VideoPlaybackModule::cleanup()
{
    m_shell.screen = nullptr;
    if (m_module->state() == OrvApplicationModule::Active)
        m_module->deactivate();
    m_module.reset();
    m_screen.reset();
    m_playlist.reset();
    m_play.playback->runOperation(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The state machine's table, key by key, for each kind of media.
void tst_VideoPlaybackModule::transitions_data()
{
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("mode"); // the window's mode after, "" to skip

    for (int media : {7, 8, 10, 13, 14}) {
        const QByteArray m = QByteArray::number(media);
        const bool radio = media == 14;
        const bool vod = media == 7 || media == 8;
        QTest::newRow(m + " down: panel") << media << 0 << int(Down) << (radio ? 0 : 1)
                                           << (radio ? QString("Mode_Hidden") : QString());
        QTest::newRow(m + " up: information") << media << 0 << int(Up) << 3
                                               << (vod ? QString("Mode_VodInfo")
                                                       : radio ? QString("Mode_Hidden") : QString("Mode_LocalFileInfo"));
        QTest::newRow(m + " panel, up: back to video") << media << 1 << int(Up) << 0 << "Mode_Hidden";
        QTest::newRow(m + " panel, back: back to video") << media << 1 << int(Back) << 0 << "Mode_Hidden";
        QTest::newRow(m + " information, down: back") << media << 3 << int(Down) << 0 << "Mode_Hidden";
        QTest::newRow(m + " information, home: back") << media << 3 << int(Home) << 0 << "Mode_Hidden";
        QTest::newRow(m + " progress, up: video") << media << 2 << int(Up) << 0 << "Mode_Hidden";
        QTest::newRow(m + " progress, down: panel") << media << 2 << int(Down) << 1 << "";
    }
    QTest::newRow("7 key 1 unused") << 7 << 0 << int(Digit1) << 0 << "Mode_Hidden";
}

void tst_VideoPlaybackModule::transitions()
{
    QFETCH(int, media);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(QString, mode);

    playMedia(media);
    enter(from);
    m_screen->passedKeys.clear();
    press(key);
    QCOMPARE(state(), to);
    if (to == VideoPlaybackModule::PlayerPanel)
        QCOMPARE(window()->mode(), m_module->rewindAllowed() ? Window::Mode_Player : Window::Mode_PlayerNoRewind);
    if (!mode.isEmpty())
        QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<Window::Mode>().valueToKey(window()->mode())), mode);
    // A key the table does not use goes on.
    QCOMPARE(m_screen->passedKeys.contains(key), key == Digit1);
}

// Play, pause and rewind keys before the table: what they do by media type
// and state.
void tst_VideoPlaybackModule::keyFilter_data()
{
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("state");     // after the key
    QTest::addColumn<int>("stepRewinds");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("passed");   // reached the top-level window

    // A movie the shell did not play through the service may not be wound.
    QTest::newRow("7 left, no rewind") << 7 << int(Left) << 2 << 0 << false << false;
    QTest::newRow("7 fast forward, no rewind") << 7 << int(FastForward) << 2 << 0 << false << false;
    QTest::newRow("10 left steps back") << 10 << int(Left) << 2 << 1 << false << false;
    QTest::newRow("14 left does nothing") << 14 << int(Left) << 0 << 0 << false << false;
    QTest::newRow("7 ok pauses") << 7 << int(Ok) << 2 << 0 << true << false;
    QTest::newRow("10 play/pause pauses") << 10 << int(PlayPause) << 2 << 0 << true << false;
    QTest::newRow("13 ok goes on") << 13 << int(Ok) << 0 << 0 << false << true;
    QTest::newRow("14 ok goes on") << 14 << int(Ok) << 0 << 0 << false << true;
}

void tst_VideoPlaybackModule::keyFilter()
{
    QFETCH(int, media);
    QFETCH(int, key);
    QFETCH(int, state);
    QFETCH(int, stepRewinds);
    QFETCH(bool, paused);
    QFETCH(bool, passed);

    playMedia(media);
    QSignalSpy steps(m_play.manager.get(), &OrvPlayerManager::stepRewindStarted);
    DraloSdk::TestControl::clearJournal();
    m_screen->passedKeys.clear();
    press(key);
    QCOMPARE(this->state(), state);
    QCOMPARE(steps.size(), stepRewinds);
    QCOMPARE(DraloSdk::TestControl::journal().contains(QStringLiteral("setSpeed(0)")), paused);
    QCOMPARE(m_screen->passedKeys.contains(key), passed);
}

// Back on the video, or on the pause view, leaves the screen; movies,
// trailers and files stop, karaoke and radio go on.
void tst_VideoPlaybackModule::leavingStopsAndExits_data()
{
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("stops");
    QTest::newRow("7 back") << 7 << 0 << true;
    QTest::newRow("8 back from progress") << 8 << 2 << true;
    QTest::newRow("10 back") << 10 << 0 << true;
    QTest::newRow("13 back") << 13 << 0 << false;
    QTest::newRow("14 back") << 14 << 0 << false;
}

void tst_VideoPlaybackModule::leavingStopsAndExits()
{
    QFETCH(int, media);
    QFETCH(int, from);
    QFETCH(bool, stops);
    playMedia(media);
    enter(from);
    QSignalSpy exits(m_module.get(), &OrvApplicationModule::exit);
    press(Back);
    QCOMPARE(state(), int(VideoPlaybackModule::Leaving));
    QCOMPARE(exits.size(), 1);
    QCOMPARE(m_play.manager->currentMediaType() == OrvPlayerManager::NoMedia || m_play.manager->isStopped(), stops);
}

// The shell closes the screen as soon as a film stops; back then leaves the
// screen that came up alone: no second exit, no focus taken from it.
void tst_VideoPlaybackModule::leavingAfterTheStopClosedIt()
{
    playMedia(OrvPlayerManager::VodMovie);
    QWidget shown(m_screen.get());
    shown.setFocusPolicy(Qt::StrongFocus);
    shown.show();
    connect(m_play.manager.get(), &OrvPlayerManager::stateChanged, &shown, [this, &shown](int state) {
        if (state != OrvPlayerManager::Stopped || m_module->state() != OrvApplicationModule::Active)
            return;
        m_module->deactivate();
        shown.setFocus();
    });
    QSignalSpy exits(m_module.get(), &OrvApplicationModule::exit);
    press(Back);
    QVERIFY(m_play.manager->isStopped());
    QCOMPARE(exits.size(), 0);
    QCOMPARE(QApplication::focusWidget(), &shown);
}

// What each instruction puts in the episode list, and the buttons it shows.
void tst_VideoPlaybackModule::instructions_data()
{
    QTest::addColumn<QString>("what");      // episode, other, movie, playlist, season or none
    QTest::addColumn<QString>("instruction"); // %1 the movie id
    QTest::addColumn<int>("rows");            // -1: the serial's episodes
    QTest::addColumn<int>("filterType");
    QTest::addColumn<bool>("nextPrevious");
    QTest::addColumn<bool>("hasNext");

    QTest::newRow("episode with a next one") << "episode" << "movie?id=%1" << -1 << 5 << true << true;
    QTest::newRow("single movie") << "movie" << "movie?id=%1" << 1 << 0 << false << false;
    QTest::newRow("playlist") << "playlist" << "movie?id=%1" << 3 << 0 << true << true;
    QTest::newRow("season") << "season" << "season?id=%1" << 1 << 0 << false << false;
    QTest::newRow("unknown id") << "none" << "movie?id=99999999999" << 0 << 0 << false << false;
    QTest::newRow("id not a number") << "none" << "movie?id=x" << 0 << 0 << false << false;
    QTest::newRow("no path") << "none" << "?id=%1" << 0 << 0 << false << false;
    QTest::newRow("file") << "none" << "file?name=%252+a&b.avi" << 0 << 0 << false << false;
    QTest::newRow("radio without name") << "none" << "radio?name=&logo=" << 0 << 0 << false << false;
    QTest::newRow("karaoke") << "none" << "karaoke?name=Song" << 0 << 0 << false << false;
}

void tst_VideoPlaybackModule::instructions()
{
    QFETCH(QString, what);
    QFETCH(QString, instruction);
    QFETCH(int, rows);
    QFETCH(int, filterType);
    QFETCH(bool, nextPrevious);
    QFETCH(bool, hasNext);

    int id = m_plainMovie;
    if (what == QLatin1String("episode"))
        id = m_episodes.first();
    if (what == QLatin1String("season"))
        id = OrvSdpMovieHelper::seasonId(movie(m_episodes.first()));
    if (what == QLatin1String("playlist")) {
        const QList<int> folder = m_rig->routes.packageMovies.value(1).mid(3, 3);
        QList<OrvDataStorageItem> movies;
        for (int each : folder)
            movies << movie(each);
        m_playlist->setPlaylist(movies);
        id = folder.first();
    }
    const QString text = instruction.contains(QLatin1String("%1")) ? instruction.arg(id) : instruction;
    play(what == QLatin1String("none") ? int(OrvPlayerManager::MediaFile) : int(OrvPlayerManager::VodMovie), movie(id),
         text);

    Zu::VodModel *model = m_module->episodeModel();
    if (rows < 0) {
        QCOMPARE(model->parentContentId(), QString::number(m_serialId));
        QVERIFY(model->rowCount() >= m_episodes.size());
    } else {
        QCOMPARE(model->rowCount(), rows);
    }
    QCOMPARE(model->filterType(), filterType);
    Q_UNUSED(nextPrevious)
    QCOMPARE(m_module->hasNextEpisode(), hasNext);
    QCOMPARE(Zu::VideoPlaybackModuleAccess::instance(), static_cast<Zu::VideoPlaybackModuleAccess *>(m_module.get()));
}

// The next episode is offered when the position crosses the last 15
// seconds; a movie without a duration, or one too short, gets no offer.
void tst_VideoPlaybackModule::nextEpisodeOffer_data()
{
    QTest::addColumn<int>("episode"); // index among the first serial's episodes, -1 the other serial's first
    QTest::addColumn<int>("mark");    // position of the offer, -1 none
    QTest::newRow("600") << 0 << 585;
    QTest::newRow("16") << 1 << 1;
    QTest::newRow("15") << 2 << -1;
    QTest::newRow("14") << 3 << -1;
    QTest::newRow("0") << 4 << -1;
    QTest::newRow("none") << -1 << -1;
}

void tst_VideoPlaybackModule::nextEpisodeOffer()
{
    QFETCH(int, episode);
    QFETCH(int, mark);
    const int id = episode < 0 ? m_otherEpisodes.first() : m_episodes.at(episode);
    play(OrvPlayerManager::VodMovie, movie(id), QStringLiteral("movie?id=%1").arg(id));
    QVERIFY(m_module->hasNextEpisode());
    for (double position : {0.0, 1.0, 584.0}) {
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), position);
        playingTick();
        QCOMPARE(popupShown(), mark >= 0 && position >= mark);
    }
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 590.0);
    playingTick();
    QCOMPARE(popupShown(), mark >= 0);
}

// The notice of subtitles and audio tracks, 5000 ms after playback started.
void tst_VideoPlaybackModule::subtitlesNotice_data()
{
    QTest::addColumn<int>("audioTracks");
    QTest::addColumn<bool>("subtitles");
    QTest::addColumn<QString>("text");
    QTest::newRow("both") << 2 << true << "MESSAGE_SUBTITLES_AND_AUDIOPIDS_AVAILABLE";
    QTest::newRow("audio") << 2 << false << "MESSAGE__AUDIOPIDS_AVAILABLE";
    QTest::newRow("subtitles") << 1 << true << "MESSAGE_SUBTITLES_AVAILABLE";
    QTest::newRow("neither") << 1 << false << "";
}

void tst_VideoPlaybackModule::subtitlesNotice()
{
    QFETCH(int, audioTracks);
    QFETCH(bool, subtitles);
    QFETCH(QString, text);

    DraloSdk::TracksInfoMap audio;
    for (int i = 0; i < audioTracks; ++i) {
        DraloSdk::TrackInfo track;
        track.pid = quint16(301 + i);
        track.language = QStringLiteral("rus");
        track.codecType = 0x1004;
        audio.insert(track.pid, track);
    }
    DraloSdk::TracksInfoMap subs;
    if (subtitles) {
        DraloSdk::TrackInfo track;
        track.pid = 401;
        track.language = QStringLiteral("eng");
        track.codecType = 0x3000;
        subs.insert(track.pid, track);
    }
    DraloSdk::TestControl::setTracks(audio, subs, {});
    const int id = m_episodes.first();
    play(OrvPlayerManager::VodMovie, movie(id), QStringLiteral("movie?id=%1").arg(id));
    QVERIFY(noticeTimer());
    QCOMPARE(noticeTimer()->starts, QList<int>{5000});
    QVERIFY(notices().isEmpty());
    QVERIFY(noticeTimer()->fire());
    QCOMPARE(notices(), text.isEmpty() ? QStringList() : QStringList{QCoreApplication::translate("QObject", qPrintable(text))});
    // Armed once per instruction: playing again does not bring it back.
    sdkStarted();
    QCOMPARE(noticeTimer()->starts.size(), 1);
}

// "DONT_SHOW_AGAIN" keeps the notice from every episode of the season.
void tst_VideoPlaybackModule::dontShowAgainPerSeason()
{
    DraloSdk::TrackInfo track;
    track.pid = 401;
    track.codecType = 0x3000;
    DraloSdk::TestControl::setTracks({}, DraloSdk::TracksInfoMap{{track.pid, track}}, {});
    const int first = m_episodes.at(0);
    play(OrvPlayerManager::VodMovie, movie(first), QStringLiteral("movie?id=%1").arg(first));
    QVERIFY(noticeTimer()->fire());
    const QList<OrvNotificationPtr> queued = m_play.engine->notifications();
    QCOMPARE(queued.size(), 1);
    const OrvNotificationPtr notice = queued.first();
    QCOMPARE(notice->priority(), OrvNotification::Highest);
    const QList<OrvNotification::Action> actions = notice->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0).text, QCoreApplication::translate("QObject", "DONT_SHOW_AGAIN"));
    QVERIFY(actions.at(1).isDefault);
    m_play.engine->submit(notice, actions.at(0));
    const int season = OrvSdpMovieHelper::seasonId(movie(first));
    QCOMPARE(m_module->seasonsWithoutSubtitlesNotice(), QList<int>{season});

    // The next episode of the same season stays quiet.
    const int second = m_episodes.at(1);
    QCOMPARE(OrvSdpMovieHelper::seasonId(movie(second)), season);
    m_play.manager->stop();
    sdkStopped();
    play(OrvPlayerManager::VodMovie, movie(second), QStringLiteral("movie?id=%1").arg(second));
    QVERIFY(noticeTimer()->fire());
    QVERIFY(m_play.engine->notifications().isEmpty());
}

// Idle closes the panels, not while paused or settings are open.
void tst_VideoPlaybackModule::idle_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("to");
    QTest::newRow("panel") << 1 << false << 0;
    QTest::newRow("panel, paused") << 1 << true << 1;
    QTest::newRow("progress") << 2 << false << 0;
    QTest::newRow("progress, paused") << 2 << true << 2;
    QTest::newRow("information") << 3 << false << 0;
    QTest::newRow("information, paused") << 3 << true << 0;
    QTest::newRow("video") << 0 << false << 0;
}

void tst_VideoPlaybackModule::idle()
{
    QFETCH(int, from);
    QFETCH(bool, paused);
    QFETCH(int, to);
    playMedia(OrvPlayerManager::MediaFile);
    if (paused) {
        m_play.manager->pause();
        sdkEvent(7, 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_play.manager->isPaused(), kWaitMs);
    }
    enter(from);
    m_module->notityUserActivityIdle();
    QCOMPARE(state(), to);
}

// The player panel's buttons.
void tst_VideoPlaybackModule::playerButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("call"); // in the SDK's journal, "" for none
    QTest::newRow("0 play") << 0 << "setSpeed(1)";
    QTest::newRow("1 stop") << 1 << "stop";
    QTest::newRow("2 pause") << 2 << "setSpeed(0)";
    QTest::newRow("3 nothing") << 3 << "";
    QTest::newRow("7 forward") << 7 << "set";
    QTest::newRow("8 backward") << 8 << "setSpeed(-";
}

void tst_VideoPlaybackModule::playerButtons()
{
    QFETCH(int, button);
    QFETCH(QString, call);
    const int id = m_plainMovie;
    play(OrvPlayerManager::VodMovie, movie(id), QStringLiteral("movie?id=%1").arg(id));
    if (button == 0) {
        m_play.manager->pause();
        sdkEvent(7, 0);
    }
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 100.0);
    playingTick();
    DraloSdk::TestControl::clearJournal();
    struct Speeds
    {
        Speeds() { DraloSdk::TestControl::setSupportedSpeeds({-2, 1, 2}); }
        ~Speeds() { DraloSdk::TestControl::setSupportedSpeeds({1}); }
    } speeds;
    Q_EMIT window()->playerButtonPressed(button);
    const QStringList journal = DraloSdk::TestControl::journal();
    if (call.isEmpty())
        QVERIFY2(journal.isEmpty(), qPrintable(journal.join(QLatin1Char(' '))));
    else
        QVERIFY2(!journal.filter(call).isEmpty(), qPrintable(journal.join(QLatin1Char(' '))));
}

// Holding a rewind key on a file shows which key to hold.
void tst_VideoPlaybackModule::fileStepRewindHint()
{
    playMedia(OrvPlayerManager::MediaFile);
    QSignalSpy steps(m_play.manager.get(), &OrvPlayerManager::stepRewindStarted);
    press(Left);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(state(), int(VideoPlaybackModule::Progress));
}

// "View" on an episode: it plays, Down shows the panel, its next button
// plays the following episode, and near its end the one after is offered.
void tst_VideoPlaybackModule::viewEpisodeThenNext()
{
    const int first = m_episodes.at(0);
    m_play.playback->playIfAvailableOrOfferToPurchase(movie(first));
    QTRY_COMPARE_WITH_TIMEOUT(m_shell.journal, QStringList{QStringLiteral("play %1").arg(first)}, kWaitMs);
    QVERIFY(!DraloSdk::TestControl::plays().isEmpty());
    sdkStarted();
    QTRY_COMPARE_WITH_TIMEOUT(m_play.manager->state(), int(OrvPlayerManager::Playing), kWaitMs);
    QCOMPARE(m_module->episodeModel()->filterType(), 5);
    QVERIFY(m_module->hasNextEpisode());

    press(Down);
    QCOMPARE(state(), int(VideoPlaybackModule::PlayerPanel));
    QVERIFY(window()->mode() == Window::Mode_Player || window()->mode() == Window::Mode_PlayerNoRewind);
    OrvButtonBox *buttons = window()->playerWidget()->buttonBox();
    QVERIFY(buttons->setCurrentIndex(buttons->indexOfButton(OrvZuStandardButtons::NEXT_MEDIA)));
    const int plays = DraloSdk::TestControl::plays().size();
    press(Ok);
    const QModelIndex next = m_module->episodeModel()->index(
        m_module->episodeModel()->findFirst(32, first).row() + 1, 0);
    const int nextId = m_module->episodeModel()->itemForIndex(next).valueAsInt("id", -1);
    QTRY_VERIFY_WITH_TIMEOUT(m_shell.journal.contains(QStringLiteral("play %1").arg(nextId)), kWaitMs);
    QCOMPARE(DraloSdk::TestControl::plays().size(), plays + 1);
    sdkStarted();
    QTRY_COMPARE_WITH_TIMEOUT(m_play.manager->currentItem().valueAsInt("id", -1), nextId, kWaitMs);

    // The following episode lasts 16 s: at 1 s the one after it is offered.
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 1.0);
    playingTick();
    QVERIFY(popupShown());
}

// A purchase announced while the player panel shows brings the mode with or
// without rewind that the rights give now; another event, or the purchase
// under another view, changes nothing.
void tst_VideoPlaybackModule::purchaseSwitchesPanelMode_data()
{
    QTest::addColumn<bool>("unlimited"); // the subscription while it starts
    QTest::addColumn<int>("event");      // announced once it is unlimited or not
    QTest::addColumn<int>("key");        // opens the view
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    const int bought = OrvSDPVodModuleEvent::MoviePurchased;
    const int other = OrvSDPVodModuleEvent::SeasonPurchased;
    const int down = Down;
    const int up = Up;
    const int player = Window::Mode_Player;
    const int noRewind = Window::Mode_PlayerNoRewind;
    QTest::newRow("rewind comes") << false << bought << down << noRewind << player;
    QTest::newRow("rewind goes") << true << bought << down << player << noRewind;
    QTest::newRow("another event") << false << other << down << noRewind << noRewind;
    QTest::newRow("under the information view") << false << bought << up << int(Window::Mode_VodInfo)
                                                << int(Window::Mode_VodInfo);
}

void tst_VideoPlaybackModule::purchaseSwitchesPanelMode()
{
    QFETCH(bool, unlimited);
    QFETCH(int, event);
    QFETCH(int, key);
    QFETCH(int, before);
    QFETCH(int, after);

    struct Restore
    {
        tst_VideoPlaybackModule *test;
        ~Restore() { test->setSubscriptionUnlimited(true); }
    } restore{this};
    setSubscriptionUnlimited(unlimited);
    const OrvDataStorageItem playing = movie(m_buyable.first());
    Sdp::Vod::AssetCache *assets = m_rig->module->assetCache();
    assets->load(m_buyable.first());
    QTRY_VERIFY_WITH_TIMEOUT(assets->hasAssets(m_buyable.first()), kWaitMs);
    QVERIFY(m_shell.playMovie(playing, m_play.playback->defaultAsset(playing), 0));
    sdkStarted();
    QTRY_COMPARE_WITH_TIMEOUT(m_play.manager->state(), int(OrvPlayerManager::Playing), kWaitMs);
    press(key);
    QCOMPARE(int(window()->mode()), before);

    // The rights change with the purchase the module then announces.
    setSubscriptionUnlimited(!unlimited);
    Q_EMIT m_rig->module->changeEvent(OrvSDPVodModuleEvent(event));
    QCOMPARE(int(window()->mode()), after);
}

void tst_VideoPlaybackModule::assetTypeButtons_data()
{
    QTest::addColumn<bool>("qualities"); // the movie in four types, or the one in SD alone
    QTest::addColumn<int>("played");     // the played copy's type
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("SD, HD, 3D and OTT") << true << 2 << QList<int>{118, 119, 120, -1}
                                        << QStringList{"SD", "HD", "3D", QStringLiteral("Онлайн")};
    QTest::newRow("SD alone") << false << 1 << QList<int>{118} << QStringList{"SD"};
}

// The bar offers the playing movie's types under their short names, even
// after the movie card lengthened the shared 3D button's caption.
void tst_VideoPlaybackModule::assetTypeButtons()
{
    QFETCH(bool, qualities);
    QFETCH(int, played);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, captions);

    OrvButton *shared3d = OrvZuStandardButtons::instance()->button(OrvZuStandardButtons::ASSET_TYPE_3D);
    const QString sharedText = shared3d->text();
    shared3d->setText(QStringLiteral("Смотреть в 3D"));
    struct Restore
    {
        OrvButton *button;
        QString text;
        ~Restore() { button->setText(text); }
    } restore{shared3d, sharedText};

    const int id = qualities ? m_qualities : m_buyable.first();
    const OrvDataStorageItem playing = movie(id);
    Sdp::Vod::AssetCache *assets = m_rig->module->assetCache();
    assets->load(id);
    QTRY_VERIFY_WITH_TIMEOUT(assets->hasAssets(id), kWaitMs);
    const Sdp::Vod::Asset asset = assets->assetBundleFor(id)->contentAssetOfType(played);
    QVERIFY(asset.isValid());
    QVERIFY(m_shell.playMovie(playing, asset, 0));
    sdkStarted();
    QTRY_COMPARE_WITH_TIMEOUT(m_play.manager->state(), int(OrvPlayerManager::Playing), kWaitMs);

    Zu::RadioButtonBox *box = window()->assetTypeButtonBox();
    QCOMPARE(box->buttonCaptions(), captions);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(box->indexOfButton(ids.at(i)), i);
    QCOMPARE(box->selectedIndex(), played - 1);
    QCOMPARE(!box->isHidden(), ids.size() > 1);
    QCOMPARE(shared3d->text(), QStringLiteral("Смотреть в 3D"));
}

int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    tzset();
    return runPlaybackTest<tst_VideoPlaybackModule>(argc, argv);
}

#include "tst_videoplaybackmodule.moc"
