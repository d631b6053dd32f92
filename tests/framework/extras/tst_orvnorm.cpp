// NORM messages of this system's layout, the sender-side partitioning, and
// the receiving handler fed with datagrams the way the network delivers them:
// reordered, repeated, with repair symbols, lost blocks and new sessions.

#include "extras/debugout.h"
#include "extras/messageparser.h"
#include "extras/orvnormdataheader.h"
#include "extras/orvnormdatahandler.h"
#include "extras/orvnormdataiterator.h"
#include "extras/orvnormdataobject.h"
#include "extras/orvnormfileinfo.h"
#include "extras/orvnorminfoheader.h"
#include "extras/orvnormmessage.h"

#include <QtCore/QDataStream>
#include <QtCore/QRandomGenerator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

namespace {

struct Sender
{
    quint32 sourceId = 0x01020304;
    quint16 instanceId = 1;
    quint16 objectId = 1;

    QByteArray info(const OrvNormDataObject &object) const
    {
        OrvNormInfoHeader header(sourceId, instanceId);
        header.setObjectTransportId(objectId);
        return OrvNormMessage(header, *object.infoPayload()).data();
    }
    QByteArray data(quint32 block, quint16 blockLength, quint16 symbol, const QByteArray &payload) const
    {
        OrvNormDataHeader header(sourceId, instanceId);
        header.setObjectTransportId(objectId);
        header.setSourceBlockNumber(block);
        header.setSourceBlockLen(blockLength);
        header.setEncodingSymbolId(symbol);
        return OrvNormMessage(header, OrvNormPayload(payload)).data();
    }
    QList<QByteArray> symbols(const OrvNormDataObject &object) const
    {
        QList<QByteArray> out;
        for (OrvNormDataIterator it(&object); !it.atEnd(); it.next()) {
            const OrvNormSymbol symbol = it.currentItem();
            out.append(data(symbol.blockNumber(), symbol.blockSize(), symbol.symbolId(), symbol.data()));
        }
        return out;
    }
};

QByteArray content(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

} // namespace

class tst_OrvNorm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dataHeaderBytes()
    {
        OrvNormDataHeader header(0x01020304, 7);
        header.setObjectTransportId(9);
        header.setSourceBlockNumber(3);
        header.setSourceBlockLen(10);
        header.setEncodingSymbolId(4);
        QCOMPARE(header.data(), QByteArray::fromHex("21 06 00 00 04 03 02 01 07 00 00 00 00 81 09 00 "
                                                    "03 00 00 00 0A 00 04 00"));
        const MessageParser parser(header.data() + "xy");
        QVERIFY(parser.isNormData());
        QCOMPARE(parser.dataHeader().sourceBlockLen(), quint16(10));
        QCOMPARE(parser.dataHeader().encodingSymbolId(), quint16(4));
        QCOMPARE(parser.header().sourceId(), 0x01020304u);
        QCOMPARE(parser.dataPayload(), QByteArray("xy"));

        OrvNormHeader nibbles;
        nibbles.setBackoff(5);
        nibbles.setGsize(0xA);
        nibbles.setType(2);
        QCOMPARE(quint8(nibbles.data().at(11)), quint8(0xA5));
        QCOMPARE(quint8(nibbles.data().at(0)), quint8(0x21));
    }

