#ifndef TSPACKETS_H
#define TSPACKETS_H

// Hand-built transport-stream packets for tests and benchmarks that need TS
// files of a known shape: a PAT, a PCR-only packet, a null packet, each
// 188 bytes, optionally behind the 4-byte prefix of 192-byte packets.

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

namespace TsPackets {

inline QByteArray withPrefix(const QByteArray &packet, bool m2ts)
{
    return m2ts ? QByteArray(4, '\0') + packet : packet;
}

// Program 1 on PMT PID 0x10, with a valid CRC.
inline QByteArray pat(int continuity = 0, bool m2ts = false)
{
    QByteArray packet = QByteArray::fromHex("474000") + char(0x10 | (continuity & 0x0F));
    packet += QByteArray::fromHex("0000B00D0001C100000001E01076F144D1");
    packet += QByteArray(188 - packet.size(), char(0xFF));
    return withPrefix(packet, m2ts);
}

// An adaptation-only packet on the PID that carries the PCR base.
inline QByteArray pcr(qint64 base, int pid = 0x100, bool m2ts = false)
{
    const quint64 v = quint64(base) & 0x1FFFFFFFFull;
    QByteArray packet(188, char(0xFF));
    packet[0] = 0x47;
    packet[1] = char((pid >> 8) & 0x1F);
    packet[2] = char(pid & 0xFF);
    packet[3] = 0x20;
    packet[4] = char(183);
    packet[5] = 0x10;
    packet[6] = char(v >> 25);
    packet[7] = char(v >> 17);
    packet[8] = char(v >> 9);
    packet[9] = char(v >> 1);
    packet[10] = char(((v & 1) << 7) | 0x7E);
    packet[11] = 0;
    return withPrefix(packet, m2ts);
}

inline QByteArray null(bool m2ts = false)
{
    QByteArray packet = QByteArray::fromHex("471FFF10");
    packet += QByteArray(184, char(0xFF));
    return withPrefix(packet, m2ts);
}

} // namespace TsPackets

#endif // TSPACKETS_H
