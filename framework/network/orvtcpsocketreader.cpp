#include "orvtcpsocketreader.h"

#include "orvhttpiodevice.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QUrl>

#include <cerrno>

OrvTcpSocketReader::OrvTcpSocketReader(OrvHttpIODevice *device) : m_device(device)
{ }

OrvTcpSocketReader::~OrvTcpSocketReader()
{
    m_stopRequest = true;
    wait();
}

bool OrvTcpSocketReader::start(const QUrl &url)
{
    if (isRunning())
        return false;
    // A device connected again after a close must not stop at once.
    m_stopRequest = false;
    if (!m_socket.open(url))
        return false;
    m_device->onConnected();
    m_reading = true;
    QThread::start(QThread::InheritPriority);
    return true;
}

void OrvTcpSocketReader::close()
{
    m_stopRequest = true;
    wait();
    m_socket.close();
    m_device->onDisconnected();
    m_reading = false;
}

void OrvTcpSocketReader::run()
{
    // Time without a byte while the ring has room: a source that stops
    // answering ends the device instead of leaving it waiting for good.
    QElapsedTimer idle;
    idle.start();
    while (!m_stopRequest) {
        if (m_device->bodyEnded())
            return;
        if (m_ring.freeSpace() < 2) {
            // The consumer has to drain before more is received.
            m_device->onReadyRead();
            QThread::msleep(5);
            idle.restart();
            continue;
        }
        // A full buffer waits on the consumer, not on the source.
        if (m_device->bufferFull()) {
            idle.restart();
        } else if (idle.hasExpired(m_device->answerTimeout())) {
            m_device->onReadyRead();
            m_device->onAnswerTimeout();
            return;
        }
        int room = 0;
        char *to = m_ring.writePointer(&room);
        const qint64 n = m_socket.read(to, room);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                // Nothing more came: what waits in the ring goes on now, not
                // with the next receive, which on a kept-alive connection
                // may never come.
                if (m_ring.available() > 0)
                    m_device->onReadyRead();
                continue;
            }
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "int OrvTcpSocket::read(quint8*, int)"
                                                            << "socket read error, errno =" << errno;
            drainAfterPeerClosed(false);
            return;
        }
        if (n == 0) {
            drainAfterPeerClosed(true);
            return;
        }
        m_ring.commit(int(n));
        idle.restart();
        m_device->onReadyRead();
    }
}

void OrvTcpSocketReader::drainAfterPeerClosed(bool orderly)
{
    // What is left in the ring still belongs to the body.
    for (;;) {
        const int before = m_ring.available();
        m_device->onReadyRead();
        if (m_stopRequest || m_ring.available() == 0 || m_device->bodyEnded())
            break;
        // Nothing taken while the buffer had room: nothing more ever will be.
        if (m_ring.available() == before && !m_device->bufferFull())
            break;
        QThread::msleep(5);
    }
    m_device->onPeerClosed(orderly);
}

#include "moc_orvtcpsocketreader.cpp"
