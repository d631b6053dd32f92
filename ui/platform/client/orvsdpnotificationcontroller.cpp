#include "platform/client/orvsdpnotificationcontroller.h"

#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "network/orvnetworkaccessmanager.h"
#include "network/orvnetworkredaction.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdppushcommand.h"
#include "core/orvtime.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMultiMap>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

namespace {

const char NotificationTag[] = "SDP_NOTIFICATION_CONTROLLER:";
const int PendingIntervalMs = 3000;
const int RetryIntervalMs = 10000;
const int DefaultMinimumReconnectMs = 2000;

qint64 steadyMsecs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

class OrvSDPNotificationControllerPrivate
{
public:
    std::unique_ptr<OrvNetworkAccessManager> manager{new OrvNetworkAccessManager};
    std::unique_ptr<OrvSDPConnectionSettings> settings{new OrvSDPConnectionSettings};
    QSslConfiguration tls;
    QString cometServerUrl;
    int cometServerPort = -1;
    QStringList additionalChannels;
    QPointer<QNetworkReply> currentReply;
    bool connected = false;
    QMultiMap<uint, QString> delayedCommands;
    bool notificationsEnabled = true;
    bool secretChannels = false;
    QList<QByteArray> pendingNotifications;
    QTimer pendingTimer;
    QTimer reconnectTimer;
    OrvSDPNotificationController::CometMode cometMode = OrvSDPNotificationController::RunAfterAnswer;
    QList<QByteArray> receivedCommands;
    QVector<Sdp::HttpHeader> preauthHeaders;
    OrvSDPNotificationController::MonotonicClock clock;
    qint64 requestStartedAt = -1;
    int minimumReconnectMs = DefaultMinimumReconnectMs;
    int lastReconnectDelay = -1;
    bool answerHadLines = false;

    OrvSDPNotificationController *q = nullptr;

    void readCommands(QNetworkReply *reply, bool atEnd);
    void executeCommand(const QByteArray &line);
    void reconnectAfter(int delayMs);
    void schedulePending();
    qint64 now() const { return clock ? clock() : steadyMsecs(); }
};

OrvSDPNotificationController::OrvSDPNotificationController(QObject *parent)
    : QObject(parent)
    , d_ptr(new OrvSDPNotificationControllerPrivate)
{
    Q_D(OrvSDPNotificationController);
    d->q = this;
    d->pendingTimer.setSingleShot(true);
    d->pendingTimer.setInterval(PendingIntervalMs);
    connect(&d->pendingTimer, &QTimer::timeout, this, &OrvSDPNotificationController::executeNextPendingNotification);
    d->reconnectTimer.setSingleShot(true);
    connect(&d->reconnectTimer, &QTimer::timeout, this, &OrvSDPNotificationController::connectToChannel);
    connect(d->manager.get(), &QNetworkAccessManager::finished, this, &OrvSDPNotificationController::onRequestFinished);
    connect(d->manager.get(), &QNetworkAccessManager::sslErrors, this, &OrvSDPNotificationController::onSslErrors);
    if (OrvApplication *app = OrvApplication::instance())
        connect(app, &OrvApplication::timeTick, this, &OrvSDPNotificationController::onTimerTick);
}

OrvSDPNotificationController::~OrvSDPNotificationController()
{
    Q_D(OrvSDPNotificationController);
    disconnect(d->manager.get(), nullptr, this, nullptr);
    if (d->currentReply)
        d->currentReply->abort();
}

void OrvSDPNotificationController::setNetworkManagerName(const QString &name)
{
    d_func()->manager->setObjectName(name);
}

OrvNetworkAccessManager *OrvSDPNotificationController::networkManager() const
{
    return d_func()->manager.get();
}

void OrvSDPNotificationController::setupConnection(const OrvSDPConnectionSettings &settings)
{
    Q_D(OrvSDPNotificationController);
    if (d->connected)
        return;
    *d->settings = settings;
    d->tls = QSslConfiguration::defaultConfiguration();
    d->tls.setProtocol(QSsl::TlsV1_2OrLater);
    d->tls.setLocalCertificate(settings.certificate);
    d->tls.setPrivateKey(settings.key);
    if (!settings.caCertificates.isEmpty())
        d->tls.setCaCertificates(settings.caCertificates);
    d->tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
}

void OrvSDPNotificationController::setCometServerUrl(const QString &url)
{
    Q_D(OrvSDPNotificationController);
    d->cometServerUrl = url;
    if (d->connected)
        restart();
}

void OrvSDPNotificationController::setCometServerPort(int port)
{
    Q_D(OrvSDPNotificationController);
    d->cometServerPort = port;
    if (d->connected)
        restart();
}

void OrvSDPNotificationController::addAdditionalChannel(const QString &channel)
{
    d_func()->additionalChannels.append(channel);
    restart();
}

void OrvSDPNotificationController::removeAdditionalChannel(const QString &channel)
{
    d_func()->additionalChannels.removeAll(channel);
    restart();
}

void OrvSDPNotificationController::clearAdditionalChannels()
{
    d_func()->additionalChannels.clear();
}

QStringList OrvSDPNotificationController::additionalChannels() const
{
    return d_func()->additionalChannels;
}

void OrvSDPNotificationController::setLongPollingTimeout(int seconds)
{
    d_func()->manager->setNetworkTimeout(seconds);
}

void OrvSDPNotificationController::setCometMode(CometMode mode)
{
    d_func()->cometMode = mode;
}

void OrvSDPNotificationController::setPreauthHttpHeaders(const QVector<Sdp::HttpHeader> &headers)
{
    d_func()->preauthHeaders = headers;
}

void OrvSDPNotificationController::setMinimumReconnectInterval(int msecs)
{
    d_func()->minimumReconnectMs = msecs;
}

void OrvSDPNotificationController::setMonotonicClock(const MonotonicClock &clock)
{
    d_func()->clock = clock;
}

bool OrvSDPNotificationController::isConnected() const
{
    return d_func()->connected;
}

int OrvSDPNotificationController::pendingNotificationCount() const
{
    return d_func()->pendingNotifications.size();
}

int OrvSDPNotificationController::delayedCommandCount() const
{
    return d_func()->delayedCommands.size();
}

int OrvSDPNotificationController::lastReconnectDelay() const
{
    return d_func()->lastReconnectDelay;
}

QUrl OrvSDPNotificationController::subscriptionUrl() const
{
    Q_D(const OrvSDPNotificationController);
    QString base = d->cometServerUrl;
    if (base.isEmpty()) {
        const QUrl &address = d->settings->address;
        base = QStringLiteral("%1://%2:%3")
                   .arg(address.scheme(), address.host())
                   .arg(OrvSDPConnectionSettings::effectivePort(address));
    }
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString channel = OrvSDPAPI::toPercentEncoding(OrvSDPAPI::myDeviceUID().toUpper());
    for (const QString &name : d->additionalChannels)
        channel += QLatin1Char('/') + OrvSDPAPI::toPercentEncoding(name);
    QUrl url(base + QStringLiteral("/subscribe/") + channel, QUrl::TolerantMode);
    if (d->cometServerPort >= 0 && d->cometServerPort <= 65535) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << NotificationTag << "using redefined port from settings:" << d->cometServerPort;
        url.setPort(d->cometServerPort);
    }
    return url;
}

