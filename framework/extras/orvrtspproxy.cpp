#include "extras/orvrtspproxy.h"
#include "extras/orvrtspproxy_p.h"

#include "core/orvlogmessage.h"
#include "extras/rtsprequestheader.h"
#include "extras/rtspresponseheader.h"

#include <QtCore/QRegularExpression>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

namespace {

const QString LoopbackHost = QStringLiteral("127.0.0.1");

void logMessage(const char *head, const rtspConnection *connection, const QTcpSocket *socket, const QByteArray &message)
{
    OrvLogMessage log(OrvLog::Debug, OrvLog::Network);
    if (!log.isActive())
        return;
    log << head << QStringLiteral("connection %1 socket %2").arg(quintptr(connection), 0, 16).arg(quintptr(socket), 0, 16)
        << OrvRtspProxy::maskedForLog(message);
}

} // namespace

OrvRtspProxy::OrvRtspProxy(quint16 port) : QObject(nullptr), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &OrvRtspProxy::onClientConnected);
    if (!m_server->listen(QHostAddress(LoopbackHost), port))
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "OrvRtspProxy::OrvRtspProxy()"
                                                        << "cannot listen on port" << int(port) << m_server->errorString();
}

OrvRtspProxy::~OrvRtspProxy()
{
    qDeleteAll(m_connections);
}

quint16 OrvRtspProxy::port() const
{
    return m_server->isListening() ? m_server->serverPort() : 0;
}

const QList<rtspConnection *> &OrvRtspProxy::connections() const
{
    return m_connections;
}

QUrl OrvRtspProxy::proxyUrlFor(const QUrl &serverUrl) const
{
    QUrl url = serverUrl;
    url.setHost(LoopbackHost);
    url.setPort(m_server->isListening() ? m_server->serverPort() : DefaultPort);
    return url;
}

