#ifndef ORVSDPCONNECTIONSETTINGS_H
#define ORVSDPCONNECTIONSETTINGS_H

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>

class OrvConfig;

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

    // The TLS identity and trust read from the files the configuration
    // names in section "Connection" ("tlsClientCertificate",
    // "tlsCaCertificates", "tlsClientKey"; the program's resources by
    // default): the first certificate of its file, every CA certificate of
    // its file, the key (RSA, else EC, PEM without pass phrase). A missing
    // part is warned about and left empty; false then. A key other than EC
    // shorter than 2048 bits counts as missing.
    bool loadTlsMaterial(const OrvConfig *config);
    static const char *const DefaultClientCertificateFile;
    static const char *const DefaultCaCertificatesFile;
    static const char *const DefaultClientKeyFile;
};

#endif // ORVSDPCONNECTIONSETTINGS_H
