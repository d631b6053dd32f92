// Right held through the live-TV programme strip: seven days of 30
// programmes, the strip over the bottom half of the screen. One step is the
// key through the strip, the handlers it starts (the description panel and
// the buttons follow the current programme) and one render of the screen
// into a 1280x720 image. No style file is loaded; the cell size, spacing
// and margins are the HD style's, set by hand. The floor, in the same run,
// is a plain QPainter pass drawing the same visible items (cells with time
// and name over a bar, a frame round the current one, the description and
// the clock) into the same image.
#include "core/orvtime.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrender.h"
#include "tvscreens/widgets/epginfowidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QSize BenchStripScreen(1280, 720);
const int BenchStripDays = 7;
const int BenchStripPerDay = 30;
const int BenchStripCount = BenchStripDays * BenchStripPerDay;
const QSize BenchStripCell(400, 84);
const int BenchStripSpacing = 72;
const QDateTime BenchStripNow(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

QString benchStripName(int row)
{
    return QStringLiteral("Вечерняя программа номер %1").arg(row);
}

QString benchStripDescription(int row)
{
    return QStringLiteral("Передача %1: новости, погода и обзор событий недели с гостями в студии. "
                          "Повтор в ночном эфире.").arg(row);
}

QDateTime benchStripStart(int row)
{
    // A week from three days back, 48 minutes apart.
    return BenchStripNow.addDays(-3).addSecs(qint64(row) * 48 * 60);
}

class BenchStripRig
{
public:
    BenchStripRig()
    {
        orv_freezeTime(BenchStripNow);
        for (int row = 0; row < BenchStripCount; ++row) {
            auto *item = new QStandardItem(benchStripName(row));
            item->setData(true, 10009);
            item->setData(benchStripStart(row), 33);
            item->setData(0, 36);
            item->setData(benchStripDescription(row), 37);
            item->setData(false, 45);
            model.appendRow(item);
        }
        screen.setAttribute(Qt::WA_DontShowOnScreen);
        screen.resize(BenchStripScreen);
        strip = new Zu::EpgInfoWidget(&screen);
        // As the main window sets every list up: the panel follows the strip.
        strip->listView()->setAutoSelectionDelay(0);
        // The HD style's figures, set by hand: 400x84 cells 72 apart.
        strip->listView()->itemRender()->setProperty("size", BenchStripCell);
        strip->listView()->setSpacing(BenchStripSpacing);
        strip->setContentsMargins(BenchStripSpacing, 16, 40, 16);
        strip->setArrowIndent(12);
        strip->setModel(&model);
        strip->setGeometry(0, BenchStripScreen.height() / 2, BenchStripScreen.width(), BenchStripScreen.height() / 2);
        screen.show();
        strip->setCurrentIndex(model.index(0, 0));
        strip->listView()->setFocus();
        QCoreApplication::processEvents();
    }
    ~BenchStripRig() { orv_unfreezeTime(); }

    int visibleItems() const
    {
        int count = 0;
        const QRect area = strip->listView()->rect();
        for (int row = 0; row < BenchStripCount; ++row) {
            if (area.intersects(strip->listView()->visualRect(model.index(row, 0))))
                ++count;
        }
        return count;
    }

    QStandardItemModel model;
    QWidget screen;
    Zu::EpgInfoWidget *strip = nullptr;
};

void BM_ProgrammeStrip_Right(benchmark::State &state)
{
    BenchStripRig rig;
    QImage target(BenchStripScreen, QImage::Format_ARGB32_Premultiplied);
    OrvListView *list = rig.strip->listView();
    for (auto _ : state) {
        // Held to the week's end, then back to its start.
        if (list->currentIndex().row() >= BenchStripCount - 1)
            rig.strip->setCurrentIndex(rig.model.index(0, 0));
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &right);
        QCoreApplication::processEvents();
        rig.screen.render(&target);
    }
    state.counters["programmes"] = double(rig.model.rowCount());
    state.counters["visible"] = double(rig.visibleItems());
    state.counters["buttons"] = double(rig.strip->buttonBox()->buttonCount());
}
BENCHMARK(BM_ProgrammeStrip_Right)->Unit(benchmark::kMicrosecond);

void BM_ProgrammeStrip_Floor(benchmark::State &state)
{
    QImage target(BenchStripScreen, QImage::Format_ARGB32_Premultiplied);
    // The strip is unstyled here: application font, one line of
    // description, a bar under each cell, the clock in the corner.
    const QFont font = QApplication::font();
    const int top = BenchStripScreen.height() / 2 + 16;
    const int cellWidth = BenchStripCell.width();
    const int cellHeight = BenchStripCell.height();
    const int pitch = cellWidth + BenchStripSpacing;
    const int visible = (BenchStripScreen.width() - BenchStripSpacing + pitch - 1) / pitch;
    const int right = BenchStripScreen.width() - 40;
    int first = 0;
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setFont(font);
        const int line = painter.fontMetrics().height();
        painter.fillRect(QRect(QPoint(0, 0), BenchStripScreen), QColor(239, 239, 239));
        for (int i = 0; i < visible; ++i) {
            const int row = (first + i) % BenchStripCount;
            const int left = BenchStripSpacing + i * pitch;
            const QRect cell(left, top, qMin(cellWidth, right - left), cellHeight);
            painter.setPen(Qt::black);
            painter.drawText(QRect(cell.left(), cell.top(), cell.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                             benchStripStart(row).toString(QStringLiteral("hh:mm")) + QStringLiteral("   ")
                                 + benchStripName(row));
            painter.fillRect(cell.adjusted(0, line, 0, 0), QColor(184, 184, 184));
            if (i == 0) {
                painter.setPen(QColor(255, 178, 46));
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(BenchStripSpacing, top + cellHeight + line, right - BenchStripSpacing, line),
                         Qt::AlignLeft | Qt::AlignVCenter, benchStripDescription(first));
        painter.drawText(QRect(right - 100, BenchStripScreen.height() - 16 - line, 100, line),
                         Qt::AlignRight | Qt::AlignVCenter, BenchStripNow.toString(QStringLiteral("hh:mm")));
        first = (first + 1) % BenchStripCount;
    }
}
BENCHMARK(BM_ProgrammeStrip_Floor)->Unit(benchmark::kMicrosecond);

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
