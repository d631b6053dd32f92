#include "vodscreens/videoplaybackmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "catalogue/views/dolbylabelcontroller.h"
#include "catalogue/views/orvzumovieactioncontroller.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/veskdomainevent.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "models/vodmodel.h"
#include "platform/client/orvsdpmoduleevent.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpvodassettype.h"
#include "player/orvplayer.h"
#include "playback/orvplaybacktimersource.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvstatemachine.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/orvuishell.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpseasonstorage.h"
#include "vodscreens/playbackservice.h"
#include "vodscreens/playlistplayer.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/radiobuttonbox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>

#include <vector>

namespace Zu {

namespace {

// The remote control's keys as the keyboard plug-in sends them.
enum Key : int {
    KeyBack = 0x0101000C,
    KeyHome = 0x01000010,
    KeyUp = 0x01000013,
    KeyDown = 0x01000015,
    KeyLeft = 0x01000012,
    KeyRight = 0x01000014,
    KeyOk = 0x01000004,
    KeyFastBackward = 0x01000061,
    KeyFastForward = 0x01000062,
    KeyPlay = 0x01000080,
    KeyPause = 0x01000008,
    KeyPlayPause = 0x01010000,
    KeyStop = 0x01000081
};

// The busy indicator shown while a movie has no data yet.
const int PlaybackBusyIndicatorId = 2;
// VOD module events on the bus, and the purchase among them.
const int VodModuleEventClass = 3;
const int PurchaseMadeEvent = 3;
// The role that holds a movie's id in the episode model.
const int MovieIdRole = 32;

struct Transition {
    int from;
    int input;
    int to; // OrvStateMachine::PreviousState for the state before
};

const Transition s_transitions[] = {
    {VideoPlaybackModule::VideoOnly, KeyDown, VideoPlaybackModule::PlayerPanel},
    {VideoPlaybackModule::VideoOnly, VideoPlaybackModule::BackInput, VideoPlaybackModule::Leaving},
    {VideoPlaybackModule::VideoOnly, KeyUp, VideoPlaybackModule::Information},
    {VideoPlaybackModule::VideoOnly, VideoPlaybackModule::RadioDownInput, VideoPlaybackModule::VideoOnly},
    {VideoPlaybackModule::Information, KeyDown, OrvStateMachine::PreviousState},
    {VideoPlaybackModule::Information, VideoPlaybackModule::BackInput, OrvStateMachine::PreviousState},
    {VideoPlaybackModule::Information, VideoPlaybackModule::IdleInput, VideoPlaybackModule::VideoOnly},
    {VideoPlaybackModule::PlayerPanel, KeyUp, OrvStateMachine::PreviousState},
    {VideoPlaybackModule::PlayerPanel, VideoPlaybackModule::BackInput, OrvStateMachine::PreviousState},
    {VideoPlaybackModule::PlayerPanel, VideoPlaybackModule::IdleInput, VideoPlaybackModule::VideoOnly},
    {VideoPlaybackModule::Progress, VideoPlaybackModule::IdleInput, VideoPlaybackModule::VideoOnly},
    {VideoPlaybackModule::Progress, KeyUp, VideoPlaybackModule::VideoOnly},
    {VideoPlaybackModule::Progress, KeyDown, VideoPlaybackModule::PlayerPanel},
    {VideoPlaybackModule::Progress, VideoPlaybackModule::BackInput, VideoPlaybackModule::Leaving},
};

bool isVodMedia(int type)
{
    return type == OrvPlayerManager::VodMovie || type == OrvPlayerManager::Trailer;
}

int standardButtonForFormat(Sdp::Vod::AssetType::Format format)
{
    switch (format) {
    case Sdp::Vod::AssetType::SD: return OrvZuStandardButtons::ASSET_TYPE_SD;
    case Sdp::Vod::AssetType::HD: return OrvZuStandardButtons::ASSET_TYPE_HD;
    case Sdp::Vod::AssetType::Stereo3D: return OrvZuStandardButtons::ASSET_TYPE_3D;
    default: return -1;
    }
}

} // namespace

class VideoPlaybackModulePrivate : public vesk::IDomainEventSubscriber
{
public:
    VideoPlaybackModulePrivate(VideoPlaybackModule *module, Vod::PlaylistPlayer *playlist,
                               const VideoPlaybackModule::Parts &parts)
        : q(module)
        , parts(parts)
        , vodModule(parts.vodModule)
        , playerFacade(parts.playerFacade)
        , playlistPlayer(playlist)
        , playbackService(parts.playbackService)
    { }

