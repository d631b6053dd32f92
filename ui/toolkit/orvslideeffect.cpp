#include "toolkit/orvslideeffect.h"

#include "infrastructure/helpers/orvfastimage.h"

#include <QtCore/QPointer>
#include <QtCore/QTimeLine>
#include <QtCore/QTimer>
#include <QtGui/QPainter>

#include <array>

namespace {
int s_defaultDuration = 1000;
int s_defaultUpdateInterval = 25;
const char s_openingProperty[] = "isOpening";
const int PoolSize = 4;

// Made on first use; an effect that went with its last parent is replaced.
std::array<QPointer<OrvSlideEffect>, PoolSize> &pool()
{
    static std::array<QPointer<OrvSlideEffect>, PoolSize> effects;
    return effects;
}
} // namespace

class OrvSlideEffectPrivate
{
public:
    int mode = OrvSlideEffect::SlideFromTop;
    int direction = OrvSlideEffect::Opening;
    std::unique_ptr<QImage> snapshot;
    QPointer<QWidget> slideWidget;
    QTimeLine timeLine{1000};
    QTimer finishTimer;
    int offset = 0;
    int startOffset = 0;
    int distance = 0;
    bool active = false;

    bool vertical() const { return mode == OrvSlideEffect::SlideFromTop || mode == OrvSlideEffect::SlideFromBottom; }
    int hiddenOffset() const
    {
        return mode == OrvSlideEffect::SlideFromTop || mode == OrvSlideEffect::SlideFromLeft ? -distance : distance;
    }
};

OrvSlideEffect::OrvSlideEffect(QWidget *parent) : QWidget(parent), d(new OrvSlideEffectPrivate)
{
    d->timeLine.setDuration(s_defaultDuration);
    d->timeLine.setUpdateInterval(s_defaultUpdateInterval);
    d->finishTimer.setSingleShot(true);
    connect(&d->timeLine, &QTimeLine::frameChanged, this, &OrvSlideEffect::onFrameChanged);
    connect(&d->timeLine, &QTimeLine::finished, this, &OrvSlideEffect::slideFinish);
    connect(&d->finishTimer, &QTimer::timeout, this, &OrvSlideEffect::finishEffect);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Window, QColor(0, 0, 0, 0));
    setPalette(transparent);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

OrvSlideEffect::~OrvSlideEffect() = default;

OrvSlideEffect::SlideMode OrvSlideEffect::slideMode() const
{
    return SlideMode(d->mode);
}

void OrvSlideEffect::setSlideMode(SlideMode mode)
{
    d->mode = mode;
}

OrvSlideEffect::SlideDirection OrvSlideEffect::slideDirection() const
{
    return SlideDirection(d->direction);
}

int OrvSlideEffect::effectDuration() const
{
    return d->timeLine.duration();
}

void OrvSlideEffect::setEffectDuration(int milliseconds)
{
    if (milliseconds > 0)
        d->timeLine.setDuration(milliseconds);
}

int OrvSlideEffect::startOffset() const
{
    return d->startOffset;
}

void OrvSlideEffect::setStartOffset(int pixels)
{
    d->startOffset = pixels;
}

QWidget *OrvSlideEffect::slideWidget() const
{
    return d->slideWidget.data();
}

void OrvSlideEffect::setSlideWidget(QWidget *widget)
{
    d->slideWidget = widget;
}

bool OrvSlideEffect::isActive() const
{
    return d->active;
}

void OrvSlideEffect::setDefaultEffectDuration(int milliseconds)
{
    if (milliseconds > 0)
        s_defaultDuration = milliseconds;
}

int OrvSlideEffect::defaultEffectDuration()
{
    return s_defaultDuration;
}

int OrvSlideEffect::defaultUpdateInterval()
{
    return s_defaultUpdateInterval;
}

void OrvSlideEffect::setDefaultUpdateInterval(int milliseconds)
{
    if (milliseconds > 0)
        s_defaultUpdateInterval = milliseconds;
}

void OrvSlideEffect::setRealGeometry()
{
    QWidget *widget = d->slideWidget;
    if (!widget)
        return;
    const QPoint global = widget->mapToGlobal(QPoint(0, 0));
    const QPoint topLeft = parentWidget() ? parentWidget()->mapFromGlobal(global) : mapFromGlobal(global);
    setGeometry(QRect(topLeft, widget->size()));
    d->distance = (d->vertical() ? widget->height() : widget->width()) - d->startOffset;
}

