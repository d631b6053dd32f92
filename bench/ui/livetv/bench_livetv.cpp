// The broadcast-TV module loading 250 channels with 30 programmes per
// channel-day over two days (15 000 programmes) from the local simulator,
// against the floor: the same 500 guide requests through one queued loader
// into a bare storage. Then a channel's guide and the programme at a time
// against std::upper_bound on sorted vectors.
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpepg.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "livetvplatform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int Channels = 250;
const int PerDay = 30;
const QDate Today(2024, 3, 1);

LiveTvPlatform *rig = nullptr;

struct Result
{
    double ms = 0;
    double bytes = 0;
    double firstScreenMs = 0;
    int programmes = 0;
};
Result moduleResult;
Result floorResult;

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_Module_InitialLoadThenTomorrow(benchmark::State &state)
{
    for (auto _ : state) {
        const size_t before = heapInUse();
        QElapsedTimer timer;
        timer.start();
        auto module = std::make_unique<OrvSDPBTVModule>(rig->client.get(), nullptr);
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->initialLoad();
        if (finished.isEmpty() && !finished.wait(120000)) {
            state.SkipWithError("initial load did not finish");
            return;
        }
        const double firstScreen = double(timer.nsecsElapsed()) / 1e6;
        QSignalSpy daily(module->epgStorage(), &OrvSdpEpg::dailyLoaded);
        module->loadEpgForAllChannels(Today.addDays(1));
        if (!daily.wait(120000)) {
            state.SkipWithError("next day did not load");
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const size_t after = heapInUse();
        moduleResult.programmes = module->epgStorage()->totalProgramsCount();
        moduleResult.ms = ms;
        moduleResult.firstScreenMs = firstScreen;
        moduleResult.bytes = double(after > before ? after - before : 0);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["programmes"] = moduleResult.programmes;
    state.counters["ms_per_programme"] = moduleResult.ms / qMax(1, moduleResult.programmes);
    state.counters["bytes_per_programme"] = moduleResult.bytes / qMax(1, moduleResult.programmes);
    state.counters["first_screen_ms"] = moduleResult.firstScreenMs;
}

void BM_Floor_QueuedLoaderIntoBareStorage(benchmark::State &state)
{
    for (auto _ : state) {
        const size_t before = heapInUse();
        QElapsedTimer timer;
        timer.start();
        auto storage = std::make_unique<OrvDataStorage>();
        storage->setSchema(new OrvWhiteListDataSchema(OrvSdpEpg::programFields(false)));
        storage->setPrimaryKey("s_id");
        OrvDataStorageQueuedLoader loader;
        QSignalSpy finished(&loader, &OrvDataStorageQueuedLoader::finished);
        const QString location = rig->client->account().locationId;
        for (const QDate &day : {Today, Today.addDays(1)}) {
            for (int channel = 1; channel <= Channels; ++channel) {
                const QString request = OrvSDPAPI::Epg::listEpgForChannel(QString::number(channel), day, location);
                loader.add(storage.get(), rig->client->getUrl(request), QStringLiteral("epg"));
            }
        }
        if (!finished.wait(120000)) {
            state.SkipWithError("floor did not finish");
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const size_t after = heapInUse();
        floorResult.programmes = storage->count();
        floorResult.ms = ms;
        floorResult.bytes = double(after > before ? after - before : 0);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["programmes"] = floorResult.programmes;
    state.counters["ms_per_programme"] = floorResult.ms / qMax(1, floorResult.programmes);
    state.counters["bytes_per_programme"] = floorResult.bytes / qMax(1, floorResult.programmes);
}

// 250 channels x 60 programmes, ten minutes each from t0.
const unsigned int T0 = 1709251200u;

void BM_Lookup_EpgForChannelAndNearest(benchmark::State &state)
{
    OrvSdpEpg epg(rig->client.get());
    epg.createSchema();
    QList<OrvDataStorageItem> programmes;
    for (int channel = 1; channel <= Channels; ++channel) {
        for (int i = 0; i < 2 * PerDay; ++i) {
            OrvDataStorageItem item(epg.storage());
            const uint id = uint(channel * 1000 + i);
            item.insert("id", id);
            item.insert("s_id", id);
            item.insert("c_id", uint(channel));
            item.insert("sdate", T0 + uint(i) * 600u);
            item.insert("fdate", T0 + uint(i + 1) * 600u);
            programmes << item;
        }
    }
    epg.insertPrograms(programmes);
    epg.createIndexes();
    int channel = 1;
    for (auto _ : state) {
        const QList<OrvDataStorageItem> list = epg.epgForChannel(channel);
        benchmark::DoNotOptimize(list.size());
        benchmark::DoNotOptimize(epg.nearestProgramStartingBefore(T0 + 12345u, channel));
        channel = channel % Channels + 1;
    }
    state.counters["records"] = epg.totalProgramsCount();
}

void BM_Lookup_UpperBoundFloor(benchmark::State &state)
{
    std::vector<std::vector<unsigned int>> starts(Channels + 1);
    for (int channel = 1; channel <= Channels; ++channel) {
        for (int i = 0; i < 2 * PerDay; ++i)
            starts[size_t(channel)].push_back(T0 + unsigned(i) * 600u);
    }
    int channel = 1;
    for (auto _ : state) {
        const std::vector<unsigned int> copy = starts[size_t(channel)];
        const auto it = std::upper_bound(copy.begin(), copy.end(), T0 + 12345u);
        benchmark::DoNotOptimize(it == copy.begin() ? 0u : *(it - 1));
        channel = channel % Channels + 1;
    }
}

} // namespace

BENCHMARK(BM_Module_InitialLoadThenTomorrow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Floor_QueuedLoaderIntoBareStorage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Lookup_EpgForChannelAndNearest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup_UpperBoundFloor)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    orv_freezeTime(QDateTime(Today, QTime(10, 0)));
    LiveTvPlatform platform;
    if (!platform.start()) {
        std::fprintf(stderr, "simulator or authorization failed\n");
        return 1;
    }
    platform.routes.generate(5, Channels / 5, PerDay);
    platform.factory.profiles->levels = {OrvId(1)};
    platform.setPackages({"1", "2", "3", "4", "5"});
    rig = &platform;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (moduleResult.programmes > 0 && floorResult.programmes > 0) {
        const double timeRatio = (moduleResult.ms / moduleResult.programmes) / (floorResult.ms / floorResult.programmes);
        const double byteRatio =
            floorResult.bytes > 0 ? (moduleResult.bytes / moduleResult.programmes) / (floorResult.bytes / floorResult.programmes)
                                  : 0;
        std::printf("module: %.4f ms, %.0f bytes per programme (%d); first screen after %.0f ms\n",
                    moduleResult.ms / moduleResult.programmes, moduleResult.bytes / moduleResult.programmes,
                    moduleResult.programmes, moduleResult.firstScreenMs);
        std::printf("floor:  %.4f ms, %.0f bytes per programme (%d)\n", floorResult.ms / floorResult.programmes,
                    floorResult.bytes / floorResult.programmes, floorResult.programmes);
        std::printf("ratios: time %.2fx (goal 1.3x), bytes %.2fx (goal 1.2x)\n", timeRatio, byteRatio);
    }
    orv_unfreezeTime();
    return 0;
}
