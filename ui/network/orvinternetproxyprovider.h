#ifndef ORVINTERNETPROXYPROVIDER_H
#define ORVINTERNETPROXYPROVIDER_H

#include <QtNetwork/QNetworkProxy>

// Where the network layer finds the proxy of the platform client's internet
// manager, which lives in a layer above it. The program installs the client;
// with nothing installed there is no proxy.
class OrvInternetProxyProvider
{
public:
    virtual ~OrvInternetProxyProvider() = default;
    virtual QNetworkProxy internetProxy() const = 0;

    // The installed provider, or null. Not owned.
    static OrvInternetProxyProvider *instance();
    static void setInstance(OrvInternetProxyProvider *provider);
    // The installed provider's proxy, or QNetworkProxy::NoProxy.
    static QNetworkProxy currentProxy();
};

#endif // ORVINTERNETPROXYPROVIDER_H
