#ifndef ORVSDPTRANSPORT_H
#define ORVSDPTRANSPORT_H

class QNetworkReply;
class QUrl;

// What the loaders need of the service-platform client: one request per
// call, answered through a QNetworkReply. The platform client implements it
// and the program installs it as the default transport at start-up.
//
// Every operation returns a new reply that the caller owns and deletes
// (deleteLater) once it has finished; failures show in the reply's error()
// and errorString(). A null reply means no request could be sent.
class OrvSdpTransport
{
public:
    virtual ~OrvSdpTransport();

    // A platform request: GET with the platform's request settings and the
    // device headers, or POST when the address is too long for a GET.
    virtual QNetworkReply *get(const QUrl &url) = 0;
    // A plain GET without the platform's settings or headers.
    virtual QNetworkReply *getFromInternet(const QUrl &url) = 0;
    // A POST of the address's query as a form body to the rest of the address.
    virtual QNetworkReply *post(const QUrl &url) = 0;

    // The transport loaders use when they are given none; null until the
    // platform client (or a test) sets one. Not owned.
    static OrvSdpTransport *instance();
    static void setInstance(OrvSdpTransport *transport);
};

#endif // ORVSDPTRANSPORT_H
