#include "linux/orvlinuxstb.h"
#include "linux/orvlinuxstb_p.h"

#include "core/orvlogmessage.h"
#include "linux/netdiag.h"
#include "linux/orvlinuxkerneltext.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <ifaddrs.h>
#include <linux/if_link.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

void warnUnreadable(const char *signature, const QString &path, int errorNumber)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Network)
        << signature << "Failed to open file:" << path << ":" << QString::fromLocal8Bit(std::strerror(errorNumber)) << "("
        << errorNumber << ")";
}

} // namespace

bool OrvLinuxFiles::read(const QString &path, QByteArray *content, int *errorNumber)
{
    // Plain reads: /proc and /sys report no size, and errno is wanted.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errorNumber)
            *errorNumber = errno;
        return false;
    }
    content->clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errorNumber)
                *errorNumber = errno;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        content->append(buffer, qsizetype(n));
    }
    ::close(fd);
    return true;
}

QString OrvLinuxStb::OrvLinuxStbPriv::path(const QString &relative) const
{
    return QDir(environment.fileRoot).filePath(relative);
}

QString OrvLinuxStb::OrvLinuxStbPriv::interfacePath(const QString &iface, const QString &attribute) const
{
    return path(QStringLiteral("sys/class/net/%1/%2").arg(iface, attribute));
}

OrvLinuxStb::OrvLinuxStb(QObject *parent) : OrvLinuxStb(Environment(), parent)
{ }

OrvLinuxStb::~OrvLinuxStb() = default;

// ---- identity -------------------------------------------------------------

QString OrvLinuxStb::macAddress() const
{
    return NetDiag::macAddress(QStringLiteral("eth0"));
}

QString OrvLinuxStb::macAddressByInterface(const QString &iface) const
{
    return iface.isEmpty() ? macAddress() : NetDiag::macAddress(iface);
}

QString OrvLinuxStb::serial() const
{
    return QStringLiteral("SN") + macAddress().remove(QLatin1Char(':'));
}

QString OrvLinuxStb::modelName() const
{
    return QStringLiteral("Linux");
}

// ---- interfaces -------------------------------------------------------------

OrvStb::NetworkInterfaceMedia OrvLinuxStb::networkInterfaceMedia(const QString &iface) const
{
    if (iface.isEmpty())
        return MediaUnknown;
    if (iface == QLatin1String("lo"))
        return MediaLoopback;
    if (iface.startsWith(QLatin1String("sit")) || iface.startsWith(QLatin1String("ppp")))
        return MediaVirtual;
    // An interface name never holds a slash; one that does is no interface.
    if (iface.contains(QLatin1Char('/')) || iface == QLatin1String(".") || iface == QLatin1String(".."))
        return MediaUnknown;
    QByteArray wireless;
    if (OrvLinuxFiles::read(d->path(QStringLiteral("proc/net/wireless")), &wireless)
        && OrvLinuxKernelText::isListedAsWireless(wireless, iface)) {
        return MediaWireless;
    }
    const QString dir = d->path(QStringLiteral("sys/class/net/") + iface);
    if (QFileInfo(dir).isDir())
        return QFileInfo(dir + QStringLiteral("/wireless")).isDir() ? MediaWireless : MediaWired;
    return MediaUnknown;
}