    void init();
    void handleDomainEvent(vesk::DomainEvent *event) override;

    OrvPlayerManager *manager() const { return parts.base.playerManager; }
    int mediaType() const { return manager() ? manager()->currentMediaType() : int(OrvPlayerManager::NoMedia); }
    int state() const { return machine ? machine->currentState() : OrvStateMachine::NoState; }
    bool hasPlaylist() const { return playlistPlayer && playlistPlayer->hasPlaylist(); }

    OrvDataStorageItem currentMovie() const;
    QModelIndex currentMovieIndex() const;
    QModelIndex siblingOfCurrent(int offset) const;
    void playMovie(const QModelIndex &index);
    void registerNextEpisodePopupAtEndOfMovie(const OrvDataStorageItem &movie);

    void setupStateMachine();
    void enterState(int state);
    void setupAssetTypeButtons();
    void updateRewindAccess();
    void updateWindowMode();
    void rewind(int key);
    void resumeOrPause();
    void goToProgressFromVideoOnly();
    void showTitle(const QString &name);
    void showMovie(const QUrlQuery &query);
    void showSeason(const QUrlQuery &query);
    void showSubsAndPIDsNotification();

    VideoPlaybackModule *q;
    VideoPlaybackModule::Parts parts;
    QPointer<OrvSDPVodModule> vodModule;
    QPointer<OrvZuPlayerFacade> playerFacade;
    DolbyLabelController *dolbyLabel = nullptr;
    Vod::PlaylistPlayer *playlistPlayer;
    Vod::Presentation::PlaybackService *playbackService;
    OrvZuVideoPlaybackWindow *window = nullptr;
    OrvStandardItemModel *titleModel = nullptr;
    VodModel *episodeModel = nullptr;
    OrvStateMachine *machine = nullptr;
    QList<int> seasonsWithoutNotice;
    bool rewindAllowed = false;
    OrvZuMovieActionController *actionController = nullptr;
    bool subtitleNoticePending = false;
    OrvPlaybackTimer *subtitleNoticeTimer = nullptr;
    bool subscribed = false;
    // The buttons of formats without a standard one; the box owns none.
    std::vector<std::unique_ptr<OrvButton>> ownButtons;
    QList<QMetaObject::Connection> rewindConnections;
};

void VideoPlaybackModulePrivate::init()
{
    titleModel = new OrvStandardItemModel(q);
    episodeModel = new VodModel(q);
    episodeModel->setManualReload(true);
    episodeModel->setScreenshotPath(moviePromoImagePrefix());
    machine = new OrvStateMachine(q);
    actionController = new OrvZuMovieActionController(q);
    if (vodModule)
        QObject::connect(vodModule.data(), &OrvSDPVodModule::changeEvent, q, &VideoPlaybackModule::onVodModuleEvent);
    OrvPlaybackTimerSource *timers =
        parts.windowSources.timers ? parts.windowSources.timers : OrvPlaybackTimerSource::qtTimers();
    subtitleNoticeTimer = timers->createTimer(q);
    subtitleNoticeTimer->setObjectName(QStringLiteral("SubtitlesNoticeTimer"));
    subtitleNoticeTimer->setSingleShot(true);
    subtitleNoticeTimer->setInterval(VideoPlaybackModule::SubtitlesNoticeDelayMs);
    QObject::connect(subtitleNoticeTimer, &OrvPlaybackTimer::timeout, q, &VideoPlaybackModule::onSubsAndPidsNotificationTimer);
}

void VideoPlaybackModulePrivate::handleDomainEvent(vesk::DomainEvent *event)
{
    if (event && event->classId() == VodModuleEventClass && event->type() == PurchaseMadeEvent)
        setupAssetTypeButtons();
}

OrvDataStorageItem VideoPlaybackModulePrivate::currentMovie() const
{
    if (!manager() || !isVodMedia(manager()->currentMediaType()))
        return OrvDataStorageItem();
    return manager()->currentItem();
}

QModelIndex VideoPlaybackModulePrivate::currentMovieIndex() const
{
    const OrvDataStorageItem movie = currentMovie();
    if (movie.isEmpty())
        return QModelIndex();
    return firstMatch(episodeModel, MovieIdRole, OrvSdpMovieHelper::id(movie), Qt::MatchExactly);
}

QModelIndex VideoPlaybackModulePrivate::siblingOfCurrent(int offset) const
{
    const QModelIndex current = currentMovieIndex();
    return current.isValid() ? current.sibling(current.row() + offset, current.column()) : QModelIndex();
}

void VideoPlaybackModulePrivate::playMovie(const QModelIndex &index)
{
    if (index.isValid() && playbackService)
        playbackService->playIfAvailableOrOfferToPurchase(episodeModel->itemForIndex(index));
}

// A movie without a duration, or one too short to have the last seconds,
// would reach the mark at once: it gets no offer.
void VideoPlaybackModulePrivate::registerNextEpisodePopupAtEndOfMovie(const OrvDataStorageItem &movie)
{
    const int duration = OrvSdpMovieHelper::duration(movie);
    if (!manager() || duration <= VideoPlaybackModule::NextEpisodeOfferSeconds)
        return;
    manager()->markPosition(duration - VideoPlaybackModule::NextEpisodeOfferSeconds,
                            OrvCallback(q, QByteArrayLiteral("showNextEpisodePopup")));
}

void VideoPlaybackModulePrivate::setupStateMachine()
{
    for (const Transition &transition : s_transitions) {
        if (transition.to == OrvStateMachine::PreviousState)
            machine->addTransitionToPreviousState(transition.from, transition.input);
        else
            machine->addTransition(transition.from, transition.input, transition.to);
    }
    window->installEventFilter(machine);
    QObject::connect(machine, &OrvStateMachine::stateChanged, q, &VideoPlaybackModule::switchToState);
}

void VideoPlaybackModulePrivate::enterState(int state)
{
    switch (state) {
    case VideoPlaybackModule::VideoOnly:
        window->setMode(OrvZuVideoPlaybackWindow::Mode_Hidden);
        break;
    case VideoPlaybackModule::PlayerPanel:
        updateRewindAccess();
        updateWindowMode();
        break;
    case VideoPlaybackModule::Progress:
        updateRewindAccess();
        window->setMode(OrvZuVideoPlaybackWindow::Mode_PlayerNoButtons);
        break;
    case VideoPlaybackModule::Information: {
        if (dolbyLabel)
            dolbyLabel->forceHideIfItNeed();
        const int type = mediaType();
        if (isVodMedia(type)) {
            const QModelIndex current = currentMovieIndex();
            if (currentMovie().contains("bundles") || hasPlaylist()) {
                window->setEpisodeCurrentIndex(current);
                window->setMode(OrvZuVideoPlaybackWindow::Mode_EpisodeInfo);
            } else {
                actionController->setCurrentIndex(current);
                window->setMode(OrvZuVideoPlaybackWindow::Mode_VodInfo);
            }
        } else if (type == OrvPlayerManager::MediaFile || type == OrvPlayerManager::Karaoke) {
            window->setMode(OrvZuVideoPlaybackWindow::Mode_LocalFileInfo);
        }
        break;
    }
    case VideoPlaybackModule::Leaving: {
        const int type = mediaType();
        if (isVodMedia(type) || type == OrvPlayerManager::MediaFile) {
            if (manager())
                manager()->stop();
            // The stop may already have closed the screen (the shell returns
            // to live TV when a film stops): whatever is shown now keeps its
            // focus, and nothing is left to exit.
            if (q->state() != OrvApplicationModule::Active)
                break;
            window->setMode(OrvZuVideoPlaybackWindow::Mode_Hidden);
        }
        q->emitExit();
        break;
    }
    default:
        break;
    }
}

void VideoPlaybackModulePrivate::setupAssetTypeButtons()
{
    if (!window)
        return;
    const QVector<Sdp::Vod::AssetTypePtr> types =
        playbackService ? playbackService->assetTypesOfPlayingAsset() : QVector<Sdp::Vod::AssetTypePtr>();
    RadioButtonBox *box = window->assetTypeButtonBox();
    box->clearButtons();
    ownButtons.clear();
    const Sdp::Vod::Asset playing = playerFacade ? playerFacade->lastPlayingAsset() : Sdp::Vod::Asset();
    for (int i = 0; i < types.size(); ++i) {
        const Sdp::Vod::AssetTypePtr &type = types.at(i);
        // The bar is narrow: its buttons read the format's short name, not
        // the shared standard buttons' captions, which the movie card
        // lengthens ("Watch in 3D"); a format without a button of its own
        // holds its place under the type's name.
        const int button = standardButtonForFormat(type->format());
        const QString caption = button < 0 ? type->AssetType_name : QString::fromLatin1(type->AssetType_format);
        ownButtons.push_back(std::make_unique<OrvButton>(button, caption));
        box->addButton(ownButtons.back().get(), type->externalId());
        if (playing.isValid() && playing.type() && playing.type()->externalId() == type->externalId())
            box->setSelectedIndex(i);
    }
    box->setVisible(types.size() > 1);
}

void VideoPlaybackModulePrivate::updateRewindAccess()
{
    rewindAllowed = true;
    if (manager() && manager()->isVodOrTrailer())
        rewindAllowed = playbackService && playbackService->canRewindPlayingAsset();
}

void VideoPlaybackModulePrivate::updateWindowMode()
{
    window->setMode(rewindAllowed ? OrvZuVideoPlaybackWindow::Mode_Player : OrvZuVideoPlaybackWindow::Mode_PlayerNoRewind);
}

void VideoPlaybackModulePrivate::rewind(int key)
{
    if (!rewindAllowed || !manager())
        return;
    const bool progress = state() == VideoPlaybackModule::Progress;
    if (key == KeyRight && progress)
        manager()->forward(OrvPlayerManager::RewindMode(1));
    else if (key == KeyLeft && progress)
        manager()->backward(OrvPlayerManager::RewindMode(1));
    else if (key == KeyFastForward)
        manager()->forward(OrvPlayerManager::RewindMode(0));
    else if (key == KeyFastBackward)
        manager()->backward(OrvPlayerManager::RewindMode(0));
}

void VideoPlaybackModulePrivate::goToProgressFromVideoOnly()
{
    if (state() == VideoPlaybackModule::VideoOnly)
        machine->setCurrentState(VideoPlaybackModule::Progress);
}

void VideoPlaybackModulePrivate::resumeOrPause()
{
    goToProgressFromVideoOnly();
    if (manager())
        manager()->resumeOrPause();
}

void VideoPlaybackModulePrivate::showTitle(const QString &name)
{
    titleModel->clear();
    titleModel->addItemWithSignal(OrvStandardItem(name));
    window->setContentIndex(titleModel->index(0, 0));
}

void VideoPlaybackModulePrivate::showMovie(const QUrlQuery &query)
{
    Orv::MovieFilter filter = episodeModel->filter();
    const int id = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded).toInt();
    const OrvDataStorageItem movie = vodModule && id > 0 ? vodModule->movie(OrvId(qint64(id))) : OrvDataStorageItem();
    episodeModel->clearContentItems();
    if (movie.contains("bundles")) {
        filter.nextEpisode = 0;
        episodeModel->setFilter(filter);
        episodeModel->setContentIds(QList<int>());
        episodeModel->setFilterType(5);
        episodeModel->setParentContentId(QString::number(vodModule->serialIdForEpisode(movie)));
        episodeModel->updateData();
        window->setNextPreviousPlayerButtonsVisible(true);
        if (q->hasNextEpisode())
            registerNextEpisodePopupAtEndOfMovie(movie);
    } else if (!hasPlaylist()) {
        filter.nextEpisode = 2;
        episodeModel->setFilter(filter);
        episodeModel->setFilterType(0);
        // An unknown movie has id 0, which lists nothing.
        episodeModel->setContentIds(QList<int>{OrvSdpMovieHelper::id(movie)});
        episodeModel->updateData();
        window->setContentIndex(episodeModel->index(0, 0));
    } else {
        episodeModel->setContentIds(QList<int>());
        episodeModel->setContentItems(playlistPlayer->playlist());
        episodeModel->updateData();
        window->setNextPreviousPlayerButtonsVisible(true);
        if (playlistPlayer->hasNext())
            registerNextEpisodePopupAtEndOfMovie(movie);
    }
    setupAssetTypeButtons();
    subtitleNoticePending = OrvSdpMovieHelper::isNotifySubRequired(movie);
}

