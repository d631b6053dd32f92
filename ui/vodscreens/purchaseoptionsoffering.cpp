#include "vodscreens/purchaseoptionsoffering.h"

#include "app/core/applicationcontrollerinterface.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/detachablerequest_p.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/purchaseservice.h"

namespace {

OrvLogMessage offeringLog()
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Vod);
    message << "PURCHASE_OPTIONS_OFFERING:";
    return message;
}

} // namespace

namespace Zu {
namespace Vod {
namespace Presentation {

PurchaseOptionsOffering::PurchaseOptionsOffering(const OrvDataStorageItem &movie, Sdp::Vod::AssetCache *assetCache,
                                                 PurchaseService *purchaseService, QObject *parent)
    : OperationBase(parent), m_movie(movie), m_assetCache(assetCache), m_purchaseService(purchaseService)
{
}

PurchaseOptionsOffering::~PurchaseOptionsOffering()
{
    if (m_assetsRequest)
        m_assetsRequest->detach();
}

void PurchaseOptionsOffering::run()
{
    if (m_options.isEmpty()) {
        const int movieId = OrvSdpMovieHelper::id(m_movie);
        if (m_assetCache && !m_assetCache->hasAssets(movieId)) {
            if (m_assetsRequest)
                return;
            Orv::AsyncTaskResult *load = m_assetCache->load(movieId);
            if (!load) {
                offeringLog() << "assets of movie" << movieId << "cannot be loaded";
                return;
            }
            auto *request = new DetachableRequest<int>(&m_assetsRequest, [this](Orv::AsyncTaskResult *result, int &) {
                onReady(result);
            });
            load->ownListener(request);
            return;
        }
        if (m_purchaseService)
            m_options = m_purchaseService->purchaseOptionsFor(m_movie);
    }
    showOptions();
}

void PurchaseOptionsOffering::onReady(Orv::AsyncTaskResult *result)
{
    if (isDisposed() || !result)
        return;
    if (result->hasError()) {
        offeringLog() << "assets of movie" << OrvSdpMovieHelper::id(m_movie) << "not loaded; no options shown";
        return;
    }
    if (m_purchaseService)
        m_options = m_purchaseService->purchaseOptionsFor(m_movie);
    showOptions();
}

void PurchaseOptionsOffering::showOptions()
{
    if (ApplicationControllerInterface *controller = applicationController())
        controller->showPurchaseOptions(m_options, OrvCallback(this, "processPurchaseOption"));
}

void PurchaseOptionsOffering::processPurchaseOption(const Orv::PurchaseOption &option)
{
    // A choice made on the screen of an offering replaced since then.
    if (isDisposed() || !m_purchaseService)
        return;
    // Replaces and disposes of this offering: nothing of it is touched
    // afterwards.
    const OrvDataStorageItem movie = m_movie;
    m_purchaseService->startPurchaseOrAbonementSubscriptionFor(movie, option);
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_purchaseoptionsoffering.cpp"
