// Speed test against a loopback HTTP server; ping test through a stand-in
// program with recorded outputs and through the real ping.
#include "core/orvlog.h"
#include "linux/orvnetdiag.h"
#include "orvtesthttpserver.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QTest>
#include <QSignalSpy>

namespace {

const QString fakePing = QStringLiteral(ORV_TEST_FIXTURES "/linux/bin/fakeping");

QList<int> fields(const OrvNetDiag::PingParams &p)
{
    return {p.transmitted, p.lost, p.min, p.avg, p.max};
}

OrvTestHttpServer::Reply redirectTo(const QByteArray &location)
{
    OrvTestHttpServer::Reply reply;
    reply.status = 302;
    reply.reason = "Found";
    reply.headers.append({"Location", location});
    return reply;
}

} // namespace

class tst_OrvNetDiag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void repeatedDownloadsAllCounted();
    void notFound();
    void redirects_data();
    void redirects();
    void refusedStarts();
    void pingOutputs_data();
    void pingOutputs();
    void pingRefusals();
    void pingProgramMissing();
    void realPing();

private:
    OrvTestHttpServer m_server;
};

void tst_OrvNetDiag::initTestCase()
{
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    OrvLog::instance()->setLogModules(QStringLiteral("all"));
    QVERIFY(m_server.listen());
    OrvTestHttpServer::Reply file;
    file.body = QByteArray(64 * 1024, 'x');
    file.contentType = "application/octet-stream";
    m_server.setReply(QStringLiteral("/file"), file);
    m_server.setReply(QStringLiteral("/s1"), redirectTo("/s2"));
    m_server.setReply(QStringLiteral("/s2"), redirectTo("s3"));
    m_server.setReply(QStringLiteral("/s3"), redirectTo(m_server.url(QStringLiteral("/missing")).toEncoded()));
}

void tst_OrvNetDiag::repeatedDownloadsAllCounted()
{
    const qint64 size = 64 * 1024;
    // The duration grows until several copies fit into it, however slow the
    // machine is today.
    for (int durationMs = 400; durationMs <= 12800; durationMs *= 2) {
        OrvNetDiag diag(nullptr, 2);
        QSignalSpy finished(&diag, &OrvNetDiag::checkSpeedFinished);
        const int before = m_server.requestCount();
        QElapsedTimer outside;
        outside.start();
        diag.checkSpeed(m_server.url(QStringLiteral("/file")), durationMs);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, durationMs + 20000);
        const qint64 outsideMs = outside.elapsed();
        const qint64 speed = finished.first().first().value<long>();
        const int requests = m_server.requestCount() - before;
        QVERIFY(speed >= 0);
        // The result counts the bytes over at least the duration, so it is
        // no more than every request's copy in that time ...
        QVERIFY(speed * durationMs / 1000 <= requests * size);
        // ... and every copy but the one the time-out cut was counted, over
        // at most the time seen from outside.
        QVERIFY2(speed * outsideMs / 1000 + 1 >= (requests - 1) * size,
                 qPrintable(QStringLiteral("speed %1 requests %2 ms %3").arg(speed).arg(requests).arg(outsideMs)));
        if (requests >= 3)
            return;
    }
    QFAIL("never more than two requests in the test's time");
}

void tst_OrvNetDiag::notFound()
{
    OrvNetDiag diag(nullptr, 2);
    QSignalSpy finished(&diag, &OrvNetDiag::checkSpeedFinished);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("error code: 203"));
    diag.checkSpeed(m_server.url(QStringLiteral("/missing")), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(finished.first().first().value<long>(), long(OrvNetDiag::SpeedNetworkError));
}

void tst_OrvNetDiag::redirects_data()
{
    QTest::addColumn<int>("maxRedirects");
    QTest::addColumn<int>("followed");
    QTest::addColumn<long>("result");
    // /s1 -> /s2 -> /s3 -> /missing: three redirects, then a 404.
    QTest::newRow("three with a maximum of two") << 2 << 2 << long(OrvNetDiag::SpeedTooManyRedirects);
    QTest::newRow("three with a maximum of three") << 3 << 3 << long(OrvNetDiag::SpeedNetworkError);
}

void tst_OrvNetDiag::redirects()
{
    QFETCH(int, maxRedirects);
    QFETCH(int, followed);
    QFETCH(long, result);
    OrvNetDiag diag(nullptr, maxRedirects);
    QSignalSpy finished(&diag, &OrvNetDiag::checkSpeedFinished);
    for (int i = 0; i < followed; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Redirecting get request from"));
    if (result == OrvNetDiag::SpeedNetworkError)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("error code: 203"));
    const int before = m_server.requestCount();
    // Long enough never to end before the chain does.
    diag.checkSpeed(m_server.url(QStringLiteral("/s1")), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(finished.first().first().value<long>(), result);
    QCOMPARE(m_server.requestCount() - before, followed + 1);
}

void tst_OrvNetDiag::refusedStarts()
{
    OrvNetDiag diag(nullptr, 2);
    QSignalSpy finished(&diag, &OrvNetDiag::checkSpeedFinished);
    diag.checkSpeed(m_server.url(QStringLiteral("/file")), 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.takeFirst().first().value<long>(), long(OrvNetDiag::SpeedTooShort));

    diag.checkSpeed(m_server.url(QStringLiteral("/file")), 300);
    diag.checkSpeed(m_server.url(QStringLiteral("/file")), 300);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.takeFirst().first().value<long>(), long(OrvNetDiag::SpeedAlreadyRunning));
    // A refused start leaves the running test alone.
    diag.checkSpeed(m_server.url(QStringLiteral("/file")), 0);
    QCOMPARE(finished.takeFirst().first().value<long>(), long(OrvNetDiag::SpeedTooShort));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QVERIFY(finished.first().first().value<long>() >= 0);
}

