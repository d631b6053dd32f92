// The movie info block beside a movie list and in the movie card: through
// 1000 movies with 2-4 KB Cyrillic descriptions, one step gives the visible
// widget the next movie (read, laid out), asks its size hint and renders it
// once into an image, in the compact (0) and the detailed (1) mode. No style
// file is loaded; fonts, spacings and icon sizes are the HD style's, set by
// hand. The floor, in the same run, lays the same texts out at the same
// width with plain QTextLayout (the description whole, as the size hint
// needs it) and draws them, the icons and the rates into the same image.
#include "toolkit/orvformattedtext.h"
#include "tvscreens/widgets/orvzumovieinfowidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTime>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int BenchInfoMovies = 1000;
const QSize BenchInfoSize(540, 600);
const int BenchInfoSpacing = 12;

QFont benchInfoFont(int points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// 2 to 4 KB of Cyrillic text, different for every movie.
QString benchInfoDescription(int row)
{
    const QString sentence = QStringLiteral("Фильм %1 рассказывает о семье, которая переезжает на север и "
                                            "открывает маленькую гостиницу у самого моря. ")
                                 .arg(row);
    const int bytes = 2048 + (row * 211) % 2048;
    QString text;
    while (text.toUtf8().size() < bytes)
        text += sentence;
    return text;
}

struct BenchInfoMovie
{
    QString name;
    QString status;
    QString genres;
    QString yearCountry;
    QString duration;
    QString age;
    OrvFormattedText actors;
    OrvFormattedText director;
    QString description;
};

BenchInfoMovie benchInfoMovie(int row)
{
    BenchInfoMovie movie;
    movie.name = QStringLiteral("Северная гостиница, часть %1").arg(row);
    movie.status = QStringLiteral("Доступен до 31 декабря");
    movie.genres = QStringLiteral("Драма, мелодрама, семейный");
    movie.yearCountry = QStringLiteral("%1, Россия").arg(1990 + row % 35);
    movie.duration = QTime(1, row % 60).toString(QStringLiteral("hh:mm"));
    movie.age = QStringLiteral("12+");
    movie.actors.appendColoredText(QStringLiteral("Актёры: "), QColor(255, 178, 46));
    movie.actors.text += QStringLiteral("Анна Морозова, Пётр Кузнецов, Ирина Волкова");
    movie.director.appendColoredText(QStringLiteral("Режиссёр: "), QColor(255, 178, 46));
    movie.director.text += QStringLiteral("Олег Светлов");
    movie.description = benchInfoDescription(row);
    return movie;
}

QPixmap benchInfoPixmap(const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

class BenchInfoRig
{
public:
    explicit BenchInfoRig(OrvZuMovieInfoWidget::Mode mode)
    {
        for (int row = 0; row < BenchInfoMovies; ++row) {
            const BenchInfoMovie movie = benchInfoMovie(row);
            auto *item = new QStandardItem(movie.name);
            item->setData(movie.status, 99);
            item->setData(movie.age, 50);
            item->setData(movie.genres, 34);
            item->setData(1990 + row % 35, 35);
            item->setData(QStringLiteral("Россия"), 36);
            item->setData(QTime(1, row % 60), 71);
            item->setData(QVariant::fromValue(movie.actors), 86);
            item->setData(QVariant::fromValue(movie.director), 87);
            item->setData(movie.description, 44);
            item->setData(6.5 + (row % 30) / 10.0, 69);
            item->setData(7.1, 70);
            item->setData(4.0, 40);
            model.appendRow(item);
        }
        screen.setAttribute(Qt::WA_DontShowOnScreen);
        screen.resize(1280, 720);
        info = new OrvZuMovieInfoWidget(&screen);
        info->setFont(benchInfoFont(20));
        info->setNameLabelFont(benchInfoFont(22, true));
        info->setLabelSpacing(BenchInfoSpacing);
        info->setTimeSpacing(8);
        info->setGenreDurationSpacing(16);
        info->setTimeIcon(benchInfoPixmap(QSize(24, 24), Qt::lightGray));
        info->setAgeRatingIcon(benchInfoPixmap(QSize(24, 24), Qt::lightGray));
        info->setRatingIcon(benchInfoPixmap(QSize(77, 29), QColor(255, 178, 46)));
        info->setImdbIcon(benchInfoPixmap(QSize(77, 29), QColor(235, 190, 30)));
        info->setKinopIcon(benchInfoPixmap(QSize(77, 29), QColor(240, 110, 20)));
        info->setMode(mode);
        info->setGeometry(QRect(QPoint(700, 60), BenchInfoSize));
        screen.show();
        QCoreApplication::processEvents();
    }

    QStandardItemModel model;
    QWidget screen;
    OrvZuMovieInfoWidget *info = nullptr;
};

void BM_MovieInfo_SetContentIndex(benchmark::State &state)
{
    BenchInfoRig rig(OrvZuMovieInfoWidget::Mode(state.range(0)));
    QImage target(BenchInfoSize, QImage::Format_ARGB32_Premultiplied);
    int row = 0;
    int height = 0;
    for (auto _ : state) {
        rig.info->setContentIndex(rig.model.index(row, 0));
        height = rig.info->sizeHint().height();
        rig.info->render(&target);
        row = (row + 1) % BenchInfoMovies;
    }
    state.counters["movies"] = double(BenchInfoMovies);
    state.counters["hintHeight"] = double(height);
    state.counters["stops"] = double(rig.info->scrollPositions().size());
}
BENCHMARK(BM_MovieInfo_SetContentIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Lines of the width, one under the other; returns the height.
int benchInfoLayout(QTextLayout *layout, int width)
{
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return int(y);
}

void BM_MovieInfo_Floor(benchmark::State &state)
{
    const bool detailed = state.range(0) == 1;
    QList<BenchInfoMovie> movies;
    for (int row = 0; row < BenchInfoMovies; ++row)
        movies << benchInfoMovie(row);
    QImage target(BenchInfoSize, QImage::Format_ARGB32_Premultiplied);
    const QFont font = benchInfoFont(20);
    const QFont nameFont = benchInfoFont(22, true);
    const QPixmap clock = benchInfoPixmap(QSize(24, 24), Qt::lightGray);
    const QPixmap badge = benchInfoPixmap(QSize(77, 29), QColor(255, 178, 46));
    const int width = BenchInfoSize.width();
    int row = 0;
    int height = 0;
    for (auto _ : state) {
        const BenchInfoMovie &movie = movies.at(row);
        QPainter painter(&target);
        painter.fillRect(target.rect(), QColor(27, 33, 41));
        painter.setPen(QColor(238, 241, 244));
        int y = 0;
        auto block = [&](const QString &text, const QFont &blockFont, const QList<QTextLayout::FormatRange> &formats) {
            QTextLayout layout(text, blockFont);
            layout.setFormats(formats);
            const int blockHeight = benchInfoLayout(&layout, width);
            layout.draw(&painter, QPointF(0, y));
            y += blockHeight + BenchInfoSpacing;
        };
        if (!detailed)
            block(movie.name.toUpper(), nameFont, {});
        block(movie.status, font, {});
        painter.drawPixmap(0, y, badge);
        painter.drawText(QRect(40, y, 37, 29), Qt::AlignCenter, QStringLiteral("4.00"));
        y += 29 + BenchInfoSpacing;
        painter.drawPixmap(0, y, badge);
        painter.drawPixmap(120, y, badge);
        painter.drawText(QRect(40, y, 37, 29), Qt::AlignCenter, QStringLiteral("7.10"));
        painter.drawText(QRect(160, y, 37, 29), Qt::AlignCenter, QStringLiteral("7.10"));
        y += 29 + 2 * BenchInfoSpacing;
        block(movie.genres, font, {});
        block(movie.yearCountry, font, {});
        painter.drawPixmap(0, y, clock);
        painter.drawPixmap(120, y, clock);
        painter.drawText(QRect(30, y, 80, 24), Qt::AlignLeft | Qt::AlignVCenter, movie.duration);
        painter.drawText(QRect(150, y, 80, 24), Qt::AlignLeft | Qt::AlignVCenter, movie.age);
        y += 24 + BenchInfoSpacing;
        if (detailed) {
            block(movie.actors.text, font, movie.actors.formats);
            block(movie.director.text, font, movie.director.formats);
        }
        // The description whole, for the height; drawn where it shows.
        QTextLayout description(movie.description, font);
        height = y + benchInfoLayout(&description, width);
        description.draw(&painter, QPointF(0, y), {}, QRectF(0, y, width, BenchInfoSize.height() - y));
        row = (row + 1) % BenchInfoMovies;
    }
    state.counters["movies"] = double(BenchInfoMovies);
    state.counters["hintHeight"] = double(height);
}
BENCHMARK(BM_MovieInfo_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