void VideoPlaybackModulePrivate::showSeason(const QUrlQuery &query)
{
    const int id = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded).toInt();
    Sdp::SeasonStorage *seasons = vodModule ? vodModule->seasonStorage() : nullptr;
    const Sdp::Season season = seasons && id > 0 ? seasons->seasonById(id) : Sdp::Season();
    QList<OrvDataStorageItem> items;
    if (season.isValid())
        items << season.record();
    episodeModel->setContentIds(QList<int>());
    episodeModel->setContentItems(items);
    episodeModel->updateData();
    window->setContentIndex(episodeModel->index(0, 0));
    setupAssetTypeButtons();
}

void VideoPlaybackModulePrivate::showSubsAndPIDsNotification()
{
    const OrvDataStorageItem movie = currentMovie();
    const int seasonId = OrvSdpMovieHelper::seasonId(movie);
    if (seasonsWithoutNotice.contains(seasonId)) {
        OrvLogMessage(OrvLog::Info, OrvLog::Vod)
            << "VIDEO_PLAYBACK_MODULE:" << "Don't show subs and pids notification for movie with ID"
            << OrvSdpMovieHelper::id(movie) << "in season with ID" << seasonId;
        return;
    }
    const bool audio = manager() && manager()->hasAudioPIDs();
    const bool subtitles = manager() && manager()->hasSubtitles();
    const char *function = "void Zu::VideoPlaybackModulePrivate::showSubsAndPIDsNotification()";
    const char *text = nullptr;
    if (audio && subtitles) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Vod) << function << "subtitles and audio pids found";
        text = "MESSAGE_SUBTITLES_AND_AUDIOPIDS_AVAILABLE";
    } else if (audio) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Vod) << function << "audio pids found";
        text = "MESSAGE__AUDIOPIDS_AVAILABLE";
    } else if (subtitles) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Vod) << function << "subtitles found";
        text = "MESSAGE_SUBTITLES_AVAILABLE";
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Vod) << function << "no subtitles or audio pids found";
        return;
    }
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    OrvNotificationPtr notice(new OrvNotification(QCoreApplication::translate("QObject", "DEAR_CLIENT_HEADER"),
                                                  QCoreApplication::translate("QObject", text),
                                                  OrvNotification::Highest));
    if (seasonId >= 0)
        notice->addActionWithData(QCoreApplication::translate("QObject", "DONT_SHOW_AGAIN"), q,
                                  QByteArrayLiteral("hideSubsNotificationForSeason"), seasonId, false);
    notice->addAction(QCoreApplication::translate("QObject", "OK"), QString(), true);
    engine->addNotification(notice);
}