void OrvSDPNotificationController::setSecretChannels(bool secret)
{
    d_func()->secretChannels = secret;
}

void OrvSDPNotificationController::start()
{
    connectToChannel();
}

void OrvSDPNotificationController::restart()
{
    Q_D(OrvSDPNotificationController);
    if (d->currentReply)
        d->currentReply->abort();
}

void OrvSDPNotificationController::connectToChannel()
{
    Q_D(OrvSDPNotificationController);
    d->reconnectTimer.stop();
    if (d->currentReply && !d->currentReply->isFinished())
        return; // one subscription at a time
    if (d->settings->address.isEmpty() && d->cometServerUrl.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << NotificationTag << "Failed. Empty address.";
        return;
    }
    const QUrl url = subscriptionUrl();
    if (d->secretChannels)
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << NotificationTag << "subscribe:" << url.host() << "channels:" << d->additionalChannels.size();
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << NotificationTag << "subscribe:" << OrvNetworkRedaction::redactedText(url);
    QNetworkRequest request(url);
    for (const Sdp::HttpHeader &header : std::as_const(d->preauthHeaders))
        request.setRawHeader(header.name, header.value);
    if (url.scheme() == QLatin1String("https"))
        request.setSslConfiguration(d->tls);
    d->answerHadLines = false;
    d->requestStartedAt = d->now();
    d->currentReply = d->manager->get(request);
    connect(d->currentReply, &QNetworkReply::readyRead, this, &OrvSDPNotificationController::onReadyRead);
    d->connected = true;
}

void OrvSDPNotificationControllerPrivate::readCommands(QNetworkReply *reply, bool atEnd)
{
    for (;;) {
        QByteArray line;
        if (reply->canReadLine())
            line = reply->readLine();
        else if (atEnd && reply->bytesAvailable() > 0)
            line = reply->readAll(); // a last command without a line break
        else
            break;
        answerHadLines = true;
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << NotificationTag << "command received: " << line.trimmed();
        if (!notificationsEnabled)
            pendingNotifications.append(line);
        else if (cometMode != OrvSDPNotificationController::RunAfterAnswer)
            executeCommand(line);
        else
            receivedCommands.append(line);
    }
}

void OrvSDPNotificationControllerPrivate::executeCommand(const QByteArray &line)
{
    const QString text = QString::fromUtf8(line.trimmed());
    if (text.isEmpty())
        return;
    const OrvSdpPushCommand command = OrvSdpPushCommand::parse(text);
    unsigned seconds = 0;
    if (command.randomDelay(&seconds)) {
        q->addRandomDelayedCommand(text, seconds);
        return;
    }
    Q_EMIT q->notificationRecieved(QString::fromUtf8(line));
}

