#include "social/networks/orvtwitterauthorization.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <QtCore/QAtomicInteger>
#include <QtCore/QRandomGenerator>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkReply>

#include <algorithm>

namespace {
const char OrvTwitterAuthorizationTag[] = "TwitterAuthorization:";

using OrvTwitterPairs = OrvSocial::QueryItems;

OrvTwitterPairs orvTwitterEncoded(const OrvTwitterPairs &pairs)
{
    OrvTwitterPairs encoded;
    encoded.reserve(pairs.size());
    for (const QPair<QString, QString> &pair : pairs)
        encoded.append({QString::fromLatin1(OrvSocial::encode(pair.first)),
                        QString::fromLatin1(OrvSocial::encode(pair.second))});
    return encoded;
}
} // namespace

class OrvTwitterAuthorizationPrivate
{
public:
    enum Step {
        RequestTokenAsked = 0,
        AuthorizePageAsked = 1,
        LoginFormPosted = 2,
        AccessTokenAsked = 3
    };

    explicit OrvTwitterAuthorizationPrivate(OrvTwitterAuthorization *q)
        : q(q)
    {
    }

    static QString nonce();
    OrvTwitterPairs oauthParameters() const;
    QNetworkRequest createRequest(const QByteArray &method, const QUrl &url, const OrvTwitterPairs &body) const;
    void send(QNetworkReply *reply);
    void requestAuthorization(const QString &body);
    void inputAuthorizationDate(const QString &page);
    void requestAccessToken(const QString &page);
    void parseAccessToken(const QString &body);

    OrvTwitterAuthorization *q;
    QString apiHost;
};

QString OrvTwitterAuthorizationPrivate::nonce()
{
    // Random high bits and a running count: unique within the process.
    static QAtomicInteger<quint32> counter;
    const quint64 value = (quint64(QRandomGenerator::system()->generate() & 0x7fffffffu) << 32) | counter.fetchAndAddRelaxed(1);
    return QString::number(value);
}

OrvTwitterPairs OrvTwitterAuthorizationPrivate::oauthParameters() const
{
    OrvTwitterPairs pairs{{QStringLiteral("oauth_consumer_key"), q->clientId()},
                          {QStringLiteral("oauth_nonce"), nonce()},
                          {QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1")},
                          {QStringLiteral("oauth_timestamp"), QString::number(quint64(orv_currentSecsSinceEpoch()))},
                          {QStringLiteral("oauth_version"), QStringLiteral("1.0")}};
    if (!q->tokenKey().isEmpty())
        pairs.append({QStringLiteral("oauth_token"), q->tokenKey()});
    return pairs;
}

QNetworkRequest OrvTwitterAuthorizationPrivate::createRequest(const QByteArray &method, const QUrl &url,
                                                              const OrvTwitterPairs &body) const
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization",
                         OrvTwitterAuthorization::authorizationHeader(method, url, body, oauthParameters(),
                                                                      q->clientSecret(), q->tokenSecret()));
    return request;
}

void OrvTwitterAuthorizationPrivate::send(QNetworkReply *reply)
{
    if (!reply) {
        q->emitAuthorizationCompleted(OrvSocialAuthorization::AuthorizationError);
        return;
    }
    QObject::connect(reply, &QNetworkReply::finished, q, &OrvTwitterAuthorization::onReplyFinished);
}

void OrvTwitterAuthorizationPrivate::requestAuthorization(const QString &body)
{
    const QVariantMap items = OrvSocial::stringToVariantMap(body, QStringLiteral("="), QStringLiteral("&"));
    q->setTokenKey(OrvSocial::decode(items.value(QStringLiteral("oauth_token")).toString().toLatin1()));
    q->setTokenSecret(OrvSocial::decode(items.value(QStringLiteral("oauth_token_secret")).toString().toLatin1()));
    QUrl url = q->apiUrl(QStringLiteral("oauth/authorize"));
    OrvSocial::addQueryItem(url, QStringLiteral("oauth_token"), q->tokenKey());
    q->setStep(AuthorizePageAsked);
    send(q->get(q->createGetRequest(url)));
}

void OrvTwitterAuthorizationPrivate::inputAuthorizationDate(const QString &page)
{
    const QString form = OrvSocial::htmlForm(page, QStringLiteral("oauth_form"));
    QVariantMap fields = OrvSocial::htmlInputs(form, false);
    fields.insert(QStringLiteral("session[username_or_email]"), q->login());
    fields.insert(QStringLiteral("session[password]"), q->password());
    fields.remove(QStringLiteral("cancel"));
    OrvTwitterPairs parameters;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        parameters.append({it.key(), it.value().toString()});
    QByteArray body;
    const QNetworkRequest request = q->createFormRequest(q->apiUrl(QStringLiteral("oauth/authorize")), parameters, &body);
    q->setStep(LoginFormPosted);
    send(q->post(request, body));
}

void OrvTwitterAuthorizationPrivate::requestAccessToken(const QString &page)
{
    if (page.contains(QLatin1String("<div class=\"error notice\""))) {
        q->emitAuthorizationCompleted(OrvSocialAuthorization::AuthorizationDataIsWrong);
        return;
    }
    QByteArray body;
    const QNetworkRequest request =
        q->createFormRequest(q->apiUrl(QStringLiteral("oauth/access_token")),
                             {{QStringLiteral("oauth_verifier"), OrvTwitterAuthorization::verifier(page)}}, &body);
    q->setStep(AccessTokenAsked);
    send(q->post(request, body));
}

