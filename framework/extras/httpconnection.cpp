#include "extras/httpconnection.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "extras/httpcommandhandler.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpSocket>

namespace {
int s_idleTimeout = 10000;
int s_requestDeadline = 10000;

const char ReadSignature[] = "virtual bool HttpConnection::read(HttpUtil::Request&)";

// Equal length and content, in time independent of where they differ.
bool sameSecret(const QByteArray &a, const QByteArray &b)
{
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const qsizetype n = qMax(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? uchar(a.at(i)) : 0;
        const unsigned char y = i < b.size() ? uchar(b.at(i)) : 0;
        diff |= x ^ y;
    }
    return diff == 0;
}

QString errorBody(const HttpUtil::Reply &reply)
{
    return QStringLiteral("ERROR ") + QString::number(reply.status) + QStringLiteral(". ") + reply.statusText + QLatin1Char('.');
}
} // namespace

struct HttpConnection::Private
{
    QTcpSocket *socket = nullptr;
    Handler &handler;
    bool enabled = false;
    QByteArray token;
    QTimer idle;
    // Runs from acceptance: a peer that trickles bytes keeps the idle limit
    // from ever passing, not this one.
    QTimer deadline;
    QByteArray buffer;
    qsizetype scanned = 0;
    bool headerDone = false;
    QString header;
    bool finished = false;
    bool processing = false;
    bool closedWhileProcessing = false;

    explicit Private(Handler &h) : handler(h) { }
};

// The connection's processing context: writes the head early for long
// commands and progress lines while they run.
class HttpConnectionContext : public HttpCommandHandler::Context
{
public:
    HttpConnectionContext(const HttpUtil::Request &request, HttpUtil::Reply &reply, HttpConnection *connection)
        : Context(request, reply)
        , connection(connection)
    { }

    void onDelayedOp() override
    {
        if (delayed)
            return;
        delayed = true;
        connection->write(reply.toString().toLatin1());
    }
    void onProcessing() override { connection->write(QByteArrayLiteral("processing\r\n")); }

    HttpConnection *connection;
    bool delayed = false;
};

HttpConnection::HttpConnection(QTcpSocket *socket, Handler &handler, bool enabled, QObject *parent, const QString &token)
    : QObject(parent)
    , d(new Private(handler))
{
    d->socket = socket;
    d->enabled = enabled;
    d->token = token.toUtf8();
    OrvLogMessage(OrvLog::Debug, OrvLog::Testing)
        << "HttpConnection::HttpConnection(QTcpSocket*, HttpConnection::Handler&, bool, QObject*)"
        << QString::number(quintptr(this), 16);
    socket->setParent(this);
    d->idle.setSingleShot(true);
    connect(&d->idle, &QTimer::timeout, this, &HttpConnection::onIdleTimeout);
    d->deadline.setSingleShot(true);
    connect(&d->deadline, &QTimer::timeout, this, &HttpConnection::onDeadline);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::onSocketReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &HttpConnection::onSocketDisconnected);
    d->idle.start(s_idleTimeout);
    d->deadline.start(s_requestDeadline);
}

HttpConnection::~HttpConnection() = default;

void HttpConnection::setIdleTimeout(int msecs)
{
    s_idleTimeout = msecs;
}

int HttpConnection::idleTimeout()
{
    return s_idleTimeout;
}

void HttpConnection::setRequestDeadline(int msecs)
{
    s_requestDeadline = msecs;
}

int HttpConnection::requestDeadline()
{
    return s_requestDeadline;
}

bool HttpConnection::isProcessing() const
{
    return d->processing;
}

bool HttpConnection::read(HttpUtil::Request &request)
{
    auto fail = [this]() {
        OrvLogMessage(OrvLog::Warning, OrvLog::Testing) << ReadSignature << "Exceeds the maximum size of the request";
        d->finished = true;
        d->socket->disconnectFromHost();
        return false;
    };

    // Take at most one byte beyond the limit: enough to know it is exceeded.
    const qint64 room = qint64(MaxRequestSize) + 1 - d->buffer.size();
    if (room > 0)
        d->buffer += d->socket->read(room);

    if (!d->headerDone) {
        for (;;) {
            const qsizetype end = d->buffer.indexOf('\n', d->scanned);
            if (end < 0) {
                if (d->header.size() + (d->buffer.size() - d->scanned) > MaxRequestSize)
                    return fail();
                return false; // wait for the rest of the line
            }
            const QByteArray line = d->buffer.mid(d->scanned, end + 1 - d->scanned);
            if (d->header.size() + line.size() > MaxRequestSize)
                return fail();
            d->scanned = end + 1;
            if (line == "\r\n" || line == "\n") {
                d->headerDone = true;
                break;
            }
            d->header += QString::fromLatin1(line);
        }
        request.assign(d->header + HttpUtil::CRLF);
        if (!request.isValid()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Testing) << ReadSignature << "Invalid HTTP request header:\n"
                                                            << HttpUtil::maskSecrets(d->header);
            d->finished = true;
            d->socket->disconnectFromHost();
            return false;
        }
        if (!authorized(request)) {
            d->finished = true;
            sendError(HttpUtil::HTTP_STATUS_UNAUTHORIZED);
            d->socket->disconnectFromHost();
            return false;
        }
        if (qint64(d->header.size()) + request.contentLength() >= MaxRequestSize)
            return fail();
    } else {
        request.assign(d->header + HttpUtil::CRLF);
    }

    const qsizetype available = d->buffer.size() - d->scanned;
    if (available < request.contentLength())
        return false; // the body is still coming
    request.body() = d->buffer.mid(d->scanned, request.contentLength());
    return true;
}

