#ifndef MINIDLNAPEER_H
#define MINIDLNAPEER_H

// Debian's minidlna as a home media server, in a network namespace of its own
// joined to the test's namespace (NetNamespace::isolate()) by a veth pair:
// the test is 10.77.0.1, the server 10.77.0.2. Programs run in the server's
// namespace through inServer(); all end with the test, even when it crashes.

#include "netnamespace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <csignal>
#include <sys/prctl.h>

class MinidlnaPeer
{
public:
    static QString serverAddress() { return QStringLiteral("10.77.0.2"); }
    static QString minidlna() { return QStringLiteral("/usr/sbin/minidlnad"); }

    // Ends the program with the test process.
    static void endWithParent(QProcess &process)
    {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }

    MinidlnaPeer()
    {
        ip = NetNamespace::findProgram(QStringLiteral("ip"));
        nsenter = NetNamespace::findProgram(QStringLiteral("nsenter"));
        unshare = NetNamespace::findProgram(QStringLiteral("unshare"));
    }
    ~MinidlnaPeer()
    {
        stopServer();
        if (holder.state() != QProcess::NotRunning) {
            holder.closeWriteChannel();
            if (!holder.waitForFinished(10000)) {
                holder.kill();
                holder.waitForFinished(10000);
            }
        }
    }
    MinidlnaPeer(const MinidlnaPeer &) = delete;
    MinidlnaPeer &operator=(const MinidlnaPeer &) = delete;

    // Empty when minidlna and the network tools are there, else what is missing.
    QString missing() const
    {
        if (!QFile::exists(minidlna()))
            return QStringLiteral("needs minidlna");
        if (ip.isEmpty() || nsenter.isEmpty() || unshare.isEmpty())
            return QStringLiteral("needs iproute2 and util-linux");
        return QString();
    }

    QStringList inServer(const QStringList &command) const
    {
        return QStringList{QStringLiteral("--net=/proc/%1/ns/net").arg(holder.processId())} + command;
    }

    // Starts the process that holds the server's namespace: it lives as long
    // as this process reads its stdin. Wait for namespaceReady() next.
    bool startNamespace()
    {
        endWithParent(holder);
        holder.start(unshare, {QStringLiteral("--net"), QStringLiteral("--"), QStringLiteral("/bin/cat")});
        return holder.waitForStarted();
    }
    bool namespaceReady() const
    {
        const QString theirs = netnsPath(holder.processId());
        return !theirs.isEmpty() && theirs != netnsPath(QCoreApplication::applicationPid())
               && QFileInfo(QStringLiteral("/proc/%1/exe").arg(holder.processId())).symLinkTarget()
                      == QLatin1String("/usr/bin/cat");
    }

    // The veth pair and multicast routes on both ends.
    bool makeNetwork() const
    {
        const QString pid = QString::number(holder.processId());
        if (!NetNamespace::ip(ip, {"link", "set", "lo", "up"})
            || !NetNamespace::ip(ip, {"link", "add", "dl0", "type", "veth", "peer", "name", "dl1", "netns", pid})
            || !NetNamespace::ip(ip, {"addr", "add", "10.77.0.1/24", "dev", "dl0"}) || !NetNamespace::ip(ip, {"link", "set", "dl0", "up"})
            || !NetNamespace::ip(ip, {"route", "add", "239.0.0.0/8", "dev", "dl0"}))
            return false;
        for (const QStringList &command :
             {QStringList{"link", "set", "lo", "up"}, QStringList{"addr", "add", serverAddress() + "/24", "dev", "dl1"},
              QStringList{"link", "set", "dl1", "up"}, QStringList{"route", "add", "239.0.0.0/8", "dev", "dl1"}}) {
            if (!NetNamespace::ip(nsenter, inServer(QStringList{ip} + command)))
                return false;
        }
        return true;
    }

    // Starts minidlna on the media folder, its state under work; scanned()
    // tells when it has read the folder.
    bool startServer(const QString &media, const QString &work, const QString &friendlyName = QStringLiteral("Test Server"))
    {
        const QString db = work + QStringLiteral("/db");
        const QString log = work + QStringLiteral("/log");
        if (!QDir().mkpath(db) || !QDir().mkpath(log))
            return false;
        QFile config(work + QStringLiteral("/minidlna.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(QStringLiteral("media_dir=%1\ndb_dir=%2\nlog_dir=%3\nnetwork_interface=dl1\nport=8200\n"
                                    "inotify=no\nfriendly_name=%4\n")
                         .arg(media, db, log, friendlyName)
                         .toUtf8());
        config.close();
        m_log = log + QStringLiteral("/minidlna.log");
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithParent(server);
        server.start(nsenter, inServer({minidlna(), "-S", "-f", config.fileName(), "-P", work + QStringLiteral("/minidlna.pid")}));
        return server.waitForStarted();
    }
    bool scanned() const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = file.readAll();
        return text.contains("Scanning") && text.contains("finished");
    }

    // Stops minidlna; true when it has ended.
    bool stopServer()
    {
        if (server.state() == QProcess::NotRunning)
            return true;
        server.terminate();
        if (server.waitForFinished(20000))
            return true;
        server.kill();
        return server.waitForFinished(10000);
    }

    QString ip;
    QString nsenter;
    QString unshare;
    QProcess holder;
    QProcess server;

private:
    QString m_log;

    static QString netnsPath(qint64 pid) { return QFileInfo(QStringLiteral("/proc/%1/ns/net").arg(pid)).symLinkTarget(); }
};

#endif // MINIDLNAPEER_H
