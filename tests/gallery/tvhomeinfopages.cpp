// Pages of the info blocks beside the VOD and upload lists: the movie block
// in the compact mode (beside a list) and the detailed mode (as in the movie
// card) with a long Cyrillic description, a series with a Latin name and
// neither ratings nor description, and the upload block. Records stand in
// for the VOD and upload models; icons come from the style bundle, the
// covers beside them are the demo operator's posters.

#include "gallery.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvformattedtext.h"
#include "tvscreens/widgets/orvzumovieinfowidget.h"
#include "tvscreens/widgets/orvzuugcinfowidget.h"

#include <QtCore/QTime>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// The dark screen behind the blocks with a column of covers on the left,
// as a movie or upload list shows them: the demo operator's posters, whole
// rows inside the safe area.
class HomeInfoBackdrop : public QWidget
{
public:
    // The first cover's top left corner is at the safe area's.
    HomeInfoBackdrop(QWidget *parent, int coverColumnWidth, const QRect &safeArea)
        : QWidget(parent)
        , m_columnWidth(coverColumnWidth)
        , m_origin(safeArea.topLeft() - QPoint(margin(), margin()))
        , m_safeBottom(safeArea.bottom())
    {
        for (int id = 1; id <= 6; ++id)
            m_posters << QImage::fromData(Gallery::demoPictureBytes(PosterPicture, id));
    }

    // The right edge of the cover column.
    int columnRight() const { return m_origin.x() + m_columnWidth; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(rect(), QColor(0x1b, 0x21, 0x29));
        painter.translate(m_origin);
        const int margin = this->margin();
        const int coverWidth = (m_columnWidth - 3 * margin) / 2;
        const int coverHeight = coverWidth * 3 / 2;
        for (int row = 0; m_origin.y() + (row + 1) * (coverHeight + margin) <= m_safeBottom + 1; ++row) {
            for (int column = 0; column < 2; ++column) {
                const QRect cover(margin + column * (coverWidth + margin), margin + row * (coverHeight + margin),
                                  coverWidth, coverHeight);
                const QImage poster = m_posters.value((row * 2 + column) % qMax(1, int(m_posters.size())));
                if (poster.isNull())
                    painter.fillRect(cover, QColor(0x23, 0x2a, 0x33));
                else
                    painter.drawImage(cover, poster);
                if (row == 0 && column == 0) {
                    painter.setPen(QPen(QColor(0xff, 0xb2, 0x2e), 3));
                    painter.drawRect(cover.adjusted(-2, -2, 1, 1));
                }
            }
        }
    }

private:
    // DemoMedia's kind of the posters.
    static constexpr int PosterPicture = 1;

    int margin() const { return m_columnWidth / 12; }

    int m_columnWidth;
    QPoint m_origin;
    int m_safeBottom;
    QList<QImage> m_posters;
};

// The info block right of the covers, inside the safe area.
void homeInfoPlace(QWidget *info, const HomeInfoBackdrop *backdrop, const Screen &screen)
{
    const QRect safe = safeAreaRect(screen.size);
    const int left = backdrop->columnRight() + screen.px(24);
    info->setGeometry(left, safe.top() + screen.px(12), safe.right() + 1 - left, safe.height() - screen.px(24));
}

QPixmap homeInfoPixmap(const QString &name)
{
    return QPixmap(QStringLiteral(":/style/pix/") + name);
}

// The operator's badge is not in the bundle: a blue one of the IMDb
// badge's size.
QPixmap homeInfoRatingBadge()
{
    const QPixmap imdb = homeInfoPixmap(QStringLiteral("ratingviewer/imdb_rating_back.png"));
    QPixmap badge(imdb.isNull() ? QSize(77, 29) : imdb.size());
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3d, 0x8b, 0xd9));
    painter.drawRoundedRect(QRectF(badge.rect()), badge.height() / 4.0, badge.height() / 4.0);
    painter.setBrush(QColor(0xee, 0xf1, 0xf4));
    painter.drawEllipse(QPointF(badge.height() * 0.6, badge.height() / 2.0), badge.height() * 0.22, badge.height() * 0.22);
    return badge;
}

QVariant homeInfoFormatted(const QString &header, const QString &body)
{
    OrvFormattedText text;
    text.appendColoredText(header, QColor(0xff, 0xb2, 0x2e));
    text.text += body;
    return QVariant::fromValue(text);
}

QString homeInfoLongDescription()
{
    return QStringLiteral(
               "Зимой 1974 года в маленький северный посёлок приезжает молодая учительница музыки. Школа "
               "почти пуста, рояль расстроен, а до ближайшего города — двести километров по льду. Она "
               "собирает хор из рыбаков, их детей и стариков, и к весне посёлок готовится к первому за "
               "двадцать лет концерту. ")
        .repeated(4);
}

