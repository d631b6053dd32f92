#include "network/orvftp.h"
#include "core/orvtime.h"

#include "ftpserverprocess.h"
#include "orvlogcapture.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QString User = QStringLiteral("uploader");
const QString Password = QStringLiteral("s3cret-pw");

QByteArray randomBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator{quint32(size)};
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(generator.generate() & 0xff);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when every line of `wanted` appears in `seen`, in that order.
bool inOrder(const QStringList &seen, const QStringList &wanted)
{
    qsizetype at = 0;
    for (const QString &line : wanted) {
        while (at < seen.size() && seen.at(at) != line)
            ++at;
        if (at == seen.size())
            return false;
        ++at;
    }
    return true;
}

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Longest gap between ticks of a 10 ms timer on this thread.
class StallMeter
{
public:
    StallMeter()
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
        });
        m_timer.start(10);
    }
    qint64 longest() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

} // namespace

class tst_OrvFtp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void upload_data();
    void upload();
    void resumeMatchesCurl();
    void terminateBeforeUpload();
    void lineBreakInUserName();

private:
    QString m_missing;
};

void tst_OrvFtp::initTestCase()
{
    m_missing = FtpServerProcess::missing();
    if (!m_missing.isEmpty())
        QSKIP(qPrintable(m_missing));
}

void tst_OrvFtp::cleanup()
{
    orv_setFastTimeMultiplyer(0);
}

