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
#include "wirelesstestrig.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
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
        QVERIFY(m_supplicant.start(m_wpa, m_dir.path()));
    }
    void cleanupTestCase()
    {
        OrvWirelessControl::setDefaultEnvironment(OrvWirelessControl::Environment());
        m_supplicant.stop();
    }

    void hiddenOpenNetworkJoins()
    {
        OrvWirelessControl::setDefaultEnvironment(WirelessTestRig::environment(m_dir.path(), QStringLiteral("va")));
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
        QFile config(m_supplicant.configPath());
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(config.readAll().contains("ssid=\"OpenNet\""));
        // Rebuilt from the (empty) scan list: the row list is the hidden row again.
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(model->data(model->index(0, 0), 39).toBool());
    }

private:
    QString m_ip;
    QString m_wpa;
    QTemporaryDir m_dir;
    WirelessTestRig::WiredSupplicant m_supplicant;
};

int main(int argc, char **argv)
{
    NetNamespace::isolate(false);
    QCoreApplication app(argc, argv);
    tst_OrvNetworkControllerNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvnetworkcontroller_netns.moc"