void OrvSlideEffect::startSlideEffect(SlideDirection direction)
{
    QWidget *widget = d->slideWidget;
    if (!widget || d->timeLine.state() == QTimeLine::Running)
        return;
    d->finishTimer.stop();
    d->direction = direction;
    setRealGeometry();

    d->timeLine.stop();
    d->timeLine.setCurrentTime(0);
    if (direction == Closing) {
        widget->show();
        d->timeLine.setDirection(QTimeLine::Backward);
    } else {
        widget->hide();
        d->timeLine.setDirection(QTimeLine::Forward);
    }
    d->timeLine.setFrameRange(0, qMax(0, d->distance));
    d->offset = d->hiddenOffset();
    d->snapshot.reset(renderWidget(widget, QRegion(widget->rect())));

    show();
    raise();
    repaint();
    widget->setVisible(false);

    widget->setProperty(s_openingProperty, direction == Opening);
    d->active = true;
    d->timeLine.start();
    Q_EMIT started();
}

void OrvSlideEffect::toggleDirection()
{
    d->direction = d->direction == Opening ? Closing : Opening;
    if (d->active && d->slideWidget)
        d->slideWidget->setProperty(s_openingProperty, d->direction == Opening);
    d->timeLine.toggleDirection();
}

void OrvSlideEffect::finish()
{
    if (d->timeLine.state() != QTimeLine::Running)
        return;
    d->timeLine.stop();
    finishEffect();
}

void OrvSlideEffect::onFrameChanged(int frame)
{
    if (!d->slideWidget) {
        // The widget went away: nothing left to slide.
        d->timeLine.stop();
        finishEffect();
        return;
    }
    const bool towardsStart = d->mode == SlideFromTop || d->mode == SlideFromLeft;
    d->offset = towardsStart ? frame - d->distance : d->distance - frame;
    update();
}

void OrvSlideEffect::slideFinish()
{
    d->finishTimer.start(d->timeLine.updateInterval());
}

void OrvSlideEffect::finishEffect()
{
    d->finishTimer.stop();
    d->snapshot.reset();
    if (QWidget *widget = d->slideWidget) {
        if (d->direction == Opening)
            widget->show();
        widget->setProperty(s_openingProperty, QVariant());
    }
    const bool wasActive = d->active;
    d->active = false;
    hide();
    if (wasActive)
        Q_EMIT finished();
}

void OrvSlideEffect::paintEvent(QPaintEvent *)
{
    if (!d->snapshot)
        return;
    QPainter painter(this);
    const QPoint at = d->vertical() ? QPoint(0, d->offset) : QPoint(d->offset, 0);
    painter.drawImage(at, *d->snapshot);
}

void OrvSlideEffect::start(QWidget *widget)
{
    if (!widget)
        return;
    const QRect g = widget->geometry();
    const QSize parentSize = widget->parentWidget() ? widget->parentWidget()->size() : g.size();
    const int top = qAbs(g.top());
    const int bottom = qAbs(parentSize.height() - 1 - g.bottom());
    const int left = qAbs(g.left());
    const int right = qAbs(parentSize.width() - 1 - g.right());
    SlideMode mode;
    if (qMax(left, right) < qMax(top, bottom))
        mode = top >= bottom ? SlideFromBottom : SlideFromTop;
    else
        mode = left < right ? SlideFromLeft : SlideFromRight;
    start(widget, mode, -1);
}

void OrvSlideEffect::start(QWidget *widget, SlideMode mode, int duration)
{
    if (!widget)
        return;
    auto &effects = pool();
    for (const QPointer<OrvSlideEffect> &effect : effects) {
        if (effect && effect->isActive() && effect->slideWidget() == widget) {
            effect->toggleDirection();
            return;
        }
    }
    for (QPointer<OrvSlideEffect> &effect : effects) {
        if (!effect)
            effect = new OrvSlideEffect;
        if (effect->isActive())
            continue;
        effect->setParent(widget->parentWidget());
        effect->setSlideWidget(widget);
        effect->setEffectDuration(duration > 0 ? duration : s_defaultDuration);
        effect->setSlideMode(mode);
        effect->startSlideEffect(widget->isHidden() ? Opening : Closing);
        return;
    }
}

#include "moc_orvslideeffect.cpp"
