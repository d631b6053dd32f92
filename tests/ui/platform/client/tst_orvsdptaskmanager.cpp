#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdpdeltacommand.h"
#include "platform/client/orvsdpinvokecommand.h"
#include "platform/client/orvsdptaskmanager.h"
#include "core/orvtime.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class Receiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
    bool inManager = false;
public Q_SLOTS:
    void reload() { ++calls; }
};

class tst_OrvSdpTaskManager : public QObject
{
    Q_OBJECT

    PlatformTestStb *stb = nullptr;
    SdpSimulator *sim = nullptr;
    OrvSDP *client = nullptr;

    OrvSDPDeltaCommand *epgCommand(OrvDataStorage *target)
    {
        auto *command = new OrvSDPDeltaCommand(
            [](const QString &po, const QString &location, const QString &version) {
                return OrvSDPAPI::fillRequest(QStringLiteral("EPG/get_delta?poId=%1&locationId=%2&version=%3"),
                                              {po, location, version});
            },
            [](const QString &location, const QString &ids) {
                return QStringLiteral("EPG/get_by_pkg?locationId=%1&ID=%2").arg(location, ids);
            });
        command->singleVersion = true;
        command->removeChangedItems = true;
        command->rootElement = QStringLiteral("epg");
        command->targetStorage = target;
        return command;
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(0);
        orv_setTestDateTime(QDateTime::currentDateTime());
        stb = new PlatformTestStb;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        sim->loadSampleData();
        client = new OrvSDP(nullptr);
        // The delta passes load through the default transport, as in the program.
        OrvSdpTransport::setInstance(client);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        settings.setCacheAddress(sim->cacheAddress());
        client->setupConnection(settings);
        client->account().locationId = QStringLiteral("77");
        client->account().productOfferId = QStringLiteral("12");
    }
    void cleanup()
    {
        delete client;
        delete sim;
        delete stb;
        orv_unfreezeTime();
        orv_setFastTimeMultiplyer(0);
        orv_setTestDateTime(QDateTime::currentDateTime());
    }

    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("two") << QStringLiteral("03:00") << QTime(3, 0);
        QTest::newRow("three") << QStringLiteral("1:02:30") << QTime(2, 30);
        QTest::newRow("words") << QStringLiteral("a:b") << QTime(0, 0);
        QTest::newRow("one") << QStringLiteral("12") << QTime();
        QTest::newRow("hours") << QStringLiteral("25:00") << QTime();
    }
    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QCOMPARE(OrvSDPTaskManager::fromString(text), time);
    }

    void dailyWindow_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("inside: a minute") << QTime(4, 10) << 60 << 60;
        QTest::newRow("before: today") << QTime(2, 0) << 3600 << 3 * 3600;
        QTest::newRow("after: tomorrow") << QTime(6, 0) << 21 * 3600 << 23 * 3600;
    }
    void dailyWindow()
    {
        QFETCH(QTime, now);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        orv_freezeTime(QDateTime(QDate::currentDate(), now));
        OrvSDPTaskManager manager;
        Receiver receiver;
        auto *command = new OrvSDPInvokeCommand(&receiver, "reload", OrvSDPTaskCommand::DailyTask);
        manager.addTask(command, QTime(3, 0), QTime(5, 0));
        const int delay = manager.scheduledDelay(command);
        QVERIFY2(delay >= minimum - 2 && delay <= maximum + 2, qPrintable(QString::number(delay)));
    }

    void periodsAndTheMinimum()
    {
        OrvSDPTaskManager manager;
        Receiver receiver;
        auto *fixed = new OrvSDPInvokeCommand(&receiver, "reload", OrvSDPTaskCommand::PeriodicTask);
        manager.addTask(fixed, QTime(0, 30), QTime());
        QCOMPARE(manager.scheduledDelay(fixed), 1800);
        auto *drawn = new OrvSDPInvokeCommand(&receiver, "reload", OrvSDPTaskCommand::PeriodicTask);
        manager.addTask(drawn, QTime(0, 30), QTime(0, 45));
        QVERIFY(manager.scheduledDelay(drawn) >= 1800 && manager.scheduledDelay(drawn) <= 2700);
        // A zero period would spin: it is raised to the minimum.
        auto *zero = new OrvSDPInvokeCommand(&receiver, "reload", OrvSDPTaskCommand::PeriodicTask);
        manager.addTask(zero, QTime(0, 0), QTime());
        QCOMPARE(manager.scheduledDelay(zero), OrvSDPTaskManager::MinimumPeriodSecs);
    }

    void configuredTasks()
    {
        OrvSDPTaskManager manager;
        Receiver receiver;
        auto *disabled = new OrvSDPInvokeCommand(&receiver, "reload", OrvSDPTaskCommand::DailyTask);
        manager.addTask(disabled, QStringLiteral("testDisabledInterval"));
        QVERIFY(!manager.hasTask(disabled));
        delete disabled;
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("testRefreshIntervalBegin"),
                                      QStringLiteral("00:05"));
        auto *enabled = new OrvSDPInvokeCommand(&receiver, "reload", OrvSDPTaskCommand::PeriodicTask);
        manager.addTask(enabled, QStringLiteral("testRefreshInterval"));
        QCOMPARE(manager.scheduledDelay(enabled), 300);
        manager.removeTask(enabled);
        QVERIFY(!manager.hasTask(enabled));
        manager.removeTask(enabled); // not registered any more: nothing happens
        delete enabled;
    }

    // Under fast time a period of a minute lasts 10 ms; the slot runs from
    // the event loop, after the manager's own processing.
    void periodicInvokeRunsQueued()
    {
        orv_setFastTimeMultiplyer(6000);
        OrvSDPTaskManager manager;
        Receiver receiver;
        auto *command = new OrvSDPInvokeCommand(&receiver, "reload", OrvSDPTaskCommand::PeriodicTask);
        command->reload();
        command->reload();
        QCOMPARE(receiver.calls, 0);
        QTRY_COMPARE(receiver.calls, 2);
        manager.addTask(command, QTime(0, 1), QTime());
        QTRY_VERIFY_WITH_TIMEOUT(receiver.calls >= 4, 5000);
    }

    void deltaPassUpdatesAndDeletes()
    {
        orv_setFastTimeMultiplyer(6000);
        OrvDataStorage target;
        target.setPrimaryKey("id");
        for (int id : {3, 11}) {
            OrvDataStorageItem item;
            item.insert("id", QString::number(id));
            target.insert(item);
        }
        target.setLastDataVersion(QStringLiteral("7"));
        OrvSDPTaskManager manager;
        OrvSDPDeltaCommand *command = epgCommand(&target);
        QSignalSpy changed(&manager, &OrvSDPTaskManager::storageChanged);
        manager.addTask(command, QTime(0, 1), QTime());
        QVERIFY(changed.wait(5000));
        const OrvDeltaInfo info = changed.first().at(1).value<OrvDeltaInfo>();
        manager.removeTask(command);
        QCOMPARE(info.deletedIds, QList<int>{3});
        // Requested ids count as changed too, so they come back as updated.
        QList<int> updated = info.updatedIds;
        std::sort(updated.begin(), updated.end());
        QCOMPARE(updated, (QList<int>{11, 12}));
        QVERIFY(info.addedIds.isEmpty());
        QCOMPARE(target.lastDataVersion(), QStringLiteral("8"));
        const auto delta = sim->requestsFor(QStringLiteral("EPG/get_delta")).first();
        QCOMPARE(delta.item(QStringLiteral("version")), QStringLiteral("7"));
        QCOMPARE(delta.item(QStringLiteral("poId")), QStringLiteral("12"));
        QCOMPARE(sim->requestsFor(QStringLiteral("EPG/get_by_pkg")).first().item(QStringLiteral("ID")), QStringLiteral("11,12"));
        delete command;
    }

    // A delta answer that fails keeps the stored version, never empties it.
    void failedDeltaKeepsTheVersion_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("http error") << int(SdpSimulator::HttpError);
        QTest::newRow("missing code") << int(SdpSimulator::MissingCode);
        QTest::newRow("reset") << int(SdpSimulator::ConnectionReset);
    }
    void failedDeltaKeepsTheVersion()
    {
        QFETCH(int, fault);
        orv_setFastTimeMultiplyer(6000);
        sim->setFault(QStringLiteral("EPG/get_delta"), SdpSimulator::Fault(fault));
        OrvDataStorage target;
        target.setLastDataVersion(QStringLiteral("7"));
        OrvSDPTaskManager manager;
        OrvSDPDeltaCommand *command = epgCommand(&target);
        manager.addTask(command, QTime(0, 1), QTime());
        QTRY_VERIFY_WITH_TIMEOUT(sim->requestsFor(QStringLiteral("EPG/get_delta")).size() >= 2, 5000);
        manager.removeTask(command);
        QCOMPARE(target.lastDataVersion(), QStringLiteral("7"));
        QVERIFY(sim->requestsFor(QStringLiteral("EPG/get_by_pkg")).isEmpty());
        delete command;
    }

    void reloadRowsAndChunks()
    {
        // A period of 1 s: the three chunk loads end before the next pass
        // queues more behind them, also in slow builds on a busy machine.
        orv_setFastTimeMultiplyer(60);
        QStringList ids;
        for (int id = 1; id <= 950; ++id)
            ids << QString::number(id);
        sim->setAnswer(QStringLiteral("EPG/get_delta"),
                       SdpSimulator::rowsAnswer("<row packageId=\"5\" version=\"9\"><type>reload</type><add>1</add></row>"
                                                "<row packageId=\"5\" version=\"9\"><type>DELTA</type><add>"
                                                + ids.join(QLatin1Char(',')).toLatin1() + "</add></row>"));
        OrvDataStorage target;
        OrvSDPTaskManager manager;
        OrvSDPDeltaCommand *command = epgCommand(&target);
        QSignalSpy changed(&manager, &OrvSDPTaskManager::storageChanged);
        manager.addTask(command, QTime(0, 1), QTime());
        QVERIFY(changed.wait(5000));
        manager.removeTask(command);
        QVERIFY(changed.first().at(1).value<OrvDeltaInfo>().reloadRequested);
        const auto loads = sim->requestsFor(QStringLiteral("EPG/get_by_pkg"));
        QCOMPARE(loads.size(), 3);
        QCOMPARE(loads.at(0).item(QStringLiteral("ID")).split(QLatin1Char(',')).size(), 400);
        QCOMPARE(loads.at(2).item(QStringLiteral("ID")).split(QLatin1Char(',')).size(), 150);
        delete command;
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpTaskManager)
#include "tst_orvsdptaskmanager.moc"
