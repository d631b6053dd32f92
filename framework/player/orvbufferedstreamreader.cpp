#include "orvbufferedstreamreader.h"

#include "orvmonotonicclock.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QFile>
#include <QtCore/QMutexLocker>
#include <QtCore/QRecursiveMutex>

#include <algorithm>
#include <cstring>
#include <vector>

class OrvBufferedStreamReaderPriv
{
public:
    mutable QRecursiveMutex mutex;
    std::vector<char> ring = std::vector<char>(OrvBufferedStreamReader::Capacity);
    qint64 capacity = OrvBufferedStreamReader::Capacity;
    // Ring indices of the read and write pointers.
    qint64 readIndex = 0;
    qint64 writeIndex = 0;
    // Source positions of the two pointers; their difference is buffered.
    qint64 readTotal = 0;
    qint64 writtenTotal = 0;
    QIODevice *source = nullptr;
    qint64 startOffset = 0;
    bool resetPending = false;
    qint64 watchDogStart = -1;
    int watchDogTimeout = 0;

    qint64 used() const { return writtenTotal - readTotal; }
    void clear(qint64 position)
    {
        readIndex = writeIndex = 0;
        readTotal = writtenTotal = position;
    }
};

OrvBufferedStreamReader::OrvBufferedStreamReader(QIODevice *source, qint64 startOffset, QObject *parent)
    : QIODevice(parent)
    , d(new OrvBufferedStreamReaderPriv)
{
    d->source = source;
    d->startOffset = startOffset;
    d->clear(startOffset);
    setObjectName((source ? source->objectName() : QString()) + QStringLiteral(" -> buffer"));
    if (source && !qobject_cast<QFile *>(source))
        connect(source, &QIODevice::readyRead, this, &OrvBufferedStreamReader::onReadyRead);
}

OrvBufferedStreamReader::~OrvBufferedStreamReader()
{
    close();
}

bool OrvBufferedStreamReader::open(QIODevice::OpenMode mode)
{
    if (!d->source)
        return false;
    if (!d->source->isOpen()) {
        if (!d->source->open(mode))
            return false;
    } else if ((d->source->openMode() & QIODevice::ReadWrite) != (mode & QIODevice::ReadWrite)) {
        return false;
    }
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    // A sequential source (an HTTP range reader) starts at its offset itself.
    if (d->startOffset != 0 && !d->source->isSequential())
        d->source->seek(d->startOffset);
    d->clear(d->source->isSequential() ? d->startOffset : d->source->pos());
    return QIODevice::open(mode);
}

void OrvBufferedStreamReader::close()
{
    if (d->source && d->source->isOpen())
        d->source->close();
    if (isOpen())
        QIODevice::close();
}

bool OrvBufferedStreamReader::atEnd() const
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    return d->used() == 0 && (!d->source || d->source->atEnd());
}

qint64 OrvBufferedStreamReader::bytesUsed() const
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    return d->used();
}

int OrvBufferedStreamReader::readNextData()
{
    int added = 0;
    if (!d->source || d->source->atEnd())
        return 0;
    for (;;) {
        QMutexLocker<QRecursiveMutex> lock(&d->mutex);
        qint64 room;
        if (d->used() == d->capacity)
            room = 0;
        else if (d->writeIndex >= d->readIndex)
            room = d->capacity - d->writeIndex;
        else
            room = d->readIndex - d->writeIndex;
        if (room == 0)
            return added;
        const qint64 n = d->source->read(d->ring.data() + d->writeIndex, room);
        if (n < 0) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "int OrvBufferedStreamReader::readNextData()"
                                                           << "failed to read from underlying device";
            setErrorString(d->source->errorString());
            return -1;
        }
        if (n == 0)
            return added;
        d->writeIndex = (d->writeIndex + n) % d->capacity;
        d->writtenTotal += n;
        added += int(n);
        if (n < room)
            return added;
    }
}

qint64 OrvBufferedStreamReader::readData(char *data, qint64 maxSize)
{
    if (!isOpen())
        return -1;
    const bool failed = bytesUsed() < maxSize && readNextData() < 0;
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    if (failed && d->used() == 0)
        return -1;
    const qint64 count = std::min(maxSize, d->used());
    const qint64 first = std::min(count, d->capacity - d->readIndex);
    std::memcpy(data, d->ring.data() + d->readIndex, size_t(first));
    if (count > first)
        std::memcpy(data + first, d->ring.data(), size_t(count - first));
    d->readIndex = (d->readIndex + count) % d->capacity;
    d->readTotal += count;
    return count;
}

bool OrvBufferedStreamReader::seek(qint64 pos)
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    if (pos >= d->readTotal && pos <= d->writtenTotal) {
        d->readIndex = (d->readIndex + (pos - d->readTotal)) % d->capacity;
        d->readTotal = pos;
        return QIODevice::seek(pos);
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "seek causes buffer reset";
    if (!d->source || !d->source->seek(pos)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "failed to seek underlying device";
        return false;
    }
    d->clear(d->source->pos());
    return QIODevice::seek(pos);
}

void OrvBufferedStreamReader::onReadyRead()
{
    qint64 before;
    {
        QMutexLocker<QRecursiveMutex> lock(&d->mutex);
        if (d->resetPending) {
            d->clear(0);
            d->resetPending = false;
        }
        before = d->used();
    }
    readNextData();
    if (bytesUsed() > before)
        Q_EMIT readyRead();
}

void OrvBufferedStreamReader::resetBuffer()
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    d->resetPending = true;
}

void OrvBufferedStreamReader::isReadyRead()
{
    Q_EMIT readyRead();
}

void OrvBufferedStreamReader::setWatchDog(int timeout)
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    d->watchDogStart = OrvMonotonicClock::instance()->microseconds();
    d->watchDogTimeout = timeout;
}

void OrvBufferedStreamReader::delWatchDog()
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    d->watchDogStart = -1;
}

bool OrvBufferedStreamReader::watchDogFailed() const
{
    QMutexLocker<QRecursiveMutex> lock(&d->mutex);
    if (d->watchDogStart < 0)
        return false;
    return OrvMonotonicClock::instance()->microseconds() - d->watchDogStart > d->watchDogTimeout;
}

#include "moc_orvbufferedstreamreader.cpp"
