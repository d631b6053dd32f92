#include "statistics/messagekit.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDateTime>

#include <atomic>
#include <cstring>

namespace {

// One counter for the whole process; the first frame carries 0.
std::atomic<quint16> s_number{65535};

} // namespace

MessageKit::MessageKit(const QDateTime &time, const char *mac, unsigned int tag, const QByteArray &serviceAccountNumber,
                       const QByteArray &homeMrf, const QByteArray &currentMrf, unsigned short version, short value)
    : m_header{}
{
    m_header.frameVersion = 1;
    m_header.tag = tag;
    qint64 ms = time.isValid() ? time.toMSecsSinceEpoch() : 0;
    if (ms < 0)
        ms = 0;
    m_header.seconds = quint32(ms / 1000);
    m_header.milliseconds = quint16(ms % 1000);
    m_header.sequence = quint16(s_number.fetch_add(1) + 1);
    m_header.value = quint16(value);
    m_header.version = version;
    if (mac)
        std::memcpy(m_header.mac, mac, sizeof m_header.mac);
    const qsizetype zero = serviceAccountNumber.indexOf('\0');
    m_serviceAccountNumber = zero < 0 ? serviceAccountNumber : serviceAccountNumber.left(zero);
    m_homeMrf = homeMrf;
    m_currentMrf = currentMrf;
}

void MessageKit::add(const void *data, unsigned int size)
{
    if (data && size)
        m_body.append(static_cast<const char *>(data), qsizetype(size));
}

quint16 MessageKit::sequence() const
{
    return m_header.sequence;
}

void MessageKit::makeChecksum(const uchar *data, unsigned int size)
{
    for (unsigned int i = 0; i < size; ++i)
        m_checksum ^= data[i];
}

const QByteArray MessageKit::finish(quint16 recordSize)
{
    // The length fields are 8 and 16 bits wide; longer strings cannot be
    // framed in a way the server could read.
    if (m_homeMrf.size() > 255 || m_currentMrf.size() > 255 || m_serviceAccountNumber.size() > 65535) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << Q_FUNC_INFO << "Invalid header string length";
        return QByteArray();
    }
    m_header.homeMrfLength = quint8(m_homeMrf.size());
    m_header.currentMrfLength = quint8(m_currentMrf.size());
    m_header.serviceAccountNumberLength = quint16(m_serviceAccountNumber.size());
    m_header.recordSize = recordSize;

    const qint64 stringsLength = qint64(sizeof m_header) + m_serviceAccountNumber.size() + m_homeMrf.size() + m_currentMrf.size();
    const qint64 padding = 4 - ((stringsLength + m_body.size()) % 4);
    m_body.append(QByteArray(padding, '\0'));
    const qint64 total = stringsLength + m_body.size();
    if (total > 65535) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << Q_FUNC_INFO << "Invalid message size" << total;
        return QByteArray();
    }
    m_header.length = quint16(total);

    m_header.checksum = 0;
    m_checksum = 0;
    makeChecksum(reinterpret_cast<const uchar *>(&m_header), sizeof m_header);
    makeChecksum(reinterpret_cast<const uchar *>(m_serviceAccountNumber.constData()), unsigned(m_serviceAccountNumber.size()));
    makeChecksum(reinterpret_cast<const uchar *>(m_homeMrf.constData()), unsigned(m_homeMrf.size()));
    makeChecksum(reinterpret_cast<const uchar *>(m_currentMrf.constData()), unsigned(m_currentMrf.size()));
    makeChecksum(reinterpret_cast<const uchar *>(m_body.constData()), unsigned(m_body.size()));
    m_header.checksum = m_checksum;

    QByteArray datagram;
    datagram.reserve(total);
    datagram.append(reinterpret_cast<const char *>(&m_header), sizeof m_header);
    datagram.append(m_serviceAccountNumber);
    datagram.append(m_homeMrf);
    datagram.append(m_currentMrf);
    datagram.append(m_body);
    return datagram;
}