VideoPlaybackModule::Parts VideoPlaybackModule::programParts()
{
    Parts parts;
    ApplicationContext *context = appContext();
    parts.base = BasePlaybackModule::partsFromContext(context, nullptr);
    if (context) {
        parts.vodModule = context->vodModule();
        parts.playerFacade = context->playerFacade();
    }
    if (const ApplicationServices *services = ApplicationServices::instance())
        parts.playbackService = services->vodPlaybackService();
    parts.windowSources.manager = parts.base.playerManager;
    return parts;
}

VideoPlaybackModule::VideoPlaybackModule(Vod::PlaylistPlayer *playlistPlayer, QObject *parent)
    : VideoPlaybackModule(playlistPlayer, programParts(), parent)
{ }

VideoPlaybackModule::VideoPlaybackModule(Vod::PlaylistPlayer *playlistPlayer, const Parts &parts, QObject *parent)
    : BasePlaybackModule(parts.base, parent)
    , d(std::make_unique<VideoPlaybackModulePrivate>(this, playlistPlayer, parts))
{
    d->init();
    setBusyIndicatorId(PlaybackBusyIndicatorId);
    if (!VideoPlaybackModuleAccess::instance())
        VideoPlaybackModuleAccess::setInstance(this);
}

VideoPlaybackModule::~VideoPlaybackModule()
{
    // Destroyed while active (at exit) it would stay on the bus.
    vesk::DomainEventBus::instance()->unsubscribe(d.get());
    if (VideoPlaybackModuleAccess::instance() == this)
        VideoPlaybackModuleAccess::setInstance(nullptr);
}

