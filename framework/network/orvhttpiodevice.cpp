#include "orvhttpiodevice.h"

#include "orvhttpchunkedbodyreader.h"
#include "orvhttpplainbodyreader.h"
#include "orvhttpresponseparser.h"
#include "orvtcpsocketreader.h"

#include "core/orvhttpresponseheader.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QRecursiveMutex>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

enum State {
    Disconnected = 0,
    Connecting = 1,
    RequestSent = 2,
    ReceivingBody = 6
};

// A header that does not end within this many bytes never will.
const int MaxHeaderSize = 65536;

bool hasControlCharacters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

} // namespace

class OrvHttpIODevice::OrvHttpIODevicePriv
{
public:
    std::atomic<int> state{Disconnected};
    std::unique_ptr<OrvTcpSocketReader> reader;
    QUrl url;
    QByteArray buffer;
    qint64 limit = BufferLimit;
    OrvHttpResponseHeader header;
    QString rawHeader;
    std::unique_ptr<OrvHttpBodyReader> bodyReader;
    bool headerParsed = false;
    qint64 contentLength = -1;
    qint64 delivered = 0;
    QString host;
    int port = 80;
    qint64 offset = 0;
    mutable QRecursiveMutex mutex;
    // The body is complete, cut or refused: nothing more will be fed.
    std::atomic<bool> ended{false};
    bool targetRefused = false;
    std::atomic<int> answerTimeoutMs{OrvHttpIODevice::DefaultAnswerTimeoutMs};
    // Why the body ended short; under the mutex.
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    QString errorText;
};

OrvHttpIODevice::OrvHttpIODevice(const QUrl &url, qint64 offset, QObject *parent) : QIODevice(parent), d(new OrvHttpIODevicePriv)
{
    setObjectName(QStringLiteral("http"));
    d->url = url;
    d->offset = std::max<qint64>(0, offset);
    d->host = url.host();
    d->port = url.port(80);
    d->reader.reset(new OrvTcpSocketReader(this));
    // The path goes on the request line: a decoded CR or LF there would
    // start header lines of the caller's choosing.
    d->targetRefused = hasControlCharacters(d->host) || hasControlCharacters(url.path(QUrl::FullyDecoded));
    if (url.scheme() == QLatin1String("http")) {
        connect(this, &OrvHttpIODevice::requiringConnectSocket, this, &OrvHttpIODevice::connectSocket, Qt::QueuedConnection);
        connect(this, &OrvHttpIODevice::requiringDisconnectSocket, this, &OrvHttpIODevice::disconnectSocket,
                Qt::QueuedConnection);
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "OrvHttpIODevice::OrvHttpIODevice(const QUrl&, qint64)"
                                                        << "only \"http\" scheme is supported";
    }
}

OrvHttpIODevice::~OrvHttpIODevice()
{
    // The socket thread calls into this device: stop it first.
    d->reader->close();
    d->bodyReader.reset();
    d->reader.reset();
}

bool OrvHttpIODevice::open(QIODevice::OpenMode mode)
{
    if (mode & QIODevice::WriteOnly) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "http device can be openned only for reading";
        return false;
    }
    if (isOpen()) {
        if (openMode() == mode) {
            OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "device already openned with same mode";
            return true;
        }
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "device already openned with different mode";
        return false;
    }
    if (d->targetRefused) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "control characters in the host or path, not opened";
        return false;
    }
    d->state = Connecting;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "requiring connect socket";
    setOpenMode(mode);
    Q_EMIT requiringConnectSocket(d->host, quint16(d->port));
    return true;
}

void OrvHttpIODevice::close()
{
    d->state = Disconnected;
    d->reader->close();
    QIODevice::close();
}

bool OrvHttpIODevice::atEnd() const
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    if (QIODevice::bytesAvailable() > 0)
        return false;
    // A cut body has no end: its reader must not take it for complete.
    if (d->error != QAbstractSocket::UnknownSocketError)
        return false;
    switch (d->state.load()) {
    case Disconnected: return d->buffer.isEmpty();
    case ReceivingBody: return d->contentLength >= 0 && d->delivered >= d->contentLength;
    default: return false;
    }
}

qint64 OrvHttpIODevice::bytePos() const
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    return d->offset + d->delivered;
}

QString OrvHttpIODevice::rawHeader() const
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    return d->rawHeader;
}

