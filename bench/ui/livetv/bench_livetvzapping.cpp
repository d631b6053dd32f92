// Zapping over 700 channels: the number lookup, the access verdict and the
// stream address per zap, against the floor of a bare QHash lookup of the
// same ids, in one run. Goal: under 100 us per zap.
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/sdptvchannelaccesschecker.h"
#include "livetv/sdptvchannelpreviewtimer.h"
#include "livetvplatform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

const int Channels = 700;
const QDate Today(2024, 3, 1);

LiveTvPlatform *rig = nullptr;
OrvSDPBTVModule *module = nullptr;
double zapNs = 0;
double floorNs = 0;

using Clock = std::chrono::steady_clock;

double nsPerIteration(Clock::time_point start, benchmark::State &state)
{
    const double ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
    return state.iterations() ? ns / double(state.iterations()) : 0;
}

void BM_Zap_NumberAccessAddress(benchmark::State &state)
{
    Sdp::Tv::ChannelPreviewTimer timer;
    Sdp::Tv::ChannelAccessChecker checker(rig->client.get(), module);
    checker.setPreviewTimer(&timer);
    int number = 1;
    const auto start = Clock::now();
    for (auto _ : state) {
        const OrvDataStorageItem item = module->channelForNumber(QString::number(number), false);
        const Sdp::ContentAccess verdict = checker.checkAccess(OrvSdpChannel(item));
        benchmark::DoNotOptimize(verdict.access);
        const QString url = module->channelUrlForId(OrvId(qint64(item.valueAsInt("bcid"))));
        benchmark::DoNotOptimize(url.size());
        number = number % Channels + 1;
    }
    zapNs = nsPerIteration(start, state);
}

void BM_Zap_HashFloor(benchmark::State &state)
{
    QHash<int, QString> urls;
    for (const OrvDataStorageItem &channel : module->channelStorage()->allChannels())
        urls.insert(channel.valueAsInt("num"), module->channelUrlForId(OrvId(qint64(channel.valueAsInt("bcid")))));
    int number = 1;
    const auto start = Clock::now();
    for (auto _ : state) {
        const QString url = urls.value(number);
        benchmark::DoNotOptimize(url.size());
        number = number % Channels + 1;
    }
    floorNs = nsPerIteration(start, state);
}

} // namespace

BENCHMARK(BM_Zap_NumberAccessAddress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zap_HashFloor)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    orv_freezeTime(QDateTime(Today, QTime(10, 0)));
    LiveTvPlatform platform;
    if (!platform.start()) {
        std::fprintf(stderr, "simulator or authorization failed\n");
        return 1;
    }
    platform.routes.generate(7, Channels / 7, 1);
    platform.factory.profiles->levels = {OrvId(1)};
    TestUserProfile profile;
    platform.factory.profiles->profile = &profile;
    platform.factory.profiles->features.insert(OrvSdpUserProfile::Playback);
    platform.factory.profiles->effectiveLevel = 100;
    platform.setPackages({"1", "2", "3", "4", "5", "6", "7"});
    rig = &platform;
    OrvSDPBTVModule tv(platform.client.get(), nullptr);
    tv.setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
    tv.setEnabled(true);
    QSignalSpy finished(&tv, &OrvSDPBTVModule::initialLoadFinished);
    tv.initialLoad();
    if (finished.isEmpty() && !finished.wait(300000)) {
        std::fprintf(stderr, "initial load did not finish\n");
        return 1;
    }
    module = &tv;
    std::printf("channels loaded: %d\n", tv.channelStorage()->count());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (zapNs > 0 && floorNs > 0)
        std::printf("zap: %.2f us per zap (goal under 100 us); floor QHash: %.3f us; ratio %.0fx\n", zapNs / 1000.0,
                    floorNs / 1000.0, zapNs / floorNs);
    orv_unfreezeTime();
    return 0;
}
