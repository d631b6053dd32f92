#ifndef VODPLAYBACKRIG_H
#define VODPLAYBACKRIG_H

// The program's VOD playback around a VOD module rig: the real notification
// queue with the program's notices, the catalogue source over the module,
// the player manager and facade over the in-memory SDK, the preview
// controller, and the purchase and playback services, in an application
// context published for the operations whose controller is the test's
// shell. The shell plays movies through the facade as the program's
// controller does; it and the module rig outlive the playback rig.

#include "playbacktestrig.h"
#include "vodmodulerig.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/notificationscollectionaccess.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/notificationscollection.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/vodpreviewcontroller.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vodscreens/playbackservice.h"
#include "vodscreens/purchaseservice.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QCoreApplication>

#include <memory>

namespace Orv {
class MyDevicesGroup;
}

class VodPlaybackRig
{
public:
    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<Zu::NotificationsCollection> notices;
    std::unique_ptr<OrvVodModelSourceAdapter> vodSource;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    std::unique_ptr<Zu::VodPreviewController> preview;
    std::unique_ptr<Zu::Vod::Presentation::PurchaseService> purchases;
    std::unique_ptr<Zu::Vod::Presentation::PlaybackService> playback;

    VodPlaybackRig() = default;
    VodPlaybackRig(const VodPlaybackRig &) = delete;
    VodPlaybackRig &operator=(const VodPlaybackRig &) = delete;
    ~VodPlaybackRig() { stop(); }

    // The shell is not owned; devices may be null.
    void start(VodModuleRig &rig, Zu::ApplicationControllerInterface *shell, Orv::MyDevicesGroup *devices = nullptr)
    {
        engine = std::make_unique<OrvNotificationEngine>();
        OrvNotificationEngine::setInstance(engine.get());
        notices = std::make_unique<Zu::NotificationsCollection>(rig.client.get());
        Zu::NotificationsCollectionAccess::setInstance(notices.get());
        vodSource = std::make_unique<OrvVodModelSourceAdapter>(rig.module.get());
        OrvVodModelSource::setInstance(vodSource.get());
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        context = std::make_unique<Zu::ApplicationContext>();
        setGlobalApplicationContext(context.get());
        context->setAppController(shell);
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context.get(), nullptr, timers.get());
        preview = std::make_unique<Zu::VodPreviewController>(context.get(), manager.get());
        facade->setVodPreviewController(preview.get());
        purchases = std::make_unique<Zu::Vod::Presentation::PurchaseService>(
            rig.client.get(), rig.module.get(), Sdp::PurchaseModule::instance(), nullptr, rig.factory.services,
            notices.get());
        // The program's controller is the context's: none is handed in.
        playback = std::make_unique<Zu::Vod::Presentation::PlaybackService>(
            facade.get(), rig.module.get(), rig.factory.engine, devices, nullptr, purchases.get(),
            rig.module->purchaseRecords());
        purchases->setPlaybackService(playback.get());
    }

    void stop()
    {
        if (!context)
            return;
        playback.reset();
        purchases.reset();
        // Operations the services disposed of.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        preview.reset();
        facade.reset();
        context->setAppController(nullptr);
        setGlobalApplicationContext(nullptr);
        context.reset();
        manager.reset();
        timers.reset();
        OrvVodModelSource::setInstance(nullptr);
        vodSource.reset();
        Zu::NotificationsCollectionAccess::setInstance(nullptr);
        notices.reset();
        OrvNotificationEngine::setInstance(nullptr);
        engine.reset();
    }

    // Before each case: the player stopped and ready to resume, the SDK's
    // journal and the queued notifications cleared.
    void reset()
    {
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        manager->stop();
        PlaybackTestRig::sdkStopped();
        DraloSdk::TestControl::clearJournal();
        for (const OrvNotificationPtr &notification : engine->notifications())
            engine->remove(notification);
    }
};

#endif // VODPLAYBACKRIG_H
