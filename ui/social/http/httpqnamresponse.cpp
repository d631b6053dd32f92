#include "social/http/httpqnamresponse.h"

#include "social/http/digestauthenticator.h"
#include "social/http/httpauthenticationaccount.h"
#include "social/http/httpqnamclient.h"

#include "network/orvnetworkredaction.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkCookie>
#include <QtNetwork/QNetworkReply>

namespace Http {

QNAMResponse::QNAMResponse(Method method, const Request &request, const QByteArray &body, QNetworkReply *reply,
                           QObject *parent)
    : AbstractResponse(method, request, parent)
    , m_body(body)
{
    setState(Running);
    setReply(reply);
}

void QNAMResponse::setReply(QNetworkReply *reply)
{
    m_reply = reply;
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, &QNAMResponse::onFinished);
}

QUrl QNAMResponse::url() const
{
    return m_reply->url();
}

int QNAMResponse::errorCode() const
{
    return int(m_reply->error());
}

QString QNAMResponse::errorString() const
{
    return OrvNetworkRedaction::redactedErrorString(m_reply);
}

int QNAMResponse::httpStatusCode() const
{
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

HeaderList QNAMResponse::headers() const
{
    return m_reply->rawHeaderPairs();
}

QByteArray QNAMResponse::header(const QByteArray &name) const
{
    return m_reply->rawHeader(name);
}

QIODevice *QNAMResponse::ioDevice()
{
    return m_reply;
}

QByteArray QNAMResponse::readAll()
{
    return m_reply->readAll();
}

void QNAMResponse::abort()
{
    setState(Aborted);
    m_reply->abort();
}

bool QNAMResponse::isAuthenticationRequired() const
{
    return m_reply->error() == QNetworkReply::AuthenticationRequiredError || httpStatusCode() == 401;
}

bool QNAMResponse::useAuthenticationDigestWithCookie() const
{
    const AuthenticationAccount *account = request().authenticationAccount();
    return account && account->authenticationType() == DigestAuthentication && !authenticationAttemptsExceeded();
}

void QNAMResponse::onFinished()
{
    if (state() == Running && isAuthenticationRequired() && useAuthenticationDigestWithCookie()) {
        ++m_attempts;
        if (repeatRequestWithDigestAuthenticationAndCookie())
            return;
    }
    emitFinished();
}

bool QNAMResponse::repeatRequestWithDigestAuthenticationAndCookie()
{
    const AuthenticationAccount *account = request().authenticationAccount();
    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse(m_reply->rawHeaderPairs());
    authenticator.setUser(account->user());
    authenticator.setPassword(account->password());

    QNetworkRequest repeat = m_reply->request();
    const QByteArray authorization = authenticator.calculateResponse(methodString(), repeat.url());
    if (authorization.isEmpty())
        return false;
    repeat.setRawHeader(AuthorizationHeader, authorization);
    turnOffAuthenticationReuse(&repeat);

    // The challenge's cookies as name=value pairs, attributes left out.
    const QByteArray setCookie = m_reply->rawHeader(SetCookieHeader);
    if (!setCookie.isEmpty()) {
        QList<QByteArray> pairs;
        for (const QNetworkCookie &cookie : QNetworkCookie::parseCookies(setCookie))
            pairs.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
        if (!pairs.isEmpty())
            repeat.setRawHeader(CookieHeader, pairs.join("; "));
    }

    QNetworkReply *old = m_reply;
    QNetworkAccessManager *manager = old->manager();
    old->disconnect(this);
    old->deleteLater();
    setReply(method() == Post ? manager->post(repeat, m_body) : manager->get(repeat));
    return true;
}

} // namespace Http

#include "moc_httpqnamresponse.cpp"
