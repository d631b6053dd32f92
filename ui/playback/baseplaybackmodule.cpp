#include "baseplaybackmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/orvzuappconfig.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "networkspeedwatch.h"
#include "orvplayermanager.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace {

// Playback notices stay up this long unless the user closes them.
const int BasePlaybackNoticeSeconds = 15;

QString basePlaybackTr(const char *text)
{
    return QCoreApplication::translate("Zu::BasePlaybackModule", text);
}

} // namespace

namespace Zu {

const char BasePlaybackModule::InsufficientNetworkSpeedNotificationId[] = "InsufficientNetworkSpeedNotificationId";

class BasePlaybackModulePrivate
{
public:
    int busyIndicatorId = -1;
    BasePlaybackModule::Parts parts;
    QList<QMetaObject::Connection> connections;

    bool featureEnabled(const QString &name) const { return parts.config && parts.config->featureEnabled(name); }

    void addNotice(const QString &header, const QString &text, const QString &id)
    {
        if (!parts.notifications)
            return;
        OrvNotificationPtr notice(new OrvNotification(header, text, OrvNotification::Low));
        notice->setEndTime(BasePlaybackNoticeSeconds);
        if (!id.isEmpty())
            notice->setId(id);
        parts.notifications->addNotification(notice);
    }
};

BasePlaybackModule::Parts BasePlaybackModule::partsFromContext(ApplicationContext *context,
                                                               NetworkSpeedWatch *speedWatch)
{
    Parts parts;
    parts.speedWatch = speedWatch;
    if (context) {
        parts.config = context->config();
        parts.playerManager = context->playerManager();
        parts.notifications = context->notificationEngine();
    }
    return parts;
}

BasePlaybackModule::BasePlaybackModule(const Parts &parts, QObject *parent)
    : OrvApplicationModule(parent)
    , d(std::make_unique<BasePlaybackModulePrivate>())
{
    d->parts = parts;
}

BasePlaybackModule::~BasePlaybackModule() = default;

void BasePlaybackModule::onActivate()
{
    OrvApplicationModule::onActivate();
    setBackgroundVisible(false);
    if (d->parts.playerManager && playerRequiresHourglass(d->parts.playerManager->state()))
        ::showBusyIndicator(d->busyIndicatorId);
    if (d->parts.speedWatch && d->parts.speedWatch->isNetworkSpeedInsufficient())
        notifyInsufficientNetworkSpeed();
    for (const QMetaObject::Connection &connection : std::as_const(d->connections))
        disconnect(connection);
    d->connections.clear();
    if (d->parts.playerManager)
        d->connections << connect(d->parts.playerManager, &OrvPlayerManager::stateChanged, this,
                                  &BasePlaybackModule::onPlayerStateChanged);
    if (d->parts.speedWatch) {
        d->connections << connect(d->parts.speedWatch, &NetworkSpeedWatch::bandwidthChanged, this,
                                  &BasePlaybackModule::onStreamBandwidthChanged);
        d->connections << connect(d->parts.speedWatch, &NetworkSpeedWatch::insufficientSpeedDetected, this,
                                  &BasePlaybackModule::notifyInsufficientNetworkSpeed);
    }
}

void BasePlaybackModule::onDeactivate()
{
    if (d->parts.notifications)
        d->parts.notifications->remove(QString::fromLatin1(InsufficientNetworkSpeedNotificationId));
    ::hideBusyIndicator(d->busyIndicatorId);
    setBackgroundVisible(true);
    for (const QMetaObject::Connection &connection : std::as_const(d->connections))
        disconnect(connection);
    d->connections.clear();
    OrvApplicationModule::onDeactivate();
}

void BasePlaybackModule::onPlayerStateChanged(int state)
{
    if (playerRequiresHourglass(state))
        ::showBusyIndicator(d->busyIndicatorId);
    else
        ::hideBusyIndicator(d->busyIndicatorId);
}

void BasePlaybackModule::setBusyIndicatorId(int id)
{
    d->busyIndicatorId = id;
}

int BasePlaybackModule::busyIndicatorId() const
{
    return d->busyIndicatorId;
}

bool BasePlaybackModule::playerRequiresHourglass(int state) const
{
    return state == OrvPlayerManager::NoData;
}

void BasePlaybackModule::notifyInsufficientNetworkSpeed()
{
    if (!d->featureEnabled(OrvZuAppConfig::InsufficientSpeedNotification))
        return;
    d->addNotice(basePlaybackTr("INSUFFICIENT_NETWORK_SPEED_HEADER"), basePlaybackTr("INSUFFICIENT_NETWORK_SPEED_TEXT"),
                 QString::fromLatin1(InsufficientNetworkSpeedNotificationId));
}

void BasePlaybackModule::onStreamBandwidthChanged(int oldBandwidth, int newBandwidth)
{
    if (!d->featureEnabled(OrvZuAppConfig::StreamBandwidthNotification))
        return;
    if (newBandwidth < oldBandwidth)
        notifyStreamBandwidthChanged(basePlaybackTr("STREAM_BANDWIDTH_REDUCED_HEADER"),
                                     basePlaybackTr("STREAM_BANDWIDTH_REDUCED_TEXT"));
    else if (newBandwidth > oldBandwidth)
        notifyStreamBandwidthChanged(basePlaybackTr("STREAM_BANDWIDTH_INCREASED_HEADER"),
                                     basePlaybackTr("STREAM_BANDWIDTH_INCREASED_TEXT"));
}

void BasePlaybackModule::notifyStreamBandwidthChanged(const QString &header, const QString &text)
{
    d->addNotice(header, text, QString());
}

} // namespace Zu

#include "moc_baseplaybackmodule.cpp"
#include "moc_networkspeedwatch.cpp"