QByteArray OrvRtspProxy::maskedForLog(const QByteArray &message)
{
    static const QRegularExpression credentials(QStringLiteral("^((?:proxy-)?authorization[ \\t]*:)[^\\r\\n]*"),
                                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QString text = QString::fromLatin1(message);
    text.replace(credentials, QStringLiteral("\\1 <hidden>"));
    return text.toLatin1();
}

QString OrvRtspProxy::init(const QString &text)
{
    const int start = text.indexOf(QLatin1String("rtsp://"));
    if (start <= 0)
        return text;
    const int end = text.indexOf(QLatin1Char(';'), start);
    const QString found = end < 0 ? text.mid(start) : text.mid(start, end - start);
    const QUrl url(found);
    if (url.scheme() != QLatin1String("rtsp"))
        return text;
    m_serverUrl = url;
    QString result = text;
    return result.replace(found, proxyUrlFor(url).toString());
}

bool OrvRtspProxy::changeUrl(QByteArray *message, QUrl *from, QUrl *to)
{
    const int lineEnd = message->indexOf('\n');
    const int urlStart = message->indexOf("rtsp");
    const int urlEnd = urlStart < 0 ? -1 : message->indexOf(' ', urlStart + 7);
    if (!(urlStart > 0 && urlEnd > urlStart && lineEnd > 0 && urlEnd < lineEnd))
        return false;
    const QUrl url(QString::fromLatin1(message->mid(urlStart, urlEnd - urlStart)));
    if (url.host() != from->host() && url.port() != from->port())
        return false;
    // A URL below the stream (a track) stays below it: servers find tracks
    // by that path.
    QString below;
    const QString base = from->path();
    const QString path = url.path();
    if (path.size() > base.size() && path.startsWith(base)
        && (base.endsWith(QLatin1Char('/')) || path.at(base.size()) == QLatin1Char('/')))
        below = path.mid(base.size());
    QUrl target = *to;
    if (!below.isEmpty())
        target.setPath(to->path() + below);
    message->replace(urlStart, urlEnd - urlStart, target.toString().toLatin1());
    return true;
}

rtspConnection *OrvRtspProxy::findConnection(QTcpSocket *socket, QByteArray *message)
{
    Q_UNUSED(message);
    for (rtspConnection *connection : qAsConst(m_connections)) {
        if (connection->clientSocket == socket || connection->serverSocket == socket)
            return connection;
    }
    return nullptr;
}

void OrvRtspProxy::getNptRangeVals(QByteArray *message, rtspConnection *connection)
{
    if (connection->serverType != rtspConnection::Orbit2xServer)
        return;
    static const QByteArray marker("a=range:npt=");
    const int start = message->indexOf(marker);
    if (start < 0)
        return;
    const int from = start + marker.size();
    const int end = message->indexOf("\r\n", from);
    const QList<QByteArray> parts = message->mid(from, end < 0 ? -1 : end - from).split('-');
    if (parts.size() != 2)
        return;
    bool ok = false;
    const long offset = parts.at(1).toLong(&ok, 10);
    connection->nptOffset = ok ? offset : 0;
}

bool OrvRtspProxy::adjustNptRangeVals(RtspRequestHeader *request, rtspConnection *connection)
{
    if (connection->serverType != rtspConnection::Orbit2xServer || !request->hasKey(QStringLiteral("Range")))
        return false;
    const QString range = request->value(QStringLiteral("Range"));
    const int npt = range.indexOf(QLatin1String("npt="));
    if (npt < 0)
        return false;
    QString start = range.mid(npt + 4);
    start = start.left(start.indexOf(QLatin1Char('-')));
    const long startSeconds = start.left(start.indexOf(QLatin1Char('.'))).toLong();
    request->setValue(QStringLiteral("Range"), QStringLiteral("npt=%1-").arg(startSeconds + connection->nptOffset));
    return true;
}

void OrvRtspProxy::onClientConnected()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        auto *connection = new rtspConnection;
        m_connections.append(connection);
        client->setParent(this);
        connection->clientSocket = client;
        connect(client, &QTcpSocket::readyRead, this, &OrvRtspProxy::onClientReadyRead);
        connect(client, &QTcpSocket::disconnected, this, &OrvRtspProxy::onClientDisconnected);
        connection->serverUrl = m_serverUrl;
        connection->proxyUrl = proxyUrlFor(m_serverUrl);

        auto *server = new QTcpSocket(this);
        connection->serverSocket = server;
        // Reads stop at a mebibyte held back; TCP then slows the sender.
        server->setReadBufferSize(MaxUnsent);
        client->setReadBufferSize(MaxUnsent);
        connect(server, &QTcpSocket::connected, this, &OrvRtspProxy::onServerConnected);
        connect(server, &QTcpSocket::readyRead, this, &OrvRtspProxy::onServerReadyRead);
        connect(server, &QTcpSocket::disconnected, this, &OrvRtspProxy::onServerDisconnected);
        // A connection that never comes up ends like a disconnect.
        connect(server, &QAbstractSocket::errorOccurred, this, [this, server] {
            rtspConnection *c = findConnection(server, nullptr);
            if (c && server->state() == QAbstractSocket::UnconnectedState) {
                c->redirecting = false;
                onDisconnected(c);
            }
        });
        // Relaying resumes when the side that held it back has drained.
        connect(server, &QTcpSocket::bytesWritten, this, [this, server] {
            if (rtspConnection *c = findConnection(server, nullptr))
                relayFromClient(c);
        });
        connect(client, &QTcpSocket::bytesWritten, this, [this, client] {
            if (rtspConnection *c = findConnection(client, nullptr))
                relayFromServer(c);
        });
        connectServer(connection);
    }
}

void OrvRtspProxy::connectServer(rtspConnection *connection)
{
    const QUrl &url = connection->serverUrl;
    connection->serverSocket->connectToHost(url.host(), quint16(url.port(DefaultRtspPort)), QIODevice::ReadWrite);
}

void OrvRtspProxy::onClientReadyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    rtspConnection *connection = findConnection(socket, nullptr);
    if (connection && connection->clientSocket == socket)
        relayFromClient(connection);
}

void OrvRtspProxy::relayFromClient(rtspConnection *connection)
{
    QTcpSocket *client = connection->clientSocket;
    if (!client->bytesAvailable() || connection->serverSocket->bytesToWrite() > MaxUnsent)
        return;
    QByteArray message = client->readAll();
    logMessage("\n *** Request from localhost", connection, client, message);
    changeUrl(&message, &connection->proxyUrl, &connection->serverUrl);
    const RtspRequestHeader request(QString::fromLatin1(message));
    if (request.method() == QLatin1String("PLAY"))
        connection->lastRequest = rtspConnection::PlayRequest;
    else if (request.method() == QLatin1String("DESCRIBE"))
        connection->lastRequest = rtspConnection::DescribeRequest;
    else
        connection->lastRequest = rtspConnection::OtherRequest;
    connection->lastRequestMessage = message;
    logMessage("\n *** Request from proxy ***", connection, client, message);
    connection->serverSocket->write(message);
}