void tst_OrvFtp::upload_data()
{
    QTest::addColumn<QStringList>("switches");    // server switches
    QTest::addColumn<qint64>("size");             // local file
    QTest::addColumn<qint64>("held");             // bytes the server holds; -1 none
    QTest::addColumn<bool>("resume");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<int>("fastTime");            // multiplier, 0 real time
    QTest::addColumn<QString>("terminateOn");     // terminate() once the server saw this
    QTest::addColumn<QString>("error");           // expected in lastError(); empty: success
    QTest::addColumn<QStringList>("commands");    // expected in this order
    QTest::addColumn<QStringList>("absent");      // command prefixes never sent
    QTest::addColumn<qint64>("firstProgress");    // -1 unchecked
    QTest::addColumn<int>("progressCount");       // -1 unchecked
    QTest::addColumn<int>("minMs");               // at least this long to done

    const qint64 mid = 3 * 1024 * 1024 + 123;
    const QString fresh = QStringLiteral("up.bin");
    const QString stor = QStringLiteral("STOR up.bin");
    const QString size = QStringLiteral("SIZE up.bin");
    const QString type = QStringLiteral("TYPE I");
    const QString pasv = QStringLiteral("PASV");
    const QString noTerminate;
    const QString timeout = QStringLiteral("Ftp connection timeout");
    const QString cantWrite = QStringLiteral("Ftp data socket error. Can't write data.");
    const QStringList none;

    QTest::newRow("fresh upload") << none << mid << qint64(-1) << false << fresh << 0 << noTerminate
        << QString() << QStringList{QStringLiteral("USER uploader"), type, pasv, stor}
        << QStringList{QStringLiteral("SIZE"), QStringLiteral("REST")} << qint64(16384) << -1 << 0;
    QTest::newRow("resume from N") << none << mid << qint64(300000) << true << fresh << 0 << noTerminate
        << QString() << QStringList{type, size, type, pasv, QStringLiteral("REST 300000"), stor}
        << none << qint64(300000 + 16384) << -1 << 0;
    QTest::newRow("resume, SIZE 0") << QStringList{QStringLiteral("--reply"), QStringLiteral("SIZE:0:213 0")}
        << mid << qint64(-1) << true << fresh << 0 << noTerminate << QString()
        << QStringList{size, type, pasv, stor} << QStringList{QStringLiteral("REST")}
        << qint64(16384) << -1 << 0;
    QTest::newRow("resume, SIZE 550") << none << mid << qint64(-1) << true << fresh << 0 << noTerminate
        << QString() << QStringList{size, QStringLiteral("USER uploader"), type, pasv, stor}
        << QStringList{QStringLiteral("REST")} << qint64(16384) << -1 << 1000;
    QTest::newRow("resume, SIZE text") << QStringList{QStringLiteral("--reply"), QStringLiteral("SIZE:0:213 many")}
        << mid << qint64(5000) << true << fresh << 0 << noTerminate << QString()
        << QStringList{size, type, pasv, stor} << QStringList{QStringLiteral("REST")}
        << qint64(16384) << -1 << 0;
    QTest::newRow("STOR 550 twice, third attempt") << QStringList{QStringLiteral("--reply"), QStringLiteral("STOR:2:550 Busy")}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << noTerminate << QString()
        << QStringList{stor, stor, stor} << none << qint64(-1) << -1 << 2000;
    QTest::newRow("STOR 550 three times") << QStringList{QStringLiteral("--reply"), QStringLiteral("STOR:3:550 Busy")}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << noTerminate
        << QStringLiteral("Can't upload file") << QStringList{stor, stor, stor} << none << qint64(-1) << 0 << 2000;
    QTest::newRow("STOR 553") << QStringList{QStringLiteral("--reply"), QStringLiteral("STOR:0:553 Not here")}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << noTerminate
        << QStringLiteral("Not here") << QStringList{stor} << none << qint64(-1) << 0 << 0;
    QTest::newRow("foreign 227 address") << QStringList{QStringLiteral("--masquerade"), QStringLiteral("10.0.0.5")}
        << mid << qint64(-1) << false << fresh << 0 << noTerminate << QString()
        << QStringList{pasv, stor} << none << qint64(-1) << -1 << 0;
    QTest::newRow("227 number over 255") << QStringList{QStringLiteral("--reply"), QStringLiteral("PASV:0:227 Entering Passive Mode (127,0,0,1,300,7).")}
        << qint64(40000) << qint64(-1) << false << fresh << 40 << noTerminate << timeout
        << QStringList{pasv} << none << qint64(-1) << 0 << 0;
    QTest::newRow("data port closed") << QStringList{QStringLiteral("--reply"), QStringLiteral("PASV:0:227 Entering Passive Mode (127,0,0,1,%DEADPORT%).")}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << noTerminate
        << QStringLiteral("Ftp data socket error. Possible ftp server firewall restriction.")
        << QStringList{pasv} << none << qint64(-1) << 0 << 0;
    QTest::newRow("226 without a data connection") << QStringList{QStringLiteral("--reply"), QStringLiteral("PASV:0:227 No numbers"),
                                                                  QStringLiteral("--reply"), QStringLiteral("STOR:0:226 Done")}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << noTerminate << cantWrite
        << QStringList{pasv, stor} << none << qint64(-1) << 0 << 0;
    QTest::newRow("100 bytes") << none << qint64(100) << qint64(-1) << false << fresh << 0 << noTerminate
        << QString() << QStringList{stor} << none << qint64(100) << 2 << 0;
    QTest::newRow("remote copy longer") << none << qint64(1000) << qint64(5000) << true << fresh << 0 << noTerminate
        << cantWrite << QStringList{size, QStringLiteral("REST 5000"), stor} << none << qint64(5000) << 1 << 0;
    QTest::newRow("wrong password") << QStringList{QStringLiteral("--password"), QStringLiteral("other")}
        << qint64(1000) << qint64(-1) << false << fresh << 0 << noTerminate
        << QStringLiteral("Authentication failed") << QStringList{QStringLiteral("PASS ***")}
        << QStringList{QStringLiteral("TYPE")} << qint64(-1) << 0 << 0;
    QTest::newRow("server not listening") << QStringList{QStringLiteral("%CLOSED%")}
        << qint64(1000) << qint64(-1) << false << fresh << 0 << noTerminate
        << QStringLiteral("refused") << none << none << qint64(-1) << 0 << 0;
    QTest::newRow("CR LF in remote name") << none << qint64(1000) << qint64(-1) << true
        << QStringLiteral("a.bin\r\nDELE b.bin") << 0 << noTerminate
        << QStringLiteral("Ftp invalid remote file name") << none << QStringList{QStringLiteral("USER")}
        << qint64(-1) << 0 << 0;
    QTest::newRow("multi-line greeting") << QStringList{QStringLiteral("--banner"), QString(120, QLatin1Char('w'))}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << noTerminate << QString()
        << QStringList{stor} << none << qint64(-1) << -1 << 0;
    QTest::newRow("over-long reply line") << QStringList{QStringLiteral("--reply"), QStringLiteral("PASV:0:227 ") + QString(5000, QLatin1Char('9'))}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << noTerminate
        << QStringLiteral("Reply line too long") << QStringList{pasv} << none << qint64(-1) << 0 << 0;
    QTest::newRow("silent after 213") << QStringList{QStringLiteral("--silent-after"), QStringLiteral("SIZE")}
        << qint64(40000) << qint64(1000) << true << fresh << 40 << noTerminate << timeout
        << QStringList{size, type} << none << qint64(-1) << 0 << 0;
    QTest::newRow("no 226") << QStringList{QStringLiteral("--no-226")}
        << qint64(40000) << qint64(-1) << false << fresh << 40 << noTerminate << timeout
        << QStringList{stor} << none << qint64(-1) << -1 << 0;
    QTest::newRow("226 late") << QStringList{QStringLiteral("--late-226"), QStringLiteral("400")}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << noTerminate << QString()
        << QStringList{stor} << none << qint64(-1) << -1 << 0;
    // The writer stalls for its whole 3.75 s wait; the GUI must not.
    QTest::newRow("stalled data connection") << QStringList{QStringLiteral("--stall-data")}
        << qint64(24 * 1024 * 1024) << qint64(-1) << false << fresh << 8 << noTerminate << cantWrite
        << QStringList{stor} << none << qint64(-1) << -1 << 0;
    QTest::newRow("terminate while the writer waits") << QStringList{QStringLiteral("--silent-after"), QStringLiteral("PASV")}
        << qint64(40000) << qint64(-1) << false << fresh << 0 << stor << QString()
        << QStringList{stor} << none << qint64(-1) << 0 << 0;
}

