#include "platform/typed/orvcontentdescription.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpplatformclient.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCache>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPersistentModelIndex>
#include <QtNetwork/QNetworkReply>

class OrvContentDescriptionPrivate
{
public:
    void loadNextDescription();

    OrvDataStorage storage;
    OrvDataStorageLoader *loader = nullptr;
    Sdp::PlatformClient *client = nullptr;
    OrvContentDescription::UrlFunction urlFunction;
    QCache<int, QString> cache{20};
    QList<QPair<int, QPersistentModelIndex>> requestQueue;
};

void OrvContentDescriptionPrivate::loadNextDescription()
{
    if (requestQueue.isEmpty() || !urlFunction)
        return;
    QNetworkReply *reply = client->execService(urlFunction(requestQueue.first().first));
    if (reply)
        loader->loadFromReply(reply);
}

OrvContentDescription::OrvContentDescription(Sdp::PlatformClient *client, const UrlFunction &urlFunction, QObject *parent)
    : QObject(parent)
    , d(new OrvContentDescriptionPrivate)
{
    d->client = client;
    d->urlFunction = urlFunction;
    d->storage.setSchema(new OrvWhiteListDataSchema({QStringLiteral("id : uint"), QStringLiteral("description")}));
    d->loader = new OrvDataStorageLoader(&d->storage);
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvContentDescription::onLoaded);
}

OrvContentDescription::~OrvContentDescription() = default;

QVariant OrvContentDescription::description(const OrvDataStorageItem &record, const QModelIndex &index)
{
    const int id = record.valueAsInt("id", 0);
    if (const QString *text = d->cache.object(id))
        return *text;
    for (const auto &pending : std::as_const(d->requestQueue)) {
        if (pending.first == id)
            return QVariant();
    }
    d->requestQueue.append(qMakePair(id, QPersistentModelIndex(index)));
    if (d->requestQueue.size() == 1)
        d->loadNextDescription();
    return QVariant();
}

void OrvContentDescription::abortPendingRequests()
{
    d->loader->abort();
    d->requestQueue.clear();
}

void OrvContentDescription::setMaxCachedCount(int count)
{
    d->cache.setMaxCost(count);
}

int OrvContentDescription::maxCachedCount() const
{
    return int(d->cache.maxCost());
}

void OrvContentDescription::setUrlFunction(const UrlFunction &urlFunction)
{
    d->urlFunction = urlFunction;
}

int OrvContentDescription::pendingCount() const
{
    return d->requestQueue.size();
}

void OrvContentDescription::onLoaded()
{
    // The end of an aborted load arrives late: a newer load may be running.
    if (d->loader->isLoading())
        return;
    if (d->loader->sdpAnswerCode() != 0) {
        if (!d->requestQueue.isEmpty())
            d->requestQueue.removeFirst();
        d->storage.clear();
        d->loadNextDescription();
        return;
    }
    const QString text = d->storage.takeFirst().valueAsString("description");
    d->storage.clear();
    if (d->requestQueue.isEmpty()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "OrvContentDescription:"
                                                   << "request queue is empty";
        return;
    }
    const QPair<int, QPersistentModelIndex> pending = d->requestQueue.takeFirst();
    d->cache.insert(pending.first, new QString(text), 1);
    const QPersistentModelIndex &index = pending.second;
    if (index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model())
        const_cast<QAbstractItemModel *>(index.model())->setData(index, text, DescriptionRole);
    Q_EMIT descriptionLoaded(OrvId(pending.first));
    d->loadNextDescription();
}

#include "moc_orvcontentdescription.cpp"
#include "moc_sdpplatformclient.cpp"
