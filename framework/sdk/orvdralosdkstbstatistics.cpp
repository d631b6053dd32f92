// Statistics-server settings and the stream monitor's start.

#include "sdk/orvdralosdkstb.h"
#include "sdk/orvdralosdkstb_p.h"

#include "statistics/orvstatisticscollector.h"

#include <dralosdk/spyprotocol.h>

#include <QtCore/QDebug>
#include <QtNetwork/QHostInfo>

QString OrvDraloSdkStb::statServerAddress() const
{
    return d->statServerAddress;
}

void OrvDraloSdkStb::setStatServerAddress(const QString &address)
{
    if (d->statForcedConfig) {
        qWarning() << "void OrvDraloSdkStb::setStatServerAddress(const QString&)"
                   << "Ignoring Spy server" << address << "forced" << d->statServerAddress;
        return;
    }
    d->statServerAddress = address;
}

quint16 OrvDraloSdkStb::statServerPort() const
{
    return d->statServerPort;
}

void OrvDraloSdkStb::setStatServerPort(quint16 port)
{
    if (d->statForcedConfig) {
        qWarning() << "void OrvDraloSdkStb::setStatServerPort(quint16)"
                   << "Ignoring Spy server port " << port << "forced" << d->statServerPort;
        return;
    }
    d->statServerPort = port;
}

QString OrvDraloSdkStb::statLocationId() const
{
    return d->statLocationId;
}

void OrvDraloSdkStb::setStatLocationId(const QString &id)
{
    d->statLocationId = id;
    if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
        collector->setProperty("regionId", id);
}

QString OrvDraloSdkStb::statSubLocationId() const
{
    return d->statSubLocationId;
}

void OrvDraloSdkStb::setStatSubLocationId(const QString &id)
{
    d->statSubLocationId = id;
    if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
        collector->setProperty("subRegionId", id);
}

QString OrvDraloSdkStb::statServiceAccountNumber() const
{
    return d->statServiceAccountNumber;
}

void OrvDraloSdkStb::setStatServiceAccountNumber(const QString &number)
{
    d->statServiceAccountNumber = number;
    if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
        collector->setProperty("serviceAccountNumber", number);
}

bool OrvDraloSdkStb::statForcedConfig() const
{
    return d->statForcedConfig;
}

bool OrvDraloSdkStb::statSpyStart()
{
    if (d->statSpyStarted)
        return true;
    d->statSpyStarted = true;
    const QHostAddress literal(d->statServerAddress);
    if (literal.isNull()) {
        qDebug() << "bool OrvDraloSdkStb::statSpyStart()"
                 << "Deferring DraloSpy monitor start to resolve host" << d->statServerAddress;
        QHostInfo::lookupHost(d->statServerAddress, this, &OrvDraloSdkStb::onStatServerAddressLookedUp);
        return true;
    }
    return DraloSdk::SpyProtocol::instance()->start_spy(literal.toString(), d->statServerPort, d->statLocationId,
                                                        d->statServiceAccountNumber,
                                                        ipAddress(defaultNetworkInterface()).toString(), macAddress());
}

void OrvDraloSdkStb::onStatServerAddressLookedUp(const QHostInfo &info)
{
    static const char sig[] = "void OrvDraloSdkStb::onStatServerAddressLookedUp(const QHostInfo&)";
    if (info.error() != QHostInfo::NoError) {
        qDebug() << sig << "ERROR: Can't start DraloSpy - server lookup failed:" << info.errorString();
        return;
    }
    if (info.addresses().isEmpty()) {
        qDebug() << sig << "ERROR: Can't start DraloSpy - no addresses found";
        return;
    }
    if (!DraloSdk::SpyProtocol::instance()->start_spy(info.addresses().first().toString(), d->statServerPort, d->statLocationId,
                                                      d->statServiceAccountNumber,
                                                      ipAddress(defaultNetworkInterface()).toString(), macAddress()))
        qDebug() << sig << "ERROR: Can't start DraloSpy";
}
