#include "social/networks/orvfacebookauthorization.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "social/networks/orvsocialutils.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

namespace {
const char OrvFacebookAuthorizationTag[] = "FacebookAuthorization:";
const char OrvFacebookScope[] = "public_profile,user_friends,email,user_posts,publish_actions";
const int OrvFacebookDefaultInterval = 5;
const int OrvFacebookDefaultExpiresIn = 420;
} // namespace

const char OrvFacebookAuthorization::GraphVersion[] = "v2.9/";

class OrvFacebookAuthorizationPrivate
{
public:
    enum Step {
        DeviceCodeRequested = 0,
        Polling = 1,
        UserInfoRequested = 2,
        Finished = 3
    };

    explicit OrvFacebookAuthorizationPrivate(OrvFacebookAuthorization *q) : q(q) { }

    QUrl graphUrl(const QString &path) const
    {
        return QUrl(QStringLiteral("https://") + apiHost + QLatin1Char('/')
                    + QLatin1String(OrvFacebookAuthorization::GraphVersion) + path);
    }
    QByteArray applicationToken() const
    {
        return "access_token=" + OrvSocial::encode(q->clientId() + QLatin1Char('|') + clientToken);
    }
    QNetworkReply *postForm(const QString &path, const QByteArray &body);
    void stopPolling();
    void parseAnswerRequestAuth(const QVariantMap &answer);
    void sendLoginStatus();
    void checkLoginStatus(const QVariant &answer);
    void parseAccessToken(const QVariantMap &answer);
    void getInfoAboutMe();
    void parseAboutMe(const QVariantMap &answer);
    void finish();

    OrvFacebookAuthorization *q;
    QString apiHost;
    QString clientToken;
    QString deviceCode;
    QString userCode;
    int interval = OrvFacebookDefaultInterval;
    int expiresIn = OrvFacebookDefaultExpiresIn;
    int pollCount = 0;
    std::unique_ptr<QTimer> pollTimer;
};

