#include "player/pespacket.h"
#include "player/tsencoder.h"
#include "player/tspacket.h"
#include "player/tsprogrammapsection.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtTest/QTest>

namespace {

// A PES of payloadSize bytes; with pts >= 0 it carries that PTS.
QByteArray pes(int payloadSize, qint64 pts = -1)
{
    QByteArray out(PESPacket::HeaderSizeWithPtsDts, '\0');
    PESPacket *header = reinterpret_cast<PESPacket *>(out.data());
    const int size = pts >= 0 ? header->serialize(0xC0, pts) : header->serialize(0xC0);
    out.resize(size);
    for (int i = 0; i < payloadSize; ++i)
        out.append(char(i & 0xFF));
    return out;
}

QList<QByteArray> encodeAll(TSEncoder &encoder, QByteArray &buffer, bool tables, TSEncoder::TSEncodeType type = TSEncoder::Audio,
                            ScrambledInfo *scrambled = nullptr)
{
    encoder.setBuffer(reinterpret_cast<uint8_t *>(buffer.data()), unsigned(buffer.size()), type, scrambled, tables, true);
    QList<QByteArray> packets;
    QByteArray packet(188, '\0');
    while (encoder.encode(reinterpret_cast<uint8_t *>(packet.data())))
        packets << packet;
    return packets;
}

const uint8_t *bytes(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

QByteArray payloadOf(const QByteArray &packet)
{
    const TSPacket p(bytes(packet));
    return packet.mid(p.getHeaderSize());
}

qint64 pcrOf(const QByteArray &packet)
{
    const TSPacket p(bytes(packet));
    return p.hasPCR() ? p.adaptiveField().getPCR33() : -1;
}

} // namespace

class tst_TSEncoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tablesComeFirstWithTheirOwnCounters()
    {
        TSEncoder encoder;
        encoder.setAudioPid(0x1100, 4);
        encoder.setPCRPid(0x1100);
        encoder.setProgramNumber(1);
        for (int round = 0; round < 2; ++round) {
            QByteArray buffer = pes(10, 1000 * (round + 1));
            const QList<QByteArray> packets = encodeAll(encoder, buffer, true);
            QCOMPARE(packets.size(), 3);
            const TSPacket pat(bytes(packets[0]));
            const TSPacket pmt(bytes(packets[1]));
            QCOMPARE(pat.pid(), 0);
            QCOMPARE(pmt.pid(), 0x10);
            QCOMPARE(pat.continuityCounter(), round);
            QCOMPARE(pmt.continuityCounter(), round);
            QCOMPARE(TSPacket(bytes(packets[2])).continuityCounter(), round);
            TS_program_map_section section;
            QVERIFY(section.deserialize(bytes(packets[1]) + 4, 184));
            QCOMPARE(section.program_number, 1);
            QCOMPARE(section.pcr_pid, 0x1100);
            QCOMPARE(section.audio_pid, 0x1100);
            QCOMPARE(section.audio_type, 4);
        }
    }

    void firstPacketAfterResetCarriesThePtsAsPcr()
    {
        TSEncoder encoder;
        encoder.setAudioPid(0x100, 4);
        QByteArray first = pes(400, 90000);
        encodeAll(encoder, first, false);
        encoder.resetPCR();
        QByteArray buffer = pes(400, 93000);
        const QList<QByteArray> packets = encodeAll(encoder, buffer, false);
        QCOMPARE(pcrOf(packets.first()), qint64(93000));
        QCOMPARE(encoder.getFirstPCR(), qint64(93000));
        QVERIFY(TSPacket(bytes(packets.first())).payloadUnitStart());
    }

