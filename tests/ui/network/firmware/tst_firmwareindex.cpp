#include "network/firmware/downloaderfactory.h"
#include "network/firmware/httpindexdownloader.h"
#include "network/firmware/httpindexdownloader_p.h"

#include "firmwaretestserver.h"
#include "firmwareteststb.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Orv::Firmware;

Q_DECLARE_METATYPE(Orv::Firmware::AbstractDownloader::DownloadError)

class tst_FirmwareIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void factory_data();
    void factory();
    void queryItems();
    void extendedAnswer_data();
    void extendedAnswer();
    void plainAnswer_data();
    void plainAnswer();
    void answersOverHttp_data();
    void answersOverHttp();
    void notFound_data();
    void notFound();
    void redirects_data();
    void redirects();
    void httpsChecksCertificates();
    void releaseInsideOwnSignal();

private:
    FirmwareTestStb *m_stb = nullptr;
    FirmwareTestServer *m_server = nullptr;
};

void tst_FirmwareIndex::initTestCase()
{
    m_stb = new FirmwareTestStb(this);
    m_stb->mac = QStringLiteral("00:1a:2b:3c:4d:5e");
    m_stb->serialText = QStringLiteral("SN 7&8");
    m_stb->firmware = QStringLiteral("1.2.3");
}

void tst_FirmwareIndex::init()
{
    delete m_server;
    m_server = new FirmwareTestServer(this);
    QVERIFY(m_server->start());
}

void tst_FirmwareIndex::factory_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("kind"); // empty: no downloader
    QTest::addColumn<QUrl>("downloaderUrl");
    QTest::newRow("folder") << QUrl("http://h/firmware/http/b/") << "HttpIndexDownloader"
                            << QUrl("http://h/firmware/http/b/check_version_ext");
    QTest::newRow("folder without slash") << QUrl("http://h/dir?k=v") << "HttpIndexDownloader"
                                          << QUrl("http://h/dir/check_version_ext?k=v");
    QTest::newRow("image") << QUrl("http://h/x/firmware_1.2.bin?force=1") << "HttpImageDownloader"
                           << QUrl("http://h/x/firmware_1.2.bin?force=1");
    QTest::newRow("image, capital scheme") << QUrl("HTTP://h/firmware.bin") << "HttpImageDownloader"
                                           << QUrl("http://h/firmware.bin");
    QTest::newRow("check_version") << QUrl("http://h/x/check_version") << "HttpIndexDownloader"
                                   << QUrl("http://h/x/check_version");
    QTest::newRow("check_version_ext") << QUrl("http://h/x/check_version_ext") << "HttpIndexDownloader"
                                       << QUrl("http://h/x/check_version_ext");
    QTest::newRow("https folder") << QUrl("https://h/x/") << "HttpIndexDownloader" << QUrl("https://h/x/check_version_ext");
    QTest::newRow("https image") << QUrl("https://h/firmware.bin") << "HttpImageDownloader" << QUrl("https://h/firmware.bin");
    QTest::newRow("norm") << QUrl("norm://239.1.2.3") << "NormDownloader" << QUrl("norm://239.1.2.3");
    QTest::newRow("ftp") << QUrl("ftp://h/firmware.bin") << QString() << QUrl();
    QTest::newRow("file") << QUrl("file:///tmp/firmware.bin") << QString() << QUrl();
}

void tst_FirmwareIndex::factory()
{
    QFETCH(QUrl, url);
    QFETCH(QString, kind);
    QFETCH(QUrl, downloaderUrl);
    const DownloaderShPtr downloader = DownloaderFactory::createDownloader(url);
    if (kind.isEmpty()) {
        QVERIFY(downloader.isNull());
        return;
    }
    QVERIFY(downloader);
    QCOMPARE(downloader->objectName(), kind);
    QCOMPARE(downloader->url(), downloaderUrl);
    QCOMPARE(downloader->state(), AbstractDownloader::State_Idle);
}

