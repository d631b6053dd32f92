#ifndef CHANNELSORTORDERLESSTHEN_H
#define CHANNELSORTORDERLESSTHEN_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QHash>
#include <QtCore/QList>

// Orders channel records by an id list: listed channels first, in list
// order (a repeated id counts at its last place).
class ChannelSortOrderLessThen
{
public:
    explicit ChannelSortOrderLessThen(const QList<OrvId> &order);
    bool operator()(const OrvDataStorageItem &a, const OrvDataStorageItem &b) const;
    int calcWeight(const OrvDataStorageItem &channel) const;

private:
    QHash<OrvId, int> m_weights;
};

// Stable: unlisted channels keep their relative order after the listed ones.
void sortChannels(QList<OrvDataStorageItem> &channels, const QList<OrvId> &order);

#endif // CHANNELSORTORDERLESSTHEN_H
