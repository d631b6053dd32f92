#include "livetv/channeleroticfilterpredicate.h"

#include "livetv/channelfilterpredicate.h"

bool ChannelEroticFilterPredicate::operator()(const OrvDataStorageItem &channel) const
{
    const bool test = channel.valueAsBool("isTestStreamQuality");
    const bool erotic = channel.valueAsBool("isErotic");
    if (m_filter.testFlag(OrvSdpChannels::TestChannels) && !test)
        return true;
    if (m_filter.testFlag(OrvSdpChannels::EroticChannels) && !erotic)
        return true;
    if (m_filter.testFlag(OrvSdpChannels::RegularChannels) && (test || erotic))
        return true;
    return ChannelFilterPredicate::isHidden(channel, m_ott);
}
