#include "app/core/orvappconfigurator.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/channelpreviewaccess.h"
#include "app/core/datamodules.h"
#include "app/core/hlsqualityaccess.h"
#include "app/core/paymentsystemaccess.h"
#include "app/core/playermanageraccess.h"
#include "app/core/promomixeraccess.h"
#include "app/core/tvqualityaccess.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/loaders/orvxmlanswer.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/sdptvchannelpreviewtimer.h"
#include "network/loading/orvnetworkloadingstarter.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/sdpdevicesettingsinfo.h"
#include "platform/typed/orvkaraokecatalogue.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "player/orvplayer.h"
#include "tvscreens/genreepg/genreepg.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvfadeeffect.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagestorageconf.h"
#include "toolkit/orvmoveanimation.h"
#include "toolkit/orvslideeffect.h"

#include <QtCore/QTime>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <QtNetwork/QSslConfiguration>

#include <limits>

namespace {
const char s_tag[] = "APP_CONFIGURATOR:";
const QString s_hotelInitialized = QStringLiteral("output.power.control.hotelSettingsInitialized");
} // namespace

class OrvAppConfiguratorPrivate
{
public:
    Zu::ApplicationContext *context = nullptr;

    static unsigned boardType()
    {
        // Without a device the plain type 1 applies.
        return OrvStb::instance() ? OrvStb::instance()->boardType() : 1u;
    }

    OrvSDP *sdp() const { return context ? context->sdp() : OrvSDP::instance(); }

    // The value when the configuration holds one that converts to an
    // integer; nothing otherwise ("absent: untouched").
    static bool intValue(OrvConfig *config, const char *section, const char *key, int *value)
    {
        const QVariant stored = config->value(QLatin1String(section), QLatin1String(key));
        if (!stored.isValid())
            return false;
        bool ok = false;
        const int number = stored.toString().trimmed().toInt(&ok);
        if (ok)
            *value = number;
        return ok;
    }

    // The configured integer; the fallback when the key is absent or its
    // value is not a number (a Warning says so).
    static int intOr(OrvConfig *config, const char *section, const char *key, int fallback)
    {
        int value = fallback;
        const QVariant stored = config->value(QLatin1String(section), QLatin1String(key));
        if (!stored.isValid())
            return fallback;
        if (!intValue(config, section, key, &value)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << section << key << "is not a number; keeping" << fallback;
            return fallback;
        }
        return value;
    }

    static bool boolOr(OrvConfig *config, const char *section, const char *key, bool fallback)
    {
        const QVariant stored = config->value(QLatin1String(section), QLatin1String(key));
        if (!stored.isValid())
            return fallback;
        const QString text = stored.toString().trimmed();
        bool ok = false;
        return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || (text.toInt(&ok) != 0 && ok);
    }

    // A genre guide left disabled by its menu switch keeps genre id -1; a
    // missing or non-numeric id leaves the guide as it is.
    static void configureGenreGuide(OrvConfig *config, Zu::GenreEpg *guide, const char *disableKey,
                                    const char *section, const char *key)
    {
        if (!guide || boolOr(config, "Server", disableKey, false))
            return;
        int genreId = -1;
        if (intValue(config, section, key, &genreId))
            guide->setGenreId(genreId);
    }
    static void configureFootball(OrvConfig *config, Zu::GenreEpg *guide)
    {
        configureGenreGuide(config, guide, "disableMenuItemFOOTBALL_CUP", "FootballCup", "epgGenreId");
    }
    static void configureOlympics(OrvConfig *config, Zu::GenreEpg *guide)
    {
        configureGenreGuide(config, guide, "disableMenuItemOLYMPICS", "UI", "olympicEpgGenreId");
    }

    static int scaled(qint64 value, qint64 factor)
    {
        return int(qBound(qint64(std::numeric_limits<int>::min()), value * factor, qint64(std::numeric_limits<int>::max())));
    }

    void configureSDPSettings(OrvConfig *config);
    void configureRecordBudget(OrvConfig *config);
    void configureHotel(const OrvSDPAccount &account);
    void configureTvModule(OrvConfig *config);
    void configureReachabilityCheck(OrvConfig *config);
    static void configureQualityMonitors(OrvConfig *config);
    static void configureChannelPreview(OrvConfig *config, const Sdp::DeviceSettingsInfo &deviceSettings);
};

