// The programme guide over the broadcast-TV module loaded from the
// simulator's line-up (200 channels, 24 programmes a day, a week for the
// first channel). One step is Down through the list with the guide's
// handlers (request aborts, from-start boxes) and one render of the window
// into a 1280x720 image: through the channels (state 2) and through the
// week of programmes (state 3). The floors, in the same run, are plain
// QPainter passes drawing the same visible cells into the same image.
// Then the genre guide's collection of 20 000 programmes over the 200
// visible channels beside an unordered_set filter and std::sort of the
// same records.
#include "core/orvtime.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "livetv/orvsdpepg.h"
#include "toolkit/orvlistview.h"
#include "tvguideplatform.h"
#include "tvscreens/epgmodule.h"
#include "tvscreens/genreepg/genreepg.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRandomGenerator>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

const QSize BenchGuideScreen(1280, 720);
constexpr int BenchGuideChannels = 200;
constexpr int BenchGuidePerDay = 24;
constexpr int BenchGenrePrograms = 20000;

TvGuidePlatform *benchGuidePlatform()
{
    static TvGuidePlatform *platform = [] {
        orv_freezeTime(QDateTime(QDate(2024, 3, 1), QTime(20, 30)));
        auto *made = new TvGuidePlatform;
        if (!made->start(BenchGuideChannels, BenchGuidePerDay) || !made->loadFollowingDays(1, 6))
            qFatal("the line-up did not load");
        return made;
    }();
    return platform;
}

class BenchGuideRig
{
public:
    explicit BenchGuideRig(const QList<int> &keys)
    {
        screen.setAttribute(Qt::WA_DontShowOnScreen);
        screen.resize(BenchGuideScreen);
        module = std::make_unique<Zu::EpgModule>(benchGuidePlatform()->tv.get(), nullptr);
        module->initView(&screen);
        module->view()->setGeometry(screen.rect());
        module->view()->show();
        screen.show();
        module->activate();
        for (int key : keys)
            module->processControllerKey(key);
    }
    OrvZuCategorizedContentWindow *window() const { return qobject_cast<OrvZuCategorizedContentWindow *>(module->view()); }
    OrvListView *list(int frame) const { return window()->view(frame)->listView(); }

    QWidget screen;
    std::unique_ptr<Zu::EpgModule> module;
};

void benchGuideSteps(benchmark::State &state, BenchGuideRig &rig, int frame)
{
    QImage target(BenchGuideScreen, QImage::Format_ARGB32_Premultiplied);
    OrvListView *list = rig.list(frame);
    const int rows = list->model()->rowCount();
    int key = Qt::Key_Down;
    for (auto _ : state) {
        // Back up at the end of a list that does not wrap.
        const int row = list->currentIndex().row();
        if (row >= rows - 1)
            key = Qt::Key_Up;
        else if (row <= 0)
            key = Qt::Key_Down;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &press);
        rig.screen.render(&target);
    }
    state.counters["rows"] = double(rows);
}

void BM_Guide_ChannelsDown(benchmark::State &state)
{
    BenchGuideRig rig({Qt::Key_Right});
    benchGuideSteps(state, rig, 0);
}
BENCHMARK(BM_Guide_ChannelsDown)->Unit(benchmark::kMicrosecond);

void BM_Guide_ProgrammesDown(benchmark::State &state)
{
    BenchGuideRig rig({Qt::Key_Right, Qt::Key_Right});
    benchGuideSteps(state, rig, 1);
}
BENCHMARK(BM_Guide_ProgrammesDown)->Unit(benchmark::kMicrosecond);

