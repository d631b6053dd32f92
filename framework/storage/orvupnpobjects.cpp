// The nodes of the media-server tree below the generic data item, and the
// client data that owns and indexes them.
#include "storage/orvdeviceobject.h"
#include "storage/orvdidlhandler.h"
#include "storage/orvdlnaclientdata.h"
#include "storage/orvdlnadevicelist.h"
#include "storage/orvrootupnpobject.h"
#include "storage/orvupnpactionclient.h"
#include "storage/orvupnpcontainerobject.h"

#include "core/orvlogmessage.h"

#include <QtCore/QMetaObject>

OrvUpnpObject::OrvUpnpObject(OrvDlnaClientData *clientData, const QString &upnpObjectId, const QString &title)
    : m_upnpObjectId(upnpObjectId)
{
    setClientData(clientData);
    setLabel(title);
}

OrvUpnpObject::~OrvUpnpObject() = default;

OrvDeviceObject *OrvUpnpObject::deviceObject() const
{
    for (OrvDlnaDataItem *node = parent(); node; node = node->parent()) {
        if (auto *device = dynamic_cast<OrvDeviceObject *>(node))
            return device;
    }
    return nullptr;
}

bool OrvUpnpObject::hasUpnpObject(const QString &upnpObjectId) const
{
    if (m_childIdsGeneration != childGeneration()) {
        m_childIds.clear();
        for (const OrvDlnaDataItem *child : children()) {
            if (const auto *object = dynamic_cast<const OrvUpnpObject *>(child))
                m_childIds.insert(object->m_upnpObjectId);
        }
        m_childIdsGeneration = childGeneration();
    }
    return m_childIds.contains(upnpObjectId);
}

void OrvUpnpObject::addUpnpChild(OrvUpnpObject *child)
{
    const bool current = m_childIdsGeneration == childGeneration();
    addChild(child);
    if (current) {
        m_childIds.insert(child->m_upnpObjectId);
        m_childIdsGeneration = childGeneration();
    }
}

bool OrvUpnpObject::insertUpnpObjects(const QString &didl)
{
    OrvDidlHandler handler(this);
    if (!handler.parse(didl))
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "OrvUpnpObject: DIDL-Lite listing for" << m_upnpObjectId << "not read:" << handler.errorString();
    return true;
}

OrvUpnpItemObject::OrvUpnpItemObject(OrvDlnaClientData *clientData, const QString &upnpObjectId, const QString &title,
                                     const QList<UpnpItemRes> &resources, QStringList artists, const QStringList &genres,
                                     const QString &creator, const QDate &date, const QString &longDescription)
    : OrvUpnpObject(clientData, upnpObjectId, title)
    , m_resources(resources)
    , m_date(date)
    , m_creator(creator)
    , m_artists(std::move(artists))
    , m_genres(genres)
    , m_longDescription(longDescription)
{ }

OrvUpnpItemObject::~OrvUpnpItemObject() = default;

const UpnpItemRes *OrvUpnpItemObject::defaultRes() const
{
    if (m_defaultResChosen)
        return &m_defaultRes;
    m_defaultResChosen = true;
    if (m_resources.isEmpty()) {
        m_defaultRes = UpnpItemRes();
        return &m_defaultRes;
    }
    // Unknown resolutions are (-1, -1), an area of 1.
    auto area = [](const UpnpItemRes &res) { return qint32(quint32(res.resolution.width()) * quint32(res.resolution.height())); };
    qint32 largestArea = area(m_resources.first());
    qint32 smallestArea = largestArea;
    qint64 largestSize = m_resources.first().size;
    qsizetype largestAreaAt = 0;
    qsizetype largestSizeAt = 0;
    for (qsizetype i = 1; i < m_resources.size(); ++i) {
        const UpnpItemRes &res = m_resources.at(i);
        const qint32 a = area(res);
        if (a > largestArea) {
            largestArea = a;
            largestAreaAt = i;
        }
        if (a < smallestArea)
            smallestArea = a;
        if (res.size > largestSize) {
            largestSize = res.size;
            largestSizeAt = i;
        }
    }
    m_defaultRes = m_resources.at(smallestArea < largestArea ? largestAreaAt : largestSizeAt);
    return &m_defaultRes;
}

void OrvUpnpContainerObject::browse()
{
    clearAllChildrens();
    if (OrvDeviceObject *device = deviceObject())
        device->actionClient()->browse(upnpObjectId(), this);
}

OrvDeviceObject::OrvDeviceObject(OrvDlnaClientData *clientData, const OrvDlna::DeviceDescription &description)
    : m_description(description)
    , m_actionClient(std::make_unique<OrvDlna::UpnpActionClient>(description.controlUrl))
{
    setClientData(clientData);
    m_root = new OrvRootUpnpObject(clientData, QStringLiteral("0"), QStringLiteral("root"));
    addChild(m_root);
    if (clientData) {
        clientData->expectDeviceAnnouncement(this);
        QMetaObject::invokeMethod(clientData, "on_dlnaDeviceAdded", Qt::QueuedConnection, Q_ARG(OrvDeviceObject *, this));
        QObject::connect(m_actionClient.get(), &OrvDlna::UpnpActionClient::browseFinished, clientData,
                         &OrvDlnaClientData::browseFinished);
        QObject::connect(m_actionClient.get(), &OrvDlna::UpnpActionClient::browseError, clientData,
                         &OrvDlnaClientData::browseError);
    }
}

