#ifndef ZU_VOD_PRESENTATION_PURCHASESERVICE_H
#define ZU_VOD_PRESENTATION_PURCHASESERVICE_H

#include "app/core/vodpurchaseaccess.h"
#include "operations/operationbase.h"
#include "platform/typed/sdpcontenttype.h"

#include <QtCore/QList>

#include <memory>

class OrvDataStorageItem;
class OrvSDP;
class OrvSDPVodModule;
class OrvSdpServiceControl;
class QDateTime;

namespace Orv {
class PurchaseOption;
class PurchaseOptionsFinder;
} // namespace Orv

namespace Sdp {
class FranchiseModule;
class PriceList;
class PurchaseModule;
class Season;
} // namespace Sdp

namespace Zu {

class NotificationsCollectionAccess;

namespace Vod {

class AbonementSubscriptionForMovie;

namespace Presentation {

class PlaybackService;
class PreorderCancelation;
class PurchaseServicePrivate;

// The one entry for obtaining VOD content: the options of a movie, their
// offer, the purchase (or the subscription) the chosen option starts,
// preorders and their cancellation. Purchases, preorders and cancellations
// pass the content access checker first. Nothing handed in is owned; any
// may be null, and what needs it then does nothing, except that a null
// franchise module means the program's one (the application context's data
// modules') and a null service controller the client's, asked at each use. The service owns at
// most one operation: starting another disposes of the current one, except
// while a purchase request waits for its answer, when the new one is refused
// (and deleted) instead. GUI thread only.
class PurchaseService : public VodPurchaseAccess
{
public:
    PurchaseService(OrvSDP *sdp, OrvSDPVodModule *vodModule, Sdp::PurchaseModule *purchaseModule,
                    Sdp::FranchiseModule *franchiseModule, OrvSdpServiceControl *serviceController,
                    NotificationsCollectionAccess *notifications);
    ~PurchaseService() override;

    // Handed to season purchases; not owned.
    void setPlaybackService(PlaybackService *playbackService);
    PlaybackService *playbackService() const;

    QList<Orv::PurchaseOption> purchaseOptionsFor(const OrvDataStorageItem &movie) const;
    // The VOD module's part and the movie's franchise. The franchise the
    // finder points at stays held by the franchise module.
    void fillPurchaseOptionsFinderFor(const OrvDataStorageItem &movie, Orv::PurchaseOptionsFinder *finder) const;
    // Shows the movie's options once its assets are known; the choice
    // starts the purchase or the subscription.
    void offerPurchaseOptions(const OrvDataStorageItem &movie);

    // Null when nothing was started (access refused, unknown service,
    // another purchase waiting).
    OperationBase *startPurchaseOrAbonementSubscriptionFor(const OrvDataStorageItem &movie,
                                                           const Orv::PurchaseOption &option) override;
    OperationBase *startPurchase(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option);
    AbonementSubscriptionForMovie *subscribeAbonementForMovie(int serviceId, const OrvDataStorageItem &movie);

    bool preorder(const OrvDataStorageItem &movie, const Sdp::PriceList &priceList) override;
    bool preorder(const Sdp::Season &season, const Sdp::PriceList &priceList) override;
    void handlePreorderResult(bool succeeded, const QDateTime &startTime);

    PreorderCancelation *cancelPreorder(int contentId, Sdp::ContentType contentType);
    QObject *cancelPreorder(int contentId, int contentType) override;

    // Makes the operation current and runs it; false (and the operation
    // deleted unrun) while a purchase request waits for its answer.
    bool runOperation(OperationBase *operation);

private:
    PurchaseService(const PurchaseService &) = delete;
    PurchaseService &operator=(const PurchaseService &) = delete;

    std::unique_ptr<PurchaseServicePrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_PURCHASESERVICE_H
