#include "platform/client/orvsdp.h"
#include "platform/client/orvsdp_p.h"

#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "core/orvlogmessage.h"
#include "network/orvnetworkaccessmanager.h"
#include "network/orvnetworkredaction.h"
#include "platform/client/orvsdpaccountgroupsource.h"
#include "platform/client/orvsdpaccountwatcher.h"
#include "platform/client/orvsdpnotificationcontroller.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdppushcommand.h"
#include "platform/client/orvsdpremoteactions.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/client/orvsdpstatisticssink.h"
#include "platform/client/sdppreauthheaders.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/client/orvsdptaskmanager.h"
#include "platform/client/orvsdptypedlayer.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "platform/client/tvhelper.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

const char Tag[] = "SDP:";
const char MacHeader[] = "x-velmora-mac-address";
const char FormContentType[] = "application/x-www-form-urlencoded; charset=UTF-8";
const char AuthorizeRequest[] =
    "ServiceAccount/authorize?sn=%1&mac=%2&stbType=%3&appVersion=%4&ipAddress=%5&tvType=%6&isHDMI=%7&isZuBox=1";
const char OttAuthorizeRequest[] =
    "ott/ott_authorize?uid=%1&hash=%2&deviceType=%3&sn=%4&stbType=%5&ipAddress=%6&appVersion=%7&tvType=%8&isHDMI=%9&isZuBox=1";
const char BillingInfoRequest[] = "ServiceAccount/get_billing_info?serviceAccountNumber=%1";
const char QuotaRequest[] = "ServiceAccount/get_quotas?serviceAccountNumber=%1&mac-address=%2";
const char SettingsRequest[] = "ServiceAccount/get_settings?serviceAccountNumber=%1&mac-address=%2";
const char ConfirmOfferRequest[] = "Offer/confirm?serviceAccountNumber=%1&mac-address=%2";
const char RestoreActivationRequest[] = "ServiceAccount/restore_activation_data_request?serviceAccountNumber=%1&mac-address=%2";
const char InAccountNotificationRequest[] =
    "noPath:quorne/sendInAccountNotification?serviceAccount=%1&mac=%2&location=%3&notification=%4";
const char MediaActionText[] = "syncMediaPosition?key=%1&value=%2&type=%3&action=%4&profileName=%5";
const char DefaultSecretFile[] = "/etc/orv/sdp-api-secret";
const int ClockToleranceSecs = 86400;
const int FirmwareVersionTail = 25;

OrvSdpSubsystemFactory *g_factory = nullptr;
QPointer<OrvSDP> g_instance;

QString tr(const char *id)
{
    return QCoreApplication::translate("OrvSDP", id);
}

QString lastChars(const QString &text, int count)
{
    return text.size() > count ? text.right(count) : text;
}