void tst_OrvFtp::upload()
{
    QFETCH(QStringList, switches);
    QFETCH(qint64, size);
    QFETCH(qint64, held);
    QFETCH(bool, resume);
    QFETCH(QString, remote);
    QFETCH(int, fastTime);
    QFETCH(QString, terminateOn);
    QFETCH(QString, error);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, absent);
    QFETCH(qint64, firstProgress);
    QFETCH(int, progressCount);
    QFETCH(int, minMs);

    QTemporaryDir local;
    QTemporaryDir root;
    QVERIFY(local.isValid() && root.isValid());
    const QByteArray content = randomBytes(size);
    const QString localPath = local.filePath(QStringLiteral("media.bin"));
    QVERIFY(writeFile(localPath, content));
    const QString remotePath = root.filePath(QStringLiteral("up.bin"));
    if (held >= 0)
        QVERIFY(writeFile(remotePath, held <= size ? content.left(held) : randomBytes(held)));

    const bool serverDown = switches == QStringList{QStringLiteral("%CLOSED%")};
    const quint16 dead = closedPort();
    for (QString &s : switches)
        s.replace(QLatin1String("%DEADPORT%"), QStringLiteral("%1,%2").arg(dead / 256).arg(dead % 256));
    FtpServerProcess server;
    if (!serverDown)
        QVERIFY(server.start(root.path(), QStringList{QStringLiteral("--user"), User,
                                                      QStringLiteral("--password"), Password} + switches));

    orv_setFastTimeMultiplyer(fastTime);
    OrvLogCapture log;
    StallMeter meter;
    OrvFtp ftp;
    QSignalSpy done(&ftp, &OrvFtp::done);
    QSignalSpy progress(&ftp, &OrvFtp::dataTransferProgress);
    ftp.connectToHost(QStringLiteral("127.0.0.1"), serverDown ? closedPort() : server.port());
    ftp.login(User, Password);
    QElapsedTimer clock;
    clock.start();
    ftp.put(localPath, remote, resume);

    if (!terminateOn.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(server.commands().contains(terminateOn), 20000);
        ftp.terminate();
        QVERIFY(ftp.lastError().isEmpty());
        QTRY_VERIFY2_WITH_TIMEOUT(!log.lines().filter(QLatin1String("FTP: socketWriteStatus 0")).isEmpty(),
                                  qPrintable(log.lines().join(QLatin1Char('\n'))), 5000);
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 0);
        QCOMPARE(progress.count(), 0);
        return;
    }

    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 40000);
    QVERIFY2(clock.elapsed() >= minMs, qPrintable(QString::number(clock.elapsed())));
    // Whatever the old connections or the writer still report stays inside.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(done.count(), 1);
    QVERIFY2(meter.longest() < 2000, qPrintable(QString::number(meter.longest())));

    const bool failed = done.at(0).at(0).toBool();
    if (error.isEmpty()) {
        QVERIFY2(!failed, qPrintable(ftp.lastError()));
        QVERIFY(ftp.lastError().isEmpty());
        QVERIFY(readFile(remotePath) == content);
    } else {
        QVERIFY(failed);
        QVERIFY2(ftp.lastError().contains(error), qPrintable(ftp.lastError()));
    }

    if (!commands.isEmpty())
        QTRY_VERIFY2_WITH_TIMEOUT(inOrder(server.commands(), commands), qPrintable(server.commands().join(QLatin1String(" | "))), 5000);
    for (const QString &command : server.commands()) {
        for (const QString &prefix : absent)
            QVERIFY2(!command.startsWith(prefix), qPrintable(command));
    }
    if (resume && error.isEmpty() && held > 0 && commands.contains(QStringLiteral("TYPE I")))
        QCOMPARE(server.commands().count(QStringLiteral("TYPE I")), 2);

    // Progress: (sent, size), rising, about 300 reports at most.
    QVERIFY(progress.count() <= 301);
    if (progressCount >= 0)
        QCOMPARE(progress.count(), progressCount);
    qint64 last = -1;
    for (const QList<QVariant> &report : progress) {
        QCOMPARE(report.at(1).toLongLong(), size);
        QVERIFY(report.at(0).toLongLong() >= last);
        last = report.at(0).toLongLong();
    }
    if (firstProgress >= 0 && !progress.isEmpty())
        QCOMPARE(progress.first().at(0).toLongLong(), firstProgress);
    if (error.isEmpty())
        QCOMPARE(last, size);

    // The password never reaches the log.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(Password), qPrintable(line));
}

