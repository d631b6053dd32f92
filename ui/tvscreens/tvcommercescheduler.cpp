#include "tvscreens/tvcommercescheduler.h"

#include "app/core/applicationcontext.h"
#include "app/core/notificationaccess.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvconfig.h"
#include "core/orvid.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/orvsdpbtvmodule.h"
#include "network/orvnetworkaccessmanager.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "services/tvcommerce/getshoptvmanager.h"
#include "services/tvcommerce/micrositebannerwidget.h"
#include "services/tvcommerce/micrositewidget.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include <cmath>
#include <limits>

namespace {

const char s_tvCommerceTag[] = "GetShopTV:";
const char s_serverSection[] = "Server";
const char s_errorNotificationId[] = "GetShopNotification";

const int s_defaultMinDelay = 15;
const int s_defaultMaxDelay = 35;
const int s_defaultRestartInterval = 3600;
// The longest wait a timer takes, in milliseconds.
const qint64 s_maxTimerMs = std::numeric_limits<int>::max();
// Service times beyond this many seconds from the epoch (some 31 million
// years) are clamped before they are turned into milliseconds.
const qint64 s_maxServiceSeconds = Q_INT64_C(1000000000000000);

enum ControllerState : int { TvState = 0, BannerState = 9, MicrositeState = 10 };
enum PlayerState : int { PlayingState = 2, FirstPausedState = 3, LastPausedState = 5 };

OrvLogMessage tvCommerceLog(int level = OrvLog::Debug)
{
    return OrvLogMessage(level, OrvLog::Tv) << s_tvCommerceTag;
}

qint64 clampedSeconds(qint64 seconds)
{
    return qBound(-s_maxServiceSeconds, seconds, s_maxServiceSeconds);
}

// Milliseconds from now until the service time; negative when it passed.
qint64 msecsUntil(qint64 seconds)
{
    return clampedSeconds(seconds) * 1000 - orv_currentDateTime().toMSecsSinceEpoch();
}

QString isoTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(clampedSeconds(seconds), Qt::UTC).toString(Qt::ISODate);
}

// A number of seconds from the configuration; fallback when the value is
// missing or no whole number.
int configuredSeconds(const char *key, int fallback, bool *valid = nullptr)
{
    bool ok = false;
    const int value = OrvConfig::instance()
                          ->value(QLatin1String(s_serverSection), QLatin1String(key), fallback)
                          .toString()
                          .trimmed()
                          .toInt(&ok);
    if (valid)
        *valid = ok;
    return ok ? value : fallback;
}

QString configuredText(const char *key)
{
    return OrvConfig::instance()->value(QLatin1String(s_serverSection), QLatin1String(key)).toString();
}

// The phone for the log: every digit but the last two masked.
QString maskedPhone(const QString &phone)
{
    int digits = 0;
    for (const QChar c : phone)
        digits += c.isDigit() ? 1 : 0;
    QString masked = phone;
    int seen = 0;
    for (QChar &c : masked) {
        if (c.isDigit() && ++seen <= digits - 2)
            c = QLatin1Char('*');
    }
    return masked;
}

// The channel's address as the service may see it: without the user info,
// query and fragment, which carry access tokens.
QString publicChannelAddress(const QString &address)
{
    if (address.isEmpty())
        return QString();
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty()) {
        tvCommerceLog(OrvLog::Warning) << "channel address is no URL; none is sent";
        return QString();
    }
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

// Milliseconds a banner stays on screen; 0 until it is closed otherwise.
qint64 bannerDurationMs(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 1e-12)
        return 0;
    const double msecs = seconds * 1000.0;
    return msecs >= double(s_maxTimerMs) ? s_maxTimerMs : qint64(msecs);
}

} // namespace

namespace Zu {

class TvCommerceSchedulerPrivate
{
public:
    TvCommerceSchedulerPrivate(TvCommerceScheduler *q, TvCommerceHost *host, ApplicationContext *context)
        : q(q), host(host), context(context)
    {
    }

