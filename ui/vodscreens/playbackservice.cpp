#include "vodscreens/playbackservice.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "commerce/analyticslogger.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/operationbase.h"
#include "operations/vodpurchasebase.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpseason.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/assetaccesschecker.h"
#include "vodscreens/moviestarting.h"
#include "vodscreens/purchaseservice.h"
#include "vodscreens/savedpositionforplaybackoffering.h"
#include "vodscreens/seasontrailerstarting.h"
#include "widgets/orvzuuidialogs.h"

namespace {

// The reason under which the starts show the busy indicator.
constexpr int StartBusyReason = 2;

const char PlayStartMovieIdKey[] = "movieId";
const char PlayStartDurationKey[] = "duration";

OrvLogMessage warning()
{
    OrvLogMessage message(OrvLog::Warning, OrvLog::Vod);
    message << "VOD_PLAYBACK_SERVICE:";
    return message;
}

} // namespace

namespace Zu {
namespace Vod {
namespace Presentation {

PlaybackService::PlaybackService(OrvZuPlayerFacade *playerFacade, OrvSDPVodModule *vodModule,
                                 OrvUserProfileEngine *profiles, Orv::MyDevicesGroup *devices,
                                 ApplicationControllerInterface *controller, PurchaseService *purchaseService,
                                 Sdp::PurchaseRecords *purchaseRecords)
    : m_playerFacade(playerFacade),
      m_vodModule(vodModule),
      m_assetCache(vodModule ? vodModule->assetCache() : nullptr),
      m_profiles(profiles),
      m_devices(devices),
      m_controller(controller),
      m_purchaseService(purchaseService),
      m_purchaseRecords(purchaseRecords)
{
}

PlaybackService::~PlaybackService()
{
    delete m_operation.data();
}

OrvSDPVodModule *PlaybackService::vodModule() const
{
    return m_vodModule;
}

OrvUserProfileEngine *PlaybackService::profileEngine() const
{
    return m_profiles;
}

Orv::MyDevicesGroup *PlaybackService::devicesGroup() const
{
    if (m_devices)
        return m_devices;
    // The program makes the services before the data modules that own the
    // group: ask for it at each use.
    ApplicationControllerInterface *controller = applicationController();
    DataModules *modules = controller ? controller->dataModules() : nullptr;
    return modules ? modules->myDevicesGroup() : nullptr;
}

ApplicationControllerInterface *PlaybackService::applicationController() const
{
    if (m_controller)
        return m_controller;
    ApplicationContext *context = appContext();
    return context ? context->appController() : nullptr;
}

void PlaybackService::playIfAvailableOrOfferToPurchase(const OrvDataStorageItem &movie)
{
    if (!m_vodModule)
        return;
    if (!m_vodModule->isMovieAvailableForView(movie) && !m_vodModule->isFreeMovie(movie)) {
        if (m_purchaseService)
            m_purchaseService->offerPurchaseOptions(movie);
        return;
    }
    if (!m_vodModule->isMoviePurchased(movie)) {
        const QList<Orv::PurchaseOption> options =
            m_purchaseService ? m_purchaseService->purchaseOptionsFor(movie) : QList<Orv::PurchaseOption>();
        const Orv::PurchaseOption option = Orv::PurchaseOptionsFinder::selectDefaultOptionFrom(options);
        if (!option.isValid() || !option.isFree()) {
            warning() << "purchase option is misleading. ask user for make decision";
            if (m_purchaseService)
                m_purchaseService->offerPurchaseOptions(movie);
            return;
        }
        if (!m_vodModule->purchaseMovieByOption(movie, option)) {
            warning() << "couldn't purchase movie. decline movie playing";
            if (!VodPurchaseBase::notifyIfPurchaseUnsettled(OrvSdpMovieHelper::id(movie), Sdp::ContentMovie))
                OrvZuUIDialogs::notifyErrorVodPurchase(option.type() == Orv::PurchaseOption::ByBonus);
            return;
        }
    }
    offerSavedPositionIfAnyAndPlay(movie, false);
}

void PlaybackService::offerSavedPositionIfAnyAndPlay(const OrvDataStorageItem &movie, bool use3d)
{
    const float saved = m_vodModule ? m_vodModule->offset(OrvId(qint64(OrvSdpMovieHelper::id(movie)))) : 0;
    if (saved > 0)
        offerSavedPositionToPlay(movie, use3d);
    else
        play(movie, use3d);
}

void PlaybackService::offerSavedPositionToPlay(const OrvDataStorageItem &movie, bool use3d)
{
    runOperation(new SavedPositionForPlaybackOffering(movie, this, m_profiles, devicesGroup(), use3d));
}

void PlaybackService::play(const OrvDataStorageItem &movie, bool use3d)
{
    if (use3d)
        play3dAsset(movie, 0);
    else
        playDefaultAsset(movie, 0);
}

void PlaybackService::play(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option)
{
    if (option.hasAssetType()) {
        const Sdp::Vod::Asset asset = contentAssetFor(OrvSdpMovieHelper::id(movie), option.assetType()->externalId());
        // The right is paid for: a bundle that left the cache (or lacks the
        // type) is loaded again by the ordinary start rather than refused.
        if (asset.isValid()) {
            if (ApplicationControllerInterface *controller = applicationController())
                controller->playMovie(movie, asset, 0);
            return;
        }
    }
    play(movie, false);
}

void PlaybackService::playFromSavedPosition(const OrvDataStorageItem &movie, bool use3d)
{
    const float saved = m_vodModule ? m_vodModule->offset(OrvId(qint64(OrvSdpMovieHelper::id(movie)))) : 0;
    if (use3d)
        play3dAsset(movie, saved);
    else
        playDefaultAsset(movie, saved);
}

void PlaybackService::playFromStartOrSeekToStart(const OrvDataStorageItem &movie, bool use3d)
{
    OrvPlayerManager *player = m_playerFacade ? m_playerFacade->player() : nullptr;
    const QString url = m_vodModule ? m_vodModule->movieUrl(movie) : QString();
    if (player && !url.isEmpty() && url == player->currentUrl() && player->state() == OrvPlayerManager::Playing) {
        player->setPosition(0);
        if (ApplicationControllerInterface *controller = applicationController())
            controller->switchToVideoPlaybackModule();
        return;
    }
    play(movie, use3d);
}

void PlaybackService::playDefaultAsset(const OrvDataStorageItem &movie, float position)
{
    recordPlayStart(movie);
    runOperation(new MovieStarting(movie, position, m_vodModule, this));
}

void PlaybackService::play3dAsset(const OrvDataStorageItem &movie, float position)
{
    recordPlayStart(movie);
    auto *starting = new MovieStarting(movie, position, m_vodModule, this);
    starting->setUse3dAsset(true);
    runOperation(starting);
}

void PlaybackService::playEvenIfNotPurchased(const OrvDataStorageItem &movie)
{
    recordPlayStart(movie);
    auto *starting = new MovieStarting(movie, 0, m_vodModule, this);
    starting->setUsePurchasedAsset(false);
    runOperation(starting);
}

void PlaybackService::playTrailerOf(const OrvDataStorageItem &movie)
{
    const int id = OrvSdpMovieHelper::id(movie);
    Sdp::Vod::AssetBundle *bundle = bundleFor(id);
    if (!bundle) {
        warning() << "Cant play trailer of movie ( ID =" << id << ") AssetBundle is not found";
        return;
    }
    playTrailerAsset(movie, bundle->defaultTrailerAsset(), 0);
}

void PlaybackService::playTrailerOf(const Sdp::Season &season)
{
    runOperation(new SeasonTrailerStarting(season, 0, m_vodModule, this));
}

void PlaybackService::playTrailerAsset(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position)
{
    const int id = OrvSdpMovieHelper::id(movie);
    if (m_playerFacade && m_playerFacade->playMovieTrailer(movie, asset, position)) {
        if (ApplicationControllerInterface *controller = applicationController())
            controller->switchToVideoPlaybackModule(id);
    }
    // Interest in what is coming counts even when the trailer failed.
    if (movie.value("skoro").toBool())
        Analytics::Logger::logTrailerOfExpectedContentStarted(id);
}

void PlaybackService::startPreview(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option,
                                   const OrvCallback &callback)
{
    const int id = OrvSdpMovieHelper::id(movie);
    Sdp::Vod::AssetBundle *bundle = bundleFor(id);
    if (!bundle) {
        warning() << "Cant play movie ( ID =" << id << ") AssetBundle is not found";
        return;
    }
    const Sdp::Vod::Asset asset = option.hasAssetType()
                                      ? bundle->contentAssetOfType(option.assetType()->externalId())
                                      : bundle->defaultContentAsset();
    if (ApplicationControllerInterface *controller = applicationController())
        controller->startMoviePreview(movie, asset, option.isFree(), callback);
}

void PlaybackService::switchFormatOfPlayingAssetTo(int assetTypeExternalId)
{
    if (!m_playerFacade)
        return;
    if (m_playerFacade->lastPlayingAsset().type()->externalId() == assetTypeExternalId)
        return;
    if (m_playerFacade->isPlayingSeasonTrailer())
        switchFormatOfPlayingSeasonTrailerTo(assetTypeExternalId);
    else
        switchFormatOfPlayingMovieTo(assetTypeExternalId);
}

void PlaybackService::switchFormatOfPlayingMovieTo(int assetTypeExternalId)
{
    const OrvDataStorageItem movie = playingItem();
    const int id = OrvSdpMovieHelper::id(movie);
    Sdp::Vod::AssetBundle *bundle = bundleFor(id);
    if (!bundle) {
        warning() << "Cant switch format of movie ( ID =" << id << ") AssetBundle is not found";
        return;
    }
    const float position = playerPosition();
    if (playingMediaType() == OrvPlayerManager::Trailer) {
        playTrailerAsset(movie, bundle->trailerAssetOfType(assetTypeExternalId), position);
        return;
    }
    if (ApplicationControllerInterface *controller = applicationController())
        controller->playMovie(movie, bundle->contentAssetOfType(assetTypeExternalId), position);
}

void PlaybackService::switchFormatOfPlayingSeasonTrailerTo(int assetTypeExternalId)
{
    const Sdp::Season season(playingItem());
    Sdp::Vod::AssetBundle *bundle = seasonBundleFor(season.id());
    if (!bundle)
        return;
    if (ApplicationControllerInterface *controller = applicationController())
        controller->playSeasonTrailer(season, bundle->trailerAssetOfType(assetTypeExternalId), playerPosition());
}

QVector<Sdp::Vod::AssetTypePtr> PlaybackService::assetTypesOfPlayingAsset() const
{
    if (m_playerFacade && m_playerFacade->isPlayingSeasonTrailer())
        return assetTypesOfPlayingSeasonTrailer();
    return assetTypesOfPlayingMovie();
}

QVector<Sdp::Vod::AssetTypePtr> PlaybackService::assetTypesOfPlayingMovie() const
{
    const OrvDataStorageItem movie = playingItem();
    const Sdp::Vod::AssetBundle *bundle = bundleFor(OrvSdpMovieHelper::id(movie));
    if (!bundle)
        return {};
    if (playingMediaType() == OrvPlayerManager::Trailer)
        return bundle->typesOfTrailerAssets();
    return Domain::AssetAccessChecker(movie, m_purchaseRecords, m_vodModule).assetTypesForView(bundle);
}

QVector<Sdp::Vod::AssetTypePtr> PlaybackService::assetTypesOfPlayingSeasonTrailer() const
{
    const Sdp::Vod::AssetBundle *bundle = seasonBundleFor(Sdp::Season::id(playingItem()));
    return bundle ? bundle->typesOfTrailerAssets() : QVector<Sdp::Vod::AssetTypePtr>();
}

bool PlaybackService::canRewindPlayingAsset() const
{
    if (playingMediaType() == OrvPlayerManager::Trailer)
        return true;
    if (!m_playerFacade || !m_playerFacade->lastPlayingAsset().isValid())
        return false;
    return Domain::AssetAccessChecker(playingItem(), m_purchaseRecords, m_vodModule)
        .canRewindAsset(m_playerFacade->lastPlayingAsset());
}

Sdp::Vod::Asset PlaybackService::defaultAsset(const OrvDataStorageItem &movie) const
{
    const Sdp::Vod::AssetBundle *bundle = bundleFor(OrvSdpMovieHelper::id(movie));
    return bundle ? bundle->defaultContentAsset() : Sdp::Vod::Asset();
}

Sdp::Vod::Asset PlaybackService::defaultPurchasedAsset(const OrvDataStorageItem &movie) const
{
    const Sdp::Vod::AssetBundle *bundle = bundleFor(OrvSdpMovieHelper::id(movie));
    if (!bundle)
        return Sdp::Vod::Asset();
    return Domain::AssetAccessChecker(movie, m_purchaseRecords, m_vodModule).defaultAssetForView(bundle);
}

Sdp::Vod::Asset PlaybackService::assetFor3d(const OrvDataStorageItem &movie) const
{
    const Sdp::Vod::AssetBundle *bundle = bundleFor(OrvSdpMovieHelper::id(movie));
    if (!bundle)
        return Sdp::Vod::Asset();
    return Domain::AssetAccessChecker(movie, m_purchaseRecords, m_vodModule).asset3dForView(bundle);
}

Sdp::Vod::Asset PlaybackService::contentAssetFor(int movieId, int assetTypeExternalId) const
{
    const Sdp::Vod::AssetBundle *bundle = bundleFor(movieId);
    return bundle ? bundle->contentAssetOfType(assetTypeExternalId) : Sdp::Vod::Asset();
}

void PlaybackService::runOperation(OperationBase *operation)
{
    if (OperationBase *previous = m_operation.data()) {
        disconnect(previous, &OperationBase::success, this, &PlaybackService::emitNotifyPlayStarted);
        if (m_busyOwner == previous)
            hideBusyIndicatorFor(previous);
        // Deleted later: the offering's own action may be what runs this.
        previous->dispose();
    }
    m_operation = operation;
    if (!operation)
        return;
    connect(operation, &OperationBase::success, this, &PlaybackService::emitNotifyPlayStarted, Qt::DirectConnection);
    operation->run();
}

void PlaybackService::emitNotifyPlayStarted()
{
    const int movieId = m_pendingPlayStart.take(QLatin1String(PlayStartMovieIdKey)).toInt();
    const int duration = m_pendingPlayStart.take(QLatin1String(PlayStartDurationKey)).toInt();
    Q_EMIT notifyPlayStarted(movieId, duration);
}

void PlaybackService::showBusyIndicatorFor(OperationBase *operation)
{
    m_busyOwner = operation;
    if (ApplicationControllerInterface *controller = applicationController())
        controller->showBusyIndicator(StartBusyReason);
}

void PlaybackService::hideBusyIndicatorFor(OperationBase *operation)
{
    if (!operation || m_busyOwner != operation)
        return;
    m_busyOwner = nullptr;
    if (ApplicationControllerInterface *controller = applicationController())
        controller->hideBusyIndicator(StartBusyReason);
}

void PlaybackService::recordPlayStart(const OrvDataStorageItem &movie)
{
    m_pendingPlayStart.insert(QLatin1String(PlayStartMovieIdKey), OrvSdpMovieHelper::id(movie));
    m_pendingPlayStart.insert(QLatin1String(PlayStartDurationKey), OrvSdpMovieHelper::duration(movie));
}

Sdp::Vod::AssetBundle *PlaybackService::bundleFor(int movieId) const
{
    // The cache belongs to the module: gone with it.
    return m_vodModule && m_assetCache ? m_assetCache->assetBundleFor(movieId) : nullptr;
}

Sdp::Vod::AssetBundle *PlaybackService::seasonBundleFor(int seasonId) const
{
    return m_vodModule && m_assetCache ? m_assetCache->assetBundleFor(seasonId, Sdp::Vod::AssetCache::SeasonAssets)
                                       : nullptr;
}

OrvDataStorageItem PlaybackService::playingItem() const
{
    const OrvPlayerManager *player = m_playerFacade ? m_playerFacade->player() : nullptr;
    return player ? player->currentItem() : OrvDataStorageItem();
}

int PlaybackService::playingMediaType() const
{
    const OrvPlayerManager *player = m_playerFacade ? m_playerFacade->player() : nullptr;
    return player ? player->currentMediaType() : -1;
}

float PlaybackService::playerPosition() const
{
    const OrvPlayerManager *player = m_playerFacade ? m_playerFacade->player() : nullptr;
    return player ? player->position() : 0;
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_playbackservice.cpp"