QAbstractSocket::SocketError OrvHttpIODevice::error() const
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    return d->error;
}

void OrvHttpIODevice::setConnectTimeout(int milliseconds)
{
    d->reader->socket().setConnectTimeout(milliseconds);
}

void OrvHttpIODevice::setAnswerTimeout(int milliseconds)
{
    d->answerTimeoutMs = std::max(1, milliseconds);
}

int OrvHttpIODevice::answerTimeout() const
{
    return d->answerTimeoutMs;
}

bool OrvHttpIODevice::bodyEnded() const
{
    return d->ended;
}

bool OrvHttpIODevice::bufferFull() const
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    return d->buffer.size() >= d->limit;
}

void OrvHttpIODevice::connectSocket(QString host, quint16 port)
{
    // A close that came before this queued call wins.
    if (!isOpen() || d->reader->isRunning())
        return;
    if (d->reader->start(QUrl(QStringLiteral("tcp://%1:%2").arg(host).arg(port))))
        return;
    switch (d->reader->socket().lastError()) {
    case ECONNREFUSED: fail(QAbstractSocket::ConnectionRefusedError, "connection refused"); break;
    case ETIMEDOUT: fail(QAbstractSocket::SocketTimeoutError, "no connection within the time-out"); break;
    case EINVAL: fail(QAbstractSocket::HostNotFoundError, "host is no IPv4 address"); break;
    default: fail(QAbstractSocket::NetworkError, "source cannot be reached"); break;
    }
}

void OrvHttpIODevice::disconnectSocket()
{
    d->reader->close();
}

void OrvHttpIODevice::onConnected()
{
    {
        QMutexLocker<QRecursiveMutex> lock(&d->mutex);
        d->state = RequestSent;
        d->headerParsed = false;
        d->contentLength = -1;
        d->delivered = 0;
        d->rawHeader.clear();
        d->ended = false;
        d->error = QAbstractSocket::UnknownSocketError;
        d->errorText.clear();
    }
    QByteArray path = d->url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    QByteArray request = "GET " + path + " HTTP/1.1\r\n";
    request += "User-Agent: Mozilla/5.0\r\n";
    request += "Connection: Keep-Alive\r\n";
    if (d->offset != 0)
        request += "Range: bytes=" + QByteArray::number(d->offset) + "-\r\n";
    request += "Host: " + d->host.toLatin1() + ':' + QByteArray::number(d->port) + "\r\n";
    request += "\r\n";
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvHttpIODevice::onConnected()"
                                                  << "sending request: " << request;
    if (d->reader->isReading())
        return;
    if (d->reader->socket().write(request) != request.size())
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "failed to send the request";
}

void OrvHttpIODevice::onDisconnected()
{
    d->state = Disconnected;
}

void OrvHttpIODevice::onDataReadProgress(qint64, qint64)
{ }

void OrvHttpIODevice::onError(QAbstractSocket::SocketError error)
{
    fail(error == QAbstractSocket::UnknownSocketError ? QAbstractSocket::NetworkError : error, "socket error");
}

void OrvHttpIODevice::onAnswerTimeout()
{
    fail(QAbstractSocket::SocketTimeoutError, "no answer within the time-out");
}

void OrvHttpIODevice::fail(QAbstractSocket::SocketError error, const char *why)
{
    if (d->ended)
        return;
    {
        QMutexLocker<QRecursiveMutex> lock(&d->mutex);
        d->error = error;
        d->errorText = QString::fromLatin1(why);
        d->state = Disconnected;
    }
    endBody(why);
}

void OrvHttpIODevice::endBody(const char *why)
{
    if (d->ended.exchange(true))
        return;
    if (why) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << why;
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "disconnecting required";
    }
    Q_EMIT requiringDisconnectSocket();
}

