#include "network/orvhttpchunkedbodyreader.h"
#include "network/orvhttpplainbodyreader.h"
#include "network/orvhttpresponseparser.h"
#include "network/orvhttpring.h"

#include <QTest>

#include <QtCore/QRecursiveMutex>

class tst_OrvHttpBodyReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ringLines_data();
    void ringLines();
    void ringWrapsAndCarriesACutLineEnd();
    void chunked_data();
    void chunked();
    void plainStopsAtTheStatedLength();
    void plainRespectsTheBufferLimit();
    void responseHeader_data();
    void responseHeader();
};

void tst_OrvHttpBodyReaders::ringLines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("left");

    QTest::newRow("crlf") << QByteArray("a\r\nb") << QList<QByteArray>{"a\r\n"} << 1;
    QTest::newRow("lfcr") << QByteArray("a\n\rb\n") << QList<QByteArray>{"a\n\r", "b\n"} << 0;
    QTest::newRow("two crs") << QByteArray("a\r\rb") << QList<QByteArray>{"a\r", "\r"} << 1;
    QTest::newRow("two lfs") << QByteArray("\n\n") << QList<QByteArray>{"\n", "\n"} << 0;
    QTest::newRow("no end") << QByteArray("abc") << QList<QByteArray>{} << 3;
}

void tst_OrvHttpBodyReaders::ringLines()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, left);

    OrvHttpRing ring(64);
    QCOMPARE(ring.write(input.constData(), int(input.size())), int(input.size()));
    QList<QByteArray> got;
    for (QByteArray line = ring.readLine(); !line.isEmpty(); line = ring.readLine())
        got.append(line);
    QCOMPARE(got, lines);
    QCOMPARE(ring.available(), left);
}

void tst_OrvHttpBodyReaders::ringWrapsAndCarriesACutLineEnd()
{
    OrvHttpRing ring(8);
    QCOMPARE(ring.write("abcdef", 6), 6);
    QByteArray out;
    QCOMPARE(ring.readToBuffer(&out, 5), 5);
    // Across the ring's end, and no more than fits.
    QCOMPARE(ring.write("gh\r\nijklm", 9), 7);
    QCOMPARE(ring.readLine(), QByteArray("fgh\r\n"));
    QCOMPARE(ring.readToBuffer(&out, 100), 3);
    QCOMPARE(out, QByteArray("abcdeijk"));

    // The CR came last: its LF arrives with the next receive and is not a
    // line of its own.
    OrvHttpRing cut(16);
    cut.write("x\r", 2);
    QCOMPARE(cut.readLine(), QByteArray("x\r"));
    cut.write("\ny\n", 3);
    QCOMPARE(cut.readLine(), QByteArray("y\n"));
    QCOMPARE(cut.available(), 0);
}

void tst_OrvHttpBodyReaders::chunked_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("error");

    QTest::newRow("chunks") << QByteArray("5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n") << QByteArray("hello world") << true << false;
    QTest::newRow("extensions and trailer") << QByteArray(
        "5;name=value\r\nhello\r\n3 ; x\r\nabc\r\n0;end\r\nExpires: never\r\nX-A: b\r\n\r\n")
                                            << QByteArray("helloabc") << true << false;
    QTest::newRow("upper-case hex") << QByteArray("A\r\n0123456789\r\n0\r\n\r\n") << QByteArray("0123456789") << true << false;
    QTest::newRow("trailer not complete") << QByteArray("2\r\nab\r\n0\r\nX: y\r\n") << QByteArray("ab") << false << false;
    QTest::newRow("cut in a chunk") << QByteArray("5\r\nhel") << QByteArray("hel") << false << false;
    QTest::newRow("oversized") << QByteArray("100000000\r\nxyz") << QByteArray() << false << true;
    QTest::newRow("above int") << QByteArray("80000000\r\nxyz") << QByteArray() << false << true;
    QTest::newRow("not hex") << QByteArray("zz\r\nxyz") << QByteArray() << false << true;
    QTest::newRow("empty size") << QByteArray("\r\nxyz") << QByteArray() << false << true;
    QTest::newRow("data longer than its size") << QByteArray("2\r\nabc\r\n0\r\n\r\n") << QByteArray("ab") << false << true;
}

