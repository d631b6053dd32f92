#include "social/networks/orvfacebookengine.h"
#include "social/networks/orvsocialengine_p.h"

#include "core/orvtime.h"
#include "social/networks/orvfacebookauthorization.h"
#include "social/networks/orvsocialutils.h"

#include <QtCore/QDateTime>
#include <QtNetwork/QNetworkReply>

namespace {

const qint64 OrvFacebookNewsWindowSecs = 14 * 24 * 3600;

const OrvSocial::FieldNameMap &orvFacebookFeedNames()
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("message"), QStringLiteral("text")},
                                               {QStringLiteral("created_time"), QStringLiteral("date")}};
    return names;
}

QList<OrvDataStorageItem> orvFacebookData(const QVariant &answer, const OrvSocial::FieldNameMap &names)
{
    return OrvSocial::dataItemList(answer.toMap().value(QStringLiteral("data")).toList(), names, {});
}

bool orvFacebookHasError(const QVariant &answer)
{
    return answer.toMap().contains(QStringLiteral("error"));
}

} // namespace

QString OrvFacebookAPI::request(const QString &apiHost, const QString &path)
{
    return QStringLiteral("https://") + apiHost + QLatin1Char('/') + path;
}

QString OrvFacebookAPI::requestWithUTime(const QString &apiHost, const QString &path)
{
    return request(apiHost, path) + QStringLiteral("?date_format=U");
}

QString OrvFacebookAPI::posts(const QString &apiHost, const QString &id)
{
    return requestWithUTime(apiHost, id + QStringLiteral("/feed"));
}

QString OrvFacebookAPI::comments(const QString &apiHost, const QString &id)
{
    return requestWithUTime(apiHost, id + QStringLiteral("/comments"));
}

OrvFacebookEngine::OrvFacebookEngine(QObject *parent)
    : OrvSocialEngine(parent)
{
    d_func()->m_authorization = new OrvFacebookAuthorization(this);
}

OrvFacebookEngine::~OrvFacebookEngine() = default;

OrvFacebookAuthorization *OrvFacebookEngine::facebookAuthorization() const
{
    return static_cast<OrvFacebookAuthorization *>(authorization());
}

void OrvFacebookEngine::setApiHost(const QString &host)
{
    m_apiHost = host;
    facebookAuthorization()->setApiHost(host);
}

QList<OrvDataStorageItem> OrvFacebookEngine::postDataItemList(const QVariant &answer)
{
    return orvFacebookData(answer, orvFacebookFeedNames());
}

OrvDataStorageItem OrvFacebookEngine::postToDataItem(const QVariant &answer)
{
    OrvDataStorageItem record;
    OrvSocial::mapToDataItem(record, answer.toMap(), orvFacebookFeedNames(), QString());
    return record;
}

void OrvFacebookEngine::markLikedPosts(QList<OrvDataStorageItem> &posts, const QString &userId)
{
    for (OrvDataStorageItem &post : posts) {
        bool liked = false;
        const QList<OrvDataStorageItem> likers = post.valueAsItemsList("likes_data");
        for (const OrvDataStorageItem &liker : likers) {
            if (liker.value("id").toString() == userId) {
                liked = true;
                break;
            }
        }
        post.insert("like", liked);
    }
}

OrvDataStorageItem OrvFacebookEngine::userToDataItem(const QVariant &answer)
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("picture"), QStringLiteral("avatar_url")},
                                               {QStringLiteral("picture_data_url"), QStringLiteral("avatar_url")}};
    OrvDataStorageItem user;
    OrvSocial::mapToDataItem(user, answer.toMap(), names, QString());
    const QString gender = user.value("gender").toString();
    if (gender == QLatin1String("male"))
        user.insert("gender", 0);
    else if (gender == QLatin1String("female"))
        user.insert("gender", 1);
    return user;
}

OrvDataStorageItem OrvFacebookEngine::photo(const QString &photoId) const
{
    if (const OrvDataStorageItem *cached = d_func()->m_photoCache.object(photoId))
        return *cached;
    QUrl url(OrvFacebookAPI::request(m_apiHost, photoId));
    OrvSocial::addQueryItem(url, QStringLiteral("fields"), QStringLiteral("id,source"));
    d_func()->loadData(url, const_cast<OrvFacebookEngine *>(this), SLOT(onPhotoLoaded()), QVariant());
    return OrvDataStorageItem();
}

OrvDataStorageItem OrvFacebookEngine::readBack(const QVariant &created)
{
    // A refusal has no "id": nothing was created, nothing is read back.
    const QString id = created.toMap().value(QStringLiteral("id")).toString();
    if (id.isEmpty())
        return OrvDataStorageItem();
    return postToDataItem(d_func()->custom(HttpGet, QUrl(OrvFacebookAPI::requestWithUTime(m_apiHost, id))));
}

OrvDataStorageItem OrvFacebookEngine::addPost(const QString &ownerId, const QString &text, const QUrl &link)
{
    QUrl url(OrvFacebookAPI::posts(m_apiHost, ownerId));
    if (!text.isEmpty())
        OrvSocial::addQueryItem(url, QStringLiteral("message"), text);
    if (!link.isEmpty())
        OrvSocial::addQueryItem(url, QStringLiteral("link"), link.toString());
    OrvSocial::addQueryItem(url, QStringLiteral("access_token"), authorization()->tokenKey());
    return readBack(d_func()->custom(HttpPost, url));
}

OrvDataStorageItem OrvFacebookEngine::addComment(const OrvDataStorageItem &post, const QString &text)
{
    QUrl url(OrvFacebookAPI::comments(m_apiHost, post.value("id").toString()));
    OrvSocial::addQueryItem(url, QStringLiteral("message"), text);
    return readBack(d_func()->custom(HttpPost, url));
}

