#include "app/connectionsettingsrules.h"

#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "platform/typed/sdppreauthorizationconfig.h"

namespace {

const char ConnectionRulesTag[] = "APP_CONTROLLER:";

bool isUsableServerUrl(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool isUsableProxyUrl(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty();
}

QUrl withSpinePath(const QString &frontend, const char *path)
{
    QString base = frontend;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QLatin1String(path));
}

} // namespace

// Proxy URLs are logged with toDisplayString(), which leaves out a password.

namespace Zu {

ConnectionSources ConnectionSources::read(const OrvConfig *config, const OrvStb *stb, bool corpTvSettingsApplied)
{
    ConnectionSources sources;
    sources.corpTvSettingsApplied = corpTvSettingsApplied;
    if (config) {
        const QString connection = QStringLiteral("Connection");
        sources.sdpAddress = QUrl(
            config->value(connection, corpTvSettingsApplied ? QStringLiteral("sdpAddressCorpTV") : QStringLiteral("sdpAddress"))
                .toString());
        sources.sdpCacheAddress = QUrl(config
                                           ->value(connection, corpTvSettingsApplied ? QStringLiteral("sdpCacheAddressCorpTV")
                                                                                     : QStringLiteral("sdpCacheAddress"))
                                           .toString());
    }
    if (stb) {
        sources.dhcpProxy = QUrl(stb->proxy());
        sources.dhcpMiddlewareServer = QUrl(stb->middlewareServer());
    }
    return sources;
}

int updateConnectionSettings(OrvSDPConnectionSettings &settings, const Sdp::PreauthorizationConfig &config,
                             const ConnectionSources &sources)
{
    settings.setAddress(sources.sdpAddress);
    settings.setCacheAddress(sources.sdpCacheAddress);

    const bool useOttServers = config.useOttServers();
    if (useOttServers || !isUsableProxyUrl(sources.dhcpProxy)) {
        const QUrl proxy(config.proxyUrl());
        if (isUsableProxyUrl(proxy)) {
            OrvLogMessage(OrvLog::Info, OrvLog::Core)
                << ConnectionRulesTag << "Set SDP proxy url from network:" << proxy.toDisplayString();
            settings.internetProxy = proxy;
        }
    } else {
        OrvLogMessage(OrvLog::Info, OrvLog::Core)
            << ConnectionRulesTag << "Set SDP proxy url from DHCP:" << sources.dhcpProxy.toDisplayString();
        settings.internetProxy = sources.dhcpProxy;
    }

    const QString frontend = config.frontendUrl();
    bool corp = sources.corpTvSettingsApplied;
    if (!(corp && !frontend.isEmpty())) {
        if (!useOttServers && isUsableServerUrl(sources.dhcpMiddlewareServer)) {
            OrvLogMessage(OrvLog::Info, OrvLog::Core)
                << ConnectionRulesTag << "Set SDP backend url from DHCP:" << sources.dhcpMiddlewareServer.toString();
            settings.changeAddressBaseUrl(sources.dhcpMiddlewareServer);
            settings.changeCacheAddressBaseUrl(sources.dhcpMiddlewareServer);
            return AddressFromDhcp;
        }
        corp = false;
    }

    const QUrl frontendUrl(frontend);
    if (!isUsableServerUrl(frontendUrl)) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core)
            << ConnectionRulesTag << "Set SDP backend url from local config:" << settings.address.toString();
        return AddressFromLocalConfig;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Core)
        << ConnectionRulesTag << "Set SDP backend url from network:" << frontend << "( + \"/spine/services/\")";
    settings.setAddress(withSpinePath(frontend, "/spine/services/"));
    if (!corp) {
        settings.setCacheAddress(withSpinePath(frontend, "/CacheClient/"));
        settings.setFrontendUrl(frontendUrl);
    } else {
        settings.frontendUrl = QUrl();
        settings.changeCacheAddressBaseUrl(frontendUrl);
    }
    return AddressFromFrontendUrl;
}

OrvSDPConnectionSettings insecureConnectionSettings(const OrvSDPConnectionSettings &settings, const QVariant &insecureHttpPort)
{
    OrvSDPConnectionSettings insecure;
    insecure.address = settings.address;
    insecure.cacheAddress = settings.cacheAddress;
    insecure.frontendUrl = settings.frontendUrl;
    if (!insecureHttpPort.isValid())
        return insecure;

    bool ok = false;
    const int port = insecureHttpPort.toString().trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << ConnectionRulesTag << "insecureHttpPort is not a port, ignored:" << insecureHttpPort.toString();
        return insecure;
    }
    const auto toPlainHttp = [port](QUrl &url) {
        url.setScheme(QStringLiteral("http"));
        url.setPort(port);
    };
    toPlainHttp(insecure.address);
    toPlainHttp(insecure.cacheAddress);
    if (!insecure.frontendUrl.isEmpty())
        toPlainHttp(insecure.frontendUrl);
    return insecure;
}

} // namespace Zu
