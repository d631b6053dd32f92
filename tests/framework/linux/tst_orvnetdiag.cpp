// Speed test against a loopback HTTP server; ping test through a stand-in
// program with recorded outputs and through the real ping.
#include "core/orvlog.h"
#include "linux/orvnetdiag.h"
#include "orvtesthttpserver.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

const QString fakePing = QStringLiteral(ORV_TEST_FIXTURES "/linux/bin/fakeping");

QList<int> fields(const OrvNetDiag::PingParams &p)
{
    return { p.transmitted, p.lost, p.min, p.avg, p.max };
}

OrvTestHttpServer::Reply redirectTo(const QByteArray &location)
{
    OrvTestHttpServer::Reply reply;
    reply.status = 302;
    reply.reason = "Found";
    reply.headers.append({ "Location", location });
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
    m_server.setReply(QStringLiteral("/r1"), redirectTo("/r2"));
    m_server.setReply(QStringLiteral("/r2"), redirectTo("/r3"));
    m_server.setReply(QStringLiteral("/r3"), redirectTo(m_server.url(QStringLiteral("/file")).toEncoded()));
}

void tst_OrvNetDiag::repeatedDownloadsAllCounted()
{
    OrvNetDiag diag(nullptr, 2);
    QSignalSpy finished(&diag, &OrvNetDiag::checkSpeedFinished);
    const int before = m_server.requestCount();
    const int durationMs = 400;
    QElapsedTimer outside;
    outside.start();
    diag.checkSpeed(m_server.url(QStringLiteral("/file")), durationMs);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    const qint64 outsideMs = outside.elapsed();
    const qint64 speed = finished.first().first().value<long>();
    const int requests = m_server.requestCount() - before;
    const qint64 size = 64 * 1024;
    QVERIFY2(requests >= 2, qPrintable(QString::number(requests)));
    // Every answer but perhaps the one cut by the time-out was counted, over
    // at least the test's duration and at most the time seen from outside.
    QVERIFY(speed >= 0);
    QVERIFY2(speed * outsideMs / 1000 + size / 1000 >= (requests - 1) * size,
             qPrintable(QStringLiteral("speed %1 requests %2 ms %3").arg(speed).arg(requests).arg(outsideMs)));
    QVERIFY(speed * durationMs / 1000 <= requests * size);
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
    QTest::addColumn<bool>("tooMany");
    QTest::newRow("three with a maximum of two") << 2 << true;
    QTest::newRow("three with a maximum of three") << 3 << false;
}

void tst_OrvNetDiag::redirects()
{
    QFETCH(int, maxRedirects);
    QFETCH(bool, tooMany);
    OrvNetDiag diag(nullptr, maxRedirects);
    QSignalSpy finished(&diag, &OrvNetDiag::checkSpeedFinished);
    for (int i = 0; i < (tooMany ? 2 : 3); ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Redirecting get request from"));
    diag.checkSpeed(m_server.url(QStringLiteral("/r1")), 300);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
    const long result = finished.first().first().value<long>();
    if (tooMany)
        QCOMPARE(result, long(OrvNetDiag::SpeedTooManyRedirects));
    else
        QVERIFY2(result > 0, qPrintable(QString::number(result)));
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
    QVERIFY(finished.first().first().value<long>() > 0);
}

void tst_OrvNetDiag::pingOutputs_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QList<int>>("expected"); // transmitted, lost, min, avg, max
    const QString dir = QStringLiteral(ORV_TEST_FIXTURES "/linux/ping/");
    QTest::newRow("iputils") << dir + "iputils-ok.txt" << true << QList<int> { 4, 0, 512, 1024, 2048 };
    QTest::newRow("busybox") << dir + "busybox-ok.txt" << true << QList<int> { 4, 0, 512, 1024, 2048 };
    QTest::newRow("iputils all lost") << dir + "iputils-lost.txt" << true << QList<int> { 3, 3, -1, -1, -1 };
    QTest::newRow("busybox all lost") << dir + "busybox-lost.txt" << true << QList<int> { 3, 3, -1, -1, -1 };
    QTest::newRow("some lost") << dir + "iputils-partial.txt" << true << QList<int> { 5, 2, 1500, 2250, 3999 };
    QTest::newRow("short summary") << dir + "short-summary.txt" << true << QList<int> { 2, 0, -1, -1, -1 };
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
    QCOMPARE(fields(finished.takeFirst().first().value<OrvNetDiag::PingParams>()), QList<int>({ -1, -1, -1, -1, -1 }));

    QTemporaryDir dir;
    qputenv("ORV_TEST_PING_OUTPUT", ORV_TEST_FIXTURES "/linux/ping/busybox-ok.txt");
    qputenv("ORV_TEST_PING_ARGS", QFile::encodeName(dir.filePath(QStringLiteral("args"))));
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 1, 56);
    diag.pingTest(QHostAddress(QStringLiteral("127.0.0.1")), 1, 56);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(fields(finished.takeFirst().first().value<OrvNetDiag::PingParams>()), QList<int>({ -1, -1, -1, -1, -1 }));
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
    QCOMPARE(fields(finished.takeFirst().first().value<OrvNetDiag::PingParams>()), QList<int>({ -1, -1, -1, -1, -1 }));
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
