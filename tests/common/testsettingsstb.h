#ifndef TESTSETTINGSSTB_H
#define TESTSETTINGSSTB_H

// A device whose user settings (time zone, stereo mode, outputs and their
// modes, audio downmix) are plain fields: what a settings change asks and
// what it is answered, recorded in order.

#include "teststbbase.h"

#include "core/orvfakestb.h"
#include "core/orvvideooutput.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>

class TestSettingsStb : public TestStbBase
{
public:
    using TestStbBase::TestStbBase;

    // The desktop device's outputs (HDMI, CVBS and others). It becomes the
    // device while it lives, so take them before any other device exists.
    static OrvVideoOutputList desktopOutputs()
    {
        Q_ASSERT(!OrvStb::instance());
        OrvFakeStb desktop;
        return desktop.availableJointOutputInterfaces();
    }

    QString zone;
    OrvStb::Error zoneAnswer = OrvStb::NoError;
    QList<QPair<QString, bool>> zoneCalls; // zone, save

    QList<OrvStb::StereoMode> stereoModes{OrvStb::Stereo2D};
    OrvStb::StereoMode stereo = OrvStb::Stereo2D;

    // The outputs the device lists; descriptors are made by the framework,
    // so tests take them from desktopOutputs().
    OrvVideoOutputList outputs;
    QList<int> rebootOutputs;                  // output types whose change needs a reboot
    QMap<int, OrvStb::OutputMode> outputModes; // output type -> mode
    OrvStb::Error outputAnswer = OrvStb::NoError;
    int selectedOutput = 0;

    QString firmware = QStringLiteral("1.0.0");

    OrvStb::OutputAspectRatio aspect = OrvStb::AspectUnknown;

    bool cec = false;

    OrvStb::AudioDownmix downmix = OrvStb::NotDownmixed;
    OrvStb::Error downmixAnswer = OrvStb::NoError;

    // "reboot", "select <type>", "mode <type> <mode> <save>", "downmix <n>",
    // "stereo <n>", "aspect <n>", "casOtt <type> <url> <path>", "cache <path>
    // <size> <level> <reserved>", "power <state>" as they happen.
    mutable QStringList calls;

    void reboot() const override
    {
        TestStbBase::reboot();
        calls.append(QStringLiteral("reboot"));
    }

    QString currentFirmwareVersion() const override { return firmware; }
    QString defaultNetworkInterface() const override { return QStringLiteral("eth0"); }
    QHostAddress ipAddress(const QString &) const override { return ip; }
    using TestStbBase::ipAddress;

    QString currentTZ() const override { return zone; }
    Error setTZ(const QString &value, bool save) override
    {
        zoneCalls.append(qMakePair(value, save));
        if (zoneAnswer == NoError)
            zone = value;
        return zoneAnswer;
    }

    QList<StereoMode> supportedStereoModes() const override { return stereoModes; }
    void setStereoMode(StereoMode mode) override
    {
        calls.append(QStringLiteral("stereo %1").arg(int(mode)));
        stereo = mode;
    }
    StereoMode stereoMode() const override { return stereo; }

    bool needRebootToSelectJointOutputInterface(const OrvVideoOutput &output) const override
    {
        return rebootOutputs.contains(output.type());
    }
    Error selectJointOutputInterface(const OrvVideoOutput &output) override
    {
        calls.append(QStringLiteral("select %1").arg(output.type()));
        selectedOutput = output.type();
        return NoError;
    }
    OrvVideoOutputList availableJointOutputInterfaces() const override { return outputs; }
    OrvVideoOutputList availableOutputInterfacesWithAdjustableModes() const override { return outputs; }
    OutputMode currentOutputMode(const OrvVideoOutput &output) const override
    {
        return outputModes.value(output.type(), OutputModeNull);
    }
    bool needRebootToSetOutputMode(const OrvVideoOutput &output) const override { return rebootOutputs.contains(output.type()); }
    Error setOutputMode(const OrvVideoOutput &output, OutputMode mode, bool save) override
    {
        calls.append(QStringLiteral("mode %1 %2 %3").arg(output.type()).arg(int(mode)).arg(int(save)));
        if (outputAnswer == NoError)
            outputModes.insert(output.type(), mode);
        return outputAnswer;
    }

    QList<OutputAspectRatio> supportedOutputAspectRatios() const override { return {Aspect4x3, Aspect16x9, Aspect4x3Safe}; }
    OutputAspectRatio outputAspectRatio() const override { return aspect; }
    Error setOutputAspectRatio(OutputAspectRatio ratio) override
    {
        calls.append(QStringLiteral("aspect %1").arg(int(ratio)));
        aspect = ratio;
        return NoError;
    }

    bool isCECSupported() const override { return cec; }
    bool casOttInit(CasOttType type, const QVariantMap &settings) override
    {
        calls.append(
            QStringLiteral("casOtt %1 %2 %3")
                .arg(int(type))
                .arg(settings.value(QStringLiteral("-url")).toString(), settings.value(QStringLiteral("-path")).toString()));
        return true;
    }
    void setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved) override
    {
        calls.append(QStringLiteral("cache %1 %2 %3 %4").arg(path).arg(size).arg(int(level)).arg(reserved));
    }
    Error setPowerState(PowerState state) override
    {
        calls.append(QStringLiteral("power %1").arg(int(state)));
        return TestStbBase::setPowerState(state);
    }

    AudioDownmix audioDownmix() const override { return downmix; }
    Error setAudioDownmix(AudioDownmix value) override
    {
        calls.append(QStringLiteral("downmix %1").arg(int(value)));
        if (downmixAnswer == NoError)
            downmix = value;
        return downmixAnswer;
    }

    // Modes each output type supports, the HDMI record, the board name and
    // the number of settings resets.
    QMap<int, QList<OrvStb::OutputMode>> supportedModes;
    OrvStb::HdmiStatus hdmi;
    QString board;
    int resets = 0;
    QList<OutputMode> supportedOutputModes(const OrvVideoOutput &output) const override
    {
        return supportedModes.value(output.type());
    }
    HdmiStatus hdmiStatus() const override { return hdmi; }
    QString boardName() const override { return board; }
    void resetSettings() override { ++resets; }
};

#endif // TESTSETTINGSSTB_H