// Row fields that are secrets of the account and never go to the log.
bool isSecretField(const QByteArray &name)
{
    return OrvNetworkRedaction::isSecretName(QString::fromLatin1(name)) || name == "activationNumber" || name == "activationCode";
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

OrvSDP *OrvSDP::instance()
{
    if (!g_instance)
        g_instance = new OrvSDP(g_factory, OrvApplication::instance());
    return g_instance;
}

OrvSDP *OrvSDP::setInstance(OrvSDP *client)
{
    OrvSDP *previous = g_instance;
    g_instance = client;
    return previous;
}

OrvSdpTypedLayer *OrvSdpSubsystemFactory::createTypedLayer(OrvSDP *)
{
    return nullptr;
}

OrvSdpSubsystemFactory *OrvSdpSubsystemFactory::instance()
{
    return g_factory;
}

void OrvSdpSubsystemFactory::setInstance(OrvSdpSubsystemFactory *factory)
{
    g_factory = factory;
}

OrvSDP::OrvSDP(OrvSdpSubsystemFactory *factory, QObject *parent) : QObject(parent), d_ptr(new OrvSDPPrivate(this))
{
    Q_D(OrvSDP);
    if (!g_instance)
        g_instance = this;
    d->platformManager.reset(new OrvNetworkAccessManager);
    d->internetManager.reset(new OrvNetworkAccessManager);
    d->tls = QSslConfiguration::defaultConfiguration();
    d->tls.setProtocol(QSsl::TlsV1_2OrLater);
    if (factory) {
        d->serviceController.reset(factory->createServiceController(this));
        d->profiles.reset(factory->createProfiles(this));
    }
    d->taskManager.reset(new OrvSDPTaskManager(this));
    d->xmlReader.reset(new vesk::SdpXmlReader);
    if (factory)
        d->accountMonitor.reset(factory->createAccountMonitor(&d->account, this));
    d->notifications.reset(new OrvSDPNotificationController);
    // The gateway and the city list sit in the library built on this one.
    if (factory)
        d->typedLayer.reset(factory->createTypedLayer(this));
    if (factory) {
        d->remoteDevices.reset(factory->createRemoteDevices(this));
        d->accountGroupSource.reset(factory->createAccountGroupSource(this));
        d->statistics.reset(factory->createStatisticsSink(this));
    }

    if (OrvStb *stb = OrvStb::instance()) {
        OrvSDPAPI::setMyDeviceUID(stb->macAddress());
        OrvSDPAPI::setSerialNumber(stb->serial());
    }
    setAPISharedSecret(configuredApiSharedSecret());

    d->authorizationStorage.reset(new OrvDataStorage);
    d->authorizationLoader.reset(new OrvDataStorageLoader(d->authorizationStorage.get()));
    connect(d->authorizationLoader.get(), &OrvAbstractDataStorageLoader::dataLoaded, this, [this, d] {
        // The end of a load that a newer one replaced.
        if (d->authorizationLoader->isLoading())
            return;
        d->takeAuthorizationAnswer();
        onAuthorizationDataLoaded();
    });

    d->platformManager->setObjectName(QStringLiteral("SDP"));
    d->internetManager->setObjectName(QStringLiteral("Internet"));
    d->notifications->setNetworkManagerName(QStringLiteral("NotificationController"));

    connect(d->platformManager.get(), &QNetworkAccessManager::finished, this, &OrvSDP::finished);
    connect(d->internetManager.get(), &QNetworkAccessManager::finished, this, &OrvSDP::finished);
    connect(d->platformManager.get(), &QNetworkAccessManager::sslErrors, this, &OrvSDP::onSslErrors);
    connect(d->internetManager.get(), &QNetworkAccessManager::sslErrors, this, &OrvSDP::onSslErrors);
    if (d->serviceController) {
        connect(d->serviceController.get(), &OrvSdpServiceControl::servicesLoaded, this, &OrvSDP::onServicesLoaded);
        connect(d->serviceController.get(), &OrvSdpServiceControl::servicesFailed, this, &OrvSDP::servicesLoadingFailed);
        connect(this, &OrvSDP::sdpNotification, d->serviceController.get(), &OrvSdpServiceControl::onSDPNotification);
    }
    if (d->profiles)
        connect(d->profiles.get(), &OrvSdpProfileSource::profilesLoaded, this, &OrvSDP::onProfilesLoaded);
    if (d->accountMonitor) {
        connect(d->accountMonitor.get(), qOverload<int>(&OrvSdpAccountWatcher::stateChanged), this,
                &OrvSDP::onAccountStateChanged);
        connect(d->accountMonitor.get(), &OrvSdpAccountWatcher::productOfferChanged, this, &OrvSDP::onPOChanged);
    }
    connect(d->notifications.get(), &OrvSDPNotificationController::notificationRecieved, this, &OrvSDP::onNotification);
}

OrvSDP::~OrvSDP()
{
    Q_D(OrvSDP);
    if (OrvSdpTransport::instance() == this)
        OrvSdpTransport::setInstance(nullptr);
    if (OrvPlatformClient::instance() == this)
        OrvPlatformClient::setInstance(nullptr);
    d->authorizationLoader.reset();
    d->authorizationStorage.reset();
    d->deleteTestSockets();
    // Members go in reverse order of construction.
    d->statistics.reset();
    d->accountGroupSource.reset();
    d->remoteDevices.reset();
    d->typedLayer.reset();
    d->notifications.reset();
    d->accountMonitor.reset();
    d->xmlReader.reset();
    d->taskManager.reset();
    d->profiles.reset();
    d->serviceController.reset();
    d->internetManager.reset();
    d->platformManager.reset();
}

// ---------------------------------------------------------------------------
// Connection settings and URLs

void OrvSDP::setupConnection(const OrvSDPConnectionSettings &settings)
{
    Q_D(OrvSDP);
    d->secure = settings;
    d->tls = QSslConfiguration::defaultConfiguration();
    d->tls.setProtocol(QSsl::TlsV1_2OrLater);
    d->tls.setLocalCertificate(settings.certificate);
    d->tls.setPrivateKey(settings.key);
    if (!settings.caCertificates.isEmpty())
        d->tls.setCaCertificates(settings.caCertificates);
    d->tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Connections kept from the old identity and trust must not be reused.
    d->platformManager->clearConnectionCache();
    d->notifications->setupConnection(settings);
    if (settings.hasInternetProxy())
        d->internetManager->setProxy(settings.httpInternetProxy());
}

void OrvSDP::setInsecureConnectionSettings(const OrvSDPConnectionSettings &settings)
{
    d_func()->insecure = settings;
}

void OrvSDP::setInsecureApiConnectionEnabled(bool enabled)
{
    d_func()->insecureApiEnabled = enabled;
}

const OrvSDPConnectionSettings &OrvSDP::connectionSettings() const
{
    return d_func()->secure;
}

const OrvSDPConnectionSettings &OrvSDP::insecureConnectionSettings() const
{
    return d_func()->insecure;
}

QNetworkProxy OrvSDP::internetProxy() const
{
    return d_func()->internetManager->proxy();
}

void OrvSDP::setCometServerUrl(const QString &url)
{
    d_func()->notifications->setCometServerUrl(url);
}

void OrvSDP::setCometServerPort(int port)
{
    d_func()->notifications->setCometServerPort(port);
}

void OrvSDP::setLanguage(const QString &language)
{
    d_func()->language = language;
}

QString OrvSDP::language() const
{
    return d_func()->language;
}

QString OrvSDPPrivate::baseForKind(int kind) const
{
    const OrvSDPConnectionSettings &chosen = insecureApiEnabled ? insecure : secure;
    switch (kind) {
    case NoCache: return QString::fromUtf8(secure.address.toEncoded()) + QStringLiteral("ncdxml/");
    case Cache: return QString::fromUtf8(chosen.cacheAddress.toEncoded()) + QStringLiteral("ncdxml/");
    case SimpleCache: return QString::fromUtf8(chosen.cacheAddress.toEncoded()) + QStringLiteral("simple/ncdxml/");
    case NoPath:
        return QString::fromUtf8(secure.address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toEncoded())
               + QStringLiteral("/");
    default: return QString();
    }
}

QString OrvSDPPrivate::urlForRequest(const QString &request, bool allowNoPath) const
{
    QString rest = request;
    int kind = NoCache;
    if (rest.startsWith(QLatin1String("cache:")))
        kind = Cache;
    else if (rest.startsWith(QLatin1String("simplecache:")))
        kind = SimpleCache;
    else if (allowNoPath && rest.startsWith(QLatin1String("noPath:")))
        kind = NoPath;
    if (kind != NoCache)
        rest = rest.mid(rest.indexOf(QLatin1Char(':')) + 1);
    if (rest.startsWith(QLatin1String("useLang:"))) {
        rest = rest.mid(rest.indexOf(QLatin1Char(':')) + 1);
        if (!language.isEmpty())
            rest += QStringLiteral("?lang=") + OrvSDPAPI::toPercentEncoding(language);
    } else if (rest.startsWith(QLatin1String("useLangFragment:"))) {
        rest = rest.mid(rest.indexOf(QLatin1Char(':')) + 1);
        if (!language.isEmpty())
            rest += QStringLiteral("&lang=") + OrvSDPAPI::toPercentEncoding(language);
    }
    return baseForKind(kind) + rest;
}

QString OrvSDP::getUrl(const QString &request) const
{
    return d_func()->urlForRequest(request, false);
}

QUrl OrvSDP::frontendUrlForStaticFiles(bool secure) const
{
    Q_D(const OrvSDP);
    const OrvSDPConnectionSettings &settings = secure ? d->secure : d->insecure;
    if (settings.frontendUrl.isValid())
        return settings.frontendUrl;
    QUrl url = settings.address;
    url.setPath(QString());
    return url;
}

void OrvSDP::setDeviceType(int type)
{
    OrvSDPAPI::setDeviceType(type);
}

int OrvSDP::deviceType() const
{
    return OrvSDPAPI::deviceType();
}

bool OrvSDP::isOtt() const
{
    return deviceType() == Sdp::OttSetTopBox;
}

// ---------------------------------------------------------------------------
// Transport

void OrvSDPPrivate::initRequest(QNetworkRequest &request) const
{
    request.setRawHeader(MacHeader, OrvSDPAPI::myDeviceUID().toLatin1());
    for (const Sdp::HttpHeader &header : preauthHeaders)
        request.setRawHeader(header.name, header.value);
    if (request.url().scheme() == QLatin1String("https"))
        request.setSslConfiguration(tls);
}

QNetworkReply *OrvSDP::execService(const QString &request)
{
    const QString url = d_func()->urlForRequest(request, true);
    return get(QUrl::fromEncoded(url.toUtf8()));
}

void OrvSDP::sendCommand(const QString &request)
{
    QNetworkReply *reply = execService(request);
    if (reply)
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

QNetworkReply *OrvSDP::get(const QUrl &url)
{
    Q_D(OrvSDP);
    if (url.toEncoded().size() > d->maxGetLength)
        return post(url);
    QNetworkRequest request(url);
    d->initRequest(request);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "GET:" << OrvNetworkRedaction::redactedText(url);
    return d->platformManager->get(request);
}

QNetworkReply *OrvSDP::get(const QString &url)
{
    return get(QUrl(url, QUrl::TolerantMode));
}

QNetworkReply *OrvSDP::get(const QNetworkRequest &prepared)
{
    Q_D(OrvSDP);
    QNetworkRequest request(prepared);
    d->initRequest(request);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "GET:" << OrvNetworkRedaction::redactedText(request.url());
    return d->platformManager->get(request);
}

QNetworkReply *OrvSDP::post(const QUrl &url)
{
    Q_D(OrvSDP);
    const QByteArray encoded = url.toEncoded();
    const int question = encoded.indexOf('?');
    const QByteArray target = question < 0 ? encoded : encoded.left(question);
    QByteArray body = question < 0 ? QByteArray() : encoded.mid(question + 1);
    body.replace("+", "%2B"); // a '+' of the query would read as a blank in a form
    QNetworkRequest request(QUrl::fromEncoded(target));
    d->initRequest(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(FormContentType));
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << "POST:" << OrvNetworkRedaction::redactedText(request.url()) << "Data:" << OrvNetworkRedaction::redactQuery(body);
    return d->platformManager->logAndPost(request, body);
}

QNetworkReply *OrvSDP::putToSDP(const QUrl &url, QIODevice *data)
{
    Q_D(OrvSDP);
    QNetworkRequest request(url);
    d->initRequest(request);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "PUT:" << OrvNetworkRedaction::redactedText(url);
    return d->platformManager->put(request, data);
}

QNetworkReply *OrvSDP::getFromSDP(const QString &path, bool secure)
{
    QUrl url = frontendUrlForStaticFiles(secure);
    // One slash between the front end's path and the file's, whichever of
    // them brings it: a URL with a host needs an absolute path.
    QString urlPath = url.path();
    if (!urlPath.endsWith(QLatin1Char('/')))
        urlPath += QLatin1Char('/');
    urlPath += path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
    url.setPath(urlPath);
    return get(url);
}

QNetworkReply *OrvSDP::getFromInternet(const QUrl &url)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "QNetworkReply* OrvSDP::getFromInternet(const QUrl&)"
                                                  << "GET:" << OrvNetworkRedaction::redactedText(url);
    return d_func()->internetManager->get(QNetworkRequest(url));
}

bool OrvSDPPrivate::exec(const QString &request, QList<OrvDataStorageItem> *rows, bool allowNoPath, bool asPost)
{
    Q_Q(OrvSDP);
    const QString url = urlForRequest(request, allowNoPath);
    // A temporary storage with its own loader; both go when the exchange ends.
    OrvDataStorage storage;
    OrvDataStorageLoader loader(&storage);
    const QUrl target = QUrl::fromEncoded(url.toUtf8());
    loader.loadFromReply(asPost ? q->post(target) : q->get(target));
    // Past the limit the loader aborts the reply: a network failure.
    loader.wait(qMax(1, orv_applyFastTimeMultiplyer(syncTimeoutMs)));
    const OrvSdpAnswer &answer = loader.sdpAnswer();
    lastError.code = answer.code;
    if (answer.code != 0) {
        lastError.message = answer.message;
        lastError.params = answer.params;
        lastError.headers = answer.headers;
    } else {
        lastError.message.clear();
        lastError.params.clear();
    }
    if (rows)
        *rows = storage.selectData();
    if (!answer.message.isEmpty())
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Error message:" << answer.message;
    return answer.code == 0;
}

bool OrvSDP::execCommand(const QString &request, QList<OrvDataStorageItem> *rows)
{
    return d_func()->exec(request, rows, false);
}

bool OrvSDP::execCommandBlockInput(const QString &request, QList<OrvDataStorageItem> *rows)
{
    OrvApplication *app = OrvApplication::instance();
    if (app)
        app->enterHourGlassState();
    const bool ok = execCommand(request, rows);
    if (app)
        app->leaveHourGlassState();
    return ok;
}

bool OrvSDP::execPostCommand(const QString &request, QList<OrvDataStorageItem> *rows, bool blockInput)
{
    OrvApplication *app = blockInput ? OrvApplication::instance() : nullptr;
    if (app)
        app->enterHourGlassState();
    const bool ok = d_func()->exec(request, rows, false, true);
    if (app)
        app->leaveHourGlassState();
    return ok;
}

void OrvSDP::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Not ignored: a platform that cannot prove its identity is a network
    // failure, reported by the reply.
    for (const QSslError &error : errors)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Tag << "TLS error:" << error.errorString() << "for" << (reply ? reply->url().host() : QString());
}

