#include "social/http/httpclientfactory.h"

#include "social/http/httpqhttpclient.h"
#include "social/http/httpqnamclient.h"

namespace Http {

AbstractClient *ClientFactory::createClient(Backend backend, QObject *parent)
{
    switch (backend) {
    case QNAMBackend: return new QNAMClient(parent);
    case QHTTPBackend: return new QHTTPClient(parent);
    }
    return nullptr;
}

} // namespace Http
