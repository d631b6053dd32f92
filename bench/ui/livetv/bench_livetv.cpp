// The broadcast-TV module loading 250 channels with 30 programmes per
// channel-day over two days (15 000 programmes) from the local simulator,
// against the floor: the same 500 guide requests through one queued loader
// into a bare storage. The same for a week of 1 000 channels with 48
// programmes a day (336 000 programmes), the guide's cap set for it, with
// the programmes that arrived per day. Then a channel's guide and the
// programme at a time against std::upper_bound on sorted vectors.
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
#include <string>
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

// The week: 1 000 channels, 48 programmes a day, today and six more days.
const int WeekChannels = 1000;
const int WeekPerDay = 48;
const int WeekDays = 7;
Result weekModuleResult;
Result weekFloorResult;
QList<int> weekPerDay;

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Every row sets the line-up it measures, so the rows can run in any order.
void useTwoDayLineUp()
{
    rig->routes.generate(5, Channels / 5, PerDay);
}

void useWeekLineUp()
{
    rig->routes.generate(5, WeekChannels / 5, WeekPerDay);
}

void BM_Module_InitialLoadThenTomorrow(benchmark::State &state)
{
    useTwoDayLineUp();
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

// The bare load the module is measured against: the same guide answers
// through the queued loader into one storage, and nothing else.
void runFloor(benchmark::State &state, int days, int channels, int timeoutMs, Result *result)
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
        for (int day = 0; day < days; ++day) {
            for (int channel = 1; channel <= channels; ++channel) {
                const QString request = OrvSDPAPI::Epg::listEpgForChannel(QString::number(channel), Today.addDays(day), location);
                loader.add(storage.get(), rig->client->getUrl(request), QStringLiteral("epg"));
            }
        }
        if (!finished.wait(timeoutMs)) {
            state.SkipWithError("floor did not finish");
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const size_t after = heapInUse();
        result->programmes = storage->count();
        result->ms = ms;
        result->bytes = double(after > before ? after - before : 0);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["programmes"] = result->programmes;
    state.counters["ms_per_programme"] = result->ms / qMax(1, result->programmes);
    state.counters["bytes_per_programme"] = result->bytes / qMax(1, result->programmes);
}

void BM_Floor_QueuedLoaderIntoBareStorage(benchmark::State &state)
{
    useTwoDayLineUp();
    runFloor(state, 2, Channels, 120000, &floorResult);
}

// Programmes per local day from today on.
QList<int> programmesPerDay(OrvDataStorage *storage)
{
    QList<int> days(WeekDays, 0);
    for (auto it = storage->constBegin(); it != storage->constEnd(); ++it) {
        const qint64 day = Today.daysTo(QDateTime::fromSecsSinceEpoch(it.value().valueAsUInt("sdate", 0)).date());
        if (day >= 0 && day < WeekDays)
            ++days[int(day)];
    }
    return days;
}

void BM_Module_WeekOf1000Channels(benchmark::State &state)
{
    useWeekLineUp();
    for (auto _ : state) {
        const size_t before = heapInUse();
        QElapsedTimer timer;
        timer.start();
        auto module = std::make_unique<OrvSDPBTVModule>(rig->client.get(), nullptr);
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        // A week and the next day's load, with room to spare.
        module->epgStorage()->setMaxProgramCount(WeekChannels * WeekPerDay * (WeekDays + 1));
        QSignalSpy finished(module.get(), &OrvSDPBTVModule::initialLoadFinished);
        module->initialLoad();
        if (finished.isEmpty() && !finished.wait(600000)) {
            state.SkipWithError("initial load did not finish");
            return;
        }
        QSignalSpy daily(module->epgStorage(), &OrvSdpEpg::dailyLoaded);
        for (int day = 1; day < WeekDays; ++day)
            module->loadEpgForAllChannels(Today.addDays(day));
        if (!daily.wait(600000)) {
            state.SkipWithError("the week did not load");
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const size_t after = heapInUse();
        weekModuleResult.programmes = module->epgStorage()->totalProgramsCount();
        weekModuleResult.ms = ms;
        weekModuleResult.bytes = double(after > before ? after - before : 0);
        weekPerDay = programmesPerDay(module->epgStorage()->storage());
        state.counters["days_not_loaded"] = module->epgStorage()->daysNotLoaded().size();
        state.SetIterationTime(ms / 1000);
    }
    state.counters["programmes"] = weekModuleResult.programmes;
    state.counters["ms_per_programme"] = weekModuleResult.ms / qMax(1, weekModuleResult.programmes);
    state.counters["bytes_per_programme"] = weekModuleResult.bytes / qMax(1, weekModuleResult.programmes);
    for (int day = 0; day < weekPerDay.size(); ++day)
        state.counters["day_" + std::to_string(day)] = weekPerDay.at(day);
}

void BM_Floor_WeekOf1000Channels(benchmark::State &state)
{
    useWeekLineUp();
    runFloor(state, WeekDays, WeekChannels, 600000, &weekFloorResult);
}

void printRatios(const char *what, const Result &module, const Result &floor, const char *timeGoal)
{
    if (module.programmes <= 0 || floor.programmes <= 0)
        return;
    const double timeRatio = (module.ms / module.programmes) / (floor.ms / floor.programmes);
    const double byteRatio = floor.bytes > 0 ? (module.bytes / module.programmes) / (floor.bytes / floor.programmes) : 0;
    std::printf("%s module: %.4f ms, %.0f bytes per programme (%d)\n", what, module.ms / module.programmes,
                module.bytes / module.programmes, module.programmes);
    std::printf("%s floor:  %.4f ms, %.0f bytes per programme (%d)\n", what, floor.ms / floor.programmes,
                floor.bytes / floor.programmes, floor.programmes);
    std::printf("%s ratios: time %.2fx (goal %s), bytes %.2fx (goal 1.2x)\n", what, timeRatio, timeGoal, byteRatio);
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
BENCHMARK(BM_Module_WeekOf1000Channels)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Floor_WeekOf1000Channels)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    orv_freezeTime(QDateTime(Today, QTime(10, 0)));
    LiveTvPlatform platform;
    if (!platform.start()) {
        std::fprintf(stderr, "simulator or authorization failed\n");
        return 1;
    }
    platform.factory.profiles->levels = {OrvId(1)};
    platform.setPackages({"1", "2", "3", "4", "5"});
    rig = &platform;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios("two days:", moduleResult, floorResult, "1.3x");
    if (moduleResult.programmes > 0)
        std::printf("two days: first screen after %.0f ms\n", moduleResult.firstScreenMs);
    printRatios("week:", weekModuleResult, weekFloorResult, "1.2x");
    if (!weekPerDay.isEmpty()) {
        std::printf("week: programmes per day from today (cap %d):", WeekChannels * WeekPerDay * (WeekDays + 1));
        for (int count : std::as_const(weekPerDay))
            std::printf(" %d", count);
        std::printf("\n");
    }
    orv_unfreezeTime();
    return 0;
}
