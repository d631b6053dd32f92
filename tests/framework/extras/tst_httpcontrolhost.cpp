#include "extras/httpcontrolsettings.h"
#include "extras/orvplayerhttpapiserver.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_HttpControlHost : public QObject
{
    Q_OBJECT
private:
    // Starts the host and reads the port it listens on; 0 on failure.
    quint16 startHost(QProcess &host, const QString &pipe)
    {
        host.start(QStringLiteral(HTTPCONTROL_HOST), {pipe});
        if (!host.waitForStarted(20000))
            return 0;
        QSignalSpy output(&host, &QProcess::readyReadStandardOutput);
        while (!host.canReadLine() && host.state() == QProcess::Running)
            output.wait(30000);
        const QByteArray line = host.readLine().trimmed();
        return line.startsWith("port ") ? quint16(line.mid(5).toUInt()) : 0;
    }

private Q_SLOTS:
    void exitEndsTheHost()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("testing.fifo"));
        QProcess host;
        const quint16 port = startHost(host, pipe);
        QVERIFY(port);
        QVERIFY(QFileInfo::exists(pipe));

        QProcess curl;
        curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("60"),
                                            QStringLiteral("http://127.0.0.1:%1/exit").arg(port)});
        QTRY_VERIFY_WITH_TIMEOUT(curl.state() == QProcess::NotRunning, 70000);
        QCOMPARE(curl.readAllStandardOutput(), QByteArray("OK"));
        QTRY_VERIFY_WITH_TIMEOUT(host.state() == QProcess::NotRunning, 30000);
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(pipe));
    }

    // A killed host leaves its pipe; the next server refuses it and still
    // serves HTTP.
    void killedHostLeavesPipeRefused()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("testing.fifo"));
        QProcess host;
        QVERIFY(startHost(host, pipe));
        host.kill();
        QTRY_VERIFY_WITH_TIMEOUT(host.state() == QProcess::NotRunning, 30000);
        QVERIFY(QFileInfo::exists(pipe));

        HttpControlSettings::setPipeName(pipe);
        HttpControlSettings::setPrintenvProgram(QStringLiteral("/nonexistent/fw_printenv"));
        OrvPlayerHttpApiServer server(0);
        QVERIFY(!server.isPipeRunning());
        QVERIFY(server.serverPort());
        HttpControlSettings::reset();
    }
};

QTEST_GUILESS_MAIN(tst_HttpControlHost)
#include "tst_httpcontrolhost.moc"
