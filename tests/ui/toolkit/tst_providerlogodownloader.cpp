#include "core/orvregistry.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "network/orvnetworkaccessmanager.h"
#include "sdpsimulator.h"
#include "toolkit/providerlogodownloader.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QTest>
#include <QSignalSpy>

namespace {

const char LogoKey[] = "provider-logo-etag";
const char LoadingKey[] = "provider-loading_screen-etag";

// A small PNG of one colour; each colour gives other bytes.
QByteArray png(const QColor &color)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A finished reply as the network stack hands it over: no error, status
// 200, the given headers and body.
class FinishedReply : public QNetworkReply
{
public:
    FinishedReply(const QByteArray &body, qint64 contentLength) : data(body)
    {
        setUrl(QUrl(QStringLiteral("http://127.0.0.1/hotel/PX/logo.png")));
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setRawHeader("ETag", "\"cut\"");
        setHeader(QNetworkRequest::ContentLengthHeader, contentLength);
        setProperty("registry-etag-key", QByteArray(LogoKey));
        open(QIODevice::ReadOnly);
        setFinished(true);
    }
    void abort() override { }
    qint64 bytesAvailable() const override { return data.size() - offset + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = qMin(max, qint64(data.size()) - offset);
        memcpy(out, data.constData() + offset, size_t(n));
        offset += n;
        return n;
    }

private:
    QByteArray data;
    qint64 offset = 0;
};

} // namespace

