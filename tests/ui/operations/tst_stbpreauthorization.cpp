// The pre-authorization load: retries after network errors only, the last
// result handed on once, and a load that outlives its operation.

#include "operations/stbpreauthorization.h"
#include "refusedport.h"

#include "platform/typed/sdpxmlmappings.h"

#include "operationsrig.h"
#include "typedplatformfixture.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const QString PreauthPath = QStringLiteral("/preauth/config.xml");

struct PreauthFinish
{
    int errorType = -1;
    int errorCode = 0;
};

} // namespace

class tst_StbPreauthorization : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> platform;
    std::unique_ptr<OperationsRig> rig;

    QUrl preauthUrl() const { return platform->sim.rootUrl().resolved(QUrl(PreauthPath.mid(1))); }
    int loads() const
    {
        int count = 0;
        for (const SdpSimulator::Request &request : platform->sim.requests())
            count += request.path == PreauthPath;
        return count;
    }
    // Runs the operation and collects what finished() hands on.
    QList<PreauthFinish> runToFinish(Zu::StbPreauthorization *operation, int timeoutMs = 20000)
    {
        QList<PreauthFinish> finishes;
        connect(operation, &Zu::StbPreauthorization::finished, this, [&finishes](Orv::AsyncTaskResult *result) {
            finishes.append({int(result->errorType()), result->errorCode()});
        });
        operation->run();
        if (!QTest::qWaitFor([&finishes] { return !finishes.isEmpty(); }, timeoutMs))
            return finishes;
        // Nothing more follows once it has finished.
        QTest::qWait(0);
        return finishes;
    }

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        platform.reset(new TypedPlatformFixture);
        QVERIFY(platform->listening());
        rig.reset(new OperationsRig);
    }
    void cleanup()
    {
        if (platform)
            platform->settle();
        rig.reset();
        platform.reset();
    }

    void loadedConfiguration()
    {
        platform->sim.setStaticFile(PreauthPath, SdpSimulator::rowsAnswer("<network><deviceType>OTTSTB</deviceType>"
                                                                          "<curMrf>a</curMrf><homeMrf>b</homeMrf></network>"));
        Zu::StbPreauthorization operation(platform->gateway.get());
        QCOMPARE(operation.preauthConfig().currentLocation(), -1);
        operation.setUrl(preauthUrl());
        operation.setAttemptCount(3);
        const QList<PreauthFinish> finishes = runToFinish(&operation);
        QCOMPARE(finishes.size(), 1);
        QCOMPARE(finishes.first().errorType, 0);
        QCOMPARE(operation.preauthConfig().deviceType(), Sdp::OttSetTopBox);
        QCOMPARE(operation.preauthConfig().currentMrf(), QByteArray("a"));
        QCOMPARE(loads(), 1);
    }

    void retries_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<unsigned int>("attemptCount");
        QTest::addColumn<int>("expLoads");
        QTest::addColumn<int>("expErrorType");
        QTest::newRow("network errors, three attempts") << 503 << QByteArray("busy") << 3u << 3 << 1;
        QTest::newRow("network error, one attempt") << 503 << QByteArray("busy") << 1u << 1 << 1;
        QTest::newRow("platform code: no retry") << 200 << SdpSimulator::errorAnswer(7, QStringLiteral("no")) << 3u << 1 << 3;
        QTest::newRow("not XML: no retry") << 200 << QByteArray("<<\0x", 4) << 3u << 1 << 2;
    }
    void retries()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(unsigned int, attemptCount);
        QFETCH(int, expLoads);
        QFETCH(int, expErrorType);
        SdpSimulator::PathReply reply;
        reply.status = status;
        reply.reason = status == 200 ? QByteArray("OK") : QByteArray("Service Unavailable");
        reply.body = body;
        platform->sim.setPathReply(PreauthPath, reply);
        Zu::StbPreauthorization operation(platform->gateway.get());
        operation.setUrl(preauthUrl());
        operation.setAttemptCount(attemptCount);
        const int interval = 300;
        operation.setAttemptInterval(interval);
        QElapsedTimer clock;
        clock.start();
        const QList<PreauthFinish> finishes = runToFinish(&operation);
        QCOMPARE(finishes.size(), 1);
        QCOMPARE(finishes.first().errorType, expErrorType);
        QCOMPARE(loads(), expLoads);
        // Each further load waits the interval after the answer before it.
        QVERIFY(clock.elapsed() >= qint64(expLoads - 1) * interval);
        QCOMPARE(operation.preauthConfig().currentLocation(), -1);
    }

    void closedPortThreeTimes()
    {
        RefusedPort refused;
        QVERIFY(refused.isValid());
        Zu::StbPreauthorization operation(platform->gateway.get());
        operation.setUrl(refused.url(QStringLiteral("http"), QStringLiteral("/preauth/config.xml")));
        operation.setAttemptCount(3);
        operation.setAttemptInterval(100);
        const QList<PreauthFinish> finishes = runToFinish(&operation);
        QCOMPARE(finishes.size(), 1);
        QCOMPARE(finishes.first().errorType, 1);
        // A new run counts again.
        QCOMPARE(runToFinish(&operation).size(), 1);
    }

    void deletedWhileTheLoadWaits()
    {
        SdpSimulator::PathReply reply;
        reply.body = SdpSimulator::rowsAnswer("<network><deviceType>OTTSTB</deviceType></network>");
        reply.delayMs = 200;
        platform->sim.setPathReply(PreauthPath, reply);
        QPointer<Zu::StbPreauthorization> operation = new Zu::StbPreauthorization(platform->gateway.get());
        bool finished = false;
        connect(operation, &Zu::StbPreauthorization::finished, this, [&finished] { finished = true; });
        operation->setUrl(preauthUrl());
        operation->run();
        operation->dispose();
        QTRY_VERIFY(!operation);
        // The answer is read into the load's own record and told to nobody.
        QTRY_COMPARE_WITH_TIMEOUT(loads(), 1, 10000);
        QVERIFY(platform->settle());
        QVERIFY(!finished);
    }
};

QTEST_MAIN(tst_StbPreauthorization)
#include "tst_stbpreauthorization.moc"
