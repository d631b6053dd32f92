#include "extras/orvplayerhttpapiserver.h"

#include "core/orvlogmessage.h"
#include "extras/graphichandler.h"
#include "extras/httpcommonhandler.h"
#include "extras/httpconnection.h"
#include "extras/httpcontrolprocess_p.h"
#include "extras/httpcontrolsettings.h"
#include "extras/mischandler.h"
#include "extras/networkhandler.h"
#include "extras/orvmassstoragetest.h"
#include "extras/orvplayertest.h"
#include "extras/orvvideotest.h"
#include "extras/pipeserver.h"

#include <QtCore/QHash>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <cerrno>
#include <cstring>

namespace {
// -1 until first read: reading runs a program, so it waits for a reader.
int s_httpEnabled = -1;

const char ConstructorSignature[] = "OrvPlayerHttpApiServer::OrvPlayerHttpApiServer(quint16, QObject*)";
} // namespace

struct OrvPlayerHttpApiServer::Private
{
    QTcpServer *tcp = nullptr;
    std::unique_ptr<PipeServer> pipe;
    Handler handler;
    QString token;
    bool pipeRunning = false;
    // Open connections and their peers, for the connection caps.
    QHash<QObject *, QString> peers;
    QHash<QString, int> perPeer;
    bool refusing = false;
};

OrvPlayerHttpApiServer::OrvPlayerHttpApiServer(quint16 port, QObject *parent) : QObject(parent), d(new Private)
{
    init(port, QHostAddress(QHostAddress::LocalHost), QString());
}

OrvPlayerHttpApiServer::OrvPlayerHttpApiServer(quint16 port, const QHostAddress &address, const QString &token, QObject *parent)
    : QObject(parent)
    , d(new Private)
{
    init(port, address, token);
}

void OrvPlayerHttpApiServer::init(quint16 port, const QHostAddress &address, const QString &token)
{
    d->tcp = new QTcpServer(this);
    d->pipe.reset(new PipeServer(HttpControlSettings::pipeName().toLocal8Bit().constData()));
    d->token = token;

    d->handler.insert(QStringLiteral("/"), new HttpCommonHandler(this));
    d->handler.insert(QStringLiteral("/orvmassstorage"), new OrvMassStorageTest(this));
    d->handler.insert(QStringLiteral("/settopbox"), new OrvVideoTest(this));
    d->handler.insert(QStringLiteral("/player"), new OrvPlayerTest(this));
    d->handler.insert(QStringLiteral("/network"), new NetworkHandler(this));
    d->handler.insert(QStringLiteral("/misc"), new MiscHandler(this));
    d->handler.insert(QStringLiteral("/graphic"), new GraphicHandler(this));

    connect(d->tcp, &QTcpServer::newConnection, this, &OrvPlayerHttpApiServer::onNewConnection);
    // Commands reboot, write boot-loader variables and change the network:
    // beyond loopback only with a token.
    if (!address.isLoopback() && token.isEmpty()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Testing)
            << ConstructorSignature << "Failed to start HTTP server: "
            << QStringLiteral("\"an access token is needed to listen on %1\"").arg(address.toString());
    } else if (!d->tcp->listen(address, port)) {
        OrvLogMessage(OrvLog::Error, OrvLog::Testing)
            << ConstructorSignature
            << "Failed to start HTTP server: " << (QLatin1Char('"') + d->tcp->errorString() + QLatin1Char('"'));
    }

    connect(d->pipe.get(), &PipeServer::onData, this, &OrvPlayerHttpApiServer::onPipeData);
    d->pipeRunning = d->pipe->start();
    if (!d->pipeRunning) {
        const QString reason = QString::fromLocal8Bit(strerror(errno));
        OrvLogMessage(OrvLog::Error, OrvLog::Testing) << ConstructorSignature << "Failed to start Pipe server: " << reason;
    }
}

OrvPlayerHttpApiServer::~OrvPlayerHttpApiServer()
{
    d->pipe.reset();
    delete d->tcp;
    d->tcp = nullptr;
    qDeleteAll(d->handler);
}

quint16 OrvPlayerHttpApiServer::serverPort() const
{
    return d->tcp && d->tcp->isListening() ? d->tcp->serverPort() : 0;
}

bool OrvPlayerHttpApiServer::isPipeRunning() const
{
    return d->pipeRunning;
}

