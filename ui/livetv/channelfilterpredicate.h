#ifndef CHANNELFILTERPREDICATE_H
#define CHANNELFILTERPREDICATE_H

#include "livetv/orvsdpchannels.h"

// True for the records to drop from a channel list when erotic channels are
// not kept apart: test channels on request, hidden channels always.
class ChannelFilterPredicate
{
public:
    ChannelFilterPredicate(OrvSdpChannels::ChannelListFilter filter, bool ott) : m_filter(filter), m_ott(ott) { }
    bool operator()(const OrvDataStorageItem &channel) const;

    // Hidden: marked so, or on the OTT device without an OTT address.
    static bool isHidden(const OrvDataStorageItem &channel, bool ott);

private:
    OrvSdpChannels::ChannelListFilter m_filter;
    bool m_ott;
};

#endif // CHANNELFILTERPREDICATE_H