QNetworkReply *OrvFacebookAuthorizationPrivate::postForm(const QString &path, const QByteArray &body)
{
    QNetworkRequest request(graphUrl(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return q->post(request, body);
}

void OrvFacebookAuthorizationPrivate::stopPolling()
{
    if (pollTimer) {
        pollTimer->stop();
        pollTimer->disconnect();
    }
}

void OrvFacebookAuthorizationPrivate::finish()
{
    stopPolling();
    q->setStep(Finished);
    q->finishAuthorization();
}

void OrvFacebookAuthorizationPrivate::parseAnswerRequestAuth(const QVariantMap &answer)
{
    deviceCode = answer.value(QStringLiteral("code")).toString();
    userCode = answer.value(QStringLiteral("user_code")).toString();
    // Missing or silly numbers keep the usual values; a poll a second at most.
    const int givenExpiry = answer.value(QStringLiteral("expires_in")).toInt();
    const int givenInterval = answer.value(QStringLiteral("interval")).toInt();
    expiresIn = givenExpiry > 0 ? givenExpiry : OrvFacebookDefaultExpiresIn;
    interval = givenInterval > 0 ? givenInterval : OrvFacebookDefaultInterval;
    if (userCode.isEmpty()) {
        finish();
        return;
    }
    q->setStep(Polling);
    if (FacebookDialog *dialog = OrvZuUIDialogs::s_facebookDialog.data())
        dialog->setUserCode(userCode);
    pollCount = 0;
    pollTimer.reset(new QTimer);
    pollTimer->setInterval(orv_applyFastTimeMultiplyer(interval * 1000));
    QObject::connect(pollTimer.get(), &QTimer::timeout, q, &OrvFacebookAuthorization::onSendLoginStatus);
    pollTimer->start();
}

void OrvFacebookAuthorizationPrivate::sendLoginStatus()
{
    ++pollCount;
    if (qint64(expiresIn) < qint64(interval) * pollCount) {
        finish();
        return;
    }
    QNetworkReply *reply =
        postForm(QStringLiteral("device/login_status"), applicationToken() + "&code=" + OrvSocial::encode(deviceCode));
    if (reply)
        QObject::connect(reply, &QNetworkReply::finished, q, &OrvFacebookAuthorization::onReplyFinished);
}

void OrvFacebookAuthorizationPrivate::checkLoginStatus(const QVariant &answer)
{
    if (answer.userType() != QMetaType::QVariantMap) {
        OrvLogMessage(OrvLog::Info, OrvLog::Network) << OrvFacebookAuthorizationTag << "poll answer is not JSON";
        return;
    }
    const QVariantMap map = answer.toMap();
    const QVariantMap error = map.value(QStringLiteral("error")).toMap();
    if (!error.isEmpty()) {
        if (error.value(QStringLiteral("error_subcode")).toInt() == OrvFacebookAuthorization::ExpiredCodeSubcode)
            finish();
        return;
    }
    if (map.value(QStringLiteral("access_token")).toString().isEmpty())
        return; // not confirmed yet
    stopPolling();
    parseAccessToken(map);
    getInfoAboutMe();
}

void OrvFacebookAuthorizationPrivate::parseAccessToken(const QVariantMap &answer)
{
    q->setUserId(QStringLiteral("me"));
    q->setTokenKey(answer.value(QStringLiteral("access_token")).toString());
    const uint expires = answer.value(QStringLiteral("expires_in")).toUInt();
    q->setTokenEndTime(expires == 0 ? 0 : expires + uint(orv_currentSecsSinceEpoch()));
}

void OrvFacebookAuthorizationPrivate::getInfoAboutMe()
{
    q->setStep(UserInfoRequested);
    QUrl url = graphUrl(QStringLiteral("me"));
    OrvSocial::addQueryItem(url, QStringLiteral("fields"), QStringLiteral("name,picture"));
    OrvSocial::addQueryItem(url, QStringLiteral("access_token"), q->tokenKey());
    QNetworkReply *reply = q->get(QNetworkRequest(url));
    if (!reply) {
        finish();
        return;
    }
    QObject::connect(reply, &QNetworkReply::finished, q, &OrvFacebookAuthorization::onReplyFinished);
}

void OrvFacebookAuthorizationPrivate::parseAboutMe(const QVariantMap &answer)
{
    const QString name = answer.value(QStringLiteral("name")).toString();
    const QString picture = answer.value(QStringLiteral("picture"))
                                .toMap()
                                .value(QStringLiteral("data"))
                                .toMap()
                                .value(QStringLiteral("url"))
                                .toString();
    if (!picture.isEmpty()) {
        if (FacebookDialog *dialog = OrvZuUIDialogs::s_facebookDialog.data())
            dialog->setUserInfo(picture, name);
    }
    finish();
}

OrvFacebookAuthorization::OrvFacebookAuthorization(QObject *parent)
    : OrvSocialAuthorization(parent)
    , d(new OrvFacebookAuthorizationPrivate(this))
{ }

OrvFacebookAuthorization::~OrvFacebookAuthorization() = default;

void OrvFacebookAuthorization::setApiHost(const QString &host)
{
    d->apiHost = host;
}

void OrvFacebookAuthorization::setClientToken(const QString &clientToken)
{
    d->clientToken = clientToken;
}

QNetworkRequest OrvFacebookAuthorization::createGetRequest(const QUrl &url) const
{
    QUrl address = url;
    if (isActive())
        OrvSocial::addQueryItem(address, QStringLiteral("access_token"), tokenKey());
    return OrvSocialAuthorization::createGetRequest(address);
}

int OrvFacebookAuthorization::pollCount() const
{
    return d->pollCount;
}

bool OrvFacebookAuthorization::isPolling() const
{
    return d->pollTimer && d->pollTimer->isActive();
}

void OrvFacebookAuthorization::onSendLoginStatus()
{
    if (step() == OrvFacebookAuthorizationPrivate::Polling)
        d->sendLoginStatus();
}

QNetworkReply *OrvFacebookAuthorization::authorize()
{
    d->stopPolling();
    setStep(OrvFacebookAuthorizationPrivate::DeviceCodeRequested);
    return d->postForm(QStringLiteral("device/login"),
                       d->applicationToken() + "&scope=" + OrvSocial::encode(QLatin1String(OrvFacebookScope)));
}

void OrvFacebookAuthorization::processReply(QNetworkReply *reply)
{
    QByteArray body = reply->readAll();
    const qsizetype nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    const QVariant answer = OrvSocial::parseJson(QString::fromUtf8(body));
    // Polls overlap the next step: each answer counts only in its own.
    const QString path = reply->url().path();
    const auto answers = [&path, this](const char *request) { return path == d->graphUrl(QLatin1String(request)).path(); };
    switch (step()) {
    case OrvFacebookAuthorizationPrivate::DeviceCodeRequested:
        if (answers("device/login"))
            d->parseAnswerRequestAuth(answer.toMap());
        break;
    case OrvFacebookAuthorizationPrivate::Polling:
        if (answers("device/login_status"))
            d->checkLoginStatus(answer);
        break;
    case OrvFacebookAuthorizationPrivate::UserInfoRequested:
        if (answers("me"))
            d->parseAboutMe(answer.toMap());
        break;
    default: break;
    }
}

void OrvFacebookAuthorization::processUnknownReplyCode(int status, QNetworkReply *reply)
{
    // A failed poll is not the end of the login: the next tick polls again.
    // A poll still under way when the login ended is answered to no one.
    if (step() == OrvFacebookAuthorizationPrivate::Polling || step() == OrvFacebookAuthorizationPrivate::Finished) {
        OrvLogMessage(OrvLog::Info, OrvLog::Network) << OrvFacebookAuthorizationTag << "poll answered" << status;
        return;
    }
    d->stopPolling();
    setStep(OrvFacebookAuthorizationPrivate::Finished);
    OrvSocialAuthorization::processUnknownReplyCode(status, reply);
}

void OrvFacebookAuthorization::loginEnded()
{
    d->stopPolling();
    OrvSocialAuthorization::loginEnded();
}

#include "moc_orvfacebookauthorization.cpp"
