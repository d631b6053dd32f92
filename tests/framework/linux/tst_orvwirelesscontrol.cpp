#include "linux/orvwirelesscontrol.h"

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

QByteArray bssEntry(const QByteArray &bssid, const QByteArray &ssid, const QByteArray &flags)
{
    return "id=0\nbssid=" + bssid + "\nfreq=2437\nlevel=-50\nflags=" + flags + "\nssid=" + ssid + "\n";
}

// Commands that only read: left out of the recorded configuration steps.
bool isReading(const QByteArray &command)
{
    return command.startsWith("BSS ") || command == "PING" || command == "LIST_NETWORKS" || command == "STATUS"
           || command == "INTERFACES" || command == "ATTACH" || command == "AP_SCAN 1";
}

} // namespace

class tst_OrvWirelessControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<ConnectStatus>();
        qRegisterMetaType<BssInfo>();
    }
    void init()
    {
        QVERIFY(m_dir.isValid());
        WpaCtrlSettings::setSocketFolder(QFile::encodeName(m_dir.filePath(QStringLiteral("clients"))).constData());
        WpaCtrlSettings::setReplyWaitMs(5000);
        orv_setFastTimeMultiplyer(1);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("ctrl")));
        m_replies = {
            {"BSS 0", {bssEntry("00:11:22:33:44:55", "Home", "[WPA2-PSK-CCMP][ESS]")}},
            {"BSS 1", {bssEntry("00:11:22:33:44:66", "Wep", "[WEP][ESS]")}},
            {"BSS 2", {QByteArray()}},
            {"LIST_NETWORKS", {"network id / ssid / bssid / flags\n0\tOld\tany\t[CURRENT]\n"}},
            {"ADD_NETWORK", {"1\n"}},
            {"STATUS", {"bssid=00:11:22:33:44:55\nssid=Home\nwpa_state=COMPLETED\n"}},
            {"BSS 00:11:22:33:44:55", {bssEntry("00:11:22:33:44:55", "Home", "[ESS]")}},
        };
        m_peer = std::make_unique<WpaScriptedPeer>(QFile::encodeName(ctrlDir() + QStringLiteral("/wlan0")),
                                                   [this](const QByteArray &command) { return reply(command); });
        QVERIFY(m_peer->isBound());
        m_programs.clear();
    }
    void cleanup()
    {
        m_control.reset();
        m_peer.reset();
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
        orv_setFastTimeMultiplyer(1);
    }

    void joins_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<int>("authType");
        QTest::addColumn<bool>("autoAuth");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("wepKeys");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QByteArray>("failing"); // a command answered "FAIL"
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArrayList>("sent");
        const QString p63(63, QLatin1Char('p'));
        const QString h64(64, QLatin1Char('a'));
        const QByteArrayList tail{"REMOVE_NETWORK 0", "SAVE_CONFIG", "SELECT_NETWORK 1"};
        QTest::newRow("wpa2, 63 quoted") << QStringLiteral("Home") << int(AUTH_WPA2_PSK) << false << p63 << QStringList() << false
                                         << QByteArray() << true
                                         << QByteArrayList{"ADD_NETWORK",
                                                           "SET_NETWORK 1 mode 0",
                                                           "SET_NETWORK 1 ssid \"Home\"",
                                                           "SET_NETWORK 1 proto WPA2",
                                                           "SET_NETWORK 1 key_mgmt WPA-PSK",
                                                           "SET_NETWORK 1 psk \"" + p63.toLatin1() + '"'}
                                                + tail;
        QTest::newRow("wpa2, 64 raw") << QStringLiteral("Home") << int(AUTH_WPA2_PSK) << false << h64 << QStringList() << false
                                      << QByteArray() << true
                                      << QByteArrayList{"ADD_NETWORK",
                                                        "SET_NETWORK 1 mode 0",
                                                        "SET_NETWORK 1 ssid \"Home\"",
                                                        "SET_NETWORK 1 proto WPA2",
                                                        "SET_NETWORK 1 key_mgmt WPA-PSK",
                                                        "SET_NETWORK 1 psk " + h64.toLatin1()}
                                             + tail;
        QTest::newRow("wpa") << QStringLiteral("Home") << int(AUTH_WPA_PSK) << false << QStringLiteral("password")
                             << QStringList() << false << QByteArray() << true
                             << QByteArrayList{"ADD_NETWORK",
                                               "SET_NETWORK 1 mode 0",
                                               "SET_NETWORK 1 ssid \"Home\"",
                                               "SET_NETWORK 1 key_mgmt WPA-PSK",
                                               "SET_NETWORK 1 proto WPA",
                                               "SET_NETWORK 1 pairwise TKIP",
                                               "SET_NETWORK 1 group TKIP",
                                               "SET_NETWORK 1 psk \"password\""}
                                    + tail;
        QTest::newRow("wep 13 from password, hidden")
            << QStringLiteral("Hidden") << int(AUTH_WEP) << false << QStringLiteral("abcdefghijklm") << QStringList() << false
            << QByteArray() << true
            << QByteArrayList{"ADD_NETWORK",
                              "SET_NETWORK 1 mode 0",
                              "SET_NETWORK 1 ssid \"Hidden\"",
                              "SET_NETWORK 1 scan_ssid 1",
                              "SET_NETWORK 1 key_mgmt NONE",
                              "SET_NETWORK 1 wep_key0 \"abcdefghijklm\""}
                   + tail;
        QTest::newRow("wep keys 5 and 26") << QStringLiteral("Wep") << 2 << false << QString()
                                           << QStringList{QStringLiteral("abcde"), QString(26, QLatin1Char('1'))} << false
                                           << QByteArray() << true
                                           << QByteArrayList{"ADD_NETWORK",
                                                             "SET_NETWORK 1 mode 0",
                                                             "SET_NETWORK 1 ssid \"Wep\"",
                                                             "SET_NETWORK 1 key_mgmt NONE",
                                                             "SET_NETWORK 1 wep_key0 \"abcde\"",
                                                             "SET_NETWORK 1 wep_key1 " + QByteArray(26, '1')}
                                                  + tail;
        QTest::newRow("open, non-ASCII name as hex")
            << QStringLiteral("Caf\u00e9") << int(AUTH_OPEN) << false << QString() << QStringList() << false << QByteArray()
            << true
            << QByteArrayList{"ADD_NETWORK", "SET_NETWORK 1 mode 0", "SET_NETWORK 1 ssid 436166c3a9", "SET_NETWORK 1 scan_ssid 1",
                              "SET_NETWORK 1 key_mgmt NONE"}
                   + tail;
        QTest::newRow("quote in name as hex")
            << QStringLiteral("a\"b") << int(AUTH_OPEN) << false << QString() << QStringList() << false << QByteArray() << true
            << QByteArrayList{"ADD_NETWORK", "SET_NETWORK 1 mode 0", "SET_NETWORK 1 ssid 612262", "SET_NETWORK 1 scan_ssid 1",
                              "SET_NETWORK 1 key_mgmt NONE"}
                   + tail;
        QTest::newRow("auto auth from scan") << QStringLiteral("Home") << int(AUTH_OPEN) << true << QStringLiteral("password")
                                             << QStringList() << false << QByteArray() << true
                                             << QByteArrayList{"ADD_NETWORK",
                                                               "SET_NETWORK 1 mode 0",
                                                               "SET_NETWORK 1 ssid \"Home\"",
                                                               "SET_NETWORK 1 proto WPA2",
                                                               "SET_NETWORK 1 key_mgmt WPA-PSK",
                                                               "SET_NETWORK 1 psk \"password\""}
                                                    + tail;
        QTest::newRow("multi, stored: select only")
            << QStringLiteral("Old") << int(AUTH_WPA2_PSK) << false << QStringLiteral("password") << QStringList() << true
            << QByteArray() << true << QByteArrayList{"SELECT_NETWORK 0"};
        QTest::newRow("multi, new: nothing removed")
            << QStringLiteral("Home") << int(AUTH_OPEN) << false << QString() << QStringList() << true << QByteArray() << true
            << QByteArrayList{"ADD_NETWORK", "SET_NETWORK 1 mode 0", "SET_NETWORK 1 ssid \"Home\"", "SET_NETWORK 1 key_mgmt NONE",
                              "SELECT_NETWORK 1"};
        QTest::newRow("setup fails: old network kept")
            << QStringLiteral("Home") << int(AUTH_WPA2_PSK) << false << QStringLiteral("password") << QStringList() << false
            << QByteArray("SET_NETWORK 1 key_mgmt WPA-PSK") << false
            << QByteArrayList{"ADD_NETWORK",
                              "SET_NETWORK 1 mode 0",
                              "SET_NETWORK 1 ssid \"Home\"",
                              "SET_NETWORK 1 proto WPA2",
                              "SET_NETWORK 1 key_mgmt WPA-PSK",
                              "REMOVE_NETWORK 1"};
        QTest::newRow("add fails") << QStringLiteral("Home") << int(AUTH_OPEN) << false << QString() << QStringList() << false
                                   << QByteArray("ADD_NETWORK") << false << QByteArrayList{"ADD_NETWORK"};
        QTest::newRow("select fails: still true")
            << QStringLiteral("Home") << int(AUTH_OPEN) << false << QString() << QStringList() << false
            << QByteArray("SELECT_NETWORK 1") << true
            << QByteArrayList{"ADD_NETWORK", "SET_NETWORK 1 mode 0", "SET_NETWORK 1 ssid \"Home\"", "SET_NETWORK 1 key_mgmt NONE"}
                   + tail;
        QTest::newRow("line break in pass phrase")
            << QStringLiteral("Home") << int(AUTH_WPA2_PSK) << false << QStringLiteral("pass\nword") << QStringList() << false
            << QByteArray() << false << QByteArrayList();
        QTest::newRow("control character in key") << QStringLiteral("Wep") << int(AUTH_WEP) << false << QString()
                                                  << QStringList{QStringLiteral("ab\x01"
                                                                                "de")}
                                                  << false << QByteArray() << false << QByteArrayList();
        QTest::newRow("eap refused") << QStringLiteral("Home") << int(AUTH_WPA2_EAP) << false << QString() << QStringList()
                                     << false << QByteArray() << false << QByteArrayList();
        QTest::newRow("802.1x refused") << QStringLiteral("Home") << int(AUTH_IEEE8021X) << false << QString() << QStringList()
                                        << false << QByteArray() << false << QByteArrayList();
    }
    void joins()
    {
        QFETCH(QString, ssid);
        QFETCH(int, authType);
        QFETCH(bool, autoAuth);
        QFETCH(QString, password);
        QFETCH(QStringList, wepKeys);
        QFETCH(bool, multi);
        QFETCH(QByteArray, failing);
        QFETCH(bool, result);
        QFETCH(QByteArrayList, sent);
        if (!failing.isEmpty())
            setReply(failing, {"FAIL\n"});
        OrvLogCapture log;
        makeControl();
        m_control->setMultiConfig(multi);
        const int before = int(m_peer->commands().size());
        BssConfigData data;
        data.ssid = ssid;
        data.authType = AuthType(authType);
        data.autoAuth = autoAuth;
        data.password = password;
        data.wepKeys = wepKeys;
        QCOMPARE(m_control->joinNetwork(data), result);
        QByteArrayList configured;
        for (const QByteArray &command : m_peer->commands().mid(before)) {
            if (!isReading(command))
                configured << command;
        }
        QCOMPARE(configured, sent);
        if (!password.isEmpty() && password.size() > 3)
            QVERIFY(!log.lines().join(QLatin1Char('\n')).contains(password));
    }

    void autoAuthNotFound()
    {
        OrvLogCapture log;
        makeControl();
        BssConfigData data;
        data.ssid = QStringLiteral("Elsewhere");
        data.authType = AUTH_WPA2_PSK;
        data.autoAuth = true;
        data.password = QStringLiteral("password");
        QVERIFY(m_control->joinNetwork(data));
        QVERIFY(log.contains(QStringLiteral("BSS not found in cache")));
        QVERIFY(m_peer->commands().contains("SET_NETWORK 1 scan_ssid 1"));
        QVERIFY(m_peer->commands().contains("SET_NETWORK 1 proto WPA2"));
    }

    void scanTimeoutAndLateResults()
    {
        setReply("SCAN", {"OK\n"});
        makeControl();
        m_control->setScanTimeout(100);
        QSignalSpy done(m_control.get(), &OrvWirelessControl::scanDone);
        QSignalSpy timeout(m_control.get(), &OrvWirelessControl::scanTimeout);
        m_control->scan();
        QVERIFY(m_peer->commands().contains("SCAN"));
        QTRY_COMPARE(timeout.size(), 1);
        QCOMPARE(done.size(), 0);
        m_peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(timeout.size(), 1);
    }

    void foreignResults()
    {
        makeControl();
        QSignalSpy done(m_control.get(), &OrvWirelessControl::scanDone);
        QSignalSpy updated(m_control.get(), &OrvWirelessControl::connectUpdated);
        m_peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
        // A later event shows the first one was read.
        m_peer->sendEvent("<2>CTRL-EVENT-CONNECTED - Connection to 00:11:22:33:44:55 completed");
        QTRY_COMPARE(updated.size(), 1);
        QCOMPARE(done.size(), 0);
    }

    void scanRefused()
    {
        setReply("SCAN", {"FAIL\n"});
        makeControl();
        QSignalSpy done(m_control.get(), &OrvWirelessControl::scanDone);
        m_control->scan();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
    }

    void noSupplicant()
    {
        m_peer.reset();
        QDir(ctrlDir()).removeRecursively();
        makeControl();
        QSignalSpy done(m_control.get(), &OrvWirelessControl::scanDone);
        m_control->scan();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        BssConfigData data;
        data.ssid = QStringLiteral("Home");
        QVERIFY(!m_control->joinNetwork(data));
        QVERIFY(m_control->scanStatus(QStringLiteral("0")).bssid.isEmpty());
        QVERIFY(!m_control->isSupported());
    }

    void reopensAfterRestart()
    {
        makeControl();
        QVERIFY(m_control->isSupported());
        const QString socket = ctrlDir() + QStringLiteral("/wlan0");
        m_peer.reset();
        QVERIFY(QFile::remove(socket));
        QVERIFY(!m_control->checkControl());
        m_peer = std::make_unique<WpaScriptedPeer>(QFile::encodeName(socket),
                                                   [this](const QByteArray &command) { return reply(command); });
        QVERIFY(m_control->checkControl());
        QCOMPARE(m_peer->attachedCount(), 1);
        QVERIFY(m_peer->commands().contains("PING"));
    }

    void frequency()
    {
        makeControl();
        QSignalSpy frequency(m_control.get(), &OrvWirelessControl::wifiFrequencyUpdated);
        QCOMPARE(m_control->scanStatus(QStringLiteral("0")).ssid, QStringLiteral("Home"));
        QCOMPARE(frequency.size(), 1);
        QCOMPARE(frequency.at(0).at(0).value<quint64>(), quint64(2437));
        setReply("STATUS", {"wpa_state=SCANNING\n"});
        QCOMPARE(m_control->wifiFrequency(), quint64(0));
        QVERIFY(m_control->activeConnection().bssid.isEmpty());
    }

    void country_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("0") << 0 << QByteArray();
        QTest::newRow("6") << 6 << QByteArray();
        QTest::newRow("DE") << 3 << QByteArray("SET country DE");
        QTest::newRow("JP") << 5 << QByteArray("SET country JP");
    }
    void country()
    {
        QFETCH(int, country);
        QFETCH(QByteArray, sent);
        setReply("SET country DE", {"OK\n"});
        setReply("SET country JP", {"OK\n"});
        makeControl();
        const int before = int(m_peer->commands().size());
        QCOMPARE(m_control->setCountry(OrvWirelessControl::Country(country)), !sent.isEmpty());
        QByteArrayList expected;
        if (!sent.isEmpty())
            expected << sent;
        QCOMPARE(m_peer->commands().mid(before), expected);
    }

    void txPower_data()
    {
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QByteArray>("iface");
        QTest::addColumn<int>("power");
        QTest::addColumn<QStringList>("run");
        QTest::newRow("RT5572") << QByteArray("148f\n") << QByteArray("5572\n") << QByteArray("wlan0") << 40
                                << QStringList{QStringLiteral("/usr/sbin/iwpriv wlan0 set TxPower=40")};
        QTest::newRow("clamped") << QByteArray("148F") << QByteArray("5572") << QByteArray("wlan0") << 400
                                 << QStringList{QStringLiteral("/usr/sbin/iwpriv wlan0 set TxPower=100")};
        QTest::newRow("other product") << QByteArray("148f") << QByteArray("3070") << QByteArray("wlan0") << 40 << QStringList();
        QTest::newRow("no device") << QByteArray() << QByteArray() << QByteArray("wlan1") << 40 << QStringList();
        QTest::newRow("hostile name") << QByteArray("148f") << QByteArray("5572") << QByteArray("wlan0;reboot") << 40
                                      << QStringList();
    }
    void txPower()
    {
        QFETCH(QByteArray, vendor);
        QFETCH(QByteArray, product);
        QFETCH(QByteArray, iface);
        QFETCH(int, power);
        QFETCH(QStringList, run);
        writeDevice(QStringLiteral("wlan0"), "idVendor", vendor);
        writeDevice(QStringLiteral("wlan0"), "idProduct", product);
        writeDevice(QStringLiteral("wlan0;reboot"), "idVendor", vendor);
        writeDevice(QStringLiteral("wlan0;reboot"), "idProduct", product);
        makeControl();
        m_control->setTxPower(iface, power);
        QCOMPARE(m_programs, run);
    }

    void forbiddenPort_data()
    {
        QTest::addColumn<unsigned>("board");
        QTest::addColumn<QByteArray>("busnum");
        QTest::addColumn<bool>("forbidden");
        QTest::newRow("board 2, bus 1") << 2u << QByteArray("1\n") << true;
        QTest::newRow("board 2, bus 2") << 2u << QByteArray("2\n") << false;
        QTest::newRow("board 2, unreadable") << 2u << QByteArray() << false;
        QTest::newRow("board 3, bus 1") << 3u << QByteArray("1\n") << false;
    }
    void forbiddenPort()
    {
        QFETCH(unsigned, board);
        QFETCH(QByteArray, busnum);
        QFETCH(bool, forbidden);
        writeDevice(QStringLiteral("wlan0"), "busnum", busnum);
        m_board = board;
        makeControl();
        QCOMPARE(m_control->isDongleInForbiddenPort(), forbidden);
    }

    // A scanned name joins under the bytes the access point sends: not UTF-8
    // (hex form), or ending in a space.
    void scannedNameJoinsAsItsBytes_data()
    {
        QTest::addColumn<QByteArray>("escaped");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("Latin-1") << QByteArray("caf\\xe9") << QByteArray("SET_NETWORK 1 ssid 636166e9");
        QTest::newRow("UTF-8") << QByteArray("caf\\xc3\\xa9") << QByteArray("SET_NETWORK 1 ssid 636166c3a9");
        QTest::newRow("trailing space") << QByteArray("Bar ") << QByteArray("SET_NETWORK 1 ssid \"Bar \"");
        QTest::newRow("inner spaces") << QByteArray(" a  b ") << QByteArray("SET_NETWORK 1 ssid \" a  b \"");
    }
    void scannedNameJoinsAsItsBytes()
    {
        QFETCH(QByteArray, escaped);
        QFETCH(QByteArray, sent);
        // wpa_supplicant writes more lines after the name.
        setReply("BSS 0", {"id=0\nbssid=00:11:22:33:44:77\nfreq=2437\nlevel=-50\nflags=[ESS]\nssid=" + escaped
                           + "\nsnr=30\nest_throughput=65000\n"});
        setReply("BSS 1", {QByteArray()});
        makeControl();
        const QList<BssInfo> scanned = m_control->accessPoints();
        QCOMPARE(scanned.size(), 1);
        BssConfigData data;
        data.ssid = scanned.first().ssid;
        data.authType = AUTH_OPEN;
        const int before = int(m_peer->commands().size());
        QVERIFY(m_control->joinNetwork(data));
        const QByteArrayList commands = m_peer->commands().mid(before);
        QVERIFY2(commands.contains(sent), commands.join('|').constData());
        // Found in the scan: no probe for a hidden network.
        QVERIFY(!commands.contains("SET_NETWORK 1 scan_ssid 1"));
    }

    void authTypes()
    {
        for (int t = 0; t < 10; ++t)
            QCOMPARE(OrvWirelessControl::isAuthTypeSupported(AuthType(t)), t != 3 && t != 5 && t != 7);
    }

    void storedNetworksBySsid()
    {
        setReply("LIST_NETWORKS", {"network id / ssid / bssid / flags\n0\tA\tany\t\n1\tB\tany\t\n2\tA\tany\t[DISABLED]"});
        makeControl();
        const int before = int(m_peer->commands().size());
        m_control->setNetworkDisabled(QStringLiteral("A"));
        m_control->removeNetwork(QStringLiteral("B"));
        QVERIFY(!m_control->selectNetwork(QStringLiteral("C")));
        QByteArrayList configured;
        for (const QByteArray &command : m_peer->commands().mid(before)) {
            if (!isReading(command))
                configured << command;
        }
        QCOMPARE(configured, (QByteArrayList{"DISABLE_NETWORK 0", "DISABLE_NETWORK 2", "REMOVE_NETWORK 1"}));
    }

