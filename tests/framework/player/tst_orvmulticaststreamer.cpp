#include "network/orvhttpiodevice.h"
#include "player/orvdatagramsink.h"
#include "player/orvmulticaststreamer_v2.h"
#include "player/orvmulticaststreampacer.h"
#include "player/orvstreamtranscoderfactory.h"

#include "../../fixtures/network/httpstepserver.h"
#include "../../fixtures/network/lighttpdserver.h"
#include "fakemonotonicclock.h"
#include "orvlogcapture.h"
#include "steppeddevice.h"
#include "tspackets.h"

#include <QTest>

#include <QtCore/QBuffer>
#include <QtCore/QMutex>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>
#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>

namespace {

class RecordingSink : public OrvDatagramSink
{
public:
    void sendDatagram(const char *data, int size) override { datagrams.append(QByteArray(data, size)); }
    QByteArray all() const { return datagrams.join(); }
    QList<QByteArray> datagrams;
};

const qint64 PcrStep = 9000; // 100 ms of the 90 kHz base

// A PCR packet every 50 packets, count PCRs, bases from bases().
QByteArray pcrStream(const QList<qint64> &bases)
{
    QByteArray ts;
    for (int k = 0; k < bases.size(); ++k) {
        ts += TsPackets::pcr(bases.at(k));
        if (k + 1 < bases.size()) {
            for (int i = 0; i < 49; ++i)
                ts += TsPackets::null();
        }
    }
    return ts;
}

QList<qint64> steadyBases(int count)
{
    QList<qint64> bases;
    for (int k = 0; k < count; ++k)
        bases.append(90000 + PcrStep * k);
    return bases;
}

// Sends until the end or until no data, the clock always at the send time.
int drive(OrvMulticastStreamPacer &pacer, FakeMonotonicClock &clock, RecordingSink &sink, QList<qint64> *gaps = nullptr)
{
    for (int turn = 0; turn < 100000; ++turn) {
        qint64 next = 0;
        const int result = pacer.processQuant(&next, clock, sink);
        if (result != OrvMulticastStreamPacer::Sent)
            return result;
        if (gaps)
            gaps->append(next - clock.now);
        clock.now = std::max<qint64>(clock.now, next);
    }
    return -1;
}

class BufferTranscoders : public OrvStreamTranscoderFactory
{
public:
    QIODevice *createTranscoder(Codec codec, QIODevice *, QObject *parent) override
    {
        asked = codec;
        auto *buffer = new QBuffer(parent);
        buffer->setData(ts);
        return buffer;
    }
    QByteArray ts;
    int asked = 0;
};

} // namespace

class tst_OrvMulticastStreamer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pacedByPcr_data();
    void pacedByPcr();
    void waitsAreNotMadeUpWithABurst_data();
    void waitsAreNotMadeUpWithABurst();
    void partialPacketIsCarried();
    void streamWithoutPcrRunsAtTheFloorRate();
    void sendsOverLoopbackAndEndsOnce_data();
    void sendsOverLoopbackAndEndsOnce();
    void defaultPortAndBuiltInTranscoder();
    void httpSourceFromLighttpdArrivesWhole();
    void httpSourceFailureIsNoEnd_data();
    void httpSourceFailureIsNoEnd();
};

void tst_OrvMulticastStreamer::pacedByPcr_data()
{
    QTest::addColumn<QList<qint64>>("bases");
    QTest::addColumn<double>("duration");

    // The first PCR interval is guessed at 50 units (of 1/45,000 s) per
    // packet: 50 packets, 55.6 ms. Every next one is what the PCRs say, the
    // last packet goes out at the last rate (2 ms a packet).
    const double first = 50.0 * 50 / 0.045;
    QList<qint64> steady = steadyBases(21);
    QTest::newRow("steady") << steady << first + 19 * 100000.0 + 2000;
    QList<qint64> jump = steady;
    for (int k = 10; k < jump.size(); ++k)
        jump[k] += 5 * 90000; // five seconds ahead
    QTest::newRow("jump ahead") << jump << first + 18 * 100000.0 + 250000 + 2000;
    QList<qint64> back = steady;
    for (int k = 15; k < back.size(); ++k)
        back[k] -= 2 * 90000; // two seconds back
    QTest::newRow("step back") << back << first + 18 * 100000.0 + 250000 + 2000;
    QList<qint64> both = jump;
    for (int k = 15; k < both.size(); ++k)
        both[k] -= 3 * 90000;
    QTest::newRow("both") << both << first + 17 * 100000.0 + 2 * 250000 + 2000;
}

