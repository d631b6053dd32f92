// Video outputs, their modes and the graphics resolution.

#include "sdk/orvdralosdkstb.h"
#include "sdk/orvdralosdkstb_p.h"

#include <dralosdk/dralosdk.h>
#include <dralosdk/outputs.h>
#include <dralosdk/sysinfo.h>

#include <QtCore/QDebug>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

const OrvDraloSdkVideoMode g_videoModesMap[] = {
    {1, 1, "pal", nullptr},       {2, 3, "ntsc", nullptr},         {3, 2, "secam", nullptr},        {4, 4, "480i60", nullptr},
    {5, 5, "576i50", nullptr},    {6, 7, "480p60", nullptr},       {7, 8, "576p50", nullptr},       {8, 16, "720p50", nullptr},
    {9, 18, "720p60", nullptr},   {10, 20, "1080i50", "1080i/25"}, {11, 22, "1080i60", "1080i/30"}, {12, 24, "1080p24", nullptr},
    {16, 25, "1080p25", nullptr}, {13, 27, "1080p30", nullptr},    {14, 28, "1080p50", nullptr},    {15, 30, "1080p60", nullptr},
    {0, 0, nullptr, nullptr},
};

namespace {

// SDK output bit and connector bit.
const int s_outputBits[][2] = {{0x1, 0x20}, {0x2, 0x1}, {0x4, 0x40}, {0x10, 0x10}};

// Names of the boards with their own default mode (board types 13 and 14).
const char s_board13Name[] = "ext-m12";
const char s_board14Name[] = "ext-m13";

QString modeText(OrvStb::OutputMode mode)
{
    return OrvStb::outputModeToString(mode);
}

} // namespace

OrvVideoOutput OrvDraloSdkStbPrivate::fromSdkVideoOutput(int sdkOutputs)
{
    int type = 0;
    for (const auto &row : s_outputBits) {
        if (sdkOutputs & row[0])
            type |= row[1];
    }
    return OrvVideoOutput(type);
}

int OrvDraloSdkStbPrivate::toSdkVideoOutput(const OrvVideoOutput &output)
{
    int bits = 0;
    for (const auto &row : s_outputBits) {
        if (output.type() & row[1])
            bits |= row[0];
    }
    return bits;
}

OrvStb::OutputMode OrvDraloSdkStbPrivate::fromSdkVideoMode(int sdkMode)
{
    for (const OrvDraloSdkVideoMode *row = g_videoModesMap; row->sdkMode || row->outputMode; ++row) {
        if (row->sdkMode == sdkMode)
            return OrvStb::OutputMode(row->outputMode);
    }
    return OrvStb::OutputModeNull;
}

int OrvDraloSdkStbPrivate::toSdkVideoMode(OrvStb::OutputMode mode)
{
    for (const OrvDraloSdkVideoMode *row = g_videoModesMap; row->sdkMode || row->outputMode; ++row) {
        if (row->outputMode == int(mode))
            return row->sdkMode;
    }
    return 0;
}

QList<OrvStb::OutputMode> OrvDraloSdkStbPrivate::fromStringListVideoModes(const QStringList &texts)
{
    QList<OrvStb::OutputMode> modes;
    for (const QString &text : texts) {
        const OrvStb::OutputMode mode = OrvStb::outputModeFromString(text);
        if (mode != OrvStb::OutputModeNull)
            modes.append(mode);
    }
    return modes;
}

void OrvDraloSdkStbPrivate::initSupportedVideoModes()
{
    static const char sig[] = "void OrvDraloSdkStbPrivate::initSupportedVideoModes()";
    QList<OrvStb::OutputMode> excluded;
    const auto exclude = branding.constFind(QStringLiteral("BRANDING_HD_MODE_EXCLUDE"));
    if (exclude != branding.constEnd()) {
        excluded = fromStringListVideoModes(exclude->toString().split(QLatin1Char(',')));
        qDebug() << sig << "excluded video modes:" << excluded;
    }
    supportedModes.clear();
    const QMap<int, QList<int>> sdkModes = DraloSdk::Outputs::instance()->supportedVideoModes();
    for (auto it = sdkModes.constBegin(); it != sdkModes.constEnd(); ++it) {
        const OrvVideoOutput output = fromSdkVideoOutput(it.key());
        if (!output.isValid())
            continue;
        for (int sdkMode : it.value()) {
            const OrvStb::OutputMode mode = fromSdkVideoMode(sdkMode);
            if (mode == OrvStb::OutputModeNull)
                continue;
            if ((output.type() & OrvVideoOutput::HDMI) && excluded.contains(mode))
                continue;
            supportedModes[output].append(mode);
        }
        qDebug() << sig << "supported video modes:" << output.displayName() << supportedModes.value(output);
    }
}