void tst_OrvHttpBodyReaders::chunked()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, body);
    QFETCH(bool, finished);
    QFETCH(bool, error);

    // Whole, and one byte per receive.
    for (int step : {int(input.size()), 1}) {
        OrvHttpRing ring(256);
        QByteArray buffer;
        QRecursiveMutex mutex;
        OrvHttpChunkedBodyReader reader;
        reader.setBuffer(&buffer, 1024);
        reader.setSocketReader(&ring);
        reader.setMutex(&mutex);
        for (int at = 0; at < input.size(); at += step) {
            ring.write(input.constData() + at, std::min(step, int(input.size()) - at));
            if (reader.feed() < 0)
                break;
        }
        QCOMPARE(buffer, body);
        QCOMPARE(reader.totalFed(), qint64(body.size()));
        QCOMPARE(reader.isFinished(), finished);
        QCOMPARE(reader.hasError(), error);
    }
}

void tst_OrvHttpBodyReaders::plainStopsAtTheStatedLength()
{
    OrvHttpRing ring(64);
    QByteArray buffer;
    QRecursiveMutex mutex;
    OrvHttpPlainBodyReader reader;
    reader.setBuffer(&buffer, 1024);
    reader.setSocketReader(&ring);
    reader.setMutex(&mutex);
    reader.setContentLength(5);
    ring.write("hel", 3);
    QCOMPARE(reader.feed(), qint64(3));
    QVERIFY(!reader.isFinished());
    ring.write("loEXTRA", 7);
    QCOMPARE(reader.feed(), qint64(2));
    QVERIFY(reader.isFinished());
    QCOMPARE(buffer, QByteArray("hello"));
}

void tst_OrvHttpBodyReaders::plainRespectsTheBufferLimit()
{
    OrvHttpRing ring(64);
    QByteArray buffer;
    QRecursiveMutex mutex;
    OrvHttpPlainBodyReader reader;
    reader.setBuffer(&buffer, 4);
    reader.setSocketReader(&ring);
    reader.setMutex(&mutex);
    ring.write("0123456789", 10);
    QCOMPARE(reader.feed(), qint64(4));
    QCOMPARE(reader.feed(), qint64(0));
    buffer.clear();
    QCOMPARE(reader.feed(), qint64(4));
    QCOMPARE(buffer, QByteArray("4567"));
    QVERIFY(!reader.isFinished());
}

void tst_OrvHttpBodyReaders::responseHeader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentLength");
    QTest::addColumn<qint64>("rangeStart");

    QTest::newRow("partial") << QByteArray("HTTP/1.1 206 Partial Content\r\ncontent-length: 5\r\n"
                                           "Content-Range: bytes 1000-1004/1005\r\n")
                             << 206 << QByteArray("5") << qint64(1000);
    QTest::newRow("ok, no reason") << QByteArray("HTTP/1.0 200\n") << 200 << QByteArray() << qint64(-1);
    QTest::newRow("not http") << QByteArray("HTP/1.1 200 OK\r\n") << 0 << QByteArray() << qint64(-1);
    QTest::newRow("short status") << QByteArray("HTTP/1.1 20 OK\r\n") << 0 << QByteArray() << qint64(-1);
    QTest::newRow("field without colon") << QByteArray("HTTP/1.1 200 OK\r\nBroken\r\n") << 0 << QByteArray() << qint64(-1);
    QTest::newRow("odd range") << QByteArray("HTTP/1.1 206 OK\r\nContent-Range: items 5-9/10\r\n") << 206 << QByteArray()
                               << qint64(-1);
}

void tst_OrvHttpBodyReaders::responseHeader()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    QFETCH(QByteArray, contentLength);
    QFETCH(qint64, rangeStart);

    OrvHttpResponseHeader header;
    QCOMPARE(OrvHttpResponseParser::parse(text, &header), status != 0);
    QCOMPARE(header.statusCode(), status);
    QCOMPARE(header.value("Content-Length"), contentLength);
    QCOMPARE(OrvHttpResponseParser::contentRangeStart(header.value("Content-Range")), rangeStart);
}

QTEST_GUILESS_MAIN(tst_OrvHttpBodyReaders)
#include "tst_orvhttpbodyreaders.moc"
