#include "app/core/orvzusettingsfacade.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "app/core/operationdisposal.h"
#include "app/core/settingsoperationfactory.h"
#include "app/core/tvqualityaccess.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "infrastructure/helpers/orvversionhelpers.h"
#include "infrastructure/loaders/orvcallback.h"
#include "network/firmware/orvfirmwarechecker.h"
#include "toolkit/orvimagestorage.h"

#include <algorithm>

namespace {
const char s_settingsTag[] = "SETTINGS:";
const QString s_notifyNewFirmware = QStringLiteral("notifyNewFirmware");
} // namespace

class OrvZuSettingsFacadePrivate
{
public:
    typedef bool (OrvUserProfile::*Query)() const;
    typedef void (OrvUserProfile::*Setter)(bool);

    OrvUserProfile *profile() const
    {
        OrvUserProfileEngine *profiles = engine ? engine : OrvUserProfileEngine::instance();
        return profiles ? profiles->currentProfile() : nullptr;
    }

    // Without a profile the answer is that of a profile nobody changed.
    bool query(Query get) const
    {
        if (OrvUserProfile *current = profile())
            return (current->*get)();
        return (OrvUserProfile().*get)();
    }

    bool set(Setter put, bool on)
    {
        OrvUserProfile *current = profile();
        if (!current)
            return false;
        (current->*put)(on);
        changed = true;
        return true;
    }

    Zu::ApplicationContext *context = nullptr;
    OrvUserProfileEngine *engine = nullptr;
    OrvStb *stb = nullptr;
    bool changed = false;
    OrvZuSettingsFacade::VideoOutParams previousOutput{0, OrvStb::OutputModeNull};
    OrvZuSettingsFacade::VideoOutParams currentOutput{0, OrvStb::OutputModeNull};
    std::unique_ptr<OrvFirmwareChecker> firmwareChecker;
    OrvCallback firmwareCallback;
    std::unique_ptr<QObject> locationChanging;
    std::unique_ptr<QObject> speedTest;
};

OrvZuSettingsFacade::OrvZuSettingsFacade(Zu::ApplicationContext *context, OrvUserProfileEngine *engine)
    : d(new OrvZuSettingsFacadePrivate)
{
    d->context = context;
    d->engine = engine;
    d->stb = OrvStb::instance();
    d->firmwareChecker.reset(new OrvFirmwareChecker);
    connect(d->firmwareChecker.get(), &OrvFirmwareChecker::firmwareChecked, this, &OrvZuSettingsFacade::onFirmwareChecked);
}

OrvZuSettingsFacade::~OrvZuSettingsFacade() = default;

OrvStb::StereoMode OrvZuSettingsFacade::stereoMode() const
{
    return d->stb ? d->stb->stereoMode() : OrvStb::Stereo2D;
}

void OrvZuSettingsFacade::setStereoMode(OrvStb::StereoMode mode)
{
    if (!d->stb)
        return;
    if (!d->stb->supportedStereoModes().contains(mode)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_settingsTag << "set stereo mode" << int(mode) << "- unsupported mode!";
        return;
    }
    // Images cached for the plain mode do not fit a stereo layout.
    if (mode != OrvStb::Stereo2D) {
        if (OrvImageStorage *storage = OrvImageStorage::instance())
            storage->clearCache();
    }
    d->stb->setStereoMode(mode);
    OrvLogMessage(OrvLog::Info, OrvLog::Core)
        << s_settingsTag << "set stereo mode" << int(mode) << ", mode of STB after setup" << int(d->stb->stereoMode());
}

void OrvZuSettingsFacade::setStereoMode(const QVariant &mode)
{
    setStereoMode(OrvStb::StereoMode(mode.toInt()));
}

void OrvZuSettingsFacade::setVideoOut(const OrvVideoOutput &output)
{
    if (!d->stb)
        return;
    const bool reboot = d->stb->needRebootToSelectJointOutputInterface(output);
    d->stb->selectJointOutputInterface(output);
    if (reboot)
        d->stb->reboot();
}

bool OrvZuSettingsFacade::needRebootToSetOutputMode(const OrvVideoOutput &output) const
{
    return d->stb && d->stb->needRebootToSetOutputMode(output);
}