QList<QString> OrvLinuxStb::networkInterfaces(NetworkInterfaceMedia media) const
{
    const QString classDir = d->path(QStringLiteral("sys/class/net"));
    QStringList names;
    if (QFileInfo(classDir).isDir()) {
        // Directory order, as the kernel lists them.
        names = QDir(classDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "virtual QList<QString> OrvLinuxStb::networkInterfaces(OrvStb::NetworkInterfaceMedia) const"
            << "missing" << classDir;
        names = NetDiag::listIFaces(d->path(QStringLiteral("proc/net/dev")));
    }
    QList<QString> result;
    for (const QString &name : std::as_const(names)) {
        if (int(networkInterfaceMedia(name)) & int(media))
            result.append(name);
    }
    return result;
}

QHostAddress OrvLinuxStb::ipAddress(const QString &iface) const
{
    return NetDiag::ipv4Address(iface);
}

QHostAddress OrvLinuxStb::netMask(const QString &iface) const
{
    return NetDiag::ipv4Netmask(iface);
}

QHostAddress OrvLinuxStb::gateway(const QString &iface) const
{
    static const char sig[] = "virtual QHostAddress OrvLinuxStb::gateway(const QString&) const";
    if (iface.isEmpty())
        return QHostAddress();
    const QString file = d->path(QStringLiteral("proc/net/route"));
    QByteArray text;
    if (!OrvLinuxFiles::read(file, &text)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "file" << file << "not found";
        return QHostAddress();
    }
    QString missing;
    const QHostAddress address = OrvLinuxKernelText::defaultGateway(text, iface, &missing);
    if (!missing.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << sig << QStringLiteral("failed to find column \"%1\" in file").arg(missing) << file;
    }
    return address;
}

QList<QHostAddress> OrvLinuxStb::dns() const
{
    QByteArray text;
    if (!OrvLinuxFiles::read(d->path(QStringLiteral("etc/resolv.conf")), &text)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "virtual QList<QHostAddress> OrvLinuxStb::dns() const"
                                                       << "/etc/resolv.conf not found";
        return QList<QHostAddress>();
    }
    return OrvLinuxKernelText::nameServers(text);
}

QString OrvLinuxStb::defaultNetworkInterface() const
{
    const QList<QString> wired = networkInterfaces(MediaWired);
    if (wired.isEmpty() || wired.contains(QStringLiteral("eth0")))
        return QStringLiteral("eth0");
    return wired.first();
}

OrvStb::NetworkInterfaceState OrvLinuxStb::networkInterfaceState(const QString &iface) const
{
    static const char sig[] = "virtual OrvStb::NetworkInterfaceState OrvLinuxStb::networkInterfaceState(const QString&) const";
    if (iface.isEmpty() || iface.contains(QLatin1Char('/')))
        return StateUnknown;
    const QString file = d->interfacePath(iface, QStringLiteral("operstate"));
    QByteArray text;
    if (OrvLinuxFiles::read(file, &text)) {
        const QString value = OrvLinuxKernelText::attributeValue(text);
        if (value == QLatin1String("up") || value == QLatin1String("dormant"))
            return StateUp;
        if (value == QLatin1String("down"))
            return StateDown;
        if (value != QLatin1String("unknown")) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "unsupported value" << value << "in file" << file;
        }
    }
    switch (NetDiag::plugStatus(iface)) {
    case NetDiag::LinkPresent: return StateUp;
    case NetDiag::LinkAbsent: return StateDown;
    default:
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "failed to detect iface status with interface_detect_beat_*()";
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "failed to get interface state";
        return StateUnknown;
    }
}

bool OrvLinuxStb::setNetworkInterfaceState(const QString &iface, NetworkInterfaceState state)
{
    switch (state) {
    case StateUp: return NetDiag::startIface(iface);
    case StateDown: return NetDiag::stopIface(iface);
    default: return false;
    }
}

bool OrvLinuxStb::getNetworkInterfaceStats(const QString &iface, NetworkInterfaceStats *stats) const
{
    if (!stats)
        return false;
    const QString name = iface.isEmpty() ? defaultNetworkInterface() : iface;
    QByteArray text;
    if (!OrvLinuxFiles::read(d->path(QStringLiteral("proc/net/dev")), &text))
        return false;
    NetworkInterfaceStats read;
    if (!OrvLinuxKernelText::interfaceCounters(text, name, &read))
        return false;
    read.timestamp = appMsUptime();
    *stats = read;
    return true;
}

