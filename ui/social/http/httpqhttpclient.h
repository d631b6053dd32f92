#ifndef HTTPQHTTPCLIENT_H
#define HTTPQHTTPCLIENT_H

#include "social/http/httpabstractclient.h"

#include <QtNetwork/QNetworkCookieJar>

namespace Http {

class QHTTPResponse;

// The client over OrvHttp: one connection per response, a cookie store of
// its own (in memory, per client), GET and POST only. TLS certificates are
// verified; an error ends the exchange. Redirects are not followed.
class QHTTPClient : public AbstractClient
{
    Q_OBJECT
public:
    explicit QHTTPClient(QObject *parent = nullptr);
    ~QHTTPClient() override;

    AbstractResponse *get(const Request &request) override;
    AbstractResponse *post(const Request &request, const QByteArray &body) override;

    // "name1=value1;name2=value2;" for the stored cookies that match url;
    // empty when none.
    QByteArray cookiesForUrl(const QUrl &url) const;
    // Stores the cookies every Set-Cookie header of the response sets.
    void saveCookiesFromResponse(const AbstractResponse *response);

private:
    Request requestWithCookies(const Request &request) const;
    void setupAndStart(QHTTPResponse *response);

    QNetworkCookieJar m_cookies;
};

} // namespace Http

#endif // HTTPQHTTPCLIENT_H
