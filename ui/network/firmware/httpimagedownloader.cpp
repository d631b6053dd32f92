#include "network/firmware/httpimagedownloader.h"
#include "network/firmware/firmwarelog_p.h"

#include "network/firmware/abstractdownloader_p.h"
#include "network/firmware/httpindexdownloader_p.h"
#include "network/firmware/image.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace Orv {
namespace Firmware {

namespace {

const int ReadInterval = 1000;
const int IdleInterval = 10000;
const qint64 OutputReadBuffer = 1048576;

// "bytes first-last/total" or "bytes */total"; -1 for what is absent or bad.
void parseContentRange(const QByteArray &value, qint64 *first, qint64 *total)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*bytes\\s+(?:(\\d{1,18})-(\\d{1,18})|\\*)/(\\d{1,18}|\\*)\\s*$"));
    *first = -1;
    *total = -1;
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(value));
    if (!match.hasMatch())
        return;
    if (match.capturedLength(1) > 0)
        *first = match.captured(1).toLongLong();
    if (match.captured(3) != QLatin1String("*"))
        *total = match.captured(3).toLongLong();
}

} // namespace

class HttpImageDownloaderPrivate : public AbstractDownloaderPrivate
{
public:
    QNetworkAccessManager *manager = nullptr;
    QNetworkRequest request;
    QPointer<QNetworkReply> reply;
    int throttling = -1;
    AbstractDownloader::DownloadError pendingError = AbstractDownloader::DownloadError_NoError;
    QTimer readTimer;
    QTimer idleTimer;
    qint64 resumeOffset = 0;
    int redirects = 0;
    int fruitlessRestarts = 0;
    qint64 bytesThisRequest = 0;
    bool statusChecked = false;
    bool discardReply = false;

    HttpImageDownloader *q() const { return static_cast<HttpImageDownloader *>(q_ptr); }

    void stopTimers(const char *why);
    void releaseReply();
    void sendRequest(const QUrl &target);
    void takeData(qint64 maxBytes);
    bool checkHeader(const QByteArray &newBytes);
    void append(const QByteArray &bytes);
    void truncateOutput();
    void queueAbort();
    void restart();
    void finishRequest();
};

void HttpImageDownloaderPrivate::stopTimers(const char *why)
{
    if (readTimer.isActive()) {
        readTimer.stop();
        debugLine(QStringLiteral("HttpImageDownloader: stop read timer because %1").arg(QLatin1String(why)));
    }
    if (idleTimer.isActive()) {
        idleTimer.stop();
        debugLine(QStringLiteral("HttpImageDownloader: stop idle timer because %1").arg(QLatin1String(why)));
    }
}

void HttpImageDownloaderPrivate::releaseReply()
{
    if (reply) {
        QObject::disconnect(reply, nullptr, q_ptr, nullptr);
        reply->deleteLater();
    }
    reply = nullptr;
}

void HttpImageDownloaderPrivate::sendRequest(const QUrl &target)
{
    stopTimers("new request");
    releaseReply();
    debugLine(QStringLiteral("HttpImageDownloader: requesting %1").arg(target.toString()));

    resumeOffset = 0;
    if (output) {
        resumeOffset = output->size();
        if (!output->isSequential())
            output->seek(resumeOffset);
    }
    if (resumeOffset > 0 || !output) {
        QByteArray range = "bytes=" + QByteArray::number(resumeOffset) + '-';
        if (!output)
            range += QByteArray::number(Image::HeaderLength);
        request.setRawHeader("Range", range);
        debugLine(QStringLiteral("HttpImageDownloader: %1").arg(QString::fromLatin1(range)));
    } else {
        request.setRawHeader("Range", QByteArray());
    }
    request.setUrl(target);
    bytesThisRequest = 0;
    statusChecked = false;
    discardReply = false;

    HttpImageDownloader *self = q();
    reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::finished, self, &HttpImageDownloader::onReplyFinished);
    QObject::connect(reply, &QNetworkReply::readyRead, self, &HttpImageDownloader::onReplyReadyRead);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, self, &HttpImageDownloader::onMetaDataChanged);
    if (output && imageInfo.isValid())
        QObject::connect(reply, &QNetworkReply::downloadProgress, self, &AbstractDownloader::downloadProgress);
    reply->setReadBufferSize(output ? OutputReadBuffer : Image::HeaderLength);
}

