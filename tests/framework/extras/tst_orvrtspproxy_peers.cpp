// The RTSP proxy between real programs: ffprobe as the client and a python
// RTSP server (tests/fixtures/rtspstub) streaming an ffmpeg-made transport
// stream. Through the proxy ffprobe must read what it reads directly, the
// server must only ever see its own address, and a redirecting server must
// stay invisible. Skipped when ffmpeg/ffprobe are absent.

#include "extras/orvrtspproxy.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>

#include <memory>

class tst_OrvRtspProxyPeers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_ffprobe;
    QString m_stream;
    std::vector<std::unique_ptr<QProcess>> m_stubs;

    // Starts a stub and returns its port (0 on failure).
    int startStub(const QStringList &extra, const QString &log)
    {
        auto stub = std::make_unique<QProcess>();
        stub->start(QStringLiteral("/usr/bin/python3"),
                    QStringList{QStringLiteral(ORV_TEST_FIXTURES "/rtspstub/rtspstub.py"), QStringLiteral("--file"), m_stream,
                                QStringLiteral("--log"), log}
                        + extra);
        if (!stub->waitForStarted(30000))
            return 0;
        if (!QTest::qWaitFor([&] { return stub->canReadLine(); }, 30000))
            return 0;
        const int port = stub->readLine().trimmed().toInt();
        m_stubs.push_back(std::move(stub));
        return port;
    }
    // ffprobe's view of a stream, run while the event loop (and the proxy) goes on.
    QByteArray probe(const QString &url)
    {
        QProcess ffprobe;
        ffprobe.start(m_ffprobe, {"-v", "error", "-rtsp_transport", "tcp", "-i", url, "-count_packets", "-show_entries",
                                  "stream=codec_name,width,height,nb_read_packets", "-of", "compact"});
        if (!QTest::qWaitFor([&] { return ffprobe.state() == QProcess::NotRunning; }, 90000))
            return QByteArray("timed out");
        return ffprobe.readAllStandardOutput() + ffprobe.readAllStandardError();
    }
    // Whether something listens on the loopback TCP port, from the kernel's table.
    static bool listening(int port)
    {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QByteArray local = QStringLiteral("0100007F:%1").arg(port, 4, 16, QLatin1Char('0')).toUpper().toLatin1();
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && fields.at(1) == local && fields.at(3) == "0A")
                return true;
        }
        return false;
    }
    static int freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }
    // Pushes the stream with ffmpeg to url while an ffmpeg server listens on
    // port; the video elementary stream the server received.
    QByteArray push(int port, const QString &url, const QString &out)
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QProcess server;
        server.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-y", "-rtsp_flags", "listen", "-i",
                              QStringLiteral("rtsp://127.0.0.1:%1/live").arg(port), "-c", "copy", "-f", "mpeg2video", out});
        if (!QTest::qWaitFor([&] { return listening(port); }, 30000))
            return QByteArray("server did not listen");
        QProcess pusher;
        pusher.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-i", m_stream, "-c", "copy", "-f", "rtsp", "-rtsp_transport",
                              "tcp", url});
        if (!QTest::qWaitFor([&] { return server.state() == QProcess::NotRunning; }, 90000))
            return QByteArray("push timed out: ") + pusher.readAllStandardError() + server.readAllStandardError();
        if (!QTest::qWaitFor([&] { return pusher.state() == QProcess::NotRunning; }, 30000))
            return QByteArray("pusher did not end: ") + pusher.readAllStandardError();
        QFile received(out);
        if (!received.open(QIODevice::ReadOnly))
            return QByteArray("nothing received: ") + pusher.readAllStandardError() + server.readAllStandardError();
        return received.readAll();
    }
    static QStringList requestLines(const QString &log)
    {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        m_ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (ffmpeg.isEmpty() || m_ffprobe.isEmpty())
            QSKIP("ffmpeg/ffprobe are not installed");
        m_stream = m_dir.filePath(QStringLiteral("stream.ts"));
        QProcess make;
        make.start(ffmpeg, {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-t", "3",
                            "-c:v", "mpeg2video", "-f", "mpegts", m_stream});
        QVERIFY(make.waitForFinished(60000));
        QCOMPARE(make.exitCode(), 0);
    }

    void cleanupTestCase()
    {
        for (auto &stub : m_stubs) {
            stub->kill();
            stub->waitForFinished(10000);
        }
    }

    void probeThroughTheProxyMatchesDirect()
    {
        const QString log = m_dir.filePath(QStringLiteral("direct.log"));
        const int port = startStub({QStringLiteral("--server"), QStringLiteral("Orbit2x")}, log);
        QVERIFY(port > 0);
        const QString server = QStringLiteral("rtsp://127.0.0.1:%1/stream").arg(port);
        const QByteArray direct = probe(server);
        QVERIFY2(direct.contains("nb_read_packets="), direct.constData());

        OrvRtspProxy proxy(0);
        const QString proxied = proxy.init(QStringLiteral("src;") + server).mid(4);
        QCOMPARE(QUrl(proxied).port(), int(proxy.port()));
        QFile::remove(log);
        QCOMPARE(probe(proxied), direct);
        const QStringList lines = requestLines(log);
        QVERIFY(lines.size() >= 4);
        for (const QString &line : lines)
            QVERIFY2(line.contains(QStringLiteral("127.0.0.1:%1/").arg(port)), qPrintable(line));
    }

    void pushThroughTheProxyMatchesDirect()
    {
        const int direct = freePort();
        const QByteArray expected =
            push(direct, QStringLiteral("rtsp://127.0.0.1:%1/live").arg(direct), m_dir.filePath(QStringLiteral("a.m2v")));
        QVERIFY2(expected.size() > 10000, expected.left(200).constData());

        const int behind = freePort();
        OrvRtspProxy proxy(0);
        const QString proxied = proxy.init(QStringLiteral("src;rtsp://127.0.0.1:%1/live").arg(behind)).mid(4);
        QCOMPARE(push(behind, proxied, m_dir.filePath(QStringLiteral("b.m2v"))), expected);
    }

    void redirectStaysInvisible()
    {
        const QString targetLog = m_dir.filePath(QStringLiteral("target.log"));
        const int target = startStub({}, targetLog);
        QVERIFY(target > 0);
        const QString moved = QStringLiteral("rtsp://127.0.0.1:%1/moved").arg(target);
        const int redirecting = startStub({QStringLiteral("--redirect"), moved}, m_dir.filePath(QStringLiteral("r.log")));
        QVERIFY(redirecting > 0);
        const QByteArray direct = probe(moved);
        QVERIFY2(direct.contains("nb_read_packets="), direct.constData());

        OrvRtspProxy proxy(0);
        const QString proxied = proxy.init(QStringLiteral("src;rtsp://127.0.0.1:%1/stream").arg(redirecting)).mid(4);
        QFile::remove(targetLog);
        QCOMPARE(probe(proxied), direct);
        const QStringList lines = requestLines(targetLog);
        QVERIFY(lines.size() >= 4);
        QVERIFY2(lines.first().startsWith(QStringLiteral("OPTIONS ") + moved), qPrintable(lines.first()));
    }
};

QTEST_GUILESS_MAIN(tst_OrvRtspProxyPeers)
#include "tst_orvrtspproxy_peers.moc"
