// The import thread's copy of one 1 GiB file beside cp(1) on the same file,
// and the expansion of a 10,000-file tree (files visited per second) beside
// std::filesystem::recursive_directory_iterator over the same tree, in one
// run. Files live in a temporary folder of TMPDIR.
#include "social/orvmediaimportthread.h"

#include "storage/orvtaginfo.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

#include <filesystem>

namespace {

const qint64 BigSize = qint64(1) << 30;

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The 1 GiB source, written once with random bytes.
QString bigFile()
{
    static const QString path = [] {
        const QString file = workDir().filePath(QStringLiteral("big.mp4"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 written = 0; written < BigSize; written += block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            out.write(block);
        }
        return file;
    }();
    return path;
}

QString tree()
{
    static const QString root = [] {
        const QString top = workDir().filePath(QStringLiteral("tree"));
        for (int folder = 0; folder < 100; ++folder) {
            const QString dir = top + QStringLiteral("/f%1").arg(folder);
            QDir().mkpath(dir);
            for (int file = 0; file < 100; ++file)
                QFile(dir + QStringLiteral("/p%1.jpg").arg(file)).open(QIODevice::WriteOnly);
        }
        return top;
    }();
    return root;
}

void BM_ImportThreadCopy1GiB(benchmark::State &state)
{
    const QString source = bigFile();
    const QString target = workDir().filePath(QStringLiteral("import"));
    for (auto _ : state) {
        QDir(target).removeRecursively();
        OrvMediaImportThread thread(target);
        thread.addFilePath(source, Orv::MediaVideo);
        thread.start();
        thread.wait();
    }
    state.SetBytesProcessed(state.iterations() * BigSize);
    QDir(target).removeRecursively();
}

void BM_CpCopy1GiB(benchmark::State &state)
{
    const QString source = bigFile();
    const QString target = workDir().filePath(QStringLiteral("cp.mp4"));
    for (auto _ : state) {
        QFile::remove(target);
        QProcess cp;
        cp.start(QStringLiteral("/bin/cp"), {source, target});
        cp.waitForFinished(-1);
    }
    state.SetBytesProcessed(state.iterations() * BigSize);
    QFile::remove(target);
}

void BM_ExpandTree10000(benchmark::State &state)
{
    const QString root = tree();
    const QString target = workDir().filePath(QStringLiteral("none"));
    for (auto _ : state) {
        // Pictures under a video filter: every file visited, none copied.
        OrvMediaImportThread thread(target);
        thread.addFilePath(root, Orv::MediaVideo);
        thread.start();
        thread.wait();
    }
    state.counters["files/s"] = benchmark::Counter(double(state.iterations()) * 10000, benchmark::Counter::kIsRate);
}

// The floor: every entry visited, each regular file's extension compared
// with a video one, as the import's filter does.
void BM_ExpandTree10000Floor_RecursiveDirectoryIterator(benchmark::State &state)
{
    const std::filesystem::path root = tree().toStdString();
    for (auto _ : state) {
        int files = 0;
        int videos = 0;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file())
                continue;
            ++files;
            videos += int(entry.path().extension() == ".mp4");
        }
        if (files != 10000)
            state.SkipWithError("the tree is not 10,000 files");
        benchmark::DoNotOptimize(videos);
    }
    state.counters["files/s"] = benchmark::Counter(double(state.iterations()) * 10000, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ImportThreadCopy1GiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CpCopy1GiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ExpandTree10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExpandTree10000Floor_RecursiveDirectoryIterator)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
