#include "network/firmware/httpimagedownloader.h"

#include "core/orvtime.h"

#include "firmwareimagebuilder.h"
#include "firmwaretestserver.h"
#include "firmwareteststb.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Orv::Firmware;

Q_DECLARE_METATYPE(Orv::Firmware::AbstractDownloader::DownloadError)

namespace {

// Records the size of every write that reaches the file.
class RecordingFile : public QFile
{
public:
    using QFile::QFile;
    QList<qint64> writes;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        writes.append(length);
        return QFile::writeData(data, length);
    }
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_HttpImageDownloader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void probe_data();
    void probe();
    void download_data();
    void download();
    void fruitlessRestartsTimeOut();
    void throttling();
    void diskFull();
    void completeOutputAnswered416();

private:
    struct Outcome
    {
        int finished = 0;
        int errors = 0;
        int infoReady = 0;
        AbstractDownloader::DownloadError error = AbstractDownloader::DownloadError_NoError;
    };
    Outcome run(HttpImageDownloader *downloader);

    FirmwareTestStb *m_stb = nullptr;
    FirmwareTestServer *m_server = nullptr;
    QTemporaryDir m_dir;
    QByteArray m_image;
};

void tst_HttpImageDownloader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_stb = new FirmwareTestStb(this);
    FirmwareImageSpec spec = firmwareSpecWithBlocks(8, 40000);
    spec.major = 2;
    spec.minor = 1;
    spec.build = 7;
    m_image = buildFirmwareImage(spec);
}

void tst_HttpImageDownloader::init()
{
    delete m_server;
    m_server = new FirmwareTestServer(this);
    QVERIFY(m_server->start());
    // The real idle time-out (10 s): a transfer that a loaded machine holds
    // up for a moment must not restart. Tests of silence shorten it.
    orv_setFastTimeMultiplyer(1);
}

void tst_HttpImageDownloader::cleanup()
{
    orv_setFastTimeMultiplyer(0);
}

tst_HttpImageDownloader::Outcome tst_HttpImageDownloader::run(HttpImageDownloader *downloader)
{
    Outcome outcome;
    connect(downloader, &AbstractDownloader::finished, this, [&] { ++outcome.finished; });
    connect(downloader, &AbstractDownloader::imageInfoReady, this, [&] { ++outcome.infoReady; });
    connect(downloader, &AbstractDownloader::error, this, [&] {
        ++outcome.errors;
        outcome.error = downloader->lastError();
    });
    downloader->setVendorName(QStringLiteral("Velmora"));
    downloader->setDeviceId(QStringLiteral("orv-b200"));
    downloader->download();
    if (!QTest::qWaitFor([&] { return outcome.finished + outcome.errors > 0; }, 20000))
        qWarning("download did not end");
    QTest::qWait(20); // nothing more may follow
    return outcome;
}

void tst_HttpImageDownloader::probe_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<AbstractDownloader::DownloadError>("error");
    QTest::addColumn<bool>("forced");

    FirmwareImageSpec otherVendor = firmwareSpecWithBlocks(1, 100);
    otherVendor.vendor = "Someone";
    FirmwareImageSpec otherDevice = firmwareSpecWithBlocks(1, 100);
    otherDevice.device = "orv-a100";
    const QByteArray image = buildFirmwareImage(firmwareSpecWithBlocks(4, 3000));
    QTest::newRow("header") << image << QString() << 200 << AbstractDownloader::DownloadError_NoError << false;
    QTest::newRow("force=1") << image << "?force=1" << 200 << AbstractDownloader::DownloadError_NoError << true;
    QTest::newRow("force=2") << image << "?force=2" << 200 << AbstractDownloader::DownloadError_NoError << false;
    QTest::newRow("other vendor") << buildFirmwareImage(otherVendor) << QString() << 200
                                  << AbstractDownloader::DownloadError_Mismatch << false;
    QTest::newRow("other device") << buildFirmwareImage(otherDevice) << QString() << 200
                                  << AbstractDownloader::DownloadError_Mismatch << false;
    QTest::newRow("short body") << image.left(50) << QString() << 200 << AbstractDownloader::DownloadError_InvalidFormat << false;
    QTest::newRow("404") << image << QString() << 404 << AbstractDownloader::DownloadError_NotFound << false;
    QTest::newRow("500") << image << QString() << 500 << AbstractDownloader::DownloadError_UnknownError << false;
}