void HttpConnection::onSocketReadyRead()
{
    if (d->finished) {
        d->socket->readAll();
        return;
    }
    if (!d->enabled) {
        d->finished = true;
        d->idle.stop();
        d->deadline.stop();
        sendError(HttpUtil::HTTP_STATUS_SERVICE_UNAVAILABLE);
        d->socket->disconnectFromHost();
        return;
    }
    HttpUtil::Request request;
    if (read(request)) {
        d->finished = true;
        d->idle.stop();
        d->deadline.stop();
        process(request);
        d->socket->disconnectFromHost();
    } else if (!d->finished) {
        d->idle.start(s_idleTimeout);
    } else {
        d->idle.stop();
        d->deadline.stop();
    }
}

void HttpConnection::giveUp(const char *why)
{
    if (d->finished)
        return;
    d->finished = true;
    d->idle.stop();
    d->deadline.stop();
    if (d->headerDone)
        OrvLogMessage(OrvLog::Warning, OrvLog::Testing)
            << ReadSignature << "The actual size of the request body is less than the declared";
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Testing) << ReadSignature << why;
    d->socket->disconnectFromHost();
}

void HttpConnection::onIdleTimeout()
{
    giveUp("No complete request before the idle limit");
}

void HttpConnection::onDeadline()
{
    giveUp("No complete request before the deadline");
}

void HttpConnection::onSocketDisconnected()
{
    d->idle.stop();
    d->deadline.stop();
    d->finished = true;
    // A command waiting in a nested event loop still uses this object.
    if (d->processing) {
        d->closedWhileProcessing = true;
        return;
    }
    Q_EMIT closed();
}

void HttpConnection::write(const QByteArray &bytes)
{
    if (d->socket->state() != QAbstractSocket::ConnectedState)
        return;
    d->socket->write(bytes);
    // Out at once: a command may end the event loop ("/exit") before the
    // socket would get to write.
    d->socket->flush();
}

void HttpConnection::sendReply(HttpUtil::Reply &reply, bool headerSent)
{
    if (!reply.body.isEmpty())
        reply.contentLength(int(reply.body.size()));
    if (!headerSent)
        write(reply.toString().toLatin1());
    if (!reply.body.isEmpty())
        write(reply.body);
}

static HttpUtil::Reply freshReply()
{
    HttpUtil::Reply reply(HttpUtil::HTTP_STATUS_OK);
    reply.contentType(QLatin1String(HttpUtil::TextPlain));
    reply.param(QStringLiteral("Date"),
                QLocale::c().toString(orv_currentDateTime().toUTC(), QStringLiteral("ddd MMM d hh:mm:ss yyyy")));
    return reply;
}

void HttpConnection::sendError(int status)
{
    HttpUtil::Reply reply = freshReply();
    reply.statusCode(status);
    reply.body = errorBody(reply).toLatin1();
    sendReply(reply, false);
}

bool HttpConnection::authorized(const HttpUtil::Request &request) const
{
    if (d->token.isEmpty())
        return true;
    const QByteArray given = request.authorization().toUtf8();
    return sameSecret(given, QByteArrayLiteral("Bearer ") + d->token);
}

void HttpConnection::process(HttpUtil::Request &request)
{
    // A request read by another read() than ours still has to pass.
    if (!authorized(request)) {
        sendError(HttpUtil::HTTP_STATUS_UNAUTHORIZED);
        return;
    }

    HttpUtil::Reply reply = freshReply();
    HttpConnectionContext context(request, reply, this);
    HttpCommandHandler *group = d->handler.value(request.path());
    if (!group)
        group = d->handler.value(QStringLiteral("/"));

    d->processing = true;
    const bool handled = group && group->process(context);
    d->processing = false;

    if (!handled) {
        reply.statusCode(HttpUtil::HTTP_STATUS_NOT_FOUND);
        if (reply.body.isEmpty())
            reply.body = errorBody(reply).toLatin1();
    }
    sendReply(reply, context.delayed);
    if (d->closedWhileProcessing) {
        d->closedWhileProcessing = false;
        Q_EMIT closed();
    }
}

#include "moc_httpconnection.cpp"
