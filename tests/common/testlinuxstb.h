#ifndef TESTLINUXSTB_H
#define TESTLINUXSTB_H

// The generic Linux device with the operations it leaves to the device
// classes answered by plain fields, so tests can make one.

#include "linux/orvlinuxstb.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

class TestLinuxStb : public OrvLinuxStb
{
public:
    explicit TestLinuxStb(QObject *parent = nullptr) : OrvLinuxStb(parent) { }
    TestLinuxStb(const Environment &environment, QObject *parent = nullptr) : OrvLinuxStb(environment, parent) { }

    // Tests poll by hand; the device's own timer would add polls of its own.
    void stopPolling()
    {
        if (auto *timer = findChild<QTimer *>(QStringLiteral("networkPollTimer")))
            timer->stop();
    }

    PowerState power = Normal;
    GraphicResolution resolution = HD720;

    void reboot() const override { }
    PowerState powerState() const override { return power; }
    Error setPowerState(PowerState state) override
    {
        power = state;
        return NoError;
    }
    void reflash() override { }
    bool setCurrentDateTime(const QDateTime &) override { return false; }
    QList<OutputAspectRatio> supportedOutputAspectRatios() const override { return {}; }
    Error setOutputAspectRatio(OutputAspectRatio) override { return NotSupported; }
    OutputAspectRatio outputAspectRatio() const override { return AspectUnknown; }
    Error setGraphicResolution(GraphicResolution) override { return NotSupported; }
    GraphicResolution graphicResolution() const override { return resolution; }
    using OrvStb::graphicResolution;
    QList<GraphicResolution> supportedGraphicResolutions() const override { return {}; }
};

#endif // TESTLINUXSTB_H