void OrvTwitterAuthorizationPrivate::parseAccessToken(const QString &body)
{
    const QVariantMap items = OrvSocial::stringToVariantMap(body, QStringLiteral("="), QStringLiteral("&"));
    const auto item = [&items](const char *name) {
        return OrvSocial::decode(items.value(QLatin1String(name)).toString().toLatin1());
    };
    q->setTokenKey(item("oauth_token"));
    q->setTokenSecret(item("oauth_token_secret"));
    q->setUserId(item("user_id"));
    q->finishAuthorization();
}

OrvTwitterAuthorization::OrvTwitterAuthorization(QObject *parent)
    : OrvSocialAuthorization(parent)
    , d(new OrvTwitterAuthorizationPrivate(this))
{
}

OrvTwitterAuthorization::~OrvTwitterAuthorization() = default;

void OrvTwitterAuthorization::setApiHost(const QString &host)
{
    d->apiHost = host;
}

QString OrvTwitterAuthorization::apiHost() const
{
    return d->apiHost;
}

QUrl OrvTwitterAuthorization::apiUrl(const QString &path) const
{
    return QUrl(QStringLiteral("https://") + d->apiHost + QLatin1Char('/') + path);
}

QNetworkRequest OrvTwitterAuthorization::createGetRequest(const QUrl &url) const
{
    return d->createRequest("GET", url, {});
}

QNetworkRequest OrvTwitterAuthorization::createPostRequest(const QUrl &url) const
{
    return d->createRequest("POST", url, {});
}

QNetworkRequest OrvTwitterAuthorization::createFormRequest(const QUrl &url, const OrvSocial::QueryItems &form,
                                                           QByteArray *body) const
{
    QNetworkRequest request = d->createRequest("POST", url, form);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (body) {
        // Names and values encoded once, as a form serializer does.
        *body = OrvSocial::queryItemsToString(orvTwitterEncoded(form), QStringLiteral("="), QStringLiteral("&")).toLatin1();
    }
    return request;
}

QByteArray OrvTwitterAuthorization::signature(const QByteArray &method, const QUrl &url,
                                              const OrvSocial::QueryItems &parameters, const QString &consumerSecret,
                                              const QString &tokenSecret)
{
    OrvTwitterPairs pairs = orvTwitterEncoded(parameters);
    std::sort(pairs.begin(), pairs.end());
    const QString parameterText = OrvSocial::queryItemsToString(pairs, QStringLiteral("="), QStringLiteral("&"));
    const QString address = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
    const QByteArray base = method.toUpper() + '&' + OrvSocial::encode(address) + '&' + OrvSocial::encode(parameterText);
    QByteArray key = OrvSocial::encode(consumerSecret) + '&';
    if (!tokenSecret.isEmpty())
        key += OrvSocial::encode(tokenSecret);
    return OrvSocial::hmacSha1(key, base);
}

QByteArray OrvTwitterAuthorization::authorizationHeader(const QByteArray &method, const QUrl &url,
                                                        const OrvSocial::QueryItems &bodyParameters,
                                                        const OrvSocial::QueryItems &oauthParameters,
                                                        const QString &consumerSecret, const QString &tokenSecret)
{
    OrvTwitterPairs signed_ = oauthParameters;
    const QList<QPair<QString, QString>> query = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    signed_ += query;
    signed_ += bodyParameters;
    OrvTwitterPairs header = orvTwitterEncoded(oauthParameters);
    header.append({QStringLiteral("oauth_signature"),
                   QString::fromLatin1(OrvSocial::encode(
                       QString::fromLatin1(signature(method, url, signed_, consumerSecret, tokenSecret))))});
    std::sort(header.begin(), header.end());
    QStringList parts;
    for (const QPair<QString, QString> &pair : header)
        parts.append(pair.first + QStringLiteral("=\"") + pair.second + QLatin1Char('"'));
    return "OAuth " + parts.join(QStringLiteral(", ")).toLatin1();
}

QString OrvTwitterAuthorization::verifier(const QString &page)
{
    static const QString Prefix = QStringLiteral("oauth_verifier=");
    const qsizetype at = page.indexOf(Prefix);
    if (at < 0)
        return QString();
    const qsizetype from = at + Prefix.size();
    qsizetype end = from;
    while (end < page.size()) {
        const QChar c = page.at(end);
        if (c == QLatin1Char('"') || c == QLatin1Char('&') || c == QLatin1Char('>'))
            break;
        ++end;
    }
    return page.mid(from, end - from);
}

QNetworkReply *OrvTwitterAuthorization::authorize()
{
    setStep(OrvTwitterAuthorizationPrivate::RequestTokenAsked);
    if (d->apiHost.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << OrvTwitterAuthorizationTag << "no API host set";
        return nullptr;
    }
    return post(createPostRequest(apiUrl(QStringLiteral("oauth/request_token"))), QByteArray());
}

QNetworkReply *OrvTwitterAuthorization::redirect(QNetworkReply *reply)
{
    return get(createGetRequest(redirectTarget(reply)));
}

void OrvTwitterAuthorization::processReply(QNetworkReply *reply)
{
    QByteArray bytes = reply->readAll();
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString body = QString::fromUtf8(bytes);
    switch (step()) {
    case OrvTwitterAuthorizationPrivate::RequestTokenAsked: d->requestAuthorization(body); break;
    case OrvTwitterAuthorizationPrivate::AuthorizePageAsked: d->inputAuthorizationDate(body); break;
    case OrvTwitterAuthorizationPrivate::LoginFormPosted: d->requestAccessToken(body); break;
    case OrvTwitterAuthorizationPrivate::AccessTokenAsked: d->parseAccessToken(body); break;
    default: break;
    }
}

#include "moc_orvtwitterauthorization.cpp"