void tst_HttpImageDownloader::probe()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, query);
    QFETCH(int, status);
    QFETCH(AbstractDownloader::DownloadError, error);
    QFETCH(bool, forced);
    FirmwareTestServer::Route route;
    route.body = body;
    route.status = status;
    m_server->setRoute(QStringLiteral("/firmware.bin"), route);

    HttpImageDownloader downloader(m_server->url(QStringLiteral("/firmware.bin") + query));
    const Outcome outcome = run(&downloader);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().headers.value("range"), QByteArray("bytes=0-84"));
    if (error == AbstractDownloader::DownloadError_NoError) {
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.infoReady, 1);
        QCOMPARE(outcome.errors, 0);
        QCOMPARE(downloader.state(), AbstractDownloader::State_Finished);
        const ImageInfo info = downloader.imageInfo();
        QVERIFY(info.isValid());
        QCOMPARE(info.url, downloader.url());
        QCOMPARE(info.version, Version(1, 0, 0));
        QCOMPARE(info.flags.testFlag(ImageInfo::Forced), forced);
    } else {
        QCOMPARE(outcome.finished, 0);
        QCOMPARE(outcome.errors, 1);
        QCOMPARE(outcome.error, error);
        QCOMPARE(outcome.infoReady, 0);
        QVERIFY(!downloader.imageInfo().isValid());
    }
}

void tst_HttpImageDownloader::download_data()
{
    QTest::addColumn<int>("held");            // bytes of the image already in the output
    QTest::addColumn<QByteArray>("heldJunk"); // or these bytes instead
    QTest::addColumn<FirmwareTestServer::Route>("route");
    QTest::addColumn<QList<QByteArray>>("ranges"); // Range header of each request

    FirmwareTestServer::Route plain;
    QTest::newRow("empty output") << 0 << QByteArray() << plain << QList<QByteArray>{QByteArray()};
    QTest::newRow("resume at 1000") << 1000 << QByteArray() << plain << QList<QByteArray>{"bytes=1000-"};
    QTest::newRow("resume inside the header") << 50 << QByteArray() << plain << QList<QByteArray>{"bytes=50-"};

    FirmwareTestServer::Route ignoreRange;
    ignoreRange.honourRange = false;
    QTest::newRow("200 to a range restarts at 0")
        << 0 << QByteArray(1000, 'j') << ignoreRange << QList<QByteArray>{"bytes=1000-"};

    FirmwareTestServer::Route wrongStart;
    wrongStart.wrongRangeStart = 7;
    wrongStart.faultyRequests = 1;
    QTest::newRow("206 from the wrong byte restarts at 0")
        << 1000 << QByteArray() << wrongStart << QList<QByteArray>{"bytes=1000-", QByteArray()};
    // A short wrong answer comes whole with its head, so the reply ends
    // before the queued restart runs.
    const int nearEnd = int(m_image.size()) - 100;
    QTest::newRow("206 from the wrong byte, ended before the restart")
        << nearEnd << QByteArray() << wrongStart
        << QList<QByteArray>{"bytes=" + QByteArray::number(nearEnd) + '-', QByteArray()};

    FirmwareTestServer::Route shortBody;
    shortBody.extraLength = 5000;
    shortBody.closeAfter = 100000;
    shortBody.faultyRequests = 1;
    QTest::newRow("short body resumes") << 0 << QByteArray() << shortBody << QList<QByteArray>{QByteArray(), "bytes=100000-"};

    FirmwareTestServer::Route stall;
    stall.stallAfter = 5000;
    stall.faultyRequests = 2;
    QTest::newRow("silence resumes") << 0 << QByteArray() << stall
                                     << QList<QByteArray>{QByteArray(), "bytes=5000-", "bytes=10000-"};

    FirmwareTestServer::Route redirect;
    redirect.location = "real/firmware_2.bin";
    QTest::newRow("relative redirect") << 0 << QByteArray() << redirect << QList<QByteArray>{QByteArray()};
}

void tst_HttpImageDownloader::download()
{
    QFETCH(int, held);
    QFETCH(QByteArray, heldJunk);
    QFETCH(FirmwareTestServer::Route, route);
    QFETCH(QList<QByteArray>, ranges);

    route.body = m_image;
    QObject scope;
    if (route.stallAfter >= 0) {
        orv_setFastTimeMultiplyer(5); // idle time-out 2 s while the server is silent
        // The answer after the silent ones gets the real time-out back before
        // its first byte, so a transfer that a loaded machine holds up does
        // not restart once more.
        connect(m_server, &FirmwareTestServer::requestReceived, &scope, [this, route] {
            if (m_server->requestsFor(QStringLiteral("/firmware.bin")).size() > route.faultyRequests)
                orv_setFastTimeMultiplyer(1);
        });
    }
    if (!route.location.isEmpty())
        m_server->setBody(QStringLiteral("/real/firmware_2.bin"), m_image);
    m_server->setRoute(QStringLiteral("/firmware.bin"), route);

    const QString path = m_dir.filePath(QStringLiteral("out.part"));
    QFile::remove(path);
    QFile output(path);
    QVERIFY(output.open(QIODevice::ReadWrite));
    output.write(heldJunk.isEmpty() ? m_image.left(held) : heldJunk);
    output.flush();

    HttpImageDownloader downloader(m_server->url(QStringLiteral("/firmware.bin")));
    downloader.setOutput(&output);
    QSignalSpy progress(&downloader, &AbstractDownloader::downloadProgress);
    const Outcome outcome = run(&downloader);
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.finished, 1);
    QCOMPARE(outcome.infoReady, 1);
    QCOMPARE(downloader.imageInfo().version, Version(2, 1, 7));
    QVERIFY(!progress.isEmpty());
    output.close();
    QVERIFY(readFile(path) == m_image);

    QList<QByteArray> sent;
    for (const FirmwareTestServer::Request &request : m_server->requestsFor(QStringLiteral("/firmware.bin")))
        sent << request.headers.value("range");
    QCOMPARE(sent, ranges);
}

