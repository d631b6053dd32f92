#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuauthorizationcontroller.h"
#include "app/orvzuuibase.h"
#include "app/programsdpparts.h"
#include "app/translationfiles.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvtime.h"
#include "demooperator.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "linux/orvwirelesscontrol.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpepg.h"
#include "memoryregistry.h"
#include "network/firmware/stbconfiguration.h"
#include "operations/firmwarecheckhost.h"
#include "operations/httpfirmwarecheck.h"
#include "operations/notificationscollection.h"
#include "operations/settingsoperations.h"
#include "platform/client/orvsdp.h"
#include "refusedport.h"
#include "sdpsimulator.h"
#include "sdptestca.h"
#include "settings/system/orvzunetworksettingsmodule.h"
#include "settings/system/orvzunetworksettingswidget.h"
#include "testnetworkstb.h"
#include "testnotificationengine.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvscrolltextwidget.h"
#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/windows/orvactionitem.h"
#include "widgets/windows/orvmenuitem.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/zumultilangugetextbrowserwindow.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtNetwork/QTcpServer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The device of a box on a wired network: the DHCP option of a corporate
// network, resets and reboots counted.
class StartChainStb : public TestNetworkStb
{
public:
    QVariant custom0;
    int resets = 0;
    QString zone;
    QStringList zonesSet;
    QVariant dhcpCustomOption(const QString &name) const override
    {
        return name == QLatin1String("custom0") ? custom0 : QVariant();
    }
    void resetSettings() override { ++resets; }
    QString currentTZ() const override { return zone; }
    Error setTZ(const QString &value, bool save) override
    {
        zonesSet << value + (save ? QStringLiteral(" saved") : QString());
        zone = value;
        return NoError;
    }
};

// Counts the writes of the last pre-authorization's device type.
class StartChainRegistry : public MemoryRegistry
{
public:
    int deviceTypeWrites = 0;
    void setValue(const QString &key, const QVariant &value, Domain domain = Memory) override
    {
        if (key == QLatin1String("lastPreauth_deviceType"))
            ++deviceTypeWrites;
        MemoryRegistry::setValue(key, value, domain);
    }
};

// The standard notices, over the real platform client.
class StartChainServices : public Zu::ApplicationServices
{
public:
    Zu::NotificationsCollection *collection = nullptr;
    Zu::NotificationsCollection *notificationsCollection() const override { return collection; }
};

// A firmware check host that shows nothing and restarts nothing.
class SilentFirmwareHost : public Zu::FirmwareCheckHost
{
public:
    void showText(const QString &, const OrvNotificationPtr &) override { }
    void removeText(const QString &) override { }
    void openNetworkSettings() override { }
    void closeNetworkSettings() override { }
    void enterBusyState() override { }
    void leaveBusyState() override { }
    void restartApplication() override { }
    void rebootStb() override { }
    OrvNetworkTester *networkTester() const override { return nullptr; }
};

QList<int> intsOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.value(0).toInt();
    return values;
}

} // namespace

// The start chain from start() on the real platform client, which talks
// HTTPS with the in-process platform; the pre-authorization service is a
// plain HTTP one beside it, as on a real network.
class tst_ApplicationControllerStartChain : public QObject
{
    Q_OBJECT

