#include "network/firmware/httpindexdownloader.h"
#include "network/firmware/httpindexdownloader_p.h"

#include "network/firmware/stbconfiguration.h"

#include "core/orvlogmessage.h"

#include <QtCore/QFile>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace Orv {
namespace Firmware {

const char *const CHECK_VERSION = "check_version";
const char *const CHECK_VERSION_EXT = "check_version_ext";

bool isQuoteOrSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'"' || u == u' ' || u == u'\t' || u == 0x201C || u == 0x201D;
}

namespace IndexAnswer {

AbstractDownloader::DownloadError parseExtended(const QByteArray &answer, QUrl *imageUrl)
{
    if (answer.isEmpty())
        return AbstractDownloader::DownloadError_InvalidFormat;
    const QList<QByteArray> lines = answer.split('\n');
    for (const QByteArray &rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line == ",,,")
            return AbstractDownloader::DownloadError_Disabled;
        // The third comma-separated field to the end of the line.
        const int first = line.indexOf(',');
        const int second = first < 0 ? -1 : line.indexOf(',', first + 1);
        QString text = second < 0 ? QString() : QString::fromLatin1(line.mid(second + 1));
        qsizetype begin = 0;
        qsizetype end = text.size();
        while (begin < end && isQuoteOrSpace(text.at(begin)))
            ++begin;
        while (end > begin && isQuoteOrSpace(text.at(end - 1)))
            --end;
        text = text.mid(begin, end - begin);
        const QUrl url = QUrl::fromEncoded(text.toLatin1());
        if (text.isEmpty() || !url.isValid())
            return AbstractDownloader::DownloadError_InvalidFormat;
        *imageUrl = url;
        return AbstractDownloader::DownloadError_NoError;
    }
    return AbstractDownloader::DownloadError_NotFound;
}

AbstractDownloader::DownloadError parsePlain(const QByteArray &answer, QUrl *imageUrl)
{
    QByteArray line = answer;
    const int lineEnd = line.indexOf('\n');
    if (lineEnd >= 0)
        line.truncate(lineEnd);
    // The line end is not part of the last field.
    while (line.endsWith('\r'))
        line.chop(1);
    const QList<QByteArray> fields = line.split(',');
    if (fields.at(0) == "1")
        return AbstractDownloader::DownloadError_NotFound;
    if (fields.at(0) != "0")
        return AbstractDownloader::DownloadError_InvalidFormat;
    const QByteArray second = fields.value(1);
    if (second.isEmpty())
        return AbstractDownloader::DownloadError_NotFound;
    const QUrl url = QUrl::fromEncoded(second);
    if (!url.isValid())
        return AbstractDownloader::DownloadError_InvalidFormat;
    *imageUrl = url;
    return AbstractDownloader::DownloadError_NoError;
}

} // namespace IndexAnswer

AbstractDownloader::DownloadError downloadErrorOfReply(int networkError)
{
    switch (networkError) {
    case QNetworkReply::TimeoutError: return AbstractDownloader::DownloadError_Timeout;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError: return AbstractDownloader::DownloadError_ConnectFailed;
    case QNetworkReply::TemporaryNetworkFailureError: return AbstractDownloader::DownloadError_NetworkError;
    default: return AbstractDownloader::DownloadError_UnknownError;
    }
}

HttpIndexDownloader::HttpIndexDownloader(const QUrl &url, QObject *parent)
    : AbstractDownloader(*new HttpIndexDownloaderPrivate, url, parent)
{
    Q_D(HttpIndexDownloader);
    setObjectName(QStringLiteral("HttpIndexDownloader"));
    d->manager = new QNetworkAccessManager(this);
    d->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    connect(this, &AbstractDownloader::finished, this, &HttpIndexDownloader::onFinished);
}

HttpIndexDownloader::~HttpIndexDownloader()
{
    abort();
}

void HttpIndexDownloader::download()
{
    Q_D(HttpIndexDownloader);
    if (d->state == State_Downloading) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Q_FUNC_INFO << "already downloading";
        return;
    }
    d->imageInfo = ImageInfo();
    d->redirects = 0;
    QUrl url = d->url;
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("output"), QStringLiteral("text"));
    query.addQueryItem(QStringLiteral("board"), StbConfiguration::deviceId());
    query.addQueryItem(QStringLiteral("mac"),
                       QString::fromLatin1(QUrl::toPercentEncoding(StbConfiguration::macAddress().toUpper())));
    query.addQueryItem(QStringLiteral("serial"), StbConfiguration::serial());
    // The null version travels as an empty value, "=" included.
    const QString version = StbConfiguration::firmwareVersion().toString();
    query.addQueryItem(QStringLiteral("current_firmware_version"), version.isNull() ? QStringLiteral("") : version);
    url.setQuery(query);
    d->sendRequest(url);
    d->state = State_Downloading;
}

