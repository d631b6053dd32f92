// Pages of the VOD playback screen and the roulette, in the "vod-playback"
// group: an episode of the simulator's catalogue playing in the in-memory
// SDK with the player panel and its SD, HD and 3D buttons, the episode list,
// the next-episode offer and the subtitle notice; then the roulette, its
// menu, the mood list, the rating editor and the picture grades.

#include "gallery.h"

#include "demomedia.h"
#include "playbacktestrig.h"
#include "playbackwindowstandins.h"
#include "vodplaybackrig.h"
#include "vodscreenrig.h"

#include "app/core/datamodules.h"
#include "catalogue/views/playbackepisodeinfopanel.h"
#include "core/orvconfig.h"
#include "operations/notificationcontroller.h"
#include "platform/client/orvsdpaccount.h"
#include "sdk/orvbrcmplayer.h"
#include "platform/typed/sdpbackendgateway.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvstatemachine.h"
#include "toolkit/orvsubwindowmanager.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/assetqualitymodule.h"
#include "vodscreens/moodlistmodel.h"
#include "vodscreens/moodlistmodule.h"
#include "vodscreens/movieratingeditmodule.h"
#include "vodscreens/movieroulettemenumodule.h"
#include "vodscreens/moviecardmodelmaker.h"
#include "vodscreens/movieroulettemodule.h"
#include "vodscreens/playlistplayer.h"
#include "vodscreens/videoplaybackmodule.h"
#include "widgets/orvzumessagedialog.h"

#include <QtCore/QBuffer>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Gallery::Screen;
using Zu::VideoPlaybackModule;

constexpr int kWaitMs = 10000;

// Runs the events until the condition holds, bounded.
bool vodPlaybackWait(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Plays movies through the facade as the program's controller does and
// hands the screen the movie's instruction.
class VodPlaybackShell : public QObject, public Zu::ApplicationControllerInterface
{
public:
    OrvZuPlayerFacade *facade = nullptr;
    QPointer<VideoPlaybackModule> screen;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float) override
    {
        if (!facade || !facade->playMovie(movie, asset, 0))
            return false;
        if (screen)
            screen->passInstructions(QStringLiteral("movie?id=%1").arg(OrvSdpMovieHelper::id(movie)));
        return true;
    }
};

// The program's episode panel; the stand-ins' recommendations and radio
// logo, which these pages do not show.
struct PlaybackPanels : PlaybackStandIns::Parts
{
    Zu::PlaybackEpisodeInfo *createEpisodeInfoWidget(QWidget *parent) override
    {
        return new Zu::PlaybackEpisodeInfoPanel(parent);
    }
};

// The catalogue with a subscription over everything, the first serial's
// episodes in SD, HD and 3D, and the playback parts over it; loaded once.
struct VodPlaybackData
{
    VodScreenRig rig;
    VodPlaybackShell shell;
    VodPlaybackRig play;
    PlaybackPanels panels;
    Zu::DataModules dataModules;
    QList<int> episodes;
    // The folder of the demo operator's posters, served as local files.
    QString posters;
    // The program's player over the in-memory SDK.
    OrvPlayer *sdkPlayer = nullptr;
    // The episode strip's buttons as the program makes them, over this
    // catalogue and its services; other pages install card models of
    // their own, so each page installs these again.
    std::unique_ptr<Zu::Vod::Presentation::MovieCardModelMaker> cards;
    bool loaded = false;
};

// The last player made is the program's player, and the pages of other
// groups make players of their own: the pages play through an SDK player
// made again, with the playback parts over it, once another took its place.
void vodPlaybackOwnPlayer(VodPlaybackData *data)
{
    if (data->sdkPlayer && OrvPlayer::player() == data->sdkPlayer)
        return;
    data->sdkPlayer = new OrvBrcmPlayer(true, QCoreApplication::instance());
    PlaybackTestRig::resetSdkPlayer();
    if (data->play.manager) {
        data->play.stop();
        data->play.start(data->rig.vod, &data->shell);
        data->shell.facade = data->play.facade.get();
    }
}