bool VideoPlaybackModule::hasNextEpisode() const
{
    return d->siblingOfCurrent(1).isValid();
}

void VideoPlaybackModule::playNextEpisode()
{
    d->playMovie(d->siblingOfCurrent(1));
}

void VideoPlaybackModule::playPrevEpisode()
{
    d->playMovie(d->siblingOfCurrent(-1));
}

OrvZuVideoPlaybackWindow *VideoPlaybackModule::window() const
{
    return d->window;
}

VodModel *VideoPlaybackModule::episodeModel() const
{
    return d->episodeModel;
}

OrvStateMachine *VideoPlaybackModule::stateMachine() const
{
    return d->machine;
}

int VideoPlaybackModule::screenState() const
{
    return d->state();
}

bool VideoPlaybackModule::rewindAllowed() const
{
    return d->rewindAllowed;
}

QList<int> VideoPlaybackModule::seasonsWithoutSubtitlesNotice() const
{
    return d->seasonsWithoutNotice;
}

void VideoPlaybackModule::onInitView(QWidget *parent)
{
    d->window = new OrvZuVideoPlaybackWindow(d->playbackService, parent, d->parts.windowSources);
    d->window->setEpisodeModel(d->episodeModel);
    d->window->setEpisodePresentationModel(d->actionController->presentationModel());
    d->setupStateMachine();
    // After the state machine, so the screen sees the keys first.
    d->window->installEventFilter(this);
    setView(d->window);
    if (OrvPlayer *player = OrvPlayer::player())
        d->dolbyLabel = new DolbyLabelController(player, d->window);
    d->actionController->setModel(d->episodeModel);

    connect(d->window, &OrvZuVideoPlaybackWindow::currentEpisodeChanged, d->actionController,
            &OrvZuMovieActionController::setCurrentIndex);
    connect(d->window, &OrvZuVideoPlaybackWindow::buttonPressed, d->actionController,
            &OrvZuMovieActionController::processAction);
    connect(d->window, &OrvZuVideoPlaybackWindow::selectedAssetTypeButtonChanged, this,
            &VideoPlaybackModule::onSelectedAssetTypeButtonChanged);
    connect(d->window, &OrvZuVideoPlaybackWindow::playerButtonPressed, this, &VideoPlaybackModule::playerButtonPressEvent);
    connect(d->episodeModel, &VodModel::dataFieldChanged, d->window,
            &OrvZuVideoPlaybackWindow::setContentFieldData);
    connect(d->window, &OrvZuVideoPlaybackWindow::requestAction, this, &OrvApplicationModule::requestAction);
}

