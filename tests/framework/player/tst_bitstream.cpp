#include "player/bitstreamreader.h"
#include "player/bitstreamwriter.h"
#include "player/orvbitfields.h"

#include <QtCore/QByteArray>
#include <QtTest/QTest>

static QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

class tst_BitStream : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writerAndReaderRoundTrip()
    {
        QByteArray buffer(9, char(0xAA));
        uint8_t *begin = reinterpret_cast<uint8_t *>(buffer.data());
        BitStreamWriter writer;
        writer.setBuffer(begin, begin + 8);
        writer.putBits(3, 5);
        writer.putBits(32, 0x12345678);
        writer.putBit(1);
        writer.putBits(12, 0xFFFABC); // only the low 12 bits
        QCOMPARE(writer.getBitsCount(), 48u);
        writer.flushBits();
        // Bytes after the written bits keep their values.
        QCOMPARE(uint8_t(buffer.at(6)), uint8_t(0xAA));
        QCOMPARE(uint8_t(buffer.at(8)), uint8_t(0xAA));

        BitStreamReader reader;
        reader.setBuffer(begin, begin + 8);
        QCOMPARE(reader.getBits(3), 5u);
        QCOMPARE(reader.getBits(32), 0x12345678u);
        QCOMPARE(reader.getBit(), 1u);
        QCOMPARE(reader.getBits(12), 0xABCu);
        QCOMPARE(reader.getBitsCount(), 48u);
        QCOMPARE(reader.bufferStart(), begin);
    }

    void limits()
    {
        uint8_t one[1] = {0x80};
        BitStreamReader reader;
        QVERIFY_THROWS_EXCEPTION(BitStreamException, reader.setBuffer(one, one));
        reader.setBuffer(one, one + 1);
        QVERIFY_THROWS_EXCEPTION(BitStreamException, reader.getBits(33));
        reader.skipBits(7);
        QCOMPARE(reader.getBit(), 0u);
        QVERIFY_THROWS_EXCEPTION(BitStreamException, reader.getBit());

        uint8_t two[2] = {0, 0};
        BitStreamWriter writer;
        writer.setBuffer(two, two + 2);
        writer.putBits(10, 0x3FF);
        QVERIFY_THROWS_EXCEPTION(BitStreamException, writer.putBits(7, 0));
        writer.putBits(6, 0);
        writer.flushBits();
        QCOMPARE(two[0], uint8_t(0xFF));
        QCOMPARE(two[1], uint8_t(0xC0));
    }

    void updateBits_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("3 bits at 6") << bytes({0xFF, 0xFF, 0x11, 0x22}) << 6 << 3 << 0 << bytes({0xFC, 0x7F, 0x11, 0x22});
        QTest::newRow("whole byte") << bytes({0x00, 0x00, 0x00}) << 8 << 8 << 0xA5 << bytes({0x00, 0xA5, 0x00});
        QTest::newRow("32 bits unaligned") << bytes({0, 0, 0, 0, 0, 0}) << 4 << 32 << int(0x89ABCDEF)
                                           << bytes({0x08, 0x9A, 0xBC, 0xDE, 0xF0, 0x00});
        QTest::newRow("nothing") << bytes({0x55}) << 3 << 0 << 1 << bytes({0x55});
    }
    void updateBits()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, offset);
        QFETCH(int, count);
        QFETCH(int, value);
        QFETCH(QByteArray, after);
        // The buffer ends right after the field: nothing past it is touched.
        ::updateBits(reinterpret_cast<unsigned char *>(before.data()), offset, count, value);
        QCOMPARE(before.toHex(), after.toHex());
    }

    void updateBitsRefusesBadArguments()
    {
        unsigned char b[4] = {};
        QVERIFY_THROWS_EXCEPTION(BitStreamException, ::updateBits(b, -1, 3, 0));
        QVERIFY_THROWS_EXCEPTION(BitStreamException, ::updateBits(b, 0, 33, 0));
        QVERIFY_THROWS_EXCEPTION(BitStreamException, ::updateBits(nullptr, 0, 3, 0));
        BitStreamReader reader;
        reader.setBuffer(b, b + 4);
        ::updateBits(reader, 0, 8, 0x7E);
        QCOMPARE(b[0], (unsigned char)0x7E);
    }

    void moveBits_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("destination");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("whole bytes") << bytes({0xAB, 0xCD, 0x00, 0x00}) << 0 << 16 << 16 << bytes({0xAB, 0xCD, 0xAB, 0xCD});
        QTest::newRow("overlapping by 4") << bytes({0xAB, 0xCD, 0xFF}) << 0 << 4 << 16 << bytes({0x0A, 0xBC, 0xDF});
        QTest::newRow("same place") << bytes({0x12, 0x34}) << 3 << 3 << 9 << bytes({0x12, 0x34});
    }
    void moveBits()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, source);
        QFETCH(int, destination);
        QFETCH(int, count);
        QFETCH(QByteArray, after);
        ::moveBits(reinterpret_cast<unsigned char *>(before.data()), source, destination, count);
        QCOMPARE(before.toHex(), after.toHex());
    }
};

QTEST_GUILESS_MAIN(tst_BitStream)
#include "tst_bitstream.moc"
