#include "network/orvnetworktester.h"

#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "linux/orvlinuxstb.h"
#include "network/orvinternetproxyprovider.h"
#include "network/orvnetworkaccessmanager.h"
#include "network/orvnetworkinterfaces.h"
#include "network/orvnetworkredaction.h"

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

namespace {

const char FirstProbeUrl[] = "http://www.wikipedia.org/";
const char SecondProbeUrl[] = "http://www.kernel.org/";
const char ManagerName[] = "NetworkAccessManager";
const int ManagerCheckIntervalMs = 21000;
const int DefaultTestTimeoutSecs = 20;
const int ForceGuardMs = 60000;
// resolveHost waits at most this many passes of 500 ms of events and a
// one-second pause each, as the device firmware always has.
const int LookupPasses = 30;
const int LookupPassMs = 1500;
const int PingRangeEnd = 100;
const int AllMedia = 15;

QString interfaceTypeKey(const QString &iface)
{
    return QStringLiteral("interfaceType_%1").arg(iface);
}

// Errors that still prove a server answered. Qt 4 reported what Qt 6 calls
// ContentConflictError and ContentGoneError as the unknown content error.
bool serverAnswered(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError: return true;
    default: return false;
    }
}

} // namespace

class OrvNetworkTesterPrivate
{
public:
    explicit OrvNetworkTesterPrivate(OrvNetworkTester *q) : q(q) { }

    OrvNetworkTester *q;
    QPointer<OrvNetworkAccessManager> manager;
    QPointer<QNetworkReply> speedReply;
    QSslConfiguration sslConfiguration;
    QUrl speedUrl;
    QUrl firstPingUrl = QUrl(QLatin1String(FirstProbeUrl));
    QUrl secondPingUrl = QUrl(QLatin1String(SecondProbeUrl));
    int count = 0;
    int duration = 0;
    QElapsedTimer speedClock;
    QTimer speedTimer;
    qint64 receivedBytes = 0;
    QTimer pingTimer;
    OrvNetworkTester::InternetState internetState = OrvNetworkTester::InternetStateUnknown;
    OrvNetworkTester::InternetState serverState = OrvNetworkTester::InternetStateUnknown;
    QMap<int, int> mediaStates;
    bool configuring = false;
    bool periodicPing = false;
    int pingInterval = 0;
    bool probesAllowed = true;
    QString serverAddress;
    int lastError = 0;
    QTimer forceGuard;
    bool success = false;
    QByteArray checkword;
    QByteArray head;
    bool headComplete = false;
    bool lookupDone = false;
    QString resolvedAddress;
    QString lookupError;
    quint64 lookupSerial = 0;
    QEventLoop *lookupLoop = nullptr;
    OrvNetworkTester::HostLookup hostLookup;
    OrvNetworkTester::LookupDeadline lookupDeadline;

    static OrvStb *stb() { return OrvStb::instance(); }
    QUrl serverUrl() const { return serverAddress.isEmpty() ? QUrl() : QUrl(serverAddress); }
    bool isServerUrl(const QUrl &url) const { return !serverAddress.isEmpty() && url == serverUrl(); }

    void createNetworkManager();
    void deleteNetworkManager();
    void setInternetState(OrvNetworkTester::InternetState state);
    void setServerState(OrvNetworkTester::InternetState state);
    void setNetworkState(const QString &iface, int media, int state, bool force);
    void setInterfaceType(const QString &iface, int media);
    bool pingInternetServices();
    void sendPingRequest(const QUrl &url);
    void appendPingInternetResult(const QUrl &url, bool ok);
    void sendSpeedRequest();
    int calculateSpeed() const;
    void sendSpeedTestResult(int result);
};

void OrvNetworkTesterPrivate::createNetworkManager()
{
    deleteNetworkManager();
    manager = new OrvNetworkAccessManager(q);
    manager->setObjectName(QLatin1String(ManagerName));
    manager->setPollingInterval(ManagerCheckIntervalMs);
    manager->setNetworkTimeout(OrvConfig::instance()
                                   ->value(QStringLiteral("Server"), QStringLiteral("networkTimeout"), DefaultTestTimeoutSecs)
                                   .toInt());
    manager->setProxy(OrvInternetProxyProvider::currentProxy());
}

void OrvNetworkTesterPrivate::deleteNetworkManager()
{
    if (!manager)
        return;
    manager->abortExpiredReplies();
    manager->deleteLater();
    manager = nullptr;
}

void OrvNetworkTesterPrivate::setInternetState(OrvNetworkTester::InternetState state)
{
    const OrvNetworkTester::InternetState previous = internetState;
    internetState = state;
    if (state != previous)
        Q_EMIT q->internetStateChanged(state, previous);
    Q_EMIT q->internetStateUpdated(state, previous);
}

