#include "core/orvstb.h"

#include "core/orvapplication.h"
#include "core/orvkeyboardlayouts.h"
#include "core/orvkeymap.h"
#include "core/orvlogmessage.h"
#include "core/orvplayercontrol.h"
#include "core/orvregistry.h"
#include "core/orvsensors.h"
#include "core/orvsettingsresetcontroller.h"
#include "core/orvstatisticsfacade.h"
#include "core/orvtime.h"

#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QVector>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtNetwork/QTcpSocket>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <limits>

namespace {

struct OutputModeRow
{
    OrvStb::OutputMode mode;
    const char *shortText;
    const char *secondShortText;
};

// Short texts of the output modes; pal, ntsc, secam first, then ascending.
const OutputModeRow g_outputModesMap[] = {
    {OrvStb::Pal, "pal", nullptr},
    {OrvStb::Ntsc, "ntsc", nullptr},
    {OrvStb::Secam, "secam", nullptr},
    {OrvStb::Mode480i60, "480i60", nullptr},
    {OrvStb::Mode576i50, "576i50", nullptr},
    {OrvStb::Mode480p5994, "480p59.94", nullptr},
    {OrvStb::Mode480p60, "480p60", nullptr},
    {OrvStb::Mode576p50, "576p50", nullptr},
    {OrvStb::Mode720p50, "720p50", nullptr},
    {OrvStb::Mode720p5994, "720p59.94", nullptr},
    {OrvStb::Mode720p60, "720p60", nullptr},
    {OrvStb::Mode1080i24, "1080i/24", nullptr},
    {OrvStb::Mode1080i50, "1080i50", "1080i/25"},
    {OrvStb::Mode1080i2997, "1080i/29.97", nullptr},
    {OrvStb::Mode1080i60, "1080i60", "1080i/30"},
    {OrvStb::Mode1080p24, "1080p24", nullptr},
    {OrvStb::Mode1080p25, "1080p25", nullptr},
    {OrvStb::Mode1080p30, "1080p30", nullptr},
    {OrvStb::Mode1080p50, "1080p50", nullptr},
    {OrvStb::Mode1080p5994, "1080p59.94", nullptr},
    {OrvStb::Mode1080p60, "1080p60", nullptr},
    {OrvStb::Mode2160p24, "2160p24", nullptr},
    {OrvStb::Mode2160p25, "2160p25", nullptr},
    {OrvStb::Mode2160p30, "2160p30", nullptr},
    {OrvStb::Mode4K2Kp24, "4K2Kp24", nullptr},
    {OrvStb::OutputModeNull, nullptr, nullptr},
};

struct DetailRow
{
    int mode;
    const char *text;
};

const DetailRow s_outputModeDetails[] = {
    {0, QT_TRANSLATE_NOOP("OrvStb", "NULL")},
    {1, QT_TRANSLATE_NOOP("OrvStb", "PAL")},
    {2, QT_TRANSLATE_NOOP("OrvStb", "SECAM")},
    {3, QT_TRANSLATE_NOOP("OrvStb", "NTSC")},
    {4, QT_TRANSLATE_NOOP("OrvStb", "640x480i @60Hz")},
    {5, QT_TRANSLATE_NOOP("OrvStb", "720x576i @50Hz")},
    {6, QT_TRANSLATE_NOOP("OrvStb", "640x480p @59.94Hz")},
    {7, QT_TRANSLATE_NOOP("OrvStb", "640x480p @60Hz")},
    {8, QT_TRANSLATE_NOOP("OrvStb", "720x576p @50Hz")},
    {16, QT_TRANSLATE_NOOP("OrvStb", "1280x720p @50Hz")},
    {17, QT_TRANSLATE_NOOP("OrvStb", "1280x720p @59.94Hz")},
    {18, QT_TRANSLATE_NOOP("OrvStb", "1280x720p @60Hz")},
    {19, QT_TRANSLATE_NOOP("OrvStb", "1920x1080i @48Hz")},
    {20, QT_TRANSLATE_NOOP("OrvStb", "1920x1080i @50Hz")},
    {21, QT_TRANSLATE_NOOP("OrvStb", "1920x1080i @59.94Hz")},
    {22, QT_TRANSLATE_NOOP("OrvStb", "1920x1080i @60Hz")},
    {24, QT_TRANSLATE_NOOP("OrvStb", "1920x1080p @24Hz")},
    {25, QT_TRANSLATE_NOOP("OrvStb", "1920x1080p @25Hz")},
    {27, QT_TRANSLATE_NOOP("OrvStb", "1920x1080p @30Hz")},
    {28, QT_TRANSLATE_NOOP("OrvStb", "1920x1080p @50Hz")},
    {29, QT_TRANSLATE_NOOP("OrvStb", "1920x1080p @59.94Hz")},
    {30, QT_TRANSLATE_NOOP("OrvStb", "1920x1080p @60Hz")},
    {31, QT_TRANSLATE_NOOP("OrvStb", "3840x2160p @24Hz")},
    {32, QT_TRANSLATE_NOOP("OrvStb", "3840x2160p @25Hz")},
    {33, QT_TRANSLATE_NOOP("OrvStb", "3840x2160p @30Hz")},
    {34, QT_TRANSLATE_NOOP("OrvStb", "4096x2160p @24Hz")},
};

// Model names as the device's board-name source reports them; row k gives
// board type k + 1, any other name type 1.
const char *const s_boardNames[20] = {
    "orv-a100",  // first chip family
    "orv-a100t", // first chip family with DVB tuner
    "orv-b200",  // second chip family, box
    "orv-b200s", // second chip family, stick
    "ext-m05",   "ext-m06", "ext-m07", "ext-m08", "ext-m09", "ext-m10", "ext-m11", "ext-m12",
    "ext-m13",   "ext-m14", "ext-m15", "ext-m16", "ext-m17", "ext-m18", "ext-m19",
    "orv-c300", // third chip family
};

unsigned s_boardType = 0;

const int s_processTimeoutMs = 30000;
const int s_connectTimeoutMs = 3000;

void notImplemented(const char *signature)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << signature << "TODO: implement me !!!";
}

