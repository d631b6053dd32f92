// Encoder packets and decoder round trips over the source and repair streams.
#include "fec_internal.h"
#include "fecstreamhelpers.h"

#include <QtCore/QSet>

#include <algorithm>
#include <QtTest/QTest>

namespace {

const uint8_t *bytes(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

struct Receiver
{
    OrvRaptorDecoderContext *dec = nullptr;
    QByteArray out;
    QByteArray delivered;
    uint32_t K, T;

    Receiver(uint32_t k, uint32_t t) : K(k), T(t)
    {
        dec = fecAllocDecoderContext(K, T);
        out.resize(int(K * T));
    }
    ~Receiver() { fecFreeDecoderContext(dec); }

    int repair(const QByteArray &d) { return fecDecoderReadRepairDatagram(dec, bytes(d), uint32_t(d.size())); }

    // Passes one source datagram, again while the decoder does not take it.
    uint32_t source(const QByteArray &d, uint16_t seq, int *consumedFirst = nullptr)
    {
        int consumed = 1;
        uint32_t total = 0;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const uint32_t n = fecDecoderReadDatagram(dec, bytes(d), reinterpret_cast<uint8_t *>(out.data()), uint32_t(d.size()),
                                                      uint32_t(out.size()), seq, &consumed);
            if (attempt == 0 && consumedFirst)
                *consumedFirst = consumed;
            delivered.append(out.constData(), int(n));
            total += n;
            if (consumed)
                break;
        }
        return total;
    }

    // The repair stream's opening: a table of another block, then the
    // block's own table twice; the decoder then works against the table.
    bool activate(const ProtectedBlock &block)
    {
        QByteArray other = block.table;
        other[10] = char((other[10] & ~0x18) | 0x18); // block number 3
        return repair(other) == 2 && repair(block.table) == 1 && repair(block.table) == 2;
    }
};

QSet<uint32_t> lossSet(uint32_t K, uint32_t count, uint32_t seed)
{
    QSet<uint32_t> lost;
    uint32_t x = seed + 7;
    while (uint32_t(lost.size()) < count) {
        x = x * 1103515245u + 12345u;
        lost.insert((x >> 8) % K);
    }
    return lost;
}

} // namespace

class tst_FecCodec : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encoderPackets_data();
    void encoderPackets();
    void encoderRoundsKDown();
    void encoderRefusesBadParameters_data();
    void encoderRefusesBadParameters();
    void encoderBlockState();
    void encoderSolvesEveryK();
    void roundTrip_data();
    void roundTrip();
    void repairBeyondPrecomputedTriples();
    void protectionAcrossBlocks_data();
    void protectionAcrossBlocks();
    void noRepairStreamPassesThrough();
    void repeatedDatagramKeepsTheBlock();
    void badSourceDatagrams();
    void badRepairDatagrams_data();
    void badRepairDatagrams();
    void secondTableCopyOnlyMarksReceived();
    void decoderQueries();
};

void tst_FecCodec::encoderPackets_data()
{
    QTest::addColumn<uint>("perPacket");
    QTest::addColumn<QList<uint>>("firstIds");
    QTest::addColumn<QList<uint>>("counts");
    QTest::newRow("one symbol per packet") << 1u << QList<uint>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<uint>(11, 1);
    QTest::newRow("four symbols per packet") << 4u << QList<uint>{0, 4, 8} << QList<uint>{4, 4, 3};
}

