#ifndef ORVANIMATIONACCELERATOR_H
#define ORVANIMATIONACCELERATOR_H

#include <QtCore/QtGlobal>

class OrvVariantAnimation;

namespace Orv {

// Shortens animations that follow each other closely (a held key): the
// first of a run takes the full duration with an ease-in-out curve, the
// ones after it run linearly and fall along a quarter sine to the minimum
// within 2.5 s. Time comes from OrvUptimeClock.
class AnimationAccelerator
{
public:
    void correctAnimation(OrvVariantAnimation *animation, int duration, int minimumDuration);
    int interpolateDuration(int duration, int minimumDuration) const;

private:
    static constexpr qint64 Invalid = -1;
    qint64 m_runStart = Invalid;
    qint64 m_lastCorrection = Invalid;
};

} // namespace Orv

#endif // ORVANIMATIONACCELERATOR_H
