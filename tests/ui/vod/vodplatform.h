#ifndef VODPLATFORM_H
#define VODPLATFORM_H

// A platform client authorized on the simulator with the VOD catalogue
// routes, a queued loader over it, and the test clock frozen at now.

#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "sdpvodroutes.h"

#include <QtCore/QDateTime>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class VodPlatform
{
public:
    PlatformTestStb stb;
    TestSubsystemFactory factory;
    SdpSimulator sim;
    SdpVodRoutes routes;
    std::unique_ptr<OrvSDP> client;
    OrvDataStorageQueuedLoader loader;

    static QDateTime now() { return QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC); }
    static uint nowSeconds() { return uint(now().toSecsSinceEpoch()); }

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
        orv_freezeTime(now());
        sim.clearRequests();
        return true;
    }

    // Runs everything queued on the loader; false when it did not end.
    bool runLoader()
    {
        if (!loader.isLoading() && loader.queueItemCount() == 0)
            return true;
        QSignalSpy finished(&loader, &OrvDataStorageQueuedLoader::finished);
        return finished.wait(20000) || !finished.isEmpty();
    }

    ~VodPlatform()
    {
        orv_unfreezeTime();
        OrvSdpTransport::setInstance(nullptr);
        client.reset();
    }
};

#endif // VODPLATFORM_H
