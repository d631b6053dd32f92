#include "player/tspacketvalidator.h"
#include "player/tsprogrammapsection.h"

#include "orvlogcapture.h"
#include "tspackets.h"

#include <QTest>

namespace {

QByteArray packet(const QByteArray &header, const QByteArray &payload)
{
    QByteArray p = header + payload;
    p += QByteArray(188 - p.size(), char(0xFF));
    return p;
}

QByteArray pmtPacket()
{
    TS_program_map_section pmt;
    pmt.program_number = 1;
    pmt.pcr_pid = 0x1100;
    pmt.pidList.insert(0x1100, PMTStreamInfo(0x0F, 0x1100));
    uint8_t section[184];
    const int size = pmt.serialize(section, sizeof section);
    return packet(QByteArray::fromHex("47401010"), QByteArray(reinterpret_cast<const char *>(section), size));
}

QByteArray pesWithPts()
{
    // PES header with PTS 90000 (one second).
    return packet(QByteArray::fromHex("47510010"), QByteArray::fromHex("000001C00000808005210005BF21"));
}

} // namespace

class tst_TSPacketValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packets_data();
    void packets();
    void pcrFollowsThePreviousOne();
};

void tst_TSPacketValidator::packets_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("lines");

    QTest::newRow("PAT") << TsPackets::pat() << QStringList{QStringLiteral("PAT table: 0x10 0x1")} << 6;
    QTest::newRow("PMT") << pmtPacket()
                         << QStringList{QStringLiteral("PMT table:  size 1"), QStringLiteral("streamtype 0xf"),
                                        QStringLiteral("PCR pid: 0x1100")}
                         << 8;
    QTest::newRow("PES with PTS") << pesWithPts() << QStringList{QStringLiteral("PTS: 90000")} << 6;
    QTest::newRow("invalid PES") << packet(QByteArray::fromHex("47510010"), QByteArray::fromHex("ABCDEF"))
                                 << QStringList{QStringLiteral("warning: [COMMON] >> Warning: void TSPacketValidator::"
                                                               "validatePacket(const char*) invalid PES header abcdef")}
                                 << 5;
    QTest::newRow("other PID") << TsPackets::null() << QStringList{QStringLiteral("pid 0x1fff headerSize 4")} << 5;
    // An adaptation length past the packet: no payload is read at all.
    QTest::newRow("adaptation past the end")
        << packet(QByteArray::fromHex("475100 30 FF 10"), QByteArray()) << QStringList{QStringLiteral("headerSize 260")} << 6;
}

void tst_TSPacketValidator::packets()
{
    QFETCH(QByteArray, packet);
    QFETCH(QStringList, expected);
    QFETCH(int, lines);
    QCOMPARE(packet.size(), 188);

    OrvLogCapture log;
    TSPacketValidator validator;
    validator.validatePacket(packet.constData());
    const QStringList got = log.levelLines();
    for (const QString &text : expected)
        QVERIFY2(!got.filter(text).isEmpty(), qPrintable(got.join(QLatin1Char('\n'))));
    QCOMPARE(got.filter(QStringLiteral("void TSPacketValidator::validatePacket(const char*)")).size(), lines);
}

void tst_TSPacketValidator::pcrFollowsThePreviousOne()
{
    OrvLogCapture log;
    TSPacketValidator validator;
    validator.validatePacket(TsPackets::pcr(1000, 0x1100).constData());
    validator.validatePacket(TsPackets::pcr(5000, 0x1100).constData());
    QVERIFY2(log.contains(QStringLiteral("PCR: 1000 prev PCR: 0")), qPrintable(log.levelLines().join(QLatin1Char('\n'))));
    QVERIFY(log.contains(QStringLiteral("PCR: 5000 prev PCR: 1000")));
}

QTEST_GUILESS_MAIN(tst_TSPacketValidator)
#include "tst_tspacketvalidator.moc"
