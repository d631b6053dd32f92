#include "platform/client/orvsdpconnectionsettings.h"

#include "core/orvconfig.h"
#include "core/orvlogmessage.h"

#include <QtCore/QFile>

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

const char *const OrvSDPConnectionSettings::DefaultClientCertificateFile = ":/core/appConfig/ssl/client.crt";
const char *const OrvSDPConnectionSettings::DefaultCaCertificatesFile = ":/core/appConfig/ssl/ca.crt";
const char *const OrvSDPConnectionSettings::DefaultClientKeyFile = ":/core/appConfig/ssl/client.key";

namespace {

QString configuredFile(const OrvConfig *config, const char *key, const char *fallback)
{
    const QString fallbackFile = QString::fromLatin1(fallback);
    return config ? config->value(QStringLiteral("Connection"), QString::fromLatin1(key), fallbackFile).toString() : fallbackFile;
}

} // namespace

bool OrvSDPConnectionSettings::loadTlsMaterial(const OrvConfig *config)
{
    const char *const Tag = "OrvSDPConnectionSettings::loadTlsMaterial:";
    const QList<QSslCertificate> clients =
        QSslCertificate::fromPath(configuredFile(config, "tlsClientCertificate", DefaultClientCertificateFile), QSsl::Pem,
                                  QSslCertificate::PatternSyntax::FixedString);
    certificate = clients.isEmpty() ? QSslCertificate() : clients.first();
    if (clients.isEmpty())
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Tag << "empty client certificate";

    caCertificates = QSslCertificate::fromPath(configuredFile(config, "tlsCaCertificates", DefaultCaCertificatesFile), QSsl::Pem,
                                               QSslCertificate::PatternSyntax::FixedString);
    if (caCertificates.isEmpty())
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Tag << "empty CA certificate";

    key = QSslKey();
    QFile keyFile(configuredFile(config, "tlsClientKey", DefaultClientKeyFile));
    if (!keyFile.open(QIODevice::ReadOnly)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Tag << "failed to read embedded secret key:" << keyFile.errorString();
    } else {
        const QByteArray pem = keyFile.readAll();
        key = QSslKey(pem, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
        if (key.isNull())
            key = QSslKey(pem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
        if (key.isNull())
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Tag << "failed to read embedded secret key:"
                                                            << "not a PEM private key";
        // Short RSA keys can be factored; such a file is a provisioning fault.
        if (!key.isNull() && key.algorithm() != QSsl::Ec && key.length() < 2048) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Tag << "client key too short, not used: bits" << key.length();
            key = QSslKey();
        }
    }
    return !certificate.isNull() && !caCertificates.isEmpty() && !key.isNull();
}
