// The movie catalogue screen over 20 000 movies in 60 genres.
//
// (a) "Video" on the all-movies category with Right and Down held through
// the grid: per step the key, the screen's handlers and one render of the
// screen into a 1280x720 image, against a plain QPainter pass drawing the
// same visible posters, titles and focus frame into the same image.
//
// (b) The categories:
// the VOD module's update of all movies, from the model's slot to the refilled
// categories and the reloaded grid of all movies (a movie list over the
// categorized model), against the floor: one pass over the movie storage
// filling the same genre map, fixed-category lists and grid rows in plain
// containers (the top ten taken as the sorter has it). Each side reports its
// fastest run, the steadiest figure on a busy machine.
#include "infrastructure/storage/orvdatastorage.h"
#include "models/vodmodel.h"
#include "programstyles.h"
#include "vod/orvmoviematching.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvtopmoviesorter.h"
#include "vodbenchrig.h"
#include "vodscreens/categorizedmoviesmodel.h"
#include "vodscreens/moviemodule.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "windowkeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QResource>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

VodBenchRig *rig = nullptr;

struct Result
{
    double ms = -1;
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
    Zu::Vod::Presentation::CategorizedMoviesModel model(rig->catalog.get(), rig->rig.factory.engine, screenFilter());
    model.topMovieSorter()->setFilter(screenFilter());
    model.setFixedCategories(screenCategories(), {});
    Zu::VodModel grid;
    grid.setSourceModel(&model);
    model.setSelectedCategoryId(OrvSDPVodModule::AllCategoryID);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The slot the module's signal reaches, so that the screen of (a),
        // which follows the module too, stays out of the figure.
        model.refillAndReloadItemsInSelectedCategory(OrvSDPVodModule::AllCategoryID);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        refillResult.ms = refillResult.ms < 0 ? ms : qMin(refillResult.ms, ms);
        state.SetIterationTime(ms / 1000);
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
    Orv::TopMovieSorter *sorter = rig->catalog->topMovieSorter();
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
        QList<int> top;
        for (const OrvDataStorageItem &movie : sorter->movies())
            top << movie.valueAsInt("id", 0);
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
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        floorResult.ms = floorResult.ms < 0 ? ms : qMin(floorResult.ms, ms);
        floorResult.categories =
            int(genres.size()) + 1 + (news.isEmpty() ? 0 : 1) + (expected.isEmpty() ? 0 : 1) + (top.isEmpty() ? 0 : 1);
        floorResult.gridRows = int(grid.size());
        state.SetIterationTime(ms / 1000);
    }
    state.counters["categories"] = floorResult.categories;
    state.counters["grid_rows"] = floorResult.gridRows;
}

// (a) The screen over the catalogue, as the program builds it.

struct GridResult
{
    double keyAndRenderMs = 0;
    double floorMs = 0;
    int steps = 0;
    int visible = 0;
};
GridResult gridResult;

struct GridScreen
{
    QWidget page;
    Zu::MovieModule *module = nullptr;
    QImage image{1280, 720, QImage::Format_ARGB32_Premultiplied};
    QImage poster;
    int step = 0;

    bool styled = false;

    GridScreen()
    {
        page.resize(1280, 720);
        module = new Zu::MovieModule(Zu::MovieModule::Movies, &page);
        module->initView(&page);
        module->view()->setGeometry(page.rect());
        // Styled as the program styles its screens once they are built.
        styled = QResource::registerResource(QStringLiteral(ORV_STYLE_BUNDLE)) && applyProgramStyles(&page, true);
        page.show();
        QApplication::setActiveWindow(&page);
        module->view()->show();
        module->activate();
        module->passInstructions(QStringLiteral("OpenGenre?vodGenreId=") + OrvSDPVodModule::AllCategoryID);
        poster = QImage(180, 260, QImage::Format_ARGB32_Premultiplied);
        poster.fill(QColor(0x40, 0x60, 0x90));
        QCoreApplication::processEvents();
    }
    // Right three times, then Down: through the grid row by row.
    int nextKey() { return ++step % 4 == 0 ? Qt::Key_Down : Qt::Key_Right; }
};
GridScreen *gridScreen = nullptr;

