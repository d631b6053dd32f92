#include "playback/zutvqualitycontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/notificationaccess.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpmulticasturls.h"
#include "platform/client/orvplayeraccess.h"
#include "player/orvplayer.h"
#include "playback/orvplaybacktimersource.h"
#include "playback/orvplayermanager.h"
#include "playback/orvstreamqualitymonitor.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/playeraccesscontroller.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

namespace {
const char s_tvQualityTag[] = "QUALITY_CONTROLLER:";
const char s_badQualityNoticeId[] = "BadQualityNotification";
const char s_startTestingNoticeId[] = "StartTestingNotification";

QString tvQualityTr(const char *text)
{
    return QCoreApplication::translate("ZuTvQualityController", text);
}

OrvLogMessage tvQualityLog()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Gui);
}
} // namespace

class ZuTvQualityControllerPrivate
{
public:
    ZuTvQualityController *q = nullptr;
    QPointer<Zu::ApplicationContext> context;
    int channelToReturn = -1;
    OrvPlaybackTimer *testTimer = nullptr;
    QPointer<OrvPlayerManager> player;
    OrvStreamQualityMonitor *monitor = nullptr;
    bool noticesEnabled = false;

    bool testing() const { return testTimer->isActive(); }
    // The program makes this controller before its context exists: the
    // context is looked up when it is needed.
    Zu::ApplicationContext *contextNow() const { return context ? context.data() : appContext(); }
    Zu::ApplicationControllerInterface *shell() const
    {
        Zu::ApplicationContext *now = contextNow();
        return now ? now->appController() : nullptr;
    }
    OrvSDPBTVModule *tv() const
    {
        Zu::ApplicationContext *now = contextNow();
        return now ? now->tvModule() : nullptr;
    }
    OrvZuPlayerFacade *facade() const
    {
        Zu::ApplicationContext *now = contextNow();
        return now ? now->playerFacade() : nullptr;
    }
    static OrvNotificationEngine *engine() { return OrvNotificationEngine::instance(); }
    // A notice without an id or an action, at the queue's own priority.
    static void queuePlainNotice(const QString &header, const QString &text)
    {
        if (OrvNotificationEngine *queue = engine())
            queue->addNotification(new OrvNotification(header, text, OrvNotification::Highest));
    }

    OrvId playingChannelId() const { return OrvId(player ? player->lastChannelId().toLongLong() : -1); }
    OrvDataStorageItem channelRecord(const OrvId &id) const
    {
        OrvSDPBTVModule *module = tv();
        return module ? module->channelForId(id) : OrvDataStorageItem();
    }

    bool switchToLowQuality()
    {
        OrvSDPBTVModule *module = tv();
        OrvSdpMulticastUrls *urls = module ? module->multicastUrls() : nullptr;
        const OrvId id = playingChannelId();
        if (!urls || urls->channelQuality(id) != OrvSdpMulticastUrls::HighQuality || !module->hasLqUrl(id))
            return false;
        q->setMulticastQuality(OrvSdpMulticastUrls::LowQuality, OrvSdpMulticastUrls::AutomaticControl);
        return true;
    }

    void showBadQualityNoticeIfNeeded()
    {
        if (!monitor->badQuality())
            return;
        Zu::NotificationAccess *shown = Zu::NotificationAccess::instance();
        if (shown && shown->shownNotificationId() == QLatin1String(s_badQualityNoticeId))
            return;
        OrvNotificationEngine *queue = engine();
        if (!queue)
            return;
        // Queued behind another notice: it is shown once, not once a period.
        if (queue->contains(QLatin1String(s_badQualityNoticeId)))
            return;
        const bool dialog = !monitor->notificationConfirmed();
        auto *notice = new OrvNotification(tvQualityTr("BAD_QUALITY_HEADER"),
                                           tvQualityTr(dialog ? "BAD_QUALITY_DIALOG_TEXT" : "BAD_QUALITY_TOOLTIP_TEXT"),
                                           dialog ? OrvNotification::Highest : OrvNotification::Normal);
        notice->setId(QLatin1String(s_badQualityNoticeId));
        notice->addAction(tvQualityTr("Close"), monitor, "confirmNotification", true);
        tvQualityLog() << s_tvQualityTag << "display bad quality" << (dialog ? "dialog" : "tooltip");
        queue->addNotification(notice);
    }

    void removeNotices(const char *id)
    {
        if (OrvNotificationEngine *queue = engine())
            queue->remove(QLatin1String(id));
    }

    void finishTest()
    {
        removeNotices(s_startTestingNoticeId);
        monitor->stop();
        const OrvDataStorageItem channel = channelRecord(OrvId(channelToReturn));
        Zu::ApplicationControllerInterface *controller = shell();
        if (controller && !channel.isEmpty())
            controller->tryPlayChannel(channel);
    }

