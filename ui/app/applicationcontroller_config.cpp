// The configuration the controller pushes into the program's objects.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/playermanageraccess.h"
#include "app/core/socialnetworkaccess.h"
#include "core/orvconfig.h"
#include "core/orvregistry.h"
#include "livetv/orvsdpbtvmodule.h"
#include "player/orvplayer.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvtopmoviesorter.h"

#include <limits>

namespace Zu {

namespace {

typedef ApplicationControllerPrivate P;

// One configuration value and where it goes. A row without a target waits
// for the object it configures; the value is then not even read.
struct ConfigRow
{
    const char *section;
    const char *key;
    QVariant defaultValue;
    P::ConfigConversion conversion;
    void (*apply)(P *d, const QVariant &value);
};

// A product in whole units, held at the int range instead of wrapping.
int scaled(const QVariant &value, qint64 factor)
{
    const qint64 product = qint64(value.toInt()) * factor;
    return int(qBound(qint64(std::numeric_limits<int>::min()), product, qint64(std::numeric_limits<int>::max())));
}

void setRegistry(const QString &key, const QVariant &value)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(key, value, OrvRegistry::Memory);
}

void setCasTimeOut(const QVariant &value, std::initializer_list<int> mediaTypes)
{
    if (PlayerManagerAccess *player = PlayerManagerAccess::instance()) {
        for (int type : mediaTypes)
            player->setCasInjectorTimeOut(type, value.toInt());
    }
}

const ConfigRow s_rows[] = {
    {"Server", "prefferedLang", QStringLiteral("rus"), P::AsText,
     [](P *, const QVariant &value) {
         if (OrvPlayer *player = OrvPlayer::player()) {
             player->setPreferredAudioLanguage(value.toString());
             player->setTeletextDefaultLanguage(value.toString());
         }
     }},
    {"Server", "casInjectorTimeoutVOD", 30000, P::AsInt,
     [](P *, const QVariant &value) {
         setCasTimeOut(value, {7, 8});
     }},
    {"Server", "casInjectorTimeoutBTV", 30000, P::AsInt,
     [](P *, const QVariant &value) {
         setCasTimeOut(value, {1, 5, 3, 4, 2});
     }},
    {"Server", "pauseLiveValidPosDuration", QStringLiteral("12"), P::AsInt,
     [](P *, const QVariant &value) {
         if (PlayerManagerAccess *player = PlayerManagerAccess::instance())
             player->setPauseLiveValidPosDuration(scaled(value, 3600));
     }},
    {"Server", "videoServerCommandTimeout", 10000, P::AsInt,
     [](P *, const QVariant &value) { setRegistry(QStringLiteral("injector.rtsp.protocol.reply_timeout_msec"), value); }},
    {"Server", "videoServerProtocol", QStringLiteral("rtsp"), P::AsProtocolList,
     [](P *, const QVariant &value) {
         if (OrvSDPBTVModule *tv = OrvSDPBTVModule::instance())
             tv->setProtocols(value.toStringList());
         if (OrvSDPVodModule *vod = OrvSDPVodModule::instance())
             vod->setProtocols(value.toStringList());
         ApplicationServices *services = ApplicationServices::instance();
         if (Orv::SdpKaraokeModule *karaoke = services ? services->karaokeModule() : nullptr)
             karaoke->setProtocolsToVideoServers(value.toStringList());
     }},
    // The top-rated category of every top-movie sorter (count and rotation
    // interval) and the length of the VOD module's top-rated list.
    {"VoD", "showTopRatedMovies", false, P::AsBool,
     [](P *, const QVariant &value) {
         if (!value.toBool()) {
             Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration());
             return;
         }
         OrvConfig *config = OrvConfig::instance();
         auto read = [config](const char *key, int fallback) {
             const QVariant stored = config ? config->value(QStringLiteral("VoD"), QLatin1String(key)) : QVariant();
             return stored.isValid() ? P::convertConfigValue(stored, P::AsInt).toInt() : fallback;
         };
         const int count = read("topRatedCount", 10);
         Orv::TopMovieSorter::setConfiguration(
             Sdp::Vod::TopRatedMoviesConfiguration(count, scaled(read("rotateTopMoviesInterval", 86400), 1000)));
         if (OrvSDPVodModule *vod = OrvSDPVodModule::instance())
             vod->setTopRatedCount(count);
     }},
    // The VOD module's address prefix of the over-the-top server and the
    // most movies it keeps.
    {"Server", "ottVideoServer", QString(), P::AsText,
     [](P *, const QVariant &value) {
         if (OrvSDPVodModule *vod = OrvSDPVodModule::instance())
             vod->setOttVideoServer(value.toString());
     }},
    {"VoD", "movieStorageSizeLimit", 20000, P::AsInt,
     [](P *, const QVariant &value) {
         if (OrvSDPVodModule *vod = OrvSDPVodModule::instance())
             vod->setMovieStorageSizeLimit(value.toInt());
     }},
    {"UI", "checkVideoStreamTimeout", QVariant(), P::AsInt,
     [](P *, const QVariant &value) {
         if (PlayerManagerAccess *player = PlayerManagerAccess::instance())
             player->setCheckVideoStreamTimeout(scaled(value, 1000));
     }},
    {nullptr, nullptr, 1, P::AsInt,
     [](P *, const QVariant &value) { setRegistry(QStringLiteral("hls.live.min_chunks_offset"), value); }},
    {"Profile", "4x3safeScaleX", QStringLiteral("0.9"), P::AsText,
     [](P *, const QVariant &value) { setRegistry(QStringLiteral("output.aspect_ratio.4x3safe.scale.x"), value); }},
    {"Profile", "4x3safeScaleY", QStringLiteral("0.9"), P::AsText,
     [](P *, const QVariant &value) { setRegistry(QStringLiteral("output.aspect_ratio.4x3safe.scale.y"), value); }},
    // The new 4:3 safe scale takes effect when the ratio is set again.
    {nullptr, nullptr, QVariant(), P::AsText,
     [](P *, const QVariant &) {
         OrvStb *stb = OrvStb::instance();
         if (stb && stb->outputAspectRatio() == OrvStb::Aspect4x3Safe)
             stb->setOutputAspectRatio(OrvStb::Aspect4x3Safe);
     }},
    // A value given on the command line, in the environment or stored wins.
    {"UI", "screenSaverTimeOut", 0, P::AsUnsigned,
     [](P *, const QVariant &value) {
         OrvRegistry *registry = OrvRegistry::instance();
         if (!registry)
             return;
         bool usable = false;
         registry->value(QStringLiteral("screenSaverTimeOut")).toString().toUInt(&usable);
         if (!usable)
             registry->setValue(QStringLiteral("screenSaverTimeOut"), value, OrvRegistry::Memory);
     }},
    {"Server", "waitModeEnabled", false, P::AsBool, [](P *d, const QVariant &value) { d->waitModeEnabled = value.toBool(); }},
    {"Server", "waitModeTimeOut", 10800, P::AsUnsigned, [](P *d, const QVariant &value) { d->waitModeTimeOut = value.toUInt(); }},
    {"Server", "waitModeStandbyTimeOut", 1800, P::AsUnsigned,
     [](P *d, const QVariant &value) { d->waitModeStandbyTimeOut = value.toUInt(); }},
    {nullptr, nullptr, QVariant(), P::AsInt,
     [](P *, const QVariant &) {
         if (OrvRegistry *registry = OrvRegistry::instance())
             registry->setValue(QStringLiteral("screenMargin"), registry->value(QStringLiteral("screenMargin")).toInt(),
                                OrvRegistry::Memory);
     }},
    {"Server", "longPollingTimeout", 31, P::AsInt,
     [](P *d, const QVariant &value) {
         if (OrvSDP *sdp = d->context ? d->context->sdp() : OrvSDP::instance())
             sdp->setLongPollingTimeout(scaled(value, 60));
     }},
    {"Server", "sdpNetworkTimeout", 10, P::AsInt,
     [](P *d, const QVariant &value) {
         if (OrvSDP *sdp = d->context ? d->context->sdp() : OrvSDP::instance())
             sdp->setSdpNetworkTimeout(scaled(value, 60));
     }},
    // The social-network module reads its own keys.
    {nullptr, nullptr, QVariant(), P::AsText,
     [](P *, const QVariant &) {
         if (SocialNetworkAccess *social = SocialNetworkAccess::instance())
             social->applyConfig();
     }},
    {"UI", "percentOfMovieDurationNotRated", 0.05, P::AsFloat,
     [](P *d, const QVariant &value) { d->percentOfMovieDurationNotRated = value.toFloat(); }},
    // Days before a movie's end that make it a last chance.
    {"Server", "lastChanceDuration", 7, P::AsInt,
     [](P *, const QVariant &value) {
         if (OrvSDPVodModule *vod = OrvSDPVodModule::instance())
             vod->setLastChanceDuration(scaled(value, 86400));
     }},
};

} // namespace

