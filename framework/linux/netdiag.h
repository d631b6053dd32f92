#ifndef NETDIAG_H
#define NETDIAG_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtNetwork/QHostAddress>

struct nlmsghdr;

// Interface requests straight to the kernel: addresses, link detection,
// flags, the default route over netlink and the interface list. No state
// but the wireless range record of the link detection.
//
// Interface names longer than 15 bytes give the failure value: cutting them
// to fit the kernel's name field could name another interface.
class NetDiag
{
public:
    // Results of the link detection functions.
    enum LinkStatus {
        LinkUnknown = 0,
        LinkPresent = 1,
        LinkAbsent = 2
    };

    NetDiag() = default;
    virtual ~NetDiag() = default;

    static QString macAddress(const QString &iface);
    static QHostAddress ipv4Address(const QString &iface);
    static QHostAddress ipv4Netmask(const QString &iface);

    // Asks ethtool, the MII status register, the wireless extensions and
    // the RUNNING flag in turn; the first that can tell decides.
    static int plugStatus(const QString &iface);
    static int ethtoolStatus(int fd, char *iface);
    static int miiStatus(int fd, char *iface);
    static int wlanStatus(int fd, char *iface);
    static int iffStatus(int fd, char *iface);

    // The gateway of the main table's default IPv4 route; null when there
    // is none or the kernel cannot be asked.
    static QHostAddress gateway();
    // The same over a netlink route dump already read.
    static QHostAddress gatewayFromRouteDump(const QByteArray &answer);

    static bool setIpAddress(const QString &iface, const QHostAddress &address);
    static bool setNetMask(const QString &iface, const QHostAddress &mask);
    static bool startIface(const QString &iface);
    static bool stopIface(const QString &iface);

    // The names of /proc/net/dev (or of the given copy of it) in file order.
    static QStringList listIFaces(const QString &procNetDev = QStringLiteral("/proc/net/dev"));
};

// Reads the parts of a route dump answer into answer until NLMSG_DONE;
// the number of bytes read, -1 on a receive error or a malformed part.
int readNlSock(int fd, QByteArray *answer);
// True when the route message (its length checked by the caller) is the main table's
// default IPv4 route; its gateway text (empty without one) goes to gateway.
bool isDefaultGateway(const nlmsghdr *message, QString *gateway);

#endif // NETDIAG_H
