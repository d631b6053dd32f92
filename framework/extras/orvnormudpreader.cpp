#include "extras/orvnormudpreader.h"

#include "extras/orvmulticastsocket.h"
#include "extras/orvnormdatahandler.h"

#include <QtCore/QDeadlineTimer>
#include <QtNetwork/QNetworkDatagram>

#include <algorithm>
#include <functional>

namespace {

bool blockingLoop(const QUrl &url, OrvNormDataHandler *handler, bool takeData, int overallLimitMs,
                  const std::function<bool()> &complete)
{
    OrvMulticastSocket socket;
    if (!socket.igmpJoin(url))
        return false;
    const QDeadlineTimer deadline(overallLimitMs);
    while (!complete()) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0) {
            socket.igmpLeave();
            return false;
        }
        socket.waitForReadyRead(int(std::min<qint64>(OrvNormUdpReader::WaitStepMs, remaining)));
        while (socket.hasPendingDatagrams())
            handler->processRawData(socket.receiveDatagram().data(), takeData);
    }
    socket.igmpLeave();
    return true;
}

} // namespace

OrvNormUdpReader::OrvNormUdpReader(OrvNormDataHandler *handler, const QUrl &url, QObject *parent)
    : QObject(parent)
    , m_socket(new OrvMulticastSocket)
    , m_handler(handler)
{
    m_socket->igmpJoin(url);
    connect(m_socket, &QUdpSocket::readyRead, this, &OrvNormUdpReader::processPendingData);
}

OrvNormUdpReader::~OrvNormUdpReader()
{
    if (m_socket->isJoined())
        m_socket->igmpLeave();
    delete m_socket;
}

int OrvNormUdpReader::mode() const
{
    return m_mode;
}

void OrvNormUdpReader::setMode(int mode)
{
    m_mode = mode;
}

bool OrvNormUdpReader::isJoined() const
{
    return m_socket->isJoined();
}

void OrvNormUdpReader::processPendingData()
{
    while (m_socket->hasPendingDatagrams()) {
        const QByteArray datagram = m_socket->receiveDatagram().data();
        if (m_mode != 0)
            m_handler->processRawData(datagram, m_mode & FileReceiving);
    }
}

bool OrvNormUdpReader::readData(const QUrl &url, OrvNormDataHandler *handler, int overallLimitMs)
{
    return blockingLoop(url, handler, true, overallLimitMs, [handler] { return handler->isDone(); });
}

bool OrvNormUdpReader::readVersion(const QUrl &url, OrvNormDataHandler *handler, int overallLimitMs)
{
    return blockingLoop(url, handler, false, overallLimitMs, [handler] { return handler->isInfoKnown(); });
}

#include "moc_orvnormudpreader.cpp"