// ---------------------------------------------------------------------------
// Accessors and settings

OrvSDPAccount &OrvSDP::account()
{
    return d_func()->account;
}

QString OrvSDP::accountNumber() const
{
    return d_func()->account.serviceAccountNumber;
}

// The account's states and the helpers' states share their numbers.
int OrvSDP::accountState() const
{
    return int(d_func()->account.state);
}
OrvSdpServiceControl *OrvSDP::serviceController() const
{
    return d_func()->serviceController.get();
}
vesk::SdpXmlReader *OrvSDP::sdpXmlReader() const
{
    return d_func()->xmlReader.get();
}

OrvSDPCityDictionary *OrvSDP::cityDictionary() const
{
    Q_D(const OrvSDP);
    return d->typedLayer ? d->typedLayer->cityDictionary() : nullptr;
}

OrvSdpTypedLayer *OrvSDP::typedLayer() const
{
    return d_func()->typedLayer.get();
}

Sdp::BackendGateway *OrvSDP::gateway() const
{
    Q_D(const OrvSDP);
    return d->typedLayer ? d->typedLayer->gateway() : nullptr;
}

vesk::DataLoader *OrvSDP::loader() const
{
    Q_D(const OrvSDP);
    return d->typedLayer ? d->typedLayer->loader() : nullptr;
}
OrvSdpProfileSource *OrvSDP::profiles() const
{
    return d_func()->profiles.get();
}
OrvSDPTaskManager *OrvSDP::taskManager() const
{
    return d_func()->taskManager.get();
}
OrvSdpRemoteActions *OrvSDP::remoteDevicesController() const
{
    return d_func()->remoteDevices.get();
}
OrvSdpAccountWatcher *OrvSDP::accountMonitor() const
{
    return d_func()->accountMonitor.get();
}
OrvNetworkAccessManager *OrvSDP::internetManager() const
{
    return d_func()->internetManager.get();
}
OrvNetworkAccessManager *OrvSDP::platformManager() const
{
    return d_func()->platformManager.get();
}
OrvSDPNotificationController *OrvSDP::notificationController() const
{
    return d_func()->notifications.get();
}
int OrvSDP::connectionStatus() const
{
    return d_func()->connectionStatus;
}
bool OrvSDP::isAuthorizeSuccessful() const
{
    return d_func()->authorizeSuccessful;
}
const OrvSdpAnswer &OrvSDP::lastError() const
{
    return d_func()->lastError;
}
int OrvSDP::lastErrorCode() const
{
    return d_func()->lastError.code;
}
QString OrvSDP::lastErrorMessage() const
{
    return d_func()->lastError.message;
}
const OrvSdpAnswer &OrvSDP::authorizationSdpAnswer() const
{
    return d_func()->authorizationAnswer;
}

