#ifndef SETTINGSMENUSTB_H
#define SETTINGSMENUSTB_H

// The settings device with what the settings menu also reads: the selected
// output, the RF modulator, the external infra-red port and the exclusive
// remote mode, all plain fields.

#include "testsettingsstb.h"

#include <QtCore/QStringList>

class SettingsMenuStb : public TestSettingsStb
{
public:
    using TestSettingsStb::TestSettingsStb;

    QList<RfChannel> rfTable;
    int rfTuned = -1;
    int infrared = 0;
    bool rcuSupported = false;
    unsigned short rcuCode = 0;
    QList<OutputAspectRatio> outputRatios{Aspect4x3, Aspect16x9, Aspect4x3Safe};
    qint64 runningSeconds = 3600;

    OrvVideoOutput selectedJointOutputInterface() const override
    {
        for (const OrvVideoOutput &output : outputs) {
            if (output.type() == selectedOutput)
                return output;
        }
        return OrvVideoOutput();
    }
    QHostAddress netMask(const QString &) const override { return mask; }
    qint64 uptime() const override { return runningSeconds; }
    QHostAddress gateway(const QString &) const override { return gatewayAddress; }
    using TestSettingsStb::gateway;
    using TestSettingsStb::netMask;
    QList<RfChannel> rf_frequencyTable() const override { return rfTable; }
    void rf_setChannel(int channel) override
    {
        calls.append(QStringLiteral("rf %1").arg(channel));
        rfTuned = channel;
    }
    int rf_channel() const override { return rfTuned; }
    ExternalInfraredState externalInfraredState() const override { return ExternalInfraredState(infrared); }
    bool isRcuManagementSupported() const override { return rcuSupported; }
    void setRcuExclusive(unsigned short code) override
    {
        calls.append(QStringLiteral("rcu %1").arg(code));
        rcuCode = code;
    }
    unsigned short rcuExclusive() const override { return rcuCode; }
    QList<OutputAspectRatio> supportedOutputAspectRatios() const override { return outputRatios; }

    // Graphic resolutions: the one set, those offered, those that need a reboot.
    GraphicResolution graphics = SD576;
    QList<GraphicResolution> graphicsSupported{SD576, HD720};
    QList<GraphicResolution> graphicsReboot{HD720};
    using TestSettingsStb::graphicResolution;
    Error setGraphicResolution(GraphicResolution resolution) override
    {
        calls.append(QStringLiteral("graphics %1").arg(int(resolution)));
        graphics = resolution;
        return NoError;
    }
    GraphicResolution graphicResolution() const override { return graphics; }
    QList<GraphicResolution> supportedGraphicResolutions() const override { return graphicsSupported; }
    bool needRebootToSetGraphicResolution(GraphicResolution resolution) const override
    {
        return graphicsReboot.contains(resolution);
    }
    void setExternalInfraredState(ExternalInfraredState state) override
    {
        calls.append(QStringLiteral("infrared %1").arg(int(state)));
        infrared = int(state);
    }
};

#endif // SETTINGSMENUSTB_H
