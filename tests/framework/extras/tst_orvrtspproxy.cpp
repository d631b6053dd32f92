// The local RTSP relay between loopback clients and loopback servers of the
// test: URL rewriting, server recognition, NPT offsets, redirects the client
// never sees, credentials kept out of the log, and a stalled client that
// holds back nobody else.

#include "extras/orvrtspproxy.h"
#include "extras/orvrtspproxy_p.h"
#include "extras/rtsprequestheader.h"

#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// A server that records what arrives and answers each read with the next
// prepared reply.
class StubServer : public QObject
{
public:
    StubServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    received += socket->readAll();
                    if (!replies.isEmpty())
                        socket->write(replies.takeFirst());
                });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const { return QStringLiteral("rtsp://127.0.0.1:%1/%2").arg(port()).arg(path); }

    QList<QByteArray> replies;
    QByteArray received;
    QList<QTcpSocket *> sockets;

private:
    QTcpServer m_server;
};

std::unique_ptr<QTcpSocket> connectClient(const OrvRtspProxy &proxy)
{
    auto client = std::make_unique<QTcpSocket>();
    client->connectToHost(QStringLiteral("127.0.0.1"), proxy.port());
    return client->waitForConnected(10000) ? std::move(client) : nullptr;
}

} // namespace

class tst_OrvRtspProxy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeUrl_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("proxy address") << QByteArray("PLAY rtsp://127.0.0.1:1200/s RTSP/1.0\r\n") << true
                                       << QByteArray("PLAY rtsp://srv:8554/path/s RTSP/1.0\r\n");
        QTest::newRow("other host, proxy port") << QByteArray("PLAY rtsp://name:1200/s RTSP/1.0\r\n") << true
                                                << QByteArray("PLAY rtsp://srv:8554/path/s RTSP/1.0\r\n");
        QTest::newRow("track below the stream") << QByteArray("SETUP rtsp://127.0.0.1:1200/s/track1 RTSP/1.0\r\n") << true
                                                << QByteArray("SETUP rtsp://srv:8554/path/s/track1 RTSP/1.0\r\n");
        QTest::newRow("other stream") << QByteArray("PLAY rtsp://127.0.0.1:1200/other RTSP/1.0\r\n") << true
                                      << QByteArray("PLAY rtsp://srv:8554/path/s RTSP/1.0\r\n");
        QTest::newRow("other host and port")
            << QByteArray("PLAY rtsp://name:99/s RTSP/1.0\r\n") << false << QByteArray("PLAY rtsp://name:99/s RTSP/1.0\r\n");
        QTest::newRow("url at the start") << QByteArray("rtsp://127.0.0.1:1200/s RTSP/1.0\r\n") << false
                                          << QByteArray("rtsp://127.0.0.1:1200/s RTSP/1.0\r\n");
        QTest::newRow("no blank before the line break") << QByteArray("PLAY rtsp://127.0.0.1:1200/s\r\nX: y z\r\n") << false
                                                        << QByteArray("PLAY rtsp://127.0.0.1:1200/s\r\nX: y z\r\n");
        QTest::newRow("no line break") << QByteArray("PLAY rtsp://127.0.0.1:1200/s RTSP/1.0") << false
                                       << QByteArray("PLAY rtsp://127.0.0.1:1200/s RTSP/1.0");
    }
    void changeUrl()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, changed);
        QFETCH(QByteArray, expected);
        OrvRtspProxy proxy(0);
        QUrl from(QStringLiteral("rtsp://127.0.0.1:1200/s"));
        QUrl to(QStringLiteral("rtsp://srv:8554/path/s"));
        QCOMPARE(proxy.changeUrl(&message, &from, &to), changed);
        QCOMPARE(message, expected);
    }

    void initRewritesThePlayString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("play string") << "x;rtsp://srv:8554/a/b;y"
                                     << "x;rtsp://127.0.0.1:%1/a/b;y";
        QTest::newRow("to the end") << "url=rtsp://srv/a"
                                    << "url=rtsp://127.0.0.1:%1/a";
        QTest::newRow("starts with the url") << "rtsp://srv/a"
                                             << "rtsp://srv/a";
        QTest::newRow("no url") << "http://srv/a"
                                << "http://srv/a";
    }
    void initRewritesThePlayString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        OrvRtspProxy proxy(0);
        QVERIFY(proxy.port() != 0);
        QCOMPARE(proxy.init(text), expected.replace(QStringLiteral("%1"), QString::number(proxy.port())));
    }

    void nptRange()
    {
        OrvRtspProxy proxy(0);
        rtspConnection connection;
        QByteArray sdp("v=0\r\na=range:npt=0-3600\r\n");
        proxy.getNptRangeVals(&sdp, &connection);
        QCOMPARE(connection.nptOffset, 0L); // only for the one server type
        connection.serverType = rtspConnection::Orbit2xServer;
        proxy.getNptRangeVals(&sdp, &connection);
        QCOMPARE(connection.nptOffset, 3600L);
        QByteArray odd("a=range:npt=now-\r\n");
        proxy.getNptRangeVals(&odd, &connection);
        QCOMPARE(connection.nptOffset, 0L);

        connection.nptOffset = 3600;
        RtspRequestHeader play(QStringLiteral("PLAY"), QStringLiteral("rtsp://x/y"));
        QVERIFY(!proxy.adjustNptRangeVals(&play, &connection));
        play.addValue(QStringLiteral("Range"), QStringLiteral("npt=12.5-"));
        QVERIFY(proxy.adjustNptRangeVals(&play, &connection));
        QCOMPARE(play.value(QStringLiteral("range")), QStringLiteral("npt=3612-"));
    }

    void credentialsMasked()
    {
        const QByteArray masked = OrvRtspProxy::maskedForLog(
            "DESCRIBE rtsp://h/s RTSP/1.0\r\nAuthorization: Basic c2VjcmV0\r\nproxy-authorization:Digest x\r\nCSeq: 1\r\n");
        QVERIFY(!masked.contains("c2VjcmV0"));
        QVERIFY(!masked.contains("Digest"));
        QVERIFY(masked.contains("Authorization: <hidden>\r\n"));
        QVERIFY(masked.contains("CSeq: 1"));
    }

    void relaysAndRecognisesTheServer_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("type");
        QTest::addColumn<long>("offset");
        QTest::newRow("Orbit2x") << "Orbit2x" << 1 << 3600L;
        QTest::newRow("Kasenna and more") << "Kasenna MediaBase 7" << 2 << 0L;
        QTest::newRow("lower case") << "orbit2x" << 0 << 0L;
    }
    void relaysAndRecognisesTheServer()
    {
        QFETCH(QString, product);
        QFETCH(int, type);
        QFETCH(long, offset);
        StubServer server;
        const QByteArray reply = "RTSP/1.0 200 OK\r\nCSeq: 1\r\nServer: " + product.toLatin1()
                                 + "\r\nContent-Length: 24\r\n\r\nv=0\r\na=range:npt=0-3600\r\n";
        server.replies << reply;
        OrvRtspProxy proxy(0);
        const QString play = proxy.init(QStringLiteral("src=") + server.url(QStringLiteral("stream")));
        const QString proxied = play.mid(4);
        QCOMPARE(QUrl(proxied).port(), int(proxy.port()));
        auto client = connectClient(proxy);
        QVERIFY(client);
        client->write("DESCRIBE " + proxied.toLatin1() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
        QTRY_COMPARE(client->bytesAvailable(), qint64(reply.size()));
        QCOMPARE(client->readAll(), reply);
        QCOMPARE(server.received, "DESCRIBE " + server.url(QStringLiteral("stream")).toLatin1() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
        QCOMPARE(proxy.connections().size(), 1);
        QCOMPARE(proxy.connections().first()->serverType, type);
        QCOMPARE(proxy.connections().first()->nptOffset, offset);

        // Both sides gone: the connection leaves the list.
        client->disconnectFromHost();
        for (QTcpSocket *socket : qAsConst(server.sockets))
            socket->disconnectFromHost();
        QTRY_COMPARE(proxy.connections().size(), 0);
    }

    void redirectIsFollowedUnseen()
    {
        StubServer first;
        StubServer second;
        first.replies << "RTSP/1.0 300 Multiple Choices\r\nCSeq: 1\r\nLocation: " + second.url(QStringLiteral("moved")).toLatin1()
                             + "\r\n\r\n";
        const QByteArray ok = "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n";
        second.replies << ok;
        OrvRtspProxy proxy(0);
        const QString proxied = proxy.init(QStringLiteral("a;") + first.url(QStringLiteral("s"))).mid(2);
        auto client = connectClient(proxy);
        QVERIFY(client);
        client->write("DESCRIBE " + proxied.toLatin1() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
        QTRY_COMPARE(client->bytesAvailable(), qint64(ok.size()));
        QCOMPARE(client->readAll(), ok);
        QCOMPARE(second.received, "DESCRIBE " + second.url(QStringLiteral("moved")).toLatin1() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
        QCOMPARE(proxy.connections().size(), 1);
    }

    void redirectWithoutLocationIsSwallowed()
    {
        StubServer server;
        server.replies << "RTSP/1.0 300 Multiple Choices\r\nCSeq: 1\r\n\r\n"
                       << "RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n";
        OrvRtspProxy proxy(0);
        const QString proxied = proxy.init(QStringLiteral("a;") + server.url(QStringLiteral("s"))).mid(2);
        auto client = connectClient(proxy);
        QVERIFY(client);
        client->write("OPTIONS " + proxied.toLatin1() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
        QTRY_VERIFY(server.received.contains("CSeq: 1"));
        QTRY_VERIFY(server.replies.size() == 1);
        client->write("OPTIONS " + proxied.toLatin1() + " RTSP/1.0\r\nCSeq: 2\r\n\r\n");
        QTRY_VERIFY(client->bytesAvailable() > 0);
        QCOMPARE(client->readAll(), QByteArray("RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n"));
        QCOMPARE(server.sockets.size(), 1);
    }

    void stalledClientStallsNoOther()
    {
        StubServer server;
        OrvRtspProxy proxy(0);
        const QString proxied = proxy.init(QStringLiteral("a;") + server.url(QStringLiteral("s"))).mid(2);
        auto stalled = connectClient(proxy);
        QVERIFY(stalled);
        stalled->setReadBufferSize(1);
        QTRY_COMPARE(server.sockets.size(), 1);
        // The stalled client reads nothing while its server sends 32 MiB.
        const QByteArray chunk(1024 * 1024, 'T');
        for (int i = 0; i < 32; ++i)
            server.sockets.first()->write(chunk);

        auto other = connectClient(proxy);
        QVERIFY(other);
        QTRY_COMPARE(server.sockets.size(), 2);
        server.replies << "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n";
        other->write("OPTIONS " + proxied.toLatin1() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
        QTRY_VERIFY(other->bytesAvailable() > 0);
        QCOMPARE(other->readAll(), QByteArray("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n"));
        // What the proxy holds for the stalled client stays bounded.
        const rtspConnection *held = proxy.connections().first();
        QVERIFY(held->clientSocket->bytesToWrite() <= 3 * OrvRtspProxy::MaxUnsent);
    }
};

QTEST_GUILESS_MAIN(tst_OrvRtspProxy)
#include "tst_orvrtspproxy.moc"
