// The search screen per keystroke: "М", "Мо", "Мос", "Моск", "Москв" typed
// into the search model over 20 000 movies and 100 000 programmes; each key
// prepares the pattern, searches (or clears below two letters), shows every
// kind (filter(15)) and reads the three category counts. The floor, in the
// same run: the landed movie filter on the same patterns and the landed
// programme name filter on the same texts, alone. Goal: within 1.5x.

#include "models/orvprogramlistmodel.h"
#include "models/orvvodlistmodel.h"
#include "models/orvzusearchmodel.h"
#include "toolkit/orvuihelpers.h"

#include "core/orvlog.h"

#include "btvsourcedouble.h"
#include "vodsourcedouble.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const int Movies = 20000;
const int Channels = 200;
const int ProgrammesPerChannel = 500; // 100 000 programmes
const QStringList Keystrokes{QStringLiteral("М"), QStringLiteral("Мо"), QStringLiteral("Мос"), QStringLiteral("Моск"),
                             QStringLiteral("Москв")};
const QStringList Words{QStringLiteral("Москва"),   QStringLiteral("Мост"),     QStringLiteral("Море"),
                        QStringLiteral("Новости"),  QStringLiteral("Московский"), QStringLiteral("Мотылёк"),
                        QStringLiteral("Погода"),   QStringLiteral("Мосфильм"), QStringLiteral("Ёлка"),
                        QStringLiteral("Comedy"),   QStringLiteral("Moscow"),   QStringLiteral("Документальный")};

struct Figure
{
    qint64 nanoseconds = 0;
    qint64 operations = 0;
    double perOperation() const { return operations ? double(nanoseconds) / double(operations) : 0; }
};
Figure ours[5], floors[5];

std::unique_ptr<VodSourceDouble> movieSource;
std::unique_ptr<BtvSourceDouble> programSource;

QString title(int id)
{
    return Words.at(id % Words.size()) + QLatin1Char(' ') + Words.at((id / Words.size()) % Words.size())
        + QStringLiteral(" %1").arg(id);
}

void fillSources()
{
    movieSource = std::make_unique<VodSourceDouble>();
    for (int id = 1; id <= Movies; ++id) {
        OrvDataStorageItem movie = VodSourceDouble::record("movie", id, title(id * 7));
        movie.insert("director", Words.at((id * 5) % Words.size()) + QStringLiteral(" Иванов"));
        movie.insert("actors", QStringLiteral("Анна Петрова, ") + Words.at((id * 3) % Words.size()));
        movieSource->allMovies << movie;
    }
    programSource = std::make_unique<BtvSourceDouble>();
    int id = 1;
    for (int channel = 1; channel <= Channels; ++channel) {
        QList<OrvDataStorageItem> &guide = programSource->guides[QString::number(channel)];
        for (int i = 0; i < ProgrammesPerChannel; ++i, ++id)
            guide << BtvSourceDouble::program(id, channel, qint64(i) * 1800, qint64(i + 1) * 1800, title(id));
    }
}

// The search screen's work for one typed text.
void BM_SearchModel_Keystroke(benchmark::State &state)
{
    const int key = int(state.range(0));
    OrvZuSearchModel model;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        bool usable = false;
        const QString pattern = prepareSearchPattern(Keystrokes.at(key), &usable);
        if (usable)
            model.search(pattern);
        else
            model.clear();
        model.filter(OrvZuSearchModel::AllKinds);
        benchmark::DoNotOptimize(model.searchResultCount(OrvZuSearchModel::AllKinds));
        benchmark::DoNotOptimize(model.searchResultCount(OrvZuSearchModel::ProgramKind));
        benchmark::DoNotOptimize(model.searchResultCount(OrvZuSearchModel::MovieKind));
        benchmark::DoNotOptimize(model.rowCount());
    }
    ours[key].nanoseconds += timer.nsecsElapsed();
    ours[key].operations += state.iterations();
    state.counters["results"] = model.rowCount();
}

// The landed filters alone on the same pattern.
void BM_SearchModel_FiltersFloor(benchmark::State &state)
{
    const int key = int(state.range(0));
    OrvVodListModel movies;
    movies.setFilterType(6);
    OrvProgramListModel programs;
    programs.setFilterType(OrvProgramListModel::FilterByNameSubstring);
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        bool usable = false;
        const QString pattern = prepareSearchPattern(Keystrokes.at(key), &usable);
        if (usable)
            movies.filter().textFilter = QSharedPointer<Orv::RegExpFilter>::create(
                QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption),
                QStringList{QStringLiteral("name"), QStringLiteral("director"), QStringLiteral("actors")});
        else
            movies.filter().textFilter.reset();
        movies.updateData();
        // The landed name filter takes the typed text literally. It skips a
        // text it already has, so the same keystroke again selects anew, as
        // a new keystroke would.
        const QString text = usable ? Keystrokes.at(key) : QString();
        if (programs.nameSubstring() == text)
            programs.refresh();
        else
            programs.setNameSubstring(text);
        benchmark::DoNotOptimize(movies.rowCount() + programs.rowCount());
    }
    floors[key].nanoseconds += timer.nsecsElapsed();
    floors[key].operations += state.iterations();
    state.counters["results"] = movies.rowCount() + programs.rowCount();
}

} // namespace

BENCHMARK(BM_SearchModel_Keystroke)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchModel_FiltersFloor)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The lists' reset lines would measure the log.
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    fillSources();
    // A data load costs the search one ranking of the names loaded; that is
    // not a keystroke's work, so it is paid and shown here.
    {
        QElapsedTimer timer;
        timer.start();
        OrvZuSearchModel model;
        model.search(prepareSearchPattern(Keystrokes.at(1)));
        std::printf("ranking the names of a data load once: %.2f ms\n", double(timer.nsecsElapsed()) / 1e6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double oursTotal = 0;
    double floorTotal = 0;
    for (int key = 0; key < Keystrokes.size(); ++key) {
        if (!ours[key].operations || !floors[key].operations)
            continue;
        oursTotal += ours[key].perOperation();
        floorTotal += floors[key].perOperation();
        std::printf("\"%s\": search model %.2f ms, filters alone %.2f ms, ratio %.2fx\n", qPrintable(Keystrokes.at(key)),
                    ours[key].perOperation() / 1e6, floors[key].perOperation() / 1e6,
                    floors[key].perOperation() > 0 ? ours[key].perOperation() / floors[key].perOperation() : 0.0);
    }
    if (floorTotal > 0)
        std::printf("typing \"Москв\" over %d movies and %d programmes: search model %.2f ms, filters alone %.2f ms, "
                    "ratio %.2fx (goal 1.5x)\n",
                    Movies, Channels * ProgrammesPerChannel, oursTotal / 1e6, floorTotal / 1e6, oursTotal / floorTotal);
    programSource.reset();
    movieSource.reset();
    return 0;
}
