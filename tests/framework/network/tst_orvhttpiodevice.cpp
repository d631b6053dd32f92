#include "network/orvhttpiodevice.h"

#include "../../fixtures/network/httpstepserver.h"
#include "../../fixtures/network/lighttpdserver.h"
#include "orvlogcapture.h"

#include <QTest>

#include <QtCore/QCryptographicHash>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <memory>

namespace {

// Reads until the device answers -1, letting queued slots run meanwhile.
bool drain(OrvHttpIODevice &device, QByteArray *out)
{
    bool ended = false;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     char chunk[65536];
                                     for (;;) {
                                         const qint64 n = device.read(chunk, sizeof chunk);
                                         if (n < 0)
                                             return true;
                                         if (n == 0)
                                             return false;
                                         out->append(chunk, n);
                                     }
                                 }()),
                                 30000);
        ended = true;
    }();
    return ended;
}

QByteArray expectedRequest(const QByteArray &path, qint64 offset, quint16 port)
{
    QByteArray request = "GET " + path + " HTTP/1.1\r\nUser-Agent: Mozilla/5.0\r\nConnection: Keep-Alive\r\n";
    if (offset)
        request += "Range: bytes=" + QByteArray::number(offset) + "-\r\n";
    return request + "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n";
}

} // namespace

class tst_OrvHttpIODevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void requestLines_data();
    void requestLines();
    void refusesControlCharacters_data();
    void refusesControlCharacters();
    void answers_data();
    void answers();
    void lengthlessBodyEndsWithTheConnection();
    void keptAliveTailArrives();
    void cutBodyIsAnError_data();
    void cutBodyIsAnError();
    void reopensAfterClose();
    void destroyedWhileReceiving();
    void unreachableSourceFails_data();
    void unreachableSourceFails();
    void otherSchemesNeverConnect();
    void lighttpdRanges_data();
    void lighttpdRanges();

private:
    std::unique_ptr<HttpStepServer> m_server;
};

void tst_OrvHttpIODevice::init()
{
    if (!HttpStepServer::available())
        QSKIP("/usr/bin/python3 is missing");
    m_server.reset(new HttpStepServer);
    QVERIFY(m_server->start());
}

void tst_OrvHttpIODevice::requestLines_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("requestPath");

    QTest::newRow("offset 0") << QStringLiteral("/media/a.mp3") << qint64(0) << QByteArray("/media/a.mp3");
    QTest::newRow("offset 1000") << QStringLiteral("/media/a.mp3") << qint64(1000) << QByteArray("/media/a.mp3");
    QTest::newRow("query and fragment dropped") << QStringLiteral("/a.ts?token=1&b=2#part") << qint64(0) << QByteArray("/a.ts");
    QTest::newRow("escapes kept") << QStringLiteral("/my%20film%25.ts") << qint64(5) << QByteArray("/my%20film%25.ts");
    QTest::newRow("no path") << QString() << qint64(0) << QByteArray("/");
}

void tst_OrvHttpIODevice::requestLines()
{
    QFETCH(QString, path);
    QFETCH(qint64, offset);
    QFETCH(QByteArray, requestPath);

    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->port()).arg(path)), offset);
    m_server->accept();
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(m_server->request(), expectedRequest(requestPath, offset, m_server->port()));
}

void tst_OrvHttpIODevice::refusesControlCharacters_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("escaped CR LF") << QUrl(QStringLiteral("http://127.0.0.1:1/a%0D%0AX-Injected:%201"));
    QTest::newRow("escaped NUL") << QUrl(QStringLiteral("http://127.0.0.1:1/a%00b"));
    QTest::newRow("escaped DEL") << QUrl(QStringLiteral("http://127.0.0.1:1/%7F"));
}

void tst_OrvHttpIODevice::refusesControlCharacters()
{
    QFETCH(QUrl, url);
    OrvLogCapture log(OrvLog::Warning);
    OrvHttpIODevice device(url, 0);
    QVERIFY(!device.open(QIODevice::ReadOnly));
    QVERIFY(!device.isOpen());
    QVERIFY(log.contains(QStringLiteral("control characters")));
}

