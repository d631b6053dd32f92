// Draws the plain icons of the style bundles at build time: one PNG per
// icon, sized for the screen class. Usage: orvicongen <output dir> <size>
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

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
