#ifndef PLAYERRIG_H
#define PLAYERRIG_H

// Shared by the tests of the screens that play (radio, karaoke): the
// simulator platform, the real player facade and manager down to the
// in-memory SDK, and a recording controller standing in for the shell that
// opens "VideoPlayback". Installs the context and the services while it
// lives.

#include "../playback/facadeplatform.h"
#include "../playback/playbacktestrig.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/datamodules.h"
#include "core/orvconfig.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"

#include <QtCore/QBuffer>

#include <memory>

class PlayerRig
{
public:
    // The screens the shell was asked to open, with their instructions.
    class Controller : public QObject, public Zu::ApplicationControllerInterface
    {
    public:
        QList<QPair<QString, QString>> switches;
        // Hands out the data modules a test installs (the player looks there).
        Zu::DataModules modules;

        QWidget *view() const override { return nullptr; }
        Zu::DataModules *dataModules() override { return &modules; }
        bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
        void switchToModule(const QString &name, const QString &instructions) override
        {
            switches << qMakePair(name, instructions);
        }
    };

    class Services : public Zu::ApplicationServices
    {
    public:
        OrvZuPlayerFacade *facade = nullptr;
        OrvPlayerManager *manager = nullptr;
        Orv::SdpKaraokeModule *karaoke = nullptr;
        OrvZuPlayerFacade *playerFacade() const override { return facade; }
        OrvPlayerManager *playerManager() const override { return manager; }
        Orv::SdpKaraokeModule *karaokeModule() const override { return karaoke; }
    };

    FacadePlatform platform;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<Controller> shell;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    Services services;

    ~PlayerRig()
    {
        stopPlayer();
    }

    // The platform only: routes may be added before the player starts.
    bool startPlatform()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        PlaybackTestRig::resetSdkPlayer();
        return platform.start();
    }

    void startPlayer()
    {
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        shell = std::make_unique<Controller>();
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(shell.get());
        setGlobalApplicationContext(context.get());
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context.get(), nullptr, timers.get());
        services.facade = facade.get();
        services.manager = manager.get();
        Zu::ApplicationServices::setInstance(&services);
    }

    // Takes the player and the installs down; the platform stays.
    void stopPlayer()
    {
        if (Zu::ApplicationServices::instance() == &services)
            Zu::ApplicationServices::setInstance(nullptr);
        if (context)
            setGlobalApplicationContext(nullptr);
        facade.reset();
        context.reset();
        shell.reset();
        manager.reset();
    }

    // Before each test: nothing asked, nothing plays, the account may play.
    void reset()
    {
        shell->switches.clear();
        platform.setAccountActive(true);
        platform.profile()->setFeature(OrvUserProfile::Playback, true);
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        facade->setPlayingId(-1);
        DraloSdk::TestControl::clearJournal();
    }

    static QString lastSdkUrl()
    {
        const QList<DraloSdk::Player::PlayArgs> plays = DraloSdk::TestControl::plays();
        return plays.isEmpty() ? QString() : plays.last().url.toString();
    }
};

#endif // PLAYERRIG_H
