#include "app/programsdpparts.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "models/orvservicelistmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdptypedlayer.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdporvsdpplatformclient.h"
#include "platformdoubles.h"
#include "sdpserviceroutes.h"
#include "sdpsimulator.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QTest>

// End to end: the program's own client parts load the simulator's matrix,
// the service list shows it with the account's prices, and a subscription
// over the simulator turns a service active.
class tst_ServiceMatrixProgram : public QObject
{
    Q_OBJECT

    // Connects the program's client to the simulator and authorizes it.
    static bool authorize(OrvSDP &client, const SdpSimulator &sim)
    {
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim.address());
        settings.setCacheAddress(sim.cacheAddress());
        client.setupConnection(settings);
        client.setInsecureApiConnectionEnabled(false);
        client.setSyncRequestTimeout(10000);
        if (!client.connectToSDP(true))
            return false;
        QSignalSpy authorized(&client, &OrvSDP::authorizationCompleted);
        client.authorize();
        return authorized.wait(10000) || authorized.size() == 1;
    }

private Q_SLOTS:
    void subscribeFromTheServiceList()
    {
        PlatformTestStb stb;
        Zu::ProgramSdpParts parts;
        SdpSimulator sim;
        SdpServiceRoutes routes;
        orv_setFastTimeMultiplyer(0);
        QVERIFY(sim.listen());
        sim.loadSampleData();
        sim.loadStandaloneRoutes();
        routes.generateSmall();
        routes.install(&sim);
        OrvSDP client(&parts);
        QVERIFY(authorize(client, sim));
        OrvSdpTransport::setInstance(&client);

        auto *services = qobject_cast<OrvSDPServiceController *>(client.serviceController());
        QVERIFY(services);
        QSignalSpy loaded(services, &OrvSdpServiceControl::servicesLoaded);
        OrvServiceListModel model;
        QAbstractItemModelTester tester(&model);
        model.setDataSource(services);
        model.setCategoryId(2);
        client.loadServices();
        QVERIFY(loaded.wait(10000) || loaded.size() == 1);
        // The typed requests see the same matrix.
        auto *layer = dynamic_cast<Sdp::ClientTypedLayer *>(client.typedLayer());
        QVERIFY(layer);
        QCOMPARE(layer->platformClient()->services(QStringLiteral("CHANNELPACKAGE")).size(), 2);

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(0, 0), 32).toInt(), 1);
        QCOMPARE(model.data(model.index(0, 0), 35).toInt(), 29900);
        QCOMPARE(model.data(model.index(1, 0), 0).toString(), QStringLiteral("Кино и сериалы"));
        QCOMPARE(model.data(model.index(1, 0), 35).toInt(), 19900);
        QVERIFY(model.data(model.index(0, 0), 39).toBool());
        QVERIFY(!model.data(model.index(1, 0), 39).toBool());

        QSignalSpy events(services, &OrvSdpServiceControl::changeEvent);
        QVERIFY(model.subscribe(model.index(1, 0)));
        QTRY_COMPARE(events.size(), 2);
        const OrvSDPServiceControllerEvent changed = events.at(0).at(0).value<OrvSDPServiceControllerEvent>();
        QCOMPARE(changed.type(), int(OrvSDPServiceControllerEvent::ChannelPackageSubscriptionChanged));
        QCOMPARE(changed.serviceId(), 2);
        QCOMPARE(events.at(1).at(0).value<OrvSDPServiceControllerEvent>().type(),
                 int(OrvSDPServiceControllerEvent::SubscriptionSucceeded));
        QVERIFY(model.data(model.index(1, 0), 39).toBool());
        OrvSdpTransport::setInstance(nullptr);
    }

    // The standalone simulator's own account: its basic channel package is
    // active, so the channels of the line-up play without an offer. (Times
    // past 2147483647 are not read by the box, so an end there counts as
    // none.)
    void standaloneAccountHasItsBasicPackage()
    {
        PlatformTestStb stb;
        Zu::ProgramSdpParts parts;
        SdpSimulator sim;
        QVERIFY(sim.listen());
        sim.loadSampleData();
        sim.loadStandaloneRoutes();
        OrvSDP client(&parts);
        QVERIFY(authorize(client, sim));
        OrvSdpTransport::setInstance(&client);
        const auto reset = qScopeGuard([] { OrvSdpTransport::setInstance(nullptr); });

        auto *services = qobject_cast<OrvSDPServiceController *>(client.serviceController());
        QVERIFY(services);
        QSignalSpy loaded(services, &OrvSdpServiceControl::servicesLoaded);
        client.loadServices();
        QVERIFY(loaded.wait(10000) || loaded.size() == 1);
        const QList<OrvDataStorageItem> active = services->activeServices(QStringLiteral("CHANNELPACKAGE"), false);
        QCOMPARE(active.size(), 1);
        QCOMPARE(active.first().valueAsInt("id", 0), 1);
    }
};

QTEST_MAIN(tst_ServiceMatrixProgram)
#include "tst_servicematrixprogram.moc"
