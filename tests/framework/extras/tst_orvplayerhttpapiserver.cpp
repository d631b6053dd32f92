#include "bootenvironment.h"
#include "core/orvtime.h"
#include "extras/httpconnection.h"
#include "extras/httpcontrolsettings.h"
#include "extras/orvplayerhttpapiserver.h"
#include "extras/pipeserver.h"
#include "orvlogcapture.h"
#include "recordingscript.h"
#include "testsettingsstb.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <vector>

#include <sys/ioctl.h>
#include <sys/stat.h>

namespace {
struct CurlReply
{
    int exitCode = -1;
    QByteArray head;
    QByteArray body;
};

// curl with the head in the output; the event loop keeps serving meanwhile.
CurlReply curl(quint16 port, const QString &target, const QStringList &extra = {})
{
    QProcess process;
    process.start(QStringLiteral("curl"),
                  QStringList{QStringLiteral("-s"), QStringLiteral("-i"), QStringLiteral("--max-time"), QStringLiteral("60")}
                      + extra + QStringList{QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(target)});
    CurlReply reply;
    if (!process.waitForStarted(20000))
        return reply;
    QSignalSpy finished(&process, &QProcess::finished);
    if (!finished.wait(70000))
        return reply;
    reply.exitCode = process.exitCode();
    const QByteArray out = process.readAllStandardOutput();
    const qsizetype split = out.indexOf("\r\n\r\n");
    reply.head = out.left(split);
    reply.body = split < 0 ? QByteArray() : out.mid(split + 4);
    return reply;
}

// Writes one chunk and waits until the reader has taken it, so that the
// next write is a read of its own.
bool writePipe(const QString &path, const QByteArray &bytes)
{
    QFile pipe(path);
    if (!pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (pipe.write(bytes) != bytes.size())
        return false;
    int unread = 1;
    for (int i = 0; i < 2000 && unread > 0; ++i) {
        if (::ioctl(pipe.handle(), FIONREAD, &unread) != 0)
            return false;
        if (unread > 0)
            QTest::qWait(10);
    }
    return unread == 0;
}
} // namespace

class tst_OrvPlayerHttpApiServer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir *m_dir = nullptr;
    TestSettingsStb *m_stb = nullptr;

    QString pipePath() const { return m_dir->filePath(QStringLiteral("testing.fifo")); }

private Q_SLOTS:
    void init()
    {
        m_dir = new QTemporaryDir;
        HttpControlSettings::setPipeName(pipePath());
        HttpControlSettings::setPrintenvProgram(m_dir->filePath(QStringLiteral("no-fw_printenv")));
        OrvPlayerHttpApiServer::http_enabled(true);
        m_stb = new TestSettingsStb;
    }
    void cleanup()
    {
        delete m_stb;
        delete m_dir;
        HttpControlSettings::reset();
        OrvPlayerHttpApiServer::resetHttpEnabled();
        orv_unfreezeTime();
    }

