#include "core/orvtime.h"
#include "extras/httpcommandhandler.h"
#include "extras/httpconnection.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
// Releases commands parked in a nested event loop.
class Gate : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void released();
};

Gate *gate()
{
    static Gate g;
    return &g;
}

class EchoGroup : public HttpCommandHandler
{
public:
    class Processor : public HttpCommandHandler::Processor
    {
    public:
        using HttpCommandHandler::Processor::Processor;
        void echo() { context.reply.body = context.request.body(); }
        void hello() { context.reply.body = "hello world!"; }
        // A long command: head first, a progress line, then the body once
        // the gate opens.
        void slow()
        {
            context.onDelayedOp();
            context.onProcessing();
            QEventLoop loop;
            QObject::connect(gate(), &Gate::released, &loop, &QEventLoop::quit);
            loop.exec();
            context.reply.body = "done";
        }
    };
    EchoGroup() : HttpCommandHandler(nullptr)
    {
        add<Processor>("/echo", &Processor::echo, nullptr);
        add<Processor>("/hello", &Processor::hello, nullptr);
        add<Processor>("/slow", &Processor::slow, nullptr);
    }
    bool process(Context &context) override { return processWith<Processor>(*this, context); }
};

// Accepts like the control server: one connection object per socket,
// deleted after it reports the socket closed.
class Harness : public QObject
{
public:
    explicit Harness(bool enabled = true, const QString &token = QString()) : m_enabled(enabled), m_token(token)
    {
        m_handler.insert(QStringLiteral("/"), &m_group);
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                lastSocket = socket;
                connect(socket, &QTcpSocket::readyRead, this, [this]() { ++reads; });
                auto *connection = new HttpConnection(socket, m_handler, m_enabled, this, m_token);
                lastConnection = connection;
                connect(connection, &HttpConnection::closed, connection, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return m_server.serverPort(); }

    QPointer<QTcpSocket> lastSocket;
    QPointer<HttpConnection> lastConnection;
    int reads = 0;

private:
    EchoGroup m_group;
    HttpConnection::Handler m_handler;
    QTcpServer m_server;
    bool m_enabled;
    QString m_token;
};

// Sends the bytes, returns all the server answers until it closes.
QByteArray exchange(quint16 port, const QByteArray &request)
{
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    if (!client.waitForConnected(10000))
        return "no connection";
    client.write(request);
    QByteArray reply;
    QSignalSpy closed(&client, &QTcpSocket::disconnected);
    while (client.state() == QAbstractSocket::ConnectedState && closed.isEmpty()) {
        if (!closed.wait(20000))
            break;
    }
    reply += client.readAll();
    return reply;
}

QString fixture(const char *name)
{
    return QStringLiteral(ORV_TEST_FIXTURES "/httpcontrol/") + QLatin1String(name);
}
} // namespace