void VideoPlaybackModule::onActivate()
{
    BasePlaybackModule::onActivate();
    if (!d->subscribed) {
        vesk::DomainEventBus::instance()->subscribe(VodModuleEventClass, d.get());
        d->subscribed = true;
    }
    d->window->setSubtitleProcessingEnabled(true);
    d->machine->setCurrentState(VideoOnly);
    if (d->dolbyLabel)
        d->dolbyLabel->onActivate();
    if (OrvPlayerManager *manager = d->manager()) {
        d->rewindConnections << connect(manager, &OrvPlayerManager::stepRewindStarted, this,
                                        &VideoPlaybackModule::onStepRewindStarted);
        d->rewindConnections << connect(manager, &OrvPlayerManager::stepRewindFinished, this,
                                        &VideoPlaybackModule::onStepRewindFinished);
    }
}

void VideoPlaybackModule::onDeactivate()
{
    BasePlaybackModule::onDeactivate();
    vesk::DomainEventBus::instance()->unsubscribe(d.get());
    d->subscribed = false;
    d->window->hidePlayerSettings();
    if (d->dolbyLabel)
        d->dolbyLabel->onDeactivate();
    d->machine->setCurrentState(OrvStateMachine::NoState);
    for (const QMetaObject::Connection &connection : std::as_const(d->rewindConnections))
        disconnect(connection);
    d->rewindConnections.clear();
    d->subtitleNoticeTimer->stop();
    d->window->setSubtitleProcessingEnabled(false);
}

