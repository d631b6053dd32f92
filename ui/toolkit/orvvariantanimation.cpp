#include "toolkit/orvvariantanimation.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>

namespace {
const int VariantAnimationUpdateInterval = 16;

QPoint interpolatePoint(const QPoint &a, const QPoint &b, qreal t)
{
    return QPoint(a.x() + qRound((b.x() - a.x()) * t), a.y() + qRound((b.y() - a.y()) * t));
}
} // namespace

class OrvVariantAnimationPrivate
{
public:
    QTimeLine timeLine;
    QVariant endValue;
    QVariant startValue;
    QPointer<OrvVariantAnimation> slave;
};

OrvVariantAnimation::OrvVariantAnimation(QObject *parent) : QObject(parent), d(new OrvVariantAnimationPrivate)
{
    d->timeLine.setDuration(1000);
    d->timeLine.setUpdateInterval(VariantAnimationUpdateInterval);
    connect(&d->timeLine, &QTimeLine::valueChanged, this, &OrvVariantAnimation::step);
    connect(&d->timeLine, &QTimeLine::finished, this, &OrvVariantAnimation::finished);
}

OrvVariantAnimation::~OrvVariantAnimation() = default;

int OrvVariantAnimation::duration() const
{
    return d->timeLine.duration();
}

void OrvVariantAnimation::setDuration(int milliseconds)
{
    if (milliseconds > 0)
        d->timeLine.setDuration(milliseconds);
}

int OrvVariantAnimation::currentTime() const
{
    return d->timeLine.currentTime();
}

void OrvVariantAnimation::setCurrentTime(int milliseconds)
{
    d->timeLine.setCurrentTime(milliseconds);
}

QTimeLine::State OrvVariantAnimation::state() const
{
    return d->timeLine.state();
}

OrvVariantAnimation::Direction OrvVariantAnimation::direction() const
{
    return Direction(d->timeLine.direction());
}

void OrvVariantAnimation::setDirection(Direction direction)
{
    d->timeLine.setDirection(QTimeLine::Direction(direction));
}

QEasingCurve OrvVariantAnimation::easingCurve() const
{
    return d->timeLine.easingCurve();
}

void OrvVariantAnimation::setEasingCurve(const QEasingCurve &curve)
{
    d->timeLine.setEasingCurve(curve);
}

QVariant OrvVariantAnimation::startValue() const
{
    return d->startValue;
}

void OrvVariantAnimation::setStartValue(const QVariant &value)
{
    d->startValue = value;
}

QVariant OrvVariantAnimation::endValue() const
{
    return d->endValue;
}

void OrvVariantAnimation::setEndValue(const QVariant &value)
{
    d->endValue = value;
}

void OrvVariantAnimation::setSlaveAnimation(OrvVariantAnimation *slave)
{
    d->slave = slave == this ? nullptr : slave;
}

OrvVariantAnimation *OrvVariantAnimation::slaveAnimation() const
{
    return d->slave.data();
}

QVariant OrvVariantAnimation::interpolate(const QVariant &a, const QVariant &b, qreal t)
{
    if (a.metaType() != b.metaType())
        return QVariant();
    switch (a.metaType().id()) {
    case QMetaType::QPoint: return interpolatePoint(a.toPoint(), b.toPoint(), t);
    case QMetaType::QRect: {
        const QRect ra = a.toRect();
        const QRect rb = b.toRect();
        return QRect(interpolatePoint(ra.topLeft(), rb.topLeft(), t), interpolatePoint(ra.bottomRight(), rb.bottomRight(), t));
    }
    case QMetaType::Double: return a.toDouble() + (b.toDouble() - a.toDouble()) * t;
    default: return QVariant();
    }
}

void OrvVariantAnimation::stop()
{
    d->timeLine.stop();
}

void OrvVariantAnimation::start()
{
    if (d->slave)
        d->slave->stop();
    d->timeLine.start();
}

void OrvVariantAnimation::restart()
{
    stop();
    start();
}

void OrvVariantAnimation::step(qreal value)
{
    Q_EMIT valueChanged(interpolate(d->startValue, d->endValue, value));
    if (d->slave)
        d->slave->step(value);
}

#include "moc_orvvariantanimation.cpp"
