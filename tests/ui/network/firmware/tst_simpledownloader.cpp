#include "network/firmware/image.h"
#include "network/firmware/simpledownloader.h"

#include "firmwareimagebuilder.h"
#include "firmwaretestserver.h"
#include "firmwareteststb.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Orv::Firmware;

namespace {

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

TestSigningKey &signingKey()
{
    static TestSigningKey key;
    return key;
}

QByteArray signedImage(quint16 major, quint16 minor, quint32 flags = 0, int blocks = 4)
{
    FirmwareImageSpec spec = firmwareSpecWithBlocks(blocks, 20000);
    spec.major = major;
    spec.minor = minor;
    return signingKey().signImage(buildFirmwareImage(spec), flags);
}

} // namespace

class tst_SimpleDownloader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void resumesSameUrl();
    void otherUrlStartsOver();
    void trailingZerosOncePerRun();
    void imageCheck_data();
    void imageCheck();
    void failureKeepsOrRemovesParts_data();
    void failureKeepsOrRemovesParts();
    void refusedBeforeStart();
    void constructionRemovesFinishedImage();
    void powerCut();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    bool run(SimpleDownloader *downloader, const QUrl &url);

    FirmwareTestStb *m_stb = nullptr;
    FirmwareTestServer *m_server = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_image;
};

void tst_SimpleDownloader::initTestCase()
{
    m_stb = new FirmwareTestStb(this);
    m_stb->firmware = QStringLiteral("2.0.0");
    m_image = signedImage(2, 1);
}

void tst_SimpleDownloader::init()
{
    delete m_server;
    m_server = new FirmwareTestServer(this);
    QVERIFY(m_server->start());
    m_server->setBody(QStringLiteral("/firmware.bin"), m_image);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    SimpleDownloader::resetTrailingZeroTrim();
}

bool tst_SimpleDownloader::run(SimpleDownloader *downloader, const QUrl &url)
{
    downloader->setPublicKey(signingKey().publicKeyPem());
    QSignalSpy done(downloader, &SimpleDownloader::done);
    QSignalSpy failed(downloader, &SimpleDownloader::failed);
    if (!downloader->download(url))
        return false;
    if (!QTest::qWaitFor([&] { return done.count() + failed.count() > 0; }, 20000))
        return false;
    return done.count() == 1 && failed.isEmpty();
}

void tst_SimpleDownloader::resumesSameUrl()
{
    const QUrl url = m_server->url(QStringLiteral("/firmware.bin"));
    writeFile(path(".firmware.bin.part"), m_image.left(30000));
    writeFile(path(".firmware.bin.url.part"), url.toEncoded());
    SimpleDownloader downloader(m_dir->path());
    QVERIFY(run(&downloader, url));
    QCOMPARE(m_server->requests().first().headers.value("range"), QByteArray("bytes=30000-"));
    QCOMPARE(downloader.firmwareImagePath(), QDir(m_dir->path()).absoluteFilePath(QStringLiteral("firmware.bin")));
    QVERIFY(readFile(path("firmware.bin")) == m_image);
    QVERIFY(!QFile::exists(path(".firmware.bin.part")));
    QVERIFY(!QFile::exists(path(".firmware.bin.url.part")));
    QCOMPARE(downloader.error(), SimpleDownloader::Error_None);
}

void tst_SimpleDownloader::otherUrlStartsOver()
{
    const QUrl url = m_server->url(QStringLiteral("/firmware.bin"));
    writeFile(path(".firmware.bin.part"), QByteArray(30000, 'o'));
    writeFile(path(".firmware.bin.url.part"), "http://127.0.0.1:1/old/firmware.bin");
    SimpleDownloader downloader(m_dir->path());
    QSignalSpy started(m_server, &FirmwareTestServer::requestReceived);
    QVERIFY(downloader.download(url));
    QCOMPARE(readFile(path(".firmware.bin.url.part")), url.toEncoded());
    QCOMPARE(QFileInfo(path(".firmware.bin.part")).size(), 0);
    QSignalSpy done(&downloader, &SimpleDownloader::done);
    downloader.setPublicKey(signingKey().publicKeyPem());
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(!m_server->requests().first().headers.contains("range"));
    QVERIFY(readFile(path("firmware.bin")) == m_image);
}

