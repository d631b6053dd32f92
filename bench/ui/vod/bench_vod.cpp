// The VOD module's initial load of a generated catalogue from the local
// simulator (30 packages, about 3 000 seasons, 1 000 serials and 500 price
// lists) through its real stages, against the floor: the same answers
// through one queued loader into bare storages with the same schemas and
// indexes. At 20 000 and at 40 000 movie and episode rows, the size limit
// 20 000 (so the larger catalogue is trimmed by half). Then a 200-row movie
// delta at 20 000 rows, from the task manager's report to deltaLoaded,
// against one pass writing "al_order" and "abonementMask" into every row.
#include "account/orvuserprofileengine.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "vodmodulerig.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

VodModuleRig *rig = nullptr;

// One row's figures: the last run's, and every run's for the medians the
// closing ratios print.
struct Result
{
    double ms = 0;
    double bytes = 0;
    int rows = 0;
    std::vector<double> msRuns;
    std::vector<double> bytesRuns;

    void add(double runMs, double runBytes)
    {
        ms = runMs;
        bytes = runBytes;
        msRuns.push_back(runMs);
        bytesRuns.push_back(runBytes);
    }
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}
Result module20;
Result floor20;
Result module40;
Result floor40;
Result deltaResult;
Result passResult;

// The module loaded at 20 000 rows, kept for the delta.
std::unique_ptr<OrvSDPVodModule> loaded20;

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// 30 packages of 33 serials with 3 seasons of 3 episodes (8 910 episodes),
// the rest plain movies.
SdpVodRoutes::Shape shapeFor(int rows)
{
    SdpVodRoutes::Shape shape;
    shape.packages = 30;
    shape.serialsPerPackage = 33;
    shape.seasonsPerSerial = 3;
    shape.episodesPerSeason = 3;
    shape.moviesPerPackage = (rows - 30 * 33 * 3 * 3) / 30;
    return shape;
}

void useCatalogue(int rows)
{
    rig->routes.generate(7, shapeFor(rows), VodModuleRig::nowSeconds());
    // About 500 price lists: 17 per package.
    for (int p = 1; p <= 30; ++p) {
        QByteArray rules;
        for (int i = 0; i < 17; ++i) {
            const QByteArray id = QByteArray::number(p * 100 + i);
            rules += "<row><id>" + id + "</id><cur_id>" + id + "</cur_id><cur_price>" + QByteArray::number(100 + i)
                     + "</cur_price><cur_assetTypeExt>" + QByteArray::number(1 + i % 2) + "</cur_assetTypeExt></row>";
        }
        rig->routes.usageRules.insert(p, rules);
    }
}

// A module through its initial load of the current catalogue; null when
// the load does not finish.
std::unique_ptr<OrvSDPVodModule> loadModule()
{
    auto module = std::make_unique<OrvSDPVodModule>(rig->client.get());
    module->setMovieStorageSizeLimit(20000);
    module->setEnabled(true);
    QSignalSpy finished(module.get(), &OrvSDPServiceModule::initialLoadFinished);
    module->initialLoad();
    if (finished.isEmpty() && !finished.wait(300000))
        return nullptr;
    return module;
}

