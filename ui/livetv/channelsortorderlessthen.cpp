#include "livetv/channelsortorderlessthen.h"

#include <algorithm>

ChannelSortOrderLessThen::ChannelSortOrderLessThen(const QList<OrvId> &order)
{
    const int n = int(order.size());
    for (int i = 0; i < n; ++i)
        m_weights.insert(order.at(i), n - i);
}

int ChannelSortOrderLessThen::calcWeight(const OrvDataStorageItem &channel) const
{
    return m_weights.value(OrvId(channel.value("bcid")), 0);
}

bool ChannelSortOrderLessThen::operator()(const OrvDataStorageItem &a, const OrvDataStorageItem &b) const
{
    return calcWeight(a) > calcWeight(b);
}

void sortChannels(QList<OrvDataStorageItem> &channels, const QList<OrvId> &order)
{
    if (order.isEmpty())
        return;
    std::stable_sort(channels.begin(), channels.end(), ChannelSortOrderLessThen(order));
}