void tst_FecCodec::encoderPackets()
{
    QFETCH(uint, perPacket);
    QFETCH(QList<uint>, firstIds);
    QFETCH(QList<uint>, counts);
    const uint32_t T = 8;
    OrvRaptorEncoderContext *enc = fecAllocEncoderContext(8, T, 3, perPacket);
    QVERIFY(enc);
    QCOMPARE(fecEncodedNumberOfPackets(enc), 11u);
    QCOMPARE(fecEncodedPacketSize(enc), perPacket * T + 4);
    QCOMPARE(fecEncodedOverHeadSize(enc), 3 * (perPacket * T + 4));
    if (perPacket == 4)
        QCOMPARE(fecEncodedSourceBlockSize(enc), 2 * (4 * T + 4) + 3 * T + 4);
    const QByteArray source = patternBlock(8, T, 1);
    QCOMPARE(fecStartNewBlock(enc), 1);
    QCOMPARE(fecEncodeSourceBlock(enc, bytes(source), 8 * T), 0);
    QByteArray packet(int(perPacket * T + 4), '\0');
    uint8_t *p = reinterpret_cast<uint8_t *>(packet.data());
    for (int i = 0; i < firstIds.size(); ++i) {
        uint8_t *end = fecNextEncodedPacket(enc, p);
        QVERIFY(end);
        QCOMPARE(uint(end - p), counts[i] * T + 4);
        const uint32_t word = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        QCOMPARE(word >> 16, 8u);
        QCOMPARE(((word >> 13) & 7) + 1, counts[i]);
        QCOMPARE((word >> 11) & 3, 0u);
        QCOMPARE(word & 0x7FF, firstIds[i]);
        if (firstIds[i] < 8) // source symbols go out unchanged
            QCOMPARE(QByteArray(packet.constData() + 4, int(T)), source.mid(int(firstIds[i] * T), int(T)));
    }
    QVERIFY(!fecNextEncodedPacket(enc, p));
    fecFreeEncodeSourceBlock(enc);
    QVERIFY(!fecNextEncodedPacket(enc, p));
    fecFreeEncoderContext(enc);
}

void tst_FecCodec::encoderRoundsKDown()
{
    OrvRaptorEncoderContext *a = fecAllocEncoderContext(1001, 4, 10, 7);
    OrvRaptorEncoderContext *b = fecAllocEncoderContext(1000, 4, 10, 7);
    QVERIFY(a && b);
    QCOMPARE(fecEncodedNumberOfPackets(a), 1011u);
    QCOMPARE(fecEncodedNumberOfPackets(b), 1004u);
    fecFreeEncoderContext(a);
    fecFreeEncoderContext(b);
}

void tst_FecCodec::encoderRefusesBadParameters_data()
{
    QTest::addColumn<uint>("K");
    QTest::addColumn<uint>("T");
    QTest::addColumn<uint>("R");
    QTest::addColumn<uint>("perPacket");
    QTest::newRow("K rounds down to 0") << 3u << 8u << 1u << 4u;
    QTest::newRow("K too large for the header") << 1024u << 8u << 1u << 1u;
    QTest::newRow("more repair than the receiver takes") << 100u << 8u << 101u << 1u;
    QTest::newRow("repair ids past 11 bits") << 1023u << 8u << 1026u << 1u;
    QTest::newRow("no symbols per packet") << 100u << 8u << 10u << 0u;
    QTest::newRow("nine symbols per packet") << 100u << 8u << 10u << 9u;
    QTest::newRow("symbol size not a multiple of 4") << 100u << 10u << 10u << 1u;
}

void tst_FecCodec::encoderRefusesBadParameters()
{
    QFETCH(uint, K);
    QFETCH(uint, T);
    QFETCH(uint, R);
    QFETCH(uint, perPacket);
    QVERIFY(!fecAllocEncoderContext(K, T, R, perPacket));
}

void tst_FecCodec::encoderBlockState()
{
    const uint32_t T = 8;
    OrvRaptorEncoderContext *enc = fecAllocEncoderContext(8, T, 2, 2);
    QVERIFY(enc);
    const QByteArray source = patternBlock(8, T, 3);
    QCOMPARE(fecEncodeSourceBlock(enc, bytes(source), 8 * T), -1); // no block open
    uint8_t out[64] = {};
    QVERIFY(!fecNextEncodedPacket(enc, out));
    QCOMPARE(fecStartNewBlock(enc), 1);
    QCOMPARE(fecEncodeSourceBlock(enc, bytes(source), 8 * T - 4), -1); // short block
    QCOMPARE(fecEncodeSourceBlock(enc, bytes(source), 8 * T), 0);

    // Headers for source packets sent in place.
    QVERIFY(!fecNextEncodedSymbol(enc, out, 3));
    QCOMPARE(fecMissPacket(enc, 0), 0u);
    QCOMPARE(fecNextEncodedSymbol(enc, out, 4), out);
    QCOMPARE(out[3] & 0x7F, 0);
    QCOMPARE(fecMissPacket(enc, 0), 2u);
    QCOMPARE(fecMissPacket(enc, 4), 2u);
    QCOMPARE(fecNextEncodedSymbol(enc, out, 4), out); // ids 6-7
    QVERIFY(!fecNextEncodedSymbol(enc, out, 4));      // would reach repair ids
    fecFreeEncodeSourceBlock(enc);

    // Block numbers count modulo 4 on the wire.
    for (int i = 0; i < 4; ++i)
        fecStartNewBlock(enc); // fifth block
    QCOMPARE(fecEncodeSourceBlock(enc, bytes(source), 8 * T), 0);
    QVERIFY(fecNextEncodedPacket(enc, out));
    QCOMPARE((out[2] >> 3) & 3, 0);
    setSymbolsPerPacket(enc, 9); // refused
    QCOMPARE(fecEncodedPacketSize(enc), 2 * T + 4);
    fecFreeEncoderContext(enc);
}

