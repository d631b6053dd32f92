// Key-to-paint of a held Down key in a 6-column grid of text and image
// items in a 1280x720 window: OrvListView over 10,000 and 100 rows, beside
// QListView (uniform item sizes, a styled delegate drawing the same
// content) over 10,000 rows. Each iteration is one key press and the event
// loop pass that paints it; "layouts" counts item layouts per key. Runs
// start on the sixth line, so every key scrolls by one line, and go back
// there (untimed) at the last line.
#include "toolkit/orvlistview.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Columns = 6;
const QSize WindowSize(1280, 720);
const QSize Cell(WindowSize.width() / Columns, 120);
constexpr int StartRow = Columns * 5;
constexpr int LastPageRows = Columns * 7;

const QImage &poster()
{
    static const QImage image = [] {
        QImage i(64, 90, QImage::Format_ARGB32_Premultiplied);
        i.fill(QColor(70, 110, 170));
        return i;
    }();
    return image;
}

// The same drawing for both views: a poster and a title below it.
void drawItem(QPainter *painter, const QRect &rect, const QString &text, bool current)
{
    if (current)
        painter->fillRect(rect, QColor(40, 40, 40));
    painter->drawImage(QPoint(rect.left() + (rect.width() - poster().width()) / 2, rect.top() + 4), poster());
    painter->drawText(QRect(rect.left(), rect.bottom() - 22, rect.width(), 20), Qt::AlignCenter, text);
}

class PosterRender : public OrvRender
{
public:
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return Cell; }
    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override
    {
        drawItem(painter, option.rect, index.data().toString(), option.state & QStyle::State_Selected);
    }
};

class PosterDelegate : public QStyledItemDelegate
{
public:
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return Cell; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        drawItem(painter, option.rect, index.data().toString(), option.state & QStyle::State_HasFocus);
    }
};

class CountingListView : public OrvListView
{
public:
    int layouts = 0;
    void doItemsLayout() override
    {
        ++layouts;
        OrvListView::doItemsLayout();
    }
};

std::unique_ptr<QStandardItemModel> makeModel(int rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    QList<QStandardItem *> items;
    items.reserve(rows);
    for (int i = 0; i < rows; ++i)
        items << new QStandardItem(QStringLiteral("Movie %1").arg(i));
    model->invisibleRootItem()->appendRows(items);
    return model;
}

void pressDown(QWidget *view)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    QCoreApplication::processEvents();
}

void BM_OrvListViewKeyDown(benchmark::State &state)
{
    const int rows = int(state.range(0));
    auto model = makeModel(rows);
    CountingListView view;
    view.resize(WindowSize);
    view.setViewMode(OrvListView::IconMode);
    view.setGridSize(Cell);
    view.setModel(model.get());
    view.setItemRender(new PosterRender);
    view.show();
    QCoreApplication::processEvents();
    view.setCurrentIndex(model->index(StartRow, 0));
    QCoreApplication::processEvents();
    view.layouts = 0;
    for (auto _ : state) {
        if (view.currentIndex().row() >= rows - LastPageRows) {
            state.PauseTiming();
            view.setCurrentIndex(model->index(StartRow, 0));
            view.scrollToTop();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        pressDown(&view);
    }
    state.counters["layouts"] = benchmark::Counter(view.layouts, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OrvListViewKeyDown)->Arg(10000)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_QListViewKeyDown(benchmark::State &state)
{
    const int rows = int(state.range(0));
    auto model = makeModel(rows);
    QListView view;
    PosterDelegate delegate;
    view.resize(WindowSize);
    view.setViewMode(QListView::IconMode);
    view.setMovement(QListView::Static);
    view.setGridSize(Cell);
    view.setUniformItemSizes(true);
    view.setItemDelegate(&delegate);
    view.setModel(model.get());
    view.show();
    QCoreApplication::processEvents();
    view.setCurrentIndex(model->index(StartRow, 0));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (view.currentIndex().row() >= rows - LastPageRows) {
            state.PauseTiming();
            view.setCurrentIndex(model->index(StartRow, 0));
            view.scrollToTop();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        pressDown(&view);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_QListViewKeyDown)->Arg(10000)->Arg(100)->Unit(benchmark::kMicrosecond);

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
