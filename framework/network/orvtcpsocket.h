#ifndef ORVTCPSOCKET_H
#define ORVTCPSOCKET_H

#include "orvframework_export.h"

#include <QtCore/QtGlobal>

class QUrl;

// A blocking IPv4 TCP connection to a dotted address (no name lookup), with
// a bounded connect and a short receive time-out so that its reader can
// notice a stop request.
class ORVFRAMEWORK_EXPORT OrvTcpSocket
{
public:
    enum {
        DefaultConnectTimeoutMs = 5000,
        ReceiveTimeoutMs = 50
    };

    OrvTcpSocket() = default;
    ~OrvTcpSocket();
    OrvTcpSocket(const OrvTcpSocket &) = delete;
    OrvTcpSocket &operator=(const OrvTcpSocket &) = delete;

    // "tcp://host:port"; port 80 when the URL has none. On failure
    // lastError() tells why, as an errno value (EINVAL: the host is no
    // dotted IPv4 address).
    bool open(const QUrl &url);
    int lastError() const { return m_lastError; }
    void close();
    bool isOpen() const { return m_fd >= 0; }

    void setConnectTimeout(int milliseconds) { m_connectTimeoutMs = milliseconds; }

    // The result of send(): -1 on error, 0 without a connection.
    qint64 write(const QByteArray &data);
    // The result of recv(): 0 when the peer has closed, -1 with errno set
    // (EAGAIN when the receive time-out passed).
    qint64 read(char *data, int maxCount);

private:
    int m_fd = -1;
    int m_lastError = 0;
    int m_connectTimeoutMs = DefaultConnectTimeoutMs;
};

#endif // ORVTCPSOCKET_H
