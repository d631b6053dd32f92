// The side screens' pictures: the online-video offer window's full-screen
// backgrounds, its promotion-code card and status marks, the device
// group's online-cinema entry, and the olympic partner logo of the sports
// screen's information header. The backgrounds
// are drawn at the screen's size (1280 by 720 for 48-pixel icons, 720 by
// 576 otherwise), as the window paints them from its top left corner.
#include "orvicongen.h"

#include <QtCore/QString>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <QtGui/QRadialGradient>

#include <functional>

namespace {

struct SidePicture
{
    const char *name;
    std::function<void(QPainter &, const QSizeF &)> draw;
    QSize pixels;
};

// A deep blue stage with a soft light from above; the migration variant
// leans to violet and carries a wide arrow towards the right.
void offerBackground(QPainter &p, const QSizeF &s, bool migration)
{
    QLinearGradient stage(0, 0, 0, s.height());
    stage.setColorAt(0, migration ? QColor(46, 26, 78) : QColor(14, 34, 72));
    stage.setColorAt(1, QColor(8, 12, 24));
    p.fillRect(QRectF(QPointF(0, 0), s), stage);
    QRadialGradient light(QPointF(s.width() / 2, 0), s.width() * 0.55);
    light.setColorAt(0, QColor(120, 170, 255, migration ? 60 : 80));
    light.setColorAt(1, QColor(120, 170, 255, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), light);
    p.setPen(Qt::NoPen);
    if (migration) {
        const qreal h = s.height();
        const qreal w = s.width();
        p.setBrush(QColor(255, 178, 46, 40));
        p.drawPolygon(QPolygonF({QPointF(w * 0.1, h * 0.12), QPointF(w * 0.75, h * 0.12), QPointF(w * 0.9, h * 0.22),
                                 QPointF(w * 0.75, h * 0.32), QPointF(w * 0.1, h * 0.32), QPointF(w * 0.2, h * 0.22)}));
    }
}

// The card the promotion code is written on, behind the style's code
// rectangle: a gold ticket with notched sides, dark inside.
void promocodeCard(QPainter &p, const QSizeF &s, const QRectF &code)
{
    Q_UNUSED(s)
    const QRectF card = code.adjusted(-code.height() * 0.15, -code.height() * 0.1, code.height() * 0.15, code.height() * 0.1);
    const qreal notch = card.height() * 0.16;
    QPainterPath ticket;
    ticket.addRoundedRect(card, notch, notch);
    QPainterPath notches;
    notches.addEllipse(QPointF(card.left(), card.center().y()), notch, notch);
    notches.addEllipse(QPointF(card.right(), card.center().y()), notch, notch);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 178, 46));
    p.drawPath(ticket.subtracted(notches));
    // Dark inside: the window writes the code in its light text colour.
    p.setBrush(QColor(18, 28, 56));
    const QRectF inner = card.adjusted(notch * 1.4, notch * 0.5, -notch * 1.4, -notch * 0.5);
    p.drawRoundedRect(inner, notch * 0.5, notch * 0.5);
}