    // Verdicts 1 and 2 test; 6 tests only a channel made for the test.
    bool testAllowed(const OrvDataStorageItem &channel)
    {
        OrvZuPlayerFacade *playerFacade = facade();
        Zu::PlayerAccessController *access = playerFacade ? playerFacade->accessController() : nullptr;
        if (!access || channel.isEmpty())
            return false;
        const Orv::PlayerAccess verdict = access->checkChannelIsPermittedAndNotifyWhyNot(channel);
        if (verdict == Orv::AllowedAsSubscribed || verdict == Orv::AllowedAsPreview)
            return true;
        if (verdict == Orv::NotSubscribedNoPreview) {
            if (OrvSdpChannel(channel).isTest())
                return true;
            if (Zu::ApplicationControllerInterface *controller = shell())
                controller->offerToSubscribeChannel(QVariant(OrvSdpChannel(channel).id()));
        }
        tvQualityLog() << s_tvQualityTag << "no test on channel" << OrvSdpChannel(channel).id() << "access" << int(verdict);
        return false;
    }
};

ZuTvQualityController::ZuTvQualityController(Zu::ApplicationContext *context, QObject *parent, OrvPlayerManager *player,
                                             OrvPlaybackTimerSource *timers)
    : QObject(parent)
    , d(new ZuTvQualityControllerPrivate)
{
    if (!timers)
        timers = OrvPlaybackTimerSource::qtTimers();
    d->q = this;
    d->context = context;
    d->player = player ? player : (context ? context->playerManager() : OrvPlayerManager::instance());
    d->testTimer = timers->createTimer(this);
    d->testTimer->setObjectName(QStringLiteral("lineTest"));
    d->testTimer->setSingleShot(true);
    d->testTimer->setInterval(0);
    connect(d->testTimer, &OrvPlaybackTimer::timeout, this, &ZuTvQualityController::onTestingTimeExpired);
    d->monitor = new OrvStreamQualityMonitor(OrvPlayer::player(), this, timers);
    if (d->player)
        connect(d->player, &OrvPlayerManager::stoppedBecauseOfError, this, &ZuTvQualityController::onStoppedBecauseOfError);
    Zu::TvQualityAccess::setInstance(this);
}

ZuTvQualityController::~ZuTvQualityController()
{
    if (Zu::TvQualityAccess::instance() == this)
        Zu::TvQualityAccess::setInstance(nullptr);
}

OrvStreamQualityMonitor *ZuTvQualityController::monitor() const
{
    return d->monitor;
}

void ZuTvQualityController::setTestingDuration(int msecs)
{
    d->testTimer->setInterval(msecs);
}

void ZuTvQualityController::configureMonitor(int firstDelayMsecs, int periodMsecs, int dataErrorThreshold,
                                             int decodingErrorThreshold)
{
    d->monitor->setDelayOfFirstMeasurement(firstDelayMsecs);
    d->monitor->setMonitoringPeriod(periodMsecs);
    d->monitor->setDataErrorThreshold(dataErrorThreshold);
    d->monitor->setDecodingErrorThreshold(decodingErrorThreshold);
}

void ZuTvQualityController::updateState()
{
    if (d->testing())
        return;
    QString reason;
    OrvZuSettingsFacade *settings = d->context ? d->context->settingsFacade() : nullptr;
    if (!settings || !settings->tvQualityMonitoring()) {
        reason = QStringLiteral("disabled in settings");
    } else if (!d->player || d->player->currentMediaType() != OrvPlayerManager::TvLive) {
        reason = QStringLiteral("media is not Live TV");
    } else {
        const OrvDataStorageItem channel = d->channelRecord(d->playingChannelId());
        if (channel.valueAsInt("isQualityMonitoring") != 1)
            reason = QStringLiteral("disabled for channel ") + channel.valueAsString("bcname");
    }
    if (reason.isEmpty()) {
        tvQualityLog() << s_tvQualityTag << "Quality monitoring is enabled.";
        d->monitor->startMeasurements();
    } else {
        tvQualityLog() << s_tvQualityTag << "Quality monitoring is disabled. Reason:" << reason;
        d->monitor->stop();
    }
}

