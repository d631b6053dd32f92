#include "storage/orvupnpactionclient.h"

#include "storage/orvupnpobject.h"

#include <qtsoap.h>

#include <QtCore/QDebug>

namespace OrvDlna {

namespace {
const char ContentDirectoryType[] = "urn:schemas-upnp-org:service:ContentDirectory:1";

struct PendingBrowse
{
    OrvUpnpObject *target = nullptr;
    std::weak_ptr<const void> alive;
    OrvId id;
};
} // namespace

struct UpnpActionClient::Private
{
    QtSoapHttpTransport transport;
    QtSoapMessage request;
    QString path;
    QString serviceType;
    QHash<quint64, PendingBrowse> pending;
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

void UpnpActionClient::browse(const QString &upnpObjectId, OrvUpnpObject *target)
{
    d->serviceType = QLatin1String(ContentDirectoryType);
    prepareRequest("Browse");
    addRequestArgument("ObjectID", upnpObjectId);
    addRequestArgument("BrowseFlag", "BrowseDirectChildren");
    addRequestArgument("Filter", "*");
    addRequestArgument("StartingIndex", "0");
    addRequestArgument("RequestedCount", "0");
    addRequestArgument("SortCriteria", "");
    const quint64 request = submitRequest();
    d->pending.insert(request, PendingBrowse{target, target->lifeGuard(), target->id()});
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
    Q_EMIT browseFinished(pending.id);
}

} // namespace OrvDlna
