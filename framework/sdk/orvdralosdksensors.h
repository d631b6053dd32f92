#ifndef ORVDRALOSDKSENSORS_H
#define ORVDRALOSDKSENSORS_H

#include "core/orvsensors.h"

// The hardware sensors as the SDK reports them; identifiers pass unchanged.
class OrvDraloSdkSensors : public OrvSensors
{
public:
    OrvDraloSdkSensors();
    QVariant get(HwSensorId id) override;
    QList<HwSensorId> list() override;
    QString toString(HwSensorId id) override;
};

#endif // ORVDRALOSDKSENSORS_H
