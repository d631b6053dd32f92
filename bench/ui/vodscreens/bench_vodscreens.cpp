// The movie catalogue screen over 20 000 movies in 60 genres.
//
// (a) "Video" on the all-movies category with Right and Down held through
// the grid: per step the key, the screen's handlers and one render of the
// screen into a 1280x720 image, against a plain QPainter pass drawing what
// the screen shows into the same image: the category names with their
// counters, the headers, the information panel's texts, the visible posters
// and the focus frame.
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
#include "toolkit/orvlistview.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "windowkeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QResource>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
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
    int texts = 0;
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

// A text as the screen shows it, in the page's coordinates.
struct PlainText
{
    QRect rect;
    QFont font;
    QColor color;
    int flags = 0;
    QString text;
};

// What the screen shows, gathered before the floor's pass: the labels
// (headers, the information panel's rates), the category rows' names and
// counters, the current movie's texts in the information panel, and the
// visible posters with the current one's frame.
struct FloorScene
{
    QColor background;
    QList<PlainText> texts;
    QList<QRect> badges;
    QColor badgeColor{0x50, 0x50, 0x60};
    // Each visible poster's place and the part of the picture showing there.
    QList<QPair<QRect, QRect>> posters;
    QRect frame;
    QImage poster;
};

QRect inPage(const QWidget *widget, const QRect &rect, const QWidget *page)
{
    return QRect(widget->mapTo(page, rect.topLeft()), rect.size());
}

FloorScene floorScene(GridScreen *screen)
{
    FloorScene scene;
    QWidget *page = &screen->page;
    OrvZuCategorizedContentWindow *window = screen->module->window();
    scene.background = window->palette().color(QPalette::Window);
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->isVisibleTo(page) && !label->text().isEmpty())
            scene.texts << PlainText{inPage(label, label->contentsRect(), page), label->font(),
                                     label->palette().color(label->foregroundRole()), int(label->alignment()), label->text()};
    }
    // The category rows: the name, and the counter on its badge at the right.
    OrvListView *categories = window->categoryPanel()->listView();
    const QFontMetrics categoryMetrics(categories->font());
    const QColor categoryColor = categories->palette().color(QPalette::WindowText);
    for (int row = 0; categories->model() && row < categories->model()->rowCount(); ++row) {
        const QModelIndex index = categories->model()->index(row, 0);
        const QRect rect = categories->visualRect(index);
        if (!rect.isValid() || !rect.intersects(categories->rect()))
            continue;
        const QRect cell = inPage(categories, rect, page);
        const QString count = index.data(33).toString();
        const QRect badge(cell.right() - 72, cell.top() + 3, 72, cell.height() - 6);
        scene.badges << badge;
        scene.texts << PlainText{badge, categories->font(), categoryColor, int(Qt::AlignCenter), count};
        scene.texts << PlainText{cell.adjusted(8, 0, -80, 0), categories->font(), categoryColor,
                                 int(Qt::AlignLeft | Qt::AlignVCenter), index.data(Qt::DisplayRole).toString()};
    }
    // The information panel: the current movie's name, status, genres,
    // year and country, and its description below.
    const QModelIndex current = window->currentContentIndex();
    if (auto *frame = qobject_cast<OrvZuContentInfoFrame *>(window->view(window->activeViewIndex()));
        frame && frame->infoWidget()) {
        QWidget *info = frame->infoWidget();
        const QRect area = inPage(info, info->rect(), page);
        const QColor color = info->palette().color(info->foregroundRole());
        const QFont nameFont = info->property("nameLabelFont").value<QFont>();
        int y = area.top();
        auto line = [&](const QFont &font, const QString &text) {
            const int height = QFontMetrics(font).lineSpacing();
            scene.texts << PlainText{QRect(area.left(), y, area.width(), height), font, color, int(Qt::AlignLeft | Qt::AlignTop),
                                     text};
            y += height;
        };
        line(nameFont, current.data(Qt::DisplayRole).toString().toUpper());
        line(info->font(), current.data(99).toString());
        line(info->font(), current.data(34).toString());
        line(info->font(), current.data(35).toString() + QLatin1Char(' ') + current.data(36).toString());
        scene.texts << PlainText{QRect(area.left(), y, area.width(), area.bottom() - y), info->font(), color,
                                 int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), current.data(44).toString()};
    }
    // One picture for every poster, as a cache of loaded posters gives them,
    // drawn within the grid.
    const QList<QPair<QModelIndex, QRect>> items = visibleItems(window);
    const QSize size = items.isEmpty() ? QSize(1, 1) : items.first().second.size();
    const OrvListView *grid = window->view(window->activeViewIndex())->listView();
    const QRect gridArea = inPage(grid, grid->rect(), page);
    for (const auto &item : items) {
        const QRect shown = item.second & gridArea;
        if (shown.isEmpty())
            continue;
        scene.posters << qMakePair(shown, shown.translated(-item.second.topLeft()));
        if (item.first == current)
            scene.frame = item.second;
    }
    scene.poster = QImage(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scene.poster);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0x3a, 0x44, 0x50));
    gradient.setColorAt(1, QColor(0x16, 0x1b, 0x22));
    painter.fillRect(scene.poster.rect(), gradient);
    painter.fillRect(QRect(QPoint(size.width() / 2 - 20, size.height() / 2 - 16), QSize(40, 32)), QColor(0xc8, 0xc8, 0xc8));
    return scene;
}

