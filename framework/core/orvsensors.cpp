#include "core/orvsensors.h"

OrvSensors::OrvSensors() = default;
OrvSensors::~OrvSensors() = default;

QVariant OrvSensors::get(HwSensorId)
{
    return QVariant();
}

QList<OrvSensors::HwSensorId> OrvSensors::list()
{
    return {};
}

QString OrvSensors::toString(HwSensorId)
{
    return QString();
}
