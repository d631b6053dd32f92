#include "social/http/httpabstractclient.h"

namespace Http {

AbstractClient::AbstractClient(QObject *parent) : QObject(parent)
{ }

void AbstractClient::setProxy(const QNetworkProxy &proxy)
{
    m_proxy = proxy;
    onProxyChanged();
}

void AbstractClient::onProxyChanged()
{ }

} // namespace Http

#include "moc_httpabstractclient.cpp"