void tst_OrvMulticastStreamer::pacedByPcr()
{
    QFETCH(QList<qint64>, bases);
    QFETCH(double, duration);

    const QByteArray ts = pcrStream(bases);
    QBuffer source;
    source.setData(ts);
    QVERIFY(source.open(QIODevice::ReadOnly));
    FakeMonotonicClock clock;
    const qint64 start = clock.now;
    RecordingSink sink;
    OrvMulticastStreamPacer pacer(&source);
    QList<qint64> gaps;
    QCOMPARE(drive(pacer, clock, sink, &gaps), int(OrvMulticastStreamPacer::EndOfStream));
    QCOMPARE(sink.all(), ts);
    QCOMPARE(pacer.pcrPid(), 0x100);
    QVERIFY2(qAbs(double(clock.now - start) - duration) < 2, qPrintable(QString::number(clock.now - start)));
    // No datagram waits more than 43 packets at the quarter-second rate, and
    // none goes out in a burst.
    for (qint64 gap : gaps)
        QVERIFY2(gap > 0 && gap <= 43 * 5000 + 1, qPrintable(QString::number(gap)));
}

void tst_OrvMulticastStreamer::waitsAreNotMadeUpWithABurst_data()
{
    QTest::addColumn<bool>("pause");
    QTest::newRow("source stalls") << false;
    QTest::newRow("caller pauses") << true;
}

void tst_OrvMulticastStreamer::waitsAreNotMadeUpWithABurst()
{
    QFETCH(bool, pause);

    const QByteArray ts = pcrStream(steadyBases(41));
    SteppedDevice source;
    QVERIFY(source.open(QIODevice::ReadOnly));
    const qsizetype half = 860 * 188; // 20 whole datagrams
    FakeMonotonicClock clock;
    RecordingSink sink;
    OrvMulticastStreamPacer pacer(&source);
    if (pause) {
        source.append(ts);
        source.finish();
        for (int i = 0; i < 20; ++i) {
            qint64 next = 0;
            QCOMPARE(pacer.processQuant(&next, clock, sink), int(OrvMulticastStreamPacer::Sent));
            clock.now = next;
        }
        clock.advance(10000000);
        pacer.shiftSchedule(10000000);
    } else {
        source.append(ts.left(half));
        QCOMPARE(drive(pacer, clock, sink), int(OrvMulticastStreamPacer::NoData));
        clock.advance(10000000);
        qint64 next = 0;
        QCOMPARE(pacer.processQuant(&next, clock, sink), int(OrvMulticastStreamPacer::NoData));
        source.append(ts.mid(half));
        source.finish();
    }
    const qint64 resumed = clock.now;
    QList<qint64> gaps;
    QCOMPARE(drive(pacer, clock, sink, &gaps), int(OrvMulticastStreamPacer::EndOfStream));
    QCOMPARE(sink.all(), ts);
    for (qint64 gap : gaps)
        QVERIFY2(gap > 0, qPrintable(QString::number(gap)));
    // What was left plays at its own pace: 20 of the 40 PCR intervals.
    QVERIFY(clock.now - resumed > 1800000);
}

void tst_OrvMulticastStreamer::partialPacketIsCarried()
{
    const QByteArray ts = pcrStream(steadyBases(5));
    SteppedDevice source;
    QVERIFY(source.open(QIODevice::ReadOnly));
    FakeMonotonicClock clock;
    RecordingSink sink;
    OrvMulticastStreamPacer pacer(&source);
    source.append(ts.left(1000)); // five packets and 60 bytes of the sixth
    QCOMPARE(drive(pacer, clock, sink), int(OrvMulticastStreamPacer::NoData));
    source.append(ts.mid(1000) + QByteArray(100, 'x')); // and a cut packet at the end
    source.finish();
    QCOMPARE(drive(pacer, clock, sink), int(OrvMulticastStreamPacer::EndOfStream));
    QCOMPARE(sink.all(), ts);
    for (int i = 0; i + 1 < sink.datagrams.size(); ++i)
        QCOMPARE(sink.datagrams.at(i).size(), 43 * 188);
    qint64 next = 0;
    QCOMPARE(pacer.processQuant(&next, clock, sink), int(OrvMulticastStreamPacer::EndOfStream));
}

