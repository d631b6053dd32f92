#ifndef ORVSDPEPGPROGRAMCACHE_H
#define ORVSDPEPGPROGRAMCACHE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvDataSchema;
class OrvDataStorage;
class OrvSDP;
class OrvSdpEpgProgramCachePrivate;

// Single programmes fetched by id outside the guide, least recently used
// evicted first. A lookup never blocks: a missing programme is requested
// once and announced by cacheUpdated().
class OrvSdpEpgProgramCache : public QObject
{
    Q_OBJECT
public:
    explicit OrvSdpEpgProgramCache(OrvSDP *client, QObject *parent = nullptr);
    ~OrvSdpEpgProgramCache() override;

    int maxCost() const;
    void setMaxCost(int cost);
    void setSchema(OrvDataSchema *schema);
    OrvDataStorageItem program(const OrvId &id) const;
    QList<OrvId> addItemsToCache(OrvDataStorage *storage);

Q_SIGNALS:
    void cacheUpdated(QList<OrvId> addedIdList, QList<OrvId> skippedIdList);

private Q_SLOTS:
    void loaderFinished();

private:
    std::unique_ptr<OrvSdpEpgProgramCachePrivate> d;
};

#endif // ORVSDPEPGPROGRAMCACHE_H
