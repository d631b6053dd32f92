#include "linux/netdiag.h"

#include "linux/orvlinuxkerneltext.h"

#include <QtCore/QFile>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <linux/ethtool.h>
#include <linux/mii.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sockios.h>
#include <linux/wireless.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Closes the descriptor when the scope ends.
class Socket
{
public:
    Socket(int domain, int type, int protocol = 0) : m_fd(::socket(domain, type | SOCK_CLOEXEC, protocol)) { }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int fd() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }

private:
    Q_DISABLE_COPY(Socket)
    int m_fd;
};

// Copies the name into the request; false when it does not fit whole.
bool fillName(char (&field)[IFNAMSIZ], const QByteArray &name)
{
    std::memset(field, 0, IFNAMSIZ);
    if (name.isEmpty() || name.size() >= IFNAMSIZ || name.contains('\0'))
        return false;
    std::memcpy(field, name.constData(), size_t(name.size()));
    return true;
}

bool prepareRequest(ifreq *request, const QString &iface, bool local8Bit)
{
    std::memset(request, 0, sizeof(*request));
    return fillName(request->ifr_name, local8Bit ? iface.toLocal8Bit() : iface.toLatin1());
}

QHostAddress queryAddress(const QString &iface, unsigned long request)
{
    ifreq ifr;
    if (!prepareRequest(&ifr, iface, false))
        return QHostAddress();
    Socket sock(AF_INET, SOCK_DGRAM);
    if (!sock.isValid())
        return QHostAddress();
    ifr.ifr_addr.sa_family = AF_INET;
    if (::ioctl(sock.fd(), request, &ifr) < 0)
        return QHostAddress();
    sockaddr_in address;
    std::memcpy(&address, &ifr.ifr_addr, sizeof(address));
    return QHostAddress(ntohl(address.sin_addr.s_addr));
}

bool setAddress(const QString &iface, const QHostAddress &value, unsigned long request, const char *failure)
{
    ifreq ifr;
    if (value.protocol() != QAbstractSocket::IPv4Protocol || !prepareRequest(&ifr, iface, true))
        return false;
    Socket sock(AF_INET, SOCK_STREAM);
    if (!sock.isValid())
        return false;
    sockaddr_in address;
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr(value.toString().toLatin1().constData());
    std::memcpy(&ifr.ifr_addr, &address, sizeof(address));
    if (::ioctl(sock.fd(), request, &ifr) < 0) {
        std::perror(failure);
        return false;
    }
    return true;
}

bool changeFlags(const QString &iface, bool up)
{
    ifreq ifr;
    if (!prepareRequest(&ifr, iface, true))
        return false;
    Socket sock(AF_INET, SOCK_STREAM);
    if (!sock.isValid())
        return false;
    if (::ioctl(sock.fd(), SIOCGIFFLAGS, &ifr) < 0) {
        std::perror("SIOCGIFFLAGS");
        return false;
    }
    if (up)
        ifr.ifr_flags |= (IFF_UP | IFF_RUNNING);
    else
        ifr.ifr_flags &= ~(IFF_UP | IFF_RUNNING);
    if (::ioctl(sock.fd(), SIOCSIFFLAGS, &ifr) < 0) {
        std::perror("SIOCSIFFLAGS");
        return false;
    }
    return true;
}

bool prepareRawRequest(ifreq *request, const char *iface)
{
    std::memset(request, 0, sizeof(*request));
    return iface && fillName(request->ifr_name, QByteArray(iface, int(::strnlen(iface, IFNAMSIZ + 1))));
}