    void rejectedDatagrams_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        const QByteArray info = OrvNormInfoHeader(1, 1).data() + OrvNormFileInfo::toByteArray("f", 1, 0, false);
        QByteArray rfcOrder = info;
        rfcOrder[0] = char(0x12);
        QByteArray extended = info;
        extended[1] = char(5);
        QByteArray otherFec = info;
        otherFec[13] = char(5);
        QTest::newRow("nibbles in RFC order") << rfcOrder;
        QTest::newRow("15 bytes") << info.left(15);
        QTest::newRow("header extension") << extended;
        QTest::newRow("other FEC id") << otherFec;
        QTest::newRow("data shorter than its header") << OrvNormDataHeader(1, 1).data().left(20);
    }
    void rejectedDatagrams()
    {
        QFETCH(QByteArray, datagram);
        QVERIFY(!MessageParser(datagram).isSupportedNormMessage());
        QByteArray output;
        OrvNormFileInfo info;
        OrvNormDataHandler handler(&output, &info);
        QSignalSpy version(&handler, &OrvNormDataHandler::newVersionDetected);
        handler.processRawData(datagram, true);
        QCOMPARE(version.count(), 0);
    }

    void fileInfoStream()
    {
        const QByteArray bytes = OrvNormFileInfo::toByteArray(QStringLiteral("a"), 10, 0x1122334455667788ull, true);
        QCOMPARE(bytes, QByteArray::fromHex("00000002 0061 000000000000000a 1122334455667788 01"));
        OrvNormFileInfo info;
        QVERIFY(info.fromByteArray(bytes));
        QCOMPARE(info.name, QStringLiteral("a"));
        QCOMPARE(info.tag, 0x1122334455667788ull);
        QVERIFY(info.compressed);
        OrvNormFileInfo untouched(QStringLiteral("keep"));
        QVERIFY(!untouched.fromByteArray(QByteArray::fromHex("7ffffff0 0061")));
        QVERIFY(!untouched.fromByteArray(bytes.left(bytes.size() - 1)));
        QCOMPARE(untouched.name, QStringLiteral("keep"));
    }

    void dumps()
    {
        QCOMPARE(byteToBinString(0x5A), QStringLiteral("01011010"));
        QCOMPARE(bytesToHexString(QByteArray::fromHex("000102030405060708")), QStringLiteral("00 01 02 03 04 05 06 07 \n08 "));
        QCOMPARE(bytesToBinString(QByteArray::fromHex("0102030405"), QStringLiteral("|")),
                 QStringLiteral("10000000|01000000|11000000|00100000\n10100000"));
        QCOMPARE(bytesToHexString(QByteArray()), QString());
        DebugOut out;
        out << QStringLiteral("a") << QStringLiteral("b");
        QCOMPARE(out.buffer(), QStringLiteral("ab"));
        QTest::ignoreMessage(QtDebugMsg, "ab");
        out.printBuffer();
        QVERIFY(out.buffer().isEmpty());
    }

    void partitioning_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("symbolSize");
        QTest::addColumn<int>("blockLength");
        QTest::addColumn<QList<int>>("expected"); // T, N, large size, small size, large n, small n, final
        QTest::addColumn<QList<int>>("blocks");   // block number of each symbol
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("10/4/2") << 10 << 4 << 2 << QList<int>{3, 2, 2, 1, 1, 1, 2} << QList<int>{0, 0, 1} << QList<int>{0, 1, 0};
        QTest::newRow("8/4/2") << 8 << 4 << 2 << QList<int>{2, 1, 2, 2, 0, 1, 4} << QList<int>{0, 0} << QList<int>{0, 1};
        QTest::newRow("100/10/4") << 100 << 10 << 4 << QList<int>{10, 3, 4, 3, 1, 2, 10}
                                  << QList<int>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2} << QList<int>{0, 1, 2, 3, 0, 1, 2, 0, 1, 2};
        QTest::newRow("empty") << 0 << 4 << 2 << QList<int>{0, 0, 0, 0, 0, 0, 0} << QList<int>{} << QList<int>{};
    }
    void partitioning()
    {
        QFETCH(int, length);
        QFETCH(int, symbolSize);
        QFETCH(int, blockLength);
        QFETCH(QList<int>, expected);
        QFETCH(QList<int>, blocks);
        QFETCH(QList<int>, ids);
        std::unique_ptr<OrvNormDataObject> object(OrvNormDataObject::createFromByteArray(
            content(length), QStringLiteral("f"), 0, false, quint32(blockLength), quint32(symbolSize)));
        QVERIFY(object);
        const QList<int> got{int(object->symbolsTotal()),   int(object->blocksTotal()),      int(object->largeBlockSize()),
                             int(object->smallBlockSize()), int(object->largeBlockNumber()), int(object->smallBlockNumber()),
                             int(object->finalSize())};
        QCOMPARE(got, expected);
        const int padding = symbolSize - length % symbolSize;
        QCOMPARE(object->data().size(), length + padding);
        QCOMPARE(object->data().right(padding), QByteArray(padding, char(0x02)));
        QList<int> gotBlocks, gotIds;
        for (OrvNormDataIterator it(object.get()); !it.atEnd(); it.next()) {
            gotBlocks.append(int(it.blockNumber()));
            gotIds.append(int(it.symbolId()));
            QCOMPARE(it.symbolData().size(), symbolSize);
        }
        QCOMPARE(gotBlocks, blocks);
        QCOMPARE(gotIds, ids);
    }

    void unpartitionable_data()
    {
        QTest::addColumn<int>("symbolSize");
        QTest::addColumn<int>("blockLength");
        QTest::newRow("symbol size 0") << 0 << 4;
        QTest::newRow("block length 0") << 4 << 0;
        QTest::newRow("block length above 16 bits") << 4 << 65536;
    }
    void unpartitionable()
    {
        QFETCH(int, symbolSize);
        QFETCH(int, blockLength);
        QVERIFY(
            !OrvNormDataObject::createFromByteArray(content(10), QString(), 0, false, quint32(blockLength), quint32(symbolSize)));
    }

    void receive_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("compress");
        QTest::addColumn<bool>("infoLast");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<bool>("duplicates");
        QTest::newRow("10 bytes in 4-byte symbols") << 10 << false << false << false << false;
        QTest::newRow("info after all data") << 1000 << false << true << false << false;
        QTest::newRow("reordered and repeated") << 5000 << false << false << true << true;
        QTest::newRow("compressed stays compressed") << 3000 << true << false << true << false;
    }
    void receive()
    {
        QFETCH(int, length);
        QFETCH(bool, compress);
        QFETCH(bool, infoLast);
        QFETCH(bool, shuffle);
        QFETCH(bool, duplicates);
        const QByteArray file = content(length);
        std::unique_ptr<OrvNormDataObject> object(
            OrvNormDataObject::createFromByteArray(file, QStringLiteral("file.bin"), 42, compress, 5, 4));
        Sender sender;
        QList<QByteArray> datagrams = sender.symbols(*object);
        // Repair symbols (ids past the block length) are never decoded.
        datagrams.append(sender.data(0, 5, 5, QByteArray(4, 'R')));
        if (duplicates)
            datagrams += datagrams.mid(0, datagrams.size() / 2);
        if (shuffle) {
            QRandomGenerator random(7);
            std::shuffle(datagrams.begin(), datagrams.end(), random);
        }
        if (infoLast)
            datagrams.append(sender.info(*object));
        else
            datagrams.prepend(sender.info(*object));

        QByteArray output("old content that is longer than the file");
        OrvNormFileInfo info;
        OrvNormDataHandler handler(&output, &info);
        QSignalSpy received(&handler, &OrvNormDataHandler::fileReceived);
        QSignalSpy version(&handler, &OrvNormDataHandler::newVersionDetected);
        for (const QByteArray &datagram : qAsConst(datagrams))
            handler.processRawData(datagram, true);
        QCOMPARE(received.count(), 1);
        QCOMPARE(version.count(), 1);
        QVERIFY(handler.isDone());
        QCOMPARE(info.name, QStringLiteral("file.bin"));
        QCOMPARE(info.tag, quint64(42));
        QCOMPARE(info.compressed, compress);
        QCOMPARE(compress ? qUncompress(output) : output, file);
    }

    void lostBlockNeverCompletes()
    {
        std::unique_ptr<OrvNormDataObject> object(
            OrvNormDataObject::createFromByteArray(content(100), QString(), 0, false, 4, 10));
        Sender sender;
        QByteArray output;
        OrvNormFileInfo info;
        OrvNormDataHandler handler(&output, &info);
        handler.processRawData(sender.info(*object), true);
        const QList<QByteArray> datagrams = sender.symbols(*object);
        for (int i = 0; i < datagrams.size(); ++i) {
            if (i != 5) // one symbol of block 1
                handler.processRawData(datagrams.at(i), true);
        }
        QVERIFY(!handler.isDone());
        QVERIFY(output.isEmpty());
    }

    void newInstanceStartsOver()
    {
        std::unique_ptr<OrvNormDataObject> object(OrvNormDataObject::createFromByteArray(content(40), QString(), 0, false, 4, 4));
        Sender sender;
        QByteArray output;
        OrvNormFileInfo info;
        OrvNormDataHandler handler(&output, &info);
        QSignalSpy version(&handler, &OrvNormDataHandler::newVersionDetected);
        const QList<QByteArray> first = sender.symbols(*object);
        handler.processRawData(sender.info(*object), true);
        for (int i = 0; i < 6; ++i)
            handler.processRawData(first.at(i), true);
        sender.instanceId = 2;
        handler.processRawData(sender.info(*object), true);
        QCOMPARE(version.count(), 2);
        const QList<QByteArray> second = sender.symbols(*object);
        // The first session's symbols are gone: the new one needs all its own.
        for (int i = 6; i < second.size(); ++i)
            handler.processRawData(second.at(i), true);
        QVERIFY(!handler.isDone());
        for (int i = 0; i < 6; ++i)
            handler.processRawData(second.at(i), true);
        QVERIFY(handler.isDone());
        QCOMPARE(output, content(40));
    }

    void listenOnlyAndFilter()
    {
        std::unique_ptr<OrvNormDataObject> object(OrvNormDataObject::createFromByteArray(content(8), QString(), 0, false, 4, 4));
        Sender sender;
        QByteArray output;
        OrvNormFileInfo info;
        OrvNormDataHandler handler(&output, &info, 0x01020304);
        QSignalSpy version(&handler, &OrvNormDataHandler::newVersionDetected);
        for (const QByteArray &datagram : sender.symbols(*object))
            handler.processRawData(datagram, false);
        handler.processRawData(sender.info(*object), false);
        QCOMPARE(version.count(), 1);
        QVERIFY(!handler.isDone());

        Sender stranger;
        stranger.sourceId = 99;
        stranger.instanceId = 5;
        handler.processRawData(stranger.info(*object), true);
        QCOMPARE(version.count(), 1);
    }

    void memoryStaysBounded()
    {
        Sender sender;
        QByteArray output;
        OrvNormFileInfo info;
        OrvNormDataHandler handler(&output, &info);
        handler.setStorageLimit(1024 * 1024);
        // Before the info: blocks of 65535 parts each, until the limit.
        for (quint32 block = 0; block < 10000; ++block)
            handler.processRawData(sender.data(block, 65535, 0, QByteArray(1000, 'x')), true);
        std::unique_ptr<OrvNormDataObject> object(OrvNormDataObject::createFromByteArray(content(10), QString(), 0, false, 4, 4));
        // After the info: nothing past its size is kept, the file completes.
        sender.objectId = 2;
        handler.processRawData(sender.info(*object), true);
        for (const QByteArray &datagram : sender.symbols(*object))
            handler.processRawData(datagram, true);
        QVERIFY(handler.isDone());
        QCOMPARE(output, content(10));
    }

    void badInfoIgnored()
    {
        Sender sender;
        QByteArray output;
        OrvNormFileInfo info;
        OrvNormDataHandler handler(&output, &info);
        QSignalSpy version(&handler, &OrvNormDataHandler::newVersionDetected);
        OrvNormInfoHeader header(sender.sourceId, 1);
        handler.processRawData(header.data() + QByteArray::fromHex("fffffff0"), true);
        handler.processRawData(header.data() + OrvNormFileInfo::toByteArray("n", -5, 0, false), true);
        QCOMPARE(version.count(), 0);
        QVERIFY(!handler.isInfoKnown());
    }
};

QTEST_GUILESS_MAIN(tst_OrvNorm)
#include "tst_orvnorm.moc"
