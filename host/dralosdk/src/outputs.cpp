#include <dralosdk/outputs.h>

#include "hoststate_p.h"

namespace DraloSdk {

using namespace Host;

Outputs::Outputs()
{
    qRegisterMetaType<DraloSdk::Outputs::HdmiStatus>("DraloSdk::Outputs::HdmiStatus");
}

Outputs *Outputs::instance()
{
    // Never destroyed: signals may still be connected while the process ends.
    static Outputs *outputs = new Outputs;
    return outputs;
}

QMap<int, QList<int>> Outputs::supportedVideoModes() const
{
    QMutexLocker lock(&mutex());
    return state().videoModes;
}

bool Outputs::setMode(int outputs, int mode)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setMode(%1,%2)").arg(outputs).arg(mode));
    if (!result(QStringLiteral("setMode")))
        return false;
    state().currentModes.insert(outputs, mode);
    return true;
}

int Outputs::mode(int outputs) const
{
    QMutexLocker lock(&mutex());
    return state().currentModes.value(outputs);
}

bool Outputs::isRebootRequiredToSetMode() const
{
    QMutexLocker lock(&mutex());
    return state().rebootRequired;
}

Outputs::HdmiStatus Outputs::hdmiStatus() const
{
    QMutexLocker lock(&mutex());
    State &s = state();
    ++s.hdmiCalls;
    if (!s.hdmiAnswers.isEmpty())
        s.lastHdmiAnswer = s.hdmiAnswers.takeFirst();
    return s.lastHdmiAnswer;
}

QList<int> Outputs::hdmiEdidVideoModes() const
{
    QMutexLocker lock(&mutex());
    return state().edidModes;
}

bool Outputs::setAntiFlickerMode(bool enable)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setAntiFlickerMode(%1)").arg(enable ? QStringLiteral("true") : QStringLiteral("false")));
    if (!result(QStringLiteral("setAntiFlickerMode")))
        return false;
    state().antiFlicker = enable;
    return true;
}

bool Outputs::setAspectRatio(int outputs, int ratio)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setAspectRatio(%1,%2)").arg(outputs).arg(ratio));
    if (!result(QStringLiteral("setAspectRatio")))
        return false;
    state().aspectRatios.insert(outputs, ratio);
    return true;
}

int Outputs::aspectRatio(int outputs) const
{
    QMutexLocker lock(&mutex());
    return state().aspectRatios.value(outputs);
}

void Outputs::setContentProtectionState(bool enable)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setContentProtectionState(%1)").arg(enable ? QStringLiteral("true") : QStringLiteral("false")));
    state().contentProtection = enable ? 1 : 0;
}

int Outputs::contentProtectionState() const
{
    QMutexLocker lock(&mutex());
    return state().contentProtection;
}

bool Outputs::canPlaybackPremiumContent() const
{
    QMutexLocker lock(&mutex());
    return state().premiumContent;
}

int Outputs::supportedStereoModes() const
{
    QMutexLocker lock(&mutex());
    return state().stereoModes;
}

void Outputs::setStereoMode(int mode)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setStereoMode(%1)").arg(mode));
    state().stereoMode = mode;
}

int Outputs::stereoMode() const
{
    QMutexLocker lock(&mutex());
    return state().stereoMode;
}

void Outputs::setStereoDepth(int depth, bool save)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setStereoDepth(%1,%2)").arg(depth).arg(save ? QStringLiteral("true") : QStringLiteral("false")));
    state().stereoDepth = depth;
}

int Outputs::stereoDepth(bool *ok) const
{
    QMutexLocker lock(&mutex());
    if (ok)
        *ok = true;
    return state().stereoDepth;
}

} // namespace DraloSdk