bool OrvLinuxStb::isNetworkInterfaceInFullDuplexMode(const QString &iface) const
{
    const QString name = iface.isEmpty() ? defaultNetworkInterface() : iface;
    if (name.contains(QLatin1Char('/')) || networkInterfaceState(name) != StateUp)
        return false;
    const QString file = d->interfacePath(name, QStringLiteral("duplex"));
    QByteArray text;
    int error = 0;
    if (!OrvLinuxFiles::read(file, &text, &error)) {
        warnUnreadable("virtual bool OrvLinuxStb::isNetworkInterfaceInFullDuplexMode(const QString&) const", file, error);
        return false;
    }
    return OrvLinuxKernelText::attributeValue(text) == QLatin1String("full");
}

unsigned int OrvLinuxStb::getNetworkInterfaceSpeed(const QString &iface) const
{
    const QString name = iface.isEmpty() ? defaultNetworkInterface() : iface;
    if (name.contains(QLatin1Char('/')) || networkInterfaceState(name) != StateUp)
        return 0;
    const QString file = d->interfacePath(name, QStringLiteral("speed"));
    QByteArray text;
    int error = 0;
    if (!OrvLinuxFiles::read(file, &text, &error)) {
        warnUnreadable("virtual unsigned int OrvLinuxStb::getNetworkInterfaceSpeed(const QString&) const", file, error);
        return 0;
    }
    bool ok = false;
    const unsigned int speed = OrvLinuxKernelText::attributeValue(text).toUInt(&ok);
    return ok ? speed : 0;
}

bool OrvLinuxStb::isNetworkInterfaceCarrierDetected(const QString &iface) const
{
    if (iface.isEmpty() || iface.contains(QLatin1Char('/')))
        return false;
    const QString file = d->interfacePath(iface, QStringLiteral("carrier"));
    QByteArray text;
    int error = 0;
    if (!OrvLinuxFiles::read(file, &text, &error)) {
        // The kernel refuses to read the carrier of a down interface.
        if (error == EINVAL)
            return false;
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "virtual bool OrvLinuxStb::isNetworkInterfaceCarrierDetected(const QString&) const"
            << "missing" << file;
        return false;
    }
    return OrvLinuxKernelText::attributeValue(text) == QLatin1String("1");
}

bool OrvLinuxStb::getLinkErrors(const QString &iface, RxLinkErrors_t *errors)
{
    static const char sig[] = "virtual bool OrvLinuxStb::getLinkErrors(const QString&, OrvStb::RxLinkErrors_t*)";
    if (!errors) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "Error in input data(null linkErrors struct)";
        return false;
    }
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "Error in acquire getifaddrs description for" << iface;
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "Error in acquire link errors from iface" << iface;
        return false;
    }
    const QByteArray name = iface.toLocal8Bit();
    bool found = false;
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name || name != entry->ifa_name || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET
            || !entry->ifa_data) {
            continue;
        }
        const auto *stats = static_cast<const rtnl_link_stats *>(entry->ifa_data);
        errors->crcErrors = stats->rx_crc_errors;
        errors->frameErrors = stats->rx_frame_errors;
        errors->overrunErrors = stats->rx_over_errors;
        errors->fifoErrors = stats->rx_fifo_errors;
        errors->missedPackets = stats->rx_missed_errors;
        found = true;
        break;
    }
    ::freeifaddrs(list);
    if (!found)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "Error in acquire link errors from iface" << iface;
    return found;
}

qint64 OrvLinuxStb::wifiLevel() const
{
    static const char sig[] = "virtual qint64 OrvLinuxStb::wifiLevel() const";
    const QString file = d->path(QStringLiteral("proc/net/wireless"));
    QByteArray text;
    int error = 0;
    if (!OrvLinuxFiles::read(file, &text, &error)) {
        warnUnreadable(sig, file, error);
        return 0;
    }
    OrvLinuxKernelText::WirelessLevelResult result = OrvLinuxKernelText::LevelRead;
    const qint64 level = OrvLinuxKernelText::wirelessLevel(text, &result);
    if (result == OrvLinuxKernelText::LevelNoInterface)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << sig << "Wifi not available";
    return level;
}

QHostAddress OrvLinuxStb::netMask() const
{
    return netMask(defaultNetworkInterface());
}

QHostAddress OrvLinuxStb::ipAddress() const
{
    return ipAddress(defaultNetworkInterface());
}