void tst_OrvFtp::resumeMatchesCurl()
{
    const QString curl = QStringLiteral("/usr/bin/curl");
    if (!QFile::exists(curl))
        QSKIP("curl is not installed (scripts/deps.sh)");
    QTemporaryDir local;
    QTemporaryDir root;
    const QByteArray content = randomBytes(2 * 1024 * 1024 + 11);
    const QString localPath = local.filePath(QStringLiteral("media.bin"));
    QVERIFY(writeFile(localPath, content));
    QVERIFY(writeFile(root.filePath(QStringLiteral("ours.bin")), content.left(700001)));
    QVERIFY(writeFile(root.filePath(QStringLiteral("curls.bin")), content.left(700001)));

    FtpServerProcess server;
    QVERIFY(server.start(root.path(), {QStringLiteral("--user"), User, QStringLiteral("--password"), Password}));
    OrvFtp ftp;
    QSignalSpy done(&ftp, &OrvFtp::done);
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ftp.login(User, Password);
    ftp.put(localPath, QStringLiteral("ours.bin"), true);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
    QCOMPARE(done.at(0).at(0).toBool(), false);

    QProcess process;
    process.start(curl, {QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("-T"), localPath,
                         QStringLiteral("-C"), QStringLiteral("-"),
                         QStringLiteral("ftp://%1:%2@127.0.0.1:%3/curls.bin").arg(User, Password).arg(server.port())});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);

    QVERIFY(server.commands().contains(QStringLiteral("REST 700001")));
    QCOMPARE(readFile(root.filePath(QStringLiteral("curls.bin"))), content);
    QCOMPARE(readFile(root.filePath(QStringLiteral("ours.bin"))), content);
}

void tst_OrvFtp::terminateBeforeUpload()
{
    OrvFtp ftp;
    QSignalSpy done(&ftp, &OrvFtp::done);
    ftp.terminate();
    QVERIFY(ftp.lastError().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(done.count(), 0);
}

void tst_OrvFtp::lineBreakInUserName()
{
    QTemporaryDir local;
    QTemporaryDir root;
    const QString localPath = local.filePath(QStringLiteral("media.bin"));
    QVERIFY(writeFile(localPath, randomBytes(1000)));
    QVERIFY(writeFile(root.filePath(QStringLiteral("keep.bin")), "keep"));
    FtpServerProcess server;
    QVERIFY(server.start(root.path(), {QStringLiteral("--user"), User, QStringLiteral("--password"), Password}));

    OrvFtp ftp;
    QSignalSpy done(&ftp, &OrvFtp::done);
    ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ftp.login(User + QStringLiteral("\r\nDELE keep.bin"), Password);
    ftp.put(localPath, QStringLiteral("up.bin"), false);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(ftp.lastError(), QStringLiteral("Invalid user name or password"));
    for (const QString &command : server.commands())
        QVERIFY2(!command.startsWith(QLatin1String("USER")) && !command.startsWith(QLatin1String("DELE")),
                 qPrintable(command));
    QVERIFY(QFile::exists(root.filePath(QStringLiteral("keep.bin"))));
}

QTEST_GUILESS_MAIN(tst_OrvFtp)
#include "tst_orvftp.moc"
