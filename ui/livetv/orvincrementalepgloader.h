#ifndef ORVINCREMENTALEPGLOADER_H
#define ORVINCREMENTALEPGLOADER_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvDataSchema;
class OrvIncrementalEpgLoaderPrivate;
class OrvSDP;
class OrvSdpEpg;

using OrvDataItems = QList<OrvDataStorageItem>;

// Extends one channel's guide by a day beyond its last known programme or
// before its first one. One request at a time for all channels; channels
// for which the platform had nothing more are remembered per direction.
class OrvIncrementalEpgLoader : public QObject
{
    Q_OBJECT
public:
    // The client is not owned and must outlive the loader.
    explicit OrvIncrementalEpgLoader(OrvSDP *client, QObject *parent = nullptr);
    ~OrvIncrementalEpgLoader() override;

    void setSchema(OrvDataSchema *schema);
    void createIndexes();

    // False (and nothing changes) while a request is in flight. The offset
    // (seconds) is the one an OTT device adds to the channel's times.
    bool loadMoreEpg(OrvId channelId, int offset, bool past, OrvSdpEpg *epg);
    bool loadMoreEpg(OrvId channelId, bool past, OrvSdpEpg *epg);
    bool hasMoreEpg(OrvId channelId) const;
    bool hasMoreEpgInPast(OrvId channelId) const;
    void resetLoadedChannels();

Q_SIGNALS:
    // direction is true towards the future.
    void loaded(OrvId channelId, bool direction, OrvDataItems newPrograms);

public Q_SLOTS:
    void onLoaded();

private:
    std::unique_ptr<OrvIncrementalEpgLoaderPrivate> d;
};

#endif // ORVINCREMENTALEPGLOADER_H
