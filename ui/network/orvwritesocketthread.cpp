#include "network/orvwritesocketthread.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>
#include <QtCore/QWaitCondition>
#include <QtNetwork/QTcpSocket>

#include <atomic>

namespace {
constexpr int ChunkSize = 16384;
constexpr int SocketWaitMs = 30000;
constexpr int ProgressSteps = 300;
} // namespace

class OrvWriteSocketThreadPrivate
{
public:
    void requestAbort()
    {
        QMutexLocker locker(&waitLock);
        abortRequested.store(1, std::memory_order_release);
        waitCondition.wakeAll();
    }
    void resetRequests()
    {
        QMutexLocker locker(&waitLock);
        writeRequested = false;
        abortRequested.store(0, std::memory_order_release);
        result.store(0, std::memory_order_release);
    }
    bool takeAbortRequest()
    {
        int expected = 1;
        return abortRequested.compare_exchange_strong(expected, 0);
    }

    // Guards the requests below; the writer holds it only to check them and
    // to wait, never across a blocking socket wait, so the GUI thread that
    // posts a request never waits on the network.
    QMutex waitLock;
    QWaitCondition waitCondition;
    bool writeRequested = false;
    std::atomic<int> abortRequested{0};

    QMutex parameterLock;
    QString fileName;
    QString host;
    quint16 port = 0;
    qint64 startPosition = 0;

    std::atomic<int> result{0};
};

OrvWriteSocketThread::OrvWriteSocketThread(QObject *parent)
    : QThread(parent), d(new OrvWriteSocketThreadPrivate)
{
}

OrvWriteSocketThread::~OrvWriteSocketThread()
{
    d->requestAbort();
    wait();
}

void OrvWriteSocketThread::connectToHost(const QString &host, quint16 port)
{
    {
        QMutexLocker locker(&d->parameterLock);
        d->host = host;
        d->port = port;
    }
    // Requests belong to one run; cleared before the thread starts so that
    // one made right after this call is not lost.
    d->resetRequests();
    start(QThread::InheritPriority);
}

void OrvWriteSocketThread::setFileName(const QString &fileName)
{
    QMutexLocker locker(&d->parameterLock);
    d->fileName = fileName;
}

void OrvWriteSocketThread::setStartPosition(qint64 position)
{
    QMutexLocker locker(&d->parameterLock);
    d->startPosition = position;
}

void OrvWriteSocketThread::writeFile()
{
    QMutexLocker locker(&d->waitLock);
    d->writeRequested = true;
    d->waitCondition.wakeAll();
}

void OrvWriteSocketThread::terminateWrite()
{
    if (!isRunning())
        return;
    QEventLoop loop;
    connect(this, &QThread::finished, &loop, &QEventLoop::quit);
    // finished() may be on its way already; the poll catches a run that
    // ended between the check above and the connection.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (isFinished())
            loop.quit();
    });
    poll.start(20);
    d->requestAbort();
    if (isRunning())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    wait();
}

bool OrvWriteSocketThread::hasError() const
{
    return d->result.load(std::memory_order_acquire) != Written;
}

void OrvWriteSocketThread::run()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "FTP: writer started";
    const int socketWait = orv_applyFastTimeMultiplyer(SocketWaitMs);
    auto finish = [this](int result) {
        d->result.store(result, std::memory_order_release);
        Q_EMIT writeDone(result);
    };

    QFile file;
    QTcpSocket socket;
    {
        QMutexLocker locker(&d->parameterLock);
        file.setFileName(d->fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            locker.unlock();
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "FTP: cannot open the local file";
            finish(WriteFailed);
            return;
        }
        // Stopped before it began: nothing was sent, nothing failed.
        if (d->takeAbortRequest()) {
            locker.unlock();
            finish(Written);
            return;
        }
        socket.connectToHost(d->host, d->port);
    }
    if (!socket.waitForConnected(socketWait)) {
        // A connection refused because the upload was stopped meanwhile is
        // no failure of ours.
        if (d->takeAbortRequest()) {
            finish(Written);
            return;
        }
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "FTP: data connection failed:" << socket.errorString();
        finish(NotConnected);
        return;
    }

    {
        QMutexLocker locker(&d->waitLock);
        while (!d->writeRequested && d->abortRequested.load(std::memory_order_acquire) == 0)
            d->waitCondition.wait(&d->waitLock);
        d->writeRequested = false;
    }
    if (d->takeAbortRequest()) {
        socket.close();
        finish(Written);
        return;
    }

    {
        QMutexLocker locker(&d->parameterLock);
        file.seek(d->startPosition);
    }
    const qint64 size = file.size();
    const qint64 step = size / ProgressSteps;
    qint64 sent = file.pos();
    qint64 mark = sent;
    int result = Written;

    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    qint64 length = file.read(chunk.data(), ChunkSize);
    if (length < 0)
        result = WriteFailed;
    while (length > 0) {
        if (socket.write(chunk.constData(), length) < length) {
            result = WriteFailed;
            break;
        }
        while (result == Written && socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(socketWait))
                result = WriteFailed;
        }
        if (result != Written)
            break;
        sent += length;
        if (sent > mark) {
            Q_EMIT dataTransferProgress(sent, size);
            mark += step;
        }
        length = file.read(chunk.data(), ChunkSize);
        if (length < 0) {
            result = WriteFailed;
            break;
        }
        if (d->takeAbortRequest()) {
            result = Aborted;
            break;
        }
    }
    if (result == Written && sent != size)
        result = WriteFailed;
    if (result == WriteFailed)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "FTP: data transfer failed after" << sent << "of" << size << "bytes";
    Q_EMIT dataTransferProgress(sent, size);
    // Set before the socket closes: the server answers 226 only after that.
    d->result.store(result, std::memory_order_release);
    if (result == Written)
        socket.close();
    else
        socket.abort(); // the server must not take a cut file as complete
    Q_EMIT writeDone(result);
}

#include "moc_orvwritesocketthread.cpp"
