// The location change against the typed platform routes on the simulator:
// the verification question, the selection result, the three answers and
// the restart that follows success.

#include "operations/locationchanging.h"
#include "platform/typed/sdplocations.h"

#include "platform/typed/sdpxmlmappings.h"

#include "operationsrig.h"
#include "typedplatformfixture.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class tst_LocationChanging : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> platform;
    std::unique_ptr<OperationsRig> rig;
    std::unique_ptr<Sdp::Locations> locations;

    QList<SdpSimulator::Request> changes() const
    {
        return platform->sim.requestsFor(QStringLiteral("ott/set_custom_geolocation"));
    }

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        platform.reset(new TypedPlatformFixture);
        QVERIFY(platform->listening());
        rig.reset(new OperationsRig);
        locations.reset(new Sdp::Locations(platform->gateway.get()));
        locations->setCurrentMrfId("north");
        QSignalSpy loaded(locations.get(), &Sdp::Locations::changed);
        locations->reloadLocationsForCurrentMrf();
        QVERIFY(loaded.wait(10000));
        locations->setCurrentLocationId("n1");
    }
    void cleanup()
    {
        if (platform)
            platform->settle();
        locations.reset();
        rig.reset();
        platform.reset();
    }

    void verificationYesEndsWithoutSelection()
    {
        Zu::LocationChanging operation(locations.get());
        QSignalSpy rejected(&operation, &Zu::LocationChanging::rejected);
        operation.setVerifyBeforeRun(true);
        operation.run();
        const OrvNotificationPtr question = rig->find(QStringLiteral("location_op_verify"));
        QVERIFY(question);
        QCOMPARE(int(question->priority()), 4);
        QCOMPARE(question->header(), QStringLiteral("INFORMATION"));
        QCOMPARE(question->text(), QStringLiteral("VERIFY_LOCATION_City N1"));
        QVERIFY(!question->rejectWithoutActionEnabled());
        QCOMPARE(rig->actionTexts(QStringLiteral("location_op_verify")), (QStringList{"YES*", "NO"}));

        QVERIFY(rig->choose(QStringLiteral("location_op_verify"), QStringLiteral("YES")));
        QCOMPARE(rejected.size(), 1);
        QVERIFY(rig->controller.opened.isEmpty());
        QVERIFY(rig->ids().isEmpty());
    }

    void verificationNoOpensSelection()
    {
        Zu::LocationChanging operation(locations.get());
        operation.setVerifyBeforeRun(true);
        operation.run();
        QVERIFY(rig->choose(QStringLiteral("location_op_verify"), QStringLiteral("NO")));
        QCOMPARE(rig->controller.opened, QStringList{QStringLiteral("LocationSettings")});
        // Cancelling closes what the operation opened.
        operation.cancel();
        QCOMPARE(rig->controller.closed, QStringList{QStringLiteral("LocationSettings")});
    }

    void selectionResult_data()
    {
        QTest::addColumn<QByteArray>("mrf");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QString>("sentMrf"); // empty: nothing sent
        QTest::newRow("branch and location") << QByteArray("south") << QByteArray("s7") << "south";
        QTest::newRow("location in the current branch") << QByteArray() << QByteArray("n2") << "north";
        QTest::newRow("no location rejects") << QByteArray("south") << QByteArray() << "";
    }
    void selectionResult()
    {
        QFETCH(QByteArray, mrf);
        QFETCH(QByteArray, location);
        QFETCH(QString, sentMrf);
        Zu::LocationChanging operation(locations.get());
        QSignalSpy rejected(&operation, &Zu::LocationChanging::rejected);
        operation.run();
        QCOMPARE(rig->controller.opened, QStringList{QStringLiteral("LocationSettings")});
        // The module answers through the callback, by the slot's exact signature.
        QVERIFY(rig->controller.lastCallback.invoke(QGenericArgument("Sdp::GeoPlaceId", &mrf),
                                                    QGenericArgument("Sdp::GeoPlaceId", &location)));
        if (sentMrf.isEmpty()) {
            QCOMPARE(rejected.size(), 1);
            QVERIFY(platform->settle());
            QVERIFY(changes().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(changes().size(), 1, 10000);
        QCOMPARE(changes().first().item(QStringLiteral("mrf")), sentMrf);
        QCOMPARE(changes().first().item(QStringLiteral("locationId")), QString::fromLatin1(location));
        QTRY_VERIFY_WITH_TIMEOUT(operation.isRestartPending(), 10000);
        QCOMPARE(rejected.size(), 0);
    }

    void answers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        QTest::newRow("attempts limit") << 10227 << "location_op_attempts_limit_exceeded" << "INFORMATION"
                                        << "ATTEMPTS_LIMIT_EXCEEDED";
        QTest::newRow("other error") << 500 << "location_op_change_error" << "WARNING"
                                     << "LOCATION_CHANGE_ERROR_500_Refused";
    }
    void answers()
    {
        QFETCH(int, code);
        QFETCH(QString, id);
        QFETCH(QString, header);
        QFETCH(QString, text);
        platform->routes->commandCodes.insert(QStringLiteral("ott/set_custom_geolocation"), code);
        Zu::LocationChanging operation(locations.get());
        QSignalSpy rejected(&operation, &Zu::LocationChanging::rejected);
        operation.handleModuleResult("south", "s7");
        QTRY_VERIFY_WITH_TIMEOUT(rig->find(id), 10000);
        QCOMPARE(rig->ids(), QStringList{id});
        const OrvNotificationPtr notice = rig->find(id);
        QCOMPARE(notice->header(), header);
        QCOMPARE(notice->text(), text);
        QVERIFY(!notice->rejectWithoutActionEnabled());
        QVERIFY(!operation.isRestartPending());
        QVERIFY(rig->choose(id, QStringLiteral("OK")));
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(rig->controller.restarts, 0);
    }

    void successRestartsAfterFiveSeconds()
    {
        Zu::LocationChanging operation(locations.get());
        QSignalSpy rejected(&operation, &Zu::LocationChanging::rejected);
        operation.handleModuleResult("south", "s7");
        QTRY_VERIFY_WITH_TIMEOUT(rig->find(QStringLiteral("location_op_changed")), 10000);
        QCOMPARE(rig->find(QStringLiteral("location_op_changed"))->text(), QStringLiteral("LOCATION_CHANGED_AND_STB_REBOOT"));
        QVERIFY(operation.isRestartPending());
        QCOMPARE(rig->controller.restarts, 0);
        // No key: the timer restarts, once.
        QTRY_COMPARE_WITH_TIMEOUT(rig->controller.restarts, 1, Zu::LocationChanging::RestartDelayMs + 5000);
        QVERIFY(!operation.isRestartPending());
        QCOMPARE(rejected.size(), 0);
    }

    void okRestartsAtOnceAndDeletingStopsTheTimer()
    {
        {
            Zu::LocationChanging operation(locations.get());
            operation.handleModuleResult("south", "s7");
            QTRY_VERIFY_WITH_TIMEOUT(operation.isRestartPending(), 10000);
            QVERIFY(rig->choose(QStringLiteral("location_op_changed"), QStringLiteral("OK")));
            QCOMPARE(rig->controller.restarts, 1);
            QVERIFY(!operation.isRestartPending());
        }
        {
            auto *operation = new Zu::LocationChanging(locations.get());
            operation->handleModuleResult("south", "s7");
            QTRY_VERIFY_WITH_TIMEOUT(operation->isRestartPending(), 10000);
            delete operation;
        }
        // The deleted operation's notice went with it, and no restart follows.
        QVERIFY(rig->ids().isEmpty());
        QTest::qWait(0);
        QCOMPARE(rig->controller.restarts, 1);
    }

    void deletedWhileTheRequestWaits()
    {
        QPointer<Zu::LocationChanging> operation = new Zu::LocationChanging(locations.get());
        operation->handleModuleResult("south", "s7");
        operation->dispose();
        QTRY_VERIFY(!operation);
        // The answer arrives for nobody: nothing is queued, nothing crashes.
        QVERIFY(platform->settle());
        QTRY_COMPARE_WITH_TIMEOUT(changes().size(), 1, 10000);
        QVERIFY(rig->ids().isEmpty());
    }
};

QTEST_MAIN(tst_LocationChanging)
#include "tst_locationchanging.moc"