void tst_SimpleDownloader::trailingZerosOncePerRun()
{
    const QUrl url = m_server->url(QStringLiteral("/firmware.bin"));
    // Bytes that were allocated but never written read back as zeros.
    writeFile(path(".firmware.bin.part"), m_image.left(1000) + QByteArray(500, '\0'));
    writeFile(path(".firmware.bin.url.part"), url.toEncoded());
    {
        SimpleDownloader downloader(m_dir->path());
        QVERIFY(run(&downloader, url));
    }
    QCOMPARE(m_server->requests().last().headers.value("range"), QByteArray("bytes=1000-"));

    // Later in the same run nothing is cut: the resume starts after the zeros.
    QByteArray zeros = m_image.left(2000);
    zeros.append(300, '\0');
    writeFile(path(".firmware.bin.part"), zeros);
    writeFile(path(".firmware.bin.url.part"), url.toEncoded());
    SimpleDownloader again(m_dir->path());
    QSignalSpy failed(&again, &SimpleDownloader::failed);
    again.setPublicKey(signingKey().publicKeyPem());
    QVERIFY(again.download(url));
    QCOMPARE(QFileInfo(path(".firmware.bin.part")).size(), 2300);
    QTRY_COMPARE(failed.count(), 1); // the zeros broke the image
    QCOMPARE(m_server->requests().last().headers.value("range"), QByteArray("bytes=2300-"));
}

void tst_SimpleDownloader::imageCheck_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<int>("reason");

    QByteArray corrupt = m_image;
    corrupt[84 + 12 + 10] = char(corrupt[84 + 12 + 10] ^ 1);
    FirmwareImageSpec plain = firmwareSpecWithBlocks(2, 1000);
    plain.major = 2;
    plain.minor = 1;
    FirmwareImageSpec otherBoard = plain;
    otherBoard.device = "orv-x900";
    TestSigningKey foreign;
    QTest::newRow("valid") << m_image << true << int(SimpleDownloader::Reason_None);
    QTest::newRow("crc error") << corrupt << false << int(SimpleDownloader::Reason_Corrupt);
    QTest::newRow("cut short") << m_image.left(m_image.size() / 2) << false << int(SimpleDownloader::Reason_Truncated);
    QTest::newRow("no signature") << buildFirmwareImage(plain) << false << int(SimpleDownloader::Reason_Signature);
    QTest::newRow("foreign signature") << foreign.signImage(buildFirmwareImage(plain)) << false
                                       << int(SimpleDownloader::Reason_Signature);
    QTest::newRow("other board") << signingKey().signImage(buildFirmwareImage(otherBoard)) << false
                                 << int(SimpleDownloader::Reason_Board);
    QTest::newRow("older without the flag") << signedImage(1, 9) << false << int(SimpleDownloader::Reason_Version);
    QTest::newRow("older with the flag") << signedImage(1, 9, Image::MayReplaceNewer) << true
                                         << int(SimpleDownloader::Reason_None);
    QTest::newRow("same version") << signedImage(2, 0) << true << int(SimpleDownloader::Reason_None);
}

void tst_SimpleDownloader::imageCheck()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, placed);
    QFETCH(int, reason);
    m_server->setBody(QStringLiteral("/firmware.bin"), image);
    SimpleDownloader downloader(m_dir->path());
    QCOMPARE(run(&downloader, m_server->url(QStringLiteral("/firmware.bin"))), placed);
    QCOMPARE(int(downloader.failureReason()), reason);
    QCOMPARE(QFile::exists(path("firmware.bin")), placed);
    QVERIFY(!QFile::exists(path(".firmware.bin.part")));
    QVERIFY(!QFile::exists(path(".firmware.bin.url.part")));
    if (placed) {
        QVERIFY(readFile(path("firmware.bin")) == image);
    } else {
        QCOMPARE(downloader.error(), SimpleDownloader::Error_Failed);
        QCOMPARE(downloader.errorString(),
                 "download failed: " + SimpleDownloader::failureReasonText(SimpleDownloader::FailureReason(reason)));
        QVERIFY(downloader.firmwareImagePath().isEmpty());
    }
}

void tst_SimpleDownloader::failureKeepsOrRemovesParts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("text");
    QTest::newRow("server error") << 500 << false << "download failed: other";
    QTest::newRow("not found") << 404 << false << "download failed: not found";
    QTest::newRow("connection closed") << 0 << true << "download failed: network";
}

