#ifndef ORVMAILRUAUTHORIZATION_H
#define ORVMAILRUAUTHORIZATION_H

#include "social/networks/orvsocialauthorization.h"

#include <QtCore/QStringList>

#include <memory>

namespace Http {
class AbstractResponse;
}
class OrvMailRuAuthorizationPrivate;

// The Mail.Ru login by the OAuth 2 implicit grant with e-mail and
// password: the authorize page through the small HTTP client (own cookie
// store), its form posted through the network access manager, the token
// read from the redirect to the success page. Refreshes the token by the
// refresh-token grant and signs every engine request (MD5 over the user
// id, the sorted query items and the private key).
//
// The password goes only over https to the OAuth host or a host named by
// setFormHosts(); form values are encoded once; the HTTP client's cookies
// go when a login ends.
class OrvMailRuAuthorization : public OrvSocialAuthorization
{
    Q_OBJECT
public:
    explicit OrvMailRuAuthorization(QObject *parent = nullptr);
    ~OrvMailRuAuthorization() override;

    using OrvSocialAuthorization::authorize;

    // "host" or "host:port" of the OAuth pages and of the token endpoint.
    void setOAuthHost(const QString &host);
    void setAppHost(const QString &host);
    void setFormHosts(const QStringList &hosts);
    QUrl authorizeUrl() const;

    QNetworkRequest createGetRequest(const QUrl &url) const override;
    bool refreshToken() override;

    // The request signature of an address's query items.
    static QString signature(const QString &userId, const QUrl &url, const QString &privateKey);

protected Q_SLOTS:
    void processResponse(Http::AbstractResponse *response);

protected:
    QNetworkReply *authorize() override;
    void processReply(QNetworkReply *reply) override;
    void processUnknownReplyCode(int status, QNetworkReply *reply) override;
    void processRedirectUri(const QUrl &location) override;
    void loginEnded() override;

private:
    void processReplyData(const QByteArray &body, const QUrl &url);
    friend class OrvMailRuAuthorizationPrivate;
    std::unique_ptr<OrvMailRuAuthorizationPrivate> d;
};

#endif // ORVMAILRUAUTHORIZATION_H