void ZuTvQualityController::onQualityUpdated(bool changed)
{
    const bool bad = d->monitor->badQuality();
    OrvSDPBTVModule *module = d->tv();
    OrvSdpMulticastUrls *urls = module ? module->multicastUrls() : nullptr;
    const bool automatic = urls && urls->isAutomaticQualityControl(d->playingChannelId());
    if (bad && automatic && d->switchToLowQuality())
        return;
    if (bad) {
        if (changed)
            tvQualityLog() << s_tvQualityTag << "TV quality changed ( bad ="
                           << "true"
                           << ")";
        d->showBadQualityNoticeIfNeeded();
    } else if (changed) {
        tvQualityLog() << s_tvQualityTag << "TV quality changed ( bad ="
                       << "false"
                       << ")";
        d->removeNotices(s_badQualityNoticeId);
    }
}

void ZuTvQualityController::setNotificationEnabled(bool enabled)
{
    if (enabled == d->noticesEnabled)
        return;
    d->noticesEnabled = enabled;
    if (enabled) {
        d->showBadQualityNoticeIfNeeded();
        connect(d->monitor, &OrvStreamQualityMonitor::qualityUpdated, this, &ZuTvQualityController::onQualityUpdated);
    } else {
        d->removeNotices(s_badQualityNoticeId);
        disconnect(d->monitor, &OrvStreamQualityMonitor::qualityUpdated, this, &ZuTvQualityController::onQualityUpdated);
    }
}

bool ZuTvQualityController::setMulticastQuality(int quality, int control)
{
    OrvZuPlayerFacade *playerFacade = d->facade();
    const OrvDataStorageItem channel = d->channelRecord(d->playingChannelId());
    if (!playerFacade || channel.isEmpty())
        return false;
    const Orv::PlayerAccess verdict = playerFacade->switchChannelQuality(channel, quality, control);
    if (verdict == Orv::NotSubscribedNoPreview) {
        if (Zu::ApplicationControllerInterface *controller = d->shell())
            controller->offerToSubscribeChannel(QVariant(OrvSdpChannel(channel).id()));
    }
    return verdict == Orv::AllowedAsSubscribed || verdict == Orv::AllowedAsPreview;
}

void ZuTvQualityController::onStoppedBecauseOfError()
{
    tvQualityLog() << s_tvQualityTag << "onStoppedBecauseOfError(): entered";
    if (!d->player || !d->player->isTvLive())
        return;
    if (d->switchToLowQuality())
        return;
    OrvZuPlayerFacade *playerFacade = d->facade();
    if (playerFacade && playerFacade->switchToChannelBackupUrlIfAvailable()) {
        tvQualityLog() << s_tvQualityTag << "switchToChannelBackupUrlIfAvailable(): true";
        return;
    }
    if (!d->testing())
        return;
    abortTestingIfInProgress();
    if (Zu::ApplicationControllerInterface *controller = d->shell())
        controller->switchToPreviousModule();
    ZuTvQualityControllerPrivate::queuePlainNotice(tvQualityTr("TEST_ERROR"), tvQualityTr("NO_MULTICAST_STREAM"));
}

void ZuTvQualityController::startTesting(int channelId)
{
    if (d->testing()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_tvQualityTag << "a test runs already; ignored";
        return;
    }
    const OrvDataStorageItem channel = d->channelRecord(OrvId(channelId));
    if (!d->testAllowed(channel))
        return;
    d->testTimer->start();
    d->channelToReturn = d->player ? d->player->lastChannelId().toInt() : -1;
    Zu::ApplicationControllerInterface *controller = d->shell();
    if (controller)
        controller->switchToModule(QStringLiteral("TvQuality"));
    if (OrvZuPlayerFacade *playerFacade = d->facade())
        playerFacade->playChannel(channel);
    d->monitor->startMeasurements();
    if (OrvNotificationEngine *queue = ZuTvQualityControllerPrivate::engine()) {
        auto *notice = new OrvNotification(tvQualityTr("START_TEST_HEADER_%1_SEC").arg(d->testTimer->interval() / 1000),
                                           tvQualityTr("START_TEST_TEXT"), OrvNotification::Normal);
        notice->setId(QLatin1String(s_startTestingNoticeId));
        queue->addNotification(notice);
    }
}

void ZuTvQualityController::onTestingTimeExpired()
{
    const bool bad = d->monitor->badQuality();
    if (Zu::ApplicationControllerInterface *controller = d->shell())
        controller->switchToPreviousModule();
    d->finishTest();
    ZuTvQualityControllerPrivate::queuePlainNotice(tvQualityTr("RESULT_TEST_HEADER"),
                                                   tvQualityTr(bad ? "RESULT_TEST_BAD" : "RESULT_TEST_GOOD"));
}

bool ZuTvQualityController::abortTestingIfInProgress()
{
    if (!d->testing())
        return false;
    d->testTimer->stop();
    d->finishTest();
    return true;
}

#include "moc_zutvqualitycontroller.cpp"