// Signal quality of an associated wireless interface: 1 signal, 0 none,
// -1 cannot tell.
int wlanQuality(int fd, const char (&iface)[IFNAMSIZ])
{
    // Kept between calls, as the driver's range rarely changes.
    static iw_range range;
    iw_statistics stats;
    std::memset(&stats, 0, sizeof(stats));
    iwreq request;
    std::memset(&request, 0, sizeof(request));
    std::memcpy(request.ifr_name, iface, IFNAMSIZ);
    request.u.data.pointer = &stats;
    request.u.data.length = sizeof(stats);
    request.u.data.flags = 1; // clear the updated marks
    bool haveBoth = ::ioctl(fd, SIOCGIWSTATS, &request) >= 0;
    if (haveBoth) {
        std::memset(&request, 0, sizeof(request));
        std::memcpy(request.ifr_name, iface, IFNAMSIZ);
        request.u.data.pointer = &range;
        request.u.data.length = sizeof(range);
        haveBoth = ::ioctl(fd, SIOCGIWRANGE, &request) >= 0;
    }
    if (haveBoth) {
        if (stats.qual.qual != 0)
            return 1;
        const quint8 level = stats.qual.level;
        const quint8 maxLevel = range.max_qual.level;
        if ((level > maxLevel && level <= 156) || (level <= maxLevel && level == 0))
            return 0;
        return 1;
    }
    QFile file(QStringLiteral("/proc/net/wireless"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const int quality = OrvLinuxKernelText::wirelessQuality(file.readAll(), QString::fromLatin1(iface));
    if (quality < 0)
        return -1;
    return quality > 0 ? 1 : 0;
}

} // namespace

QString NetDiag::macAddress(const QString &iface)
{
    ifreq ifr;
    if (!prepareRequest(&ifr, iface, false))
        return QString();
    Socket sock(AF_INET, SOCK_DGRAM);
    if (!sock.isValid() || ::ioctl(sock.fd(), SIOCGIFHWADDR, &ifr) < 0)
        return QString();
    const auto *b = reinterpret_cast<const unsigned char *>(ifr.ifr_hwaddr.sa_data);
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", b[0], b[1], b[2], b[3], b[4], b[5]);
}

QHostAddress NetDiag::ipv4Address(const QString &iface)
{
    return queryAddress(iface, SIOCGIFADDR);
}

QHostAddress NetDiag::ipv4Netmask(const QString &iface)
{
    return queryAddress(iface, SIOCGIFNETMASK);
}

int NetDiag::plugStatus(const QString &iface)
{
    const QByteArray name = iface.toLatin1();
    if (name.isEmpty() || name.size() >= IFNAMSIZ)
        return LinkUnknown;
    Socket sock(AF_INET, SOCK_DGRAM);
    if (!sock.isValid())
        return LinkUnknown;
    char field[IFNAMSIZ] = {};
    std::memcpy(field, name.constData(), size_t(name.size()));
    int status = ethtoolStatus(sock.fd(), field);
    if (status == LinkUnknown)
        status = miiStatus(sock.fd(), field);
    if (status == LinkUnknown)
        status = wlanStatus(sock.fd(), field);
    if (status == LinkUnknown)
        status = iffStatus(sock.fd(), field);
    return status;
}

int NetDiag::ethtoolStatus(int fd, char *iface)
{
    ifreq ifr;
    if (!prepareRawRequest(&ifr, iface))
        return LinkUnknown;
    ethtool_value value;
    std::memset(&value, 0, sizeof(value));
    value.cmd = ETHTOOL_GLINK;
    ifr.ifr_data = reinterpret_cast<char *>(&value);
    if (::ioctl(fd, SIOCETHTOOL, &ifr) < 0)
        return LinkUnknown;
    return value.data ? LinkPresent : LinkAbsent;
}

int NetDiag::miiStatus(int fd, char *iface)
{
    ifreq ifr;
    if (!prepareRawRequest(&ifr, iface))
        return LinkUnknown;
    if (::ioctl(fd, SIOCGMIIPHY, &ifr) < 0)
        return LinkUnknown;
    auto *mii = reinterpret_cast<mii_ioctl_data *>(&ifr.ifr_data);
    mii->reg_num = MII_BMSR;
    if (::ioctl(fd, SIOCGMIIREG, &ifr) < 0)
        return LinkUnknown;
    return (mii->val_out & BMSR_LSTATUS) ? LinkPresent : LinkAbsent;
}

int NetDiag::wlanStatus(int fd, char *iface)
{
    ifreq check;
    if (!prepareRawRequest(&check, iface))
        return LinkUnknown;
    iwreq request;
    std::memset(&request, 0, sizeof(request));
    std::memcpy(request.ifr_name, check.ifr_name, IFNAMSIZ);
    if (::ioctl(fd, SIOCGIWAP, &request) < 0)
        return LinkUnknown;
    const auto *ap = reinterpret_cast<const unsigned char *>(request.u.ap_addr.sa_data);
    bool allEqual = true;
    for (int i = 1; i < 6; ++i)
        allEqual = allEqual && ap[i] == ap[0];
    if (allEqual && (ap[0] == 0x00 || ap[0] == 0x44 || ap[0] == 0xFF))
        return LinkAbsent;
    const int quality = wlanQuality(fd, check.ifr_name);
    if (quality < 0)
        return LinkUnknown;
    return quality > 0 ? LinkPresent : LinkAbsent;
}

int NetDiag::iffStatus(int fd, char *iface)
{
    ifreq ifr;
    if (!prepareRawRequest(&ifr, iface))
        return LinkUnknown;
    if (::ioctl(fd, SIOCGIFFLAGS, &ifr) < 0)
        return LinkUnknown;
    return (ifr.ifr_flags & IFF_RUNNING) ? LinkPresent : LinkAbsent;
}

QHostAddress NetDiag::gateway()
{
    Socket sock(AF_NETLINK, SOCK_DGRAM, NETLINK_ROUTE);
    if (!sock.isValid())
        std::perror("Socket Creation: ");

    // A kernel that never ends the dump must not hold the caller for ever.
    timeval timeout{2, 0};
    if (sock.isValid())
        ::setsockopt(sock.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));

    struct
    {
        nlmsghdr header;
        rtmsg route;
    } request;
    std::memset(&request, 0, sizeof(request));
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 0;
    request.header.nlmsg_pid = quint32(::getpid());
    request.route.rtm_family = AF_INET;
    if (::send(sock.fd(), &request, request.header.nlmsg_len, 0) < 0) {
        std::printf("Write To Socket Failed...\n");
        return QHostAddress();
    }
    QByteArray answer;
    if (readNlSock(sock.fd(), &answer) < 0) {
        std::printf("Read From Socket Failed...\n");
        return QHostAddress();
    }
    return gatewayFromRouteDump(answer);
}

