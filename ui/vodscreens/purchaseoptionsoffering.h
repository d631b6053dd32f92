#ifndef ZU_VOD_PRESENTATION_PURCHASEOPTIONSOFFERING_H
#define ZU_VOD_PRESENTATION_PURCHASEOPTIONSOFFERING_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/operationbase.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QList>

namespace Sdp {
namespace Vod {
class AssetCache;
}
} // namespace Sdp

namespace Zu {

template<typename Target> class DetachableRequest;

namespace Vod {
namespace Presentation {

class PurchaseService;

// Shows the purchase options of one movie and hands the choice to the
// purchase service. When the movie's assets are not known yet, they are
// loaded first; a failed load shows nothing. The cache and the service are
// not owned and must outlive the offering. Once disposed, neither a late
// asset answer nor a late choice moves it on.
class PurchaseOptionsOffering : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    PurchaseOptionsOffering(const OrvDataStorageItem &movie, Sdp::Vod::AssetCache *assetCache,
                            PurchaseService *purchaseService, QObject *parent = nullptr);
    ~PurchaseOptionsOffering() override;

    // A ready list, shown by run() as it is.
    void setOptions(const QList<Orv::PurchaseOption> &options) { m_options = options; }
    QList<Orv::PurchaseOption> options() const { return m_options; }

    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;

public Q_SLOTS:
    // The options screen's answer.
    void processPurchaseOption(const Orv::PurchaseOption &option);

private:
    void showOptions();

    OrvDataStorageItem m_movie;
    QList<Orv::PurchaseOption> m_options;
    Sdp::Vod::AssetCache *m_assetCache;
    PurchaseService *m_purchaseService;
    // The asset load waiting for its answer; null otherwise.
    DetachableRequest<int> *m_assetsRequest = nullptr;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_PURCHASEOPTIONSOFFERING_H
