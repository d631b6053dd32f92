// The controller's reactions to the running program: the wait mode on the
// application tick, the screen saver's end, the player's media and state
// changes, and memory alarms.
#include "app/applicationcontroller.h"

#include "account/orvuserprofile.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationaccess.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/playermanageraccess.h"
#include "app/core/tvqualityaccess.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvsystemstatistic.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/orvlocalchannelstatistics.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpprofilesource.h"
#include "playback/orvplayermanager.h"
#include "playback/vodpreviewcontroller.h"
#include "statistics/orvstatisticscollector.h"
#include "tvscreens/orvzutvwindowmodule.h"

#include <QtCore/QDataStream>
#include <QtWidgets/QApplication>

namespace {

const QString s_waitModeNotificationId = QStringLiteral("waitModeNotification");
// The warning comes this long before the screen saver.
const qint64 s_waitModeWarningSeconds = 300;
const int s_memoryAlarmLevels[] = {50, 60, 70, 80, 85, 90, 95};

const int RunStateKeyBack = 0x0101000C;
const int RunStateKeyOk = 0x01000004;
const int RunStateStereoMode = 1;

// Stop reasons of the player manager: the media ended, the user stopped it.
const int RunStateStopEnded = 1;
const int RunStateStopByUser = 2;

Zu::VodPreviewController *runStateVodPreview()
{
    const Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    return services ? services->vodPreviewController() : nullptr;
}

} // namespace

namespace Zu {

void ApplicationControllerPrivate::initRunState()
{
    Q_Q(ApplicationController);
    if (orvApp)
        QObject::connect(orvApp, &OrvApplication::timeTick, q, &ApplicationController::onApplicationTimerTick);
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        QObject::connect(application, &QApplication::focusChanged, q, &ApplicationController::onfocusChanged);
    if (callbackPlayer)
        QObject::connect(callbackPlayer.data(), &OrvPlayerManager::stateChanged, q,
                         &ApplicationController::onPlayerChangeState);
    OrvSystemStatistic *statistic = OrvSystemStatistic::instance();
    if (!statistic) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no system statistics: no memory alarms";
        return;
    }
    for (int level : s_memoryAlarmLevels)
        statistic->addNotifyLevel(OrvSystemStatistic::Memory, level);
    QObject::connect(statistic, &OrvSystemStatistic::memoryNotification, q,
                     &ApplicationController::onSystemStatisticsMemReport);
}

qint64 ApplicationControllerPrivate::secondsSinceUserActivity() const
{
    qint64 seconds = userActivityAge ? userActivityAge() : (orvApp ? orvApp->elapsedFromLastUserActivity() : 0);
    // Leaving standby without a key (an emergency message, the schedule)
    // starts the count again, or the next tick would send the box back.
    // A clock set backwards gives a negative age: the key count stands.
    const qint64 sinceWakeUp = lastWakeUp.secsTo(orv_currentDateTime());
    if (sinceWakeUp >= 0)
        seconds = qMin(seconds, sinceWakeUp);
    return seconds;
}

void ApplicationControllerPrivate::showWaitModeWarning()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no notification engine: wait-mode warning not shown";
        return;
    }
    auto *warning = new OrvNotification(QString(), ApplicationController::tr("SCREENSAVER_5MIN_WARNING"),
                                        OrvNotification::Highest);
    warning->setEndTime(int(s_waitModeWarningSeconds));
    warning->setAllowButtonIfNoActions(false);
    warning->setId(s_waitModeNotificationId);
    engine->addNotification(warning);
}