void statusMark(QPainter &p, const QSizeF &s, bool success)
{
    const qreal side = qMin(s.width(), s.height());
    p.setPen(Qt::NoPen);
    p.setBrush(success ? QColor(60, 160, 90) : QColor(210, 60, 60));
    p.drawEllipse(QRectF(side * 0.06, side * 0.06, side * 0.88, side * 0.88));
    p.setPen(QPen(QColor(255, 255, 255), side / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (success) {
        p.drawPolyline(
            QPolygonF({QPointF(side * 0.3, side * 0.52), QPointF(side * 0.45, side * 0.67), QPointF(side * 0.72, side * 0.36)}));
    } else {
        p.drawLine(QPointF(side * 0.34, side * 0.34), QPointF(side * 0.66, side * 0.66));
        p.drawLine(QPointF(side * 0.66, side * 0.34), QPointF(side * 0.34, side * 0.66));
    }
}

// The partner's mark: a flame in a gold disc and two bars standing in for
// its name (the generator draws no text).
void partnerLogo(QPainter &p, const QSizeF &s)
{
    const qreal h = s.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 178, 46));
    p.drawEllipse(QRectF(h * 0.06, h * 0.06, h * 0.88, h * 0.88));
    QPainterPath flame;
    flame.moveTo(h * 0.5, h * 0.18);
    flame.cubicTo(h * 0.72, h * 0.42, h * 0.7, h * 0.62, h * 0.5, h * 0.8);
    flame.cubicTo(h * 0.3, h * 0.62, h * 0.36, h * 0.46, h * 0.46, h * 0.38);
    flame.cubicTo(h * 0.46, h * 0.5, h * 0.52, h * 0.56, h * 0.56, h * 0.56);
    flame.cubicTo(h * 0.58, h * 0.44, h * 0.54, h * 0.3, h * 0.5, h * 0.18);
    p.setBrush(QColor(180, 40, 30));
    p.drawPath(flame);
    p.setBrush(QColor(235, 239, 243));
    p.drawRoundedRect(QRectF(h * 1.15, h * 0.24, s.width() - h * 1.25, h * 0.2), h * 0.1, h * 0.1);
    p.setBrush(QColor(150, 160, 172));
    p.drawRoundedRect(QRectF(h * 1.15, h * 0.58, (s.width() - h * 1.25) * 0.7, h * 0.18), h * 0.09, h * 0.09);
}

// The device group's entry for the online cinema: a screen with a play
// sign, in light lines on nothing like the group's device pictures.
void onlineCinema(QPainter &p, const QSizeF &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(226, 232, 240), s.width() / 32, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QRectF screen(s.width() * 0.1, s.height() * 0.2, s.width() * 0.8, s.height() * 0.5);
    p.drawRoundedRect(screen, s.width() * 0.04, s.width() * 0.04);
    p.drawLine(QPointF(s.width() * 0.32, s.height() * 0.8), QPointF(s.width() * 0.68, s.height() * 0.8));
    const QPointF c = screen.center();
    const qreal r = screen.height() * 0.26;
    p.drawPolygon(QPolygonF({QPointF(c.x() - r * 0.7, c.y() - r), QPointF(c.x() + r, c.y()), QPointF(c.x() - r * 0.7, c.y() + r)}));
}

} // namespace

bool drawSideScreenPictures(const QString &dir, int size)
{
    const bool hd = size >= 48;
    const QSize screen = hd ? QSize(1280, 720) : QSize(720, 576);
    // The style's promotion-code rectangle of each screen.
    const QRectF code = hd ? QRectF(190, 260, 900, 120) : QRectF(60, 200, 600, 100);
    const SidePicture pictures[] = {
        {"plim/plim_background", [](QPainter &p, const QSizeF &s) { offerBackground(p, s, false); }, screen},
        {"plim/plim_migration_background", [](QPainter &p, const QSizeF &s) { offerBackground(p, s, true); }, screen},
        {"plim/plim_promocode", [code](QPainter &p, const QSizeF &s) { promocodeCard(p, s, code); }, screen},
        {"plim/status_done", [](QPainter &p, const QSizeF &s) { statusMark(p, s, true); }, QSize(size * 3, size * 3)},
        {"plim/status_error", [](QPainter &p, const QSizeF &s) { statusMark(p, s, false); }, QSize(size * 3, size * 3)},
        {"olympic/partner_logo", partnerLogo, QSize(size * 4, size * 3 / 2)},
        {"plim/promo_plim", onlineCinema, QSize(size * 3, size * 3)},
    };
    for (const SidePicture &picture : pictures)
        if (!writeGeneratedPicture(dir, picture.name, picture.pixels, picture.draw))
            return false;
    return true;
}
