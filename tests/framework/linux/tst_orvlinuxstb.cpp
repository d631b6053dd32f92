// The generic Linux device over copies of the kernel's files, the interface
// watcher over a scripted device, and the system services.
#include "testlinuxstb.h"

#include "core/orvlog.h"
#include "linux/orvlinuxstb.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString fixtureRoot = QStringLiteral(ORV_TEST_FIXTURES "/linux/root");

OrvLinuxStb::Environment rootedAt(const QString &root)
{
    OrvLinuxStb::Environment env;
    env.fileRoot = root;
    return env;
}

// A device whose interfaces follow a script: "eth0:cu=ip,mask,gw" lists
// eth0 with carrier (c) and up (u; d down, else unknown) and its addresses.
class ScriptedStb : public TestLinuxStb
{
public:
    struct Iface
    {
        bool carrier = false;
        NetworkInterfaceState state = StateUnknown;
        QHostAddress ip;
        QHostAddress mask;
        QHostAddress gatewayAddress;
    };

    ScriptedStb() { stopPolling(); }

    void setScript(const QString &script)
    {
        order.clear();
        ifaces.clear();
        for (const QString &item : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString spec = item.section(QLatin1Char('='), 0, 0);
            const QStringList addresses = item.section(QLatin1Char('='), 1).split(QLatin1Char(','));
            const QString name = spec.section(QLatin1Char(':'), 0, 0);
            const QString flags = spec.section(QLatin1Char(':'), 1);
            Iface iface;
            iface.carrier = flags.contains(QLatin1Char('c'));
            iface.state = flags.contains(QLatin1Char('u'))   ? StateUp
                          : flags.contains(QLatin1Char('d')) ? StateDown
                                                             : StateUnknown;
            if (addresses.size() == 3) {
                iface.ip = QHostAddress(addresses.at(0));
                iface.mask = QHostAddress(addresses.at(1));
                iface.gatewayAddress = QHostAddress(addresses.at(2));
            }
            order.append(name);
            ifaces.insert(name, iface);
        }
    }

    QList<QString> networkInterfaces(NetworkInterfaceMedia) const override { return order; }
    bool isNetworkInterfaceCarrierDetected(const QString &name) const override { return ifaces.value(name).carrier; }
    NetworkInterfaceState networkInterfaceState(const QString &name) const override { return ifaces.value(name).state; }
    QHostAddress ipAddress(const QString &name) const override { return ifaces.value(name).ip; }
    QHostAddress netMask(const QString &name) const override { return ifaces.value(name).mask; }
    QHostAddress gateway(const QString &name) const override { return ifaces.value(name).gatewayAddress; }
    using OrvLinuxStb::gateway;
    using OrvLinuxStb::ipAddress;
    using OrvLinuxStb::netMask;

    QStringList order;
    QHash<QString, Iface> ifaces;
};

class MacStb : public TestLinuxStb
{
public:
    QString macAddress() const override { return QStringLiteral("00:1a:2b:3c:4d:5e"); }
};

struct FakeClocks
{
    qint64 uptime = 0;
    qint64 monotonic = 0;
    bool monotonicWorks = true;

    OrvLinuxStb::Environment environment()
    {
        OrvLinuxStb::Environment env;
        env.systemUptime = [this](qint64 *seconds) {
            *seconds = uptime;
            return true;
        };
        env.monotonicClock = [this](qint64 *ms) {
            *ms = monotonic;
            return monotonicWorks;
        };
        return env;
    }
};

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

class tst_OrvLinuxStb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void media_data();
    void media();
    void interfaceLists();
    void defaultInterface();
    void gateway();
    void dns();
    void counters_data();
    void counters();
    void linkAttributes_data();
    void linkAttributes();
    void wifiLevel();
    void networkStatus_data();
    void networkStatus();
    void serialFromMac();

    void watcher_data();
    void watcher();
    void watcherTimer();

    void clocks();
    void cpuLoad();
    void setTZ();
    void mount_data();
    void mount();
    void mountRefused_data();
    void mountRefused();
    void crashHandler();
    void crashHandlerChild();
    void ignoredSignalStaysIgnored();
};