// The same screen drawn plainly: the category column, the header, the
// visible rows of the list and the information pane's texts.
void benchGuideFloor(benchmark::State &state, bool programmes)
{
    QImage target(BenchGuideScreen, QImage::Format_ARGB32_Premultiplied);
    QImage logo(60, 40, QImage::Format_ARGB32_Premultiplied);
    logo.fill(QColor(40, 90, 160));
    const QFont font(QStringLiteral("DejaVu Sans"), 20);
    const int rowHeight = 56;
    const int visibleRows = (BenchGuideScreen.height() - 100) / rowHeight;
    const int total = programmes ? 7 * BenchGuidePerDay : BenchGuideChannels;
    const QRect list(384, 100, 448, BenchGuideScreen.height() - 100);
    const QRect info(832, 100, 448, BenchGuideScreen.height() - 100);
    int first = 0;
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setFont(font);
        painter.fillRect(target.rect(), QColor(11, 14, 18));
        painter.fillRect(QRect(0, 0, 384, BenchGuideScreen.height()), QColor(20, 24, 30));
        painter.setPen(QColor(238, 241, 244));
        painter.drawText(QRect(20, 20, 344, 60), Qt::AlignVCenter, QStringLiteral("TV"));
        for (int i = 0; i < 6; ++i)
            painter.drawText(QRect(20, 100 + i * rowHeight, 344, rowHeight), Qt::AlignVCenter,
                             QStringLiteral("Category %1").arg(i));
        painter.drawText(QRect(404, 20, 800, 60), Qt::AlignVCenter, QStringLiteral("Channel 1"));
        for (int i = 0; i < visibleRows; ++i) {
            const int n = (first + i) % total;
            const QRect row(list.left(), list.top() + i * rowHeight, list.width(), rowHeight);
            if (i == 0)
                painter.fillRect(row, QColor(255, 178, 46));
            if (programmes) {
                painter.drawText(row.adjusted(8, 0, 0, 0), Qt::AlignVCenter,
                                 QStringLiteral("%1:00").arg(n % 24, 2, 10, QLatin1Char('0')));
                painter.drawText(row.adjusted(100, 0, -8, 0), Qt::AlignVCenter, QStringLiteral("Show %1").arg(n));
            } else {
                painter.drawImage(QPoint(row.left() + 8, row.top() + 8), logo);
                painter.drawText(row.adjusted(80, 0, -8, 0), Qt::AlignVCenter, QStringLiteral("Channel %1").arg(n + 1));
            }
        }
        painter.fillRect(info, QColor(27, 33, 41));
        painter.drawText(info.adjusted(16, 16, -16, 0), Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("Show %1\n20:00 - 21:00\nA description of the programme that runs now.").arg(first));
        ++first;
    }
}

void BM_Guide_ChannelsFloor(benchmark::State &state)
{
    benchGuideFloor(state, false);
}
BENCHMARK(BM_Guide_ChannelsFloor)->Unit(benchmark::kMicrosecond);

void BM_Guide_ProgrammesFloor(benchmark::State &state)
{
    benchGuideFloor(state, true);
}
BENCHMARK(BM_Guide_ProgrammesFloor)->Unit(benchmark::kMicrosecond);

// 20 000 programmes on channels 1-250 (the last 50 not in the line-up), in
// random order of start.
struct BenchGenreRecord
{
    qint64 start;
    int channel;
    int id;
};

std::vector<BenchGenreRecord> benchGenreRecords()
{
    QRandomGenerator random(20240301);
    std::vector<BenchGenreRecord> records;
    records.reserve(BenchGenrePrograms);
    const qint64 base = QDateTime(QDate(2024, 3, 1), QTime(0, 0)).toSecsSinceEpoch();
    for (int i = 0; i < BenchGenrePrograms; ++i)
        records.push_back({base + qint64(random.bounded(7 * 86400)), 1 + int(random.bounded(250)), 900000 + i});
    return records;
}

void BM_GenreEpg_Update(benchmark::State &state)
{
    TvGuidePlatform *platform = benchGuidePlatform();
    Zu::GenreEpg guide(platform->live.client.get(), platform->tv.get());
    QList<OrvDataStorageItem> programs;
    for (const BenchGenreRecord &record : benchGenreRecords()) {
        OrvDataStorageItem item(guide.store()->storage());
        item.insert("id", record.id);
        item.insert("s_id", record.id);
        item.insert("c_id", record.channel);
        item.insert("sdate", record.start);
        item.insert("fdate", record.start + 3600);
        programs << item;
    }
    guide.store()->insertPrograms(programs);
    for (auto _ : state) {
        guide.updateAllVisiblePrograms();
        benchmark::DoNotOptimize(guide.allPrograms().size());
    }
    state.counters["kept"] = double(guide.allPrograms().size());
}
BENCHMARK(BM_GenreEpg_Update)->Unit(benchmark::kMicrosecond);

void BM_GenreEpg_Floor(benchmark::State &state)
{
    const std::vector<BenchGenreRecord> records = benchGenreRecords();
    std::unordered_set<int> visible;
    for (const OrvDataStorageItem &channel : benchGuidePlatform()->tv->allVisibleChannels())
        visible.insert(channel.valueAsInt("bcid"));
    std::vector<BenchGenreRecord> kept;
    for (auto _ : state) {
        kept.clear();
        for (const BenchGenreRecord &record : records) {
            if (visible.count(record.channel))
                kept.push_back(record);
        }
        std::sort(kept.begin(), kept.end(),
                  [](const BenchGenreRecord &a, const BenchGenreRecord &b) { return a.start < b.start; });
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["kept"] = double(kept.size());
}
BENCHMARK(BM_GenreEpg_Floor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
