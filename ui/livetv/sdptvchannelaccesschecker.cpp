#include "livetv/sdptvchannelaccesschecker.h"

#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/sdptvchannelpreviewtimer.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"

namespace Sdp {
namespace Tv {

ChannelAccessChecker::ChannelAccessChecker(OrvSDP *client, OrvSDPBTVModule *module)
    : m_client(client)
    , m_profiles(client ? client->profiles() : nullptr)
    , m_services(client ? client->serviceController() : nullptr)
    , m_module(module)
{ }

void ChannelAccessChecker::setPreviewTimer(ChannelPreviewTimer *timer)
{
    m_timer = timer;
}

ContentAccess ChannelAccessChecker::checkAccess(const OrvSdpChannel &channel) const
{
    if (!channel.isValid())
        return ContentAccess(Orv::InvalidChannel);
    const OrvId id{qint64(channel.id())};
    const int level = channel.accessLevelId();

    OrvSdpUserProfile *profile = m_profiles ? m_profiles->currentProfile() : nullptr;
    if (profile && profile->forbidden().contains(id))
        return ContentAccess(Orv::ForbiddenInProfile);
    if (!m_profiles || !m_profiles->isAccessLevelAvaliable(OrvId(qint64(level))))
        return ContentAccess(Orv::AccessLevelNotAvailable);
    if (!(m_client && m_client->account().isActive()) && !(m_module && m_module->isChannelAvaliableInLockState(channel.item())))
        return ContentAccess(Orv::AccountBlocked);
    if (!m_profiles->testCurrentProfileFeature(OrvSdpUserProfile::Playback))
        return ContentAccess(Orv::ProfileDeniesVideo);
    const bool subscribed = m_module && m_module->isChannelSubscribed(channel.item());
    if (!subscribed && !isPreviewAllowedForChannel(channel))
        return ContentAccess(Orv::NotSubscribedNoPreview);

    ContentAccess verdict;
    if (!m_profiles->isSufficientEffectiveAccessLevel(level))
        verdict.conditions.append(Orv::EffectiveAccessLevelTooLow);
    if (m_module && m_module->isChannelProtected(id))
        verdict.conditions.append(Orv::ChannelProtected);
    verdict.access = subscribed ? Orv::AllowedAsSubscribed : Orv::AllowedAsPreview;
    return verdict;
}

bool ChannelAccessChecker::isPreviewAllowedForChannel(const OrvSdpChannel &channel) const
{
    return isPreviewAllowedByUser() && timerAllowsPreviewFor(channel) && isPreviewEnabledForChannel(channel);
}

bool ChannelAccessChecker::isPreviewAllowedByUser() const
{
    OrvSdpUserProfile *profile = m_profiles ? m_profiles->currentProfile() : nullptr;
    return profile && profile->isChannelPreviewEnabled();
}

bool ChannelAccessChecker::timerAllowsPreviewFor(const OrvSdpChannel &channel) const
{
    return m_timer && m_timer->isPreviewAvailable(channel);
}

bool ChannelAccessChecker::isPreviewEnabledForChannel(const OrvSdpChannel &channel) const
{
    if (!m_services)
        return true;
    const QList<OrvDataStorageItem> services = m_services->servicesByIds(channel.packageIds());
    for (const OrvDataStorageItem &service : services) {
        if (!service.valueAsBool("channelPreviewEnabled", false))
            return false;
    }
    return true;
}

} // namespace Tv
} // namespace Sdp