void tst_OrvLinuxStb::initTestCase()
{
    // Warnings are part of what is checked.
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    OrvLog::instance()->setLogModules(QStringLiteral("all"));
    QVERIFY(QFileInfo(fixtureRoot + QStringLiteral("/proc/net/dev")).isFile());
}

void tst_OrvLinuxStb::media_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("iface");
    QTest::addColumn<int>("media");
    const QString nosys = QStringLiteral(ORV_TEST_FIXTURES "/linux/root-nosys");
    QTest::newRow("lo") << fixtureRoot << "lo" << int(OrvStb::MediaLoopback);
    QTest::newRow("eth0") << fixtureRoot << "eth0" << int(OrvStb::MediaWired);
    QTest::newRow("wireless folder") << fixtureRoot << "wlan1" << int(OrvStb::MediaWireless);
    QTest::newRow("sit0") << fixtureRoot << "sit0" << int(OrvStb::MediaVirtual);
    // ppp0 is answered from its name: the missing tree does not matter.
    QTest::newRow("ppp0 untouched") << QStringLiteral("/nonexistent") << "ppp0" << int(OrvStb::MediaVirtual);
    QTest::newRow("wlan0 without sys") << nosys << "wlan0" << int(OrvStb::MediaWireless);
    QTest::newRow("eth0 without sys") << nosys << "eth0" << int(OrvStb::MediaUnknown);
    QTest::newRow("empty") << fixtureRoot << "" << int(OrvStb::MediaUnknown);
    QTest::newRow("path in name") << fixtureRoot << "../net/eth0" << int(OrvStb::MediaUnknown);
}

void tst_OrvLinuxStb::media()
{
    QFETCH(QString, root);
    QFETCH(QString, iface);
    QFETCH(int, media);
    TestLinuxStb stb(rootedAt(root));
    QCOMPARE(int(stb.networkInterfaceMedia(iface)), media);
}

