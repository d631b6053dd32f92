#include "linux/qwpasupplicantcontrol.h"

#include "core/orvtime.h"
#include "linux/wpa_ctrl_p.h"

#include "orvlogcapture.h"
#include "wpascriptedpeer.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const QByteArray StatusConnected = "bssid=00:11:22:33:44:55\nfreq=2437\nssid=Home\nid=0\n"
                                   "mode=station\nwpa_state=COMPLETED\nip_address=10.0.0.2\n";
const QByteArray StatusDisconnected = "wpa_state=DISCONNECTED\naddress=02:00:00:00:00:01\n";

QByteArray bssEntry(int id, const QByteArray &bssid, const QByteArray &ssid)
{
    return "id=" + QByteArray::number(id) + "\nbssid=" + bssid
           + "\nfreq=2412\nlevel=-60\n"
             "flags=[WPA2-PSK-CCMP][ESS]\nssid="
           + ssid + "\n";
}

} // namespace

class tst_QWpaSupplicantControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<ConnectStatus>();
        qRegisterMetaType<BssInfo>();
        qRegisterMetaType<ActiveConnectionInfo>();
        qRegisterMetaType<RequestType>();
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        WpaCtrlSettings::setSocketFolder(QFile::encodeName(m_dir.filePath(QStringLiteral("clients"))).constData());
        WpaCtrlSettings::setReplyWaitMs(5000);
        orv_setFastTimeMultiplyer(1);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("ctrl")));
        m_replies = {
            {"PING", {"PONG\n"}},
            {"INTERFACES", {"wlan0\n"}},
            {"AP_SCAN 1", {"OK\n"}},
            {"STATUS", {StatusConnected}},
            {"BSS 00:11:22:33:44:55", {bssEntry(0, "00:11:22:33:44:55", "Home")}},
        };
        m_peer = std::make_unique<WpaScriptedPeer>(
            QFile::encodeName(ctrlDir() + QStringLiteral("/wlan0")), [this](const QByteArray &command) {
                QMutexLocker locker(&m_repliesMutex);
                // ATTACH and DETACH: the peer's "OK\n".
                const bool monitor = command == "ATTACH" || command == "DETACH";
                return m_replies.value(command, monitor ? QByteArrayList() : QByteArrayList{"FAIL\n"});
            });
        QVERIFY(m_peer->isBound());
    }
    void cleanup()
    {
        m_peer.reset();
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void notFound()
    {
        OrvLogCapture log;
        QWpaSupplicantControl control(m_dir.filePath(QStringLiteral("none")), m_dir.filePath(QStringLiteral("no-global")),
                                      nullptr);
        QVERIFY(log.contains(QStringLiteral("WpaIfNotFound")));
        QVERIFY(control.ifname().isEmpty());
        QVERIFY(!control.ping());
        QByteArray reply(16, '\0');
        QCOMPARE(control.ctrlRequest(WpaCommand(QStringLiteral("PING")), reply), -3);
        QVERIFY(!control.ctrlRequest(WpaCommand(QStringLiteral("PING"))));
        QVERIFY(control.configuredNetworks().isEmpty());
        QCOMPARE(control.activeConnectionInfo().state, 0);
    }

    void opensInterface()
    {
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QCOMPARE(control.ifname(), QByteArray("wlan0"));
        QCOMPARE(control.interfaces(), QList<QByteArray>{"wlan0"});
        QCOMPARE(m_peer->commands(), (QByteArrayList{"ATTACH", "INTERFACES", "AP_SCAN 1"}));
        QCOMPARE(m_peer->attachedCount(), 1);
        QVERIFY(control.ping());
        // Asking for a missing interface falls back to the first one.
        QVERIFY(control.openCtrlConnection(QStringLiteral("wlan9")));
        QCOMPARE(control.ifname(), QByteArray("wlan0"));
    }

    void opensGlobalWithoutEvents()
    {
        const QString global = m_dir.filePath(QStringLiteral("global"));
        WpaScriptedPeer globalPeer(QFile::encodeName(global), [](const QByteArray &cmd) {
            return cmd == "PING" ? QByteArrayList{"PONG"} : QByteArrayList{"OK"};
        });
        QWpaSupplicantControl control(m_dir.filePath(QStringLiteral("none")), global, nullptr);
        QVERIFY(control.ifname().isEmpty());
        QVERIFY(control.ping());
        QCOMPARE(globalPeer.attachedCount(), 0);
        QVERIFY(!globalPeer.commands().contains("ATTACH"));
    }

    void attachRefused()
    {
        OrvLogCapture log;
        setReply("ATTACH", {"FAIL\n"});
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QVERIFY(log.contains(QStringLiteral("Failed to attach to wpa_supplicant")));
        QVERIFY(!control.ping());
    }

    void scanResults_data()
    {
        QTest::addColumn<QByteArrayList>("entries"); // replies to BSS 0, 1, ...
        QTest::addColumn<QStringList>("ssids");
        QTest::newRow("sorted, hidden left out, empty ends")
            << QByteArrayList{bssEntry(0, "00:00:00:00:00:01", "b"), bssEntry(1, "00:00:00:00:00:02", "<hidden>"),
                              bssEntry(2, "00:00:00:00:00:03", "A"), QByteArray(), bssEntry(4, "00:00:00:00:00:05", "z")}
            << QStringList{QStringLiteral("A"), QStringLiteral("b")};
        QTest::newRow("FAIL ends") << QByteArrayList{bssEntry(0, "00:00:00:00:00:01", "x"), "FAIL\n"}
                                   << QStringList{QStringLiteral("x")};
        QTest::newRow("no bssid ends") << QByteArrayList{bssEntry(0, "00:00:00:00:00:01", "x"), "id=1\nssid=y\n",
                                                         bssEntry(2, "00:00:00:00:00:03", "w")}
                                       << QStringList{QStringLiteral("x")};
        QTest::newRow("none") << QByteArrayList{QByteArray()} << QStringList();
    }
    void scanResults()
    {
        QFETCH(QByteArrayList, entries);
        QFETCH(QStringList, ssids);
        for (int i = 0; i < entries.size(); ++i)
            setReply("BSS " + QByteArray::number(i), {entries.at(i)});
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QStringList got;
        for (const BssInfo &info : control.scanResults())
            got << info.ssid;
        QCOMPARE(got, ssids);
    }

    void commands_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArrayList>("sent");
        QTest::addColumn<bool>("result");
        QTest::newRow("select") << 0 << QByteArrayList{"SELECT_NETWORK 3"} << true;
        QTest::newRow("remove all") << 1 << QByteArrayList{"REMOVE_NETWORK all"} << true;
        QTest::newRow("quoted parameter") << 2 << QByteArrayList{"SET_NETWORK 1 ssid \"Home\""} << true;
        QTest::newRow("plain parameter") << 3 << QByteArrayList{"SET country DE"} << true;
        QTest::newRow("add") << 4 << QByteArrayList{"ADD_NETWORK"} << true;
        QTest::newRow("reply") << 5 << QByteArrayList{"CTRL-RSP-PASSWORD-2-pw"} << true;
        QTest::newRow("preauth") << 6 << QByteArrayList{"BSS 0", "PREAUTH 00:11:22:33:44:55"} << true;
        QTest::newRow("wps") << 7 << QByteArrayList{"GET_CAPABILITY eap"} << true;
        QTest::newRow("scan busy") << 8 << QByteArrayList{"SCAN"} << true;
        QTest::newRow("save refused") << 9 << QByteArrayList{"SAVE_CONFIG"} << false;
    }
    void commands()
    {
        QFETCH(int, operation);
        QFETCH(QByteArrayList, sent);
        QFETCH(bool, result);
        setReply("SELECT_NETWORK 3", {"OK\n"});
        setReply("REMOVE_NETWORK all", {"OK\n"});
        setReply("SET_NETWORK 1 ssid \"Home\"", {"OK\n"});
        setReply("SET country DE", {"OK"});
        setReply("ADD_NETWORK", {"7\n"});
        setReply("CTRL-RSP-PASSWORD-2-pw", {"OK\n"});
        setReply("BSS 0", {bssEntry(0, "00:11:22:33:44:55", "Home")});
        setReply("PREAUTH 00:11:22:33:44:55", {"OK\n"});
        setReply("GET_CAPABILITY eap", {"MD5 TLS WSC\n"});
        setReply("SCAN", {"FAIL-BUSY\n"});
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        const int before = int(m_peer->commands().size());
        bool got = false;
        switch (operation) {
        case 0: got = control.selectNetwork(3); break;
        case 1: got = control.removeAllNetworks(); break;
        case 2: got = control.setNetworkParameter(1, QStringLiteral("ssid"), QStringLiteral("Home"), true); break;
        case 3: got = control.setParameter(QStringLiteral("country"), QStringLiteral("DE"), false); break;
        case 4: got = control.addNetwork() == 7; break;
        case 5:
            control.sendReply("PASSWORD", "pw", 2);
            got = true;
            break;
        case 6:
            control.preAuth(0);
            got = true;
            break;
        case 7: got = control.hasWps(); break;
        case 8: got = control.scan(); break;
        case 9: got = control.saveConfig(); break;
        }
        QCOMPARE(got, result);
        QCOMPARE(m_peer->commands().mid(before), sent);
    }

    void secretsNotLogged()
    {
        OrvLogCapture log;
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QVERIFY(!control.setNetworkParameter(0, QStringLiteral("psk"), QStringLiteral("secretpass"), true));
        QVERIFY(!control.setNetworkParameter(0, QStringLiteral("wep_key1"), QStringLiteral("abcde"), true));
        control.sendReply("PASSWORD", "hunter2", 1);
        QVERIFY(log.contains(QStringLiteral("returned error reply")));
        const QString all = log.lines().join(QLatin1Char('\n'));
        QVERIFY(!all.contains(QLatin1String("secretpass")));
        QVERIFY(!all.contains(QLatin1String("abcde")));
        QVERIFY(!all.contains(QLatin1String("hunter2")));
        QVERIFY(m_peer->commands().contains("SET_NETWORK 0 psk \"secretpass\""));
    }

    void statusAndNetworks()
    {
        OrvLogCapture log;
        setReply("LIST_NETWORKS", {"network id / ssid / bssid / flags\n0\tHome\tany\t[CURRENT]\n1\tab\\\"c\tany\t\n"});
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QCOMPARE(control.status(), 8);
        QCOMPARE(control.activeConnectionInfo().ipAddress, QStringLiteral("10.0.0.2"));
        QCOMPARE(control.configuredNetwork(QStringLiteral("ab\"c")).id, 1);
        QCOMPARE(control.configuredNetwork(QStringLiteral("home")).id, -1);
        setReply("STATUS", {"wpa_state=WEIRD\n"});
        QCOMPARE(control.status(), 1);
        QCOMPARE(log.count(QStringLiteral("unknown status received: \"WEIRD\"")), 1);
    }

    void silence()
    {
        WpaCtrlSettings::setReplyWaitMs(100);
        OrvLogCapture log;
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        setReply("PING", {});
        QByteArray reply(64, '\0');
        QCOMPARE(control.ctrlRequest(WpaCommand(QStringLiteral("PING")), reply), -2);
        QVERIFY(log.contains(QStringLiteral("timeout")));
    }

    void events()
    {
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QSignalSpy scanDone(&control, &QWpaSupplicantControl::scanDone);
        QSignalSpy connected(&control, &QWpaSupplicantControl::connected);
        QSignalSpy updated(&control, &QWpaSupplicantControl::connectUpdated);
        QSignalSpy requests(&control, &QWpaSupplicantControl::requestReceived);
        QSignalSpy disconnected(&control, &QWpaSupplicantControl::disconnected);

        m_peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
        QTRY_COMPARE(scanDone.size(), 1);

        m_peer->sendEvent("<2>CTRL-EVENT-CONNECTED - Connection to 00:11:22:33:44:55 completed [id=0 id_str=]");
        QTRY_COMPARE(updated.size(), 1);
        QCOMPARE(connected.size(), 1);
        QCOMPARE(connected.at(0).at(0).value<ActiveConnectionInfo>().ssid, QStringLiteral("Home"));
        QCOMPARE(updated.at(0).at(0).value<ConnectStatus>(), ConnectStatus_Connected);
        QCOMPARE(updated.at(0).at(1).value<BssInfo>().ssid, QStringLiteral("Home"));

        m_peer->sendEvent("<2>CTRL-REQ-NEW_PASSWORD-4-Password expired");
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).value<RequestType>(), RequestType_NewPassword);
        QCOMPARE(requests.at(0).at(1).toInt(), 4);
        QCOMPARE(requests.at(0).at(2).toString(), QStringLiteral("-4-Password expired"));

        setReply("BSS 00:11:22:33:44:66", {bssEntry(1, "00:11:22:33:44:66", "Other")});
        m_peer->sendEvent("<2>Authentication with 00:11:22:33:44:66 timed out.");
        QTRY_COMPARE(updated.size(), 2);
        QCOMPARE(updated.at(1).at(0).value<ConnectStatus>(), ConnectStatus_Timeout);
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(disconnected.at(0).at(0).value<ActiveConnectionInfo>().bssid, QStringLiteral("00:11:22:33:44:66"));

        m_peer->sendEvent("<2>Authentication with 00:00:00:00:00:00 timed out.");
        QTRY_COMPARE(disconnected.size(), 2);
        QCOMPARE(updated.size(), 2);
    }

    void malformedEvent()
    {
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        OrvLogCapture log;
        m_peer->sendEvent("<2");
        QTRY_VERIFY(log.contains(QStringLiteral("malformed priority level")));
    }

    void handshakeFailure_data()
    {
        QTest::addColumn<bool>("disconnectedBefore");
        QTest::newRow("after a disconnection") << true;
        QTest::newRow("without lastBssid") << false;
    }
    void handshakeFailure()
    {
        QFETCH(bool, disconnectedBefore);
        orv_setFastTimeMultiplyer(1);
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QSignalSpy updated(&control, &QWpaSupplicantControl::connectUpdated);
        if (disconnectedBefore)
            m_peer->sendEvent("<2>CTRL-EVENT-DISCONNECTED bssid=00:11:22:33:44:55 reason=15");
        m_peer->sendEvent("<2>WPA: 4-Way Handshake failed - pre-shared key may be incorrect");
        // A marker after both, to know they were read.
        QSignalSpy scanDone(&control, &QWpaSupplicantControl::scanDone);
        m_peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
        QTRY_COMPARE(scanDone.size(), 1);
        QCOMPARE(updated.size(), disconnectedBefore ? 1 : 0);
        if (disconnectedBefore) {
            QCOMPARE(updated.at(0).at(0).value<ConnectStatus>(), ConnectStatus_WpaHandShakeFailed);
            QCOMPARE(updated.at(0).at(1).value<BssInfo>().bssid, QStringLiteral("00:11:22:33:44:55"));
        }
    }

    void disconnection_data()
    {
        QTest::addColumn<bool>("reconnected");
        QTest::newRow("stays disconnected") << false;
        QTest::newRow("reconnected") << true;
    }
    void disconnection()
    {
        QFETCH(bool, reconnected);
        orv_setFastTimeMultiplyer(50); // 5000 ms become 100 ms
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QSignalSpy updated(&control, &QWpaSupplicantControl::connectUpdated);
        OrvLogCapture log;
        setReply("STATUS", {reconnected ? StatusConnected : StatusDisconnected});
        m_peer->sendEvent("<2>CTRL-EVENT-DISCONNECTED bssid=00:11:22:33:44:55 reason=3 locally_generated=1");
        // The timer asks STATUS once it fires.
        QTRY_VERIFY(m_peer->commands().contains("STATUS"));
        QTRY_VERIFY(log.contains(QStringLiteral("station is leaving")));
        if (reconnected) {
            QCOMPARE(m_peer->commands().count("STATUS"), 1);
            QCOMPARE(updated.size(), 0);
        } else {
            QTRY_COMPARE(updated.size(), 1);
            QCOMPARE(updated.at(0).at(0).value<ConnectStatus>(), ConnectStatus_NotConnected);
            QCOMPARE(updated.at(0).at(1).value<BssInfo>().bssid, QStringLiteral("00:11:22:33:44:55"));
        }
        orv_setFastTimeMultiplyer(1);
    }

    void socketRemoved()
    {
        QWpaSupplicantControl control(ctrlDir(), nullptr);
        QVERIFY(control.ping());
        m_peer.reset();
        QVERIFY(QFile::remove(ctrlDir() + QStringLiteral("/wlan0")));
        QTRY_VERIFY(control.ifname().isEmpty());
        QVERIFY(!control.ping());
    }

private:
    // The peer's thread reads the replies.
    void setReply(const QByteArray &command, const QByteArrayList &replies)
    {
        QMutexLocker locker(&m_repliesMutex);
        m_replies.insert(command, replies);
    }
    QString ctrlDir() const { return m_dir.filePath(QStringLiteral("ctrl")); }

    QTemporaryDir m_dir;
    QMutex m_repliesMutex;
    QHash<QByteArray, QByteArrayList> m_replies;
    std::unique_ptr<WpaScriptedPeer> m_peer;
};

QTEST_GUILESS_MAIN(tst_QWpaSupplicantControl)
#include "tst_qwpasupplicantcontrol.moc"