    bool isEnabled() const;
    void startGetShopPlaylistLoadingTimer(const QString &channelId, int delaySeconds);
    int scheduleNextEvent();
    void startNextBannerDisplayTimer();
    void queueBanner(const gstv::Banner &banner);
    void showBanner(const gstv::Banner &banner);
    void stopTimers();
    void clearData();
    void connectAll();
    void disconnectAll();
    void failWithMessage(const QString &error);

    QString bannerEventId() const { return host->micrositeBanner().eventId; }
    MicrositeWidget *micrositeWidget() const { return host->micrositeWidget(); }
    qint64 bcid() const { return host->currentBcid(); }
    QString location() const;
    QString channelAddress() const;
    QRandomGenerator *random() const { return generator ? generator : QRandomGenerator::global(); }

    TvCommerceScheduler *q;
    TvCommerceHost *host;
    ApplicationContext *context;
    gstv::GetShopTvManager *client = nullptr; // Qt child
    QRandomGenerator *generator = nullptr;

    bool restartPending = false;
    QVector<gstv::Event> playlist;
    // Latest first; equal times in the order loaded.
    std::list<gstv::Banner> bannerQueue;
    QTimer *timers[5] = {};
    QString currentEventId;
    gstv::MaskedClientInfo savedPhones;
    bool deviceInfoSent = false;
    QList<QMetaObject::Connection> connections;
};

bool TvCommerceSchedulerPrivate::isEnabled() const
{
    OrvZuAppConfig *config = context ? context->config() : nullptr;
    OrvZuSettingsFacade *settings = context ? context->settingsFacade() : nullptr;
    return config && config->getShopTvEnabled() && settings && settings->isGetShopInTvPlayerEnabled();
}

QString TvCommerceSchedulerPrivate::location() const
{
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (!sdp)
        return QString();
    const OrvSDPAccount &account = sdp->account();
    return account.subLocationId > 0 ? QString::number(account.subLocationId) : account.locationId;
}

QString TvCommerceSchedulerPrivate::channelAddress() const
{
    OrvSDPBTVModule *tv = context ? context->tvModule() : nullptr;
    return tv ? publicChannelAddress(tv->channelUrlForId(OrvId(bcid()))) : QString();
}

void TvCommerceSchedulerPrivate::startGetShopPlaylistLoadingTimer(const QString &channelId, int delaySeconds)
{
    if (!isEnabled()) {
        tvCommerceLog() << "disabled";
        return;
    }
    const QString channels = configuredText("getShopTvChannels");
    tvCommerceLog() << "GetShopTVChannels:" << channels;
    if (!channels.split(QLatin1Char(';')).contains(channelId)) {
        tvCommerceLog() << "not supported for channel" << channelId;
        return;
    }
    tvCommerceLog() << QStringLiteral("playlist for channel id = %1").arg(channelId);
    tvCommerceLog() << "will be loaded";
    if (delaySeconds > 0)
        tvCommerceLog() << QStringLiteral("in %1 seconds").arg(delaySeconds);
    else
        tvCommerceLog() << "now";
    timers[TvCommerceScheduler::InitialPlaylistTimer]->start(int(qBound<qint64>(0, qint64(delaySeconds) * 1000, s_maxTimerMs)));
}

int TvCommerceSchedulerPrivate::scheduleNextEvent()
{
    currentEventId.clear();
    for (int i = 0; i < playlist.size(); ++i) {
        const gstv::Event &event = playlist.at(i);
        if (event.type != gstv::Event::BannerEvent && event.type != gstv::Event::PlaylistUpdate) {
            tvCommerceLog(OrvLog::Warning) << "unknown event in playlist";
            continue;
        }
        const qint64 wait = msecsUntil(event.datetime);
        if (wait <= 0) {
            tvCommerceLog() << QStringLiteral("Event id = %1 is outdated (%2)").arg(event.id, isoTime(event.datetime));
            continue;
        }
        if (wait > s_maxTimerMs) {
            tvCommerceLog(OrvLog::Warning)
                << QStringLiteral("Event id = %1 is too far ahead (%2)").arg(event.id, isoTime(event.datetime));
            continue;
        }
        currentEventId = event.id;
        if (event.type == gstv::Event::PlaylistUpdate) {
            tvCommerceLog() << QStringLiteral("schedule next playlist update at %1. Event id: %2")
                                   .arg(isoTime(event.datetime), event.id);
            timers[TvCommerceScheduler::NextPlaylistTimer]->start(int(wait));
        } else {
            tvCommerceLog() << "schedule banner trigger at" << isoTime(event.datetime);
            timers[TvCommerceScheduler::BannerLoadTimer]->start(int(wait));
        }
        return i;
    }
    return -1;
}

void TvCommerceSchedulerPrivate::queueBanner(const gstv::Banner &banner)
{
    auto place = bannerQueue.begin();
    while (place != bannerQueue.end() && place->datetime >= banner.datetime)
        ++place;
    bannerQueue.insert(place, banner);
}

void TvCommerceSchedulerPrivate::startNextBannerDisplayTimer()
{
    QTimer *display = timers[TvCommerceScheduler::BannerDisplayTimer];
    while (!bannerQueue.empty()) {
        const gstv::Banner &first = bannerQueue.front();
        const qint64 delay = qMax<qint64>(0, clampedSeconds(first.datetime) - orv_currentSecsSinceEpoch());
        if (delay * 1000 > s_maxTimerMs) {
            tvCommerceLog(OrvLog::Warning) << "banner of event" << first.eventId << "is too far ahead; dropped";
            bannerQueue.pop_front();
            continue;
        }
        if (display->isActive())
            tvCommerceLog() << "previously scheduled banner is postponed";
        tvCommerceLog() << "next banner will be displayed in" << delay << "seconds";
        display->start(int(delay * 1000));
        return;
    }
}

void TvCommerceSchedulerPrivate::showBanner(const gstv::Banner &banner)
{
    host->setMicrositeBanner(banner);
    // The replaced banner's close timer must not close this one.
    QTimer *close = timers[TvCommerceScheduler::BannerCloseTimer];
    close->stop();
    close->setInterval(0);
    const qint64 duration = bannerDurationMs(banner.duration);
    if (duration > 0)
        close->start(int(duration));
    q->sendLogMessage(gstv::LogEvent(QStringLiteral("banner displayed"), QString()));
    client->audit(banner.viewPixel);
}

void TvCommerceSchedulerPrivate::stopTimers()
{
    for (QTimer *timer : timers)
        timer->stop();
}

void TvCommerceSchedulerPrivate::clearData()
{
    playlist.clear();
    bannerQueue.clear();
    currentEventId.clear();
    savedPhones = gstv::MaskedClientInfo();
}

void TvCommerceSchedulerPrivate::connectAll()
{
    using gstv::GetShopTvManager;
    using S = TvCommerceScheduler;
    connections << QObject::connect(client, &GetShopTvManager::playlistLoaded, q, &S::onGetShopPlaylistLoaded)
                << QObject::connect(client, &GetShopTvManager::playlistLoadingFailed, q,
                                    &S::restartGetShopPlaylistLoadingTimer)
                << QObject::connect(client, &GetShopTvManager::bannerLoaded, q, &S::onBannerLoaded)
                << QObject::connect(client, &GetShopTvManager::bannerLoadingFailed, q, &S::onBannerLoadingFailed)
                << QObject::connect(client, &GetShopTvManager::clientInfoLoaded, q, &S::onClientInfoLoaded)
                << QObject::connect(client, &GetShopTvManager::clientInfoLoadingFailed, q, &S::onClientInfoLoadingFailed)
                << QObject::connect(client, &GetShopTvManager::micrositeLoaded, q, &S::onMicrositeLoaded)
                << QObject::connect(client, &GetShopTvManager::micrositeLoadingFailed, q, &S::onMicrositeLoadingFailed)
                << QObject::connect(client, &GetShopTvManager::termsLoadingFailed, q, &S::onTermsLoadingFailed);
    if (MicrositeWidget *widget = micrositeWidget()) {
        connections << QObject::connect(client, &GetShopTvManager::termsLoaded, widget, &MicrositeWidget::setTermsText)
                    << QObject::connect(client, &GetShopTvManager::purchaseIntentConfirmed, widget,
                                        &MicrositeWidget::confirmPurchaseIntent)
                    << QObject::connect(client, &GetShopTvManager::purchaseIntentRejected, widget,
                                        &MicrositeWidget::rejectPurchaseIntent)
                    << QObject::connect(widget, &MicrositeWidget::termsRequsted, client, &GetShopTvManager::loadTerms)
                    << QObject::connect(widget, &MicrositeWidget::closeRequested, q, &S::closeMicrosite)
                    << QObject::connect(widget, &MicrositeWidget::newCodeRequested, q, &S::onCodeRequested)
                    << QObject::connect(widget, &MicrositeWidget::newCodeByPhoneIdRequested, q, &S::onCodeByPhoneIdRequested)
                    << QObject::connect(widget, &MicrositeWidget::purchaseRequested, q, &S::onPurchaseRequested)
                    << QObject::connect(widget, &MicrositeWidget::logMessageRequested, q, &S::sendLogMessage)
                    << QObject::connect(widget, &MicrositeWidget::criticalErrorOccured, q, &S::onMicrositeWidgetError)
                    << QObject::connect(widget, &MicrositeWidget::deletePhoneRequested, q, &S::onDeletePhoneRequested);
    }
    if (MicrositeBannerWidget *banner = host->micrositeBannerWidget())
        connections << QObject::connect(banner, &MicrositeBannerWidget::criticalErrorOccured, q,
                                        &S::processGetShopTvFailure);
}

void TvCommerceSchedulerPrivate::disconnectAll()
{
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
}

void TvCommerceSchedulerPrivate::failWithMessage(const QString &error)
{
    q->processGetShopTvFailure(error);
    q->showGetShopErrorMessage();
}

TvCommerceScheduler::TvCommerceScheduler(TvCommerceHost *host, ApplicationContext *context, QObject *parent)
    : QObject(parent), d(new TvCommerceSchedulerPrivate(this, host, context))
{
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    OrvStb *stb = context ? context->stb() : nullptr;
    d->client = new gstv::GetShopTvManager(sdp ? sdp->internetManager() : nullptr, this);
    d->client->setClientId(OrvSDPAPI::myDeviceUID());
    if (sdp)
        d->client->setSan(sdp->account().serviceAccountNumber);
    if (stb) {
        d->client->setClientVersion(stb->currentFirmwareVersion());
        d->client->setClientModel(stb->modelName());
        connect(stb, &OrvStb::standByDone, this, &TvCommerceScheduler::leaveGetShopTv);
    }

    using Slot = void (TvCommerceScheduler::*)();
    const Slot timeoutSlots[] = {&TvCommerceScheduler::loadInitialGetShopPlaylist, &TvCommerceScheduler::loadBanner,
                          &TvCommerceScheduler::loadNextGetShopPlaylist, &TvCommerceScheduler::displayFirstBannerInQueue,
                          &TvCommerceScheduler::closeBanner};
    for (int i = 0; i < 5; ++i) {
        d->timers[i] = new QTimer(this);
        d->timers[i]->setSingleShot(true);
        d->timers[i]->setInterval(0);
        connect(d->timers[i], &QTimer::timeout, this, timeoutSlots[i]);
    }
}

TvCommerceScheduler::~TvCommerceScheduler()
{
    d->disconnectAll();
}

gstv::GetShopTvManager *TvCommerceScheduler::client() const
{
    return d->client;
}

void TvCommerceScheduler::setRandomGenerator(QRandomGenerator *generator)
{
    d->generator = generator;
}

QVector<gstv::Event> TvCommerceScheduler::playlist() const
{
    return d->playlist;
}

const std::list<gstv::Banner> &TvCommerceScheduler::bannerQueue() const
{
    return d->bannerQueue;
}

QString TvCommerceScheduler::currentEventId() const
{
    return d->currentEventId;
}

bool TvCommerceScheduler::restartPending() const
{
    return d->restartPending;
}

QTimer *TvCommerceScheduler::timer(Timer which) const
{
    return d->timers[qBound(0, int(which), 4)];
}

void TvCommerceScheduler::activate()
{
    tvCommerceLog() << "activating GetShopTV manager";
    const QString url = configuredText("getShopTvApiUrl");
    if (!url.isEmpty())
        d->client->setApiUrl(url);
    const QString key = configuredText("getShopTvApiKey");
    if (!key.isEmpty())
        d->client->setApiKey(key);
    // Activating twice must not double every answer.
    d->disconnectAll();
    d->connectAll();
}

void TvCommerceScheduler::deactivate()
{
    tvCommerceLog() << "deactivating GetShopTV manager";
    d->disconnectAll();
    d->stopTimers();
    d->clearData();
}

void TvCommerceScheduler::processChannelSwitch()
{
    closeBanner();
    d->stopTimers();
    d->clearData();
    d->startGetShopPlaylistLoadingTimer(d->host->lastPlayedChannelId(), initialGetShopPlaylistRequestDelay());
}

int TvCommerceScheduler::initialGetShopPlaylistRequestDelay() const
{
    bool minValid = false;
    bool maxValid = false;
    qint64 min = configuredSeconds("getShopTvMinDelay", s_defaultMinDelay, &minValid);
    qint64 max = configuredSeconds("getShopTvMaxDelay", s_defaultMaxDelay, &maxValid);
    // Values that are no numbers count as negative ones.
    if (!minValid || !maxValid || min < 0 || max < 0) {
        min = s_defaultMinDelay;
        max = s_defaultMaxDelay;
    } else if (max < min) {
        min = s_defaultMinDelay;
        max = s_defaultMaxDelay;
    }
    const qint64 range = max - min + 1;
    const qint64 extra = range > std::numeric_limits<quint32>::max() ? qint64(d->random()->generate())
                                                                      : qint64(d->random()->bounded(quint32(range)));
    return int(qMin<qint64>(min + extra, std::numeric_limits<int>::max()));
}

void TvCommerceScheduler::onPlayerStateChanged(int state, bool liveTv)
{
    if (state == PlayingState) {
        if (liveTv && d->restartPending) {
            d->restartPending = false;
            d->startGetShopPlaylistLoadingTimer(d->host->lastPlayedChannelId(), 0);
        }
    } else if (state >= FirstPausedState && state <= LastPausedState) {
        d->stopTimers();
        d->clearData();
        d->restartPending = true;
    }
}

void TvCommerceScheduler::bannerActivated()
{
    sendLogMessage(gstv::LogEvent(QStringLiteral("banner activated"), QString()));
    d->client->audit(d->host->micrositeBanner().clickPixel);
}

void TvCommerceScheduler::bannerDismissed()
{
    sendLogMessage(gstv::LogEvent(QStringLiteral("banner closed"), QString()));
}

void TvCommerceScheduler::micrositeEntered()
{
    d->client->loadClientInfo(d->bannerEventId());
}

void TvCommerceScheduler::loadInitialGetShopPlaylist()
{
    if (!d->deviceInfoSent) {
        d->client->sendDeviceInfo();
        d->deviceInfoSent = true;
    }
    d->client->loadInitialPlaylist(d->bcid(), d->location(), d->channelAddress());
}

void TvCommerceScheduler::loadNextGetShopPlaylist()
{
    d->client->loadPlaylist(d->currentEventId, d->bcid(), d->location(), d->channelAddress());
}

void TvCommerceScheduler::loadBanner()
{
    d->client->loadBanner(d->currentEventId);
}

void TvCommerceScheduler::onGetShopPlaylistLoaded(const QVector<gstv::Event> &events)
{
    d->playlist = events;
    tvCommerceLog() << "loaded playlist with" << int(events.size()) << "events";
    for (int i = 1; i < events.size(); ++i) {
        if (events.at(i).datetime < events.at(i - 1).datetime) {
            const QString message = QStringLiteral("playlist is not sorted by time! It will not be processed");
            tvCommerceLog(OrvLog::Warning) << message;
            sendError(gstv::LogEvent(message, QString()));
            restartGetShopPlaylistLoadingTimer();
            return;
        }
    }
    scheduleNextEventInGetShopPlaylist();
}

void TvCommerceScheduler::restartGetShopPlaylistLoadingTimer()
{
    int interval = configuredSeconds("getShopTvPlaylistRestartInterval", s_defaultRestartInterval);
    if (interval < 0)
        interval = s_defaultRestartInterval;
    tvCommerceLog() << "unable to get playlist. Next attemp will be" << interval << "seconds later";
    d->startGetShopPlaylistLoadingTimer(d->host->lastPlayedChannelId(), interval);
}

void TvCommerceScheduler::scheduleNextEventInGetShopPlaylist()
{
    if (d->playlist.isEmpty())
        return;
    // An event already waiting for its time keeps its place.
    if (d->timers[BannerLoadTimer]->isActive() || d->timers[NextPlaylistTimer]->isActive())
        return;
    const int picked = d->scheduleNextEvent();
    if (picked < 0) {
        tvCommerceLog() << "unable to find an event to schedule!";
        d->playlist.clear();
        return;
    }
    d->playlist = d->playlist.mid(picked + 1);
    tvCommerceLog() << "events left:" << int(d->playlist.size());
}

void TvCommerceScheduler::displayFirstBannerInQueue()
{
    if (d->bannerQueue.empty())
        return;
    const gstv::Banner banner = d->bannerQueue.front();
    d->bannerQueue.pop_front();
    switch (d->host->tvCommerceState()) {
    case TvState:
        d->host->setTvCommerceState(BannerState);
        break;
    case BannerState:
        break;
    default:
        tvCommerceLog() << "unable to show banner, another UI is displayed";
        d->startNextBannerDisplayTimer();
        return;
    }
    d->showBanner(banner);
}

void TvCommerceScheduler::onBannerLoaded(const gstv::Banner &banner)
{
    if (orv_currentSecsSinceEpoch() - clampedSeconds(banner.datetime) >= 2) {
        tvCommerceLog() << "display time of the loaded banner is expired";
    } else {
        gstv::Banner queued = banner;
        queued.eventId = d->currentEventId;
        d->queueBanner(queued);
        d->startNextBannerDisplayTimer();
    }
    scheduleNextEventInGetShopPlaylist();
}

void TvCommerceScheduler::onClientInfoLoaded(const gstv::MaskedClientInfo &clientInfo)
{
    tvCommerceLog() << "client has" << int(clientInfo.phones.size()) << "saved phones";
    d->savedPhones = clientInfo;
    d->client->loadMicrosite(d->bannerEventId());
}

void TvCommerceScheduler::onMicrositeLoaded(const gstv::Microsite &microsite)
{
    const int result = microsite.validate();
    if (result != gstv::Microsite::Valid) {
        d->failWithMessage(gstv::Microsite::validationText(result));
        return;
    }
    // The viewer may have left the microsite while it loaded.
    if (d->host->tvCommerceState() != MicrositeState) {
        tvCommerceLog() << "microsite arrived after it was left";
        return;
    }
    if (MicrositeWidget *widget = d->micrositeWidget())
        widget->setMicrositeData(microsite, d->savedPhones);
    d->host->showMicrosite();
}

void TvCommerceScheduler::processGetShopTvFailure(const QString &error)
{
    tvCommerceLog(OrvLog::Warning) << error;
    sendError(gstv::LogEvent(error, QString()));
    leaveGetShopTv();
    scheduleNextEventInGetShopPlaylist();
}

void TvCommerceScheduler::onCodeRequested(const QString &phone)
{
    tvCommerceLog() << "requested new code by phone" << maskedPhone(phone);
    d->client->sendCode(d->bannerEventId(), phone);
}

void TvCommerceScheduler::onCodeByPhoneIdRequested(const QString &phoneId)
{
    tvCommerceLog() << "requested new code by phone_id" << phoneId;
    d->client->sendCodeByPhoneId(d->bannerEventId(), phoneId);
}

void TvCommerceScheduler::onPurchaseRequested(const QString &screenId, const QString &buttonId, const QString &code,
                                              const QString &phone, const QString &phoneId)
{
    d->client->sendPurchaseIntent(d->bannerEventId(), screenId, buttonId, code, phone, phoneId);
}

void TvCommerceScheduler::onDeletePhoneRequested(const QString &phoneId)
{
    d->client->deleteClientInfo(d->bannerEventId(), phoneId);
}

void TvCommerceScheduler::closeMicrosite()
{
    tvCommerceLog() << "closing microsite";
    if (d->host->tvCommerceState() != MicrositeState)
        return;
    MicrositeWidget *widget = d->micrositeWidget();
    const bool closeImmediately =
        widget && widget->micrositeData().bannerCloseType == gstv::Microsite::CloseWithMicrosite;
    const QTimer *close = d->timers[BannerCloseTimer];
    const bool expired = close->interval() > 0 && !close->isActive();
    tvCommerceLog() << "microsite banner close immediately:" << closeImmediately;
    tvCommerceLog() << "microsite banner expired:" << expired;
    d->host->setTvCommerceState(closeImmediately || expired ? TvState : BannerState);
    sendLogMessage(gstv::LogEvent(QStringLiteral("microsite closed"), QString()));
}

void TvCommerceScheduler::closeBanner()
{
    if (d->host->tvCommerceState() != BannerState)
        return;
    sendLogMessage(gstv::LogEvent(QStringLiteral("banner closed"), QString()));
    d->host->setTvCommerceState(TvState);
}

void TvCommerceScheduler::leaveGetShopTv()
{
    const int state = d->host->tvCommerceState();
    if (state == BannerState || state == MicrositeState)
        d->host->setTvCommerceState(TvState);
}

void TvCommerceScheduler::sendLogMessage(const gstv::LogEvent &event)
{
    d->client->sendLog(d->bannerEventId(), event);
}

void TvCommerceScheduler::sendError(const gstv::LogEvent &event)
{
    d->client->sendError(d->bannerEventId(), event);
}

void TvCommerceScheduler::onMicrositeWidgetError(const QString &error)
{
    d->failWithMessage(error);
}

void TvCommerceScheduler::onClientInfoLoadingFailed()
{
    d->savedPhones = gstv::MaskedClientInfo();
    d->failWithMessage(QStringLiteral("client info loading failed"));
}

void TvCommerceScheduler::onBannerLoadingFailed()
{
    processGetShopTvFailure(QStringLiteral("banner loading failed"));
}

void TvCommerceScheduler::onMicrositeLoadingFailed()
{
    d->failWithMessage(QStringLiteral("microsite loading failed"));
}

void TvCommerceScheduler::onTermsLoadingFailed()
{
    sendError(gstv::LogEvent(QStringLiteral("terms loading failed"), QString()));
    if (MicrositeWidget *widget = d->micrositeWidget())
        widget->setTermsText(QStringLiteral("Не удалось загрузить условия оферты. Попробуйте позже"));
}

void TvCommerceScheduler::showGetShopErrorMessage()
{
    const QLatin1String id(s_errorNotificationId);
    if (NotificationAccess *shown = NotificationAccess::instance()) {
        if (shown->shownNotificationId() == id)
            return;
    }
    OrvNotificationEngine *queue = OrvNotificationEngine::instance();
    if (!queue) {
        tvCommerceLog(OrvLog::Warning) << "no notification queue for the error message";
        return;
    }
    auto *notice = new OrvNotification(tr("NOTIFICATION_HEADER"), tr("GETSHOPTV_UNAVAILABLE"), OrvNotification::Highest);
    notice->setId(id);
    queue->addNotification(notice);
}

} // namespace Zu

#include "moc_tvcommercescheduler.cpp"