void tst_FecCodec::encoderSolvesEveryK()
{
    // With the fixed-point parameter rule these K give a singular code: the
    // encoder refuses them instead of sending repair data that restores
    // nothing. Every other K encodes, and the intermediate symbols
    // reproduce the source.
    const QSet<uint32_t> singular{201, 202, 204, 303, 304, 305, 306, 307, 741, 905, 906,
                                  907, 908, 910, 911, 912, 913, 914, 916, 917, 919};
    QByteArray out(4, '\0');
    for (uint32_t K = 4; K <= 1023; ++K) {
        OrvRaptorEncoderContext *enc = fecAllocEncoderContext(K, 4, 1, 1);
        if (singular.contains(K)) {
            QVERIFY2(!enc, qPrintable(QStringLiteral("K=%1").arg(K)));
            continue;
        }
        QVERIFY2(enc, qPrintable(QStringLiteral("K=%1").arg(K)));
        const QByteArray source = patternBlock(K, 4, K);
        fecStartNewBlock(enc);
        QVERIFY2(fecEncodeSourceBlock(enc, bytes(source), K * 4) == 0, qPrintable(QStringLiteral("K=%1").arg(K)));
        if (K % 97 == 0) {
            for (uint32_t i = 0; i < K; ++i) {
                uint32_t d, a, b;
                trip(enc->base, i, &d, &a, &b);
                LTEnc(enc->base, d, a, b, reinterpret_cast<uint8_t *>(out.data()));
                QCOMPARE(out, source.mid(int(i * 4), 4));
            }
        }
        fecFreeEncoderContext(enc);
    }
}

void tst_FecCodec::roundTrip_data()
{
    QTest::addColumn<uint>("K");
    QTest::addColumn<uint>("T");
    QTest::addColumn<QList<uint>>("lost");
    // 1 restorable, 0 not, -1 either: with exactly K symbols a Raptor
    // block is usually, not always, restorable.
    QTest::addColumn<int>("restorable");

    auto add = [](uint32_t K, uint32_t T) {
        const uint32_t R = K / 10 > 0 ? K / 10 : 1;
        const QString name = QStringLiteral("K=%1 T=%2 ").arg(K).arg(T);
        QTest::newRow(qPrintable(name + QStringLiteral("one lost"))) << K << T << QList<uint>{K / 2} << 1;
        const QSet<uint32_t> five = lossSet(K, (K * 5 + 99) / 100, K);
        QTest::newRow(qPrintable(name + QStringLiteral("5% lost")))
            << K << T << QList<uint>(five.begin(), five.end()) << (five.size() < int(R) ? 1 : -1);
        const QSet<uint32_t> r = lossSet(K, R, K + 1);
        QTest::newRow(qPrintable(name + QStringLiteral("R lost"))) << K << T << QList<uint>(r.begin(), r.end()) << -1;
        const QSet<uint32_t> more = lossSet(K, R + 1, K + 2);
        QTest::newRow(qPrintable(name + QStringLiteral("R+1 lost"))) << K << T << QList<uint>(more.begin(), more.end()) << 0;
    };
    add(40, 16);
    add(64, 1316);
    add(100, 188);
    add(256, 1316);
    QTest::newRow("last two and one in the middle") << 40u << 16u << QList<uint>{10, 38, 39} << 1;
    QTest::newRow("first one") << 40u << 16u << QList<uint>{0} << 1;
    // Nothing after the loss shows it inside the block; its end does.
    QTest::newRow("last one") << 40u << 16u << QList<uint>{39} << 1;
    QTest::newRow("last three") << 64u << 1316u << QList<uint>{61, 62, 63} << 1;
    QTest::newRow("last seven of 40, R=4") << 40u << 16u << QList<uint>{33, 34, 35, 36, 37, 38, 39} << 0;
}

