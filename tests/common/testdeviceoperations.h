#ifndef TESTDEVICEOPERATIONS_H
#define TESTDEVICEOPERATIONS_H

// The operations every device class must answer (power, outputs, clock,
// reboot), as plain fields over any device base: the shared part of the
// device test doubles.

#include "core/orvstb.h"

#include <QtCore/QList>

template<class Device> class TestDeviceOperations : public Device
{
public:
    using Device::Device;

    OrvStb::PowerState power = OrvStb::Normal;
    OrvStb::GraphicResolution resolution = OrvStb::HD720;
    mutable int reboots = 0;

    void reboot() const override { ++reboots; }
    OrvStb::PowerState powerState() const override { return power; }
    OrvStb::Error setPowerState(OrvStb::PowerState state) override
    {
        power = state;
        return OrvStb::NoError;
    }
    void reflash() override { }
    bool setCurrentDateTime(const QDateTime &) override { return false; }
    QList<OrvStb::OutputAspectRatio> supportedOutputAspectRatios() const override { return {}; }
    OrvStb::Error setOutputAspectRatio(OrvStb::OutputAspectRatio) override { return OrvStb::NotSupported; }
    OrvStb::OutputAspectRatio outputAspectRatio() const override { return OrvStb::AspectUnknown; }
    OrvStb::Error setGraphicResolution(OrvStb::GraphicResolution) override { return OrvStb::NotSupported; }
    OrvStb::GraphicResolution graphicResolution() const override { return resolution; }
    using Device::graphicResolution;
    QList<OrvStb::GraphicResolution> supportedGraphicResolutions() const override { return {}; }
};

#endif // TESTDEVICEOPERATIONS_H