bool VideoPlaybackModule::onInstructionReceived(const QString &instructions)
{
    if (!d->window)
        return true;
    const QUrl url(instructions);
    const QString path = url.path();
    const QUrlQuery query(url);
    d->window->assetTypeButtonBox()->clearButtons();
    d->window->setNextPreviousPlayerButtonsVisible(false);
    d->window->setPlayerTooltipMode(path == QLatin1String("file"));

    if (path == QLatin1String("karaoke") || path == QLatin1String("file") || path == QLatin1String("radio")) {
        d->showTitle(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded));
        if (path == QLatin1String("radio"))
            d->window->setRadioStationLogo(query.queryItemValue(QStringLiteral("logo"), QUrl::FullyDecoded));
    } else if (path == QLatin1String("movie")) {
        d->showMovie(query);
    } else if (path == QLatin1String("season")) {
        d->showSeason(query);
    }
    return true;
}

bool VideoPlaybackModule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return BasePlaybackModule::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    OrvPlayerManager *manager = d->manager();
    const int type = d->mediaType();
    switch (key) {
    case KeyStop:
        if (manager)
            manager->stop();
        return true;
    case KeyPlayPause:
        d->resumeOrPause();
        return true;
    case KeyPlay:
        if (manager)
            manager->resume();
        return true;
    case KeyPause:
        d->goToProgressFromVideoOnly();
        if (manager)
            manager->pause();
        return true;
    case KeyOk:
        // Karaoke and radio leave OK to the window.
        if (type == OrvPlayerManager::Karaoke || type == OrvPlayerManager::Radio)
            return BasePlaybackModule::eventFilter(watched, event);
        d->resumeOrPause();
        return true;
    case KeyLeft:
    case KeyRight:
    case KeyFastBackward:
    case KeyFastForward:
        if (type != OrvPlayerManager::Radio) {
            d->goToProgressFromVideoOnly();
            d->rewind(key);
        }
        return true;
    default:
        return d->machine->processKey(inputForController(d->state(), key));
    }
}

int VideoPlaybackModule::inputForController(int state, int key)
{
    if (key == KeyBack || key == KeyHome)
        return BackInput;
    if (key == KeyDown && state == VideoOnly && d->mediaType() == OrvPlayerManager::Radio)
        return RadioDownInput;
    return key;
}

void VideoPlaybackModule::onUserActivityIdle()
{
    const int state = d->state();
    OrvPlayerManager *manager = d->manager();
    if ((state == PlayerPanel || state == Progress) && manager && (manager->inRewind() || manager->isPaused()))
        return;
    if (d->window && d->window->isSettingsShowing())
        return;
    d->machine->processKey(IdleInput);
}

