#include "tsduration_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

namespace DraloSdk {
namespace Host {

namespace {

constexpr int PacketSize = 188;
constexpr qint64 Window = 4 * 1024 * 1024; // read at each end of the file
constexpr quint64 PcrWrap = quint64(1) << 33;

// Offset of the first of three packets in a row, -1 when there is none.
int syncOffset(const QByteArray &data)
{
    for (int offset = 0; offset < PacketSize && offset + 2 * PacketSize < data.size(); ++offset) {
        if (data.at(offset) == 0x47 && data.at(offset + PacketSize) == 0x47 && data.at(offset + 2 * PacketSize) == 0x47)
            return offset;
    }
    return -1;
}

// The 90 kHz base of the packet's clock reference, with its PID.
bool packetPcr(const uchar *packet, int *pid, quint64 *pcr)
{
    const bool adaptation = packet[3] & 0x20;
    if (packet[0] != 0x47 || !adaptation || packet[4] < 7 || !(packet[5] & 0x10))
        return false;
    *pid = (packet[1] & 0x1F) << 8 | packet[2];
    *pcr = quint64(packet[6]) << 25 | quint64(packet[7]) << 17 | quint64(packet[8]) << 9 | quint64(packet[9]) << 1
           | quint64(packet[10]) >> 7;
    return true;
}

// Walks the packets of the area; the first reference found, or with a PID
// given the last one of that PID.
bool findPcr(const QByteArray &data, bool last, int *pid, quint64 *pcr)
{
    const int start = syncOffset(data);
    if (start < 0)
        return false;
    bool found = false;
    const uchar *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (qsizetype at = start; at + PacketSize <= data.size(); at += PacketSize) {
        int packetPid = 0;
        quint64 value = 0;
        if (!packetPcr(bytes + at, &packetPid, &value) || (last && packetPid != *pid))
            continue;
        *pid = packetPid;
        *pcr = value;
        found = true;
        if (!last)
            break;
    }
    return found;
}

} // namespace

double transportStreamDuration(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int pid = 0;
    quint64 first = 0;
    if (!findPcr(file.read(Window), false, &pid, &first))
        return -1;
    const qint64 tail = qMax<qint64>(0, file.size() - Window);
    quint64 last = 0;
    if (!file.seek(tail) || !findPcr(file.read(Window), true, &pid, &last))
        return -1;
    const quint64 span = (last + PcrWrap - first) % PcrWrap;
    return span > 0 ? double(span) / 90000.0 : -1;
}

} // namespace Host
} // namespace DraloSdk
