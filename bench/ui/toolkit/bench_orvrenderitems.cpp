// Item painting: a 1280x720 channel list (12 rows of number, name, start
// time, logo and progress) and an 18-tile poster grid painted through the
// item render with caching off and on, beside the same content drawn by
// direct QPainter calls per row (the floor) and beside blitting the cached
// row images; and a 3-line elided text item over rows of differing texts
// beside a QStaticText kept per row.
#include "toolkit/iimageprovider.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QStandardItemModel>
#include <QtGui/QStaticText>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum Roles {
    NumberRole = Qt::UserRole + 1,
    NameRole,
    StartRole,
    LogoRole,
    ProgressRole
};

const QSize Screen(1280, 720);
const int Rows = 12;
const int RowHeight = Screen.height() / Rows;
const QSize TileSize(200, 300);
const int Tiles = 18;

// Pictures already at hand, as a warm image storage answers.
class MapProvider : public IImageProvider
{
public:
    QHash<QString, QImage> images;
    QImage *requestImage(const OrvImageRequest &request) override
    {
        auto it = images.find(request.url());
        return it == images.end() ? nullptr : &it.value();
    }
};

QFont benchFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    return font;
}

QImage picture(const QSize &size, int seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(seed * 20 % 255, 90, 160));
    return image;
}

struct Fixture
{
    MapProvider provider;
    QStandardItemModel channels;
    QStandardItemModel posters;
    QStandardItemModel texts;

    Fixture()
    {
        MainImageStore::setImageProvider(&provider);
        // The budget the application's configuration gives by default.
        OrvImageStorage::instance()->setRenderedImageCacheSize(8388608);
        const QDateTime start(QDate(2026, 5, 1), QTime(18, 0));
        for (int row = 0; row < Rows; ++row) {
            auto *item = new QStandardItem;
            item->setData(row + 1, NumberRole);
            item->setData(QStringLiteral("Channel number %1 with a long name").arg(row + 1), NameRole);
            item->setData(start.addSecs(row * 900), StartRole);
            const QString logo = QStringLiteral("logo%1.png").arg(row);
            item->setData(logo, LogoRole);
            provider.images.insert(logo, picture(QSize(72, 48), row));
            item->setData((row + 1) / double(Rows + 1), ProgressRole);
            channels.appendRow(item);
        }
        for (int tile = 0; tile < Tiles; ++tile) {
            auto *item = new QStandardItem(QStringLiteral("Movie title %1").arg(tile));
            const QString poster = QStringLiteral("poster%1.png").arg(tile);
            item->setData(poster, LogoRole);
            provider.images.insert(poster, picture(QSize(TileSize.width(), TileSize.height() - 40), tile));
            posters.appendRow(item);
        }
        for (int row = 0; row < Rows; ++row) {
            QString text;
            for (int word = 0; word < 30; ++word)
                text += QStringLiteral("word%1 ").arg(word * (row + 3));
            texts.appendRow(new QStandardItem(text.trimmed()));
        }
    }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

void initChannelRow(OrvItemRender *render)
{
    auto *number = OrvTextRenderItem::createSinglelineItem(NumberRole, Qt::AlignRight | Qt::AlignVCenter, QPalette::WindowText);
    number->setRect(QRect(0, 0, 60, 0));
    render->addItem(QStringLiteral("number"), number);
    auto *logo = new OrvImageRenderItem(LogoRole, QRect(80, 6, 72, 48));
    logo->setAspectRatioMode(Qt::KeepAspectRatio);
    render->addImageItem(QStringLiteral("logo"), logo);
    auto *name = OrvTextRenderItem::createSinglelineItem(NameRole, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
    name->setRect(QRect(170, 0, 700, 0));
    name->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("name"), name);
    auto *time = OrvTextRenderItem::createSinglelineItem(StartRole, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
    time->setRect(QRect(900, 0, 100, 0));
    render->addItem(QStringLiteral("time"), time);
    render->addItem(QStringLiteral("progress"),
                    new OrvProgressBarRenderItem(ProgressRole, QPoint(1020, 26), 240, 8, QPalette::Highlight, QPalette::Base));
}

void initPosterTile(OrvItemRender *render)
{
    auto *poster = new OrvImageRenderItem(LogoRole, QRect(0, 0, TileSize.width(), TileSize.height() - 40));
    poster->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    poster->setCornerRadius(8);
    render->addImageItem(QStringLiteral("poster"), poster);
    auto *title =
        OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, Qt::AlignHCenter | Qt::AlignVCenter, QPalette::WindowText);
    title->setRect(QRect(0, TileSize.height() - 40, TileSize.width(), 40));
    title->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("title"), title);
}

