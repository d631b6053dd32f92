#include "sdk/orvdralosdkstb.h"

#include "core/orvregistry.h"
#include "core/orvsettingsresetcontroller.h"
#include "core/orvtime.h"
#include "player/orvplayer.h"
#include "sdk/orvdralosdksensors.h"
#include "sdk/orvdralosdkstb_p.h"
#include "sdk/orvdralosdksystem.h"
#include "statistics/orvstatisticscollector.h"

#include <dralosdk/dralosdk.h>
#include <dralosdk/player.h>
#include <dralosdk/power.h>
#include <dralosdk/settings.h>
#include <dralosdk/sysinfo.h>

#include <QtCore/QDebug>
#include <QtGui/QGuiApplication>

// Board names as the SDK reports them, with the vendor of each board.
const OrvDraloSdkVendorDevice g_vendorDeviceMap[] = {
    {"Velmora", "orv-a100"}, {"Velmora", "orv-a100t"}, {"Velmora", "orv-b200"}, {"Velmora", "orv-b200s"}, {"Tarvel", "ext-m05"},
    {"Tarvel", "ext-m06"},   {"Tarvel", "ext-m08"},    {"Ostrand", "ext-m10"},  {"Ostrand", "ext-m12"},   {"Ostrand", "ext-m13"},
    {"Kelvane", "ext-m18"},  {"Velmora", "orv-c300"},  {nullptr, nullptr},
};

namespace {

bool isGuiProcess()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

QString vendorOfBoard(const QString &board)
{
    for (const OrvDraloSdkVendorDevice *row = g_vendorDeviceMap; row->vendor; ++row) {
        if (board == QLatin1String(row->board))
            return QString::fromLatin1(row->vendor);
    }
    return QStringLiteral("Velmora");
}

const int s_standbyKeys[] = {0x01000093, 0x01010013, 0x01020004};

} // namespace

OrvDraloSdkStbPrivate::OrvDraloSdkStbPrivate(const OrvDraloSdkStb::Paths &p)
    : paths(p)
    , branding(readBrandingSettings(p.brandingFile))
{ }

OrvDraloSdkStbPrivate::~OrvDraloSdkStbPrivate() = default;

OrvDraloSdkStb::OrvDraloSdkStb(OrvDraloSdkStbPrivate &dd, const Paths &paths, QObject *parent)
    : OrvLinuxStb(paths.linux, parent)
    , d(&dd)
{
    static const char sig[] = "OrvDraloSdkStb::OrvDraloSdkStb(OrvDraloSdkStbPrivate&, QObject*)";
    d->paths = paths;
    d->q = this;
    d->hdmiCache = new OrvDraloSdkStbPrivate::HdmiCache(paths.hdmiClock);
    connect(DraloSdk::Outputs::instance(), qOverload<DraloSdk::Outputs::HdmiStatus>(&DraloSdk::Outputs::hdmiEvent), this,
            &OrvDraloSdkStb::emitHdmiEvent);
    qDebug() << sig << "DraloSdk version" << DraloSdk::SysInfo::sdkVersion() << "features" << DraloSdk::SysInfo::features();
    d->serial = DraloSdk::SysInfo::serialNumber();
    d->model = DraloSdk::SysInfo::modelName();
    d->board = QString::fromStdString(DraloSdk::SysInfo::boardName());
    d->vendor = vendorOfBoard(d->board);
    d->dhcpOptions = d->readDhcpSettings(QString());
    const auto forced = d->branding.constFind(QStringLiteral("BRANDING_FORCED_SPY_SERVER"));
    if (forced != d->branding.constEnd()
        && OrvDraloSdkStbPrivate::parseForcedSpyServer(forced->toString(), &d->statServerAddress, &d->statServerPort)) {
        d->statForcedConfig = true;
        qDebug() << sig << "Using forced Spy server" << d->statServerAddress << ":" << d->statServerPort;
    }
    if (isGuiProcess())
        initForGuiApplication();
    qDebug() << sig << "MAC:" << macAddress() << "S/N:" << serial();
    d->forcedMiddlewareUrl = DraloSdk::get_persistent_env(QStringLiteral("norflash.forced_middleware_url"));
    const auto defaultUrl = d->branding.constFind(QStringLiteral("DEFAULT_MIDDLEWARE_URL"));
    if (defaultUrl != d->branding.constEnd())
        d->defaultMiddlewareUrl = defaultUrl->toString();
    connect(DraloSdk::Outputs::instance(), qOverload<int>(&DraloSdk::Outputs::hdmiEvent), this, &OrvDraloSdkStb::onHdmiEvent);
    d->hdmiCache->start(QThread::InheritPriority);
    registerSensorsImpl(new OrvDraloSdkSensors);
}