void OrvAppConfiguratorPrivate::configureTvModule(OrvConfig *config)
{
    OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    if (!tv)
        return;
    tv->setNpvrEndtimeTail(intOr(config, "Server", "npvrEndtimeTail", 300));
    tv->setTstvDuration(scaled(intOr(config, "Server", "pauseLiveValidPosDuration", 72), 3600));
}

void OrvAppConfiguratorPrivate::configureReachabilityCheck(OrvConfig *config)
{
    OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    OrvNetworkLoadingStarter *starter = tv ? tv->tvDataRefreshStarter() : nullptr;
    if (!starter)
        return;
    QString url = config->value(QStringLiteral("Connection"), QStringLiteral("sdpPingUrl")).toString().trimmed();
    OrvSDP *client = sdp();
    if (url.isEmpty() && client) {
        url = client->getUrl(QStringLiteral("cache:useLangFragment:VodPackage/list_movies?locationId=%1&ID=%2&deviceType=%3")
                                 .arg(QStringLiteral("0"), QStringLiteral("0"), QString::number(client->deviceType())));
    }
    starter->setAttemptInterval(intOr(config, "Connection", "sdpPingInterval", 3600));
    starter->setMaxAttempts(intOr(config, "Connection", "sdpPingMaxAttempts", 10));
    starter->setUrl(QUrl(url));
}

void OrvAppConfiguratorPrivate::configureQualityMonitors(OrvConfig *config)
{
    if (Zu::TvQualityAccess *quality = Zu::TvQualityAccess::instance()) {
        quality->setTestingDuration(scaled(intOr(config, "ChannelQuality", "testPeriod", 60), 1000));
        quality->configureMonitor(scaled(intOr(config, "ChannelQuality", "delayOfFirstMeasurement", 60), 1000),
                                  scaled(intOr(config, "ChannelQuality", "monitoringPeriod", 30), 1000),
                                  intOr(config, "ChannelQuality", "dataErrorThreshold", 10),
                                  intOr(config, "ChannelQuality", "decodingErrorThreshold", 3));
    }
    int noData = 0;
    Zu::HlsQualityAccess *hls = Zu::HlsQualityAccess::instance();
    if (hls && intValue(config, "HlsQuality", "noDataDurationForInsufficientSpeed", &noData))
        hls->setNoDataDurationForInsufficientSpeed(scaled(noData, 1000));
}

void OrvAppConfiguratorPrivate::configureChannelPreview(OrvConfig *config, const Sdp::DeviceSettingsInfo &deviceSettings)
{
    Zu::ChannelPreviewAccess *preview = Zu::ChannelPreviewAccess::instance();
    Sdp::Tv::ChannelPreviewTimer *timer = preview ? preview->timer() : nullptr;
    if (!timer)
        return;
    if (config->value(QStringLiteral("ChannelPreview"), QStringLiteral("enabled")).isValid())
        preview->setEnabled(boolOr(config, "ChannelPreview", "enabled", false));
    // The platform's limits win over the file's.
    int duration = deviceSettings.channelPreviewDuration;
    if (duration != -1 || intValue(config, "ChannelPreview", "duration", &duration))
        timer->setDefaultDuration(duration);
    int resetInterval = deviceSettings.channelPreviewResetInterval;
    if (resetInterval != -1 || intValue(config, "ChannelPreview", "resetInterval", &resetInterval))
        timer->setDefaultResetInterval(resetInterval);
}

void OrvAppConfiguratorPrivate::configureSDPSettings(OrvConfig *config)
{
    bool ok = false;
    const int length = config->value(QStringLiteral("Server"), QStringLiteral("maxGetRequestLenght")).toString().toInt(&ok);
    if (ok && length > 0) {
        if (OrvSDP *client = sdp())
            client->setMaxGetRequestLenght(length);
        return;
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Common)
        << "void OrvAppConfiguratorPrivate::configureSDPSettings(OrvConfig*)"
        << "wrong maxGetRequestLenght value! Value: " << length << " toIntOk: " << (ok ? "true" : "false");
}

