#ifndef LIVETVPLATFORM_H
#define LIVETVPLATFORM_H

// A platform client authorized on the simulator (location 77, sub-location
// 701) with the live-TV routes, as the live-TV tests share it.

#include "infrastructure/loaders/orvsdptransport.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpbtvmoduleevent.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/sdpbackendgateway.h"
#include "infrastructure/storage/orvdatastorage.h"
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

    // How often the simulator was asked for the service.
    int requests(const char *service) const { return int(sim.requestsFor(QLatin1String(service)).size()); }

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

    // Loadable and active channel packages of the account.
    void setPackages(const QStringList &ids)
    {
        QList<OrvDataStorageItem> services;
        for (const QString &id : ids) {
            OrvDataStorageItem service(&m_services);
            service.insert("id", id);
            services << service;
        }
        factory.services->loadable.insert(QStringLiteral("CHANNELPACKAGE"), services);
        factory.services->active.insert(QStringLiteral("CHANNELPACKAGE"), services);
    }

    ~LiveTvPlatform()
    {
        OrvSdpTransport::setInstance(nullptr);
        client.reset();
    }

private:
    OrvDataStorage m_services;
};

// Runs the module's initial load to its end; false when it did not finish.
inline bool runInitialLoad(OrvSDPBTVModule &module)
{
    QSignalSpy finished(&module, &OrvSDPBTVModule::initialLoadFinished);
    module.initialLoad();
    return finished.size() == 1 || finished.wait(20000);
}

// A TV module over the platform with the profile at level 1 and the packages
// subscribed, subjects and categories off, after its initial load; null when
// that load did not finish.
inline std::unique_ptr<OrvSDPBTVModule> loadTvModule(LiveTvPlatform &platform, const QStringList &packages)
{
    platform.factory.profiles->levels = {OrvId(1)};
    platform.setPackages(packages);
    // As the program makes it: the typed client, where the platform client
    // has one, serves the programmes' descriptions.
    Sdp::BackendGateway *gateway = platform.client->gateway();
    auto tv = std::make_unique<OrvSDPBTVModule>(platform.client.get(), gateway ? gateway->client() : nullptr);
    tv->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
    tv->setEnabled(true);
    if (!runInitialLoad(*tv))
        return nullptr;
    return tv;
}

// The event types a spy on the module's changeEvent caught, in order.
inline QList<int> eventTypes(const QSignalSpy &spy)
{
    QList<int> types;
    for (const QList<QVariant> &args : spy)
        types << args.first().value<OrvSDPBTVModuleEvent>().type();
    return types;
}

#endif // LIVETVPLATFORM_H
