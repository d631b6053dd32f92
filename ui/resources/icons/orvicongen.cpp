// Draws the plain icons of the style bundles at build time: one PNG per
// icon, sized for the screen class. Usage: orvicongen <output dir> <size>
#include "orvicongen.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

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

// The file browser's pictures: a folder and a sheet with a sign for its kind.
void folder(QPainter &p, int s)
{
    p.setPen(QPen(Ink, s / 24.0));
    p.setBrush(QColor(230, 180, 70));
    QPainterPath path;
    path.moveTo(s * 0.1, s * 0.8);
    path.lineTo(s * 0.1, s * 0.22);
    path.lineTo(s * 0.4, s * 0.22);
    path.lineTo(s * 0.48, s * 0.32);
    path.lineTo(s * 0.9, s * 0.32);
    path.lineTo(s * 0.9, s * 0.8);
    path.closeSubpath();
    p.drawPath(path);
}

void sheet(QPainter &p, int s, const QColor &colour)
{
    p.setPen(QPen(Ink, s / 24.0));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(s * 0.2, s * 0.1), QPointF(s * 0.62, s * 0.1), QPointF(s * 0.8, s * 0.28),
                             QPointF(s * 0.8, s * 0.9), QPointF(s * 0.2, s * 0.9)}));
}

void playMark(QPainter &p, qreal cx, qreal cy, qreal r, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(cx - r * 0.6, cy - r), QPointF(cx + r, cy), QPointF(cx - r * 0.6, cy + r)}));
}

void note(QPainter &p, qreal x, qreal y, qreal s)
{
    p.setPen(QPen(Ink, s / 14.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x + s * 0.62, y + s * 0.15), QPointF(x + s * 0.62, y + s * 0.72));
    p.drawLine(QPointF(x + s * 0.62, y + s * 0.15), QPointF(x + s * 0.82, y + s * 0.28));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(x + s * 0.5, y + s * 0.74), s * 0.14, s * 0.1);
}

void landscape(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 170, 40));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3), r.width() * 0.1, r.width() * 0.1);
    p.setBrush(QColor(60, 130, 80));
    p.drawPolygon(QPolygonF({QPointF(r.left(), r.bottom()), QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35),
                             QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7),
                             QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.55), QPointF(r.right(), r.bottom())}));
}

// A television set; the packages draw their sign on its screen.
QRectF television(QPainter &p, int s)
{
    p.setPen(QPen(Ink, s / 20.0));
    p.setBrush(QColor(40, 60, 90));
    const QRectF screen(s * 0.12, s * 0.18, s * 0.76, s * 0.52);
    p.drawRoundedRect(screen, s * 0.05, s * 0.05);
    p.drawLine(QPointF(s * 0.35, s * 0.85), QPointF(s * 0.65, s * 0.85));
    p.drawLine(QPointF(s * 0.5, s * 0.7), QPointF(s * 0.5, s * 0.85));
    return screen;
}

// An arrow for a rate that rose, fell or stayed.
void rateMark(QPainter &p, int s, int direction)
{
    p.setPen(Qt::NoPen);
    if (direction == 0) {
        p.setBrush(QColor(140, 140, 150));
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.42, s * 0.6, s * 0.16), s * 0.05, s * 0.05);
        return;
    }
    p.setBrush(direction > 0 ? QColor(60, 170, 80) : QColor(210, 60, 60));
    const qreal tip = direction > 0 ? s * 0.2 : s * 0.8;
    const qreal base = direction > 0 ? s * 0.75 : s * 0.25;
    p.drawPolygon(QPolygonF({QPointF(s * 0.5, tip), QPointF(s * 0.8, base), QPointF(s * 0.2, base)}));
}

// The Wi-Fi list's radio mark: a ring, with a dot when chosen; light for the
// focused row's set, dark for the others.
void radioMark(QPainter &p, int s, bool chosen, bool light)
{
    const QColor colour = light ? QColor(240, 240, 245) : Ink;
    p.setPen(QPen(colour, s / 14.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s / 2.0, s / 2.0), s * 0.3, s * 0.3);
    if (chosen) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(s / 2.0, s / 2.0), s * 0.15, s * 0.15);
    }
}

// Signal strength: four bars, the first steps of them filled.
void signalBars(QPainter &p, int s, int steps)
{
    p.setPen(QPen(Ink, s / 32.0));
    for (int i = 0; i < 4; ++i) {
        const qreal height = s * (0.2 + 0.18 * i);
        p.setBrush(i < steps ? Ink : Qt::transparent);
        p.drawRect(QRectF(s * (0.14 + 0.19 * i), s * 0.85 - height, s * 0.14, height));
    }
}

