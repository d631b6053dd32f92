// Drawing a 40 by 25 teletext page: the renderer's runs next to a painter
// that fills and writes every cell on its own, on the same pages, and a
// repeated draw of an unchanged page.
#include "sdk/orvdralosdkteletextrenderer.h"

#include <dralosdk/playertypes.h>

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <benchmark/benchmark.h>

namespace {

using DraloSdk::TeletextChar;
using DraloSdk::TeletextPage;

enum PageKind {
    Uniform,
    ColourPerCell,
    DoubleHeight
};

QSharedPointer<TeletextPage> makePage(PageKind kind)
{
    static const QString text = QStringLiteral("P100 NEWS 12:00 Weather, sport, travel and the latest headlines ");
    auto page = QSharedPointer<TeletextPage>::create(25, 40);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 40; ++column) {
            const QChar c = text.at((row * 40 + column) % text.size());
            int fg = Qt::white;
            int bg = Qt::blue;
            int attributes = 0;
            if (kind == ColourPerCell) {
                fg = Qt::red + (row + column) % 6;
                bg = Qt::black + (row + column + 1) % 2 * 7;
            } else if (kind == DoubleHeight && row % 2 == 0) {
                attributes = TeletextChar::DoubleHeight;
            }
            page->set(row, column, TeletextChar(fg, bg, attributes, false, false, c));
        }
    }
    return page;
}

QFont benchFont()
{
    QFont font(QStringLiteral("teletext2"), 14);
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void BM_DrawPage(benchmark::State &state)
{
    OrvDraloSdkTeletextRenderer renderer;
    const auto page = makePage(PageKind(state.range(0)));
    for (auto _ : state) {
        renderer.setDirty();
        QRect rect;
        renderer.drawPage(page, {}, &rect);
        benchmark::DoNotOptimize(rect);
    }
}
BENCHMARK(BM_DrawPage)->Arg(Uniform)->Arg(ColourPerCell)->Arg(DoubleHeight)->Unit(benchmark::kMicrosecond);

// The floor: one fill and one text drawing per cell.
void BM_NaivePerCellPainter(benchmark::State &state)
{
    const QFont font = benchFont();
    const QFontMetrics metrics(font);
    const int cw = qMax(1, metrics.maxWidth());
    const int ch = qMax(1, metrics.height() - 1);
    const int baseline = metrics.ascent() - 1;
    QImage image(40 * cw, 25 * ch, QImage::Format_ARGB32_Premultiplied);
    const auto page = makePage(PageKind(state.range(0)));
    for (auto _ : state) {
        image.fill(0);
        QPainter painter(&image);
        painter.setFont(font);
        for (int row = 0; row < 25; ++row) {
            for (int column = 0; column < 40; ++column) {
                const TeletextChar &cell = page->at(row, column);
                const QRect rect(column * cw, row * ch, cw, ch);
                painter.fillRect(rect, QColor(Qt::GlobalColor(cell.background)));
                painter.setPen(QColor(Qt::GlobalColor(cell.foreground)));
                painter.drawText(rect.left(), rect.top() + baseline, QString(cell.unicode()));
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_NaivePerCellPainter)->Arg(Uniform)->Arg(ColourPerCell)->Arg(DoubleHeight)->Unit(benchmark::kMicrosecond);

void BM_UnchangedPage(benchmark::State &state)
{
    OrvDraloSdkTeletextRenderer renderer;
    const auto page = makePage(ColourPerCell);
    renderer.drawPage(page, {}, nullptr);
    for (auto _ : state) {
        QRect rect;
        renderer.drawPage(page, {}, &rect);
        benchmark::DoNotOptimize(rect);
    }
}
BENCHMARK(BM_UnchangedPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
