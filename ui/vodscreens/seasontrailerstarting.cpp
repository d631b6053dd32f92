#include "vodscreens/seasontrailerstarting.h"

#include "app/core/applicationcontrollerinterface.h"
#include "operations/operationresultrelay_p.h"
#include "platform/typed/sdpvodasset.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/playbackservice.h"

namespace Zu {
namespace Vod {
namespace Presentation {

SeasonTrailerStarting::SeasonTrailerStarting(const Sdp::Season &season, float position, OrvSDPVodModule *module,
                                             PlaybackService *service, QObject *parent)
    : OperationBase(parent), m_season(season), m_position(position), m_module(module), m_service(service)
{
    setLogTag("VOD_PLAYBACK_SERVICE:");
}

SeasonTrailerStarting::~SeasonTrailerStarting() = default;

void SeasonTrailerStarting::run()
{
    Sdp::Vod::AssetCache *cache = m_module ? m_module->assetCache() : nullptr;
    if (!m_module || (cache && cache->hasAssets(m_season.id(), Sdp::Vod::AssetCache::SeasonAssets))) {
        startTrailer();
        return;
    }
    Orv::AsyncTaskResult *result = m_module->loadSeasonVideoInfo(m_season);
    if (!result) {
        startTrailer();
        return;
    }
    m_waiting = true;
    OperationResultRelay::listen(result, this, this);
    if (m_service)
        m_service->showBusyIndicatorFor(this);
}

void SeasonTrailerStarting::onReady(Orv::AsyncTaskResult *result)
{
    Q_UNUSED(result)
    if (!m_waiting)
        return;
    m_waiting = false;
    if (m_service)
        m_service->hideBusyIndicatorFor(this);
    if (isDisposed())
        return;
    startTrailer();
}

void SeasonTrailerStarting::startTrailer()
{
    PlaybackService *service = m_service.data();
    if (!service)
        return;
    Sdp::Vod::AssetCache *cache = m_module ? m_module->assetCache() : nullptr;
    const Sdp::Vod::AssetBundle *bundle =
        cache ? cache->assetBundleFor(m_season.id(), Sdp::Vod::AssetCache::SeasonAssets) : nullptr;
    const Sdp::Vod::Asset asset = bundle ? bundle->defaultTrailerAsset() : Sdp::Vod::Asset();
    if (ApplicationControllerInterface *controller = service->applicationController())
        controller->playSeasonTrailer(m_season, asset, m_position);
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_seasontrailerstarting.cpp"
