// The pictures of the video, account, message, episode and side-service
// list-item layouts: badges, marks and small signs. Each is drawn at its own
// width and height in icon sizes; the generator runs without fonts, so
// words are stood in for by short bars.
#include "orvicongen.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cmath>
#include <functional>

namespace {

const QColor LayoutPicturesLight(240, 240, 244);

struct LayoutPicture
{
    const char *name;
    std::function<void(QPainter &, const QSizeF &)> draw;
    qreal width;
    qreal height;
};

void layoutPicturesBadge(QPainter &p, const QSizeF &s, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const qreal radius = s.height() * 0.3;
    p.drawRoundedRect(QRectF(QPointF(0, 0), s), radius, radius);
}

void layoutPicturesBars(QPainter &p, const QRectF &area, int bars, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const qreal width = area.width() / bars;
    for (int i = 0; i < bars; ++i)
        p.drawRect(QRectF(area.left() + i * width, area.top(), width * 0.7, area.height()));
}

void layoutPicturesStar(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 ? 0.45 : 1.0) * radius;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(star);
}

void layoutPicturesClock(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour)
{
    p.setPen(QPen(colour, radius / 5.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.drawLine(centre, centre + QPointF(0, -radius * 0.6));
    p.drawLine(centre, centre + QPointF(radius * 0.45, 0));
}

void layoutPicturesPadlock(QPainter &p, const QSizeF &s, const QColor &colour)
{
    const qreal w = s.width();
    const qreal h = s.height();
    p.setPen(QPen(colour, w / 9.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(w * 0.28, h * 0.08, w * 0.44, h * 0.5), 0, 180 * 16);
    p.drawLine(QPointF(w * 0.28, h * 0.33), QPointF(w * 0.28, h * 0.45));
    p.drawLine(QPointF(w * 0.72, h * 0.33), QPointF(w * 0.72, h * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(w * 0.15, h * 0.44, w * 0.7, h * 0.5), w * 0.08, w * 0.08);
}

void layoutPicturesCheckBox(QPainter &p, const QSizeF &s, bool checked)
{
    const qreal side = qMin(s.width(), s.height());
    p.setPen(QPen(LayoutPicturesLight, side / 12.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(side * 0.15, side * 0.15, side * 0.7, side * 0.7), side * 0.1, side * 0.1);
    if (checked) {
        p.setPen(QPen(QColor(80, 200, 120), side / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(
            QPolygonF({QPointF(side * 0.3, side * 0.5), QPointF(side * 0.45, side * 0.66), QPointF(side * 0.72, side * 0.34)}));
    }
}

void layoutPicturesRadioButton(QPainter &p, const QSizeF &s, bool checked)
{
    const qreal side = qMin(s.width(), s.height());
    p.setPen(QPen(LayoutPicturesLight, side / 12.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(side * 0.15, side * 0.15, side * 0.7, side * 0.7));
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 200, 120));
        p.drawEllipse(QRectF(side * 0.32, side * 0.32, side * 0.36, side * 0.36));
    }
}

const LayoutPicture layoutPictures[] = {
    // Cover badges: the order number, the count of episodes inside, the
    // category counter; text is drawn over them.
    {"movies/serial_number_back", [](QPainter &p, const QSizeF &s) { layoutPicturesBadge(p, s, QColor(190, 40, 50, 230)); }, 0.9,
     0.65},
    {"movies/episode_count_icon", [](QPainter &p, const QSizeF &s) { layoutPicturesBadge(p, s, QColor(40, 90, 190, 230)); }, 1.0,
     0.65},
    {"categorypanel/count-icon", [](QPainter &p, const QSizeF &s) { layoutPicturesBadge(p, s, QColor(80, 80, 96)); }, 1.5, 0.65},
    // The current category's counter: darker than either bar behind it.
    {"categorypanel/count-icon-selected", [](QPainter &p, const QSizeF &s) { layoutPicturesBadge(p, s, QColor(24, 28, 36)); },
     1.5, 0.65},
    // The main menu's counter: in the tile's corner, clear of the entry's
    // logo, tall enough for a digit read from across the room and wide
    // enough for three; dark enough for white text on it.
    {"mainmenu/counter", [](QPainter &p, const QSizeF &s) { layoutPicturesBadge(p, s, QColor(185, 30, 40)); }, 1.5, 0.75},
    // The back of a serial: folder tabs behind the cover's top edge.
    {"movies/new_series_folders",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(120, 120, 136));
         p.drawRoundedRect(QRectF(s.width() * 0.06, 0, s.width() * 0.88, s.height()), 3, 3);
         p.setBrush(QColor(160, 160, 176));
         p.drawRoundedRect(QRectF(s.width() * 0.03, s.height() * 0.45, s.width() * 0.94, s.height() * 0.55), 3, 3);
     },
     3.17, 0.3},
    // Marks of new things: the text on them is translated in the real
    // bundle, a star stands for it here.
    {"movies/news",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesBadge(p, s, QColor(230, 170, 30));
         layoutPicturesStar(p, QPointF(s.width() / 2, s.height() / 2), s.height() * 0.35, LayoutPicturesLight);
     },
     1.4, 0.6},
    {"movies/new_film",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesBadge(p, s, QColor(50, 160, 80));
         layoutPicturesStar(p, QPointF(s.width() / 2, s.height() / 2), s.height() * 0.35, LayoutPicturesLight);
     },
     1.4, 0.6},
    {"movies/new_series_2",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesBadge(p, s, QColor(220, 110, 30));
         layoutPicturesBars(p, QRectF(s.width() * 0.2, s.height() * 0.4, s.width() * 0.6, s.height() * 0.2), 3,
                            LayoutPicturesLight);
     },
     1.4, 0.6},
    {"movies/soon",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesClock(p, QPointF(s.width() / 2, s.height() * 0.4), s.height() * 0.28, LayoutPicturesLight);
         layoutPicturesBars(p, QRectF(s.width() * 0.2, s.height() * 0.8, s.width() * 0.6, s.height() * 0.12), 4,
                            LayoutPicturesLight);
     },
     2.0, 1.4},
    {"files/MovieExpiredSoon",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesClock(p, QPointF(s.width() / 2, s.height() / 2), s.height() * 0.36, QColor(230, 80, 60));
     },
     0.7, 0.7},
    // The filter list's check boxes.
    {"standardbuttons/checkBox/Checkbox_on", [](QPainter &p, const QSizeF &s) { layoutPicturesCheckBox(p, s, true); }, 0.7, 0.7},
    {"standardbuttons/checkBox/Checkbox_off", [](QPainter &p, const QSizeF &s) { layoutPicturesCheckBox(p, s, false); }, 0.7,
     0.7},
    // The questionnaire's one-answer marks.
    {"standardbuttons/radioButtons/Radiobutton_on", [](QPainter &p, const QSizeF &s) { layoutPicturesRadioButton(p, s, true); },
     0.7, 0.7},
    {"standardbuttons/radioButtons/Radiobutton_off", [](QPainter &p, const QSizeF &s) { layoutPicturesRadioButton(p, s, false); },
     0.7, 0.7},
    // The services screen: the active mark, the bank card, the bill logo.
    {"services/active_service",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(50, 160, 80));
         p.drawEllipse(QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2));
         p.setPen(QPen(LayoutPicturesLight, s.width() / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawPolyline(QPolygonF({QPointF(s.width() * 0.28, s.height() * 0.52), QPointF(s.width() * 0.44, s.height() * 0.68),
                                   QPointF(s.width() * 0.72, s.height() * 0.34)}));
     },
     0.7, 0.7},
    {"services/card_bank",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(40, 110, 170));
         p.drawRoundedRect(QRectF(QPointF(0, 0), s), s.height() * 0.12, s.height() * 0.12);
         p.setBrush(QColor(20, 20, 30));
         p.drawRect(QRectF(0, s.height() * 0.2, s.width(), s.height() * 0.16));
         p.setBrush(QColor(230, 190, 80));
         p.drawRoundedRect(QRectF(s.width() * 0.1, s.height() * 0.5, s.width() * 0.18, s.height() * 0.22), 2, 2);
     },
     1.6, 1.0},
    // The purchase history's rows: a bought item and a gift.
    {"services/purchase",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(QPen(LayoutPicturesLight, s.width() / 14.0, Qt::SolidLine, Qt::RoundCap));
         p.setBrush(Qt::NoBrush);
         p.drawArc(QRectF(s.width() * 0.32, s.height() * 0.08, s.width() * 0.36, s.height() * 0.4), 0, 180 * 16);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(40, 110, 170));
         p.drawRoundedRect(QRectF(s.width() * 0.15, s.height() * 0.3, s.width() * 0.7, s.height() * 0.62), 3, 3);
     },
     1.0, 1.0},
    {"services/gift",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(200, 40, 60));
         p.drawRect(QRectF(s.width() * 0.12, s.height() * 0.4, s.width() * 0.76, s.height() * 0.52));
         p.drawRect(QRectF(s.width() * 0.08, s.height() * 0.28, s.width() * 0.84, s.height() * 0.14));
         p.setBrush(QColor(230, 190, 80));
         p.drawRect(QRectF(s.width() * 0.44, s.height() * 0.28, s.width() * 0.12, s.height() * 0.64));
         p.setPen(QPen(QColor(230, 190, 80), s.width() / 14.0, Qt::SolidLine, Qt::RoundCap));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QRectF(s.width() * 0.28, s.height() * 0.08, s.width() * 0.22, s.height() * 0.2));
         p.drawEllipse(QRectF(s.width() * 0.5, s.height() * 0.08, s.width() * 0.22, s.height() * 0.2));
     },
     1.0, 1.0},
    {"bills/logo_zu",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesBadge(p, s, QColor(200, 40, 60));
         p.setPen(QPen(LayoutPicturesLight, s.height() / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawPolyline(QPolygonF({QPointF(s.width() * 0.3, s.height() * 0.3), QPointF(s.width() * 0.7, s.height() * 0.3),
                                   QPointF(s.width() * 0.3, s.height() * 0.7), QPointF(s.width() * 0.7, s.height() * 0.7)}));
     },
     1.0, 1.0},
    // The notification feed's read mark.
    {"message/message_checked",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(QPen(LayoutPicturesLight, s.width() / 16.0));
         p.setBrush(QColor(90, 90, 110));
         const QRectF envelope(s.width() * 0.1, s.height() * 0.25, s.width() * 0.8, s.height() * 0.55);
         p.drawRect(envelope);
         p.drawPolyline(QPolygonF({envelope.topLeft(), envelope.center(), envelope.topRight()}));
         p.setPen(QPen(QColor(80, 200, 120), s.width() / 9.0, Qt::SolidLine, Qt::RoundCap));
         p.drawPolyline(QPolygonF({QPointF(s.width() * 0.55, s.height() * 0.8), QPointF(s.width() * 0.68, s.height() * 0.92),
                                   QPointF(s.width() * 0.95, s.height() * 0.62)}));
     },
     0.8, 0.8},
    // The rating badges; the rating is written over their right part.
    {"ratingviewer/imdb_rating_back",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesBadge(p, s, QColor(235, 190, 30));
         layoutPicturesBars(p, QRectF(s.width() * 0.08, s.height() * 0.35, s.width() * 0.3, s.height() * 0.3), 2,
                            QColor(20, 20, 20));
     },
     2.0, 0.6},
    {"ratingviewer/kinopoisk_rating_back",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesBadge(p, s, QColor(240, 110, 20));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(20, 20, 20));
         p.drawEllipse(QPointF(s.width() * 0.2, s.height() / 2), s.height() * 0.2, s.height() * 0.2);
     },
     2.0, 0.6},
    {"ratingviewer/telvora_rating_back",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesBadge(p, s, QColor(40, 150, 220));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(245, 245, 245));
         p.drawRoundedRect(QRectF(s.width() * 0.08, s.height() * 0.3, s.width() * 0.24, s.height() * 0.4), 2, 2);
     },
     2.0, 0.6},
    // The episode panel's duration and age signs.
    {"epginfo/Time_icon",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesClock(p, QPointF(s.width() / 2, s.height() / 2), s.height() * 0.36, LayoutPicturesLight);
     },
     0.5, 0.5},
    {"epginfo/Lock", [](QPainter &p, const QSizeF &s) { layoutPicturesPadlock(p, s, LayoutPicturesLight); }, 0.5, 0.5},
    // The rating editor's marks: a ring, and a disc in the focus colour.
    {"ratingviewer/Rating_Icon_Off",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(QPen(LayoutPicturesLight, s.width() / 14.0));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QRectF(s.width() * 0.15, s.height() * 0.15, s.width() * 0.7, s.height() * 0.7));
     },
     0.6, 0.6},
    {"ratingviewer/Rating_Icon_On",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(255, 178, 46));
         p.drawEllipse(QRectF(s.width() * 0.1, s.height() * 0.1, s.width() * 0.8, s.height() * 0.8));
     },
     0.6, 0.6},
    // The forecast's pressure and humidity signs.
    {"weather/weather_pressure",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(QPen(LayoutPicturesLight, s.width() / 10.0, Qt::SolidLine, Qt::RoundCap));
         p.setBrush(Qt::NoBrush);
         const QRectF dial(s.width() * 0.1, s.height() * 0.2, s.width() * 0.8, s.height() * 0.8);
         p.drawArc(dial, 0, 180 * 16);
         p.drawLine(dial.center(), dial.center() + QPointF(s.width() * 0.25, -s.height() * 0.25));
     },
     0.5, 0.5},
    {"weather/weather_humidity",
     [](QPainter &p, const QSizeF &s) {
         QPainterPath drop;
         drop.moveTo(s.width() * 0.5, s.height() * 0.08);
         drop.cubicTo(s.width() * 0.95, s.height() * 0.6, s.width() * 0.8, s.height() * 0.92, s.width() * 0.5, s.height() * 0.92);
         drop.cubicTo(s.width() * 0.2, s.height() * 0.92, s.width() * 0.05, s.height() * 0.6, s.width() * 0.5, s.height() * 0.08);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(90, 160, 230));
         p.drawPath(drop);
     },
     0.5, 0.5},
    // The purchase options' signs: buy, buy a season, watch in a package,
    // by subscription, by franchise.
    {"standardbuttons/Buy_off",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(QPen(LayoutPicturesLight, s.width() / 12.0, Qt::SolidLine, Qt::RoundCap));
         p.setBrush(Qt::NoBrush);
         p.drawArc(QRectF(s.width() * 0.32, s.height() * 0.1, s.width() * 0.36, s.height() * 0.4), 0, 180 * 16);
         p.setPen(Qt::NoPen);
         p.setBrush(LayoutPicturesLight);
         p.drawRoundedRect(QRectF(s.width() * 0.18, s.height() * 0.32, s.width() * 0.64, s.height() * 0.58), 3, 3);
     },
     0.6, 0.6},
    {"standardbuttons/buy_season_off",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(Qt::NoPen);
         p.setBrush(LayoutPicturesLight);
         for (int i = 0; i < 3; ++i)
             p.drawRoundedRect(
                 QRectF(s.width() * (0.1 + i * 0.12), s.height() * (0.5 - i * 0.15), s.width() * 0.5, s.height() * 0.4), 2, 2);
     },
     0.6, 0.6},
    {"standardbuttons/Watch_off",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(QPen(LayoutPicturesLight, s.width() / 12.0));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QRectF(QPointF(0, 0), s).adjusted(2, 2, -2, -2));
         p.setPen(Qt::NoPen);
         p.setBrush(LayoutPicturesLight);
         p.drawPolygon(QPolygonF({QPointF(s.width() * 0.4, s.height() * 0.3), QPointF(s.width() * 0.72, s.height() * 0.5),
                                  QPointF(s.width() * 0.4, s.height() * 0.7)}));
     },
     0.6, 0.6},
    {"standardbuttons/subscribe_off",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesStar(p, QPointF(s.width() / 2, s.height() / 2), s.width() * 0.45, LayoutPicturesLight);
     },
     0.6, 0.6},
    {"standardbuttons/franchise_off",
     [](QPainter &p, const QSizeF &s) {
         layoutPicturesBars(p, QRectF(s.width() * 0.15, s.height() * 0.2, s.width() * 0.8, s.height() * 0.6), 3,
                            LayoutPicturesLight);
     },
     0.6, 0.6},
    // The services screen's card payment row and the video menu's entry
    // before its picture arrives.
    {"services/card_zu",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(200, 40, 60));
         p.drawRoundedRect(QRectF(QPointF(0, 0), s), s.height() * 0.12, s.height() * 0.12);
         p.setBrush(QColor(20, 20, 30));
         p.drawRect(QRectF(0, s.height() * 0.2, s.width(), s.height() * 0.16));
         p.setBrush(LayoutPicturesLight);
         p.drawRoundedRect(QRectF(s.width() * 0.1, s.height() * 0.5, s.width() * 0.18, s.height() * 0.22), 2, 2);
     },
     1.6, 1.0},
    {"placeHolders/menu_item_placeholder",
     [](QPainter &p, const QSizeF &s) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(70, 70, 80));
         p.drawRect(QRectF(QPointF(0, 0), s));
         p.setBrush(QColor(110, 110, 122));
         p.drawEllipse(QRectF(s.width() * 0.38, s.height() * 0.3, s.width() * 0.24, s.width() * 0.24));
     },
     1.6, 1.0},
};

