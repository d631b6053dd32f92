#ifndef HTTPREQUEST_H
#define HTTPREQUEST_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QUrl>

namespace Http {

class AuthenticationAccount;

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

enum Method : int {
    Get = 0,
    Post = 1,
    Put = 2,
    Delete = 3
};

// "GET", "POST", "PUT", "DELETE"; a null array for any other value.
QByteArray methodToString(Method method);

extern const QByteArray CookieHeader;
extern const QByteArray SetCookieHeader;
extern const QByteArray AuthorizationHeader;

// What a caller asks for: an address, headers in the order they were set
// (names may repeat; when sent, the later of two same-named headers wins),
// and optionally the account a back-end answers a challenge with. The
// account is not owned and must outlive every response made for the request.
class Request
{
public:
    explicit Request(const QUrl &url = QUrl());

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }

    // Appends; never replaces an entry of the same name.
    void setHeader(const QByteArray &name, const QByteArray &value);
    // The first entry whose name matches byte for byte; null when none.
    QByteArray header(const QByteArray &name) const;
    const HeaderList &headers() const { return m_headers; }

    AuthenticationAccount *authenticationAccount() const { return m_account; }
    void setAuthenticationAccount(AuthenticationAccount *account) { m_account = account; }

private:
    QUrl m_url;
    HeaderList m_headers;
    AuthenticationAccount *m_account = nullptr;
};

} // namespace Http

#endif // HTTPREQUEST_H
