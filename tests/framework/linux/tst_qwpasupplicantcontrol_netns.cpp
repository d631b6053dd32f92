// The Wi-Fi client against a real wpa_supplicant (wired driver on a veth
// pair), inside a network namespace of the test's own, so that no interface
// of the host is seen or changed. Needs root and Debian's wpasupplicant and
// iproute2; skips otherwise.
#include "linux/orvwirelesscontrol.h"
#include "linux/qwpasupplicantcontrol.h"
#include "linux/wpa_ctrl_p.h"
#include "linux/wpareplyparser.h"

#include "core/orvtime.h"

#include "orvlogcapture.h"
#include "netnamespace.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QTest>

#include <unistd.h>

namespace {

// The group address wired 802.1X talks to: what STATUS reports as the BSSID.
const QString PaeGroupAddress = QStringLiteral("01:80:c2:00:00:03");

} // namespace

class tst_QWpaSupplicantControlNetns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensAndAnswers();
    void storedNetworks();
    void openJoinConnects();
    void disconnectReportsAfterWait_data();
    void disconnectReportsAfterWait();
    void restartedDaemonIsReopened();
    void latin1NameStoredAsItsBytes();

private:
    bool ip(const QStringList &arguments);
    bool startDaemon();
    void stopDaemon();
    QString ctrlDir() const { return m_dir.filePath(QStringLiteral("ctrl")); }
    QString configPath() const { return m_dir.filePath(QStringLiteral("wpa.conf")); }

    QString m_ip;
    QString m_wpa;
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

void tst_QWpaSupplicantControlNetns::initTestCase()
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
    qRegisterMetaType<ActiveConnectionInfo>();
    WpaCtrlSettings::setSocketFolder(QFile::encodeName(m_dir.filePath(QStringLiteral("clients"))).constData());
    WpaCtrlSettings::setReplyWaitMs(10000);
    QVERIFY(NetNamespace::vethPair(m_ip, QStringLiteral("va"), QStringLiteral("vb")));
}

bool tst_QWpaSupplicantControlNetns::ip(const QStringList &arguments)
{
    return NetNamespace::ip(m_ip, arguments);
}

void tst_QWpaSupplicantControlNetns::init()
{
    QFile config(configPath());
    QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write("ctrl_interface=" + QFile::encodeName(ctrlDir()) + "\nupdate_config=1\nap_scan=0\n");
    config.close();
    orv_setFastTimeMultiplyer(1);
    QVERIFY(startDaemon());
}

void tst_QWpaSupplicantControlNetns::cleanup()
{
    stopDaemon();
    orv_setFastTimeMultiplyer(1);
}

bool tst_QWpaSupplicantControlNetns::startDaemon()
{
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.start(m_wpa, {QStringLiteral("-Dwired"), QStringLiteral("-iva"), QStringLiteral("-c"), configPath()});
    if (!m_daemon.waitForStarted(10000))
        return false;
    const QString socket = ctrlDir() + QStringLiteral("/va");
    QDeadlineTimer deadline(20000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() && m_daemon.state() == QProcess::Running)
        m_daemon.waitForReadyRead(50);
    return QFileInfo::exists(socket);
}