void envelope(QPainter &p, int s, bool open)
{
    p.setPen(QPen(Ink, s / 20.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(open ? QColor(220, 220, 226) : QColor(250, 250, 252));
    const QRectF body(s * 0.12, s * 0.3, s * 0.76, s * 0.5);
    p.drawRect(body);
    if (open) {
        p.drawPolyline(QPolygonF({body.topLeft(), QPointF(s * 0.5, s * 0.1), body.topRight()}));
        p.drawPolyline(QPolygonF({body.topLeft(), QPointF(s * 0.5, s * 0.58), body.topRight()}));
    } else {
        p.drawPolyline(QPolygonF({body.topLeft(), QPointF(s * 0.5, s * 0.58), body.topRight()}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 60, 60));
        p.drawEllipse(QPointF(s * 0.82, s * 0.3), s * 0.1, s * 0.1);
    }
}

void videoSheet(QPainter &p, int s)
{
    sheet(p, s, QColor(120, 150, 210));
    playMark(p, s * 0.5, s * 0.56, s * 0.16, QColor(250, 250, 252));
}

void musicSheet(QPainter &p, int s)
{
    sheet(p, s, QColor(200, 160, 220));
    note(p, s * 0.18, s * 0.2, s * 0.64);
}

void pictureSheet(QPainter &p, int s)
{
    sheet(p, s, QColor(200, 225, 245));
    landscape(p, QRectF(s * 0.26, s * 0.3, s * 0.48, s * 0.5));
}

void unsupportedSheet(QPainter &p, int s)
{
    sheet(p, s, QColor(210, 210, 214));
    p.setPen(QPen(Ink, s / 14.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.38, s * 0.45), QPointF(s * 0.62, s * 0.69));
    p.drawLine(QPointF(s * 0.62, s * 0.45), QPointF(s * 0.38, s * 0.69));
}

// The standard buttons' pictures: one glyph per button in the colour of
// its state (off, on, locked).
void buttonGlyph(QPainter &p, int s, const QString &name, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal c = s / 2.0;
    const qreal r = s * 0.3;
    const auto triangle = [&p](qreal cx, qreal cy, qreal size, bool right) {
        const qreal d = right ? 1 : -1;
        p.drawPolygon(QPolygonF({QPointF(cx - d * size * 0.6, cy - size), QPointF(cx + d * size, cy),
                                 QPointF(cx - d * size * 0.6, cy + size)}));
    };
    if (name == QLatin1String("play")) {
        triangle(c, c, r, true);
    } else if (name == QLatin1String("stop")) {
        p.drawRect(QRectF(c - r * 0.8, c - r * 0.8, r * 1.6, r * 1.6));
    } else if (name == QLatin1String("pause")) {
        p.drawRect(QRectF(c - r * 0.8, c - r, r * 0.55, r * 2));
        p.drawRect(QRectF(c + r * 0.25, c - r, r * 0.55, r * 2));
    } else if (name == QLatin1String("forward_rewind") || name == QLatin1String("backward_rewind")) {
        const bool right = name.startsWith(QLatin1String("forward"));
        triangle(c - r * 0.5, c, r * 0.6, right);
        triangle(c + r * 0.5, c, r * 0.6, right);
    } else if (name == QLatin1String("next_media") || name == QLatin1String("previous_media")) {
        const bool right = name.startsWith(QLatin1String("next"));
        triangle(c - (right ? r * 0.2 : -r * 0.2), c, r * 0.7, right);
        p.drawRect(QRectF(right ? c + r * 0.55 : c - r * 0.75, c - r * 0.7, r * 0.2, r * 1.4));
    } else if (name == QLatin1String("settings")) {
        p.setPen(QPen(colour, s / 10.0, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(c, c);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, -r * 1.1), QPointF(0, r * 1.1));
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(c, c), r * 0.7, r * 0.7);
        p.setBrush(Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QPointF(c, c), r * 0.3, r * 0.3);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (name == QLatin1String("tv_program")) {
        // A guide: three rows with a time column.
        for (int i = 0; i < 3; ++i) {
            const qreal y = c - r + i * r * 0.8;
            p.drawRect(QRectF(c - r, y, r * 0.45, r * 0.45));
            p.drawRect(QRectF(c - r * 0.4, y, r * 1.4, r * 0.45));
        }
    } else if (name == QLatin1String("view_trailer")) {
        // A film frame with a play mark.
        p.drawRoundedRect(QRectF(c - r * 1.1, c - r * 0.8, r * 2.2, r * 1.6), s / 24.0, s / 24.0);
        p.setBrush(Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        triangle(c + r * 0.1, c, r * 0.45, true);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (name == QLatin1String("want_to_watch") || name == QLatin1String("will_not_watch")) {
        // A bookmark, struck through to take it away.
        p.drawPolygon(QPolygonF({QPointF(c - r * 0.65, c - r), QPointF(c + r * 0.65, c - r), QPointF(c + r * 0.65, c + r),
                                 QPointF(c, c + r * 0.5), QPointF(c - r * 0.65, c + r)}));
        if (name == QLatin1String("will_not_watch")) {
            p.setPen(QPen(colour, s / 12.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(c - r * 1.1, c + r * 1.1), QPointF(c + r * 1.1, c - r * 1.1));
        }
    } else if (name == QLatin1String("already_watch")) {
        // A tick.
        p.setPen(QPen(colour, s / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(c - r * 0.9, c), QPointF(c - r * 0.25, c + r * 0.65), QPointF(c + r, c - r * 0.7)}));
    } else if (name == QLatin1String("rate_quality")) {
        // A star.
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 ? r * 0.45 : r * 1.05;
            const qreal angle = (i * 36 - 90) * 3.14159265358979 / 180;
            star << QPointF(c + radius * std::cos(angle), c + radius * std::sin(angle));
        }
        p.drawPolygon(star);
    } else if (name == QLatin1String("about_program") || name == QLatin1String("about_movie")) {
        // "i" in a ring.
        p.setPen(QPen(colour, s / 14.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c, c), r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(c, c - r * 0.5), r * 0.14, r * 0.14);
        p.drawRect(QRectF(c - r * 0.11, c - r * 0.2, r * 0.22, r * 0.8));
    } else if (name.startsWith(QLatin1String("record_program")) || name == QLatin1String("record_local_program")
               || name == QLatin1String("cancel_recorded_bundle")) {
        // A recording dot; a stack of two for a series, a disk under it
        // for the local recorder, a bar through it to cancel.
        const bool bundle = name.endsWith(QLatin1String("bundle"));
        if (bundle)
            p.drawEllipse(QPointF(c + r * 0.35, c - r * 0.35), r * 0.55, r * 0.55);
        const qreal shift = bundle ? r * 0.2 : 0;
        p.drawEllipse(QPointF(c - shift, c + shift), r * 0.65, r * 0.65);
        if (name == QLatin1String("record_local_program"))
            p.drawRect(QRectF(c - r, c + r * 0.8, r * 2, r * 0.25));
        if (name == QLatin1String("cancel_recorded_bundle")) {
            p.setPen(QPen(colour, s / 12.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(c - r, c + r), QPointF(c + r, c - r));
        }
    } else if (name.startsWith(QLatin1String("erise_recorded")) || name == QLatin1String("ugc_erase")) {
        // A bin.
        p.drawRect(QRectF(c - r * 0.9, c - r * 0.85, r * 1.8, r * 0.22));
        p.drawRect(QRectF(c - r * 0.3, c - r * 1.05, r * 0.6, r * 0.2));
        p.drawPolygon(QPolygonF({QPointF(c - r * 0.7, c - r * 0.5), QPointF(c + r * 0.7, c - r * 0.5),
                                 QPointF(c + r * 0.55, c + r), QPointF(c - r * 0.55, c + r)}));
        if (name == QLatin1String("erise_recorded_local_program")) {
            p.setBrush(QColor(0, 0, 0, 0));
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.drawRect(QRectF(c - r * 0.4, c + r * 0.3, r * 0.8, r * 0.18));
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    } else if (name.contains(QLatin1String("remind"))) {
        // A bell, struck through when the reminder is set.
        p.drawPie(QRectF(c - r * 0.75, c - r, r * 1.5, r * 1.7), 0, 180 * 16);
        p.drawRect(QRectF(c - r * 0.75, c - r * 0.15, r * 1.5, r * 0.75));
        p.drawRect(QRectF(c - r, c + r * 0.55, r * 2, r * 0.2));
        p.drawEllipse(QPointF(c, c + r * 0.95), r * 0.2, r * 0.2);
        if (name.startsWith(QLatin1String("no_"))) {
            p.setPen(QPen(colour, s / 12.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(c - r * 1.1, c + r * 1.1), QPointF(c + r * 1.1, c - r * 1.1));
        }
    } else if (name.endsWith(QLatin1String("program_to_archive")) || name.endsWith(QLatin1String("program_from_archive"))) {
        // A box with a plus or a minus.
        p.drawRect(QRectF(c - r, c - r * 0.8, r * 2, r * 0.4));
        p.drawRect(QRectF(c - r * 0.85, c - r * 0.3, r * 1.7, r * 1.2));
        p.setBrush(QColor(0, 0, 0, 0));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRect(QRectF(c - r * 0.45, c + r * 0.2, r * 0.9, r * 0.2));
        if (name.startsWith(QLatin1String("add")))
            p.drawRect(QRectF(c - r * 0.1, c - r * 0.15, r * 0.2, r * 0.9));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (name == QLatin1String("ugc_reupload")) {
        // An arrow up out of a tray.
        p.drawPolygon(QPolygonF({QPointF(c, c - r), QPointF(c + r * 0.6, c - r * 0.3), QPointF(c - r * 0.6, c - r * 0.3)}));
        p.drawRect(QRectF(c - r * 0.15, c - r * 0.35, r * 0.3, r * 0.95));
        p.drawRect(QRectF(c - r, c + r * 0.75, r * 2, r * 0.22));
    } else {
        // Like, dislike and the withdrawn mark: a thumb, down for dislike.
        p.save();
        p.translate(c, c);
        if (name == QLatin1String("dislike"))
            p.rotate(180);
        p.drawRoundedRect(QRectF(-r, -r * 0.1, r * 0.5, r * 1.1), s / 24.0, s / 24.0);
        p.drawRoundedRect(QRectF(-r * 0.4, -r * 0.3, r * 1.3, r * 1.3), s / 12.0, s / 12.0);
        p.drawRoundedRect(QRectF(-r * 0.2, -r * 1.1, r * 0.45, r), s / 24.0, s / 24.0);
        p.restore();
        if (name == QLatin1String("unmarklike")) {
            p.setPen(QPen(QColor(200, 60, 50), s / 12.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(s * 0.2, s * 0.8), QPointF(s * 0.8, s * 0.2));
        }
    }
}

// The TV-commerce pictures: the built-in banner, the microsite's phone,
// success and consent marks and its strip of key hints.
void phoneHandset(QPainter &p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 242, 245));
    p.drawRoundedRect(QRectF(s * 0.3, s * 0.08, s * 0.4, s * 0.84), s * 0.08, s * 0.08);
    p.setBrush(QColor(40, 70, 110));
    p.drawRect(QRectF(s * 0.35, s * 0.18, s * 0.3, s * 0.56));
    p.setBrush(QColor(150, 155, 165));
    p.drawEllipse(QPointF(s * 0.5, s * 0.83), s * 0.04, s * 0.04);
}

void markInCircle(QPainter &p, int s, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    p.setPen(QPen(QColor(255, 255, 255), s / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(s * 0.3, s * 0.52), QPointF(s * 0.45, s * 0.67), QPointF(s * 0.72, s * 0.36)}));
}

void tickedBox(QPainter &p, int s)
{
    p.setPen(QPen(QColor(240, 242, 245), s / 12.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7));
    p.setPen(QPen(QColor(255, 178, 46), s / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(s * 0.3, s * 0.5), QPointF(s * 0.45, s * 0.66), QPointF(s * 0.72, s * 0.34)}));
}

// A wide banner: a warm panel in a gold frame; the caption is drawn over
// its middle by the banner widget.
void bannerPicture(QPainter &p, const QSizeF &size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    QLinearGradient panel(0, 0, w, 0);
    panel.setColorAt(0, QColor(150, 30, 40));
    panel.setColorAt(1, QColor(90, 20, 60));
    p.setPen(QPen(QColor(255, 178, 46), h / 25.0));
    p.setBrush(panel);
    p.drawRoundedRect(QRectF(h / 50.0, h / 50.0, w - h / 25.0, h - h / 25.0), h * 0.12, h * 0.12);
}

// Key hints at the foot of the offer terms: up and down to scroll, left to
// go back; the labels are the microsite's.
void termsHelps(QPainter &p, const QSizeF &size)
{
    const qreal h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 242, 245));
    const auto triangle = [&p, h](qreal x, qreal angle) {
        p.save();
        p.translate(x + h / 2, h / 2);
        p.rotate(angle);
        p.drawPolygon(QPolygonF({QPointF(0, -h * 0.35), QPointF(h * 0.35, h * 0.25), QPointF(-h * 0.35, h * 0.25)}));
        p.restore();
    };
    triangle(0, 0);
    triangle(h * 1.2, 180);
    triangle(h * 3.2, 270);
}

// A padlock over the cell it locks; crossed out for a missing package.
void padlock(QPainter &p, int s, bool crossed)
{
    p.setPen(QPen(QColor(235, 235, 240), s / 14.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(s * 0.32, s * 0.15, s * 0.36, s * 0.4), 0, 180 * 16);
    p.drawLine(QPointF(s * 0.32, s * 0.35), QPointF(s * 0.32, s * 0.45));
    p.drawLine(QPointF(s * 0.68, s * 0.35), QPointF(s * 0.68, s * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 240));
    p.drawRoundedRect(QRectF(s * 0.22, s * 0.43, s * 0.56, s * 0.42), s * 0.06, s * 0.06);
    if (crossed) {
        p.setPen(QPen(QColor(220, 60, 60), s / 10.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.12, s * 0.88), QPointF(s * 0.88, s * 0.12));
    }
}

// A rounded badge with short bars standing for its word (the generator
// runs without fonts).
void textBadge(QPainter &p, int s, int bars, const QColor &fill, const QColor &ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.2, s * 0.84, s * 0.6), s * 0.12, s * 0.12);
    p.setBrush(ink);
    const qreal width = s * 0.6 / bars;
    for (int i = 0; i < bars; ++i)
        p.drawRect(QRectF(s * 0.2 + i * width, s * 0.4, width * 0.7, s * 0.2));
}

// A recording mark: a light ring around a dot of the colour.
void recordingMark(QPainter &p, int s, const QColor &dot)
{
    const QPointF centre(s / 2.0, s / 2.0);
    p.setPen(QPen(QColor(235, 235, 240), s / 12.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, s * 0.36, s * 0.36);
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    p.drawEllipse(centre, s * 0.22, s * 0.22);
}

// A social network's mark beside its posts and contacts: a speech bubble
// on a tile of the network's colour.
void networkMark(QPainter &p, int s, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.18, s * 0.18);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(s * 0.22, s * 0.26, s * 0.56, s * 0.38), s * 0.12, s * 0.12);
    QPolygonF tail;
    tail << QPointF(s * 0.32, s * 0.6) << QPointF(s * 0.28, s * 0.78) << QPointF(s * 0.48, s * 0.62);
    bubble.addPolygon(tail);
    p.setBrush(Qt::white);
    p.drawPath(bubble.simplified());
}