void tst_OrvHttpIODevice::answers_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QList<QByteArray>>("segments");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("warning");

    QTest::newRow("header split before its end")
        << qint64(0) << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", "\r\nhello"} << QByteArray("hello")
        << QString();
    QTest::newRow("header split inside CR LF")
        << qint64(0) << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r", "\nhello"} << QByteArray("hello")
        << QString();
    QTest::newRow("length 0") << qint64(0) << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"} << QByteArray()
                              << QString();
    QTest::newRow("bytes past the length") << qint64(0) << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef"}
                                           << QByteArray("abc") << QString();
    QTest::newRow("chunked with extensions and trailers")
        << qint64(0)
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n5;a=b\r\nhel",
                             "lo\r\n6\r\n world\r\n0\r\nX-Trailer: 1\r\n", "\r\n"}
        << QByteArray("hello world") << QString();
    QTest::newRow("range answered") << qint64(1000)
                                    << QList<QByteArray>{"HTTP/1.1 206 Partial Content\r\nContent-Length: 5\r\n"
                                                         "Content-Range: bytes 1000-1004/1005\r\n\r\nhello"}
                                    << QByteArray("hello") << QString();
    QTest::newRow("404") << qint64(0) << QList<QByteArray>{"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found"}
                         << QByteArray() << QStringLiteral("does not start at the asked offset");
    QTest::newRow("302") << qint64(0) << QList<QByteArray>{"HTTP/1.1 302 Found\r\nLocation: /b\r\nContent-Length: 2\r\n\r\nno"}
                         << QByteArray() << QStringLiteral("does not start at the asked offset");
    QTest::newRow("200 ignoring the range") << qint64(1000)
                                            << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole"}
                                            << QByteArray() << QStringLiteral("does not start at the asked offset");
    QTest::newRow("206 from elsewhere") << qint64(1000)
                                        << QList<QByteArray>{"HTTP/1.1 206 Partial Content\r\nContent-Length: 5\r\n"
                                                             "Content-Range: bytes 0-4/1005\r\n\r\nhello"}
                                        << QByteArray() << QStringLiteral("does not start at the asked offset");
    QTest::newRow("bad length") << qint64(0) << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello"}
                                << QByteArray() << QStringLiteral("malformed Content-Length");
    QTest::newRow("bad chunk") << qint64(0)
                               << QList<QByteArray>{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                    "2\r\nab\r\nFFFFFFFFF\r\n"}
                               << QByteArray("ab") << QStringLiteral("malformed chunked body");
}

void tst_OrvHttpIODevice::answers()
{
    QFETCH(qint64, offset);
    QFETCH(QList<QByteArray>, segments);
    QFETCH(QByteArray, body);
    QFETCH(QString, warning);

    OrvLogCapture log(OrvLog::Warning);
    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1:%1/f.ts").arg(m_server->port())), offset);
    m_server->accept();
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(!m_server->request().isEmpty());
    for (const QByteArray &segment : segments)
        QVERIFY(m_server->send(segment));
    // The connection stays open: the answer's own framing ends the body.
    QByteArray got;
    QVERIFY(drain(device, &got));
    QCOMPARE(got, body);
    QCOMPARE(device.bytePos(), offset + body.size());
    // A refused answer is a failed source, not the end of the resource.
    QCOMPARE(device.atEnd(), warning.isEmpty());
    QCOMPARE(device.error(), warning.isEmpty() ? QAbstractSocket::UnknownSocketError : QAbstractSocket::NetworkError);
    if (!warning.isEmpty()) {
        QVERIFY2(log.contains(warning), qPrintable(log.levelLines().join(QLatin1Char('\n'))));
        QVERIFY(!device.errorString().isEmpty());
    }
}

void tst_OrvHttpIODevice::lengthlessBodyEndsWithTheConnection()
{
    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1:%1/f.ts").arg(m_server->port())), 0);
    m_server->accept();
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(!m_server->request().isEmpty());
    QVERIFY(m_server->send("HTTP/1.1 200 OK\r\n\r\nhello "));
    QByteArray got;
    QTRY_VERIFY_WITH_TIMEOUT((got += device.read(64), got.size() == 6), 30000);
    QCOMPARE(got, QByteArray("hello "));
    QVERIFY(!device.atEnd());
    QVERIFY(m_server->send("world"));
    QVERIFY(m_server->close());
    QByteArray rest;
    QVERIFY(drain(device, &rest));
    QCOMPARE(rest, QByteArray("world"));
    QVERIFY(device.atEnd());
    QCOMPARE(device.bytePos(), qint64(11));
}

