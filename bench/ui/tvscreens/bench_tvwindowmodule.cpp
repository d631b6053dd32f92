// One zap in full-screen TV on a line-up of 200 channels with 7 days of
// programmes each (24 a day): the player manager plays the next channel's
// stream over the in-memory SDK (outside the timing), then the TV module
// runs what a switch costs it, processChannelSwitch() and
// onMediaSourceChanged() (the programme list follows the channel, the
// channel list selects it, the current programme is found). Between zaps
// the box's event loop runs: slides end and posted events are taken, outside
// the timing. The floor, in the same run, is the programme model's own
// setChannelId() and currentProgram() for the same channel, after the same
// untimed steps; the zap's line also carries the floor taken side by side
// with it and their ratio. Both time only their own calls with a steady clock:
// pausing the benchmark's clock reads the thread's CPU time twice per
// iteration, a cost of its own that neither measured part has.

#include "tvscreens/orvzutvwindowmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "core/orvtime.h"
#include "models/zuprogramlistmodel.h"
#include "platform/client/orvsdp.h"
#include "playback/orvplayermanager.h"
#include "toolkit/orvslideeffect.h"

#include "btvsourcedouble.h"
#include "channeltreesourcedouble.h"
#include "platformdoubles.h"
#include "playbacktestrig.h"
#include "servicedoubles.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

const int BenchZapChannels = 200;
const int BenchZapDays = 7;
const int BenchZapPerDay = 24;

class BenchZapServices : public Zu::ApplicationServices
{
public:
    OrvPlayerManager *manager = nullptr;
    OrvPlayerManager *playerManager() const override { return manager; }
};