void initTextRow(OrvItemRender *render)
{
    auto *text = new OrvTextRenderItem(Qt::DisplayRole, QRect(0, 0, 600, 0), Qt::TextWordWrap, QPalette::WindowText);
    text->setLineCount(3);
    text->setTextElidingEnabled(true);
    render->addItem(QStringLiteral("text"), text);
}

OrvRenderOption optionFor(const QRect &rect, const QModelIndex &index)
{
    OrvRenderOption option;
    option.rect = rect;
    option.font = benchFont();
    option.index = index;
    option.flags = 1;
    return option;
}

std::unique_ptr<OrvItemRender> makeRender(OrvItemRender::InitFunction init, const QSize &size, bool caching)
{
    auto render = std::make_unique<OrvItemRender>();
    render->setInitFunction(init);
    render->reInit();
    render->setSize(size);
    render->setCachingEnabled(caching);
    render->relayout(optionFor(QRect(QPoint(0, 0), size), QModelIndex()));
    return render;
}

void paintChannels(QPainter *painter, const OrvItemRender &render)
{
    for (int row = 0; row < Rows; ++row) {
        const QModelIndex index = fixture().channels.index(row, 0);
        render.paint(painter, optionFor(QRect(0, row * RowHeight, Screen.width(), RowHeight), index), index);
    }
}

