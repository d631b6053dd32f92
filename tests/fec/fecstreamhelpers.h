// Builds the two streams of a protected block the way a sender puts them on
// the wire: source datagrams with sequence values, repair tables and repair
// datagrams.
#ifndef FECSTREAMHELPERS_H
#define FECSTREAMHELPERS_H

#include "fecstream.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

struct ProtectedBlock
{
    QByteArray source;        // K * T bytes
    QList<QByteArray> repair; // R datagrams of T + 4 bytes
    QByteArray table;         // repair table of the block
    uint32_t K = 0;
    uint32_t T = 0;
    uint16_t firstSequence = 0;
    QByteArray datagram(uint32_t i) const { return source.mid(int(i * T), int(T)); }
};

inline QByteArray patternBlock(uint32_t K, uint32_t T, uint32_t seed)
{
    QByteArray data(int(K * T), Qt::Uninitialized);
    uint32_t x = seed * 2654435761u + 1;
    for (int i = 0; i < data.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        data[i] = char(x >> 24);
    }
    return data;
}

inline QByteArray repairTable(uint32_t K, uint32_t blockNumber, uint16_t firstSequence)
{
    QByteArray t("raptorcc");
    const uint32_t word = (K << 16) | ((blockNumber & 3u) << 11);
    t.append(char(word >> 24)).append(char(word >> 16)).append(char(word >> 8)).append(char(word));
    t.append(QByteArray(4, '\0'));
    for (uint32_t i = 0; i < K; ++i) {
        const uint16_t s = uint16_t(firstSequence + i);
        t.append(char(s >> 8)).append(char(s & 0xFF));
    }
    return t;
}

// Encodes blocks 0, 1, ... of one stream with one symbol per packet.
inline QList<ProtectedBlock> encodeBlocks(uint32_t K, uint32_t T, uint32_t R, int blocks, uint16_t firstSequence = 100)
{
    QList<ProtectedBlock> out;
    OrvRaptorEncoderContext *enc = fecAllocEncoderContext(K, T, R, 1);
    if (!enc)
        return out;
    QByteArray packet(int(T + 4), '\0');
    uint16_t seq = firstSequence;
    for (int b = 0; b < blocks; ++b) {
        ProtectedBlock block;
        block.K = K;
        block.T = T;
        block.firstSequence = seq;
        block.source = patternBlock(K, T, uint32_t(b) + K + T);
        fecStartNewBlock(enc);
        if (fecEncodeSourceBlock(enc, reinterpret_cast<const uint8_t *>(block.source.constData()), K * T) != 0)
            return {};
        uint8_t *p = reinterpret_cast<uint8_t *>(packet.data());
        uint32_t id = 0;
        while (uint8_t *end = fecNextEncodedPacket(enc, p)) {
            if (id >= K)
                block.repair.append(QByteArray(packet.constData(), int(end - p)));
            ++id;
        }
        fecFreeEncodeSourceBlock(enc);
        block.table = repairTable(K, uint32_t(b), seq);
        seq = uint16_t(seq + K);
        out.append(block);
    }
    fecFreeEncoderContext(enc);
    return out;
}

#endif