// The server keeps the connection open after the body: everything past
// the buffer still comes, and the body ends at its length.
void tst_OrvHttpIODevice::keptAliveTailArrives()
{
    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1:%1/f.ts").arg(m_server->port())), 0);
    m_server->accept();
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(!m_server->request().isEmpty());
    QByteArray body(OrvHttpIODevice::BufferLimit + 5000, Qt::Uninitialized);
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i * 7 + i / 251);
    QVERIFY(m_server->send("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body));
    // Nothing is read until the buffer is full, so the tail waits behind it.
    QTRY_VERIFY_WITH_TIMEOUT(device.bufferFull(), 30000);
    QByteArray got;
    QVERIFY(drain(device, &got));
    QVERIFY(got == body);
    QVERIFY(device.atEnd());
    QCOMPARE(device.error(), QAbstractSocket::UnknownSocketError);
}

// A body that ends before its length or its last chunk, or a connection
// reset, is no end of the resource.
void tst_OrvHttpIODevice::cutBodyIsAnError_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("error");

    const QByteArray length = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
    QTest::newRow("closed before the length")
        << length + "0123456789" << QByteArray("0123456789") << false << int(QAbstractSocket::RemoteHostClosedError);
    QTest::newRow("reset before the length")
        << length + "0123456789" << QByteArray("0123456789") << true << int(QAbstractSocket::NetworkError);
    QTest::newRow("closed before the last chunk")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n") << QByteArray("hello") << false
        << int(QAbstractSocket::RemoteHostClosedError);
    QTest::newRow("closed before the header")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Len") << QByteArray() << false << int(QAbstractSocket::RemoteHostClosedError);
    QTest::newRow("reset without a length") << QByteArray("HTTP/1.1 200 OK\r\n\r\nabc") << QByteArray("abc") << true
                                            << int(QAbstractSocket::NetworkError);
}

void tst_OrvHttpIODevice::cutBodyIsAnError()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, body);
    QFETCH(bool, reset);
    QFETCH(int, error);

    OrvLogCapture log(OrvLog::Warning);
    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1:%1/f.ts").arg(m_server->port())), 0);
    m_server->accept();
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(!m_server->request().isEmpty());
    QVERIFY(m_server->send(answer));
    QVERIFY(reset ? m_server->reset() : m_server->close());
    QByteArray got;
    QVERIFY(drain(device, &got));
    // A reset may take with it what the kernel held.
    if (reset)
        QVERIFY(body.startsWith(got));
    else
        QCOMPARE(got, body);
    QCOMPARE(int(device.error()), error);
    QVERIFY(!device.atEnd());
    QVERIFY(device.errorString().contains(QStringLiteral("before the")));
    char c;
    QCOMPARE(device.read(&c, 1), qint64(-1));
}

void tst_OrvHttpIODevice::reopensAfterClose()
{
    OrvHttpIODevice device(QUrl(QStringLiteral("http://127.0.0.1:%1/f.ts").arg(m_server->port())), 0);
    for (int round = 0; round < 2; ++round) {
        m_server->accept();
        QVERIFY(device.open(QIODevice::ReadOnly));
        QVERIFY(!m_server->request().isEmpty());
        QVERIFY(m_server->send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"));
        QByteArray got;
        QVERIFY(drain(device, &got));
        QCOMPARE(got, QByteArray("abc"));
        device.close();
        QVERIFY(m_server->close());
    }
}

void tst_OrvHttpIODevice::destroyedWhileReceiving()
{
    auto device = std::make_unique<OrvHttpIODevice>(QUrl(QStringLiteral("http://127.0.0.1:%1/f.ts").arg(m_server->port())), 0);
    m_server->accept();
    QVERIFY(device->open(QIODevice::ReadOnly));
    QVERIFY(!m_server->request().isEmpty());
    QVERIFY(m_server->send("HTTP/1.1 200 OK\r\n\r\npartial"));
    QTRY_VERIFY_WITH_TIMEOUT(device->bytesAvailable() > 0 || device->read(1).size() == 1, 30000);
    device.reset(); // joins the socket thread; nothing may call into a dead device
    QVERIFY(m_server->close());
}

// A source that refuses, is no address, or stops answering ends the device
// with an error and a failed read within the time-outs.
void tst_OrvHttpIODevice::unreachableSourceFails_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("error");
    QTest::newRow("refused port") << "refuse" << QByteArray() << int(QAbstractSocket::ConnectionRefusedError);
    QTest::newRow("host is no address") << "name" << QByteArray() << int(QAbstractSocket::HostNotFoundError);
    QTest::newRow("never answers") << "accept" << QByteArray() << int(QAbstractSocket::SocketTimeoutError);
    QTest::newRow("stalls inside the header")
        << "accept" << QByteArray("HTTP/1.1 200 OK\r\n") << int(QAbstractSocket::SocketTimeoutError);
    QTest::newRow("stalls inside the body") << "accept" << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc")
                                            << int(QAbstractSocket::SocketTimeoutError);
}