void tst_SimpleDownloader::failureKeepsOrRemovesParts()
{
    QFETCH(int, status);
    QFETCH(bool, kept);
    QFETCH(QString, text);
    QUrl url = m_server->url(QStringLiteral("/firmware.bin"));
    if (status) {
        FirmwareTestServer::Route route;
        route.status = status;
        m_server->setRoute(QStringLiteral("/firmware.bin"), route);
    } else {
        FirmwareTestServer::Route route;
        route.hangUp = true;
        m_server->setRoute(QStringLiteral("/firmware.bin"), route);
    }
    writeFile(path(".firmware.bin.part"), m_image.left(500));
    writeFile(path(".firmware.bin.url.part"), url.toEncoded());
    SimpleDownloader downloader(m_dir->path());
    QVERIFY(!run(&downloader, url));
    QCOMPARE(downloader.error(), SimpleDownloader::Error_Failed);
    QCOMPARE(downloader.errorString(), text);
    QCOMPARE(QFile::exists(path(".firmware.bin.part")), kept);
    QCOMPARE(QFile::exists(path(".firmware.bin.url.part")), kept);
}

void tst_SimpleDownloader::refusedBeforeStart()
{
    SimpleDownloader downloader(m_dir->path());
    QSignalSpy failed(&downloader, &SimpleDownloader::failed);
    QVERIFY(!downloader.download(QUrl("norm://239.1.1.1")));
    QCOMPARE(downloader.error(), SimpleDownloader::Error_Unsupported);
    QCOMPARE(downloader.errorString(), QStringLiteral("NORM download not supported"));

    SimpleDownloader nowhere(m_dir->filePath(QStringLiteral("missing")));
    QVERIFY(!nowhere.download(m_server->url(QStringLiteral("/firmware.bin"))));
    QCOMPARE(nowhere.error(), SimpleDownloader::Error_NoDirectory);
    QVERIFY(failed.isEmpty());
}

void tst_SimpleDownloader::constructionRemovesFinishedImage()
{
    writeFile(path("firmware.bin"), "old");
    writeFile(path("firmware.bin.config"), "force=1\n");
    writeFile(path(".firmware.bin.part"), "part");
    SimpleDownloader downloader(m_dir->path());
    QVERIFY(!QFile::exists(path("firmware.bin")));
    QVERIFY(!QFile::exists(path("firmware.bin.config")));
    QVERIFY(QFile::exists(path(".firmware.bin.part")));
}

void tst_SimpleDownloader::powerCut()
{
    // A child run of this program downloads from a trickling server and is
    // killed mid-transfer; this process then resumes the same URL.
    FirmwareTestServer::Route trickle;
    trickle.body = m_image;
    trickle.trickleBytes = 1024;
    trickle.trickleIntervalMs = 20;
    trickle.faultyRequests = 1;
    m_server->setRoute(QStringLiteral("/firmware.bin"), trickle);
    const QUrl url = m_server->url(QStringLiteral("/firmware.bin"));

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--child-download"), m_dir->path(), url.toString()});
    child.start();
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path(".firmware.bin.part")).size() > 20000, 20000);
    child.kill();
    QVERIFY(child.waitForFinished());
    const qint64 held = QFileInfo(path(".firmware.bin.part")).size();
    QVERIFY(held < m_image.size());
    QVERIFY(!QFile::exists(path("firmware.bin")));
    QVERIFY(!QFile::exists(path("firmware.bin.config")));

    // The resume starts after the bytes held, less a run of zeros at their end.
    qint64 resumeAt = held;
    while (resumeAt > 0 && m_image.at(resumeAt - 1) == '\0')
        --resumeAt;
    SimpleDownloader downloader(m_dir->path());
    QVERIFY(run(&downloader, url));
    QCOMPARE(m_server->requests().last().headers.value("range"), QByteArray("bytes=") + QByteArray::number(resumeAt) + '-');
    QVERIFY(readFile(path("firmware.bin")) == m_image);
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--child-download") == 0) {
        QCoreApplication app(argc, argv);
        FirmwareTestStb stb;
        SimpleDownloader downloader(QString::fromLocal8Bit(argv[2]));
        if (!downloader.download(QUrl(QString::fromLocal8Bit(argv[3]))))
            return 2;
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    tst_SimpleDownloader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_simpledownloader.moc"
