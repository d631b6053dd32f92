#include "network/loading/orvnetworkloadingstarter.h"

#include "core/orvtime.h"
#include "orvlogcapture.h"
#include "orvtesthttpserver.h"
#include "orvtestsdptransport.h"

#include <QSignalSpy>
#include <QTest>

// Attempts against the loopback server through the platform transport.
class tst_OrvNetworkLoadingStarter : public QObject
{
    Q_OBJECT

    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvTestSdpTransport> transport;
    std::unique_ptr<OrvNetworkLoadingStarter> starter;

    // The first failures answers of /ping are HTTP 500, the rest 200.
    void failFirst(int failures)
    {
        server->setReply(QStringLiteral("/ping"), "down", failures > 0 ? 500 : 200);
        connect(server.get(), &OrvTestHttpServer::requestReceived, this, [this, failures] {
            // Emitted before the request is answered.
            if (server->requestCount() > failures)
                server->setReply(QStringLiteral("/ping"), "up", 200);
        });
    }

private Q_SLOTS:
    void init()
    {
        server.reset(new OrvTestHttpServer);
        QVERIFY(server->listen());
        transport.reset(new OrvTestSdpTransport(server->url(QStringLiteral("/"))));
        starter.reset(new OrvNetworkLoadingStarter(transport.get()));
        starter->setUrl(server->url(QStringLiteral("/ping")));
        starter->setLoadingName(QStringLiteral("Refresh channels and EPG"));
        starter->setAttemptInterval(0);
    }
    void cleanup()
    {
        starter.reset();
        transport.reset();
        server.reset();
        orv_setFastTimeMultiplyer(0);
    }

    void attempts_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("maxAttempts");
        QTest::addColumn<int>("expRequests");
        QTest::addColumn<bool>("expEstablished");
        QTest::newRow("success at once") << 0 << 3 << 1 << true;
        QTest::newRow("two failures, then success") << 2 << 3 << 3 << true;
        QTest::newRow("maximum reached") << 5 << 3 << 3 << false;
        QTest::newRow("one attempt allowed") << 1 << 1 << 1 << false;
    }
    void attempts()
    {
        QFETCH(int, failures);
        QFETCH(int, maxAttempts);
        QFETCH(bool, expEstablished);
        failFirst(failures);
        starter->setMaxAttempts(maxAttempts);
        QSignalSpy established(starter.get(), &OrvNetworkLoadingStarter::connectionEstablished);
        OrvLogCapture capture;
        starter->start();
        if (expEstablished)
            QTRY_COMPARE(established.size(), 1);
        else
            QTRY_VERIFY(capture.contains(
                QStringLiteral("Exceeded max attempts ( = %1 ). \"Refresh channels and EPG\" cancelled").arg(maxAttempts)));
        QTEST(server->requestCount(), "expRequests");
        QCOMPARE(established.size(), expEstablished ? 1 : 0);
        QVERIFY(capture.contains(
            QStringLiteral("[NETWORK] >> Info: NET_LOAD_STARTER: Check connection to server to \"Refresh channels "
                           "and EPG\" . Attempt # 0")));
        QCOMPARE(capture.count(QStringLiteral("[NETWORK] >> Warning: NET_LOAD_STARTER: Network error:")),
                 qMin(failures, maxAttempts));
    }

    void successResetsTheCount()
    {
        failFirst(2);
        starter->setMaxAttempts(3);
        QSignalSpy established(starter.get(), &OrvNetworkLoadingStarter::connectionEstablished);
        starter->start();
        QTRY_COMPARE(established.size(), 1);
        // A later series has all its attempts again.
        disconnect(server.get(), nullptr, this, nullptr);
        server->setReply(QStringLiteral("/ping"), "down", 500);
        OrvLogCapture capture;
        starter->start();
        QTRY_VERIFY(capture.contains(QStringLiteral("Exceeded max attempts")));
        QCOMPARE(server->requestCount(), 6);
    }

    void noRequestCountsAsAFailure()
    {
        transport->setRefuse(true);
        starter->setMaxAttempts(2);
        OrvLogCapture capture;
        starter->start();
        QTRY_VERIFY(capture.contains(QStringLiteral("Exceeded max attempts")));
        QCOMPARE(transport->calls.size(), 2);
    }

    void intervalRunsOnFastTime()
    {
        orv_setFastTimeMultiplyer(60);
        OrvLogCapture capture;
        starter->setAttemptInterval(3600);
        QCOMPARE(starter->attemptInterval(), 60);
        QVERIFY(capture.contains(QStringLiteral(
            "[NETWORK] >> Info: NET_LOAD_STARTER: Attempt interval set to 3600 sec (scaled to fasttime = 60 sec)")));
    }

    void startDuringASeries()
    {
        starter->setAttemptInterval(3600);
        starter->setMaxAttempts(3);
        server->setReply(QStringLiteral("/ping"), "down", 500);
        OrvLogCapture capture;
        starter->start();
        QTRY_VERIFY(capture.contains(QStringLiteral("Schedule next attempt after 3600 sec")));
        // An extra attempt at once, counted from 0 again.
        starter->start();
        QTRY_COMPARE(capture.count(QStringLiteral("Schedule next attempt after")), 2);
        QCOMPARE(server->requestCount(), 2);
        QCOMPARE(capture.count(QStringLiteral("Attempt # 0")), 2);
    }
};

QTEST_GUILESS_MAIN(tst_OrvNetworkLoadingStarter)
#include "tst_orvnetworkloadingstarter.moc"