void OrvSDPNotificationControllerPrivate::reconnectAfter(int delayMs)
{
    lastReconnectDelay = qMax(0, delayMs);
    if (delayMs <= 0) {
        q->connectToChannel();
        return;
    }
    reconnectTimer.start(delayMs);
}

void OrvSDPNotificationControllerPrivate::schedulePending()
{
    if (pendingNotifications.isEmpty())
        return;
    const int interval = orv_applyFastTimeMultiplyer(PendingIntervalMs);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << NotificationTag << "Next execution of pending notification scheduled after" << interval << "msec";
    pendingTimer.start(interval);
}

void OrvSDPNotificationController::onReadyRead()
{
    Q_D(OrvSDPNotificationController);
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != d->currentReply)
        return;

    d->readCommands(reply, false);
}

void OrvSDPNotificationController::onRequestFinished(QNetworkReply *reply)
{
    Q_D(OrvSDPNotificationController);
    if (!reply)
        return;
    reply->deleteLater();
    if (reply != d->currentReply)
        return;
    const qint64 elapsed = d->requestStartedAt >= 0 ? d->now() - d->requestStartedAt : 0;
    // Never subscribe again sooner than the minimum interval after the last
    // subscription: a server that answers at once must not spin us.
    const int guard = int(qMax<qint64>(0, orv_applyFastTimeMultiplyer(d->minimumReconnectMs) - elapsed));
    if (reply->error() == QNetworkReply::NoError) {
        d->readCommands(reply, true);
        d->currentReply = nullptr;
        d->reconnectAfter(guard);
        const QList<QByteArray> commands = d->receivedCommands;
        d->receivedCommands.clear();
        for (const QByteArray &line : commands)
            d->executeCommand(line);
        return;
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << NotificationTag << "error occured" << OrvNetworkRedaction::redactedErrorString(reply);
    // Whole lines that came before the failure are kept; they run after the
    // next good answer, oldest first; a cut-off last piece is dropped.

    d->readCommands(reply, false);
    d->currentReply = nullptr;
    if (OrvNetworkAccessManager::timeoutErrorOccuredFor(reply)) {
        d->reconnectAfter(guard);
        return;
    }
    d->connected = false;
    d->reconnectAfter(qMax(guard, orv_applyFastTimeMultiplyer(RetryIntervalMs)));
}

void OrvSDPNotificationController::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Not ignored: the channel carries commands such as reboot, so it only
    // talks to a server that proves who it is.
    Q_UNUSED(reply);
    for (const QSslError &error : errors)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << NotificationTag << "TLS error:" << error.errorString();
}

void OrvSDPNotificationController::disableNotifications()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Network) << NotificationTag << "notifications disabled";
    d_func()->notificationsEnabled = false;
}

void OrvSDPNotificationController::enableNotificationsAndExecutePending()
{
    Q_D(OrvSDPNotificationController);
    OrvLogMessage(OrvLog::Info, OrvLog::Network)
        << NotificationTag << "notifications enabled." << d->pendingNotifications.size()
        << "pending notifications will be executed with a period" << orv_applyFastTimeMultiplyer(PendingIntervalMs) << "msec";
    d->notificationsEnabled = true;
    if (!d->pendingTimer.isActive())
        d->schedulePending();
}

void OrvSDPNotificationController::executeNextPendingNotification()
{
    Q_D(OrvSDPNotificationController);
    if (d->pendingNotifications.isEmpty())
        return;
    const QByteArray line = d->pendingNotifications.takeFirst();
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << NotificationTag << "Execute pending notification:" << line.trimmed();
    d->executeCommand(line);
    d->schedulePending();
}

void OrvSDPNotificationController::addRandomDelayedCommand(const QString &command, unsigned seconds)
{
    Q_D(OrvSDPNotificationController);
    const unsigned delay = unsigned(QRandomGenerator::global()->generateDouble() * double(seconds));
    const uint due = uint(orv_currentDateTime().toSecsSinceEpoch()) + delay;
    // After the others due the same second, so those run in arrival order.
    d->delayedCommands.insert(d->delayedCommands.upperBound(due), due, command);
}

void OrvSDPNotificationController::onTimerTick(const QDateTime &time)
{
    Q_D(OrvSDPNotificationController);
    const uint now = uint(time.toSecsSinceEpoch());
    while (!d->delayedCommands.isEmpty() && d->delayedCommands.firstKey() <= now) {
        const uint due = d->delayedCommands.firstKey();
        const QString command = d->delayedCommands.first();
        d->delayedCommands.remove(due, command);
        Q_EMIT notificationRecieved(command);
    }
}

#include "moc_orvsdpnotificationcontroller.cpp"
