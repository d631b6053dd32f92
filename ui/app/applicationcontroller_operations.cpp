// Playback stops and resumes, texts and neighbours' notices of the
// controller.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/notificationaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/playerfacadeaccess.h"
#include "app/core/playermanageraccess.h"
#include "app/core/socialnetworkaccess.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "toolkit/orvanimationlock.h"
#include "toolkit/orvuishell.h"

namespace {

// Networks of the social-network module.
const int TwitterNetwork = 1;
const int FacebookNetwork = 2;
const int VkNetwork = 4;
} // namespace

namespace Zu {

void ApplicationControllerPrivate::initOperations()
{
    Q_Q(ApplicationController);
    QObject::connect(OrvAnimationLock::instance(), &OrvAnimationLock::locked, q, &ApplicationController::onAnimationLocked);
    retranslateUI();
}

void ApplicationControllerPrivate::retranslateUI()
{
    SocialNetworkAccess *networks = SocialNetworkAccess::instance();
    if (!networks) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no social-network module: feedback suffixes not set";
        return;
    }
    networks->setFeedbackTextSuffix(TwitterNetwork, ApplicationController::tr("TWITTER_FEEDBACK_SUFFIX"));
    const QString suffix = ApplicationController::tr("VK_FB_FEEDBACK_SUFFIX");
    networks->setFeedbackTextSuffix(VkNetwork, suffix);
    networks->setFeedbackTextSuffix(FacebookNetwork, suffix);
}

void ApplicationControllerPrivate::setAppRunState(AppRunState state)
{
    runState = state;
    OrvLogMessage(OrvLog::Info, OrvLog::Core)
        << s_tag << "Application run state set to:" << ApplicationController::nameForState(state);
}

void ApplicationControllerPrivate::resumeChannel(const OrvDataStorageItem &channel)
{
    PlayerFacadeAccess *facade = PlayerFacadeAccess::instance();
    if (!facade) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no player facade: channel not resumed";
        return;
    }
    handleResultOfPlayChannel(facade->resumeChannelOrPlayFromSavedPosition(channel), channel);
}

bool ApplicationControllerPrivate::handleResultOfPlayChannel(Orv::PlayerAccess access, const OrvDataStorageItem &channel)
{
    switch (access) {
    case Orv::AllowedAsSubscribed: setAppRunState(TvPlayback); return true;
    case Orv::AllowedAsPreview:
        setAppRunState(TvPlayback);
        if (PlayerFacadeAccess *facade = PlayerFacadeAccess::instance())
            facade->playLive(false);
        return true;
    case Orv::NotSubscribedNoPreview:
        q_func()->offerToSubscribeChannel(QVariant(channel.valueAsInt("bcid")));
        return false;
    default: return false;
    }
}

void ApplicationControllerPrivate::leaveStandByAndResumeLastChannel(OrvStb::PowerStateChangeReason reason)
{
    Q_Q(ApplicationController);
    leaveStandBy(reason);
    q->resumeLastChannel();
}

void ApplicationControllerPrivate::notifyAboutNewEpisodes()
{
    if (NotificationAccess *notifications = NotificationAccess::instance())
        notifications->notifyAboutNewEpisodesInWatchedSerialsIfNeeded();
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no notifications: new episodes not told";
}

void ApplicationController::stopVideoPlayback()
{
    Q_D(ApplicationController);
    if (PlayerManagerAccess *player = PlayerManagerAccess::instance())
        player->stopMedia();
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no player manager: nothing to stop";
    d->moduleController->closeIfActive(QStringLiteral("VideoPlayback"));
}

void ApplicationController::resumeChannel(const OrvDataStorageItem &channel)
{
    Q_D(ApplicationController);
    d->resumeChannel(channel);
}

void ApplicationController::resumeLastChannel()
{
    Q_D(ApplicationController);
    PlayerManagerAccess *player = PlayerManagerAccess::instance();
    OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    if (!player || !tv) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << s_tag << (player ? "no TV module" : "no player manager") << ": last channel not resumed";
        return;
    }
    // An id the TV module does not know gives an empty record, which the
    // facade refuses.
    d->resumeChannel(tv->channelForId(OrvId(qint64(player->lastChannelId()))));
}

void ApplicationController::onAnimationLocked()
{
    if (OrvUiShell *shell = OrvUiShell::instance())
        shell->showKeyHintToolTip({}, false);
}

} // namespace Zu
