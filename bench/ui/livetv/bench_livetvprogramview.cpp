// One guide page of 12 channels by 3 hours (half-hour programmes, the page
// from 09:00 to 12:00 seen at 10:30, so a third of it has ended) over the
// broadcast-TV module loaded from the local simulator: per visible programme
// the questions a guide cell asks, isFavourite + hasReminder +
// canBeRecordedByNpvr, through the programme view; beside it the same
// questions put to the module directly, and the floor: three
// std::unordered_set lookups per programme (liked, reminded, channel with
// network recording) over sets holding the same answers. Goal: at most 1 us
// per programme.
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpepg.h"
#include "livetv/orvsdpprogram.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpaccount.h"
#include "livetvplatform.h"
#include "servicedoubles.h"
#include "testnotificationengine.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <unordered_set>

namespace {

const int Rows = 12;
const int PerDay = 48;
const QDate Today(2024, 3, 1);

OrvSDPBTVModule *module = nullptr;
QList<OrvDataStorageItem> page;

quint32 local(int hour, int minute = 0)
{
    return quint32(QDateTime(Today, QTime(hour, minute)).toSecsSinceEpoch());
}

// The programmes of the page's rows that overlap 09:00 to 12:00.
QList<OrvDataStorageItem> visibleProgrammes()
{
    QList<OrvDataStorageItem> visible;
    for (int channel = 1; channel <= Rows; ++channel) {
        for (const OrvDataStorageItem &program : module->epgStorage()->epgForChannel(channel)) {
            if (program.valueAsUInt("fdate") > local(9) && program.valueAsUInt("sdate") < local(12))
                visible << program;
        }
    }
    return visible;
}

void BM_ProgramView_GuideCellQuestions(benchmark::State &state)
{
    int yes = 0;
    for (auto _ : state) {
        for (const OrvDataStorageItem &item : std::as_const(page)) {
            const OrvSdpProgram program(item);
            yes += int(program.isFavourite()) + int(program.hasReminder()) + int(program.canBeRecordedByNpvr());
        }
        benchmark::DoNotOptimize(yes);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * page.size());
    state.counters["programmes"] = page.size();
    state.counters["time_per_programme"] =
        benchmark::Counter(double(page.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Module_DirectCellQuestions(benchmark::State &state)
{
    int yes = 0;
    for (auto _ : state) {
        for (const OrvDataStorageItem &item : std::as_const(page)) {
            const OrvId id(qint64(item.valueAsInt("id")));
            const bool ended = qint64(item.valueAsUInt("fdate")) < orv_currentSecsSinceEpoch();
            const bool npvr = !(ended && !module->isProgramTSTVRecorded(item))
                              && module->isNPVREnabledForId(OrvId(qint64(item.valueAsInt("c_id"))));
            yes += int(module->feedback(id) > 0) + int(module->isNotification(id)) + int(npvr);
        }
        benchmark::DoNotOptimize(yes);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * page.size());
    state.counters["programmes"] = page.size();
    state.counters["time_per_programme"] =
        benchmark::Counter(double(page.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Floor_UnorderedSetLookups(benchmark::State &state)
{
    // The answers, gathered once from the module outside the timing. An
    // ended programme is recordable only where the module says so; that
    // answer is folded into the recordable set by programme.
    std::unordered_set<qint64> liked;
    std::unordered_set<qint64> reminded;
    std::unordered_set<qint64> recordable;
    for (const OrvDataStorageItem &item : std::as_const(page)) {
        const qint64 id = item.valueAsInt("id");
        const OrvSdpProgram program(item);
        if (program.isFavourite())
            liked.insert(id);
        if (program.hasReminder())
            reminded.insert(id);
        if (program.canBeRecordedByNpvr())
            recordable.insert(id);
    }
    int yes = 0;
    for (auto _ : state) {
        for (const OrvDataStorageItem &item : std::as_const(page)) {
            const qint64 id = item.valueAsInt("id");
            yes += int(liked.count(id)) + int(reminded.count(id)) + int(recordable.count(id));
        }
        benchmark::DoNotOptimize(yes);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * page.size());
    state.counters["programmes"] = page.size();
    state.counters["time_per_programme"] =
        benchmark::Counter(double(page.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

QByteArray capabilityRows(int first, int last, const QByteArray &fields)
{
    QByteArray rows;
    for (int channel = first; channel <= last; ++channel)
        rows += "<item><bcid>" + QByteArray::number(channel) + "</bcid><protocol>rtsp</protocol>" + fields + "</item>";
    return rows;
}

// Time-shift on the first half of the rows, network recording on every
// other row; a reminder and a like on every fifth programme.
bool loadPage(LiveTvPlatform &platform, TestUserProfile &profile)
{
    OrvDataStorage services;
    OrvDataStorageItem tstv(&services);
    tstv.insert("id", QStringLiteral("7"));
    OrvDataStorageItem npvr(&services);
    npvr.insert("id", QStringLiteral("9"));
    platform.routes.generate(1, Rows, PerDay);
    platform.setPackages({"1"});
    platform.factory.profiles->levels = {OrvId(1)};
    platform.factory.profiles->profile = &profile;
    platform.factory.services->all.insert(QStringLiteral("TSTVCHANNELPACKAGE"), {tstv});
    platform.factory.services->active.insert(QStringLiteral("NPVRCHANNELPACKAGE"), {npvr});
    platform.factory.services->activeIds = {OrvId(7)};
    platform.routes.capabilityRows[QStringLiteral("TstvChannelPackage/list_channels_ext")].insert(
        QStringLiteral("7"), capabilityRows(1, Rows / 2, "<tstvd>3</tstvd><tstvsa>10.1.2.3</tstvsa>"));
    QByteArray npvrRows;
    for (int channel = 2; channel <= Rows; channel += 2)
        npvrRows += capabilityRows(channel, channel, "<vsa>10.5.5.5</vsa>");
    platform.routes.capabilityRows[QStringLiteral("NPVRChannelPackage/list_channels_ext")].insert(QStringLiteral("9"), npvrRows);
    module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
    module->setEnabled(true);
    if (!runInitialLoad(*module))
        return false;
    if (!QTest::qWaitFor(
            [] { return module->timeShiftChannels()->count() == Rows / 2 && module->npvrLiveChannels()->count() == Rows / 2; },
            20000))
        return false;
    page = visibleProgrammes();
    for (int i = 0; i < page.size(); i += 5) {
        const OrvDataStorageItem &program = page.at(i);
        if (program.valueAsUInt("sdate") > local(10, 30))
            module->addProgramReminder(program);
        module->setFeedback(OrvId(qint64(program.valueAsInt("id"))), 1);
    }
    return !page.isEmpty();
}

} // namespace

BENCHMARK(BM_ProgramView_GuideCellQuestions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Module_DirectCellQuestions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_UnorderedSetLookups)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    orv_freezeTime(QDateTime(Today, QTime(10, 30)));
    LiveTvPlatform platform;
    if (!platform.start()) {
        std::fprintf(stderr, "simulator or authorization failed\n");
        return 1;
    }
    orv_freezeTime(QDateTime(Today, QTime(10, 30)));
    platform.client->account().locationId = QStringLiteral("77");
    TestUserProfile profile;
    TestNotificationEngine notifications;
    auto tv = std::make_unique<OrvSDPBTVModule>(platform.client.get(), nullptr);
    module = tv.get();
    if (!loadPage(platform, profile)) {
        std::fprintf(stderr, "the guide page did not load\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("guide page: %d programmes in %d rows (goal: at most 1000 ns per programme)\n", int(page.size()), Rows);
    page.clear();
    module = nullptr;
    tv.reset();
    orv_unfreezeTime();
    return 0;
}