QHostAddress NetDiag::gatewayFromRouteDump(const QByteArray &answer)
{
    const char *data = answer.constData();
    qsizetype left = answer.size();
    while (left >= qsizetype(sizeof(nlmsghdr))) {
        nlmsghdr header;
        std::memcpy(&header, data, sizeof(header));
        if (header.nlmsg_len < sizeof(nlmsghdr) || header.nlmsg_len > quint64(left))
            break;
        if (header.nlmsg_type == NLMSG_DONE)
            break;
        if (header.nlmsg_type == RTM_NEWROUTE) {
            // A copy, so that the walk never reads through a misaligned
            // pointer into the answer.
            QByteArray message(data, int(header.nlmsg_len));
            QString gatewayText;
            if (isDefaultGateway(reinterpret_cast<const nlmsghdr *>(message.constData()), &gatewayText))
                return gatewayText.isEmpty() ? QHostAddress() : QHostAddress(gatewayText);
        }
        const qsizetype step = qsizetype(NLMSG_ALIGN(header.nlmsg_len));
        if (step >= left)
            break;
        data += step;
        left -= step;
    }
    return QHostAddress();
}

int readNlSock(int fd, QByteArray *answer)
{
    answer->clear();
    QByteArray part;
    for (;;) {
        // Ask for the size of the next part first, so that no part is cut.
        char probe;
        const ssize_t size = ::recv(fd, &probe, 1, MSG_PEEK | MSG_TRUNC);
        if (size < 0) {
            std::perror("SOCK READ: ");
            return -1;
        }
        part.resize(qsizetype(size) > 0 ? qsizetype(size) : 1);
        const ssize_t read = ::recv(fd, part.data(), size_t(part.size()), 0);
        if (read < 0) {
            std::perror("SOCK READ: ");
            return -1;
        }
        if (read < ssize_t(sizeof(nlmsghdr))) {
            std::perror("Error in recieved packet");
            return -1;
        }
        // A datagram may carry several messages; check each of them.
        bool done = false;
        bool more = false;
        qsizetype offset = 0;
        while (offset + qsizetype(sizeof(nlmsghdr)) <= read) {
            nlmsghdr header;
            std::memcpy(&header, part.constData() + offset, sizeof(header));
            if (header.nlmsg_len < sizeof(nlmsghdr) || qsizetype(header.nlmsg_len) > read - offset
                || header.nlmsg_type == NLMSG_ERROR) {
                std::perror("Error in recieved packet");
                return -1;
            }
            if (header.nlmsg_type == NLMSG_DONE) {
                done = true;
                break;
            }
            more = header.nlmsg_flags & NLM_F_MULTI;
            offset += qsizetype(NLMSG_ALIGN(header.nlmsg_len));
        }
        answer->append(part.constData(), std::min<qsizetype>(offset, read));
        if (done || !more)
            break;
    }
    return int(answer->size());
}