void tst_OrvLinuxStb::interfaceLists()
{
    TestLinuxStb stb(rootedAt(fixtureRoot));
    auto sorted = [](QList<QString> names) {
        names.sort();
        return names;
    };
    QCOMPARE(sorted(stb.networkInterfaces(OrvStb::MediaWired)), (QList<QString>{"eth0", "eth1", "eth2", "ethfix0"}));
    QCOMPARE(sorted(stb.networkInterfaces(OrvStb::NetworkInterfaceMedia(15))),
             (QList<QString>{"eth0", "eth1", "eth2", "ethfix0", "lo", "ppp0", "sit0", "wlan1"}));
    QCOMPARE(stb.networkInterfaces(OrvStb::MediaWireless), QList<QString>{"wlan1"});

    // Without /sys the names come from /proc/net/dev, in file order.
    TestLinuxStb nosys(rootedAt(QStringLiteral(ORV_TEST_FIXTURES "/linux/root-nosys")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing .*sys/class/net"));
    QCOMPARE(nosys.networkInterfaces(OrvStb::NetworkInterfaceMedia(15)), (QList<QString>{"lo", "wlan0"}));
}

void tst_OrvLinuxStb::defaultInterface()
{
    TestLinuxStb withEth0(rootedAt(fixtureRoot));
    QCOMPARE(withEth0.defaultNetworkInterface(), QStringLiteral("eth0"));
    TestLinuxStb noEth0(rootedAt(QStringLiteral(ORV_TEST_FIXTURES "/linux/root-noeth0")));
    const QList<QString> wired = noEth0.networkInterfaces(OrvStb::MediaWired);
    QCOMPARE(wired.size(), 2);
    QCOMPARE(noEth0.defaultNetworkInterface(), wired.first());
    TestLinuxStb none(rootedAt(QStringLiteral("/nonexistent")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing"));
    QCOMPARE(none.defaultNetworkInterface(), QStringLiteral("eth0"));
}

void tst_OrvLinuxStb::gateway()
{
    TestLinuxStb stb(rootedAt(fixtureRoot));
    QCOMPARE(stb.gateway(QStringLiteral("eth0")), QHostAddress("192.168.1.1"));
    QCOMPARE(stb.gateway(QStringLiteral("eth1")), QHostAddress());
    QCOMPARE(stb.gateway(QString()), QHostAddress());
    QCOMPARE(stb.gateway(), QHostAddress("192.168.1.1"));
    TestLinuxStb missing(rootedAt(QStringLiteral("/nonexistent")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("file \"/nonexistent/proc/net/route\" not found"));
    QCOMPARE(missing.gateway(QStringLiteral("eth0")), QHostAddress());
}

void tst_OrvLinuxStb::dns()
{
    TestLinuxStb stb(rootedAt(fixtureRoot));
    QCOMPARE(stb.dns(), (QList<QHostAddress>{QHostAddress("192.168.1.1"), QHostAddress("10.0.0.53"), QHostAddress()}));
    TestLinuxStb missing(rootedAt(QStringLiteral("/nonexistent")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("/etc/resolv.conf not found"));
    QVERIFY(missing.dns().isEmpty());
}

void tst_OrvLinuxStb::counters_data()
{
    QTest::addColumn<QString>("iface");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("rxBytes");
    QTest::addColumn<quint32>("rxMulticast");
    QTest::newRow("eth0") << "eth0" << true << quint32(5000000) << quint32(17);
    QTest::newRow("default interface") << "" << true << quint32(5000000) << quint32(17);
    QTest::newRow("eth1 beside eth10") << "eth1" << true << quint32(100) << quint32(1);
    QTest::newRow("fewer parts") << "eth2" << false << quint32(0) << quint32(0);
    QTest::newRow("wraps at 32 bits") << "wlan1" << true << quint32(1) << quint32(0);
    QTest::newRow("absent") << "eth7" << false << quint32(0) << quint32(0);
}

void tst_OrvLinuxStb::counters()
{
    QFETCH(QString, iface);
    QFETCH(bool, ok);
    QFETCH(quint32, rxBytes);
    QFETCH(quint32, rxMulticast);
    FakeClocks clocks;
    clocks.monotonic = 1000;
    OrvLinuxStb::Environment env = clocks.environment();
    env.fileRoot = fixtureRoot;
    TestLinuxStb stb(env);
    clocks.monotonic = 1250;
    OrvStb::NetworkInterfaceStats stats;
    QCOMPARE(stb.getNetworkInterfaceStats(iface, &stats), ok);
    QVERIFY(!stb.getNetworkInterfaceStats(iface, nullptr));
    if (!ok)
        return;
    QCOMPARE(stats.rxBytes, rxBytes);
    QCOMPARE(stats.rxMulticast, rxMulticast);
    QCOMPARE(stats.iface, iface.isEmpty() ? QStringLiteral("eth0") : iface);
    QCOMPARE(stats.timestamp, 250);
}

void tst_OrvLinuxStb::linkAttributes_data()
{
    QTest::addColumn<QString>("iface");
    QTest::addColumn<bool>("fullDuplex");
    QTest::addColumn<uint>("speed");
    QTest::addColumn<bool>("carrier");
    QTest::newRow("eth0 up") << "eth0" << true << 100u << true;
    QTest::newRow("default") << "" << true << 100u << false;
    QTest::newRow("eth1 down") << "eth1" << false << 0u << false;
    QTest::newRow("eth2 odd values") << "eth2" << true << 0u << true;
}

void tst_OrvLinuxStb::linkAttributes()
{
    QFETCH(QString, iface);
    QFETCH(bool, fullDuplex);
    QFETCH(uint, speed);
    QFETCH(bool, carrier);
    TestLinuxStb stb(rootedAt(fixtureRoot));
    QCOMPARE(stb.isNetworkInterfaceInFullDuplexMode(iface), fullDuplex);
    QCOMPARE(stb.getNetworkInterfaceSpeed(iface), speed);
    QCOMPARE(stb.isNetworkInterfaceCarrierDetected(iface), carrier);
}

void tst_OrvLinuxStb::wifiLevel()
{
    TestLinuxStb stb(rootedAt(fixtureRoot));
    QCOMPARE(stb.wifiLevel(), qint64(-40));
    TestLinuxStb missing(rootedAt(QStringLiteral("/nonexistent")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to open file: \".*/proc/net/wireless\" : \".*\" \\( 2 \\)"));
    QCOMPARE(missing.wifiLevel(), qint64(0));
}

void tst_OrvLinuxStb::networkStatus_data()
{
    QTest::addColumn<QString>("iface");
    QTest::addColumn<int>("status");
    QTest::newRow("absent") << "eth9" << int(OrvLinuxStb::NetworkStatus_NoInterface);
    QTest::newRow("down") << "eth1" << int(OrvLinuxStb::NetworkStatus_InterfaceNotUp);
    // Up in the copied tree, but the kernel has no such interface: no address.
    QTest::newRow("up without address") << "ethfix0" << int(OrvLinuxStb::NetworkStatus_NoAddress);
}

void tst_OrvLinuxStb::networkStatus()
{
    QFETCH(QString, iface);
    QFETCH(int, status);
    TestLinuxStb stb(rootedAt(fixtureRoot));
    QCOMPARE(stb.networkStatus(iface), status);
}

void tst_OrvLinuxStb::serialFromMac()
{
    MacStb stb;
    QCOMPARE(stb.serial(), QStringLiteral("SN001a2b3c4d5e"));
}

void tst_OrvLinuxStb::watcher_data()
{
    QTest::addColumn<QStringList>("polls");
    QTest::addColumn<QStringList>("events");
    const QString a = QStringLiteral("=192.168.1.10,255.255.255.0,192.168.1.1");
    const QString b = QStringLiteral("=192.168.1.11,255.255.255.0,192.168.1.1");

    QTest::newRow("loopback silent") << QStringList{"lo:cu", "lo:d", ""} << QStringList{"", "", ""};
    QTest::newRow("shows up with address") << QStringList{"eth0:cu" + a}
                                           << QStringList{"eth0:0 eth0:2 eth0:4 eth0:6 eth0:7 eth0:8"};
    QTest::newRow("shows up without carrier") << QStringList{"eth0:u" + a} << QStringList{"eth0:0 eth0:4 eth0:6 eth0:7 eth0:8"};
    QTest::newRow("carrier and up between polls")
        << QStringList{"eth0:d", "eth0:cu", "eth0:cu"} << QStringList{"eth0:0", "eth0:2 eth0:4", ""};
    QTest::newRow("wlan carrier only at first sight")
        << QStringList{"wlan0:cu", "wlan0:d", "wlan0:cu"} << QStringList{"wlan0:0 wlan0:2 wlan0:4", "wlan0:5", "wlan0:4"};
    QTest::newRow("wlan carrier changes are silent")
        << QStringList{"wlan0:d", "wlan0:c", "wlan0:d"} << QStringList{"wlan0:0", "", ""};
    QTest::newRow("down and up again") << QStringList{"eth0:cu" + a, "eth0:d" + a, "eth0:cu" + a}
                                       << QStringList{"eth0:0 eth0:2 eth0:4 eth0:6 eth0:7 eth0:8", "eth0:5 eth0:3",
                                                      "eth0:2 eth0:4 eth0:6 eth0:7 eth0:8"};
    QTest::newRow("down keeping carrier") << QStringList{"eth0:cu", "eth0:cd"} << QStringList{"eth0:0 eth0:2 eth0:4", "eth0:5"};
    QTest::newRow("vanishes") << QStringList{"eth0:cu" + a, ""}
                              << QStringList{"eth0:0 eth0:2 eth0:4 eth0:6 eth0:7 eth0:8", "eth0:1"};
    QTest::newRow("address changes") << QStringList{"eth0:cu" + a, "eth0:cu" + b}
                                     << QStringList{"eth0:0 eth0:2 eth0:4 eth0:6 eth0:7 eth0:8", "eth0:6"};
    QTest::newRow("list order, then name order")
        << QStringList{"eth1:c eth0:c", "eth1 eth0"} << QStringList{"eth1:0 eth1:2 eth0:0 eth0:2", "eth0:3 eth1:3"};
}

void tst_OrvLinuxStb::watcher()
{
    QFETCH(QStringList, polls);
    QFETCH(QStringList, events);
    ScriptedStb stb;
    QStringList seen;
    connect(&stb, &OrvStb::networkEvent, this,
            [&seen](const QString &name, int code) { seen.append(QStringLiteral("%1:%2").arg(name).arg(code)); });
    QStringList perPoll;
    for (const QString &poll : std::as_const(polls)) {
        seen.clear();
        stb.setScript(poll);
        stb.pollNetworkInterfaces();
        perPoll.append(seen.join(QLatin1Char(' ')));
    }
    QCOMPARE(perPoll, events);
}

void tst_OrvLinuxStb::watcherTimer()
{
    TestLinuxStb stb(rootedAt(fixtureRoot));
    auto *timer = stb.findChild<QTimer *>(QStringLiteral("networkPollTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), 2000);
}

void tst_OrvLinuxStb::clocks()
{
    FakeClocks clocks;
    clocks.uptime = 37;
    clocks.monotonic = 5000;
    TestLinuxStb stb(clocks.environment());
    QCOMPARE(stb.stbLoadTime(), qint64(37000));
    clocks.uptime = 40;
    clocks.monotonic = 6000;
    QCOMPARE(stb.uptime(), qint64(3));
    QCOMPARE(stb.appMsUptime(), qint64(1000));

    FakeClocks noMonotonic;
    noMonotonic.uptime = 37;
    noMonotonic.monotonicWorks = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid POSIX monotonic clock"));
    TestLinuxStb coarse(noMonotonic.environment());
    noMonotonic.uptime = 39;
    QCOMPARE(coarse.appMsUptime(), qint64(2000));
    QCOMPARE(coarse.appMsUptime() % 1000, 0);

    // The real clocks run forward from construction.
    TestLinuxStb real;
    QVERIFY(real.appMsUptime() >= 0);
    QVERIFY(real.stbLoadTime() > 0);
}

void tst_OrvLinuxStb::cpuLoad()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString stat = root.filePath(QStringLiteral("proc/stat"));
    TestLinuxStb stb(rootedAt(root.path()));
    QVERIFY(writeFile(stat, "cpu  1000 0 1000 8000 500 0 0 0 0 0\ncpu0 1 2 3 4\n"));
    stb.cpuLoad(); // takes the counters as the starting point
    // 25 busy ticks (user, nice, system, irq) and 75 idle (idle, iowait);
    // guest time is part of user time already and does not count twice.
    QVERIFY(writeFile(stat, "cpu  1010 5 1005 8070 505 5 0 0 90 90\n"));
    QCOMPARE(stb.cpuLoad(), 0.25f);
    // No ticks since the last call.
    QCOMPARE(stb.cpuLoad(), 0.0f);
    QVERIFY(QFile::remove(stat));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error in access to stat data."));
    QCOMPARE(stb.cpuLoad(), 0.0f);
    QVERIFY(stb.numberOfCores() >= 1);
}

void tst_OrvLinuxStb::setTZ()
{
    const QByteArray saved = qgetenv("TZ");
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    TestLinuxStb stb;
    QCOMPARE(stb.setTZ(QString(), true), OrvStb::NoError);
    QCOMPARE(stb.currentTZ(), QStringLiteral("Europe/Berlin"));
    QCOMPARE(stb.setTZ(QStringLiteral("UTC"), false), OrvStb::NoError);
    QCOMPARE(stb.currentTZ(), QStringLiteral("UTC"));
    QCOMPARE(qgetenv("TZ"), QByteArray("UTC"));
    if (hadTz)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
}

void tst_OrvLinuxStb::mount_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("arguments"); // after the device and mount point are put at the end
    QTest::newRow("plain") << ""
                           << "" << 0 << QStringList();
    QTest::newRow("type and options") << "vfat"
                                      << "ro,uid=0" << 0 << QStringList{"-t", "vfat", "-o", "ro,uid=0"};
    QTest::newRow("options only") << ""
                                  << "ro" << 0 << QStringList{"-o", "ro"};
    QTest::newRow("values stay single arguments") << "vfat; touch /tmp/x"
                                                  << "ro $(id)" << 0 << QStringList{"-t", "vfat; touch /tmp/x", "-o", "ro $(id)"};
    QTest::newRow("mount fails") << "ext4"
                                 << "" << 32 << QStringList{"-t", "ext4"};
}

void tst_OrvLinuxStb::mount()
{
    QFETCH(QString, type);
    QFETCH(QString, options);
    QFETCH(int, exitCode);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("args"));
    qputenv("ORV_TEST_MOUNT_LOG", QFile::encodeName(log));
    qputenv("ORV_TEST_MOUNT_EXIT", QByteArray::number(exitCode));
    OrvLinuxStb::Environment env;
    env.mountProgram = QStringLiteral(ORV_TEST_FIXTURES "/linux/bin/fakemount");
    TestLinuxStb stb(env);
    const QString device = dir.filePath(QStringLiteral("device"));
    QVERIFY(writeFile(device, "disk"));
    const QString mountPoint = dir.filePath(QStringLiteral("media/usb 1"));
    QCOMPARE(stb.mount(device, mountPoint, type, options), exitCode == 0);
    QVERIFY(QFileInfo(mountPoint).isDir());
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList recorded = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(recorded, arguments + QStringList({device, mountPoint}));
    qunsetenv("ORV_TEST_MOUNT_LOG");
    qunsetenv("ORV_TEST_MOUNT_EXIT");
}

void tst_OrvLinuxStb::mountRefused_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("mountPoint");
    QTest::newRow("missing device") << "/nonexistent/sda1"
                                    << "mnt";
    QTest::newRow("relative mount point") << "/"
                                          << "relative/mnt";
    QTest::newRow("empty mount point") << "/"
                                       << "";
}

void tst_OrvLinuxStb::mountRefused()
{
    QFETCH(QString, device);
    QFETCH(QString, mountPoint);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("args"));
    qputenv("ORV_TEST_MOUNT_LOG", QFile::encodeName(log));
    OrvLinuxStb::Environment env;
    env.mountProgram = QStringLiteral(ORV_TEST_FIXTURES "/linux/bin/fakemount");
    TestLinuxStb stb(env);
    const QString target = mountPoint == QLatin1String("mnt") ? dir.filePath(mountPoint) : mountPoint;
    QVERIFY(!stb.mount(device, target, QStringLiteral("vfat"), QString()));
    QVERIFY(!QFileInfo::exists(log));
    if (!target.isEmpty())
        QVERIFY(!QFileInfo::exists(QDir::isRelativePath(target) ? QDir::current().filePath(target) : target));
    qunsetenv("ORV_TEST_MOUNT_LOG");
}

void tst_OrvLinuxStb::crashHandler()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORV_TEST_CRASH_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("crashHandlerChild")});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), int(SIGUSR1));
    const QByteArray err = child.readAllStandardError();
    QVERIFY2(err.contains("Terminating application with signal 10\n"), err.constData());
    // The memory map follows: the test program itself is mapped.
    QVERIFY2(err.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit()), err.constData());
    QVERIFY(err.contains("[stack]"));
}