void runModule(benchmark::State &state, Result *result, bool keep)
{
    for (auto _ : state) {
        rig->module.reset();
        const size_t before = heapInUse();
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<OrvSDPVodModule> module = loadModule();
        if (!module) {
            state.SkipWithError("initial load did not finish");
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const size_t after = heapInUse();
        result->rows = module->movieStorage()->moviesCount();
        result->add(ms, double(after > before ? after - before : 0));
        state.SetIterationTime(ms / 1000);
        if (keep)
            loaded20 = std::move(module);
    }
    state.counters["rows"] = result->rows;
    state.counters["bytes_per_row"] = result->bytes / qMax(1, result->rows);
}

// The floor: the movies, seasons, serials, genres and price lists of every
// package through one queue into bare storages, nothing after.
void runFloor(benchmark::State &state, Result *result)
{
    for (auto _ : state) {
        const size_t before = heapInUse();
        QElapsedTimer timer;
        timer.start();
        auto movies = std::make_unique<OrvSdpMovieStorage>(rig->client.get());
        movies->createSchema();
        movies->createIndexes();
        auto seasons = std::make_unique<Sdp::SeasonStorage>(rig->client.get());
        seasons->createSchema();
        seasons->createIndexes();
        auto serials = std::make_unique<Sdp::SerialStorage>(rig->client.get());
        serials->createSchema();
        serials->createIndexes();
        auto genres = std::make_unique<OrvDataStorage>();
        genres->setSchema(
            new OrvWhiteListDataSchema({QStringLiteral("GenreDictionary_ID : int"), QStringLiteral("GenreDictionary_name")}));
        genres->setPrimaryKey("GenreDictionary_ID");
        auto rules = std::make_unique<OrvDataStorage>();
        rules->setPrimaryKey("id");
        rules->createIndexForKey("cur_packageId");
        OrvDataStorageQueuedLoader loader;
        QSignalSpy finished(&loader, &OrvDataStorageQueuedLoader::finished);
        loader.add(genres.get(), rig->client->getUrl(QStringLiteral("simplecache:useLang:GenreDictionary/list?accountType=")));
        QVector<QString> packages;
        for (int p = 1; p <= 30; ++p) {
            packages << QString::number(p);
            movies->loadMoviesForPackage(p, &loader);
            loader.add(rules.get(),
                       rig->client->getUrl(OrvSDPAPI::fillRequest(
                           QStringLiteral("simplecache:ServiceSpec/list_rules_new?packageId=%1&poId=&locationId=%2"),
                           {QString::number(p), rig->client->account().locationId})),
                       QStringLiteral("rows"));
        }
        seasons->loadSeasonsForPackages(packages, &loader);
        serials->loadSerialsForPackages(packages, &loader);
        if (!finished.wait(300000)) {
            state.SkipWithError("floor did not finish");
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const size_t after = heapInUse();
        result->rows = movies->moviesCount();
        result->add(ms, double(after > before ? after - before : 0));
        state.SetIterationTime(ms / 1000);
    }
    state.counters["rows"] = result->rows;
    state.counters["bytes_per_row"] = result->bytes / qMax(1, result->rows);
}

void BM_Module_InitialLoad20000(benchmark::State &state)
{
    useCatalogue(20000);
    runModule(state, &module20, true);
}

void BM_Floor_QueuedLoaderIntoBareStorages20000(benchmark::State &state)
{
    useCatalogue(20000);
    runFloor(state, &floor20);
}

// The module the delta rows work on, loaded outside their timing unless the
// 20 000-row load left one; either way on the 20 000-row catalogue, so the
// rows do not depend on the order they run in.
bool haveModuleAt20000()
{
    useCatalogue(20000);
    if (!loaded20) {
        rig->module.reset();
        loaded20 = loadModule();
    }
    return loaded20 != nullptr;
}

// A delta of 200 updated rows as the task manager reports it.
void BM_Module_Delta200At20000(benchmark::State &state)
{
    if (!haveModuleAt20000()) {
        state.SkipWithError("no module loaded");
        return;
    }
    OrvDeltaInfo delta;
    for (auto it = loaded20->movieStorage()->constBegin();
         it != loaded20->movieStorage()->constEnd() && delta.updatedIds.size() < 200; ++it)
        delta.updatedIds << it->valueAsInt("id", 0);
    QObject *d = loaded20->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    QSignalSpy loaded(loaded20.get(), &OrvSDPVodModule::deltaLoaded);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(d, "taskFinished", Q_ARG(OrvDataStorage *, loaded20->movieStorage()->dataStorage()),
                                  Q_ARG(OrvDeltaInfo, delta));
        deltaResult.add(double(timer.nsecsElapsed()) / 1e6, 0);
        state.SetIterationTime(deltaResult.ms / 1000);
    }
    deltaResult.rows = loaded20->movieStorage()->moviesCount();
    state.counters["deltas"] = loaded.count();
    state.counters["rows"] = deltaResult.rows;
}

// The floor of the delta: the two derived fields written into every row.
void BM_Floor_DerivedFieldsPassAt20000(benchmark::State &state)
{
    if (!haveModuleAt20000()) {
        state.SkipWithError("no module loaded");
        return;
    }
    const QMap<int, int> orders = rig->factory.engine->accessLevelIdToSortOrderMap();
    QHash<int, int> hash;
    for (auto it = orders.cbegin(); it != orders.cend(); ++it)
        hash.insert(it.key(), it.value());
    const QVector<int> packages{1, 2, 3};
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        loaded20->movieStorage()->saveAccessLevelOrderToMovies(hash);
        loaded20->movieStorage()->markMoviesAvailByAbonements(packages);
        passResult.add(double(timer.nsecsElapsed()) / 1e6, 0);
        state.SetIterationTime(passResult.ms / 1000);
    }
    passResult.rows = loaded20->movieStorage()->moviesCount();
}

void BM_Module_InitialLoad40000(benchmark::State &state)
{
    loaded20.reset();
    useCatalogue(40000);
    runModule(state, &module40, false);
}

void BM_Floor_QueuedLoaderIntoBareStorages40000(benchmark::State &state)
{
    useCatalogue(40000);
    runFloor(state, &floor40);
}

void printRatios(const char *label, const Result &module, const Result &floor, double timeGoal)
{
    if (module.rows == 0 || floor.rows == 0)
        return;
    // Medians over the repetitions, not the last one's figures.
    const double moduleMs = median(module.msRuns);
    const double floorMs = median(floor.msRuns);
    const double moduleBytes = median(module.bytesRuns) / module.rows;
    const double floorBytes = median(floor.bytesRuns) / floor.rows;
    std::printf("%s module %.0f ms, %d rows, %.0f bytes/row; floor %.0f ms, %d rows, %.0f bytes/row; "
                "time %.2fx (goal %.1fx), bytes/row %.2fx (goal 1.2x)\n",
                label, moduleMs, module.rows, moduleBytes, floorMs, floor.rows, floorBytes, moduleMs / qMax(0.001, floorMs),
                timeGoal, moduleBytes / qMax(0.001, floorBytes));
}

} // namespace

BENCHMARK(BM_Module_InitialLoad20000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Floor_QueuedLoaderIntoBareStorages20000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Module_Delta200At20000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Floor_DerivedFieldsPassAt20000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Module_InitialLoad40000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Floor_QueuedLoaderIntoBareStorages40000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
    VodModuleRig platform;
    SdpVodRoutes::Shape small;
    small.packages = 30;
    if (!platform.start(small)) {
        std::fprintf(stderr, "simulator, authorization or profiles failed\n");
        return 1;
    }
    rig = &platform;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios("20000 rows:", module20, floor20, 1.5);
    printRatios("40000 rows (limit 20000):", module40, floor40, 2.0);
    if (deltaResult.rows > 0 && passResult.rows > 0)
        std::printf("delta of 200 at %d rows: %.1f ms; one derived-fields pass %.1f ms; %.2fx (goal 4x)\n", deltaResult.rows,
                    median(deltaResult.msRuns), median(passResult.msRuns),
                    median(deltaResult.msRuns) / qMax(0.001, median(passResult.msRuns)));
    loaded20.reset();
    return 0;
}
