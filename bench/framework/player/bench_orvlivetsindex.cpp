// The live TS index on a 4 GiB sparse recording (a PAT and a PCR packet at
// about every MiB, holes between, 0.1 s of PCR per MiB): building the index plus
// 20 seeks, next to one linear PCR scan that finds the same 20 targets.
// Goals: the index at least 100 times faster ("vs_index" on the linear
// run), at most 30 reads of 128 KiB per seek ("max_reads_per_seek") and 9
// for building the index ("build_reads"); the run fails over either count.
// Then a 64 MiB file without PCR: building its index next to one
// sequential read of the file (goal: within 3 times, "vs_read").
// Reads are counted from the process's read bytes (/proc/self/io).

#include "player/orvlivetsindex.h"
#include "player/tspacket.h"
#include "tspackets.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

const qint64 MiB = 1 << 20;
const qint64 SparseSize = 4096 * MiB;
const qint64 PcrPerMiB = 9000; // 0.1 s
const qint64 Block = 131072;
const qint64 MaxBuildReads = 9;
const qint64 MaxReadsPerSeek = 30;

QString benchFile(const char *name)
{
    return QDir::temp().filePath(QStringLiteral("orv_bench_%1").arg(QLatin1String(name)));
}

// Written once per run; the holes cost no disk.
const QString &sparseFile()
{
    static const QString path = [] {
        const QString file = benchFile("sparse.ts");
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        const QByteArray pat = TsPackets::pat();
        // Packets stay on the 188-byte grid of the file, as in any recording.
        for (qint64 i = 0; i < SparseSize / MiB; ++i) {
            out.seek(i * MiB - (i * MiB) % 188);
            out.write(pat);
            out.write(TsPackets::pcr(i * PcrPerMiB));
        }
        out.resize(SparseSize);
        return file;
    }();
    return path;
}

const QString &noPcrFile()
{
    static const QString path = [] {
        const QString file = benchFile("nopcr.ts");
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        QByteArray chunk;
        for (int i = 0; i < 1000; ++i)
            chunk += i % 50 == 0 ? TsPackets::pat(i) : TsPackets::null();
        while (out.size() < 64 * MiB)
            out.write(chunk);
        return file;
    }();
    return path;
}

// Seconds from the start, spread over the whole recording.
std::vector<double> targets()
{
    std::vector<double> times;
    const double duration = double((SparseSize / MiB - 1) * PcrPerMiB) / 90000.0;
    for (int i = 0; i < 20; ++i)
        times.push_back(duration * (0.03 + 0.047 * i) + 0.013 * i);
    return times;
}

qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}

double g_indexSeconds = 0;
double g_noPcrIndexSeconds = 0;

void BM_IndexBuildAnd20Seeks(benchmark::State &state)
{
    const QString file = sparseFile();
    if (file.isEmpty()) {
        state.SkipWithError("cannot write the sparse file");
        return;
    }
    const std::vector<double> times = targets();
    double seconds = 0;
    qint64 maxReads = 0;
    qint64 buildReads = 0;
    int misses = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const qint64 before = bytesRead();
        OrvLiveTSIndex index(file);
        buildReads = (bytesRead() - before + Block - 1) / Block;
        for (double t : times) {
            const qint64 seekStart = bytesRead();
            const qint64 offset = index.getByteOffset(float(t));
            maxReads = std::max(maxReads, (bytesRead() - seekStart + Block - 1) / Block);
            if (offset == 0)
                ++misses;
            benchmark::DoNotOptimize(offset);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    g_indexSeconds = seconds / double(state.iterations());
    state.counters["max_reads_per_seek"] = double(maxReads);
    state.counters["build_reads"] = double(buildReads);
    state.counters["misses"] = double(misses);
    if (buildReads > MaxBuildReads || maxReads > MaxReadsPerSeek)
        state.SkipWithError("more blocks read than the goal allows");
}

// What an index saves: reading from the start until each target's PCR.
void BM_LinearPcrScan(benchmark::State &state)
{
    const QString file = sparseFile();
    std::vector<double> times = targets();
    std::sort(times.begin(), times.end());
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            state.SkipWithError("cannot read the sparse file");
            return;
        }
        std::vector<uint8_t> buffer(static_cast<size_t>(Block));
        size_t next = 0;
        qint64 firstPcr = -1;
        while (next < times.size()) {
            const qint64 got = in.read(reinterpret_cast<char *>(buffer.data()), Block);
            if (got <= 0)
                break;
            for (qint64 at = 0; at + 188 <= got && next < times.size(); at += 188) {
                const TSPacket packet(buffer.data() + at);
                if (!packet.hasSync() || !packet.hasPCR())
                    continue;
                const qint64 pcr = packet.adaptiveField().getPCR33();
                if (firstPcr < 0)
                    firstPcr = pcr;
                while (next < times.size() && double(pcr - firstPcr) / 90000.0 >= times[next] - 0.5)
                    ++next;
            }
        }
        benchmark::DoNotOptimize(next);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (g_indexSeconds > 0)
        state.counters["vs_index"] = seconds / double(state.iterations()) / g_indexSeconds;
}

void BM_IndexWithoutPcr(benchmark::State &state)
{
    const QString file = noPcrFile();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        OrvLiveTSIndex index(file);
        benchmark::DoNotOptimize(index.getDuration());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    g_noPcrIndexSeconds = seconds / double(state.iterations());
}

void BM_OneSequentialRead(benchmark::State &state)
{
    const QString file = noPcrFile();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            state.SkipWithError("cannot read the file");
            return;
        }
        std::vector<char> buffer(static_cast<size_t>(Block));
        qint64 total = 0;
        for (qint64 got; (got = in.read(buffer.data(), Block)) > 0;)
            total += got;
        benchmark::DoNotOptimize(total);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (seconds > 0)
        state.counters["vs_read"] = g_noPcrIndexSeconds / (seconds / double(state.iterations()));
}

} // namespace

BENCHMARK(BM_IndexBuildAnd20Seeks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearPcrScan)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_IndexWithoutPcr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneSequentialRead)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(benchFile("sparse.ts"));
    QFile::remove(benchFile("nopcr.ts"));
    return 0;
}
