#ifndef ORVHTTPBODYREADER_H
#define ORVHTTPBODYREADER_H

#include "orvframework_export.h"

#include <QtCore/QtGlobal>

class OrvHttpRing;
class QByteArray;
class QRecursiveMutex;

// Moves response body bytes from the receive ring into the device buffer,
// knowing the transfer coding. The buffer and its lock belong to the
// device; the ring to the socket thread, which is the only caller.
class ORVFRAMEWORK_EXPORT OrvHttpBodyReader
{
public:
    OrvHttpBodyReader() = default;
    virtual ~OrvHttpBodyReader();
    OrvHttpBodyReader(const OrvHttpBodyReader &) = delete;
    OrvHttpBodyReader &operator=(const OrvHttpBodyReader &) = delete;

    virtual void setBuffer(QByteArray *buffer, qint64 limit);
    virtual void setSocketReader(OrvHttpRing *ring);
    void setMutex(QRecursiveMutex *mutex) { m_mutex = mutex; }

    // Bytes moved by this call; -1 once the body is malformed.
    virtual qint64 feed() = 0;

    qint64 totalFed() const { return m_totalFed; }
    // The body's own framing says it is complete.
    virtual bool isFinished() const = 0;
    bool hasError() const { return m_error; }

protected:
    // Moves up to maxCount bytes, bounded by the buffer's room; under the lock.
    qint64 move(qint64 maxCount);
    qint64 room() const;

    qint64 m_limit = 0;
    QByteArray *m_buffer = nullptr;
    OrvHttpRing *m_ring = nullptr;
    QRecursiveMutex *m_mutex = nullptr;
    qint64 m_totalFed = 0;
    bool m_error = false;
};

#endif // ORVHTTPBODYREADER_H
