#include "social/networks/orvsocialengine.h"
#include "social/networks/orvsocialengine_p.h"

#include "core/json.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "network/orvnetworkredaction.h"
#include "social/networks/orvsocialauthorization.h"
#include "social/networks/orvsocialutils.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {
const char OrvSocialEngineTag[] = "SocialEngine:";

// A copy of a parsed answer with the values of secret members masked.
QVariant orvSocialEngineRedacted(const QVariant &value, int depth = 0)
{
    if (depth > 32)
        return QVariant();
    if (value.userType() == QMetaType::QVariantMap) {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (OrvNetworkRedaction::isSecretName(it.key()))
                it.value() = QStringLiteral("*****");
            else
                it.value() = orvSocialEngineRedacted(it.value(), depth + 1);
        }
        return map;
    }
    if (value.userType() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant &element : list)
            element = orvSocialEngineRedacted(element, depth + 1);
        return list;
    }
    return value;
}
} // namespace

OrvSocialEnginePrivate::OrvSocialEnginePrivate(OrvSocialEngine *engine)
    : m_engine(engine)
{
}

void OrvSocialEnginePrivate::init()
{
    m_userCache.setMaxCost(50);
    m_groupCache.setMaxCost(15);
    m_photoCache.setMaxCost(15);
}