void tst_FecCodec::roundTrip()
{
    QFETCH(uint, K);
    QFETCH(uint, T);
    QFETCH(QList<uint>, lost);
    QFETCH(int, restorable);
    const uint32_t R = K / 10 > 0 ? K / 10 : 1;
    const QList<ProtectedBlock> blocks = encodeBlocks(K, T, R, 2);
    QCOMPARE(blocks.size(), 2);
    const ProtectedBlock &b = blocks[0];
    const QSet<uint> lostSet(lost.begin(), lost.end());

    Receiver rx(K, T);
    QVERIFY(rx.dec);
    QVERIFY(rx.activate(b));
    uint32_t firstLoss = K;
    for (uint32_t i = 0; i < K; ++i) {
        if (lostSet.contains(i)) {
            firstLoss = qMin(firstLoss, i);
            continue;
        }
        const uint32_t n = rx.source(b.datagram(i), uint16_t(b.firstSequence + i));
        // Held back from the first loss on.
        QCOMPARE(n, i < firstLoss ? T : 0u);
    }
    for (const QByteArray &r : b.repair)
        QCOMPARE(rx.repair(r), 2);

    // The next block's first datagram ends the block, then passes as usual.
    int consumed = -1;
    const QByteArray next = blocks[1].datagram(0);
    const QByteArray before = rx.delivered;
    rx.source(next, blocks[1].firstSequence, &consumed);
    QCOMPARE(consumed, 0);
    QVERIFY(rx.delivered.endsWith(next));
    rx.delivered.chop(next.size());

    if (restorable == -1)
        restorable = rx.dec->restoredTotal ? 1 : 0;
    if (restorable) {
        QCOMPARE(rx.delivered.size(), b.source.size());
        QVERIFY(rx.delivered == b.source);
        QCOMPARE(rx.dec->restoredTotal, uint32_t(lost.size()));
    } else {
        QByteArray expected;
        for (uint32_t i = 0; i < K; ++i) {
            if (!lostSet.contains(i))
                expected.append(b.datagram(i));
        }
        QVERIFY(rx.delivered == expected);
        QCOMPARE(rx.dec->restoredTotal, 0u);
    }
    QCOMPARE(rx.dec->lostTotal, uint32_t(lost.size()));
    Q_UNUSED(before);
}

void tst_FecCodec::protectionAcrossBlocks_data()
{
    // Where the repair stream of a block (its table, then its repair symbols
    // spread over a block's time) stands against the block's source
    // datagrams, in datagram times; negative: ahead of the source stream.
    QTest::addColumn<int>("repairOffset");
    QTest::addColumn<bool>("repairAtBlockEnd");
    QTest::newRow("spread over its block") << 0 << false;
    QTest::newRow("after the block's last datagram but one") << 0 << true;
    QTest::newRow("a quarter block ahead") << -10 << false;
    QTest::newRow("half a block ahead") << -20 << false;
    QTest::newRow("almost a block ahead") << -39 << false;
    QTest::newRow("table ahead, repair at the block's end") << -30 << true;
}

void tst_FecCodec::protectionAcrossBlocks()
{
    QFETCH(int, repairOffset);
    QFETCH(bool, repairAtBlockEnd);
    const uint32_t K = 40, T = 16, R = 6;
    const int count = 8;
    const QList<ProtectedBlock> blocks = encodeBlocks(K, T, R, count);
    QCOMPARE(blocks.size(), count);

    // Two losses a block, one of them the block's last datagram every other block.
    auto lostIn = [](int b) {
        QSet<uint32_t> lost{uint32_t(5 * b) % 37 + 1};
        lost.insert(b % 2 ? K - 1 : K / 2 + uint32_t(b));
        return lost;
    };
    struct Event
    {
        int time;
        bool repairStream;
        QByteArray data;
        uint16_t sequence;
    };
    QList<Event> events;
    for (int b = 0; b < count; ++b) {
        const ProtectedBlock &block = blocks[b];
        const int start = b * int(K) * 10;
        for (uint32_t i = 0; i < K; ++i) {
            if (!lostIn(b).contains(i))
                events.append({start + int(i) * 10, false, block.datagram(i), uint16_t(block.firstSequence + i)});
        }
        const int repairStart = start + repairOffset * 10 - 5;
        events.append({repairStart, true, block.table, 0});
        for (int j = 0; j < block.repair.size(); ++j) {
            const int at = repairAtBlockEnd ? int(K) - 2 : (j + 1) * int(K) / (int(R) + 1);
            events.append({repairStart + at * 10 + 1 + j, true, block.repair[j], 0});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) { return a.time < b.time; });

    Receiver rx(K, T);
    for (const Event &e : std::as_const(events)) {
        if (e.repairStream)
            QVERIFY(rx.repair(e.data) != 0);
        else
            rx.source(e.data, e.sequence);
    }

    // The first block goes out as it came (the repair stream had not changed
    // block yet); every later block that has ended comes out whole.
    QByteArray expected;
    for (uint32_t i = 0; i < K; ++i) {
        if (!lostIn(0).contains(i))
            expected.append(blocks[0].datagram(i));
    }
    uint32_t restorable = 0;
    for (int b = 1; b < count - 1; ++b) {
        expected.append(blocks[b].source);
        restorable += uint32_t(lostIn(b).size());
    }
    QCOMPARE(rx.delivered.left(expected.size()).size(), expected.size());
    for (int b = 1; b < count - 1; ++b) {
        const int at = expected.size() - (count - 1 - b) * int(K * T);
        QVERIFY2(rx.delivered.mid(at, int(K * T)) == blocks[b].source, qPrintable(QString::number(b)));
    }
    QVERIFY(rx.delivered.startsWith(expected));
    QCOMPARE(rx.dec->restoredTotal, restorable);
    QCOMPARE(rx.dec->lostTotal, restorable);
}

