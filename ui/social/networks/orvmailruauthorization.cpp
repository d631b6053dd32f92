#include "social/networks/orvmailruauthorization.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "social/http/httpabstractclient.h"
#include "social/http/httpabstractresponse.h"
#include "social/http/httpclientfactory.h"
#include "social/http/httprequest.h"
#include "social/networks/orvsocialutils.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <algorithm>

namespace {
const char OrvMailRuAuthorizationTag[] = "MailRuAuthorization:";
// Blanks: the encoded query then says what a browser's "+" said.
const char OrvMailRuScope[] = "photos guestbook stream messages events";
} // namespace

class OrvMailRuAuthorizationPrivate
{
public:
    enum Step {
        AuthorizePageRequested = 0,
        LoginFormPosted = 1,
        TokenRefreshPosted = 2
    };

    explicit OrvMailRuAuthorizationPrivate(OrvMailRuAuthorization *q)
        : q(q)
    {
        resetClient();
    }

    // A new client, and with it an empty cookie store. The old one goes
    // later: a response of it may be reporting right now.
    void resetClient()
    {
        if (Http::AbstractClient *old = client.release())
            old->deleteLater();
        client.reset(Http::ClientFactory::createClient(Http::ClientFactory::QHTTPBackend, nullptr));
    }
    bool isAllowedFormTarget(const QUrl &url) const;
    void inputAuthorizationData(const QString &page, const QUrl &pageUrl);
    void parseToken(const QVariantMap &items);

    OrvMailRuAuthorization *q;
    std::unique_ptr<Http::AbstractClient> client;
    QString oauthHost;
    QString appHost;
    QStringList formHosts;
};

bool OrvMailRuAuthorizationPrivate::isAllowedFormTarget(const QUrl &url) const
{
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    QStringList hosts = formHosts;
    hosts.prepend(oauthHost);
    for (const QString &host : hosts) {
        const QUrl allowed(QStringLiteral("https://") + host);
        if (url.host() == allowed.host() && url.port(443) == allowed.port(443))
            return true;
    }
    return false;
}

void OrvMailRuAuthorizationPrivate::inputAuthorizationData(const QString &page, const QUrl &pageUrl)
{
    const QString form = OrvSocial::htmlForm(page, QString());
    const QUrl action = pageUrl.resolved(OrvSocial::htmlFormActionUrl(form));
    if (form.isEmpty() || !isAllowedFormTarget(action)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << OrvMailRuAuthorizationTag << "login form missing or posting elsewhere: not sent";
        q->emitAuthorizationCompleted(OrvSocialAuthorization::AuthorizationError);
        return;
    }
    QVariantMap fields = OrvSocial::htmlInputs(form, true);
    const QStringList parts = q->login().split(QLatin1Char('@'));
    fields.insert(QStringLiteral("Login"), QString::fromLatin1(OrvSocial::encode(parts.value(0))));
    fields.insert(QStringLiteral("Domain"), QString::fromLatin1(OrvSocial::encode(parts.value(1))));
    fields.insert(QStringLiteral("Password"), QString::fromLatin1(OrvSocial::encode(q->password())));
    QNetworkRequest request(action);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply =
        q->post(request, OrvSocial::variantMapToString(fields, QStringLiteral("="), QStringLiteral("&")).toUtf8());
    if (!reply) {
        q->emitAuthorizationCompleted(OrvSocialAuthorization::AuthorizationError);
        return;
    }
    QObject::connect(reply, &QNetworkReply::finished, q, &OrvMailRuAuthorization::onReplyFinished);
    q->setStep(LoginFormPosted);
}

void OrvMailRuAuthorizationPrivate::parseToken(const QVariantMap &items)
{
    q->setTokenKey(items.value(QStringLiteral("access_token")).toString());
    q->setTokenSecret(items.value(QStringLiteral("refresh_token")).toString());
    q->setUserId(items.value(QStringLiteral("x_mailru_vid")).toString());
    const uint expires = items.value(QStringLiteral("expires_in")).toUInt();
    q->setTokenEndTime(expires == 0 ? 0 : expires + uint(orv_currentSecsSinceEpoch()));
}

OrvMailRuAuthorization::OrvMailRuAuthorization(QObject *parent)
    : OrvSocialAuthorization(parent)
    , d(new OrvMailRuAuthorizationPrivate(this))
{
}

OrvMailRuAuthorization::~OrvMailRuAuthorization() = default;

void OrvMailRuAuthorization::setOAuthHost(const QString &host)
{
    d->oauthHost = host;
    setRedirectUri(QUrl(QStringLiteral("http://") + host + QStringLiteral("/oauth/success.html")));
}

void OrvMailRuAuthorization::setAppHost(const QString &host)
{
    d->appHost = host;
}

void OrvMailRuAuthorization::setFormHosts(const QStringList &hosts)
{
    d->formHosts = hosts;
}

QUrl OrvMailRuAuthorization::authorizeUrl() const
{
    QUrl url(QStringLiteral("https://") + d->oauthHost + QStringLiteral("/oauth/authorize"));
    OrvSocial::addQueryItem(url, QStringLiteral("client_id"), clientId());
    OrvSocial::addQueryItem(url, QStringLiteral("scope"), QLatin1String(OrvMailRuScope));
    OrvSocial::addQueryItem(url, QStringLiteral("redirect_uri"), redirectUri().toString());
    OrvSocial::addQueryItem(url, QStringLiteral("response_type"), QStringLiteral("token"));
    return url;
}