void deprecated(const char *signature)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << signature << "DEPRECATED !!!";
}

void scartNotSupported(const char *signature)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << signature << "NOT SUPPORTED";
}

QDateTime now()
{
    return orv_currentDateTime();
}

} // namespace

class OrvStbPrivate
{
public:
    QDateTime startTime;
    QElapsedTimer sinceStart;
    OrvKeyboardLayouts *keyboardLayouts = nullptr;
    QString middlewareServer;
    QString proxy;
    QHostAddress cachedLocalAddress;
    mutable bool rebootNeeded = false;
    OrvStb::RCUType lastUsedRcu = OrvStb::RcuUnknown;
    bool screensaverActive = false;
    OrvSensors *sensors = nullptr;
    OrvSettingsResetController *resetController = nullptr;
};

OrvStb *OrvStb::m_instance = nullptr;

OrvStb::OrvStb(QObject *parent) : OrvObject(parent), d(new OrvStbPrivate)
{
    setObjectName(QStringLiteral("net.velmor.corelib.OrvStb"));
    d->keyboardLayouts = new OrvKeyboardLayouts;
    d->keyboardLayouts->installLayout(QStringLiteral("EN"), g_englishUS_Keys, g_englishUS_Keys_size);
    d->keyboardLayouts->installLayout(QStringLiteral("RU"), g_russianWin_Keys, g_russianWin_Keys_size);
    d->startTime = now();
    d->sinceStart.start();
    d->lastUsedRcu = RcuUnknown;
    d->screensaverActive = false;
    m_instance = this;
    d->sensors = new OrvSensors;
    QTimer::singleShot(0, this, &OrvStb::doDelayedInitialization);
}

OrvStb::~OrvStb()
{
    delete d->keyboardLayouts;
    delete d->sensors;
    delete d->resetController;
    if (m_instance == this)
        m_instance = nullptr;
}

OrvStb *OrvStb::instance()
{
    return m_instance;
}

// ---- texts of the enumerations ------------------------------------------

OrvStb::OutputMode OrvStb::outputModeFromString(const QString &text)
{
    for (int i = 0; g_outputModesMap[i].mode != OutputModeNull; ++i) {
        const OutputModeRow &row = g_outputModesMap[i];
        if (text == QLatin1String(row.shortText) || (row.secondShortText && text == QLatin1String(row.secondShortText)))
            return row.mode;
    }
    return OutputModeNull;
}

QString OrvStb::outputModeToString(OutputMode mode)
{
    for (int i = 0; g_outputModesMap[i].mode != OutputModeNull; ++i) {
        if (g_outputModesMap[i].mode == mode)
            return QLatin1String(g_outputModesMap[i].shortText);
    }
    return QStringLiteral("OUTPUT-MODE-%1").arg(int(mode));
}

QString OrvStb::outputModeToDetailString(OutputMode mode)
{
    for (const DetailRow &row : s_outputModeDetails) {
        if (row.mode == int(mode))
            return tr(row.text);
    }
    return QStringLiteral("OUTPUT-MODE-%1").arg(int(mode));
}

QString OrvStb::outputResolutionToString(OutputMode mode)
{
    deprecated("static QString OrvStb::outputResolutionToString(OrvStb::OutputResolution)");
    return outputModeToDetailString(mode);
}

QString OrvStb::graphicResolutionToString(GraphicResolution resolution)
{
    switch (resolution) {
    case SD576: return tr("SD576");
    case SD480: return tr("SD480");
    case HD720: return tr("HD720");
    case HD1080: return tr("HD1080");
    default: return QStringLiteral("#%1").arg(int(resolution));
    }
}

QString OrvStb::outputAspectRatioToString(OutputAspectRatio ratio)
{
    switch (ratio) {
    case AspectUnknown: return tr("Unknown");
    case AspectAuto: return tr("Auto");
    case Aspect4x3: return tr("4:3");
    case Aspect16x9: return tr("16:9");
    case Aspect4x3Safe: return tr("4:3 Safe");
    default: return QString();
    }
}

QString OrvStb::audioCodecToString(AudioCodec codec)
{
    switch (codec) {
    case AAC: return tr("AAC");
    case DolbyDigital: return tr("Dolby Digital");
    case DolbyDigitalPlus: return tr("Dolby Digital Plus");
    case DTS: return tr("DTS");
    default: return QStringLiteral("AudioCodec-%1").arg(int(codec));
    }
}

