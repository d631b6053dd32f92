// The movie catalogue screen's categories over 20 000 movies in 60 genres:
// the VOD module's update of all movies, from its signal to the refilled
// categories and the reloaded grid of all movies (a movie list over the
// categorized model), against the floor: one pass over the movie storage
// filling the same genre map, fixed-category lists and grid rows in plain
// containers.
#include "infrastructure/storage/orvdatastorage.h"
#include "models/vodmodel.h"
#include "vod/orvmoviematching.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvtopmoviesorter.h"
#include "vodbenchrig.h"
#include "vodscreens/categorizedmoviesmodel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

VodBenchRig *rig = nullptr;

struct Result
{
    double ms = 0;
    int categories = 0;
    int gridRows = 0;
};
Result refillResult;
Result floorResult;

Orv::MovieFilter screenFilter()
{
    Orv::MovieFilter filter;
    filter.bundleSwitch = 0;
    filter.subscription = 0;
    filter.erotic = 0;
    return filter;
}

// The movie screen's fixed categories.
QList<OrvFixedCategory> screenCategories()
{
    QList<OrvFixedCategory> categories;
    categories << OrvFixedCategory::Builder().name(QStringLiteral("ALL")).id(OrvSDPVodModule::AllCategoryID).build();
    for (const QString &id : {OrvSDPVodModule::NewCategoryID, OrvSDPVodModule::HoldCategoryID, OrvSDPVodModule::TopCategoryID,
                              OrvSDPVodModule::ExpectedCategoryID})
        categories << OrvFixedCategory::Builder().name(id).id(id).hideIfEmpty().build();
    return categories;
}

void BM_Model_AllMoviesUpdatedToReloadedGrid(benchmark::State &state)
{
    OrvSDPVodModule *module = rig->rig.module.get();
    Zu::Vod::Presentation::CategorizedMoviesModel model(rig->catalog.get(), rig->rig.factory.engine, screenFilter());
    model.topMovieSorter()->setFilter(screenFilter());
    model.setFixedCategories(screenCategories(), {});
    Zu::VodModel grid;
    grid.setSourceModel(&model);
    model.setSelectedCategoryId(OrvSDPVodModule::AllCategoryID);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        Q_EMIT module->dataUpdated(OrvSDPVodModule::AllCategoryID);
        refillResult.ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(refillResult.ms / 1000);
    }
    refillResult.categories = model.categoriesCount();
    refillResult.gridRows = grid.rowCount();
    state.counters["categories"] = refillResult.categories;
    state.counters["grid_rows"] = refillResult.gridRows;
}

// One pass: every movie the screen's filter and the profile let through
// goes to the grid, the all-movies and new lists and its genres' lists; an
// announced one to the expected list alone.
void BM_Floor_OnePassIntoPlainContainers(benchmark::State &state)
{
    OrvSdpMovieStorage *storage = rig->rig.module->movieStorage();
    Orv::MovieFilter filter = screenFilter();
    filter.accessLevelLimit = rig->rig.factory.engine->maxAccessLevelOrderOfCurrentProfile();
    filter.announced = 2;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const uint now = uint(orv_currentDateTime().toSecsSinceEpoch());
        filter.currentTime = now;
        QHash<int, QList<int>> genres;
        QList<int> all;
        QList<int> news;
        QList<int> expected;
        QList<OrvDataStorageItem> grid;
        for (auto it = storage->constBegin(); it != storage->constEnd(); ++it) {
            const OrvDataStorageItem &movie = *it;
            if (!Orv::matches(filter, movie))
                continue;
            const int id = movie.valueAsInt("id", 0);
            if (movie.valueAsInt("skoro", 0) == 1) {
                expected << id;
                continue;
            }
            all << id;
            grid << movie;
            if (movie.valueAsUInt("newDays", 0) > now)
                news << id;
            for (int genre : movie.valueAsIntVector("genres"))
                genres[genre] << id;
        }
        benchmark::DoNotOptimize(news);
        benchmark::DoNotOptimize(expected);
        floorResult.ms = double(timer.nsecsElapsed()) / 1e6;
        floorResult.categories = int(genres.size()) + 1 + (news.isEmpty() ? 0 : 1) + (expected.isEmpty() ? 0 : 1);
        floorResult.gridRows = int(grid.size());
        state.SetIterationTime(floorResult.ms / 1000);
    }
    state.counters["categories"] = floorResult.categories;
    state.counters["grid_rows"] = floorResult.gridRows;
}

} // namespace

BENCHMARK(BM_Model_AllMoviesUpdatedToReloadedGrid)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_Floor_OnePassIntoPlainContainers)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
    Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(10, 600000));
    VodBenchRig catalogue;
    if (!catalogue.start()) {
        std::fprintf(stderr, "simulator, authorization, profiles or load failed\n");
        return 1;
    }
    rig = &catalogue;
    std::printf("catalogue: %d movies\n", catalogue.rig.module->movieStorage()->moviesCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (refillResult.gridRows > 0 && floorResult.gridRows > 0)
        std::printf("update of all movies: model %.1f ms (%d categories, %d grid rows); one pass %.1f ms (%d categories, "
                    "%d grid rows); %.2fx (goal 3x)\n",
                    refillResult.ms, refillResult.categories, refillResult.gridRows, floorResult.ms, floorResult.categories,
                    floorResult.gridRows, refillResult.ms / qMax(0.001, floorResult.ms));
    return 0;
}