    void routing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("common") << "/get_mac" << QByteArray("HTTP/1.0 200 OK") << QByteArray("00:11:22:33:44:55");
        QTest::newRow("group with query") << "/settopbox?command=supportedOutputAspectRatios" << QByteArray("HTTP/1.0 200 OK")
                                          << QByteArray("ratio=2,3,4\r\n");
        QTest::newRow("misc") << "/misc?command=softversion" << QByteArray("HTTP/1.0 200 OK") << QByteArray("version=1\r\n");
        QTest::newRow("unknown path") << "/no/such/path" << QByteArray("HTTP/1.0 404 Not Found") << QByteArray("ERROR");
        QTest::newRow("unknown command") << "/misc?command=nope" << QByteArray("HTTP/1.0 404 Not Found")
                                         << QByteArray("ERROR 404. Not Found.");
    }
    void routing()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, statusLine);
        QFETCH(QByteArray, body);
        OrvPlayerHttpApiServer server(0);
        QVERIFY(server.serverPort());
        const CurlReply reply = curl(server.serverPort(), target);
        QCOMPARE(reply.exitCode, 0);
        QVERIFY2(reply.head.startsWith(statusLine + "\r\n"), reply.head.constData());
        QCOMPARE(reply.body, body);
    }

    void dateHeader()
    {
        orv_freezeTime(QDateTime(QDate(2026, 12, 12), QTime(8, 7, 8), Qt::UTC));
        OrvPlayerHttpApiServer server(0);
        const CurlReply reply = curl(server.serverPort(), QStringLiteral("/get_serial"));
        QVERIFY2(reply.head.contains("\r\nDate: Sat Dec 12 08:07:08 2026"), reply.head.constData());
    }

    void disabledAnswers503()
    {
        OrvPlayerHttpApiServer server(0);
        OrvPlayerHttpApiServer::http_enabled(false);
        const CurlReply reply = curl(server.serverPort(), QStringLiteral("/get_mac"));
        QVERIFY(reply.head.startsWith("HTTP/1.0 503 Service Unavailable\r\n"));
        QCOMPARE(reply.body, QByteArray("ERROR 503. Service Unavailable."));
    }

    void rebootThen503()
    {
        RecordingScript stub(QStringLiteral("reboot"));
        HttpControlSettings::setRebootProgram(stub.path());
        OrvPlayerHttpApiServer server(0);
        QCOMPARE(curl(server.serverPort(), QStringLiteral("/misc?command=reboot&delay=60")).body, QByteArray());
        QTRY_COMPARE(stub.calls(), QStringLiteral("-d 60\n"));
        QVERIFY(curl(server.serverPort(), QStringLiteral("/get_mac")).head.startsWith("HTTP/1.0 503 "));
    }

    void token()
    {
        OrvPlayerHttpApiServer server(0, QHostAddress(QHostAddress::LocalHost), QStringLiteral("s3cret"));
        QVERIFY(curl(server.serverPort(), QStringLiteral("/get_mac")).head.startsWith("HTTP/1.0 401 Unauthorized\r\n"));
        const CurlReply reply = curl(server.serverPort(), QStringLiteral("/get_mac"),
                                     {QStringLiteral("-H"), QStringLiteral("Authorization: Bearer s3cret")});
        QVERIFY(reply.head.startsWith("HTTP/1.0 200 OK\r\n"));
        QCOMPARE(reply.body, QByteArray("00:11:22:33:44:55"));
    }

    // Open connections are capped per peer address and in all; those
    // beyond are closed at once, and room comes back as others close.
    void connectionCaps()
    {
        HttpConnection::setIdleTimeout(600000);
        HttpConnection::setRequestDeadline(600000);
        auto restore = qScopeGuard([] {
            HttpConnection::setIdleTimeout(10000);
            HttpConnection::setRequestDeadline(10000);
        });
        HttpControlSettings::setMaxConnectionsPerPeer(2);
        HttpControlSettings::setMaxConnections(3);
        OrvPlayerHttpApiServer server(0);
        QVERIFY(server.serverPort());
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        auto open = [&](const char *from) {
            auto client = std::make_unique<QTcpSocket>();
            client->bind(QHostAddress(QLatin1String(from)), 0);
            client->connectToHost(QHostAddress::LocalHost, server.serverPort());
            clients.push_back(std::move(client));
            return clients.back()->waitForConnected(10000);
        };
        auto refused = [&](size_t i) { return clients.at(i)->state() == QAbstractSocket::UnconnectedState; };
        // Accepted in the order connected: the third from one peer and the
        // second from another (the fourth in all) are refused.
        QVERIFY(open("127.0.0.1"));
        QVERIFY(open("127.0.0.1"));
        QVERIFY(open("127.0.0.1"));
        QVERIFY(open("127.0.0.2"));
        QVERIFY(open("127.0.0.2"));
        QTRY_VERIFY_WITH_TIMEOUT(refused(2) && refused(4), 20000);
        QVERIFY(!refused(0) && !refused(1) && !refused(3));

        // One of the held ones answers a request and closes: room for one.
        clients.at(3)->write("GET /misc?command=softversion HTTP/1.0\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(refused(3), 20000);
        QVERIFY(clients.at(3)->readAll().endsWith("\r\n\r\nversion=1\r\n"));
        QVERIFY(open("127.0.0.2"));
        clients.at(5)->write("GET /misc?command=softversion HTTP/1.0\r\n\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(refused(5), 20000);
        QVERIFY(clients.at(5)->readAll().endsWith("\r\n\r\nversion=1\r\n"));
    }

    void otherAddressNeedsToken()
    {
        OrvLogCapture log;
        OrvPlayerHttpApiServer server(0, QHostAddress(QHostAddress::AnyIPv4), QString());
        QCOMPARE(server.serverPort(), quint16(0));
        QVERIFY(log.contains(QStringLiteral("Failed to start HTTP server: ")));
        QVERIFY(server.isPipeRunning());
    }

    void pipeRequests()
    {
        OrvLogCapture log;
        OrvPlayerHttpApiServer server(0);
        QVERIFY(server.isPipeRunning());

        QVERIFY(writePipe(pipePath(), "\n"));
        QVERIFY(writePipe(pipePath(), "/misc?command=softversion\n"));
        QTRY_VERIFY(log.contains(QStringLiteral("version=1")));
        QVERIFY(!log.contains(QStringLiteral("Pipe request")));

        QVERIFY(writePipe(pipePath(), "/misc?command=nope\n"));
        QTRY_VERIFY(log.contains(QStringLiteral("Pipe request not handled")));

        // Turning HTTP off does not close the pipe, the way to turn it on.
        QVERIFY(writePipe(pipePath(), "/misc?command=httpsrv&enabled=0"));
        QTRY_VERIFY(!OrvPlayerHttpApiServer::http_enabled());
        QVERIFY(writePipe(pipePath(), "/misc?command=httpsrv&enabled=1"));
        QTRY_VERIFY(OrvPlayerHttpApiServer::http_enabled());
        QCOMPARE(curl(server.serverPort(), QStringLiteral("/get_mac")).body, QByteArray("00:11:22:33:44:55"));
    }

    void pipeMasksPasswords()
    {
        OrvLogCapture log;
        OrvPlayerHttpApiServer server(0);
        QVERIFY(writePipe(pipePath(), "/misc?command=setenv&var=-x&val=pass=hunter2\n"));
        QTRY_VERIFY(log.contains(QStringLiteral("The parameter is incorrect: var")));
        QVERIFY(!log.lines().join(QLatin1Char('\n')).contains(QLatin1String("hunter2")));
    }

    void secondServerFails()
    {
        OrvPlayerHttpApiServer first(0);
        OrvLogCapture log;
        OrvPlayerHttpApiServer second(first.serverPort());
        QVERIFY(!second.isPipeRunning());
        QCOMPARE(second.serverPort(), quint16(0));
        QVERIFY(log.contains(QStringLiteral("Failed to start HTTP server: ")));
        QVERIFY(log.contains(QStringLiteral("Failed to start Pipe server: ")));
        QVERIFY(log.contains(QStringLiteral("File exists")));
        QVERIFY(first.isPipeRunning());
        QCOMPARE(curl(first.serverPort(), QStringLiteral("/get_mac")).body, QByteArray("00:11:22:33:44:55"));
    }

    void leftoversRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo left by a killed process") << "fifo";
        QTest::newRow("symlink") << "symlink";
        QTest::newRow("file") << "file";
    }
    void leftoversRefused()
    {
        QFETCH(QString, kind);
        const QString target = m_dir->filePath(QStringLiteral("target"));
        QFile targetFile(target);
        QVERIFY(targetFile.open(QIODevice::WriteOnly));
        targetFile.write("keep");
        targetFile.close();
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(pipePath().toLocal8Bit().constData(), 0666), 0);
        else if (kind == QLatin1String("symlink"))
            QVERIFY(QFile::link(target, pipePath()));
        else
            QVERIFY(QFile::copy(target, pipePath()));
        {
            OrvPlayerHttpApiServer server(0);
            QVERIFY(!server.isPipeRunning());
            QVERIFY(server.serverPort());
        }
        // Not ours: left where it was.
        QVERIFY(QFileInfo(pipePath()).isSymLink() || QFileInfo::exists(pipePath()));
        QVERIFY(targetFile.open(QIODevice::ReadOnly));
        QCOMPARE(targetFile.readAll(), QByteArray("keep"));
    }

    void pipeRemovedWithServer()
    {
        {
            OrvPlayerHttpApiServer server(0);
            QVERIFY(QFileInfo::exists(pipePath()));
        }
        QVERIFY(!QFileInfo::exists(pipePath()));
    }

    // A reader parked in the hand-over with its chunk not yet taken must
    // not hold up the destructor.
    void destroyWithChunkInFlight()
    {
        auto *pipe = new PipeServer(pipePath().toLocal8Bit().constData());
        QAtomicInt handed(0);
        connect(
            pipe, &PipeServer::onData, pipe, [&handed]() { handed.storeRelease(1); }, Qt::DirectConnection);
        QVERIFY(pipe->start());
        QVERIFY(writePipe(pipePath(), "/get_mac\n"));
        QTRY_VERIFY(handed.loadAcquire() == 1);
        delete pipe;
        QVERIFY(!QFileInfo::exists(pipePath()));
    }

    void pipeModeIgnoresUmask()
    {
        const mode_t old = ::umask(0);
        OrvPlayerHttpApiServer server(0);
        ::umask(old);
        struct stat st;
        QCOMPARE(::stat(pipePath().toLocal8Bit().constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    void flagFromBootLoader_data()
    {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("1") << QByteArray("http_control=1\n") << "" << true;
        QTest::newRow("TRUE") << QByteArray("http_control=TRUE\n") << "" << true;
        QTest::newRow("7") << QByteArray("http_control=7\n") << "" << true;
        QTest::newRow("0") << QByteArray("http_control=0\n") << "" << false;
        QTest::newRow("empty") << QByteArray("http_control=\n") << "" << false;
        QTest::newRow("a=b=c") << QByteArray("http_control=a=b=c\n") << "" << false;
        QTest::newRow("yes") << QByteArray("http_control=yes\n") << "" << false;
        QTest::newRow("missing") << QByteArray("other=1\n") << "" << false;
        QTest::newRow("no program") << QByteArray("http_control=1\n") << "missing" << false;
        QTest::newRow("blocked program") << QByteArray("http_control=1\n") << "blocked" << false;
    }
    void flagFromBootLoader()
    {
        QFETCH(QByteArray, defaults);
        QFETCH(QString, program);
        QFETCH(bool, enabled);
        BootEnvironment env(defaults);
        QVERIFY(env.isReady());
        // A loaded machine may take seconds to run the tool; only the blocked
        // one meets a short limit.
        HttpControlSettings::setFlagReadTimeout(60000);
        if (program == QLatin1String("missing")) {
            HttpControlSettings::setPrintenvProgram(env.path(QStringLiteral("missing")));
        } else if (program == QLatin1String("blocked")) {
            HttpControlSettings::setPrintenvProgram(env.blockedProgram());
            HttpControlSettings::setFlagReadTimeout(300);
        }
        OrvPlayerHttpApiServer::resetHttpEnabled();
        QCOMPARE(OrvPlayerHttpApiServer::is_http_permanently_enabled(), enabled);
        QCOMPARE(OrvPlayerHttpApiServer::lock_keyboard(), enabled);
        // A write wins over the boot loader from then on.
        OrvPlayerHttpApiServer::http_enabled(!enabled);
        QCOMPARE(OrvPlayerHttpApiServer::http_enabled(), !enabled);
    }

    void hostSignals()
    {
        OrvPlayerHttpApiServer server(0);
        QSignalSpy ui(&server, &OrvPlayerHttpApiServer::uiVisibilityChanged);
        QSignalSpy play(&server, &OrvPlayerHttpApiServer::playStream);
        curl(server.serverPort(), QStringLiteral("/disable_ui"));
        QCOMPARE(ui.count(), 1);
        QCOMPARE(ui.first().first().toBool(), false);
        curl(server.serverPort(), QStringLiteral("/player?command=play&url=http%3A%2F%2Fa%2Fb"));
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.first().first().toString(), QStringLiteral("http://a/b"));
        QCOMPARE(play.first().at(1).toMap().value(QStringLiteral("new_hls")).toBool(), true);
    }
};

QTEST_MAIN(tst_OrvPlayerHttpApiServer)
#include "tst_orvplayerhttpapiserver.moc"