void HttpImageDownloaderPrivate::queueAbort()
{
    QTimer::singleShot(0, q(), &HttpImageDownloader::abortCurrentReply);
}

void HttpImageDownloaderPrivate::append(const QByteArray &bytes)
{
    if (!output || bytes.isEmpty() || pendingError != AbstractDownloader::DownloadError_NoError)
        return;
    if (output->write(bytes) != bytes.size() || !output->flush()) {
        warningLine(QStringLiteral("HttpImageDownloader: write error: %1").arg(output->errorString()));
        pendingError = AbstractDownloader::DownloadError_NoSpace;
        queueAbort();
        return;
    }
    bytesThisRequest += bytes.size();
}

void HttpImageDownloaderPrivate::truncateOutput()
{
    if (!output || output->isSequential())
        return;
    output->resize(0);
    output->seek(0);
    resumeOffset = 0;
}

bool HttpImageDownloaderPrivate::checkHeader(const QByteArray &newBytes)
{
    QByteArray header;
    if (output) {
        const qint64 held = output->size();
        if (held > 0 && !output->isSequential()) {
            output->seek(0);
            header = output->read(qMin<qint64>(held, Image::HeaderLength));
            output->seek(held);
        }
    }
    header += newBytes.left(Image::HeaderLength - header.size());

    const Image image(header.constData(), header.size());
    if (!image.isHeaderValid()) {
        pendingError = AbstractDownloader::DownloadError_InvalidFormat;
    } else if (image.vendorName() != vendorName || image.deviceName() != deviceId) {
        warningLine(QStringLiteral("HttpImageDownloader: image for %1/%2, not for this device")
                        .arg(image.vendorName(), image.deviceName()));
        pendingError = AbstractDownloader::DownloadError_Mismatch;
    } else {
        ImageInfo info(url, image.version());
        bool ok = false;
        if (QUrlQuery(url).queryItemValue(QStringLiteral("force")).toInt(&ok) == 1 && ok)
            info.flags |= ImageInfo::Forced;
        imageInfo = info;
        if (output && reply)
            QObject::connect(reply, &QNetworkReply::downloadProgress, q(), &AbstractDownloader::downloadProgress);
        Q_EMIT q()->imageInfoReady();
    }
    return pendingError == AbstractDownloader::DownloadError_NoError;
}

void HttpImageDownloaderPrivate::takeData(qint64 maxBytes)
{
    if (!reply)
        return;
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return;
    idleTimer.start(orv_applyFastTimeMultiplyer(IdleInterval));

    if (discardReply || pendingError != AbstractDownloader::DownloadError_NoError) {
        reply->read(available);
        return;
    }
    if (imageInfo.isValid()) {
        append(reply->read(maxBytes < 0 ? available : qMin(available, maxBytes)));
        return;
    }

    const qint64 held = output ? output->size() : 0;
    if (available + held < Image::HeaderLength) {
        if (output)
            append(reply->read(available));
        return;
    }
    const qint64 count = maxBytes < 0 ? available : qMin(available, qMax<qint64>(maxBytes, Image::HeaderLength));
    const QByteArray bytes = reply->read(count);
    QPointer<HttpImageDownloader> guard(q());
    const bool accepted = checkHeader(bytes);
    if (!guard)
        return;
    if (!accepted || !output) {
        queueAbort();
        return;
    }
    append(bytes);
}

void HttpImageDownloaderPrivate::restart()
{
    if (bytesThisRequest > 0)
        fruitlessRestarts = 0;
    if (fruitlessRestarts >= HttpImageDownloader::MaxFruitlessRestarts) {
        warningLine(QStringLiteral("HttpImageDownloader: %1 restarts brought no data, giving up").arg(fruitlessRestarts));
        stopTimers("timed out");
        releaseReply();
        q()->setError(AbstractDownloader::DownloadError_Timeout);
        return;
    }
    ++fruitlessRestarts;
    redirects = 0;
    sendRequest(url);
}

HttpImageDownloader::HttpImageDownloader(const QUrl &url, QObject *parent)
    : AbstractDownloader(*new HttpImageDownloaderPrivate, url, parent)
{
    Q_D(HttpImageDownloader);
    setObjectName(QStringLiteral("HttpImageDownloader"));
    d->manager = new QNetworkAccessManager(this);
    d->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    d->readTimer.setSingleShot(false);
    d->idleTimer.setSingleShot(true);
    connect(&d->readTimer, &QTimer::timeout, this, &HttpImageDownloader::onReadTimer);
    connect(&d->idleTimer, &QTimer::timeout, this, &HttpImageDownloader::onIdleTimer);
    connect(this, &AbstractDownloader::finished, this, &HttpImageDownloader::onFinished);
}