void OrvSDP::setMaxGetRequestLenght(int length)
{
    d_func()->maxGetLength = length;
}
void OrvSDP::setSdpNetworkTimeout(int seconds)
{
    d_func()->platformManager->setNetworkTimeout(seconds);
}
void OrvSDP::setSyncRequestTimeout(int msecs)
{
    d_func()->syncTimeoutMs = msecs;
}
void OrvSDP::setConnectTestTimeout(int msecs)
{
    d_func()->connectTestTimeoutMs = msecs;
}

void OrvSDP::setLongPollingTimeout(int seconds)
{
    Q_D(OrvSDP);
    d->notifications->setLongPollingTimeout(seconds);
    if (d->remoteDevices)
        d->remoteDevices->setLongPollingTimeout(seconds);
}

void OrvSDP::setPreauthHttpHeaders(const QList<Sdp::HttpHeader> &headers)
{
    Q_D(OrvSDP);
    d->preauthHeaders = Sdp::acceptedPreauthHeaders(headers, QByteArray(MacHeader));
    d->notifications->setPreauthHttpHeaders(QVector<Sdp::HttpHeader>(d->preauthHeaders.cbegin(), d->preauthHeaders.cend()));
}

void OrvSDP::loadServices()
{
    Q_D(OrvSDP);
    if (d->serviceController)
        d->serviceController->loadServices();
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "no service controller to load services";
}

void OrvSDP::disableSdpNotifications()
{
    d_func()->notifications->disableNotifications();
}
void OrvSDP::enableSdpNotificationsAndHandlePending()
{
    d_func()->notifications->enableNotificationsAndExecutePending();
}
void OrvSDP::addAdditionalChannel(const QString &channel)
{
    d_func()->notifications->addAdditionalChannel(channel);
}

void OrvSDP::onServicesLoaded()
{
    Q_D(OrvSDP);
    d->notifications->start();
    if (d->remoteDevices)
        d->remoteDevices->startRemoteActionListening();
    if (d->profiles)
        d->profiles->load();
}

void OrvSDP::onProfilesLoaded()
{
    Q_EMIT profileLoaded();
}

void OrvSDP::onAccountStateChanged(int state)
{
    d_func()->account.state = OrvSDPAccount::State(state);
    Q_EMIT accountStateChanged(state);
}

void OrvSDP::onPOChanged()
{
    Q_EMIT productOfferChanged();
}

// ---------------------------------------------------------------------------
// Reachability test

void OrvSDPPrivate::setConnectionStatus(int status)
{
    Q_Q(OrvSDP);
    if (connectionStatus == status)
        return;
    connectionStatus = status;
    Q_EMIT q->connectionStateChanged(status);
}

void OrvSDPPrivate::deleteTestSockets()
{
    if (sdpTestSocket) {
        sdpTestSocket->disconnect();
        sdpTestSocket->deleteLater();
    }
    if (sdpCacheTestSocket) {
        sdpCacheTestSocket->disconnect();
        sdpCacheTestSocket->deleteLater();
    }
    sdpTestSocket = nullptr;
    sdpCacheTestSocket = nullptr;
}

bool OrvSDPPrivate::waitForConnected(QTcpSocket *socket)
{
    if (socket->state() == QAbstractSocket::ConnectedState)
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    limit.start(qMax(1, orv_applyFastTimeMultiplyer(connectTestTimeoutMs)));
    loop.exec();
    return socket->state() == QAbstractSocket::ConnectedState;
}

void OrvSDPPrivate::failConnection(const QString &what, QTcpSocket *socket, const QUrl &server)
{
    Q_Q(OrvSDP);
    OrvLogMessage(OrvLog::Warning, OrvLog::Network)
        << what << socket->errorString() << " Host: " << server.host() << " Port: " << server.port();
    Q_EMIT q->connectError(1);
    setConnectionStatus(OrvSDP::Unreachable);
    deleteTestSockets();
    lastError.code = -1;
    lastError.params.insert(QStringLiteral("serverFullUrl"),
                            server.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString());
    lastError.params.insert(QStringLiteral("serverHost"), server.host());
}

