#include "vod/purchasedpreorderoffering.h"

#include "app/core/notificationscollectionaccess.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvsdpvodmodule.h"

namespace Zu {
namespace Vod {

PurchasedPreorderOffering::PurchasedPreorderOffering(const QVector<int> &movieIds, const QVector<int> &seasonIds,
                                                     OrvSDPVodModule *module, Sdp::PurchaseRecords *records,
                                                     NotificationsCollectionAccess *notifications, QObject *parent)
    : QObject(parent)
    , m_movieIds(movieIds)
    , m_seasonIds(seasonIds)
    , m_module(module)
    , m_records(records)
    , m_notifications(notifications)
{
}

PurchasedPreorderOffering::~PurchasedPreorderOffering()
{
    disconnect(m_updates);
}

void PurchasedPreorderOffering::run()
{
    if (!m_module || !m_records)
        return;
    // Connected first: the module announces the list once the rights are in.
    m_updates = connect(m_module.data(), &OrvSDPVodModule::dataUpdated, this, &PurchasedPreorderOffering::onVodModuleDataUpdated);
    m_records->reload();
}

void PurchasedPreorderOffering::onVodModuleDataUpdated(const QString &categoryId)
{
    if (categoryId != OrvSDPVodModule::PurchasedCategoryID)
        return;
    disconnect(m_updates);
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
    NotificationsCollectionAccess *notifications = m_notifications ? m_notifications : NotificationsCollectionAccess::instance();
    if (notifications)
        notifications->notifyPreorderPurchased(m_movieIds, m_seasonIds);
}

} // namespace Vod
} // namespace Zu

#include "moc_purchasedpreorderoffering.cpp"
