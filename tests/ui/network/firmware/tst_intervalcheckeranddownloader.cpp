#include "network/firmware/image.h"
#include "network/firmware/intervalcheckeranddownloader.h"
#include "network/firmware/stbconfiguration.h"

#include "core/orvlog.h"

#include "firmwareimagebuilder.h"
#include "firmwaretestserver.h"
#include "firmwareteststb.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Orv::Firmware;

namespace {

TestSigningKey &signingKey()
{
    static TestSigningKey key;
    return key;
}

QByteArray signedImage(const QByteArray &vendor, quint16 major, quint16 minor)
{
    FirmwareImageSpec spec = firmwareSpecWithBlocks(3, 10000);
    spec.vendor = vendor;
    spec.major = major;
    spec.minor = minor;
    return signingKey().signImage(buildFirmwareImage(spec));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

} // namespace

class tst_IntervalCheckerAndDownloader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void waitingImage_data();
    void waitingImage();
    void startUpCheckOrder();
    void downloadDuringCheck();
    void noFolder();
    void failedDownloadTellsWhy();
    void negativeAnswer();
    void startTwice();
    void stopLeavesPartFiles();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    void prepare(IntervalCheckerAndDownloader *checker, const QString &query = QString());

    FirmwareTestStb *m_stb = nullptr;
    FirmwareTestServer *m_server = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_IntervalCheckerAndDownloader::initTestCase()
{
    m_stb = new FirmwareTestStb(this);
    m_stb->firmware = QStringLiteral("2.0.0");
    StbConfiguration::setDhcpInfoPathTemplate(QStringLiteral("/nonexistent/dhcp_%1.info"));
    StbConfiguration::setBrandingFilePath(QStringLiteral("/nonexistent/branding.conf"));
    StbConfiguration::setDefaultFirmwareHost(QStringLiteral("127.0.0.1"), 1);
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    OrvLog::instance()->setLogModules(OrvLog::Modules(OrvLog::Network));
}

void tst_IntervalCheckerAndDownloader::init()
{
    delete m_server;
    m_server = new FirmwareTestServer(this);
    QVERIFY(m_server->start());
    m_server->setBody(QStringLiteral("/firmware.bin"), signedImage("Velmora", 2, 1));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_IntervalCheckerAndDownloader::prepare(IntervalCheckerAndDownloader *checker, const QString &query)
{
    checker->setSourcesList({{m_server->url(QStringLiteral("/firmware.bin") + query), SourceInfo::Origin_Branding}});
    checker->setCheckTimeout(5000);
    checker->setPublicKey(signingKey().publicKeyPem());
}

void tst_IntervalCheckerAndDownloader::waitingImage_data()
{
    QTest::addColumn<QByteArray>("waiting"); // null: none
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("lastCheckError");

    QTest::newRow("none") << QByteArray() << false << true << 0;
    QTest::newRow("same version") << signedImage("Velmora", 2, 1) << false << false << 4;
    QTest::newRow("same version, forced") << signedImage("Velmora", 2, 1) << true << false << 4;
    QTest::newRow("lower") << signedImage("Velmora", 2, 0) << false << true << 0;
    QTest::newRow("higher") << signedImage("Velmora", 3, 0) << false << false << 4;
    QTest::newRow("higher, forced") << signedImage("Velmora", 3, 0) << true << true << 0;
    QTest::newRow("incomplete") << signedImage("Velmora", 2, 1).left(50) << false << true << 0;
    QTest::newRow("other vendor") << signedImage("Someone", 2, 1) << false << true << 0;
}

void tst_IntervalCheckerAndDownloader::waitingImage()
{
    QFETCH(QByteArray, waiting);
    QFETCH(bool, forced);
    QFETCH(bool, answer);
    QFETCH(int, lastCheckError);

    IntervalCheckerAndDownloader checker;
    prepare(&checker, forced ? QStringLiteral("?force=1") : QString());
    checker.setDownloadDirPath(m_dir->path());
    if (!waiting.isNull())
        writeFile(path("firmware.bin"), waiting);
    QSignalSpy checked(&checker, &IntervalCheckerAndDownloader::checked);
    QSignalSpy started(&checker, &IntervalCheckerAndDownloader::downloadStarted);
    QSignalSpy done(&checker, &IntervalCheckerAndDownloader::downloadDone);
    checker.start();
    QVERIFY(checker.isActive());
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(checked.first().first().toBool(), answer);
    QCOMPARE(checker.lastCheckError(), lastCheckError);
    if (!answer) {
        QCOMPARE(started.count(), 0);
        return;
    }
    QCOMPARE(started.count(), 1); // auto download is on
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), true);
    QVERIFY(readFile(path("firmware.bin")) == signedImage("Velmora", 2, 1));
    QCOMPARE(readFile(path("firmware.bin.config")), QByteArray("force=1\n"));
}

