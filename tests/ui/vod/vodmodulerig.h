#ifndef VODMODULERIG_H
#define VODMODULERIG_H

// A platform client with the typed layer and the real profile engine,
// authorized on the simulator with the VOD catalogue routes and the sample
// profiles; the service double lists the catalogue's packages; a VOD
// module over it, enabled, with a recording catalogue callback. The test
// clock is frozen at now.

#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "sdpvodroutes.h"
#include "servicedoubles.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodmodulecallback.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtTest/QSignalSpy>

#include <functional>
#include <memory>

// Records the module's calls; starts nothing of its own.
class RecordingVodCallback : public Sdp::Vod::IVodModuleCallback
{
public:
    QStringList calls;
    bool initialLoadStarts = false;
    bool initialLoadOnGlobalLoader() override
    {
        calls << QStringLiteral("initial");
        return initialLoadStarts;
    }
    bool totalReloadOnGlobalLoader() override
    {
        calls << QStringLiteral("total");
        return false;
    }
    void updateAfterMoviesLoading() override { calls << QStringLiteral("update"); }
};

class VodEngineFactory : public TestSubsystemFactory
{
public:
    OrvUserProfileEngine *engine = nullptr;
    // Makes the client's service controller when set (then services stays null).
    std::function<OrvSdpServiceControl *(OrvSDP *)> makeServiceController;
    VodEngineFactory() { typedLayer = &Sdp::ClientTypedLayer::create; }
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
    OrvSdpServiceControl *createServiceController(OrvSDP *client) override
    {
        return makeServiceController ? makeServiceController(client) : TestSubsystemFactory::createServiceController(client);
    }
};

class VodModuleRig
{
public:
    MemoryRegistry registry;
    PlatformTestStb stb;
    VodEngineFactory factory;
    SdpSimulator sim;
    SdpVodRoutes routes;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<OrvSDPVodModule> module;
    RecordingVodCallback callback;
    // Without them the engine has no current profile.
    bool withProfiles = true;

    static QDateTime now() { return QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC); }
    static uint nowSeconds() { return uint(now().toSecsSinceEpoch()); }

    // Lists the catalogue's packages as VOD, season and serial packages.
    void listPackages(int packages)
    {
        TestServiceControl *services = factory.services;
        if (!services)
            return;
        services->all.clear();
        services->active.clear();
        for (int p = 1; p <= packages; ++p)
            addPackage(p);
    }

    void addPackage(int p)
    {
        TestServiceControl *services = factory.services;
        if (!services)
            return;
        for (const char *type : {"VODPACKAGE", "CONTENTBUNDLEPACKAGE", "SERIESPACKAGE"}) {
            OrvDataStorageItem service;
            service.insert("id", p);
            service.insert("type", QString::fromLatin1(type));
            services->all[QString::fromLatin1(type)] << service;
            if (qstrcmp(type, "SERIESPACKAGE") == 0)
                services->active[QString::fromLatin1(type)] << service;
        }
    }

    // False when the simulator, the authorization or the profiles failed.
    bool start(const SdpVodRoutes::Shape &shape = SdpVodRoutes::Shape(), bool enable = true)
    {
        orv_setFastTimeMultiplyer(0);
        if (!sim.listen())
            return false;
        sim.loadSampleData();
        if (withProfiles)
            sim.loadSampleProfiles();
        routes.generate(7, shape, nowSeconds());
        routes.install(&sim);
        client.reset(new OrvSDP(&factory));
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim.address());
        settings.setCacheAddress(sim.cacheAddress());
        client->setupConnection(settings);
        client->setInsecureApiConnectionEnabled(false);
        client->setSyncRequestTimeout(10000);
        deviceType = client->deviceType();
        if (!client->connectToSDP(true))
            return false;
        QSignalSpy completed(client.get(), &OrvSDP::authorizationCompleted);
        client->authorize();
        if (!completed.wait(10000) && completed.isEmpty())
            return false;
        OrvSdpTransport::setInstance(client.get());
        if (!factory.engine)
            return false;
        factory.engine->load();
        if (withProfiles != (factory.engine->currentProfile() != nullptr))
            return false;
        orv_freezeTime(now());
        listPackages(shape.packages);
        module.reset(new OrvSDPVodModule(client.get()));
        module->setCallback(&callback);
        module->setMovieStorageSizeLimit(20000);
        if (enable)
            module->setEnabled(true);
        sim.clearRequests();
        return true;
    }

    // Runs the initial load to its end; false when it did not finish.
    bool load()
    {
        QSignalSpy finished(module.get(), &OrvSDPServiceModule::initialLoadFinished);
        module->initialLoad();
        return !finished.isEmpty() || finished.wait(30000);
    }

    int deviceType = 0;

    // Services of the requests made since the last clearRequests().
    QStringList services() const
    {
        QStringList list;
        for (const SdpSimulator::Request &request : sim.requests())
            list << request.service;
        return list;
    }

    ~VodModuleRig()
    {
        // The device type is process-wide.
        if (client)
            client->setDeviceType(deviceType);
        // The purchase module is process-wide: the next rig starts without
        // this one's rights.
        if (module) {
            module.reset();
            delete Sdp::PurchaseModule::instance();
        }
        orv_unfreezeTime();
        OrvSdpTransport::setInstance(nullptr);
        client.reset();
    }
};

#endif // VODMODULERIG_H