void tst_OrvHttpIODevice::unreachableSourceFails()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, sent);
    QFETCH(int, error);
    quint16 port = m_server->port();
    if (how == QLatin1String("refuse")) {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    const QString host = how == QLatin1String("name") ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1");
    OrvHttpIODevice device(QUrl(QStringLiteral("http://%1:%2/f.ts").arg(host).arg(port)), 0);
    device.setAnswerTimeout(300);
    if (how == QLatin1String("accept"))
        m_server->accept();
    QVERIFY(device.open(QIODevice::ReadOnly));
    if (how == QLatin1String("accept")) {
        QVERIFY(!m_server->request().isEmpty());
        QVERIFY(m_server->send(sent));
    }
    QByteArray got;
    QVERIFY(drain(device, &got));
    QCOMPARE(int(device.error()), error);
    QVERIFY(!device.errorString().isEmpty());
    QVERIFY(!device.atEnd());
    QVERIFY(sent.endsWith(got));
    if (how == QLatin1String("accept"))
        QVERIFY(m_server->close());
}

void tst_OrvHttpIODevice::otherSchemesNeverConnect()
{
    OrvLogCapture log(OrvLog::Warning);
    OrvHttpIODevice device(QUrl(QStringLiteral("ftp://127.0.0.1:%1/f.ts").arg(m_server->port())), 0);
    QVERIFY(log.contains(QStringLiteral("only \"http\" scheme is supported")));
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCoreApplication::processEvents();
    char c;
    QCOMPARE(device.read(&c, 1), qint64(0));
    QVERIFY(!device.atEnd());
    QVERIFY(!device.open(QIODevice::ReadWrite));
}

void tst_OrvHttpIODevice::lighttpdRanges_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("offset");
    const qint64 buffer = OrvHttpIODevice::BufferLimit;
    QTest::newRow("0") << qint64(1500000) << qint64(0);
    QTest::newRow("1000") << qint64(1500000) << qint64(1000);
    QTest::newRow("last byte") << qint64(1500000) << qint64(1500000 - 1);
    QTest::newRow("beyond the end") << qint64(1500000) << qint64(1500000 + 10);
    // The connection stays open after the body: around the buffer's size
    // and well beyond it, every byte comes and the body ends at its length.
    QTest::newRow("buffer - 1") << buffer - 1 << qint64(0);
    QTest::newRow("buffer") << buffer << qint64(0);
    QTest::newRow("buffer + 1") << buffer + 1 << qint64(0);
    QTest::newRow("two buffers + 1") << 2 * buffer + 1 << qint64(0);
    QTest::newRow("8.4 MB from 3000") << qint64(8400000) << qint64(3000);
}

void tst_OrvHttpIODevice::lighttpdRanges()
{
    QFETCH(qint64, size);
    QFETCH(qint64, offset);
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (LighttpdServer::program().isEmpty() || curl.isEmpty())
        QSKIP("lighttpd or curl is missing (scripts/deps.sh)");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray content(size, Qt::Uninitialized);
    QRandomGenerator generator(35);
    for (char &c : content)
        c = char(generator.generate());
    {
        QFile file(dir.filePath(QStringLiteral("media.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    LighttpdServer server;
    QVERIFY(server.start(dir.path()));
    const quint16 port = server.port();

    const QString url = QStringLiteral("http://127.0.0.1:%1/media.bin").arg(port);
    OrvHttpIODevice device(QUrl(url), offset);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QByteArray got;
    QVERIFY(drain(device, &got));
    QCOMPARE(got.size(), content.mid(offset).size());
    QVERIFY(got == content.mid(offset));
    QCOMPARE(device.bytePos(), offset + got.size());
    QCOMPARE(device.error(), QAbstractSocket::UnknownSocketError);

    if (offset < content.size()) {
        QProcess reference;
        reference.start(curl, {QStringLiteral("-s"), QStringLiteral("-r"), QStringLiteral("%1-").arg(offset), url});
        QVERIFY(reference.waitForFinished(60000));
        QVERIFY(reference.readAllStandardOutput() == got);
    }
}

QTEST_GUILESS_MAIN(tst_OrvHttpIODevice)
#include "tst_orvhttpiodevice.moc"
