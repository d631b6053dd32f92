#include "social/networks/orvvkontakteauthorization.h"

#include "core/orvlogmessage.h"
#include "network/orvnetworkredaction.h"
#include "social/networks/orvsocialutils.h"

#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkReply>

namespace {
const char OrvVkontakteAuthorizationTag[] = "VkontakteAuthorization:";
const char OrvVkontakteScope[] = "notify,friends,photos,audio,video,docs,notes,pages,offers,questions,wall,messages,offline";
} // namespace

const char OrvVkontakteAuthorization::ApiVersion[] = "3.0";

class OrvVkontakteAuthorizationPrivate
{
public:
    enum Step {
        AuthorizePageRequested = 0,
        LoginFormPosted = 1,
        PermissionConfirmed = 2
    };

    explicit OrvVkontakteAuthorizationPrivate(OrvVkontakteAuthorization *q)
        : q(q)
    {
    }

    bool isAllowedFormTarget(const QUrl &url) const;
    void inputAuthorizationData(const QString &page, const QUrl &pageUrl);
    bool inputCaptch(const QString &page);
    void confirmAccessPermissions(const QString &page, const QUrl &pageUrl);
    void parseAccessToken(const QUrl &url);
    void fail(int code, const char *why);

    OrvVkontakteAuthorization *q;
    QString captchaKey;
    QString oauthHost;
    QStringList formHosts;
};

bool OrvVkontakteAuthorizationPrivate::isAllowedFormTarget(const QUrl &url) const
{
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    const QUrl oauth(QStringLiteral("https://") + oauthHost);
    if (url.host() == oauth.host() && url.port(443) == oauth.port(443))
        return true;
    for (const QString &host : formHosts) {
        const QUrl allowed(QStringLiteral("https://") + host);
        if (url.host() == allowed.host() && url.port(443) == allowed.port(443))
            return true;
    }
    return false;
}

void OrvVkontakteAuthorizationPrivate::fail(int code, const char *why)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << OrvVkontakteAuthorizationTag << why;
    q->emitAuthorizationCompleted(code);
}

void OrvVkontakteAuthorizationPrivate::inputAuthorizationData(const QString &page, const QUrl &pageUrl)
{
    const QString form = OrvSocial::htmlForm(page, QStringLiteral("login_submit"));
    const QUrl action = pageUrl.resolved(OrvSocial::htmlFormActionUrl(form));
    if (form.isEmpty() || !isAllowedFormTarget(action)) {
        fail(OrvSocialAuthorization::AuthorizationError, "login form missing or posting elsewhere: not sent");
        return;
    }
    // Every value encoded once, so "&", "=" and "+" arrive as typed.
    QVariantMap fields = OrvSocial::htmlInputs(form, true);
    fields.insert(QStringLiteral("pass"), QString::fromLatin1(OrvSocial::encode(q->password())));
    fields.insert(QStringLiteral("email"), QString::fromLatin1(OrvSocial::encode(q->login())));
    if (OrvVkontakteAuthorization::hasCaptcha(form))
        fields.insert(QStringLiteral("captcha_key"), QString::fromLatin1(OrvSocial::encode(captchaKey)));
    const QByteArray body =
        OrvSocial::variantMapToString(fields, QStringLiteral("="), QStringLiteral("&")).toUtf8();
    QNetworkRequest request(action);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = q->post(request, body);
    if (!reply) {
        q->emitAuthorizationCompleted(OrvSocialAuthorization::AuthorizationError);
        return;
    }
    QObject::connect(reply, &QNetworkReply::finished, q, &OrvVkontakteAuthorization::onReplyFinished);
}

bool OrvVkontakteAuthorizationPrivate::inputCaptch(const QString &page)
{
    // A receiver connected directly types the text in; none leaves it empty.
    captchaKey.clear();
    Q_EMIT q->captchaNeeded(OrvVkontakteAuthorization::captchaImageUrl(page), &captchaKey);
    return !captchaKey.isEmpty();
}

void OrvVkontakteAuthorizationPrivate::confirmAccessPermissions(const QString &page, const QUrl &pageUrl)
{
    const QUrl location = pageUrl.resolved(OrvVkontakteAuthorization::permissionLocation(page));
    if (!location.isValid() || location.isEmpty() || location.scheme() != QLatin1String("https")) {
        fail(OrvSocialAuthorization::AuthorizationError, "permission page without a secure address");
        return;
    }
    QNetworkReply *reply = q->get(QNetworkRequest(location));
    if (!reply) {
        q->emitAuthorizationCompleted(OrvSocialAuthorization::AuthorizationError);
        return;
    }
    QObject::connect(reply, &QNetworkReply::finished, q, &OrvVkontakteAuthorization::onReplyFinished);
    q->setStep(PermissionConfirmed);
}

void OrvVkontakteAuthorizationPrivate::parseAccessToken(const QUrl &url)
{
    const QVariantMap items = OrvSocial::fragmentItems(url);
    q->setTokenKey(items.value(QStringLiteral("access_token")).toString());
    q->setUserId(items.value(QStringLiteral("user_id")).toString());
    q->finishAuthorization();
}

OrvVkontakteAuthorization::OrvVkontakteAuthorization(QObject *parent)
    : OrvSocialAuthorization(parent)
    , d(new OrvVkontakteAuthorizationPrivate(this))
{
}

