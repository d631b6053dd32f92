#include "vodscreens/seasontrailerstarting.h"

#include "app/core/applicationcontrollerinterface.h"
#include "platform/typed/sdpvodasset.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/playbackservice.h"

namespace Zu {
namespace Vod {
namespace Presentation {

SeasonTrailerStarting::SeasonTrailerStarting(const Sdp::Season &season, float position, OrvSDPVodModule *module,
                                             PlaybackService *service, QObject *parent)
    : StartAfterLoad(service, parent), m_season(season), m_position(position), m_module(module)
{
}

SeasonTrailerStarting::~SeasonTrailerStarting() = default;

void SeasonTrailerStarting::run()
{
    Sdp::Vod::AssetCache *cache = m_module ? m_module->assetCache() : nullptr;
    const bool cached = cache && cache->hasAssets(m_season.id(), Sdp::Vod::AssetCache::SeasonAssets);
    startAfter(m_module && !cached ? m_module->loadSeasonVideoInfo(m_season) : nullptr);
}

void SeasonTrailerStarting::start()
{
    PlaybackService *service = this->service();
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
