#include "livetv/orvsdpmulticasturls.h"

#include "livetv/orvsdpchannels.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"

class OrvSdpMulticastUrlsPrivate
{
public:
    OrvSDP *client = nullptr;
    OrvSdpChannels *channels = nullptr;
    OrvDataStorage storage;

    OrvDataStorageItem settingForChannel(const OrvId &id) const
    {
        return storage.findFirst(QStringLiteral("channelId = %1"), QVariant(id.toInt()));
    }
};

OrvSdpMulticastUrls::OrvSdpMulticastUrls(OrvSDP *client, OrvSdpChannels *channels) : d(new OrvSdpMulticastUrlsPrivate)
{
    d->client = client;
    d->channels = channels;
    d->storage.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("channelId : int"), QStringLiteral("state : int"), QStringLiteral("isAuto : bool")}));
    d->storage.createIndexForKey("channelId");
    d->storage.setUniqueValuesForKey("channelId", true);
}

OrvSdpMulticastUrls::~OrvSdpMulticastUrls() = default;

void OrvSdpMulticastUrls::loadSettings(OrvDataStorageQueuedLoader *loader)
{
    if (!loader || !d->client)
        return;
    const QString request =
        OrvSDPAPI::fillRequest(QStringLiteral("BroadcastChannel/listUrlState?mac=%1"), {OrvSDPAPI::myDeviceUID()});
    loader->add(&d->storage, d->client->getUrl(request), QString(), OrvDataStorageLoader::AppendToStorage);
}

void OrvSdpMulticastUrls::saveChannelQuality(const OrvId &id, Quality quality, QualityControl control)
{
    if (d->client) {
        d->client->sendCommand(OrvSDPAPI::fillRequest(
            QStringLiteral("BroadcastChannel/setUrlState?mac=%1&channelId=%2&state=%3&isAuto=%4"),
            {OrvSDPAPI::myDeviceUID(), id.toString(), QString::number(int(quality)), QString::number(int(control))}));
    }
    OrvDataStorageItem record = d->settingForChannel(id);
    if (record.isEmpty()) {
        record = OrvDataStorageItem(&d->storage);
        record.insert("channelId", id.toInt());
    }
    record.insert("state", int(quality));
    record.insert("isAuto", bool(control));
    d->storage.insert(record);
}

bool OrvSdpMulticastUrls::isAutomaticQualityControl(const OrvId &id) const
{
    const OrvDataStorageItem record = d->settingForChannel(id);
    return record.isEmpty() || record.valueAsBool("isAuto", true);
}

OrvSdpMulticastUrls::Quality OrvSdpMulticastUrls::channelQuality(const OrvId &id) const
{
    const OrvDataStorageItem record = d->settingForChannel(id);
    const bool lq = d->channels && d->channels->hasLqUrl(id);
    if (!record.isEmpty() && record.valueAsInt("state", 0) != 1 && lq)
        return LowQuality;
    if (d->channels && d->channels->hasHqUrl(id))
        return HighQuality;
    if (lq)
        return LowQuality;
    OrvLogMessage(OrvLog::Warning, OrvLog::Common)
        << "OrvSdpMulticastUrls::Quality OrvSdpMulticastUrls::channelQuality(const OrvId&) const"
        << QStringLiteral("\"%1\"").arg(id.toString()) << "unknown quality";
    return UnknownQuality;
}

QString OrvSdpMulticastUrls::url(const OrvId &id) const
{
    switch (channelQuality(id)) {
    case LowQuality: return d->channels->channelUrl(id);
    case HighQuality: return d->channels->hqChannelUrl(id);
    default: return QString();
    }
}

QList<int> OrvSdpMulticastUrls::availableQualities(const OrvId &id) const
{
    QList<int> qualities;
    if (!d->channels)
        return qualities;
    if (d->channels->hasHqUrl(id))
        qualities << HighQuality;
    if (d->channels->hasLqUrl(id))
        qualities << LowQuality;
    return qualities;
}

OrvDataStorage *OrvSdpMulticastUrls::settings() const
{
    return &d->storage;
}