OrvDraloSdkStb::~OrvDraloSdkStb()
{
    if (d->hdmiCache) {
        d->hdmiCache->requestStop();
        d->hdmiCache->wait();
        delete d->hdmiCache;
        d->hdmiCache = nullptr;
    }
    delete d->resetController;
    d->resetController = nullptr;
}

void OrvDraloSdkStb::initForGuiApplication()
{
    static const char sig[] = "void OrvDraloSdkStb::initForGuiApplication()";
    DraloSdk::Settings *settings = DraloSdk::Settings::instance();
    if (settings->enableRaptorFec(true))
        qDebug() << sig << "Raptor FEC support enabled";
    else
        qWarning() << sig << "Failed to enable raptor FEC";
    if (settings->initCas(1, QVariantMap()))
        qDebug() << sig << "Verimatrix support enabled";
    d->initSupportedVideoModes();
    const auto outputs = d->supportedModes.keys();
    for (const OrvVideoOutput &output : outputs) {
        const OutputMode mode = d->loadOutputMode(output);
        bool apply = true;
        if (boardType() == 19 && (output.type() & OrvVideoOutput::HDMI))
            apply = isHdmiConnected(nullptr);
        d->setOutputMode(output, mode, false, apply);
    }
    const QString downmix = DraloSdk::get_persistent_env(QStringLiteral("stb.audio.downmix"));
    DraloSdk::Player::instance()->downmixAudio(downmix.isNull() ? true : QVariant(downmix).toBool());
    const QString transcode = DraloSdk::get_persistent_env(QString::fromLatin1(ORV_AUDIO_TRANSCODE_DDP_TO_DD));
    d->transcodeDdpToDdMode = transcode == QLatin1String(ORV_AUDIO_TRANSCODE_DDP_TO_DD_ALWAYS) ? 2 : 1;
    DraloSdk::Player::instance()->setTranscodeDDPtoDDMode(d->transcodeDdpToDdMode);
}

QString OrvDraloSdkStb::macAddress() const
{
    return OrvLinuxStb::macAddress();
}

QString OrvDraloSdkStb::serial() const
{
    return d->serial.isEmpty() ? OrvLinuxStb::serial() : d->serial;
}

QString OrvDraloSdkStb::vendorName() const
{
    return d->vendor;
}

QString OrvDraloSdkStb::modelName() const
{
    return d->model;
}

QString OrvDraloSdkStb::boardName() const
{
    return d->board;
}

QString OrvDraloSdkStb::currentFirmwareVersion() const
{
    return DraloSdk::SysInfo::currentFirmwareVersion();
}

QString OrvDraloSdkStb::userAgent(UserAgentRole role) const
{
    if (role == UserAgentSdk)
        return DraloSdk::Settings::instance()->httpUserAgent();
    return OrvStb::userAgent(role);
}

void OrvDraloSdkStb::setUserAgent(UserAgentRole role, const QString &agent)
{
    if (role == UserAgentSdk)
        DraloSdk::Settings::instance()->setHttpUserAgent(agent);
    else
        OrvStb::setUserAgent(role, agent);
}

OrvStb::Error OrvDraloSdkStb::setTZ(const QString &zone, bool save)
{
    return DraloSdk::Settings::instance()->setTZ(zone, save) ? NoError : Failed;
}

bool OrvDraloSdkStb::setCurrentDateTime(const QDateTime &dateTime)
{
    QString error;
    if (!OrvDraloSdkSystem::instance()->setClock(dateTime.toSecsSinceEpoch(), &error)) {
        qWarning() << "virtual bool OrvDraloSdkStb::setCurrentDateTime(const QDateTime&)"
                   << "failed to set time:" << error;
        return false;
    }
    return true;
}

void OrvDraloSdkStb::setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved)
{
    DraloSdk::Player::instance()->setCacheDirectory(path, size, level, reserved);
}

int OrvDraloSdkStb::translateKey(int key, Qt::KeyboardModifiers &) const
{
    if (d->powerState == Normal)
        return key;
    for (int allowed : s_standbyKeys) {
        if (key == allowed)
            return key;
    }
    return Qt::Key_unknown;
}

OrvStb::PowerState OrvDraloSdkStb::powerState() const
{
    return PowerState(d->powerState);
}

