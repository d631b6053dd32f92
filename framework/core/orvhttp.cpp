#include "core/orvhttp.h"

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <climits>

class OrvHttpPrivate
{
public:
    OrvHttp *q = nullptr;
    QTimer *checkTimer = nullptr;
    QMap<int, long> lastActivity; // request id -> seconds since the epoch
    int timeout = INT_MAX;        // whole seconds; INT_MAX is never

    QNetworkAccessManager *manager = nullptr;
    QString host;
    quint16 port = 80;
    bool https = false;
    int lastId = 0;
    int currentId = 0;
    QMap<int, QPointer<QNetworkReply>> replies;

    static long now() { return long(QDateTime::currentSecsSinceEpoch()); }
};

OrvHttp::OrvHttp(QObject *parent)
    : OrvHttp(QString(), 80, parent)
{
}

OrvHttp::OrvHttp(const QString &hostName, quint16 port, QObject *parent)
    : QObject(parent), d(new OrvHttpPrivate)
{
    d->q = this;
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
    d->https = mode == ConnectionModeHttps;
}

OrvHttp::~OrvHttp()
{
    const auto replies = d->replies;
    for (const QPointer<QNetworkReply> &reply : replies) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            delete reply;
        }
    }
    delete d;
}

void OrvHttp::setTimeout(int milliseconds)
{
    d->timeout = milliseconds / 1000;
}

int OrvHttp::timeoutSeconds() const
{
    return d->timeout;
}

int OrvHttp::currentId() const
{
    return d->currentId;
}

bool OrvHttp::hasPendingRequests() const
{
    return !d->replies.isEmpty();
}

int OrvHttp::get(const QString &path, QIODevice *to)
{
    return start(OrvHttpRequestHeader(QStringLiteral("GET"), path), QByteArray(), to);
}

int OrvHttp::post(const QString &path, QIODevice *data, QIODevice *to)
{
    return start(OrvHttpRequestHeader(QStringLiteral("POST"), path), data ? data->readAll() : QByteArray(), to);
}

int OrvHttp::post(const QString &path, const QByteArray &data, QIODevice *to)
{
    return start(OrvHttpRequestHeader(QStringLiteral("POST"), path), data, to);
}

int OrvHttp::request(const OrvHttpRequestHeader &header, QIODevice *data, QIODevice *to)
{
    return start(header, data ? data->readAll() : QByteArray(), to);
}

int OrvHttp::request(const OrvHttpRequestHeader &header, const QByteArray &data, QIODevice *to)
{
    return start(header, data, to);
}

int OrvHttp::start(const OrvHttpRequestHeader &header, const QByteArray &body, QIODevice *to)
{
    const int id = ++d->lastId;
    QUrl url;
    url.setScheme(d->https ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(d->host);
    url.setPort(d->port);
    const QUrl relative(header.path());
    url.setPath(relative.path());
    url.setQuery(relative.query());
    QNetworkRequest request(url);
    for (const auto &value : header.values())
        request.setRawHeader(value.first, value.second);
    QNetworkReply *reply = d->manager->sendCustomRequest(request, header.method().toLatin1(), body);
    d->replies.insert(id, reply);

    connect(reply, &QNetworkReply::downloadProgress, this, [this, id, reply, to](qint64 done, qint64 total) {
        d->currentId = id;
        if (to)
            to->write(reply->readAll());
        Q_EMIT stateChanged(Reading);
        Q_EMIT dataReadProgress(int(done), int(total));
    });
    connect(reply, &QNetworkReply::finished, this, [this, id, reply, to]() {
        d->currentId = id;
        if (to)
            to->write(reply->readAll());
        const bool error = reply->error() != QNetworkReply::NoError;
        d->replies.remove(id);
        reply->deleteLater();
        Q_EMIT requestFinished(id, error);
    });
    d->lastActivity.insert(id, OrvHttpPrivate::now());
    d->checkTimer->start();
    Q_EMIT requestStarted(id);
    return id;
}

void OrvHttp::abort()
{
    const auto replies = d->replies;
    d->replies.clear();
    for (const QPointer<QNetworkReply> &reply : replies) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

void OrvHttp::forget(int id)
{
    d->lastActivity.remove(id);
    if (d->lastActivity.isEmpty())
        d->checkTimer->stop();
}

void OrvHttp::onStateChanged(int state)
{
    if (state == Reading && d->lastActivity.contains(d->currentId))
        d->lastActivity.insert(d->currentId, OrvHttpPrivate::now());
    else if (state == Connected)
        forget(d->currentId);
}

void OrvHttp::onDataReadProgress(int, int)
{
    if (d->lastActivity.contains(d->currentId))
        d->lastActivity.insert(d->currentId, OrvHttpPrivate::now());
}

void OrvHttp::onRequestFinished(int id, bool)
{
    forget(id);
}

void OrvHttp::onTimeout()
{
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
