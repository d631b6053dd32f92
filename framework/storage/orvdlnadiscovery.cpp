#include "storage/orvdlnadiscovery.h"
#include "storage/orvminiupnpdiscovery.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>

#include <atomic>

#include <miniupnpc/miniupnpc.h>

namespace {
std::atomic<OrvDlnaDiscovery *> installedDiscovery{nullptr};
}

OrvDlnaDiscovery::~OrvDlnaDiscovery() = default;

OrvDlnaDiscovery *OrvDlnaDiscovery::instance()
{
    if (OrvDlnaDiscovery *discovery = installedDiscovery.load())
        return discovery;
    static OrvMiniUpnpDiscovery fallback;
    return &fallback;
}

void OrvDlnaDiscovery::setInstance(OrvDlnaDiscovery *discovery)
{
    installedDiscovery.store(discovery);
}

OrvMiniUpnpDiscovery::OrvMiniUpnpDiscovery() = default;

OrvMiniUpnpDiscovery::~OrvMiniUpnpDiscovery() = default;

void OrvMiniUpnpDiscovery::startDaemon()
{
    if (m_daemonScript.isEmpty() || !QFile::exists(m_daemonScript))
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(m_daemonScript, {QStringLiteral("start")});
    process.waitForFinished();
}

QList<OrvDlnaDiscovery::Device> OrvMiniUpnpDiscovery::discover(const QByteArray &searchTarget, int waitMs)
{
    int error = 0;
    UPNPDev *list = upnpDiscoverDevice(searchTarget.constData(), waitMs, nullptr,
                                       m_daemonSocket.isNull() ? nullptr : m_daemonSocket.constData(), 0, 0, 2, &error);
    QList<Device> devices;
    for (UPNPDev *device = list; device; device = device->pNext)
        devices.append(Device{QByteArray(device->descURL), QByteArray(device->st), QByteArray(device->usn)});
    freeUPNPDevlist(list);
    return devices;
}
