// The Linux device against the real kernel, inside network and mount
// namespaces of its own (as "ip netns exec" makes them), so that nothing of
// the host is seen or changed. Needs root; skips otherwise.
#include "testlinuxstb.h"

#include "core/orvlog.h"
#include "linux/netdiag.h"
#include "linux/orvlinuxstb.h"
#include "netnamespace.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QByteArray readSys(const QString &relative)
{
    QFile file(QStringLiteral("/sys/class/net/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

class tst_OrvLinuxStbNetns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void vethStates();
    void addressesAndRoutes();
    void startAndStop();
    void linkErrorsAndCounters();
    void longNames();
    void realMount();
    void watcher();

private:
    bool ip(const QStringList &arguments);
    QString m_ip;
};

void tst_OrvLinuxStbNetns::initTestCase()
{
    if (!NetNamespace::isolationProblem().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no namespaces of our own: ") + NetNamespace::isolationProblem()));
    m_ip = NetNamespace::findProgram(QStringLiteral("ip"));
    if (m_ip.isEmpty())
        QSKIP("no ip program (Debian package iproute2)");
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    OrvLog::instance()->setLogModules(QStringLiteral("all"));
}

bool tst_OrvLinuxStbNetns::ip(const QStringList &arguments)
{
    return NetNamespace::ip(m_ip, arguments);
}

void tst_OrvLinuxStbNetns::init()
{
    // "name" first: a bare first word would be read as "address".
    QVERIFY(ip({"link", "add", "name", "va", "type", "veth", "peer", "name", "vb"}));
}

void tst_OrvLinuxStbNetns::cleanup()
{
    if (QFileInfo::exists(QStringLiteral("/sys/class/net/va")))
        ip({"link", "del", "va"});
}

void tst_OrvLinuxStbNetns::vethStates()
{
    TestLinuxStb stb;
    stb.stopPolling();
    QVERIFY(stb.networkInterfaces(OrvStb::MediaWired).contains(QStringLiteral("va")));
    QCOMPARE(stb.networkInterfaceMedia(QStringLiteral("lo")), OrvStb::MediaLoopback);
    QCOMPARE(readSys("va/operstate"), QByteArray("down"));
    QCOMPARE(stb.networkInterfaceState(QStringLiteral("va")), OrvStb::StateDown);
    QVERIFY(!stb.isNetworkInterfaceCarrierDetected(QStringLiteral("va")));
    QCOMPARE(stb.macAddressByInterface(QStringLiteral("va")), QString::fromLatin1(readSys("va/address")));

    // Up while the peer is down: the kernel says "lowerlayerdown", and the
    // link detection (ethtool on a veth) decides.
    QVERIFY(ip({"link", "set", "va", "up"}));
    QCOMPARE(readSys("va/operstate"), QByteArray("lowerlayerdown"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unsupported value \"lowerlayerdown\" in file"));
    QCOMPARE(stb.networkInterfaceState(QStringLiteral("va")), OrvStb::StateDown);
    QCOMPARE(NetDiag::plugStatus(QStringLiteral("va")), int(NetDiag::LinkAbsent));
    QCOMPARE(stb.networkStatus(QStringLiteral("va")), int(OrvLinuxStb::NetworkStatus_InterfaceNotUp));

    QVERIFY(ip({"link", "set", "vb", "up"}));
    QTRY_COMPARE(readSys("va/operstate"), QByteArray("up"));
    QCOMPARE(stb.networkInterfaceState(QStringLiteral("va")), OrvStb::StateUp);
    QCOMPARE(NetDiag::plugStatus(QStringLiteral("va")), int(NetDiag::LinkPresent));
    QVERIFY(stb.isNetworkInterfaceCarrierDetected(QStringLiteral("va")));
    QCOMPARE(stb.getNetworkInterfaceSpeed(QStringLiteral("va")), 10000u);
    QVERIFY(stb.isNetworkInterfaceInFullDuplexMode(QStringLiteral("va")));
    // Up, but no address yet.
    QCOMPARE(stb.networkStatus(QStringLiteral("va")), int(OrvLinuxStb::NetworkStatus_NoAddress));
    QCOMPARE(stb.networkStatus(QStringLiteral("nosuch0")), int(OrvLinuxStb::NetworkStatus_NoInterface));
}

void tst_OrvLinuxStbNetns::addressesAndRoutes()
{
    TestLinuxStb stb;
    stb.stopPolling();
    QVERIFY(ip({"link", "set", "vb", "up"}));
    QVERIFY(stb.setNetworkInterfaceState(QStringLiteral("va"), OrvStb::StateUp));
    QVERIFY(NetDiag::setIpAddress(QStringLiteral("va"), QHostAddress(QStringLiteral("10.1.2.3"))));
    QVERIFY(NetDiag::setNetMask(QStringLiteral("va"), QHostAddress(QStringLiteral("255.255.255.0"))));
    QVERIFY(!NetDiag::setIpAddress(QStringLiteral("va"), QHostAddress()));
    QCOMPARE(stb.ipAddress(QStringLiteral("va")), QHostAddress(QStringLiteral("10.1.2.3")));
    QCOMPARE(stb.netMask(QStringLiteral("va")), QHostAddress(QStringLiteral("255.255.255.0")));
    QTRY_COMPARE(stb.networkStatus(QStringLiteral("va")), int(OrvLinuxStb::NetworkStatus_Ok));

    // Only the subnet's own route: no default gateway.
    QCOMPARE(NetDiag::gateway(), QHostAddress());
    QCOMPARE(stb.gateway(QStringLiteral("va")), QHostAddress());

    QVERIFY(ip({"route", "add", "default", "via", "10.1.2.1", "dev", "va"}));
    QCOMPARE(NetDiag::gateway(), QHostAddress(QStringLiteral("10.1.2.1")));
    QCOMPARE(stb.gateway(QStringLiteral("va")), QHostAddress(QStringLiteral("10.1.2.1")));
    QCOMPARE(stb.gateway(QStringLiteral("vb")), QHostAddress());

    // A route table far larger than one receive buffer still ends in the
    // default route.
    QVERIFY(ip({"route", "del", "default"}));
    for (int i = 0; i < 300; ++i) {
        QVERIFY(ip(
            {"route", "add", QStringLiteral("10.%1.%2.0/24").arg(100 + i / 200).arg(i % 200), "via", "10.1.2.9", "dev", "va"}));
    }
    QVERIFY(ip({"route", "add", "default", "via", "10.1.2.254", "dev", "va"}));
    QCOMPARE(NetDiag::gateway(), QHostAddress(QStringLiteral("10.1.2.254")));
}

void tst_OrvLinuxStbNetns::startAndStop()
{
    TestLinuxStb stb;
    stb.stopPolling();
    QVERIFY(ip({"link", "set", "vb", "up"}));
    QVERIFY(stb.setNetworkInterfaceState(QStringLiteral("va"), OrvStb::StateUp));
    QTRY_COMPARE(stb.networkInterfaceState(QStringLiteral("va")), OrvStb::StateUp);
    // Starting an up interface again succeeds and changes nothing.
    const QByteArray flags = readSys("va/flags");
    QVERIFY(stb.setNetworkInterfaceState(QStringLiteral("va"), OrvStb::StateUp));
    QCOMPARE(readSys("va/flags"), flags);
    QVERIFY(stb.setNetworkInterfaceState(QStringLiteral("va"), OrvStb::StateDown));
    QTRY_COMPARE(stb.networkInterfaceState(QStringLiteral("va")), OrvStb::StateDown);
    QVERIFY(!stb.setNetworkInterfaceState(QStringLiteral("va"), OrvStb::StateUnknown));
    QVERIFY(!stb.setNetworkInterfaceState(QStringLiteral("nosuch0"), OrvStb::StateUp));
}

void tst_OrvLinuxStbNetns::linkErrorsAndCounters()
{
    TestLinuxStb stb;
    stb.stopPolling();
    OrvStb::RxLinkErrors_t errors;
    errors.crcErrors = 99;
    QVERIFY(stb.getLinkErrors(QStringLiteral("va"), &errors));
    QCOMPARE(errors.crcErrors, quint64(0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error in acquire link errors from iface \"nosuch0\""));
    QVERIFY(!stb.getLinkErrors(QStringLiteral("nosuch0"), &errors));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("null linkErrors struct"));
    QVERIFY(!stb.getLinkErrors(QStringLiteral("va"), nullptr));

    OrvStb::NetworkInterfaceStats stats;
    QVERIFY(stb.getNetworkInterfaceStats(QStringLiteral("va"), &stats));
    QCOMPARE(stats.iface, QStringLiteral("va"));
    QVERIFY(!stb.getNetworkInterfaceStats(QStringLiteral("v"), &stats));
}

void tst_OrvLinuxStbNetns::longNames()
{
    // Cutting the 16-byte name to the kernel's 15 would name this interface.
    QVERIFY(ip({"link", "add", "name", "abcdefghijklmno", "type", "veth", "peer", "name", "vc"}));
    QVERIFY(!NetDiag::macAddress(QStringLiteral("abcdefghijklmno")).isNull());
    QVERIFY(NetDiag::macAddress(QStringLiteral("abcdefghijklmnoX")).isNull());
    QVERIFY(NetDiag::ipv4Address(QStringLiteral("abcdefghijklmnoX")).isNull());
    QCOMPARE(NetDiag::plugStatus(QStringLiteral("abcdefghijklmnoX")), int(NetDiag::LinkUnknown));
    QVERIFY(!NetDiag::startIface(QStringLiteral("abcdefghijklmnoX")));
    QVERIFY(NetDiag::macAddress(QStringLiteral("nosuch0")).isNull());
    ip({"link", "del", "abcdefghijklmno"});
}

void tst_OrvLinuxStbNetns::realMount()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString mountPoint = dir.filePath(QStringLiteral("mnt/ram disk"));
    TestLinuxStb stb;
    stb.stopPolling();
    QVERIFY(stb.mount(dir.path(), mountPoint, QStringLiteral("tmpfs"), QStringLiteral("size=1m,mode=0700")));
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    QVERIFY(mounts.open(QIODevice::ReadOnly));
    const QByteArray table = mounts.readAll();
    // The mount table escapes the blank.
    QVERIFY2(table.contains(QFile::encodeName(mountPoint).replace(" ", "\\040") + " tmpfs"), table.constData());
    QVERIFY(::umount(QFile::encodeName(mountPoint).constData()) == 0);
}

void tst_OrvLinuxStbNetns::watcher()
{
    TestLinuxStb stb;
    stb.stopPolling();
    QStringList events;
    connect(&stb, &OrvStb::networkEvent, this, [&events](const QString &name, int code) {
        if (name == QLatin1String("va"))
            events.append(QString::number(code));
    });
    stb.pollNetworkInterfaces();
    QCOMPARE(events, QStringList{"0"});

    events.clear();
    QVERIFY(ip({"address", "add", "10.3.0.2/24", "dev", "va"}));
    QVERIFY(ip({"link", "set", "vb", "up"}));
    QVERIFY(ip({"link", "set", "va", "up"}));
    QVERIFY(ip({"route", "add", "default", "via", "10.3.0.1", "dev", "va"}));
    QTRY_COMPARE(readSys("va/operstate"), QByteArray("up"));
    stb.pollNetworkInterfaces();
    QCOMPARE(events, (QStringList{"2", "4", "6", "7", "8"}));

    events.clear();
    QVERIFY(ip({"link", "set", "vb", "down"}));
    QTRY_COMPARE(readSys("va/carrier"), QByteArray("0"));
    stb.pollNetworkInterfaces();
    QCOMPARE(events, (QStringList{"5", "3"}));

    events.clear();
    QVERIFY(ip({"link", "del", "va"}));
    stb.pollNetworkInterfaces();
    QCOMPARE(events, QStringList{"1"});
}

int main(int argc, char **argv)
{
    NetNamespace::isolate(true);
    QCoreApplication app(argc, argv);
    tst_OrvLinuxStbNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvlinuxstb_netns.moc"
