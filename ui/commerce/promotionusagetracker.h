#ifndef PROMOTIONUSAGETRACKER_H
#define PROMOTIONUSAGETRACKER_H

#include "commerce/eventchaintrackerfsm.h"

#include <QtCore/QObject>

namespace Zu {
namespace Analytics {

// Finds out whether a followed promotion led to a sale and reports it to the
// usage analytics (Logger::logLinkedContentPurchased). The shell, the VOD
// screens and the card controllers feed it. GUI thread only.
class PromotionUsageTracker : public QObject
{
    Q_OBJECT
public:
    explicit PromotionUsageTracker(QObject *parent = nullptr);
    ~PromotionUsageTracker() override;

    void onPromotionLinkOpened(const Sdp::Analytics::PromotionLink &link);
    void onMovieCardOpened(int movieId);
    void onMovieCardCanceled();
    void onServiceCardOpened(int serviceId);
    void onServiceCardCanceled();
    void onVodPurchased(int movieId);
    void onServiceSubscribed(int serviceId);

    const EventChainTrackerFsm *stateMachine() const { return &m_fsm; }

public Q_SLOTS:
    void logObjectOpenedByLinkPurchased(const Sdp::Analytics::PromotionLink &link);

private:
    EventChainTrackerFsm m_fsm;
};

} // namespace Analytics
} // namespace Zu

#endif // PROMOTIONUSAGETRACKER_H
