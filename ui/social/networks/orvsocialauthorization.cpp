#include "social/networks/orvsocialauthorization.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "network/orvnetworkredaction.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkCookieJar>
#include <QtCore/QSet>
#include <QtNetwork/QNetworkReply>

namespace {
const char OrvSocialAuthorizationTag[] = "SocialAuthorization:";
}

const char OrvSocialAuthorization::UserAgent[] =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/55.0.2883.87 Safari/537.36";

class OrvSocialAuthorizationPrivate
{
public:
    int lastErrorCode = OrvSocialAuthorization::NoError;
    QString userId;
    uint tokenEndTime = 0;
    QString login;
    QString password;
    QString tokenKey;
    QString tokenSecret;
    QString clientId;
    QString clientSecret;
    QString privateKey;
    QPointer<QNetworkAccessManager> networkManager;
    bool inBrowser = false;
    int step = 0;
    QUrl redirectUri;
    // Redirects followed in a row since the last ordinary answer.
    int redirectHops = 0;
    // Every reply is marked with the login it belongs to; the answers of a
    // cancelled login are dropped unread.
    int attempt = 0;
    QSet<int> cancelledAttempts;
    bool loginRunning = false;

    QNetworkReply *mark(QNetworkReply *reply) const
    {
        if (reply)
            reply->setProperty(AttemptProperty, attempt);
        return reply;
    }
    bool isCancelled(const QNetworkReply *reply) const
    {
        const QVariant mark = reply->property(AttemptProperty);
        return mark.isValid() && cancelledAttempts.contains(mark.toInt());
    }
    static constexpr const char *AttemptProperty = "orvLoginAttempt";
};

OrvSocialAuthorization::OrvSocialAuthorization(QObject *parent) : QObject(parent), d(new OrvSocialAuthorizationPrivate)
{ }

OrvSocialAuthorization::~OrvSocialAuthorization() = default;

QString OrvSocialAuthorization::userId() const
{
    return d->userId;
}

QString OrvSocialAuthorization::tokenKey() const
{
    return d->tokenKey;
}

QString OrvSocialAuthorization::tokenSecret() const
{
    return d->tokenSecret;
}

uint OrvSocialAuthorization::tokenEndTime() const
{
    return d->tokenEndTime;
}

int OrvSocialAuthorization::lastErrorCode() const
{
    return d->lastErrorCode;
}

void OrvSocialAuthorization::setClientId(const QString &clientId)
{
    d->clientId = clientId;
}

void OrvSocialAuthorization::setClientSecret(const QString &clientSecret)
{
    d->clientSecret = clientSecret;
}

void OrvSocialAuthorization::setPrivateKey(const QString &privateKey)
{
    d->privateKey = privateKey;
}

void OrvSocialAuthorization::setNetworkManager(QNetworkAccessManager *manager)
{
    d->networkManager = manager;
}

QNetworkAccessManager *OrvSocialAuthorization::networkManager() const
{
    return d->networkManager;
}

bool OrvSocialAuthorization::isActive() const
{
    return !d->userId.isEmpty() && !d->tokenKey.isEmpty();
}

bool OrvSocialAuthorization::isValidToken() const
{
    if (d->tokenEndTime == 0)
        return true;
    return d->tokenEndTime >= uint(orv_currentSecsSinceEpoch());
}

QNetworkReply *OrvSocialAuthorization::get(QNetworkRequest request)
{
    if (!d->networkManager) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << OrvSocialAuthorizationTag << "no network manager: GET not sent";
        return nullptr;
    }
    request.setRawHeader("User-Agent", UserAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return d->mark(d->networkManager->get(request));
}

QNetworkReply *OrvSocialAuthorization::post(QNetworkRequest request, const QByteArray &body)
{
    if (!d->networkManager) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << OrvSocialAuthorizationTag << "no network manager: POST not sent";
        return nullptr;
    }
    request.setRawHeader("User-Agent", UserAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!request.header(QNetworkRequest::ContentTypeHeader).isValid())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return d->mark(d->networkManager->post(request, body));
}