QVariant ApplicationControllerPrivate::convertConfigValue(const QVariant &value, ConfigConversion conversion)
{
    const QString text = value.toString().trimmed();
    bool ok = false;
    switch (conversion) {
    case AsText: return text;
    case AsInt: {
        const int number = text.toInt(&ok);
        return ok ? number : 0;
    }
    case AsUnsigned: {
        const uint number = text.toUInt(&ok);
        return ok ? number : 0u;
    }
    case AsBool:
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        return text.toInt(&ok) != 0 && ok;
    case AsFloat: {
        const float number = text.toFloat(&ok);
        return ok ? number : 0.0f;
    }
    case AsProtocolList: return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return QVariant();
}

void ApplicationControllerPrivate::applyConfig()
{
    OrvConfig *config = OrvConfig::instance();
    for (const ConfigRow &row : s_rows) {
        if (!row.apply)
            continue;
        QVariant value = row.defaultValue;
        if (row.section && config) {
            // A key set to nothing counts as absent.
            const QVariant stored = config->value(QLatin1String(row.section), QLatin1String(row.key));
            if (stored.isValid())
                value = stored;
        }
        row.apply(this, convertConfigValue(value, row.conversion));
    }
}

void ApplicationControllerPrivate::applyAuthorizationDependentConfig()
{
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (!sdp)
        return;
    if (OrvZuAppConfig *features = context->config())
        features->applyAccountConfig(sdp->account());
    if (OrvAppConfigurator *configurator = context->configurator())
        configurator->configureFrom(OrvConfig::instance(), sdp->account());
}

void ApplicationController::rereadConfig()
{
    Q_D(ApplicationController);
    d->applyConfig();
    if (OrvAppConfigurator *configurator = d->context ? d->context->configurator() : nullptr)
        configurator->configure(OrvConfig::instance(), d->deviceSettings);
}

void ApplicationController::applyAccountConfig()
{
    Q_D(ApplicationController);
    if (OrvAppConfigurator *configurator = d->context ? d->context->configurator() : nullptr)
        configurator->readAccountDependentConfig(OrvConfig::instance());
}

} // namespace Zu
