#include "core/orvfakestbpriv.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDebug>
#include <QtCore/QUrl>

// ---- OrvFakeStbPriv ------------------------------------------------------------

namespace {

using V = OrvVideoOutput;

OrvVideoOutput out(int bits)
{
    return OrvVideoOutput(bits);
}

} // namespace

OrvFakeStbPriv::OrvFakeStbPriv()
    : m_selectedOutput(V::VGA)
    , m_graphicResolution(OrvStb::SD576)
    , m_rfEnabled(true)
    , m_rfChannel(5)
    , m_aspectRatio(OrvStb::Aspect4x3)
{
    const QString value = QString::fromLatin1(qgetenv("ORV_GRAPHIC_RESOLUTION"));
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "OrvFakeStbPriv::OrvFakeStbPriv()"
                                                 << "ORV_GRAPHIC_RESOLUTION =" << value;
    if (value == QLatin1String("SD") || value == QLatin1String("SD576"))
        m_graphicResolution = OrvStb::SD576;
    else if (value == QLatin1String("SD480"))
        m_graphicResolution = OrvStb::SD480;
    else if (value == QLatin1String("HD720"))
        m_graphicResolution = OrvStb::HD720;
    else if (value == QLatin1String("HD1080"))
        m_graphicResolution = OrvStb::HD1080;
    else
        m_graphicResolution = OrvStb::SD576;
}

QString OrvFakeStbPriv::macAddress() const
{
    return QStringLiteral("10:10:10:10:10:10");
}
QString OrvFakeStbPriv::serial() const
{
    return QStringLiteral("20202020");
}

QList<OrvStb::GraphicResolution> OrvFakeStbPriv::supportedGraphicResolutions() const
{
    return {OrvStb::SD480, OrvStb::SD576, OrvStb::HD720, OrvStb::HD1080};
}

OrvStb::GraphicResolution OrvFakeStbPriv::graphicResolution() const
{
    return m_graphicResolution;
}

OrvStb::Error OrvFakeStbPriv::setGraphicResolution(OrvStb::GraphicResolution resolution)
{
    m_graphicResolution = resolution;
    return OrvStb::NoError;
}

OrvVideoOutputList OrvFakeStbPriv::availableJointOutputInterfaces() const
{
    return {out(V::VGA),
            out(V::HDMI),
            out(V::CVBS),
            out(V::CVBS | V::RGB),
            out(V::CVBS | V::YPbPr),
            out(V::CVBS | V::YPbPrHD),
            out(V::CVBS | V::SVideo),
            out(V::CVBS | V::SVideo | V::RGB),
            out(V::CVBS | V::SVideo | V::YPbPr),
            out(V::SVideo),
            out(V::SVideo | V::RGB),
            out(V::YPbPr),
            out(V::RF)};
}

OrvVideoOutput OrvFakeStbPriv::selectedJointOutputInterface() const
{
    return m_selectedOutput;
}
bool OrvFakeStbPriv::needRebootToSelectJointOutputInterface(const OrvVideoOutput &) const
{
    return true;
}

OrvStb::Error OrvFakeStbPriv::selectJointOutputInterface(const OrvVideoOutput &output)
{
    if (!availableJointOutputInterfaces().contains(output))
        return OrvStb::NotSupported;
    m_selectedOutput = output;
    return OrvStb::NoError;
}

OrvVideoOutputList OrvFakeStbPriv::availableOutputInterfacesWithAdjustableModes() const
{
    return {out(V::CVBS), out(V::HDMI | V::YPbPrHD), out(V::SVideo)};
}

bool OrvFakeStbPriv::isAdjustable(const OrvVideoOutput &output) const
{
    return availableOutputInterfacesWithAdjustableModes().contains(output);
}

QList<OrvStb::OutputMode> OrvFakeStbPriv::supportedOutputModes(const OrvVideoOutput &output) const
{
    if (output == out(V::CVBS))
        return {OrvStb::Pal, OrvStb::Secam, OrvStb::Ntsc};
    if (output == out(V::HDMI | V::YPbPrHD))
        return {OrvStb::Mode480i60, OrvStb::Mode576i50, OrvStb::Mode480p60,  OrvStb::Mode576p50,
                OrvStb::Mode720p50, OrvStb::Mode720p60, OrvStb::Mode1080i50, OrvStb::Mode1080i60};
    if (output == out(V::SVideo))
        return {OrvStb::Pal, OrvStb::Secam};
    return {};
}