private:
    QByteArrayList reply(const QByteArray &command)
    {
        QMutexLocker locker(&m_mutex);
        if (m_replies.contains(command))
            return m_replies.value(command);
        if (command == "ATTACH" || command == "DETACH")
            return {};
        if (command == "PING")
            return {"PONG\n"};
        if (command == "INTERFACES")
            return {"wlan0\n"};
        if (command.startsWith("BSS "))
            return {QByteArray()};
        if (command.startsWith("SET") || command.startsWith("SELECT_NETWORK") || command.startsWith("REMOVE_NETWORK")
            || command.startsWith("DISABLE_NETWORK") || command == "SAVE_CONFIG" || command == "AP_SCAN 1")
            return {"OK\n"};
        return {"UNKNOWN COMMAND\n"};
    }
    void setReply(const QByteArray &command, const QByteArrayList &replies)
    {
        QMutexLocker locker(&m_mutex);
        m_replies.insert(command, replies);
    }
    void makeControl()
    {
        OrvWirelessControl::Environment env;
        env.ctrlDir = ctrlDir();
        env.globalCtrlPath = m_dir.filePath(QStringLiteral("no-global"));
        env.sysfsNetRoot = m_dir.filePath(QStringLiteral("sys"));
        env.runProgram = [this](const QString &program, const QStringList &arguments) {
            m_programs << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            return 0;
        };
        env.boardType = [this] { return m_board; };
        env.wirelessInterfaces = [] { return QStringList{QStringLiteral("wlan0")}; };
        m_control = std::make_unique<OrvWirelessControl>(env, nullptr);
    }
    void writeDevice(const QString &iface, const char *file, const QByteArray &contents)
    {
        if (contents.isEmpty())
            return;
        const QString folder = m_dir.filePath(QStringLiteral("sys/") + iface + QStringLiteral("/device"));
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + QLatin1Char('/') + QLatin1String(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    QString ctrlDir() const { return m_dir.filePath(QStringLiteral("ctrl")); }

    QTemporaryDir m_dir;
    QMutex m_mutex;
    QHash<QByteArray, QByteArrayList> m_replies;
    std::unique_ptr<WpaScriptedPeer> m_peer;
    std::unique_ptr<OrvWirelessControl> m_control;
    QStringList m_programs;
    unsigned m_board = 2;
};

QTEST_GUILESS_MAIN(tst_OrvWirelessControl)
#include "tst_orvwirelesscontrol.moc"