void OrvNetworkTesterPrivate::setServerState(OrvNetworkTester::InternetState state)
{
    const OrvNetworkTester::InternetState previous = serverState;
    serverState = state;
    if (state != previous)
        Q_EMIT q->checkingServerStateChanged(state);
    Q_EMIT q->checkingServerStateUpdated(state);
}

void OrvNetworkTesterPrivate::setNetworkState(const QString &iface, int media, int state, bool force)
{
    const bool changed = force || !mediaStates.contains(media) || mediaStates.value(media) != state;
    if (state == OrvNetworkTester::NetworkConnected) {
        // Only one medium carries the connection; the others drop back quietly.
        for (auto it = mediaStates.begin(); it != mediaStates.end(); ++it) {
            if (it.value() == OrvNetworkTester::NetworkConnected)
                it.value() = OrvNetworkTester::NetworkEnabled;
        }
    }
    mediaStates.insert(media, state);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << "Set network state: " << iface << media << state << " changed " << (changed ? "true" : "false");
    if (changed) {
        Q_EMIT q->networkStateChanged(iface, state);
        Q_EMIT q->networkMediaChanged(media, state);
    }
}

void OrvNetworkTesterPrivate::setInterfaceType(const QString &iface, int media)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "setInterfaceType for ifaceName" << iface << media;
    OrvRegistry *registry = OrvRegistry::instance();
    if (!registry)
        return;
    registry->setValue(interfaceTypeKey(iface), media, OrvRegistry::Persistent);
    registry->flush();
}

bool OrvNetworkTesterPrivate::pingInternetServices()
{
    if (!probesAllowed) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Don't ping internet services flag is setup!";
        return false;
    }
    sendPingRequest(firstPingUrl);
    sendPingRequest(secondPingUrl);
    return true;
}

void OrvNetworkTesterPrivate::sendPingRequest(const QUrl &url)
{
    if (configuring || !manager) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Can't next request on clear manager";
        return;
    }
    QNetworkRequest request(url);
    if (isServerUrl(url) && url.scheme() == QLatin1String("https") && !sslConfiguration.isNull())
        request.setSslConfiguration(sslConfiguration);
    // Enough to see that the server answers, and its checkword.
    request.setRawHeader("Range", "bytes=0-" + QByteArray::number(PingRangeEnd));
    OrvLogMessage(OrvLog::Info, OrvLog::Network) << "GET:" << OrvNetworkRedaction::redactedText(url);
    QNetworkReply *reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::finished, q, &OrvNetworkTester::replyPingFinished);
}

void OrvNetworkTesterPrivate::appendPingInternetResult(const QUrl &url, bool ok)
{
    if (ok)
        success = true;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << "Ping internet result: " << OrvNetworkRedaction::redactedText(url) << ok << success;
    if (success) {
        setInternetState(OrvNetworkTester::InternetAvailable);
        if (serverAddress.isEmpty() || isServerUrl(url))
            setServerState(OrvNetworkTester::InternetAvailable);
        return;
    }
    if (isServerUrl(url)) {
        setServerState(OrvNetworkTester::InternetNotAvailable);
        if (pingInternetServices())
            return;
    }
    setInternetState(OrvNetworkTester::InternetNotAvailable);
}

void OrvNetworkTesterPrivate::sendSpeedRequest()
{
    if (!manager) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Can't next request on clear manager";
        return;
    }
    QNetworkReply *reply = manager->get(QNetworkRequest(speedUrl));
    speedReply = reply;
    QObject::connect(reply, &QNetworkReply::finished, q, &OrvNetworkTester::replySpeedFinished);
    QObject::connect(reply, &QIODevice::readyRead, q, &OrvNetworkTester::replyReadyRead);
}

int OrvNetworkTesterPrivate::calculateSpeed() const
{
    const qint64 elapsed = speedClock.isValid() ? speedClock.elapsed() : 0;
    if (elapsed == 0)
        return -1;
    return int(double(receivedBytes) * 1000.0 / (double(elapsed) * 1024.0));
}

void OrvNetworkTesterPrivate::sendSpeedTestResult(int result)
{
    if (!checkword.isEmpty() && (!headComplete || !head.toLower().startsWith(checkword.toLower())))
        result = -1;
    speedTimer.stop();
    Q_EMIT q->checkSpeedFinished(result);
}

