#include "app/hotelextensions.h"

#include "account/orvuserprofileengine.h"
#include "app/hotelservicesubscription.h"
#include "app/translationfiles.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpchannel.h"
#include "operations/notificationscollection.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "playback/orvplayargs.h"
#include "playback/orvplayermanager.h"

namespace {

const QString s_hotelIdPlaceholder = QStringLiteral("$hotel_id$");
// The media type of the hotel's own channel.
const int s_hotelChannelMediaType = 6;

} // namespace

namespace Zu {

HotelExtensions::HotelExtensions(OrvSDP *sdp, OrvConfig *config, OrvPlayerManager *player, NotificationsCollection *notices,
                                 QObject *parent)
    : QObject(parent), m_sdp(sdp), m_config(config), m_player(player), m_notices(notices)
{ }

HotelExtensions::~HotelExtensions() = default;

bool HotelExtensions::isHotelAccount() const
{
    return m_sdp && m_sdp->account().isHotel();
}

bool HotelExtensions::isChannelAboutHotel(const OrvSdpChannel &channel) const
{
    return isHotelAccount() && channel.number() == ChannelAboutHotel_Number && channel.rawUrl().contains(s_hotelIdPlaceholder);
}

bool HotelExtensions::playChannelAboutHotel(const OrvSdpChannel &channel)
{
    QString url = channel.rawUrl();
    url.replace(s_hotelIdPlaceholder, m_sdp ? m_sdp->account().providerExtId : QString());
    if (!m_player) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << "HOTEL:" << "no player for the hotel channel";
        return true;
    }
    if (!m_player->isStopped() && m_player->currentUrl() == url)
        return true;
    m_player->play(Orv::PlayArgs(url, s_hotelChannelMediaType, channel.item()));
    return true;
}

void HotelExtensions::loadTranslationIfNeeded(const QString &localeName)
{
    if (!isHotelAccount() || !orvApp)
        return;
    orvApp->addTranslator(hotelTranslationFile(localeName));
}

HotelServiceSubscription *HotelExtensions::startServiceSubscriptionFor(const OrvSdpChannel &channel)
{
    OrvSdpServiceControl *services = m_sdp ? m_sdp->serviceController() : nullptr;
    if (!services) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << "HOTEL:" << "no service controller: no package to offer";
        return nullptr;
    }
    const QList<OrvDataStorageItem> offered = services->selectServicesOrParentsAvailForSubscription(channel.packageIds());
    if (offered.isEmpty())
        return nullptr;
    delete m_currentSubscription.data();
    auto *subscription =
        new HotelServiceSubscription(services, m_notices, qobject_cast<OrvUserProfileEngine *>(m_sdp->profiles()), this);
    // A missing key reads as 0: the delayed notice follows at once.
    subscription->setSubscriptionWaitTime(
        m_config ? m_config->value(QStringLiteral("Hotels"), QStringLiteral("tvPackageSubscribeDelay")).toInt() : 0);
    subscription->setServiceToSubscribe(Orv::SdpService(offered.first()));
    subscription->setChannelToPlay(channel);
    subscription->setChannelPlayer(m_playChannel);
    m_currentSubscription = subscription;
    subscription->run();
    return subscription;
}

void HotelExtensions::setChannelPlayer(const std::function<void(int)> &player)
{
    m_playChannel = player;
}

} // namespace Zu

#include "moc_hotelextensions.cpp"
