#include "playback/channelpreviewcontroller.h"

#include "account/sdppreferences.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/sdptvchannelpreviewtimer.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "playback/orvplayermanager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

namespace {

const QString ChannelPreviewNoticeId = QStringLiteral("CHANNEL_PREVIEW_NOTIFICATION_ID");
const char *const ChannelPreviewTag = "CHANNEL_PREVIEW:";

QString channelPreviewTr(const char *text)
{
    return QCoreApplication::translate("Zu::ChannelPreviewController", text);
}

unsigned channelPreviewNow()
{
    return unsigned(orv_currentDateTime().toSecsSinceEpoch());
}

} // namespace

namespace Zu {

class ChannelPreviewControllerPrivate
{
public:
    QPointer<ApplicationContext> context;
    QPointer<OrvSDPBTVModule> tv;
    QPointer<OrvPlayerManager> player;
    QPointer<OrvSdpServiceControl> services;
    Sdp::Preferences *preferences = nullptr;
    Sdp::Tv::ChannelPreviewTimer timer;

    ApplicationControllerInterface *controller() const
    {
        ApplicationContext *now = context ? context.data() : appContext();
        return now ? now->appController() : nullptr;
    }
    OrvSdpChannel lastChannel() const
    {
        if (!tv || !player)
            return OrvSdpChannel();
        return tv->channel(player->lastChannelId().toInt());
    }
    // Without preferences the window counts as expired.
    bool windowExpired() const
    {
        if (!preferences)
            return true;
        return channelPreviewNow() > preferences->channelPreviewStartTime() + unsigned(timer.defaultResetInterval());
    }
    void stopTimer()
    {
        if (!timer.isActive())
            return;
        timer.stop();
        if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
            engine->remove(ChannelPreviewNoticeId);
    }
    void updatePreviewStartTime()
    {
        if (preferences && windowExpired())
            preferences->saveChannelPeviewStartTime(channelPreviewNow());
    }
    void queueNotice(int channelId, int remainingSeconds)
    {
        OrvNotificationEngine *engine = OrvNotificationEngine::instance();
        if (!engine)
            return;
        auto *notice = new OrvNotification(channelPreviewTr("STOP_HEADER"), channelPreviewTr("STOP_TEXT"),
                                           OrvNotification::Priority(3));
        notice->setId(ChannelPreviewNoticeId);
        notice->setStartTime(10);
        notice->setEndTime(remainingSeconds);
        notice->setRepeatPeriod(15);
        auto *shell = dynamic_cast<QObject *>(controller());
        if (shell)
            notice->addActionWithData(channelPreviewTr("SELECT_PACKAGE"), shell, "offerToSubscribeChannel",
                                      QVariant(channelId), true);
        notice->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), !shell);
        engine->addNotification(notice);
    }
};

ChannelPreviewController::ChannelPreviewController(ApplicationContext *context, QObject *parent, OrvPlayerManager *player)
    : QObject(parent), d(new ChannelPreviewControllerPrivate)
{
    d->context = context;
    d->tv = context ? context->tvModule() : OrvSDPBTVModule::instance();
    d->player = player ? player : (context ? context->playerManager() : nullptr);
    OrvSDP *sdp = context ? context->sdp() : OrvSDP::instance();
    d->services = sdp ? sdp->serviceController() : nullptr;
    connectToOutside();
    connect(&d->timer, &Sdp::Tv::ChannelPreviewTimer::finished, this, &ChannelPreviewController::onTimerFinished);
    ChannelPreviewAccess::setInstance(this);
}

ChannelPreviewController::~ChannelPreviewController()
{
    if (ChannelPreviewAccess::instance() == this)
        ChannelPreviewAccess::setInstance(nullptr);
}

void ChannelPreviewController::connectToOutside()
{
    if (d->player) {
        connect(d->player, &OrvPlayerManager::stateChanged, this, &ChannelPreviewController::onPlayerStateChanged,
                Qt::UniqueConnection);
        connect(d->player, &OrvPlayerManager::firstPlayingReceived, this, &ChannelPreviewController::onFirstPlayingReceived,
                Qt::UniqueConnection);
    }
    if (d->services) {
        connect(d->services, &OrvSdpServiceControl::servicesChanged, this, &ChannelPreviewController::onServicesChanged,
                Qt::UniqueConnection);
        connect(d->services, &OrvSdpServiceControl::changeEvent, this, &ChannelPreviewController::onServiceControllerEvent,
                Qt::UniqueConnection);
    }
}

bool ChannelPreviewController::isEnabled() const
{
    return d->timer.isEnabled();
}

void ChannelPreviewController::setEnabled(bool enabled)
{
    d->timer.setEnabled(enabled);
    if (enabled) {
        connectToOutside();
        return;
    }
    if (d->player)
        disconnect(d->player, nullptr, this, nullptr);
    if (d->services)
        disconnect(d->services, nullptr, this, nullptr);
}

void ChannelPreviewController::setPreferences(Sdp::Preferences *preferences)
{
    d->preferences = preferences;
}

Sdp::Tv::ChannelPreviewTimer *ChannelPreviewController::timer() const
{
    return &d->timer;
}

void ChannelPreviewController::countPenaltyForRebootTimeIfNeed()
{
    if (d->windowExpired())
        return;
    d->timer.setPenaltyForRebootTime(channelPreviewNow() + unsigned(d->timer.defaultResetInterval()));
}

void ChannelPreviewController::onTimerFinished(int channelId)
{
    if (d->player)
        d->player->stopMedia();
    const OrvSdpChannel channel = d->tv ? d->tv->channel(channelId) : OrvSdpChannel();
    ApplicationControllerInterface *shell = d->controller();
    if (!shell) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << ChannelPreviewTag << "no application controller: no offer for" << channelId;
        return;
    }
    shell->offerToSubscribeChannel(QVariant(channelId), channelPreviewTr("FINISH_TEXT_%1").arg(channel.name()),
                                   QStringLiteral("sourceType=Channel&sourceId=%1&location=ChannelPreview").arg(channelId));
}

void ChannelPreviewController::onFirstPlayingReceived()
{
    d->stopTimer();
    if (!d->player || !d->tv || !d->player->isTvLive())
        return;
    const OrvSdpChannel channel = d->lastChannel();
    if (!channel.isValid() || channel.isTest())
        return;
    if (d->tv->isChannelSubscribed(channel.item()) || !d->timer.isPreviewAvailable(channel))
        return;
    const int remaining = d->timer.start(channel);
    d->updatePreviewStartTime();
    d->queueNotice(channel.id(), remaining);
}

void ChannelPreviewController::onPlayerStateChanged(int state)
{
    if (state == OrvPlayerManager::Stopped || state == OrvPlayerManager::Inactive)
        d->stopTimer();
}

void ChannelPreviewController::onServicesChanged()
{
    const OrvSdpChannel channel = d->lastChannel();
    if (!channel.isValid() || !d->tv->isChannelSubscribed(channel.item()))
        return;
    if (d->player->isStopped()) {
        if (ApplicationControllerInterface *shell = d->controller())
            shell->resumeChannel(channel.item());
        return;
    }
    d->stopTimer();
}

void ChannelPreviewController::onServiceControllerEvent(const OrvSDPServiceControllerEvent &event)
{
    if (event.type() == OrvSDPServiceControllerEvent::SubscriptionSucceeded)
        onServicesChanged();
}

} // namespace Zu

#include "moc_channelpreviewcontroller.cpp"