bool OrvFacebookEngine::setLike(OrvDataStorageItem &post, bool like)
{
    const QUrl url(OrvFacebookAPI::request(m_apiHost, post.value("id").toString() + QStringLiteral("/likes")));
    const QVariant answer = d_func()->custom(like ? HttpPost : HttpDelete, url);
    const bool ok = answer.userType() == QMetaType::Bool && answer.toBool();
    if (ok)
        post.insert("like", like);
    return ok;
}

OrvDataStorageItem OrvFacebookEngine::postAuthor(const OrvDataStorageItem &post) const
{
    return user(post.value("from_id").toString());
}

QVariant OrvFacebookEngine::postAuthorNickname(const OrvDataStorageItem &post) const
{
    return postAuthor(post).value("name");
}

QVariant OrvFacebookEngine::postAuthorAvatar(const OrvDataStorageItem &post) const
{
    return postAuthor(post).value("avatar_url");
}

QVariant OrvFacebookEngine::postAuthorId(const OrvDataStorageItem &post) const
{
    return post.value("from_id");
}

QVariant OrvFacebookEngine::postAttachment(const OrvDataStorageItem &post) const
{
    const QString objectId = post.value("object_id").toString();
    if (!objectId.isEmpty())
        return photo(objectId).value("source");
    return post.value("picture");
}

bool OrvFacebookEngine::postHasAttachment(const OrvDataStorageItem &post) const
{
    return post.contains("picture") || post.contains("object_id");
}

QVariant OrvFacebookEngine::postDate(const OrvDataStorageItem &post) const
{
    return QDateTime::fromSecsSinceEpoch(qint64(post.value("date").toString().toUInt()), Qt::UTC);
}

void OrvFacebookEngine::onUserLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    if (orvFacebookHasError(answer))
        return;
    const OrvDataStorageItem user = userToDataItem(answer);
    d_func()->m_userCache.insert(user.value("id").toString(), new OrvDataStorageItem(user), 1);
    Q_EMIT dataChanged(UserData, {user});
}

void OrvFacebookEngine::onPhotoLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    if (orvFacebookHasError(answer))
        return;
    OrvDataStorageItem photoRecord;
    OrvSocial::mapToDataItem(photoRecord, answer.toMap(), {}, QString());
    d_func()->m_photoCache.insert(photoRecord.value("id").toString(), new OrvDataStorageItem(photoRecord), 1);
    Q_EMIT dataChanged(PhotoData, {photoRecord});
}

void OrvFacebookEngine::onNewsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    d_func()->m_news = postDataItemList(answer);
    markLikedPosts(d_func()->m_news, authorization()->userId());
    Q_EMIT dataChanged(NewsData, d_func()->m_news);
}

void OrvFacebookEngine::onPostsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    QList<OrvDataStorageItem> posts = postDataItemList(answer);
    markLikedPosts(posts, authorization()->userId());
    Q_EMIT dataChanged(PostsData, posts);
}

void OrvFacebookEngine::onFriendsLoaded()
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("picture"), QStringLiteral("avatar_url")}};
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    d_func()->m_friends = orvFacebookData(answer, names);
    Q_EMIT dataChanged(FriendsData, d_func()->m_friends);
}

void OrvFacebookEngine::onCommentsLoaded()
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("from"), QStringLiteral("from_id")},
                                               {QStringLiteral("message"), QStringLiteral("text")},
                                               {QStringLiteral("user_likes"), QStringLiteral("like")}};
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    Q_EMIT dataChanged(CommentsData, orvFacebookData(answer, names));
}

QUrl OrvFacebookEngine::userUrl(const QString &userId) const
{
    QUrl url(OrvFacebookAPI::request(m_apiHost, userId));
    OrvSocial::addQueryItem(url, QStringLiteral("fields"),
                            QStringLiteral("id,name,first_name,last_name,picture.height(200).width(200),gender,birthday"));
    return url;
}

QUrl OrvFacebookEngine::newsUrl() const
{
    QUrl url(OrvFacebookAPI::requestWithUTime(m_apiHost, QStringLiteral("me/home")));
    OrvSocial::addQueryItem(url, QStringLiteral("limit"), QStringLiteral("25"));
    OrvSocial::addQueryItem(url, QStringLiteral("since"),
                            QString::number(orv_currentSecsSinceEpoch() - OrvFacebookNewsWindowSecs));
    OrvSocial::addQueryItem(url, QStringLiteral("access_token"), authorization()->tokenKey());
    return url;
}

QUrl OrvFacebookEngine::friendsUrl() const
{
    QUrl url(OrvFacebookAPI::request(m_apiHost, QStringLiteral("me/friends")));
    OrvSocial::addQueryItem(url, QStringLiteral("fields"), QStringLiteral("id,name,picture.height(100).width(100)"));
    return url;
}

QUrl OrvFacebookEngine::postsUrl(const QString &ownerId) const
{
    return QUrl(OrvFacebookAPI::posts(m_apiHost, ownerId));
}

QUrl OrvFacebookEngine::commentsUrl(const OrvDataStorageItem &post) const
{
    return QUrl(OrvFacebookAPI::comments(m_apiHost, post.value("id").toString()));
}

bool OrvFacebookEngine::isTokenExpired(const QVariant &answer) const
{
    const QVariantMap map = answer.toMap();
    return map.contains(QStringLiteral("error"))
        && map.value(QStringLiteral("error")).toMap().value(QStringLiteral("code")).toString() == QLatin1String("190");
}

#include "moc_orvfacebookengine.cpp"