// The catalogue's client is the program's for the page: the screens check
// the account and the profile there.
VodPlaybackData *vodPlaybackData(QWidget *page)
{
    static VodPlaybackData *data = nullptr;
    if (data) {
        Gallery::programClient(page, data->rig.vod.client.get());
        data->rig.makeCurrent();
        vodPlaybackOwnPlayer(data);
        Zu::MovieCardModelFactory::setInstance(data->cards.get());
        return data;
    }
    // The program's player over the in-memory SDK, its settings in a
    // folder of the process.
    static QTemporaryDir sdkFolder;
    qputenv("DRALOSDK_PERSISTENT_ENV", sdkFolder.filePath(QStringLiteral("env.json")).toUtf8());
    OrvSlideEffect::setDefaultEffectDuration(1);
    data = new VodPlaybackData;
    vodPlaybackOwnPlayer(data);
    const bool started = data->rig.start(SdpVodRoutes::Shape(), [](SdpVodRoutes &routes) {
        routes.assetTypes += "<row><AssetType_name>3D</AssetType_name><AssetType_sortOrder>3</AssetType_sortOrder>"
                             "<AssetType_externalId>3</AssetType_externalId><AssetType_format>3D</AssetType_format></row>";
        const int serial = routes.packageSerials.value(1).value(0);
        for (int season : routes.serials.value(serial).vectors.value("bundles")) {
            for (int episode : routes.seasons.value(season).vectors.value("movies")) {
                QByteArray assets;
                for (int type = 1; type <= 3; ++type) {
                    const QByteArray id = QByteArray::number(episode * 10 + type);
                    assets += "<asset><id>" + id + "</id><asset_type>" + QByteArray::number(type) + "</asset_type><ifn>e" + id
                              + ".ts</ifn><type>CONTENT</type></asset>";
                }
                routes.assets.insert(episode, assets);
                routes.movies[episode].fields["duration"] = "2700";
                routes.movies[episode].fields["notifySub"] = "true";
            }
        }
        // The next episode has a long name: the strip and the next-episode
        // offer show how it wraps.
        const int firstSeason = routes.serials.value(serial).vectors.value("bundles").value(0);
        const int secondEpisode = routes.seasons.value(firstSeason).vectors.value("movies").value(1);
        if (routes.movies.contains(secondEpisode))
            routes.movies[secondEpisode].fields["name"] = "Серия 2. Возвращение в город, где всё начиналось";
        for (auto it = routes.movies.begin(); it != routes.movies.end(); ++it)
            it->fields["logo2"] = "m" + QByteArray::number(it.key()) + ".png";
        // The episodes show stills of their own, as the demo operator's do.
        for (int season : routes.serials.value(serial).vectors.value("bundles")) {
            for (int episode : routes.seasons.value(season).vectors.value("movies"))
                routes.movies[episode].fields["logo2"] = "s" + QByteArray::number(episode) + ".png";
        }
        const int rated = routes.packageMovies.value(1).value(3);
        if (routes.movies.contains(rated))
            routes.movies[rated].fields["name"] = "Агент %2: операция «Северный ветер» / Operation North Wind";
    });
    if (!started) {
        qWarning("vod-playback pages: the catalogue did not load");
        return data;
    }
    VodModuleRig &vod = data->rig.vod;
    // Before the player facade, which keeps the program's client.
    Gallery::programClient(page, vod.client.get());
    // The operator's age levels by name, as the other VOD pages have them.
    Gallery::demoAccessLevels(vod);
    // The demo operator's posters as local files of the gallery.
    const QString folder = Gallery::serveDemoPosters(vod.routes.movies.keys());
    data->posters = folder;
    vod.client->account().state = OrvSDPAccount::Active;
    OrvDataStorageItem abonement;
    abonement.insert("id", 901);
    abonement.insert("type", QStringLiteral("VODABONEMENT"));
    abonement.insert("packageId", 1);
    abonement.insert("unlimited", true);
    vod.factory.services->activeIds.insert(OrvId(qint64(901)));
    vod.factory.services->all[QStringLiteral("VODABONEMENT")] = {abonement};
    vod.factory.services->active[QStringLiteral("VODABONEMENT")] = {abonement};
    const int serial = vod.routes.packageSerials.value(1).value(0);
    for (int season : vod.routes.serials.value(serial).vectors.value("bundles"))
        data->episodes += vod.routes.seasons.value(season).vectors.value("movies").toList();
    for (int episode : std::as_const(data->episodes))
        Gallery::servedFile(QStringLiteral("/vod/posters/s%1.png").arg(episode), Gallery::demoPictureBytes(DemoMedia::Still, episode));

    data->play.start(vod, &data->shell);
    data->shell.facade = data->play.facade.get();
    // Read when each card is made: the services are made again with the
    // player.
    data->cards = std::make_unique<Zu::Vod::Presentation::MovieCardModelMaker>([] {
        Zu::Vod::Presentation::MovieCardModelMaker::Parts parts;
        parts.vodModule = data->rig.vod.module.get();
        parts.purchaseRecords = parts.vodModule->purchaseRecords();
        parts.purchaseService = data->play.purchases.get();
        parts.playbackService = data->play.playback.get();
        return parts;
    });
    Zu::MovieCardModelFactory::setInstance(data->cards.get());

    // The moods and the picture grades as the platform sends them.
    vod.sim.setAnswer(QStringLiteral("VodMoods/list_stb"),
                      SdpSimulator::rowsAnswer("<mood><id>1</id><name>Спокойное</name><genres><id>3</id></genres></mood>"
                                               "<mood><id>2</id><name>Весёлое, для всей семьи и друзей</name><genres><id>1</id></genres></mood>"
                                               "<mood><id>3</id><name>Захватывающее</name><genres><id>2</id><id>4</id></genres></mood>"));
    vod.sim.setAnswer(QStringLiteral("AssetQuality/list"),
                      SdpSimulator::rowsAnswer("<row><AssetQuality_ID>11</AssetQuality_ID><AssetQuality_name>Отлично</AssetQuality_name></row>"
                                               "<row><AssetQuality_ID>12</AssetQuality_ID><AssetQuality_name>Хорошо</AssetQuality_name></row>"
                                               "<row><AssetQuality_ID>13</AssetQuality_ID><AssetQuality_name>Изображение рассыпается</AssetQuality_name></row>"));
    vod.client->gateway()->loadAssetQualities(data->dataModules.assetQualities());
    data->loaded = vodPlaybackWait([] { return data->dataModules.assetQualities()->size() == 3; })
                   && data->episodes.size() >= 2;
    return data;
}