void tst_OrvNetDiag::pingOutputs_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QList<int>>("expected"); // transmitted, lost, min, avg, max
    const QString dir = QStringLiteral(ORV_TEST_FIXTURES "/linux/ping/");
    QTest::newRow("iputils") << dir + "iputils-ok.txt" << true << QList<int>{4, 0, 512, 1024, 2048};
    QTest::newRow("busybox") << dir + "busybox-ok.txt" << true << QList<int>{4, 0, 512, 1024, 2048};
    QTest::newRow("iputils all lost") << dir + "iputils-lost.txt" << true << QList<int>{3, 3, -1, -1, -1};
    QTest::newRow("busybox all lost") << dir + "busybox-lost.txt" << true << QList<int>{3, 3, -1, -1, -1};
    QTest::newRow("some lost") << dir + "iputils-partial.txt" << true << QList<int>{5, 2, 1500, 2250, 3999};
    QTest::newRow("short summary") << dir + "short-summary.txt" << true << QList<int>{2, 0, -1, -1, -1};
    QTest::newRow("unknown host") << "-" << false << QList<int>();
}

void tst_OrvNetDiag::pingOutputs()
{
    QFETCH(QString, output);
    QFETCH(bool, reported);
    QFETCH(QList<int>, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString argsFile = dir.filePath(QStringLiteral("args"));
    qputenv("ORV_TEST_PING_OUTPUT", QFile::encodeName(output));
    qputenv("ORV_TEST_PING_ARGS", QFile::encodeName(argsFile));
    OrvNetDiag diag(nullptr, 2);
    diag.setPingProgram(fakePing);
    QSignalSpy finished(&diag, &OrvNetDiag::pingTestFinished);
    auto *process = diag.findChild<QProcess *>();
    QVERIFY(process);
    QSignalSpy processDone(process, &QProcess::finished);
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 3, 56);
    QTRY_COMPARE_WITH_TIMEOUT(processDone.size(), 1, 10000);
    if (reported) {
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(fields(finished.first().first().value<OrvNetDiag::PingParams>()), expected);
    } else {
        // Nothing is reported, but the test ends with the program: the next
        // one runs.
        QCOMPARE(finished.size(), 0);
        qputenv("ORV_TEST_PING_OUTPUT", ORV_TEST_FIXTURES "/linux/ping/iputils-ok.txt");
        diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 3, 56);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(fields(finished.first().first().value<OrvNetDiag::PingParams>()).first(), 4);
    }
    QFile args(argsFile);
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(args.readAll(), QByteArray("-q\n-c\n3\n-s\n56\n127.0.0.1\n"));
    qunsetenv("ORV_TEST_PING_OUTPUT");
    qunsetenv("ORV_TEST_PING_ARGS");
}

void tst_OrvNetDiag::pingRefusals()
{
    OrvNetDiag diag(nullptr, 2);
    diag.setPingProgram(fakePing);
    QSignalSpy finished(&diag, &OrvNetDiag::pingTestFinished);
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 0, 56);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(fields(finished.takeFirst().first().value<OrvNetDiag::PingParams>()), QList<int>({-1, -1, -1, -1, -1}));

    QTemporaryDir dir;
    qputenv("ORV_TEST_PING_OUTPUT", ORV_TEST_FIXTURES "/linux/ping/busybox-ok.txt");
    qputenv("ORV_TEST_PING_ARGS", QFile::encodeName(dir.filePath(QStringLiteral("args"))));
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 1, 56);
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 1, 56);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(fields(finished.takeFirst().first().value<OrvNetDiag::PingParams>()), QList<int>({-1, -1, -1, -1, -1}));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(fields(finished.first().first().value<OrvNetDiag::PingParams>()).first(), 4);
    qunsetenv("ORV_TEST_PING_OUTPUT");
    qunsetenv("ORV_TEST_PING_ARGS");
}

void tst_OrvNetDiag::pingProgramMissing()
{
    OrvNetDiag diag(nullptr, 2);
    diag.setPingProgram(QStringLiteral("/nonexistent/ping"));
    QSignalSpy finished(&diag, &OrvNetDiag::pingTestFinished);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed to start"));
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 1, 56);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    QCOMPARE(fields(finished.takeFirst().first().value<OrvNetDiag::PingParams>()), QList<int>({-1, -1, -1, -1, -1}));
    // The test is over: a new one starts (and fails the same way).
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed to start"));
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 1, 56);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
}

void tst_OrvNetDiag::realPing()
{
    if (!QFileInfo(QStringLiteral("/bin/ping")).isExecutable())
        QSKIP("no /bin/ping (Debian package iputils-ping)");
    OrvNetDiag diag(nullptr, 2);
    QSignalSpy finished(&diag, &OrvNetDiag::pingTestFinished);
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 2, 56);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    const OrvNetDiag::PingParams ping = finished.first().first().value<OrvNetDiag::PingParams>();
    if (ping.transmitted == 2 && ping.lost == 2)
        QSKIP("loopback does not answer echo requests here");
    QCOMPARE(ping.transmitted, 2);
    QCOMPARE(ping.lost, 0);
    QVERIFY(ping.min >= 0);
    QVERIFY(ping.avg >= ping.min);
    QVERIFY(ping.max >= ping.avg);
}

QTEST_GUILESS_MAIN(tst_OrvNetDiag)
#include "tst_orvnetdiag.moc"
