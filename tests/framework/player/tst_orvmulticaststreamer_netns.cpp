// The streaming chain inside a network namespace of its own: multicast on
// the loopback interface, an HTTP peer on port 80, a peer that never answers.
#include "network/orvhttpiodevice.h"
#include "player/orvmulticaststreamer_v2.h"

#include "../../fixtures/network/httpstepserver.h"
#include "netnamespace.h"
#include "orvlogcapture.h"

#include <QTest>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QNetworkInterface>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QSignalSpy>

class tst_OrvMulticastStreamerNetns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void multicastArrivesPacedAndStaysOnTheBox();
    void httpOnPort80();
    void connectTimesOut();

private:
    QString m_ip;
};

void tst_OrvMulticastStreamerNetns::initTestCase()
{
    if (!NetNamespace::isolationProblem().isEmpty())
        QSKIP(qPrintable(NetNamespace::isolationProblem()));
    m_ip = NetNamespace::findProgram(QStringLiteral("ip"));
    if (m_ip.isEmpty())
        QSKIP("iproute2 is missing");
    QVERIFY(NetNamespace::ip(m_ip, {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up")}));
    QVERIFY(NetNamespace::ip(m_ip, {QStringLiteral("route"), QStringLiteral("add"), QStringLiteral("224.0.0.0/4"),
                                    QStringLiteral("dev"), QStringLiteral("lo")}));
}

void tst_OrvMulticastStreamerNetns::multicastArrivesPacedAndStaysOnTheBox()
{
    const QString ffmpeg = NetNamespace::findProgram(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is missing (scripts/deps.sh)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("in.ts"));
    QProcess make;
    make.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                        QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25"), QStringLiteral("-t"),
                        QStringLiteral("3"), QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-b:v"),
                        QStringLiteral("1M"), QStringLiteral("-muxrate"), QStringLiteral("2M"), QStringLiteral("-f"),
                        QStringLiteral("mpegts"), QStringLiteral("-y"), path});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ts = file.readAll();
    file.close();

    const QHostAddress group(QStringLiteral("239.1.2.3"));
    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress::AnyIPv4, 5500, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    QVERIFY(receiver.joinMulticastGroup(group, QNetworkInterface::interfaceFromName(QStringLiteral("lo"))));
    QElapsedTimer clock;
    clock.start();
    QList<QNetworkDatagram> datagrams;
    QList<qint64> arrivals;
    connect(&receiver, &QUdpSocket::readyRead, this, [&] {
        while (receiver.hasPendingDatagrams()) {
            datagrams.append(receiver.receiveDatagram());
            arrivals.append(clock.nsecsElapsed());
        }
    });

    OrvMulticastStreamer_v2 streamer(&file, 0, QUrl(QStringLiteral("udp://239.1.2.3")), OrvMulticastStreamer_v2::AsIs);
    QSignalSpy eof(&streamer, &OrvMulticastStreamer_v2::eof);
    QTRY_COMPARE_WITH_TIMEOUT(eof.size(), 1, 60000);
    qint64 total = 0;
    QTRY_COMPARE_WITH_TIMEOUT(([&] {
                                  total = 0;
                                  for (const QNetworkDatagram &d : datagrams)
                                      total += d.data().size();
                                  return total;
                              }()),
                              qint64(ts.size()), 30000);

    QByteArray joined;
    for (int i = 0; i < datagrams.size(); ++i) {
        const QNetworkDatagram &d = datagrams.at(i);
        joined += d.data();
        if (i + 1 < datagrams.size())
            QCOMPARE(d.data().size(), 8084);
        QCOMPARE(d.hopLimit(), 0);
    }
    QVERIFY(joined == ts);
    // The rate is the slope of bytes received over time (least squares), so
    // one late wake-up of this thread does not move it.
    double sumT = 0, sumB = 0, sumTT = 0, sumTB = 0;
    double bytes = 0;
    const int n = int(datagrams.size()) - 1; // the last one is short
    for (int i = 0; i < n; ++i) {
        const double t = double(arrivals.at(i) - arrivals.first()) / 1e9;
        sumT += t;
        sumB += bytes;
        sumTT += t * t;
        sumTB += t * bytes;
        bytes += datagrams.at(i).data().size();
    }
    const double rate = 8 * (n * sumTB - sumT * sumB) / (n * sumTT - sumT * sumT);
    qInfo() << "arrival rate" << rate << "bit/s";
    QVERIFY2(qAbs(rate - 2e6) < 0.05 * 2e6, qPrintable(QStringLiteral("%1 bit/s").arg(rate)));
}

void tst_OrvMulticastStreamerNetns::httpOnPort80()
{
    if (!HttpStepServer::available())
        QSKIP("/usr/bin/python3 is missing");
    HttpStepServer server;
    QVERIFY(server.start(80));
    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1/media/f.ts")), 0);
    server.accept();
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(server.request().contains("\r\nHost: 127.0.0.1:80\r\n"));
    QVERIFY(server.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
    QByteArray got;
    QTRY_VERIFY_WITH_TIMEOUT((got += device.read(16), got == "ok"), 30000);
}

void tst_OrvMulticastStreamerNetns::connectTimesOut()
{
    // The far end of a veth pair has no address: it drops what it gets, and
    // a fixed neighbour entry keeps the kernel from giving up on ARP.
    QVERIFY(NetNamespace::vethPair(m_ip, QStringLiteral("va"), QStringLiteral("vb")));
    QVERIFY(NetNamespace::ip(m_ip, {QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.9.0.1/24"),
                                    QStringLiteral("dev"), QStringLiteral("va")}));
    QVERIFY(NetNamespace::ip(m_ip, {QStringLiteral("neigh"), QStringLiteral("add"), QStringLiteral("10.9.0.2"),
                                    QStringLiteral("lladdr"), QStringLiteral("02:00:00:00:09:02"), QStringLiteral("dev"),
                                    QStringLiteral("va")}));
    OrvLogCapture log(OrvLog::Warning);
    OrvHttpIODevice device(QUrl(QStringLiteral("http://10.9.0.2/f.ts")), 0);
    device.setConnectTimeout(200);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Failed to connect with server")), 30000);
    // An unreachable source is a failed one, not one still to come.
    char c;
    QCOMPARE(device.read(&c, 1), qint64(-1));
    QCOMPARE(device.error(), QAbstractSocket::SocketTimeoutError);
    QVERIFY(!device.atEnd());
}

int main(int argc, char **argv)
{
    NetNamespace::isolate(false);
    QCoreApplication app(argc, argv);
    tst_OrvMulticastStreamerNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvmulticaststreamer_netns.moc"
