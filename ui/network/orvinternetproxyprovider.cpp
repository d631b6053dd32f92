#include "network/orvinternetproxyprovider.h"

namespace {
OrvInternetProxyProvider *g_provider = nullptr;
}

OrvInternetProxyProvider *OrvInternetProxyProvider::instance()
{
    return g_provider;
}

void OrvInternetProxyProvider::setInstance(OrvInternetProxyProvider *provider)
{
    g_provider = provider;
}

QNetworkProxy OrvInternetProxyProvider::currentProxy()
{
    return g_provider ? g_provider->internetProxy() : QNetworkProxy(QNetworkProxy::NoProxy);
}