void tst_IntervalCheckerAndDownloader::startUpCheckOrder()
{
    IntervalCheckerAndDownloader checker;
    checker.setSourcesList({{m_server->url(QStringLiteral("/firmware.bin")), SourceInfo::Origin_Branding}});
    checker.setPublicKey(signingKey().publicKeyPem());
    // The start-up check's calls, in its order.
    checker.setCheckTimeout(5000);
    checker.setCheckInterval(15000);
    checker.setDownloadDirPath(m_dir->path());
    checker.setAutoDownload(false);
    QList<bool> answers;
    QList<bool> downloads;
    connect(&checker, &IntervalCheckerAndDownloader::checked, this, [&](bool found) {
        answers << found;
        checker.stop();
    });
    connect(&checker, &IntervalCheckerAndDownloader::downloadDone, this, [&](bool ok) { downloads << ok; });
    checker.start();
    QTRY_COMPARE(answers, QList<bool>{true});
    QVERIFY(!checker.isActive());
    QCOMPARE(m_server->requests().size(), 1); // the header only
    QVERIFY(!QFile::exists(path("firmware.bin")));

    checker.setDownloadDirPath(m_dir->path());
    checker.download();
    QTRY_COMPARE(downloads, QList<bool>{true});
    QCOMPARE(answers.size(), 1);
    QCOMPARE(readFile(path("firmware.bin.config")), QByteArray("force=1\n"));
    QVERIFY(QFile::exists(path("firmware.bin")));
    QVERIFY(!QFile::exists(path("firmware.bin.config.tmp")));
}

void tst_IntervalCheckerAndDownloader::downloadDuringCheck()
{
    IntervalCheckerAndDownloader checker;
    prepare(&checker);
    checker.setDownloadDirPath(m_dir->path());
    checker.setAutoDownload(false);
    QSignalSpy started(&checker, &IntervalCheckerAndDownloader::downloadStarted);
    QSignalSpy done(&checker, &IntervalCheckerAndDownloader::downloadDone);
    checker.start();
    checker.download(); // the check is still running
    QCOMPARE(started.count(), 0);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(done.first().first().toBool(), true);
}

void tst_IntervalCheckerAndDownloader::noFolder()
{
    IntervalCheckerAndDownloader checker;
    prepare(&checker);
    QSignalSpy done(&checker, &IntervalCheckerAndDownloader::downloadDone);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("download dir not set")));
    checker.start();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(checker.lastDownloadError(), QStringLiteral("download dir not set"));
}

// The caller learns why a download failed, and the log says it too.
void tst_IntervalCheckerAndDownloader::failedDownloadTellsWhy()
{
    FirmwareImageSpec spec = firmwareSpecWithBlocks(3, 10000);
    spec.major = 2;
    spec.minor = 1;
    TestSigningKey foreign;
    m_server->setBody(QStringLiteral("/firmware.bin"), foreign.signImage(buildFirmwareImage(spec)));
    IntervalCheckerAndDownloader checker;
    prepare(&checker);
    checker.setDownloadDirPath(m_dir->path());
    QSignalSpy done(&checker, &IntervalCheckerAndDownloader::downloadDone);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("IntervalCheckerAndDownloader: download failed: signature")));
    checker.start();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(checker.lastDownloadFailure(), SimpleDownloader::Reason_Signature);
    QCOMPARE(checker.lastDownloadError(), QStringLiteral("download failed: signature"));
    QVERIFY(!QFile::exists(path("firmware.bin")));

    // A later download that succeeds clears the reason.
    m_server->setBody(QStringLiteral("/firmware.bin"), signedImage("Velmora", 2, 1));
    checker.download();
    QTRY_COMPARE(done.count(), 2);
    QCOMPARE(done.last().first().toBool(), true);
    QCOMPARE(checker.lastDownloadFailure(), SimpleDownloader::Reason_None);
    QVERIFY(checker.lastDownloadError().isEmpty());
}

void tst_IntervalCheckerAndDownloader::negativeAnswer()
{
    IntervalCheckerAndDownloader checker;
    checker.setSourcesList({{m_server->url(QStringLiteral("/missing/firmware.bin")), SourceInfo::Origin_Branding}});
    checker.setDownloadDirPath(m_dir->path());
    QSignalSpy checked(&checker, &IntervalCheckerAndDownloader::checked);
    checker.start();
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(checked.first().first().toBool(), false);
    QCOMPARE(checker.lastCheckError(), 3); // a source answered "not found"

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no valid remote firmware")));
    checker.download();
}

void tst_IntervalCheckerAndDownloader::startTwice()
{
    IntervalCheckerAndDownloader checker;
    prepare(&checker);
    checker.setAutoDownload(false);
    QSignalSpy checked(&checker, &IntervalCheckerAndDownloader::checked);
    checker.start();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("already started")));
    checker.start();
    QTRY_COMPARE(checked.count(), 1);
    QVERIFY(checker.isActive());
    checker.stop();
    QVERIFY(!checker.isActive());
}

void tst_IntervalCheckerAndDownloader::stopLeavesPartFiles()
{
    FirmwareTestServer::Route slow;
    slow.body = signedImage("Velmora", 2, 1);
    slow.trickleBytes = 512;
    slow.trickleIntervalMs = 20;
    m_server->setRoute(QStringLiteral("/firmware.bin"), slow);
    IntervalCheckerAndDownloader checker;
    prepare(&checker);
    checker.setDownloadDirPath(m_dir->path());
    QSignalSpy started(&checker, &IntervalCheckerAndDownloader::downloadStarted);
    QSignalSpy done(&checker, &IntervalCheckerAndDownloader::downloadDone);
    checker.start();
    QTRY_COMPARE(started.count(), 1);
    QTRY_VERIFY(QFileInfo(path(".firmware.bin.part")).size() > 1000);
    checker.stop();
    QTest::qWait(100);
    QVERIFY(done.isEmpty());
    QVERIFY(QFile::exists(path(".firmware.bin.part")));
    QVERIFY(QFile::exists(path(".firmware.bin.url.part")));
    QVERIFY(!QFile::exists(path("firmware.bin.config")));
}

QTEST_GUILESS_MAIN(tst_IntervalCheckerAndDownloader)
#include "tst_intervalcheckeranddownloader.moc"
