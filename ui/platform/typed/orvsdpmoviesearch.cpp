#include "platform/typed/orvsdpmoviesearch.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "platform/client/orvsdpapi.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpplatformclient.h"

#include <QtCore/QStringList>

namespace {
const char kSearchPaged[] = "cache:useLangFragment:VodPackage/search_movies?packageId=%1&locationId=%2&text=%3"
                            "&from=%4&to=%5";
const char kSearch[] = "cache:useLangFragment:VodPackage/search_movies?packageId=%1&locationId=%2&text=%3";
} // namespace

class OrvSdpMovieSearchPrivate
{
public:
    OrvDataStorage storage;
    OrvDataStorageLoader *loader = nullptr;
    Sdp::PlatformClient *client = nullptr;
    QString text;
};

OrvSdpMovieSearch::OrvSdpMovieSearch(Sdp::PlatformClient *client, QObject *parent)
    : QObject(parent)
    , d(new OrvSdpMovieSearchPrivate)
{
    d->client = client;
    d->storage.setSchema(new OrvWhiteListDataSchema({QStringLiteral("id")}));
    d->loader = new OrvDataStorageLoader(&d->storage);
    d->loader->setRootElement(QStringLiteral("films"));
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvSdpMovieSearch::searchResultLoaded);
}

OrvSdpMovieSearch::~OrvSdpMovieSearch() = default;

void OrvSdpMovieSearch::start(const QString &text, const QString &requestTemplate)
{
    if (!d->text.isEmpty()) {
        d->loader->abort();
        d->storage.clear();
    }
    d->text = text;
    QStringList ids;
    const QVector<int> packages = d->client->serviceIds(Sdp::PlatformClient::VodMovieServiceType);
    for (int id : packages)
        ids << QString::number(id);
    // The id list keeps its commas; the other values are encoded.
    QString request = requestTemplate;
    request.replace(QLatin1String("%1"), ids.join(QLatin1Char(',')));
    request = OrvSDPAPI::fillRequest(request, {QString(), d->client->locationId(), text});
    OrvSDPAPI::appendSubLocationId(request);
    d->loader->setUrl(d->client->getUrl(request));
    d->loader->load();
}

void OrvSdpMovieSearch::startSearch(const QString &text, int from, int to)
{
    const QString paged = QString::fromLatin1(kSearchPaged)
                              .replace(QLatin1String("%4"), QString::number(from))
                              .replace(QLatin1String("%5"), QString::number(to));
    start(text, paged);
}

void OrvSdpMovieSearch::startSearch(const QString &text)
{
    start(text, QString::fromLatin1(kSearch));
}

void OrvSdpMovieSearch::abortSearch()
{
    if (d->text.isEmpty())
        return;
    d->loader->abort();
    d->storage.clear();
    d->text.clear();
}

void OrvSdpMovieSearch::resultReceived(const QList<OrvId> &ids)
{
    Q_EMIT searchResult(d->text, ids);
    d->text.clear();
}

bool OrvSdpMovieSearch::isSearching() const
{
    return !d->text.isEmpty();
}

OrvDataStorage *OrvSdpMovieSearch::storage() const
{
    return &d->storage;
}

Sdp::PlatformClient *OrvSdpMovieSearch::client() const
{
    return d->client;
}

void OrvSdpMovieSearch::searchResultLoaded()
{
    // The end of an aborted load arrives late: a newer search may be running.
    if (d->loader->isLoading())
        return;
    Q_EMIT searchResult(&d->storage);
}

#include "moc_orvsdpmoviesearch.cpp"
