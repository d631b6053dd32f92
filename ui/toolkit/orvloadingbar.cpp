#include "toolkit/orvloadingbar.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QPen>

namespace {
const int TickMs = 60;
}

class OrvLoadingBarPrivate
{
public:
    int timerId = -1;
    int animationStep = 2;
    int frameWidth = 0;
    int offset = 0;
    QRect innerRect;
    QPen framePen;
    bool scrollPending = false;
    int patternWidth = 0;
};

OrvLoadingBar::OrvLoadingBar(QWidget *parent) : QWidget(parent), d(new OrvLoadingBarPrivate)
{
    d->innerRect = rect();
    setAttribute(Qt::WA_OpaquePaintEvent);
    d->framePen.setColor(palette().color(QPalette::Mid));
    d->patternWidth = palette().brush(QPalette::Window).texture().width();
}

OrvLoadingBar::~OrvLoadingBar() = default;

void OrvLoadingBar::start()
{
    if (d->timerId != -1)
        killTimer(d->timerId);
    d->timerId = startTimer(TickMs);
}

void OrvLoadingBar::stop()
{
    if (d->timerId != -1)
        killTimer(d->timerId);
    d->timerId = -1;
}

bool OrvLoadingBar::isRunning() const
{
    return d->timerId != -1;
}

int OrvLoadingBar::animationStep() const
{
    return d->animationStep;
}

void OrvLoadingBar::setAnimationStep(int step)
{
    d->animationStep = step;
}

int OrvLoadingBar::frameWidth() const
{
    return d->frameWidth;
}

void OrvLoadingBar::setFrameWidth(int width)
{
    d->frameWidth = width;
    d->framePen.setWidth(2 * width);
    updateInnerRect();
}

int OrvLoadingBar::offset() const
{
    return d->offset;
}

bool OrvLoadingBar::isScrollPending() const
{
    return d->scrollPending;
}

void OrvLoadingBar::updateInnerRect()
{
    d->innerRect = QRect(QPoint(d->frameWidth, d->frameWidth), QPoint(width() - 1 - d->frameWidth, height() - 1 - d->frameWidth));
}

void OrvLoadingBar::timerEvent(QTimerEvent *)
{
    if (d->scrollPending)
        return;
    d->scrollPending = true;
    d->offset += d->animationStep;
    if (d->patternWidth > 0 && d->offset >= d->patternWidth)
        d->offset -= d->patternWidth;
    scroll(-d->animationStep, 0, d->innerRect);
}

void OrvLoadingBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QBrush brush = palette().brush(QPalette::Window);
    painter.setBrushOrigin(-d->offset, d->frameWidth);
    if (d->innerRect.contains(event->rect())) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(event->rect(), brush);
    } else {
        painter.setPen(d->framePen);
        painter.setBrush(brush);
        painter.setClipRect(event->rect());
        painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    }
    d->scrollPending = false;
}

void OrvLoadingBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateInnerRect();
}

void OrvLoadingBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        d->framePen.setColor(palette().color(QPalette::Mid));
        d->patternWidth = palette().brush(QPalette::Window).texture().width();
    }
}

#include "moc_orvloadingbar.cpp"
