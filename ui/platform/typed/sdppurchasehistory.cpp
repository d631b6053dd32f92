#include "platform/typed/sdppurchasehistory.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "platform/client/orvsdpapi.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpplatformclient.h"

#include <QtNetwork/QNetworkReply>

namespace Sdp {

namespace {
const char kPurchaseHistory[] = "ServiceUsage/list_purchase?page_num=%1&rows_per_page=%2";
const int kRowsPerPage = 20;
} // namespace

class PurchaseHistoryPrivate
{
public:
    PlatformClient *client = nullptr;
    OrvDataStorage storage;
    OrvDataStorageLoader *loader = nullptr;
    int nextPage = 0;
    int lastCount = 0;
    bool dirty = true;
};

PurchaseHistory::PurchaseHistory(PlatformClient *client, QObject *parent) : QObject(parent), d(new PurchaseHistoryPrivate)
{
    d->client = client;
    d->storage.setSchema(
        new OrvWhiteListDataSchema({QStringLiteral("su_id : int"), QStringLiteral("doneeProfile : uint"), QStringLiteral("dsc"),
                                    QStringLiteral("unixDate : uint"), QStringLiteral("price : uint"), QStringLiteral("su_discr"),
                                    QStringLiteral("paymentId")}));
    d->storage.createSortingIndexForKey("unixDate");
    // A child, so that it is found and never outlives us.
    d->loader = new OrvDataStorageLoader(&d->storage);
    d->loader->setParent(this);
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, this, &PurchaseHistory::onLoaded);
}

PurchaseHistory::~PurchaseHistory()
{
    // The loader goes before the storage it writes into.
    delete d->loader;
}

void PurchaseHistory::fetchMore()
{
    if (d->loader->isLoading())
        return;
    QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kPurchaseHistory),
                                             {QString::number(d->nextPage), QString::number(kRowsPerPage)});
    OrvSDPAPI::appendSan(request);
    QNetworkReply *reply = d->client->execService(request);
    if (reply)
        d->loader->loadFromReply(reply);
}

void PurchaseHistory::onLoaded()
{
    const int count = d->storage.count();
    if (count == d->lastCount)
        return;
    ++d->nextPage;
    const bool more = d->lastCount != 0;
    d->lastCount = count;
    if (more)
        Q_EMIT moreFetched();
    else
        Q_EMIT reloaded();
}

void PurchaseHistory::reload()
{
    d->loader->abort();
    d->nextPage = 0;
    d->lastCount = 0;
    d->storage.clear();
    fetchMore();
    d->dirty = false;
}

void PurchaseHistory::reloadIfDirty()
{
    if (d->dirty)
        reload();
}

void PurchaseHistory::markDirty()
{
    d->dirty = true;
}

bool PurchaseHistory::isDirty() const
{
    return d->dirty;
}

QList<OrvDataStorageItem> PurchaseHistory::all() const
{
    return d->storage.selectData(QStringLiteral("ORDER BY unixDate DESC"), QVariant());
}

} // namespace Sdp

#include "moc_sdppurchasehistory.cpp"
