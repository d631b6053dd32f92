#pragma once

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

// A loopback port that refuses every connection for as long as this object
// lives. The socket is bound but never listens, and it is not shared, so no
// other program (a parallel test's server) can take the port meanwhile, as
// it could a port found free and released.
class RefusedPort
{
public:
    RefusedPort() { m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress); }

    bool isValid() const { return m_socket.state() == QAbstractSocket::BoundState; }
    quint16 port() const { return m_socket.localPort(); }
    QUrl url(const QString &scheme, const QString &path = QStringLiteral("/")) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port()).arg(path));
    }

private:
    QTcpSocket m_socket;
};
