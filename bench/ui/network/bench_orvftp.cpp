// Upload of one 256 MiB file to the fixture FTP server on loopback: the
// client against curl -T in the same run, and the longest stall of the
// calling (GUI) thread seen by a 10 ms timer while the client uploads.
#include "network/orvftp.h"

#include "ftpserverprocess.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <memory>

namespace {

constexpr qint64 FileSize = 256LL * 1024 * 1024;
const QString User = QStringLiteral("bench");
const QString Password = QStringLiteral("bench-pw");

struct Rig
{
    QTemporaryDir local;
    QTemporaryDir root;
    QString file;
    FtpServerProcess server;
};
std::unique_ptr<Rig> g_rig;

QString setUp()
{
    const QString missing = FtpServerProcess::missing();
    if (!missing.isEmpty())
        return missing;
    g_rig = std::make_unique<Rig>();
    g_rig->file = g_rig->local.filePath(QStringLiteral("media.bin"));
    QFile file(g_rig->file);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the local file");
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    for (qint64 written = 0; written < FileSize; written += block.size()) {
        for (int i = 0; i < block.size(); ++i)
            block[i] = char((written / block.size() + i * 31) & 0xff);
        file.write(block);
    }
    file.close();
    if (!g_rig->server.start(g_rig->root.path(), {QStringLiteral("--user"), User,
                                                  QStringLiteral("--password"), Password}))
        return QStringLiteral("the fixture server did not start");
    return QString();
}

void removeRemote(const QString &name)
{
    QFile::remove(g_rig->root.filePath(name));
}

void BM_OrvFtpUpload(benchmark::State &state)
{
    qint64 longestStall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        removeRemote(QStringLiteral("ours.bin"));
        state.ResumeTiming();

        OrvFtp ftp;
        QEventLoop loop;
        bool failed = true;
        QObject::connect(&ftp, &OrvFtp::done, &loop, [&](bool error) {
            failed = error;
            loop.quit();
        });
        QElapsedTimer clock;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { longestStall = qMax(longestStall, clock.restart()); });
        clock.start();
        tick.start(10);
        ftp.connectToHost(QStringLiteral("127.0.0.1"), g_rig->server.port());
        ftp.login(User, Password);
        ftp.put(g_rig->file, QStringLiteral("ours.bin"), false);
        loop.exec();
        if (failed) {
            state.SkipWithError(qPrintable(ftp.lastError()));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
    state.counters["gui_stall_ms"] = double(longestStall);
}

void BM_CurlUpload(benchmark::State &state)
{
    const QString curl = QStringLiteral("/usr/bin/curl");
    if (!QFile::exists(curl)) {
        state.SkipWithError("curl is not installed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        removeRemote(QStringLiteral("curls.bin"));
        state.ResumeTiming();
        QProcess process;
        process.start(curl, {QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("-T"), g_rig->file,
                             QStringLiteral("ftp://%1:%2@127.0.0.1:%3/curls.bin")
                                 .arg(User, Password).arg(g_rig->server.port())});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

} // namespace

BENCHMARK(BM_OrvFtpUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CurlUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString why = setUp();
    if (!why.isEmpty()) {
        fprintf(stderr, "bench_orvftp: %s\n", qPrintable(why));
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_rig.reset();
    return 0;
}
