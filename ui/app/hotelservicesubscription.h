#ifndef ZU_HOTELSERVICESUBSCRIPTION_H
#define ZU_HOTELSERVICESUBSCRIPTION_H

#include "livetv/orvsdpchannel.h"
#include "models/sdpservicepresentation.h"
#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <functional>

class OrvNotification;
class OrvSdpServiceControl;
class OrvUserProfileEngine;

namespace Zu {

class NotificationsCollection;

// A hotel guest's purchase of one channel package: the offer notice, the
// profile's permission (and PIN), the subscription and the channel's
// playback once the package is active. While the platform delays the
// request the hourglass shows, for the wait time at most; then the
// "delayed" notice follows. Deleting the subscription while it waits stops
// the wait and leaves the hourglass.
class HotelServiceSubscription : public OperationBase
{
    Q_OBJECT
public:
    // Asks for the PIN; true when the user entered it.
    using PinPrompt = std::function<bool(const QString &pin)>;

    HotelServiceSubscription(OrvSdpServiceControl *services, NotificationsCollection *notices,
                             OrvUserProfileEngine *profiles, QObject *parent = nullptr);
    ~HotelServiceSubscription() override;

    void run() override;
    void setSubscriptionWaitTime(int seconds);
    void setServiceToSubscribe(const Orv::SdpService &service);
    void setChannelToPlay(const OrvSdpChannel &channel);
    void setChannelPlayer(const std::function<void(int)> &player);
    // The PIN dialog unless a test hands in its own.
    void setPinPrompt(const PinPrompt &prompt);

    bool isWaiting() const { return hourGlassTimer.isActive(); }

public Q_SLOTS:
    void subscribe();
    void playChannelIfPackageSubscribed();
    void notifySubscriptionDelayed();

private:
    void stopHourGlassTimer();
    bool checkPinToSubscribe() const;
    OrvNotification *createSubscribeNotification();
    OrvNotification *createDelayedNotification();
    void playChannel();
    void leaveHourGlass();

    QPointer<OrvSdpServiceControl> services;
    QPointer<NotificationsCollection> notices;
    QPointer<OrvUserProfileEngine> profiles;
    OrvSdpChannel channel;
    Orv::SdpService service;
    Orv::SdpServicePresentation servicePresentation;
    QTimer hourGlassTimer;
    std::function<void(int)> channelPlayer;
    PinPrompt pinPrompt;
    bool hourGlassEntered = false;
};

} // namespace Zu

#endif // ZU_HOTELSERVICESUBSCRIPTION_H