class tst_ProviderLogoDownloader : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Zu::B2B::ProviderLogoDownloader> downloader;
    // Per file name: status, ETag and body the server answers.
    QHash<QString, SdpSimulator::Response> answers;
    const QByteArray loading1 = png(Qt::darkBlue);
    const QByteArray logo1 = png(Qt::red);
    const QByteArray logo2 = png(Qt::green);
    const QByteArray broken = png(Qt::black);
    const QByteArray evil = png(Qt::yellow);

    // An earlier logo and its tag, which a refused answer must leave.
    void keepOldLogo()
    {
        QFile file(downloader->logoPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(logo1);
        file.close();
        registry->persistent.insert(LogoKey, QByteArray("\"g1\""));
    }
    void verifyOldLogoKept()
    {
        QCOMPARE(readFile(downloader->logoPath()), logo1);
        QCOMPARE(registry->persistent.value(LogoKey).toByteArray(), QByteArray("\"g1\""));
        QCOMPARE(registry->persistent.size(), 1);
    }

    void serve(const QString &file, int status, const QByteArray &etag, const QByteArray &body)
    {
        SdpSimulator::Response response;
        response.status = status;
        response.contentType = "image/png";
        response.body = body;
        if (!etag.isEmpty())
            response.headers << qMakePair(QByteArray("ETag"), etag);
        answers.insert(file, response);
    }

    QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs one revalidation and waits until both replies were handled: the
    // downloader's slot runs on the reply's finished(), before the manager's.
    void runOnce()
    {
        QSignalSpy finished(client->platformManager(), &QNetworkAccessManager::finished);
        downloader->validateAndUpdateImagesOnDisk();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    }

private Q_SLOTS:
    void init()
    {
        registry.reset(new MemoryRegistry);
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        for (const char *file : {"loading_screen.png", "logo.png", "evil.cfg"}) {
            const QString name = QLatin1String(file);
            sim->setHandler(QStringLiteral("hotel/PX/") + name, [this, name](const SdpSimulator::Request &) {
                return answers.value(name, SdpSimulator::Response{404, "text/plain", "none", {}});
            });
        }
        answers.clear();
        client.reset(new OrvSDP(nullptr));
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        client->setupConnection(settings);
        client->setInsecureConnectionSettings(settings);
        client->account().providerExtId = QStringLiteral("PX");
        dir.reset(new QTemporaryDir);
        downloader.reset(new Zu::B2B::ProviderLogoDownloader(client.get()));
        downloader->setPersistentDirectory(dir->path());
        downloader->setImagePrefix(QStringLiteral("hotel/"));
    }

    void cleanup()
    {
        downloader.reset();
        client.reset();
        sim.reset();
        registry.reset();
    }

    void firstStartThenRevalidate()
    {
        QCOMPARE(downloader->logoPath(), dir->path() + "/logo.png");
        QCOMPARE(downloader->makeRemotePath("logo.png"),
                 QStringLiteral("http://127.0.0.1:%1/hotel/PX/logo.png").arg(sim->port()));
        serve("loading_screen.png", 200, "\"l1\"", loading1);
        serve("logo.png", 200, "\"g1\"", logo1);
        QSignalSpy logo(downloader.get(), &Zu::B2B::ProviderLogoDownloader::logoUpdated);
        QSignalSpy loading(downloader.get(), &Zu::B2B::ProviderLogoDownloader::loadingScreenUpdated);
        runOnce();
        for (const SdpSimulator::Request &r : sim->requests())
            QVERIFY(r.header("If-None-Match").isNull());
        QCOMPARE(logo.count(), 1);
        QCOMPARE(loading.count(), 1);
        QCOMPARE(readFile(downloader->logoPath()), logo1);
        QCOMPARE(readFile(downloader->loadingScreenPath()), loading1);
        QCOMPARE(registry->persistent.value(LogoKey).toByteArray(), QByteArray("\"g1\""));
        QCOMPARE(registry->persistent.value(LoadingKey).toByteArray(), QByteArray("\"l1\""));
        QVERIFY(registry->flushes >= 2);
        QVERIFY(downloader->isLogoOnDisk());
        QVERIFY(downloader->isLoadingScreenOnDisk());

        // Unchanged: 304 for both, tags sent, nothing emitted.
        serve("loading_screen.png", 304, QByteArray(), QByteArray());
        serve("logo.png", 304, QByteArray(), QByteArray());
        sim->clearRequests();
        runOnce();
        QCOMPARE(sim->requestsFor("hotel/PX/logo.png").last().header("If-None-Match"), QByteArray("\"g1\""));
        QCOMPARE(sim->requestsFor("hotel/PX/loading_screen.png").last().header("If-None-Match"), QByteArray("\"l1\""));
        QCOMPARE(logo.count(), 1);
        QCOMPARE(loading.count(), 1);

        // Changed logo: replaced with its new tag.
        serve("logo.png", 200, "\"g2\"", logo2);
        runOnce();
        QCOMPARE(logo.count(), 2);
        QCOMPARE(loading.count(), 1);
        QCOMPARE(readFile(downloader->logoPath()), logo2);
        QCOMPARE(registry->persistent.value(LogoKey).toByteArray(), QByteArray("\"g2\""));

        // A server error changes nothing.
        serve("logo.png", 500, "\"g3\"", broken);
        runOnce();
        QCOMPARE(readFile(downloader->logoPath()), logo2);
        QCOMPARE(registry->persistent.value(LogoKey).toByteArray(), QByteArray("\"g2\""));

        // A private account: both files and tags go, both signals.
        downloader->removeImagesFromDiskIfAny();
        QCOMPARE(logo.count(), 3);
        QCOMPARE(loading.count(), 2);
        QVERIFY(!QFile::exists(downloader->logoPath()));
        QVERIFY(!QFile::exists(downloader->loadingScreenPath()));
        QVERIFY(registry->persistent.isEmpty());
    }

    void fileNameComesFromTheKey()
    {
        // The reply's address never names the file written.
        serve("evil.cfg", 200, "\"e\"", evil);
        QSignalSpy logo(downloader.get(), &Zu::B2B::ProviderLogoDownloader::logoUpdated);
        QVERIFY(downloader->sendRequest(false, downloader->makeRemotePath("evil.cfg"), LogoKey, QByteArray()));
        QVERIFY(logo.wait(10000));
        QCOMPARE(readFile(downloader->logoPath()), evil);
        QVERIFY(!QFile::exists(dir->filePath("evil.cfg")));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"logo.png"});

        // Redirects are not followed: nothing changes.
        SdpSimulator::Response redirect;
        redirect.status = 302;
        redirect.headers << qMakePair(QByteArray("Location"), QByteArray("/hotel/PX/evil.cfg"));
        answers.insert("logo.png", redirect);
        runOnce();
        QCOMPARE(logo.count(), 1);
        QCOMPARE(readFile(downloader->logoPath()), evil);
    }

    void failedWriteKeepsTheTag()
    {
        QVERIFY(QDir(dir->path()).mkdir("logo.png"));
        serve("logo.png", 200, "\"g1\"", logo1);
        serve("loading_screen.png", 200, "\"l1\"", loading1);
        QSignalSpy logo(downloader.get(), &Zu::B2B::ProviderLogoDownloader::logoUpdated);
        QSignalSpy loading(downloader.get(), &Zu::B2B::ProviderLogoDownloader::loadingScreenUpdated);
        runOnce();
        QCOMPARE(loading.count(), 1);
        QCOMPARE(logo.count(), 0);
        QVERIFY(!registry->persistent.contains(LogoKey));
    }

    void cutOrUndecodableBodyChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nETag: \"t\"\r\nConnection: close\r\n";
        QTest::newRow("cut short of its length") << head + "Content-Length: 1000\r\n\r\nPARTIAL";
        QTest::newRow("whole but no image") << head + "\r\nPARTIAL";
        QTest::newRow("cut image without length") << head + "\r\n" + png(Qt::blue).left(40);
    }
    void cutOrUndecodableBodyChangesNothing()
    {
        QFETCH(QByteArray, answer);
        keepOldLogo();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, &server, [&server, answer] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                socket->readAll();
                socket->write(answer);
                socket->disconnectFromHost();
            });
        });
        OrvSDPConnectionSettings settings = client->insecureConnectionSettings();
        settings.setFrontendUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
        client->setInsecureConnectionSettings(settings);
        QSignalSpy logo(downloader.get(), &Zu::B2B::ProviderLogoDownloader::logoUpdated);
        QNetworkReply *reply = downloader->sendRequest(false, downloader->makeRemotePath("logo.png"), LogoKey, QByteArray());
        QVERIFY(reply);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(logo.count(), 0);
        verifyOldLogoKept();
    }

    void shortBodyReportedAsCompleteChangesNothing()
    {
        // The stack now and then reports a body cut by the peer as complete:
        // a whole image, but fewer bytes than announced.
        keepOldLogo();
        QSignalSpy logo(downloader.get(), &Zu::B2B::ProviderLogoDownloader::logoUpdated);
        const QByteArray image = png(Qt::blue);
        auto *reply = new FinishedReply(image, image.size() + 100);
        connect(reply, &QNetworkReply::finished, downloader.get(), &Zu::B2B::ProviderLogoDownloader::handleReply);
        Q_EMIT reply->finished();
        QCOMPARE(logo.count(), 0);
        verifyOldLogoKept();

        // The same image with its true length is taken.
        reply = new FinishedReply(image, image.size());
        connect(reply, &QNetworkReply::finished, downloader.get(), &Zu::B2B::ProviderLogoDownloader::handleReply);
        Q_EMIT reply->finished();
        QCOMPARE(logo.count(), 1);
        QCOMPARE(readFile(downloader->logoPath()), image);
        QCOMPARE(registry->persistent.value(LogoKey).toByteArray(), QByteArray("\"cut\""));
    }

    void onDiskNeedsFileAndTag()
    {
        QVERIFY(!downloader->isLogoOnDisk());
        registry->persistent.insert(LogoKey, QByteArray("\"x\""));
        QVERIFY(!downloader->isLogoOnDisk());
        registry->persistent.clear();
        QFile file(downloader->logoPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!downloader->isLogoOnDisk());

        // Without persistent memory nothing is requested.
        downloader->setPersistentDirectory(dir->filePath("absent"));
        QVERIFY(!downloader->hasPersistentStorage());
        downloader->validateAndUpdateImagesOnDisk();
        downloader->removeImagesFromDiskIfAny();
        QCoreApplication::processEvents();
        QVERIFY(sim->requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ProviderLogoDownloader)
#include "tst_providerlogodownloader.moc"
