// Throttled sockets against a loopback peer, with the controller's clock
// frozen: every cycle is started by the test, so the budget of each cycle is
// known exactly and no byte may reach the reader beyond it.

#include "extras/orvratecontroller.h"
#include "extras/orvthrottledtcpsocket.h"

#include "fakeuptimeclock.h"

#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QTest>

#include <memory>

namespace {

class Probe : public OrvThrottledTcpSocket
{
public:
    using OrvThrottledTcpSocket::readLineData;
};

struct Link
{
    std::unique_ptr<Probe> socket = std::make_unique<Probe>();
    std::unique_ptr<QTcpSocket> peer;
};

} // namespace

class tst_OrvThrottledTcpSocket : public QObject
{
    Q_OBJECT

private:
    QTcpServer m_server;

    std::unique_ptr<Link> connectLink()
    {
        auto link = std::make_unique<Link>();
        link->socket->connectToHost(QStringLiteral("127.0.0.1"), m_server.serverPort());
        if (!m_server.waitForNewConnection(10000))
            return nullptr;
        link->peer.reset(m_server.nextPendingConnection());
        link->peer->setParent(nullptr);
        if (!link->socket->waitForConnected(10000))
            return nullptr;
        return link;
    }
    // Sends from the peer and waits until the network layer of the throttled
    // socket holds it all.
    static bool feed(Link &link, const QByteArray &bytes)
    {
        const qint64 before = link.socket->socketBytesAvailable();
        link.peer->write(bytes);
        return QTest::qWaitFor([&] { return link.socket->socketBytesAvailable() == before + bytes.size(); }, 10000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_server.listen(QHostAddress::LocalHost)); }

    void noByteEscapesTheBudget()
    {
        FakeUptimeClock clock;
        auto link = connectLink();
        QVERIFY(link);
        QVERIFY(feed(*link, QByteArray(50000, 'x')));
        // Unthrottled reads would see everything the network holds.
        QCOMPARE(link->socket->bytesAvailable(), qint64(0));
        QCOMPARE(link->socket->readAll(), QByteArray());

        OrvRateController controller;
        controller.setDownloadLimit(1000);
        controller.addSocket(link->socket.get());
        controller.transfer(); // the first cycle covers one second
        QCoreApplication::processEvents();
        QCOMPARE(link->socket->readAll().size(), 1000);
        clock.advance(250);
        controller.transfer();
        QCoreApplication::processEvents();
        QCOMPARE(link->socket->readAll().size(), 250);
        clock.advance(5000); // a cycle never covers more than a second
        controller.transfer();
        QCOMPARE(link->socket->readAll().size(), 1000);
        QCOMPARE(link->socket->socketBytesAvailable(), qint64(50000 - 2250));
        controller.removeSocket(link->socket.get());
        QCOMPARE(link->socket->readBufferSize(), qint64(0));
    }

    void zeroLimitsMoveNothing()
    {
        FakeUptimeClock clock;
        auto link = connectLink();
        QVERIFY(link);
        QVERIFY(feed(*link, QByteArray(100, 'x')));
        OrvRateController controller;
        controller.addSocket(link->socket.get());
        link->socket->write("hello");
        controller.transfer();
        clock.advance(1000);
        controller.transfer();
        QCOMPARE(link->socket->bytesAvailable(), qint64(0));
        QVERIFY(link->socket->canTransferMore());
        QCOMPARE(link->socket->bytesToWrite(), qint64(0)); // still in the outgoing buffer

        // An upload limit of 0 keeps written data back while reads go on.
        controller.setDownloadLimit(10);
        clock.advance(1000);
        controller.transfer();
        QCOMPARE(link->socket->bytesAvailable(), qint64(10));
        QCOMPARE(link->peer->bytesAvailable(), qint64(0));
    }

