// Raptor encoder and decoder throughput next to a plain XOR of as many
// symbol pairs as each applies, decoder pass-through next to memcpy, and the
// stream monitor's datagram rate next to recvmmsg and a copy per datagram.
#include "fec_internal.h"
#include "../../tests/fec/fecstreamhelpers.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

const uint32_t kT = 1316;

uint32_t repairCount(uint32_t K)
{
    return K / 10 > 0 ? K / 10 : 1;
}

std::vector<uint32_t> lostPositions(uint32_t K, int lossMode)
{
    uint32_t n = lossMode == 0 ? 1 : lossMode == 1 ? (K * 5 + 99) / 100 : repairCount(K);
    std::vector<uint32_t> lost;
    for (uint32_t i = 0; i < n; ++i)
        lost.push_back((i * 7919u + K / 3) % K);
    std::sort(lost.begin(), lost.end());
    lost.erase(std::unique(lost.begin(), lost.end()), lost.end());
    uint32_t extra = 1;
    while (lost.size() < n) {
        const uint32_t c = (extra++ * 104729u) % K;
        if (!std::binary_search(lost.begin(), lost.end(), c)) {
            lost.push_back(c);
            std::sort(lost.begin(), lost.end());
        }
    }
    return lost;
}

// One block through a decoder: table, the received source datagrams, the
// repair datagrams and the next block's first datagram, which ends it.
struct DecodeRun
{
    QList<ProtectedBlock> blocks;
    std::vector<uint32_t> lost;
    std::vector<uint8_t> out;
    OrvRaptorDecoderContext *dec = nullptr;
    uint32_t queuedPairs = 0;
    bool restored = false;

    DecodeRun(uint32_t K, int lossMode)
    {
        blocks = encodeBlocks(K, kT, repairCount(K), 2);
        lost = lostPositions(K, lossMode);
        out.resize(size_t(K) * kT);
        dec = fecAllocDecoderContext(K, kT);
    }
    ~DecodeRun() { fecFreeDecoderContext(dec); }

    void repair(const QByteArray &d)
    {
        fecDecoderReadRepairDatagram(dec, reinterpret_cast<const uint8_t *>(d.constData()), uint32_t(d.size()));
    }
    uint32_t source(const QByteArray &d, uint16_t seq)
    {
        int consumed = 1;
        return fecDecoderReadDatagram(dec, reinterpret_cast<const uint8_t *>(d.constData()), out.data(), uint32_t(d.size()),
                                      uint32_t(out.size()), seq, &consumed);
    }
    void once()
    {
        const ProtectedBlock &b = blocks[0];
        fecDecoderContextReset(dec);
        QByteArray other = b.table;
        other[10] = char(other[10] | 0x18);
        repair(other);
        repair(b.table);
        repair(b.table);
        size_t next = 0;
        for (uint32_t i = 0; i < b.K; ++i) {
            if (next < lost.size() && lost[next] == i) {
                ++next;
                continue;
            }
            source(b.datagram(i), uint16_t(b.firstSequence + i));
        }
        for (const QByteArray &r : b.repair)
            repair(r);
        const uint32_t before = dec->restoredTotal;
        source(blocks[1].datagram(0), blocks[1].firstSequence);
        restored = dec->restoredTotal > before;
        queuedPairs = dec->base->queueWrite;
    }
};

// An encoder for one K over the pattern block; null enc when K is refused.
struct Encoder
{
    OrvRaptorEncoderContext *enc;
    QByteArray source;

    explicit Encoder(uint32_t K) : enc(fecAllocEncoderContext(K, kT, repairCount(K), 1)), source(patternBlock(K, kT, 1)) { }
    ~Encoder()
    {
        if (enc)
            fecFreeEncoderContext(enc);
    }
    void encodeBlock()
    {
        fecStartNewBlock(enc);
        fecEncodeSourceBlock(enc, reinterpret_cast<const uint8_t *>(source.constData()), uint32_t(source.size()));
    }
};

