#include "sdk/orvdralosdksensors.h"

#include <dralosdk/hwsensors.h>

OrvDraloSdkSensors::OrvDraloSdkSensors()
{
    DraloSdk::HwSensors::instance();
}

QVariant OrvDraloSdkSensors::get(HwSensorId id)
{
    return DraloSdk::HwSensors::instance()->get(int(id));
}

QList<OrvSensors::HwSensorId> OrvDraloSdkSensors::list()
{
    QList<HwSensorId> ids;
    const QList<int> sdkIds = DraloSdk::HwSensors::instance()->list();
    for (int id : sdkIds)
        ids.append(HwSensorId(id));
    return ids;
}

QString OrvDraloSdkSensors::toString(HwSensorId id)
{
    return DraloSdk::HwSensors::instance()->toString(int(id));
}
