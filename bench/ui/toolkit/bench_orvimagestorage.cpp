// Poster grid fill: 300 JPEG posters of 1000x1500 asked for at 160x240
// through the image storage (the asynchronous file queue drained, and once
// through the platform simulator's static files), beside QImageReader with
// setScaledSize over the same files and, for the simulator, beside one
// QNetworkAccessManager fetching the same batches, each reply decoded by
// QImageReader with setScaledSize; and a cache hit beside one decode.
// Counters: the loaded-images cache never holds more than its budget.
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "sdpsimulator.h"
#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagestorage_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Posters = 300;
const QSize PosterSize(1000, 1500);
const QSize CellSize(160, 240);

QByteArray posterBytes(int i)
{
    QImage image(PosterSize, QImage::Format_RGB32);
    image.fill(QColor(i % 255, 80, 160));
    QPainter painter(&image);
    painter.fillRect(100, 100 + i, 800, 600, QColor(240, i % 200, 20));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

struct Fixture
{
    QTemporaryDir dir;
    QStringList files;
    QList<QByteArray> bytes;
    SdpSimulator sim;
    std::unique_ptr<OrvSDP> client;

    Fixture()
    {
        for (int i = 0; i < Posters; ++i) {
            bytes << posterBytes(i);
            files << dir.filePath(QString("poster%1.jpg").arg(i));
            QFile file(files.last());
            file.open(QIODevice::WriteOnly);
            file.write(bytes.last());
            sim.setStaticFile(QString("/posters/%1.jpg").arg(i), bytes.last());
        }
        sim.listen();
        client.reset(new OrvSDP(nullptr));
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim.address());
        settings.setFrontendUrl(sim.rootUrl());
        client->setupConnection(settings);
        client->setInsecureConnectionSettings(settings);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

OrvImageStorage *freshStorage()
{
    OrvImageStorage *storage = OrvImageStorage::instance();
    storage->abortPendingRequests();
    storage->clearCache();
    storage->setConfiguration(OrvImageStorageConf(5767168, 4194304, 104857600, 4718592, 2, 15, 10485760));
    return storage;
}

void BM_DirectScaledDecode(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        for (const QString &file : std::as_const(f.files)) {
            QImageReader reader(file);
            QSize size = reader.size().scaled(CellSize, Qt::KeepAspectRatio);
            reader.setScaledSize(size);
            QImage image = reader.read();
            benchmark::DoNotOptimize(image);
        }
    }
    state.SetItemsProcessed(state.iterations() * Posters);
}
BENCHMARK(BM_DirectScaledDecode)->Unit(benchmark::kMillisecond);

void BM_StorageFileFill(benchmark::State &state)
{
    Fixture &f = fixture();
    OrvImageStorage *storage = freshStorage();
    OrvImageStoragePrivate *d = OrvImageStoragePrivate::get(storage);
    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        storage->clearCache();
        state.ResumeTiming();
        for (const QString &file : std::as_const(f.files))
            storage->getImageFromFile(file, OrvImageRequest::Builder().url(file).size(CellSize).build());
        while (!d->fileQueue.isEmpty()) {
            QCoreApplication::processEvents();
            peak = qMax(peak, storage->getLoadedCache().totalCost());
        }
    }
    state.SetItemsProcessed(state.iterations() * Posters);
    state.counters["peakLoadedBytes"] = double(peak);
    state.counters["loadedBudget"] = double(storage->configuration().loadedSize);
}
BENCHMARK(BM_StorageFileFill)->Unit(benchmark::kMillisecond);

void BM_StorageSimulatorFill(benchmark::State &state)
{
    fixture();
    OrvImageStorage *storage = freshStorage();
    OrvImageStoragePrivate *d = OrvImageStoragePrivate::get(storage);
    int arrived = 0;
    QObject::connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), storage,
                     [&arrived](const QString &) { ++arrived; });
    qint64 peak = 0;
    // Batches no larger than the download slots and the waiting queue, as a
    // grid asks for its visible cells.
    const int batch = 16;
    for (auto _ : state) {
        state.PauseTiming();
        storage->clearCache();
        state.ResumeTiming();
        for (int first = 0; first < Posters; first += batch) {
            arrived = 0;
            const int count = qMin(batch, Posters - first);
            for (int i = first; i < first + count; ++i)
                storage->getImage(QString("posters/%1.jpg").arg(i), CellSize);
            while (arrived < count && (!d->pendingReplies.isEmpty() || !d->waitingQueue.isEmpty()))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            peak = qMax(peak, storage->getLoadedCache().totalCost());
        }
    }
    QObject::disconnect(storage, nullptr, storage, nullptr);
    state.SetItemsProcessed(state.iterations() * Posters);
    state.counters["peakLoadedBytes"] = double(peak);
    state.counters["loadedBudget"] = double(storage->configuration().loadedSize);
}
BENCHMARK(BM_StorageSimulatorFill)->Unit(benchmark::kMillisecond);

void BM_SimulatorFillFloor_NetworkAccessManager(benchmark::State &state)
{
    Fixture &f = fixture();
    QNetworkAccessManager manager;
    const int batch = 16;
    int failed = 0;
    for (auto _ : state) {
        for (int first = 0; first < Posters; first += batch) {
            const int count = qMin(batch, Posters - first);
            int pending = count;
            QEventLoop loop;
            for (int i = first; i < first + count; ++i) {
                QNetworkReply *reply =
                    manager.get(QNetworkRequest(f.sim.rootUrl().resolved(QUrl(QString("posters/%1.jpg").arg(i)))));
                QObject::connect(reply, &QNetworkReply::finished, &loop, [reply, &pending, &failed, &loop] {
                    QImageReader reader(reply);
                    reader.setScaledSize(reader.size().scaled(CellSize, Qt::KeepAspectRatio));
                    const QImage image = reader.read();
                    failed += int(image.isNull());
                    reply->deleteLater();
                    if (--pending == 0)
                        loop.quit();
                });
            }
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            if (pending > 0)
                loop.exec();
            if (pending > 0) {
                state.SkipWithError("the posters did not arrive");
                return;
            }
        }
    }
    if (failed > 0)
        state.SkipWithError("a poster did not decode");
    state.SetItemsProcessed(state.iterations() * Posters);
}
BENCHMARK(BM_SimulatorFillFloor_NetworkAccessManager)->Unit(benchmark::kMillisecond);

void BM_OneScaledDecode(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        QImageReader reader(f.files.first());
        reader.setScaledSize(CellSize);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_OneScaledDecode)->Unit(benchmark::kMicrosecond);

void BM_CacheHit(benchmark::State &state)
{
    Fixture &f = fixture();
    OrvImageStorage *storage = freshStorage();
    const OrvImageRequest request = OrvImageRequest::Builder().url(f.files.first()).size(CellSize).needAsyncRead(false).build();
    storage->getImageFromFile(f.files.first(), request);
    for (auto _ : state) {
        QImage *image = storage->getImageFromFile(f.files.first(), request);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