bool OrvSDP::connectToSDP(bool wait)
{
    Q_D(OrvSDP);
    d->lastError.reset();
    d->lastError.code = 0;
    if (!d->insecure.address.isValid()) {
        d->insecure.address = d->secure.address;
        d->insecure.cacheAddress = d->secure.cacheAddress;
    }
    if (!d->insecure.address.isValid()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Network) << "Connection host is invalid.";
        d->lastError.code = -1;
        d->lastError.params.insert(QStringLiteral("serverFullUrl"), QString());
        d->lastError.params.insert(QStringLiteral("serverHost"), QString());
        return false;
    }
    OrvStb *stb = OrvStb::instance();
    const int status = stb ? stb->networkStatus() : 0;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "network status" << status;
    if (status != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "network connection failed";
        Q_EMIT connectError(0);
        d->setConnectionStatus(Unreachable);
        d->lastError.code = -1;
        if (status == 4)
            d->lastError.params.insert(QStringLiteral("isIpAddressAssigned"), false);
        else
            d->lastError.params.insert(QStringLiteral("isCableConnected"), false);
        return false;
    }

    d->deleteTestSockets();
    const QUrl server = d->secure.address;
    const QUrl cache = d->secure.cacheAddress;
    d->sdpTestSocket = new QTcpSocket(this);
    if (!wait)
        connect(d->sdpTestSocket, &QAbstractSocket::stateChanged, this, &OrvSDP::onStateChanged);
    d->sdpTestSocket->connectToHost(server.host(), quint16(OrvSDPConnectionSettings::effectivePort(server)));
    if (wait) {
        if (!d->waitForConnected(d->sdpTestSocket)) {
            d->failConnection(QStringLiteral("server connection failed. error: "), d->sdpTestSocket, server);
            return false;
        }
        d->deleteTestSockets();
    }
    d->sdpCacheTestSocket = new QTcpSocket(this);
    if (!wait) {
        connect(d->sdpCacheTestSocket, &QAbstractSocket::stateChanged, this, &OrvSDP::onStateChanged);
        d->sdpCacheTestSocket->connectToHost(cache.host(), quint16(OrvSDPConnectionSettings::effectivePort(cache)));
        return true;
    }
    d->sdpCacheTestSocket->connectToHost(cache.host(), quint16(OrvSDPConnectionSettings::effectivePort(cache)));
    if (!d->waitForConnected(d->sdpCacheTestSocket)) {
        d->failConnection(QStringLiteral("cache server connection failed. error: "), d->sdpCacheTestSocket, cache);
        return false;
    }
    d->deleteTestSockets();
    d->setConnectionStatus(Reachable);
    return true;
}

void OrvSDP::onStateChanged(QAbstractSocket::SocketState state)
{
    Q_D(OrvSDP);
    if (sender() == d->sdpTestSocket)
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "sdpTestSocket state: " << int(state);
    else if (sender() == d->sdpCacheTestSocket)
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "sdpCacheTestSocket state: " << int(state);
    if (!d->sdpTestSocket || !d->sdpCacheTestSocket)
        return;
    const auto first = d->sdpTestSocket->state();
    const auto second = d->sdpCacheTestSocket->state();
    if (first == QAbstractSocket::UnconnectedState && second == QAbstractSocket::UnconnectedState) {
        d->setConnectionStatus(Unreachable);
        d->deleteTestSockets();
    } else if (first == QAbstractSocket::ConnectedState && second == QAbstractSocket::ConnectedState) {
        d->setConnectionStatus(Reachable);
        d->deleteTestSockets();
    }
}

// ---------------------------------------------------------------------------
// Authorization

QByteArray OrvSDP::configuredApiSharedSecret()
{
    OrvConfig *config = OrvConfig::instance();
    const QString inConfig =
        config ? config->value(QStringLiteral("Server"), QStringLiteral("apiSharedSecret")).toString() : QString();
    if (!inConfig.isEmpty())
        return inConfig.toLatin1();
    const QString fileName = config ? config
                                          ->value(QStringLiteral("Server"), QStringLiteral("apiSharedSecretFile"),
                                                  QString::fromLatin1(DefaultSecretFile))
                                          .toString()
                                    : QString::fromLatin1(DefaultSecretFile);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}

void OrvSDP::setAPISharedSecret(const QByteArray &secret)
{
    if (secret.isEmpty())
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "no API shared secret provisioned";
    OrvSDPAPI::computeProtectionHash(secret);
}

bool OrvSDPPrivate::checkConnectForAuthorize()
{
    Q_Q(OrvSDP);
    if (connectionStatus == OrvSDP::Reachable)
        return true;
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "No connection to backend! Unable to authorize.";
    Q_EMIT q->authorizationFailed(OrvSDP::GenericFailure, tr("No connection to backend! Unable to authorize."));
    return false;
}

void OrvSDPPrivate::sendAuthorizationRequest(const QString &request, bool asPost)
{
    Q_Q(OrvSDP);
    // A new load replaces one under way; the loader aborts the old reply.
    authorizationStorage->clear();
    const QUrl url = QUrl::fromEncoded(urlForRequest(request, false).toUtf8());
    authorizationLoader->loadFromReply(asPost ? q->post(url) : q->execService(request));
}

void OrvSDPPrivate::takeAuthorizationAnswer()
{
    authorizationAnswer = authorizationLoader->sdpAnswer();
    // A network failure or an answer without a readable code.
    authorizationReaderError = authorizationAnswer.code == -1;
    authorizationRows = authorizationStorage->selectData();
    authorizationStorage->clear();
}

void OrvSDP::authorize()
{
    Q_D(OrvSDP);
    if (!d->checkConnectForAuthorize())
        return;
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const QString ip = stb->ipAddress(stb->defaultNetworkInterface()).toString();
    QByteArray monitor = stb->monitorName();
    const int zero = monitor.indexOf('\0');
    if (zero >= 0)
        monitor.truncate(zero);
    const QString tvType = QString::fromLatin1(monitor);
    const QString hdmi = QString::number(stb->isHdmiConnected(nullptr) ? 1 : 0);
    const QString firmware = stb->currentFirmwareVersion();
    QString request;
    if (deviceType() == Sdp::OttSetTopBox)
        request = OrvSDPAPI::fillRequest(QString::fromLatin1(OttAuthorizeRequest),
                                         {stb->macAddress(), OrvSDPAPI::protectionHash(), OrvSDPAPI::deviceTypeText(),
                                          stb->serial(), stb->modelName(), ip, firmware, tvType, hdmi});
    else
        request = OrvSDPAPI::fillRequest(
            QString::fromLatin1(AuthorizeRequest),
            {stb->serial(), stb->macAddress(), stb->modelName(), lastChars(firmware, FirmwareVersionTail), ip, tvType, hdmi});
    d->sendAuthorizationRequest(request, false);
}

