#include "app/core/applicationcontrollerinterface.h"
#include "app/core/channelinputaccess.h"
#include "app/core/notificationaccess.h"
#include "app/core/playermanageraccess.h"
#include "app/core/subscriptionoperationfactory.h"
#include "app/core/vodfacts.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QVariant>

namespace {
Zu::PlayerManagerAccess *s_player = nullptr;
Zu::NotificationAccess *s_notifications = nullptr;
Zu::ChannelInputAccess *s_channelInput = nullptr;
Zu::VodFacts *s_vodFacts = nullptr;
Zu::SubscriptionOperationFactory *s_subscriptions = nullptr;
} // namespace

namespace Zu {

PlayerManagerAccess *PlayerManagerAccess::instance()
{
    return s_player;
}

void PlayerManagerAccess::setInstance(PlayerManagerAccess *access)
{
    s_player = access;
}

NotificationAccess *NotificationAccess::instance()
{
    return s_notifications;
}

void NotificationAccess::setInstance(NotificationAccess *access)
{
    s_notifications = access;
}

ChannelInputAccess *ChannelInputAccess::instance()
{
    return s_channelInput;
}

void ChannelInputAccess::setInstance(ChannelInputAccess *access)
{
    s_channelInput = access;
}

VodFacts *VodFacts::instance()
{
    return s_vodFacts;
}

void VodFacts::setInstance(VodFacts *facts)
{
    s_vodFacts = facts;
}

SubscriptionOperationFactory *SubscriptionOperationFactory::instance()
{
    return s_subscriptions;
}

void SubscriptionOperationFactory::setInstance(SubscriptionOperationFactory *factory)
{
    s_subscriptions = factory;
}

} // namespace Zu

namespace Zu {

int ApplicationControllerInterface::playChannelByNumber(int number)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot play channel number" << number
                                                 << ": no channel playback";
    return -1;
}

void ApplicationControllerInterface::stopVideoPlayback()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot stop video: no playback";
}

void ApplicationControllerInterface::playChannelById(int channelId)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot play channel" << channelId
                                                 << ": no channel playback";
}

void ApplicationControllerInterface::switchToModule(const QString &name)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no module to switch to:" << name;
}

void ApplicationControllerInterface::switchToModule(const QString &name, const QString &)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no module to switch to:" << name;
}

void ApplicationControllerInterface::switchToPreviousModule()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no previous module to switch to";
}

void ApplicationControllerInterface::activateModule(const QString &name, const QString &)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no module to activate:" << name;
}

void ApplicationControllerInterface::gotoFavouriteModule(const QString &)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no favourites to go to";
}

void ApplicationControllerInterface::activateModuleWithoutAnimation(const QString &name)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no module to activate:" << name;
}

void ApplicationControllerInterface::openTvPackagesList()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no TV package list to open";
}

bool ApplicationControllerInterface::openOfferBrowser(const QString &offerId, const OrvCallback &)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no offer browser for offer" << offerId;
    return false;
}

void ApplicationControllerInterface::offerUnbindMurla()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no unbinding of the older video account available";
}

void ApplicationControllerInterface::closeModule(const QString &name)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot close module" << name << ": no modules";
}

void ApplicationControllerInterface::restartApplication()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no restart of the program available";
}

bool ApplicationControllerInterface::tryPlayChannel(const OrvDataStorageItem &channel)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot play channel" << channel.valueAsString("bcid")
                                                 << ": no channel playback";
    return false;
}

void ApplicationControllerInterface::resumeChannel(const OrvDataStorageItem &channel)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot resume channel" << channel.valueAsString("bcid")
                                                 << ": no channel playback";
}

void ApplicationControllerInterface::resumeLastChannel()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot resume the last channel: no channel playback";
}

void ApplicationControllerInterface::resumeLastVod()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot resume the last movie: no movie playback";
}

void ApplicationControllerInterface::switchToTvFromVideoPlayback()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] cannot return to TV: no channel playback";
}

void ApplicationControllerInterface::offerToSubscribeChannel(const QVariant &channelId)
{
    offerToSubscribeChannel(channelId, QString(), QString());
}

void ApplicationControllerInterface::offerToSubscribeChannel(const QVariant &channelId, const QString &packageInfo,
                                                             const QString &source)
{
    Q_UNUSED(packageInfo)
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "[AppController] no subscription offer yet for channel"
                                                 << channelId.toString() << "from" << source;
}

} // namespace Zu