    void uploadIsPaced()
    {
        FakeUptimeClock clock;
        auto link = connectLink();
        QVERIFY(link);
        OrvRateController controller;
        controller.setUploadLimit(100);
        controller.addSocket(link->socket.get());
        link->socket->write(QByteArray(1000, 'u'));
        controller.transfer();
        QTRY_COMPARE(link->peer->bytesAvailable(), qint64(100));
        clock.advance(500);
        controller.transfer();
        QTRY_COMPARE(link->peer->bytesAvailable(), qint64(150));
    }

    void budgetIsShared()
    {
        FakeUptimeClock clock;
        auto a = connectLink();
        auto b = connectLink();
        auto c = connectLink();
        QVERIFY(a && b && c);
        QVERIFY(feed(*a, QByteArray(5000, 'a')));
        QVERIFY(feed(*b, QByteArray(5000, 'b')));
        QVERIFY(feed(*c, QByteArray(500, 'c')));
        OrvRateController controller;
        controller.setDownloadLimit(3000);
        for (auto *link : {a.get(), b.get(), c.get()})
            controller.addSocket(link->socket.get());
        controller.transfer();
        // Chunks of 1000; what the small one leaves goes to a further pass.
        const qint64 gotA = a->socket->bytesAvailable();
        const qint64 gotB = b->socket->bytesAvailable();
        QCOMPARE(c->socket->bytesAvailable(), qint64(500));
        QCOMPARE(gotA + gotB, qint64(2500));
        QVERIFY(gotA >= 1000 && gotB >= 1000);
    }

    void readLineData()
    {
        FakeUptimeClock clock;
        auto link = connectLink();
        QVERIFY(link);
        QVERIFY(feed(*link, QByteArray("abcdefghij\nrest")));
        OrvRateController controller;
        controller.setDownloadLimit(1000);
        controller.addSocket(link->socket.get());
        controller.transfer();
        QVERIFY(link->socket->canReadLine());
        char buffer[16];
        QCOMPARE(link->socket->readLineData(buffer, 4), qint64(4));
        QCOMPARE(QByteArray(buffer, 4), QByteArray("abcd"));
        QCOMPARE(link->socket->readLineData(buffer, 16), qint64(7));
        QCOMPARE(QByteArray(buffer, 7), QByteArray("efghij\n"));
        QVERIFY(!link->socket->canReadLine());
        QCOMPARE(link->socket->readLineData(buffer, 16), qint64(0));
    }

    void fastLimitDoesNotOverflow()
    {
        FakeUptimeClock clock;
        auto link = connectLink();
        QVERIFY(link);
        QVERIFY(feed(*link, QByteArray(64 * 1024, 'f')));
        OrvRateController controller;
        controller.setDownloadLimit(10 * 1000 * 1000); // 80 Mbit/s
        controller.addSocket(link->socket.get());
        controller.transfer();
        QCOMPARE(link->socket->bytesAvailable(), qint64(64 * 1024));
        QCOMPARE(link->socket->readBufferSize(), qint64(20 * 1000 * 1000));
        QVERIFY(feed(*link, QByteArray(64 * 1024, 'g')));
        clock.advance(300); // 3e9 bytes' worth of milliseconds times rate
        controller.transfer();
        QCOMPARE(link->socket->bytesAvailable(), qint64(128 * 1024));
    }

    void closedSocketDrainsAtOnce()
    {
        FakeUptimeClock clock;
        auto link = connectLink();
        QVERIFY(link);
        QVERIFY(feed(*link, QByteArray(5000, 'z')));
        OrvRateController controller;
        controller.setDownloadLimit(100);
        controller.addSocket(link->socket.get());
        controller.transfer();
        QCOMPARE(link->socket->bytesAvailable(), qint64(100));
        link->socket->disconnectFromHost();
        QCOMPARE(link->socket->state(), QAbstractSocket::UnconnectedState);
        // A read hands out what was paced; the rest follows at once.
        QCOMPARE(link->socket->read(10000).size(), 100);
        QCOMPARE(link->socket->bytesAvailable(), qint64(4900));
    }
};

QTEST_GUILESS_MAIN(tst_OrvThrottledTcpSocket)
#include "tst_orvthrottledtcpsocket.moc"
