#ifndef SHELLPLAYERRIG_H
#define SHELLPLAYERRIG_H

// Shared by the shell's tests over the real player: the simulator platform,
// the program's one player manager with its access, the real player facade
// down to the in-memory SDK, and the services that hand them out. A test
// class derives from it and makes the platform in initTestCase().

#include "../playback/facadeplatform.h"
#include "../playback/playbacktestrig.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayermanageraccess.h"
#include "playback/orvzuplayerfacade.h"

#include <memory>

class ShellPlayerRig
{
protected:
    class Services : public Zu::ApplicationServices
    {
    public:
        OrvPlayerManager *manager = nullptr;
        OrvZuPlayerFacade *facade = nullptr;
        OrvPlayerManager *playerManager() const override { return manager; }
        OrvZuPlayerFacade *playerFacade() const override { return facade; }
    };

    std::unique_ptr<FacadePlatform> platform;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    // The program's one player manager, as the composition root hands it
    // to every part.
    OrvPlayerManager *manager = nullptr;
    std::unique_ptr<OrvPlayerManagerAccess> managerAccess;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    Services services;

    // The simulator's line-up plays each channel from its own group.
    static QString channelUrl(int id) { return QStringLiteral("udp://239.0.0.%1:1234").arg(id); }

    // Once the platform has started: the context, owned by owner, published.
    void publishContext(QObject *owner)
    {
        context = new Zu::ApplicationContext(owner);
        setGlobalApplicationContext(context);
        timers = std::make_unique<RecordingPlaybackTimerSource>();
    }

    void withdrawContext()
    {
        setGlobalApplicationContext(nullptr);
        platform.reset();
    }

    // Before each test: the player manager, its access, the facade and the
    // services that hand them out.
    void installPlayer()
    {
        manager = OrvPlayerManager::instance();
        managerAccess = std::make_unique<OrvPlayerManagerAccess>(manager);
        Zu::PlayerManagerAccess::setInstance(managerAccess.get());
        facade = std::make_unique<OrvZuPlayerFacade>(manager, context, nullptr, timers.get());
        services.manager = manager;
        services.facade = facade.get();
        Zu::ApplicationServices::setInstance(&services);
    }

    // After each test, once the windows that use them are gone.
    void removePlayer()
    {
        Zu::ApplicationServices::setInstance(nullptr);
        facade.reset();
        Zu::PlayerManagerAccess::setInstance(nullptr);
        managerAccess.reset();
        PlaybackTestRig::resetSdkPlayer();
    }
};

#endif // SHELLPLAYERRIG_H
