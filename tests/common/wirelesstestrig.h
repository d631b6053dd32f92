#ifndef WIRELESSTESTRIG_H
#define WIRELESSTESTRIG_H

// What the network tests set up around the wireless control: its default
// environment over a folder of the test, a scripted supplicant's answers,
// and a real wpa_supplicant (wired driver on a veth pair) for the tests that
// run in a network namespace of their own.

#include "linux/orvwirelesscontrol.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace WirelessTestRig {

inline const QByteArray Disconnected = "wpa_state=DISCONNECTED\n";
inline const QByteArray ConnectedHome = "bssid=00:11:22:33:44:55\nssid=Home\nwpa_state=COMPLETED\n";

// One "BSS" answer.
inline QByteArray bssEntry(const QByteArray &bssid, const QByteArray &ssid, const QByteArray &flags, int level)
{
    return "id=0\nbssid=" + bssid + "\nfreq=2437\nlevel=" + QByteArray::number(level) + "\nflags=" + flags + "\nssid=" + ssid
           + "\n";
}

// The control's sockets under root/ctrl (no global socket), its own under
// root/clients, no sysfs and no programs run; board type 2 with the one
// wireless interface.
inline OrvWirelessControl::Environment environment(const QString &root, const QString &iface)
{
    OrvWirelessControl::Environment env;
    env.ctrlDir = root + QStringLiteral("/ctrl");
    env.globalCtrlPath = root + QStringLiteral("/no-global");
    env.sysfsNetRoot = root + QStringLiteral("/sys");
    env.clientSocketDir = root + QStringLiteral("/clients");
    env.runProgram = [](const QString &, const QStringList &) { return 0; };
    env.boardType = [] { return 2u; };
    env.wirelessInterfaces = [iface] { return QStringList{iface}; };
    return env;
}

// A scripted supplicant's answers: the test's table first, then what a
// supplicant says to the commands the control sends. Guarded: the peer
// answers on its own thread.
class Replies
{
public:
    void reset(const QHash<QByteArray, QByteArrayList> &table)
    {
        QMutexLocker locker(&m_mutex);
        m_table = table;
    }
    void set(const QByteArray &command, const QByteArrayList &replies)
    {
        QMutexLocker locker(&m_mutex);
        m_table.insert(command, replies);
    }
    QByteArrayList reply(const QByteArray &command)
    {
        QMutexLocker locker(&m_mutex);
        if (m_table.contains(command))
            return m_table.value(command);
        if (command == "ATTACH" || command == "DETACH")
            return {};
        if (command == "PING")
            return {"PONG\n"};
        if (command == "INTERFACES")
            return {"wlan0\n"};
        if (command.startsWith("BSS "))
            return {QByteArray()};
        if (command.startsWith("SET") || command.startsWith("SELECT_NETWORK") || command.startsWith("REMOVE_NETWORK")
            || command.startsWith("DISABLE_NETWORK") || command.startsWith("ENABLE_NETWORK") || command == "SAVE_CONFIG"
            || command == "AP_SCAN 1" || command == "SCAN")
            return {"OK\n"};
        return {"UNKNOWN COMMAND\n"};
    }

private:
    QMutex m_mutex;
    QHash<QByteArray, QByteArrayList> m_table;
};

// wpa_supplicant with the wired driver on "va" of a veth pair, its
// configuration and sockets under root; stopped when it goes.
class WiredSupplicant
{
public:
    ~WiredSupplicant() { stop(); }

    // True once its control socket exists.
    bool start(const QString &wpaProgram, const QString &root)
    {
        m_config = root + QStringLiteral("/wpa.conf");
        const QString ctrl = root + QStringLiteral("/ctrl");
        QFile config(m_config);
        if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        config.write("ctrl_interface=" + QFile::encodeName(ctrl) + "\nupdate_config=1\nap_scan=0\n");
        config.close();
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(wpaProgram, {QStringLiteral("-Dwired"), QStringLiteral("-iva"), QStringLiteral("-c"), m_config});
        if (!m_daemon.waitForStarted(10000))
            return false;
        const QString socket = ctrl + QStringLiteral("/va");
        QDeadlineTimer deadline(20000);
        while (!QFileInfo::exists(socket) && !deadline.hasExpired() && m_daemon.state() == QProcess::Running)
            m_daemon.waitForReadyRead(50);
        return QFileInfo::exists(socket);
    }
    void stop()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    QString configPath() const { return m_config; }

private:
    QProcess m_daemon;
    QString m_config;
};

} // namespace WirelessTestRig

#endif // WIRELESSTESTRIG_H
