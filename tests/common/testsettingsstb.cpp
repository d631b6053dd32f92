#include "testsettingsstb.h"

OrvVideoOutputList TestSettingsStb::desktopOutputs()
{
    Q_ASSERT(!OrvStb::instance());
    OrvFakeStb desktop;
    return desktop.availableJointOutputInterfaces();
}

void TestSettingsStb::reboot() const
{
    TestStbBase::reboot();
    calls.append(QStringLiteral("reboot"));
}

QString TestSettingsStb::currentFirmwareVersion() const
{
    return firmware;
}

QString TestSettingsStb::defaultNetworkInterface() const
{
    return QStringLiteral("eth0");
}

QHostAddress TestSettingsStb::ipAddress(const QString &) const
{
    return ip;
}

QString TestSettingsStb::currentTZ() const
{
    return zone;
}

auto TestSettingsStb::setTZ(const QString &value, bool save) -> Error
{
    zoneCalls.append(qMakePair(value, save));
    if (zoneAnswer == NoError)
        zone = value;
    return zoneAnswer;
}

auto TestSettingsStb::supportedStereoModes() const -> QList<StereoMode>
{
    return stereoModes;
}

void TestSettingsStb::setStereoMode(StereoMode mode)
{
    calls.append(QStringLiteral("stereo %1").arg(int(mode)));
    stereo = mode;
}

auto TestSettingsStb::stereoMode() const -> StereoMode
{
    return stereo;
}

bool TestSettingsStb::needRebootToSelectJointOutputInterface(const OrvVideoOutput &output) const
{
    return rebootOutputs.contains(output.type());
}

auto TestSettingsStb::selectJointOutputInterface(const OrvVideoOutput &output) -> Error
{
    calls.append(QStringLiteral("select %1").arg(output.type()));
    selectedOutput = output.type();
    return NoError;
}

OrvVideoOutputList TestSettingsStb::availableJointOutputInterfaces() const
{
    return outputs;
}

OrvVideoOutputList TestSettingsStb::availableOutputInterfacesWithAdjustableModes() const
{
    return outputs;
}

auto TestSettingsStb::currentOutputMode(const OrvVideoOutput &output) const -> OutputMode
{
    return outputModes.value(output.type(), OutputModeNull);
}

bool TestSettingsStb::needRebootToSetOutputMode(const OrvVideoOutput &output) const
{
    return rebootOutputs.contains(output.type());
}

auto TestSettingsStb::setOutputMode(const OrvVideoOutput &output, OutputMode mode, bool save) -> Error
{
    calls.append(QStringLiteral("mode %1 %2 %3").arg(output.type()).arg(int(mode)).arg(int(save)));
    if (outputAnswer == NoError)
        outputModes.insert(output.type(), mode);
    return outputAnswer;
}

auto TestSettingsStb::supportedOutputAspectRatios() const -> QList<OutputAspectRatio>
{
    return {Aspect4x3, Aspect16x9, Aspect4x3Safe};
}

auto TestSettingsStb::outputAspectRatio() const -> OutputAspectRatio
{
    return aspect;
}

auto TestSettingsStb::setOutputAspectRatio(OutputAspectRatio ratio) -> Error
{
    calls.append(QStringLiteral("aspect %1").arg(int(ratio)));
    aspect = ratio;
    return NoError;
}

bool TestSettingsStb::isCECSupported() const
{
    return cec;
}

bool TestSettingsStb::casOttInit(CasOttType type, const QVariantMap &settings)
{
    calls.append(
        QStringLiteral("casOtt %1 %2 %3")
            .arg(int(type))
            .arg(settings.value(QStringLiteral("-url")).toString(), settings.value(QStringLiteral("-path")).toString()));
    return true;
}

void TestSettingsStb::setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved)
{
    calls.append(QStringLiteral("cache %1 %2 %3 %4").arg(path).arg(size).arg(int(level)).arg(reserved));
}

auto TestSettingsStb::setPowerState(PowerState state) -> Error
{
    calls.append(QStringLiteral("power %1").arg(int(state)));
    return TestStbBase::setPowerState(state);
}

auto TestSettingsStb::audioDownmix() const -> AudioDownmix
{
    return downmix;
}

auto TestSettingsStb::setAudioDownmix(AudioDownmix value) -> Error
{
    calls.append(QStringLiteral("downmix %1").arg(int(value)));
    if (downmixAnswer == NoError)
        downmix = value;
    return downmixAnswer;
}

auto TestSettingsStb::supportedOutputModes(const OrvVideoOutput &output) const -> QList<OutputMode>
{
    return supportedModes.value(output.type());
}

auto TestSettingsStb::hdmiStatus() const -> HdmiStatus
{
    return hdmi;
}

QString TestSettingsStb::boardName() const
{
    return board;
}

void TestSettingsStb::resetSettings()
{
    ++resets;
}