void HttpIndexDownloaderPrivate::releaseReply()
{
    if (reply) {
        QObject::disconnect(reply, nullptr, q_ptr, nullptr);
        reply->deleteLater();
    }
    reply = nullptr;
}

void HttpIndexDownloaderPrivate::sendRequest(const QUrl &target)
{
    releaseReply();
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << QStringLiteral("HttpIndexDownloader: requesting %1").arg(target.toString(QUrl::FullyEncoded));
    reply = manager->get(QNetworkRequest(target));
    QObject::connect(reply, &QNetworkReply::finished, static_cast<HttpIndexDownloader *>(q_ptr),
                     &HttpIndexDownloader::onReplyFinished);
}

void HttpIndexDownloaderPrivate::fallback()
{
    auto *q = static_cast<HttpIndexDownloader *>(q_ptr);
    if (url.path().endsWith(QLatin1String(CHECK_VERSION_EXT))) {
        q->setError(AbstractDownloader::DownloadError_NotFound);
        return;
    }
    QUrl plain = url;
    QString path = plain.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    plain.setPath(path + QLatin1String(CHECK_VERSION));
    Q_EMIT q->urlChanged(plain);
    state = AbstractDownloader::State_Finished;
    Q_EMIT q->finished();
}

void HttpIndexDownloader::onReplyFinished()
{
    Q_D(HttpIndexDownloader);
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != d->reply)
        return;
    const QString path = reply->url().path();
    const QNetworkReply::NetworkError networkError = reply->error();

    if (networkError == QNetworkReply::OperationCanceledError) {
        d->releaseReply();
        return;
    }
    if (networkError == QNetworkReply::ContentNotFoundError) {
        d->releaseReply();
        if (path.endsWith(QLatin1String(CHECK_VERSION_EXT))) {
            d->fallback();
        } else {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Q_FUNC_INFO << "not found";
            setError(DownloadError_NotFound);
        }
        return;
    }
    if (networkError != QNetworkReply::NoError) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Q_FUNC_INFO << int(networkError) << QStringLiteral("\"%1\"").arg(reply->errorString());
        d->releaseReply();
        setError(downloadErrorOfReply(networkError));
        return;
    }

    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (target.isValid()) {
        const QUrl next = d->url.resolved(target.toUrl());
        if (++d->redirects > MaxRedirects || !next.isValid()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Q_FUNC_INFO << "too many redirects or bad location";
            d->releaseReply();
            setError(DownloadError_UnknownError);
            return;
        }
        d->sendRequest(next);
        return;
    }

    const QByteArray answer = reply->readAll();
    d->releaseReply();
    QUrl imageUrl;
    if (path.endsWith(QLatin1String(CHECK_VERSION_EXT))) {
        const DownloadError result = IndexAnswer::parseExtended(answer, &imageUrl);
        if (result == DownloadError_NoError) {
            Q_EMIT urlChanged(imageUrl);
            d->state = State_Finished;
            Q_EMIT finished();
            return;
        }
        setError(result);
        if (result != DownloadError_Disabled)
            d->fallback();
    } else if (path.endsWith(QLatin1String(CHECK_VERSION))) {
        const DownloadError result = IndexAnswer::parsePlain(answer, &imageUrl);
        if (result == DownloadError_NoError) {
            Q_EMIT urlChanged(imageUrl);
            d->state = State_Finished;
            Q_EMIT finished();
            return;
        }
        setError(result);
    } else {
        setError(DownloadError_InvalidFormat);
    }
}

void HttpIndexDownloader::abortCurrentReply()
{
    Q_D(HttpIndexDownloader);
    if (d->reply)
        d->reply->abort();
}

void HttpIndexDownloader::onFinished()
{
    Q_D(HttpIndexDownloader);
    if (d->output && d->elapsed.isValid()) {
        const qint64 msecs = d->elapsed.elapsed();
        const qint64 size = d->output->size();
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << QStringLiteral("HttpIndexDownloader: download of %1 finished after %2 msecs, bitrate %3 bytes/secs")
                   .arg(d->url.toString())
                   .arg(msecs)
                   .arg(msecs > 0 ? size * 1000 / msecs : 0);
    }
}

void HttpIndexDownloader::abort()
{
    Q_D(HttpIndexDownloader);
    if (d->reply)
        d->releaseReply();
    if (d->state == State_Downloading)
        setError(DownloadError_Aborted);
}

} // namespace Firmware
} // namespace Orv

#include "moc_httpindexdownloader.cpp"
