#include "orvtcpsocket.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

OrvTcpSocket::~OrvTcpSocket()
{
    close();
}

bool OrvTcpSocket::open(const QUrl &url)
{
    close();
    m_lastError = 0;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        m_lastError = errno;
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "Failed to create socket";
        return false;
    }
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(url.port(80)));
    bool connected = ::inet_pton(AF_INET, url.host().toLatin1().constData(), &address.sin_addr) == 1;
    int error = connected ? 0 : EINVAL;
    if (connected) {
        // Non-blocking for the connect only, so that it can time out.
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        error = result == 0 ? 0 : errno;
        if (result != 0 && errno == EINPROGRESS) {
            pollfd p = {fd, POLLOUT, 0};
            do {
                result = ::poll(&p, 1, m_connectTimeoutMs);
            } while (result < 0 && errno == EINTR);
            error = result == 1 ? 0 : ETIMEDOUT;
            socklen_t length = sizeof error;
            if (result == 1)
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            result = error == 0 ? 0 : -1;
        }
        ::fcntl(fd, F_SETFL, flags);
        connected = result == 0;
    }
    if (!connected) {
        m_lastError = error != 0 ? error : ECONNREFUSED;
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "Failed to connect with server";
        ::close(fd);
        return false;
    }
    timeval timeout = {0, ReceiveTimeoutMs * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    m_fd = fd;
    return true;
}

void OrvTcpSocket::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

qint64 OrvTcpSocket::write(const QByteArray &data)
{
    if (m_fd < 0)
        return 0;
    qint64 sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(m_fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        sent += n;
    }
    return sent;
}

qint64 OrvTcpSocket::read(char *data, int maxCount)
{
    if (m_fd < 0) {
        errno = EBADF;
        return -1;
    }
    return ::recv(m_fd, data, size_t(maxCount), 0);
}