void vodPlaybackLoadPictures(QWidget *page)
{
    Gallery::loadListPictures(page->window());
}

// The screen over the first episode, playing, in the state; then the step.
void playbackPage(QWidget *page, int state, const std::function<void(VodPlaybackData *, VideoPlaybackModule *)> &step = {})
{
    Gallery::inRussian(page);
    VodPlaybackData *data = vodPlaybackData(page);
    // The episode strip's pictures, for this page only: the other pages
    // keep their own folders.
    if (!data->posters.isEmpty())
        Gallery::serverSettings(page, {{QStringLiteral("hdImagePrefixBase"), data->posters},
                                       {QStringLiteral("sdImagePrefixBase"), data->posters}});
    data->play.reset();
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 754.0);
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("duration"), 2700.0);
    Gallery::createVideoStill(page)->setGeometry(page->rect());
    auto *playlist = new Zu::Vod::PlaylistPlayer(&data->shell, data->play.manager.get());
    VideoPlaybackModule::Parts parts;
    parts.base.playerManager = data->play.manager.get();
    parts.base.notifications = data->play.engine.get();
    parts.vodModule = data->rig.vod.module.get();
    parts.playerFacade = data->play.facade.get();
    parts.playbackService = data->play.playback.get();
    parts.windowSources.manager = data->play.manager.get();
    parts.windowSources.timers = data->play.timers.get();
    parts.windowSources.parts = &data->panels;
    auto *module = new VideoPlaybackModule(playlist, parts, page);
    QObject::connect(module, &QObject::destroyed, [playlist] { delete playlist; });
    data->shell.screen = module;
    module->initView(page);
    module->window()->setGeometry(page->rect());
    module->window()->show();
    module->activate();
    if (data->episodes.isEmpty())
        return;
    const OrvDataStorageItem episode = data->rig.vod.module->movie(OrvId(qint64(data->episodes.first())));
    // Played as the shell plays a bought episode, without the offer to go on
    // from a saved position.
    Sdp::Vod::AssetCache *assets = data->rig.vod.module->assetCache();
    assets->load(data->episodes.first());
    vodPlaybackWait([assets, data] { return assets->hasAssets(data->episodes.first()); });
    data->shell.playMovie(episode, data->play.playback->defaultAsset(episode), 0);
    PlaybackTestRig::sdkStarted();
    vodPlaybackWait([data] { return data->play.manager->state() == OrvPlayerManager::Playing; });
    PlaybackTestRig::playingTick();
    Gallery::afterStyles([data, module, state, step, page] {
        OrvZuVideoPlaybackWindow *window = module->window();
        window->setGeometry(page->rect());
        window->raise();
        module->stateMachine()->setCurrentState(state);
        if (step)
            step(data, module);
        // The panels slide in: the page shows them at their end.
        const QList<QWidget *> children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        vodPlaybackWait([&children] {
            return std::none_of(children.cbegin(), children.cend(),
                                [](QWidget *child) { return child->property("isOpening").isValid(); });
        });
        // The page is not on screen yet: the window takes the focus it keeps,
        // as the program's subwindow manager hands it to the window on top.
        if (QWidget *focus = OrvSubwindowManager::savedFocusWidget(window))
            focus->setFocus();
        vodPlaybackLoadPictures(page);
    });
}