QStandardItem *homeInfoMovie()
{
    auto *item = new QStandardItem(QStringLiteral("Северная музыка: история одного хора"));
    item->setData(QStringLiteral("Доступен до 31 декабря 2026"), 99);
    item->setData(QStringLiteral("В прокате до 31 декабря 2026"), 84);
    item->setData(QStringLiteral("12+"), 50);
    item->setData(QStringLiteral("Драма, музыкальный, семейный"), 34);
    item->setData(2021, 35);
    item->setData(QStringLiteral("Россия, Норвегия"), 36);
    item->setData(QTime(1, 52), 71);
    item->setData(homeInfoFormatted(QStringLiteral("Актёры: "),
                                    QStringLiteral("Анна Королёва, Михаил Лебедев, Sophie Durand, Иван Громов, "
                                                   "Ольга Светлова, John Carter")),
                  86);
    item->setData(homeInfoFormatted(QStringLiteral("Режиссёр: "), QStringLiteral("Александр Петров")), 87);
    item->setData(homeInfoLongDescription(), 44);
    item->setData(7.4, 69);
    item->setData(7.9, 70);
    item->setData(4.5, 40);
    return item;
}

QStandardItem *homeInfoSeries()
{
    auto *item = new QStandardItem(QStringLiteral("National Geographic Wild: Secrets of the Deep Ocean, Season 4"));
    item->setData(QStringLiteral("16+"), 50);
    item->setData(QStringLiteral("Документальный, природа"), 34);
    item->setData(QStringLiteral("США"), 36);
    return item;
}

OrvZuMovieInfoWidget *homeInfoMovieWidget(QWidget *parent, QStandardItem *record, OrvZuMovieInfoWidget::Mode mode)
{
    auto *model = new QStandardItemModel(parent);
    model->appendRow(record);
    auto *info = new OrvZuMovieInfoWidget(parent);
    // The icons the widget factory loads.
    info->setTimeIcon(homeInfoPixmap(QStringLiteral("epginfo/Time_icon.png")));
    info->setAgeRatingIcon(homeInfoPixmap(QStringLiteral("epginfo/Lock.png")));
    info->setRatingIcon(homeInfoRatingBadge());
    info->setImdbIcon(homeInfoPixmap(QStringLiteral("ratingviewer/imdb_rating_back.png")));
    info->setKinopIcon(homeInfoPixmap(QStringLiteral("ratingviewer/kinopoisk_rating_back.png")));
    info->setMode(mode);
    if (mode == OrvZuMovieInfoWidget::DetailedMode)
        info->setStatusDataRole(84);
    // Read once the page is shown.
    info->setContentIndex(model->index(0, 0));
    return info;
}

void movieInfoPage(QWidget *page, const Screen &screen, QStandardItem *record, OrvZuMovieInfoWidget::Mode mode)
{
    Gallery::inRussian(page);
    const int column = mode == OrvZuMovieInfoWidget::CompactMode ? screen.px(520) : screen.px(400);
    auto *backdrop = new HomeInfoBackdrop(page, column, safeAreaRect(screen.size));
    backdrop->setGeometry(page->rect());
    homeInfoPlace(homeInfoMovieWidget(backdrop, record, mode), backdrop, screen);
}

void movieInfoCompactPage(QWidget *page, const Screen &screen)
{
    movieInfoPage(page, screen, homeInfoMovie(), OrvZuMovieInfoWidget::CompactMode);
}

void movieInfoDetailedPage(QWidget *page, const Screen &screen)
{
    movieInfoPage(page, screen, homeInfoMovie(), OrvZuMovieInfoWidget::DetailedMode);
}

void movieInfoSeriesPage(QWidget *page, const Screen &screen)
{
    movieInfoPage(page, screen, homeInfoSeries(), OrvZuMovieInfoWidget::CompactMode);
}

void uploadInfoPage(QWidget *page, const Screen &screen)
{
    Gallery::inRussian(page);
    const int column = screen.px(520);
    auto *backdrop = new HomeInfoBackdrop(page, column, safeAreaRect(screen.size));
    backdrop->setGeometry(page->rect());
    auto *model = new QStandardItemModel(backdrop);
    auto *item = new QStandardItem(QStringLiteral("Дача, июль 2025.mp4"));
    item->setData(qint64(50) << 30, 16);
    item->setData(qint64(13207024435), 17);
    item->setData(Gallery::sampleArticle(), 4);
    model->appendRow(item);
    auto *info = new OrvZuUGCInfoWidget(backdrop);
    homeInfoPlace(info, backdrop, screen);
    info->setContentIndex(model->index(0, 0));
}

Gallery::GroupPages tvHomeInfoPages()
{
    return {
        {QStringLiteral("tv-home-movie-info-compact"), movieInfoCompactPage},
        {QStringLiteral("tv-home-movie-info-detailed"), movieInfoDetailedPage},
        {QStringLiteral("tv-home-movie-info-series"), movieInfoSeriesPage},
        {QStringLiteral("tv-home-upload-info"), uploadInfoPage},
    };
}

const bool tvHomeInfoPagesRegistered = Gallery::registerPageGroup("tv-home", tvHomeInfoPages);

} // namespace