QString OrvStb::stereoModeToString(StereoMode mode)
{
    switch (mode) {
    case Stereo2D: return tr("2D");
    case StereoSideBySide: return tr("Side By Side");
    case StereoTopBottom: return tr("Top Bottom");
    case StereoFramePacking: return tr("Frame Packing");
    case StereoSideBySideFull: return tr("Side By Side Full");
    default: return QStringLiteral("#%1").arg(int(mode));
    }
}

OrvStb::GraphicResolution OrvStb::graphicResolutionFromSdkGfxResolution(int lines)
{
    switch (lines) {
    case 576: return SD576;
    case 480: return SD480;
    case 720: return HD720;
    case 1080: return HD1080;
    default: return GraphicResolutionUnknown;
    }
}

unsigned OrvStb::boardType() const
{
    if (s_boardType != 0)
        return s_boardType;
    const QString name = boardName();
    unsigned type = 1;
    // An empty name is "any other name": type 1, never the last row.
    if (!name.isEmpty()) {
        for (int k = 0; k < 20; ++k) {
            if (name == QLatin1String(s_boardNames[k])) {
                type = unsigned(k) + 2; // rows count from 1 there
                break;
            }
        }
    }
    s_boardType = type;
    return s_boardType;
}

void OrvStb::resetBoardTypeCache()
{
    s_boardType = 0;
}

// ---- running programs ---------------------------------------------------

int OrvStb::executeProcess(const QString &program, const QStringList &arguments, QByteArray *standardOutput,
                           QByteArray *standardError)
{
    static const char sig[] = "int OrvStb::executeProcess(const QString&, const QStringList&, QByteArray*, QByteArray*)";
    // Arguments and output are never logged: they can carry Wi-Fi and PPP
    // passwords. The program name and the exit status are enough.
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << sig << program << "with" << int(arguments.size()) << "arguments";
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << sig << "missing" << program;
        return -1;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(s_processTimeoutMs)) {
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << sig << program << "failed to start";
        return -1;
    }
    if (!process.waitForFinished(s_processTimeoutMs)) {
        const QByteArray err = process.readAllStandardError();
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << sig << program << "failed to finish";
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << sig << program << "wrote" << int(err.size()) << "bytes to standard error";
        return -1;
    }
    const QByteArray out = process.readAllStandardOutput();
    if (standardOutput)
        *standardOutput = out;
    const int code = process.exitCode();
    OrvLogMessage(OrvLog::Debug, OrvLog::Core)
        << sig << program << "exit code" << code << (process.exitStatus() == QProcess::CrashExit ? "(crashed)" : "") << "output"
        << int(out.size()) << "bytes";
    const QByteArray err = process.readAllStandardError();
    if (standardError) {
        *standardError = err;
    } else if (code != 0) {
        OrvLogMessage(OrvLog::Error, OrvLog::Core)
            << sig << program << "exit code" << code << "standard error" << int(err.size()) << "bytes";
    }
    return code;
}

// ---- screen capture -----------------------------------------------------

QImage *OrvStb::grabScreen(int x, int y, int width, int height, QImage::Format format)
{
    QRect screenRect;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenRect = screen->geometry();
    if (width < 0)
        width = screenRect.width() - x;
    if (height < 0)
        height = screenRect.height() - y;
    const QRect area = QRect(x, y, width, height).intersected(screenRect);
    if (area.right() < area.left() || area.bottom() < area.top())
        return new QImage();
    if (format == QImage::Format_Invalid)
        format = preferredAcceleratedImageFormat();
    return internalGrabScreen(area, format);
}

QImage *OrvStb::grabScreen(const QRect &rect, QImage::Format format)
{
    return grabScreen(rect.x(), rect.y(), rect.width(), rect.height(), format);
}

// ---- stored values ------------------------------------------------------

bool OrvStb::isScreensaverActive() const
{
    return d->screensaverActive;
}
void OrvStb::setRebootNeeded() const
{
    d->rebootNeeded = true;
}
bool OrvStb::isRebootNeeded() const
{
    return d->rebootNeeded;
}
OrvStb::RCUType OrvStb::lastUsedRCU() const
{
    return d->lastUsedRcu;
}
void OrvStb::setLastUsedRCU(RCUType type)
{
    d->lastUsedRcu = type;
}
OrvSensors *OrvStb::sensors()
{
    return d->sensors;
}

void OrvStb::registerSensorsImpl(OrvSensors *sensors)
{
    if (sensors == d->sensors)
        return;
    delete d->sensors;
    d->sensors = sensors;
}

bool OrvStb::isOutputPowerControlEnabled() const
{
    OrvRegistry *registry = OrvRegistry::instance();
    if (!registry)
        return false;
    return registry->value(QStringLiteral("output.power.control.enabled"), false).toBool();
}

void OrvStb::setOutputPowerControlEnabled(bool enabled)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "output power control is" << (enabled ? "enabled" : "disabled");
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QStringLiteral("output.power.control.enabled"), enabled, OrvRegistry::Persistent);
}

// ---- deprecated forwarding ----------------------------------------------

