#include "toolkit/orvcirclehourglass.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtCore/QTimerEvent>

OrvCircleHourglass::OrvCircleHourglass(QWidget *parent) : QWidget(parent)
{
    setSegmentsCount(24);
    setAutoFillBackground(false);
}

OrvCircleHourglass::~OrvCircleHourglass() = default;

void OrvCircleHourglass::setSegmentsCount(int count)
{
    const int n = qMax(1, count);
    spanTable.resize(2 * n);
    for (int i = 0; i < n; ++i) {
        spanTable[i] = (i + 1) * -360 / n;
        spanTable[n + i] = spanTable[i] + 360;
    }
    if (step >= spanTable.size())
        step = 0;
}

int OrvCircleHourglass::stepInterval() const
{
    return duration / int(spanTable.size());
}

QRect OrvCircleHourglass::quarterRectFromAngle(int spanAngle) const
{
    int a = spanAngle % 360;
    if (a < 0)
        a += 360;
    const int q = (a + 90) % 360;
    const int h = width() / 2;
    if (q < 90)
        return QRect(QPoint(h, 0), QPoint(2 * h - 1, h - 1));
    if (q < 180)
        return QRect(QPoint(0, 0), QPoint(h - 1, h - 1));
    if (q < 270)
        return QRect(QPoint(0, h), QPoint(h - 1, 2 * h - 1));
    return QRect(QPoint(h, h), QPoint(2 * h - 1, 2 * h - 1));
}

void OrvCircleHourglass::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId) {
        QWidget::timerEvent(event);
        return;
    }
    update(quarterRectFromAngle(spanTable.at(step)));
    step = (step + 1) % int(spanTable.size());
    update(quarterRectFromAngle(spanTable.at(step)));
}

void OrvCircleHourglass::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ringColor, ringPenWidth);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const int p = ringPenWidth / 2;
    painter.drawArc(QRect(p, p, width() - ringPenWidth, height() - ringPenWidth), 90 * 16, spanTable.at(step) * 16);
}

void OrvCircleHourglass::showEvent(QShowEvent *event)
{
    step = 0;
    if (timerId >= 0)
        killTimer(timerId);
    timerId = startTimer(stepInterval());
    QWidget::showEvent(event);
}

void OrvCircleHourglass::hideEvent(QHideEvent *event)
{
    if (timerId >= 0) {
        killTimer(timerId);
        timerId = -1;
    }
    QWidget::hideEvent(event);
}

#include "moc_orvcirclehourglass.cpp"