OrvNetworkTester::OrvNetworkTester(QObject *parent) : QObject(parent), d(new OrvNetworkTesterPrivate(this))
{
    qDebug() << "QElapsedTimer clockType =" << int(QElapsedTimer::clockType()) << "isMonotonic"
             << (QElapsedTimer::isMonotonic() ? "true" : "false");
    d->createNetworkManager();
    connect(&d->pingTimer, &QTimer::timeout, this, qOverload<>(&OrvNetworkTester::ping));
    connect(&d->speedTimer, &QTimer::timeout, this, &OrvNetworkTester::speedTestTimeout);
    d->forceGuard.setSingleShot(true);
    d->forceGuard.setInterval(ForceGuardMs);
}

OrvNetworkTester::~OrvNetworkTester()
{
    // Replies still running must not call back into a half-destroyed tester.
    if (d->manager)
        d->manager->disconnect(this);
    if (d->speedReply)
        d->speedReply->disconnect(this);
}

OrvNetworkTester::InternetState OrvNetworkTester::internetState() const
{
    return d->internetState;
}

OrvNetworkTester::InternetState OrvNetworkTester::checkingServerState() const
{
    return d->serverState;
}

void OrvNetworkTester::setInternetState(InternetState state)
{
    d->setInternetState(state);
}

void OrvNetworkTester::setCheckingServerState(InternetState state)
{
    d->serverState = state;
}

OrvNetworkTester::NetworkState OrvNetworkTester::networkMediaState(OrvStb::NetworkInterfaceMedia media) const
{
    return NetworkState(d->mediaStates.value(media, NetworkDisabled));
}

OrvNetworkTester::NetworkState OrvNetworkTester::networkState(const QString &iface) const
{
    OrvStb *stb = d->stb();
    return stb ? networkMediaState(stb->networkInterfaceMedia(iface)) : NetworkDisabled;
}

bool OrvNetworkTester::isEnabledInterface(const QString &iface) const
{
    return networkState(iface) != NetworkDisabled;
}

bool OrvNetworkTester::isWiredOrWirelessConnected() const
{
    return networkMediaState(OrvStb::MediaWired) == NetworkConnected
           || networkMediaState(OrvStb::MediaWireless) == NetworkConnected;
}

int OrvNetworkTester::interfaceType(const QString &iface) const
{
    OrvRegistry *registry = OrvRegistry::instance();
    return registry ? registry->value(interfaceTypeKey(iface), 0).toInt() : 0;
}

void OrvNetworkTester::setInitialNetworkStates()
{
    OrvStb *stb = d->stb();
    if (!stb)
        return;
    for (const QString &iface : stb->networkInterfaces(OrvStb::NetworkInterfaceMedia(AllMedia))) {
        if (interfaceType(iface) == 0)
            d->setInterfaceType(iface, stb->networkInterfaceMedia(iface));
    }
    const QString defaultIface = stb->defaultNetworkInterface();
    for (const OrvStb::NetworkInterfaceMedia media : {OrvStb::MediaWired, OrvStb::MediaWireless}) {
        const QString name = OrvNetworkInterfaces::interfaceName(media);
        NetworkState state = NetworkEnabled;
        if (name.isEmpty() || (media == OrvStb::MediaWired && !stb->isNetworkInterfaceCarrierDetected(name)))
            state = NetworkDisabled;
        else if (stb->networkInterfaceState(name) == OrvStb::StateUp && name == defaultIface)
            state = NetworkConnected;
        d->setNetworkState(name, media, state, false);
    }
}

void OrvNetworkTester::networkInfoChanged(const QString &ifaceName, int networkEventCode)
{
    OrvStb *stb = d->stb();
    if (!stb)
        return;
    if (networkEventCode == OrvLinuxStb::NetworkEvent_InterfaceAdded
        || networkEventCode == OrvLinuxStb::NetworkEvent_CarrierDetected)
        d->setInterfaceType(ifaceName, stb->networkInterfaceMedia(ifaceName));

    const int media = interfaceType(ifaceName);
    const int current = d->mediaStates.value(media, NetworkDisabled);
    const int present = qMax<int>(current, NetworkEnabled);
    int state = -1;
    if (media == OrvStb::MediaWired) {
        if (networkEventCode == OrvLinuxStb::NetworkEvent_CarrierDetected)
            state = present;
        else if (networkEventCode == OrvLinuxStb::NetworkEvent_CarrierLost)
            state = NetworkDisabled;
    } else if (media == OrvStb::MediaWireless) {
        if (networkEventCode == OrvLinuxStb::NetworkEvent_InterfaceAdded
            || networkEventCode == OrvLinuxStb::NetworkEvent_CarrierDetected)
            state = present;
        else if (networkEventCode == OrvLinuxStb::NetworkEvent_InterfaceRemoved
                 || networkEventCode == OrvLinuxStb::NetworkEvent_CarrierLost)
            state = NetworkDisabled;
    }
    if (state < 0)
        return;
    d->setNetworkState(ifaceName, media, state, false);
    if (ifaceName == stb->defaultNetworkInterface() && state == NetworkDisabled)
        d->setInternetState(InternetNotAvailable);
}

