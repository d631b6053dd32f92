// The VOD search screen over 20 000 movies and 1 000 serials, typing
// "серия 1" one character at a time: per key the screen's search (the
// result list reloaded and the filters' counters set), against the floor:
// a case-insensitive QString::contains of the text over the actors,
// director and name of the same movies and serials, counting each row once,
// in the same run.
#include "models/orvmoviefilter.h"
#include "models/orvstandarditemmodel.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vod/sdpserialstorage.h"
#include "vodbenchrig.h"
#include "vodscreens/moviesearchmodule.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString s_typed = QStringLiteral("серия 1");

VodBenchRig *rig = nullptr;
Zu::MovieSearchModule *screen = nullptr;
QList<OrvDataStorageItem> floorRows;

struct Result
{
    double ms = 0;
    int keys = 0;
    int lastRows = 0;
};
Result searchResult;
Result floorResult;

void BM_Screen_SearchPerKey(benchmark::State &state)
{
    double total = 0;
    int keys = 0;
    for (auto _ : state) {
        for (int length = 1; length <= s_typed.size(); ++length) {
            const QString text = s_typed.left(length);
            QElapsedTimer timer;
            timer.start();
            screen->search(text);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            total += ms;
            ++keys;
        }
        state.SetIterationTime(total / 1000 / qMax(1, keys));
    }
    const QAbstractItemModel *rows = screen->window()->modelOfActiveView();
    searchResult = {total / qMax(1, keys), keys, rows ? rows->rowCount() : 0};
    state.counters["rows"] = searchResult.lastRows;
}

void BM_Floor_ContainsPerKey(benchmark::State &state)
{
    double total = 0;
    int keys = 0;
    int found = 0;
    const QByteArray fields[] = {"actors", "director", "name"};
    for (auto _ : state) {
        for (int length = 1; length <= s_typed.size(); ++length) {
            const QString text = s_typed.left(length);
            QElapsedTimer timer;
            timer.start();
            QList<OrvDataStorageItem> hits;
            if (text.trimmed().size() > 1) {
                for (const OrvDataStorageItem &row : std::as_const(floorRows)) {
                    for (const QByteArray &field : fields) {
                        if (row.valueAsString(field.constData()).contains(text, Qt::CaseInsensitive)) {
                            hits << row;
                            break;
                        }
                    }
                }
            }
            total += double(timer.nsecsElapsed()) / 1e6;
            ++keys;
            found = int(hits.size());
        }
        state.SetIterationTime(total / 1000 / qMax(1, keys));
    }
    floorResult = {total / qMax(1, keys), keys, found};
    state.counters["rows"] = found;
}

} // namespace

BENCHMARK(BM_Screen_SearchPerKey)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_Floor_ContainsPerKey)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
    VodBenchRig catalogue;
    catalogue.serialsPerPackage = 50;
    // Serials named "Серия N", and every 50th movie with such an actor, so
    // that each key finds something.
    catalogue.edit = [](SdpVodRoutes &routes) {
        for (auto it = routes.serials.begin(); it != routes.serials.end(); ++it)
            it->fields["name"] = QStringLiteral("Серия %1").arg(it.key()).toUtf8();
        for (auto it = routes.movies.begin(); it != routes.movies.end(); ++it) {
            if (it.key() % 50 == 0)
                it->fields["actors"] = QStringLiteral("Иван Серия%1").arg(it.key() % 7).toUtf8();
        }
    };
    if (!catalogue.start()) {
        std::fprintf(stderr, "simulator, authorization, profiles or load failed\n");
        return 1;
    }
    rig = &catalogue;
    VodBenchProgram program(catalogue);
    OrvVodModelSourceAdapter source(catalogue.rig.module.get());
    OrvVodModelSource::setInstance(&source);
    {
        QWidget page;
        page.resize(1280, 720);
        Zu::MovieSearchModule module;
        module.initView(&page);
        module.view()->setGeometry(page.rect());
        page.show();
        module.activate();
        screen = &module;
        Orv::MovieFilter all;
        all.bundleSwitch = 0;
        all.erotic = 0;
        all.announced = 2;
        all.categoryId = OrvSDPVodModule::SearchCategoryID;
        floorRows = catalogue.rig.module->movies(all) + catalogue.rig.module->serialStorage()->allVisibleSerials();
        std::printf("catalogue: %d movies, %d rows searched by the floor\n",
                    catalogue.rig.module->movieStorage()->moviesCount(), int(floorRows.size()));
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (searchResult.keys > 0 && floorResult.keys > 0)
            std::printf("search per key of \"%s\": screen %.2f ms (%d rows at the end); contains floor %.2f ms (%d rows); "
                        "%.2fx (goal 3x)\n",
                        qPrintable(s_typed), searchResult.ms, searchResult.lastRows, floorResult.ms, floorResult.lastRows,
                        searchResult.ms / qMax(0.001, floorResult.ms));
        screen = nullptr;
    }
    OrvVodModelSource::setInstance(nullptr);
    return 0;
}
