// The network settings screen over the real network controller: a device
// with settable interfaces, the supplicant's control socket played by a
// script, the real notification engine and PIN check, and keys through
// the window system.

#include "settings/system/orvzunetworksettingsmodule.h"

#include "account/orvpincheck.h"
#include "account/orvpinprompt.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "linux/orvwirelesscontrol.h"
#include "models/orvwifilistmodel.h"
#include "network/control/orvnetworkcontroller.h"
#include "network/orvnetworkconfigurator.h"
#include "network/orvnetworktester.h"
#include "platform/client/orvsdp.h"
#include "settings/system/orvwifilogindialog.h"
#include "settings/system/orvzunetworksettingswidget.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvactionitem.h"
#include "widgets/windows/orvmenuitem.h"
#include "widgets/windows/orvzucombobox.h"

#include "fakeuptimeclock.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "testnetworkstb.h"
#include "windowkeys.h"
#include "wirelesstestrig.h"
#include "wpascriptedpeer.h"

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>
#include <optional>

namespace {

// 15 s of the screen last 150 ms, its 3 s reboot delay 30 ms.
const int FastTime = 100;
using WirelessTestRig::bssEntry;
using WirelessTestRig::ConnectedHome;
using WirelessTestRig::Disconnected;

class NetworkShellDouble : public Zu::ApplicationControllerInterface
{
public:
    QWidget *window = nullptr;
    int state = 1;
    int loadState = 10;
    int reboots = 0;

    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    int appState() const override { return state; }
    int appLoadState() const override { return loadState; }
    void rebootSTB() override { ++reboots; }
};

// Answers with the queued entries in order; an empty queue cancels.
class QueuedPinPrompt : public OrvPinPrompt
{
public:
    QueuedPinPrompt() { setInstance(this); }
    ~QueuedPinPrompt() override { setInstance(nullptr); }
    QStringList entries;
    int asked = 0;
    std::optional<QString> askPin(const QString &, bool) override
    {
        ++asked;
        if (entries.isEmpty())
            return std::nullopt;
        return entries.takeFirst();
    }
};

// The account's profiles from the platform simulator, through the real
// client and profile engine (the master, PIN "1111", is current).
class ProfileWorld
{
public:
    class Factory : public TestSubsystemFactory
    {
    public:
        OrvUserProfileEngine *engine = nullptr;
        OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
    };
    bool start()
    {
        if (!sim.listen())
            return false;
        sim.loadSampleData();
        sim.loadSampleProfiles();
        client.reset(new OrvSDP(&factory));
        connectToSimulator(client.get(), sim);
        client->setSyncRequestTimeout(10000);
        deviceType = client->deviceType();
        if (!factory.engine)
            return false;
        factory.engine->load();
        return factory.engine->isReady() && factory.engine->currentProfile();
    }
    ~ProfileWorld()
    {
        if (client)
            client->setDeviceType(deviceType);
        client.reset();
    }
    SdpSimulator sim;
    Factory factory;
    std::unique_ptr<OrvSDP> client;
    int deviceType = 0;
};

} // namespace

