#ifndef HTTPCLIENTFACTORY_H
#define HTTPCLIENTFACTORY_H

class QObject;

namespace Http {

class AbstractClient;

// The one place that names the concrete clients.
class ClientFactory
{
public:
    enum Backend {
        QNAMBackend = 0,
        QHTTPBackend = 1
    };

    // A new client with the given parent; null for an unknown back-end.
    static AbstractClient *createClient(Backend backend, QObject *parent);
};

} // namespace Http

#endif // HTTPCLIENTFACTORY_H