// The help button's "i" in a ring: in the focus bar's text colour when
// selected (drawn on the bar), grey otherwise.
void aboutMark(QPainter &p, int s, bool selected)
{
    const QColor ink = selected ? QColor(16, 20, 24) : QColor(150, 150, 158);
    p.setPen(QPen(ink, s / 12.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(s * 0.5, s * 0.33), s * 0.06, s * 0.06);
    p.drawRect(QRectF(s * 0.45, s * 0.43, s * 0.1, s * 0.27));
}

void medal(QPainter &p, int s, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 90, 170));
    p.drawPolygon(QPolygonF({QPointF(s * 0.3, 0), QPointF(s * 0.45, 0), QPointF(s * 0.55, s * 0.4), QPointF(s * 0.4, s * 0.4)}));
    p.drawPolygon(QPolygonF({QPointF(s * 0.55, 0), QPointF(s * 0.7, 0), QPointF(s * 0.6, s * 0.4), QPointF(s * 0.45, s * 0.4)}));
    p.setPen(QPen(colour.darker(140), s / 20.0));
    p.setBrush(colour);
    p.drawEllipse(QPointF(s * 0.5, s * 0.62), s * 0.3, s * 0.3);
}

// The remote's keys for the key hints: a light key cap with its sign.
void keyCap(QPainter &p, int s, const std::function<void(QPainter &, qreal)> &sign)
{
    p.setPen(QPen(QColor(120, 128, 138), s / 24.0));
    p.setBrush(QColor(232, 236, 240));
    p.drawRoundedRect(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88), s * 0.18, s * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 36, 44));
    sign(p, s);
}

void keyArrow(QPainter &p, int s, qreal angle)
{
    keyCap(p, s, [angle](QPainter &painter, qreal side) {
        painter.translate(side / 2, side / 2);
        painter.rotate(angle);
        const qreal h = side * 0.24;
        painter.drawPolygon(QPolygonF({QPointF(0, -h), QPointF(h, h * 0.6), QPointF(-h, h * 0.6)}));
    });
}

// The letters drawn as strokes: the generator runs without fonts.
void keyOk(QPainter &p, int s)
{
    keyCap(p, s, [](QPainter &painter, qreal side) {
        painter.setPen(QPen(QColor(30, 36, 44), side / 12.0, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(side * 0.2, side * 0.33, side * 0.26, side * 0.34));
        painter.drawLine(QPointF(side * 0.56, side * 0.33), QPointF(side * 0.56, side * 0.67));
        painter.drawLine(QPointF(side * 0.78, side * 0.33), QPointF(side * 0.57, side * 0.52));
        painter.drawLine(QPointF(side * 0.62, side * 0.48), QPointF(side * 0.8, side * 0.67));
    });
}

// Back: an arrow turning to the left.
void keyBack(QPainter &p, int s)
{
    keyCap(p, s, [](QPainter &painter, qreal side) {
        painter.setPen(QPen(QColor(30, 36, 44), side / 11.0, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(side * 0.32, side * 0.3, side * 0.36, side * 0.36), -90 * 16, 180 * 16);
        painter.drawLine(QPointF(side * 0.5, side * 0.66), QPointF(side * 0.38, side * 0.66));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 36, 44));
        painter.drawPolygon(QPolygonF({QPointF(side * 0.24, side * 0.3), QPointF(side * 0.5, side * 0.16),
                                       QPointF(side * 0.5, side * 0.44)}));
    });
}