void OrvSocialEnginePrivate::refreshToken()
{
    if (!m_authorization)
        return;
    // The login emits tokenRefreshCompleted from the event loop when it
    // started a refresh; connect before asking, so no emission is missed.
    QEventLoop loop;
    QObject::connect(m_authorization, &OrvSocialAuthorization::tokenRefreshCompleted, &loop, &QEventLoop::quit);
    QObject::connect(m_authorization, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (m_authorization->refreshToken())
        loop.exec();
}

QNetworkReply *OrvSocialEnginePrivate::get(const QUrl &url, const QVariant &requestData)
{
    if (!m_authorization)
        return nullptr;
    if (m_authorization->isActive() && !m_authorization->isValidToken())
        refreshToken();
    QNetworkRequest request = m_authorization->createGetRequest(url);
    request.setAttribute(QNetworkRequest::User, requestData);
    QNetworkReply *reply = m_authorization->get(request);
    if (!reply)
        return nullptr;
    m_replies.insert(reply, QVariant());
    QObject::connect(reply, &QObject::destroyed, m_engine, [this, reply]() { m_replies.remove(reply); });
    return reply;
}

QNetworkReply *OrvSocialEnginePrivate::post(const QUrl &url)
{
    if (!m_authorization)
        return nullptr;
    if (m_authorization->isActive() && !m_authorization->isValidToken())
        refreshToken();
    return m_authorization->post(m_authorization->createPostRequest(url), QByteArray());
}

QNetworkReply *OrvSocialEnginePrivate::deleteRequest(const QUrl &url)
{
    QUrl address = url;
    OrvSocial::addQueryItem(address, QStringLiteral("method"), QStringLiteral("delete"));
    return post(address);
}

QVariant OrvSocialEnginePrivate::custom(HttpMethod method, const QUrl &url)
{
    QNetworkReply *reply = nullptr;
    switch (method) {
    case HttpGet: reply = get(url, QVariant()); break;
    case HttpPost: reply = post(url); break;
    case HttpDelete: reply = deleteRequest(url); break;
    default: return QVariant();
    }
    if (!reply)
        return QVariant();
    QPointer<QNetworkReply> guard(reply);
    if (!reply->isFinished())
        OrvSocial::wait(reply, SIGNAL(finished()));
    if (!guard)
        return QVariant();
    return readNetworkReply(reply, QString());
}

void OrvSocialEnginePrivate::loadData(const QUrl &url, QObject *receiver, const char *slot, const QVariant &requestData)
{
    if (isUrlAlreadyRequested(url))
        return;
    if (QNetworkReply *reply = get(url, requestData))
        QObject::connect(reply, SIGNAL(finished()), receiver, slot);
}

bool OrvSocialEnginePrivate::isUrlAlreadyRequested(const QUrl &url) const
{
    const QString address = url.toString();
    for (auto it = m_replies.constBegin(); it != m_replies.constEnd(); ++it) {
        if (it.key()->url().toString().contains(address))
            return true;
    }
    return false;
}

QVariant OrvSocialEnginePrivate::readNetworkReply(QNetworkReply *reply, const QString &errorKey)
{
    if (!reply)
        return QVariant();
    QByteArray body = reply->readAll();
    reply->deleteLater();
    m_replies.remove(reply);
    const qsizetype nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    const QVariant answer = OrvSocial::parseJson(QString::fromUtf8(body));
    if (!errorKey.isEmpty() && answer.toMap().contains(errorKey)) {
        // An answer may echo what was sent: secret members are masked.
        const QByteArray text = QtJson::Json::serialize(orvSocialEngineRedacted(answer));
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << OrvSocialEngineTag << "QVariant OrvSocialEnginePrivate::readNetworkReply(QNetworkReply*, const QString&)"
            << "Error in json:" << OrvNetworkRedaction::redactText(QString::fromUtf8(text));
    }
    if (m_engine->isTokenExpired(answer))
        refreshToken();
    return answer;
}

qint64 OrvSocialEnginePrivate::now()
{
    return orv_currentDateTime().toMSecsSinceEpoch();
}

bool OrvSocialEnginePrivate::reloadDue(qint64 stamp)
{
    if (stamp < 0)
        return true;
    const qint64 elapsed = now() - stamp;
    // A clock set back counts as due rather than blocking reloads.
    return elapsed > OrvSocialEngine::ReloadIntervalMs || elapsed < 0;
}

OrvSocialEngine::OrvSocialEngine(QObject *parent)
    : QObject(parent)
    , d(new OrvSocialEnginePrivate(this))
{
    d->init();
}

OrvSocialEngine::~OrvSocialEngine() = default;

OrvSocialAuthorization *OrvSocialEngine::authorization() const
{
    return d->m_authorization;
}

void OrvSocialEngine::addPostToNewsCache(const OrvDataStorageItem &post)
{
    d->m_news.prepend(post);
}

void OrvSocialEngine::clearCache()
{
    d->m_news.clear();
    d->m_friends.clear();
    d->m_newsTime = -1;
    d->m_friendsTime = -1;
}

OrvDataStorageItem OrvSocialEngine::user(const QString &userId) const
{
    if (const OrvDataStorageItem *cached = d->m_userCache.object(userId))
        return *cached;
    d->loadData(userUrl(userId), const_cast<OrvSocialEngine *>(this), SLOT(onUserLoaded()), QVariant());
    return OrvDataStorageItem();
}

OrvDataStorageItem OrvSocialEngine::photo(const QString &photoId) const
{
    Q_UNUSED(photoId)
    return OrvDataStorageItem();
}

QList<OrvDataStorageItem> OrvSocialEngine::news()
{
    if (OrvSocialEnginePrivate::reloadDue(d->m_newsTime)) {
        d->loadData(newsUrl(), this, SLOT(onNewsLoaded()), QVariant());
        d->m_newsTime = OrvSocialEnginePrivate::now();
    }
    return d->m_news;
}

QList<OrvDataStorageItem> OrvSocialEngine::friends()
{
    if (OrvSocialEnginePrivate::reloadDue(d->m_friendsTime)) {
        d->loadData(friendsUrl(), this, SLOT(onFriendsLoaded()), QVariant());
        d->m_friendsTime = OrvSocialEnginePrivate::now();
    }
    return d->m_friends;
}

void OrvSocialEngine::loadPosts(const QString &userId)
{
    d->loadData(postsUrl(userId), this, SLOT(onPostsLoaded()), QVariant());
}

void OrvSocialEngine::loadComments(const OrvDataStorageItem &post)
{
    d->loadData(commentsUrl(post), this, SLOT(onCommentsLoaded()), QVariant::fromValue(post));
}

OrvDataStorageItem OrvSocialEngine::addPost(const QString &ownerId, const QString &text, const QUrl &link)
{
    Q_UNUSED(ownerId)
    Q_UNUSED(text)
    Q_UNUSED(link)
    return OrvDataStorageItem();
}

OrvDataStorageItem OrvSocialEngine::addComment(const OrvDataStorageItem &post, const QString &text)
{
    Q_UNUSED(post)
    Q_UNUSED(text)
    return OrvDataStorageItem();
}

bool OrvSocialEngine::setLike(OrvDataStorageItem &post, bool like)
{
    Q_UNUSED(post)
    Q_UNUSED(like)
    return false;
}

OrvDataStorageItem OrvSocialEngine::repost(const OrvDataStorageItem &post)
{
    Q_UNUSED(post)
    return OrvDataStorageItem();
}

QVariant OrvSocialEngine::postAuthorNickname(const OrvDataStorageItem &post) const
{
    Q_UNUSED(post)
    return QVariant();
}

QVariant OrvSocialEngine::postAuthorAvatar(const OrvDataStorageItem &post) const
{
    Q_UNUSED(post)
    return QVariant();
}

QVariant OrvSocialEngine::postAuthorId(const OrvDataStorageItem &post) const
{
    Q_UNUSED(post)
    return QVariant();
}

QVariant OrvSocialEngine::postText(const OrvDataStorageItem &post) const
{
    return post.value("text");
}

bool OrvSocialEngine::postHasText(const OrvDataStorageItem &post) const
{
    return !postText(post).toString().isEmpty();
}

QVariant OrvSocialEngine::postAttachment(const OrvDataStorageItem &post) const
{
    Q_UNUSED(post)
    return QVariant();
}

bool OrvSocialEngine::postHasAttachment(const OrvDataStorageItem &post) const
{
    return !postAttachment(post).toString().isEmpty();
}

QVariant OrvSocialEngine::postDate(const OrvDataStorageItem &post) const
{
    Q_UNUSED(post)
    return QVariant();
}

void OrvSocialEngine::onUserLoaded()
{
}

void OrvSocialEngine::onNewsLoaded()
{
}

void OrvSocialEngine::onFriendsLoaded()
{
}

void OrvSocialEngine::onPostsLoaded()
{
}

void OrvSocialEngine::onCommentsLoaded()
{
}

QUrl OrvSocialEngine::userUrl(const QString &userId) const
{
    Q_UNUSED(userId)
    return QUrl();
}

QUrl OrvSocialEngine::newsUrl() const
{
    return QUrl();
}

QUrl OrvSocialEngine::friendsUrl() const
{
    return QUrl();
}

QUrl OrvSocialEngine::postsUrl(const QString &userId) const
{
    Q_UNUSED(userId)
    return QUrl();
}

QUrl OrvSocialEngine::commentsUrl(const OrvDataStorageItem &post) const
{
    Q_UNUSED(post)
    return QUrl();
}

bool OrvSocialEngine::isTokenExpired(const QVariant &answer) const
{
    Q_UNUSED(answer)
    return false;
}

#include "moc_orvsocialengine.cpp"