void OrvNetworkTester::onStartedConfiguring()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkTester::onStartedConfiguring()";
    d->configuring = true;
    d->pingTimer.stop();
    d->deleteNetworkManager();
}

void OrvNetworkTester::onFinishedConfiguring()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkTester::onFinishedConfiguring()";
    d->configuring = false;
    if (OrvStb *stb = d->stb()) {
        const QString iface = stb->defaultNetworkInterface();
        d->setNetworkState(iface, stb->networkInterfaceMedia(iface), NetworkConnected, true);
    }
    d->createNetworkManager();
    if (d->periodicPing) {
        ping();
        d->pingTimer.start(orv_applyFastTimeMultiplyer(d->pingInterval));
    }
}

bool OrvNetworkTester::ping()
{
    OrvStb *stb = d->stb();
    if (!stb || stb->networkStatus() != 0) {
        qWarning() << "bool OrvNetworkTester::ping()"
                   << "network connection failed";
        d->setInternetState(InternetNotAvailable);
        if (!d->serverAddress.isEmpty())
            d->setServerState(InternetNotAvailable);
        return false;
    }
    if (d->configuring) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Configuring network in proccess!";
        return false;
    }
    d->success = false;
    if (d->serverAddress.isEmpty())
        return d->pingInternetServices();
    d->sendPingRequest(d->serverUrl());
    return true;
}

void OrvNetworkTester::ping(int interval)
{
    d->periodicPing = true;
    d->pingInterval = interval;
    ping();
    d->pingTimer.start(orv_applyFastTimeMultiplyer(interval));
}

bool OrvNetworkTester::forcePing()
{
    if (d->forceGuard.isActive()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Force ping just running.. wait " << d->forceGuard.interval();
        return false;
    }
    d->forceGuard.start(orv_applyFastTimeMultiplyer(ForceGuardMs));
    return ping();
}

void OrvNetworkTester::pingPublicServer()
{
    d->sendPingRequest(d->firstPingUrl);
}

void OrvNetworkTester::checkServerAvailability(const QString &serverAddress)
{
    d->serverAddress = serverAddress;
}

QString OrvNetworkTester::serverCheckword() const
{
    return QString::fromLatin1(d->checkword);
}

void OrvNetworkTester::setServerCheckword(const QString &checkword)
{
    d->checkword = checkword.toLatin1();
}

void OrvNetworkTester::setSslConfiguration(const QSslConfiguration &configuration)
{
    d->sslConfiguration = configuration;
}

void OrvNetworkTester::setAllowedPingInternetServices(bool allowed)
{
    d->probesAllowed = allowed;
}

bool OrvNetworkTester::isAllowedPingInternetServices() const
{
    return d->probesAllowed;
}

QUrl OrvNetworkTester::firstPingUrl() const
{
    return d->firstPingUrl;
}

QUrl OrvNetworkTester::secondPingUrl() const
{
    return d->secondPingUrl;
}

void OrvNetworkTester::setFirstPingUrl(const QUrl &url)
{
    d->firstPingUrl = url;
}

void OrvNetworkTester::setSecondPingUrl(const QUrl &url)
{
    d->secondPingUrl = url;
}

void OrvNetworkTester::replyPingFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QUrl url = reply->request().url();
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError) {
        bool ok = true;
        if (d->isServerUrl(url) && !d->checkword.isEmpty())
            ok = reply->readAll().toLower().startsWith(d->checkword.toLower());
        d->appendPingInternetResult(url, ok);
    } else if (serverAnswered(error)) {
        d->appendPingInternetResult(url, true);
    } else if (error == QNetworkReply::OperationCanceledError && d->configuring) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Common)
            << OrvNetworkRedaction::redactedText(url) << " aborted on network gateway changed, retry with new manager!";
    } else {
        d->appendPingInternetResult(url, false);
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "OrvNetworkTester::reply error" << OrvNetworkRedaction::redactedText(url) << int(error)
            << OrvNetworkRedaction::redactedErrorString(reply);
    }
    reply->deleteLater();
}

void OrvNetworkTester::setUrl(const QUrl &url)
{
    d->speedUrl = url;
}