OrvStb::OutputMode OrvFakeStbPriv::currentOutputMode(const OrvVideoOutput &output) const
{
    if (!isAdjustable(output)) {
        qWarning() << "OrvStb::OutputMode OrvFakeStbPriv::currentOutputMode(const Output&) const"
                   << "output interface not supported" << output.displayName();
        return OrvStb::OutputModeNull;
    }
    return m_outputModes.value(output, OrvStb::OutputModeNull);
}

bool OrvFakeStbPriv::needRebootToSetOutputMode(const OrvVideoOutput &output) const
{
    return output == out(V::SVideo);
}

OrvStb::Error OrvFakeStbPriv::setOutputMode(const OrvVideoOutput &output, OrvStb::OutputMode mode, bool)
{
    static const char sig[] = "OrvStb::Error OrvFakeStbPriv::setOutputMode(const Output&, OrvStb::OutputMode, bool)";
    if (!isAdjustable(output)) {
        qWarning() << sig << "output interface not supported" << output.displayName();
        return OrvStb::NotSupported;
    }
    if (!supportedOutputModes(output).contains(mode)) {
        qWarning() << sig << "resolution" << OrvStb::outputModeToString(mode) << "is not supported for" << output.displayName();
        return OrvStb::NotSupported;
    }
    m_outputModes.insert(output, mode);
    return OrvStb::NoError;
}

QList<OrvStb::OutputAspectRatio> OrvFakeStbPriv::supportedOutputAspectRatios() const
{
    return {OrvStb::Aspect4x3, OrvStb::Aspect16x9};
}

OrvStb::OutputAspectRatio OrvFakeStbPriv::outputAspectRatio() const
{
    return m_aspectRatio;
}

OrvStb::Error OrvFakeStbPriv::setOutputAspectRatio(OrvStb::OutputAspectRatio ratio)
{
    if (ratio != OrvStb::Aspect4x3 && ratio != OrvStb::Aspect16x9) {
        qWarning() << "OrvStb::Error OrvFakeStbPriv::setOutputAspectRatio(OrvStb::OutputAspectRatio)"
                   << "unsupported output aspect ratio" << int(ratio);
        return OrvStb::NotSupported;
    }
    m_aspectRatio = ratio;
    return OrvStb::NoError;
}

QSet<OrvStb::AudioCodec> OrvFakeStbPriv::audioCodecsSupportingDownmix() const
{
    return {OrvStb::AAC, OrvStb::DolbyDigital, OrvStb::DTS};
}

OrvStb::AudioDownmix OrvFakeStbPriv::isAudioCodecDownmixed(OrvStb::AudioCodec codec) const
{
    if (!audioCodecsSupportingDownmix().contains(codec))
        return OrvStb::DownmixUnsupported;
    return m_downmixed.contains(codec) ? OrvStb::Downmixed : OrvStb::NotDownmixed;
}

OrvStb::Error OrvFakeStbPriv::setAudioCodecDownmixed(OrvStb::AudioCodec codec, OrvStb::AudioDownmix downmix)
{
    if (!audioCodecsSupportingDownmix().contains(codec)) {
        qWarning() << "OrvStb::Error OrvFakeStbPriv::setAudioCodecDownmixed(OrvStb::AudioCodec, OrvStb::AudioDownmix)"
                   << "audio codec" << int(codec) << "downmix not supported";
        return OrvStb::NotSupported;
    }
    if (downmix == OrvStb::Downmixed)
        m_downmixed.insert(codec);
    else
        m_downmixed.remove(codec);
    return OrvStb::NoError;
}

QList<OrvStb::TvSystem> OrvFakeStbPriv::rf_supportedTvSystems() const
{
    return {OrvStb::TvSystem(1)};
}
void OrvFakeStbPriv::rf_setTvSystem(OrvStb::TvSystem)
{ }

QList<OrvStb::RfChannel> OrvFakeStbPriv::rf_frequencyTable() const
{
    QList<OrvStb::RfChannel> table;
    for (int n = 2; n <= 4; ++n)
        table.append({n, 48.25f + 7.0f * float(n - 2)});
    for (int n = 5; n <= 12; ++n)
        table.append({n, 175.25f + 7.0f * float(n - 5)});
    for (int n = 21; n <= 69; ++n)
        table.append({n, 471.25f + 8.0f * float(n - 21)});
    return table;
}

int OrvFakeStbPriv::rf_channel() const
{
    return m_rfChannel;
}
void OrvFakeStbPriv::rf_setChannel(int channel)
{
    m_rfChannel = channel;
}
bool OrvFakeStbPriv::rf_isEnabled() const
{
    return m_rfEnabled;
}
void OrvFakeStbPriv::rf_setEnabled(bool enabled)
{
    m_rfEnabled = enabled;
}