void tst_OrvMulticastStreamer::streamWithoutPcrRunsAtTheFloorRate()
{
    QByteArray ts;
    for (int i = 0; i < 430; ++i)
        ts += TsPackets::null();
    QBuffer source;
    source.setData(ts);
    QVERIFY(source.open(QIODevice::ReadOnly));
    FakeMonotonicClock clock;
    const qint64 start = clock.now;
    RecordingSink sink;
    OrvMulticastStreamPacer pacer(&source);
    QCOMPARE(drive(pacer, clock, sink), int(OrvMulticastStreamPacer::EndOfStream));
    QCOMPARE(sink.datagrams.size(), 10);
    QCOMPARE(pacer.timePerPacket(), 50.0);
    QCOMPARE(clock.now - start, qint64(430 * 50));
}

void tst_OrvMulticastStreamer::sendsOverLoopbackAndEndsOnce_data()
{
    QTest::addColumn<int>("transcode");
    QTest::newRow("as is") << int(OrvMulticastStreamer_v2::AsIs);
    QTest::newRow("mp3 through the transcoder") << int(OrvMulticastStreamer_v2::Mp3ToTs);
    QTest::newRow("aac through the transcoder") << int(OrvMulticastStreamer_v2::AacToTs);
}

void tst_OrvMulticastStreamer::sendsOverLoopbackAndEndsOnce()
{
    QFETCH(int, transcode);

    // A quarter of a second of stream, in three datagrams and a bit.
    QByteArray ts = pcrStream({0, 4500, 9000, 13500, 18000, 22500});
    ts += TsPackets::pat();
    BufferTranscoders transcoders;
    transcoders.ts = ts;
    OrvStreamTranscoderFactory::setInstance(&transcoders);
    auto uninstall = qScopeGuard([] { OrvStreamTranscoderFactory::setInstance(nullptr); });

    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress::LocalHost, 0));
    QBuffer source;
    source.setData(transcode == OrvMulticastStreamer_v2::AsIs ? ts : QByteArray("not a transport stream"));
    OrvLogCapture log(OrvLog::Warning);
    QByteArray received;
    {
        OrvMulticastStreamer_v2 streamer(&source, 0, QHostAddress::LocalHost, receiver.localPort(),
                                         OrvMulticastStreamer_v2::Transcode(transcode));
        QSignalSpy eof(&streamer, &OrvMulticastStreamer_v2::eof);
        QCOMPARE(streamer.srcStream(), &source);
        QTRY_COMPARE_WITH_TIMEOUT(eof.size(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(([&] {
                                      while (receiver.hasPendingDatagrams())
                                          received += receiver.receiveDatagram().data();
                                      return received.size();
                                  }()),
                                  ts.size(), 30000);
        QCOMPARE(received, ts);
        QCOMPARE(eof.size(), 1);
    }
    QCOMPARE(log.count(QStringLiteral("End of stream reached")), 1);
    QCOMPARE(transcoders.asked, transcode);
}

void tst_OrvMulticastStreamer::defaultPortAndBuiltInTranscoder()
{
    OrvLogCapture log(OrvLog::Warning);
    QBuffer source;
    // Without an installed factory the framework's own transcoder reads the source.
    OrvMulticastStreamer_v2 streamer(&source, 0, QUrl(QStringLiteral("udp://239.255.0.1")), OrvMulticastStreamer_v2::Mp3ToTs);
    QSignalSpy eof(&streamer, &OrvMulticastStreamer_v2::eof);
    QCOMPARE(streamer.port(), quint16(5500));
    QCOMPARE(streamer.group(), QHostAddress(QStringLiteral("239.255.0.1")));
    QTRY_COMPARE_WITH_TIMEOUT(eof.size(), 1, 30000);
    QVERIFY(!log.contains(QStringLiteral("no transcoder for this source")));
}

// A UDP receiver that collects datagrams as they come.
class Collector : public QObject
{
public:
    Collector()
    {
        socket.bind(QHostAddress::LocalHost, 0);
        // The whole test stream fits where the kernel allows it, so a slow
        // turn of this thread loses nothing.
        socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
        connect(&socket, &QUdpSocket::readyRead, this, [this] {
            while (socket.hasPendingDatagrams())
                received += socket.receiveDatagram().data();
        });
    }
    QUdpSocket socket;
    QByteArray received;
};

// A file past both buffers of the HTTP reader on a kept-alive connection:
// its tail is sent too, and the stream ends once, after the last byte.
void tst_OrvMulticastStreamer::httpSourceFromLighttpdArrivesWhole()
{
    if (LighttpdServer::program().isEmpty())
        QSKIP("lighttpd is missing (scripts/deps.sh)");
    // 3.3 MB at 16 Mbit/s: a PCR every 50 packets, 4.7 ms apart.
    QList<qint64> bases;
    for (int k = 0; k < 350; ++k)
        bases.append(90000 + 423 * k);
    const QByteArray ts = pcrStream(bases);
    QVERIFY(ts.size() > 3 * OrvHttpIODevice::BufferLimit);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        QFile file(dir.filePath(QStringLiteral("media.ts")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(ts), qint64(ts.size()));
    }
    LighttpdServer server;
    QVERIFY(server.start(dir.path()));

    Collector collector;
    OrvLogCapture log(OrvLog::Warning);
    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1:%1/media.ts").arg(server.port())), 0);
    {
        OrvMulticastStreamer_v2 streamer(&device, 0, QHostAddress::LocalHost, collector.socket.localPort(),
                                         OrvMulticastStreamer_v2::AsIs);
        QSignalSpy eof(&streamer, &OrvMulticastStreamer_v2::eof);
        QTRY_COMPARE_WITH_TIMEOUT(eof.size(), 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(collector.received.size(), ts.size(), 30000);
        QVERIFY(collector.received == ts);
        QCOMPARE(eof.size(), 1);
    }
    QVERIFY(!log.contains(QStringLiteral("Stream failed")));
}

// The HTTP source breaks off, refuses, cannot be reached, stays silent or
// answers with what is not the stream: what came is sent, and then the
// streamer stops with failed() and without announcing an end of stream.
void tst_OrvMulticastStreamer::httpSourceFailureIsNoEnd_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("sendsStream");
    QTest::newRow("closed") << "close" << true;
    QTest::newRow("reset") << "reset" << true;
    QTest::newRow("refused port") << "refuse" << false;
    QTest::newRow("never answers") << "silent" << false;
    QTest::newRow("404") << "404" << false;
    QTest::newRow("redirect") << "302" << false;
    QTest::newRow("bad chunked body") << "chunk" << false;
}

void tst_OrvMulticastStreamer::httpSourceFailureIsNoEnd()
{
    QFETCH(QString, how);
    QFETCH(bool, sendsStream);
    if (!HttpStepServer::available())
        QSKIP("/usr/bin/python3 is missing");
    HttpStepServer server;
    QVERIFY(server.start());
    const QByteArray ts = pcrStream(steadyBases(6)); // 251 packets
    Collector collector;
    OrvLogCapture log(OrvLog::Warning);
    quint16 port = server.port();
    if (how == QLatin1String("refuse")) {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1:%1/media.ts").arg(port)), 0);
    device.setAnswerTimeout(300);
    if (how != QLatin1String("refuse"))
        server.accept();
    OrvMulticastStreamer_v2 streamer(&device, 0, QHostAddress::LocalHost, collector.socket.localPort(),
                                     OrvMulticastStreamer_v2::AsIs);
    QSignalSpy eof(&streamer, &OrvMulticastStreamer_v2::eof);
    QSignalSpy failed(&streamer, &OrvMulticastStreamer_v2::failed);
    if (how != QLatin1String("refuse"))
        QVERIFY(!server.request().isEmpty());
    if (sendsStream)
        QVERIFY(server.send("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(10 * ts.size()) + "\r\n\r\n" + ts));
    else if (how == QLatin1String("404"))
        QVERIFY(server.send("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found"));
    else if (how == QLatin1String("302"))
        QVERIFY(server.send("HTTP/1.1 302 Found\r\nLocation: /b.ts\r\nContent-Length: 0\r\n\r\n"));
    else if (how == QLatin1String("chunk"))
        QVERIFY(server.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFF\r\n"));
    if (how == QLatin1String("reset"))
        QVERIFY(server.reset());
    else if (how == QLatin1String("close"))
        QVERIFY(server.close());
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY(log.contains(QStringLiteral("Stream failed")));
    // After an orderly close all that came is sent; a reset may lose some.
    if (how == QLatin1String("close"))
        QTRY_COMPARE_WITH_TIMEOUT(collector.received.size(), ts.size(), 30000);
    QVERIFY(ts.startsWith(collector.received));
    QCOMPARE(eof.size(), 0);
    QVERIFY(!log.contains(QStringLiteral("End of stream reached")));
    if (how != QLatin1String("refuse") && how != QLatin1String("reset") && how != QLatin1String("close"))
        QVERIFY(server.close());
}

QTEST_GUILESS_MAIN(tst_OrvMulticastStreamer)
#include "tst_orvmulticaststreamer.moc"
