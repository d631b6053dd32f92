#ifndef ORVVKONTAKTEAUTHORIZATION_H
#define ORVVKONTAKTEAUTHORIZATION_H

#include "social/networks/orvsocialauthorization.h"

#include <QtCore/QStringList>

#include <memory>

class OrvVkontakteAuthorizationPrivate;

// The VKontakte login by the OAuth 2 implicit grant: plays the browser
// through the authorize page, its login form, captchas and the permission
// page, and reads the token from the redirect to the blank page. In
// browser mode it only watches the addresses an outside browser loads.
// Marks every engine request with the token and the API version.
//
// The password is posted only over https, to the OAuth host or a host
// named by setFormHosts(); every form value is encoded once.
class OrvVkontakteAuthorization : public OrvSocialAuthorization
{
    Q_OBJECT
public:
    static const char ApiVersion[];

    explicit OrvVkontakteAuthorization(QObject *parent = nullptr);
    ~OrvVkontakteAuthorization() override;

    using OrvSocialAuthorization::authorize;

    // "host" or "host:port" of the OAuth pages (served over https).
    void setOAuthHost(const QString &host);
    QString oauthHost() const;
    // Further hosts the login form may be posted to.
    void setFormHosts(const QStringList &hosts);
    QUrl authorizeUrl() const;

    QNetworkRequest createGetRequest(const QUrl &url) const override;

    // The captcha image address of a page; empty when it has none.
    static QString captchaImageUrl(const QString &page);
    // The address the permission page's script goes to, as written.
    static QUrl permissionLocation(const QString &page);
    static bool hasCaptcha(const QString &page);

protected:
    void onPageLoaded(const QUrl &pageUrl) override;
    QNetworkReply *authorize() override;
    void processReply(QNetworkReply *reply) override;
    void processRedirectUri(const QUrl &location) override;

private:
    friend class OrvVkontakteAuthorizationPrivate;
    std::unique_ptr<OrvVkontakteAuthorizationPrivate> d;
};

#endif // ORVVKONTAKTEAUTHORIZATION_H
