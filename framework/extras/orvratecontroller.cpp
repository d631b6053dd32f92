#include "extras/orvratecontroller.h"

#include "extras/orvthrottledtcpsocket.h"
#include "storage/orvuptimeclock.h"

#include <QtCore/QList>
#include <QtCore/QTimer>

#include <algorithm>

OrvRateController::OrvRateController(QObject *parent) : QObject(parent)
{ }

OrvRateController::~OrvRateController() = default;

void OrvRateController::addSocket(OrvThrottledTcpSocket *socket)
{
    connect(socket, &OrvThrottledTcpSocket::readyToTransfer, this, &OrvRateController::scheduleTransfer);
    socket->setReadBufferSize(2 * m_downloadLimit);
    m_sockets.insert(socket);
    scheduleTransfer();
}

void OrvRateController::removeSocket(OrvThrottledTcpSocket *socket)
{
    disconnect(socket, &OrvThrottledTcpSocket::readyToTransfer, this, &OrvRateController::scheduleTransfer);
    socket->setReadBufferSize(0);
    m_sockets.remove(socket);
}

void OrvRateController::setDownloadLimit(qint64 bytesPerSecond)
{
    m_downloadLimit = std::max<qint64>(bytesPerSecond, 0);
    for (OrvThrottledTcpSocket *socket : qAsConst(m_sockets))
        socket->setReadBufferSize(2 * m_downloadLimit);
}

void OrvRateController::setUploadLimit(qint64 bytesPerSecond)
{
    m_uploadLimit = std::max<qint64>(bytesPerSecond, 0);
}

qint64 OrvRateController::downloadLimit() const
{
    return m_downloadLimit;
}

qint64 OrvRateController::uploadLimit() const
{
    return m_uploadLimit;
}

void OrvRateController::scheduleTransfer()
{
    if (m_transferScheduled)
        return;
    m_transferScheduled = true;
    QTimer::singleShot(CycleMs, this, &OrvRateController::transfer);
}

void OrvRateController::transfer()
{
    m_transferScheduled = false;
    if (m_sockets.isEmpty())
        return;
    const qint64 now = OrvUptimeClock::instance()->appMsUptime();
    qint64 elapsed = 1000;
    if (m_watchStarted >= 0)
        elapsed = std::clamp<qint64>(now - m_watchStarted, 0, 1000);
    qint64 writeBudget = elapsed * m_uploadLimit / 1000;
    qint64 readBudget = elapsed * m_downloadLimit / 1000;
    if (writeBudget == 0 && readBudget == 0) {
        scheduleTransfer();
        return;
    }
    QList<OrvThrottledTcpSocket *> pending;
    for (OrvThrottledTcpSocket *socket : qAsConst(m_sockets)) {
        if (socket->canTransferMore())
            pending.append(socket);
    }
    if (pending.isEmpty())
        return;
    m_watchStarted = now;

    for (;;) {
        bool moreToDo = false;
        const qint64 writeChunk = std::max<qint64>(1, writeBudget / pending.size());
        const qint64 readChunk = std::max<qint64>(1, readBudget / pending.size());
        QList<OrvThrottledTcpSocket *> stillPending;
        for (OrvThrottledTcpSocket *socket : qAsConst(pending)) {
            if (writeBudget <= 0 && readBudget <= 0) {
                stillPending.append(socket);
                continue;
            }
            bool moved = false;
            const qint64 available = std::min(socket->socketBytesAvailable(), readChunk);
            if (available > 0) {
                const qint64 read = socket->readFromSocket(std::min(available, readBudget));
                if (read > 0) {
                    readBudget -= read;
                    moved = true;
                }
            }
            const qint64 unsent = socket->bytesToWrite();
            if (2 * m_uploadLimit > unsent) {
                const qint64 toWrite = std::min({2 * m_uploadLimit - unsent, writeChunk, writeBudget});
                if (toWrite > 0) {
                    const qint64 written = socket->writeToSocket(toWrite);
                    if (written > 0) {
                        writeBudget -= written;
                        moved = true;
                    }
                }
            }
            if (moved && socket->canTransferMore()) {
                moreToDo = true;
                stillPending.append(socket);
            }
        }
        pending = stillPending;
        if (!moreToDo)
            return;
        if ((writeBudget <= 0 && readBudget <= 0) || pending.isEmpty()) {
            scheduleTransfer();
            return;
        }
    }
}

#include "moc_orvratecontroller.cpp"
