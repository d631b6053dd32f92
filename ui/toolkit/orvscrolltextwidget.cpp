#include "toolkit/orvscrolltextwidget.h"

#include "toolkit/orvmultilinetext.h"

#include <QtCore/QTimeLine>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>

class OrvScrollTextWidgetPrivate
{
public:
    explicit OrvScrollTextWidgetPrivate(OrvScrollTextWidget *q) : text(q)
    {
        timeLine.setDuration(500);
        timeLine.setEasingCurve(QEasingCurve::Linear);
    }

    OrvMultilineText text;
    QTimeLine timeLine;
    int offset = 0;
    bool forward = true;
};

OrvScrollTextWidget::OrvScrollTextWidget(QWidget *parent) : QWidget(parent), d(new OrvScrollTextWidgetPrivate(this))
{
    d->text.setFont(font());
    connect(&d->timeLine, &QTimeLine::frameChanged, this, &OrvScrollTextWidget::frameChanged);
    connect(&d->timeLine, &QTimeLine::finished, this, &OrvScrollTextWidget::textScrollFinished);
}

OrvScrollTextWidget::~OrvScrollTextWidget() = default;

QString OrvScrollTextWidget::text() const
{
    return d->text.text();
}

void OrvScrollTextWidget::setText(const QString &text)
{
    QString separated = text;
    separated.replace(QChar(0x000A), QChar(0x2028));
    d->offset = 0;
    d->text.move(0, 0);
    d->text.setMaxSize(width(), -1);
    d->text.setText(separated);
    const QSize size = d->text.boundingRect().size();
    d->text.setMaxSize(size);
    Q_EMIT updatedTextSize(size);
}

void OrvScrollTextWidget::clear()
{
    setText(QString());
}

QSize OrvScrollTextWidget::textSize() const
{
    return d->text.boundingRect().size();
}

QPoint OrvScrollTextWidget::textPos() const
{
    return d->text.pos();
}

void OrvScrollTextWidget::setAlignment(Qt::Alignment alignment)
{
    d->text.setAlignment(alignment);
}

int OrvScrollTextWidget::durationMoving() const
{
    return d->timeLine.duration();
}

void OrvScrollTextWidget::setDurationMoving(int msecs)
{
    d->timeLine.setDuration(msecs);
}

void OrvScrollTextWidget::moveText(bool isNext, int distance)
{
    d->forward = isNext;
    if (d->timeLine.state() == QTimeLine::Running) {
        // The running movement completes at once.
        d->timeLine.setCurrentTime(d->timeLine.duration());
        d->timeLine.stop();
    }
    d->timeLine.setFrameRange(d->offset, isNext ? d->offset - distance : d->offset + distance);
    d->timeLine.start();
}

void OrvScrollTextWidget::frameChanged(int frame)
{
    const int delta = frame - d->offset;
    if (!delta)
        return;
    d->offset = frame;
    d->text.move(d->text.x(), d->text.y() + delta);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    scroll(0, delta);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void OrvScrollTextWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    d->text.draw(&painter, event->rect());
}

void OrvScrollTextWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->text.move(0, 0);
    d->text.setMaxSize(width(), -1);
    Q_EMIT updatedTextSize(d->text.boundingRect().size());
}

void OrvScrollTextWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        d->text.setFont(font());
        return;
    }
    QWidget::changeEvent(event);
}

#include "moc_orvscrolltextwidget.cpp"
