// Draws the plain icons of the style bundles at build time: one PNG per
// icon, sized for the screen class. Usage: orvicongen <output dir> <size>
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

const QColor Ink(64, 64, 70);

void arrow(QPainter &p, int size, qreal angle)
{
    p.translate(size / 2.0, size / 2.0);
    p.rotate(angle);
    const qreal h = size * 0.3;
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(0, -h), QPointF(h, h * 0.6), QPointF(-h, h * 0.6)}));
}

// A star filled to the fraction (0, 0.5 or 1) from the left.
void ratingMark(QPainter &p, int size, qreal fill)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 ? 0.2 : 0.45) * size;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(size / 2.0 + radius * std::cos(angle), size / 2.0 + radius * std::sin(angle));
    }
    p.setPen(QPen(Ink, size / 24.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(star);
    if (fill > 0) {
        p.save();
        p.setClipRect(QRectF(0, 0, size * fill, size));
        p.setBrush(QColor(230, 170, 40));
        p.drawPolygon(star);
        p.restore();
    }
}

struct Icon
{
    const char *name;
    std::function<void(QPainter &, int)> draw;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output dir> <size>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLatin1(argv[2]).toInt();
    if (size < 4 || size > 1024 || !QDir().mkpath(dir)) {
        std::fprintf(stderr, "orvicongen: bad size or output dir\n");
        return 2;
    }
    const Icon icons[] = {
        {"arrow_up", [](QPainter &p, int s) { arrow(p, s, 0); }},
        {"arrow_right", [](QPainter &p, int s) { arrow(p, s, 90); }},
        {"arrow_down", [](QPainter &p, int s) { arrow(p, s, 180); }},
        {"arrow_left", [](QPainter &p, int s) { arrow(p, s, 270); }},
        {"check",
         [](QPainter &p, int s) {
             p.setPen(QPen(Ink, s / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawPolyline(QPolygonF({QPointF(s * 0.2, s * 0.55), QPointF(s * 0.42, s * 0.75), QPointF(s * 0.8, s * 0.3)}));
         }},
        {"cross",
         [](QPainter &p, int s) {
             p.setPen(QPen(Ink, s / 8.0, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
             p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
         }},
        {"dot",
         [](QPainter &p, int s) {
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             p.drawEllipse(QRectF(s * 0.3, s * 0.3, s * 0.4, s * 0.4));
         }},
        {"checkbox_off",
         [](QPainter &p, int s) {
             p.setPen(QPen(Ink, s / 12.0));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7), s * 0.1, s * 0.1);
         }},
        {"checkbox_on",
         [](QPainter &p, int s) {
             p.setPen(QPen(Ink, s / 12.0));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7), s * 0.1, s * 0.1);
             p.setPen(QPen(Ink, s / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawPolyline(QPolygonF({QPointF(s * 0.3, s * 0.5), QPointF(s * 0.45, s * 0.66), QPointF(s * 0.72, s * 0.34)}));
         }},
        {"placeholder",
         [](QPainter &p, int s) {
             p.setPen(QPen(Ink, s / 16.0));
             p.setBrush(QColor(200, 200, 206));
             p.drawRect(QRectF(s * 0.1, s * 0.2, s * 0.8, s * 0.6));
             p.setBrush(Ink);
             p.drawPolygon(QPolygonF({QPointF(s * 0.2, s * 0.72), QPointF(s * 0.4, s * 0.45), QPointF(s * 0.55, s * 0.62),
                                      QPointF(s * 0.65, s * 0.52), QPointF(s * 0.8, s * 0.72)}));
         }},
        {"rating_on", [](QPainter &p, int s) { ratingMark(p, s, 1.0); }},
        {"rating_half", [](QPainter &p, int s) { ratingMark(p, s, 0.5); }},
        {"rating_off", [](QPainter &p, int s) { ratingMark(p, s, 0.0); }},
        {"loadingbar_texture",
         [](QPainter &p, int s) {
             // Diagonal stripes that repeat every s pixels across.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(70, 110, 170));
             p.drawRect(QRectF(0, 0, s, s));
             p.setBrush(QColor(110, 150, 210));
             for (int k = -1; k <= 1; ++k) {
                 const qreal x = k * s;
                 p.drawPolygon(QPolygonF({QPointF(x, s), QPointF(x + s * 0.5, 0), QPointF(x + s, 0), QPointF(x + s * 0.5, s)}));
             }
         }},
    };
    for (const Icon &icon : icons) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            icon.draw(painter, size);
        }
        const QString path = dir + QLatin1Char('/') + QLatin1String(icon.name) + QStringLiteral(".png");
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "orvicongen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