void keyRewind(QPainter &p, int s, bool forward)
{
    keyCap(p, s, [forward](QPainter &painter, qreal side) {
        const qreal d = forward ? 1 : -1;
        const qreal c = side / 2;
        const qreal r = side * 0.16;
        for (const qreal x : {c - r * 0.9, c + r * 0.9})
            painter.drawPolygon(QPolygonF({QPointF(x - d * r * 0.8, c - r * 1.2), QPointF(x + d * r, c),
                                           QPointF(x - d * r * 0.8, c + r * 1.2)}));
    });
}

// The home screen's pictures: a person for a profile (light on the chosen
// one, which lies on the focus colour) and the operator's logo, a screen
// mark beside two bars.
void profilePicture(QPainter &p, int s, bool selected)
{
    p.setPen(Qt::NoPen);
    p.setBrush(selected ? QColor(245, 247, 250) : QColor(120, 132, 146));
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    p.setBrush(selected ? QColor(30, 36, 44) : QColor(235, 239, 243));
    p.drawEllipse(QPointF(s * 0.5, s * 0.38), s * 0.16, s * 0.16);
    p.drawChord(QRectF(s * 0.22, s * 0.6, s * 0.56, s * 0.5), 0, 180 * 16);
}

// The settings start page's entries: a disc with a glyph, light when chosen.
void settingsEntryPicture(QPainter &p, int s, int glyph, bool selected)
{
    const QColor disc = selected ? QColor(255, 178, 46) : QColor(70, 80, 92);
    const QColor mark = selected ? QColor(20, 24, 30) : QColor(235, 239, 243);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    p.setBrush(mark);
    switch (glyph) {
    case 0: // one person: the personal settings
        p.drawEllipse(QPointF(s * 0.5, s * 0.36), s * 0.14, s * 0.14);
        p.drawChord(QRectF(s * 0.26, s * 0.56, s * 0.48, s * 0.44), 0, 180 * 16);
        break;
    case 1: { // a gear: the system settings
        p.save();
        p.translate(s * 0.5, s * 0.5);
        for (int tooth = 0; tooth < 8; ++tooth) {
            p.drawRect(QRectF(-s * 0.06, -s * 0.34, s * 0.12, s * 0.14));
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), s * 0.24, s * 0.24);
        p.setBrush(disc);
        p.drawEllipse(QPointF(0, 0), s * 0.1, s * 0.1);
        p.restore();
        break;
    }
    case 2: // two persons: the profiles
        p.drawEllipse(QPointF(s * 0.38, s * 0.38), s * 0.11, s * 0.11);
        p.drawChord(QRectF(s * 0.18, s * 0.54, s * 0.4, s * 0.36), 0, 180 * 16);
        p.drawEllipse(QPointF(s * 0.63, s * 0.42), s * 0.1, s * 0.1);
        p.drawChord(QRectF(s * 0.46, s * 0.58, s * 0.36, s * 0.32), 0, 180 * 16);
        break;
    default: // "i": about the device
        p.drawEllipse(QPointF(s * 0.5, s * 0.3), s * 0.07, s * 0.07);
        p.drawRoundedRect(QRectF(s * 0.43, s * 0.43, s * 0.14, s * 0.34), s * 0.04, s * 0.04);
        break;
    }
}

