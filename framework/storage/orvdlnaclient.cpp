#include "storage/orvdlnaclient.h"

#include "storage/orvdeviceobject.h"
#include "storage/orvdevicedescriptionparser.h"
#include "storage/orvdlnaclientdata.h"
#include "storage/orvdlnadevicelist.h"
#include "storage/orvdlnadiscovery.h"
#include "storage/orvupnpobject.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDebug>
#include <QtCore/QTimerEvent>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {
using OrvDlna::ContentDirectoryType;
const int DescriptionTimeout = 10000;
const char TooLargeProperty[] = "orvDescriptionTooLarge";

void logDevice(const OrvDlnaDiscovery::Device &device)
{
    qDebug("Discovered UPnP device:\n desc: %s\n st: %s\n usn: %s\n\n", device.descriptionUrl.constData(),
           device.searchTarget.constData(), device.usn.constData());
}
} // namespace

struct OrvDlnaClient::Private
{
    OrvDlnaClientData *clientData = nullptr;
    QNetworkAccessManager manager;
    OrvDlna::DeviceDescriptionParser parser;
    int timerId = -1;
    bool initialised = false;
    int refreshPeriod = DefaultRefreshPeriod;
    int discoveryWait = DefaultDiscoveryWait;
};

OrvDlnaClient::OrvDlnaClient(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{ }

OrvDlnaClient::~OrvDlnaClient()
{
    destroyClient();
}

void OrvDlnaClient::activate()
{
    initializeIfNeeded();
    if (d->timerId != -1)
        return;
    d->timerId = startTimer(d->refreshPeriod);
}

void OrvDlnaClient::deactivate()
{
    if (d->timerId == -1)
        return;
    killTimer(d->timerId);
    d->timerId = -1;
}

bool OrvDlnaClient::isActive() const
{
    return d->timerId != -1;
}

void OrvDlnaClient::reset()
{
    if (!d->initialised) {
        initializeIfNeeded();
        return;
    }
    destroyClient();
    createClient();
}

void OrvDlnaClient::browse(OrvDlnaDataItem *item)
{
    if (item)
        item->browse();
}

OrvDlnaDeviceList *OrvDlnaClient::dlnaDeviceList() const
{
    return d->clientData ? d->clientData->deviceList() : nullptr;
}

OrvDlnaDataItem *OrvDlnaClient::dlnaDataItem(OrvId id) const
{
    return d->clientData ? d->clientData->dlnaDataItem(id) : nullptr;
}

bool OrvDlnaClient::initializeIfNeeded()
{
    if (d->initialised)
        return true;
    qRegisterMetaType<OrvDlnaDataItem *>("OrvDlnaDataItem*");
    qRegisterMetaType<OrvDeviceObject *>("OrvDeviceObject*");
    qRegisterMetaType<OrvUpnpObject *>("OrvUpnpObject*");
    qRegisterMetaType<OrvId>("OrvId");
    connect(&d->manager, &QNetworkAccessManager::finished, this, &OrvDlnaClient::deviceDescriptionLoaded);
    d->initialised = true;
    createClient();
    return true;
}

void OrvDlnaClient::createClient()
{
    d->clientData = new OrvDlnaClientData(this);
    OrvDlnaClientData *data = d->clientData;
    connect(data, &OrvDlnaClientData::dlnaItemAdded, this, &OrvDlnaClient::dlnaItemAdded);
    connect(data, &OrvDlnaClientData::dlnaItemRemoved, this, &OrvDlnaClient::dlnaItemRemoved);
    connect(data, &OrvDlnaClientData::dlnaDeviceAdded, this, &OrvDlnaClient::dlnaDeviceAdded);
    connect(data, &OrvDlnaClientData::dlnaDeviceRemoved, this, &OrvDlnaClient::dlnaDeviceRemoved);
    connect(data, &OrvDlnaClientData::browseError, this, &OrvDlnaClient::browseError);
    // Queued, so a folder's new children are announced before it is finished.
    connect(data, &OrvDlnaClientData::browseFinished, this, &OrvDlnaClient::browseFinished, Qt::QueuedConnection);

    OrvDlnaDiscovery *discovery = OrvDlnaDiscovery::instance();
    discovery->startDaemon();
    qDebug("Discovering UPNP devices on the network...\n");
    const QList<OrvDlnaDiscovery::Device> devices = discovery->discover(ContentDirectoryType, d->discoveryWait);
    for (const OrvDlnaDiscovery::Device &device : devices) {
        logDevice(device);
        if (device.searchTarget == ContentDirectoryType)
            loadDescription(device.descriptionUrl);
    }
}

void OrvDlnaClient::destroyClient()
{
    delete d->clientData;
    d->clientData = nullptr;
}

void OrvDlnaClient::setRefreshPeriod(int milliseconds)
{
    d->refreshPeriod = milliseconds;
}

void OrvDlnaClient::setDiscoveryWait(int milliseconds)
{
    d->discoveryWait = milliseconds;
}

void OrvDlnaClient::loadDescription(const QByteArray &address)
{
    const QUrl url(QString::fromLatin1(address));
    // Any device on the network can answer a search: fetch web addresses only.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "Ignoring device description address" << url;
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(DescriptionTimeout);
    QNetworkReply *reply = d->manager.get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxDescriptionSize && !reply->property(TooLargeProperty).toBool()) {
            reply->setProperty(TooLargeProperty, true);
            reply->abort();
        }
    });
}

void OrvDlnaClient::refreshDevices()
{
    if (!d->clientData)
        return;
    QSet<QByteArray> gone = d->clientData->deviceList()->serviceUsns();
    qDebug("Discovering UPNP devices on the network...\n");
    const QList<OrvDlnaDiscovery::Device> devices =
        OrvDlnaDiscovery::instance()->discover(ContentDirectoryType, d->discoveryWait);
    if (devices.isEmpty())
        return;
    for (const OrvDlnaDiscovery::Device &device : devices) {
        logDevice(device);
        if (device.searchTarget == ContentDirectoryType) {
            loadDescription(device.descriptionUrl);
            gone.remove(device.usn);
        }
    }
    for (const QByteArray &usn : std::as_const(gone))
        d->clientData->removeDeviceByService(usn);
}

void OrvDlnaClient::deviceDescriptionLoaded(QNetworkReply *reply)
{
    reply->deleteLater();
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "Loaded UPnP device description from" << reply->url();
    if (reply->property(TooLargeProperty).toBool()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "Device description from" << reply->url() << "is larger than" << MaxDescriptionSize << "bytes";
        return;
    }
    if (reply->error() != QNetworkReply::NoError || !d->clientData)
        return;
    const OrvDlna::DeviceDescription description = d->parser.parse(reply->url(), reply);
    if (!description.isValid())
        return;
    OrvDlnaDeviceList *list = d->clientData->deviceList();
    if (OrvDeviceObject *device = list->deviceByUdn(description.udn))
        device->updateDescription(description);
    else
        d->clientData->addDevice(new OrvDeviceObject(d->clientData, description));
}

void OrvDlnaClient::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event);
    refreshDevices();
}

#include "moc_orvdlnaclient.cpp"
#include "moc_orvdlnaclientdata.cpp"
