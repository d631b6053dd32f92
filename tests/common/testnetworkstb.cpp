#include "testnetworkstb.h"

TestNetworkStb::TestNetworkStb(QObject *parent)
    : TestStbBase(parent)
{
}

auto TestNetworkStb::addInterface(const QString &name, NetworkInterfaceMedia media, NetworkInterfaceState state, const QString &ip, const QString &mask, const QString &gateway) -> Interface &
{
    if (!order.contains(name))
        order.append(name);
    Interface &entry = interfaces[name];
    entry.media = media;
    entry.state = state;
    entry.ip = QHostAddress(ip);
    entry.mask = QHostAddress(mask);
    entry.gateway = QHostAddress(gateway);
    return entry;
}

void TestNetworkStb::emitNetworkEvent(const QString &name, int code)
{
    Q_EMIT networkEvent(name, code);
}

void TestNetworkStb::postNetworkEvent(const QString &name, int code)
{
    QMetaObject::invokeMethod(
        this, [this, name, code] { Q_EMIT networkEvent(name, code); }, Qt::QueuedConnection);
}

auto TestNetworkStb::networkInterfaceMedia(const QString &name) const -> NetworkInterfaceMedia
{
    return interfaces.contains(name) ? interfaces.value(name).media : MediaUnknown;
}

QList<QString> TestNetworkStb::networkInterfaces(NetworkInterfaceMedia media) const
{
    QList<QString> names;
    for (const QString &name : order) {
        if (interfaces.value(name).media & media)
            names.append(name);
    }
    return names;
}

QHostAddress TestNetworkStb::ipAddress(const QString &name) const
{
    return interfaces.value(name).ip;
}

QHostAddress TestNetworkStb::netMask(const QString &name) const
{
    return interfaces.value(name).mask;
}

QHostAddress TestNetworkStb::gateway(const QString &name) const
{
    return interfaces.value(name).gateway;
}

QHostAddress TestNetworkStb::ipAddress() const
{
    return ipAddress(defaultIface);
}

QHostAddress TestNetworkStb::netMask() const
{
    return netMask(defaultIface);
}

QHostAddress TestNetworkStb::gateway() const
{
    return gateway(defaultIface);
}

QList<QHostAddress> TestNetworkStb::customDns() const
{
    return customDnsServers;
}

bool TestNetworkStb::setCustomDns(const QList<QHostAddress> &servers)
{
    QStringList texts;
    for (const QHostAddress &server : servers)
        texts << server.toString();
    calls << QStringLiteral("dns %1").arg(texts.join(QLatin1Char(',')));
    customDnsServers = servers;
    customDnsSet = true;
    return true;
}

bool TestNetworkStb::setDefaultNetworkInterface(const QString &name)
{
    calls << QStringLiteral("default %1").arg(name);
    defaultIface = name;
    return true;
}

QString TestNetworkStb::defaultNetworkInterface() const
{
    return defaultIface;
}

bool TestNetworkStb::setNetworkInterfaceMode(const QString &name, NetworkInterfaceMode mode)
{
    calls << QStringLiteral("mode %1 %2").arg(name).arg(int(mode));
    interfaces[name].mode = mode;
    return true;
}

auto TestNetworkStb::networkInterfaceMode(const QString &name) const -> NetworkInterfaceMode
{
    return interfaces.contains(name) ? interfaces.value(name).mode : ModeDhcp;
}

bool TestNetworkStb::setNetworkInterfaceAddress(const QString &name, const QHostAddress &address, const QHostAddress &netmask, const QHostAddress &gatewayAddress)
{
    calls
        << QStringLiteral("address %1 %2 %3 %4").arg(name, address.toString(), netmask.toString(), gatewayAddress.toString());
    addressesOnUp[name] = {address, netmask, gatewayAddress};
    return true;
}

auto TestNetworkStb::networkInterfaceState(const QString &name) const -> NetworkInterfaceState
{
    return interfaces.contains(name) ? interfaces.value(name).state : StateUnknown;
}

bool TestNetworkStb::setNetworkInterfaceState(const QString &name, NetworkInterfaceState state)
{
    calls << QStringLiteral("state %1 %2").arg(name).arg(int(state));
    if (!respondToStateChanges || !interfaces.contains(name))
        return true;
    Interface &entry = interfaces[name];
    if (state == StateDown && entry.state == StateUp) {
        entry.state = StateDown;
        entry.ip = entry.mask = entry.gateway = QHostAddress();
        postNetworkEvent(name, 5);
    } else if (state == StateUp && entry.state != StateUp) {
        entry.state = StateUp;
        postNetworkEvent(name, 4);
        if (addressesOnUp.contains(name)) {
            const Addresses addresses = addressesOnUp.value(name);
            entry.ip = addresses.ip;
            entry.mask = addresses.mask;
            entry.gateway = addresses.gateway;
            postNetworkEvent(name, 6);
            postNetworkEvent(name, 7);
            postNetworkEvent(name, 8);
        }
    }
    return true;
}

bool TestNetworkStb::isNetworkInterfaceCarrierDetected(const QString &name) const
{
    return interfaces.value(name).carrier;
}

bool TestNetworkStb::setNetworkInterfacePppCredentials(const QString &name, const QString &user, const QString &password, const QString &service)
{
    // The password is recorded apart, never in the call list.
    calls << QStringLiteral("ppp %1 %2 %3").arg(name, user, service);
    ppp[name] = {user, password, service};
    return true;
}

bool TestNetworkStb::getNetworkInterfacePppCredentials(const QString &name, QString *user, QString *password, QString *service)
{
    if (!pppReadable)
        return false;
    const Ppp entry = ppp.value(name);
    *user = entry.login;
    *password = entry.password;
    *service = entry.service;
    return true;
}

int TestNetworkStb::networkStatus() const
{
    if (status >= 0)
        return status;
    if (!interfaces.contains(defaultIface))
        return 2;
    const Interface entry = interfaces.value(defaultIface);
    if (entry.state != StateUp)
        return 3;
    return entry.ip.isNull() ? 4 : 0;
}

bool TestNetworkStb::getNetworkInterfaceStats(const QString &name, NetworkInterfaceStats *stats) const
{
    if (!stats || !counters.contains(name))
        return false;
    *stats = counters.value(name);
    return true;
}

bool TestNetworkStb::isNetworkInterfaceInFullDuplexMode(const QString &name) const
{
    return fullDuplex.contains(name);
}

unsigned int TestNetworkStb::getNetworkInterfaceSpeed(const QString &name) const
{
    return speeds.value(name);
}
