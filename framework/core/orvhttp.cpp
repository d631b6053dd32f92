#include "core/orvhttp.h"

#include <QtCore/QDateTime>
#include <QtCore/QIODevice>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <climits>
#include <cstring>

namespace {

struct PendingRequest
{
    int id = 0;
    OrvHttpRequestHeader header;
    QByteArray body;
    QPointer<QIODevice> to;
    bool hasDestination = false;
};

OrvHttp::Error errorOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError: return OrvHttp::NoError;
    case QNetworkReply::HostNotFoundError: return OrvHttp::HostNotFound;
    case QNetworkReply::ConnectionRefusedError: return OrvHttp::ConnectionRefused;
    case QNetworkReply::RemoteHostClosedError: return OrvHttp::UnexpectedClose;
    case QNetworkReply::OperationCanceledError: return OrvHttp::Aborted;
    case QNetworkReply::AuthenticationRequiredError: return OrvHttp::AuthenticationRequiredError;
    case QNetworkReply::ProxyAuthenticationRequiredError: return OrvHttp::ProxyAuthenticationRequiredError;
    case QNetworkReply::ProtocolFailure: return OrvHttp::InvalidResponseHeader;
    default: return OrvHttp::UnknownError;
    }
}

} // namespace

class OrvHttpPrivate
{
public:
    QTimer *checkTimer = nullptr;
    QMap<int, long> lastActivity; // request id -> seconds since the epoch
    int timeout = INT_MAX;        // whole seconds; INT_MAX is never

    QNetworkAccessManager *manager = nullptr;
    QString host;
    quint16 port = 80;
    bool https = false;
    int lastId = 0;
    int currentId = 0;
    OrvHttp::State state = OrvHttp::Unconnected;
    QList<PendingRequest> queue; // waiting, in order
    PendingRequest current;      // running while reply is set
    QPointer<QNetworkReply> reply;
    bool startScheduled = false;
    QByteArray body; // unread body of the current response
    OrvHttpResponseHeader lastResponse;
    OrvHttp::Error error = OrvHttp::NoError;
    QString errorString;

    static long now() { return long(QDateTime::currentSecsSinceEpoch()); }

    void dropReply()
    {
        if (!reply)
            return;
        QNetworkReply *r = reply;
        reply = nullptr;
        r->disconnect();
        r->abort();
        r->deleteLater();
    }
};

OrvHttp::OrvHttp(QObject *parent) : OrvHttp(QString(), 80, parent)
{ }

OrvHttp::OrvHttp(const QString &hostName, quint16 port, QObject *parent) : QObject(parent), d_ptr(new OrvHttpPrivate)
{
    Q_D(OrvHttp);
    d->host = hostName;
    d->port = port;
    d->manager = new QNetworkAccessManager(this);
    d->checkTimer = new QTimer(this);
    d->checkTimer->setInterval(1000);
    connect(d->checkTimer, &QTimer::timeout, this, &OrvHttp::onTimeout);
    connect(this, &OrvHttp::stateChanged, this, &OrvHttp::onStateChanged);
    connect(this, &OrvHttp::dataReadProgress, this, &OrvHttp::onDataReadProgress);
    connect(this, &OrvHttp::requestFinished, this, &OrvHttp::onRequestFinished);
    d->checkTimer->start();
}

OrvHttp::OrvHttp(const QString &hostName, ConnectionMode mode, quint16 port, QObject *parent)
    : OrvHttp(hostName, port ? port : (mode == ConnectionModeHttps ? 443 : 80), parent)
{
    Q_D(OrvHttp);
    d->https = mode == ConnectionModeHttps;
}

OrvHttp::~OrvHttp()
{
    Q_D(OrvHttp);
    d->dropReply();
}

void OrvHttp::setTimeout(int milliseconds)
{
    Q_D(OrvHttp);
    d->timeout = milliseconds / 1000;
}

int OrvHttp::timeoutSeconds() const
{
    Q_D(const OrvHttp);
    return d->timeout;
}

void OrvHttp::setProxy(const QNetworkProxy &proxy)
{
    Q_D(OrvHttp);
    d->manager->setProxy(proxy);
}