QString OrvMailRuAuthorization::signature(const QString &userId, const QUrl &url, const QString &privateKey)
{
    QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    std::sort(items.begin(), items.end());
    QString text = userId;
    for (const QPair<QString, QString> &item : items)
        text += item.first + QLatin1Char('=') + item.second;
    text += privateKey;
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QNetworkRequest OrvMailRuAuthorization::createGetRequest(const QUrl &url) const
{
    QUrl address = url;
    OrvSocial::addQueryItem(address, QStringLiteral("app_id"), clientId());
    OrvSocial::addQueryItem(address, QStringLiteral("session_key"), tokenKey());
    OrvSocial::addQueryItem(address, QStringLiteral("sig"), signature(userId(), address, privateKey()));
    QByteArray encoded = address.toEncoded();
    encoded.replace('+', "%2B");
    return OrvSocialAuthorization::createGetRequest(QUrl::fromEncoded(encoded, QUrl::StrictMode));
}

bool OrvMailRuAuthorization::refreshToken()
{
    // Values encoded once: a refresh token may hold "+", "/" or "=".
    const QVariantMap fields{
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("client_id"), QString::fromLatin1(OrvSocial::encode(clientId()))},
        {QStringLiteral("refresh_token"), QString::fromLatin1(OrvSocial::encode(tokenSecret()))},
        {QStringLiteral("client_secret"), QString::fromLatin1(OrvSocial::encode(privateKey()))}};
    QNetworkRequest request(QUrl(QStringLiteral("https://") + d->appHost + QStringLiteral("/oauth/token")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply =
        post(request, OrvSocial::variantMapToString(fields, QStringLiteral("="), QStringLiteral("&")).toUtf8());
    if (!reply)
        return OrvSocialAuthorization::refreshToken();
    connect(reply, &QNetworkReply::finished, this, &OrvMailRuAuthorization::onReplyFinished);
    setStep(OrvMailRuAuthorizationPrivate::TokenRefreshPosted);
    return true;
}

void OrvMailRuAuthorization::processResponse(Http::AbstractResponse *response)
{
    if (!response)
        return;
    response->deleteLater();
    if (response->hasError()) {
        qWarning() << "HTTP error:" << response->errorString() << "(code" << response->errorCode() << ")";
        emitAuthorizationCompleted(AuthorizationError);
        return;
    }
    processReplyData(response->readAll(), response->url());
}

QNetworkReply *OrvMailRuAuthorization::authorize()
{
    setStep(OrvMailRuAuthorizationPrivate::AuthorizePageRequested);
    if (networkManager())
        d->client->setProxy(networkManager()->proxy());
    Http::Request request(authorizeUrl());
    request.setHeader("User-Agent", UserAgent);
    Http::AbstractResponse *response = d->client->get(request);
    if (response)
        connect(response, &Http::AbstractResponse::finished, this, &OrvMailRuAuthorization::processResponse);
    else
        emitAuthorizationCompleted(AuthorizationError);
    return nullptr;
}

void OrvMailRuAuthorization::processReply(QNetworkReply *reply)
{
    processReplyData(reply->readAll(), reply->url());
}

void OrvMailRuAuthorization::processUnknownReplyCode(int status, QNetworkReply *reply)
{
    if (status == 404) {
        processReply(reply);
        return;
    }
    if (step() == OrvMailRuAuthorizationPrivate::TokenRefreshPosted) {
        emitTokenRefreshCompleted(TokenIsNotRefreshed);
        return;
    }
    OrvSocialAuthorization::processUnknownReplyCode(status, reply);
}

void OrvMailRuAuthorization::processRedirectUri(const QUrl &location)
{
    processReplyData(QByteArray(), location);
}

void OrvMailRuAuthorization::loginEnded()
{
    // The authorize page's cookies belong to this login only.
    d->resetClient();
}

void OrvMailRuAuthorization::processReplyData(const QByteArray &body, const QUrl &url)
{
    switch (step()) {
    case OrvMailRuAuthorizationPrivate::AuthorizePageRequested: {
        QByteArray page = body;
        const qsizetype nul = page.indexOf('\0');
        if (nul >= 0)
            page.truncate(nul);
        d->inputAuthorizationData(QString::fromUtf8(page), url);
        break;
    }
    case OrvMailRuAuthorizationPrivate::LoginFormPosted:
        if (QUrlQuery(url).hasQueryItem(QStringLiteral("fail"))) {
            emitAuthorizationCompleted(AuthorizationDataIsWrong);
            break;
        }
        d->parseToken(OrvSocial::fragmentItems(url));
        finishAuthorization();
        break;
    case OrvMailRuAuthorizationPrivate::TokenRefreshPosted:
        d->parseToken(OrvSocial::parseJson(QString::fromUtf8(body)).toMap());
        finishRefreshToken();
        break;
    default: break;
    }
}

#include "moc_orvmailruauthorization.cpp"