// The most records one platform answer may bring into a storage; the
// loaders' default suits a 256 MB device.
void OrvAppConfiguratorPrivate::configureRecordBudget(OrvConfig *config)
{
    const QVariant value = config->value(QStringLiteral("Storage"), QStringLiteral("maxRecordCount"));
    if (!value.isValid())
        return;
    bool ok = false;
    const int budget = value.toString().trimmed().toInt(&ok);
    if (ok && budget > 0) {
        Orv::setMaxRecordCount(budget);
        return;
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Core)
        << s_tag << "wrong maxRecordCount value" << value.toString() << "; keeping" << Orv::maxRecordCount();
}

void OrvAppConfiguratorPrivate::configureHotel(const OrvSDPAccount &account)
{
    OrvStb *stb = OrvStb::instance();
    OrvRegistry *registry = OrvRegistry::instance();
    if (!stb || !registry)
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "setting up hotel-specific configuration";
    if (!registry->value(s_hotelInitialized, false).toBool()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "overriding default CEC power control configuration for the first run";
        registry->setValue(s_hotelInitialized, true, OrvRegistry::Persistent);
        stb->setOutputPowerControlEnabled(true);
    }
    if (!stb->isCECSupported() || !stb->isOutputPowerControlEnabled())
        return;
    if (account.state == OrvSDPAccount::Active) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "activating the TV for active account";
        stb->setPowerState(OrvStb::Normal);
    } else if (account.state == OrvSDPAccount::Blocked) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "turning off the TV for blocked account";
        stb->setPowerState(OrvStb::Standby);
    }
}

OrvAppConfigurator::OrvAppConfigurator(Zu::ApplicationContext *context) : d(new OrvAppConfiguratorPrivate)
{
    d->context = context;
}

OrvAppConfigurator::~OrvAppConfigurator() = default;

void OrvAppConfigurator::applyConfig()
{
    const unsigned board = OrvAppConfiguratorPrivate::boardType();
    OrvButtonBox::setImageAcceleration(Orv::NoImageAcceleration);
    OrvImageStorage *images = OrvImageStorage::instance();
    images->setAdditionalCacheEnabled(additionalImageCacheEnabledFor(board));
    images->setConfiguration(imageStorageConfFor(board));
    if (OrvSDPBTVModule *tv = OrvSDPBTVModule::instance()) {
        tv->setRequiredRecommendedProgramsCount(9);
        tv->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
    }
    const int interval = animationUpdateIntervalFor(board);
    OrvFadeEffect::setDefaultUpdateInterval(interval);
    OrvSlideEffect::setDefaultUpdateInterval(interval);
    OrvMoveAnimation::setDefaultUpdateInterval(interval);
    // The details window, which takes backgroundImageForMovieEnabled(), is
    // not part of the program yet.
}

void OrvAppConfigurator::configureDataModules(Zu::DataModules *)
{
    // The card payment service takes cardPaymentSslConfiguration() from
    // the composition root, which makes it.
}

void OrvAppConfigurator::applyModuleConfig()
{
    const unsigned board = OrvAppConfiguratorPrivate::boardType();
    const bool menuAnimation = moveAnimationEnabledFor(board);
    OrvMoveAnimation::setAnimationEnabled(menuAnimation);
    QObject *window = d->context ? static_cast<QObject *>(d->context->appWindow()) : nullptr;
    if (!window)
        return;
    const bool windowAnimation = mainWindowAnimationEnabledFor(board);
    setPropertyByObjectName(window, "MainMenu", "animationEnabled", menuAnimation);
    setPropertyByObjectName(window, "PromoBand", "animationEnabled", menuAnimation);
    setPropertyByClassName(window, "OrvZuMainMenuWindow", "animationEnabled", windowAnimation);
    setPropertyByClassName(window, "OrvZuMainWindow", "scrollAnimationEnabled", windowAnimation);
    setPropertyByClassName(window, "OrvZuTvWindow", "animationEnabled", windowAnimation);
}

