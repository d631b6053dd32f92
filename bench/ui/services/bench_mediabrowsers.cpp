// Listing a folder of 20 000 files with the disk browser's model until it is
// listed, against QDir::entryInfoList with the same filters (the floor) and
// QFileSystemModel. Goal: within 1.5x of QDir, no slower than QFileSystemModel.
// Scrolling down 500 rows with the information panel, each step rendered
// into a 1280x720 image, against a plain painter pass over the same rows.
// Goal: within 2x.
#include "models/orvugcplainfilesystemmodel.h"
#include "services/media/orvzufileinfowidget.h"

#include "fakemassstorage.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QFileSystemModel>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int FileCount = 20000;
const int ScrollRows = 500;

struct Figure
{
    qint64 nanoseconds = 0;
    qint64 operations = 0;
    double perOperation() const { return operations ? double(nanoseconds) / double(operations) : 0; }
};
Figure listOurs, listFloor, listFileSystemModel, scrollOurs, scrollFloor;

std::unique_ptr<QTemporaryDir> folder;
QString media;
QString usb;
std::unique_ptr<FakeDeviceManager> manager;
std::unique_ptr<FakeMassStorage> devices;

bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void BM_Listing_Ours(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        OrvUgcPlainFileSystemModel model(devices.get(), manager->relay(), media);
        model.setCurrentPath(usb);
        if (!waitFor([&] { return !model.isLoading() && model.rowCount() > FileCount; })) {
            state.SkipWithError("the folder was not listed");
            return;
        }
        listOurs.nanoseconds += timer.nsecsElapsed();
        ++listOurs.operations;
    }
}

void BM_Listing_QDirFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QFileInfoList list =
            QDir(usb).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::DirsFirst | QDir::Name);
        benchmark::DoNotOptimize(list.size());
        listFloor.nanoseconds += timer.nsecsElapsed();
        ++listFloor.operations;
    }
}

void BM_Listing_QFileSystemModel(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QFileSystemModel model;
        model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        bool loaded = false;
        QObject::connect(&model, &QFileSystemModel::directoryLoaded, [&](const QString &path) { loaded = path == usb; });
        const QModelIndex root = model.setRootPath(usb);
        if (!waitFor([&] { return loaded && model.rowCount(root) >= FileCount; })) {
            state.SkipWithError("the folder was not listed");
            return;
        }
        listFileSystemModel.nanoseconds += timer.nsecsElapsed();
        ++listFileSystemModel.operations;
    }
}

void BM_Scrolling_InfoWidget(benchmark::State &state)
{
    OrvUgcPlainFileSystemModel model(devices.get(), manager->relay(), media);
    model.setCurrentPath(usb);
    if (!waitFor([&] { return !model.isLoading() && model.rowCount() > ScrollRows; })) {
        state.SkipWithError("the folder was not listed");
        return;
    }
    OrvZuFileInfoWidget widget;
    widget.resize(1280, 720);
    widget.setModel(&model);
    QImage image(1280, 720, QImage::Format_RGB32);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int row = 1; row <= ScrollRows; ++row) {
            widget.setFileIndex(model.index(row, 0));
            widget.render(&image);
        }
        scrollOurs.nanoseconds += timer.nsecsElapsed();
        scrollOurs.operations += ScrollRows;
    }
}

// The same rows' texts and frame painted straight from the model.
void BM_Scrolling_PainterFloor(benchmark::State &state)
{
    OrvUgcPlainFileSystemModel model(devices.get(), manager->relay(), media);
    model.setCurrentPath(usb);
    if (!waitFor([&] { return !model.isLoading() && model.rowCount() > ScrollRows; })) {
        state.SkipWithError("the folder was not listed");
        return;
    }
    QImage image(1280, 720, QImage::Format_RGB32);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int row = 1; row <= ScrollRows; ++row) {
            const QModelIndex index = model.index(row, 0);
            QPainter painter(&image);
            painter.setFont(font);
            painter.fillRect(image.rect(), Qt::black);
            painter.drawRect(QRect(0, 0, 320, 240));
            const QString size = QString::number(index.data(37).toLongLong());
            const QString date = QLocale().toString(index.data(39).toDateTime().date(), QStringLiteral("d MMMM yyyy"));
            painter.drawText(QPoint(0, 270), QStringLiteral("creation date:"));
            painter.drawText(QPoint(0, 300), date);
            painter.drawText(QPoint(0, 330), QStringLiteral("file size:"));
            painter.drawText(QPoint(0, 360), size);
        }
        scrollFloor.nanoseconds += timer.nsecsElapsed();
        scrollFloor.operations += ScrollRows;
    }
}

} // namespace

BENCHMARK(BM_Listing_Ours)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Listing_QDirFloor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Listing_QFileSystemModel)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolling_InfoWidget)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Scrolling_PainterFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    folder = std::make_unique<QTemporaryDir>();
    media = folder->filePath(QStringLiteral("media"));
    usb = media + QStringLiteral("/usb1");
    QDir().mkpath(usb);
    for (int i = 0; i < FileCount; ++i) {
        QFile file(usb + QStringLiteral("/clip_%1.mkv").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("x");
    }
    usb = QFileInfo(usb).canonicalFilePath();
    manager = std::make_unique<FakeDeviceManager>();
    devices = std::make_unique<FakeMassStorage>();
    devices->addDevice(QStringLiteral("sdb"), FakeMassStorage::External);
    devices->addPartition(QStringLiteral("sdb"), 1, FakeMassStorage::mounted(usb, 2, 0));
    media = QFileInfo(media).canonicalFilePath();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (listOurs.operations && listFloor.operations && listFileSystemModel.operations)
        std::printf("listing %d files: ours %.1f ms, QDir floor %.1f ms, QFileSystemModel %.1f ms; "
                    "ratio to QDir %.2fx (goal 1.5x), to QFileSystemModel %.2fx (goal 1x)\n",
                    FileCount, listOurs.perOperation() / 1e6, listFloor.perOperation() / 1e6,
                    listFileSystemModel.perOperation() / 1e6, listOurs.perOperation() / listFloor.perOperation(),
                    listOurs.perOperation() / listFileSystemModel.perOperation());
    if (scrollOurs.operations && scrollFloor.operations)
        std::printf("scrolling %d rows with the information panel: ours %.3f ms per step, floor %.3f ms, ratio %.2fx "
                    "(goal 2x)\n",
                    ScrollRows, scrollOurs.perOperation() / 1e6, scrollFloor.perOperation() / 1e6,
                    scrollOurs.perOperation() / scrollFloor.perOperation());
    devices.reset();
    manager.reset();
    folder.reset();
    return 0;
}