class BenchZapRig
{
public:
    BenchZapRig()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 4), QTime(20, 30), Qt::UTC));
        factory = new TestSubsystemFactory;
        client = std::make_unique<OrvSDP>(factory);
        factory->profiles->setCurrent(&profile);
        source.profile = &profile;
        const qint64 first = QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        const qint64 step = 86400 / BenchZapPerDay;
        for (int id = 1; id <= BenchZapChannels; ++id) {
            source.channelList << BtvSourceDouble::channel(id, QStringLiteral("Телеканал номер %1 HD").arg(id), id);
            source.flags["isChannelSubscribed"].insert(id);
            QList<OrvDataStorageItem> guide;
            for (int i = 0; i < BenchZapDays * BenchZapPerDay; ++i) {
                const qint64 start = first + i * step;
                guide << BtvSourceDouble::program(id * 10000 + i, id, start, start + step,
                                                  QStringLiteral("Передача %1 канала %2").arg(i).arg(id));
            }
            source.guides.insert(QString::number(id), guide);
        }
        manager = std::make_unique<OrvPlayerManager>(&timers);
        services.manager = manager.get();
        Zu::ApplicationServices::setInstance(&services);
        context = std::make_unique<Zu::ApplicationContext>();
        screen = std::make_unique<QWidget>();
        screen->resize(1280, 720);
        module = std::make_unique<OrvZuTvWindowModule>(context.get());
        module->initView(screen.get());
        floor = std::make_unique<Zu::ProgramListModel>();
    }
    ~BenchZapRig()
    {
        module.reset();
        screen.reset();
        context.reset();
        Zu::ApplicationServices::setInstance(nullptr);
        manager.reset();
        floor.reset();
        factory->profiles->setCurrent(nullptr);
        client.reset();
        delete factory;
        orv_unfreezeTime();
    }

    const OrvDataStorageItem &channel(int index) const { return source.channelList.at(index % BenchZapChannels); }

    // What a box does between two zaps, not part of the timing: slides
    // started by the last zap run to their end (as their time line would
    // take them) and the event loop takes what was posted.
    // The effects come from a small pool and are found once; a walk of the
    // whole screen per zap would crowd the caches as no box's loop does.
    void settle()
    {
        if (effects.isEmpty()) {
            const QList<OrvSlideEffect *> found = screen->findChildren<OrvSlideEffect *>();
            for (OrvSlideEffect *effect : found)
                effects.append(effect);
        }
        for (const QPointer<OrvSlideEffect> &effect : std::as_const(effects)) {
            if (effect)
                effect->finish();
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Plays the channel's stream as a zap does; not part of the timing.
    const OrvDataStorageItem &play(int index)
    {
        settle();
        const OrvDataStorageItem &item = channel(index);
        manager->play(Orv::PlayArgs(QStringLiteral("udp://239.0.%1.%2:1234")
                                        .arg(item.valueAsInt("bcid") / 256)
                                        .arg(item.valueAsInt("bcid") % 256),
                                    OrvPlayerManager::TvLive, item));
        return item;
    }

    PlatformTestStb stb;
    TestSubsystemFactory *factory = nullptr;
    std::unique_ptr<OrvSDP> client;
    TestUserProfile profile;
    ChannelTreeSourceDouble source;
    RecordingPlaybackTimerSource timers;
    std::unique_ptr<OrvPlayerManager> manager;
    BenchZapServices services;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<QWidget> screen;
    std::unique_ptr<OrvZuTvWindowModule> module;
    std::unique_ptr<Zu::ProgramListModel> floor;
    QList<QPointer<OrvSlideEffect>> effects;
};

BenchZapRig *benchZapRig()
{
    static BenchZapRig *rig = new BenchZapRig;
    return rig;
}

double benchZapSeconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A zap to the channel at index: the untimed play step, then the module's
// part, timed.
double benchZapModule(BenchZapRig *rig, int index)
{
    rig->play(index);
    const auto start = std::chrono::steady_clock::now();
    rig->module->processChannelSwitch();
    rig->module->onMediaSourceChanged();
    return benchZapSeconds(start);
}

// The floor for the channel at index, after the same untimed play step.
double benchZapFloor(BenchZapRig *rig, int index)
{
    const QString id = rig->play(index).valueAsString("bcid");
    const auto start = std::chrono::steady_clock::now();
    rig->floor->setChannelId(id);
    benchmark::DoNotOptimize(rig->floor->currentProgram());
    return benchZapSeconds(start);
}

// Besides its own figure, each zap is followed by a floor step on another
// channel: "floor_us" and "x_floor" come from steps taken side by side, so
// a busy machine weighs on both alike.
void BM_TvModule_Zap(benchmark::State &state)
{
    BenchZapRig *rig = benchZapRig();
    int next = 0;
    double zapSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double seconds = benchZapModule(rig, next);
        state.SetIterationTime(seconds);
        zapSeconds += seconds;
        floorSeconds += benchZapFloor(rig, next + BenchZapChannels / 2);
        ++next;
    }
    if (!rig->module->programListModel()->currentProgram().isValid())
        state.SkipWithError("no current programme after the zap");
    if (state.iterations() > 0 && floorSeconds > 0) {
        state.counters["floor_us"] = floorSeconds * 1e6 / double(state.iterations());
        state.counters["x_floor"] = zapSeconds / floorSeconds;
    }
}
BENCHMARK(BM_TvModule_Zap)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TvModule_ZapFloor(benchmark::State &state)
{
    BenchZapRig *rig = benchZapRig();
    int next = 0;
    for (auto _ : state)
        state.SetIterationTime(benchZapFloor(rig, next++));
}
BENCHMARK(BM_TvModule_ZapFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The application moves to its program's folder: relative output paths
    // are taken from where the run started.
    const QString started = QDir::currentPath();
    QTemporaryDir dir;
    qputenv("DRALOSDK_PERSISTENT_ENV", dir.filePath(QStringLiteral("env.json")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvApplication app(argc, argv, nullptr, false, true, new OrvDraloSdkFrameworkFactory);
    PlaybackTestStorage storage;
    PlaybackTestRig::resetSdkPlayer();
    QDir::setCurrent(started);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete benchZapRig();
    return 0;
}
