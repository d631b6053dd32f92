// The network controller joining through a real wpa_supplicant (wired driver
// on a veth pair) inside a network namespace of the test's own. Needs root
// and Debian's wpasupplicant and iproute2; skips otherwise.
#include "network/control/orvnetworkcontroller.h"

#include "core/orvtime.h"
#include "linux/configurednetwork.h"
#include "linux/orvwirelesscontrol.h"
#include "models/orvwifilistmodel.h"

#include "memoryregistry.h"
#include "netnamespace.h"
#include "testnetworkstb.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QTest>

class tst_OrvNetworkControllerNetns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!NetNamespace::isolationProblem().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no namespace of our own: ") + NetNamespace::isolationProblem()));
        m_ip = NetNamespace::findProgram(QStringLiteral("ip"));
        m_wpa = NetNamespace::findProgram(QStringLiteral("wpa_supplicant"));
        if (m_ip.isEmpty() || m_wpa.isEmpty())
            QSKIP("needs ip (iproute2) and wpa_supplicant (wpasupplicant)");
        QVERIFY(m_dir.isValid());
        qRegisterMetaType<ConnectStatus>();
        qRegisterMetaType<BssInfo>();
        QVERIFY(NetNamespace::vethPair(m_ip, QStringLiteral("va"), QStringLiteral("vb")));

        QFile config(configPath());
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write("ctrl_interface=" + QFile::encodeName(ctrlDir()) + "\nupdate_config=1\nap_scan=0\n");
        config.close();
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(m_wpa, {QStringLiteral("-Dwired"), QStringLiteral("-iva"), QStringLiteral("-c"), configPath()});
        QVERIFY(m_daemon.waitForStarted(10000));
        const QString socket = ctrlDir() + QStringLiteral("/va");
        QDeadlineTimer deadline(20000);
        while (!QFileInfo::exists(socket) && !deadline.hasExpired() && m_daemon.state() == QProcess::Running)
            m_daemon.waitForReadyRead(50);
        QVERIFY(QFileInfo::exists(socket));
    }
    void cleanupTestCase()
    {
        OrvWirelessControl::setDefaultEnvironment(OrvWirelessControl::Environment());
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    void hiddenOpenNetworkJoins()
    {
        OrvWirelessControl::Environment env;
        env.ctrlDir = ctrlDir();
        env.globalCtrlPath = m_dir.filePath(QStringLiteral("no-global"));
        env.sysfsNetRoot = m_dir.filePath(QStringLiteral("sys"));
        env.clientSocketDir = m_dir.filePath(QStringLiteral("clients"));
        env.runProgram = [](const QString &, const QStringList &) { return 0; };
        env.boardType = [] { return 2u; };
        env.wirelessInterfaces = [] { return QStringList{QStringLiteral("va")}; };
        OrvWirelessControl::setDefaultEnvironment(env);
        MemoryRegistry registry;
        TestNetworkStb stb;
        stb.addInterface(QStringLiteral("eth0"), OrvStb::MediaWired);
        stb.addInterface(QStringLiteral("va"), OrvStb::MediaWireless);

        OrvNetworkController controller;
        QAbstractItemModelTester modelTester(controller.wifiModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy connected(&controller, &OrvNetworkController::wirelessConnected);
        // The wired driver lists no access points: the hidden-network row alone.
        controller.onWirelessScanDone(true);
        OrvWifiListModel *model = controller.wifiModel();
        QCOMPARE(model->rowCount(), 1);
        controller.setWiFiCurrentIndex(model->index(0, 0));
        controller.authorizeWifi(QStringLiteral("OpenNet"), QString(), AUTH_OPEN);
        QVERIFY(controller.isJoinNetworkInProgress());

        QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty(), 30000);
        QCOMPARE(connected.first().at(0).value<ConnectStatus>(), ConnectStatus_Connected);
        QVERIFY(!controller.isJoinNetworkInProgress());
        QCOMPARE(controller.connectedWifiSsid(), QStringLiteral("OpenNet"));
        const QList<ConfiguredNetwork> stored = controller.wirelessControl()->configuredNetworks();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().ssid, QStringLiteral("OpenNet"));
        QFile config(configPath());
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(config.readAll().contains("ssid=\"OpenNet\""));
        // Rebuilt from the (empty) scan list: the row list is the hidden row again.
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(model->data(model->index(0, 0), 39).toBool());
    }

private:
    QString ctrlDir() const { return m_dir.filePath(QStringLiteral("ctrl")); }
    QString configPath() const { return m_dir.filePath(QStringLiteral("wpa.conf")); }

    QString m_ip;
    QString m_wpa;
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

int main(int argc, char **argv)
{
    NetNamespace::isolate(false);
    QCoreApplication app(argc, argv);
    tst_OrvNetworkControllerNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvnetworkcontroller_netns.moc"
