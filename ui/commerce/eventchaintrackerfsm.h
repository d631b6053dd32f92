#ifndef EVENTCHAINTRACKERFSM_H
#define EVENTCHAINTRACKERFSM_H

#include "infrastructure/helpers/orvmealymachine.h"
#include "platform/typed/sdppromotionlink.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Zu {
namespace Analytics {

// Follows the user's events after a promotion's link was followed: the chain
// ends on the next purchase, subscription, closed card or other card, and
// reports a purchase only when the linked object itself was bought. GUI
// thread only.
class EventChainTrackerFsm : public QObject
{
    Q_OBJECT
public:
    enum State {
        InitialState = 0,
        MovieOpenedFromPromotion = 1,
        ServiceOpenedFromPromotion = 2
    };
    enum Input {
        MovieLinkOpened = 0,
        MovieCardCancelled = 1,
        OtherMovieCardOpened = 2,
        LinkedMoviePurchased = 3,
        OtherMoviePurchased = 4,
        ServiceLinkOpened = 5,
        ServiceCardCancelled = 6,
        OtherServiceCardOpened = 7,
        LinkedServiceSubscribed = 8,
        OtherServiceSubscribed = 9
    };
    enum Output {
        LinkedObjectPurchased = 0
    };

    explicit EventChainTrackerFsm(QObject *parent = nullptr);
    ~EventChainTrackerFsm() override;

    int currentState() const;
    Sdp::Analytics::PromotionLink clickedLink() const { return m_clickedLink; }
    static QString stateToString(int state);

    void startChainFromPromotionLink(const Sdp::Analytics::PromotionLink &link);
    void resetToInitialState();

    void onPromotionLinkOpened(const Sdp::Analytics::PromotionLink &link);
    void onMovieCardOpened(int movieId);
    void onMovieCardCancelled();
    void onVodPurchased(int movieId);
    void onServiceCardOpened(int serviceId);
    void onServiceCardCancelled();
    void onServiceSubscribed(int serviceId);

Q_SIGNALS:
    void objectOpenedByLinkPurchased(Sdp::Analytics::PromotionLink link);

public Q_SLOTS:
    void onStateEntered(int state);
    void processCommand(int command);

private:
    void initFsm();
    void initTransitions();

    OrvMealyMachine m_machine;
    Sdp::Analytics::PromotionLink m_clickedLink;
};

} // namespace Analytics
} // namespace Zu

#endif // EVENTCHAINTRACKERFSM_H
