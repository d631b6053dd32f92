#include "livetv/channelfilterpredicate.h"

bool ChannelFilterPredicate::isHidden(const OrvDataStorageItem &channel, bool ott)
{
    return channel.valueAsBool("hiddenChannel") || (ott && channel.valueAsString("trbOttURL").isEmpty());
}

bool ChannelFilterPredicate::operator()(const OrvDataStorageItem &channel) const
{
    const bool test = channel.valueAsBool("isTestStreamQuality");
    if (m_filter.testFlag(OrvSdpChannels::TestChannels) && !test)
        return true;
    if (m_filter.testFlag(OrvSdpChannels::RegularChannels) && test)
        return true;
    return isHidden(channel, m_ott);
}