void BM_Encode(benchmark::State &state)
{
    const uint32_t K = uint32_t(state.range(0));
    Encoder encoder(K);
    if (!encoder.enc) {
        state.SkipWithError("encoder refused K");
        return;
    }
    std::vector<uint8_t> packet(kT + 4);
    for (auto _ : state) {
        encoder.encodeBlock();
        while (fecNextEncodedPacket(encoder.enc, packet.data()))
            benchmark::DoNotOptimize(packet.data());
        fecFreeEncodeSourceBlock(encoder.enc);
    }
    state.counters["Mbit/s"] = benchmark::Counter(double(K) * kT * 8 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["xor_pairs"] = double(encoder.enc->base->queueWrite);
}

void BM_Decode(benchmark::State &state)
{
    const uint32_t K = uint32_t(state.range(0));
    DecodeRun run(K, int(state.range(1)));
    if (!run.dec || run.blocks.size() != 2) {
        state.SkipWithError("setup failed");
        return;
    }
    run.once();
    if (!run.restored) {
        // A failed solve stops early: its time is no decode time.
        state.SkipWithError("decode failed: block not restored");
        return;
    }
    for (auto _ : state)
        run.once();
    state.counters["Mbit/s"] = benchmark::Counter(double(K) * kT * 8 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["lost"] = double(run.lost.size());
    state.counters["restored"] = run.restored ? 1 : 0;
    state.counters["xor_pairs"] = double(run.queuedPairs);
}

// The floor: the very pairs the decoder's solve queued, XORed with the
// library's word width at its optimisation level, over a buffer holding as
// many symbols as the pairs name.
#if defined(__clang__)
#define ORV_LIBRARY_OPT // clang has no per-function level; the file's own applies
#else
#define ORV_LIBRARY_OPT __attribute__((optimize("O3")))
#endif
ORV_LIBRARY_OPT void xorSymbols(uint8_t *__restrict dst, const uint8_t *__restrict src, uint32_t n)
{
    uint32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        memcpy(&a, dst + i, 8);
        memcpy(&b, src + i, 8);
        a ^= b;
        memcpy(dst + i, &a, 8);
    }
}

using XorPairs = std::vector<std::pair<uint32_t, uint32_t>>;

// The pairs the library queued in its last solve or encode.
XorPairs queuedPairs(uint32_t count)
{
    XorPairs work;
    for (uint32_t i = 0; i < count; ++i)
        work.emplace_back(xorQueue[i][0], xorQueue[i][1]);
    return work;
}

void replayPairs(benchmark::State &state, uint32_t K, const XorPairs &work)
{
    uint32_t symbols = 1;
    for (const auto &w : work)
        symbols = std::max({symbols, w.first + 1, w.second + 1});
    std::vector<uint8_t> buf(size_t(symbols) * kT, 0x5A);
    const uint32_t n = kT & ~3u;
    for (auto _ : state) {
        for (const auto &w : work) {
            if (w.first != w.second)
                xorSymbols(buf.data() + size_t(w.second) * kT, buf.data() + size_t(w.first) * kT, n);
        }
        benchmark::ClobberMemory();
    }
    state.counters["Mbit/s"] = benchmark::Counter(double(K) * kT * 8 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["xor_pairs"] = double(work.size());
}

void BM_XorFloor(benchmark::State &state)
{
    const uint32_t K = uint32_t(state.range(0));
    DecodeRun run(K, int(state.range(1)));
    run.once();
    if (!run.restored) {
        state.SkipWithError("decode failed: no pairs to replay");
        return;
    }
    replayPairs(state, K, queuedPairs(run.queuedPairs));
}

// The encoder's floor: the pairs one encode of the same block queued.
void BM_EncodeXorFloor(benchmark::State &state)
{
    const uint32_t K = uint32_t(state.range(0));
    Encoder encoder(K);
    if (!encoder.enc) {
        state.SkipWithError("encoder refused K");
        return;
    }
    encoder.encodeBlock();
    const XorPairs work = queuedPairs(encoder.enc->base->queueWrite);
    fecFreeEncodeSourceBlock(encoder.enc);
    replayPairs(state, K, work);
}

void BM_PassThrough(benchmark::State &state)
{
    OrvRaptorDecoderContext *dec = fecAllocDecoderContext(64, kT);
    const QByteArray d = patternBlock(1, kT, 3);
    std::vector<uint8_t> out(64 * kT);
    uint16_t seq = 0;
    int consumed;
    for (auto _ : state)
        benchmark::DoNotOptimize(fecDecoderReadDatagram(dec, reinterpret_cast<const uint8_t *>(d.constData()), out.data(), kT,
                                                        uint32_t(out.size()), seq++, &consumed));
    state.counters["datagrams/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    fecFreeDecoderContext(dec);
}

void BM_MemcpyFloor(benchmark::State &state)
{
    const QByteArray d = patternBlock(1, kT, 3);
    std::vector<uint8_t> out(64 * kT);
    // glibc's memcpy called out of line, as the library calls it; an inlined
    // copy would be a different (slower) floor.
    void *(*volatile copy)(void *, const void *, size_t) = memcpy;
    for (auto _ : state) {
        copy(out.data(), d.constData(), kT);
        benchmark::ClobberMemory();
    }
    state.counters["datagrams/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

int dropFrame(const uint8_t *, uint32_t, uint32_t)
{
    return 0;
}

void BM_Monitor(benchmark::State &state)
{
    OrvSpyContext *spy = spyAllocContext(nullptr);
    registerStatSend(spy, dropFrame, 0);
    // Seven video packets with continuity counters running on.
    std::vector<QByteArray> datagrams;
    uint8_t cc = 0;
    for (int n = 0; n < 16; ++n) {
        QByteArray d;
        for (int i = 0; i < 7; ++i) {
            QByteArray p(188, char(0x11));
            p[0] = 0x47;
            p[1] = 0x01;
            p[2] = 0x01;
            p[3] = char(0x10 | (cc++ & 0x0F));
            d.append(p);
        }
        datagrams.push_back(d);
    }
    ccMonitor[0x101] = 254;
    size_t i = 0;
    for (auto _ : state) {
        const QByteArray &d = datagrams[i++ & 15];
        spyStat(spy, 1, 0x0A0000E8, reinterpret_cast<const uint8_t *>(d.constData()), uint32_t(d.size()));
    }
    state.counters["datagrams/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    spyFreeContext(spy);
}

// The monitor's floor: the same datagrams through a loopback socket, taken
// 16 at a time by recvmmsg and each copied once; only the receive and the
// copies are timed.
void BM_MonitorFloor_RecvmmsgCopy(benchmark::State &state)
{
    const int batch = 16;
    const int receiver = socket(AF_INET, SOCK_DGRAM, 0);
    const int sender = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (receiver < 0 || sender < 0 || bind(receiver, reinterpret_cast<sockaddr *>(&address), length) != 0
        || getsockname(receiver, reinterpret_cast<sockaddr *>(&address), &length) != 0
        || connect(sender, reinterpret_cast<sockaddr *>(&address), length) != 0) {
        state.SkipWithError("no loopback socket");
        return;
    }
    const size_t size = 7 * 188;
    std::vector<uint8_t> sent(size_t(batch) * size, 0x47);
    std::vector<uint8_t> received(size_t(batch) * 2048);
    std::vector<uint8_t> copies(size_t(batch) * size);
    std::vector<iovec> sendVectors(batch), receiveVectors(batch);
    std::vector<mmsghdr> sendHeaders(batch), receiveHeaders(batch);
    for (int i = 0; i < batch; ++i) {
        sendVectors[size_t(i)] = {sent.data() + size_t(i) * size, size};
        receiveVectors[size_t(i)] = {received.data() + size_t(i) * 2048, 2048};
        sendHeaders[size_t(i)].msg_hdr.msg_iov = &sendVectors[size_t(i)];
        sendHeaders[size_t(i)].msg_hdr.msg_iovlen = 1;
        receiveHeaders[size_t(i)].msg_hdr.msg_iov = &receiveVectors[size_t(i)];
        receiveHeaders[size_t(i)].msg_hdr.msg_iovlen = 1;
    }
    for (auto _ : state) {
        if (sendmmsg(sender, sendHeaders.data(), unsigned(batch), 0) != batch) {
            state.SkipWithError("sendmmsg failed");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        int got = 0;
        while (got < batch) {
            const int n = recvmmsg(receiver, receiveHeaders.data() + got, unsigned(batch - got), 0, nullptr);
            if (n <= 0)
                break;
            for (int i = got; i < got + n; ++i)
                memcpy(copies.data() + size_t(i) * size, receiveVectors[size_t(i)].iov_base, receiveHeaders[size_t(i)].msg_len);
            got += n;
        }
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / batch);
    }
    close(sender);
    close(receiver);
    state.counters["datagrams/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

void lossArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"K", "loss"}); // loss 0: one datagram, 1: 5 %, 2: R datagrams
    for (int K : {64, 256, 1023}) {
        for (int loss : {0, 1, 2})
            b->Args({K, loss});
    }
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Encode)->ArgName("K")->Arg(64)->Arg(256)->Arg(1023)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeXorFloor)->ArgName("K")->Arg(64)->Arg(256)->Arg(1023)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Apply(lossArgs);
BENCHMARK(BM_XorFloor)->Apply(lossArgs);
BENCHMARK(BM_PassThrough);
BENCHMARK(BM_MemcpyFloor);
BENCHMARK(BM_Monitor);
BENCHMARK(BM_MonitorFloor_RecvmmsgCopy)->UseManualTime();
BENCHMARK_MAIN();
