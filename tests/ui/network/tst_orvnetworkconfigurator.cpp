#include "network/orvnetworkconfigurator.h"
#include "network/orvnetworkconfigurator_p.h"
#include "network/orvnetworktester.h"

#include "core/orvtime.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "testnetworkstb.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// One "second" of the configurator lasts 20 ms.
const int FastTime = 50;

QStringList names(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &arguments : spy)
        out << arguments.at(0).toString();
    return out;
}

QStringList stateCalls(const QStringList &calls)
{
    return calls.filter(QRegularExpression(QStringLiteral("^state ")));
}

} // namespace

// Configuration runs over a device double that answers like the device's
// interface watcher, under fast time.
class tst_OrvNetworkConfigurator : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TestNetworkStb> stb;
    std::unique_ptr<OrvNetworkConfigurator> configurator;
    std::unique_ptr<QSignalSpy> states;
    std::unique_ptr<QSignalSpy> started;
    std::unique_ptr<QSignalSpy> finished;

    OrvNetworkSettings record(int mode) const
    {
        OrvNetworkSettings settings;
        settings.iface = QStringLiteral("eth0");
        settings.ipMode = mode;
        settings.ipSettings.ip = QHostAddress(QStringLiteral("192.168.1.10"));
        settings.ipSettings.mask = QHostAddress(QStringLiteral("255.255.255.0"));
        settings.ipSettings.gateway = QHostAddress(QStringLiteral("192.168.1.1"));
        return settings;
    }
    void setEth0(bool up, bool addressed)
    {
        stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, up ? OrvStb::StateUp : OrvStb::StateDown,
                          addressed ? QStringLiteral("192.168.1.10") : QString(),
                          addressed ? QStringLiteral("255.255.255.0") : QString(),
                          addressed ? QStringLiteral("192.168.1.1") : QString());
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(FastTime);
        registry.reset(new MemoryRegistry);
        stb.reset(new TestNetworkStb);
        configurator.reset(new OrvNetworkConfigurator);
        connect(stb.get(), &OrvStb::networkEvent, configurator.get(), &OrvNetworkConfigurator::networkEvent);
        states.reset(new QSignalSpy(configurator->stateMachine(), &OrvNetworkConfiguratorImpl::stateEntered));
        started.reset(new QSignalSpy(configurator.get(), &OrvNetworkConfigurator::startedConfiguring));
        finished.reset(new QSignalSpy(configurator.get(), &OrvNetworkConfigurator::finishedConfiguring));
    }
    void cleanup()
    {
        states.reset();
        started.reset();
        finished.reset();
        configurator.reset();
        stb.reset();
        registry.reset();
        orv_setFastTimeMultiplyer(0);
    }

    void runs_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("addressed");
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<int>("nextMode");
        QTest::addColumn<bool>("respond");
        QTest::addColumn<QStringList>("expStates");
        QTest::addColumn<int>("expFinished");
        QTest::addColumn<QStringList>("expStateCalls");
        QTest::addColumn<int>("expNotChanged");

        const QString down = QStringLiteral("state eth0 2");
        const QString upCall = QStringLiteral("state eth0 1");
        // The address check a second after "already configured" reports again.
        QTest::newRow("same mode, up and addressed")
            << true << true << 2 << 2 << true << QStringList{"46", "50", "69"} << 2 << QStringList() << 0;
        QTest::newRow("mode change while up") << true << true << 2 << 3 << true << QStringList{"46", "50", "59", "54", "64", "69"}
                                              << 1 << QStringList{down, upCall} << 0;
        QTest::newRow("mode change while down")
            << false << false << 2 << 3 << true << QStringList{"46", "50", "54", "64", "69"} << 1 << QStringList{upCall} << 0;
        QTest::newRow("no events: the time-outs move on")
            << true << true << 2 << 3 << false << QStringList{"46", "50", "59", "54", "64", "69"} << 1
            << QStringList{down, upCall} << 0;
        QTest::newRow("no address after the wait")
            << true << false << 2 << 2 << false << QStringList{"46", "50", "54", "64", "69"} << 1 << QStringList{upCall} << 1;
    }
    void runs()
    {
        QFETCH(bool, up);
        QFETCH(bool, addressed);
        QFETCH(int, deviceMode);
        QFETCH(int, nextMode);
        QFETCH(bool, respond);
        QFETCH(int, expFinished);
        setEth0(up, addressed);
        stb->interfaces[QStringLiteral("eth0")].mode = OrvStb::NetworkInterfaceMode(deviceMode);
        stb->respondToStateChanges = respond;
        QSignalSpy notChanged(configurator->stateMachine(), &OrvNetworkConfiguratorImpl::ipSettingsNotChanged);
        OrvLogCapture capture;

        configurator->setSettings(record(nextMode));
        QCOMPARE(started->size(), 1);
        QVERIFY(configurator->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(finished->size(), expFinished, 10000);
        QTEST(names(*states), "expStates");
        QTEST(stateCalls(stb->calls), "expStateCalls");
        QTEST(int(notChanged.size()), "expNotChanged");
        QVERIFY(!configurator->isRunning());
        QVERIFY(!configurator->stateMachine()->isMachineRunning());
        QCOMPARE(capture.count(QStringLiteral("already configured!!!")), expFinished == 2 ? 1 : 0);
        QVERIFY(stb->calls.contains(QStringLiteral("mode eth0 %1").arg(nextMode)));
    }

    void newRecordMidRunStartsOver()
    {
        setEth0(true, true);
        configurator->setSettings(record(3));
        QTRY_COMPARE(configurator->stateMachine()->currentState(), QStringLiteral("59"));
        configurator->setSettings(record(3));
        QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 2, 10000);
        // The second record's mode is already the device's: nothing to wait for.
        QCOMPARE(names(*states), (QStringList{"46", "50", "59", "46", "50", "69"}));
        QCOMPARE(started->size(), 2);
    }

    void otherInterfacesEventsAreIgnored()
    {
        setEth0(true, true);
        stb->addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless);
        configurator->setSettings(record(3));
        QTRY_COMPARE(configurator->stateMachine()->currentState(), QStringLiteral("59"));
        stb->emitNetworkEvent(QStringLiteral("wlan0"), 5);
        QCOMPARE(configurator->stateMachine()->currentState(), QStringLiteral("59"));
        stb->emitNetworkEvent(QStringLiteral("eth0"), 5);
        QCOMPARE(configurator->stateMachine()->currentState(), QStringLiteral("54"));
    }

    void addressEventBetweenRuns()
    {
        setEth0(true, false);
        OrvLogCapture capture;
        stb->emitNetworkEvent(QStringLiteral("eth0"), 7);
        QTRY_VERIFY(capture.contains(QStringLiteral("onSettingsChanged()")));
        QCOMPARE(finished->size(), 0);

        setEth0(true, true);
        stb->emitNetworkEvent(QStringLiteral("wlan0"), 6);
        stb->emitNetworkEvent(QStringLiteral("eth0"), 8);
        QTRY_COMPARE(finished->size(), 1);
        QVERIFY(states->isEmpty());
        QVERIFY(!configurator->isRunning());
    }

    // A run that leaves "64" before its address wait ran out, or is
    // abandoned there, must not have the wait end the next run.
    void staleAddressWaitDoesNotEndALaterRun_data()
    {
        QTest::addColumn<bool>("abandon");
        QTest::newRow("left early") << false;
        QTest::newRow("abandoned in 64") << true;
    }
    void staleAddressWaitDoesNotEndALaterRun()
    {
        QFETCH(bool, abandon);
        setEth0(false, false);
        stb->respondToStateChanges = true;
        // Up comes without addresses: the run waits in "64".
        OrvNetworkSettings dhcp = record(2);
        stb->interfaces[QStringLiteral("eth0")].mode = OrvStb::ModeManual;
        configurator->setSettings(dhcp);
        QTRY_COMPARE(configurator->stateMachine()->currentState(), QStringLiteral("64"));
        if (!abandon) {
            setEth0(true, true);
            stb->emitNetworkEvent(QStringLiteral("eth0"), 6);
            QTRY_COMPARE(finished->size(), 1);
        }

        // The next run waits for the interface to come up on its own. It has
        // an address but no gateway: address checks do not end it, an
        // address wait running out would.
        stb->respondToStateChanges = false;
        states->clear();
        configurator->setSettings(record(3));
        setEth0(false, true);
        stb->interfaces[QStringLiteral("eth0")].gateway = QHostAddress();
        QTRY_COMPARE_WITH_TIMEOUT(finished->size(), abandon ? 1 : 2, 10000);
        QCOMPARE(names(*states), (QStringList{"46", "50", "54", "64", "69"}));
    }

    void upWiredNetwork_data()
    {
        QTest::addColumn<bool>("wired");
        QTest::addColumn<int>("tester"); // 0 none, 1 wired disabled, 2 wired enabled
        QTest::addColumn<bool>("runs");
        QTest::newRow("no wired interface") << false << 0 << false;
        QTest::newRow("no tester") << true << 0 << true;
        QTest::newRow("tester: wired disabled") << true << 1 << false;
        QTest::newRow("tester: wired enabled") << true << 2 << true;
    }
    void upWiredNetwork()
    {
        QFETCH(bool, wired);
        QFETCH(int, tester);
        QFETCH(bool, runs);
        stb->addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless, OrvStb::StateUp, QStringLiteral("10.1.0.5"),
                          QStringLiteral("255.255.0.0"), QStringLiteral("10.1.0.1"));
        stb->defaultIface = QStringLiteral("wlan0");
        stb->dnsServers << QHostAddress(QStringLiteral("8.8.8.8"));
        if (wired) {
            setEth0(true, true);
            stb->interfaces[QStringLiteral("eth0")].mode = OrvStb::ModeManual;
        }
        OrvNetworkTester networkTester;
        if (tester) {
            configurator->setNetworkTester(&networkTester);
            if (tester == 2)
                networkTester.networkInfoChanged(QStringLiteral("eth0"), 2);
        }
        OrvLogCapture capture;
        configurator->upWiredNetwork();
        QCOMPARE(started->size(), runs ? 1 : 0);
        QCOMPARE(capture.contains(QStringLiteral("Wired interface don't available!")), wired && tester == 1);
        if (!runs)
            return;
        QTRY_VERIFY(!configurator->isRunning());
        // eth0's own settings, read while it was not the default interface:
        // it becomes the default and the custom DNS list is cleared.
        QCOMPARE(stb->defaultIface, QStringLiteral("eth0"));
        QVERIFY(stb->calls.contains(QStringLiteral("address eth0 192.168.1.10 255.255.255.0 192.168.1.1")));
        QVERIFY(stb->calls.contains(QStringLiteral("dns ")));
    }
};

QTEST_GUILESS_MAIN(tst_OrvNetworkConfigurator)
#include "tst_orvnetworkconfigurator.moc"
