#include "livetv/orvsdpepgprogramsearch.h"

#include "livetv/orvsdpepgprogramcache.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"

class OrvSdpEpgProgramSearchPrivate
{
public:
    OrvDataStorage storage;
    OrvDataStorageLoader *loader = nullptr;
    OrvSDP *client = nullptr;
    QString text;
    OrvSdpEpgProgramCache *cache = nullptr;
    OrvSdpEpgProgramSearch::LoadMode mode = OrvSdpEpgProgramSearch::CacheMode;
    // A request is in flight (search text or series id set by the caller).
    bool inFlight = false;
};

OrvSdpEpgProgramSearch::OrvSdpEpgProgramSearch(OrvSDP *client, OrvSdpEpgProgramCache *cache, QObject *parent)
    : QObject(parent)
    , d(new OrvSdpEpgProgramSearchPrivate)
{
    d->client = client;
    d->cache = cache;
    d->loader = new OrvDataStorageLoader(&d->storage);
    d->loader->setParent(this);
    d->loader->setRootElement(QStringLiteral("epg"));
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvSdpEpgProgramSearch::searchResultLoaded);
}

OrvSdpEpgProgramSearch::~OrvSdpEpgProgramSearch()
{
    d->loader->abort();
    delete d->loader;
}

void OrvSdpEpgProgramSearch::setSchema(OrvDataSchema *schema)
{
    d->storage.setSchema(schema);
}

void OrvSdpEpgProgramSearch::setUsageMode(LoadMode mode)
{
    d->mode = mode;
}

void OrvSdpEpgProgramSearch::startSearch(const QString &text, const QString &accessLevelId, int from, int to)
{
    if (!d->text.isEmpty())
        abortLoader();
    d->text = text;
    const OrvSDPAccount &a = account();
    loadUrl(getUrl(OrvSDPAPI::Epg::findPrograms(text, a.productOfferId, a.locationId, accessLevelId, from, to)));
}

void OrvSdpEpgProgramSearch::startSearch(const QString &text)
{
    if (!d->text.isEmpty())
        abortLoader();
    d->text = text;
    const OrvSDPAccount &a = account();
    loadUrl(getUrl(OrvSDPAPI::Epg::findPrograms(text, a.productOfferId, a.locationId)));
}

void OrvSdpEpgProgramSearch::abortSearch()
{
    if (d->text.isEmpty())
        return;
    abortLoader();
    d->text.clear();
}

bool OrvSdpEpgProgramSearch::isBusy() const
{
    return d->inFlight;
}

void OrvSdpEpgProgramSearch::abortLoader()
{
    d->loader->abort();
    d->storage.clear();
    d->inFlight = false;
}

QString OrvSdpEpgProgramSearch::getUrl(const QString &request) const
{
    return d->client ? d->client->getUrl(request) : QString();
}

void OrvSdpEpgProgramSearch::loadUrl(const QString &url)
{
    d->inFlight = true;
    d->loader->setUrl(url);
    d->loader->load();
}

const OrvSDPAccount &OrvSdpEpgProgramSearch::account() const
{
    static const OrvSDPAccount none;
    return d->client ? d->client->account() : none;
}

void OrvSdpEpgProgramSearch::resultReceived(QList<OrvId> ids)
{
    const QString text = d->text;
    d->text.clear();
    Q_EMIT searchResult(text, ids);
}

void OrvSdpEpgProgramSearch::searchResultLoaded()
{
    // The report of an aborted load comes too: it arrives while the load
    // that replaced it is running, or with nothing in flight.
    if (!d->inFlight || d->loader->isLoading())
        return;
    d->inFlight = false;
    switch (d->mode) {
    case CacheMode: {
        const QList<OrvId> ids = d->cache ? d->cache->addItemsToCache(&d->storage) : QList<OrvId>();
        d->storage.clear();
        resultReceived(ids);
        break;
    }
    case StorageMode: Q_EMIT searchResult(&d->storage); break;
    }
}

#include "moc_orvsdpepgprogramsearch.cpp"