void VideoPlaybackModule::onPlayerStateChanged(int state)
{
    BasePlaybackModule::onPlayerStateChanged(state);
    if (state != OrvPlayerManager::Playing)
        return;
    if (d->state() == Progress)
        d->machine->setCurrentState(VideoOnly);
    if (d->subtitleNoticePending) {
        d->subtitleNoticePending = false;
        d->subtitleNoticeTimer->start();
    }
}

bool VideoPlaybackModule::playerRequiresHourglass(int state) const
{
    return state == OrvPlayerManager::Starting || state == OrvPlayerManager::NoData;
}

QList<QPair<int, QString>> VideoPlaybackModule::tooltip() const
{
    if (d->state() != VideoOnly || d->mediaType() == OrvPlayerManager::Radio)
        return OrvApplicationModule::tooltip();
    return {
        {KeyBack, QCoreApplication::translate("QObject", "TOOLTIP_BACK")},
        {KeyOk, tr("TOOLTIP_PLAY_PAUSE")},
        {KeyUp, tr("TOOLTIP_INFO")},
        {KeyDown, tr("TOOLTIP_PLAYER")},
    };
}

void VideoPlaybackModule::showNextEpisodePopup()
{
    const QModelIndex next = d->siblingOfCurrent(1);
    if (next.isValid() && d->window)
        d->window->showEpisodePopup(next);
}

void VideoPlaybackModule::hideSubsNotificationForSeason(const QVariant &seasonId)
{
    d->seasonsWithoutNotice << seasonId.toInt();
}

void VideoPlaybackModule::switchToState(int state)
{
    if (d->window)
        d->enterState(state);
}

void VideoPlaybackModule::playerButtonPressEvent(int button)
{
    OrvPlayerManager *manager = d->manager();
    switch (button) {
    case 0:
        if (manager)
            manager->resume();
        break;
    case 1:
        if (manager)
            manager->stop();
        break;
    case 2:
        if (manager)
            manager->pause();
        break;
    case 4:
        d->window->showPlayerSettings();
        break;
    case 5:
        if (d->hasPlaylist())
            d->playlistPlayer->playNext();
        else
            playNextEpisode();
        break;
    case 6:
        if (d->hasPlaylist())
            d->playlistPlayer->playPrevious();
        else
            playPrevEpisode();
        break;
    case 7:
        if (manager)
            manager->forward(OrvPlayerManager::RewindMode(0));
        break;
    case 8:
        if (manager)
            manager->backward(OrvPlayerManager::RewindMode(0));
        break;
    default:
        break;
    }
}

void VideoPlaybackModule::onSelectedAssetTypeButtonChanged(int index, const QVariant &data)
{
    Q_UNUSED(index)
    if (d->playbackService)
        d->playbackService->switchFormatOfPlayingAssetTo(data.toInt());
}

void VideoPlaybackModule::onVodModuleEvent(const OrvSDPModuleEvent &event)
{
    if (event.type() != PurchaseMadeEvent || d->state() != PlayerPanel)
        return;
    d->updateRewindAccess();
    d->updateWindowMode();
}

void VideoPlaybackModule::onStepRewindStarted()
{
    OrvPlayerManager *manager = d->manager();
    if (!manager || manager->currentMediaType() != OrvPlayerManager::MediaFile)
        return;
    const int key = manager->rewindDirection() == OrvPlayerManager::Forward ? KeyFastForward : KeyFastBackward;
    if (OrvUiShell *shell = OrvUiShell::instance())
        shell->showKeyHintToolTip({{key, tr("TOOLTIP_HOLD_REWIND")}}, false);
}

void VideoPlaybackModule::onStepRewindFinished()
{
    if (OrvUiShell *shell = OrvUiShell::instance())
        shell->showKeyHintToolTip({}, false);
}

void VideoPlaybackModule::onSubsAndPidsNotificationTimer()
{
    d->showSubsAndPIDsNotification();
}

} // namespace Zu

#include "moc_videoplaybackmodule.cpp"
