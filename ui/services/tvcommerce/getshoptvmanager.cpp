#include "services/tvcommerce/getshoptvmanager.h"

#include "services/tvcommerce/gstvarguments.h"
#include "services/tvcommerce/gstvprotocol.h"
#include "services/tvcommerce/gstvrequestworker.h"
#include "services/tvcommerce/gstvurlcheck.h"

#include "infrastructure/helpers/orvfastimage.h"
#include "network/orvnetworkredaction.h"

#include "core/json.h"
#include "core/orvlogmessage.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <algorithm>

namespace gstv {

namespace {

const char Tag[] = "GET_SHOP_TV:";
const int DefaultTimeoutMs = 20000;

// The service's key for this program; a configured key replaces it.
const char BuiltInApiKey[] = "5b2e81d4-c69f-4e07-b3a8-0d9f6c1e72b5";

QString builtInApiUrl()
{
    return QStringLiteral("https://%1/v1/zu/live").arg(QStringLiteral(ORV_TVCOMMERCE_DEFAULT_HOST));
}

QString name(const char *word)
{
    return QString::fromLatin1(word);
}

// Made on first use and kept for the life of the process, so that the
// service sees one display size even when the resolution changes later.
const QStringList &displayArguments()
{
    static const QStringList arguments = [] {
        const bool hd = isHD();
        return QStringList{createArgument(hd ? QStringLiteral("1280") : QStringLiteral("720"), name(Query::DisplayWidth)),
                           createArgument(hd ? QStringLiteral("720") : QStringLiteral("576"), name(Query::DisplayHeight))};
    }();
    return arguments;
}

// The text of an answer: UTF-8 up to its first zero byte.
QString answerText(const QByteArray &data)
{
    const qsizetype end = data.indexOf('\0');
    return QString::fromUtf8(end < 0 ? data : data.left(end));
}

// The answer's top-level object; false for anything else.
bool readObject(const QByteArray &data, VariantMap *map)
{
    bool ok = false;
    const QVariant value = QtJson::Json::parse(answerText(data), ok);
    if (!ok || value.typeId() != QMetaType::QVariantMap) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Tag << "answer of" << data.size() << "bytes is no JSON object";
        return false;
    }
    *map = value.toMap();
    return true;
}

bool isRedirect(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 300 && status < 400;
}

} // namespace

class GetShopTvManagerPrivate
{
public:
    GetShopTvManagerPrivate(GetShopTvManager *q, QNetworkAccessManager *manager) : q(q), manager(manager) { }

    RequestWorker *createWorker(const char *path, const QStringList &arguments, const QString &method = QStringLiteral("GET"),
                                const QByteArray &body = QByteArray()) const;
    // Sends a request whose answer goes to the reading slot and whose
    // failure to the failure signal.
    template<typename Slot, typename Failure>
    void send(RequestWorker *worker, Slot slot, Failure failure) const
    {
        QObject::connect(worker, &RequestWorker::responseReceived, q, slot);
        QObject::connect(worker, &RequestWorker::requestFailed, q, failure);
        worker->execute();
    }
    QString arg(const QString &value, const char *queryName) const { return createArgument(value, name(queryName)); }
    QString arg(qint64 value, const char *queryName) const { return createArgument(value, name(queryName)); }

    GetShopTvManager *q;
    QString clientId;
    QString san;
    QString clientVersion;
    QString clientModel;
    QString apiUrl = builtInApiUrl();
    QString apiKey = QString::fromLatin1(BuiltInApiKey);
    QNetworkAccessManager *manager;
    int timeoutMs = DefaultTimeoutMs;
};

RequestWorker *GetShopTvManagerPrivate::createWorker(const char *path, const QStringList &arguments, const QString &method,
                                                     const QByteArray &body) const
{
    QString address = QStringLiteral("%1/%2?%3").arg(apiUrl, name(path), createArgument(apiKey, name(Query::Key)));
    QStringList sent;
    for (const QString &argument : arguments)
        if (!argument.isEmpty())
            sent.append(argument);
    if (!sent.isEmpty())
        address += QLatin1Char('&') + sent.join(QLatin1Char('&'));
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << Tag << method << OrvNetworkRedaction::redactedText(QUrl::fromEncoded(address.toLatin1())) << "body:" << body.size()
        << "bytes";
    auto *worker = new RequestWorker(manager, nullptr);
    worker->setInput({address, method, body});
    worker->setTimeoutInterval(timeoutMs);
    return worker;
}

GetShopTvManager::GetShopTvManager(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), d(new GetShopTvManagerPrivate(this, manager))
{
    setObjectName(QStringLiteral("GetShopTvManager"));
}

GetShopTvManager::~GetShopTvManager() = default;

void GetShopTvManager::setClientId(const QString &clientId)
{
    d->clientId = clientId;
}

void GetShopTvManager::setSan(const QString &san)
{
    d->san = san;
}

void GetShopTvManager::setClientVersion(const QString &clientVersion)
{
    d->clientVersion = clientVersion;
}

void GetShopTvManager::setClientModel(const QString &clientModel)
{
    d->clientModel = clientModel;
}

