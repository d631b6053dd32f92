#include "network/control/orvnetworkcontroller.h"

#include "core/orvtime.h"
#include "linux/orvwirelesscontrol.h"
#include "models/orvwifilistmodel.h"
#include "network/orvnetworkconfigurator.h"
#include "network/orvnetworktester.h"

#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "testnetworkstb.h"
#include "wirelesstestrig.h"
#include "wpascriptedpeer.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// 15 s of the controller last 150 ms; the supplicant's 5 s disconnect wait 50 ms.
const int FastTime = 100;
const QByteArray HomeBssid = "00:11:22:33:44:55";
using WirelessTestRig::bssEntry;
using WirelessTestRig::ConnectedHome;
using WirelessTestRig::Disconnected;

// Commands that only read.
bool isReading(const QByteArray &command)
{
    return command.startsWith("BSS ") || command == "PING" || command == "LIST_NETWORKS" || command == "STATUS"
           || command == "INTERFACES" || command == "ATTACH";
}

} // namespace

class tst_OrvNetworkController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    WirelessTestRig::Replies m_replies;
    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TestNetworkStb> stb;
    std::unique_ptr<WpaScriptedPeer> peer;
    std::unique_ptr<OrvNetworkController> controller;
    std::unique_ptr<QAbstractItemModelTester> modelTester;

    QString ctrlDir() const { return m_dir.filePath(QStringLiteral("ctrl")); }
    void setReply(const QByteArray &command, const QByteArrayList &replies) { m_replies.set(command, replies); }
    QByteArrayList reply(const QByteArray &command) { return m_replies.reply(command); }
    QByteArrayList sentSince(int from) const { return peer->commands().mid(from); }
    void makeController()
    {
        modelTester.reset();
        controller.reset();
        controller.reset(new OrvNetworkController);
        modelTester.reset(
            new QAbstractItemModelTester(controller->wifiModel(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        // As the program does at start-up: the media classified from the device.
        controller->tester()->setInitialNetworkStates();
    }
    // A scan the control asked for, ended by the supplicant's event.
    void scan()
    {
        QSignalSpy done(controller.get(), &OrvNetworkController::wirelessScanDone);
        QTRY_COMPARE(peer->attachedCount(), 1);
        controller->wirelessControl()->scan();
        peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toBool(), true);
    }
    QModelIndex rowOf(const QString &ssid) const
    {
        OrvWifiListModel *model = controller->wifiModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->itemFromIndex(model->index(row, 0)).valueAsString("ssid") == ssid)
                return model->index(row, 0);
        }
        return QModelIndex();
    }
    QTimer *statusTimer() const { return controller->findChild<QTimer *>(QStringLiteral("wifiStatusTimer")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qRegisterMetaType<ConnectStatus>();
        qRegisterMetaType<BssInfo>();
    }
    void init()
    {
        orv_setFastTimeMultiplyer(FastTime);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("ctrl")));
        m_replies.reset({
            {"BSS 0", {bssEntry(HomeBssid, "Home", "[WPA2-PSK-CCMP][ESS]", -50)}},
            {"BSS 1", {bssEntry("00:11:22:33:44:66", "Wep", "[WEP][ESS]", 30)}},
            {"BSS 2", {bssEntry("00:11:22:33:44:77", "Cafe", "[ESS]", 60)}},
            {"BSS 3", {QByteArray()}},
            {"BSS " + HomeBssid, {bssEntry(HomeBssid, "Home", "[WPA2-PSK-CCMP][ESS]", -50)}},
            {"LIST_NETWORKS", {"network id / ssid / bssid / flags\n0\tOld\tany\t\n1\tHome\tany\t\n"}},
            {"ADD_NETWORK", {"2\n"}},
            {"STATUS", {Disconnected}},
        });
        peer = std::make_unique<WpaScriptedPeer>(QFile::encodeName(ctrlDir() + QStringLiteral("/wlan0")),
                                                 [this](const QByteArray &command) { return reply(command); });
        QVERIFY(peer->isBound());

        OrvWirelessControl::setDefaultEnvironment(WirelessTestRig::environment(m_dir.path(), QStringLiteral("wlan0")));

        registry.reset(new MemoryRegistry);
        stb.reset(new TestNetworkStb);
        stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, QStringLiteral("192.168.1.10"),
                          QStringLiteral("255.255.255.0"), QStringLiteral("192.168.1.1"));
        stb->addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless, OrvStb::StateUp, QStringLiteral("10.1.1.5"),
                          QStringLiteral("255.255.0.0"), QStringLiteral("10.1.0.1"));
        makeController();
    }
    void cleanup()
    {
        modelTester.reset();
        controller.reset();
        peer.reset();
        stb.reset();
        registry.reset();
        OrvWirelessControl::setDefaultEnvironment(OrvWirelessControl::Environment());
        QDir(ctrlDir()).removeRecursively();
        orv_setFastTimeMultiplyer(0);
    }

    void deviceEvents_data()
    {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("dongle");
        QTest::addColumn<bool>("cable");
        QTest::addColumn<bool>("recordRead");
        for (const QString &iface : {QStringLiteral("eth0"), QStringLiteral("wlan0")}) {
            const bool wired = iface == QLatin1String("eth0");
            for (int code = 0; code <= 9; ++code) {
                const bool refresh = code == 0 || code == 6 || code == 7 || code == 8;
                QTest::addRow("%s code %d", qPrintable(iface), code)
                    << iface << code << refresh << (code == 0 && !wired)
                    << (code == 2 && wired)
                    // Carrier lost on the default interface changes its medium's state: its record alone is read.
                    << (refresh || (wired && code == 3));
            }
        }
    }
    void deviceEvents()
    {
        QFETCH(QString, iface);
        QFETCH(int, code);
        QFETCH(bool, refresh);
        QFETCH(bool, dongle);
        QFETCH(bool, cable);
        QSignalSpy changed(controller.get(), &OrvNetworkController::networkSettingsChanged);
        QSignalSpy added(controller.get(), &OrvNetworkController::wifiDongleAdded);
        QSignalSpy cabled(controller.get(), &OrvNetworkController::cableConnected);
        stb->interfaces[iface].ip = QHostAddress(QStringLiteral("172.16.0.9"));
        OrvLogCapture log;
        stb->emitNetworkEvent(iface, code);

        QCOMPARE(changed.size(), refresh ? 1 : 0);
        QCOMPARE(added.size(), dongle ? 1 : 0);
        QCOMPARE(cabled.size(), cable ? 1 : 0);
        QTEST(controller->interfaceSettings(iface).ipSettings.ip == QHostAddress(QStringLiteral("172.16.0.9")), "recordRead");

        // The configurator hears of the event before the tester does.
        const QStringList lines = log.lines();
        int configuratorLine = -1;
        int testerLine = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (configuratorLine < 0 && lines.at(i).contains(QLatin1String("processNetworkEvent")))
                configuratorLine = i;
            if (testerLine < 0
                && (lines.at(i).contains(QLatin1String("setInterfaceType"))
                    || lines.at(i).contains(QLatin1String("Set network state"))))
                testerLine = i;
        }
        QVERIFY(configuratorLine >= 0);
        if (testerLine >= 0)
            QVERIFY(configuratorLine < testerLine);
    }

    void missingMediumHoldsDefaultSettings()
    {
        stb->order.removeAll(QStringLiteral("wlan0"));
        stb->interfaces.remove(QStringLiteral("wlan0"));
        makeController();
        const OrvNetworkSettings wireless = controller->interfaceSettings(QStringLiteral("wlan0"));
        QCOMPARE(wireless.iface, QStringLiteral("eth0"));
        QCOMPARE(wireless.ipSettings.ip, QHostAddress(QStringLiteral("192.168.1.10")));
        QCOMPARE(controller->nextInterfaceMedia(), 0);
    }

    void statusTimerFollowsDefaultMedium()
    {
        setReply("STATUS", {ConnectedHome});
        controller->updateWifiConnection();
        QCOMPARE(controller->connectedWifiSsid(), QStringLiteral("Home"));
        QVERIFY(statusTimer());
        QSignalSpy status(controller.get(), &OrvNetworkController::sendWifiStatus);

        // Wired default, connected: no reports.
        Q_EMIT controller->configurator()->finishedConfiguring();
        QVERIFY(!statusTimer()->isActive());
        QCOMPARE(status.size(), 0);

        // Wireless default, connected: one report at once, then every interval.
        stb->defaultIface = QStringLiteral("wlan0");
        Q_EMIT controller->configurator()->finishedConfiguring();
        QVERIFY(statusTimer()->isActive());
        QCOMPARE(status.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(status.size() >= 3, 20000);
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("Home"));

        // Carrier lost on the default interface stops them.
        stb->emitNetworkEvent(QStringLiteral("wlan0"), 3);
        QVERIFY(!statusTimer()->isActive());
    }

    void statusLevel_data()
    {
        QTest::addColumn<QByteArrayList>("bssReply");
        QTest::addColumn<int>("level");
        QTest::newRow("in the scan cache") << QByteArrayList{bssEntry(HomeBssid, "Home", "[ESS]", 42)} << 42;
        QTest::newRow("not in the scan cache") << QByteArrayList{QByteArray()} << 0;
    }
    void statusLevel()
    {
        QFETCH(QByteArrayList, bssReply);
        setReply("STATUS", {ConnectedHome});
        setReply("BSS " + HomeBssid, bssReply);
        controller->updateWifiConnection();
        QSignalSpy status(controller.get(), &OrvNetworkController::sendWifiStatus);
        controller->updateWifiStatus();
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("Home"));
        QTEST(status.first().at(1).toInt(), "level");
    }

    void scanBuildsList()
    {
        setReply("STATUS", {ConnectedHome});
        QSignalSpy frequency(controller.get(), &OrvNetworkController::wifiFrequencyUpdated);
        scan();
        OrvWifiListModel *model = controller->wifiModel();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->itemFromIndex(model->index(row, 0)).valueAsString("ssid");
        QCOMPARE(names,
                 (QStringList{QStringLiteral("Home"), QStringLiteral("Cafe"), QStringLiteral("Wep"), QStringLiteral("HIDDEN")}));
        QCOMPARE(model->data(rowOf(QStringLiteral("Home")), Qt::CheckStateRole).toBool(), true);
        QCOMPARE(controller->connectedWifiSsid(), QStringLiteral("Home"));
        controller->updateWifiStatus();
        QCOMPARE(frequency.size(), 1);

        // A failed scan leaves the list.
        QSignalSpy done(controller.get(), &OrvNetworkController::wirelessScanDone);
        setReply("BSS 2", {QByteArray()});
        controller->onWirelessScanDone(false);
        QCOMPARE(done.size(), 1);
        QCOMPARE(model->rowCount(), 4);
    }

    void joinTakesRowType_data()
    {
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("authType");
        QTest::addColumn<int>("rowAuth");
        QTest::addColumn<QByteArray>("keyMgmt");
        QTest::newRow("hidden row: given type")
            << QStringLiteral("HIDDEN") << QStringLiteral("Secret") << QStringLiteral("pass-word-1") << int(AUTH_WPA2_PSK)
            << int(AUTH_WPA2_PSK) << QByteArray("SET_NETWORK 2 key_mgmt WPA-PSK");
        QTest::newRow("listed row: scanned type")
            << QStringLiteral("Wep") << QStringLiteral("Wep") << QStringLiteral("abcde") << int(AUTH_WPA2_PSK) << int(AUTH_WEP)
            << QByteArray("SET_NETWORK 2 key_mgmt NONE");
    }
    void joinTakesRowType()
    {
        QFETCH(QString, rowName);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, authType);
        scan();
        const int rowsBefore = controller->wifiModel()->rowCount();
        controller->setWiFiCurrentIndex(rowOf(rowName));
        const int from = int(peer->commands().size());
        OrvLogCapture log;
        controller->authorizeWifi(login, password, authType);

        const bool hidden = rowName == QLatin1String("HIDDEN");
        OrvWifiListModel *model = controller->wifiModel();
        QCOMPARE(model->rowCount(), rowsBefore + (hidden ? 1 : 0));
        const QModelIndex current = controller->wifiCurrentIndex();
        QVERIFY(current.isValid());
        if (hidden)
            QCOMPARE(current.row(), 0);
        QCOMPARE(model->data(current, Qt::DisplayRole).toString(), login);
        QTEST(model->data(current, 34).toInt(), "rowAuth");
        QCOMPARE(model->data(current, 38).toString(), password);
        QVERIFY(controller->isJoinNetworkInProgress());
        const QByteArrayList sent = sentSince(from);
        QFETCH(QByteArray, keyMgmt);
        QVERIFY2(sent.contains(keyMgmt), sent.join(" | ").constData());
        QVERIFY(sent.contains("SELECT_NETWORK 2"));
        // The password reaches the supplicant, never the log.
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(password), qPrintable(line));
        QVERIFY(log.contains(QStringLiteral("authorizeWifi")));
        QVERIFY(log.contains(QStringLiteral("*****")));
    }

    void joinShortCuts()
    {
        scan();
        QSignalSpy connected(controller.get(), &OrvNetworkController::wirelessConnected);
        controller->setWiFiCurrentIndex(rowOf(QStringLiteral("Home")));

        // Already connected (state 8): no join, outcome connected at once.
        setReply("STATUS", {ConnectedHome});
        int from = int(peer->commands().size());
        controller->authorizeWifi(QStringLiteral("Home"), QStringLiteral("password1"), AUTH_WPA2_PSK);
        QCOMPARE(connected.size(), 1);
        QCOMPARE(connected.at(0).at(0).value<ConnectStatus>(), ConnectStatus_Connected);
        QCOMPARE(connected.at(0).at(1).value<BssInfo>().ssid, QStringLiteral("Home"));
        QVERIFY(!sentSince(from).contains("ADD_NETWORK"));
        QVERIFY(sentSince(from).contains("SAVE_CONFIG"));
        QVERIFY(!controller->isJoinNetworkInProgress());

        // A join that cannot start: not connected (5) at once.
        setReply("STATUS", {Disconnected});
        setReply("ADD_NETWORK", {"FAIL\n"});
        from = int(peer->commands().size());
        controller->authorizeWifi(QStringLiteral("Home"), QStringLiteral("password1"), AUTH_WPA2_PSK);
        QCOMPARE(connected.size(), 2);
        QCOMPARE(connected.at(1).at(0).value<ConnectStatus>(), ConnectStatus_NotConnected);
        QCOMPARE(connected.at(1).at(1).value<BssInfo>().ssid, QStringLiteral("Home"));
        QVERIFY(!controller->isJoinNetworkInProgress());
        QVERIFY(!sentSince(from).contains("SELECT_NETWORK 2"));
    }

    void joinWithoutRowTakesArguments()
    {
        scan();
        const int from = int(peer->commands().size());
        controller->authorizeWifi(QStringLiteral("Loose"), QStringLiteral("pass-word-2"), AUTH_WPA2_PSK);
        const QByteArrayList sent = sentSince(from);
        QVERIFY2(sent.contains("SET_NETWORK 2 ssid \"Loose\""), sent.join(" | ").constData());
        QVERIFY(sent.contains("SET_NETWORK 2 key_mgmt WPA-PSK"));
        QVERIFY(controller->isJoinNetworkInProgress());
    }

    void joinOutcomes_data()
    {
        QTest::addColumn<QByteArrayList>("events");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stillJoining");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("connected") << QByteArrayList{"<2>CTRL-EVENT-CONNECTED - Connection to 00:11:22:33:44:55 completed"} << 1
                                   << false << true << false;
        QTest::newRow("handshake failed") << QByteArrayList{"<3>CTRL-EVENT-DISCONNECTED bssid=00:11:22:33:44:55 reason=15",
                                                            "<2>WPA: 4-Way Handshake failed - pre-shared key may be incorrect"}
                                          << 3 << false << false << true;
        QTest::newRow("time-out keeps the join")
            << QByteArrayList{"<3>Authentication with 00:11:22:33:44:55 timed out."} << 4 << true << false << false;
        QTest::newRow("not connected") << QByteArrayList{"<3>CTRL-EVENT-DISCONNECTED bssid=00:11:22:33:44:55 reason=3"} << 5
                                       << false << false << true;
    }
    void joinOutcomes()
    {
        QFETCH(QByteArrayList, events);
        QFETCH(int, status);
        scan();
        controller->setWiFiCurrentIndex(rowOf(QStringLiteral("Home")));
        controller->authorizeWifi(QStringLiteral("Home"), QStringLiteral("password1"), AUTH_WPA2_PSK);
        QVERIFY(controller->isJoinNetworkInProgress());
        if (status == ConnectStatus_Connected)
            setReply("STATUS", {ConnectedHome});
        setReply("BSS 2", {QByteArray()}); // the rebuilt list drops "Cafe"
        QSignalSpy connected(controller.get(), &OrvNetworkController::wirelessConnected);
        const int from = int(peer->commands().size());
        for (const QByteArray &event : events)
            peer->sendEvent(event);

        QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty(), 20000);
        QCOMPARE(int(connected.first().at(0).value<ConnectStatus>()), status);
        QCOMPARE(connected.first().at(1).value<BssInfo>().ssid, QStringLiteral("Home"));
        QTEST(controller->isJoinNetworkInProgress(), "stillJoining");
        const QByteArrayList sent = sentSince(from);
        QTEST(sent.contains("SAVE_CONFIG"), "saved");
        QTEST(sent.contains("DISABLE_NETWORK 1"), "disabled");
        const bool rebuilt = !rowOf(QStringLiteral("Cafe")).isValid();
        QCOMPARE(rebuilt, status != ConnectStatus_Timeout);
        if (status == ConnectStatus_Connected) {
            QCOMPARE(controller->connectedWifiSsid(), QStringLiteral("Home"));
            QVERIFY(controller->wifiModel()->data(rowOf(QStringLiteral("Home")), Qt::CheckStateRole).toBool());
        }
    }

    void emptyPointOnlyLogged()
    {
        scan();
        controller->setWiFiCurrentIndex(rowOf(QStringLiteral("Home")));
        controller->authorizeWifi(QStringLiteral("Home"), QStringLiteral("password1"), AUTH_WPA2_PSK);
        QSignalSpy connected(controller.get(), &OrvNetworkController::wirelessConnected);
        const int from = int(peer->commands().size());
        OrvLogCapture log;
        BssInfo empty;
        empty.ssid = QStringLiteral("00:00:00:00:00:00");
        Q_EMIT controller->wirelessControl()->connectUpdated(ConnectStatus_NotConnected, empty);
        QCOMPARE(connected.size(), 0);
        QVERIFY(controller->isJoinNetworkInProgress());
        QVERIFY(sentSince(from).isEmpty());
        QVERIFY(log.contains(QStringLiteral("EMPTY POINT :00:00:00:00:00:00")));
    }

    void forget_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QByteArray>("removed");
        QTest::addColumn<bool>("hasRow");
        QTest::newRow("listed and stored") << QStringLiteral("Home") << QByteArray("REMOVE_NETWORK 1") << true;
        QTest::newRow("stored, no row") << QStringLiteral("Old") << QByteArray("REMOVE_NETWORK 0") << false;
        QTest::newRow("neither") << QStringLiteral("Ghost") << QByteArray() << false;
    }
    void forget()
    {
        QFETCH(QString, ssid);
        QFETCH(QByteArray, removed);
        QFETCH(bool, hasRow);
        scan();
        OrvWifiListModel *model = controller->wifiModel();
        QCOMPARE(model->data(rowOf(QStringLiteral("Home")), 40).toBool(), true);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        const int from = int(peer->commands().size());
        controller->forgetWirelessNetwork(ssid);
        QByteArrayList expected;
        if (!removed.isEmpty())
            expected << removed;
        expected << "SAVE_CONFIG";
        QByteArrayList written;
        for (const QByteArray &command : sentSince(from)) {
            if (!isReading(command))
                written << command;
        }
        QCOMPARE(written, expected);
        QCOMPARE(changed.size(), hasRow ? 1 : 0);
        QCOMPARE(model->data(rowOf(QStringLiteral("Home")), 40).toBool(), !hasRow);
    }

    void connectionTypeReachesDevice()
    {
        controller->setNextInterfaceMedia(OrvStb::MediaWireless);
        QCOMPARE(controller->nextInterfaceName(), QStringLiteral("wlan0"));
        controller->setNextInterfaceMode(OrvStb::ModeManual);
        OrvNetworkSettings::IpSettings ip;
        ip.ip = QHostAddress(QStringLiteral("10.1.1.7"));
        ip.mask = QHostAddress(QStringLiteral("255.255.0.0"));
        ip.gateway = QHostAddress(QStringLiteral("10.1.0.1"));
        ip.dns1 = QHostAddress(QStringLiteral("10.1.0.53"));
        controller->setNextInterfaceIpSettings(ip);
        // The wired record is untouched.
        QCOMPARE(controller->interfaceSettings(QStringLiteral("eth0")).ipSettings.ip,
                 QHostAddress(QStringLiteral("192.168.1.10")));
        QSignalSpy started(controller->configurator(), &OrvNetworkConfigurator::startedConfiguring);
        controller->setNextInterface();
        QTRY_VERIFY(stb->calls.contains(QStringLiteral("default wlan0")));
        QVERIFY(stb->calls.contains(QStringLiteral("mode wlan0 3")));
        QVERIFY(stb->calls.contains(QStringLiteral("address wlan0 10.1.1.7 255.255.0.0 10.1.0.1")));
        QVERIFY(stb->calls.contains(QStringLiteral("dns 10.1.0.53")));
        QCOMPARE(started.size(), 1);

        // Back to DHCP on the wired interface: its addresses go.
        controller->setNextInterfaceName(QStringLiteral("eth0"));
        controller->setNextInterfaceMode(OrvStb::ModeDhcp);
        QVERIFY(controller->nextInterfaceSettings().ipSettings.ip.isNull());
        stb->calls.clear();
        controller->upNetworkInterface(OrvStb::MediaWired);
        QTRY_VERIFY(stb->calls.contains(QStringLiteral("default eth0")));
        QVERIFY(stb->calls.contains(QStringLiteral("mode eth0 2")));
        QVERIFY(stb->calls.contains(QStringLiteral("dns ")));
    }
};

QTEST_GUILESS_MAIN(tst_OrvNetworkController)
#include "tst_orvnetworkcontroller.moc"