// The internet services menu's entries: a disc with the service's glyph,
// light when chosen.
void serviceEntryPicture(QPainter &p, int s, int glyph, bool selected)
{
    const QColor disc = selected ? QColor(255, 178, 46) : QColor(70, 80, 92);
    const QColor mark = selected ? QColor(20, 24, 30) : QColor(235, 239, 243);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    p.setBrush(mark);
    switch (glyph) {
    case 0: // a sun behind a cloud: the weather
        p.drawEllipse(QPointF(s * 0.4, s * 0.4), s * 0.14, s * 0.14);
        p.setBrush(disc);
        p.drawEllipse(QPointF(s * 0.52, s * 0.6), s * 0.17, s * 0.17);
        p.setBrush(mark);
        p.drawEllipse(QPointF(s * 0.52, s * 0.58), s * 0.14, s * 0.14);
        p.drawEllipse(QPointF(s * 0.36, s * 0.64), s * 0.1, s * 0.1);
        p.drawEllipse(QPointF(s * 0.68, s * 0.64), s * 0.1, s * 0.1);
        p.drawRect(QRectF(s * 0.36, s * 0.62, s * 0.32, s * 0.12));
        break;
    case 1: // a stack of coins: the exchange rates
        for (int coin = 0; coin < 3; ++coin) {
            const QRectF face(s * 0.28, s * (0.56 - coin * 0.12), s * 0.44, s * 0.16);
            p.drawRect(QRectF(face.left(), face.center().y(), face.width(), s * 0.08));
            p.drawEllipse(face.translated(0, s * 0.08));
            p.setBrush(disc);
            p.drawEllipse(face.adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02));
            p.setBrush(mark);
        }
        break;
    case 2: // three linked people: the social networks
        p.setPen(QPen(mark, s / 24.0));
        p.drawLine(QPointF(s * 0.3, s * 0.62), QPointF(s * 0.5, s * 0.32));
        p.drawLine(QPointF(s * 0.5, s * 0.32), QPointF(s * 0.7, s * 0.62));
        p.drawLine(QPointF(s * 0.3, s * 0.62), QPointF(s * 0.7, s * 0.62));
        p.setPen(Qt::NoPen);
        for (const QPointF &at : {QPointF(s * 0.5, s * 0.32), QPointF(s * 0.3, s * 0.62), QPointF(s * 0.7, s * 0.62)})
            p.drawEllipse(at, s * 0.1, s * 0.1);
        break;
    case 3: // a microphone: karaoke
        p.drawRoundedRect(QRectF(s * 0.4, s * 0.2, s * 0.2, s * 0.34), s * 0.1, s * 0.1);
        p.setPen(QPen(mark, s / 22.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(s * 0.32, s * 0.3, s * 0.36, s * 0.34), 180 * 16, 180 * 16);
        p.drawLine(QPointF(s * 0.5, s * 0.64), QPointF(s * 0.5, s * 0.78));
        p.drawLine(QPointF(s * 0.4, s * 0.78), QPointF(s * 0.6, s * 0.78));
        break;
    case 5: // a USB plug: the files of USB storage
        p.drawRoundedRect(QRectF(s * 0.36, s * 0.4, s * 0.28, s * 0.36), s * 0.04, s * 0.04);
        p.drawRect(QRectF(s * 0.4, s * 0.22, s * 0.2, s * 0.2));
        p.setBrush(disc);
        p.drawRect(QRectF(s * 0.43, s * 0.27, s * 0.05, s * 0.05));
        p.drawRect(QRectF(s * 0.52, s * 0.27, s * 0.05, s * 0.05));
        break;
    case 6: // a house with a signal: the home network
        p.drawPolygon(QPolygonF({QPointF(s * 0.5, s * 0.24), QPointF(s * 0.76, s * 0.48), QPointF(s * 0.24, s * 0.48)}));
        p.drawRect(QRectF(s * 0.31, s * 0.46, s * 0.38, s * 0.28));
        p.setBrush(disc);
        p.drawEllipse(QPointF(s * 0.5, s * 0.62), s * 0.06, s * 0.06);
        break;
    case 7: // a film strip: the films
        p.drawRect(QRectF(s * 0.26, s * 0.24, s * 0.48, s * 0.52));
        p.setBrush(disc);
        for (int hole = 0; hole < 4; ++hole) {
            p.drawRect(QRectF(s * 0.29, s * (0.28 + hole * 0.12), s * 0.06, s * 0.06));
            p.drawRect(QRectF(s * 0.65, s * (0.28 + hole * 0.12), s * 0.06, s * 0.06));
        }
        p.drawRect(QRectF(s * 0.39, s * 0.3, s * 0.22, s * 0.4));
        break;
    case 8: // a balloon on its string: the children's club
        p.drawEllipse(QRectF(s * 0.34, s * 0.2, s * 0.32, s * 0.38));
        p.setPen(QPen(mark, s / 28.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.5, s * 0.58), QPointF(s * 0.46, s * 0.8));
        break;
    case 9: { // a star: the subscriptions
        QPolygonF star;
        for (int point = 0; point < 10; ++point) {
            const qreal radius = (point % 2 ? 0.13 : 0.3) * s;
            const qreal angle = (point * 36 - 90) * 3.14159265 / 180;
            star << QPointF(s * 0.5 + radius * std::cos(angle), s * 0.52 + radius * std::sin(angle));
        }
        p.drawPolygon(star);
        break;
    }
    case 10: // a barred circle: the films for adults
        p.setPen(QPen(mark, s / 14.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.24, s * 0.24);
        p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
        break;
    case 11: // a wheel: the movie roulette
        p.setPen(QPen(mark, s / 20.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.26, s * 0.26);
        for (int spoke = 0; spoke < 4; ++spoke) {
            const qreal angle = spoke * 45 * 3.14159265 / 180;
            const QPointF d(s * 0.26 * std::cos(angle), s * 0.26 * std::sin(angle));
            p.drawLine(QPointF(s * 0.5, s * 0.5) - d, QPointF(s * 0.5, s * 0.5) + d);
        }
        break;
    case 12: // a price tag: the purchases
        p.drawPolygon(QPolygonF({QPointF(s * 0.24, s * 0.32), QPointF(s * 0.54, s * 0.32), QPointF(s * 0.76, s * 0.5),
                                 QPointF(s * 0.54, s * 0.68), QPointF(s * 0.24, s * 0.68)}));
        p.setBrush(disc);
        p.drawEllipse(QPointF(s * 0.56, s * 0.5), s * 0.05, s * 0.05);
        break;
    case 13: // a magnifier: the search
        p.setPen(QPen(mark, s / 14.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s * 0.45, s * 0.45), s * 0.16, s * 0.16);
        p.drawLine(QPointF(s * 0.57, s * 0.57), QPointF(s * 0.72, s * 0.72));
        break;
    case 14: // a die showing five: a random movie
        p.drawRoundedRect(QRectF(s * 0.27, s * 0.27, s * 0.46, s * 0.46), s * 0.08, s * 0.08);
        p.setBrush(disc);
        for (const QPointF &pip : {QPointF(0.38, 0.38), QPointF(0.62, 0.38), QPointF(0.5, 0.5), QPointF(0.38, 0.62),
                                   QPointF(0.62, 0.62)})
            p.drawEllipse(QPointF(s * pip.x(), s * pip.y()), s * 0.045, s * 0.045);
        break;
    case 15: // a smiling face: a movie for the mood
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.26, s * 0.26);
        p.setBrush(disc);
        p.drawEllipse(QPointF(s * 0.41, s * 0.43), s * 0.04, s * 0.05);
        p.drawEllipse(QPointF(s * 0.59, s * 0.43), s * 0.04, s * 0.05);
        p.setPen(QPen(disc, s / 22.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(s * 0.37, s * 0.42, s * 0.26, s * 0.2), 200 * 16, 140 * 16);
        break;
    case 16: // a screen on its stand: television
        p.drawRoundedRect(QRectF(s * 0.24, s * 0.28, s * 0.52, s * 0.34), s * 0.04, s * 0.04);
        p.drawRect(QRectF(s * 0.46, s * 0.62, s * 0.08, s * 0.08));
        p.drawRect(QRectF(s * 0.36, s * 0.7, s * 0.28, s * 0.04));
        p.setBrush(disc);
        p.drawRect(QRectF(s * 0.28, s * 0.32, s * 0.44, s * 0.26));
        break;
    case 17: // a grid of programmes: the guide
        for (int row = 0; row < 3; ++row) {
            p.drawRect(QRectF(s * 0.26, s * (0.3 + row * 0.14), s * 0.12, s * 0.1));
            p.drawRect(QRectF(s * 0.42, s * (0.3 + row * 0.14), s * (row == 1 ? 0.18 : 0.32), s * 0.1));
        }
        break;
    case 18: // a bank card: services and account
        p.drawRoundedRect(QRectF(s * 0.24, s * 0.32, s * 0.52, s * 0.36), s * 0.05, s * 0.05);
        p.setBrush(disc);
        p.drawRect(QRectF(s * 0.24, s * 0.39, s * 0.52, s * 0.07));
        p.drawRect(QRectF(s * 0.3, s * 0.56, s * 0.16, s * 0.05));
        break;
    case 19: // a globe: internet services
        p.setPen(QPen(mark, s / 24.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.26, s * 0.26);
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.11, s * 0.26);
        p.drawLine(QPointF(s * 0.24, s * 0.5), QPointF(s * 0.76, s * 0.5));
        p.drawLine(QPointF(s * 0.5, s * 0.24), QPointF(s * 0.5, s * 0.76));
        break;
    case 20: { // a heart: the favourite channels
        QPainterPath heart;
        heart.moveTo(s * 0.5, s * 0.74);
        heart.cubicTo(s * 0.16, s * 0.5, s * 0.26, s * 0.22, s * 0.5, s * 0.36);
        heart.cubicTo(s * 0.74, s * 0.22, s * 0.84, s * 0.5, s * 0.5, s * 0.74);
        p.drawPath(heart);
        break;
    }
    case 21: // a gear: settings
        for (int tooth = 0; tooth < 8; ++tooth) {
            p.save();
            p.translate(s * 0.5, s * 0.5);
            p.rotate(tooth * 45);
            p.drawRect(QRectF(-s * 0.05, -s * 0.3, s * 0.1, s * 0.12));
            p.restore();
        }
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.21, s * 0.21);
        p.setBrush(disc);
        p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.08, s * 0.08);
        break;
    default: // a receiver with its aerial: radio
        p.drawRoundedRect(QRectF(s * 0.24, s * 0.42, s * 0.52, s * 0.32), s * 0.05, s * 0.05);
        p.setPen(QPen(mark, s / 24.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.32, s * 0.42), QPointF(s * 0.62, s * 0.24));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        p.drawEllipse(QPointF(s * 0.6, s * 0.58), s * 0.09, s * 0.09);
        p.drawRect(QRectF(s * 0.3, s * 0.5, s * 0.16, s * 0.04));
        p.drawRect(QRectF(s * 0.3, s * 0.6, s * 0.16, s * 0.04));
        break;
    }
}

void operatorLogo(QPainter &p, const QSizeF &size)
{
    const qreal h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 178, 46));
    p.drawRoundedRect(QRectF(h * 0.08, h * 0.08, h * 0.84, h * 0.84), h * 0.2, h * 0.2);
    p.setBrush(QColor(20, 24, 30));
    playMark(p, h * 0.52, h * 0.5, h * 0.22, QColor(20, 24, 30));
}

