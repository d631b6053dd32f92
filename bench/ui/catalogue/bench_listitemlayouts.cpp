// The list-item layouts painted as a screen paints them: "ChannelRender"
// rows, the "ProgramInfoPanelRender" panel (its 13 items) and
// "BarkerPanelRender" rows (laid out again before each paint), caching off,
// into a 1280x720 image, each beside the same content drawn by a
// QStyledItemDelegate with one QStaticText per text; the barker also
// beside itself without the relayout before paint. Last, the reinit and
// relayout of every layout, as after one styles-applied event, beside its
// floor: per layout a plain widget of the row's size holding one label per
// render item, laid out by QLayout::activate().
#include "layoutcases/layoutcases.h"

#include "toolkit/iimageprovider.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvdecoratoradapter.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrenderitem.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>
#include <QtGui/QStaticText>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
using namespace LayoutCases;

const QSize BenchScreen(1280, 720);

// Pictures already at hand, as a warm image storage answers.
class BenchImages : public IImageProvider
{
public:
    QHash<QString, QImage> images;
    QImage *requestImage(const OrvImageRequest &request) override
    {
        auto it = images.find(request.url());
        if (it == images.end()) {
            QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(40, 90, 160));
            it = images.insert(request.url(), image);
        }
        return &it.value();
    }
};

// What a hand-written delegate draws for a row: texts at fixed places
// (prepared once per row), pictures and filled rectangles.
struct BenchDrawing
{
    struct Text
    {
        QPoint position;
        QStaticText text;
        QFont font;
    };
    std::vector<Text> texts;
    std::vector<QRect> pictures;
    std::vector<QRect> fills;
};

class BenchDelegate : public QStyledItemDelegate
{
public:
    std::vector<BenchDrawing> rows;
    QImage picture = QImage(80, 60, QImage::Format_ARGB32_Premultiplied);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const BenchDrawing &row = rows.at(size_t(index.row()) % rows.size());
        const QPoint origin = option.rect.topLeft();
        for (const QRect &rect : row.fills)
            painter->fillRect(rect.translated(origin), option.palette.mid());
        for (const QRect &rect : row.pictures)
            painter->drawImage(rect.translated(origin), picture);
        painter->setPen(option.palette.color(QPalette::WindowText));
        for (const BenchDrawing::Text &text : row.texts) {
            painter->setFont(text.font);
            painter->drawStaticText(origin + text.position, text.text);
        }
    }
};

bool benchIsPicture(const OrvRenderItem *item)
{
    const auto *adapter = dynamic_cast<const OrvDecoratorAdapter *>(item);
    return adapter && dynamic_cast<const OrvImageDecorator *>(adapter->decorator());
}

// The delegate's drawing of a row: every text item where the layout put it,
// in its font, and every picture and frame as a fill.
BenchDrawing benchDrawingOf(OrvItemRender *render, const QModelIndex &index, const QSize &size)
{
    BenchDrawing drawing;
    const OrvRenderOption option = rowOption(size, index);
    render->relayout(option);
    for (int i = 0; i < render->itemCount(); ++i) {
        const OrvRenderItem *item = render->itemAt(i);
        const QString kind = itemKind(item);
        const QRect rect = item->boundingRect(option);
        if (kind == QLatin1String("text") || kind == QLatin1String("line") || kind == QLatin1String("static")) {
            QFont font = rowFont();
            QStaticText text(index.data(item->dataRole()).toString());
            text.prepare(QTransform(), font);
            drawing.texts.push_back({rect.topLeft(), text, font});
        } else if (kind == QLatin1String("image") || benchIsPicture(item)) {
            drawing.pictures.push_back(rect);
        } else {
            drawing.fills.push_back(rect.intersected(QRect(QPoint(0, 0), size)));
        }
    }
    return drawing;
}

struct BenchLayout
{
    const Layout *layout = nullptr;
    std::unique_ptr<RowModel> model;
    std::unique_ptr<OrvItemRender> render;
    BenchDelegate delegate;
    int rowCount = 0;

    explicit BenchLayout(const QString &id)
    {
        layout = findLayout(id);
        model = std::make_unique<RowModel>(layout->samples);
        render.reset(createRender(*layout, layout->style));
        render->setCachingEnabled(false);
        rowCount = qMax(1, BenchScreen.height() / layout->rowSize.height());
        for (int row = 0; row < model->rowCount(); ++row)
            delegate.rows.push_back(benchDrawingOf(render.get(), model->index(row), layout->rowSize));
        render->relayout(rowOption(layout->rowSize, model->index(0)));
    }