int OrvHttp::currentId() const
{
    Q_D(const OrvHttp);
    return d->currentId;
}

OrvHttp::State OrvHttp::state() const
{
    Q_D(const OrvHttp);
    return d->state;
}

bool OrvHttp::hasPendingRequests() const
{
    Q_D(const OrvHttp);
    return d->reply || !d->queue.isEmpty();
}

OrvHttpResponseHeader OrvHttp::lastResponse() const
{
    Q_D(const OrvHttp);
    return d->lastResponse;
}

OrvHttp::Error OrvHttp::error() const
{
    Q_D(const OrvHttp);
    return d->error;
}

QString OrvHttp::errorString() const
{
    Q_D(const OrvHttp);
    return d->errorString;
}

qint64 OrvHttp::bytesAvailable() const
{
    Q_D(const OrvHttp);
    return d->body.size();
}

qint64 OrvHttp::read(char *data, qint64 maxlen)
{
    Q_D(OrvHttp);
    if (!data || maxlen <= 0)
        return 0;
    const qint64 n = qMin(maxlen, qint64(d->body.size()));
    memcpy(data, d->body.constData(), size_t(n));
    d->body.remove(0, n);
    return n;
}

QByteArray OrvHttp::readAll()
{
    Q_D(OrvHttp);
    QByteArray all;
    all.swap(d->body);
    return all;
}

int OrvHttp::get(const QString &path, QIODevice *to)
{
    return enqueue(OrvHttpRequestHeader(QStringLiteral("GET"), path), QByteArray(), to);
}

int OrvHttp::post(const QString &path, QIODevice *data, QIODevice *to)
{
    return enqueue(OrvHttpRequestHeader(QStringLiteral("POST"), path), data ? data->readAll() : QByteArray(), to);
}

int OrvHttp::post(const QString &path, const QByteArray &data, QIODevice *to)
{
    return enqueue(OrvHttpRequestHeader(QStringLiteral("POST"), path), data, to);
}

int OrvHttp::request(const OrvHttpRequestHeader &header, QIODevice *data, QIODevice *to)
{
    return enqueue(header, data ? data->readAll() : QByteArray(), to);
}

int OrvHttp::request(const OrvHttpRequestHeader &header, const QByteArray &data, QIODevice *to)
{
    return enqueue(header, data, to);
}

int OrvHttp::enqueue(const OrvHttpRequestHeader &header, const QByteArray &body, QIODevice *to)
{
    Q_D(OrvHttp);
    PendingRequest request;
    request.id = ++d->lastId;
    request.header = header;
    request.body = body;
    request.to = to;
    request.hasDestination = to != nullptr;
    d->queue.append(request);
    // A queued request counts from now.
    d->lastActivity.insert(request.id, OrvHttpPrivate::now());
    d->checkTimer->start();
    // Requests start from the event loop, as with the old client.
    if (!d->reply && !d->startScheduled) {
        d->startScheduled = true;
        QTimer::singleShot(0, this, [this] {
            d_func()->startScheduled = false;
            startNext();
        });
    }
    return request.id;
}

void OrvHttp::startNext()
{
    Q_D(OrvHttp);
    if (d->reply || d->queue.isEmpty())
        return;
    d->current = d->queue.takeFirst();
    d->currentId = d->current.id;
    d->body.clear();
    d->error = NoError;
    d->errorString.clear();

    QUrl url;
    url.setScheme(d->https ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(d->host);
    url.setPort(d->port);
    const QUrl relative(d->current.header.path());
    url.setPath(relative.path());
    url.setQuery(relative.query());
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &value : d->current.header.values())
        request.setRawHeader(value.first, value.second);

    Q_EMIT requestStarted(d->current.id);
    d->state = Connecting;
    Q_EMIT stateChanged(Connecting);
    // A slot of requestStarted may have aborted everything.
    if (d->current.id != d->currentId || d->state != Connecting)
        return;

    QNetworkReply *reply = d->manager->sendCustomRequest(request, d->current.header.method().toLatin1(), d->current.body);
    d->reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        Q_D(OrvHttp);
        if (reply != d->reply)
            return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        OrvHttpResponseHeader header(status.toInt(), reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        for (const auto &pair : reply->rawHeaderPairs())
            header.setValue(pair.first, pair.second);
        d->lastResponse = header;
        d->state = Reading;
        Q_EMIT stateChanged(Reading);
        Q_EMIT responseHeaderReceived(header);
    });
    connect(reply, &QNetworkReply::readyRead, this, &OrvHttp::onReplyData);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 done, qint64 total) {
        if (reply != d_func()->reply)
            return;
        Q_EMIT dataReadProgress(int(qMin<qint64>(done, INT_MAX)), int(qMin<qint64>(total, INT_MAX)));
    });
    connect(reply, &QNetworkReply::finished, this, &OrvHttp::onReplyFinished);
}