void GetShopTvManager::setApiUrl(const QString &apiUrl)
{
    d->apiUrl = apiUrl;
    if (apiUrl.startsWith(QLatin1String("http:"), Qt::CaseInsensitive))
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Tag << "the service address is plain http: account number, phones and codes travel unencrypted";
}

void GetShopTvManager::setApiKey(const QString &apiKey)
{
    d->apiKey = apiKey;
}

QString GetShopTvManager::apiUrl() const
{
    return d->apiUrl;
}

void GetShopTvManager::setRequestTimeoutForTesting(int msecs)
{
    d->timeoutMs = msecs;
}

void GetShopTvManager::loadInitialPlaylist(qint64 channelId, const QString &location, const QString &mcast)
{
    QStringList arguments = {d->arg(d->san, Query::San),           d->arg(d->clientId, Query::ClientId),
                             d->arg(location, Query::Location),    d->arg(mcast, Query::Mcast),
                             d->arg(channelId, Query::ChannelId), d->arg(d->clientVersion, Query::ClientVersion)};
    arguments += displayArguments();
    d->send(d->createWorker(Path::Playlist, arguments), &GetShopTvManager::parsePlaylist,
            &GetShopTvManager::playlistLoadingFailed);
}

void GetShopTvManager::loadPlaylist(const QString &eventId, qint64 channelId, const QString &location, const QString &mcast)
{
    const QStringList arguments = {d->arg(d->san, Query::San),        d->arg(d->clientId, Query::ClientId),
                                   d->arg(location, Query::Location), d->arg(mcast, Query::Mcast),
                                   d->arg(channelId, Query::ChannelId), d->arg(eventId, Query::EventId)};
    d->send(d->createWorker(Path::Playlist, arguments), &GetShopTvManager::parsePlaylist,
            &GetShopTvManager::playlistLoadingFailed);
}

void GetShopTvManager::loadBanner(const QString &eventId)
{
    d->send(d->createWorker(Path::Banner, QStringList{d->arg(eventId, Query::EventId)} + displayArguments()),
            &GetShopTvManager::parseBannerData, &GetShopTvManager::bannerLoadingFailed);
}

void GetShopTvManager::loadMicrosite(const QString &eventId)
{
    d->send(d->createWorker(Path::Microsite, QStringList{d->arg(eventId, Query::EventId)} + displayArguments()),
            &GetShopTvManager::parseMicrositeData, &GetShopTvManager::micrositeLoadingFailed);
}

void GetShopTvManager::loadClientInfo(const QString &eventId)
{
    d->send(d->createWorker(Path::ClientInfo, {d->arg(eventId, Query::EventId)}), &GetShopTvManager::parseClientInfoData,
            &GetShopTvManager::clientInfoLoadingFailed);
}

void GetShopTvManager::deleteClientInfo(const QString &eventId, const QString &phoneId)
{
    RequestWorker *worker = d->createWorker(Path::ClientInfo, {d->arg(eventId, Query::EventId), d->arg(phoneId, Query::PhoneId)},
                                            QStringLiteral("DELETE"));
    connect(worker, &RequestWorker::responseReceived, this, &GetShopTvManager::processClientInfoDelete);
    worker->execute();
}

void GetShopTvManager::sendCode(const QString &bannerEventId, const QString &phone)
{
    d->createWorker(Path::ClientCode, {d->arg(bannerEventId, Query::EventId), d->arg(phone, Query::Phone)})->execute();
}

void GetShopTvManager::sendCodeByPhoneId(const QString &bannerEventId, const QString &phoneId)
{
    d->createWorker(Path::ClientCode, {d->arg(bannerEventId, Query::EventId), d->arg(phoneId, Query::PhoneId)})->execute();
}

void GetShopTvManager::sendPurchaseIntent(const QString &bannerEventId, const QString &screenId, const QString &buttonId,
                                          const QString &code, const QString &phone, const QString &phoneId)
{
    QStringList arguments = {d->arg(bannerEventId, Query::EventId), d->arg(screenId, Query::ScreenId),
                             d->arg(buttonId, Query::ButtonId), d->arg(code, Query::Code)};
    if (!phone.isEmpty())
        arguments << d->arg(phone, Query::Phone);
    else if (!phoneId.isEmpty())
        arguments << d->arg(phoneId, Query::PhoneId);
    d->send(d->createWorker(Path::ClientSend, arguments, QStringLiteral("POST")),
            &GetShopTvManager::processPurchaseIntentResult, &GetShopTvManager::purchaseIntentRejected);
}

void GetShopTvManager::sendDeviceInfo()
{
    const DeviceInfo info{d->clientModel, d->clientVersion, d->clientId};
    d->createWorker(Path::ClientDevice, {}, QStringLiteral("POST"), QtJson::Json::serialize(info.toMap()))->execute();
}

void GetShopTvManager::sendActivity(const gstv::LogActivityEvent &event)
{
    d->createWorker(Path::ClientActivity, {d->arg(d->clientId, Query::ClientId)}, QStringLiteral("POST"),
                    QtJson::Json::serialize(event.toMap()))
        ->execute();
}