void panelPage(QWidget *page, const Screen &)
{
    playbackPage(page, VideoPlaybackModule::PlayerPanel);
}

void episodesPage(QWidget *page, const Screen &)
{
    playbackPage(page, VideoPlaybackModule::Information);
}

void nextEpisodePage(QWidget *page, const Screen &)
{
    playbackPage(page, VideoPlaybackModule::VideoOnly, [](VodPlaybackData *, VideoPlaybackModule *) {
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 2690.0);
        PlaybackTestRig::playingTick();
    });
}

// The notice as the program's presenter shows it over the video.
void subtitlesNoticePage(QWidget *page, const Screen &)
{
    // The player made again (on the group's first page, or after another
    // group's player) starts without tracks: the tracks come after it.
    vodPlaybackData(page);
    DraloSdk::TrackInfo audio;
    audio.pid = 301;
    audio.language = QStringLiteral("rus");
    audio.codecType = 0x1004;
    DraloSdk::TrackInfo second = audio;
    second.pid = 302;
    second.language = QStringLiteral("eng");
    DraloSdk::TrackInfo subtitles;
    subtitles.pid = 401;
    subtitles.language = QStringLiteral("eng");
    subtitles.codecType = 0x3000;
    DraloSdk::TestControl::setTracks({{audio.pid, audio}, {second.pid, second}}, {{subtitles.pid, subtitles}}, {});
    playbackPage(page, VideoPlaybackModule::VideoOnly);
    // The presenter is made with the page, so the styles reach its dialog.
    auto *presenter = new Zu::NotificationController(page);
    presenter->init(page);
    OrvZuMessageDialog *dialog = presenter->dialog();
    dialog->setWindowFlags(Qt::Widget);
    Gallery::afterStyles([page, dialog] {
        VodPlaybackData *data = vodPlaybackData(page);
        if (RecordingPlaybackTimer *timer = PlaybackTestRig::timer(*data->play.timers, "SubtitlesNoticeTimer"))
            timer->fire();
        DraloSdk::TestControl::setTracks({}, {}, {});
        OrvNotificationEngine *engine = data->play.engine.get();
        engine->enableNotifications();
        engine->tick();
        const int width = qMin(dialog->sizeHint().width(), page->width() * 3 / 4);
        const int height = qMax(dialog->sizeHint().height(), dialog->heightForWidth(width));
        dialog->setGeometry((page->width() - width) / 2, (page->height() - height) / 2, width, height);
        dialog->show();
        dialog->raise();
    });
}

