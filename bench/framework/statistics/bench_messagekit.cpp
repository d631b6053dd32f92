// Cost of framing one play record (header, strings, record, text, padding,
// checksum) against the floor: copying the same bytes into a QByteArray.

#include "statistics/messagekit.h"
#include "statistics/orvstatisticsrecords.h"

#include <QtCore/QDateTime>

#include <benchmark/benchmark.h>

namespace {

const QByteArray kUrl("igmp://239.255.1.17:5000/channel?x=1");
const QByteArray kAccount("ACC-0001");

void BM_FramePlayRecord(benchmark::State &state)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    for (auto _ : state) {
        MessageKit kit(time, "ABCDEF", OrvStatisticsTags::Play, kAccount, QByteArray(), QByteArray(), 2, 30);
        orv_play_v2_s record{};
        record.playSessionId = 42;
        record.urlLength = quint16(kUrl.size());
        kit.add(&record, sizeof record);
        kit.add(kUrl.constData(), unsigned(kUrl.size()));
        benchmark::DoNotOptimize(kit.packed(record));
    }
}
BENCHMARK(BM_FramePlayRecord);

void BM_CopyFloor(benchmark::State &state)
{
    const QByteArray header(32, 'h');
    const QByteArray record(28, 'r');
    for (auto _ : state) {
        QByteArray out;
        out.reserve(32 + kAccount.size() + 28 + kUrl.size() + 4);
        out.append(header).append(kAccount).append(record).append(kUrl).append(QByteArray(4, '\0'));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CopyFloor);

} // namespace

BENCHMARK_MAIN();