void OrvHttp::onReplyData()
{
    Q_D(OrvHttp);
    if (!d->reply || sender() != d->reply)
        return;
    const QByteArray data = d->reply->readAll();
    if (data.isEmpty())
        return;
    if (d->current.hasDestination) {
        if (d->current.to)
            d->current.to->write(data);
        return;
    }
    d->body.append(data);
    Q_EMIT readyRead(d->lastResponse);
}

void OrvHttp::onReplyFinished()
{
    Q_D(OrvHttp);
    QNetworkReply *reply = d->reply;
    if (!reply || sender() != reply)
        return;
    onReplyData();
    // An HTTP status is an answer: only a failed exchange is an error.
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const bool failed = !answered && reply->error() != QNetworkReply::NoError;
    if (failed) {
        d->error = errorOf(reply->error());
        d->errorString = reply->errorString();
    }
    d->reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    const int id = d->current.id;
    Q_EMIT requestFinished(id, failed);
    if (failed) {
        for (const PendingRequest &dropped : std::as_const(d->queue))
            forget(dropped.id);
        d->queue.clear();
        d->state = Unconnected;
        Q_EMIT stateChanged(Unconnected);
        Q_EMIT done(true);
        return;
    }
    if (d->reply)
        return; // a slot has started or aborted something meanwhile
    d->state = Connected;
    Q_EMIT stateChanged(Connected);
    if (d->queue.isEmpty()) {
        Q_EMIT done(false);
        return;
    }
    startNext();
}

void OrvHttp::abort()
{
    Q_D(OrvHttp);
    int id = 0;
    if (d->reply)
        id = d->current.id;
    else if (!d->queue.isEmpty())
        id = d->queue.first().id;
    else
        return;
    d->dropReply();
    for (const PendingRequest &dropped : std::as_const(d->queue))
        forget(dropped.id);
    d->queue.clear();
    d->error = Aborted;
    d->errorString = tr("Request aborted");
    Q_EMIT requestFinished(id, true);
    d->state = Unconnected;
    Q_EMIT stateChanged(Unconnected);
    Q_EMIT done(true);
}

void OrvHttp::forget(int id)
{
    Q_D(OrvHttp);
    d->lastActivity.remove(id);
    if (d->lastActivity.isEmpty())
        d->checkTimer->stop();
}

void OrvHttp::onStateChanged(int state)
{
    Q_D(OrvHttp);
    if (state == Reading && d->lastActivity.contains(d->currentId))
        d->lastActivity.insert(d->currentId, OrvHttpPrivate::now());
    else if (state == Connected)
        forget(d->currentId);
}

void OrvHttp::onDataReadProgress(int, int)
{
    Q_D(OrvHttp);
    if (d->lastActivity.contains(d->currentId))
        d->lastActivity.insert(d->currentId, OrvHttpPrivate::now());
}

void OrvHttp::onRequestFinished(int id, bool)
{
    forget(id);
}

void OrvHttp::onTimeout()
{
    Q_D(OrvHttp);
    const long now = OrvHttpPrivate::now();
    for (auto it = d->lastActivity.cbegin(); it != d->lastActivity.cend(); ++it) {
        if (qint64(now) - qint64(it.value()) > qint64(d->timeout)) {
            d->lastActivity.clear();
            d->checkTimer->stop();
            abort();
            Q_EMIT aborted();
            return;
        }
    }
}

#include "moc_orvhttp.cpp"
