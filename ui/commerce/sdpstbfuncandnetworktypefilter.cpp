#include "commerce/sdpstbfuncandnetworktypefilter.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include <QtCore/QSet>

namespace Sdp {

StbFuncAndNetworkTypeFilter::StbFuncAndNetworkTypeFilter(OrvSDP *client) : m_client(client) { }

void StbFuncAndNetworkTypeFilter::filter(OrvDataStorage *storage) const
{
    if (!storage || !m_client)
        return;
    const int networkType = m_client->account().networkTypeId;
    const QSet<int> functions = m_client->account().stbFunctions;
    QList<int> removed;
    for (auto it = storage->constBegin(); it != storage->constEnd(); ++it) {
        const OrvDataStorageItem record = *it;
        const QList<int> networks = record.valueAsIntVector("networkTypes");
        bool unusable = !networks.isEmpty() && !networks.contains(networkType);
        if (!unusable) {
            const QList<int> required = record.valueAsIntVector("stbFunctions");
            QSet<int> missing(required.cbegin(), required.cend());
            missing.subtract(functions);
            unusable = !missing.isEmpty();
        }
        if (unusable)
            removed << it.key();
    }
    // The storage changes only after the scan.
    if (!removed.isEmpty())
        storage->remove(removed);
}

void StbFuncAndNetworkTypeFilter::filterIfEnabled(OrvDataStorage *storage) const
{
    if (m_enabled)
        filter(storage);
}

} // namespace Sdp
