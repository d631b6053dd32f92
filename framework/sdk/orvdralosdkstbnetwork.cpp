// Network settings in the "norflash." keys of the persistent registry, read
// by the firmware's start scripts as root; the setters refuse text the
// scripts could misread.

#include "sdk/orvdralosdkstb.h"
#include "sdk/orvdralosdkstb_p.h"

#include "core/orvregistry.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

namespace {

const char *const s_modeNames[] = {"off", "dhcp", "manual", "pppoe", "hostap"};

QVariant registryValue(const QString &key, const QVariant &defaultValue = QVariant())
{
    OrvRegistry *registry = OrvRegistry::instance();
    return registry ? registry->value(key, defaultValue) : defaultValue;
}

void writeKey(const QString &key, const QString &value)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(key, value, OrvRegistry::Persistent);
}

void removeKey(const QString &key)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->remove(key, OrvRegistry::Persistent);
}

void flushRegistry()
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->flush();
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

bool orvIsValidInterfaceName(const QString &name)
{
    // The kernel's rules: 1 to 15 bytes, not "." or "..", no "/", ":" or blank.
    if (name.isEmpty() || name.toUtf8().size() > 15 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char(':') || c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool orvIsValidNtpServer(const QString &entry)
{
    QHostAddress address;
    if (address.setAddress(entry))
        return true;
    static const QRegularExpression hostName(QStringLiteral(
        "^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    return hostName.match(entry).hasMatch();
}

namespace {
QString mappedInterface(const OrvDraloSdkStb *stb, const QString &iface)
{
    return stb->networkInterfaceMode(iface) == OrvStb::ModePppoe ? QStringLiteral("ppp0") : iface;
}

bool refuseInterface(const char *sig, const QString &iface)
{
    if (orvIsValidInterfaceName(iface))
        return false;
    qWarning() << sig << "refusing invalid interface name";
    return true;
}
} // namespace

QString OrvDraloSdkStb::defaultNetworkInterface() const
{
    return registryValue(QStringLiteral("norflash.default_netiface"), QStringLiteral("eth0")).toString();
}

bool OrvDraloSdkStb::setDefaultNetworkInterface(const QString &iface)
{
    if (refuseInterface("virtual bool OrvDraloSdkStb::setDefaultNetworkInterface(const QString&)", iface))
        return false;
    writeKey(QStringLiteral("norflash.default_netiface"), iface);
    flushRegistry();
    return executeProcess(d->paths.networkInterfaceScript, {iface, QStringLiteral("refresh")}, nullptr, nullptr) == 0;
}

OrvStb::NetworkInterfaceMode OrvDraloSdkStb::networkInterfaceMode(const QString &iface) const
{
    const QString text = registryValue(QStringLiteral("norflash.%1_mode").arg(iface), QStringLiteral("dhcp")).toString();
    for (int i = 0; i < 5; ++i) {
        if (text == QLatin1String(s_modeNames[i]))
            return NetworkInterfaceMode(i + 1);
    }
    return ModeDhcp;
}

bool OrvDraloSdkStb::setNetworkInterfaceMode(const QString &iface, NetworkInterfaceMode mode)
{
    static const char sig[] =
        "virtual bool OrvDraloSdkStb::setNetworkInterfaceMode(const QString&, OrvStb::NetworkInterfaceMode)";
    if (mode == ModeUnknown) {
        qWarning() << sig << "invalid argument NetworkInterfaceMode_Unknown";
        return false;
    }
    if (int(mode) < 1 || int(mode) > 5)
        return false;
    if (refuseInterface(sig, iface))
        return false;
    writeKey(QStringLiteral("norflash.%1_mode").arg(iface), QLatin1String(s_modeNames[int(mode) - 1]));
    flushRegistry();
    return true;
}

bool OrvDraloSdkStb::setNetworkInterfaceAddress(const QString &iface, const QHostAddress &address, const QHostAddress &netmask,
                                                const QHostAddress &gateway)
{
    static const char sig[] = "virtual bool OrvDraloSdkStb::setNetworkInterfaceAddress(const QString&, const QHostAddress&, "
                              "const QHostAddress&, const QHostAddress&)";
    if (iface.isEmpty() || refuseInterface(sig, iface))
        return false;
    qDebug() << sig << iface << address << netmask << gateway;
    writeKey(QStringLiteral("norflash.%1_ip").arg(iface), address.isNull() ? QString(QLatin1String("")) : address.toString());
    writeKey(QStringLiteral("norflash.%1_netmask").arg(iface),
             netmask.isNull() ? QString(QLatin1String("")) : netmask.toString());
    writeKey(QStringLiteral("norflash.%1_gateway").arg(iface),
             gateway.isNull() ? QString(QLatin1String("")) : gateway.toString());
    flushRegistry();
    return true;
}

bool OrvDraloSdkStb::setNetworkInterfaceState(const QString &iface, NetworkInterfaceState state)
{
    static const char sig[] =
        "virtual bool OrvDraloSdkStb::setNetworkInterfaceState(const QString&, OrvStb::NetworkInterfaceState)";
    qDebug() << sig << "ifaceName" << iface << "state" << int(state);
    if (state == StateUnknown) {
        qWarning() << sig << "invalid argument NetworkInterfaceState_Unknown";
        return false;
    }
    if (refuseInterface(sig, iface))
        return false;
    if (networkInterfaceState(iface) == state) {
        qDebug() << sig << "network interface already in required state";
        return false;
    }
    const QString action = state == StateUp ? QStringLiteral("start") : QStringLiteral("stop");
    return executeProcess(d->paths.networkInterfaceScript, {iface, action}, nullptr, nullptr) == 0;
}

QHostAddress OrvDraloSdkStb::ipAddress(const QString &iface) const
{
    return OrvLinuxStb::ipAddress(mappedInterface(this, iface));
}

QHostAddress OrvDraloSdkStb::netMask(const QString &iface) const
{
    return OrvLinuxStb::netMask(mappedInterface(this, iface));
}

QHostAddress OrvDraloSdkStb::gateway(const QString &iface) const
{
    return OrvLinuxStb::gateway(mappedInterface(this, iface));
}

QHostAddress OrvDraloSdkStb::ipAddress() const
{
    return ipAddress(defaultNetworkInterface());
}

QHostAddress OrvDraloSdkStb::netMask() const
{
    return netMask(defaultNetworkInterface());
}

QHostAddress OrvDraloSdkStb::gateway() const
{
    return gateway(defaultNetworkInterface());
}

bool OrvDraloSdkStb::getNetworkInterfaceStats(const QString &iface, NetworkInterfaceStats *stats) const
{
    const QString name = iface.isEmpty() ? defaultNetworkInterface() : iface;
    return OrvLinuxStb::getNetworkInterfaceStats(mappedInterface(this, name), stats);
}

int OrvDraloSdkStb::networkStatus(const QString &iface) const
{
    const QString name = iface.isEmpty() ? defaultNetworkInterface() : iface;
    return OrvLinuxStb::networkStatus(mappedInterface(this, name));
}

bool OrvDraloSdkStb::setNetworkInterfacePppCredentials(const QString &, const QString &user, const QString &password,
                                                       const QString &service)
{
    if (hasControlCharacter(user) || hasControlCharacter(password) || hasControlCharacter(service)) {
        qWarning() << "virtual bool OrvDraloSdkStb::setNetworkInterfacePppCredentials(const QString&, const QString&, "
                      "const QString&, const QString&)"
                   << "refusing PPPoE credentials with control characters";
        return false;
    }
    const QString trimmedService = service.trimmed();
    if (!trimmedService.isEmpty())
        writeKey(QStringLiteral("norflash.ppp_service"), trimmedService);
    else
        removeKey(QStringLiteral("norflash.ppp_service"));
    const QString trimmedUser = user.trimmed();
    if (!trimmedUser.isEmpty()) {
        writeKey(QStringLiteral("norflash.ppp_login"), trimmedUser);
        writeKey(QStringLiteral("norflash.ppp_password"), password);
    } else {
        removeKey(QStringLiteral("norflash.ppp_login"));
        removeKey(QStringLiteral("norflash.ppp_password"));
    }
    flushRegistry();
    return true;
}

bool OrvDraloSdkStb::getNetworkInterfacePppCredentials(const QString &, QString *user, QString *password, QString *service)
{
    if (!user || !password || !service)
        return false;
    *user = registryValue(QStringLiteral("norflash.ppp_login")).toString();
    *password = registryValue(QStringLiteral("norflash.ppp_password")).toString();
    *service = registryValue(QStringLiteral("norflash.ppp_service")).toString();
    return true;
}

QList<QHostAddress> OrvDraloSdkStb::customDns() const
{
    QList<QHostAddress> servers;
    const QStringList parts =
        registryValue(QStringLiteral("norflash.nameservers")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        QHostAddress address;
        if (address.setAddress(part))
            servers.append(address);
    }
    return servers;
}

bool OrvDraloSdkStb::setCustomDns(const QList<QHostAddress> &servers)
{
    QStringList texts;
    for (const QHostAddress &server : servers)
        texts.append(server.toString());
    writeKey(QStringLiteral("norflash.nameservers"), texts.join(QLatin1Char(' ')));
    flushRegistry();
    if (executeProcess(d->paths.resolverScript, {}, nullptr, nullptr) == 0)
        return true;
    qWarning() << "virtual bool OrvDraloSdkStb::setCustomDns(const QList<QHostAddress>&)"
               << "failed to update /etc/resolv.conf";
    return false;
}

QList<QString> OrvDraloSdkStb::ntpServers() const
{
    return registryValue(QStringLiteral("norflash.ntp_servers")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

OrvStb::Error OrvDraloSdkStb::setNtpServers(const QList<QString> &servers)
{
    static const char sig[] = "virtual OrvStb::Error OrvDraloSdkStb::setNtpServers(const QList<QString>&)";
    for (const QString &server : servers) {
        if (!orvIsValidNtpServer(server)) {
            qWarning() << sig << "refusing an NTP server that is neither a host name nor an address";
            return UnsupportedValue;
        }
    }
    writeKey(QStringLiteral("norflash.ntp_servers"), QStringList(servers).join(QLatin1Char(' ')));
    flushRegistry();
    if (executeProcess(d->paths.ntpScript, {QStringLiteral("restart")}, nullptr, nullptr) == 0)
        return NoError;
    qWarning() << sig << "failed to set NTP servers";
    return Failed;
}

QVariant OrvDraloSdkStb::dhcpCustomOption(const QString &name) const
{
    return d->dhcpOptions.value(name);
}

QVariantMap OrvDraloSdkStb::dhcpAllCustomOptions() const
{
    return d->dhcpOptions;
}