void OrvSDP::authorizeByUID(const QString &type)
{
    Q_D(OrvSDP);
    if (!d->checkConnectForAuthorize())
        return;
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    d->sendAuthorizationRequest(OrvSDPAPI::ServicesAccountExtended::authorizeByUID(
                                    stb->serial(), OrvSDPAPI::myDeviceUID(), type.isEmpty() ? stb->modelName() : type,
                                    lastChars(stb->currentFirmwareVersion(), FirmwareVersionTail),
                                    stb->ipAddress(stb->defaultNetworkInterface()).toString(), OrvSDPAPI::protectionHash()),
                                false);
}

void OrvSDP::authorizeWithoutAccount(const QString &version)
{
    Q_D(OrvSDP);
    if (!d->checkConnectForAuthorize())
        return;
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    d->sendAuthorizationRequest(OrvSDPAPI::ServicesAccountExtended::authorizeWithoutAccount(
                                    stb->serial(), stb->macAddress(), stb->modelName(), lastChars(version, FirmwareVersionTail),
                                    stb->ipAddress(stb->defaultNetworkInterface()).toString(), OrvSDPAPI::protectionHash()),
                                false);
}

void OrvSDP::bind(const QString &login, const QString &pin)
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    // The PIN travels in the POST body, not in the address.
    d_func()->sendAuthorizationRequest(
        OrvSDPAPI::ServicesAccount::bind(stb->serial(), OrvSDPAPI::myDeviceUID(), login, pin, stb->modelName(),
                                         stb->currentFirmwareVersion(),
                                         stb->ipAddress(stb->defaultNetworkInterface()).toString()),
        true);
}

void OrvSDP::bindWithAccount(const QString &login, const QString &pin)
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    d_func()->sendAuthorizationRequest(
        OrvSDPAPI::ServicesAccountExtended::bindWithAccount(stb->serial(), OrvSDPAPI::myDeviceUID(), login, pin, stb->modelName(),
                                                            stb->currentFirmwareVersion(),
                                                            stb->ipAddress(stb->defaultNetworkInterface()).toString()),
        true);
}

bool OrvSDP::murlaBound() const
{
    return isOtt() && !d_func()->account.murlaLogin.isEmpty();
}

QString OrvSDP::murlaLogin() const
{
    return d_func()->account.murlaLogin;
}

void OrvSDP::setMurlaLogin(const QString &login)
{
    d_func()->account.murlaLogin = login.toUpper();
}

bool OrvSDP::useOttUrlForChannels() const
{
    return isOtt() || d_func()->account.useOttUrlForChannels;
}

QString OrvSDPPrivate::authorizationErrorString(int code)
{
    switch (code) {
    case 10010: return tr("BIND_SERVICE_ACCOUNT_WRONG_LOGIN");
    case 10011: return tr("BIND_SERVICE_ACCOUNT_WRONG_PASSWORD");
    case 10012: return tr("BIND_SERVICE_ACCOUNT_CLOSE");
    case 10013: return tr("BIND_SERVICE_ACCOUNT_BLOCKED");
    case 10014: return tr("BIND_SERVICE_ACCOUNT_CODE_USED");
    case 10015: return tr("BIND_SERVICE_ACCOUNT_ALREADY_ACTIVE");
    default: return QString();
    }
}

bool OrvSDPPrivate::isCredentialCode(int code)
{
    return code >= 10010 && code <= 10015;
}

QString OrvSDPPrivate::redactedRowText(const OrvDataStorageItem &row)
{
    QStringList parts;
    for (const QByteArray &key : row.keys()) {
        const QVariant value = row.value(key.constData());
        QString text = value.canConvert<QString>() ? value.toString() : QStringLiteral("[...]");
        if (isSecretField(key))
            text = text.isEmpty() ? QString() : QStringLiteral("*****");
        parts << QString::fromLatin1(key) + QLatin1Char('=') + text;
    }
    return parts.join(QStringLiteral(", "));
}

void OrvSDP::onAuthorizationDataLoaded()
{
    d_func()->processAuthorizationData();
    refreshBillingInfo();
}