OrvVideoOutputList OrvStb::availableOutputInterfaces() const
{
    deprecated("OrvVideoOutputList OrvStb::availableOutputInterfaces() const");
    return availableJointOutputInterfaces();
}

OrvVideoOutput OrvStb::outputInterface() const
{
    deprecated("OrvVideoOutput OrvStb::outputInterface() const");
    return selectedJointOutputInterface();
}

OrvStb::OutputResolutionList OrvStb::supportedOutputResolutions() const
{
    deprecated("OrvStb::OutputResolutionList OrvStb::supportedOutputResolutions() const");
    return OutputResolutionList();
}

OrvStb::OutputResolution OrvStb::outputResolution() const
{
    deprecated("OrvStb::OutputResolution OrvStb::outputResolution() const");
    return OutputModeNull;
}

OrvStb::Error OrvStb::setVideoOutput(const OrvVideoOutput &output, OutputResolution)
{
    deprecated("OrvStb::Error OrvStb::setVideoOutput(const OrvVideoOutput&, OrvStb::OutputResolution)");
    return selectJointOutputInterface(output);
}

OrvVideoOutputList OrvStb::availableOutputInterfacesWithAdjustableResolution() const
{
    deprecated("OrvVideoOutputList OrvStb::availableOutputInterfacesWithAdjustableResolution() const");
    return availableOutputInterfacesWithAdjustableModes();
}

bool OrvStb::needRebootToSetVideoOutput(const OrvVideoOutput &output) const
{
    deprecated("bool OrvStb::needRebootToSetVideoOutput(const OrvVideoOutput&) const");
    return needRebootToSetOutputMode(output);
}

OrvStb::OutputResolutionList OrvStb::supportedOutputResolutions(const OrvVideoOutput &output) const
{
    deprecated("OrvStb::OutputResolutionList OrvStb::supportedOutputResolutions(const OrvVideoOutput&) const");
    return supportedOutputModes(output);
}

OrvStb::OutputResolution OrvStb::outputResolution(const OrvVideoOutput &output) const
{
    deprecated("OrvStb::OutputResolution OrvStb::outputResolution(const OrvVideoOutput&) const");
    return currentOutputMode(output);
}

OrvStb::Error OrvStb::setVideoOutput(const OrvVideoOutput &output, OutputResolution mode, bool save)
{
    deprecated("OrvStb::Error OrvStb::setVideoOutput(const OrvVideoOutput&, OrvStb::OutputResolution, bool)");
    return setOutputMode(output, mode, save);
}

// ---- 1. identity and network --------------------------------------------

QString OrvStb::macAddressByInterface(const QString &) const
{
    return macAddress();
}
QString OrvStb::vendorName() const
{
    return QString();
}
QString OrvStb::boardName() const
{
    return QString();
}

OrvStb::NetworkInterfaceMedia OrvStb::networkInterfaceMedia(const QString &) const
{
    notImplemented("virtual OrvStb::NetworkInterfaceMedia OrvStb::networkInterfaceMedia(const QString&) const");
    return MediaUnknown;
}

QList<QString> OrvStb::networkInterfaces(NetworkInterfaceMedia) const
{
    notImplemented("virtual QList<QString> OrvStb::networkInterfaces(OrvStb::NetworkInterfaceMedia) const");
    return {};
}

QString OrvStb::networkInterfaceHumanReadableString(const QString &iface) const
{
    return iface;
}

QHostAddress OrvStb::ipAddress(const QString &) const
{
    notImplemented("virtual QHostAddress OrvStb::ipAddress(const QString&) const");
    return QHostAddress();
}

QHostAddress OrvStb::netMask(const QString &) const
{
    notImplemented("virtual QHostAddress OrvStb::netMask(const QString&) const");
    return QHostAddress();
}

QHostAddress OrvStb::gateway(const QString &) const
{
    notImplemented("virtual QHostAddress OrvStb::gateway(const QString&) const");
    return QHostAddress();
}

QList<QHostAddress> OrvStb::customDns() const
{
    notImplemented("virtual QList<QHostAddress> OrvStb::customDns() const");
    return {};
}

bool OrvStb::setCustomDns(const QList<QHostAddress> &)
{
    notImplemented("virtual bool OrvStb::setCustomDns(const QList<QHostAddress>&)");
    return false;
}

bool OrvStb::setDefaultNetworkInterface(const QString &)
{
    notImplemented("virtual bool OrvStb::setDefaultNetworkInterface(const QString&)");
    return false;
}

QString OrvStb::defaultNetworkInterface() const
{
    notImplemented("virtual QString OrvStb::defaultNetworkInterface() const");
    return QString();
}

bool OrvStb::setNetworkInterfaceMode(const QString &, NetworkInterfaceMode)
{
    notImplemented("virtual bool OrvStb::setNetworkInterfaceMode(const QString&, OrvStb::NetworkInterfaceMode)");
    return false;
}

OrvStb::NetworkInterfaceMode OrvStb::networkInterfaceMode(const QString &) const
{
    notImplemented("virtual OrvStb::NetworkInterfaceMode OrvStb::networkInterfaceMode(const QString&) const");
    return ModeUnknown;
}

