// A 256 MiB image fetched into a file by the image downloader, beside
// "curl -o" fetching it from the same loopback server (goal: at least 0.5x
// curl's rate). The server runs on a thread of its own.

#include "network/firmware/httpimagedownloader.h"

#include "firmwareimagebuilder.h"
#include "firmwaretestserver.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <benchmark/benchmark.h>

namespace {

const qint64 ImageSize = 256ll << 20;

struct Fixture
{
    QThread thread;
    FirmwareTestServer *server = nullptr;
    QTemporaryDir dir;
    QUrl url;

    Fixture()
    {
        thread.start();
        server = new FirmwareTestServer;
        server->moveToThread(&thread);
        QByteArray body = buildFirmwareImage(FirmwareImageSpec());
        body.resize(ImageSize, 'i');
        QMetaObject::invokeMethod(
            server,
            [this, body] {
                server->start();
                server->setBody(QStringLiteral("/firmware.bin"), body);
            },
            Qt::BlockingQueuedConnection);
        url = server->url(QStringLiteral("/firmware.bin"));
    }
    ~Fixture()
    {
        QMetaObject::invokeMethod(
            server, [this] { delete server; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

void BM_HttpImageDownloader(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString path = f.dir.filePath(QStringLiteral("ours.part"));
    for (auto _ : state) {
        QFile::remove(path);
        QFile output(path);
        output.open(QIODevice::ReadWrite);
        Orv::Firmware::HttpImageDownloader downloader(f.url);
        downloader.setVendorName(QStringLiteral("Velmora"));
        downloader.setDeviceId(QStringLiteral("orv-b200"));
        downloader.setOutput(&output);
        QEventLoop loop;
        QObject::connect(&downloader, &Orv::Firmware::AbstractDownloader::finished, &loop, &QEventLoop::quit);
        QObject::connect(&downloader, &Orv::Firmware::AbstractDownloader::error, &loop, &QEventLoop::quit);
        downloader.download();
        loop.exec();
        if (downloader.state() != Orv::Firmware::AbstractDownloader::State_Finished || output.size() != ImageSize)
            state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(state.iterations() * ImageSize);
}

void BM_CurlDownload(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        state.SkipWithError("curl not installed");
        return;
    }
    const QString path = f.dir.filePath(QStringLiteral("curl.part"));
    for (auto _ : state) {
        QFile::remove(path);
        const int code = QProcess::execute(curl, {QStringLiteral("-s"), QStringLiteral("-o"), path, f.url.toString()});
        if (code != 0 || QFile(path).size() != ImageSize)
            state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(state.iterations() * ImageSize);
}

} // namespace

BENCHMARK(BM_HttpImageDownloader)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CurlDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