void OrvSDPPrivate::processAuthorizationData()
{
    Q_Q(OrvSDP);
    const int code = authorizationAnswer.code;
    if (authorizationReaderError || code != 0) {
        QString text = authorizationErrorString(code);
        if (text.isEmpty())
            text = authorizationAnswer.message;
        if (text.isEmpty())
            text = tr("Server error. Authorization unavailable.");
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "Authorization failed, code:" << code << "message:" << text;
        Q_EMIT q->authorizationFailed(isCredentialCode(code) ? OrvSDP::CredentialsRejected : OrvSDP::GenericFailure, text);
        return;
    }
    if (authorizationRows.size() != 1) {
        const QString text = tr("Authorization ansnwer format error.");
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << text;
        authorizationRows.clear();
        Q_EMIT q->authorizationFailed(OrvSDP::GenericFailure, text);
        return;
    }
    const OrvDataStorageItem row = authorizationRows.first();
    if (row.valueAsString("state") == QLatin1String("NOTFOUND")) {
        authorizationRows.clear();
        Q_EMIT q->authorizationFailed(OrvSDP::DeviceNotFound, tr("Authorization failed, stb not found."));
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << Tag << "authorization info:\n" << redactedRowText(row);
    checkClock(row);
    if (row.valueAsString("rebootDevice").trimmed() == QLatin1String("1"))
        Q_EMIT q->rebootRequest();
    applyAccount(row);
    OrvSDPAPI::setSan(account.serviceAccountNumber);
    OrvSDPAPI::setSubLocationId(account.subLocationId);
    OrvSDPAPI::setBackendVersion(row.valueAsString("backend_version"));
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << Tag << "Backend version" << OrvSDPAPI::backendVersion();
    notifications->addAdditionalChannel(account.locationId);
    notifications->addAdditionalChannel(account.productOfferId);
    notifications->addAdditionalChannel(QStringLiteral("all"));
    applyStatisticsCollectorData(row);
    Q_EMIT q->authorizationDataLoaded(Orv::AuthorizationData{row.valueAsString("bonusType")});
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "should use raptor: " << row.valueAsBool("shouldUseRaptor");
    const int interval = OrvConfig::instance()
                             ? OrvConfig::instance()
                                   ->value(QStringLiteral("Server"), QStringLiteral("serviceAccountStateMonitorInterval"), 300)
                                   .toInt()
                             : 300;
    if (interval != 0 && accountMonitor)
        accountMonitor->start(interval);
    if (account.state == OrvSDPAccount::Closed) {
        Q_EMIT q->authorizationForbidden();
    } else {
        authorizeSuccessful = true;
        q->reloadQuota();
        loadSDPAccountSettings();
        Q_EMIT q->authorizationCompleted();
    }
    authorizationRows.clear();
}

void OrvSDPPrivate::checkClock(const OrvDataStorageItem &row)
{
    bool ok = false;
    const qint64 platformTime = row.valueAsString("unixtime").toLongLong(&ok);
    if (!ok)
        return;
    const qint64 deviceTime = orv_currentDateTime().toSecsSinceEpoch();
    if (platformTime - deviceTime < ClockToleranceSecs)
        return;
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(platformTime);
    OrvLogMessage(OrvLog::Warning, OrvLog::Core)
        << "Changing system time to" << moment.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (OrvStb *stb = OrvStb::instance())
        stb->setCurrentDateTime(moment);
}

void OrvSDPPrivate::applyAccount(const OrvDataStorageItem &row)
{
    account.state = OrvSDPAccount::accountStateForExternalId(row.valueAsString("state"));
    account.reason = row.valueAsString("reason");
    account.authorized = true;
    account.activationNumber = row.valueAsString("activationNumber");
    account.pin = row.valueAsString("pin");
    account.locationId = row.valueAsString("locationId");
    account.subLocationId = row.valueAsString("subLocationId").toUInt();
    account.providerId = row.valueAsString("providerId");
    account.providerExtId = row.valueAsString("providerExtId");
    account.productOfferId = row.valueAsString("productOfferId");
    account.serviceAccountNumber = row.valueAsString("serviceAccountNumber");
    account.terminalType = row.valueAsString("terminalType").toInt();
    account.networkTypeId = row.valueAsString("networkTypeId").toInt();
    account.accountType = row.valueAsString("accountType");
    account.helpId = row.valueAsString("helpId");
    const QString sources = row.valueAsString("defaultUrlSource");
    account.tvSources = TvHelper::parseSources(sources);
    account.failbackSource = TvHelper::parseFailBackSource(sources);
    OrvLogMessage(OrvLog::Info, OrvLog::Core)
        << "Tv sources for account: " << account.tvSources << " has failback: " << account.failbackSource;
    account.stbFunctions.clear();
    for (const OrvDataStorageItem &function : row.valueAsItemsList("stbFunctions"))
        account.stbFunctions.insert(function.valueAsString("id").toInt());
    bool ok = false;
    const int confirmed = row.valueAsString("isOfferConfirmed").toInt(&ok);
    account.offerUnconfirmed = ok && confirmed == 0;
    account.offerId = row.valueAsString("offerId");
    auto flag = [&row](const char *name) {
        const QString text = row.valueAsString(name).trimmed();
        return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };
    account.isOss = flag("isOss");
    account.isHomeGroup = flag("isHomeGroup");
    account.murlaLogin = row.valueAsString("murlaLogin");
    account.timeZone = row.valueAsString("time_zone");
    account.createdDate = row.valueAsString("createdDate").toUInt();
    account.useOttUrlForChannels = flag("useOttUrlForChannels");
}

void OrvSDPPrivate::applyStatisticsCollectorData(const OrvDataStorageItem &row)
{
    const QString netLogIp = row.valueAsString("netLogIP");
    const QString netLogPort = row.valueAsString("netLogPort");
    if (statistics) {
        statistics->setProperty(QStringLiteral("macAddress"), OrvSDPAPI::myDeviceUID());
        statistics->setProperty(QStringLiteral("stbIpAddress"), row.valueAsString("IP"));
        const QString oldAddress = statistics->property(QStringLiteral("serverAddress"));
        if (!oldAddress.isEmpty())
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "Change net logger IP from" << oldAddress << "to" << netLogIp;
        statistics->setProperty(QStringLiteral("serverAddress"), netLogIp);
        if (!netLogPort.isEmpty()) {
            const QString oldPort = statistics->property(QStringLiteral("serverPort"));
            if (!oldPort.isEmpty())
                OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "Change net logger port from" << oldPort << "to" << netLogPort;
            statistics->setProperty(QStringLiteral("serverPort"), netLogPort);
        }
    }
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    stb->setProperty("statSubLocationId", int(account.subLocationId));
    stb->setProperty("statLocationId", account.locationId);
    stb->setProperty("statServiceAccountNumber", account.serviceAccountNumber);
    if (!netLogIp.isEmpty()) {
        stb->setProperty("statServerAddress", netLogIp);
        stb->setProperty("statServerPort", netLogPort);
        if (!stb->property("statSpyStart").toBool())
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "ERROR: Can't start DraloSpy";
    }
}

// ---------------------------------------------------------------------------
// Account services

void OrvSDP::refreshBillingInfo()
{
    Q_D(OrvSDP);
    if (!d->account.authorized)
        return;
    d->account.billingInfoValid = false;
    QList<OrvDataStorageItem> rows;
    // Billing goes to the plain platform address whatever its prefixes.
    const OrvSdpAnswer saved = d->lastError;
    d->exec(OrvSDPAPI::fillRequest(QString::fromLatin1(BillingInfoRequest), {d->account.serviceAccountNumber}), &rows, false);
    d->lastError = saved;
    if (!rows.isEmpty()) {
        const OrvDataStorageItem &row = rows.first();
        d->account.balance = row.contains("balance") ? row.valueAsString("balance").toInt() : 0;
        d->account.ossAccount = row.valueAsString("oss_account").toUtf8();
        d->account.billingInfoValid = true;
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "billing info:"
                                                     << "no data";
    }
    Q_EMIT accountBillingInfoUpdated();
}

void OrvSDP::reloadQuota()
{
    Q_D(OrvSDP);
    QList<OrvDataStorageItem> rows;
    const bool ok = execCommand(
        OrvSDPAPI::fillRequest(QString::fromLatin1(QuotaRequest), {d->account.serviceAccountNumber, OrvSDPAPI::myDeviceUID()}),
        &rows);
    if (ok && !rows.isEmpty())
        updateQuota(rows.first());
}

void OrvSDP::updateQuota(const OrvDataStorageItem &row)
{
    Q_D(OrvSDP);
    d->account.allQuota = row.valueAsString("allQuote").toLongLong() * 1024;
    d->account.usedQuota = row.valueAsString("usedQuota").toLongLong() * 1024;
}

void OrvSDPPrivate::loadSDPAccountSettings()
{
    Q_Q(OrvSDP);
    QList<OrvDataStorageItem> rows;
    const bool ok = q->execCommand(
        OrvSDPAPI::fillRequest(QString::fromLatin1(SettingsRequest), {account.serviceAccountNumber, OrvSDPAPI::myDeviceUID()}),
        &rows);
    if (ok) {
        for (const OrvDataStorageItem &row : std::as_const(rows)) {
            const QString name = row.valueAsString("param");
            const QString value = row.valueAsString("value");
            account.settings.insert(name, value);
            const QStringList parts = name.split(QLatin1Char('.'));
            if (parts.size() == 2 && OrvConfig::instance())
                OrvConfig::instance()->insert(parts.at(0), parts.at(1), value);
            else
                OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "wrong name: " << name;
        }
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << account.settings.size() << " was read. "
                                               << "Error: " << !ok;
    Q_EMIT q->accountConfigChanged();
}

bool OrvSDP::confirmOffer()
{
    Q_D(OrvSDP);
    return execCommandBlockInput(OrvSDPAPI::fillRequest(QString::fromLatin1(ConfirmOfferRequest),
                                                        {d->account.serviceAccountNumber, OrvSDPAPI::myDeviceUID()}));
}

bool OrvSDP::restoreActivationData(QVariant *activationCode)
{
    Q_D(OrvSDP);
    QList<OrvDataStorageItem> rows;
    if (!execCommandBlockInput(OrvSDPAPI::fillRequest(QString::fromLatin1(RestoreActivationRequest),
                                                      {d->account.serviceAccountNumber, OrvSDPAPI::myDeviceUID()}),
                               &rows))
        return false;
    if (rows.isEmpty() || !rows.first().contains("activationCode"))
        return false;
    if (activationCode)
        *activationCode = rows.first().value("activationCode");
    return true;
}

bool OrvSDP::updateAccountState(int state, const QDate &date)
{
    Q_D(OrvSDP);
    OrvApplication *app = OrvApplication::instance();
    if (app)
        app->enterHourGlassState();
    const QString when = QDateTime(date, QTime(0, 0)).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    const bool ok = execCommand(OrvSDPAPI::ServicesAccount::updateServiceAccountState(
        d->account.serviceAccountNumber, OrvSDPAccount::externalIdForAccountState(state), when));
    if (app)
        app->leaveHourGlassState();
    return ok;
}

void OrvSDP::reloadAccountGroups()
{
    Q_D(OrvSDP);
    d->account.accountGroups.clear();
    if (!d->accountGroupSource) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Tag << "no account group source";
        return;
    }
    d->accountGroupSource->loadAccountGroups(&d->account.accountGroups, this, "onAccountGroupsLoaded");
}

void OrvSDP::onAccountGroupsLoaded()
{
    Q_D(OrvSDP);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << Tag << d->account.accountGroups.size() << "account groups loaded";
    if (d->remoteDevices) {
        d->remoteDevices->clearRemoteAdditionalChannels();
        for (int group : std::as_const(d->account.accountGroups))
            d->remoteDevices->setupRemoteActionsKey(QString::number(group));
    }
    Q_EMIT accountGroupsReloaded();
}

void OrvSDP::sendInAccountNotification(const QString &text)
{
    Q_D(OrvSDP);
    sendCommand(OrvSDPAPI::fillRequest(QString::fromLatin1(InAccountNotificationRequest),
                                       {d->account.serviceAccountNumber, OrvSDPAPI::myDeviceUID(), d->account.locationId, text}));
}

void OrvSDP::sendMediaActionNotification(const QString &key, int value, const QString &type, const QString &action,
                                         const QString &profileName)
{
    sendInAccountNotification(
        OrvSDPAPI::fillRequest(QString::fromLatin1(MediaActionText), {key, QString::number(value), type, action, profileName}));
}

void OrvSDP::onNotification(const QString &notification)
{
    Q_D(OrvSDP);
    const OrvSdpPushCommand command = OrvSdpPushCommand::parse(notification);
    if (command.isControl()) {
        const QString name = command.commandName();
        if (name == QLatin1String("Reboot")) {
            Q_EMIT rebootRequest();
        } else if (name == QLatin1String("changeProductOffer")) {
            Q_EMIT productOfferChanged();
        } else if (name == QLatin1String("CASResetRequest")) {
            if (OrvStb *stb = OrvStb::instance())
                stb->clearCasPersistentStorage();
            Q_EMIT rebootRequest();
        } else if (name == QLatin1String("updateStatus")) {
            const QString text = command.item(QStringLiteral("state"));
            const OrvSDPAccount::State state = OrvSDPAccount::accountStateForExternalId(text);
            if (state == OrvSDPAccount::Unknown)
                OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "Got updateStatus command with abnormal 'state' param:" << text;
            else if (d->accountMonitor)
                d->accountMonitor->setState(state);
        } else if (name == QLatin1String("reloadAccountSettings")) {
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << Tag << "Got the command to reload settings of SDP account";
            d->loadSDPAccountSettings();
        } else if (name == QLatin1String("reloadAccountGroupList")) {
            reloadAccountGroups();
        } else if (name == QLatin1String("reloadUserProfiles")) {
            if (d->profiles)
                d->profiles->reloadProfilesAndNotify();
        }
    }
    Q_EMIT sdpNotification(notification);
}

// ---------------------------------------------------------------------------

int OrvSDP::testAndKillProcess(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return 1;
    const uid_t me = getuid();
    bool ended = false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const pid_t pid = pid_t(entry.toInt(&ok));
        if (!ok || pid <= 1 || pid == getpid())
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        if (QString::fromLocal8Bit(comm.readAll().trimmed()) != name.left(15))
            continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(entry));
        uid_t owner = uid_t(-1);
        if (status.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = status.readAll().split('\n');
            for (const QByteArray &line : lines)
                if (line.startsWith("Uid:"))
                    owner = uid_t(line.mid(4).simplified().split(' ').value(0).toUInt());
        }
        if (owner != me)
            continue;
        if (::kill(pid, SIGKILL) == 0)
            ended = true;
        else
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "!!! Error killing process:" << name;
    }
    return ended ? 0 : 1;
}

#include "moc_orvsdp.cpp"
#include "moc_orvsdpaccountwatcher.cpp"
#include "moc_orvsdpprofilesource.cpp"
#include "moc_orvsdpremoteactions.cpp"
#include "moc_orvsdpservicecontrol.cpp"