bool OrvStb::setNetworkInterfaceAddress(const QString &, const QHostAddress &, const QHostAddress &, const QHostAddress &)
{
    notImplemented("virtual bool OrvStb::setNetworkInterfaceAddress(const QString&, const QHostAddress&, const QHostAddress&, "
                   "const QHostAddress&)");
    return false;
}

OrvStb::NetworkInterfaceState OrvStb::networkInterfaceState(const QString &) const
{
    notImplemented("virtual OrvStb::NetworkInterfaceState OrvStb::networkInterfaceState(const QString&) const");
    return StateUnknown;
}

bool OrvStb::setNetworkInterfaceState(const QString &, NetworkInterfaceState)
{
    notImplemented("virtual bool OrvStb::setNetworkInterfaceState(const QString&, OrvStb::NetworkInterfaceState)");
    return false;
}

bool OrvStb::getNetworkInterfaceStats(const QString &, NetworkInterfaceStats *) const
{
    return false;
}
bool OrvStb::isNetworkInterfaceInFullDuplexMode(const QString &) const
{
    return false;
}
unsigned int OrvStb::getNetworkInterfaceSpeed(const QString &) const
{
    return 0;
}
float OrvStb::cpuLoad() const
{
    return 0.0f;
}
int OrvStb::numberOfCores() const
{
    return 0;
}
bool OrvStb::isNetworkInterfaceCarrierDetected(const QString &) const
{
    return true;
}

bool OrvStb::setNetworkInterfacePppCredentials(const QString &, const QString &, const QString &, const QString &)
{
    notImplemented(
        "virtual bool OrvStb::setNetworkInterfacePppCredentials(const QString&, const QString&, const QString&, const QString&)");
    return false;
}

bool OrvStb::getNetworkInterfacePppCredentials(const QString &, QString *, QString *, QString *)
{
    notImplemented("virtual bool OrvStb::getNetworkInterfacePppCredentials(const QString&, QString*, QString*, QString*)");
    return false;
}

bool OrvStb::getLinkErrors(const QString &, RxLinkErrors_t *)
{
    return false;
}
qint64 OrvStb::wifiLevel() const
{
    return std::numeric_limits<qint64>::min();
}
int OrvStb::networkStatus() const
{
    return 0;
}

// ---- 2. power and time ---------------------------------------------------

bool OrvStb::isCECSupported() const
{
    return false;
}
void OrvStb::addNtpServer(const QHostAddress &, int)
{ }

OrvStb::Error OrvStb::setNtpServers(const QList<QString> &)
{
    notImplemented("virtual OrvStb::Error OrvStb::setNtpServers(const QList<QString>&)");
    return NotSupported;
}

QList<QString> OrvStb::ntpServers() const
{
    notImplemented("virtual QList<QString> OrvStb::ntpServers() const");
    return {};
}

// ---- 3. video outputs ----------------------------------------------------

OrvVideoOutputList OrvStb::availableJointOutputInterfaces() const
{
    return {};
}
OrvVideoOutput OrvStb::selectedJointOutputInterface() const
{
    return OrvVideoOutput();
}
bool OrvStb::needRebootToSelectJointOutputInterface(const OrvVideoOutput &) const
{
    return false;
}
OrvStb::Error OrvStb::selectJointOutputInterface(const OrvVideoOutput &)
{
    return NotSupported;
}
OrvVideoOutputList OrvStb::availableOutputInterfacesWithAdjustableModes() const
{
    return {};
}
QList<OrvStb::OutputMode> OrvStb::supportedOutputModes(const OrvVideoOutput &) const
{
    return {};
}
OrvStb::OutputMode OrvStb::currentOutputMode(const OrvVideoOutput &) const
{
    return OutputModeNull;
}
bool OrvStb::needRebootToSetOutputMode(const OrvVideoOutput &) const
{
    return false;
}
OrvStb::Error OrvStb::setOutputMode(const OrvVideoOutput &, OutputMode, bool)
{
    return NotSupported;
}
QList<OrvStb::ScartModes> OrvStb::supportedScartModes() const
{
    return {};
}

OrvStb::ScartModes OrvStb::currentScartModes() const
{
    scartNotSupported("virtual OrvStb::ScartModes OrvStb::currentScartModes() const");
    return ScartModes();
}

bool OrvStb::setScartModes(ScartModes, bool)
{
    scartNotSupported("virtual bool OrvStb::setScartModes(OrvStb::ScartModes, bool)");
    return false;
}

QString OrvStb::scartModesToString(ScartModes) const
{
    scartNotSupported("virtual QString OrvStb::scartModesToString(OrvStb::ScartModes) const");
    return QString();
}

QSet<OrvStb::OutputMode> OrvStb::hdmiEdidVideoModes() const
{
    notImplemented("virtual QSet<OrvStb::OutputMode> OrvStb::hdmiEdidVideoModes() const");
    return {};
}

bool OrvStb::isHdmiConnected(bool *connected) const
{
    notImplemented("virtual bool OrvStb::isHdmiConnected(bool*) const");
    if (connected)
        *connected = false;
    return false;
}

OrvStb::HdmiStatus OrvStb::hdmiStatus() const
{
    notImplemented("virtual OrvStb::HdmiStatus OrvStb::hdmiStatus() const");
    return HdmiStatus();
}

