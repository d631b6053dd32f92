#include "core/orvhttp.h"

#include <QtCore/QBuffer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// Answers every request with a fixed body, or never when silent.
class Server : public QTcpServer
{
public:
    bool silent = false;
    QList<QTcpSocket *> sockets;
    Server()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            sockets << socket;
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                if (!silent)
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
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
        const int id = http.get(QStringLiteral("/index?x=1"), &to);
        QVERIFY(id > 0);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), id);
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QCOMPARE(to.data(), QByteArray("hello"));
        QCOMPARE(aborted.count(), 0);
    }

    void silentServerIsAborted()
    {
        Server server;
        server.silent = true;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        OrvHttp http(QStringLiteral("127.0.0.1"), server.serverPort());
        http.setTimeout(999); // 0 s: aborted once a whole second has passed
        QSignalSpy aborted(&http, &OrvHttp::aborted);
        http.post(QStringLiteral("/p"), QByteArray("data"));
        QTRY_COMPARE_WITH_TIMEOUT(aborted.count(), 1, 5000);
        QVERIFY(!http.hasPendingRequests());
    }
};

QTEST_GUILESS_MAIN(tst_OrvHttp)
#include "tst_orvhttp.moc"