void ApplicationControllerPrivate::setScreenSaverKeyHints(bool exitOnly)
{
    Q_Q(ApplicationController);
    OrvApplicationModule *screenSaver = moduleController->module(QStringLiteral("ScreenSaver"));
    if (!screenSaver)
        return;
    // The screen saver's exit resumes what played; connected once.
    QObject::connect(screenSaver, &OrvApplicationModule::exit, q, &ApplicationController::onScreensaverExit,
                     Qt::UniqueConnection);
    screenSaver->clearToolTip();
    if (exitOnly) {
        screenSaver->addToolTipItem(RunStateKeyBack, ApplicationController::tr("SCREENSAVER_EXIT_TEXT"));
        return;
    }
    screenSaver->addToolTipItem(RunStateKeyBack, ApplicationController::tr("TOOLTIP_BACK"));
    screenSaver->addToolTipItem(RunStateKeyOk, ApplicationController::tr("TOOLTIP_OK"));
}

void ApplicationControllerPrivate::showWaitModeScreenSaver()
{
    if (NotificationAccess *notifications = NotificationAccess::instance())
        notifications->removeNotification(s_waitModeNotificationId);
    setScreenSaverKeyHints(true);
    showScreenSaver();
}

void ApplicationController::onApplicationTimerTick()
{
    Q_D(ApplicationController);
    if (d->appState == Standby || !d->waitModeEnabled)
        return;
    OrvSDP *sdp = d->context ? d->context->sdp() : nullptr;
    if (!sdp || sdp->account().isB2B())
        return;
    OrvSdpProfileSource *profiles = sdp->profiles();
    const auto *profile = dynamic_cast<const OrvUserProfile *>(profiles ? profiles->currentProfile() : nullptr);
    if (!profile || !profile->waitModeEnabled())
        return;

    // Signed: a time-out below the warning's lead must not wrap.
    const qint64 idle = d->secondsSinceUserActivity();
    const qint64 timeOut = d->waitModeTimeOut;
    const qint64 standbyAfter = timeOut + qint64(d->waitModeStandbyTimeOut);
    OrvStb *stb = OrvStb::instance();
    if (idle > standbyAfter) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core)
            << "switching to standby mode time has come\n"
            << "secondsFromLastUserActivity" << idle << "waitModeTimeOut + standbyInterval " << standbyAfter;
        if (stb)
            stb->notifyOnCustomScreensaver(OrvStb::ReasonInactivity, false);
        d->enterStandBy(OrvStb::ReasonInactivity);
        return;
    }
    const bool screenSaverActive = stb && stb->isScreensaverActive();
    if (screenSaverActive)
        return;
    if (idle > timeOut) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "wait mode screensaver will be displayed in UI\n"
                                                   << "secondsFromLastUserActivity" << idle << "waitModeTimeOut" << timeOut;
        if (stb)
            stb->notifyOnCustomScreensaver(OrvStb::ReasonInactivity, true);
        d->showWaitModeScreenSaver();
        return;
    }
    const qint64 warnAfter = qMax<qint64>(0, timeOut - s_waitModeWarningSeconds);
    if (idle <= warnAfter)
        return;
    const bool shown = visibleNotificationId() == s_waitModeNotificationId;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "wait mode notification time has come, is already displayed:" << shown
                                               << "secondsFromLastUserActivity" << idle
                                               << "waitModeTimeOut - warningInterval" << warnAfter;
    if (!shown)
        d->showWaitModeWarning();
}

void ApplicationController::onScreensaverExit()
{
    Q_D(ApplicationController);
    // The device's custom screen saver ends with the module, so the next
    // idle time warns and shows it again.
    if (OrvStb *stb = OrvStb::instance())
        stb->notifyOnCustomScreensaver(OrvStb::ReasonUser, false);
    const QString active = d->moduleController->activeModuleName();
    if (active == QLatin1String("TV") || active == QLatin1String("VideoPlayback")) {
        const PlayerManagerAccess *player = PlayerManagerAccess::instance();
        if (player && player->isVodOrTrailer())
            resumeLastVod();
        else
            resumeLastChannel();
    }
    d->setScreenSaverKeyHints(false);
}