QByteArray OrvStb::monitorName() const
{
    notImplemented("virtual QByteArray OrvStb::monitorName() const");
    return QByteArray();
}

QList<OrvStb::StereoMode> OrvStb::supportedStereoModes() const
{
    return {Stereo2D};
}

void OrvStb::setStereoMode(StereoMode)
{
    notImplemented("virtual void OrvStb::setStereoMode(OrvStb::StereoMode)");
}

OrvStb::StereoMode OrvStb::stereoMode() const
{
    return Stereo2D;
}

void OrvStb::setStereoDepth(int, bool)
{
    notImplemented("virtual void OrvStb::setStereoDepth(int, bool)");
}

int OrvStb::stereoDepth(bool *) const
{
    notImplemented("virtual int OrvStb::stereoDepth(bool*) const");
    return 0;
}

// ---- 4. audio ------------------------------------------------------------

QSet<OrvStb::AudioCodec> OrvStb::audioCodecsSupportingDownmix() const
{
    return {};
}
OrvStb::AudioDownmix OrvStb::isAudioCodecDownmixed(AudioCodec) const
{
    return DownmixUnsupported;
}
OrvStb::Error OrvStb::setAudioCodecDownmix(AudioCodec, AudioDownmix)
{
    return NotSupported;
}
OrvStb::AudioDownmix OrvStb::audioDownmix() const
{
    return DownmixUnsupported;
}
OrvStb::Error OrvStb::setAudioDownmix(AudioDownmix)
{
    return NotSupported;
}
OrvStb::CodecSet OrvStb::supportedAudioCodecs() const
{
    return {};
}
OrvStb::CodecSet OrvStb::supportedVideoCodecs() const
{
    return {};
}
OrvStb::Error OrvStb::setTranscodeDDPtoDDMode(TranscodeDDPtoDDMode)
{
    return NotSupported;
}
OrvStb::TranscodeDDPtoDDMode OrvStb::transcodeDDPtoDDMode() const
{
    return TranscodeAuto;
}

// ---- 5. graphics plane and keys -------------------------------------------