void tst_OrvLinuxStb::crashHandlerChild()
{
    if (!qEnvironmentVariableIsSet("ORV_TEST_CRASH_CHILD"))
        QSKIP("runs as the child of crashHandler");
    QVERIFY(OrvLinuxStb::registerCrashHandlerForSignal(SIGUSR1));
    // Registering again keeps the saved default action.
    QVERIFY(OrvLinuxStb::registerCrashHandlerForSignal(SIGUSR1));
    ::raise(SIGUSR1);
    QFAIL("the signal should have ended the process");
}

void tst_OrvLinuxStb::ignoredSignalStaysIgnored()
{
    struct sigaction previous;
    QCOMPARE(::sigaction(SIGUSR2, nullptr, &previous), 0);
    ::signal(SIGUSR2, SIG_IGN);
    QVERIFY(OrvLinuxStb::registerCrashHandlerForSignal(SIGUSR2));
    struct sigaction now;
    QCOMPARE(::sigaction(SIGUSR2, nullptr, &now), 0);
    QVERIFY(now.sa_handler == SIG_IGN);
    QVERIFY(!OrvLinuxStb::registerCrashHandlerForSignal(0));
    QVERIFY(!OrvLinuxStb::registerCrashHandlerForSignal(64));
    ::sigaction(SIGUSR2, &previous, nullptr);
}

QTEST_GUILESS_MAIN(tst_OrvLinuxStb)
#include "tst_orvlinuxstb.moc"