void OrvRtspProxy::onServerReadyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    rtspConnection *connection = findConnection(socket, nullptr);
    if (connection && connection->serverSocket == socket)
        relayFromServer(connection);
}

void OrvRtspProxy::relayFromServer(rtspConnection *connection)
{
    QTcpSocket *server = connection->serverSocket;
    if (connection->clientSocket->bytesToWrite() > MaxUnsent)
        return;
    QByteArray message = server->readAll();
    if (message.isEmpty())
        return;
    const RtspResponseHeader response(QString::fromLatin1(message));
    logMessage("\n *** Respond from server to proxy ***", connection, server, message);
    connection->redirecting = false;

    if (message.startsWith("RTSP/1.0 300")) {
        const QUrl location(response.value(QStringLiteral("Location")));
        if (response.hasKey(QStringLiteral("Location")) && location.isValid() && !location.host().isEmpty()) {
            connection->redirecting = true;
            server->close();
            // The client's request went to the old server: it goes again to
            // the new one, so the client never sees the move.
            QUrl oldServer = connection->serverUrl;
            connection->serverUrl = location;
            m_serverUrl = location;
            connection->resendAfterRedirect = !connection->lastRequestMessage.isEmpty();
            if (connection->resendAfterRedirect)
                changeUrl(&connection->lastRequestMessage, &oldServer, &connection->serverUrl);
            connectServer(connection);
        }
        return;
    }

    if (response.hasKey(QStringLiteral("Server"))) {
        const QString product = response.value(QStringLiteral("Server"));
        if (product == QLatin1String("Orbit2x"))
            connection->serverType = rtspConnection::Orbit2xServer;
        else if (product.startsWith(QLatin1String("Kasenna")))
            connection->serverType = rtspConnection::KasennaServer;
        else
            connection->serverType = rtspConnection::UnknownServer;
    }
    if (connection->lastRequest == rtspConnection::DescribeRequest)
        getNptRangeVals(&message, connection);
    logMessage("\n *** Respond from proxy to localhost ***", connection, connection->clientSocket, message);
    connection->clientSocket->write(message);
}

void OrvRtspProxy::onClientDisconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    rtspConnection *connection = findConnection(socket, nullptr);
    if (!connection || connection->clientSocket != socket)
        return;
    // The server would wait for a client that is gone: pass on what is left
    // and close its side too.
    if (socket->bytesAvailable() > 0)
        connection->serverSocket->write(socket->readAll());
    connection->serverSocket->disconnectFromHost();
    // Closing may have ended the connection already (disconnected() comes
    // at once when nothing is left to send).
    if (rtspConnection *still = findConnection(socket, nullptr))
        onDisconnected(still);
}

void OrvRtspProxy::onServerConnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    rtspConnection *connection = findConnection(socket, nullptr);
    if (!connection || !connection->resendAfterRedirect)
        return;
    connection->resendAfterRedirect = false;
    logMessage("\n *** Request from proxy ***", connection, socket, connection->lastRequestMessage);
    socket->write(connection->lastRequestMessage);
}

void OrvRtspProxy::onServerDisconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    rtspConnection *connection = findConnection(socket, nullptr);
    if (!connection || connection->redirecting || connection->serverSocket != socket)
        return;
    // The client reads to the end of the stream: hand it the rest, then end
    // its connection as the server ended ours.
    if (socket->bytesAvailable() > 0)
        connection->clientSocket->write(socket->readAll());
    connection->clientSocket->disconnectFromHost();
    if (rtspConnection *still = findConnection(socket, nullptr))
        onDisconnected(still);
}

void OrvRtspProxy::onDisconnected(rtspConnection *connection)
{
    if (connection->clientSocket->state() != QAbstractSocket::UnconnectedState
        || connection->serverSocket->state() != QAbstractSocket::UnconnectedState)
        return;
    m_connections.removeOne(connection);
    connection->clientSocket->deleteLater();
    connection->serverSocket->deleteLater();
    delete connection;
}

#include "moc_orvrtspproxy.cpp"