void GetShopTvManager::sendLog(const QString &bannerEventId, const gstv::LogEvent &event)
{
    sendLogImpl(bannerEventId, event, false);
}

void GetShopTvManager::sendError(const QString &bannerEventId, const gstv::LogEvent &event)
{
    sendLogImpl(bannerEventId, event, true);
}

void GetShopTvManager::sendLogImpl(const QString &bannerEventId, const gstv::LogEvent &event, bool isError)
{
    d->createWorker(isError ? Path::ClientError : Path::ClientLog, {d->arg(bannerEventId, Query::EventId)},
                    QStringLiteral("POST"), QtJson::Json::serialize(LogEvent::toMap({event})))
        ->execute();
}

void GetShopTvManager::testEvent(const QString &eventId, qint64 when)
{
    const QString moment = QDateTime::fromMSecsSinceEpoch(when, Qt::UTC).toString(Qt::ISODate);
    RequestWorker *worker = d->createWorker(Path::TestAt, {d->arg(eventId, Query::TestEventId), d->arg(moment, Query::When)});
    // Only a good answer is reported: this request has no failure signal.
    connect(worker, &RequestWorker::responseReceived, this, [this](const QByteArray &data) {
        VariantMap map;
        if (!readObject(data, &map))
            return;
        MaskedClientInfo info;
        info.fromMap(map);
        Q_EMIT clientInfoLoaded(info);
    });
    worker->execute();
}

void GetShopTvManager::audit(const QString &url)
{
    if (url.isEmpty())
        return;
    const QUrl target = QUrl::fromEncoded(url.toLatin1());
    if (!isPublicWebUrl(target)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Tag << "tracking address refused:" << OrvNetworkRedaction::redactedText(target);
        return;
    }
    // A name is judged by every address it stands for.
    QHostInfo::lookupHost(target.host(), this, [this, url, target](const QHostInfo &info) {
        const QList<QHostAddress> addresses = info.addresses();
        if (info.error() != QHostInfo::NoError || addresses.isEmpty()
            || !std::all_of(addresses.cbegin(), addresses.cend(), isPublicAddress)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                << Tag << "tracking address refused:" << OrvNetworkRedaction::redactedText(target);
            return;
        }
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << Tag << OrvNetworkRedaction::redactedText(target);
        auto *worker = new RequestWorker(d->manager, nullptr);
        worker->setInput({url, QStringLiteral("GET"), QByteArray()});
        worker->setTimeoutInterval(d->timeoutMs);
        worker->execute();
    });
}

void GetShopTvManager::loadTerms(const QString &url)
{
    const QUrl target(url);
    if (!isWebUrl(target) || !d->manager) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Tag << "terms address refused:" << OrvNetworkRedaction::redactedText(target);
        // Told on the next turn of the loop, as an answer would be.
        QTimer::singleShot(0, this, &GetShopTvManager::termsLoadingFailed);
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << Tag << "request terms:" << OrvNetworkRedaction::redactedText(target);
    QNetworkReply *reply = d->manager->get(QNetworkRequest(target));
    connect(reply, &QNetworkReply::finished, this, &GetShopTvManager::parseTerms);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void GetShopTvManager::parsePlaylist(const QByteArray &data)
{
    VariantMap map;
    if (!readObject(data, &map)) {
        Q_EMIT playlistLoadingFailed();
        return;
    }
    QVector<Event> events;
    const QVariant list = map.value(name(Key::Events));
    if (list.typeId() == QMetaType::QVariantList)
        emplaceFromMap(events, list.toList());
    Q_EMIT playlistLoaded(events);
}

void GetShopTvManager::parseBannerData(const QByteArray &data)
{
    VariantMap map;
    if (!readObject(data, &map)) {
        Q_EMIT bannerLoadingFailed();
        return;
    }
    Banner banner;
    banner.fromMap(map);
    Q_EMIT bannerLoaded(banner);
}

void GetShopTvManager::parseMicrositeData(const QByteArray &data)
{
    VariantMap map;
    if (!readObject(data, &map)) {
        Q_EMIT micrositeLoadingFailed();
        return;
    }
    Microsite microsite;
    microsite.fromMap(map);
    Q_EMIT micrositeLoaded(microsite);
}

void GetShopTvManager::parseClientInfoData(const QByteArray &data)
{
    VariantMap map;
    if (!readObject(data, &map)) {
        Q_EMIT clientInfoLoadingFailed();
        return;
    }
    MaskedClientInfo info;
    info.fromMap(map);
    Q_EMIT clientInfoLoaded(info);
}

void GetShopTvManager::processClientInfoDelete()
{
    Q_EMIT clientInfoDeleted();
}

void GetShopTvManager::parseTerms()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError || isRedirect(reply)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Tag << "terms failed:" << OrvNetworkRedaction::redactedErrorString(reply);
        Q_EMIT termsLoadingFailed();
        return;
    }
    Q_EMIT termsLoaded(answerText(reply->readAll()));
}

void GetShopTvManager::processPurchaseIntentResult()
{
    Q_EMIT purchaseIntentConfirmed();
}

} // namespace gstv

#include "moc_getshoptvmanager.cpp"
