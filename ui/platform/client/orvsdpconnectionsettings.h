#ifndef ORVSDPCONNECTIONSETTINGS_H
#define ORVSDPCONNECTIONSETTINGS_H

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>

// Addresses and TLS identity of the platform connection. Stored addresses
// always carry an explicit port.
class OrvSDPConnectionSettings
{
public:
    QUrl address;
    QUrl cacheAddress;
    QUrl frontendUrl;
    QUrl internetProxy;
    QSslKey key;
    QSslCertificate certificate;
    QList<QSslCertificate> caCertificates;

    void setAddress(const QUrl &url);
    void setCacheAddress(const QUrl &url);
    void setFrontendUrl(const QUrl &url);
    void changeAddressBaseUrl(const QUrl &url);
    void changeCacheAddressBaseUrl(const QUrl &url);

    bool hasInternetProxy() const;
    QNetworkProxy httpInternetProxy() const;

    // The URL's own port, else 80 for http, 443 for https, else -1.
    static int effectivePort(const QUrl &url);
};

#endif // ORVSDPCONNECTIONSETTINGS_H