OrvStb::GraphicResolution OrvStb::graphicResolution(unsigned int *width, unsigned int *height) const
{
    const GraphicResolution resolution = graphicResolution();
    unsigned int w = 0;
    unsigned int h = 0;
    switch (resolution) {
    case SD576:
        w = 720;
        h = 576;
        break;
    case SD480:
        w = 640;
        h = 480;
        break;
    case HD720:
        w = 1280;
        h = 720;
        break;
    case HD1080:
        w = 1920;
        h = 1080;
        break;
    default:
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "virtual OrvStb::GraphicResolution OrvStb::graphicResolution(unsigned int*, unsigned int*) const"
            << "unsupported graphics resolution";
        break;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    return resolution;
}

bool OrvStb::needRebootToSetGraphicResolution(GraphicResolution) const
{
    return false;
}
OrvStb::Error OrvStb::setAntiFlickerMode(AntiFlickerMode)
{
    return NotSupported;
}

QString OrvStb::translateText(const QKeyEvent *event, int key, const Qt::KeyboardModifiers &modifiers) const
{
    const QString text = event ? event->text() : QString();
    return d->keyboardLayouts->translateText(key, modifiers, text);
}

void OrvStb::setKeyboardLayout(const QString &name)
{
    if (d->keyboardLayouts->currentKeyboardLayout() == name)
        return;
    d->keyboardLayouts->setKeyboardLayout(name);
    Q_EMIT keyboardLayoutChanged();
}

QString OrvStb::currentKeyboardLayout() const
{
    return d->keyboardLayouts->currentKeyboardLayout();
}
QStringList OrvStb::enumKeyboardLayouts() const
{
    return d->keyboardLayouts->enumKeyboardLayouts();
}

// ---- 6. middleware and DHCP -----------------------------------------------

int OrvStb::middlewareUrlSource() const
{
    return d->middlewareServer.isEmpty() ? MiddlewareNone : MiddlewareExplicit;
}

QString OrvStb::middlewareServer() const
{
    return d->middlewareServer;
}

OrvStb::Error OrvStb::setMiddlewareServer(const QString &server)
{
    d->middlewareServer = server;
    return NoError;
}

QString OrvStb::proxy() const
{
    return d->proxy;
}

OrvStb::Error OrvStb::setProxy(const QString &proxy)
{
    d->proxy = proxy;
    return NoError;
}

QVariant OrvStb::dhcpCustomOption(const QString &) const
{
    return QVariant();
}
QVariantMap OrvStb::dhcpAllCustomOptions() const
{
    return QVariantMap();
}

QStringList OrvStb::environment() const
{
    return {
        QStringLiteral("MAC address: %1").arg(macAddress()),
        QStringLiteral("Serial: %1").arg(serial()),
        QStringLiteral("IP address: %1").arg(ipAddress().toString()),
        QStringLiteral("Netmask: %1").arg(netMask().toString()),
    };
}

// ---- 7. accelerated images -------------------------------------------------

void OrvStb::preallocateAcceleratedImages(int, int, QImage::Format, int, int)
{ }
QImage::Format OrvStb::preferredAcceleratedImageFormat() const
{
    return QImage::Format_ARGB32;
}

QImage *OrvStb::createAcceleratedImage(int width, int height)
{
    return new QImage(width, height, QImage::Format_ARGB32);
}

QImage *OrvStb::createAcceleratedImage(int width, int height, QImage::Format format)
{
    return new QImage(width, height, format);
}

QImage *OrvStb::createAcceleratedImage(const QString &fileName)
{
    return new QImage(fileName);
}

static QImage *copyInFormat(QImage image, QImage::Format format)
{
    if (image.isNull())
        return new QImage();
    if (image.format() != format)
        image = image.convertToFormat(format);
    QImage *copy = new QImage(image.width(), image.height(), image.format());
    if (copy->isNull())
        return copy;
    const qsizetype rowBytes = qMin(copy->bytesPerLine(), image.bytesPerLine());
    for (int y = 0; y < image.height(); ++y)
        memcpy(copy->scanLine(y), image.constScanLine(y), size_t(rowBytes));
    return copy;
}

QImage *OrvStb::createAcceleratedImage(const QString &fileName, QImage::Format format)
{
    return copyInFormat(QImage(fileName), format);
}

QImage *OrvStb::createAcceleratedImage(const QByteArray &data)
{
    QImage *image = new QImage();
    image->loadFromData(data);
    return image;
}

QImage *OrvStb::createAcceleratedImage(const QByteArray &data, QImage::Format format)
{
    QImage image;
    image.loadFromData(data);
    return copyInFormat(image, format);
}

int OrvStb::createAcceleratedImageNumErrors() const
{
    return 0;
}
void OrvStb::scroll(const QRegion &, int, int)
{ }
void OrvStb::blit(const QImage &, const QPoint &, const QRegion &)
{ }
void OrvStb::gfxEnd()
{ }

// ---- 8. RF modulator and mounting ------------------------------------------

QList<OrvStb::TvSystem> OrvStb::rf_supportedTvSystems() const
{
    qWarning() << "virtual QList<OrvStb::TvSystem> OrvStb::rf_supportedTvSystems() const"
               << "unsupported";
    return {};
}

void OrvStb::rf_setTvSystem(TvSystem)
{
    qWarning() << "virtual void OrvStb::rf_setTvSystem(OrvStb::TvSystem)"
               << "unsupported";
}

QList<OrvStb::RfChannel> OrvStb::rf_frequencyTable() const
{
    qWarning() << "virtual QList<OrvStb::RfChannel> OrvStb::rf_frequencyTable() const"
               << "unsupported";
    return {};
}

void OrvStb::rf_setChannel(int)
{
    qWarning() << "virtual void OrvStb::rf_setChannel(int)"
               << "unsupported";
}

int OrvStb::rf_channel() const
{
    qWarning() << "virtual int OrvStb::rf_channel() const"
               << "unsupported";
    return -1;
}

bool OrvStb::rf_isEnabled() const
{
    qWarning() << "virtual bool OrvStb::rf_isEnabled() const"
               << "unsupported";
    return false;
}

void OrvStb::rf_setEnabled(bool)
{
    qWarning() << "virtual void OrvStb::rf_setEnabled(bool)"
               << "unsupported";
}

bool OrvStb::mount(const QString &, const QString &, const QString &, const QString &)
{
    qWarning() << "virtual bool OrvStb::mount(const QString&, const QString&, const QString&, const QString&)"
               << "mount unsupported";
    return false;
}

int OrvStb::screenDepth() const
{
    return 32;
}

// ---- 9. conditional access and firmware ------------------------------------

bool OrvStb::casOttInit(CasOttType, const QVariantMap &)
{
    return false;
}
QString OrvStb::casID() const
{
    return serial();
}
void OrvStb::clearCasPersistentStorage()
{ }
QList<QUrl> OrvStb::firmwareDownloadUrls() const
{
    return {};
}

QString OrvStb::currentFirmwareVersion() const
{
    notImplemented("virtual QString OrvStb::currentFirmwareVersion() const");
    return QString();
}

OrvStb::Error OrvStb::upgradeWithUrl(const QUrl &, int)
{
    notImplemented("virtual OrvStb::Error OrvStb::upgradeWithUrl(const QUrl&, int)");
    return NotSupported;
}

// ---- 10. time zone, uptime, user agents and settings -----------------------

QString OrvStb::currentTZ() const
{
    notImplemented("virtual QString OrvStb::currentTZ() const");
    return QString();
}

OrvStb::Error OrvStb::setTZ(const QString &, bool)
{
    notImplemented("virtual OrvStb::Error OrvStb::setTZ(const QString&, bool)");
    return NotSupported;
}

qint64 OrvStb::uptime() const
{
    // A monotonic clock, so that setting the wall clock does not bend it.
    return d->sinceStart.elapsed() / 1000;
}

qint64 OrvStb::stbLoadTime() const
{
    return -1;
}

qint64 OrvStb::appMsUptime() const
{
    return d->sinceStart.elapsed();
}

void OrvStb::setUserAgent(UserAgentRole, const QString &)
{
    notImplemented("virtual void OrvStb::setUserAgent(OrvStb::UserAgentRole, const QString&)");
}

QString OrvStb::userAgent(UserAgentRole) const
{
    notImplemented("virtual QString OrvStb::userAgent(OrvStb::UserAgentRole) const");
    return QString();
}

void OrvStb::setCacheDirectory(const QString &, qint64, qint8, qint64)
{
    notImplemented("virtual void OrvStb::setCacheDirectory(const QString&, qint64, qint8, qint64)");
}

void OrvStb::enableHardwareCursor(bool)
{
    notImplemented("virtual void OrvStb::enableHardwareCursor(bool)");
}

void OrvStb::resetSettings()
{
    notImplemented("virtual void OrvStb::resetSettings()");
}

OrvStb::ExternalInfraredState OrvStb::externalInfraredState() const
{
    return ExternalInfraredUnknown;
}
void OrvStb::setExternalInfraredState(ExternalInfraredState)
{ }
OrvStb::StbFeatures OrvStb::stbFeatures() const
{
    return StbFeatures();
}

OrvSettingsResetController *OrvStb::getSettingsResetController()
{
    if (!d->resetController) {
        d->resetController = new OrvSettingsResetController(
            QVector<QString>{QStringLiteral("settings"), QStringLiteral("favorites")}, 5000, 15000, 2000, nullptr);
    }
    return d->resetController;
}

// ---- 11. content protection and remote control -----------------------------

void OrvStb::setContentProtectionState(ContentProtectionState)
{ }
OrvStb::ContentProtectionState OrvStb::contentProtectionState() const
{
    return ContentProtectionOff;
}
bool OrvStb::canPlaybackPremiumContent() const
{
    return false;
}
bool OrvStb::isRcuManagementSupported() const
{
    return false;
}
void OrvStb::setRcuExclusive(unsigned short)
{ }
unsigned short OrvStb::rcuExclusive() const
{
    return 0;
}

// ---- 12. hooks ---------------------------------------------------------------

bool OrvStb::setWakeTime(const QDateTime &)
{
    return false;
}

QHostAddress OrvStb::netifaceForConnectionTo(const QUrl &url, bool useCache)
{
    if (useCache && !d->cachedLocalAddress.isNull())
        return d->cachedLocalAddress;
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port(80)));
    if (socket.waitForConnected(s_connectTimeoutMs))
        d->cachedLocalAddress = socket.localAddress();
    else
        d->cachedLocalAddress = QHostAddress();
    socket.abort();
    return d->cachedLocalAddress;
}