void tst_FecCodec::repairBeyondPrecomputedTriples()
{
    // Repair ids from K + K/2 on have no precomputed triple; they still
    // restore the block.
    const uint32_t K = 20, T = 16;
    const QList<ProtectedBlock> blocks = encodeBlocks(K, T, K, 2);
    QCOMPARE(blocks.size(), 2);
    const ProtectedBlock &b = blocks[0];
    Receiver rx(K, T);
    QVERIFY(rx.activate(b));
    for (uint32_t i = 0; i < K; ++i) {
        if (i % 2 == 0)
            rx.source(b.datagram(i), uint16_t(b.firstSequence + i));
    }
    for (int r = K / 2 - 2; r < int(K); ++r) // ids 28..39, two above K received
        QCOMPARE(rx.repair(b.repair[r]), 2);
    rx.source(blocks[1].datagram(0), blocks[1].firstSequence);
    rx.delivered.chop(int(T));
    QVERIFY(rx.delivered == b.source);
}

void tst_FecCodec::noRepairStreamPassesThrough()
{
    const uint32_t K = 16, T = 188;
    Receiver rx(K, T);
    const QByteArray data = patternBlock(K, T, 9);
    for (uint32_t i = 0; i < K; ++i) {
        int consumed = -1;
        QCOMPARE(rx.source(data.mid(int(i * T), int(T)), uint16_t(i), &consumed), T);
        QCOMPARE(consumed, 1);
    }
    QVERIFY(rx.delivered == data);
}

void tst_FecCodec::repeatedDatagramKeepsTheBlock()
{
    const uint32_t K = 20, T = 16;
    const QList<ProtectedBlock> blocks = encodeBlocks(K, T, 4, 2);
    const ProtectedBlock &b = blocks[0];
    Receiver rx(K, T);
    QVERIFY(rx.activate(b));
    for (uint32_t i = 0; i < K; ++i) {
        if (i == 5)
            continue;
        rx.source(b.datagram(i), uint16_t(b.firstSequence + i));
        if (i == 8) {
            // A repeated datagram goes out as it came; what the block holds
            // back is kept.
            QByteArray before = rx.delivered;
            QCOMPARE(rx.source(b.datagram(8), uint16_t(b.firstSequence + 8)), T);
            rx.delivered = before;
        }
    }
    for (const QByteArray &r : b.repair)
        rx.repair(r);
    rx.source(blocks[1].datagram(0), blocks[1].firstSequence);
    rx.delivered.chop(int(T));
    QVERIFY(rx.delivered == b.source);
}