OrvVkontakteAuthorization::~OrvVkontakteAuthorization() = default;

void OrvVkontakteAuthorization::setOAuthHost(const QString &host)
{
    d->oauthHost = host;
    setRedirectUri(QUrl(QStringLiteral("http://") + host + QStringLiteral("/blank.html")));
}

QString OrvVkontakteAuthorization::oauthHost() const
{
    return d->oauthHost;
}

void OrvVkontakteAuthorization::setFormHosts(const QStringList &hosts)
{
    d->formHosts = hosts;
}

QUrl OrvVkontakteAuthorization::authorizeUrl() const
{
    QUrl url(QStringLiteral("https://") + d->oauthHost);
    url.setPath(QStringLiteral("/authorize"));
    OrvSocial::addQueryItem(url, QStringLiteral("client_id"), clientId());
    OrvSocial::addQueryItem(url, QStringLiteral("scope"), QLatin1String(OrvVkontakteScope));
    OrvSocial::addQueryItem(url, QStringLiteral("redirect_uri"), redirectUri().toString());
    OrvSocial::addQueryItem(url, QStringLiteral("display"),
                            inBrowser() ? QStringLiteral("mobile") : QStringLiteral("page"));
    OrvSocial::addQueryItem(url, QStringLiteral("response_type"), QStringLiteral("token"));
    return url;
}

QNetworkRequest OrvVkontakteAuthorization::createGetRequest(const QUrl &url) const
{
    QUrl address = url;
    if (isActive())
        OrvSocial::addQueryItem(address, QStringLiteral("access_token"), tokenKey());
    OrvSocial::addQueryItem(address, QStringLiteral("v"), QLatin1String(ApiVersion));
    return OrvSocialAuthorization::createGetRequest(address);
}

QString OrvVkontakteAuthorization::captchaImageUrl(const QString &page)
{
    // The last src="..." after the marker, as a greedy match would take.
    static const QString Marker = QStringLiteral("\"oauth_captcha\"");
    static const QString Source = QStringLiteral("src=\"");
    const qsizetype marker = page.indexOf(Marker);
    if (marker < 0)
        return QString();
    const qsizetype after = marker + Marker.size();
    qsizetype source = page.lastIndexOf(Source);
    while (source >= after) {
        const qsizetype from = source + Source.size();
        const qsizetype quote = page.indexOf(QLatin1Char('"'), from);
        if (quote >= 0)
            return page.mid(from, quote - from);
        source = source > 0 ? page.lastIndexOf(Source, source - 1) : -1;
    }
    return QString();
}

QUrl OrvVkontakteAuthorization::permissionLocation(const QString &page)
{
    static const QString Prefix = QStringLiteral("location.href = \"");
    const qsizetype at = page.indexOf(Prefix);
    if (at < 0)
        return QUrl();
    const qsizetype from = at + Prefix.size();
    const qsizetype quote = page.indexOf(QLatin1Char('"'), from);
    if (quote < 0)
        return QUrl();
    return QUrl::fromEncoded(page.mid(from, quote - from).toUtf8());
}

bool OrvVkontakteAuthorization::hasCaptcha(const QString &page)
{
    return page.contains(QLatin1String("captcha_sid")) && page.contains(QLatin1String("captcha_key"));
}

void OrvVkontakteAuthorization::onPageLoaded(const QUrl &pageUrl)
{
    // Only the blank page the login ends on carries the token; any other
    // page's fragment is the site's own business.
    if (!inBrowser() || !pageUrl.hasFragment() || !isRedirectUri(pageUrl))
        return;
    d->parseAccessToken(pageUrl);
}

QNetworkReply *OrvVkontakteAuthorization::authorize()
{
    setStep(OrvVkontakteAuthorizationPrivate::AuthorizePageRequested);
    const QUrl url = authorizeUrl();
    if (inBrowser()) {
        Q_EMIT openBrowser(url);
        return nullptr;
    }
    return get(createGetRequest(url));
}

void OrvVkontakteAuthorization::processReply(QNetworkReply *reply)
{
    QByteArray body = reply->readAll();
    const qsizetype nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    const QString page = QString::fromUtf8(body);
    const QUrl url = reply->url();
    switch (step()) {
    case OrvVkontakteAuthorizationPrivate::AuthorizePageRequested:
        setStep(OrvVkontakteAuthorizationPrivate::LoginFormPosted);
        d->inputAuthorizationData(page, url);
        break;
    case OrvVkontakteAuthorizationPrivate::LoginFormPosted:
        if (url.hasFragment()) {
            d->parseAccessToken(url);
        } else if (QUrlQuery(url).queryItemValue(QStringLiteral("m")) == QLatin1String("4")) {
            emitAuthorizationCompleted(AuthorizationDataIsWrong);
        } else if (hasCaptcha(page)) {
            if (d->inputCaptch(page))
                d->inputAuthorizationData(page, url);
            else
                emitAuthorizationCompleted(CaptchaIsNotEntered);
        } else {
            d->confirmAccessPermissions(page, url);
        }
        break;
    case OrvVkontakteAuthorizationPrivate::PermissionConfirmed:
        d->parseAccessToken(url);
        break;
    default: break;
    }
}

void OrvVkontakteAuthorization::processRedirectUri(const QUrl &location)
{
    d->parseAccessToken(location);
}

#include "moc_orvvkontakteauthorization.cpp"
