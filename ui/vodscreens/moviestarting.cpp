#include "vodscreens/moviestarting.h"

#include "app/core/applicationcontrollerinterface.h"
#include "app/core/notificationscollectionaccess.h"
#include "core/orvlogmessage.h"
#include "platform/typed/sdpvodasset.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/playbackservice.h"

namespace Zu {
namespace Vod {
namespace Presentation {

MovieStarting::MovieStarting(const OrvDataStorageItem &movie, float position, OrvSDPVodModule *module,
                             PlaybackService *service, QObject *parent)
    : StartAfterLoad(service, parent), m_movie(movie), m_position(position), m_module(module)
{
}

MovieStarting::~MovieStarting() = default;

void MovieStarting::setUsePurchasedAsset(bool use)
{
    m_usePurchasedAsset = use;
}

void MovieStarting::setUse3dAsset(bool use)
{
    m_use3dAsset = use;
}

void MovieStarting::run()
{
    const int id = OrvSdpMovieHelper::id(m_movie);
    Sdp::Vod::AssetCache *cache = m_module ? m_module->assetCache() : nullptr;
    Orv::AsyncTaskResult *assets = nullptr;
    Orv::AsyncTaskResult *servers = nullptr;
    if (cache && !cache->hasAssets(id))
        assets = cache->load(id);
    if (m_module && !m_module->hasVideoServersForMovie(m_movie))
        servers = m_module->loadVideoServersForMovie(m_movie);
    // The loads are queued: the later one finishes last.
    startAfter(Orv::lastResultInQueue(assets, servers));
}

void MovieStarting::start()
{
    PlaybackService *service = this->service();
    if (!service)
        return;
    Sdp::Vod::Asset asset;
    if (m_use3dAsset)
        asset = service->assetFor3d(m_movie);
    else if (m_usePurchasedAsset)
        asset = service->defaultPurchasedAsset(m_movie);
    else
        asset = service->defaultAsset(m_movie);
    if (!asset.isValid()) {
        // A failed load (or a movie without a playable copy) is told, never
        // handed on as an empty play request.
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod)
            << "VOD_PLAYBACK_SERVICE:" << "no asset to play for movie" << OrvSdpMovieHelper::id(m_movie);
        if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
            notices->notifyMovieNotAvailable();
        return;
    }
    Q_EMIT success();
    if (ApplicationControllerInterface *controller = service->applicationController())
        controller->playMovie(m_movie, asset, m_position);
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_moviestarting.cpp"