class tst_OrvZuNetworkSettingsModule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    WirelessTestRig::Replies m_replies;
    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TestNetworkStb> stb;
    std::unique_ptr<WpaScriptedPeer> peer;
    std::unique_ptr<OrvNetworkController> network;
    std::unique_ptr<OrvNotificationEngine> notices;
    std::unique_ptr<QWidget> top;
    NetworkShellDouble shell;
    std::unique_ptr<OrvZuNetworkSettingsModule> module;

    QString ctrlDir() const { return m_dir.filePath(QStringLiteral("ctrl")); }
    void setReply(const QByteArray &command, const QByteArrayList &replies) { m_replies.set(command, replies); }
    QByteArrayList reply(const QByteArray &command) { return m_replies.reply(command); }
    QByteArrayList sentSince(int from) const { return peer->commands().mid(from); }

    OrvZuNetworkSettingsWidget *view() const { return module->widget(); }
    OrvWiFiLoginDialog *dialog() const { return view()->wifiDialog(); }
    int state() const { return module->controller()->currentState(); }
    void press(int key) { WindowKeys::press(view(), key); }

    void activate()
    {
        module->activate();
        OrvSubwindowManager::instance()->watchForShow(view());
        view()->show();
    }
    // A scan ended by the supplicant's event, as the controller hears it.
    void scan()
    {
        QSignalSpy done(network.get(), &OrvNetworkController::wirelessScanDone);
        QTRY_COMPARE(peer->attachedCount(), 1);
        network->wirelessControl()->scan();
        peer->sendEvent("<2>CTRL-EVENT-SCAN-RESULTS ");
        QTRY_COMPARE(done.size(), 1);
    }
    QModelIndex rowOf(const QString &ssid) const
    {
        OrvWifiListModel *model = network->wifiModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (model->itemFromIndex(index).valueAsString("ssid") == ssid
                || (ssid == QLatin1String("HIDDEN") && index.data(39).toBool()))
                return index;
        }
        return QModelIndex();
    }
    // Opens the submenu of a medium as OK on its entry does.
    void chooseMedium(int id)
    {
        view()->setMenu(view()->menu(), id);
        QTRY_VERIFY(view()->menuView()->hasFocus());
        press(Qt::Key_Return);
    }
    QStringList headers() const
    {
        QStringList out;
        for (const OrvNotificationPtr &n : notices->notifications())
            out << n->header();
        return out;
    }
    OrvNotificationPtr notice(const QString &header) const
    {
        for (const OrvNotificationPtr &n : notices->notifications()) {
            if (n->header() == header)
                return n;
        }
        return OrvNotificationPtr();
    }
    void press(const OrvNotificationPtr &n, const QString &button)
    {
        QVERIFY(n);
        for (const OrvNotification::Action &action : n->actions()) {
            if (action.text == button) {
                notices->submit(n, action);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no button ") + button));
    }
    // Runs the step once the login dialog shows, inside its modal loop.
    void whenDialogShown(std::function<void()> step)
    {
        auto *poll = new QTimer(this);
        poll->setInterval(0);
        connect(poll, &QTimer::timeout, this, [this, poll, step] {
            if (!dialog()->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            step();
        });
        poll->start();
    }
    void activateRow(const QString &ssid)
    {
        const QModelIndex index = rowOf(ssid);
        QVERIFY2(index.isValid(), qPrintable(ssid));
        view()->wifiView()->setCurrentIndex(index);
        QTRY_VERIFY(view()->wifiView()->hasFocus());
        press(Qt::Key_Return);
    }
    bool busy() const { return OrvApplication::instance()->inHourGlassState(); }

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
        OrvPinCheck::resetForTest();
        OrvConfig::instance()->insert(QStringLiteral("Network"), QStringLiteral("configuringTimeout"), 60);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("ctrl")));
        m_replies.reset({
            {"BSS 0", {bssEntry("00:11:22:33:44:55", "Home", "[WPA2-PSK-CCMP][ESS]", -50)}},
            {"BSS 1", {bssEntry("00:11:22:33:44:77", "Cafe", "[ESS]", 60)}},
            {"BSS 2", {QByteArray()}},
            {"BSS 00:11:22:33:44:55", {bssEntry("00:11:22:33:44:55", "Home", "[WPA2-PSK-CCMP][ESS]", -50)}},
            {"BSS 00:11:22:33:44:77", {bssEntry("00:11:22:33:44:77", "Cafe", "[ESS]", 60)}},
            {"BSS 00:11:22:33:44:88", {bssEntry("00:11:22:33:44:88", "Hid\"den", "[WPA2-PSK-CCMP][ESS]", 20)}},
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
        network.reset(new OrvNetworkController);
        network->tester()->setInitialNetworkStates();
        notices.reset(new OrvNotificationEngine);
        OrvNotificationEngine::setInstance(notices.get());

        top.reset(new QWidget);
        top->resize(1280, 720);
        shell.window = top.get();
        shell.state = 1;
        shell.loadState = 10;
        shell.reboots = 0;
        OrvSubwindowManager::instance()->setRootWindow(top.get());
        module.reset(new OrvZuNetworkSettingsModule(&shell));
        module->setNetworkController(network.get());
        module->enableNetworkControllerConnections();
        module->initView(top.get());
        top->show();
        QApplication::setActiveWindow(top.get());
        QVERIFY(QTest::qWaitForWindowActive(top.get()));
    }
    void cleanup()
    {
        module.reset();
        OrvSubwindowManager::instance()->setRootWindow(nullptr);
        top.reset();
        OrvNotificationEngine::setInstance(nullptr);
        notices.reset();
        network.reset();
        peer.reset();
        stb.reset();
        registry.reset();
        OrvWirelessControl::setDefaultEnvironment(OrvWirelessControl::Environment());
        QDir(ctrlDir()).removeRecursively();
        orv_setFastTimeMultiplyer(0);
        QVERIFY(!busy());
    }

    void keyTable_data()
    {
        QTest::addColumn<QList<int>>("inputs"); // fed after activation
        QTest::addColumn<int>("appState");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("exits");
        const int back = Orv::Key_Back;
        QTest::newRow("menu, Back, running") << QList<int>{} << 1 << back << 0 << 1;
        QTest::newRow("menu, Home, running") << QList<int>{} << 1 << int(Qt::Key_Home) << 0 << 1;
        QTest::newRow("menu, Left, running") << QList<int>{} << 1 << int(Qt::Key_Left) << 0 << 1;
        QTest::newRow("menu, Back, starting") << QList<int>{} << 0 << back << 0 << 0;
        QTest::newRow("Wi-Fi list, Back") << QList<int>{1} << 1 << back << 1 << 0;
        QTest::newRow("Wi-Fi list, Home") << QList<int>{1} << 1 << int(Qt::Key_Home) << 1 << 0;
        QTest::newRow("IP settings from menu, Back") << QList<int>{2} << 1 << back << 1 << 0;
        QTest::newRow("IP settings from Wi-Fi list, Left") << QList<int>{1, 2} << 1 << int(Qt::Key_Left) << 2 << 0;
    }
    void keyTable()
    {
        QFETCH(QList<int>, inputs);
        QFETCH(int, key);
        QFETCH(int, appState);
        shell.state = appState;
        QSignalSpy exits(module.get(), &OrvApplicationModule::exit);
        activate();
        QCOMPARE(state(), 1);
        for (int input : inputs)
            QVERIFY(module->controller()->processKey(input));
        const bool wifiList = state() == 2;
        QCOMPARE(view()->wifiView()->isVisible(), wifiList);
        QCOMPARE(view()->menuView()->isVisible(), !wifiList);
        QTRY_VERIFY(wifiList ? view()->wifiView()->hasFocus() : view()->menuView()->hasFocus());

        press(key);
        QTEST(state(), "expected");
        QTEST(int(exits.size()), "exits");
        if (state() == 1) {
            // Back on the root menu, the network type entry current when coming from the IP settings.
            QVERIFY(view()->menuView()->isVisible());
            QVERIFY(view()->menu() && view()->menu()->findMenu(int(OrvZuNetworkSettingsModule::NetworkTypeMenuId)));
        }
        // A new activation shows the menu again.
        if (state() == 0) {
            activate();
            QCOMPARE(state(), 1);
        }
    }

    void ipSource_data()
    {
        QTest::addColumn<int>("modeInForce");
        QTest::addColumn<int>("toggles");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("DHCP to manual") << int(OrvStb::ModeDhcp) << 1 << "MANUAL" << "" << true;
        QTest::newRow("DHCP, manual, DHCP again") << int(OrvStb::ModeDhcp) << 2 << "DHCP" << "AUTO_192.168.1.10_WITH_PARAMS" << false;
        QTest::newRow("manual to DHCP") << int(OrvStb::ModeManual) << 1 << "DHCP" << "AUTO" << false;
        QTest::newRow("manual, DHCP, manual again") << int(OrvStb::ModeManual) << 2 << "MANUAL" << "192.168.1.10" << true;
        QTest::newRow("unknown to DHCP") << int(OrvStb::ModeUnknown) << 1 << "DHCP" << "AUTO" << false;
        QTest::newRow("disabled to DHCP") << int(OrvStb::ModeDisabled) << 1 << "DHCP" << "AUTO" << false;
        QTest::newRow("PPPoE to DHCP") << int(OrvStb::ModePppoe) << 1 << "DHCP" << "AUTO" << false;
        QTest::newRow("access point to DHCP") << int(OrvStb::ModeAccessPoint) << 1 << "DHCP" << "AUTO" << false;
    }
    void ipSource()
    {
        QFETCH(int, modeInForce);
        QFETCH(int, toggles);
        stb->interfaces[QStringLiteral("eth0")].mode = OrvStb::NetworkInterfaceMode(modeInForce);
        network.reset(new OrvNetworkController);
        network->tester()->setInitialNetworkStates();
        module->setNetworkController(network.get());
        activate();
        // OK on the connected wired medium copies its record and opens the IP settings.
        chooseMedium(OrvZuNetworkSettingsModule::WiredMenuId);
        QCOMPARE(state(), 3);
        QTRY_VERIFY(view()->menuView()->hasFocus());
        const QList<OrvActionItem *> actions = view()->menu()->actions();
        QCOMPARE(actions.size(), 6);
        for (int i = 0; i < toggles; ++i) {
            view()->menuView()->setCurrentIndex(view()->menuView()->model()->index(0, 0));
            press(Qt::Key_Return);
        }
        QTEST(actions.at(0)->data().toString(), "source");
        QFETCH(QString, ip);
        QFETCH(bool, enabled);
        QCOMPARE(actions.at(1)->data().toString(), ip);
        for (int i = 1; i < 6; ++i)
            QCOMPARE(actions.at(i)->isEnabled(), enabled);
    }

    // Opens the IP settings of the wired medium, switched to manual.
    QList<OrvActionItem *> openManualIpSettings()
    {
        activate();
        chooseMedium(OrvZuNetworkSettingsModule::WiredMenuId);
        if (state() != 3)
            return {};
        QList<OrvActionItem *> actions = view()->menu()->actions();
        actions.at(0)->trigger();
        return actions;
    }

    void addresses_data()
    {
        QTest::addColumn<int>("field"); // 1 IP ... 5 DNS 2
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rejected"); // the notice's header; empty when accepted
        QTest::newRow("IPv4 address") << 1 << "192.168.7.7" << "";
        QTest::newRow("IPv6 address") << 1 << "fe80::1" << "";
        QTest::newRow("host address as mask") << 2 << "10.0.0.1" << "";
        QTest::newRow("mask octet above 255") << 2 << "255.255.255.256" << "WRONG_SETTINGS_WRONG_MASK_SETTINSGS";
        QTest::newRow("gateway words") << 3 << "gateway" << "WRONG_SETTINGS_WRONG_GATEWAY_SETTINSGS";
        QTest::newRow("empty DNS 1") << 4 << "" << "WRONG_SETTINGS_WRONG_DNS_SETTINSGS";
        QTest::newRow("DNS 2 with a line feed") << 5 << "8.8.8.8\n; reboot" << "WRONG_SETTINGS_WRONG_DNS_SETTINSGS";
        QTest::newRow("IP words") << 1 << "x" << "WRONG_SETTINGS_WRONG_IP_SETTINSGS";
    }
    void addresses()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, rejected);
        const QList<OrvActionItem *> actions = openManualIpSettings();
        QCOMPARE(actions.size(), 6);
        QVERIFY(actions.at(field)->isEnabled());
        actions.at(field)->setData(QStringLiteral("before"));
        actions.at(field)->enterText(text);
        QCOMPARE(headers(), rejected.isEmpty() ? QStringList() : QStringList{rejected});
        QCOMPARE(actions.at(field)->data().toString(), rejected.isEmpty() ? text : QStringLiteral("before"));
    }

    void save_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("reboot");
        QTest::newRow("no profile") << false << QStringList() << 0 << true << true;
        QTest::newRow("right PIN") << true << QStringList{"1111"} << 1 << true << false;
        QTest::newRow("wrong PIN, then cancelled") << true << QStringList{"0000"} << 2 << false << false;
        QTest::newRow("locked out") << true << QStringList{"0000", "0001", "0002", "1111"} << 3 << false << false;
    }
    void save()
    {
        QFETCH(bool, profile);
        QFETCH(QStringList, pins);
        FakeUptimeClock uptime;
        QueuedPinPrompt prompt;
        prompt.entries = pins;
        std::unique_ptr<ProfileWorld> world;
        if (profile) {
            world.reset(new ProfileWorld);
            QVERIFY(world->start());
        }
        const QList<OrvActionItem *> actions = openManualIpSettings();
        QCOMPARE(actions.size(), 6);
        const QStringList typed{"192.168.7.7", "255.255.0.0", "192.168.7.1", "8.8.8.8", ""};
        for (int field = 1; field <= 4; ++field)
            actions.at(field)->enterText(typed.at(field - 1));
        OrvLogCapture log;
        QTRY_VERIFY(view()->menuView()->hasFocus());
        press(Orv::Key_Back);
        QCOMPARE(state(), 1);

        QTEST(prompt.asked, "prompts");
        QFETCH(bool, applied);
        QFETCH(bool, reboot);
        QCOMPARE(log.contains(QStringLiteral("Set Ip settings: ")), applied);
        if (applied) {
            QTRY_VERIFY(stb->calls.contains(QStringLiteral("mode eth0 3")));
        } else {
            QVERIFY(!network->configurator()->isRunning());
        }
        const OrvNotificationPtr changed = notice(QString());
        QCOMPARE(bool(changed), reboot);
        if (reboot) {
            QCOMPARE(changed->text(), QStringLiteral("INTERFACE_CHANGED"));
            QCOMPARE(int(changed->textAlignment()), 36);
            QVERIFY(changed->actions().isEmpty());
            QCOMPARE(shell.reboots, 0);
            QTRY_COMPARE(shell.reboots, 1);
        } else {
            QTest::qWait(0);
            QCOMPARE(shell.reboots, 0);
        }
        if (QTest::currentDataTag() == QByteArray("locked out"))
            QVERIFY(OrvPinCheck::lockedForMs() > 0);
    }

    void unchangedSettingsAskNothing()
    {
        QueuedPinPrompt prompt;
        activate();
        chooseMedium(OrvZuNetworkSettingsModule::WiredMenuId);
        QCOMPARE(state(), 3);
        OrvLogCapture log;
        press(Orv::Key_Back);
        QVERIFY(log.contains(QStringLiteral("User does not change ip settings!")));
        QCOMPARE(prompt.asked, 0);
        QVERIFY(notices->notifications().isEmpty());
    }

    void menuTexts()
    {
        scan();
        activate();
        OrvMenuItem *root = view()->menu();
        QCOMPARE(root->actions().size(), 2);
        QCOMPARE(root->actions().at(0)->text(), QStringLiteral("NETWORK_STATUS"));
        OrvMenuItem *type = root->findMenu(41);
        QCOMPARE(type->menuAction()->data().toString(), QStringLiteral("WIRED_INTERFACE"));
        const QString wireless = root->findMenu(43)->menuAction()->data().toString();
        // No association: the state, then the points available (the hidden entry counted).
        QVERIFY2(wireless.startsWith(QStringLiteral("WIRELESS_")) && wireless.endsWith(QStringLiteral("AVAILABLE_WIFI_POINT(S)")),
                 qPrintable(wireless));
        QVERIFY(wireless.contains(QStringLiteral(": %1 ").arg(network->wifiModel()->rowCount())));
        QVERIFY(!wireless.contains(QLatin1Char('"')));
        setReply("STATUS", {ConnectedHome});
        scan();
        QVERIFY(root->findMenu(43)->menuAction()->data().toString().contains(QStringLiteral("\"Home\" / ")));
    }

    void openJoin()
    {
        scan();
        activate();
        QVERIFY(module->controller()->processKey(OrvZuNetworkSettingsModule::WifiListInput));
        network->setNextInterfaceMedia(OrvStb::MediaWireless);
        const int from = int(peer->commands().size());
        activateRow(QStringLiteral("Cafe"));
        QVERIFY(busy());
        QVERIFY(dialog()->isHidden());
        const QByteArrayList sent = sentSince(from);
        QVERIFY2(sent.contains("SET_NETWORK 2 key_mgmt NONE"), sent.join(" | ").constData());
        QVERIFY(sent.contains("SELECT_NETWORK 2"));

        setReply("STATUS", {"bssid=00:11:22:33:44:77\nssid=Cafe\nwpa_state=COMPLETED\n"});
        peer->sendEvent("<2>CTRL-EVENT-CONNECTED - Connection to 00:11:22:33:44:77 completed");
        QTRY_VERIFY(!busy());
        QTRY_VERIFY(headers().contains(QStringLiteral("WIFI_CONNECTED_SUCCESS Cafe")));
        // Not on Wi-Fi before: asked whether to switch to it.
        const OrvNotificationPtr question = notice(QStringLiteral("CONNECT_NETWORK_HEADER"));
        QVERIFY(question);
        QVERIFY(question->text().startsWith(QStringLiteral("CONNECT_WIRELESS_NETWORK_TEXT\n\nMode: ")));
        QVERIFY2(question->text().contains(QStringLiteral("(WiFi) \"Cafe\"")), qPrintable(question->text()));
        QCOMPARE(question->defaultAction().text, QStringLiteral("CANCEL"));
        // OK switches: busy until the medium reports, the controller switched 300 ms later.
        press(question, QStringLiteral("OK"));
        QVERIFY(busy());
        QCOMPARE(network->nextInterfaceName(), QStringLiteral("wlan0"));
        OrvLogCapture log;
        module->setWirelessInterfaceWhatever();
        QVERIFY(log.contains(QStringLiteral("Wait - configuring isn't finished yet!")));
        Q_EMIT network->tester()->networkMediaChanged(OrvStb::MediaWireless, 2);
        QVERIFY(!busy());
    }

    void dialogJoins_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QByteArrayList>("events");
        QTest::addColumn<int>("result"); // -1: still open
        QTest::addColumn<QStringList>("expectedNotices");
        QTest::addColumn<bool>("hourglass");
        QTest::addColumn<QString>("header");
        const QByteArray handshake = "<2>WPA: 4-Way Handshake failed - pre-shared key may be incorrect";
        QTest::newRow("locked row, joined")
            << "Home" << QByteArrayList{"<2>CTRL-EVENT-CONNECTED - Connection to 00:11:22:33:44:55 completed"}
            << int(QDialog::Accepted) << QStringList{"WIFI_CONNECTED_SUCCESS Home", "CONNECT_NETWORK_HEADER"} << true << "";
        QTest::newRow("locked row, handshake failed")
            << "Home" << QByteArrayList{"<3>CTRL-EVENT-DISCONNECTED bssid=00:11:22:33:44:55 reason=15", handshake} << -1
            << QStringList{"WIFI_NOT_CONNECTED Home", "ConnectStatus_WpaHandShakeFailed"} << false << "Home";
        QTest::newRow("locked row, time-out")
            << "Home" << QByteArrayList{"<3>Authentication with 00:11:22:33:44:55 timed out."} << -1
            << QStringList{"WIFI_CONNECTED_TIMEOUT Home"} << true << "AUTHORIZATION_WIFI_DIALOG_WAIT";
        QTest::newRow("hidden row, typed name, time-out")
            << "HIDDEN" << QByteArrayList{"<3>Authentication with 00:11:22:33:44:88 timed out."} << -1
            << QStringList{"WIFI_CONNECTED_TIMEOUT Hid\"den"} << true << "AUTHORIZATION_WIFI_DIALOG_WAIT";
    }
    void dialogJoins()
    {
        QFETCH(QString, row);
        QFETCH(QByteArrayList, events);
        QFETCH(int, result);
        // "Home" stored on the device opens as configured: forget it first for a typed password.
        setReply("LIST_NETWORKS", {"network id / ssid / bssid / flags\n0\tOld\tany\t\n"});
        scan();
        activate();
        QVERIFY(module->controller()->processKey(OrvZuNetworkSettingsModule::WifiListInput));
        network->setNextInterfaceMedia(OrvStb::MediaWireless);
        const bool hidden = row == QLatin1String("HIDDEN");
        int from = 0;
        bool checked = false;
        whenDialogShown([&] {
            // A failed check returns early: the dialog still closes.
            const auto closer = qScopeGuard([this] {
                if (dialog()->isVisible())
                    dialog()->reject();
            });
            QCOMPARE(dialog()->loginEdit()->isVisible(), true);
            QCOMPARE(dialog()->loginEdit()->text(), hidden ? QString() : row);
            QTRY_VERIFY(QApplication::focusWidget() == (hidden ? dialog()->loginEdit() : dialog()->passwordEdit()));
            if (hidden) {
                dialog()->loginEdit()->setText(QStringLiteral("Hid\"den"));
                dialog()->authenticationBox()->setCurrentIndex(3);
            }
            dialog()->passwordEdit()->setText(QStringLiteral("pass-word-1"));
            from = int(peer->commands().size());
            dialog()->onButtonPressed(OrvZuStandardButtons::CONNECT_NETWORK);
            QCOMPARE(dialog()->headerText(), QStringLiteral("AUTHORIZATION_WIFI_DIALOG_WAIT"));
            QVERIFY(sentSince(from).contains("SET_NETWORK 2 key_mgmt WPA-PSK"));
            if (events.first().contains("CONNECTED -"))
                setReply("STATUS", {ConnectedHome});
            for (const QByteArray &event : events)
                peer->sendEvent(event);
            QFETCH(QStringList, expectedNotices);
            // The supplicant may report the same failure twice (a disconnection after
            // the failed handshake): the first reports are the ones compared.
            QTRY_VERIFY_WITH_TIMEOUT(headers().mid(0, expectedNotices.size()) == expectedNotices || !dialog()->isVisible(), 20000);
            checked = true;
            if (dialog()->isVisible()) {
                QTEST(dialog()->hourglass()->isVisible(), "hourglass");
                QTEST(dialog()->headerText(), "header");
                QCOMPARE(dialog()->passwordEdit()->text().isEmpty(), !dialog()->hourglass()->isVisible());
                dialog()->onButtonPressed(OrvZuStandardButtons::CLOSE);
            }
        });
        activateRow(row);
        QVERIFY(checked);
        QFETCH(QStringList, expectedNotices);
        QCOMPARE(headers().mid(0, expectedNotices.size()), expectedNotices);
        if (result == int(QDialog::Accepted))
            QVERIFY(!dialog()->isVisible());
    }

    void configuredConnect_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("selected");
        QTest::newRow("another point") << Disconnected << true;
        QTest::newRow("same point, completed") << ConnectedHome << false;
    }
    void configuredConnect()
    {
        QFETCH(QByteArray, status);
        QFETCH(bool, selected);
        scan();
        setReply("STATUS", {status});
        activate();
        QVERIFY(module->controller()->processKey(OrvZuNetworkSettingsModule::WifiListInput));
        int from = 0;
        whenDialogShown([&] {
            const auto closer = qScopeGuard([this] {
                if (dialog()->isVisible())
                    dialog()->reject();
            });
            QVERIFY(dialog()->isConfigured());
            QVERIFY(dialog()->infoLabel()->isVisible());
            from = int(peer->commands().size());
            dialog()->onButtonPressed(OrvZuStandardButtons::CONNECT_NETWORK);
            if (dialog()->isVisible())
                dialog()->onButtonPressed(OrvZuStandardButtons::CLOSE);
        });
        activateRow(QStringLiteral("Home"));
        QCOMPARE(sentSince(from).contains("SELECT_NETWORK 1"), selected);
        QCOMPARE(headers().contains(QStringLiteral("WIFI_CONNECTED_SUCCESS Home")), !selected);
    }

    void forget()
    {
        scan();
        activate();
        QVERIFY(module->controller()->processKey(OrvZuNetworkSettingsModule::WifiListInput));
        bool asked = false;
        whenDialogShown([&] {
            const auto closer = qScopeGuard([this] {
                if (dialog()->isVisible())
                    dialog()->reject();
            });
            dialog()->onButtonPressed(OrvZuStandardButtons::FORGET_NETWORK);
            const OrvNotificationPtr confirm = notice(QStringLiteral("WARNING"));
            QVERIFY(confirm);
            QCOMPARE(confirm->text(), QStringLiteral("FORGET_CURRENT_NETWORK_TEXT"));
            QCOMPARE(confirm->defaultAction().text, QStringLiteral("DISAGREE"));
            asked = true;
            press(confirm, QStringLiteral("AGREE"));
        });
        const int from = int(peer->commands().size());
        activateRow(QStringLiteral("Home"));
        QVERIFY(asked);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(dialog()->result(), int(QDialog::Accepted));
        QVERIFY2(sentSince(from).contains("REMOVE_NETWORK 1"), sentSince(from).join(" | ").constData());
        QCOMPARE(network->wifiModel()->data(rowOf(QStringLiteral("Home")), 40).toBool(), false);
        QVERIFY(sentSince(from).contains("SCAN"));
    }

    void mediumChanges_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("media");
        QTest::addColumn<int>("mediaState");
        QTest::addColumn<int>("appState");
        QTest::addColumn<int>("loadState");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("exits");
        QTest::newRow("adapter in, other screen: invitation")
            << false << 4 << 1 << 1 << 10 << "Interface WIRELESS_INTERFACE AVAILABLE" << 3 << 0;
        QTest::newRow("adapter in, this screen: plain")
            << true << 4 << 1 << 1 << 10 << "Interface WIRELESS_INTERFACE AVAILABLE" << 0 << 0;
        QTest::newRow("adapter out, this screen: closed") << true << 4 << 0 << 1 << 10
                                                          << "Interface WIRELESS_INTERFACE NOT_AVAILABLE" << 0 << 1;
        QTest::newRow("cable connected while waiting for the network")
            << false << 2 << 2 << 0 << 1 << "Interface WIRED_INTERFACE CONNECTED" << 0 << 0;
        QTest::newRow("during start-up otherwise: none") << false << 2 << 2 << 0 << 7 << "" << -1 << 0;
    }
    void mediumChanges()
    {
        QFETCH(bool, active);
        QFETCH(int, media);
        QFETCH(int, mediaState);
        QFETCH(QString, header);
        QFETCH(int, priority);
        QFETCH(int, appState);
        QFETCH(int, loadState);
        shell.state = appState;
        shell.loadState = loadState;
        QSignalSpy exits(module.get(), &OrvApplicationModule::exit);
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        if (active)
            activate();
        Q_EMIT network->tester()->networkMediaChanged(media, mediaState);
        QTEST(int(exits.size()), "exits");
        if (priority < 0) {
            QVERIFY(notices->notifications().isEmpty());
            return;
        }
        const OrvNotificationPtr n = notice(header);
        QVERIFY2(n, qPrintable(headers().join(QStringLiteral(" | "))));
        QCOMPARE(int(n->priority()), priority);
        if (priority == 3) {
            QCOMPARE(n->text(), QStringLiteral("WIRELESS_INSERTED_DIALOG_TEXT"));
            press(n, QStringLiteral("OK"));
            QCOMPARE(actions.size(), 1);
            QCOMPARE(actions.first().at(0).toString(), QStringLiteral("showNetworkSettings"));
        } else {
            QVERIFY(n->text().isEmpty());
        }
    }

    void adapterOutClosesDialog()
    {
        scan();
        activate();
        QVERIFY(module->controller()->processKey(OrvZuNetworkSettingsModule::WifiListInput));
        QSignalSpy exits(module.get(), &OrvApplicationModule::exit);
        whenDialogShown([&] { Q_EMIT network->tester()->networkMediaChanged(OrvStb::MediaWireless, 0); });
        activateRow(QStringLiteral("Home"));
        QCOMPARE(dialog()->result(), int(QDialog::Rejected));
        QCOMPARE(exits.size(), 1);
    }

    void configuringGuard()
    {
        OrvConfig::instance()->insert(QStringLiteral("Network"), QStringLiteral("configuringTimeout"), 2);
        // Before the first screen the screen does not follow the controller yet:
        // no medium change reaches it.
        module.reset(new OrvZuNetworkSettingsModule(&shell));
        module->setNetworkController(network.get());
        module->initView(top.get());
        activate();
        network->setNextInterfaceMedia(OrvStb::MediaWireless);
        module->startConnectNetwork();
        QVERIFY(busy());
        // Neither a medium change nor a join result comes: the screen gives up.
        QTRY_VERIFY_WITH_TIMEOUT(!busy(), 10000);
        QVERIFY(headers().contains(QStringLiteral("NETWORK_CONFIGURING_FAILED")));
        OrvLogCapture log;
        module->startConnectNetwork();
        QVERIFY(!log.contains(QStringLiteral("Wait - configuring isn't finished yet!")));
        QVERIFY(busy());
        module->onNetworkMediaChanged(OrvStb::MediaWireless, 2);
        QVERIFY(!busy());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_OrvZuNetworkSettingsModule test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_orvzunetworksettingsmodule.moc"
