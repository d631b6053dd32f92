#include "vodscreens/moviecardmodelmaker.h"

#include "vodscreens/moviecardmodel.h"

#include <utility>

namespace Zu {
namespace Vod {
namespace Presentation {

MovieCardModelMaker::MovieCardModelMaker(PartsSource source) : m_source(std::move(source)) { }

MovieCardModelAccess *MovieCardModelMaker::createMovieCardModel()
{
    const Parts parts = m_source ? m_source() : Parts();
    return new MovieCardModel(parts.vodModule, parts.purchaseRecords, parts.purchaseService, parts.playbackService);
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu
