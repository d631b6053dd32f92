#include <dralosdk/hwsensors.h>

#include "hoststate_p.h"

namespace DraloSdk {

using namespace Host;

HwSensors *HwSensors::instance()
{
    static HwSensors sensors;
    return &sensors;
}

QList<int> HwSensors::list() const
{
    QMutexLocker lock(&mutex());
    return state().sensors;
}

QVariant HwSensors::get(int id) const
{
    QMutexLocker lock(&mutex());
    return state().sensorValues.value(id);
}

QString HwSensors::toString(int id) const
{
    QMutexLocker lock(&mutex());
    return state().sensorNames.value(id);
}

} // namespace DraloSdk
