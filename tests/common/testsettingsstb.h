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
    static OrvVideoOutputList desktopOutputs();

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

    void reboot() const override;

    QString currentFirmwareVersion() const override;
    QString defaultNetworkInterface() const override;
    QHostAddress ipAddress(const QString &) const override;
    using TestStbBase::ipAddress;

    QString currentTZ() const override;
    Error setTZ(const QString &value, bool save) override;

    QList<StereoMode> supportedStereoModes() const override;
    void setStereoMode(StereoMode mode) override;
    StereoMode stereoMode() const override;

    bool needRebootToSelectJointOutputInterface(const OrvVideoOutput &output) const override;
    Error selectJointOutputInterface(const OrvVideoOutput &output) override;
    OrvVideoOutputList availableJointOutputInterfaces() const override;
    OrvVideoOutputList availableOutputInterfacesWithAdjustableModes() const override;
    OutputMode currentOutputMode(const OrvVideoOutput &output) const override;
    bool needRebootToSetOutputMode(const OrvVideoOutput &output) const override;
    Error setOutputMode(const OrvVideoOutput &output, OutputMode mode, bool save) override;

    QList<OutputAspectRatio> supportedOutputAspectRatios() const override;
    OutputAspectRatio outputAspectRatio() const override;
    Error setOutputAspectRatio(OutputAspectRatio ratio) override;

    bool isCECSupported() const override;
    bool casOttInit(CasOttType type, const QVariantMap &settings) override;
    void setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved) override;
    Error setPowerState(PowerState state) override;

    AudioDownmix audioDownmix() const override;
    Error setAudioDownmix(AudioDownmix value) override;

    // Modes each output type supports, the HDMI record, the board name and
    // the number of settings resets.
    QMap<int, QList<OrvStb::OutputMode>> supportedModes;
    OrvStb::HdmiStatus hdmi;
    QString board;
    int resets = 0;
    QList<OutputMode> supportedOutputModes(const OrvVideoOutput &output) const override;
    HdmiStatus hdmiStatus() const override;
    QString boardName() const override;
    void resetSettings() override;
};

#endif // TESTSETTINGSSTB_H