HttpImageDownloader::~HttpImageDownloader()
{
    abort();
}

void HttpImageDownloader::download()
{
    Q_D(HttpImageDownloader);
    if (d->state == State_Downloading) {
        warningLine(QStringLiteral("HttpImageDownloader: already downloading"));
        return;
    }
    d->pendingError = DownloadError_NoError;
    d->imageInfo = ImageInfo();
    d->redirects = 0;
    d->fruitlessRestarts = 0;
    d->sendRequest(d->url);
    d->state = State_Downloading;
    d->elapsed.invalidate();
}

void HttpImageDownloader::setThrottling(int bytesPerSecond)
{
    Q_D(HttpImageDownloader);
    d->throttling = bytesPerSecond < 0 ? -1 : bytesPerSecond;
    if (d->throttling < 0 && d->readTimer.isActive()) {
        d->readTimer.stop();
        debugLine(QStringLiteral("HttpImageDownloader: stop read timer because throttling disabled"));
    }
    debugLine(QStringLiteral("HttpImageDownloader: throttling %1 bytes/s").arg(d->throttling));
}

void HttpImageDownloader::abort()
{
    Q_D(HttpImageDownloader);
    d->stopTimers("aborted");
    d->releaseReply();
    if (d->state == State_Downloading)
        setError(DownloadError_Aborted);
}

void HttpImageDownloader::abortCurrentReply()
{
    Q_D(HttpImageDownloader);
    if (d->reply)
        d->reply->abort();
}

void HttpImageDownloader::repeatDownload()
{
    Q_D(HttpImageDownloader);
    if (d->state != State_Downloading)
        return;
    d->restart();
}

void HttpImageDownloader::onMetaDataChanged()
{
    Q_D(HttpImageDownloader);
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != d->reply)
        return;
    debugLine(QStringLiteral("HttpImageDownloader: got reply from webserver"));
    d->idleTimer.start(orv_applyFastTimeMultiplyer(IdleInterval));

    if (!d->output || d->statusChecked)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200) {
        d->statusChecked = true;
        if (d->resumeOffset > 0) {
            warningLine(QStringLiteral("HttpImageDownloader: range ignored, writing from byte 0"));
            d->truncateOutput();
        }
    } else if (status == 206) {
        d->statusChecked = true;
        qint64 first = -1;
        qint64 total = -1;
        parseContentRange(reply->rawHeader("Content-Range"), &first, &total);
        if (first == d->resumeOffset)
            return;
        warningLine(QStringLiteral("HttpImageDownloader: range starts at %1, not at %2; restarting from byte 0")
                        .arg(first)
                        .arg(d->resumeOffset));
        d->truncateOutput();
        if (first != 0) {
            d->discardReply = true;
            QTimer::singleShot(0, this, &HttpImageDownloader::repeatDownload);
        }
    }
}

void HttpImageDownloader::onReplyReadyRead()
{
    Q_D(HttpImageDownloader);
    if (sender() != d->reply)
        return;
    if (!d->elapsed.isValid())
        d->elapsed.start();
    if (d->output && d->throttling >= 0) {
        if (!d->readTimer.isActive())
            d->readTimer.start(orv_applyFastTimeMultiplyer(ReadInterval));
        return;
    }
    d->takeData(-1);
}

void HttpImageDownloader::onReadTimer()
{
    Q_D(HttpImageDownloader);
    d->takeData(d->throttling);
}

void HttpImageDownloader::onIdleTimer()
{
    warningLine(QStringLiteral("HttpImageDownloader: idle timeout"));
    QTimer::singleShot(0, this, &HttpImageDownloader::repeatDownload);
}