void tst_FirmwareIndex::queryItems()
{
    m_server->setBody(QStringLiteral("/fw/check_version_ext"), "0,0,http://img.example/firmware.bin\n");
    const DownloaderShPtr downloader = DownloaderFactory::createDownloader(m_server->url("/fw/?token=a%20b"));
    QSignalSpy changed(downloader.data(), &AbstractDownloader::urlChanged);
    QSignalSpy finished(downloader.data(), &AbstractDownloader::finished);
    downloader->download();
    QCOMPARE(downloader->state(), AbstractDownloader::State_Downloading);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().target,
             QByteArray("/fw/check_version_ext?token=a%20b&output=text&board=orv-b200&mac=00%3A1A%3A2B%3A3C%3A4D%3A5E"
                        "&serial=SN%207%268&current_firmware_version=1.2.3"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toUrl(), QUrl("http://img.example/firmware.bin"));
    QVERIFY(!downloader->imageInfo().isValid());

    // The null running version travels as an empty item.
    m_stb->firmware = QString();
    m_server->clearRequests();
    const DownloaderShPtr second = DownloaderFactory::createDownloader(m_server->url("/fw/"));
    QSignalSpy secondFinished(second.data(), &AbstractDownloader::finished);
    second->download();
    QTRY_COMPARE(secondFinished.count(), 1);
    QVERIFY2(m_server->requests().first().target.endsWith("&current_firmware_version="),
             m_server->requests().first().target.constData());
    m_stb->firmware = QStringLiteral("1.2.3");
}

void tst_FirmwareIndex::extendedAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<AbstractDownloader::DownloadError>("result");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("quoted after comments") << QByteArray("# comment\n\n 1.2.3,x,\"http://h/firmware.bin\"\n")
                                           << AbstractDownloader::DownloadError_NoError << QUrl("http://h/firmware.bin");
    QTest::newRow("typographic quotes, later commas") << QByteArray("a,b,\xe2\x80\x9chttp://h/f.bin?x=1,2\xe2\x80\x9d\r\n")
                                                      << AbstractDownloader::DownloadError_InvalidFormat << QUrl();
    QTest::newRow("later commas kept") << QByteArray("a,b,http://h/f.bin?x=1,2") << AbstractDownloader::DownloadError_NoError
                                       << QUrl("http://h/f.bin?x=1,2");
    QTest::newRow("only comments") << QByteArray("# a\n#b\n\n") << AbstractDownloader::DownloadError_NotFound << QUrl();
    QTest::newRow("disabled") << QByteArray(",,,\n") << AbstractDownloader::DownloadError_Disabled << QUrl();
    QTest::newRow("empty") << QByteArray() << AbstractDownloader::DownloadError_InvalidFormat << QUrl();
    QTest::newRow("one field") << QByteArray("nonsense\n") << AbstractDownloader::DownloadError_InvalidFormat << QUrl();
    QTest::newRow("bad url") << QByteArray("a,b,http://[::1\n") << AbstractDownloader::DownloadError_InvalidFormat << QUrl();
}

void tst_FirmwareIndex::extendedAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(AbstractDownloader::DownloadError, result);
    QFETCH(QUrl, url);
    QUrl found;
    QCOMPARE(IndexAnswer::parseExtended(answer, &found), result);
    QCOMPARE(found, url);
}

void tst_FirmwareIndex::plainAnswer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<AbstractDownloader::DownloadError>("result");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("url") << QByteArray("0,http://h/firmware.bin\n") << AbstractDownloader::DownloadError_NoError
                         << QUrl("http://h/firmware.bin");
    QTest::newRow("url, CRLF") << QByteArray("0,http://h/firmware.bin\r\nmore\n") << AbstractDownloader::DownloadError_NoError
                               << QUrl("http://h/firmware.bin");
    QTest::newRow("not found") << QByteArray("1,whatever") << AbstractDownloader::DownloadError_NotFound << QUrl();
    QTest::newRow("1 and line end") << QByteArray("1\n") << AbstractDownloader::DownloadError_NotFound << QUrl();
    QTest::newRow("2") << QByteArray("2,http://h/f.bin") << AbstractDownloader::DownloadError_InvalidFormat << QUrl();
    QTest::newRow("empty url") << QByteArray("0,\n") << AbstractDownloader::DownloadError_NotFound << QUrl();
    QTest::newRow("0 alone") << QByteArray("0") << AbstractDownloader::DownloadError_NotFound << QUrl();
    QTest::newRow("bad url") << QByteArray("0,http://[::1") << AbstractDownloader::DownloadError_InvalidFormat << QUrl();
    QTest::newRow("empty") << QByteArray() << AbstractDownloader::DownloadError_InvalidFormat << QUrl();
}