void tst_HttpImageDownloader::fruitlessRestartsTimeOut()
{
    orv_setFastTimeMultiplyer(20); // idle time-out 500 ms
    FirmwareTestServer::Route silent;
    silent.body = m_image;
    silent.stallAfter = 0;
    m_server->setRoute(QStringLiteral("/firmware.bin"), silent);

    const QString path = m_dir.filePath(QStringLiteral("silent.part"));
    QFile::remove(path);
    QFile output(path);
    QVERIFY(output.open(QIODevice::ReadWrite));
    output.write(m_image.left(3000));
    output.flush();

    HttpImageDownloader downloader(m_server->url(QStringLiteral("/firmware.bin")));
    downloader.setOutput(&output);
    const Outcome outcome = run(&downloader);
    QCOMPARE(outcome.errors, 1);
    QCOMPARE(outcome.error, AbstractDownloader::DownloadError_Timeout);
    QCOMPARE(m_server->requests().size(), 1 + HttpImageDownloader::MaxFruitlessRestarts);
    QCOMPARE(output.size(), 3000); // the part file is kept
}

void tst_HttpImageDownloader::throttling()
{
    // Larger than the reply's 1 MiB buffer, so that the rate holds the
    // stream back; what is left when the reply ends is taken at once.
    const QByteArray body = m_image + QByteArray(3 * 1024 * 1024, 'z');
    m_server->setBody(QStringLiteral("/firmware.bin"), body);
    const QString path = m_dir.filePath(QStringLiteral("slow.part"));
    QFile::remove(path);
    RecordingFile output(path);
    QVERIFY(output.open(QIODevice::ReadWrite));

    orv_setFastTimeMultiplyer(20); // read tick 50 ms
    const int rate = 128 * 1024;
    HttpImageDownloader downloader(m_server->url(QStringLiteral("/firmware.bin")));
    downloader.setOutput(&output);
    downloader.setThrottling(rate);
    const Outcome outcome = run(&downloader);
    QCOMPARE(outcome.finished, 1);
    output.close();
    QVERIFY(readFile(path) == body);
    QVERIFY(output.writes.size() > 2);
    qint64 total = 0;
    for (int i = 0; i < output.writes.size(); ++i) {
        if (i + 1 < output.writes.size())
            QVERIFY2(output.writes.at(i) <= rate, QByteArray::number(output.writes.at(i)).constData());
        total += output.writes.at(i);
    }
    QCOMPARE(total, qint64(body.size()));
    const qint64 lastMost = output.writes.constLast();
    QVERIFY((output.writes.size() - 1) * qint64(rate) >= body.size() - lastMost);
    QVERIFY(output.writes.size() - 1 >= (body.size() - 2 * 1024 * 1024) / rate);
}

void tst_HttpImageDownloader::diskFull()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    m_server->setBody(QStringLiteral("/firmware.bin"), m_image);
    QFile output(QStringLiteral("/dev/full"));
    QVERIFY(output.open(QIODevice::WriteOnly));
    HttpImageDownloader downloader(m_server->url(QStringLiteral("/firmware.bin")));
    downloader.setOutput(&output);
    const Outcome outcome = run(&downloader);
    QCOMPARE(outcome.errors, 1);
    QCOMPARE(outcome.error, AbstractDownloader::DownloadError_NoSpace);
    QCOMPARE(outcome.finished, 0);
}

void tst_HttpImageDownloader::completeOutputAnswered416()
{
    m_server->setBody(QStringLiteral("/firmware.bin"), m_image);
    const QString path = m_dir.filePath(QStringLiteral("complete.part"));
    QFile::remove(path);
    QFile output(path);
    QVERIFY(output.open(QIODevice::ReadWrite));
    output.write(m_image);
    output.flush();
    HttpImageDownloader downloader(m_server->url(QStringLiteral("/firmware.bin")));
    downloader.setOutput(&output);
    const Outcome outcome = run(&downloader);
    QCOMPARE(outcome.finished, 1);
    QCOMPARE(downloader.imageInfo().version, Version(2, 1, 7));
    QCOMPARE(m_server->requests().first().headers.value("range"),
             QByteArray("bytes=") + QByteArray::number(m_image.size()) + '-');
    output.close();
    QVERIFY(readFile(path) == m_image);
}

QTEST_GUILESS_MAIN(tst_HttpImageDownloader)
#include "tst_httpimagedownloader.moc"
