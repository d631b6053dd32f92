// The section CRC against the plain byte-wise loop over a 256-entry table,
// on one large buffer and on section-sized ones. "vs_bytewise" is the
// byte-wise time over ours (goal: at least 1).

#include "player/tscrc.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

const uint32_t *bytewiseTable()
{
    static uint32_t table[256];
    static const bool filled = [] {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t crc = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
            table[i] = crc;
        }
        return true;
    }();
    (void)filled;
    return table;
}

uint32_t bytewiseCrc(const uint8_t *data, size_t length)
{
    const uint32_t *table = bytewiseTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i)
        crc = (crc << 8) ^ table[(crc >> 24) ^ data[i]];
    return crc;
}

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

double g_oursSeconds[2];

template<bool Ours> void crcBench(benchmark::State &state)
{
    const size_t size = size_t(state.range(0));
    const std::vector<uint8_t> bytes = input(size);
    if (CalculateCRC(bytes.data(), int(size)) != bytewiseCrc(bytes.data(), size))
        state.SkipWithError("the two CRCs differ");
    const int slot = size > 4096 ? 0 : 1;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (Ours)
            benchmark::DoNotOptimize(CalculateCRC(bytes.data(), int(size)));
        else
            benchmark::DoNotOptimize(bytewiseCrc(bytes.data(), size));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    const double perRun = seconds / double(state.iterations());
    if (Ours)
        g_oursSeconds[slot] = perRun;
    else if (g_oursSeconds[slot] > 0)
        state.counters["vs_bytewise"] = perRun / g_oursSeconds[slot];
}

void BM_CalculateCRC(benchmark::State &state)
{
    crcBench<true>(state);
}
void BM_BytewiseTableCRC(benchmark::State &state)
{
    crcBench<false>(state);
}

} // namespace

BENCHMARK(BM_CalculateCRC)->Arg(64 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BytewiseTableCRC)->Arg(64 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateCRC)->Arg(1024);
BENCHMARK(BM_BytewiseTableCRC)->Arg(1024);

BENCHMARK_MAIN();
