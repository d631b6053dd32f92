// Asset index files: the CRC that seals them beside libavutil's av_crc (the
// table-driven reference) and a bitwise loop; building the index of a 4 GiB
// recording (22.8 M packets, a normal entry every 8 packets, trick entries
// every 64, flushed per 1000 entries, sealed with the CRC) beside one plain
// write and read of the same bytes; and lookups in small and large indexes.
// Counters: "MB/s" and "ours_speedup" (reference time over ours; for av_crc
// the goal is >= 1);
// "entries/s" and "vs_plain_io" (ours over the plain write+read, goal <= 3);
// "vs_1k" for lookups (large over small, goal <= 1.5) and "vs_lower_bound"
// (ours over std::lower_bound on a sorted vector of the same offsets).

#include "extras/orvassetindex.h"
#include "player/tscrc.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#ifdef ORV_HAVE_AVUTIL
extern "C" {
#include <libavutil/bswap.h>
#include <libavutil/crc.h>
}
#endif

namespace {

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> input(size_t size)
{
    std::vector<uint8_t> bytes(size);
    uint32_t x = 12345;
    for (auto &b : bytes) {
        x = x * 1103515245u + 12345u;
        b = uint8_t(x >> 16);
    }
    return bytes;
}

uint32_t bitwiseCrc(const uint8_t *data, size_t length)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= uint32_t(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

double g_oursCrc[2];

enum CrcKind {
    Ours,
    AvCrc,
    Bitwise
};

template<CrcKind Kind> void crcBench(benchmark::State &state)
{
    const size_t size = size_t(state.range(0));
    const std::vector<uint8_t> bytes = input(size);
    const int slot = size > (1 << 20) ? 0 : 1;
#ifdef ORV_HAVE_AVUTIL
    const AVCRC *table = av_crc_get_table(AV_CRC_32_IEEE);
#else
    if (Kind == AvCrc) {
        state.SkipWithError("libavutil-dev is not installed");
        return;
    }
#endif
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (Kind == Ours)
            benchmark::DoNotOptimize(CalculateCRC(bytes.data(), int(size)));
#ifdef ORV_HAVE_AVUTIL
        else if (Kind == AvCrc)
            benchmark::DoNotOptimize(av_bswap32(av_crc(table, 0xFFFFFFFFu, bytes.data(), size)));
#endif
        else
            benchmark::DoNotOptimize(bitwiseCrc(bytes.data(), size));
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double perRun = seconds / double(state.iterations());
    state.counters["MB/s"] = double(size) / perRun / 1e6;
    if (Kind == Ours)
        g_oursCrc[slot] = perRun;
    else if (g_oursCrc[slot] > 0)
        state.counters["ours_speedup"] = perRun / g_oursCrc[slot];
}

void BM_CalculateCRC(benchmark::State &state)
{
    crcBench<Ours>(state);
}
void BM_AvCrc(benchmark::State &state)
{
    crcBench<AvCrc>(state);
}
void BM_BitwiseCRC(benchmark::State &state)
{
    crcBench<Bitwise>(state);
}

constexpr int Packets = 22800000;
double g_buildSeconds[2];
qint64 g_buildBytes[2];

// cycle 0: an unbounded normal index; otherwise cyclic with trick indexes.
void BM_IndexBuild(benchmark::State &state)
{
    const int cycle = int(state.range(0));
    const bool trick = cycle > 0;
    QTemporaryDir dir;
    const QString media = dir.filePath(QStringLiteral("rec.ts"));
    double seconds = 0;
    qint64 entries = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        OrvAssetIndex index;
        index.open(media, QIODevice::WriteOnly);
        index.createDefaultIndexList(cycle, trick);
        int pending = 0;
        entries = 0;
        for (int packet = 0; packet < Packets; packet += 8) {
            const bool trickEntry = trick && packet % 64 == 0;
            index.addFrameNum(packet, packet / 8, packet / 8, trickEntry);
            entries += trickEntry ? 3 : 1;
            if (++pending == 1000) {
                pending = 0;
                index.flushIndex(OrvAssetIndex::NormalIndex);
                if (trick) {
                    index.flushIndex(OrvAssetIndex::ForwardIndex);
                    index.flushIndex(OrvAssetIndex::BackwardIndex);
                }
            }
        }
        for (int type = 0; type < (trick ? 3 : 1); ++type)
            index.flushIndex(OrvAssetIndex::AssetIndexType(type));
        if (!index.writeCRC())
            state.SkipWithError("writeCRC failed");
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        g_buildBytes[trick] = QFile(index.indexFileName()).size();
    }
    g_buildSeconds[trick] = seconds / double(state.iterations());
    state.counters["entries/s"] = double(entries) / g_buildSeconds[trick];
    state.counters["file_MB"] = double(g_buildBytes[trick]) / 1e6;
}

void BM_PlainWriteRead(benchmark::State &state)
{
    const bool trick = state.range(0) > 0;
    const qint64 size = g_buildBytes[trick] > 0 ? g_buildBytes[trick] : qint64(Packets / 8 * 3);
    QTemporaryDir dir;
    const QByteArray bytes(int(size), 'x');
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QFile file(dir.filePath(QStringLiteral("plain")));
        file.open(QIODevice::ReadWrite | QIODevice::Truncate);
        file.write(bytes);
        file.flush();
        file.seek(0);
        benchmark::DoNotOptimize(file.readAll());
        file.close();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double perRun = seconds / double(state.iterations());
    if (g_buildSeconds[trick] > 0)
        state.counters["build_vs_plain_io"] = g_buildSeconds[trick] / perRun;
}

double g_lookupSmall;

// The floor of an offset lookup, timed in the same row: std::lower_bound
// over a sorted vector of the same frame numbers, the same positions asked.
double lowerBoundLookup(int records)
{
    std::vector<uint32_t> frames(static_cast<size_t>(records));
    for (int i = 0; i < records; ++i)
        frames[size_t(i)] = uint32_t(i * 8);
    unsigned position = 0;
    const int rounds = 2000;
    const auto start = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 1000; ++i) {
            position = (position * 1103515245u + 12345u) % unsigned(records);
            benchmark::DoNotOptimize(std::lower_bound(frames.begin(), frames.end(), position * 8) - frames.begin());
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / rounds / 1000.0;
}

void BM_GetByteOffset(benchmark::State &state)
{
    const int records = int(state.range(0));
    QTemporaryDir dir;
    const QString media = dir.filePath(QStringLiteral("rec.ts"));
    {
        OrvAssetIndex writer;
        writer.open(media, QIODevice::WriteOnly);
        writer.createDefaultIndexList(0, false);
        for (int i = 0; i < records; ++i)
            writer.addFrameNum(i * 8, 0, 0, false);
        writer.flushIndex(OrvAssetIndex::NormalIndex);
    }
    OrvAssetIndex reader;
    if (!reader.open(media, QIODevice::ReadOnly))
        state.SkipWithError("open failed");
    unsigned position = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            position = (position * 1103515245u + 12345u) % unsigned(records);
            benchmark::DoNotOptimize(reader.getByteOffset(position, 1.0f, nullptr));
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double perLookup = seconds / double(state.iterations()) / 1000.0;
    state.counters["ns/lookup"] = perLookup * 1e9;
    if (records <= 1000)
        g_lookupSmall = perLookup;
    else if (g_lookupSmall > 0)
        state.counters["vs_1k"] = perLookup / g_lookupSmall;
    const double floor = lowerBoundLookup(records);
    state.counters["floor_ns/lookup"] = floor * 1e9;
    state.counters["vs_lower_bound"] = perLookup / floor;
}

} // namespace

BENCHMARK(BM_CalculateCRC)->Arg(64 << 10);
BENCHMARK(BM_AvCrc)->Arg(64 << 10);
BENCHMARK(BM_BitwiseCRC)->Arg(64 << 10);
BENCHMARK(BM_CalculateCRC)->Arg(16 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvCrc)->Arg(16 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BitwiseCRC)->Arg(16 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_IndexBuild)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainWriteRead)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexBuild)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainWriteRead)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetByteOffset)->Arg(1000);
BENCHMARK(BM_GetByteOffset)->Arg(2800000);

BENCHMARK_MAIN();
