#ifndef ORVTWITTERAUTHORIZATION_H
#define ORVTWITTERAUTHORIZATION_H

#include "social/networks/orvsocialauthorization.h"
#include "social/networks/orvsocialutils.h"

#include <memory>

class OrvTwitterAuthorizationPrivate;

// The Twitter login by three-legged OAuth 1.0a, playing the browser for
// the middle leg, and the OAuth 1.0a (HMAC-SHA1) signing of every request
// of the Twitter engine. Form bodies are signed with their parameters and
// sent as application/x-www-form-urlencoded; the password goes only to the
// configured API host over https.
class OrvTwitterAuthorization : public OrvSocialAuthorization
{
    Q_OBJECT
public:
    explicit OrvTwitterAuthorization(QObject *parent = nullptr);
    ~OrvTwitterAuthorization() override;

    using OrvSocialAuthorization::authorize;

    // "host" or "host:port" of the API (https).
    void setApiHost(const QString &host);
    QString apiHost() const;
    // https://<host>/ + path
    QUrl apiUrl(const QString &path) const;

    QNetworkRequest createGetRequest(const QUrl &url) const override;
    QNetworkRequest createPostRequest(const QUrl &url) const override;
    // A POST of form parameters, signed with them, with its body.
    QNetworkRequest createFormRequest(const QUrl &url, const OrvSocial::QueryItems &form, QByteArray *body) const;

    // The OAuth header value for a request, with the nonce and time given.
    static QByteArray authorizationHeader(const QByteArray &method, const QUrl &url,
                                          const OrvSocial::QueryItems &bodyParameters,
                                          const OrvSocial::QueryItems &oauthParameters,
                                          const QString &consumerSecret, const QString &tokenSecret);
    // The Base64 HMAC-SHA1 signature of the request's parameters.
    static QByteArray signature(const QByteArray &method, const QUrl &url, const OrvSocial::QueryItems &parameters,
                                const QString &consumerSecret, const QString &tokenSecret);
    // The verifier of an authorize answer page; empty when absent.
    static QString verifier(const QString &page);

protected:
    QNetworkReply *authorize() override;
    QNetworkReply *redirect(QNetworkReply *reply) override;
    void processReply(QNetworkReply *reply) override;

private:
    friend class OrvTwitterAuthorizationPrivate;
    std::unique_ptr<OrvTwitterAuthorizationPrivate> d;
};

#endif // ORVTWITTERAUTHORIZATION_H
