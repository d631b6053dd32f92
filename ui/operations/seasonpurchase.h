#ifndef ZU_SEASONPURCHASE_H
#define ZU_SEASONPURCHASE_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/vodpurchasebase.h"
#include "platform/typed/sdpseason.h"

#include <QtCore/QPointer>

class OrvSDPVodModule;

namespace Zu {

namespace Vod {
namespace Presentation {
class PlaybackService;
}
} // namespace Vod

// Rents or buys a whole season after the user's confirmation, then plays
// the episode the purchase started from, through VodPlaybackAccess (where
// the playback service the caller names installs itself).
class SeasonPurchase : public VodPurchaseBase
{
    Q_OBJECT
public:
    SeasonPurchase(const Sdp::Season &season, const Orv::PurchaseOption &option, OrvSDPVodModule *vodModule,
                   Vod::Presentation::PlaybackService *playbackService, QObject *parent = nullptr);

    void setMoviePurchaseStartedFrom(const OrvDataStorageItem &episode) { m_episode = episode; }
    void run() override;

public Q_SLOTS:
    void startPurchaseByCard() override;
    void purchaseSeasonAndPlayEpisode();

private:
    QString seasonName() const;

    QPointer<OrvSDPVodModule> m_vodModule;
    Sdp::Season m_season;
    OrvDataStorageItem m_episode;
};

} // namespace Zu

#endif // ZU_SEASONPURCHASE_H