OrvDeviceObject::~OrvDeviceObject()
{
    // Answers still on their way must not reach the tree being taken down.
    m_actionClient.reset();
}

QString OrvDeviceObject::name() const
{
    return m_description.friendlyName;
}

void OrvDeviceObject::browse()
{
    clearAllChildrens();
    m_actionClient->browse(QStringLiteral("0"), m_root);
}

void OrvDeviceObject::aboutToDestroy()
{
    if (OrvDlnaClientData *clientData = dlnaClientData())
        clientData->on_dlnaDeviceRemoved(id());
}

const QString *OrvDeviceObject::getStringData(const QString &key) const
{
    static QString uuid;
    if (key == QLatin1String("uuid")) {
        uuid = m_description.udn;
        return &uuid;
    }
    return OrvDlnaDataItem::getStringData(key);
}

bool OrvDeviceObject::hasData(QString key) const
{
    return OrvDlnaDataItem::hasData(key) || key == QLatin1String("uuid");
}

QString OrvDeviceObject::deviceUuid() const
{
    return m_description.udn;
}

QList<QByteArray> OrvDeviceObject::services() const
{
    return {m_description.usn};
}

bool OrvDeviceObject::hasService(const QByteArray &usn) const
{
    return usn == m_description.usn;
}

void OrvDeviceObject::updateDescription(const OrvDlna::DeviceDescription &description)
{
    m_description = description;
    m_actionClient->setEndpoint(description.controlUrl);
}

OrvDlnaDeviceList::OrvDlnaDeviceList(OrvDlnaClientData *clientData)
{
    setClientData(clientData);
}

OrvDlnaDeviceList::~OrvDlnaDeviceList() = default;

QString OrvDlnaDeviceList::name() const
{
    return QStringLiteral("dlna device list");
}

int OrvDlnaDeviceList::size() const
{
    return int(m_usns.size());
}

bool OrvDlnaDeviceList::addDevice(OrvDeviceObject *device)
{
    addChild(device);
    for (const QByteArray &usn : device->services())
        m_usns.insert(usn);
    return true;
}

OrvDeviceObject *OrvDlnaDeviceList::deviceByUdn(const QString &udn) const
{
    for (OrvDlnaDataItem *child : children()) {
        auto *device = static_cast<OrvDeviceObject *>(child);
        if (device->deviceUuid() == udn)
            return device;
    }
    return nullptr;
}

OrvDeviceObject *OrvDlnaDeviceList::deviceByUsn(const QByteArray &usn) const
{
    for (OrvDlnaDataItem *child : children()) {
        auto *device = static_cast<OrvDeviceObject *>(child);
        if (device->hasService(usn))
            return device;
    }
    return nullptr;
}

OrvDlnaClientData::OrvDlnaClientData(QObject *parent) : QObject(parent)
{
    // The queued announcements carry these types by name.
    qRegisterMetaType<OrvDlnaDataItem *>("OrvDlnaDataItem*");
    qRegisterMetaType<OrvDeviceObject *>("OrvDeviceObject*");
    qRegisterMetaType<OrvId>("OrvId");
    m_deviceList = new OrvDlnaDeviceList(this);
}

OrvDlnaClientData::~OrvDlnaClientData()
{
    delete m_deviceList;
}

void OrvDlnaClientData::addDevice(OrvDeviceObject *device)
{
    m_deviceList->addDevice(device);
}

OrvDlnaDataItem *OrvDlnaClientData::dlnaDataItem(OrvId id) const
{
    return m_index.value(id);
}

void OrvDlnaClientData::removeDeviceByService(const QByteArray &usn)
{
    OrvDeviceObject *device = m_deviceList->deviceByUsn(usn);
    if (!device)
        return;
    m_deviceList->removeChild(device);
    device->setParent(nullptr);
    device->aboutToDestroy();
    m_index.remove(device->id());
    delete device;
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << "OrvDlnaClientData: Removed device with USN" << QString::fromLatin1(usn);
}

void OrvDlnaClientData::expectAnnouncement(const OrvDlnaDataItem *item)
{
    m_pending.insert(item);
}

void OrvDlnaClientData::expectDeviceAnnouncement(const OrvDlnaDataItem *device)
{
    m_pendingDevices.insert(device);
}

void OrvDlnaClientData::forgetAnnouncement(const OrvDlnaDataItem *item)
{
    m_pending.remove(item);
    m_pendingDevices.remove(item);
}

void OrvDlnaClientData::on_dlnaItemAdded(OrvDlnaDataItem *dlnaItem)
{
    // Only a pointer still waiting here is a live node: one destroyed since
    // it was queued left the set and must not be touched.
    if (!m_pending.remove(dlnaItem))
        return;
    m_index.insert(dlnaItem->id(), dlnaItem);
    Q_EMIT dlnaItemAdded(dlnaItem);
}

void OrvDlnaClientData::on_dlnaItemRemoved(OrvId id)
{
    m_index.remove(id);
    Q_EMIT dlnaItemRemoved(id);
}

void OrvDlnaClientData::on_dlnaDeviceAdded(OrvDeviceObject *deviceObject)
{
    if (!m_pendingDevices.remove(deviceObject))
        return;
    Q_EMIT dlnaDeviceAdded(deviceObject);
}

void OrvDlnaClientData::on_dlnaDeviceRemoved(OrvId id)
{
    m_index.remove(id);
    Q_EMIT dlnaDeviceRemoved(id);
}