// The rows of the grid that show, with their places.
QList<QPair<QModelIndex, QRect>> visibleItems(OrvZuCategorizedContentWindow *window)
{
    QList<QPair<QModelIndex, QRect>> items;
    const QModelIndex current = window->currentContentIndex();
    QAbstractItemModel *model = window->modelOfActiveView();
    if (!model)
        return items;
    const int from = qMax(0, current.row() - 40);
    const int to = qMin(model->rowCount(), current.row() + 40);
    for (int row = from; row < to; ++row) {
        const QModelIndex index = model->index(row, 0);
        const QRect rect = window->visualRect(index);
        if (rect.isValid() && rect.intersects(window->rect()))
            items << qMakePair(index, rect);
    }
    return items;
}

void BM_Screen_GridKeyHandlersAndRender(benchmark::State &state)
{
    GridScreen *screen = gridScreen;
    double total = 0;
    int steps = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        WindowKeys::press(&screen->page, screen->nextKey());
        screen->page.render(&screen->image);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        total += ms;
        ++steps;
        state.SetIterationTime(ms / 1000);
    }
    gridResult.keyAndRenderMs = total / qMax(1, steps);
    gridResult.steps = steps;
    state.counters["row"] = screen->module->window()->currentContentIndex().row();
}

// The floor: the background, every visible poster with its title, and the
// frame around the current one, drawn plainly.
void BM_Floor_GridPlainPainterPass(benchmark::State &state)
{
    GridScreen *screen = gridScreen;
    OrvZuCategorizedContentWindow *window = screen->module->window();
    const QList<QPair<QModelIndex, QRect>> items = visibleItems(window);
    const QModelIndex current = window->currentContentIndex();
    QList<QString> titles;
    for (const auto &item : items)
        titles << item.first.data().toString();
    double total = 0;
    int steps = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&screen->image);
        painter.fillRect(screen->image.rect(), QColor(0x10, 0x14, 0x1c));
        painter.setPen(Qt::white);
        for (int i = 0; i < items.size(); ++i) {
            const QRect rect = items.at(i).second;
            const int textHeight = painter.fontMetrics().height() * 2;
            painter.drawImage(rect.adjusted(0, 0, 0, -textHeight), screen->poster);
            painter.drawText(QRect(rect.left(), rect.bottom() - textHeight, rect.width(), textHeight),
                             Qt::AlignHCenter | Qt::TextWordWrap, titles.at(i));
            if (items.at(i).first == current) {
                painter.setPen(QPen(QColor(0xff, 0xa0, 0x00), 4));
                painter.drawRect(rect.adjusted(2, 2, -2, -2));
                painter.setPen(Qt::white);
            }
        }
        painter.end();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        total += ms;
        ++steps;
        state.SetIterationTime(ms / 1000);
    }
    gridResult.floorMs = total / qMax(1, steps);
    gridResult.visible = int(items.size());
    state.counters["visible"] = gridResult.visible;
}

} // namespace

BENCHMARK(BM_Screen_GridKeyHandlersAndRender)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);
BENCHMARK(BM_Floor_GridPlainPainterPass)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);
BENCHMARK(BM_Model_AllMoviesUpdatedToReloadedGrid)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_Floor_OnePassIntoPlainContainers)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
    Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(10, 600000));
    VodBenchRig catalogue;
    if (!catalogue.start()) {
        std::fprintf(stderr, "simulator, authorization, profiles or load failed\n");
        return 1;
    }
    rig = &catalogue;
    VodBenchProgram program(catalogue);
    GridScreen screen;
    if (!screen.styled) {
        std::fprintf(stderr, "the style files did not apply\n");
        return 1;
    }
    gridScreen = &screen;
    std::printf("catalogue: %d movies\n", catalogue.rig.module->movieStorage()->moviesCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (refillResult.gridRows > 0 && floorResult.gridRows > 0)
        std::printf("update of all movies, fastest runs: model %.1f ms (%d categories, %d grid rows); one pass %.1f ms (%d categories, "
                    "%d grid rows); %.2fx (goal 3x)\n",
                    refillResult.ms, refillResult.categories, refillResult.gridRows, floorResult.ms, floorResult.categories,
                    floorResult.gridRows, refillResult.ms / qMax(0.001, floorResult.ms));
    if (gridResult.steps > 0)
        std::printf("grid step (key, handlers, render): screen %.2f ms; plain painter pass %.2f ms (%d visible posters); "
                    "%.2fx (goal 3x)\n",
                    gridResult.keyAndRenderMs, gridResult.floorMs, gridResult.visible,
                    gridResult.keyAndRenderMs / qMax(0.001, gridResult.floorMs));
    gridScreen = nullptr;
    return 0;
}