bool OrvHttpIODevice::parseHeader()
{
    OrvHttpRing &ring = d->reader->ring();
    for (;;) {
        const QByteArray line = ring.readLine();
        if (line.isEmpty()) {
            if (ring.available() + d->rawHeader.size() >= MaxHeaderSize)
                fail(QAbstractSocket::NetworkError, "answer header too long");
            return false;
        }
        QMutexLocker<QRecursiveMutex> lock(&d->mutex);
        if (line.trimmed().isEmpty() && !d->rawHeader.isEmpty())
            break;
        d->rawHeader += QString::fromLatin1(line);
        if (d->rawHeader.size() >= MaxHeaderSize) {
            fail(QAbstractSocket::NetworkError, "answer header too long");
            return false;
        }
    }
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "bool OrvHttpIODevice::parseHeader()"
                                                  << "headers:" << d->rawHeader;
    d->headerParsed = true;
    d->bodyReader.reset();
    // What is not the resource from the asked offset on must not play as
    // if it were: error pages, redirects, a whole file for a range.
    const char *refusal = nullptr;
    if (!OrvHttpResponseParser::parse(d->rawHeader.toLatin1(), &d->header)) {
        refusal = "malformed answer header";
    } else {
        const int status = d->header.statusCode();
        const bool whole = status == 200 && d->offset == 0;
        const bool range =
            status == 206 && OrvHttpResponseParser::contentRangeStart(d->header.value("Content-Range")) == d->offset;
        if (!whole && !range)
            refusal = "answer does not start at the asked offset, status and offset:";
    }
    const bool chunked = d->header.value("Transfer-Encoding").toLower() == "chunked";
    d->contentLength = -1;
    if (!refusal && !chunked && d->header.hasKey("Content-Length")) {
        d->contentLength = OrvHttpResponseParser::parseLength(d->header.value("Content-Length"));
        if (d->contentLength < 0)
            refusal = "malformed Content-Length";
    }
    if (refusal) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << refusal << d->header.statusCode() << d->offset;
        // An offset at or past the end has nothing to deliver: that is the
        // resource's end, not a failed source.
        if (d->header.statusCode() == 416) {
            d->state = Disconnected;
            endBody(nullptr);
        } else {
            fail(QAbstractSocket::NetworkError, refusal);
        }
        return false;
    }
    if (chunked) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "chunked buffer";
        d->bodyReader.reset(new OrvHttpChunkedBodyReader);
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "plain buffer";
        auto *plain = new OrvHttpPlainBodyReader;
        plain->setContentLength(d->contentLength);
        d->bodyReader.reset(plain);
    }
    d->bodyReader->setBuffer(&d->buffer, d->limit);
    d->bodyReader->setSocketReader(&ring);
    d->bodyReader->setMutex(&d->mutex);
    d->state = ReceivingBody;
    return true;
}

void OrvHttpIODevice::onReadyRead()
{
    if (d->ended)
        return;
    if (!d->headerParsed && !parseHeader())
        return;
    if (d->bodyReader->feed() < 0) {
        // What was fed before the fault stays readable; then reads fail.
        fail(QAbstractSocket::NetworkError, "malformed body, reading ends");
        return;
    }
    if (d->bodyReader->isFinished())
        endBody(nullptr);
}

void OrvHttpIODevice::onPeerClosed(bool orderly)
{
    if (d->ended)
        return;
    const char *why = nullptr;
    if (!d->headerParsed) {
        d->state = Disconnected;
        why = "connection closed before the answer's header";
    } else if (!orderly || d->contentLength >= 0 || dynamic_cast<OrvHttpChunkedBodyReader *>(d->bodyReader.get())) {
        // A stated length or chunking was not complete, or the connection
        // was reset: what came is not the whole body.
        why = orderly ? "connection closed before the end of the body" : "connection reset before the end of the body";
    }
    if (why) {
        QMutexLocker<QRecursiveMutex> lock(&d->mutex);
        d->error = orderly ? QAbstractSocket::RemoteHostClosedError : QAbstractSocket::NetworkError;
        d->errorText = QString::fromLatin1(why);
    }
    endBody(why);
}

qint64 OrvHttpIODevice::readData(char *data, qint64 maxSize)
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    if (d->buffer.isEmpty()) {
        if (d->state == Disconnected) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "virtual qint64 OrvHttpIODevice::readData(char*, qint64)"
                                                            << "no data: http device is disconnected";
            if (d->error != QAbstractSocket::UnknownSocketError)
                setErrorString(d->errorText);
            return -1;
        }
        return 0;
    }
    const qint64 count = std::min<qint64>(d->buffer.size(), maxSize);
    std::memcpy(data, d->buffer.constData(), size_t(count));
    d->buffer.remove(0, count);
    d->delivered += count;
    return count;
}

qint64 OrvHttpIODevice::writeData(const char *, qint64)
{
    return -1;
}

#include "moc_orvhttpiodevice.cpp"