OrvStb::Error OrvDraloSdkStb::setPowerState(PowerState state)
{
    static const char sig[] = "virtual OrvStb::Error OrvDraloSdkStb::setPowerState(OrvStb::PowerState)";
    OrvStatisticsCollector *collector = OrvStatisticsCollector::instance();
    if (state == Normal) {
        qDebug() << sig << "GOTO NORMAL";
        if (collector)
            collector->logStbExitStandby(orv_currentDateTime());
        DraloSdk::Power::instance()->changePowerProfile(0);
    } else {
        qDebug() << sig << "GOTO STANDBY";
        if (collector)
            collector->logStbEnterStandby(OrvStatisticsCollector::PowerState(1), orv_currentDateTime());
        OrvDraloSdkSystem::instance()->waitBeforeStandby();
        DraloSdk::Power::instance()->changePowerProfile(1);
    }
    d->powerState = state;
    if (state == Normal)
        Q_EMIT wakedUp();
    else
        Q_EMIT standByDone();
    return NoError;
}

void OrvDraloSdkStb::reboot() const
{
    static const char sig[] = "virtual void OrvDraloSdkStb::reboot() const";
    if (OrvPlayer *player = OrvPlayer::player())
        player->stop();
    qDebug() << sig << "flushing configuration values ...";
    DraloSdk::flush_persistent_env();
    qDebug() << sig << "rebooting...";
    OrvDraloSdkSystem::instance()->syncAndReboot();
}

void OrvDraloSdkStb::reflash()
{
    if (OrvRegistry *registry = OrvRegistry::instance()) {
        registry->setValue(QStringLiteral("norflash.restore_firmware"), QStringLiteral("1"), OrvRegistry::Persistent);
    }
    reboot();
}

bool OrvDraloSdkStb::casOttInit(CasOttType type, const QVariantMap &settings)
{
    if (type < 0 || type > 2)
        return false;
    return DraloSdk::Settings::instance()->initCas(int(type) + 3, settings);
}

void OrvDraloSdkStb::clearCasPersistentStorage()
{
    DraloSdk::Settings::instance()->clearCasPersistentStorage();
}

OrvStb::StbFeatures OrvDraloSdkStb::stbFeatures() const
{
    StbFeatures features;
    const unsigned board = boardType();
    if (board == 2 || board == 3) {
        const QString number = serial();
        if (number.size() == 20 && number.at(6) != QLatin1Char('0'))
            features |= FeatureInternalHdd;
    } else if (board == 9) {
        if (modelName() == QLatin1String("Tarvel_HX4410"))
            features |= FeatureInternalHdd;
    }
    return features;
}

OrvSettingsResetController *OrvDraloSdkStb::getSettingsResetController()
{
    if (!d->resetController) {
        const QVector<QString> keys = getResetKeys();
        const int start = getStartWaitResetTimeMS();
        const int stop = getStopWaitResetTimeMS();
        const int duration = getKeyDuratiuonTimeMS();
        d->resetController = new OrvSettingsResetController(keys, start, stop, duration, nullptr);
    }
    return d->resetController;
}

QVector<QString> OrvDraloSdkStb::getResetKeys()
{
    const auto it = d->branding.constFind(QStringLiteral("BRANDING_FACTORY_RESET_KEYS"));
    if (it == d->branding.constEnd())
        return {};
    return OrvDraloSdkStbPrivate::splitResetKeys(it->toString());
}

int OrvDraloSdkStb::getKeyDuratiuonTimeMS()
{
    return d->branding.value(QStringLiteral("BRANDING_FACTORY_RESET_TIME_MS")).toInt();
}

int OrvDraloSdkStb::getStartWaitResetTimeMS()
{
    return d->branding.value(QStringLiteral("BRANDING_FACTORY_RESET_START_TIME_MS")).toInt();
}

int OrvDraloSdkStb::getStopWaitResetTimeMS()
{
    return d->branding.value(QStringLiteral("BRANDING_FACTORY_RESET_STOP_TIME_MS")).toInt();
}

void OrvDraloSdkStb::resetSettings()
{
    qDebug() << "virtual void OrvDraloSdkStb::resetSettings()"
             << "Resettings settings ...";
    DraloSdk::Settings::instance()->resetSettings();
    const bool board13 = boardType() == 13;
    const auto outputs = d->supportedModes.keys();
    for (const OrvVideoOutput &output : outputs) {
        const QList<OutputMode> &supported = d->supportedModes[output];
        QList<OutputMode> chain;
        if (board13)
            chain << Mode1080i50;
        chain << Mode720p50 << Pal << Mode576i50;
        for (OutputMode mode : chain) {
            if (supported.contains(mode)) {
                setOutputMode(output, mode, true);
                break;
            }
        }
    }
    setOutputAspectRatio(Aspect16x9);
    OrvPlayer *player = OrvPlayer::player();
    if (player) {
        player->setAspectRatio(OrvPlayer::AspectRatio(184));
        player->setCombinedAspectFactor(0.5f);
    }
    setStereoMode(Stereo2D);
    if (player) {
        player->unmuteAudio();
        player->setVolumeLevel(1.0f);
    }
}

#include "moc_orvdralosdkstb.cpp"