bool isDefaultGateway(const nlmsghdr *message, QString *gateway)
{
    if (!message || message->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
        return false;
    const auto *route = static_cast<const rtmsg *>(NLMSG_DATA(message));
    if (route->rtm_family != AF_INET || route->rtm_table != RT_TABLE_MAIN)
        return false;
    const char *attributes = reinterpret_cast<const char *>(RTM_RTA(route));
    qsizetype left = qsizetype(message->nlmsg_len) - qsizetype(NLMSG_LENGTH(sizeof(rtmsg)));
    bool haveDestination = false;
    quint32 destination = 0;
    QString gatewayText;
    while (left >= qsizetype(sizeof(rtattr))) {
        rtattr attribute;
        std::memcpy(&attribute, attributes, sizeof(attribute));
        if (attribute.rta_len < sizeof(rtattr) || qsizetype(attribute.rta_len) > left)
            break;
        const qsizetype payload = qsizetype(attribute.rta_len) - qsizetype(RTA_LENGTH(0));
        const char *value = attributes + RTA_LENGTH(0);
        if (payload >= 4) {
            in_addr address;
            std::memcpy(&address, value, sizeof(address));
            if (attribute.rta_type == RTA_DST) {
                haveDestination = true;
                destination = address.s_addr;
            } else if (attribute.rta_type == RTA_GATEWAY) {
                gatewayText = QString::fromLatin1(inet_ntoa(address));
            }
        }
        const qsizetype step = qsizetype(RTA_ALIGN(attribute.rta_len));
        if (step >= left)
            break;
        attributes += step;
        left -= step;
    }
    if (haveDestination && destination != 0)
        return false;
    if (gateway)
        *gateway = gatewayText;
    return true;
}

bool NetDiag::setIpAddress(const QString &iface, const QHostAddress &address)
{
    return setAddress(iface, address, SIOCSIFADDR, "SIOCSIFADDR failed");
}

bool NetDiag::setNetMask(const QString &iface, const QHostAddress &mask)
{
    return setAddress(iface, mask, SIOCSIFNETMASK, "SIOCSIFNETMASK failed");
}

bool NetDiag::startIface(const QString &iface)
{
    return changeFlags(iface, true);
}

bool NetDiag::stopIface(const QString &iface)
{
    return changeFlags(iface, false);
}

QStringList NetDiag::listIFaces(const QString &procNetDev)
{
    QFile file(procNetDev);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Failed to open %s: %s\n", qPrintable(procNetDev), std::strerror(errno));
        return QStringList();
    }
    bool ok = false;
    const QStringList names = OrvLinuxKernelText::interfaceList(file.readAll(), &ok);
    if (!ok)
        std::fprintf(stderr, "Parse failure in /proc/net/dev.\n");
    return names;
}