    void payloadIsCutAndStuffed_data()
    {
        QTest::addColumn<int>("pesSize");
        QTest::addColumn<QList<int>>("payloadSizes");
        QTest::addColumn<QList<int>>("adaptationLengths");
        // 300 bytes: one full packet, the rest stuffed up to 188.
        QTest::newRow("300") << 300 << QList<int>{184, 116} << QList<int>{-1, 67};
        // 183 bytes leave one byte of room: too little for a field plus the
        // payload, so the last byte moves to a second packet.
        QTest::newRow("183") << 183 << QList<int>{182, 1} << QList<int>{1, 182};
        QTest::newRow("184") << 184 << QList<int>{184} << QList<int>{-1};
    }
    void payloadIsCutAndStuffed()
    {
        QFETCH(int, pesSize);
        QFETCH(QList<int>, payloadSizes);
        QFETCH(QList<int>, adaptationLengths);
        TSEncoder encoder;
        encoder.setAudioPid(0x100, 4);
        // Without time stamps: no PCR takes room.
        QByteArray buffer = pes(pesSize - PESPacket::HeaderSize);
        const QList<QByteArray> packets = encodeAll(encoder, buffer, false);
        QCOMPARE(packets.size(), payloadSizes.size());
        QByteArray joined;
        for (int i = 0; i < packets.size(); ++i) {
            QCOMPARE(packets[i].size(), 188);
            const QByteArray payload = payloadOf(packets[i]);
            QCOMPARE(payload.size(), payloadSizes[i]);
            const bool adaptation = packets[i][3] & 0x20;
            QCOMPARE(adaptation ? int(uchar(packets[i][4])) : -1, adaptationLengths[i]);
            joined += payload;
        }
        QCOMPARE(joined, buffer);
    }

    void nullPacketsKeepTheirCounter()
    {
        TSEncoder encoder;
        QByteArray buffer(400, char(0xAB));
        const QList<QByteArray> packets = encodeAll(encoder, buffer, false, TSEncoder::Null);
        QCOMPARE(packets.size(), 3);
        for (const QByteArray &packet : packets) {
            QCOMPARE(TSPacket(bytes(packet)).pid(), 0x1FFF);
            QCOMPARE(TSPacket(bytes(packet)).continuityCounter(), 0);
            QVERIFY(!TSPacket(bytes(packet)).payloadUnitStart());
        }
    }

    void clockFactorStaysInItsRange()
    {
        TSEncoder encoder;
        encoder.setAudioPid(0x100, 4);
        // Time stamps that run far ahead, then far behind the byte clock.
        qint64 pts = 1000;
        for (int i = 0; i < 200; ++i) {
            pts += i < 100 ? 9000 : 10;
            QByteArray buffer = pes(400, pts);
            encodeAll(encoder, buffer, false);
            QVERIFY2(encoder.clockFactor() >= 0.85 && encoder.clockFactor() <= 1.15,
                     qPrintable(QString::number(encoder.clockFactor())));
        }
        QCOMPARE(encoder.clockFactor(), 0.85);
    }

    void restartedTimeLineKeepsPcrsRising()
    {
        TSEncoder encoder;
        encoder.setAudioPid(0x100, 4);
        for (qint64 pts = 2000; pts < 200000; pts += 2000) {
            QByteArray buffer = pes(400, pts);
            encodeAll(encoder, buffer, false);
        }
        // A reopened source starts its time stamps again from the beginning.
        encoder.resetPCR();
        qint64 last = -1;
        for (qint64 pts = 2000; pts < 40000; pts += 2000) {
            QByteArray buffer = pes(400, pts);
            for (const QByteArray &packet : encodeAll(encoder, buffer, false)) {
                const qint64 pcr = pcrOf(packet);
                if (pcr < 0)
                    continue;
                QVERIFY2(pcr > last, qPrintable(QStringLiteral("%1 after %2").arg(pcr).arg(last)));
                QVERIFY(pcr <= pts + 2000);
                last = pcr;
            }
        }
        QVERIFY(last > 30000);
    }

    void scrambledRegionsMarkAndLimitPackets()
    {
        TSEncoder encoder;
        encoder.setVideoPid(0x200, 2);
        QByteArray buffer = pes(400 - PESPacket::HeaderSize);
        ScrambledInfo info;
        info.entries = {{0, 20, 0}, {20, 200, 2}};
        const QList<QByteArray> packets = encodeAll(encoder, buffer, false, TSEncoder::Video, &info);
        QList<int> controls;
        for (const QByteArray &packet : packets)
            controls << (uchar(packet[3]) >> 6);
        // The clear head, the scrambled region in two packets (not stuffed:
        // the second one's tail is left as it is), then the clear rest.
        QCOMPARE(controls, (QList<int>{0, 2, 2, 0}));
        QCOMPARE(payloadOf(packets[0]), buffer.left(20));
        QCOMPARE(packets[1].mid(4, 184), buffer.mid(20, 184));
        QCOMPARE(packets[2].mid(4, 16), buffer.mid(204, 16));
        QCOMPARE(payloadOf(packets[3]), buffer.mid(220));
    }
};

QTEST_GUILESS_MAIN(tst_TSEncoder)
#include "tst_tsencoder.moc"