void BM_ChannelList_ItemRender(benchmark::State &state)
{
    const bool caching = state.range(0) != 0;
    OrvImageStorage::instance()->removeImagesByKeySubstring(QString());
    const auto render = makeRender(initChannelRow, QSize(Screen.width(), RowHeight), caching);
    QImage target(Screen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setFont(benchFont());
    paintChannels(&painter, *render); // fills the cache when caching
    for (auto _ : state)
        paintChannels(&painter, *render);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ChannelList_ItemRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the same content by direct painter calls, with the texts kept.
void BM_ChannelList_DirectPainter(benchmark::State &state)
{
    QImage target(Screen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setFont(benchFont());
    const QFontMetrics metrics(benchFont());
    const QLocale locale;
    for (auto _ : state) {
        for (int row = 0; row < Rows; ++row) {
            const QModelIndex index = fixture().channels.index(row, 0);
            const int y = row * RowHeight;
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, y, 60, RowHeight), Qt::AlignRight | Qt::AlignVCenter, index.data(NumberRole).toString());
            const QImage *logo = fixture().provider.requestImage(OrvImageRequest(index.data(LogoRole).toString()));
            painter.drawImage(QRect(80, y + 6, 72, 48), *logo);
            painter.drawText(QRect(170, y, 700, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(index.data(NameRole).toString(), Qt::ElideRight, 700));
            painter.drawText(QRect(900, y, 100, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             locale.toString(index.data(StartRole).toDateTime(), QStringLiteral("hh:mm")));
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::lightGray);
            painter.drawRoundedRect(QRect(1020, y + 26, 240, 8), 0, 0);
            painter.setClipRect(QRect(1020, y + 26, int(240 * index.data(ProgressRole).toDouble()), 8));
            painter.setBrush(Qt::blue);
            painter.drawRoundedRect(QRect(1020, y + 26, 240, 8), 0, 0);
            painter.restore();
        }
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ChannelList_DirectPainter)->Unit(benchmark::kMicrosecond);

// The floor of a cached repaint: blitting the very images the cache holds.
void BM_ChannelList_BlitCachedImages(benchmark::State &state)
{
    OrvImageStorage::instance()->removeImagesByKeySubstring(QString());
    const auto render = makeRender(initChannelRow, QSize(Screen.width(), RowHeight), true);
    QList<QImage *> rows;
    for (int row = 0; row < Rows; ++row) {
        const QModelIndex index = fixture().channels.index(row, 0);
        rows << render->prerender(optionFor(QRect(0, row * RowHeight, Screen.width(), RowHeight), index), index);
        if (!rows.last()) {
            state.SkipWithError("the rendered-image cache refused a row");
            return;
        }
    }
    QImage target(Screen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    for (auto _ : state) {
        for (int row = 0; row < Rows; ++row)
            painter.drawImage(QRect(0, row * RowHeight, Screen.width(), RowHeight), *rows.at(row));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ChannelList_BlitCachedImages)->Unit(benchmark::kMicrosecond);

QRect tileRect(int tile)
{
    return QRect(QPoint((tile % 6) * (TileSize.width() + 10), (tile / 6) * (TileSize.height() / 1.3)), TileSize);
}

void BM_PosterGrid_BlitCachedImages(benchmark::State &state)
{
    OrvImageStorage::instance()->removeImagesByKeySubstring(QString());
    const auto render = makeRender(initPosterTile, TileSize, true);
    QList<QImage *> tiles;
    for (int tile = 0; tile < Tiles; ++tile) {
        const QModelIndex index = fixture().posters.index(tile, 0);
        tiles << render->prerender(optionFor(tileRect(tile), index), index);
        if (!tiles.last()) {
            state.SkipWithError("the rendered-image cache refused a tile");
            return;
        }
    }
    QImage target(Screen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    for (auto _ : state) {
        for (int tile = 0; tile < Tiles; ++tile)
            painter.drawImage(tileRect(tile), *tiles.at(tile));
    }
    state.SetItemsProcessed(state.iterations() * Tiles);
}
BENCHMARK(BM_PosterGrid_BlitCachedImages)->Unit(benchmark::kMicrosecond);

void BM_PosterGrid_ItemRender(benchmark::State &state)
{
    const bool caching = state.range(0) != 0;
    OrvImageStorage::instance()->removeImagesByKeySubstring(QString());
    const auto render = makeRender(initPosterTile, TileSize, caching);
    QImage target(Screen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setFont(benchFont());
    auto paintGrid = [&] {
        for (int tile = 0; tile < Tiles; ++tile) {
            const QModelIndex index = fixture().posters.index(tile, 0);
            const QRect rect(QPoint((tile % 6) * (TileSize.width() + 10), (tile / 6) * (TileSize.height() / 1.3)), TileSize);
            render->paint(&painter, optionFor(rect, index), index);
        }
    };
    paintGrid();
    for (auto _ : state)
        paintGrid();
    state.SetItemsProcessed(state.iterations() * Tiles);
    int cached = 0;
    for (int tile = 0; tile < Tiles; ++tile)
        cached +=
            OrvImageStorage::instance()->getRenderedImage(render->itemCacheKey(fixture().posters.index(tile, 0))) != nullptr;
    state.counters["cachedTiles"] = cached;
}
BENCHMARK(BM_PosterGrid_ItemRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PosterGrid_DirectPainter(benchmark::State &state)
{
    QImage target(Screen, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setFont(benchFont());
    const QFontMetrics metrics(benchFont());
    for (auto _ : state) {
        for (int tile = 0; tile < Tiles; ++tile) {
            const QModelIndex index = fixture().posters.index(tile, 0);
            const QRect rect(QPoint((tile % 6) * (TileSize.width() + 10), (tile / 6) * (TileSize.height() / 1.3)), TileSize);
            const QRect posterRect(rect.topLeft(), QSize(TileSize.width(), TileSize.height() - 40));
            const QImage *poster = fixture().provider.requestImage(OrvImageRequest(index.data(LogoRole).toString()));
            painter.save();
            QPainterPath path;
            path.addRoundedRect(QRectF(posterRect), 8, 8);
            painter.setClipPath(path);
            painter.drawImage(posterRect, *poster);
            painter.restore();
            painter.setPen(Qt::black);
            painter.drawText(QRect(rect.left(), posterRect.bottom() + 1, TileSize.width(), 40), Qt::AlignCenter,
                             metrics.elidedText(index.data().toString(), Qt::ElideRight, TileSize.width()));
        }
    }
    state.SetItemsProcessed(state.iterations() * Tiles);
}
BENCHMARK(BM_PosterGrid_DirectPainter)->Unit(benchmark::kMicrosecond);

void BM_ElidedText3Lines_TextItem(benchmark::State &state)
{
    const auto render = makeRender(initTextRow, QSize(600, 100), false);
    QImage target(QSize(600, 100), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setFont(benchFont());
    int row = 0;
    for (auto _ : state) {
        const QModelIndex index = fixture().texts.index(row, 0);
        render->paint(&painter, optionFor(QRect(0, 0, 600, 100), index), index);
        row = (row + 1) % Rows;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ElidedText3Lines_TextItem)->Unit(benchmark::kMicrosecond);

// The floor: one prepared QStaticText per row, laid out once.
void BM_ElidedText3Lines_StaticTextPerRow(benchmark::State &state)
{
    QList<QStaticText> prepared;
    const QFontMetrics metrics(benchFont());
    for (int row = 0; row < Rows; ++row) {
        QStaticText text(fixture().texts.index(row, 0).data().toString());
        text.setTextWidth(600);
        text.prepare(QTransform(), benchFont());
        prepared << text;
    }
    QImage target(QSize(600, 100), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setFont(benchFont());
    int row = 0;
    for (auto _ : state) {
        painter.setClipRect(QRect(0, 0, 600, 3 * metrics.lineSpacing()));
        painter.drawStaticText(QPoint(0, 0), prepared.at(row));
        row = (row + 1) % Rows;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ElidedText3Lines_StaticTextPerRow)->Unit(benchmark::kMicrosecond);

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
