#include "commerce/promotionusagetracker.h"

#include "commerce/analyticslogger.h"

namespace Zu {
namespace Analytics {

PromotionUsageTracker::PromotionUsageTracker(QObject *parent) : QObject(parent)
{
    connect(&m_fsm, &EventChainTrackerFsm::objectOpenedByLinkPurchased, this,
            &PromotionUsageTracker::logObjectOpenedByLinkPurchased);
}

PromotionUsageTracker::~PromotionUsageTracker() = default;

void PromotionUsageTracker::logObjectOpenedByLinkPurchased(const Sdp::Analytics::PromotionLink &link)
{
    Logger::logLinkedContentPurchased(link);
}

void PromotionUsageTracker::onPromotionLinkOpened(const Sdp::Analytics::PromotionLink &link)
{
    m_fsm.onPromotionLinkOpened(link);
}

void PromotionUsageTracker::onMovieCardOpened(int movieId)
{
    m_fsm.onMovieCardOpened(movieId);
}

void PromotionUsageTracker::onMovieCardCanceled()
{
    m_fsm.onMovieCardCancelled();
}

void PromotionUsageTracker::onServiceCardOpened(int serviceId)
{
    m_fsm.onServiceCardOpened(serviceId);
}

void PromotionUsageTracker::onServiceCardCanceled()
{
    m_fsm.onServiceCardCancelled();
}

void PromotionUsageTracker::onVodPurchased(int movieId)
{
    m_fsm.onVodPurchased(movieId);
}

void PromotionUsageTracker::onServiceSubscribed(int serviceId)
{
    m_fsm.onServiceSubscribed(serviceId);
}

} // namespace Analytics
} // namespace Zu

#include "moc_promotionusagetracker.cpp"
