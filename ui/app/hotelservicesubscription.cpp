#include "app/hotelservicesubscription.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "operations/notificationscollection.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzuuidialogs.h"

#include <QtWidgets/QDialog>

namespace Zu {

HotelServiceSubscription::HotelServiceSubscription(OrvSdpServiceControl *services, NotificationsCollection *notices,
                                                   OrvUserProfileEngine *profiles, QObject *parent)
    : OperationBase(parent), services(services), notices(notices), profiles(profiles)
{
    setLogTag(QByteArrayLiteral("HOTEL_SUBSCRIPTION:"));
    servicePresentation.setServiceController(services);
    hourGlassTimer.setSingleShot(true);
    connect(&hourGlassTimer, &QTimer::timeout, this, &HotelServiceSubscription::notifySubscriptionDelayed);
    pinPrompt = [](const QString &pin) { return OrvZuUIDialogs::execPinDialog(pin) == QDialog::Accepted; };
}

HotelServiceSubscription::~HotelServiceSubscription()
{
    // A subscription replaced while it waits must not leave the remote
    // control suspended behind the hourglass.
    stopHourGlassTimer();
    leaveHourGlass();
}

void HotelServiceSubscription::run()
{
    addCancellableNotification(createSubscribeNotification());
}

void HotelServiceSubscription::setSubscriptionWaitTime(int seconds)
{
    hourGlassTimer.setInterval(qMax(0, seconds) * 1000);
}

void HotelServiceSubscription::setServiceToSubscribe(const Orv::SdpService &value)
{
    service = value;
    servicePresentation.setService(value);
}

void HotelServiceSubscription::setChannelToPlay(const OrvSdpChannel &value)
{
    channel = value;
}

void HotelServiceSubscription::setChannelPlayer(const std::function<void(int)> &player)
{
    channelPlayer = player;
}

void HotelServiceSubscription::setPinPrompt(const PinPrompt &prompt)
{
    pinPrompt = prompt;
}

void HotelServiceSubscription::subscribe()
{
    if (!services || !checkPinToSubscribe())
        return;
    if (orvApp)
        orvApp->enterHourGlassState();
    hourGlassEntered = true;
    if (services->subscribe(OrvId(service.id()), nullptr)) {
        // The change events the subscription queued go out before playback.
        if (auto *controller = qobject_cast<OrvSDPServiceController *>(services))
            controller->executePostedEvents();
        leaveHourGlass();
        playChannel();
        return;
    }
    if (services->hasDelayedRequestForId(OrvId(service.id()))) {
        connect(services, &OrvSdpServiceControl::servicesChanged, this, &HotelServiceSubscription::playChannelIfPackageSubscribed,
                Qt::UniqueConnection);
        hourGlassTimer.start();
        return;
    }
    warn() << "subscription failed for service" << service.id();
    leaveHourGlass();
}

void HotelServiceSubscription::playChannelIfPackageSubscribed()
{
    if (!services || !services->isActive(OrvId(service.id())))
        return;
    stopHourGlassTimer();
    playChannel();
}

void HotelServiceSubscription::notifySubscriptionDelayed()
{
    leaveHourGlass();
    if (services)
        services->disconnect(this);
    addCancellableNotification(createDelayedNotification());
}

void HotelServiceSubscription::stopHourGlassTimer()
{
    if (!hourGlassTimer.isActive())
        return;
    hourGlassTimer.stop();
    leaveHourGlass();
    if (services)
        services->disconnect(this);
}

bool HotelServiceSubscription::checkPinToSubscribe() const
{
    OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    const int allow = profile ? int(profile->subscribeAllow()) : int(OrvUserProfile::PurchaseAllowed);
    if (allow == OrvUserProfile::PurchaseDenied) {
        if (notices)
            notices->notifySubscriptionNotAllowed();
        return false;
    }
    if (allow == OrvUserProfile::PurchaseWithPin)
        return pinPrompt && pinPrompt(profile->pin());
    return true;
}

OrvNotification *HotelServiceSubscription::createSubscribeNotification()
{
    auto *notification = new OrvNotification(tr("HOTEL_SUBSCRIPTION_HEADER"),
                                             tr("HOTEL_SUBSCRIPTION_TEXT_%1_%2").arg(servicePresentation.name(),
                                                                                     servicePriceDurationText(service)),
                                             OrvNotification::Highest);
    notification->addAction(QObject::tr("BUY"), this, QByteArrayLiteral("subscribe"), true);
    notification->addAction(QObject::tr("CANCEL"), OrvNotification::RejectRole);
    return notification;
}

OrvNotification *HotelServiceSubscription::createDelayedNotification()
{
    auto *notification = new OrvNotification(tr("HOTEL_SUBSCRIPTION_HEADER"),
                                             tr("HOTEL_SUBSCRIPTION_DELAYED_%1").arg(servicePresentation.name()),
                                             OrvNotification::Highest);
    notification->addAction(QObject::tr("OK"), OrvNotification::RejectRole, true);
    return notification;
}

void HotelServiceSubscription::playChannel()
{
    if (channelPlayer)
        channelPlayer(channel.id());
    else
        info() << "no channel player for channel" << channel.id();
}

void HotelServiceSubscription::leaveHourGlass()
{
    if (!hourGlassEntered)
        return;
    hourGlassEntered = false;
    if (orvApp)
        orvApp->leaveHourGlassState();
}

} // namespace Zu

#include "moc_hotelservicesubscription.cpp"