    QModelIndex indexOf(int row) const { return model->index(row % model->rowCount()); }
    QRect rectOf(int row) const { return QRect(QPoint(0, row * layout->rowSize.height()), layout->rowSize); }
};

BenchImages &benchImages()
{
    static BenchImages images;
    return images;
}

void benchRender(benchmark::State &state, const QString &id, bool relayoutBeforePaint)
{
    MainImageStore::setImageProvider(&benchImages());
    BenchLayout bench(id);
    bench.render->setRelayoutBeforePaint(relayoutBeforePaint);
    QImage target(BenchScreen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    for (auto _ : state) {
        for (int row = 0; row < bench.rowCount; ++row) {
            OrvRenderOption option = rowOption(bench.layout->rowSize, bench.indexOf(row));
            option.rect = bench.rectOf(row);
            bench.render->paint(&painter, option, option.index);
        }
    }
    state.SetItemsProcessed(state.iterations() * bench.rowCount);
}

void benchDelegate(benchmark::State &state, const QString &id)
{
    BenchLayout bench(id);
    QImage target(BenchScreen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    QStyleOptionViewItem option;
    option.font = rowFont();
    for (auto _ : state) {
        for (int row = 0; row < bench.rowCount; ++row) {
            option.rect = bench.rectOf(row);
            bench.delegate.paint(&painter, option, bench.indexOf(row));
        }
    }
    state.SetItemsProcessed(state.iterations() * bench.rowCount);
}

BENCHMARK_CAPTURE(benchRender, ChannelRender_ItemRender, QStringLiteral("initChannelRender"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(benchDelegate, ChannelRender_Delegate, QStringLiteral("initChannelRender"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(benchRender, ProgramInfoPanelRender_ItemRender, QStringLiteral("initProgramInfoPanelRender"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(benchDelegate, ProgramInfoPanelRender_Delegate, QStringLiteral("initProgramInfoPanelRender"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(benchRender, BarkerPanelRender_ItemRender, QStringLiteral("initBarkerPanelRender"), true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(benchRender, BarkerPanelRender_WithoutRelayoutBeforePaint, QStringLiteral("initBarkerPanelRender"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(benchDelegate, BarkerPanelRender_Delegate, QStringLiteral("initBarkerPanelRender"))
    ->Unit(benchmark::kMicrosecond);

// Every layout rebuilt and laid out once, as the views do after a
// styles-applied event; the goal is one frame (16 ms).
void BM_EveryLayout_ReinitAndRelayout(benchmark::State &state)
{
    std::vector<std::unique_ptr<OrvItemRender>> renders;
    std::vector<std::unique_ptr<RowModel>> models;
    for (const Layout &layout : catalogue().layouts) {
        renders.emplace_back(createRender(layout, layout.style));
        models.push_back(std::make_unique<RowModel>(layout.samples));
    }
    for (auto _ : state) {
        for (size_t i = 0; i < renders.size(); ++i) {
            renders[i]->reInit();
            const Layout &layout = catalogue().layouts.at(int(i));
            renders[i]->relayout(rowOption(layout.rowSize, models[i]->index(0)));
        }
    }
    state.counters["layouts"] = double(renders.size());
}
BENCHMARK(BM_EveryLayout_ReinitAndRelayout)->Unit(benchmark::kMillisecond);

void BM_EveryLayoutFloor_WidgetLayoutActivate(benchmark::State &state)
{
    std::vector<std::unique_ptr<QWidget>> rows;
    int labels = 0;
    for (const Layout &layout : catalogue().layouts) {
        std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
        auto row = std::make_unique<QWidget>();
        row->setAttribute(Qt::WA_DontShowOnScreen);
        row->resize(layout.rowSize);
        auto *box = new QHBoxLayout(row.get());
        for (int i = 0; render->itemAt(i); ++i, ++labels)
            box->addWidget(new QLabel(QStringLiteral("Item %1").arg(i)));
        row->show();
        rows.push_back(std::move(row));
    }
    for (auto _ : state) {
        for (const auto &row : rows) {
            row->layout()->invalidate();
            row->layout()->activate();
        }
    }
    state.counters["layouts"] = double(rows.size());
    state.counters["labels"] = double(labels);
}
BENCHMARK(BM_EveryLayoutFloor_WidgetLayoutActivate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MainImageStore::setImageProvider(OrvImageStorage::instance());
    return 0;
}