// The floor: the background, the texts, the counters' badges, every visible
// poster and the frame around the current one, drawn plainly.
void BM_Floor_GridPlainPainterPass(benchmark::State &state)
{
    GridScreen *screen = gridScreen;
    const FloorScene scene = floorScene(screen);
    double total = 0;
    int steps = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&screen->image);
        painter.fillRect(screen->image.rect(), scene.background);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(scene.badgeColor);
        for (const QRect &badge : scene.badges)
            painter.drawRoundedRect(badge, 8, 8);
        painter.setBrush(Qt::NoBrush);
        for (const auto &poster : scene.posters)
            painter.drawImage(poster.first, scene.poster, poster.second);
        for (const PlainText &text : scene.texts) {
            painter.setFont(text.font);
            painter.setPen(text.color);
            painter.drawText(text.rect, text.flags, text.text);
        }
        if (scene.frame.isValid()) {
            painter.setPen(QPen(QColor(0xff, 0xa0, 0x00), 3));
            painter.drawRect(scene.frame.adjusted(1, 1, -2, -2));
        }
        painter.end();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        total += ms;
        ++steps;
        state.SetIterationTime(ms / 1000);
    }
    gridResult.floorMs = total / qMax(1, steps);
    gridResult.visible = int(scene.posters.size());
    gridResult.texts = int(scene.texts.size());
    state.counters["visible"] = gridResult.visible;
    state.counters["texts"] = gridResult.texts;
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
        std::printf(
            "update of all movies, fastest runs: model %.1f ms (%d categories, %d grid rows); one pass %.1f ms (%d categories, "
            "%d grid rows); %.2fx (goal 3x)\n",
            refillResult.ms, refillResult.categories, refillResult.gridRows, floorResult.ms, floorResult.categories,
            floorResult.gridRows, refillResult.ms / qMax(0.001, floorResult.ms));
    if (gridResult.steps > 0)
        std::printf(
            "grid step (key, handlers, render): screen %.2f ms; plain painter pass %.2f ms (%d visible posters, %d texts); "
            "%.2fx (goal 3x)\n",
            gridResult.keyAndRenderMs, gridResult.floorMs, gridResult.visible, gridResult.texts,
            gridResult.keyAndRenderMs / qMax(0.001, gridResult.floorMs));
    gridScreen = nullptr;
    return 0;
}
