// MP3 -> TS and ADTS -> TS over one hour of audio made by ffmpeg (once, into
// the temporary folder, on the first run), next to the wall time of
// "ffmpeg -i in -c copy -f mpegts -y /dev/null" on the same file.
// "x_realtime" is seconds of audio transcoded per second; "vs_ffmpeg" on the
// ffmpeg run is our time over ffmpeg's. Goals: at least 1000x real time,
// within 2x of ffmpeg.

#include "player/orvaactotstranscodedevice.h"
#include "player/orvmp3totstranscodedevice.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const double AudioSeconds = 3600;

struct Input
{
    const char *name;
    QStringList codecArguments;
};

QString ffmpeg()
{
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return path;
}

QString inputFile(const QString &name, const QStringList &codecArguments)
{
    const QString path = QDir::temp().filePath(QStringLiteral("orv_bench_hour_") + name);
    if (QFileInfo(path).size() > 0)
        return path;
    QProcess process;
    QStringList arguments = {QStringLiteral("-v"),
                             QStringLiteral("error"),
                             QStringLiteral("-y"),
                             QStringLiteral("-f"),
                             QStringLiteral("lavfi"),
                             QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=440:sample_rate=44100:duration=3600")};
    arguments << codecArguments << path + QStringLiteral(".part");
    process.start(ffmpeg(), arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return QString();
    QFile::rename(path + QStringLiteral(".part"), path);
    return path;
}

QString mp3File()
{
    static const QString path =
        inputFile(QStringLiteral("mp3"),
                  {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("128k"),
                   QStringLiteral("-write_xing"), QStringLiteral("0"), QStringLiteral("-f"), QStringLiteral("mp3")});
    return path;
}

QString adtsFile()
{
    static const QString path =
        inputFile(QStringLiteral("aac"), {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                                          QStringLiteral("128k"), QStringLiteral("-f"), QStringLiteral("adts")});
    return path;
}

std::map<std::string, double> &ourSeconds()
{
    static std::map<std::string, double> seconds;
    return seconds;
}

template<class Device> void transcode(benchmark::State &state, const QString &path, const char *key)
{
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the input");
        return;
    }
    QByteArray buffer(64 * 1024, '\0');
    qint64 bytes = 0;
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        Device device(&file);
        if (!device.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the input");
            return;
        }
        qint64 out = 0;
        for (qint64 n; (n = device.read(buffer.data(), buffer.size())) > 0;)
            out += n;
        benchmark::DoNotOptimize(out);
        bytes += file.size();
        seconds += timer.nsecsElapsed() / 1e9;
    }
    ourSeconds()[key] = seconds / state.iterations();
    state.SetBytesProcessed(bytes);
    state.counters["x_realtime"] = benchmark::Counter(AudioSeconds * state.iterations(), benchmark::Counter::kIsRate);
}

void ffmpegCopy(benchmark::State &state, const QString &path, const char *key)
{
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the input");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(ffmpeg(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-c"),
                                 QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("mpegts"), QStringLiteral("-y"),
                                 QStringLiteral("/dev/null")});
        process.waitForFinished(-1);
        const double elapsed = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
    }
    const double theirs = seconds / state.iterations();
    state.SetBytesProcessed(QFileInfo(path).size() * state.iterations());
    state.counters["x_realtime"] = AudioSeconds / theirs;
    if (ourSeconds().count(key))
        state.counters["vs_ffmpeg"] = ourSeconds()[key] / theirs;
}

void BM_Mp3ToTs(benchmark::State &state)
{
    transcode<OrvMp3ToTsTranscodeDevice>(state, mp3File(), "mp3");
}

void BM_Mp3FfmpegCopy(benchmark::State &state)
{
    ffmpegCopy(state, mp3File(), "mp3");
}

void BM_AdtsToTs(benchmark::State &state)
{
    transcode<OrvAacToTsTranscodeDevice>(state, adtsFile(), "aac");
}

void BM_AdtsFfmpegCopy(benchmark::State &state)
{
    ffmpegCopy(state, adtsFile(), "aac");
}

} // namespace

BENCHMARK(BM_Mp3ToTs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mp3FfmpegCopy)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AdtsToTs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AdtsFfmpegCopy)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