    Zu::ProgramSdpParts parts;
    Zu::ApplicationContext *context = nullptr;
    SdpTestCa ca;
    QTemporaryDir wifiDir;
    StartChainServices services;
    std::unique_ptr<TestNotificationEngine> engine;
    std::unique_ptr<StartChainRegistry> registry;
    std::unique_ptr<StartChainStb> stb;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<SdpSimulator> preauth;
    std::unique_ptr<OrvZuUIBase> window;
    SilentFirmwareHost firmwareHost;
    RefusedPort refused;
    QUrl nowhere;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }

    void loadConfig(const QByteArray &extra, bool withTls = true)
    {
        QByteArray text = "[Connection]\n";
        text += "sdpAddress=" + sim->address().toEncoded() + "\n";
        text += "sdpCacheAddress=" + sim->cacheAddress().toEncoded() + "\n";
        text += "sdpAddressCorpTV=" + sim->address().toEncoded() + "\n";
        text += "sdpCacheAddressCorpTV=" + sim->cacheAddress().toEncoded() + "\n";
        text += "backupDHCPSettigsServer=" + preauth->rootUrl().resolved(QUrl(QStringLiteral("preauth/config.xml"))).toEncoded() + "\n";
        if (withTls) {
            text += "tlsClientCertificate=" + ca.path(QStringLiteral("client.pem")).toUtf8() + "\n";
            text += "tlsCaCertificates=" + ca.path(QStringLiteral("ca.pem")).toUtf8() + "\n";
            text += "tlsClientKey=" + ca.path(QStringLiteral("client.key")).toUtf8() + "\n";
        }
        text += "[FirmwareCheck]\nprobeHost=127.0.0.1\nprobePort=" + QByteArray::number(nowhere.port()) + "\n[Connection]\n";
        text += extra;
        // Earlier rows' keys must not leak in.
        for (const char *key : {"deviceType", "tlsClientCertificate", "tlsCaCertificates", "tlsClientKey"})
            OrvConfig::instance()->insert(QStringLiteral("Connection"), QLatin1String(key), QVariant());
        QBuffer buffer(&text);
        OrvConfig::init(&buffer);
    }

    // Runs the chain until it pauses or the program is loaded; the reason
    // it paused with, or "loaded".
    QString runChain(int timeoutMs = 20000)
    {
        QSignalSpy paused(controller(), &Zu::ApplicationController::startChainPaused);
        controller()->start();
        const auto loaded = [this] { return controller()->appLoadState() == Zu::ApplicationController::Loaded; };
        if (!QTest::qWaitFor([&] { return !paused.isEmpty() || loaded(); }, timeoutMs))
            return QStringLiteral("<no pause>");
        return paused.isEmpty() ? QStringLiteral("loaded") : paused.first().value(0).toString();
    }

    QStringList noticeHeaders() const
    {
        QStringList headers;
        for (const OrvNotification *notification : engine->queue)
            headers << notification->header();
        return headers;
    }

    int requestsFor(const QString &service) const { return sim->requestsFor(service).size(); }

    void makeWindow()
    {
        window.reset();
        window = std::make_unique<OrvZuUIBase>();
        // The firmware check's probe and sources stay on a closed loopback
        // port: no internet, so it lets loading go on.
        d()->makeFirmwareCheck = [this](Zu::ApplicationController *parent) {
            return new Zu::HttpFirmwareCheck(&firmwareHost, parent);
        };
    }

    static QList<SdpSimulator::Request> requestsAt(const SdpSimulator &simulator, const QString &path)
    {
        QList<SdpSimulator::Request> found;
        for (const SdpSimulator::Request &request : simulator.requests()) {
            if (request.path == path)
                found << request;
        }
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("ORV_TEST_LOG")) {
            OrvLog::instance()->setLogLevel(OrvLog::Debug);
            OrvLog::instance()->setLogModules(QStringLiteral("all"));
        }
        if (!ca.generate())
            QSKIP(qPrintable(ca.errorString()));
        OrvSdpSubsystemFactory::setInstance(&parts);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        services.collection = new Zu::NotificationsCollection(OrvSDP::instance(), this);
        Zu::ApplicationServices::setInstance(&services);
        // The Wi-Fi control looks at a folder of its own and runs nothing.
        OrvWirelessControl::Environment env;
        env.ctrlDir = wifiDir.filePath(QStringLiteral("ctrl"));
        env.globalCtrlPath = wifiDir.filePath(QStringLiteral("no-global"));
        env.sysfsNetRoot = wifiDir.filePath(QStringLiteral("sys"));
        env.clientSocketDir = wifiDir.filePath(QStringLiteral("clients"));
        env.runProgram = [](const QString &, const QStringList &) { return 0; };
        env.wirelessInterfaces = [] { return QStringList(); };
        OrvWirelessControl::setDefaultEnvironment(env);
        Orv::Firmware::StbConfiguration::setDhcpInfoPathTemplate(QStringLiteral("/nonexistent/dhcp_%1.info"));
        Orv::Firmware::StbConfiguration::setBrandingFilePath(QStringLiteral("/nonexistent/branding.conf"));
        QVERIFY(refused.isValid());
        nowhere = refused.url(QStringLiteral("https"));
        Orv::Firmware::StbConfiguration::setDefaultFirmwareHost(QStringLiteral("127.0.0.1"), refused.port());
    }

    void cleanupTestCase()
    {
        Zu::ApplicationServices::setInstance(nullptr);
        OrvWirelessControl::setDefaultEnvironment(OrvWirelessControl::Environment());
        setGlobalApplicationContext(nullptr);
        OrvSdpSubsystemFactory::setInstance(nullptr);
    }

    void init()
    {
        orv_setFastTimeMultiplyer(100);
        engine = std::make_unique<TestNotificationEngine>();
        registry = std::make_unique<StartChainRegistry>();
        stb = std::make_unique<StartChainStb>();
        // Restarts reboot on this board, so no test ends the event loop.
        stb->board = QStringLiteral("orv-b200");
        OrvStb::resetBoardTypeCache();
        stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, QStringLiteral("10.0.0.2"),
                          QStringLiteral("255.255.255.0"), QStringLiteral("10.0.0.1"));
        sim = std::make_unique<SdpSimulator>();
        QVERIFY(sim->listenTls(ca.serverConfiguration(true)));
        preauth = std::make_unique<SdpSimulator>();
        QVERIFY(preauth->listen());
        for (SdpSimulator *simulator : {sim.get(), preauth.get()}) {
            simulator->loadSampleData();
            simulator->loadStandaloneRoutes();
            simulator->loadStartupFiles();
            // Unless a test says otherwise: the box keeps its local addresses.
            QVERIFY(simulator->loadScenario(QStringLiteral("managed")));
        }
        makeWindow();
    }

    void cleanup()
    {
        window.reset();
        // The client's loader outlives each controller: what the data
        // modules queued goes with them.
        if (vesk::DataLoader *loader = OrvSDP::instance()->loader())
            loader->clear();
        preauth.reset();
        sim.reset();
        stb.reset();
        OrvStb::resetBoardTypeCache();
        registry.reset();
        engine.reset();
        OrvSDP::instance()->setPreauthHttpHeaders({});
        OrvSDP::instance()->setDeviceType(1);
        orv_setFastTimeMultiplyer(0);
    }

    // One row per start: what the chain passes through and where it stops,
    // what reached the platform, the notices, the registry.
    void scenario_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QVariantHash>("registryBefore");
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("preauthRequests");
        QTest::addColumn<int>("authorizations");
        QTest::addColumn<int>("hlsBytes");
        QTest::addColumn<QStringList>("notices");

        const QList<int> managed = {3, 4, 7, 8, 10};
        QTest::newRow("managed") << "managed" << QByteArray() << QVariantHash() << "loaded" << managed << 1 << 1
                                 << 5242880 << QStringList();
        QTest::newRow("ott from the answer") << "ott" << QByteArray() << QVariantHash{{"isSpeedTested", true}}
                                             << "loaded" << managed << 1 << 1 << 10485760 << QStringList();
        // The configured type: the firmware check runs first.
        QTest::newRow("ott from the configuration")
            << "managed" << QByteArray("deviceType=OTTSTB\n") << QVariantHash{{"isSpeedTested", true}} << "loaded"
            << QList<int>{2, 3, 4, 7, 8, 10} << 1 << 1 << 10485760 << QStringList();
        QTest::newRow("ott, first speed test") << "ott" << QByteArray() << QVariantHash() << "speed test" << QList<int>{3, 4, 6}
                                               << 1 << 0 << 10485760 << QStringList();
        QTest::newRow("invalid address") << "managed" << QByteArray("backupDHCPSettigsServer=http://[::1\n") << QVariantHash()
                                         << "loaded" << QList<int>{4, 7, 8, 10} << 0 << 1 << 5242880 << QStringList();
        QTest::newRow("hard reset") << "hard-reset" << QByteArray() << QVariantHash() << "remote deactivation"
                                    << QList<int>{3, 4, 5} << 1 << 0 << 0 << QStringList{"DEACTIVATION"};
        QTest::newRow("hard reset done already")
            << "hard-reset" << QByteArray() << QVariantHash{{"HardResetForRemoteDeactivationDone", true}} << "loaded"
            << managed << 1 << 1 << 5242880 << QStringList();
        QTest::newRow("corporate") << "corporate" << QByteArray() << QVariantHash() << "loaded"
                                   << QList<int>{3, 4, 7, 8, 7, 8, 10} << 1 << 2 << 5242880 << QStringList();
        QTest::newRow("offer") << "offer" << QByteArray() << QVariantHash() << "offer" << QList<int>{3, 4, 7, 8} << 1 << 1 << 5242880
                               << QStringList();
        QTest::newRow("hotel") << "hotel" << QByteArray() << QVariantHash() << "loaded" << managed << 1 << 1
                               << 5242880 << QStringList();
        QTest::newRow("unreachable") << "unreachable" << QByteArray() << QVariantHash() << "platform not reachable"
                                     << QList<int>{3, 4, 7, 9} << 1 << 0 << 5242880 << QStringList{"SDP_NOT_FOUND_CAPTION"};
    }

    void scenario()
    {
        QFETCH(QString, scenario);
        QFETCH(QByteArray, config);
        QFETCH(QVariantHash, registryBefore);
        QFETCH(QString, pause);
        QFETCH(QList<int>, states);
        QFETCH(int, preauthRequests);
        QFETCH(int, authorizations);
        QFETCH(int, hlsBytes);
        QFETCH(QStringList, notices);

        // The unreachable platform's reboot must not come within the test.
        if (scenario == QLatin1String("unreachable"))
            orv_setFastTimeMultiplyer(1);
        for (auto it = registryBefore.cbegin(); it != registryBefore.cend(); ++it)
            registry->persistent.insert(it.key(), it.value());
        QVERIFY(preauth->loadScenario(scenario, nowhere, sim->rootUrl()));
        QVERIFY(sim->loadScenario(scenario, nowhere));
        if (scenario == QLatin1String("corporate"))
            stb->custom0 = QString(QLatin1Char(' ') + sim->rootUrl().toString() + QLatin1Char(' '));
        loadConfig(config);
        const int flushesBefore = registry->flushes;

        QSignalSpy loadStates(controller(), &Zu::ApplicationController::loadStateChanged);
        QCOMPARE(runChain(), pause);
        QCOMPARE(intsOf(loadStates), states);
        QCOMPARE(controller()->appLoadState(), states.last());

        const QList<SdpSimulator::Request> preauthSent = requestsAt(*preauth, QStringLiteral("/preauth/config.xml"));
        QCOMPARE(preauthSent.size(), preauthRequests);
        for (const SdpSimulator::Request &request : preauthSent)
            QCOMPARE(request.item(QStringLiteral("uid")), stb->mac);
        const int sent = requestsFor(QStringLiteral("ServiceAccount/authorize")) + requestsFor(QStringLiteral("ott/ott_authorize"));
        QCOMPARE(sent, authorizations);
        if (authorizations > 0) {
            QCOMPARE(requestsAt(*sim, QStringLiteral("/networkConfig/config.cfg")).size(), authorizations);
            QVERIFY(requestsFor(QStringLiteral("DeviceSettings/list_for_devices")) >= 1);
        }
        if (hlsBytes)
            QCOMPARE(registry->value(QStringLiteral("injector.hls.buffer_bytes")).toInt(), hlsBytes);
        QCOMPARE(noticeHeaders(), notices);

        if (hlsBytes == 10485760) {
            QCOMPARE(registry->persistent.value(QStringLiteral("lastPreauth_deviceType")).toByteArray(), QByteArray("OTTSTB"));
            QCOMPARE(registry->deviceTypeWrites, 1);
        }
        if (scenario == QLatin1String("ott") && authorizations > 0) {
            // The answer's headers go with every platform request.
            const QList<SdpSimulator::Request> requests = sim->requests();
            QVERIFY(!requests.isEmpty());
            QCOMPARE(requests.last().header("X-Orv-Region"), QByteArray("center"));
        }
        if (scenario == QLatin1String("hard-reset") && states.last() == 5) {
            QCOMPARE(stb->resets, 1);
            QCOMPARE(registry->persistent.value(QStringLiteral("HardResetForRemoteDeactivationDone")).toBool(), true);
            QVERIFY(registry->flushes > flushesBefore);
            // No button, and the box reboots by itself 3000 ms later.
            QVERIFY(engine->queue.first()->actions().isEmpty());
            QTRY_VERIFY(stb->reboots > 0);
        }
        if (pause == QLatin1String("loaded")) {
            // A successful authorization clears the reset flag.
            QVERIFY(!registry->persistent.contains(QStringLiteral("HardResetForRemoteDeactivationDone")));
            QVERIFY(controller()->loginDialog() == nullptr);
        }
        if (scenario == QLatin1String("offer")) {
            // The offer window waits for ACCEPT with the account's text.
            QVERIFY(controller()->authController()->offerWindow());
            QTRY_COMPARE(requestsAt(*sim, QStringLiteral("/images/offer/offer-1.txt")).size(), 1);
            // Shown over the main window, which this test never shows itself.
            QTRY_VERIFY(!controller()->authController()->offerWindow()->isHidden());
        }
        if (scenario == QLatin1String("unreachable")) {
            // The platform's host is an address: the three-part text.
            QCOMPARE(engine->queue.first()->text(), QStringLiteral("SDP_NOT_FOUND_TEXT_10.0.0.2_%1_https://127.0.0.1:%2")
                                                        .arg(stb->mac)
                                                        .arg(nowhere.port()));
            QCOMPARE(engine->queue.first()->id(), QStringLiteral("rebootDialog"));
        }
    }

    // The pre-authorization's time zone goes to the device (not saved) when
    // the user chose none; the account's zone would be another one.
    void preauthTimeZoneReachesTheDevice()
    {
        preauth->setStaticFile(QStringLiteral("/preauth/config.xml"),
                               "<?xml version=\"1.0\"?>\n<response code=\"0\"><network><frontend><url>"
                                   + sim->rootUrl().toEncoded()
                                   + "</url></frontend><deviceType>STB</deviceType>"
                                     "<time_zone>Asia/Omsk</time_zone></network></response>\n");
        stb->zone = QStringLiteral("Europe/Moscow");
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("loaded"));
        QCOMPARE(stb->zonesSet, QStringList{QStringLiteral("Asia/Omsk")});
    }

    // An over-the-top box that accepted the offer reloads the locations and
    // asks whether its location is right before it goes on; without the
    // locations it goes on at once.
    void ottChecksItsLocationAfterTheOffer_data()
    {
        QTest::addColumn<bool>("locationsLoad");
        QTest::newRow("location confirmed") << true;
        QTest::newRow("locations not loaded") << false;
    }

    void ottChecksItsLocationAfterTheOffer()
    {
        QFETCH(bool, locationsLoad);
        Zu::SettingsOperations operations([]() -> OrvNetworkTester * { return nullptr; }, nullptr);
        Zu::SettingsOperationFactory::setInstance(&operations);
        const auto uninstall = qScopeGuard([] { Zu::SettingsOperationFactory::setInstance(nullptr); });
        QVERIFY(preauth->loadScenario(QStringLiteral("ott"), nowhere, sim->rootUrl()));
        QVERIFY(sim->loadScenario(QStringLiteral("offer")));
        if (!locationsLoad)
            sim->setAnswer(QStringLiteral("Location/list_stb_mrf"), SdpSimulator::errorAnswer(500, QStringLiteral("down")));
        registry->persistent.insert(QStringLiteral("isSpeedTested"), true);
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("offer"));
        Zu::ZuMultilangugeTextBrowserWindow *offer = controller()->authController()->offerWindow();
        QVERIFY(offer);
        QTRY_COMPARE(requestsAt(*sim, QStringLiteral("/images/offer/offer-1.txt")).size(), 1);
        const int locationRequests = requestsFor(QStringLiteral("Location/list_stb_mrf"));
        controller()->authController()->processButton(OrvZuStandardButtons::ACCEPT);
        QTRY_VERIFY(requestsFor(QStringLiteral("Location/list_stb_mrf")) > locationRequests);
        if (locationsLoad) {
            // Operations queue shared records on the engine itself.
            QTRY_VERIFY(engine->notificationById(QStringLiteral("location_op_verify")));
            QVERIFY(controller()->appLoadState() != Zu::ApplicationController::Loaded);
            const OrvNotificationPtr question = engine->notificationById(QStringLiteral("location_op_verify"));
            QCOMPARE(question->actions().size(), 2);
            // "YES": the location is right.
            engine->submit(question, question->actions().first());
        }
        QTRY_COMPARE_WITH_TIMEOUT(controller()->appLoadState(), int(Zu::ApplicationController::Loaded), 20000);
        QVERIFY(!engine->notificationById(QStringLiteral("location_op_verify")));
    }

    // A failed connection reboots after 60000 ms unless the network comes
    // back first; then the chain starts again from the firmware check.
    void unreachableRebootsOrRecovers_data()
    {
        QTest::addColumn<bool>("recover");
        QTest::newRow("reboot") << false;
        QTest::newRow("recovery") << true;
    }

    void unreachableRebootsOrRecovers()
    {
        QFETCH(bool, recover);
        orv_setFastTimeMultiplyer(recover ? 1 : 1000);
        // The wireless medium is up too, so a configured network resumes.
        stb->addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless, OrvStb::StateUp, QStringLiteral("10.1.1.5"),
                          QStringLiteral("255.255.0.0"), QStringLiteral("10.1.0.1"));
        QVERIFY(preauth->loadScenario(QStringLiteral("unreachable"), nowhere));
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("platform not reachable"));
        QCOMPARE(controller()->appLoadState(), 9);
        if (!recover) {
            QTRY_VERIFY_WITH_TIMEOUT(stb->reboots > 0, 10000);
            return;
        }
        QVERIFY(preauth->loadScenario(QStringLiteral("managed"), nowhere));
        controller()->networkFinishedConfiguring();
        QTRY_COMPARE_WITH_TIMEOUT(controller()->appLoadState(), 10, 20000);
        QVERIFY(!d()->connectionFailureTimer.isActive());
        QCOMPARE(stb->reboots, 0);
    }

    // The data modules start in their order once the screens are made;
    // then the program runs with its push channel on and the first screen
    // up.
    void dataModulesOrderAndFirstScreen()
    {
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("loaded"));
        QCOMPARE(controller()->appState(), 1);
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("MainWindow"));
        QVERIFY(!controller()->moduleController()->module(QStringLiteral("loadingScreen")));
        QStringList services;
        for (const SdpSimulator::Request &request : sim->requests()) {
            if (!services.contains(request.service))
                services << request.service;
        }
        // Profiles, then the city list, messages, currencies, the data
        // modules (the device group) and the questioning engine's forms.
        const QStringList order = {"ServiceAccount/list_profiles", "City/list_stb", "Message/list_by_mac",
                                   "CurrencyDictionary/list", "ott/list_group_devices", "Form/list_by_mac"};
        int last = -1;
        for (const QString &service : order) {
            const int at = services.indexOf(service);
            QVERIFY2(at > last, qPrintable(service + QLatin1Char(' ') + services.join(QLatin1Char(' '))));
            last = at;
        }
        // After the first screen: the account groups and the control
        // messages of the push-on step.
        QTRY_VERIFY(requestsFor(QStringLiteral("ServiceAccount/listAccountGroups")) > 0);
    }

    // The demo operator's whole line-up behind the program's TV module: the
    // chain reaches load state 10 only once every channel's guide of the
    // day is there, asked once per channel, and the first screen is up.
    void demoOperatorGuideBeforeFirstScreen()
    {
        DemoOperator demo;
        demo.install(sim.get());
        // The data loaders go through the platform client, as the program wires them.
        OrvSdpTransport::setInstance(OrvSDP::instance());
        const auto transport = qScopeGuard([] { OrvSdpTransport::setInstance(nullptr); });
        OrvSDPBTVModule tv(OrvSDP::instance(), nullptr);
        int loadStateAtTvLoaded = -1;
        connect(&tv, &OrvSDPBTVModule::initialLoadFinished, this, [&] { loadStateAtTvLoaded = controller()->appLoadState(); });
        loadConfig(QByteArray());
        QCOMPARE(runChain(90000), QStringLiteral("loaded"));
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("MainWindow"));
        QVERIFY(tv.isReady());
        QVERIFY2(loadStateAtTvLoaded >= 0 && loadStateAtTvLoaded < 10, qPrintable(QString::number(loadStateAtTvLoaded)));
        const QList<OrvDataStorageItem> channels = tv.channelStorage()->allChannels();
        QCOMPARE(channels.size(), demo.size().channels);
        QCOMPARE(requestsFor(QStringLiteral("EPG/get_by_Chnnl")), channels.size());
        QStringList without;
        for (const OrvDataStorageItem &channel : channels) {
            const int id = int(OrvSdpChannel(channel).id());
            if (tv.epgStorage()->epgForChannel(id).isEmpty())
                without << QString::number(id);
        }
        QVERIFY2(without.isEmpty(), qPrintable(without.join(QLatin1Char(' '))));
        window.reset(); // before the TV module goes
    }

    // Two profiles, the current one with its PIN on: the main window asks
    // for the profile first; the first screen waits for the choice.
    void twoProfilesWithPinAskFirst()
    {
        const auto profile = [](const char *id, const char *current, const char *pinOn) {
            return QHash<QString, QString>{{QStringLiteral("id"), QLatin1String(id)},
                                           {QStringLiteral("name"), QStringLiteral("P") + QLatin1String(id)},
                                           {QStringLiteral("isCurrent"), QLatin1String(current)},
                                           {QStringLiteral("pin"), QStringLiteral("1234")},
                                           {QStringLiteral("pinEnable"), QLatin1String(pinOn)}};
        };
        sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"),
                       SdpSimulator::okAnswer({profile("1", "0", "0"), profile("2", "1", "1")}));
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("loaded"));
        QCOMPARE(controller()->appState(), 1);
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("MainWindow"));
        QVERIFY(!d()->initialScreenShown);
        // The loading screen goes with the first screen, after the choice.
        QVERIFY(controller()->moduleController()->module(QStringLiteral("loadingScreen")));
    }

    // networkFinishedConfiguring() resumes only a waiting chain.
    void networkFinishedOnlyWhileWaiting()
    {
        stb->addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless, OrvStb::StateUp, QStringLiteral("10.1.1.5"),
                          QStringLiteral("255.255.0.0"), QStringLiteral("10.1.0.1"));
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("loaded"));
        QSignalSpy loadStates(controller(), &Zu::ApplicationController::loadStateChanged);
        controller()->networkFinishedConfiguring();
        QCoreApplication::processEvents();
        QVERIFY(loadStates.isEmpty());
    }

    // Without an address the chain waits for the network behind the notice,
    // on the network settings screen.
    void noNetworkWaits()
    {
        stb->interfaces[QStringLiteral("eth0")].ip = QHostAddress();
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("no network"));
        QCOMPARE(controller()->appLoadState(), 1);
        QCOMPARE(noticeHeaders(), QStringList{QStringLiteral("IP_ERROR_CAPTION")});
        // The network settings screen in place of the loading screen.
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("NetworkSettings"));
        // A wired box without a wireless medium is not resumed by a
        // configured network: the user reboots from the notice.
        controller()->networkFinishedConfiguring();
        QCoreApplication::processEvents();
        QCOMPARE(controller()->appLoadState(), 1);
        QCOMPARE(preauth->requests().size(), 0);
    }

    // The no-network stop comes before the program's styles and profile:
    // with the interface language the program starts with, the notice and
    // the network screen speak it, and the screen has the core look.
    void noNetworkScreenTranslatedAndStyled()
    {
        Q_INIT_RESOURCE(core_translations);
        QTranslator english;
        QVERIFY(english.load(Zu::interfaceTranslationFile(QStringLiteral("en"))));
        QVERIFY(QCoreApplication::installTranslator(&english));
        const auto removeTranslator = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        // As in the program: the language is in before the window is made.
        makeWindow();
        stb->interfaces[QStringLiteral("eth0")].ip = QHostAddress();
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("no network"));

        const QRegularExpression textId(QStringLiteral("^[A-Z0-9_%]+$"));
        QCOMPARE(engine->queue.size(), 1);
        const OrvNotification *notice = engine->queue.first();
        QStringList shown = {notice->header(), notice->text()};
        for (const OrvNotification::Action &action : notice->actions())
            shown << action.text;
        QVERIFY(shown.size() >= 3);
        for (const QString &text : std::as_const(shown))
            QVERIFY2(!text.isEmpty() && !textId.match(text).hasMatch(), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY(notice->text().contains(stb->mac));

        auto *module = qobject_cast<OrvZuNetworkSettingsModule *>(
            controller()->moduleController()->module(QStringLiteral("NetworkSettings")));
        QVERIFY(module);
        OrvZuNetworkSettingsWidget *view = module->widget();
        QVERIFY(view && view->isVisibleTo(window.get()));
        shown = QStringList{view->header()->headerText(), view->header()->subHeaderText()};
        for (const OrvActionItem *action : view->menu()->actions())
            shown << action->text();
        for (const QString &text : std::as_const(shown))
            QVERIFY2(!text.isEmpty() && !textId.match(text).hasMatch(), qPrintable(shown.join(QLatin1Char('|'))));

        // The look the core style gives the same widget.
        QWidget holder;
        auto *reference = new OrvZuNetworkSettingsWidget(&holder);
        OrvStyleManager manager;
        manager.addObjectRoot(&holder);
        QVERIFY(manager.loadStyle(coreStylePrefix() + QStringLiteral("data/style.xml")));
        QVERIFY(reference->palette().color(QPalette::Window) != QColor(Qt::black));
        QCOMPARE(view->palette().color(QPalette::Window), reference->palette().color(QPalette::Window));
        QCOMPARE(view->font(), reference->font());
    }

    // The chain's windows come before the program's styles: the offer
    // window, made when the offer comes, gets the core look, and its text
    // is readable.
    void startChainWindowsStyled()
    {
        makeWindow();
        QVERIFY(sim->loadScenario(QStringLiteral("offer")));
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("offer"));

        QWidget holder;
        auto *referenceOffer = new Zu::ZuMultilangugeTextBrowserWindow(&holder);
        OrvStyleManager manager;
        manager.addObjectRoot(&holder);
        QVERIFY(manager.loadStyle(coreStylePrefix() + QStringLiteral("data/style.xml")));
        Zu::ZuMultilangugeTextBrowserWindow *offer = controller()->authController()->offerWindow();
        QVERIFY(offer);
        QTRY_VERIFY(!offer->firstText().isEmpty() && offer->firstText() != QStringLiteral("OFFER_TEXT_LOADING"));
        QWidget *text = offer->firstBrowser()->textWidget();
        QWidget *referenceText = referenceOffer->firstBrowser()->textWidget();
        QVERIFY(referenceText->font() != QWidget().font());
        QCOMPARE(text->font(), referenceText->font());
        QCOMPARE(offer->buttonBox()->font(), referenceOffer->buttonBox()->font());
        // Light text on the offer's dark ground.
        const QColor ink = text->palette().color(QPalette::WindowText);
        QVERIFY2(ink.lightness() - offer->palette().color(QPalette::Window).lightness() > 100, qPrintable(ink.name()));
    }

    // The pre-authorization service drops the connection: three attempts
    // 3000 ms apart, then the chain goes on with the local addresses.
    void preauthFailsThreeTimes()
    {
        orv_setFastTimeMultiplyer(10);
        SdpSimulator::PathReply unavailable;
        unavailable.status = 503;
        unavailable.reason = "Service Unavailable";
        preauth->setPathReply(QStringLiteral("/preauth/config.xml"), unavailable);
        QList<qint64> times;
        QElapsedTimer clock;
        clock.start();
        connect(preauth.get(), &SdpSimulator::requestReceived, this, [&](const SdpSimulator::Request &request) {
            if (request.path == QLatin1String("/preauth/config.xml"))
                times << clock.elapsed();
        });
        loadConfig(QByteArray());
        QCOMPARE(runChain(30000), QStringLiteral("loaded"));
        QCOMPARE(times.size(), 3);
        // Never sooner than the interval (300 ms at this speed).
        QVERIFY(times.at(1) - times.at(0) >= 300);
        QVERIFY(times.at(2) - times.at(1) >= 300);
        QCOMPARE(controller()->appLoadState(), 10);
        QVERIFY(!d()->preauthLoaded);
    }

    // Without the provisioned files nothing opens the platform's HTTPS;
    // the authorization fails and offers the reboot, telling that the
    // pre-authorization worked.
    void missingTlsFiles()
    {
        loadConfig(QByteArray(), false);
        QCOMPARE(runChain(30000), QStringLiteral("authorization refused"));
        QCOMPARE(controller()->appLoadState(), 8);
        QCOMPARE(noticeHeaders(), QStringList{QStringLiteral("LOADING_ERROR")});
        QVERIFY(engine->queue.first()->extText().endsWith(QStringLiteral("Network.xml: ok")));
        QCOMPARE(sim->requests().size(), 0);
    }

    // Answer headers a client sets itself, or with a line break, stay out.
    void refusedHeaders()
    {
        QVERIFY(sim->loadScenario(QStringLiteral("ott")));
        preauth->setStaticFile(QStringLiteral("/preauth/config.xml"),
                               "<?xml version=\"1.0\"?>\n<response code=\"0\"><network><frontend><url>"
                                   + sim->rootUrl().toEncoded()
                                   + "</url></frontend><deviceType>OTTSTB</deviceType><http-headers>"
                                     "<header><name>X-Orv-Region</name><value>center</value></header>"
                                     "<header><name>Host</name><value>evil.example</value></header>"
                                     "<header><name>X-Split</name><value>a&#13;&#10;Cookie: b</value></header>"
                                     "</http-headers></network></response>\n");
        loadConfig(QByteArray());
        registry->persistent.insert(QStringLiteral("isSpeedTested"), true);
        QCOMPARE(runChain(), QStringLiteral("loaded"));
        const QList<SdpSimulator::Request> requests = sim->requests();
        QVERIFY(!requests.isEmpty());
        for (const SdpSimulator::Request &request : requests) {
            if (!request.path.contains(QLatin1String("ncdxml")))
                continue;
            QCOMPARE(request.header("X-Orv-Region"), QByteArray("center"));
            QVERIFY(!request.header("Host").contains("evil"));
            QVERIFY(request.header("X-Split").isEmpty());
            QVERIFY(request.header("Cookie").isEmpty());
        }
    }

    // Authorization refused with another code: a reboot-only notice whose
    // extended text tells whether the pre-authorization worked.
    void otherCodesOfferReboot_data()
    {
        QTest::addColumn<bool>("preauthWorks");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pre-authorization ok") << true << "Network.xml: ok";
        QTest::newRow("pre-authorization failed") << false << "Network.xml: fail";
    }

    void otherCodesOfferReboot()
    {
        QFETCH(bool, preauthWorks);
        QFETCH(QString, suffix);
        orv_setFastTimeMultiplyer(1000);
        if (!preauthWorks) {
            SdpSimulator::PathReply unavailable;
            unavailable.status = 503;
            preauth->setPathReply(QStringLiteral("/preauth/config.xml"), unavailable);
        }
        sim->setAnswer(QStringLiteral("ServiceAccount/authorize"), SdpSimulator::errorAnswer(500, QStringLiteral("down")));
        loadConfig(QByteArray());
        QCOMPARE(runChain(), QStringLiteral("authorization refused"));
        QCOMPARE(noticeHeaders(), QStringList{QStringLiteral("LOADING_ERROR")});
        const OrvNotification *notice = engine->queue.first();
        QVERIFY2(notice->extText().endsWith(suffix), qPrintable(notice->extText()));
        QCOMPARE(notice->actions().size(), 1);
        QCOMPARE(notice->actions().first().text, QStringLiteral("REBOOT"));
        QVERIFY(controller()->loginDialog() && !controller()->loginDialog()->isVisible());
    }

    // An unknown box asks for the login: an empty password sends nothing,
    // a wrong PIN keeps the dialog, the right one goes on. The dialog runs
    // its own loop, so the steps come from timers inside it.
    void loginDialog()
    {
        QVERIFY(sim->loadScenario(QStringLiteral("login")));
        loadConfig(QByteArray());
        OrvZuLoginDialog *dialog = controller()->loginDialog();
        QVERIFY(dialog);
        QPointer<OrvZuLoginDialog> guard(dialog);

        int step = 0;
        int bindsAfterEmpty = -1;
        QString wrongPinHeader;
        bool keptAfterWrongPin = false;
        auto bindRequests = [this] { return requestsFor(QStringLiteral("ServiceAccount/bind")); };
        auto confirm = [dialog](const QString &login, const QString &password) {
            dialog->loginEdit()->setText(login);
            dialog->passwordEdit()->setText(password);
            dialog->passwordEdit()->setFocus();
            QTest::keyClick(dialog->passwordEdit(), Qt::Key_Return);
        };
        QTimer driver;
        driver.setInterval(10);
        connect(&driver, &QTimer::timeout, this, [&] {
            if (!guard)
                return;
            switch (step) {
            case 0:
                if (!dialog->isVisible())
                    return;
                ++step;
                confirm(SdpSimulator::sampleLogin(), QString());
                return;
            case 1:
                if (dialog->headerText() != QLatin1String("AUTHORIZATION_DIALOG_EMPTY_DATA"))
                    return;
                bindsAfterEmpty = bindRequests();
                ++step;
                confirm(SdpSimulator::sampleLogin(), QStringLiteral("0000"));
                return;
            case 2:
                if (!dialog->headerText().startsWith(QLatin1String("AUTHORIZATION_DIALOG_INCORRECT_DATA")))
                    return;
                wrongPinHeader = dialog->headerText();
                keptAfterWrongPin = dialog->isVisible() && dialog->passwordEdit()->text().isEmpty();
                ++step;
                confirm(SdpSimulator::sampleLogin(), SdpSimulator::samplePin());
                return;
            default: return;
            }
        });
        driver.start();
        // The dialog's loop runs inside the chain: the right PIN ends it and
        // the chain goes on, all before start() is left behind.
        QCOMPARE(runChain(30000), QStringLiteral("login"));
        QTRY_COMPARE_WITH_TIMEOUT(controller()->appLoadState(), 10, 30000);
        QCOMPARE(bindsAfterEmpty, 0);
        // The platform's refusal, in the client's words, follows the header.
        QCOMPARE(wrongPinHeader, QStringLiteral("AUTHORIZATION_DIALOG_INCORRECT_DATABIND_SERVICE_ACCOUNT_WRONG_PASSWORD"));
        QVERIFY(keptAfterWrongPin);
        QCOMPARE(bindRequests(), 2);
        QTRY_VERIFY(!guard);
        QVERIFY(engine->queue.isEmpty());
    }

    // Restart and reboot by board type: 4 and 10 reboot, 6 ends the loop.
    void restartByBoard_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<int>("rebootsOfRebootStb");
        QTest::newRow("type 4") << "orv-b200" << true << 2;
        QTest::newRow("type 6") << "ext-m05" << false << 1;
        QTest::newRow("type 10") << "ext-m09" << true << 2;
    }

    void restartByBoard()
    {
        QFETCH(QString, board);
        QFETCH(bool, reboot);
        QFETCH(int, rebootsOfRebootStb);
        stb->board = board;
        OrvStb::resetBoardTypeCache();

        // A loop that ends with 0 only when the restart quit it.
        auto runInLoop = [](const std::function<void()> &call) {
            QTimer::singleShot(0, [call] {
                call();
                QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
            });
            return QCoreApplication::exec();
        };
        // What the settings wrote is flushed before the run ends.
        const int flushes = registry->flushes;
        QCOMPARE(runInLoop([this] { controller()->restartApplication(); }), reboot ? 7 : 0);
        QCOMPARE(stb->reboots, reboot ? 1 : 0);
        QCOMPARE(registry->flushes, flushes + 1);
        stb->reboots = 0;
        QCOMPARE(runInLoop([this] { controller()->rebootSTB(); }), reboot ? 7 : 0);
        QCOMPARE(stb->reboots, rebootsOfRebootStb);
    }

    // The reset flag goes with a successful authorization, and only then
    // is the registry written.
    void hardResetFlagRemoval()
    {
        d()->removeHardResetFlagFromRegistryIfExists();
        QCOMPARE(registry->flushes, 0);
        d()->setHardResetForRemoteDeactivationDone(true);
        QCOMPARE(registry->flushes, 1);
        QVERIFY(d()->isHardResetForRemoteDeactivationDone());
        d()->removeHardResetFlagFromRegistryIfExists();
        QCOMPARE(registry->flushes, 2);
        QVERIFY(!registry->persistent.contains(QStringLiteral("HardResetForRemoteDeactivationDone")));
        QVERIFY(!d()->isHardResetForRemoteDeactivationDone());
    }
};

QTEST_MAIN(tst_ApplicationControllerStartChain)
#include "tst_applicationcontrollerstartchain.moc"
