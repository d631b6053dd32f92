// Repair-stream group membership. Joining a multicast group must not reach
// beyond the machine, so the real test runs in a network namespace of its
// own ("unshare -rn", loopback up, 224.0.0.0/4 routed to it): the program
// starts itself there with --in-namespace and reports skip or failure back.
#include "core/orvregistry.h"
#include "testplayerbase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QtEndian>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <net/route.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char namespaceFlag[] = "--in-namespace";

// Loopback up and multicast routed to it, done with ioctl so that no tool
// beyond unshare is needed.
bool setUpLoopback(QString *error)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        *error = QStringLiteral("socket: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ifreq ifr;
    std::memset(&ifr, 0, sizeof ifr);
    std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &ifr) == 0;
    if (ok) {
        ifr.ifr_flags |= IFF_UP | IFF_RUNNING;
        ok = ::ioctl(fd, SIOCSIFFLAGS, &ifr) == 0;
    }
    if (ok) {
        rtentry route;
        std::memset(&route, 0, sizeof route);
        auto *destination = reinterpret_cast<sockaddr_in *>(&route.rt_dst);
        destination->sin_family = AF_INET;
        destination->sin_addr.s_addr = inet_addr("224.0.0.0");
        auto *mask = reinterpret_cast<sockaddr_in *>(&route.rt_genmask);
        mask->sin_family = AF_INET;
        mask->sin_addr.s_addr = inet_addr("240.0.0.0");
        route.rt_flags = RTF_UP;
        char device[] = "lo";
        route.rt_dev = device;
        ok = ::ioctl(fd, SIOCADDRT, &route) == 0 || errno == EEXIST;
    }
    if (!ok)
        *error = QStringLiteral("ioctl: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return ok;
}

// Whether the kernel lists the group as joined on some interface.
bool groupJoined(const QString &group)
{
    QFile igmp(QStringLiteral("/proc/net/igmp"));
    if (!igmp.open(QIODevice::ReadOnly))
        return false;
    const quint32 address = QHostAddress(group).toIPv4Address();
    const QString hex = QStringLiteral("%1").arg(qFromBigEndian(address), 8, 16, QLatin1Char('0')).toUpper();
    return QString::fromLatin1(igmp.readAll()).contains(hex);
}

OrvPlayer::PlayExArguments request(const QString &url, const QString &plc)
{
    OrvPlayer::PlayExArguments args;
    args.url = QUrl(url);
    args.plcStream = QUrl(plc);
    return args;
}

} // namespace

// Runs inside the namespace.
class tst_OrvPlayerFecInNamespace : public QObject
{
    Q_OBJECT

private:
    OrvRegistry registry;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        if (!setUpLoopback(&error))
            QSKIP(qPrintable(QStringLiteral("no loopback multicast in the namespace: ") + error));
    }

    void joinAndLeave()
    {
        TestPlayerBase player;
        player.play(request(QStringLiteral("igmp://239.1.2.3:1234"), QStringLiteral("udp://239.5.6.7:6000")));
        QVERIFY(!groupJoined(QStringLiteral("239.5.6.7")));
        QVERIFY(player.joinToFECStream());
        QVERIFY(groupJoined(QStringLiteral("239.5.6.7")));

        // Repair datagrams sent to the group reach the joined port.
        QUdpSocket listener;
        QVERIFY(listener.bind(QHostAddress::AnyIPv4, 6000, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        QVERIFY(listener.joinMulticastGroup(QHostAddress(QStringLiteral("239.5.6.7"))));
        QUdpSocket sender;
        QCOMPARE(sender.writeDatagram("repair", QHostAddress(QStringLiteral("239.5.6.7")), 6000), qint64(6));
        QTRY_VERIFY(listener.hasPendingDatagrams());
        listener.close();

        // Joining again leaves the old group first.
        player.play(request(QStringLiteral("igmp://239.1.2.3:1234"), QStringLiteral("udp://239.5.6.8")));
        QVERIFY(player.joinToFECStream());
        QVERIFY(groupJoined(QStringLiteral("239.5.6.8")));
        QVERIFY(!groupJoined(QStringLiteral("239.5.6.7")));
        QVERIFY(player.leaveFECStream());
        QVERIFY(!groupJoined(QStringLiteral("239.5.6.8")));
    }

    void refusedGroups()
    {
        TestPlayerBase player;
        player.play(request(QStringLiteral("igmp://239.1.2.3:1234"), QStringLiteral("udp://127.0.0.1:6001")));
        QVERIFY(!player.joinToFECStream());
        player.play(request(QStringLiteral("igmp://239.1.2.3:1234"), QStringLiteral("udp://fec.example:6001")));
        QVERIFY(!player.joinToFECStream());
        player.play(request(QStringLiteral("igmp://239.1.2.3:1234"), QString()));
        QVERIFY(!player.joinToFECStream());
    }
};

class tst_OrvPlayerFec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inNamespace()
    {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("unshare is not installed");
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(unshare, {QStringLiteral("-rn"), QCoreApplication::applicationFilePath(), QLatin1String(namespaceFlag)});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        if (child.exitCode() != 0 && output.contains(QLatin1String("unshare failed")))
            QSKIP(qPrintable(QStringLiteral("no user and network namespace: ") + output.trimmed()));
        if (output.contains(QLatin1String("SKIP   :")))
            QSKIP(qPrintable(output.section(QLatin1String("SKIP   :"), 1).section(QLatin1Char('\n'), 0, 1)));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("Totals: 4 passed, 0 failed")), qPrintable(output));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], namespaceFlag) == 0) {
        tst_OrvPlayerFecInNamespace test;
        return QTest::qExec(&test, 1, argv);
    }
    tst_OrvPlayerFec test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvplayerfec.moc"
