#include "platform/typed/orvsdpcitydictionary.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "platform/client/orvsdpapi.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpplatformclient.h"

#include <QtNetwork/QNetworkReply>

namespace {
const char kCities[] = "simplecache:useLangFragment:City/list_stb?locationId=%1";
const int kCitiesLoadTimeoutMs = 50000;
} // namespace

class OrvSDPCityDictionaryPrivate
{
public:
    Sdp::PlatformClient *client = nullptr;
    OrvDataStorage storage;
};

OrvSDPCityDictionary::OrvSDPCityDictionary(Sdp::PlatformClient *client, QObject *parent)
    : QObject(parent)
    , d(new OrvSDPCityDictionaryPrivate)
{
    d->client = client;
    d->storage.setSchema(new OrvWhiteListDataSchema({QStringLiteral("City_name"), QStringLiteral("City_shortName"),
                                                     QStringLiteral("City_ID : uint"), QStringLiteral("City_coordinates"),
                                                     QStringLiteral("City_description"), QStringLiteral("City_sortOrder : int"),
                                                     QStringLiteral("City_yandexWeatherCityGeoId : int")}));
    d->storage.setPrimaryKey("City_ID");
    d->storage.createSortingIndexForKey("City_sortOrder");
}

OrvSDPCityDictionary::~OrvSDPCityDictionary() = default;

void OrvSDPCityDictionary::load()
{
    d->storage.clear();
    auto *loader = new OrvDataStorageLoader(&d->storage);
    QNetworkReply *reply =
        d->client->execService(OrvSDPAPI::fillRequest(QString::fromLatin1(kCities), {d->client->locationId()}));
    if (reply) {
        loader->loadFromReply(reply);
        loader->wait(kCitiesLoadTimeoutMs);
    }
    Q_EMIT dataUpdated();
}

QList<OrvDataStorageItem> OrvSDPCityDictionary::cities() const
{
    return d->storage.selectData(QStringLiteral("ORDER BY City_sortOrder ASC"), QVariant());
}

QList<int> OrvSDPCityDictionary::citiesIds() const
{
    QList<int> ids;
    const QList<OrvDataStorageItem> all = d->storage.selectData();
    for (const OrvDataStorageItem &city : all)
        ids.append(int(city.valueAsUInt("City_ID", 0)));
    return ids;
}

bool OrvSDPCityDictionary::isCitiesEmpty() const
{
    return d->storage.isEmpty();
}

#include "moc_orvsdpcitydictionary.cpp"
