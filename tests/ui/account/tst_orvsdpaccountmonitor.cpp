#include "account/orvsdpaccountmonitor.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"

#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvSDPAccountMonitor : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *client = nullptr;
    OrvSDPAccountMonitor *monitor = nullptr;
    QStringList events;

    // One status check with these answers; waits for every answer it reads.
    void poll(const QString &status, const QString &poChanged, const QString &version)
    {
        QHash<QString, QString> row{{"reason", "reason of " + status}};
        if (status != QLatin1String("-"))
            row.insert("statusExternalId", status);
        if (!poChanged.isEmpty())
            row.insert("po_changed", poChanged);
        sim->setAnswer("ServiceAccount/get_status", SdpSimulator::okAnswer({row}));
        QHash<QString, QString> versionRow{{"id", "1"}};
        if (!version.isEmpty())
            versionRow.insert("version", version);
        sim->setAnswer("ProductOffer/get_version", SdpSimulator::okAnswer({versionRow}));
        QSignalSpy loaded(monitor->findChild<OrvDataStorageLoader *>(), &OrvDataStorageLoader::dataLoaded);
        monitor->refresh(true);
        const int answers = poChanged == QLatin1String("1") ? 1 : 2;
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), answers, 10000);
    }

private Q_SLOTS:
    void init()
    {
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        client = new OrvSDP(factory);
        connectToSimulator(client, *sim);
        client->account().serviceAccountNumber = "SA 1&2";
        client->account().productOfferId = "77";
        factory->services->offersVersion = 5;
        monitor = new OrvSDPAccountMonitor(&client->account(), client);
        events.clear();
        connect(monitor, qOverload<int>(&OrvSdpAccountWatcher::stateChanged), this,
                [this](int state) { events << QStringLiteral("s%1").arg(state); });
        connect(monitor, qOverload<int, int>(&OrvSdpAccountWatcher::stateChanged), this,
                [this](int previous, int state) { events << QStringLiteral("%1>%2").arg(previous).arg(state); });
        connect(monitor, &OrvSdpAccountWatcher::productOfferChanged, this, [this] { events << "offer"; });
    }

    void cleanup()
    {
        orv_setFastTimeMultiplyer(0);
        delete monitor;
        delete client;
        delete sim;
        delete factory;
        delete stb;
    }

    // Each answer is "status|po_changed|version"; "-" leaves the status out.
    void statusSequences_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("state");
        QTest::newRow("repeat") << QStringList{"ACTIVE|0|5", "ACTIVE|0|5"} << QStringList{"s0", "5>0"} << 0;
        QTest::newRow("blocked after active")
            << QStringList{"ACTIVE|0|5", "BLOCKED|0|5"} << QStringList{"s0", "5>0", "s2", "0>2"} << 2;
        QTest::newRow("po_changed") << QStringList{"SELFBLOCKED|1|9"} << QStringList{"s3", "5>3", "offer"} << 3;
        QTest::newRow("version higher") << QStringList{"CLOSED|0|6"} << QStringList{"s4", "5>4", "offer"} << 4;
        QTest::newRow("version lower") << QStringList{"ACTIVE||4"} << QStringList{"s0", "5>0"} << 0;
        QTest::newRow("version missing") << QStringList{"ACTIVE|0|"} << QStringList{"s0", "5>0"} << 0;
        QTest::newRow("unknown status ignored")
            << QStringList{"ACTIVE|0|5", "SUSPENDED|0|5", "active|0|5", "-|0|5"} << QStringList{"s0", "5>0"} << 0;
    }

    void statusSequences()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        QFETCH(int, state);
        QString lastReason;
        for (const QString &answer : answers) {
            const QStringList parts = answer.split('|');
            poll(parts.at(0), parts.at(1), parts.at(2));
            lastReason = "reason of " + parts.at(0);
        }
        QCOMPARE(events, expected);
        QCOMPARE(int(client->account().state), state);
        QCOMPARE(client->account().reason, lastReason);
        const auto statuses = sim->requestsFor("ServiceAccount/get_status");
        QCOMPARE(statuses.size(), answers.size());
        QCOMPARE(statuses.first().item("serviceAccountNumber"), QStringLiteral("SA 1&2"));
        const auto versions = sim->requestsFor("ProductOffer/get_version");
        QCOMPARE(versions.size(), answers.size() - int(answers.filter("|1|").size()));
        if (!versions.isEmpty())
            QCOMPARE(versions.first().item("productOfferId"), QStringLiteral("77"));
    }

    void emptyAnswerKeepsState()
    {
        poll("BLOCKED", "1", "");
        sim->setAnswer("ServiceAccount/get_status", SdpSimulator::okAnswer({}));
        OrvLogCapture log(OrvLog::Warning);
        QSignalSpy loaded(monitor->findChild<OrvDataStorageLoader *>(), &OrvDataStorageLoader::dataLoaded);
        monitor->refresh(true);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 10000);
        QVERIFY(log.contains("storage is empty"));
        QCOMPARE(int(client->account().state), 2);
        QCOMPARE(client->account().reason, QStringLiteral("reason of BLOCKED"));
    }

    void withoutServiceControllerNoOfferChange()
    {
        // A client whose factory gives no service controller.
        class NoServices : public TestSubsystemFactory
        {
        public:
            OrvSdpServiceControl *createServiceController(OrvSDP *) override { return nullptr; }
        } noServices;
        OrvSDP bare(&noServices);
        connectToSimulator(&bare, *sim);
        delete monitor;
        monitor = new OrvSDPAccountMonitor(&bare.account(), &bare);
        QSignalSpy offers(monitor, &OrvSdpAccountWatcher::productOfferChanged);
        poll("ACTIVE", "0", "100");
        QCOMPARE(offers.size(), 0);
        delete monitor;
        monitor = nullptr;
    }

    void pushedStateReachesMonitor()
    {
        // The client feeds pushed states into the monitor it was given.
        class RealMonitor : public TestSubsystemFactory
        {
        public:
            OrvSdpAccountWatcher *createAccountMonitor(OrvSDPAccount *account, OrvSDP *client) override
            {
                return new OrvSDPAccountMonitor(account, client);
            }
        } real;
        OrvSDP withMonitor(&real);
        QSignalSpy stateSpy(&withMonitor, &OrvSDP::accountStateChanged);
        QSignalSpy pair(withMonitor.accountMonitor(), qOverload<int, int>(&OrvSdpAccountWatcher::stateChanged));
        withMonitor.onNotification("c?commandType=Control&commandName=updateStatus&state=BLOCKED");
        withMonitor.onNotification("c?commandType=Control&commandName=updateStatus&state=NOPE");
        QCOMPARE(stateSpy.size(), 1);
        QCOMPARE(stateSpy.first().first().toInt(), 2);
        QCOMPARE(pair.size(), 1);
        QCOMPARE(pair.first(), (QList<QVariant>{5, 2}));
        QCOMPARE(int(withMonitor.account().state), 2);
    }

    void periods_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("five hours") << 300 << QString();
        QTest::newRow("cut to a day") << 5000 << "cut to 1439";
        QTest::newRow("zero") << 0 << "no polling";
    }

    void periods()
    {
        QFETCH(int, minutes);
        QFETCH(QString, warning);
        OrvLogCapture log(OrvLog::Info);
        monitor->start(minutes);
        QCOMPARE(log.contains("cut to 1439"), warning == QLatin1String("cut to 1439"));
        QCOMPARE(log.contains("no polling"), warning == QLatin1String("no polling"));
        // A second start replaces the first poll.
        monitor->start(minutes);
        QCOMPARE(log.count("Remove task with timer"), minutes > 0 ? 1 : 0);
        QVERIFY(sim->requestsFor("ServiceAccount/get_status").isEmpty());
    }

    void pollsOnThePeriod()
    {
        // One minute becomes 60 ms: the task manager's timer drives the check.
        orv_setFastTimeMultiplyer(1000);
        sim->setAnswer("ServiceAccount/get_status",
                       SdpSimulator::okAnswer({{{"statusExternalId", "BLOCKED"}, {"po_changed", "1"}}}));
        QSignalSpy states(monitor, qOverload<int>(&OrvSdpAccountWatcher::stateChanged));
        monitor->start(1);
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 1, 10000);
        QCOMPARE(states.first().first().toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSDPAccountMonitor)
#include "tst_orvsdpaccountmonitor.moc"
