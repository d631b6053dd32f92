#include "livetv/orvsdppayperviewepg.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"

class OrvSdpPayPerViewEpgPrivate
{
public:
    OrvSdpChannels *channels = nullptr;
    OrvSDP *client = nullptr;
    OrvDataStorage storage;
    OrvDataStorage channelStorage;
};

OrvSdpPayPerViewEpg::OrvSdpPayPerViewEpg(OrvSDP *client, OrvSdpChannels *channels, QObject *parent)
    : QObject(parent)
    , d(new OrvSdpPayPerViewEpgPrivate)
{
    d->client = client;
    d->channels = channels;
    d->channelStorage.createIndexForKey("bcid");
}

OrvSdpPayPerViewEpg::~OrvSdpPayPerViewEpg() = default;

void OrvSdpPayPerViewEpg::setProgramFields(const QStringList &fields)
{
    d->storage.setSchema(new OrvWhiteListDataSchema(fields));
}

void OrvSdpPayPerViewEpg::createIndexes()
{
    d->storage.createIndexForKey("c_id");
    d->storage.setUniqueValuesForKey("s_id", true);
    d->storage.createSortingIndexForKey("sdate");
}

OrvDataStorage *OrvSdpPayPerViewEpg::channels() const
{
    return &d->channelStorage;
}

bool OrvSdpPayPerViewEpg::isPpvChannel(const OrvId &id) const
{
    return !d->channelStorage.findFirst(QStringLiteral("bcid = %1"), QVariant(id.toString())).isEmpty();
}

QList<OrvDataStorageItem> OrvSdpPayPerViewEpg::epg() const
{
    return d->storage.selectData();
}

void OrvSdpPayPerViewEpg::loadIfEnabled(OrvDataStorageQueuedLoader *loader)
{
    if (!loader)
        return;
    d->storage.clear();
    if (d->client) {
        const QString locationId = d->client->account().locationId;
        for (const OrvDataStorageItem &channel : d->channelStorage.selectData()) {
            const QString request = OrvSDPAPI::Epg::listPpvEpg(channel.valueAsString("bcid"), orv_currentDateTime(), locationId);
            loader->add(&d->storage, d->client->getUrl(request), QStringLiteral("epg"), OrvDataStorageLoader::AppendToStorage);
        }
    }
    loader->addToQueue(OrvCallback(this, "onEpgLoaded"));
}

void OrvSdpPayPerViewEpg::onEpgLoaded()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "PPV_EPG:"
                                              << "Loaded" << d->storage.count() << "programs";
    Q_EMIT changed();
}

#include "moc_orvsdppayperviewepg.cpp"
