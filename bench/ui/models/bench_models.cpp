// Channel list repaint: 300 channels x 7 days x 30 programmes in the
// broadcast-TV source double; roles 0, 33, 36 and 10003 of the 12 visible
// rows (36 through the shared programme list) against reading the same
// values from the double. Goal: within 3x.
// Programme search per keystroke over 42 000 programmes against one pass of
// a precompiled expression over the same records. Goal: within 2x.
#include "models/orvchannellistmodel.h"
#include "models/orvprogramlistmodel.h"

#include "core/orvtime.h"
#include "infrastructure/helpers/orvimagepath.h"

#include "btvsourcedouble.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QDateTime Start(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC);
const int VisibleRows = 12;
const QStringList Keystrokes{QStringLiteral("н"), QStringLiteral("но"), QStringLiteral("нов"), QStringLiteral("ново")};
const QStringList Words{QStringLiteral("Новости"),    QStringLiteral("Фильм"),         QStringLiteral("Спорт"),
                        QStringLiteral("Погода"),     QStringLiteral("Сериал"),        QStringLiteral("Мультфильмы"),
                        QStringLiteral("Сновидения"), QStringLiteral("Документальный")};

struct Figure
{
    qint64 nanoseconds = 0;
    qint64 operations = 0;
    double perOperation() const { return operations ? double(nanoseconds) / double(operations) : 0; }
};
Figure repaintOurs, repaintFloor, searchOurs, searchFloor;

void fillGuides(BtvSourceDouble &source, int channels)
{
    int id = 1;
    for (int c = 1; c <= channels; ++c) {
        source.channelList << BtvSourceDouble::channel(c, QStringLiteral("Channel %1").arg(c), c,
                                                       QStringLiteral("%1.png").arg(c));
        QList<OrvDataStorageItem> &guide = source.guides[QString::number(c)];
        for (int day = 0; day < 7; ++day) {
            for (int i = 0; i < 30; ++i) {
                const qint64 start = Start.toSecsSinceEpoch() + day * 86400 + i * 2880;
                guide << BtvSourceDouble::program(id, c, start, start + 2880,
                                                  Words.at((id + c) % Words.size()) + QStringLiteral(" %1").arg(id));
                ++id;
            }
        }
    }
}

std::unique_ptr<BtvSourceDouble> repaintSource;
std::unique_ptr<BtvSourceDouble> searchSource;

void BM_ChannelList_Repaint(benchmark::State &state)
{
    OrvBtvModelSource::setInstance(repaintSource.get());
    OrvChannelListModel model;
    model.setImagePath(QStringLiteral("http://logo/"));
    model.setSubject(QStringLiteral("none"));
    model.setCurrentProgramGenre(QStringLiteral("ALL_CATEGORY"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (int row = 0; row < VisibleRows; ++row) {
            const QModelIndex index = model.index(row, 0);
            benchmark::DoNotOptimize(model.data(index, 0));
            benchmark::DoNotOptimize(model.data(index, 33));
            benchmark::DoNotOptimize(model.data(index, 36));
            benchmark::DoNotOptimize(model.data(index, 10003));
        }
    }
    repaintOurs.nanoseconds += timer.nsecsElapsed();
    repaintOurs.operations += state.iterations();
}

void BM_ChannelList_RepaintFloor(benchmark::State &state)
{
    const BtvSourceDouble &source = *repaintSource;
    const QString prefix = QStringLiteral("http://logo/");
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (int row = 0; row < VisibleRows; ++row) {
            const OrvDataStorageItem &channel = source.channelList.at(row);
            const OrvDataStorageItem program = source.currentProgramForChannel(OrvId(qint64(channel.valueAsInt("bcid"))));
            benchmark::DoNotOptimize(program.value("name"));
            benchmark::DoNotOptimize(QDateTime::fromSecsSinceEpoch(qint64(program.valueAsUInt("sdate"))).toLocalTime());
            benchmark::DoNotOptimize(source.progressForProgram(program));
            benchmark::DoNotOptimize(prefix + channel.valueAsString("logo"));
        }
    }
    repaintFloor.nanoseconds += timer.nsecsElapsed();
    repaintFloor.operations += state.iterations();
}

void BM_NameSearch_Keystroke(benchmark::State &state)
{
    OrvBtvModelSource::setInstance(searchSource.get());
    OrvProgramListModel model;
    int key = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        model.setNameSubstring(Keystrokes.at(key++ % Keystrokes.size()));
        benchmark::DoNotOptimize(model.rowCount());
    }
    searchOurs.nanoseconds += timer.nsecsElapsed();
    searchOurs.operations += state.iterations();
}

void BM_NameSearch_PrecompiledFloor(benchmark::State &state)
{
    const QList<OrvDataStorageItem> programs = searchSource->allAvailablePrograms();
    QList<QRegularExpression> expressions;
    for (const QString &text : Keystrokes) {
        expressions << QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(text),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::UseUnicodePropertiesOption);
        expressions.last().optimize();
    }
    int key = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const QRegularExpression &expression = expressions.at(key++ % expressions.size());
        QList<OrvDataStorageItem> found;
        for (const OrvDataStorageItem &program : programs) {
            if (expression.match(program.valueAsString("name")).hasMatch())
                found.append(program);
        }
        benchmark::DoNotOptimize(found.size());
    }
    searchFloor.nanoseconds += timer.nsecsElapsed();
    searchFloor.operations += state.iterations();
}

} // namespace

BENCHMARK(BM_ChannelList_Repaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelList_RepaintFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NameSearch_Keystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameSearch_PrecompiledFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    orv_freezeTime(Start.addDays(3).addSecs(12 * 3600 + 600));
    repaintSource = std::make_unique<BtvSourceDouble>();
    fillGuides(*repaintSource, 300);
    searchSource = std::make_unique<BtvSourceDouble>();
    fillGuides(*searchSource, 200); // 42 000 programmes

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (repaintOurs.operations && repaintFloor.operations)
        std::printf("channel list repaint of %d rows: ours %.1f us, floor %.1f us, ratio %.2fx (goal 3x)\n", VisibleRows,
                    repaintOurs.perOperation() / 1000, repaintFloor.perOperation() / 1000,
                    repaintOurs.perOperation() / repaintFloor.perOperation());
    if (searchOurs.operations && searchFloor.operations)
        std::printf("name search per keystroke over %lld programmes: ours %.2f ms, floor %.2f ms, ratio %.2fx (goal 2x)\n",
                    qint64(searchSource->allAvailablePrograms().size()), searchOurs.perOperation() / 1e6,
                    searchFloor.perOperation() / 1e6, searchOurs.perOperation() / searchFloor.perOperation());
    searchSource.reset();
    repaintSource.reset();
    return 0;
}
