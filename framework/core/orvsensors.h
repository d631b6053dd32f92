#ifndef ORVSENSORS_H
#define ORVSENSORS_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

// Hardware sensors of the device. The base has no sensors; the device
// back-end registers an implementation that reads the hardware.
class OrvSensors
{
public:
    // Identifiers follow the media SDK's numbering.
    enum HwSensorId : int {
        CpuTemperature = 0,
        BoardTemperature = 1,
        FanSpeed = 2,
        HddTemperature = 3,
        CpuFrequency = 4
    };

    OrvSensors();
    virtual QVariant get(HwSensorId id);
    virtual QList<HwSensorId> list();
    virtual QString toString(HwSensorId id);
    virtual ~OrvSensors();

private:
    Q_DISABLE_COPY(OrvSensors)
};

#endif // ORVSENSORS_H