void HttpImageDownloader::onReplyFinished()
{
    Q_D(HttpImageDownloader);
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != d->reply)
        return;
    d->stopTimers("reply finished");
    if (d->discardReply) {
        // A range from the wrong byte: the restart from byte 0 is queued
        // already, and the reply may end before it runs.
        d->releaseReply();
        return;
    }
    const QNetworkReply::NetworkError networkError = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    if (networkError == QNetworkReply::OperationCanceledError) {
        d->releaseReply();
        if (d->imageInfo.isValid() && d->pendingError == DownloadError_NoError) {
            d->state = State_Finished;
            Q_EMIT finished();
        } else {
            setError(d->pendingError != DownloadError_NoError ? d->pendingError : DownloadError_Aborted);
        }
        return;
    }

    if (status == 416 && d->output && d->resumeOffset > 0) {
        // Nothing left past our offset: the output is complete unless the
        // server names another size.
        qint64 first = -1;
        qint64 total = -1;
        parseContentRange(reply->rawHeader("Content-Range"), &first, &total);
        d->releaseReply();
        if (total >= 0 && total != d->output->size()) {
            warningLine(QStringLiteral("HttpImageDownloader: server holds %1 bytes, we hold %2; restarting from byte 0")
                            .arg(total)
                            .arg(d->output->size()));
            d->truncateOutput();
            d->restart();
            return;
        }
        if (!d->imageInfo.isValid()) {
            QPointer<HttpImageDownloader> guard(this);
            d->checkHeader(QByteArray());
            if (!guard)
                return;
        }
        if (d->pendingError != DownloadError_NoError) {
            setError(d->pendingError);
            return;
        }
        d->state = State_Finished;
        Q_EMIT finished();
        return;
    }

    if (networkError == QNetworkReply::RemoteHostClosedError && d->output && d->pendingError == DownloadError_NoError) {
        // The server hung up before the announced end: resume like a short body.
        QPointer<HttpImageDownloader> guard(this);
        d->takeData(-1);
        if (!guard)
            return;
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        const qint64 actual = d->output->size();
        if (ok && d->pendingError == DownloadError_NoError && actual < d->resumeOffset + length) {
            warningLine(QString::asprintf("HttpImageDownloader: file truncated: expected %lld actual %lld",
                                          d->resumeOffset + length, actual));
            d->restart();
            return;
        }
    }

    if (networkError != QNetworkReply::NoError) {
        DownloadError result = downloadErrorOfReply(networkError);
        if (networkError == QNetworkReply::ContentNotFoundError) {
            warningLine(QStringLiteral("HttpImageDownloader: content not found"));
            result = DownloadError_NotFound;
        } else {
            warningLine(QStringLiteral("HttpImageDownloader: %1").arg(reply->errorString()));
        }
        d->releaseReply();
        setError(result);
        return;
    }

    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (target.isValid()) {
        const QUrl next = d->url.resolved(target.toUrl());
        if (++d->redirects > MaxRedirects || !next.isValid()) {
            warningLine(QStringLiteral("HttpImageDownloader: too many redirects or a bad location"));
            d->releaseReply();
            setError(DownloadError_UnknownError);
            return;
        }
        d->sendRequest(next);
        return;
    }

    QPointer<HttpImageDownloader> guard(this);
    d->takeData(-1);
    if (!guard)
        return;
    if (d->imageInfo.version.isNull() && d->pendingError == DownloadError_NoError)
        d->pendingError = DownloadError_InvalidFormat;
    if (d->pendingError != DownloadError_NoError) {
        d->releaseReply();
        setError(d->pendingError);
        return;
    }
    if (d->output) {
        d->output->flush();
        bool ok = false;
        qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (!ok || length < 0)
            length = 0;
        const qint64 expected = d->resumeOffset + length;
        const qint64 actual = d->output->size();
        if (actual < expected) {
            warningLine(QString::asprintf("HttpImageDownloader: file truncated: expected %lld actual %lld", expected, actual));
            d->restart();
            return;
        }
    }
    d->releaseReply();
    d->state = State_Finished;
    Q_EMIT finished();
}

void HttpImageDownloader::onFinished()
{
    Q_D(HttpImageDownloader);
    if (!d->output || !d->elapsed.isValid())
        return;
    const qint64 msecs = d->elapsed.elapsed();
    const qint64 size = d->output->size();
    debugLine(QString::asprintf("HttpImageDownloader: download of %s finished after %lld msecs, bitrate %d bytes/secs",
                                qPrintable(d->url.toString()), msecs, int(msecs > 0 ? size * 1000 / msecs : 0)));
}

} // namespace Firmware
} // namespace Orv

#include "moc_httpimagedownloader.cpp"