void tst_FirmwareIndex::plainAnswer()
{
    QFETCH(QByteArray, answer);
    QFETCH(AbstractDownloader::DownloadError, result);
    QFETCH(QUrl, url);
    QUrl found;
    QCOMPARE(IndexAnswer::parsePlain(answer, &found), result);
    QCOMPARE(found, url);
    QVERIFY(!url.toString().contains(QLatin1String("%0A")));
}

void tst_FirmwareIndex::answersOverHttp_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("urls"); // urlChanged, in order
    QTest::addColumn<int>("finishedCount");
    QTest::addColumn<AbstractDownloader::DownloadError>("error");
    QTest::newRow("plain") << "/p/check_version" << QByteArray("0,http://h/firmware.bin\n")
                           << QStringList{"http://h/firmware.bin"} << 1 << AbstractDownloader::DownloadError_NoError;
    QTest::newRow("plain not found") << "/p/check_version" << QByteArray("1\n") << QStringList() << 0
                                     << AbstractDownloader::DownloadError_NotFound;
    QTest::newRow("ext") << "/e/check_version_ext" << QByteArray("#c\nx,y, \"http://h/firmware.bin\"\n")
                         << QStringList{"http://h/firmware.bin"} << 1 << AbstractDownloader::DownloadError_NoError;
    QTest::newRow("ext disabled") << "/e/check_version_ext" << QByteArray(",,,") << QStringList() << 0
                                  << AbstractDownloader::DownloadError_Disabled;
    // Sources that end with check_version_ext report a failed parse as not found.
    QTest::newRow("ext only comments") << "/e/check_version_ext" << QByteArray("#\n") << QStringList() << 0
                                       << AbstractDownloader::DownloadError_NotFound;
    QTest::newRow("ext unparsable") << "/e/check_version_ext" << QByteArray("junk") << QStringList() << 0
                                    << AbstractDownloader::DownloadError_NotFound;
}

void tst_FirmwareIndex::answersOverHttp()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, urls);
    QFETCH(int, finishedCount);
    QFETCH(AbstractDownloader::DownloadError, error);
    m_server->setBody(path, answer);
    const DownloaderShPtr downloader = DownloaderFactory::createDownloader(m_server->url(path));
    QSignalSpy changed(downloader.data(), &AbstractDownloader::urlChanged);
    QSignalSpy finished(downloader.data(), &AbstractDownloader::finished);
    QSignalSpy errors(downloader.data(), &AbstractDownloader::error);
    downloader->download();
    QTRY_VERIFY(!finished.isEmpty() || !errors.isEmpty());
    QTest::qWait(0);
    QStringList found;
    for (const QList<QVariant> &arguments : changed)
        found << arguments.first().toUrl().toString();
    QCOMPARE(found, urls);
    QCOMPARE(finished.count(), finishedCount);
    QCOMPARE(downloader->lastError(), error);
    QCOMPARE(downloader->state(), finishedCount ? AbstractDownloader::State_Finished : AbstractDownloader::State_Error);
}

void tst_FirmwareIndex::notFound_data()
{
    QTest::addColumn<QString>("source");       // direct HttpIndexDownloader source path
    QTest::addColumn<QString>("redirectFrom"); // empty: no redirect
    QTest::addColumn<QString>("fallback");     // urlChanged path, empty: NotFound
    QTest::newRow("check_version") << "/a/check_version" << QString() << QString();
    QTest::newRow("check_version_ext") << "/a/check_version_ext" << QString() << QString();
    QTest::newRow("folder redirected to ext") << "/a/"
                                              << "/a/"
                                              << "/a/check_version";
    QTest::newRow("folder without slash") << "/a"
                                          << "/a"
                                          << "/a/check_version";
}

