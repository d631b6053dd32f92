#include "account/orvsdpremotedevices.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdpnotificationcontroller.h"

#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// Records the key events posted to it, and a marker event.
class KeyRecorder : public QObject
{
public:
    static constexpr QEvent::Type Marker = QEvent::Type(QEvent::User + 7);
    QStringList events;
    int markers = 0;

    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(e);
            events << QStringLiteral("%1%2%3")
                          .arg(e->type() == QEvent::KeyPress ? "P" : "R")
                          .arg(key->key(), 0, 16)
                          .arg(e->type() == QEvent::KeyPress && key->isAutoRepeat() ? "r" : "");
            return true;
        }
        if (e->type() == Marker) {
            ++markers;
            return true;
        }
        return QObject::event(e);
    }

    // Everything posted before this call has arrived when it returns.
    bool drain()
    {
        const int before = markers;
        QCoreApplication::postEvent(this, new QEvent(Marker));
        return QTest::qWaitFor([&] { return markers > before; }, 10000);
    }
};

class tst_OrvSDPRemoteDevices : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    OrvSDPRemoteDevices *devices = nullptr;
    KeyRecorder *window = nullptr;

    static QByteArray deviceRows()
    {
        return SdpSimulator::okAnswer(
            {{{"uid", "phone-1"}, {"deviceType", "PHONE"}, {"password", "k-secret-1"}, {"multiscreen", "true"}},
             {{"uid", ""}, {"deviceType", "TABLET"}, {"password", "k-secret-2"}},
             {{"uid", "tab&3"}, {"deviceType", "TABLET"}, {"password", "k-secret-3"}}});
    }

    void loadDevices()
    {
        QSignalSpy loaded(devices, &OrvSDPRemoteDevices::remoteDevicesLoaded);
        devices->loadRemoteDevicesList();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Single presses end quickly.
        OrvConfig::instance()->insert(QStringLiteral("Debug"), QStringLiteral("keypressTimeoutForRemoteDevices"), 150);
    }

    void init()
    {
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        client = new OrvSDP(factory);
        connectToSimulator(client, *sim);
        client->account().serviceAccountNumber = "100200300";
        devices = new OrvSDPRemoteDevices(client);
        window = new KeyRecorder;
        devices->setAppWindow(window);
    }

    void cleanup()
    {
        orv_setFastTimeMultiplyer(0);
        delete devices;
        delete window;
        delete client;
        delete sim;
        delete factory;
        delete stb;
    }

    void singlePresses_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("press, released by the time-out")
            << "keyPress?keyCode=16777220" << QStringList{"P1000004", "R1000004"} << false;
        QTest::newRow("repeat flag") << " keyPress?keyCode=16777235&repeat=yes" << QStringList{"P1000013r", "R1000013"} << false;
        QTest::newRow("false in capitals") << "keyPress?keyCode=16777235&repeat=FALSE" << QStringList{"P1000013", "R1000013"}
                                           << false;
        QTest::newRow("digit zero") << "keyPress?keyCode=49&repeat=0" << QStringList{"P31", "R31"} << false;
        QTest::newRow("own key code") << "keyPress?keyCode=16842753" << QStringList{"P1010001", "R1010001"} << false;
        QTest::newRow("without keyCode") << "keyPress" << QStringList{} << true;
        QTest::newRow("foreign code") << "keyPress?keyCode=65" << QStringList{} << true;
        QTest::newRow("remote-type code") << "keyPress?keyCode=16846850&active=true" << QStringList{} << true;
    }

    void singlePresses()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        QFETCH(bool, dropped);
        OrvLogCapture log(OrvLog::Warning);
        QSignalSpy passed(devices, &OrvSDPRemoteDevices::remoteAction);
        devices->onRemoteAction(action);
        if (dropped) {
            QVERIFY(window->drain());
            QVERIFY(log.contains("Dropped a remote key code"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(window->events, expected, 10000);
        QCOMPARE(passed.size(), 0);
    }

    void secondPressReplacesTheFirst()
    {
        devices->onRemoteAction("keyPress?keyCode=49");
        devices->onRemoteAction("keyPress?keyCode=50");
        QTRY_COMPARE_WITH_TIMEOUT(window->events, (QStringList{"P31", "P32", "R32"}), 10000);
    }

    void continuousRepetition()
    {
        devices->onRemoteAction("keyPress?keyCode=16777237&active=true"); // down
        QTRY_VERIFY_WITH_TIMEOUT(window->events.size() >= 3, 10000);
        devices->onRemoteAction("keyPress?keyCode=16777237&active=1"); // the same: nothing changes
        QTRY_VERIFY_WITH_TIMEOUT(window->events.size() >= 6, 10000);
        QCOMPARE(window->events.filter("R").size(), 0);
        QCOMPARE(QSet<QString>(window->events.begin(), window->events.end()), (QSet<QString>{"P1000015r"}));
        devices->onRemoteAction("keyPress?keyCode=16777235&active=true"); // up
        QTRY_VERIFY_WITH_TIMEOUT(window->events.contains("P1000013r"), 10000);
        const int release = int(window->events.indexOf("R1000015"));
        QVERIFY(release > 0);
        QCOMPARE(window->events.indexOf("P1000013r"), release + 1);
        // Any key code stops it, even one that is no key.
        devices->onRemoteAction("keyPress?keyCode=0&active=false");
        QVERIFY(window->drain());
        QCOMPARE(window->events.last(), QStringLiteral("R1000013"));
        const int count = int(window->events.size());
        QTest::qWait(0);
        QVERIFY(window->drain());
        QCOMPARE(window->events.size(), count);
    }

    void stopWhileIdle()
    {
        devices->onRemoteAction("keyPress?keyCode=49&active=false");
        QVERIFY(window->drain());
        QVERIFY(window->events.isEmpty());
    }

    void repetitionEndsWithoutActions()
    {
        // 30 s become 300 ms; presses every 50 ms keep the key time-out off.
        orv_setFastTimeMultiplyer(100);
        OrvLogCapture log(OrvLog::Warning);
        devices->onRemoteAction("keyPress?keyCode=16777236&active=true");
        QTRY_COMPARE_WITH_TIMEOUT(window->events.filter("R").size(), 1, 10000);
        QVERIFY(window->events.size() >= 2);
        QCOMPARE(window->events.last(), QStringLiteral("R1000014"));
        QVERIFY(log.contains("no action from the devices"));
    }

    void otherActionsPassUnchanged()
    {
        QSignalSpy passed(devices, &OrvSDPRemoteDevices::remoteAction);
        devices->onRemoteAction("  playMovie?id=5 \n");
        QCOMPARE(passed.size(), 1);
        QCOMPARE(passed.first().first().toString(), QStringLiteral("  playMovie?id=5 \n"));
        QVERIFY(window->drain());
        QVERIFY(window->events.isEmpty());
    }

    void actionsArriveOnTheirOwnChannel()
    {
        OrvConfig::instance();
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        devices->setupConnection(settings);
        devices->setupRemoteActionsKey("k-secret-9");
        QSignalSpy passed(devices, &OrvSDPRemoteDevices::remoteAction);
        OrvLogCapture log(OrvLog::Debug);
        devices->startRemoteActionListening();
        QTRY_COMPARE_WITH_TIMEOUT(sim->openPollCount(), 1, 10000);
        QVERIFY(sim->requests().last().path.endsWith("/k-secret-9"));
        sim->pushLine("keyPress?keyCode=16777220");
        sim->pushLine("showMessage?id=3");
        QTRY_COMPARE_WITH_TIMEOUT(passed.size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->events, (QStringList{"P1000004", "R1000004"}), 10000);
        QVERIFY(passed.first().first().toString().startsWith("showMessage?id=3"));
        QVERIFY(!log.lines().join('\n').contains("k-secret"));
    }

    void deviceList()
    {
        sim->setAnswer("ServiceAccountExtended/get_acc_devices", deviceRows());
        OrvLogCapture log(OrvLog::Debug);
        loadDevices();
        QCOMPARE(devices->devicesList().size(), 3);
        QStringList flags;
        for (const OrvDataStorageItem &device : devices->devicesList())
            flags << device.valueAsString("uid") + '=' + QString::number(device.valueAsBool("multiscreen"));
        flags.sort();
        QCOMPARE(flags, (QStringList{"=0", "phone-1=1", "tab&3=0"}));
        QStringList channels = devices->remoteActionController()->additionalChannels();
        channels.sort();
        QCOMPARE(channels, (QStringList{"k-secret-1", "k-secret-3"}));
        QCOMPARE(sim->requestsFor("ServiceAccountExtended/get_acc_devices").first().item("serviceAccountNumber"),
                 QStringLiteral("100200300"));
        QVERIFY(log.contains("channels: 2"));
        QVERIFY(!log.lines().join('\n').contains("k-secret"));

        // A list that fails on the network stays, and is announced again.
        sim->setFault("ServiceAccountExtended/get_acc_devices", SdpSimulator::ConnectionReset);
        loadDevices();
        QCOMPARE(devices->devicesList().size(), 3);
        QCOMPARE(devices->remoteActionController()->additionalChannels().size(), 2);
    }

    void unlink()
    {
        sim->setAnswer("ServiceAccountExtended/get_acc_devices", deviceRows());
        loadDevices();
        sim->setAnswer("ServiceAccountExtended/unlink_uid", SdpSimulator::errorAnswer(3, "no"));
        QVERIFY(!devices->unlinkRemoteDevice("tab&3"));
        QCOMPARE(devices->devicesList().size(), 3);
        sim->setAnswer("ServiceAccountExtended/unlink_uid", SdpSimulator::okAnswer({}));
        QVERIFY(devices->unlinkRemoteDevice("tab&3"));
        QCOMPARE(devices->devicesList().size(), 2);
        QCOMPARE(devices->remoteActionController()->additionalChannels(), QStringList{"k-secret-1"});
        const auto sent = sim->requestsFor("ServiceAccountExtended/unlink_uid").last();
        QCOMPARE(sent.item("uid"), QStringLiteral("tab&3"));
        QCOMPARE(sent.item("mac-address"), OrvSDPAPI::myDeviceUID());
    }

    void pairingCodeAndMultiscreen()
    {
        sim->setAnswer("ServiceAccountExtended/generate_password", SdpSimulator::okAnswer({{{"password", "4711"}}}));
        OrvSDPRemoteDevices::PairCodeResult result = OrvSDPRemoteDevices::Failure;
        QCOMPARE(devices->generatePairDevicesPassword(&result), QStringLiteral("4711"));
        QCOMPARE(result, OrvSDPRemoteDevices::Success);
        sim->setAnswer("ServiceAccountExtended/generate_password", SdpSimulator::okAnswer({}));
        QCOMPARE(devices->generatePairDevicesPassword(&result), QString());
        QCOMPARE(result, OrvSDPRemoteDevices::Failure);
        sim->setAnswer("ServiceAccountExtended/generate_password", SdpSimulator::errorAnswer(9, "down"));
        QCOMPARE(devices->generatePairDevicesPassword(nullptr), QString());

        sim->setAnswer("ServiceAccountExtended/set_multiscreen", SdpSimulator::okAnswer({}));
        QVERIFY(devices->setMultiScreenFlag("phone-1", true));
        QCOMPARE(sim->requestsFor("ServiceAccountExtended/set_multiscreen").last().item("multiscreen"), QStringLiteral("1"));
        sim->setAnswer("ServiceAccountExtended/set_multiscreen", SdpSimulator::errorAnswer(9, "down"));
        OrvLogCapture log(OrvLog::Warning);
        QVERIFY(!devices->setMultiScreenFlag("phone-1", false));
        QVERIFY(log.contains("Can't setup MultiScreen flag for uid:"));
        QVERIFY(log.contains("phone-1"));
        QCOMPARE(sim->requestsFor("ServiceAccountExtended/set_multiscreen").last().item("multiscreen"), QStringLiteral("0"));
    }
};

QTEST_MAIN(tst_OrvSDPRemoteDevices)
#include "tst_orvsdpremotedevices.moc"