void tst_QWpaSupplicantControlNetns::stopDaemon()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(10000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

void tst_QWpaSupplicantControlNetns::opensAndAnswers()
{
    QWpaSupplicantControl control(ctrlDir(), m_dir.filePath(QStringLiteral("no-global")), nullptr);
    QCOMPARE(control.ifname(), QByteArray("va"));
    QCOMPARE(control.interfaces(), QList<QByteArray>{"va"});
    QVERIFY(control.ping());
    QVERIFY(control.setParameter(QStringLiteral("ap_scan"), QStringLiteral("0"), false));
    QByteArray reply(256, '\0');
    WpaCommand apScan(QStringLiteral("AP_SCAN"));
    apScan.args.append("0");
    QCOMPARE(control.ctrlRequest(apScan, reply), 0);
    QCOMPARE(reply.trimmed(), QByteArray("OK"));
    // The wired driver has no scan list.
    QVERIFY(control.bssInfo(0).bssid.isEmpty());
    // GET_CAPABILITY: Debian builds it with WPS.
    QVERIFY(control.hasWps());
    const ActiveConnectionInfo status = control.activeConnectionInfo();
    QVERIFY(status.state >= 0);
}

void tst_QWpaSupplicantControlNetns::storedNetworks()
{
    QWpaSupplicantControl control(ctrlDir(), m_dir.filePath(QStringLiteral("no-global")), nullptr);
    const int plain = control.addNetwork();
    const int quoted = control.addNetwork();
    const int hex = control.addNetwork();
    QCOMPARE(plain, 0);
    QCOMPARE(quoted, 1);
    QCOMPARE(hex, 2);
    QVERIFY(control.setNetworkParameter(plain, QStringLiteral("ssid"), QStringLiteral("Home"), true));
    // Inside quotes everything up to the last quote is the name.
    QVERIFY(control.setNetworkParameter(quoted, QStringLiteral("ssid"), QStringLiteral("a\"b"), true));
    // Unquoted: hexadecimal bytes, here one that is no UTF-8.
    QVERIFY(control.setNetworkParameter(hex, QStringLiteral("ssid"), QStringLiteral("6162ff"), false));
    for (int id : {plain, quoted, hex})
        QVERIFY(control.setNetworkParameter(id, QStringLiteral("key_mgmt"), QStringLiteral("NONE"), false));

    const QList<ConfiguredNetwork> networks = control.configuredNetworks();
    QCOMPARE(networks.size(), 3);
    QCOMPARE(networks.at(0).ssid, QStringLiteral("Home"));
    QCOMPARE(networks.at(1).ssid, QStringLiteral("a\"b"));
    QCOMPARE(wpa_ssid_to_bytes(networks.at(2).ssid), QByteArray("ab\xff"));
    QCOMPARE(control.configuredNetwork(QStringLiteral("Home")).id, plain);

    control.disableNetwork(plain);
    QVERIFY(control.configuredNetworks().at(0).flags.contains(QStringLiteral("DISABLED")));
    QVERIFY(control.removeNetwork(quoted));
    QCOMPARE(control.configuredNetworks().size(), 2);
    QVERIFY(!control.removeNetwork(42));

    QVERIFY(control.saveConfig());
    QFile config(configPath());
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QByteArray saved = config.readAll();
    QVERIFY2(saved.contains("ssid=\"Home\""), saved.constData());
    QVERIFY2(saved.contains("ssid=6162ff"), saved.constData());
    QVERIFY(!saved.contains("a\"b"));

    QVERIFY(control.removeAllNetworks());
    QVERIFY(control.configuredNetworks().isEmpty());
}

void tst_QWpaSupplicantControlNetns::openJoinConnects()
{
    QWpaSupplicantControl control(ctrlDir(), m_dir.filePath(QStringLiteral("no-global")), nullptr);
    QSignalSpy updated(&control, &QWpaSupplicantControl::connectUpdated);
    const int id = control.addNetwork();
    QVERIFY(id >= 0);
    QVERIFY(control.setNetworkParameter(id, QStringLiteral("key_mgmt"), QStringLiteral("NONE"), false));
    QVERIFY(control.selectNetwork(id));
    QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty(), 20000);
    QCOMPARE(updated.first().at(0).value<ConnectStatus>(), ConnectStatus_Connected);
    const ActiveConnectionInfo status = control.activeConnectionInfo();
    QCOMPARE(status.state, 8);
    QCOMPARE(status.bssid, PaeGroupAddress);
}

void tst_QWpaSupplicantControlNetns::disconnectReportsAfterWait_data()
{
    QTest::addColumn<bool>("reconnect");
    QTest::newRow("stays disconnected") << false;
    QTest::newRow("reconnected in time") << true;
}

