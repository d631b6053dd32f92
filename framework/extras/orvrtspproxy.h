#ifndef ORVRTSPPROXY_H
#define ORVRTSPPROXY_H

#include "orvframework_export.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

class QTcpServer;
class QTcpSocket;
class RtspRequestHeader;
struct rtspConnection;

// A local RTSP relay on 127.0.0.1. Each accepted client gets a connection of
// its own to the real server; request URLs are turned from the proxy's
// address into the server's, responses go back unchanged, and a "300"
// redirect moves the server side without the client seeing it.
//
// Relaying is asynchronous: a side that has more than a mebibyte waiting to
// be sent stops the reads of the other side, so a slow client holds back its
// own server only. When one side ends, the proxy passes on what it still
// holds and ends the other side. Credentials in the logged messages are
// masked.
class ORVFRAMEWORK_EXPORT OrvRtspProxy : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 1200;
    static constexpr quint16 DefaultRtspPort = 554;
    static constexpr qint64 MaxUnsent = 1024 * 1024;

    // Port 0 picks a free port; port() tells which one was bound (0 when the
    // proxy could not listen).
    explicit OrvRtspProxy(quint16 port = DefaultPort);
    ~OrvRtspProxy() override;

    quint16 port() const;
    QString init(const QString &text);
    bool changeUrl(QByteArray *message, QUrl *from, QUrl *to);
    rtspConnection *findConnection(QTcpSocket *socket, QByteArray *message);
    void getNptRangeVals(QByteArray *message, rtspConnection *connection);
    bool adjustNptRangeVals(RtspRequestHeader *request, rtspConnection *connection);
    void onDisconnected(rtspConnection *connection);

    const QList<rtspConnection *> &connections() const;

    // The message with the values of credential fields replaced, for logs.
    static QByteArray maskedForLog(const QByteArray &message);

private Q_SLOTS:
    void onClientConnected();
    void onClientReadyRead();
    void onClientDisconnected();
    void onServerConnected();
    void onServerReadyRead();
    void onServerDisconnected();

private:
    void relayFromClient(rtspConnection *connection);
    void relayFromServer(rtspConnection *connection);
    void connectServer(rtspConnection *connection);
    QUrl proxyUrlFor(const QUrl &serverUrl) const;

    QList<rtspConnection *> m_connections;
    QTcpServer *m_server;
    QUrl m_serverUrl;
};

#endif // ORVRTSPPROXY_H
