#ifndef CACIPHERREFERENCE_H
#define CACIPHERREFERENCE_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <cstring>

// Byte-at-a-time model of the host library's stream cipher, written apart
// from the library so the tests check it rather than repeat it.
class CaCipherReference
{
public:
    static constexpr int PacketSize = 188;

    CaCipherReference(const QByteArray &clientId, quint64 seed)
    {
        quint64 deviceKey = 0xcbf29ce484222325ULL;
        for (char c : clientId) {
            deviceKey ^= quint8(c);
            deviceKey *= 0x100000001b3ULL;
        }
        quint64 state = deviceKey ^ seed;
        for (int i = 0; i < TableSize; ++i) {
            if (i % 8 == 0) {
                state += 0x9e3779b97f4a7c15ULL;
                quint64 z = state;
                z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
                z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
                m_word = z ^ (z >> 31);
            }
            m_table[i] = quint8(m_word >> (8 * (i % 8)));
        }
    }

    // XOR is its own inverse: this both encrypts and decrypts.
    void apply(quint8 *data, int length, quint64 position) const
    {
        for (int i = 0; i < length; ++i, ++position)
            data[i] ^= m_table[position % TableSize] ^ quint8(position / TableSize);
    }

    static QByteArray controlPacket(quint64 seed)
    {
        QByteArray packet(PacketSize, '\xff');
        packet[0] = '\x47';
        std::memcpy(packet.data() + 4, "CACTRL01", 8);
        for (int b = 0; b < 8; ++b)
            packet[12 + b] = char(seed >> (8 * b));
        return packet;
    }

private:
    static constexpr int TableSize = 4096;
    quint8 m_table[TableSize];
    quint64 m_word = 0;
};

#endif // CACIPHERREFERENCE_H