void OrvAppConfigurator::configure(OrvConfig *config, const Sdp::DeviceSettingsInfo &deviceSettings)
{
    if (!config)
        return;
    typedef OrvAppConfiguratorPrivate P;
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Read config...";

    d->configureTvModule(config);

    // The VOD catalogue's switches; its storage limit is the VOD module's
    // own row in the controller's table.
    if (Zu::ApplicationServices *services = Zu::ApplicationServices::instance())
        services->configureVodCatalog(P::boolOr(config, "VoD", "subscriptionsAvailableIfNoOss", true),
                                      P::boolOr(config, "VoD", "forceHideSubscriptions", false));

    const QVariant analytics = config->value(QStringLiteral("Server"), QStringLiteral("analyticsPath"));
    if (analytics.isValid())
        OrvSDPAPI::setAnalyticsPath(analytics.toString());

    OrvSDP *client = d->sdp();
    const QString rtspType = client && client->isOtt()
                                 ? QStringLiteral("RAW/RAW/TCP")
                                 : config->value(QStringLiteral("Profile"), QStringLiteral("rtspServerType")).toString();
    if (!rtspType.isEmpty()) {
        if (OrvPlayer *player = OrvPlayer::player())
            player->setRTSPServerType(rtspType);
    }

    int rejectedPeriod = 0;
    if (P::intValue(config, "ImageStorage", "rejectedUrlsPeriod", &rejectedPeriod))
        OrvImageStorage::instance()->setRejectedUrlsPeriod(rejectedPeriod);

    if (Zu::PlayerManagerAccess *player = Zu::PlayerManagerAccess::instance()) {
        const qint64 minutes = P::intOr(config, "Server", "pauseLiveTimeout", 360);
        player->setPauseLiveTimeout(orv_applyFastTimeMultiplyer(P::scaled(minutes, 60)));
        player->setLocalPLEnabled(localPLEnabled());
        player->setInjectorStartTimeout(P::intOr(config, "Server", "injectorStartTimeoutMsec", 0));
    }

    const QVariant flushPeriod = config->value(QStringLiteral("Server"), QStringLiteral("profileAutoFlushPeriod"));
    if (flushPeriod.isValid()) {
        if (OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance())
            profiles->setAutoFlushPeriod(flushPeriod.toString().trimmed().toUInt());
    }

    d->configureSDPSettings(config);
    d->configureRecordBudget(config);

    if (Zu::PaymentSystemAccess *payments = Zu::PaymentSystemAccess::instance()) {
        // A missing or non-numeric key keeps the gateway's value.
        Zu::PaymentSystemAccess::StatusPolling polling = payments->statusPolling();
        P::intValue(config, "CardPaymentStatus", "initialInterval", &polling.initialInterval);
        P::intValue(config, "CardPaymentStatus", "intervalMultiplier", &polling.intervalMultiplier);
        P::intValue(config, "CardPaymentStatus", "maxAttempts", &polling.maxAttempts);
        payments->setStatusPolling(polling);
    }

    Zu::DataModules *modules = d->context ? d->context->dataModules() : nullptr;
    if (Orv::SdpKaraokeModule *karaoke = modules ? modules->karaoke() : nullptr) {
        karaoke->songs()->setAssetPrefix(config->value(QStringLiteral("Server"), QStringLiteral("karaokeUrlPrefix")).toString());
        karaoke->songs()->setOttVideoServer(config->value(QStringLiteral("Server"), QStringLiteral("ottVideoServer")).toString());
    }
    if (Orv::SdpBonuses *bonuses = modules ? modules->bonuses() : nullptr) {
        bonuses->setOfferBonusProgram(P::boolOr(config, "Feature", "offerBonusProgram", false));
        bonuses->setNeedReloadingOfBalanceDaily(P::boolOr(config, "Server", "reloadBonusBalanceDaily", false));
    }

    configureLocalPLDirectory();
    d->configureReachabilityCheck(config);
    P::configureChannelPreview(config, deviceSettings);
    P::configureQualityMonitors(config);

    const QVariant weatherTime = config->value(QStringLiteral("UI"), QStringLiteral("measurementTimeForDailyWeather"));
    if (weatherTime.isValid()) {
        const QTime time = QTime::fromString(weatherTime.toString().trimmed(), QStringLiteral("hh:mm"));
        OrvSDPWeatherModule *weather = OrvSDPWeatherModule::instance();
        if (time.isValid() && weather)
            weather->setMeasurementTimeForDailyWeather(time);
    }

    if (modules) {
        P::configureFootball(config, modules->footballEpg());
        P::configureOlympics(config, modules->olympicEpg());
    }

    readAccountDependentConfig(config);
}