// Draws the picture at its size in icon sizes and writes it under dir.
bool layoutPicturesWrite(const QString &dir, int size, const LayoutPicture &picture)
{
    const QSize pixels(qMax(1, qRound(size * picture.width)), qMax(1, qRound(size * picture.height)));
    return writeGeneratedPicture(dir, picture.name, pixels, picture.draw);
}

// The forecast's sky pictures: a sun, a cloud and what falls from it.
void weatherPicturesSun(QPainter &p, const QPointF &centre, qreal radius)
{
    const QColor sun(255, 196, 54);
    p.setPen(QPen(sun, radius * 0.22, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * M_PI / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        p.drawLine(centre + direction * radius * 1.35, centre + direction * radius * 1.8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(centre, radius, radius);
}

void weatherPicturesCloud(QPainter &p, const QRectF &box, const QColor &colour)
{
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    const qreal h = box.height();
    cloud.addRoundedRect(QRectF(box.left(), box.top() + h * 0.45, box.width(), h * 0.55), h * 0.27, h * 0.27);
    cloud.addEllipse(QRectF(box.left() + box.width() * 0.14, box.top() + h * 0.22, h * 0.62, h * 0.62));
    cloud.addEllipse(QRectF(box.left() + box.width() * 0.36, box.top(), h * 0.85, h * 0.85));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(cloud.simplified());
}

const QColor WeatherPicturesCloud(214, 222, 232);
const QColor WeatherPicturesDarkCloud(150, 162, 178);

const LayoutPicture weatherPictures[] = {
    {"weather/big-icon/clear",
     [](QPainter &p, const QSizeF &s) { weatherPicturesSun(p, QPointF(s.width() / 2, s.height() / 2), s.width() * 0.22); }, 2.0,
     2.0},
    {"weather/big-icon/partly_cloudy",
     [](QPainter &p, const QSizeF &s) {
         weatherPicturesSun(p, QPointF(s.width() * 0.38, s.height() * 0.36), s.width() * 0.16);
         weatherPicturesCloud(p, QRectF(s.width() * 0.22, s.height() * 0.42, s.width() * 0.7, s.height() * 0.42),
                              WeatherPicturesCloud);
     },
     2.0, 2.0},
    {"weather/big-icon/cloudy",
     [](QPainter &p, const QSizeF &s) {
         weatherPicturesCloud(p, QRectF(s.width() * 0.3, s.height() * 0.16, s.width() * 0.6, s.height() * 0.36),
                              WeatherPicturesDarkCloud);
         weatherPicturesCloud(p, QRectF(s.width() * 0.08, s.height() * 0.34, s.width() * 0.78, s.height() * 0.46),
                              WeatherPicturesCloud);
     },
     2.0, 2.0},
    {"weather/big-icon/rain",
     [](QPainter &p, const QSizeF &s) {
         weatherPicturesCloud(p, QRectF(s.width() * 0.1, s.height() * 0.14, s.width() * 0.8, s.height() * 0.46),
                              WeatherPicturesDarkCloud);
         p.setPen(QPen(QColor(90, 160, 230), s.width() * 0.05, Qt::SolidLine, Qt::RoundCap));
         for (int i = 0; i < 3; ++i) {
             const QPointF top(s.width() * (0.32 + i * 0.18), s.height() * 0.68);
             p.drawLine(top, top + QPointF(-s.width() * 0.06, s.height() * 0.18));
         }
     },
     2.0, 2.0},
    {"weather/big-icon/snow",
     [](QPainter &p, const QSizeF &s) {
         weatherPicturesCloud(p, QRectF(s.width() * 0.1, s.height() * 0.14, s.width() * 0.8, s.height() * 0.46),
                              WeatherPicturesCloud);
         p.setPen(QPen(QColor(240, 246, 255), s.width() * 0.035, Qt::SolidLine, Qt::RoundCap));
         for (int i = 0; i < 3; ++i) {
             const QPointF centre(s.width() * (0.3 + i * 0.2), s.height() * (i % 2 ? 0.84 : 0.74));
             const qreal arm = s.width() * 0.06;
             for (int k = 0; k < 3; ++k) {
                 const qreal angle = k * M_PI / 3;
                 const QPointF d(std::cos(angle) * arm, std::sin(angle) * arm);
                 p.drawLine(centre - d, centre + d);
             }
         }
     },
     2.0, 2.0},
};

// The wind's signs: an arrow the way the wind blows (a north wind blows
// south), a ring for calm.
void weatherPicturesArrow(QPainter &p, const QSizeF &s, qreal degrees)
{
    p.translate(s.width() / 2, s.height() / 2);
    p.rotate(degrees);
    const qreal r = qMin(s.width(), s.height()) * 0.42;
    QPolygonF head;
    head << QPointF(0, r) << QPointF(-r * 0.55, r * 0.2) << QPointF(r * 0.55, r * 0.2);
    p.setPen(QPen(LayoutPicturesLight, r * 0.24, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -r), QPointF(0, r * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(LayoutPicturesLight);
    p.drawPolygon(head);
}

} // namespace

// Writes the forecast's pictures under dir; false when one cannot be written.
bool drawWeatherPictures(const QString &dir, int size)
{
    QList<LayoutPicture> pictures(std::begin(weatherPictures), std::end(weatherPictures));
    // Clockwise from a north wind, whose arrow points down.
    static const char *const winds[] = {"weather/weather_wind_n",  "weather/weather_wind_ne", "weather/weather_wind_e",
                                        "weather/weather_wind_se", "weather/weather_wind_s",  "weather/weather_wind_sw",
                                        "weather/weather_wind_w",  "weather/weather_wind_nw"};
    for (int i = 0; i < 8; ++i)
        pictures.append({winds[i], [i](QPainter &p, const QSizeF &s) { weatherPicturesArrow(p, s, i * 45.0); }, 0.5, 0.5});
    pictures.append({"weather/weather_wind_calm",
                     [](QPainter &p, const QSizeF &s) {
                         p.setPen(QPen(LayoutPicturesLight, s.width() / 10.0));
                         p.setBrush(Qt::NoBrush);
                         p.drawEllipse(QRectF(s.width() * 0.25, s.height() * 0.25, s.width() * 0.5, s.height() * 0.5));
                     },
                     0.5, 0.5});
    for (const LayoutPicture &picture : pictures)
        if (!layoutPicturesWrite(dir, size, picture))
            return false;
    return true;
}

bool drawWeatherPictures(const QString &dir, int size);

// Writes every picture under dir; false when one cannot be written.
bool drawListItemLayoutPictures(const QString &dir, int size)
{
    for (const LayoutPicture &picture : layoutPictures)
        if (!layoutPicturesWrite(dir, size, picture))
            return false;
    return drawWeatherPictures(dir, size);
}