// A screen as the shell shows it over the page, activated, then the step.
void modulePage(QWidget *page, OrvApplicationModule *module, bool overVideo, const std::function<void()> &step = {})
{
    if (overVideo)
        Gallery::createVideoStill(page)->setGeometry(page->rect());
    module->initView(page);
    if (!overVideo)
        module->view()->setGeometry(page->rect());
    module->view()->show();
    Gallery::afterStyles([module, step, page] {
        module->activate();
        if (step)
            step();
        if (QWidget *focus = QApplication::focusWidget())
            focus->setFocus();
        vodPlaybackLoadPictures(page);
    });
}

void roulettePage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    VodPlaybackData *data = vodPlaybackData(page);
    // The roulette shows the large posters under the pictures' base, the
    // served folder, whatever folder another page named for them.
    if (!data->posters.isEmpty())
        Gallery::serverSettings(page, {{QStringLiteral("hdImagePrefixBase"), data->posters},
                                       {QStringLiteral("sdImagePrefixBase"), data->posters},
                                       {QStringLiteral("movieLargePosterImagePrefix"), QString()}});
    auto *roulette = new Zu::MovieRouletteModule(data->rig.catalog->movieRoulette(), page);
    modulePage(page, roulette, false, [roulette] { roulette->resetAndUpdate(); });
}

void rouletteMenuPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    vodPlaybackData(page);
    modulePage(page, new Zu::MovieRouletteMenuModule(page), false);
}

void moodsPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    VodPlaybackData *data = vodPlaybackData(page);
    auto *moods = new Zu::MoodListModule(data->rig.catalog->rouletteMoods(), {}, page);
    modulePage(page, moods, false, [moods] { vodPlaybackWait([moods] { return moods->model()->rowCount() > 1; }); });
}

void ratingPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    VodPlaybackData *data = vodPlaybackData(page);
    Zu::MovieRatingEditModule::Parts parts;
    parts.vodModule = data->rig.vod.module.get();
    auto *rating = new Zu::MovieRatingEditModule(parts, page);
    const int movie = data->rig.vod.routes.packageMovies.value(1).value(3);
    modulePage(page, rating, true, [rating, movie] { rating->passInstructions(QStringLiteral("?id=%1").arg(movie)); });
}

void qualityPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    VodPlaybackData *data = vodPlaybackData(page);
    Zu::AssetQualityModule::Parts parts;
    parts.vodModule = data->rig.vod.module.get();
    parts.dataModules = &data->dataModules;
    parts.gateway = data->rig.vod.client->gateway();
    auto *quality = new Zu::AssetQualityModule(parts, page);
    const int movie = data->episodes.value(0);
    modulePage(page, quality, true, [quality, movie] { quality->passInstructions(QStringLiteral("?movieId=%1").arg(movie)); });
}

Gallery::GroupPages vodPlaybackPages()
{
    return {
        {QStringLiteral("vod-playback-panel"), panelPage},
        {QStringLiteral("vod-playback-episodes"), episodesPage},
        {QStringLiteral("vod-playback-next-episode"), nextEpisodePage},
        {QStringLiteral("vod-playback-subtitles-notice"), subtitlesNoticePage},
        {QStringLiteral("vod-playback-roulette"), roulettePage},
        {QStringLiteral("vod-playback-roulette-menu"), rouletteMenuPage},
        {QStringLiteral("vod-playback-moods"), moodsPage},
        {QStringLiteral("vod-playback-rating"), ratingPage},
        {QStringLiteral("vod-playback-quality"), qualityPage},
    };
}

} // namespace

const bool vodPlaybackPagesRegistered = Gallery::registerPageGroup("vod-playback", vodPlaybackPages);
