#include "orvhttpchunkedbodyreader.h"

#include "orvhttpring.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QByteArray>

bool OrvHttpChunkedBodyReader::fail()
{
    if (!m_error)
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "malformed chunked body";
    m_error = true;
    return false;
}

// False while the line has not arrived or when it is malformed.
bool OrvHttpChunkedBodyReader::readSizeLine()
{
    const QByteArray line = m_ring->readLine();
    if (line.isEmpty()) {
        if (m_ring->available() > MaxLineLength)
            return fail();
        return false;
    }
    QByteArray size = line;
    const qsizetype semicolon = size.indexOf(';');
    if (semicolon >= 0)
        size.truncate(semicolon);
    size = size.trimmed();
    bool ok = false;
    const qulonglong value = size.toULongLong(&ok, 16);
    // Eight hex digits at most, so an overflowing size cannot wrap.
    if (!ok || size.size() > 8 || value > qulonglong(MaxChunkSize))
        return fail();
    if (value == 0) {
        m_finished = true;
        m_inTrailer = true;
    } else {
        m_inChunk = true;
        m_chunkLeft = int(value);
    }
    return true;
}

qint64 OrvHttpChunkedBodyReader::feed()
{
    if (m_error)
        return -1;
    if (!m_ring || !m_buffer)
        return 0;
    qint64 moved = 0;
    for (;;) {
        if (m_inTrailer) {
            // Trailer fields are skipped; the empty line ends the body.
            const QByteArray line = m_ring->readLine();
            if (line.isEmpty())
                return m_ring->available() > MaxLineLength ? (fail(), -1) : moved;
            if (line.trimmed().isEmpty())
                m_inTrailer = false;
            continue;
        }
        if (m_finished)
            return moved;
        if (m_awaitingDataEnd) {
            const QByteArray line = m_ring->readLine();
            if (line.isEmpty())
                return m_ring->available() > 0 ? (fail(), -1) : moved;
            if (!line.trimmed().isEmpty())
                return fail(), -1;
            m_awaitingDataEnd = false;
            continue;
        }
        if (!m_inChunk) {
            if (room() <= 0)
                return moved;
            if (!readSizeLine())
                return m_error ? -1 : moved;
            continue;
        }
        const qint64 n = move(m_chunkLeft);
        moved += n;
        m_chunkLeft -= int(n);
        if (m_chunkLeft > 0)
            return moved;
        m_inChunk = false;
        m_awaitingDataEnd = true;
    }
}
