#include "orvhttpbodyreader.h"

#include "orvhttpring.h"

#include <QtCore/QByteArray>
#include <QtCore/QMutexLocker>
#include <QtCore/QRecursiveMutex>

#include <algorithm>

OrvHttpBodyReader::~OrvHttpBodyReader() = default;

void OrvHttpBodyReader::setBuffer(QByteArray *buffer, qint64 limit)
{
    m_buffer = buffer;
    m_limit = limit;
}

void OrvHttpBodyReader::setSocketReader(OrvHttpRing *ring)
{
    m_ring = ring;
}

qint64 OrvHttpBodyReader::room() const
{
    return m_buffer ? std::max<qint64>(0, m_limit - m_buffer->size()) : 0;
}

qint64 OrvHttpBodyReader::move(qint64 maxCount)
{
    if (!m_buffer || !m_ring)
        return 0;
    QMutexLocker<QRecursiveMutex> lock(m_mutex);
    const qint64 count = std::min({maxCount, room(), qint64(m_ring->available())});
    if (count <= 0)
        return 0;
    m_ring->readToBuffer(m_buffer, int(count));
    m_totalFed += count;
    return count;
}