void OrvPlayerHttpApiServer::http_enabled(bool enabled)
{
    s_httpEnabled = enabled ? 1 : 0;
}

bool OrvPlayerHttpApiServer::http_enabled()
{
    if (s_httpEnabled < 0)
        s_httpEnabled = is_http_permanently_enabled() ? 1 : 0;
    return s_httpEnabled == 1;
}

void OrvPlayerHttpApiServer::resetHttpEnabled()
{
    s_httpEnabled = -1;
}

bool OrvPlayerHttpApiServer::lock_keyboard()
{
    return http_enabled();
}

int OrvPlayerHttpApiServer::version()
{
    return 1;
}

bool OrvPlayerHttpApiServer::is_http_permanently_enabled()
{
    QByteArray output;
    // A hung tool must not hang every key press of the process.
    if (!HttpControlProcess::run(HttpControlSettings::printenvProgram(), {QStringLiteral("http_control")},
                                 HttpControlSettings::flagReadTimeout(), &output))
        return false;
    const QStringList pieces = QString::fromLocal8Bit(output).trimmed().split(QLatin1Char('='));
    if (pieces.size() != 2)
        return false;
    const QString value = pieces.at(1).toLower();
    bool isNumber = false;
    const int number = value.toInt(&isNumber, 10);
    if (isNumber)
        return number != 0;
    return value == QLatin1String("true");
}

void OrvPlayerHttpApiServer::doUiVisibilityChanged(bool nowVisible)
{
    Q_EMIT uiVisibilityChanged(nowVisible);
}

void OrvPlayerHttpApiServer::doPlayStream(QString urlStr, QMap<QString, QVariant> options)
{
    Q_EMIT playStream(urlStr, options);
}

void OrvPlayerHttpApiServer::onNewConnection()
{
    while (QTcpSocket *socket = d->tcp->nextPendingConnection()) {
        const QString peer = socket->peerAddress().toString();
        OrvLogMessage(OrvLog::Debug, OrvLog::Testing) << "Incomming connection from" << peer;
        // Every open connection holds a descriptor: a flood of idle ones
        // must not leave none for a real request.
        if (d->peers.size() >= HttpControlSettings::maxConnections()
            || d->perPeer.value(peer) >= HttpControlSettings::maxConnectionsPerPeer()) {
            if (!d->refusing)
                OrvLogMessage(OrvLog::Warning, OrvLog::Testing) << "Too many connections, refusing those from" << peer;
            d->refusing = true;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        d->refusing = false;
        auto *connection = new HttpConnection(socket, d->handler, http_enabled(), this, d->token);
        d->peers.insert(connection, peer);
        ++d->perPeer[peer];
        connect(connection, &HttpConnection::closed, this, &OrvPlayerHttpApiServer::onConnectionClosed);
    }
}

void OrvPlayerHttpApiServer::onConnectionClosed()
{
    QObject *connection = sender();
    if (!connection)
        return;
    const auto peer = d->peers.constFind(connection);
    if (peer != d->peers.constEnd()) {
        if (--d->perPeer[peer.value()] <= 0)
            d->perPeer.remove(peer.value());
        d->peers.erase(peer);
    }
    connection->deleteLater();
}

void OrvPlayerHttpApiServer::onPipeData()
{
    if (!d->pipe)
        return;
    const QByteArray chunk = d->pipe->data();
    const HttpUtil::Request request(QStringLiteral("GET ") + QString::fromLatin1(chunk) + QStringLiteral(" PIPE\r\n\r\n"));
    if (!request.isValid()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Testing) << "Pipe request is invalid";
    } else {
        HttpUtil::Reply reply;
        HttpCommandHandler::Context context(request, reply);
        HttpCommandHandler *group = d->handler.value(request.path());
        if (!group)
            group = d->handler.value(QStringLiteral("/"));
        if (group && group->process(context))
            OrvLogMessage(OrvLog::Debug, OrvLog::Testing) << HttpUtil::maskSecrets(QString::fromLatin1(reply.body));
        else
            OrvLogMessage(OrvLog::Debug, OrvLog::Testing) << "Pipe request not handled";
    }
    if (d->pipe)
        d->pipe->doContinue();
}

#include "moc_orvplayerhttpapiserver.cpp"
