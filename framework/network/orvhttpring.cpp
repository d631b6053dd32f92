#include "orvhttpring.h"

#include <algorithm>
#include <cstring>

OrvHttpRing::OrvHttpRing(int capacity) : m_data(size_t(std::max(capacity, 2)))
{ }

char *OrvHttpRing::writePointer(int *maxCount)
{
    const qint64 cap = capacity();
    const int position = int(m_received % cap);
    *maxCount = std::min(freeSpace(), int(cap) - position);
    return m_data.data() + position;
}

void OrvHttpRing::commit(int count)
{
    count = std::max(0, std::min(count, freeSpace()));
    // A line cut after its CR: the LF that follows belongs to that line.
    if (m_skipLf && count > 0) {
        m_skipLf = false;
        if (m_consumed == m_received && at(m_received) == '\n')
            ++m_consumed;
    }
    m_received += count;
}

int OrvHttpRing::write(const char *data, int count)
{
    int written = 0;
    while (written < count) {
        int room = 0;
        char *to = writePointer(&room);
        const int n = std::min(room, count - written);
        if (n <= 0)
            break;
        std::memcpy(to, data + written, size_t(n));
        commit(n);
        written += n;
    }
    return written;
}

QByteArray OrvHttpRing::readLine()
{
    for (qint64 i = m_consumed; i < m_received; ++i) {
        const char c = at(i);
        if (c != '\r' && c != '\n')
            continue;
        qint64 end = i + 1;
        if (end < m_received) {
            const char next = at(end);
            if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r'))
                ++end;
        }
        QByteArray line;
        readToBuffer(&line, int(end - m_consumed));
        m_skipLf = c == '\r' && end == i + 1 && end == m_received;
        return line;
    }
    return QByteArray();
}

int OrvHttpRing::readToBuffer(QByteArray *buffer, int maxCount)
{
    const int count = std::max(0, std::min(maxCount, available()));
    const int cap = capacity();
    const int position = int(m_consumed % cap);
    const int first = std::min(count, cap - position);
    buffer->append(m_data.data() + position, first);
    if (count > first)
        buffer->append(m_data.data(), count - first);
    m_consumed += count;
    return count;
}
