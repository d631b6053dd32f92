#ifndef ZU_VOD_PRESENTATION_MOVIECARDMODELMAKER_H
#define ZU_VOD_PRESENTATION_MOVIECARDMODELMAKER_H

#include "widgets/moviecardmodelaccess.h"

#include <functional>

class OrvSDPVodModule;

namespace Sdp {
class PurchaseRecords;
}

namespace Zu {
namespace Vod {
namespace Presentation {

class PlaybackService;
class PurchaseService;

// Makes the movie cards' models over the parts the source names when each
// card is made, so that a card made before the services exist gets what
// is there (null parts: no options, nothing playable).
class MovieCardModelMaker : public MovieCardModelFactory
{
public:
    struct Parts
    {
        OrvSDPVodModule *vodModule = nullptr;
        Sdp::PurchaseRecords *purchaseRecords = nullptr;
        PurchaseService *purchaseService = nullptr;
        PlaybackService *playbackService = nullptr;
    };
    using PartsSource = std::function<Parts()>;

    explicit MovieCardModelMaker(PartsSource source);

    MovieCardModelAccess *createMovieCardModel() override;

private:
    PartsSource m_source;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_MOVIECARDMODELMAKER_H
