#ifndef LIVETVPLATFORM_H
#define LIVETVPLATFORM_H

// A platform client authorized on the simulator (location 77, sub-location
// 701) with the live-TV routes, as the live-TV tests share it.

#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "core/orvtime.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "sdptvroutes.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class LiveTvPlatform
{
public:
    PlatformTestStb stb;
    TestSubsystemFactory factory;
    SdpSimulator sim;
    SdpTvRoutes routes;
    std::unique_ptr<OrvSDP> client;

    // False when the simulator or the authorization failed.
    bool start()
    {
        orv_setFastTimeMultiplyer(0);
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

    ~LiveTvPlatform()
    {
        OrvSdpTransport::setInstance(nullptr);
        client.reset();
    }
};

#endif // LIVETVPLATFORM_H
