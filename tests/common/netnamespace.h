#ifndef NETNAMESPACE_H
#define NETNAMESPACE_H

// Tests that need a network of their own: the process (and the programs it
// starts) moves into a new network namespace before the application exists,
// so nothing of the host is seen or changed. Needs root; the reason it could
// not is kept for a QSKIP.

#include <QtCore/QDebug>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace NetNamespace {

inline QString &isolationProblem()
{
    static QString problem;
    return problem;
}

// With privateSysfs, also a private mount namespace with its own sysfs,
// which lists the namespace's interfaces only.
inline void isolate(bool privateSysfs = false)
{
    QString &problem = isolationProblem();
    if (::geteuid() != 0) {
        problem = QStringLiteral("needs root");
        return;
    }
    if (::unshare(CLONE_NEWNET | (privateSysfs ? CLONE_NEWNS : 0)) != 0) {
        problem = QStringLiteral("unshare: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (privateSysfs
        && (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("sysfs", "/sys", "sysfs", 0, nullptr) != 0))
        problem = QStringLiteral("mount: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

// A system program (iproute2's ip, wpa_supplicant, hostapd); empty when absent.
inline QString findProgram(const QString &name)
{
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

// Runs ip with the arguments; false, with a warning, when it fails.
inline bool ip(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "ip" << arguments << "failed:" << process.readAllStandardError();
        return false;
    }
    return true;
}

// A veth pair a <-> b with both ends up, the wired link of the Wi-Fi tests.
inline bool vethPair(const QString &program, const QString &a, const QString &b)
{
    // "name" first: a bare first word would be read as "address".
    return ip(program, {QStringLiteral("link"), QStringLiteral("add"), QStringLiteral("name"), a, QStringLiteral("type"),
                        QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), b})
           && ip(program, {QStringLiteral("link"), QStringLiteral("set"), a, QStringLiteral("up")})
           && ip(program, {QStringLiteral("link"), QStringLiteral("set"), b, QStringLiteral("up")});
}

// Inside the namespace: lo up with multicast and 224.0.0.0/4 routed to it,
// so groups can be joined and sent to without any host interface. Empty on
// success, else why it failed.
inline QString multicastOnLoopback()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return QStringLiteral("socket failed");
    ifreq request;
    std::memset(&request, 0, sizeof(request));
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    request.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING | IFF_MULTICAST;
    if (::ioctl(fd, SIOCSIFFLAGS, &request) != 0) {
        ::close(fd);
        return QStringLiteral("lo up: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    rtentry route;
    std::memset(&route, 0, sizeof(route));
    auto *destination = reinterpret_cast<sockaddr_in *>(&route.rt_dst);
    destination->sin_family = AF_INET;
    destination->sin_addr.s_addr = htonl(0xE0000000);
    auto *mask = reinterpret_cast<sockaddr_in *>(&route.rt_genmask);
    mask->sin_family = AF_INET;
    mask->sin_addr.s_addr = htonl(0xF0000000);
    char device[] = "lo";
    route.rt_dev = device;
    route.rt_flags = RTF_UP;
    const int routed = ::ioctl(fd, SIOCADDRT, &route);
    ::close(fd);
    if (routed != 0)
        return QStringLiteral("route: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

} // namespace NetNamespace

#endif // NETNAMESPACE_H