// The radio remote pairing's key: a ring around a dark disc, the ring
// green once the key matched.
void remoteKeyDisc(QPainter &p, const QSizeF &size, bool matched)
{
    const qreal ring = size.width() / 16.0;
    const QRectF disc(ring, ring, size.width() - 2 * ring, size.height() - 2 * ring);
    p.setPen(QPen(matched ? QColor(76, 175, 80) : QColor(150, 160, 175), ring));
    p.setBrush(matched ? QColor(24, 64, 32) : QColor(36, 42, 52));
    p.drawEllipse(disc);
}

struct Picture
{
    const char *name;
    std::function<void(QPainter &, const QSizeF &)> draw;
    // Width and height in icon sizes.
    qreal width;
    qreal height;
};

struct Icon
{
    const char *name;
    std::function<void(QPainter &, int)> draw;
    // The large variants of the file browser are drawn at twice the size.
    int scale = 1;
};

} // namespace

bool writeGeneratedPicture(const QString &dir, const char *name, const QSize &pixels,
                           const std::function<void(QPainter &, const QSizeF &)> &draw)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, QSizeF(pixels));
    }
    const QString path = dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "orvicongen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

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
        // The file browser's kinds ("files/<kind>" and "files/<kind>_big").
        {"files/Folder", folder},
        {"files/Folder_big", folder, 2},
        {"files/Video", videoSheet},
        {"files/Video_big", videoSheet, 2},
        {"files/Music", musicSheet},
        {"files/Music_big", musicSheet, 2},
        {"files/Picture", pictureSheet},
        {"files/Picture_big", pictureSheet, 2},
        {"files/Unsupported", unsupportedSheet},
        {"files/Unsupported_big", unsupportedSheet, 2},
        // The media browsers' arrow hint (pointing left; the right one is turned)
        // and the information panel's picture frame fill.
        {"tips/ArrowTip_Left",
         [](QPainter &p, int s) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(238, 241, 244));
             p.drawPolygon(QPolygonF({QPointF(s * 0.7, s * 0.15), QPointF(s * 0.25, s * 0.5), QPointF(s * 0.7, s * 0.85)}));
         }},
        {"files/ugc_back",
         [](QPainter &p, int s) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(27, 33, 41));
             p.drawRect(QRectF(0, 0, s, s));
             p.setBrush(QColor(35, 42, 51));
             p.drawRect(QRectF(0, 0, s / 2.0, s / 2.0));
             p.drawRect(QRectF(s / 2.0, s / 2.0, s / 2.0, s / 2.0));
         }},
        // The service list's package kinds.
        {"services/package_tv",
         [](QPainter &p, int s) {
             const QRectF screen = television(p, s);
             p.setPen(QPen(QColor(250, 250, 252), s / 20.0));
             p.drawLine(QPointF(screen.left() + s * 0.1, screen.bottom() - s * 0.1),
                        QPointF(screen.right() - s * 0.1, screen.top() + s * 0.1));
         }},
        {"services/package_vod",
         [](QPainter &p, int s) {
             const QRectF screen = television(p, s);
             playMark(p, screen.center().x(), screen.center().y(), s * 0.14, QColor(250, 250, 252));
         }},
        {"services/package_radio",
         [](QPainter &p, int s) {
             p.setPen(QPen(Ink, s / 20.0));
             p.drawLine(QPointF(s * 0.3, s * 0.35), QPointF(s * 0.75, s * 0.12));
             p.setBrush(QColor(170, 110, 70));
             p.drawRoundedRect(QRectF(s * 0.12, s * 0.35, s * 0.76, s * 0.48), s * 0.06, s * 0.06);
             p.setBrush(Ink);
             p.drawEllipse(QPointF(s * 0.35, s * 0.59), s * 0.12, s * 0.12);
             p.drawRect(QRectF(s * 0.58, s * 0.47, s * 0.2, s * 0.06));
             p.drawRect(QRectF(s * 0.58, s * 0.62, s * 0.2, s * 0.06));
         }},
        {"services/package_interactive_tv",
         [](QPainter &p, int s) {
             const QRectF screen = television(p, s);
             p.setPen(QPen(Ink, s / 32.0));
             p.setBrush(QColor(250, 250, 252));
             const QPointF tip(screen.center().x() - s * 0.08, screen.center().y() - s * 0.14);
             p.drawPolygon(QPolygonF(
                 {tip, tip + QPointF(0, s * 0.3), tip + QPointF(s * 0.08, s * 0.22), tip + QPointF(s * 0.2, s * 0.22)}));
         }},
        {"services/package_quota",
         [](QPainter &p, int s) {
             // A disk drive: a cylinder.
             p.setPen(QPen(Ink, s / 20.0));
             p.setBrush(QColor(170, 180, 195));
             p.drawRect(QRectF(s * 0.2, s * 0.25, s * 0.6, s * 0.5));
             p.drawEllipse(QRectF(s * 0.2, s * 0.65, s * 0.6, s * 0.2));
             p.setPen(Qt::NoPen);
             p.drawRect(QRectF(s * 0.22, s * 0.6, s * 0.56, s * 0.15));
             p.setPen(QPen(Ink, s / 20.0));
             p.setBrush(QColor(200, 208, 220));
             p.drawEllipse(QRectF(s * 0.2, s * 0.15, s * 0.6, s * 0.2));
         }},
        {"services/package_karaoke",
         [](QPainter &p, int s) {
             // A microphone.
             p.setPen(QPen(Ink, s / 20.0, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(QColor(170, 180, 195));
             p.drawEllipse(QPointF(s * 0.5, s * 0.28), s * 0.16, s * 0.16);
             p.drawLine(QPointF(s * 0.5, s * 0.44), QPointF(s * 0.5, s * 0.88));
             p.drawArc(QRectF(s * 0.26, s * 0.3, s * 0.48, s * 0.36), 180 * 16, 180 * 16);
         }},
        {"services/bonus_program",
         [](QPainter &p, int s) {
             // A gold coin with a star: the bonus programme's own row.
             p.setPen(QPen(QColor(170, 120, 20), s / 20.0));
             p.setBrush(QColor(240, 190, 60));
             p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.4, s * 0.4);
             QPolygonF star;
             for (int i = 0; i < 10; ++i) {
                 const qreal radius = (i % 2 ? 0.1 : 0.24) * s;
                 const qreal angle = -M_PI / 2 + i * M_PI / 5;
                 star << QPointF(s * 0.5 + radius * std::cos(angle), s * 0.52 + radius * std::sin(angle));
             }
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(250, 250, 252));
             p.drawPolygon(star);
         }},
        // The currency list's change arrows.
        {"rate_of_exchange_up", [](QPainter &p, int s) { rateMark(p, s, 1); }},
        {"rate_of_exchange_down", [](QPainter &p, int s) { rateMark(p, s, -1); }},
        {"rate_of_exchange_stable", [](QPainter &p, int s) { rateMark(p, s, 0); }},
        // The Wi-Fi list's radio marks ("wifi_%1") and signal steps ("wifi_signal_%1").
        {"wifi_on", [](QPainter &p, int s) { radioMark(p, s, true, true); }},
        {"wifi_empty_on", [](QPainter &p, int s) { radioMark(p, s, false, true); }},
        {"wifi_off", [](QPainter &p, int s) { radioMark(p, s, true, false); }},
        {"wifi_empty_off", [](QPainter &p, int s) { radioMark(p, s, false, false); }},
        {"wifi_signal_0", [](QPainter &p, int s) { signalBars(p, s, 0); }},
        {"wifi_signal_1", [](QPainter &p, int s) { signalBars(p, s, 1); }},
        {"wifi_signal_2", [](QPainter &p, int s) { signalBars(p, s, 2); }},
        {"wifi_signal_3", [](QPainter &p, int s) { signalBars(p, s, 3); }},
        {"wifi_signal_4", [](QPainter &p, int s) { signalBars(p, s, 4); }},
        // The message list's read and unread marks.
        {"message_read", [](QPainter &p, int s) { envelope(p, s, true); }},
        {"message_unread", [](QPainter &p, int s) { envelope(p, s, false); }},
        // The TV-commerce microsite's marks.
        {"getshoptv/phone_icon", phoneHandset},
        {"getshoptv/success_icon", [](QPainter &p, int s) { markInCircle(p, s, QColor(60, 160, 90)); }},
        {"getshoptv/agree_icon", tickedBox},
        // The list-item layouts' marks: locks over logos and covers, the
        // now-playing mark, recording signs, programme signs, medals, the
        // barker's title panel, the Dolby sign and the list editor's move mark.
        {"lock/icon_lock_channels", [](QPainter &p, int s) { padlock(p, s, false); }},
        {"lock/icon_nopackage_channels", [](QPainter &p, int s) { padlock(p, s, true); }},
        {"lock/icon_lock_video", [](QPainter &p, int s) { padlock(p, s, false); }},
        {"epginfo/now_playing",
         [](QPainter &p, int s) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(220, 60, 60));
             p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
             playMark(p, s * 0.53, s * 0.5, s * 0.22, QColor(250, 250, 252));
         }},
        // The programme strip's arrows (pointing left; the right one is
        // turned): light, and in the focus colour while the strip has it.
        {"epginfo/arrow_left",
         [](QPainter &p, int s) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(201, 209, 218));
             p.drawPolygon(QPolygonF({QPointF(s * 0.68, s * 0.18), QPointF(s * 0.3, s * 0.5), QPointF(s * 0.68, s * 0.82)}));
         }},
        {"epginfo/arrow_left_selected",
         [](QPainter &p, int s) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 178, 46));
             p.drawPolygon(QPolygonF({QPointF(s * 0.68, s * 0.18), QPointF(s * 0.3, s * 0.5), QPointF(s * 0.68, s * 0.82)}));
         }},
        {"files/Icon_program_record_bug",
         [](QPainter &p, int s) { textBadge(p, s, 1, QColor(220, 60, 60), QColor(250, 250, 252)); }},
        {"files/HDD_icon", [](QPainter &p, int s) { textBadge(p, s, 3, QColor(170, 180, 195), Ink); }},
        {"standardbuttons/subtitles",
         [](QPainter &p, int s) { textBadge(p, s, 3, QColor(235, 235, 240), Ink); }},
        {"standardbuttons/languages",
         [](QPainter &p, int s) { textBadge(p, s, 2, QColor(235, 235, 240), Ink); }},
        {"standardbuttons/Favourites_off", [](QPainter &p, int s) { ratingMark(p, s, 0.0); }},
        {"standardbuttons/Remind_off",
         [](QPainter &p, int s) {
             p.setPen(QPen(QColor(235, 235, 240), s / 12.0));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
             p.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.5, s * 0.3));
             p.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.65, s * 0.55));
         }},
        // A programme's recording marks: a red recording dot in a ring once
        // it is recorded, a hollow one while the recording is only planned.
        {"standardbuttons/npvr_on",
         [](QPainter &p, int s) { recordingMark(p, s, QColor(220, 60, 60)); }},
        {"standardbuttons/npvr_off",
         [](QPainter &p, int s) { recordingMark(p, s, QColor(0, 0, 0, 0)); }},
        {"standardbuttons/Move_channel",
         [](QPainter &p, int s) {
             p.save();
             p.translate(s * 0.25, 0);
             arrow(p, s / 2, 0);
             p.restore();
             p.translate(s * 0.25, s * 0.5);
             arrow(p, s / 2, 180);
         }},
        {"olympic/medal_gold", [](QPainter &p, int s) { medal(p, s, QColor(230, 190, 60)); }},
        {"olympic/medal_silver", [](QPainter &p, int s) { medal(p, s, QColor(200, 204, 210)); }},
        {"olympic/medal_bronze", [](QPainter &p, int s) { medal(p, s, QColor(190, 120, 70)); }},
        // The title band is stretched to its texts' width: square to its
        // edges, it keeps straight sides at any width.
        {"barker/barker_title", [](QPainter &p, int s) { p.fillRect(QRect(0, 0, s, s), QColor(20, 24, 30, 215)); }},
        {"player/dolby_digital",
         [](QPainter &p, int s) { textBadge(p, s, 2, QColor(235, 235, 240), Ink); }},
        // The key hints' keys.
        {"standardbuttons/Ok", keyOk},
        {"standardbuttons/Exit", keyBack},
        {"standardbuttons/Up", [](QPainter &p, int s) { keyArrow(p, s, 0); }},
        {"standardbuttons/Right", [](QPainter &p, int s) { keyArrow(p, s, 90); }},
        {"standardbuttons/Down", [](QPainter &p, int s) { keyArrow(p, s, 180); }},
        {"standardbuttons/Left", [](QPainter &p, int s) { keyArrow(p, s, 270); }},
        {"standardbuttons/Rewind_on", [](QPainter &p, int s) { keyRewind(p, s, false); }},
        {"standardbuttons/Forward_on", [](QPainter &p, int s) { keyRewind(p, s, true); }},
        // The help button.
        {"standardbuttons/About_off", [](QPainter &p, int s) { aboutMark(p, s, false); }},
        {"standardbuttons/About_on", [](QPainter &p, int s) { aboutMark(p, s, true); }},
        // The home screen's profile pictures.
        {"mainmenu/profile_small", [](QPainter &p, int s) { profilePicture(p, s, false); }, 2},
        {"mainmenu/profile_small_selected", [](QPainter &p, int s) { profilePicture(p, s, true); }, 2},
        // The status line's avatar beside the profile name.
        {"mainmenu/profile_user_icon", [](QPainter &p, int s) { profilePicture(p, s, false); }},
        // The settings start page's entries.
        {"settingsmenu/user_settings", [](QPainter &p, int s) { settingsEntryPicture(p, s, 0, false); }, 2},
        {"settingsmenu/user_settings_selected", [](QPainter &p, int s) { settingsEntryPicture(p, s, 0, true); }, 2},
        {"settingsmenu/system_settings", [](QPainter &p, int s) { settingsEntryPicture(p, s, 1, false); }, 2},
        {"settingsmenu/system_settings_selected", [](QPainter &p, int s) { settingsEntryPicture(p, s, 1, true); }, 2},
        {"settingsmenu/user_management", [](QPainter &p, int s) { settingsEntryPicture(p, s, 2, false); }, 2},
        {"settingsmenu/user_management_selected", [](QPainter &p, int s) { settingsEntryPicture(p, s, 2, true); }, 2},
        {"settingsmenu/about_program", [](QPainter &p, int s) { settingsEntryPicture(p, s, 3, false); }, 2},
        {"settingsmenu/about_program_selected", [](QPainter &p, int s) { settingsEntryPicture(p, s, 3, true); }, 2},
        // The exchange rates screen's change arrows, under its own icon path.
        {"currency/rate_of_exchange_up", [](QPainter &p, int s) { rateMark(p, s, 1); }},
        {"currency/rate_of_exchange_down", [](QPainter &p, int s) { rateMark(p, s, -1); }},
        {"currency/rate_of_exchange_stable", [](QPainter &p, int s) { rateMark(p, s, 0); }},
        // internet/<network>_icon.png: the social networks' marks.
        {"internet/twitter_icon", [](QPainter &p, int s) { networkMark(p, s, QColor(0x2a, 0x9d, 0xe0)); }},
        {"internet/facebook_icon", [](QPainter &p, int s) { networkMark(p, s, QColor(0x3b, 0x58, 0x98)); }},
        {"internet/vkontakte_icon", [](QPainter &p, int s) { networkMark(p, s, QColor(0x4a, 0x76, 0xa8)); }},
        {"internet/mailru_icon", [](QPainter &p, int s) { networkMark(p, s, QColor(0xf0, 0x8c, 0x1e)); }},
    };
    std::vector<Icon> all(std::begin(icons), std::end(icons));
    // internet/<entry>.png and <entry>_selected.png: the internet services menu;
    // devices/<entry>: the devices menu; movies/<entry>: the VOD menu.
    static const char *const serviceEntries[] = {"internet/weather", "internet/rate_of_exchange",
                                                 "internet/social_networks", "internet/karaoke", "internet/radio",
                                                 "devices/usb", "devices/dlna",
                                                 // movies/<entry>: the VOD menu.
                                                 "movies/films", "movies/kidsclub", "movies/subscribe", "movies/adult",
                                                 "movies/roulette", "movies/purchase", "movies/search",
                                                 // movies/<entry>: the roulette menu.
                                                 "movies/random_film", "movies/mood_film"};
    static std::vector<QByteArray> serviceFiles;
    serviceFiles.reserve(std::size(serviceEntries) * 2);
    for (int glyph = 0; glyph < int(std::size(serviceEntries)); ++glyph) {
        for (bool selected : {false, true}) {
            serviceFiles.push_back(QByteArray(serviceEntries[glyph]) + (selected ? "_selected" : ""));
            all.push_back({serviceFiles.back().constData(),
                           [glyph, selected](QPainter &p, int side) { serviceEntryPicture(p, side, glyph, selected); }, 2});
        }
    }
    // mainmenu/<entry>.png and <entry>_selected.png: the home screen's main
    // menu, with the glyphs of the menus above.
    static const struct
    {
        const char *file;
        int glyph;
    } mainMenuEntries[] = {{"mainmenu/tv", 16},         {"mainmenu/epg", 17},      {"mainmenu/video", 7},
                           {"mainmenu/services", 18},   {"mainmenu/internet", 19}, {"mainmenu/media", 5},
                           {"mainmenu/devices", 6},     {"mainmenu/radio", 4},     {"mainmenu/search", 13},
                           {"mainmenu/favourites", 20}, {"mainmenu/karaoke", 3},   {"mainmenu/settings", 21}};
    static std::vector<QByteArray> mainMenuFiles;
    mainMenuFiles.reserve(std::size(mainMenuEntries) * 2);
    for (const auto &entry : mainMenuEntries) {
        for (bool selected : {false, true}) {
            mainMenuFiles.push_back(QByteArray(entry.file) + (selected ? "_selected" : ""));
            const int glyph = entry.glyph;
            all.push_back({mainMenuFiles.back().constData(),
                           [glyph, selected](QPainter &p, int side) { serviceEntryPicture(p, side, glyph, selected); }, 2});
        }
    }
    // buttons/<name>_off|_on|_locked.png for the standard buttons with pictures;
    // the focused button's picture (_on) lies on the amber focus bar and
    // takes the bar's text colour, as the button's caption does.
    static const char *const buttonNames[] = {"play", "stop", "pause", "settings", "next_media", "previous_media",
                                              "forward_rewind", "backward_rewind", "like", "dislike", "unmarklike",
                                              "about_program", "record_program", "record_local_program",
                                              "erise_recorded_program", "erise_recorded_local_program",
                                              "record_program_bundle", "cancel_recorded_bundle", "remind_about_program",
                                              "add_program_to_archive", "remove_program_from_archive",
                                              "no_remind_about_program", "ugc_erase", "ugc_reupload", "tv_program",
                                              "about_movie", "view_trailer", "want_to_watch", "will_not_watch",
                                              "already_watch", "rate_quality"};
    // The names live here; the table points into them.
    static std::vector<QByteArray> buttonFiles;
    buttonFiles.reserve(std::size(buttonNames) * 3);
    const struct
    {
        const char *suffix;
        QColor colour;
    } states[] = {{"_off", QColor(170, 170, 178)}, {"_on", QColor(16, 20, 24)}, {"_locked", QColor(90, 90, 96)}};
    for (const char *button : buttonNames) {
        for (const auto &state : states) {
            buttonFiles.push_back(QByteArray("buttons/") + button + state.suffix);
            const QString name = QLatin1String(button);
            const QColor colour = state.colour;
            all.push_back({buttonFiles.back().constData(),
                           [name, colour](QPainter &p, int side) { buttonGlyph(p, side, name, colour); }});
        }
    }
    // player/player_<state>.png: the central hint of the playback screens, a
    // glyph on a dark disc; the winding speed (x8, x16, x32) as one to three
    // marks below it (the generator draws no text).
    static const struct
    {
        const char *file;
        const char *glyph;
        int speed;
    } hints[] = {{"player/player_play", "play", 0},
                 {"player/player_paused", "pause", 0},
                 {"player/player_stop", "stop", 0},
                 {"player/player_rewind_left", "backward_rewind", 0},
                 {"player/player_rewind_right", "forward_rewind", 0},
                 {"player/player_rewind_left_8", "backward_rewind", 1},
                 {"player/player_rewind_left_16", "backward_rewind", 2},
                 {"player/player_rewind_left_32", "backward_rewind", 3},
                 {"player/player_rewind_right_8", "forward_rewind", 1},
                 {"player/player_rewind_right_16", "forward_rewind", 2},
                 {"player/player_rewind_right_32", "forward_rewind", 3}};
    for (const auto &hint : hints) {
        const QString glyph = QLatin1String(hint.glyph);
        const int speed = hint.speed;
        all.push_back({hint.file,
                       [glyph, speed](QPainter &p, int side) {
                           p.setPen(Qt::NoPen);
                           p.setBrush(QColor(16, 20, 26, 200));
                           p.drawEllipse(QRectF(0, 0, side, side));
                           p.save();
                           if (speed > 0)
                               p.translate(0, -side * 0.08);
                           buttonGlyph(p, side, glyph, QColor(255, 255, 255));
                           p.restore();
                           p.setPen(Qt::NoPen);
                           p.setBrush(QColor(255, 178, 46));
                           const qreal mark = side * 0.07;
                           for (int i = 0; i < speed; ++i) {
                               const qreal x = side / 2.0 + (i - (speed - 1) / 2.0) * mark * 2.2;
                               p.drawEllipse(QPointF(x, side * 0.78), mark / 2 + 1, mark / 2 + 1);
                           }
                       },
                       2});
    }
    for (const Icon &icon : all) {
        const int side = size * icon.scale;
        const auto draw = [&icon, side](QPainter &painter, const QSizeF &) { icon.draw(painter, side); };
        if (!writeGeneratedPicture(dir, icon.name, QSize(side, side), draw))
            return 1;
    }
    // A banner of 480 by 120 on a 720-line screen, 320 by 80 on a 576-line one.
    const Picture pictures[] = {
        {"getshoptv/banner", bannerPicture, 10, 2.5},
        {"getshoptv/zu_term_helps", termsHelps, 6, 0.6},
        // Drawn large: the home screen scales it down to its top line. The
        // mark alone: bars standing for a name read as text that is missing.
        {"mainmenu/logo", operatorLogo, 2, 2},
        {"zigbeepairing/remote_matching", [](QPainter &p, const QSizeF &z) { remoteKeyDisc(p, z, false); }, 2.5, 2.5},
        {"zigbeepairing/remote_matching_ok", [](QPainter &p, const QSizeF &z) { remoteKeyDisc(p, z, true); }, 2.5, 2.5},
    };
    for (const Picture &picture : pictures) {
        const QSize pixels(qRound(size * picture.width), qRound(size * picture.height));
        if (!writeGeneratedPicture(dir, picture.name, pixels, picture.draw))
            return 1;
    }
    if (!drawListItemLayoutPictures(dir, size))
        return 1;
    if (!drawSideScreenPictures(dir, size))
        return 1;
    return 0;
}