QHostAddress OrvLinuxStb::gateway() const
{
    return gateway(defaultNetworkInterface());
}

int OrvLinuxStb::networkStatus() const
{
    return networkStatus(defaultNetworkInterface());
}

int OrvLinuxStb::networkStatus(const QString &iface) const
{
    if (iface.isEmpty() || !NetDiag::listIFaces(d->path(QStringLiteral("proc/net/dev"))).contains(iface))
        return NetworkStatus_NoInterface;
    if (networkInterfaceState(iface) != StateUp)
        return NetworkStatus_InterfaceNotUp;
    const QHostAddress address = NetDiag::ipv4Address(iface);
    if (address.isNull() || address == QHostAddress(QHostAddress::LocalHost) || address == QHostAddress(QHostAddress::AnyIPv4)) {
        return NetworkStatus_NoAddress;
    }
    return NetworkStatus_Ok;
}

// ---- interface watcher ------------------------------------------------------

void OrvLinuxStb::pollNetworkInterfaces()
{
    // Events go out once the map is consistent again, so that a receiver
    // that asks the device (or polls again) sees no half-updated state.
    QList<std::pair<QString, int>> events;
    auto emitLater = [&events](const QString &name, NetworkEventCode code) { events.append({name, int(code)}); };

    const QList<QString> listed = networkInterfaces(NetworkInterfaceMedia(15));
    for (const QString &name : listed) {
        if (name == QLatin1String("lo") || d->watched.contains(name))
            continue;
        WatchedNetworkInterface entry;
        entry.name = name;
        entry.carrierDetected = isNetworkInterfaceCarrierDetected(name);
        entry.state = networkInterfaceState(name);
        d->watched.insert(name, entry);
        emitLater(name, NetworkEvent_InterfaceAdded);
        if (entry.carrierDetected)
            emitLater(name, NetworkEvent_CarrierDetected);
        if (entry.state == StateUp)
            emitLater(name, NetworkEvent_InterfaceUp);
    }

    for (auto it = d->watched.begin(); it != d->watched.end();) {
        const QString name = it.key();
        if (!listed.contains(name)) {
            it = d->watched.erase(it);
            emitLater(name, NetworkEvent_InterfaceRemoved);
            continue;
        }
        WatchedNetworkInterface &entry = it.value();
        const bool carrier = isNetworkInterfaceCarrierDetected(name);
        const NetworkInterfaceState state = networkInterfaceState(name);
        // Wireless drivers flap the carrier while scanning; their link shows
        // in the state.
        const bool carrierCounts = !name.contains(QLatin1String("wlan"));
        if (!entry.carrierDetected && carrier && carrierCounts)
            emitLater(name, NetworkEvent_CarrierDetected);
        if (entry.state != StateUp && state == StateUp)
            emitLater(name, NetworkEvent_InterfaceUp);
        if (entry.state == StateUp && state != StateUp)
            emitLater(name, NetworkEvent_InterfaceDown);
        if (entry.carrierDetected && !carrier && carrierCounts)
            emitLater(name, NetworkEvent_CarrierLost);

        if (state == StateUp) {
            const QHostAddress address = ipAddress(name);
            const QHostAddress mask = netMask(name);
            const QHostAddress route = gateway(name);
            if (address != entry.ipAddress)
                emitLater(name, NetworkEvent_IpAddressChanged);
            if (mask != entry.netMask)
                emitLater(name, NetworkEvent_NetMaskChanged);
            if (route != entry.gateway)
                emitLater(name, NetworkEvent_GatewayChanged);
            entry.ipAddress = address;
            entry.netMask = mask;
            entry.gateway = route;
        } else {
            entry.ipAddress = QHostAddress();
            entry.netMask = QHostAddress();
            entry.gateway = QHostAddress();
        }
        entry.carrierDetected = carrier;
        entry.state = state;
        ++it;
    }

    for (const auto &event : std::as_const(events))
        Q_EMIT networkEvent(event.first, event.second);
}

#include "moc_orvlinuxstb.cpp"
