#include "vodscreens/purchasedpreorderoffering.h"

#include "app/core/notificationscollectionaccess.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvsdpvodmodule.h"

namespace Zu {
namespace Vod {

PurchasedPreorderOffering::PurchasedPreorderOffering(const QVector<int> &movieIds, const QVector<int> &seasonIds,
                                                     OrvSDPVodModule *module, Sdp::PurchaseModule *purchases,
                                                     NotificationsCollectionAccess *notifications, QObject *parent)
    : OperationBase(parent)
    , m_movieIds(movieIds)
    , m_seasonIds(seasonIds)
    , m_module(module)
    , m_purchases(purchases)
    , m_notifications(notifications)
    , m_updateWait(new QTimer(this))
{
    setLogTag("PURCHASED_PREORDER_OFFERING:");
    m_updateWait->setObjectName(QStringLiteral("updateWait"));
    m_updateWait->setSingleShot(true);
    connect(m_updateWait, &QTimer::timeout, this, &PurchasedPreorderOffering::onUpdateWaitEnded);
}

PurchasedPreorderOffering::~PurchasedPreorderOffering()
{
    disconnect(m_updates);
}

void PurchasedPreorderOffering::run()
{
    Sdp::PurchaseRecords *records = m_purchases ? m_purchases->records() : nullptr;
    if (!m_module || !records) {
        warn() << "no VOD module or purchase records: bought preorders not offered";
        return;
    }
    // Connected first: the module announces the list once the rights are in.
    m_updates = connect(m_module.data(), &OrvSDPVodModule::dataUpdated, this, &PurchasedPreorderOffering::onVodModuleDataUpdated);
    m_waiting = true;
    m_updateWait->start(qMax(1, orv_applyFastTimeMultiplyer(UpdateWaitMs)));
    if (Orv::AsyncTaskResult *result = records->reload())
        result->then()->onError(this, SLOT(onPurchaseRecordsReloadFailed()));
}

void PurchasedPreorderOffering::stopWaiting()
{
    m_waiting = false;
    disconnect(m_updates);
    m_updateWait->stop();
}

void PurchasedPreorderOffering::onVodModuleDataUpdated(const QString &categoryId)
{
    if (!m_waiting || categoryId != OrvSDPVodModule::PurchasedCategoryID)
        return;
    stopWaiting();
    reloadPurchasedContentToRefreshSkoro();
}

void PurchasedPreorderOffering::onPurchaseRecordsReloadFailed()
{
    if (!m_waiting)
        return;
    warn() << "purchase records not reloaded: offering the bought preorders anyway";
    stopWaiting();
    reloadPurchasedContentToRefreshSkoro();
}

void PurchasedPreorderOffering::onUpdateWaitEnded()
{
    if (!m_waiting)
        return;
    warn() << "no purchased content update in time: offering the bought preorders anyway";
    stopWaiting();
    reloadPurchasedContentToRefreshSkoro();
}

void PurchasedPreorderOffering::reloadPurchasedContentToRefreshSkoro()
{
    if (!m_module)
        return;
    const bool movies = m_module->reloadMoviesByIds(m_movieIds);
    const bool seasons = m_module->reloadPreorderedSeasons(m_seasonIds);
    if (movies || seasons)
        m_module->loader()->addToQueue(OrvCallback(this, "offerPurchasedPreorder"));
    else
        offerPurchasedPreorder();
}

void PurchasedPreorderOffering::offerPurchasedPreorder()
{
    if (m_offered || isDisposed())
        return;
    m_offered = true;
    NotificationsCollectionAccess *notifications = m_notifications ? m_notifications : NotificationsCollectionAccess::instance();
    if (notifications)
        notifications->notifyPreorderPurchased(m_movieIds, m_seasonIds);
}

} // namespace Vod
} // namespace Zu

#include "moc_purchasedpreorderoffering.cpp"