void tst_FirmwareIndex::notFound()
{
    QFETCH(QString, source);
    QFETCH(QString, redirectFrom);
    QFETCH(QString, fallback);
    if (!redirectFrom.isEmpty()) {
        FirmwareTestServer::Route route;
        route.location = "/a/check_version_ext"; // answered with 404
        m_server->setRoute(redirectFrom, route);
    }
    HttpIndexDownloader downloader(m_server->url(source));
    QSignalSpy changed(&downloader, &AbstractDownloader::urlChanged);
    QSignalSpy finished(&downloader, &AbstractDownloader::finished);
    QSignalSpy errors(&downloader, &AbstractDownloader::error);
    downloader.download();
    QTRY_VERIFY(!finished.isEmpty() || !errors.isEmpty());
    if (fallback.isEmpty()) {
        QCOMPARE(errors.count(), 1);
        QCOMPARE(downloader.lastError(), AbstractDownloader::DownloadError_NotFound);
        QVERIFY(changed.isEmpty());
    } else {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toUrl(), m_server->url(fallback));
        QCOMPARE(finished.count(), 1);
        QVERIFY(errors.isEmpty());
    }
}

void tst_FirmwareIndex::redirects_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<AbstractDownloader::DownloadError>("error");
    QTest::addColumn<int>("requests");
    QTest::newRow("relative") << QByteArray("../moved/check_version") << AbstractDownloader::DownloadError_NoError << 2;
    QTest::newRow("loop") << QByteArray("/r/check_version") << AbstractDownloader::DownloadError_UnknownError
                          << 1 + AbstractDownloader::MaxRedirects;
}

void tst_FirmwareIndex::redirects()
{
    QFETCH(QByteArray, location);
    QFETCH(AbstractDownloader::DownloadError, error);
    QFETCH(int, requests);
    FirmwareTestServer::Route route;
    route.location = location;
    m_server->setRoute(QStringLiteral("/r/check_version"), route);
    m_server->setBody(QStringLiteral("/moved/check_version"), "0,http://h/firmware.bin\n");
    const DownloaderShPtr downloader = DownloaderFactory::createDownloader(m_server->url("/r/check_version"));
    QSignalSpy changed(downloader.data(), &AbstractDownloader::urlChanged);
    QSignalSpy finished(downloader.data(), &AbstractDownloader::finished);
    QSignalSpy errors(downloader.data(), &AbstractDownloader::error);
    downloader->download();
    QTRY_VERIFY(!finished.isEmpty() || !errors.isEmpty());
    QCOMPARE(downloader->lastError(), error);
    QCOMPARE(m_server->requests().size(), requests);
    if (error == AbstractDownloader::DownloadError_NoError) {
        QCOMPARE(changed.count(), 1);
        // The query items go with the first request only.
        QVERIFY(m_server->requests().at(0).target.contains("output=text"));
        QCOMPARE(m_server->requests().at(1).target, QByteArray("/moved/check_version"));
    }
}

void tst_FirmwareIndex::httpsChecksCertificates()
{
    // A plain HTTP server cannot complete a TLS handshake: an error, never an answer.
    m_server->setBody(QStringLiteral("/s/check_version"), "0,http://h/firmware.bin\n");
    QUrl url = m_server->url("/s/check_version");
    url.setScheme(QStringLiteral("https"));
    const DownloaderShPtr downloader = DownloaderFactory::createDownloader(url);
    QVERIFY(downloader);
    QSignalSpy changed(downloader.data(), &AbstractDownloader::urlChanged);
    QSignalSpy errors(downloader.data(), &AbstractDownloader::error);
    downloader->download();
    QTRY_COMPARE(errors.count(), 1);
    QVERIFY(changed.isEmpty());
    QVERIFY(downloader->lastError() == AbstractDownloader::DownloadError_UnknownError
            || downloader->lastError() == AbstractDownloader::DownloadError_ConnectFailed);
}

void tst_FirmwareIndex::releaseInsideOwnSignal()
{
    DownloaderShPtr downloader = DownloaderFactory::createDownloader(m_server->url("/missing/check_version"));
    QPointer<AbstractDownloader> watch(downloader.data());
    int errors = 0;
    connect(downloader.data(), &AbstractDownloader::error, this, [&] {
        ++errors;
        downloader.reset(); // the owner lets go from inside the signal
        QVERIFY(watch);     // not deleted at once
    });
    downloader->download();
    QTRY_VERIFY(!watch);
    QCOMPARE(errors, 1);
}

QTEST_GUILESS_MAIN(tst_FirmwareIndex)
#include "tst_firmwareindex.moc"