class tst_HttpConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        HttpConnection::setIdleTimeout(10000);
        HttpConnection::setRequestDeadline(10000);
    }
    void cleanup() { orv_unfreezeTime(); }

    void replyForm()
    {
        orv_freezeTime(QDateTime(QDate(2026, 12, 12), QTime(8, 7, 8), Qt::UTC));
        Harness harness;
        const QByteArray reply = exchange(harness.port(), "GET /hello HTTP/1.0\r\n\r\n");
        QCOMPARE(reply, QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 12\r\nContent-Type: text/plain\r\n"
                                   "Date: Sat Dec 12 08:07:08 2026\r\n\r\nhello world!"));
    }

    void errors_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("unknown path") << true << QString() << QByteArray("GET /nope HTTP/1.0\r\n\r\n")
                                      << QByteArray("HTTP/1.0 404 Not Found") << QByteArray("ERROR 404. Not Found.");
        QTest::newRow("disabled") << false << QString() << QByteArray("GET /hello HTTP/1.0\r\n\r\n")
                                  << QByteArray("HTTP/1.0 503 Service Unavailable")
                                  << QByteArray("ERROR 503. Service Unavailable.");
        QTest::newRow("disabled before token")
            << false << QStringLiteral("t0k") << QByteArray("GET /hello HTTP/1.0\r\n\r\n")
            << QByteArray("HTTP/1.0 503 Service Unavailable") << QByteArray("ERROR 503. Service Unavailable.");
        QTest::newRow("no token") << true << QStringLiteral("t0k") << QByteArray("GET /hello HTTP/1.0\r\n\r\n")
                                  << QByteArray("HTTP/1.0 401 Unauthorized") << QByteArray("ERROR 401. Unauthorized.");
        QTest::newRow("wrong token") << true << QStringLiteral("t0k")
                                     << QByteArray("GET /hello HTTP/1.0\r\nAuthorization: Bearer t0K\r\n\r\n")
                                     << QByteArray("HTTP/1.0 401 Unauthorized") << QByteArray("ERROR 401. Unauthorized.");
        QTest::newRow("token prefix") << true << QStringLiteral("t0k")
                                      << QByteArray("GET /hello HTTP/1.0\r\nAuthorization: Bearer t0\r\n\r\n")
                                      << QByteArray("HTTP/1.0 401 Unauthorized") << QByteArray("ERROR 401. Unauthorized.");
        QTest::newRow("token") << true << QStringLiteral("t0k")
                               << QByteArray("GET /hello HTTP/1.0\r\nAuthorization: Bearer t0k\r\n\r\n")
                               << QByteArray("HTTP/1.0 200 OK") << QByteArray("hello world!");
    }
    void errors()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, token);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, statusLine);
        QFETCH(QByteArray, body);
        Harness harness(enabled, token);
        const QByteArray reply = exchange(harness.port(), request);
        QVERIFY2(reply.startsWith(statusLine + "\r\n"), reply.constData());
        QVERIFY2(reply.endsWith("\r\n\r\n" + body), reply.constData());
    }

    // Header text plus declared body must stay below 128 KiB.
    void sizeBound_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("answered");
        QTest::newRow("131071") << 131071 << true;
        QTest::newRow("131072") << 131072 << false;
    }
    void sizeBound()
    {
        QFETCH(int, total);
        QFETCH(bool, answered);
        const int bodySize = 1000;
        const QByteArray head = "POST /echo HTTP/1.0\r\nContent-Length: 1000\r\nX-Pad: ";
        const int pad = total - bodySize - int(head.size()) - 2;
        const QByteArray header = head + QByteArray(pad, 'p') + "\r\n";
        QCOMPARE(header.size() + bodySize, total);
        Harness harness;
        const QByteArray reply = exchange(harness.port(), header + "\r\n" + QByteArray(bodySize, 'b'));
        if (answered) {
            QVERIFY(reply.startsWith("HTTP/1.0 200 OK\r\n"));
            QVERIFY(reply.endsWith("\r\n\r\n" + QByteArray(bodySize, 'b')));
        } else {
            QVERIFY(reply.isEmpty());
        }
    }

    // A refused token is answered at once: the declared body is never
    // waited for, whatever the time limits.
    void tokenCheckedOnceTheHeadIsIn_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("no token") << QByteArray("POST /echo HTTP/1.0\r\nContent-Length: 5000\r\n\r\n");
        QTest::newRow("wrong token")
            << QByteArray("POST /echo HTTP/1.0\r\nAuthorization: Bearer t0K\r\nContent-Length: 5000\r\n\r\nab");
    }
    void tokenCheckedOnceTheHeadIsIn()
    {
        QFETCH(QByteArray, request);
        HttpConnection::setIdleTimeout(600000);
        HttpConnection::setRequestDeadline(600000);
        Harness harness(true, QStringLiteral("t0k"));
        const QByteArray reply = exchange(harness.port(), request);
        QVERIFY2(reply.startsWith("HTTP/1.0 401 Unauthorized\r\n"), reply.constData());
        QVERIFY(reply.endsWith("\r\n\r\nERROR 401. Unauthorized."));
    }

    // One byte now and then keeps the idle limit from passing; the request
    // deadline still ends the connection, unanswered.
    void deadlineEndsATrickle()
    {
        HttpConnection::setIdleTimeout(600000);
        HttpConnection::setRequestDeadline(1000);
        Harness harness;
        QTcpSocket client;
        QSignalSpy closed(&client, &QTcpSocket::disconnected);
        client.connectToHost(QHostAddress::LocalHost, harness.port());
        QVERIFY(client.waitForConnected(10000));
        client.write("GET /hello HTTP/1.0\r\nX-Pad: ");
        int sent = 0;
        const int limit = 300; // half a minute of trickle
        QTimer trickle;
        connect(&trickle, &QTimer::timeout, this, [&]() {
            if (sent < limit && client.state() == QAbstractSocket::ConnectedState) {
                client.write("a");
                ++sent;
            }
        });
        trickle.start(100);
        QTRY_VERIFY_WITH_TIMEOUT(!closed.isEmpty() || sent >= limit, 90000);
        QVERIFY2(!closed.isEmpty(), "the trickle kept the connection open");
        QCOMPARE(client.readAll(), QByteArray());
    }

    void lastHeaderDeclaresBody()
    {
        Harness harness;
        const QByteArray reply = exchange(harness.port(), "POST /echo HTTP/1.0\r\nHost: x\r\nContent-Length: 5\r\n\r\nabcde");
        QVERIFY(reply.endsWith("\r\n\r\nabcde"));
        QVERIFY(reply.contains("Content-Length: 5\r\n"));
    }

    // The command waits in a nested loop of the server's thread: the test
    // reacts from inside it, through signals.
    void delayedHead()
    {
        Harness harness;
        QTcpSocket client;
        QByteArray received;
        connect(&client, &QTcpSocket::readyRead, this, [&]() {
            received += client.readAll();
            if (received.endsWith("processing\r\n"))
                Q_EMIT gate()->released();
        });
        QSignalSpy closed(&client, &QTcpSocket::disconnected);
        client.connectToHost(QHostAddress::LocalHost, harness.port());
        client.write("GET /slow HTTP/1.0\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(!closed.isEmpty(), 20000);
        received += client.readAll();
        QCOMPARE(received.count("HTTP/1.0 200 OK\r\n"), 1);
        QVERIFY(!received.contains("Content-Length"));
        QVERIFY2(received.endsWith("\r\n\r\nprocessing\r\ndone"), received.constData());
    }

    // The client goes away while the command waits: the connection outlives
    // the wait, writes nothing more and is deleted afterwards.
    void disconnectDuringWait()
    {
        Harness harness;
        QTcpSocket client;
        QByteArray received;
        bool processingAtClose = false;
        QPointer<HttpConnection> connection;
        connect(&client, &QTcpSocket::readyRead, this, [&]() {
            received += client.readAll();
            if (!received.endsWith("processing\r\n"))
                return;
            connection = harness.lastConnection;
            connect(harness.lastSocket.data(), &QTcpSocket::disconnected, this, [&]() {
                processingAtClose = connection && connection->isProcessing();
                Q_EMIT gate()->released();
            });
            client.abort();
        });
        client.connectToHost(QHostAddress::LocalHost, harness.port());
        client.write("GET /slow HTTP/1.0\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(processingAtClose, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!connection, 20000);
    }

    void pythonSplitRequest()
    {
        Harness harness;
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {fixture("rawclient.py"), QString::number(harness.port()), QStringLiteral("GET /ec"),
                      QStringLiteral("ho HTTP/1.0\\r\\nContent-Len"), QStringLiteral("gth: 3\\r\\n\\r\\nxyz")});
        QVERIFY(python.waitForStarted(20000));
        // Each piece is let go only after the previous one was read.
        for (int piece = 1; piece < 3; ++piece) {
            QTRY_VERIFY_WITH_TIMEOUT(harness.reads >= piece, 20000);
            python.write("\n");
        }
        QTRY_VERIFY_WITH_TIMEOUT(python.state() == QProcess::NotRunning, 30000);
        QCOMPARE(python.exitCode(), 0);
        const QByteArray reply = python.readAllStandardOutput();
        QVERIFY2(reply.startsWith("HTTP/1.0 200 OK\r\n"), reply.constData());
        QVERIFY(reply.endsWith("\r\n\r\nxyz"));
    }

    void pythonClosedUnanswered_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("oversized header") << QStringList{QStringLiteral("GET /hello HTTP/1.0\\r\\nX: "),
                                                         QStringLiteral("@pad:140000")};
        QTest::newRow("oversized body") << QStringList{
            QStringLiteral("POST /echo HTTP/1.0\\r\\nContent-Length: 200000\\r\\n\\r\\n")};
        QTest::newRow("invalid") << QStringList{QStringLiteral("GARBAGE\\r\\n\\r\\n")};
        QTest::newRow("short body") << QStringList{QStringLiteral("POST /echo HTTP/1.0\\r\\nContent-Length: 9\\r\\n\\r\\nab")};
        QTest::newRow("silent") << QStringList();
    }
    void pythonClosedUnanswered()
    {
        QFETCH(QStringList, pieces);
        HttpConnection::setIdleTimeout(300);
        Harness harness;
        QProcess python;
        python.start(QStringLiteral("python3"), QStringList{fixture("rawclient.py"), QString::number(harness.port())} + pieces);
        QVERIFY(python.waitForStarted(20000));
        // The wait is for the server to close: the idle limit ends silence.
        for (int i = 1; i < pieces.size(); ++i)
            python.write("\n");
        QTRY_VERIFY_WITH_TIMEOUT(python.state() == QProcess::NotRunning, 30000);
        QCOMPARE(python.exitCode(), 0);
        QCOMPARE(python.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(tst_HttpConnection)
#include "tst_httpconnection.moc"
