#include "social/http/httprequest.h"

namespace Http {

const QByteArray CookieHeader = QByteArrayLiteral("Cookie");
const QByteArray SetCookieHeader = QByteArrayLiteral("Set-Cookie");
const QByteArray AuthorizationHeader = QByteArrayLiteral("Authorization");

QByteArray methodToString(Method method)
{
    switch (method) {
    case Get: return QByteArrayLiteral("GET");
    case Post: return QByteArrayLiteral("POST");
    case Put: return QByteArrayLiteral("PUT");
    case Delete: return QByteArrayLiteral("DELETE");
    }
    return QByteArray();
}

Request::Request(const QUrl &url) : m_url(url)
{ }

void Request::setHeader(const QByteArray &name, const QByteArray &value)
{
    m_headers.append({name, value});
}

QByteArray Request::header(const QByteArray &name) const
{
    for (const auto &entry : m_headers) {
        if (entry.first == name)
            return entry.second;
    }
    return QByteArray();
}

} // namespace Http
