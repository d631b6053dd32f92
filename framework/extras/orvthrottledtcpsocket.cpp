#include "extras/orvthrottledtcpsocket.h"

#include "core/orvlogmessage.h"

#include <algorithm>
#include <cstring>

OrvThrottledTcpSocket::OrvThrottledTcpSocket(QObject *parent) : QTcpSocket(parent)
{
    connect(this, &QTcpSocket::readyRead, this, &OrvThrottledTcpSocket::readyToTransfer);
    connect(this, &QTcpSocket::connected, this, &OrvThrottledTcpSocket::readyToTransfer);
}

// Closing drops the network layer and what it holds: keep that aside while
// the layer still serves reads.
void OrvThrottledTcpSocket::disconnectFromHost()
{
    if (state() == ConnectedState)
        takeAllFromSocket(m_held);
    QTcpSocket::disconnectFromHost();
}

void OrvThrottledTcpSocket::close()
{
    if (state() == ConnectedState)
        takeAllFromSocket(m_held);
    QTcpSocket::close();
}

OrvThrottledTcpSocket::~OrvThrottledTcpSocket() = default;

void OrvThrottledTcpSocket::connectToHost(const QString &hostName, quint16 port, OpenMode mode, NetworkLayerProtocol protocol)
{
    QTcpSocket::connectToHost(hostName, port, mode | Unbuffered, protocol);
}

bool OrvThrottledTcpSocket::setSocketDescriptor(qintptr descriptor, SocketState state, OpenMode mode)
{
    return QTcpSocket::setSocketDescriptor(descriptor, state, mode | Unbuffered);
}

qint64 OrvThrottledTcpSocket::socketBytesAvailable() const
{
    return QTcpSocket::bytesAvailable();
}

qint64 OrvThrottledTcpSocket::takeAllFromSocket(QByteArray &into)
{
    qint64 moved = 0;
    for (;;) {
        const qint64 held = QTcpSocket::bytesAvailable();
        if (held <= 0)
            break;
        const qint64 before = into.size();
        into.resize(before + held);
        const qint64 count = QTcpSocket::readData(into.data() + before, held);
        into.resize(before + std::max<qint64>(count, 0));
        if (count <= 0)
            break;
        moved += count;
    }
    return moved;
}

void OrvThrottledTcpSocket::drainIfDisconnected()
{
    if (state() == ConnectedState)
        return;
    const qint64 moved = m_held.size() + takeAllFromSocket(m_held);
    m_incoming += m_held;
    m_held.clear();
    if (moved > 0)
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "virtual qint64 OrvThrottledTcpSocket::readData(char*, qint64)"
                                                      << "read " << moved;
}

qint64 OrvThrottledTcpSocket::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min<qint64>(maxSize, m_incoming.size());
    if (count > 0) {
        std::memcpy(data, m_incoming.constData(), size_t(count));
        m_incoming.remove(0, count);
    }
    drainIfDisconnected();
    return count;
}

qint64 OrvThrottledTcpSocket::readLineData(char *data, qint64 maxSize)
{
    const qint64 newline = m_incoming.indexOf('\n');
    if (newline < 0)
        return 0;
    const qint64 count = std::min<qint64>(newline + 1, maxSize);
    std::memcpy(data, m_incoming.constData(), size_t(count));
    m_incoming.remove(0, count);
    return count;
}

bool OrvThrottledTcpSocket::canReadLine() const
{
    return m_incoming.contains('\n');
}

qint64 OrvThrottledTcpSocket::bytesAvailable() const
{
    const_cast<OrvThrottledTcpSocket *>(this)->drainIfDisconnected();
    return m_incoming.size();
}

qint64 OrvThrottledTcpSocket::writeData(const char *data, qint64 size)
{
    m_outgoing.append(data, size);
    Q_EMIT readyToTransfer();
    return size;
}

bool OrvThrottledTcpSocket::canTransferMore() const
{
    return !m_incoming.isEmpty() || !m_held.isEmpty() || QTcpSocket::bytesAvailable() > 0 || !m_outgoing.isEmpty();
}

qint64 OrvThrottledTcpSocket::writeToSocket(qint64 maximum)
{
    const qint64 count = std::min<qint64>(maximum, m_outgoing.size());
    if (count <= 0)
        return 0;
    const qint64 accepted = QTcpSocket::writeData(m_outgoing.constData(), count);
    if (accepted > 0)
        m_outgoing.remove(0, accepted);
    return accepted;
}

qint64 OrvThrottledTcpSocket::readFromSocket(qint64 maximum)
{
    if (maximum <= 0)
        return 0;
    const qint64 before = m_incoming.size();
    m_incoming.resize(before + maximum);
    const qint64 count = QTcpSocket::readData(m_incoming.data() + before, maximum);
    m_incoming.resize(before + std::max<qint64>(count, 0));
    if (count > 0)
        Q_EMIT readyRead();
    return std::max<qint64>(count, 0);
}

#include "moc_orvthrottledtcpsocket.cpp"
