#include "social/http/httpqhttpclient.h"

#include "social/http/httpqhttpresponse.h"

#include <QtNetwork/QNetworkCookie>

namespace Http {

QHTTPClient::QHTTPClient(QObject *parent) : AbstractClient(parent)
{ }

QHTTPClient::~QHTTPClient()
{
    // Responses call back into the client; they go first.
    qDeleteAll(findChildren<QHTTPResponse *>(Qt::FindDirectChildrenOnly));
}

AbstractResponse *QHTTPClient::get(const Request &request)
{
    auto *response = new QHTTPResponse(Get, requestWithCookies(request), this);
    setupAndStart(response);
    return response;
}

AbstractResponse *QHTTPClient::post(const Request &request, const QByteArray &body)
{
    auto *response = new QHTTPResponse(Post, requestWithCookies(request), this);
    response->setData(body);
    setupAndStart(response);
    return response;
}

void QHTTPClient::setupAndStart(QHTTPResponse *response)
{
    response->setProxy(proxy());
    response->start();
}

Request QHTTPClient::requestWithCookies(const Request &request) const
{
    const QByteArray cookies = cookiesForUrl(request.url());
    if (cookies.isEmpty())
        return request;
    Request copy(request);
    copy.setHeader(CookieHeader, cookies);
    return copy;
}

QByteArray QHTTPClient::cookiesForUrl(const QUrl &url) const
{
    QByteArray text;
    for (const QNetworkCookie &cookie : m_cookies.cookiesForUrl(url))
        text += cookie.name() + '=' + cookie.value() + ';';
    return text;
}

void QHTTPClient::saveCookiesFromResponse(const AbstractResponse *response)
{
    for (const auto &header : response->headers()) {
        if (header.first.compare(SetCookieHeader, Qt::CaseInsensitive) == 0)
            m_cookies.setCookiesFromUrl(QNetworkCookie::parseCookies(header.second), response->url());
    }
}

} // namespace Http

#include "moc_httpqhttpclient.cpp"
