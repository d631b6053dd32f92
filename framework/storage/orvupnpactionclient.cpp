#include "storage/orvupnpactionclient.h"

#include "storage/orvdevicedescription.h"
#include "storage/orvupnpobject.h"

#include "core/orvlogmessage.h"

#include <qtsoap.h>

#include <QtCore/QDebug>

namespace OrvDlna {

namespace {
// A folder claiming more children than this is read no further.
const int MaxBrowseChildren = 10 * 1000 * 1000;

struct PendingBrowse
{
    OrvUpnpObject *target = nullptr;
    std::weak_ptr<const void> alive;
    OrvId id;
    QString objectId;
    int startingIndex = 0;
};

// A count of the answer; -1 when it is missing or not a number.
int answerCount(const QtSoapMessage &response, const char *name)
{
    bool ok = false;
    const int value = response.method()[QLatin1String(name)].value().toString().trimmed().toInt(&ok);
    return ok && value >= 0 ? value : -1;
}
} // namespace

struct UpnpActionClient::Private
{
    QtSoapHttpTransport transport;
    QtSoapMessage request;
    QString path;
    QString serviceType;
    QHash<quint64, PendingBrowse> pending;
    int pageSize = UpnpActionClient::DefaultBrowsePageSize;
};

UpnpActionClient::UpnpActionClient(const QUrl &controlUrl, QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    setEndpoint(controlUrl);
    connect(&d->transport, &QtSoapHttpTransport::responseReady, this, &UpnpActionClient::getSoapResponse);
}

UpnpActionClient::~UpnpActionClient() = default;

QtSoapHttpTransport *UpnpActionClient::transport() const
{
    return &d->transport;
}

void UpnpActionClient::setEndpoint(const QUrl &controlUrl)
{
    d->transport.setHost(controlUrl.host(), controlUrl.scheme() == QLatin1String("https"), controlUrl.port());
    d->path = controlUrl.path();
}

void UpnpActionClient::prepareRequest(const char *action)
{
    d->transport.setAction(QLatin1Char('"') + d->serviceType + QLatin1Char('#') + QLatin1String(action) + QLatin1Char('"'));
    QtSoapNamespaces::instance().registerNamespace(QStringLiteral("u"), d->serviceType);
    d->request.clear();
    d->request.setMethod(QtSoapQName(QLatin1String(action), d->serviceType));
}

void UpnpActionClient::addRequestArgument(const char *name, const QString &value)
{
    d->request.addMethodArgument(QLatin1String(name), QString(), value);
}

void UpnpActionClient::addRequestArgument(const char *name, const char *value)
{
    addRequestArgument(name, QString::fromLatin1(value));
}

quint64 UpnpActionClient::submitRequest()
{
    return d->transport.submitRequest(d->request, d->path, {});
}

void UpnpActionClient::setBrowsePageSize(int children)
{
    d->pageSize = qMax(1, children);
}

int UpnpActionClient::browsePageSize() const
{
    return d->pageSize;
}

void UpnpActionClient::browse(const QString &upnpObjectId, OrvUpnpObject *target)
{
    requestPage(upnpObjectId, 0, target, target->lifeGuard(), target->id());
}

void UpnpActionClient::requestPage(const QString &upnpObjectId, int startingIndex, OrvUpnpObject *target,
                                   const std::weak_ptr<const void> &alive, OrvId id)
{
    d->serviceType = QLatin1String(ContentDirectoryType);
    prepareRequest("Browse");
    addRequestArgument("ObjectID", upnpObjectId);
    addRequestArgument("BrowseFlag", "BrowseDirectChildren");
    addRequestArgument("Filter", "*");
    addRequestArgument("StartingIndex", QString::number(startingIndex));
    addRequestArgument("RequestedCount", QString::number(d->pageSize));
    addRequestArgument("SortCriteria", "");
    const quint64 request = submitRequest();
    d->pending.insert(request, PendingBrowse{target, alive, id, upnpObjectId, startingIndex});
}

void UpnpActionClient::getSoapResponse(const QtSoapMessage &response)
{
    const PendingBrowse pending = d->pending.take(response.requestId());
    // The folder may have been reloaded or its server removed meanwhile.
    if (!pending.target || pending.alive.expired())
        return;
    if (response.isFault()) {
        qDebug() << "SOAP error:" << response.faultString().toString() << response.faultDetail().toString();
        Q_EMIT browseError(pending.id, 0, response.faultString().toString());
        return;
    }
    pending.target->insertUpnpObjects(response.method()[QStringLiteral("Result")].value().toString());

    // Without the counts the answer is taken as the whole folder. A total of
    // 0 means the server does not know it: a full page asks for more.
    const int returned = answerCount(response, "NumberReturned");
    const int total = answerCount(response, "TotalMatches");
    const qint64 next = qint64(pending.startingIndex) + qMax(returned, 0);
    const bool more = returned > 0 && (total > 0 ? next < total : returned >= d->pageSize);
    if (more && next < MaxBrowseChildren) {
        requestPage(pending.objectId, int(next), pending.target, pending.alive, pending.id);
        return;
    }
    if (more)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "Browse of" << pending.objectId << "stopped after" << next
                                                         << "children";
    Q_EMIT browseFinished(pending.id);
}

} // namespace OrvDlna

#include "moc_orvupnpactionclient.cpp"
