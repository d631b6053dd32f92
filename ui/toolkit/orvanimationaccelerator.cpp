#include "toolkit/orvanimationaccelerator.h"

#include "storage/orvuptimeclock.h"
#include "toolkit/orvvariantanimation.h"

#include <QtCore/QtMath>

namespace {
const int AccelerationPeriod = 2500;

qint64 now()
{
    return OrvUptimeClock::instance()->appMsUptime();
}
} // namespace

namespace Orv {

void AnimationAccelerator::correctAnimation(OrvVariantAnimation *animation, int duration, int minimumDuration)
{
    const qint64 t = now();
    if (m_lastCorrection == Invalid || t - m_lastCorrection > duration + 99) {
        animation->setEasingCurve(QEasingCurve::InOutSine);
        animation->setDuration(duration);
        m_runStart = t;
    } else {
        animation->setEasingCurve(QEasingCurve::Linear);
        animation->setDuration(interpolateDuration(duration, minimumDuration));
    }
    m_lastCorrection = t;
}

int AnimationAccelerator::interpolateDuration(int duration, int minimumDuration) const
{
    const qint64 elapsed = m_runStart == Invalid ? AccelerationPeriod : now() - m_runStart;
    if (elapsed >= AccelerationPeriod)
        return minimumDuration;
    const float phase = float(elapsed) / float(AccelerationPeriod) * float(M_PI) / 2.0f;
    return int(float(duration) + float(minimumDuration - duration) * std::sin(phase));
}

} // namespace Orv