void tst_FecCodec::badSourceDatagrams()
{
    const uint32_t K = 16, T = 188;
    Receiver rx(K, T);
    QByteArray out(int(K * T), 'x');
    const QByteArray d(int(T) + 1, 'a');
    int consumed = -1;
    auto read = [&](uint32_t length, uint32_t room) {
        return fecDecoderReadDatagram(rx.dec, bytes(d), reinterpret_cast<uint8_t *>(out.data()), length, room, 1, &consumed);
    };
    QCOMPARE(read(T + 1, K * T), 0u);
    QCOMPARE(consumed, 1);
    QCOMPARE(read(T - 4, K * T), 0u);
    QCOMPARE(out, QByteArray(int(K * T), 'x'));
    // The fifth argument is not read: whatever a caller passes there, the
    // datagram passes through.
    for (uint32_t ignored : {0u, T, K * T - 1, 0xFFFFFFFFu}) {
        consumed = -1;
        QCOMPARE(read(T, ignored), T);
        QCOMPARE(consumed, 1);
        QCOMPARE(out.left(int(T)), d.left(int(T)));
    }
    QCOMPARE(fecDecoderReadDatagram(nullptr, bytes(d), reinterpret_cast<uint8_t *>(out.data()), T, K * T, 1, &consumed), 0u);
    QCOMPARE(fecDecoderReadRepairDatagram(nullptr, bytes(d), T), 0);
}

void tst_FecCodec::badRepairDatagrams_data()
{
    const uint32_t K = 16, T = 8;
    QTest::addColumn<QByteArray>("datagram");
    const QByteArray table = repairTable(K, 0, 1);
    QTest::newRow("too short") << QByteArray(12, '\0');
    QTest::newRow("table shorter than 2(K+8)") << table.left(table.size() - 1);
    QByteArray bigK = repairTable(K + 4, 0, 1); // K field above the context's K
    QTest::newRow("table K above the context") << bigK;
    auto symbol = [&](uint32_t esi, int size) {
        QByteArray s(size, '\x55');
        const uint32_t word = (K << 16) | esi;
        s[0] = char(word >> 24);
        s[1] = char(word >> 16);
        s[2] = char(word >> 8);
        s[3] = char(word);
        return s;
    };
    QTest::newRow("symbol of another size") << symbol(K, int(T + 8));
    QTest::newRow("1320 bytes for a smaller symbol size") << symbol(K, 1320);
    QTest::newRow("source id") << symbol(K - 1, int(T + 4));
    QTest::newRow("id at 2K") << symbol(2 * K, int(T + 4));
}

void tst_FecCodec::badRepairDatagrams()
{
    QFETCH(QByteArray, datagram);
    Receiver rx(16, 8);
    QCOMPARE(rx.repair(datagram), 3);
    QCOMPARE(rx.dec->repairCount, 0u);
    QVERIFY(!rx.dec->tableReceived);
}

void tst_FecCodec::secondTableCopyOnlyMarksReceived()
{
    Receiver rx(16, 8);
    const QByteArray table = repairTable(16, 1, 500);
    QCOMPARE(rx.repair(table), 2);
    QCOMPARE(repairTableParams[1], 16);
    QCOMPARE(repairTableParams[3], 1);
    QCOMPARE(fecIsRaptorStreamExist(rx.dec), 1);
    QByteArray changed = repairTable(16, 1, 900);
    QCOMPARE(rx.repair(changed), 2);
    const uint8_t *first = reinterpret_cast<const uint8_t *>(repair_table);
    QCOMPARE(first[0] << 8 | first[1], 500); // the first copy is kept
    fecRaptorMonitorReset(rx.dec);
    QCOMPARE(fecIsRaptorStreamExist(rx.dec), 0);
}

void tst_FecCodec::decoderQueries()
{
    Receiver rx(16, 188);
    QCOMPARE(fecDecoderK(rx.dec), 16u);
    QCOMPARE(fecDecoderT(rx.dec), 188u);
    QCOMPARE(fecDecodedBlockSize(rx.dec), 16u * 188u);
    QCOMPARE(fecReadyLimit(), 163840u);
    QCOMPARE(fecDecoderReady(rx.dec, 163839), 0);
    QCOMPARE(fecDecoderReady(rx.dec, 1), 0);
    QCOMPARE(fecDecoderReady(rx.dec, 1), 1);
    QCOMPARE(fecAlreadyStored(rx.dec), 163840u);
    QVERIFY(fecIsRepairTable(reinterpret_cast<const uint8_t *>("raptorcc....")));
    QVERIFY(!fecIsRepairTable(reinterpret_cast<const uint8_t *>("raptorcx....")));
    QVERIFY(!fecAllocDecoderContext(1024, 188));
    QVERIFY(!fecAllocDecoderContext(16, 190));
}

QTEST_GUILESS_MAIN(tst_FecCodec)
#include "tst_feccodec.moc"
