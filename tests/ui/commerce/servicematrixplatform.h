#ifndef SERVICEMATRIXPLATFORM_H
#define SERVICEMATRIXPLATFORM_H

// A platform client authorized on the simulator with the service-matrix
// routes, whose service controller is the real one, and a frozen clock.

#include "commerce/orvsdpservicecontroller.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "sdpserviceroutes.h"
#include "sdpsimulator.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class ServiceMatrixFactory : public TestSubsystemFactory
{
public:
    OrvSDPServiceController *controller = nullptr;
    OrvSdpServiceControl *createServiceController(OrvSDP *client) override
    {
        return controller = new OrvSDPServiceController(client);
    }
};

class ServiceMatrixPlatform
{
public:
    // The frozen moment every test starts at.
    static QDateTime start() { return QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC); }

    PlatformTestStb stb;
    ServiceMatrixFactory factory;
    SdpSimulator sim;
    SdpServiceRoutes routes;
    std::unique_ptr<OrvSDP> client;

    ServiceMatrixPlatform()
    {
        orv_setFastTimeMultiplyer(0);
        orv_freezeTime(start());
        routes.now = unsigned(start().toSecsSinceEpoch());
    }

    OrvSDPServiceController *services() const { return factory.controller; }
    int requests(const char *service) const { return int(sim.requestsFor(QLatin1String(service)).size()); }

    // False when the simulator or the authorization failed.
    bool connect()
    {
        if (!sim.listen())
            return false;
        sim.loadSampleData();
        routes.install(&sim);
        client.reset(new OrvSDP(&factory));
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim.address());
        settings.setCacheAddress(sim.cacheAddress());
        client->setupConnection(settings);
        client->setInsecureApiConnectionEnabled(false);
        client->setSyncRequestTimeout(10000);
        if (!client->connectToSDP(true))
            return false;
        QSignalSpy completed(client.get(), &OrvSDP::authorizationCompleted);
        client->authorize();
        if (!completed.wait(10000) && completed.isEmpty())
            return false;
        OrvSdpTransport::setInstance(client.get());
        sim.clearRequests();
        return true;
    }

    // Loads the matrix; false unless servicesLoaded() came.
    bool load()
    {
        QSignalSpy loaded(services(), &OrvSdpServiceControl::servicesLoaded);
        client->loadServices();
        return loaded.wait(10000) || !loaded.isEmpty();
    }

    ~ServiceMatrixPlatform()
    {
        OrvSdpTransport::setInstance(nullptr);
        client.reset();
        orv_unfreezeTime();
    }
};

// The (type, service id) pairs of the change events a spy caught.
inline QList<QPair<int, int>> caughtEvents(const QSignalSpy &spy)
{
    QList<QPair<int, int>> events;
    for (const QList<QVariant> &args : spy) {
        const OrvSDPServiceControllerEvent event = args.first().value<OrvSDPServiceControllerEvent>();
        events << qMakePair(event.type(), event.serviceId());
    }
    return events;
}

#endif // SERVICEMATRIXPLATFORM_H
