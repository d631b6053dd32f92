#include <dralosdk/postprocessing.h>

#include "hoststate_p.h"
#include "playerstate_p.h"

namespace DraloSdk {

using namespace Host;

PostProcessing *PostProcessing::instance()
{
    static PostProcessing processing;
    return &processing;
}

void PostProcessing::setDeblockingMode(int mode)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setDeblockingMode(%1)").arg(mode));
    playerState().deblockingMode = mode;
}

int PostProcessing::deblockingMode() const
{
    QMutexLocker lock(&mutex());
    return playerState().deblockingMode;
}

void PostProcessing::setIQIFilterPreset(int filter, int preset)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("setIQIFilterPreset(%1,%2)").arg(filter).arg(preset));
    playerState().iqiPresets.insert(filter, preset);
}

int PostProcessing::currentIQIFilterPreset(int filter) const
{
    QMutexLocker lock(&mutex());
    return playerState().iqiPresets.value(filter, 0);
}

void PostProcessing::enableIQIDemoMode(bool enable)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("enableIQIDemoMode(%1)").arg(enable ? QStringLiteral("true") : QStringLiteral("false")));
}

} // namespace DraloSdk