void OrvStb::delayedInitialization()
{ }

QImage *OrvStb::internalGrabScreen(const QRect &, QImage::Format)
{
    notImplemented("virtual QImage* OrvStb::internalGrabScreen(const QRect&, QImage::Format)");
    return nullptr;
}

void OrvStb::internalTurnTvOff(bool)
{ }

// ---- slots -------------------------------------------------------------------

static void reportReason(OrvStb::PowerStateChangeReason reason)
{
    if (OrvStatisticsFacade *facade = OrvStatisticsFacade::instance())
        facade->logPowerStateChangeReason(int(reason), now());
}

void OrvStb::sleep(PowerStateChangeReason reason, const QDateTime &wakeTime)
{
    if (!setWakeTime(wakeTime))
        return;
    reportReason(reason);
    setPowerState(Sleep);
}

void OrvStb::sleep(const QDateTime &wakeTime)
{
    sleep(ReasonUnspecified, wakeTime);
}
void OrvStb::sleep()
{
    sleep(ReasonUnspecified, QDateTime());
}

void OrvStb::standby(PowerStateChangeReason reason)
{
    Q_EMIT prepareToStandBy();
    if (OrvApplication *app = OrvApplication::instance()) {
        if (OrvPlayerControl *player = app->player())
            player->stop();
        if (OrvPlayerControl *pip = app->pipPlayer())
            pip->stop();
    }
    reportReason(reason);
    setPowerState(Standby);
}

void OrvStb::standby()
{
    standby(ReasonUnspecified);
}

void OrvStb::wakeup(PowerStateChangeReason reason)
{
    reportReason(reason);
    setPowerState(Normal);
}

void OrvStb::wakeup()
{
    wakeup(ReasonUnspecified);
}

void OrvStb::poweroff(PowerStateChangeReason reason)
{
    reportReason(reason);
    setPowerState(PowerOff);
}

void OrvStb::poweroff()
{
    poweroff(ReasonUnspecified);
}

void OrvStb::notifyOnCustomScreensaver(PowerStateChangeReason reason, bool isActive)
{
    if (isActive == d->screensaverActive)
        return;
    d->screensaverActive = isActive;
    if (OrvStatisticsFacade *facade = OrvStatisticsFacade::instance()) {
        facade->logPowerStateChangeReason(int(reason), now());
        facade->logStbEnterStandby(-1, now());
    }
}

void OrvStb::turnTvOff(bool force)
{
    internalTurnTvOff(force);
}

void OrvStb::turnTvOn()
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    translateKey(Qt::Key_unknown, modifiers);
}

void OrvStb::onCloseTimer()
{
    if (QWidget *window = QApplication::activeWindow())
        window->close();
    else
        QTimer::singleShot(0, this, &OrvStb::onCloseTimer);
}

void OrvStb::doDelayedInitialization()
{
    delayedInitialization();
}

#include "moc_orvstb.cpp"