OrvStb::OutputMode OrvDraloSdkStbPrivate::loadOutputMode(const OrvVideoOutput &output)
{
    static const char sig[] = "OrvStb::OutputMode OrvDraloSdkStbPrivate::loadOutputMode(const OrvVideoOutput&)";
    const QList<OrvStb::OutputMode> supported = supportedModes.value(output);
    const QString key = QStringLiteral("stb.outputs.") + output.toKeyName();
    QString value = DraloSdk::get_persistent_env(key);
    if (value.isEmpty()) {
        qDebug() << sig << "missing value for key" << key;
        QString oldKey;
        if (output.type() == OrvVideoOutput::CVBS)
            oldKey = QStringLiteral("stb.outputs.sd.mode");
        else if (output.type() == (OrvVideoOutput::HDMI | OrvVideoOutput::YPbPr))
            oldKey = QStringLiteral("stb.outputs.hd.mode");
        if (!oldKey.isEmpty()) {
            value = DraloSdk::get_persistent_env(oldKey);
            if (value.isEmpty())
                qDebug() << sig << "missing value for old key" << oldKey;
        }
    }
    OrvStb::OutputMode mode = OrvStb::outputModeFromString(value);
    if (mode != OrvStb::OutputModeNull) {
        if (supported.contains(mode))
            return mode;
        qWarning() << sig << "saved video mode" << modeText(mode) << "is not supported";
    }
    if (output.type() & (OrvVideoOutput::HDMI | OrvVideoOutput::YPbPr)) {
        OrvStb::OutputMode candidate = OrvStb::OutputModeNull;
        const auto preferred = branding.constFind(QStringLiteral("BRANDING_HD_MODE_DEFAULT"));
        if (preferred != branding.constEnd()) {
            const OrvStb::OutputMode fromSettings = OrvStb::outputModeFromString(preferred->toString());
            if (supported.contains(fromSettings)) {
                candidate = fromSettings;
                qDebug() << sig << "using default mode" << modeText(candidate) << "from settings";
            } else if (fromSettings != OrvStb::OutputModeNull) {
                qDebug() << sig << "default mode" << modeText(fromSettings) << "from settings is not supported";
            }
        }
        if (candidate == OrvStb::OutputModeNull) {
            const QString sdkBoard = QString::fromStdString(DraloSdk::SysInfo::boardName());
            OrvStb::OutputMode hardcoded = OrvStb::Mode720p50;
            if (sdkBoard.startsWith(QLatin1String(s_board13Name)))
                hardcoded = OrvStb::Mode1080i50;
            else if (sdkBoard == QLatin1String(s_board14Name))
                hardcoded = OrvStb::Mode576i50;
            if (supported.contains(hardcoded)) {
                candidate = hardcoded;
                qDebug() << sig << "using hardcoded default mode" << modeText(candidate);
            } else {
                qDebug() << sig << "hardcoded default mode" << modeText(hardcoded) << "is not supported";
            }
        }
        if (candidate == OrvStb::OutputModeNull)
            candidate = OrvStb::Mode576i50;
        if (supported.contains(candidate)) {
            qDebug() << sig << "using last chance default mode" << modeText(candidate);
            return candidate;
        }
        mode = supported.isEmpty() ? OrvStb::OutputModeNull : supported.last();
        qDebug() << sig << "using last from supported modes list" << modeText(mode);
        return mode;
    }
    if (output.type() & (OrvVideoOutput::CVBS | OrvVideoOutput::SVideo)) {
        if (supported.contains(OrvStb::Pal))
            return OrvStb::Pal;
        mode = supported.isEmpty() ? OrvStb::OutputModeNull : supported.last();
        qDebug() << sig << "PAL not supported, will use" << modeText(mode);
        return mode;
    }
    return OrvStb::Mode576i50;
}

bool OrvDraloSdkStbPrivate::saveOutputMode(const OrvVideoOutput &output, OrvStb::OutputMode mode)
{
    static const char sig[] = "bool OrvDraloSdkStbPrivate::saveOutputMode(const OrvVideoOutput&, OrvStb::OutputMode)";
    if (!output.isValid()) {
        qWarning() << sig << "invalid output interface";
        return false;
    }
    const QString keyName = output.toKeyName();
    const QString text = modeText(mode);
    if (keyName.isEmpty() || text.isEmpty()) {
        qWarning() << sig << "failed to save mode" << text << "for" << output.displayName();
        return false;
    }
    DraloSdk::set_persistent_env(QStringLiteral("stb.outputs.") + keyName, text);
    return true;
}

OrvStb::Error OrvDraloSdkStbPrivate::setOutputMode(const OrvVideoOutput &output, OrvStb::OutputMode mode, bool save, bool apply)
{
    static const char sig[] =
        "OrvStb::Error OrvDraloSdkStbPrivate::setOutputMode(const OrvVideoOutput&, OrvStb::OutputMode, bool, bool)";
    const auto it = supportedModes.constFind(output);
    if (it == supportedModes.constEnd()) {
        qWarning() << sig << "output interface not supported" << output.displayName();
        return OrvStb::NotSupported;
    }
    if (!it->contains(mode)) {
        qWarning() << sig << "resolution" << modeText(mode) << "is not supported for" << output.displayName();
        return OrvStb::NotSupported;
    }
    const int sdkMode = toSdkVideoMode(mode);
    const int sdkOutputs = toSdkVideoOutput(output);
    if (sdkOutputs == 0)
        return OrvStb::NoError;
    DraloSdk::Outputs *outputs = DraloSdk::Outputs::instance();
    if (!outputs->isRebootRequiredToSetMode() && apply && !outputs->setMode(sdkOutputs, sdkMode)) {
        qWarning() << sig << "failed to set resolution" << modeText(mode) << "for" << output.displayName();
        return OrvStb::Failed;
    }
    currentModes.insert(output, mode);
    if (save)
        saveOutputMode(output, mode);
    return OrvStb::NoError;
}

