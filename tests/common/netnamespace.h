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

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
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

} // namespace NetNamespace

#endif // NETNAMESPACE_H