void OrvNetworkTester::checkSpeed(int duration, int count)
{
    if (d->configuring)
        return;
    d->head.clear();
    d->headComplete = false;
    d->receivedBytes = 0;
    d->lastError = 0;
    d->duration = duration;
    d->count = count;
    if (count < 1 || duration < 1 || (!d->checkword.isEmpty() && d->internetState != InternetAvailable)) {
        d->sendSpeedTestResult(-1);
        return;
    }
    d->sendSpeedRequest();
    d->speedClock.start();
    d->speedTimer.start(orv_applyFastTimeMultiplyer(duration * 1000 + 10000));
}

int OrvNetworkTester::lastErrorCode() const
{
    return d->lastError;
}

void OrvNetworkTester::replyReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QByteArray chunk = reply->readAll();
    d->receivedBytes += chunk.size();
    if (!d->checkword.isEmpty() && !d->headComplete) {
        const qsizetype zero = chunk.indexOf('\0');
        d->head += zero < 0 ? chunk : chunk.left(zero);
        if (d->receivedBytes > d->checkword.size())
            d->headComplete = true;
    }
}

void OrvNetworkTester::replySpeedFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QNetworkReply::NetworkError error = reply->error();
    QUrl redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (redirect.isValid() && redirect.isRelative())
        redirect = reply->url().resolved(redirect);
    reply->deleteLater();
    if (d->speedReply == reply)
        d->speedReply = nullptr;

    int result = -1;
    // The duration runs on the same (fast) time as the speed timer that bounds it.
    if (error == QNetworkReply::NoError && d->speedClock.elapsed() < orv_applyFastTimeMultiplyer(d->duration * 1000)) {
        if (redirect.isValid()) {
            d->speedUrl = redirect;
            d->speedClock.restart();
        }
        // Without a manager nothing is sent and the speed timer reports -1.
        d->sendSpeedRequest();
        return;
    } else if (error == QNetworkReply::NoError || error == QNetworkReply::OperationCanceledError) {
        result = d->calculateSpeed();
    } else {
        d->lastError = error;
    }
    d->sendSpeedTestResult(result);
}

void OrvNetworkTester::speedTestTimeout()
{
    if (d->speedReply) {
        d->speedReply->abort();
        return;
    }
    d->sendSpeedTestResult(-1);
}

QString OrvNetworkTester::resolveHost(const QString &host, bool &ok)
{
    d->lookupDone = false;
    d->resolvedAddress.clear();
    d->lookupError.clear();
    ok = false;

    const quint64 serial = ++d->lookupSerial;
    QPointer<OrvNetworkTester> self(this);
    auto done = [self, serial](const QHostInfo &info) {
        if (!self)
            return;
        self->onDnsResolveFinished(info);
        // A late answer of an earlier call updates the stored result only.
        if (serial != self->d->lookupSerial)
            return;
        self->d->lookupDone = true;
        if (self->d->lookupLoop)
            self->d->lookupLoop->quit();
    };
    if (d->hostLookup)
        d->hostLookup(host, this, done);
    else
        QHostInfo::lookupHost(host, this, done);

    if (!d->lookupDone) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QEventLoop *outer = d->lookupLoop;
        d->lookupLoop = &loop;
        if (d->lookupDeadline) {
            QPointer<QEventLoop> waiting(&loop);
            d->lookupDeadline(LookupPasses * LookupPassMs, &loop, [waiting] {
                if (waiting)
                    waiting->quit();
            });
        } else {
            deadline.start(orv_applyFastTimeMultiplyer(LookupPasses * LookupPassMs));
        }
        loop.exec();
        if (!self)
            return QString();
        d->lookupLoop = outer;
    }
    if (!d->lookupDone) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "DNS lookup was timed out";
        d->lookupError = QStringLiteral("DNS lookup was timed out");
    }
    if (d->lookupError.isEmpty()) {
        ok = true;
        return d->resolvedAddress;
    }
    return d->lookupError;
}

void OrvNetworkTester::setHostLookup(const HostLookup &lookup)
{
    d->hostLookup = lookup;
}

void OrvNetworkTester::setLookupDeadline(const LookupDeadline &deadline)
{
    d->lookupDeadline = deadline;
}

void OrvNetworkTester::onDnsResolveFinished(const QHostInfo &info)
{
    d->resolvedAddress.clear();
    d->lookupError.clear();
    if (info.error() != QHostInfo::NoError) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "DNS lookup failed:" << info.errorString();
        d->lookupError = info.errorString();
    } else if (info.addresses().isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "DNS lookup was successful, but address is empty";
        d->lookupError = QStringLiteral("DNS operation is invalid");
    } else {
        d->resolvedAddress = info.addresses().first().toString();
    }
}

#include "moc_orvnetworktester.cpp"