void ApplicationControllerPrivate::onCurrentMediaTypeChanged()
{
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    const int type = player ? player->currentMediaType() : 0;
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Type of playing media changed to" << type;
    if (!player || !player->isVodOrTrailer())
        askUserToChangeStereoMode(RunStateStereoMode);
    if (OrvLocalChannelStatistics *statistics = OrvLocalChannelStatistics::instance()) {
        if (player && player->isTvLive())
            statistics->logChannelSwitch(OrvId(qint64(player->lastChannelId())));
        else
            statistics->logStopChannel();
    }
    if (type != OrvPlayerManager::VodMovie) {
        if (VodPreviewController *preview = runStateVodPreview())
            preview->cancelPreview();
    }
    if (TvQualityAccess *quality = TvQualityAccess::instance())
        quality->updateState();
    // A zap inside the TV screen: its lists, popup and progress follow the
    // new channel. The screen's own state counts, not the stack: the return
    // from a film plays the channel while the screen is being activated.
    if (OrvZuTvWindowModule *window = tvWindowModule()) {
        if (window->state() == OrvApplicationModule::Active)
            window->onMediaSourceChanged();
    }
}

void ApplicationController::setPlayLastChannelAfterStop(bool play)
{
    Q_D(ApplicationController);
    d->playLastChannelAfterStop = play;
}

void ApplicationController::onPlayerChangeState(int state)
{
    Q_D(ApplicationController);
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << state << d->appState
                                               << (player ? player->currentMediaType() : 0);
    VodPreviewController *preview = runStateVodPreview();
    switch (state) {
    case OrvPlayerManager::Paused:
        if (preview)
            preview->pausePreviewIfActive();
        return;
    case OrvPlayerManager::Playing:
        if (preview)
            preview->resumePreviewIfPaused();
        return;
    case OrvPlayerManager::Stopped:
    case OrvPlayerManager::Inactive: break;
    default: return;
    }
    if (preview)
        preview->cancelPreviewIfActive();
    const bool playLastChannel = d->playLastChannelAfterStop;
    d->playLastChannelAfterStop = true;
    if (d->appState != Standby)
        d->afterPlaybackStopped(playLastChannel);
    ApplicationControllerPrivate::askUserToChangeStereoMode(RunStateStereoMode);
}

void ApplicationControllerPrivate::afterPlaybackStopped(bool playLastChannel)
{
    Q_Q(ApplicationController);
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    if (!player) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no player manager: nothing follows the stop";
        return;
    }
    const int reason = player->lastStopReason();
    switch (player->currentMediaType()) {
    case OrvPlayerManager::Karaoke:
        // The next song, or back to the last channel when none plays.
        if (reason == RunStateStopEnded)
            q->playNextKaraoke(player->currentItemId());
        else
            q->tryPlayLastChannelAfterVod();
        return;
    case OrvPlayerManager::VodMovie:
        notifyVodPlaybackStopped(player->currentItemId());
        if (reason == RunStateStopEnded && playNextVod())
            return;
        if (reason == RunStateStopByUser)
            return;
        if (playLastChannel)
            q->switchToTvFromVideoPlayback();
        return;
    case OrvPlayerManager::MediaFile:
        notifyMediaUrlPlaybackStopped(player->currentUrl());
        if (playLastChannel)
            q->tryPlayLastChannelAfterVod();
        return;
    case OrvPlayerManager::TvFileLoop:
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "hotel channel couldn't start or somewhy stopped";
        return;
    default:
        if (!player->isBtvOrPauseLive())
            q->tryPlayLastChannelAfterVod();
        return;
    }
}

void ApplicationController::onSystemStatisticsMemReport(int percent)
{
    OrvStatisticsCollector::StbIncidentData incident;
    incident.code = OrvStatisticsCollector::Incident_MemoryUsage;
    incident.time = orv_currentDateTime();
    QDataStream stream(&incident.data, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << qint32(percent);
    if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
        collector->logStbIncident(incident);
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Q_FUNC_INFO << percent;
}

} // namespace Zu