void OrvSocialAuthorization::clear()
{
    d->userId.clear();
    d->tokenEndTime = 0;
    d->login.clear();
    d->password.clear();
    d->tokenKey.clear();
    d->tokenSecret.clear();
    d->lastErrorCode = NoError;
    d->redirectHops = 0;
    if (d->networkManager)
        d->networkManager->setCookieJar(new QNetworkCookieJar(this));
}

void OrvSocialAuthorization::authorize(const QString &login, const QString &password)
{
    clear();
    d->loginRunning = true;
    d->inBrowser = false;
    d->login = login;
    d->password = password;
    if (QNetworkReply *reply = authorize())
        connect(reply, &QNetworkReply::finished, this, &OrvSocialAuthorization::onReplyFinished);
}

void OrvSocialAuthorization::authorizeInBrowser()
{
    clear();
    d->loginRunning = true;
    d->inBrowser = true;
    authorize();
}

QVariant OrvSocialAuthorization::serialize() const
{
    return QVariant(d->userId + QLatin1Char('&') + d->tokenKey + QLatin1Char('&') + d->tokenSecret + QLatin1Char('&')
                    + QString::number(d->tokenEndTime));
}

void OrvSocialAuthorization::deserialize(const QVariant &data)
{
    if (!data.isValid())
        return;
    const QStringList parts = data.toString().split(QLatin1Char('&'), Qt::KeepEmptyParts);
    if (parts.size() < 4)
        return;
    d->userId = parts.at(0);
    d->tokenKey = parts.at(1);
    d->tokenSecret = parts.at(2);
    bool ok = false;
    const uint end = parts.at(3).toUInt(&ok);
    d->tokenEndTime = ok ? end : 0;
}

QString OrvSocialAuthorization::printingData() const
{
    return QStringLiteral("user_id ") + d->userId + QStringLiteral(" token_key ") + d->tokenKey + QStringLiteral(" token_secret ")
           + d->tokenSecret + QStringLiteral(" token_end_time ") + QString::number(d->tokenEndTime);
}

QNetworkRequest OrvSocialAuthorization::createGetRequest(const QUrl &url) const
{
    return QNetworkRequest(url);
}

QNetworkRequest OrvSocialAuthorization::createPostRequest(const QUrl &url) const
{
    return createGetRequest(url);
}

bool OrvSocialAuthorization::refreshToken()
{
    d->lastErrorCode = TokenIsNotRefreshed;
    Q_EMIT tokenRefreshCompleted(TokenIsNotRefreshed);
    return false;
}

void OrvSocialAuthorization::cancelAuthorization()
{
    if (!d->loginRunning)
        return;
    d->cancelledAttempts.insert(d->attempt);
    ++d->attempt;
    OrvLogMessage(OrvLog::Info, OrvLog::Network) << OrvSocialAuthorizationTag << "login cancelled";
    clear();
    endLogin();
}

void OrvSocialAuthorization::onReplyFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (d->isCancelled(reply)) {
        reply->deleteLater();
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 301 || status == 302 || status == 307) {
        const QUrl target = redirectTarget(reply);
        if (isRedirectUri(target)) {
            d->redirectHops = 0;
            processRedirectUri(target);
        } else if (d->redirectHops >= MaxRedirects || !target.isValid()
                   || target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                << OrvSocialAuthorizationTag << "redirect refused after" << d->redirectHops
                << "hops:" << OrvNetworkRedaction::redactedText(target);
            d->redirectHops = 0;
            emitAuthorizationCompleted(AuthorizationError);
        } else {
            ++d->redirectHops;
            QNetworkReply *next = redirect(reply);
            if (next)
                connect(next, &QNetworkReply::finished, this, &OrvSocialAuthorization::onReplyFinished);
            else
                emitAuthorizationCompleted(AuthorizationError);
        }
    } else {
        d->redirectHops = 0;
        if (status == 200 || status == 400)
            processReply(reply);
        else
            processUnknownReplyCode(status, reply);
    }
    reply->deleteLater();
}

void OrvSocialAuthorization::onPageLoaded(const QUrl &pageUrl)
{
    Q_UNUSED(pageUrl)
}

QNetworkReply *OrvSocialAuthorization::authorize()
{
    return nullptr;
}

