// The controller's side of the action strings: what each verb does to the
// program, over the module controller, the player facade and the
// notifications.
#include "app/applicationcontroller.h"

#include "app/actiondispatcher.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/notificationaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/playermanageraccess.h"
#include "app/orvzuuibase.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvapphelpers.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/orvsdpbtvmodule.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpservice.h"
#include "playback/orvzuplayerfacade.h"
#include "vodscreens/movieroulettemodule.h"

namespace Zu {

class ControllerActionTarget : public ActionDispatcher::Target
{
public:
    explicit ControllerActionTarget(ApplicationControllerPrivate *d) : d(d) { }

    QString activeModuleName() const override { return d->moduleController->activeModuleName(); }
    QStringList inactiveAccountModules() const override { return d->modulesRefusedWhileBlocked; }
    bool isAccountActive() const override { return ::isAccountActive(); }

    void notifyAccountBlocked() override
    {
        if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
            notices->notifyAccountBlocked();
        else
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no notifications: account-blocked notice not shown";
    }

    void activateModule(const QString &name, const QString &instructions) override
    {
        d->moduleController->activateModule(name, instructions, nullptr);
    }
    void deActivateModule(const QString &name) override { d->moduleController->deActivateModule(name); }
    void switchToModule(const QString &name) override { d->moduleController->switchTo(name, QString()); }

    void showPopupAfterTrasactionIfNeeded(const QString &sender, const QString &opened) override
    {
        d->showPopupAfterTrasactionIfNeeded(sender, opened);
    }

    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { d->notifyAboutNewEpisodes(); }

    bool openEducation() override { return d->openEducation(); }

    void resetMovieRoulette() override
    {
        if (auto *roulette = qobject_cast<MovieRouletteModule *>(d->moduleController->module(QStringLiteral("MovieRoulette"))))
            roulette->resetAndUpdate();
        else
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no movie roulette to reset";
    }

    void showInitialScreen() override { d->showInitialScreen(); }

    bool playFile(const QString &url) override
    {
        if (!facadePlayFile(url))
            return false;
        switchToFilePlayback(url);
        return true;
    }

    bool tryPlayChannel(int channelId) override { return d->q_ptr->tryPlayChannel(channelFor(channelId)); }

    bool tryPlayChannelFromTime(int channelId, unsigned time) override
    {
        return d->tryPlayChannelFromTime(channelFor(channelId), time);
    }

    bool proccessLinkToCommand(const QString &sender, const QUrl &link) override
    {
        return d->proccessLinkToCommand(sender, link);
    }

    void handleAnalyticLink(const QString &link, bool opened) override { d->handleAnalyticLink(link, opened); }

    bool facadePlayLocalFile(const QString &path) override
    {
        OrvZuPlayerFacade *player = facade();
        return player && player->playLocalFile(path);
    }

    bool facadePlayFile(const QString &url) override
    {
        OrvZuPlayerFacade *player = facade();
        return player && player->playFile(url);
    }

    void switchToFilePlayback(const QString &name) override { d->switchToFilePlayback(name); }

    bool playNPVRProgram(int recordId, int from) override
    {
        OrvZuPlayerFacade *player = facade();
        return player && player->playNPVRProgram(recordId, PlayFrom(from));
    }

    bool playProgramFromStart(const QString &programId) override
    {
        OrvZuPlayerFacade *player = facade();
        return player && player->playProgramFromStart(programId);
    }

    bool playLPVRProgram(int scheduleId, int from) override
    {
        OrvZuPlayerFacade *player = facade();
        return player && player->playLPVRProgram(scheduleId, PlayFrom(from));
    }

    void playMessage(const QString &messageId) override
    {
        if (OrvZuPlayerFacade *player = facade())
            player->playMessage(messageId);
    }

    void onNowPlaying() override { d->onNowPlaying(); }

    void onAcceptPlayChannel() override
    {
        if (PlayerManagerAccess *player = PlayerManagerAccess::instance())
            player->stopMedia();
    }

    void setBackgroundVisible(bool visible) override { d->window->setBackgroundVisible(visible); }
    void rebootSTB() override { d->q_ptr->rebootSTB(); }
    void restartApplication() override { d->q_ptr->restartApplication(); }

    void rebootDevice() override
    {
        if (OrvStb *stb = OrvStb::instance())
            stb->reboot();
    }

    QString playbackManagementServiceId(int kind) const override
    {
        OrvSDP *sdp = d->context ? d->context->sdp() : nullptr;
        auto *services = sdp ? qobject_cast<OrvSDPServiceController *>(sdp->serviceController()) : nullptr;
        if (!services)
            return QString();
        const Orv::SdpService service =
            services->playbackManagementService(OrvSDPServiceController::PlaybackServiceTime(kind));
        return service.isValid() ? QString::number(service.id()) : QString();
    }

private:
    OrvZuPlayerFacade *facade() const
    {
        OrvZuPlayerFacade *player = d->context ? d->context->playerFacade() : nullptr;
        if (!player)
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no player facade: nothing played";
        return player;
    }

    static OrvDataStorageItem channelFor(int channelId)
    {
        // An id the TV module does not know gives an empty record, which
        // the facade's access check refuses.
        OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
        return tv ? tv->channelForId(OrvId(qint64(channelId))) : OrvDataStorageItem();
    }

    ApplicationControllerPrivate *d;
};

void ApplicationControllerPrivate::initActions()
{
    Q_Q(ApplicationController);
    actionTarget = std::make_unique<ControllerActionTarget>(this);
    actions = std::make_unique<ActionDispatcher>(actionTarget.get());
    if (OrvNotificationEngine *engine = context ? context->notificationEngine() : nullptr)
        QObject::connect(engine, &OrvNotificationEngine::submited, q, &ApplicationController::onNotificationActionSubmited);
}

bool ApplicationController::onActionRequestedByModule(const QString &module, const QString &action)
{
    Q_D(ApplicationController);
    return d->actions->dispatch(module, action);
}

bool ApplicationController::requestAction(const QString &action)
{
    Q_D(ApplicationController);
    return d->actions->requestAction(action);
}

void ApplicationController::onNotificationActionSubmited(const QString &, const QString &command)
{
    Q_D(ApplicationController);
    d->actions->onNotificationActionSubmited(command);
}

} // namespace Zu