void OrvZuSettingsFacade::setOutputResolution(OrvVideoOutput::Type type, OrvStb::OutputMode mode)
{
    if (!d->stb)
        return;
    // The descriptors come from the device, which knows its outputs.
    OrvVideoOutputList outputs = d->stb->availableOutputInterfacesWithAdjustableModes();
    outputs += d->stb->availableJointOutputInterfaces();
    const auto found = std::find_if(outputs.cbegin(), outputs.cend(),
                                    [type](const OrvVideoOutput &output) { return output.type() == int(type); });
    if (found == outputs.cend()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_settingsTag << "no output of type" << int(type);
        return;
    }
    const OrvVideoOutput output = *found;
    d->previousOutput = qMakePair(int(type), d->stb->currentOutputMode(output));
    const bool reboot = d->stb->needRebootToSetOutputMode(output);
    const OrvStb::Error error = d->stb->setOutputMode(output, mode, true);
    if (error == OrvStb::NoError)
        d->currentOutput = qMakePair(int(type), mode);
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_settingsTag << "Error from OrvStb::setOutputMode: " << int(error);
    if (reboot)
        d->stb->reboot();
}

void OrvZuSettingsFacade::resetOutputResolution()
{
    setOutputResolution(OrvVideoOutput::Type(d->previousOutput.first), d->previousOutput.second);
}

OrvZuSettingsFacade::VideoOutParams OrvZuSettingsFacade::currentVideoOutParams() const
{
    return d->currentOutput;
}

void OrvZuSettingsFacade::setAspectRatio(OrvPlayer::AspectRatio ratio)
{
    OrvPlayer *player = OrvPlayer::player();
    if (!player) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_settingsTag << "no player: aspect ratio" << int(ratio) << "not set";
        return;
    }
    const bool reboot = player->needRebootForAspectRatio(ratio);
    player->setAspectRatio(ratio);
    if (reboot && d->stb)
        d->stb->reboot();
}

bool OrvZuSettingsFacade::isAudioDownmixed() const
{
    return d->query(&OrvUserProfile::isAudioDownmixed);
}

void OrvZuSettingsFacade::setAudioDownmix(bool on)
{
    if (!d->stb)
        return;
    const OrvStb::Error error = d->stb->setAudioDownmix(on ? OrvStb::Downmixed : OrvStb::NotDownmixed);
    if (error != OrvStb::NoError) {
        OrvLogMessage(OrvLog::Error, OrvLog::Common) << "setAudioDownmix failed, returned" << int(error);
        return;
    }
    d->set(&OrvUserProfile::setAudioDownmix, on);
}

void OrvZuSettingsFacade::toggleAudioDownmix()
{
    setAudioDownmix(!isAudioDownmixed());
}

bool OrvZuSettingsFacade::tvQualityMonitoring() const
{
    return d->query(&OrvUserProfile::tvQualityMonitoring);
}

void OrvZuSettingsFacade::setTvQualityMonitoring(bool on)
{
    if (!d->set(&OrvUserProfile::setTvQualityMonitoring, on))
        return;
    if (Zu::TvQualityAccess *quality = Zu::TvQualityAccess::instance())
        quality->updateState();
    else
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_settingsTag << "no TV quality controller to follow the switch";
}

void OrvZuSettingsFacade::switchTvQualityMonitoring()
{
    setTvQualityMonitoring(!tvQualityMonitoring());
}

bool OrvZuSettingsFacade::waitModeEnabled() const
{
    return d->query(&OrvUserProfile::waitModeEnabled);
}

void OrvZuSettingsFacade::setWaitModeEnabled(bool on)
{
    d->set(&OrvUserProfile::setWaitModeEnabled, on);
}

void OrvZuSettingsFacade::switchWaitModeEnabled()
{
    setWaitModeEnabled(!waitModeEnabled());
}

bool OrvZuSettingsFacade::isGetShopInTvPlayerEnabled() const
{
    return d->query(&OrvUserProfile::isGetShopInTvPlayerEnabled);
}

