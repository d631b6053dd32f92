#include "platform/client/orvsdpconnectionsettings.h"

namespace {

QUrl withExplicitPort(QUrl url)
{
    url.setPort(OrvSDPConnectionSettings::effectivePort(url));
    return url;
}

QUrl withBaseOf(QUrl target, const QUrl &base)
{
    target.setScheme(base.scheme());
    target.setHost(base.host());
    target.setPort(OrvSDPConnectionSettings::effectivePort(base));
    return target;
}

} // namespace

int OrvSDPConnectionSettings::effectivePort(const QUrl &url)
{
    if (url.port() != -1)
        return url.port();
    if (url.scheme() == QLatin1String("http"))
        return 80;
    if (url.scheme() == QLatin1String("https"))
        return 443;
    return -1;
}

void OrvSDPConnectionSettings::setAddress(const QUrl &url)
{
    address = withExplicitPort(url);
}

void OrvSDPConnectionSettings::setCacheAddress(const QUrl &url)
{
    cacheAddress = withExplicitPort(url);
}

void OrvSDPConnectionSettings::setFrontendUrl(const QUrl &url)
{
    frontendUrl = withExplicitPort(url);
}

void OrvSDPConnectionSettings::changeAddressBaseUrl(const QUrl &url)
{
    address = withBaseOf(address, url);
}

void OrvSDPConnectionSettings::changeCacheAddressBaseUrl(const QUrl &url)
{
    cacheAddress = withBaseOf(cacheAddress, url);
}

bool OrvSDPConnectionSettings::hasInternetProxy() const
{
    return internetProxy.isValid();
}

QNetworkProxy OrvSDPConnectionSettings::httpInternetProxy() const
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, internetProxy.host(), quint16(effectivePort(internetProxy)));
}