void OrvAppConfigurator::configureFrom(OrvConfig *config, const OrvSDPAccount &account)
{
    OrvSDP *client = d->sdp();
    OrvStb *stb = OrvStb::instance();
    if (stb && config && ((client && client->isOtt()) || account.useOttUrlForChannels)) {
        const QString server = config->value(QStringLiteral("Server"), QStringLiteral("ottCasServer")).toString();
        OrvLogMessage(OrvLog::Info, OrvLog::Core)
            << s_tag << "Configure OTT CAS (Verimatrix Web): server =" << QStringLiteral("\"%1\"").arg(server);
        QVariantMap settings;
        settings.insert(QStringLiteral("-url"), server);
        settings.insert(QStringLiteral("-path"), QStringLiteral("/tmp/"));
        stb->casOttInit(OrvStb::CasOttType(2), settings);
    }
    if (account.isHotel())
        d->configureHotel(account);
}

void OrvAppConfigurator::readAccountDependentConfig(OrvConfig *config)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Read config params dependent on settings from SDP account...";
    Zu::PromoMixerAccess *mixer = Zu::PromoMixerAccess::instance();
    if (!mixer || !config)
        return;
    typedef OrvAppConfiguratorPrivate P;
    mixer->setPeriodicRotationInterval(P::intOr(config, "UI", "promoRotationTimeOut", 40000));
    mixer->setPromotedPageSize(P::intOr(config, "UI", "promoBandPromotedCount", 9));
    mixer->setRecommendedPageSize(P::intOr(config, "UI", "promoBandUserRecommendedCount", 3));
    mixer->setRotationOnShowEnabled(P::boolOr(config, "UI", "promoEnterRotation", false));
    mixer->setRotationOnShowDelay(P::intOr(config, "UI", "promoEnterRotationDelay", 3000));
}

bool OrvAppConfigurator::localPLEnabled() const
{
    OrvStorageControllerInfo *storage = Helpers::storageController();
    return OrvAppConfiguratorPrivate::boardType() == 9 && storage && storage->isHddMounted();
}

void OrvAppConfigurator::configureLocalPLDirectory()
{
    if (!localPLEnabled())
        return;
    OrvStorageControllerInfo *storage = Helpers::storageController();
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const QString mountPath = storage->hddMountPath();
    const qint64 cacheSize = qint64(float(storage->freeDiskSpace(mountPath)) * 0.8f);
    stb->setCacheDirectory(mountPath + QStringLiteral("/pauselive/"), cacheSize, 66, 0);
}

bool OrvAppConfigurator::animationEffectEnabled() const
{
    return moveAnimationEnabledFor(OrvAppConfiguratorPrivate::boardType());
}

bool OrvAppConfigurator::backgroundImageForMovieEnabled() const
{
    return backgroundImageForMovieEnabledFor(OrvAppConfiguratorPrivate::boardType());
}

bool OrvAppConfigurator::moveAnimationEnabledFor(unsigned boardType)
{
    return boardType != 7 && boardType != 10 && boardType != 11 && boardType != 12;
}

bool OrvAppConfigurator::backgroundImageForMovieEnabledFor(unsigned boardType)
{
    return boardType != 10 && boardType != 11 && boardType != 12;
}

bool OrvAppConfigurator::mainWindowAnimationEnabledFor(unsigned boardType)
{
    return boardType >= 2 && boardType <= 5;
}

bool OrvAppConfigurator::additionalImageCacheEnabledFor(unsigned boardType)
{
    return boardType == 2 || boardType == 3;
}

int OrvAppConfigurator::animationUpdateIntervalFor(unsigned boardType)
{
    return boardType == 4 ? 16 : 25;
}

OrvImageStorageConf OrvAppConfigurator::imageStorageConfFor(unsigned boardType)
{
    if (boardType == 10 || boardType == 11)
        return OrvImageStorageConf(1572864, 838860, 2097152, 1363148, 1, 20);
    if (boardType == 12)
        return OrvImageStorageConf(2621440, 838860, 4194304, 2621440, 1, 20);
    return OrvImageStorageConf(5767168, 8388608, 6291456, 4718592, 2, 26);
}

QSslConfiguration OrvAppConfigurator::cardPaymentSslConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    return configuration;
}