void OrvZuSettingsFacade::setGetShopInTvPlayerEnabled(bool on)
{
    d->set(&OrvUserProfile::setGetShopInTvPlayerEnabled, on);
}

void OrvZuSettingsFacade::toggleGetShopInTvPlayer()
{
    setGetShopInTvPlayerEnabled(!isGetShopInTvPlayerEnabled());
}

bool OrvZuSettingsFacade::isRateMovieEnabled() const
{
    return d->query(&OrvUserProfile::isRateMovieEnabled);
}

void OrvZuSettingsFacade::setRateMovieEnabled(bool on)
{
    d->set(&OrvUserProfile::setRateMovie, on);
}

void OrvZuSettingsFacade::switchRateMovieEnabled()
{
    setRateMovieEnabled(!isRateMovieEnabled());
}

void OrvZuSettingsFacade::flushCurrentProfileIfNeeded()
{
    if (!d->changed)
        return;
    if (OrvUserProfile *current = d->profile())
        current->flush();
    d->changed = false;
}

OrvFirmwareChecker *OrvZuSettingsFacade::firmwareChecker() const
{
    return d->firmwareChecker.get();
}

bool OrvZuSettingsFacade::isFirmwareLaterThenCurrent(const QString &version) const
{
    return d->stb && Helpers::compareVersions(d->stb->currentFirmwareVersion(), version) < 0;
}

bool OrvZuSettingsFacade::isNewFirmwareNotification() const
{
    OrvRegistry *registry = OrvRegistry::instance();
    return registry ? registry->value(s_notifyNewFirmware, true).toBool() : true;
}

void OrvZuSettingsFacade::setNewFirmwareNotification(bool on)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(s_notifyNewFirmware, on, OrvRegistry::Memory);
}

void OrvZuSettingsFacade::checkForNewFirmware(const OrvCallback &callback)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_settingsTag << "check for new firmware, callback slot:" << callback.slotName();
    d->firmwareCallback = callback;
    d->firmwareChecker->checkForNewFirmware();
}

void OrvZuSettingsFacade::onFirmwareChecked(bool newFound)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_settingsTag << "firmware checked, callback slot:" << d->firmwareCallback.slotName()
                                              << "found:" << (newFound ? "true" : "false");
    d->firmwareCallback.invoke(Q_ARG(bool, newFound));
}

QObject *OrvZuSettingsFacade::createLocationChanging(bool verifyBeforeRun) const
{
    Zu::disposeOperation(d->locationChanging.release());
    Zu::SettingsOperationFactory *factory = Zu::SettingsOperationFactory::instance();
    Zu::DataModules *modules = d->context ? d->context->dataModules() : nullptr;
    Sdp::Locations *locations = modules ? modules->locations() : nullptr;
    if (!factory || !locations) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << s_settingsTag << (factory ? "no locations" : "no location change operation") << ": location change skipped";
        return nullptr;
    }
    d->locationChanging.reset(factory->createLocationChanging(locations, verifyBeforeRun));
    return d->locationChanging.get();
}

void OrvZuSettingsFacade::runNetworkSpeedTest(int testType) const
{
    Zu::disposeOperation(d->speedTest.release());
    Zu::SettingsOperationFactory *factory = Zu::SettingsOperationFactory::instance();
    if (!factory) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_settingsTag << "no speed test operation: speed test" << testType << "skipped";
        return;
    }
    // No defaults: a missing key gives an empty address or 0.
    const QString section = QStringLiteral("Connection");
    OrvConfig *config = OrvConfig::instance();
    Zu::SettingsOperationFactory::SpeedTestSettings settings;
    settings.url = QUrl(config->value(section, QStringLiteral("speedTestUrl")).toString());
    settings.minSpeed = config->value(section, QStringLiteral("minSpeed")).toInt();
    settings.maxSpeed = config->value(section, QStringLiteral("maxSpeed")).toInt();
    settings.duration = config->value(section, QStringLiteral("speedTestDuration")).toInt();
    settings.testType = testType;
    d->speedTest.reset(factory->createNetworkSpeedTest(settings));
    if (d->speedTest)
        factory->run(d->speedTest.get());
}

#include "moc_orvzusettingsfacade.cpp"
