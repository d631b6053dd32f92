// The pre-authorization answer turned into the client's device type, the
// HLS buffer size and the platform connection settings.
#include "account/orvsdpremotedevices.h"
#include "app/applicationcontroller_p.h"
#include "app/connectionsettingsrules.h"
#include "app/core/applicationcontext.h"
#include "app/core/hlsqualityaccess.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "settings/account/cardpaymentservice.h"

namespace Zu {

void ApplicationControllerPrivate::setDeviceTypeAndConnectionSettings(const Sdp::PreauthorizationConfig &config)
{
    OrvSDP *sdp = context->sdp();
    if (sdp && config.deviceType() == Sdp::OttSetTopBox) {
        const QVector<Sdp::HttpHeader> headers = config.httpHeaders();
        sdp->setPreauthHttpHeaders(QList<Sdp::HttpHeader>(headers.cbegin(), headers.cend()));
    }
    setDeviceType(config.deviceType(), config.deviceTypeString());
    setupConnectionSettings(config);
}

void ApplicationControllerPrivate::setDeviceType(int type, const QByteArray &typeString)
{
    if (OrvSDP *sdp = context->sdp())
        sdp->setDeviceType(type);
    setupHlsBufferSizeFor(type);
    // Only this device type watches its HLS network speed.
    if (HlsQualityAccess *hls = HlsQualityAccess::instance())
        hls->setEnabled(type == 2);
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no HLS quality monitor to switch";
    OrvRegistry *registry = OrvRegistry::instance();
    const QString key = QStringLiteral("lastPreauth_deviceType");
    if (registry && registry->value(key).toByteArray() != typeString)
        registry->setValue(key, typeString, OrvRegistry::Persistent);
}

void ApplicationControllerPrivate::setupHlsBufferSizeFor(int type)
{
    const int bytes = type == Sdp::OttSetTopBox ? 10485760 : 5242880;
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QStringLiteral("injector.hls.buffer_bytes"), bytes, OrvRegistry::Memory);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Setup HLS buffer size to" << bytes << "bytes";
}

void ApplicationControllerPrivate::setupConnectionSettings(const Sdp::PreauthorizationConfig &config)
{
    OrvSDP *sdp = context->sdp();
    if (!sdp) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no platform client to set up";
        return;
    }
    sdp->setInsecureApiConnectionEnabled(config.deviceType() != Sdp::OttSetTopBox);

    const OrvConfig *settingsFile = OrvConfig::instance();
    OrvSDPConnectionSettings settings;
    const int source =
        updateConnectionSettings(settings, config, ConnectionSources::read(settingsFile, context->stb(), corpTvSettingsApplied));
    // Only the provisioned files: nothing secret is built into the program.
    if (settings.address.scheme() == QLatin1String("https"))
        settings.loadTlsMaterial(settingsFile);

    sdp->setupConnection(settings);
    auto *remoteDevices = qobject_cast<OrvSDPRemoteDevices *>(sdp->remoteDevicesController());
    if (remoteDevices)
        remoteDevices->setupConnection(settings);
    if (source == AddressFromFrontendUrl) {
        sdp->setCometServerUrl(config.homeFrontendUrl());
        if (remoteDevices)
            remoteDevices->setCometServerUrl(config.homeFrontendUrl());
    }
    if (settings.hasInternetProxy()) {
        if (CardPaymentService *cards = dataModules.cardPaymentService())
            cards->setProxy(settings.httpInternetProxy());
        else
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no card payment service to give the internet proxy";
    }

    const QVariant insecurePort =
        settingsFile ? settingsFile->value(QStringLiteral("Connection"), QStringLiteral("insecureHttpPort")) : QVariant();
    sdp->setInsecureConnectionSettings(insecureConnectionSettings(settings, insecurePort));
}

} // namespace Zu
