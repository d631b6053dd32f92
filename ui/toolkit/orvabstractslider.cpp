#include "toolkit/orvabstractslider.h"

#include <QtGui/QKeyEvent>

namespace OrvGui {

class OrvAbstractSliderPrivate
{
public:
    int minimum = 0;
    int maximum = 99;
    int singleStep = 1;
    int pageStep = 10;
    int value = 0;
    int sliderPosition = 0;
    Qt::Orientation orientation = Qt::Horizontal;

    int bound(int v) const { return qBound(minimum, v, maximum); }
    // value + step without wrapping past the ends.
    int overflowSafeAdd(int step) const
    {
        const qint64 sum = qint64(value) + step;
        return int(qBound(qint64(minimum), sum, qint64(maximum)));
    }
};

OrvAbstractSlider::OrvAbstractSlider(QWidget *parent) : QWidget(parent), d(new OrvAbstractSliderPrivate)
{ }

OrvAbstractSlider::~OrvAbstractSlider() = default;

int OrvAbstractSlider::minimum() const
{
    return d->minimum;
}

int OrvAbstractSlider::maximum() const
{
    return d->maximum;
}

void OrvAbstractSlider::setMinimum(int minimum)
{
    setRange(minimum, qMax(minimum, d->maximum));
}

void OrvAbstractSlider::setMaximum(int maximum)
{
    setRange(qMin(d->minimum, maximum), maximum);
}

void OrvAbstractSlider::setRange(int minimum, int maximum)
{
    maximum = qMax(minimum, maximum);
    if (minimum == d->minimum && maximum == d->maximum)
        return;
    d->minimum = minimum;
    d->maximum = maximum;
    sliderChange(SliderRangeChange);
    Q_EMIT rangeChanged(minimum, maximum);
    setValue(d->value);
}

int OrvAbstractSlider::singleStep() const
{
    return d->singleStep;
}

void OrvAbstractSlider::setSingleStep(int step)
{
    if (step == d->singleStep)
        return;
    d->singleStep = qAbs(step);
    d->pageStep = qAbs(d->pageStep);
    update();
}

int OrvAbstractSlider::pageStep() const
{
    return d->pageStep;
}

void OrvAbstractSlider::setPageStep(int step)
{
    if (step == d->pageStep)
        return;
    d->pageStep = qAbs(step);
    d->singleStep = qAbs(d->singleStep);
    update();
}

int OrvAbstractSlider::value() const
{
    return d->value;
}

void OrvAbstractSlider::setValue(int value)
{
    value = d->bound(value);
    if (value == d->value && value == d->sliderPosition)
        return;
    d->value = value;
    d->sliderPosition = value;
    sliderChange(SliderValueChange);
    Q_EMIT valueChanged(value);
}

int OrvAbstractSlider::sliderPosition() const
{
    return d->sliderPosition;
}

void OrvAbstractSlider::setSliderPosition(int position)
{
    position = d->bound(position);
    if (position == d->sliderPosition)
        return;
    d->sliderPosition = position;
    update();
}

Qt::Orientation OrvAbstractSlider::orientation() const
{
    return d->orientation;
}

void OrvAbstractSlider::setOrientation(Qt::Orientation orientation)
{
    if (orientation == d->orientation)
        return;
    d->orientation = orientation;
    if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
        QSizePolicy policy = sizePolicy();
        policy.transpose();
        setSizePolicy(policy);
        setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    update();
    updateGeometry();
}

void OrvAbstractSlider::triggerAction(SliderAction action)
{
    switch (action) {
    case SliderSingleStepAdd: d->sliderPosition = d->overflowSafeAdd(d->singleStep); break;
    case SliderSingleStepSub: d->sliderPosition = d->overflowSafeAdd(-d->singleStep); break;
    case SliderPageStepAdd: d->sliderPosition = d->overflowSafeAdd(d->pageStep); break;
    case SliderPageStepSub: d->sliderPosition = d->overflowSafeAdd(-d->pageStep); break;
    case SliderToMinimum: d->sliderPosition = d->minimum; break;
    case SliderToMaximum: d->sliderPosition = d->maximum; break;
    default: break;
    }
    Q_EMIT actionTriggered(action);
    setValue(d->sliderPosition);
}

void OrvAbstractSlider::keyPressEvent(QKeyEvent *event)
{
    const bool rtl = isRightToLeft();
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Left: action = rtl ? SliderSingleStepAdd : SliderSingleStepSub; break;
    case Qt::Key_Right: action = rtl ? SliderSingleStepSub : SliderSingleStepAdd; break;
    default: event->ignore(); return;
    }
    triggerAction(action);
    event->accept();
}

void OrvAbstractSlider::sliderChange(SliderChange)
{
    update();
}

} // namespace OrvGui

#include "moc_orvabstractslider.cpp"