OrvVideoOutputList OrvDraloSdkStb::availableJointOutputInterfaces() const
{
    return {selectedJointOutputInterface()};
}

OrvVideoOutput OrvDraloSdkStb::selectedJointOutputInterface() const
{
    OrvVideoOutput joint;
    const auto outputs = d->supportedModes.keys();
    for (const OrvVideoOutput &output : outputs)
        joint |= output;
    return joint;
}

bool OrvDraloSdkStb::needRebootToSelectJointOutputInterface(const OrvVideoOutput &) const
{
    return false;
}

OrvStb::Error OrvDraloSdkStb::selectJointOutputInterface(const OrvVideoOutput &output)
{
    return availableJointOutputInterfaces().contains(output) ? NoError : UnsupportedValue;
}

OrvVideoOutputList OrvDraloSdkStb::availableOutputInterfacesWithAdjustableModes() const
{
    return d->supportedModes.keys();
}

QList<OrvStb::OutputMode> OrvDraloSdkStb::supportedOutputModes(const OrvVideoOutput &output) const
{
    return d->supportedModes.value(output);
}

OrvStb::OutputMode OrvDraloSdkStb::currentOutputMode(const OrvVideoOutput &output) const
{
    if (!availableOutputInterfacesWithAdjustableModes().contains(output)) {
        qWarning() << "virtual OrvStb::OutputMode OrvDraloSdkStb::currentOutputMode(const OrvVideoOutput&) const"
                   << "output interface not supported" << output.displayName();
        return OutputModeNull;
    }
    return d->currentModes.value(output, OutputModeNull);
}

bool OrvDraloSdkStb::needRebootToSetOutputMode(const OrvVideoOutput &) const
{
    return DraloSdk::Outputs::instance()->isRebootRequiredToSetMode();
}

OrvStb::Error OrvDraloSdkStb::setOutputMode(const OrvVideoOutput &output, OutputMode mode, bool save)
{
    bool apply = true;
    if (boardType() == 19 && (output.type() & OrvVideoOutput::HDMI))
        apply = isHdmiConnected(nullptr);
    return d->setOutputMode(output, mode, save, apply);
}

OrvStb::Error OrvDraloSdkStb::setGraphicResolution(GraphicResolution resolution)
{
    static const char sig[] = "virtual OrvStb::Error OrvDraloSdkStb::setGraphicResolution(OrvStb::GraphicResolution)";
    QString text;
    switch (resolution) {
    case SD576: text = QStringLiteral("720x576"); break;
    case SD480: text = QStringLiteral("640x480"); break;
    case HD720: text = QStringLiteral("1280x720"); break;
    case HD1080: text = QStringLiteral("1920x1080"); break;
    default:
        qWarning() << sig << "Usupported GFX resolution. Fallback to"
                   << "1280x720";
        text = QStringLiteral("1280x720");
        break;
    }
    qDebug() << sig << "Setting GFX resolution to" << text;
    DraloSdk::set_persistent_env(QStringLiteral("stb.gfx.resolution"), text);
    return NoError;
}

OrvStb::GraphicResolution OrvDraloSdkStb::graphicResolution() const
{
    int height = 0;
    if (d->paths.screenHeight)
        height = d->paths.screenHeight();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        height = screen->size().height();
    switch (height) {
    case 720: return HD720;
    case 1080: return HD1080;
    case 480: return SD480;
    default: return SD576;
    }
}

QList<OrvStb::GraphicResolution> OrvDraloSdkStb::supportedGraphicResolutions() const
{
    QList<GraphicResolution> list{SD480, SD576};
    if (DraloSdk::SysInfo::supportedOutputs() & DraloSdk::OutputHdmi)
        list << HD720 << HD1080;
    return list;
}

bool OrvDraloSdkStb::needRebootToSetGraphicResolution(GraphicResolution) const
{
    return true;
}

OrvStb::Error OrvDraloSdkStb::setAntiFlickerMode(AntiFlickerMode mode)
{
    static const char sig[] = "virtual OrvStb::Error OrvDraloSdkStb::setAntiFlickerMode(OrvStb::AntiFlickerMode)";
    if (mode != AntiFlickerOff && mode != AntiFlickerOn) {
        qWarning() << sig << "Unknown antiflicker mode";
        return Failed;
    }
    if (DraloSdk::Outputs::instance()->setAntiFlickerMode(mode == AntiFlickerOn))
        return NoError;
    qWarning() << sig << "failed to set antiflicker mode";
    return Failed;
}
