#include "livetv/orvsdpepgprogramcache.h"

#include <algorithm>

#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"

#include <QtCore/QCache>
#include <QtCore/QSet>

class OrvSdpEpgProgramCachePrivate
{
public:
    QCache<OrvId, OrvDataStorageItem> cache{100};
    OrvDataStorage answers;
    OrvDataStorageQueuedLoader loader;
    OrvSDP *client = nullptr;
    QSet<OrvId> pending;

    QList<OrvId> addItemsToCache(OrvDataStorage *storage)
    {
        QList<OrvId> ids;
        // Record ids grow with insertion: sorted, they give the answer's order.
        QList<int> rows = storage->select();
        std::sort(rows.begin(), rows.end());
        const QList<OrvDataStorageItem> records = storage->selectData(rows);
        for (const OrvDataStorageItem &record : records) {
            if (record.isEmpty())
                continue;
            const OrvId id(qint64(record.valueAsInt("id", 0)));
            cache.insert(id, new OrvDataStorageItem(record), 1);
            if (!pending.isEmpty())
                pending.remove(id);
            ids.append(id);
        }
        return ids;
    }
};

OrvSdpEpgProgramCache::OrvSdpEpgProgramCache(OrvSDP *client, QObject *parent)
    : QObject(parent)
    , d(new OrvSdpEpgProgramCachePrivate)
{
    d->client = client;
    connect(&d->loader, &OrvDataStorageQueuedLoader::finished, this, &OrvSdpEpgProgramCache::loaderFinished);
}

OrvSdpEpgProgramCache::~OrvSdpEpgProgramCache()
{
    d->loader.clear();
}

int OrvSdpEpgProgramCache::maxCost() const
{
    return int(d->cache.maxCost());
}

void OrvSdpEpgProgramCache::setMaxCost(int cost)
{
    d->cache.setMaxCost(qMax(0, cost));
}

void OrvSdpEpgProgramCache::setSchema(OrvDataSchema *schema)
{
    d->answers.setSchema(schema);
}

OrvDataStorageItem OrvSdpEpgProgramCache::program(const OrvId &id) const
{
    if (const OrvDataStorageItem *cached = d->cache.object(id))
        return *cached;
    if (!d->pending.contains(id)) {
        d->pending.insert(id);
        const QString request = OrvSDPAPI::Epg::listEpgItems(d->client->account().locationId, id.toString());
        d->loader.add(&d->answers, d->client->getUrl(request), QStringLiteral("epg"));
    }
    return OrvDataStorageItem();
}

QList<OrvId> OrvSdpEpgProgramCache::addItemsToCache(OrvDataStorage *storage)
{
    const QList<OrvId> ids = storage ? d->addItemsToCache(storage) : QList<OrvId>();
    Q_EMIT cacheUpdated(ids, QList<OrvId>());
    return ids;
}

void OrvSdpEpgProgramCache::loaderFinished()
{
    const QList<OrvId> added = d->addItemsToCache(&d->answers);
    const QList<OrvId> skipped = d->pending.values();
    d->pending.clear();
    d->answers.clear();
    Q_EMIT cacheUpdated(added, skipped);
}

#include "moc_orvsdpepgprogramcache.cpp"