void tst_QWpaSupplicantControlNetns::disconnectReportsAfterWait()
{
    QFETCH(bool, reconnect);
    QWpaSupplicantControl control(ctrlDir(), m_dir.filePath(QStringLiteral("no-global")), nullptr);
    QSignalSpy updated(&control, &QWpaSupplicantControl::connectUpdated);
    const int id = control.addNetwork();
    QVERIFY(control.setNetworkParameter(id, QStringLiteral("key_mgmt"), QStringLiteral("NONE"), false));
    QVERIFY(control.selectNetwork(id));
    QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty(), 20000);
    updated.clear();

    // The 5 s wait before "not connected" is reported, shortened; a reconnect
    // gets more of it, so that it surely ends inside the wait.
    orv_setFastTimeMultiplyer(reconnect ? 2 : 10);
    OrvLogCapture log;
    control.disconnect();
    // The event was read: the control's wait has begun.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("disconnected from")), 20000);
    if (reconnect) {
        // Started after the control's own wait with the same length, this
        // timer fires after it.
        bool waitOver = false;
        QTimer::singleShot(orv_applyFastTimeMultiplyer(5000), this, [&waitOver] { waitOver = true; });
        control.reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(control.status(), 8, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(waitOver, 20000);
        for (const QList<QVariant> &report : updated)
            QCOMPARE(report.at(0).value<ConnectStatus>(), ConnectStatus_Connected);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty(), 20000);
        QCOMPARE(updated.last().at(0).value<ConnectStatus>(), ConnectStatus_NotConnected);
    }
}

void tst_QWpaSupplicantControlNetns::restartedDaemonIsReopened()
{
    OrvWirelessControl::Environment environment;
    environment.ctrlDir = ctrlDir();
    environment.globalCtrlPath = m_dir.filePath(QStringLiteral("no-global"));
    environment.wirelessInterfaces = [] { return QStringList{QStringLiteral("va")}; };
    environment.boardType = [] { return 0u; };
    OrvWirelessControl wireless(environment, nullptr);
    QVERIFY(wireless.checkControl());
    QCOMPARE(wireless.ifaces(), QList<QByteArray>{"va"});

    stopDaemon();
    // The daemon's end closes both connections.
    QTRY_VERIFY_WITH_TIMEOUT(wireless.ifaces().isEmpty(), 20000);
    QVERIFY(!wireless.checkControl());

    QVERIFY(startDaemon());
    QVERIFY(wireless.checkControl());
    QCOMPARE(wireless.ifaces(), QList<QByteArray>{"va"});
}

// A stored network named in Latin-1, joined again by the name the list
// gave: the new network carries the same bytes, not their UTF-8 reading.
void tst_QWpaSupplicantControlNetns::latin1NameStoredAsItsBytes()
{
    OrvWirelessControl::Environment environment;
    environment.ctrlDir = ctrlDir();
    environment.globalCtrlPath = m_dir.filePath(QStringLiteral("no-global"));
    environment.wirelessInterfaces = [] { return QStringList{QStringLiteral("va")}; };
    environment.boardType = [] { return 0u; };
    OrvWirelessControl wireless(environment, nullptr);
    QVERIFY(wireless.checkControl());
    QWpaSupplicantControl control(ctrlDir(), m_dir.filePath(QStringLiteral("no-global")), nullptr);
    const int stored = control.addNetwork();
    QVERIFY(control.setNetworkParameter(stored, QStringLiteral("ssid"), QStringLiteral("636166e9"), false));
    QVERIFY(control.setNetworkParameter(stored, QStringLiteral("key_mgmt"), QStringLiteral("NONE"), false));
    const QList<ConfiguredNetwork> before = wireless.configuredNetworks();
    QCOMPARE(before.size(), 1);

    BssConfigData data;
    data.ssid = before.first().ssid;
    data.authType = AUTH_OPEN;
    QVERIFY(wireless.joinNetwork(data));
    QFile config(configPath());
    QVERIFY(config.open(QIODevice::ReadOnly));
    const QByteArray saved = config.readAll();
    QVERIFY2(saved.contains("ssid=636166e9\n"), saved.constData());
    const QList<ConfiguredNetwork> after = wireless.configuredNetworks();
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.first().ssid, data.ssid);
    QCOMPARE(wireless.selectNetwork(data.ssid), true);
}

int main(int argc, char **argv)
{
    NetNamespace::isolate(false);
    QCoreApplication app(argc, argv);
    tst_QWpaSupplicantControlNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qwpasupplicantcontrol_netns.moc"