QNetworkReply *OrvSocialAuthorization::redirect(QNetworkReply *reply)
{
    return get(QNetworkRequest(redirectTarget(reply)));
}

void OrvSocialAuthorization::processReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
}

void OrvSocialAuthorization::processUnknownReplyCode(int status, QNetworkReply *reply)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << OrvSocialAuthorizationTag << "unexpected answer" << status << "to"
                                                    << (reply ? OrvNetworkRedaction::redactedText(reply->url()) : QString());
    emitAuthorizationCompleted(AuthorizationError);
}

void OrvSocialAuthorization::processRedirectUri(const QUrl &location)
{
    Q_UNUSED(location)
    emitAuthorizationCompleted(AuthorizationError);
}

QUrl OrvSocialAuthorization::redirectTarget(QNetworkReply *reply)
{
    if (!reply)
        return QUrl();
    // The raw header: the parsed one drops relative addresses.
    const QUrl location = QUrl::fromEncoded(reply->rawHeader("Location").trimmed(), QUrl::StrictMode);
    if (!location.isValid() || location.isEmpty())
        return QUrl();
    return reply->url().resolved(location);
}

void OrvSocialAuthorization::setRedirectUri(const QUrl &uri)
{
    d->redirectUri = uri;
}

QUrl OrvSocialAuthorization::redirectUri() const
{
    return d->redirectUri;
}

bool OrvSocialAuthorization::isRedirectUri(const QUrl &url) const
{
    if (d->redirectUri.isEmpty() || !url.isValid())
        return false;
    const QUrl::FormattingOptions bare = QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash;
    const QUrl base = d->redirectUri.adjusted(bare);
    const QUrl candidate = url.adjusted(bare);
    if (candidate.scheme() != base.scheme() || candidate.host() != base.host() || candidate.port() != base.port())
        return false;
    const QString path = base.path();
    return candidate.path() == path || candidate.path().startsWith(path + QLatin1Char('/'));
}

void OrvSocialAuthorization::finishRefreshToken()
{
    d->lastErrorCode = isActive() ? NoError : TokenIsNotRefreshed;
    Q_EMIT tokenRefreshCompleted(d->lastErrorCode);
}

void OrvSocialAuthorization::finishAuthorization()
{
    emitAuthorizationCompleted(isActive() ? NoError : AuthorizationError);
}

void OrvSocialAuthorization::emitAuthorizationCompleted(int errorCode)
{
    d->lastErrorCode = errorCode;
    endLogin();
    Q_EMIT authorizationCompleted(errorCode);
}

void OrvSocialAuthorization::emitTokenRefreshCompleted(int errorCode)
{
    d->lastErrorCode = errorCode;
    Q_EMIT tokenRefreshCompleted(errorCode);
}

void OrvSocialAuthorization::endLogin()
{
    d->loginRunning = false;
    // The password is needed only while the login's pages are answered.
    d->password.clear();
    loginEnded();
}

void OrvSocialAuthorization::loginEnded()
{ }

int OrvSocialAuthorization::step() const
{
    return d->step;
}

void OrvSocialAuthorization::setStep(int step)
{
    d->step = step;
}

bool OrvSocialAuthorization::inBrowser() const
{
    return d->inBrowser;
}

QString OrvSocialAuthorization::login() const
{
    return d->login;
}

QString OrvSocialAuthorization::password() const
{
    return d->password;
}

QString OrvSocialAuthorization::clientId() const
{
    return d->clientId;
}

QString OrvSocialAuthorization::clientSecret() const
{
    return d->clientSecret;
}

QString OrvSocialAuthorization::privateKey() const
{
    return d->privateKey;
}

void OrvSocialAuthorization::setUserId(const QString &userId)
{
    d->userId = userId;
}

void OrvSocialAuthorization::setTokenKey(const QString &tokenKey)
{
    d->tokenKey = tokenKey;
}

void OrvSocialAuthorization::setTokenSecret(const QString &tokenSecret)
{
    d->tokenSecret = tokenSecret;
}

void OrvSocialAuthorization::setTokenEndTime(uint tokenEndTime)
{
    d->tokenEndTime = tokenEndTime;
}

#include "moc_orvsocialauthorization.cpp"
