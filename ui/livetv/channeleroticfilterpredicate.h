#ifndef CHANNELEROTICFILTERPREDICATE_H
#define CHANNELEROTICFILTERPREDICATE_H

#include "livetv/orvsdpchannels.h"

// True for the records to drop from a channel list when erotic channels are
// kept apart from the regular ones.
class ChannelEroticFilterPredicate
{
public:
    ChannelEroticFilterPredicate(OrvSdpChannels::ChannelListFilter filter, bool ott) : m_filter(filter), m_ott(ott) { }
    bool operator()(const OrvDataStorageItem &channel) const;

private:
    OrvSdpChannels::ChannelListFilter m_filter;
    bool m_ott;
};

#endif // CHANNELEROTICFILTERPREDICATE_H
