#include "core/orvhttp.h"

#include <QtCore/QBuffer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// Answers every request with a fixed response, or never when silent.
class Server : public QTcpServer
{
public:
    bool silent = false;
    QByteArray response = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Trb-Test: yes\r\nConnection: close\r\n\r\nhello";
    QList<QTcpSocket *> sockets;
    QList<QByteArray> requests;
    Server()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            sockets << socket;
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                requests << socket->readAll();
                if (!silent)
                    socket->write(response);
            });
        });
    }
};

class tst_OrvHttp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeoutInWholeSeconds()
    {
        OrvHttp http;
        QCOMPARE(http.timeoutSeconds(), INT_MAX);
        http.setTimeout(1500);
        QCOMPARE(http.timeoutSeconds(), 1);
        http.setTimeout(999);
        QCOMPARE(http.timeoutSeconds(), 0);
    }

    void getDelivers()
    {
        Server server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        OrvHttp http(QStringLiteral("127.0.0.1"), server.serverPort());
        QBuffer to;
        to.open(QIODevice::WriteOnly);
        QSignalSpy finished(&http, &OrvHttp::requestFinished);
        QSignalSpy aborted(&http, &OrvHttp::aborted);
        QSignalSpy readyRead(&http, &OrvHttp::readyRead);
        const int id = http.get(QStringLiteral("/index?x=1"), &to);
        QVERIFY(id > 0);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), id);
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QCOMPARE(to.data(), QByteArray("hello"));
        QCOMPARE(aborted.count(), 0);
        // The body went to the device: nothing to read here.
        QCOMPARE(readyRead.count(), 0);
        QCOMPARE(http.bytesAvailable(), 0);
    }

    // Without a destination device the body is kept for readAll().
    void bodyWithoutDestinationIsReadable()
    {
        Server server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        OrvHttp http(QStringLiteral("127.0.0.1"), server.serverPort());
        QByteArray body;
        int headers = 0;
        connect(&http, &OrvHttp::responseHeaderReceived, this, [&headers](const OrvHttpResponseHeader &) { ++headers; });
        connect(&http, &OrvHttp::readyRead, this, [&http, &body](const OrvHttpResponseHeader &resp) {
            QCOMPARE(resp.statusCode(), 200);
            body += http.readAll();
        });
        QSignalSpy done(&http, &OrvHttp::done);
        const int id = http.post(QStringLiteral("/p"), QByteArray("data"));
        QVERIFY(id > 0);
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QCOMPARE(body, QByteArray("hello"));
        QCOMPARE(headers, 1);
        QCOMPARE(http.lastResponse().statusCode(), 200);
        QCOMPARE(http.lastResponse().reasonPhrase(), QStringLiteral("OK"));
        QCOMPARE(http.lastResponse().value("x-trb-test"), QByteArray("yes"));
        QCOMPARE(http.error(), OrvHttp::NoError);
        QVERIFY(server.requests.value(0).startsWith("POST /p HTTP/1.1"));
        QVERIFY(server.requests.value(0).endsWith("data"));
    }

    void requestsRunInOrderAndEndWithDone()
    {
        Server server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        OrvHttp http(QStringLiteral("127.0.0.1"), server.serverPort());
        QSignalSpy started(&http, &OrvHttp::requestStarted);
        QSignalSpy finished(&http, &OrvHttp::requestFinished);
        QSignalSpy done(&http, &OrvHttp::done);
        const int first = http.get(QStringLiteral("/1"));
        const int second = http.get(QStringLiteral("/2"));
        QVERIFY(http.hasPendingRequests());
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(started.count(), 2);
        QCOMPARE(started.at(0).at(0).toInt(), first);
        QCOMPARE(started.at(1).at(0).toInt(), second);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1).at(0).toInt(), second);
        QVERIFY(!http.hasPendingRequests());
    }

    // A status the server gives is an answer, not a failure of the request.
    void errorStatusIsAResponse()
    {
        Server server;
        server.response = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone";
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        OrvHttp http(QStringLiteral("127.0.0.1"), server.serverPort());
        QSignalSpy finished(&http, &OrvHttp::requestFinished);
        http.get(QStringLiteral("/missing"));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QCOMPARE(http.lastResponse().statusCode(), 404);
        QCOMPARE(http.readAll(), QByteArray("gone"));
    }

    void refusedConnectionFailsTheQueue()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        OrvHttp http(QStringLiteral("127.0.0.1"), port);
        QSignalSpy finished(&http, &OrvHttp::requestFinished);
        QSignalSpy done(&http, &OrvHttp::done);
        const int id = http.get(QStringLiteral("/"));
        http.get(QStringLiteral("/never"));
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        // The request behind the failed one is dropped without a signal.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), id);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QCOMPARE(http.error(), OrvHttp::ConnectionRefused);
        QVERIFY(!http.hasPendingRequests());
    }

    void abortFinishesTheCurrentRequest()
    {
        Server server;
        server.silent = true;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        OrvHttp http(QStringLiteral("127.0.0.1"), server.serverPort());
        QSignalSpy started(&http, &OrvHttp::requestStarted);
        QSignalSpy finished(&http, &OrvHttp::requestFinished);
        QSignalSpy done(&http, &OrvHttp::done);
        const int id = http.get(QStringLiteral("/slow"));
        http.get(QStringLiteral("/queued"));
        QTRY_COMPARE(server.requests.size(), 1);
        QCOMPARE(started.count(), 1);
        http.abort();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), id);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(http.error(), OrvHttp::Aborted);
        QVERIFY(!http.errorString().isEmpty());
        QVERIFY(!http.hasPendingRequests());
        // Nothing more arrives, and a second abort does nothing.
        http.abort();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(started.count(), 1);
    }

    void silentServerIsAborted()
    {
        Server server;
        server.silent = true;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        OrvHttp http(QStringLiteral("127.0.0.1"), server.serverPort());
        http.setTimeout(999); // 0 s: aborted once a whole second has passed
        QSignalSpy aborted(&http, &OrvHttp::aborted);
        QSignalSpy finished(&http, &OrvHttp::requestFinished);
        http.post(QStringLiteral("/p"), QByteArray("data"));
        QTRY_COMPARE_WITH_TIMEOUT(aborted.count(), 1, 5000);
        QVERIFY(!http.hasPendingRequests());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
    }
};

QTEST_GUILESS_MAIN(tst_OrvHttp)
#include "tst_orvhttp.moc"
