#include "social/networks/orvvkontakteengine.h"
#include "social/networks/orvsocialengine_p.h"

#include "core/orvtime.h"
#include "social/networks/orvsocialutils.h"
#include "social/networks/orvvkontakteauthorization.h"

#include <QtCore/QDateTime>
#include <QtNetwork/QNetworkReply>

namespace {

const qint64 OrvVkontakteNewsWindowSecs = 14 * 24 * 3600;

QVariantList orvVkontakteResponseList(const QVariant &answer)
{
    return answer.toMap().value(QStringLiteral("response")).toList();
}

QVariantMap orvVkontakteResponseMap(const QVariant &answer)
{
    return answer.toMap().value(QStringLiteral("response")).toMap();
}

bool orvVkontakteHasError(const QVariant &answer)
{
    return answer.toMap().contains(QStringLiteral("error"));
}

} // namespace

QString OrvVkontakteAPI::requestHost(const QString &apiHost)
{
    return QStringLiteral("https://") + apiHost + QStringLiteral("/method/");
}

OrvVkontakteEngine::OrvVkontakteEngine(QObject *parent)
    : OrvSocialEngine(parent)
{
    d_func()->m_authorization = new OrvVkontakteAuthorization(this);
}

OrvVkontakteEngine::~OrvVkontakteEngine() = default;

OrvVkontakteAuthorization *OrvVkontakteEngine::vkontakteAuthorization() const
{
    return static_cast<OrvVkontakteAuthorization *>(authorization());
}

void OrvVkontakteEngine::setApiHost(const QString &host)
{
    m_apiHost = host;
}

QString OrvVkontakteEngine::apiHost() const
{
    return m_apiHost;
}

QUrl OrvVkontakteEngine::methodUrl(const char *method) const
{
    return QUrl(OrvVkontakteAPI::requestHost(m_apiHost) + QLatin1String(method));
}

QList<OrvDataStorageItem> OrvVkontakteEngine::userDataItemList(const QVariant &answer)
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("uid"), QStringLiteral("id")},
                                               {QStringLiteral("photo_max"), QStringLiteral("avatar_url")}};
    QList<OrvDataStorageItem> users = OrvSocial::dataItemList(orvVkontakteResponseList(answer), names, {});
    for (OrvDataStorageItem &user : users) {
        user.insert("name", user.valueAsString("first_name") + QLatin1Char(' ') + user.valueAsString("last_name"));
        const int sex = user.valueAsInt("sex");
        if (sex == 1)
            user.insert("gender", 1);
        else if (sex == 2)
            user.insert("gender", 0);
    }
    return users;
}

QList<OrvDataStorageItem> OrvVkontakteEngine::postDataItemList(const QVariant &answer)
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("likes_user_likes"), QStringLiteral("like")}};
    return OrvSocial::dataItemList(orvVkontakteResponseList(answer), names,
                                   {{QStringLiteral("object_type"), QStringLiteral("post")}});
}

QList<OrvDataStorageItem> OrvVkontakteEngine::newsDataItemList(const QVariant &answer)
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("post_id"), QStringLiteral("id")},
                                               {QStringLiteral("source_id"), QStringLiteral("from_id")},
                                               {QStringLiteral("likes_user_likes"), QStringLiteral("like")}};
    return OrvSocial::dataItemList(orvVkontakteResponseMap(answer).value(QStringLiteral("items")).toList(), names,
                                   {{QStringLiteral("object_type"), QStringLiteral("post")}});
}

QList<OrvDataStorageItem> OrvVkontakteEngine::commentDataItemList(const QVariant &answer)
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("cid"), QStringLiteral("id")},
                                               {QStringLiteral("uid"), QStringLiteral("from_id")},
                                               {QStringLiteral("likes_user_likes"), QStringLiteral("like")}};
    return OrvSocial::dataItemList(orvVkontakteResponseList(answer), names,
                                   {{QStringLiteral("object_type"), QStringLiteral("comment")}});
}

QList<OrvDataStorageItem> OrvVkontakteEngine::groupDataItemList(const QVariant &answer)
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("photo_medium"), QStringLiteral("avatar_url")}};
    return OrvSocial::dataItemList(orvVkontakteResponseList(answer), names, {});
}

OrvDataStorageItem OrvVkontakteEngine::addPost(const QString &ownerId, const QString &text, const QUrl &link)
{
    QUrl url = methodUrl("wall.post");
    OrvSocial::addQueryItem(url, QStringLiteral("owner_id"), ownerId);
    if (!text.isEmpty())
        OrvSocial::addQueryItem(url, QStringLiteral("message"), text);
    if (!link.isEmpty())
        OrvSocial::addQueryItem(url, QStringLiteral("attachments"), link.toString());
    const QVariant posted = d_func()->custom(HttpPost, url);
    const QString postId = orvVkontakteResponseMap(posted).value(QStringLiteral("post_id")).toString();
    QUrl readBack = methodUrl("wall.getById");
    OrvSocial::addQueryItem(readBack, QStringLiteral("posts"), ownerId + QLatin1Char('_') + postId);
    return postDataItemList(d_func()->custom(HttpGet, readBack)).value(0);
}

OrvDataStorageItem OrvVkontakteEngine::addComment(const OrvDataStorageItem &post, const QString &text)
{
    QUrl url = methodUrl("wall.addComment");
    OrvSocial::addQueryItem(url, QStringLiteral("owner_id"), post.value("from_id").toString());
    OrvSocial::addQueryItem(url, QStringLiteral("post_id"), post.value("id").toString());
    OrvSocial::addQueryItem(url, QStringLiteral("text"), text);
    const QString commentId =
        orvVkontakteResponseMap(d_func()->custom(HttpPost, url)).value(QStringLiteral("cid")).toString();
    if (commentId.isEmpty())
        return OrvDataStorageItem();
    OrvDataStorageItem comment;
    comment.insert("id", commentId);
    comment.insert("from_id", authorization()->userId());
    comment.insert("text", text);
    comment.insert("object_type", QStringLiteral("comment"));
    return comment;
}

bool OrvVkontakteEngine::setLike(OrvDataStorageItem &post, bool like)
{
    QUrl url = methodUrl(like ? "likes.add" : "likes.delete");
    OrvSocial::addQueryItem(url, QStringLiteral("owner_id"), post.value("from_id").toString());
    OrvSocial::addQueryItem(url, QStringLiteral("type"), post.value("object_type").toString());
    OrvSocial::addQueryItem(url, QStringLiteral("item_id"), post.value("id").toString());
    if (!orvVkontakteResponseMap(d_func()->custom(HttpPost, url)).contains(QStringLiteral("likes")))
        return false;
    post.insert("like", like);
    return true;
}

OrvDataStorageItem OrvVkontakteEngine::group(const QString &groupId) const
{
    const QString key = QString::number(qAbs(groupId.toLongLong()));
    if (const OrvDataStorageItem *cached = d_func()->m_groupCache.object(key))
        return *cached;
    QUrl url = methodUrl("groups.getById");
    OrvSocial::addQueryItem(url, QStringLiteral("gids"), key);
    d_func()->loadData(url, const_cast<OrvVkontakteEngine *>(this), SLOT(onGroupLoaded()), QVariant());
    return OrvDataStorageItem();
}

OrvDataStorageItem OrvVkontakteEngine::postAuthor(const OrvDataStorageItem &post) const
{
    const QString fromId = post.value("from_id").toString();
    bool ok = false;
    const qlonglong id = fromId.toLongLong(&ok);
    if (ok && id < 0)
        return group(fromId);
    return user(fromId);
}

QVariant OrvVkontakteEngine::postAuthorNickname(const OrvDataStorageItem &post) const
{
    return postAuthor(post).value("name");
}

QVariant OrvVkontakteEngine::postAuthorAvatar(const OrvDataStorageItem &post) const
{
    return postAuthor(post).value("avatar_url");
}

QVariant OrvVkontakteEngine::postAuthorId(const OrvDataStorageItem &post) const
{
    return post.value("from_id");
}

QVariant OrvVkontakteEngine::postAttachment(const OrvDataStorageItem &post) const
{
    const QList<OrvDataStorageItem> attachments = post.valueAsItemsList("attachments");
    for (const OrvDataStorageItem &attachment : attachments) {
        if (attachment.valueAsString("type") == QLatin1String("photo"))
            return attachment.value("photo_src_big");
    }
    return QVariant();
}

QVariant OrvVkontakteEngine::postDate(const OrvDataStorageItem &post) const
{
    return QDateTime::fromSecsSinceEpoch(qint64(post.value("date").toString().toUInt()), Qt::UTC);
}

void OrvVkontakteEngine::onUserLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    if (orvVkontakteHasError(answer))
        return;
    const QList<OrvDataStorageItem> users = userDataItemList(answer);
    for (const OrvDataStorageItem &user : users)
        d_func()->m_userCache.insert(user.valueAsString("id"), new OrvDataStorageItem(user), 1);
    Q_EMIT dataChanged(UserData, users);
}

void OrvVkontakteEngine::onNewsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    d_func()->m_news = newsDataItemList(answer);
    Q_EMIT dataChanged(NewsData, d_func()->m_news);
}

void OrvVkontakteEngine::onFriendsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    d_func()->m_friends = userDataItemList(answer);
    Q_EMIT dataChanged(FriendsData, d_func()->m_friends);
}

void OrvVkontakteEngine::onPostsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    Q_EMIT dataChanged(PostsData, postDataItemList(answer));
}

void OrvVkontakteEngine::onCommentsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    Q_EMIT dataChanged(CommentsData, commentDataItemList(answer));
}

void OrvVkontakteEngine::onGroupLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    if (orvVkontakteHasError(answer))
        return;
    const QList<OrvDataStorageItem> groups = groupDataItemList(answer);
    for (const OrvDataStorageItem &group : groups)
        d_func()->m_groupCache.insert(group.valueAsString("gid"), new OrvDataStorageItem(group), 1);
    Q_EMIT dataChanged(UserData, groups);
}

QUrl OrvVkontakteEngine::userUrl(const QString &userIds) const
{
    QUrl url = methodUrl("users.get");
    OrvSocial::addQueryItem(url, QStringLiteral("uids"), userIds);
    OrvSocial::addQueryItem(url, QStringLiteral("fields"), QStringLiteral("uid,first_name,last_name,photo_max,sex,bdate"));
    return url;
}

QUrl OrvVkontakteEngine::newsUrl() const
{
    QUrl url = methodUrl("newsfeed.get");
    OrvSocial::addQueryItem(url, QStringLiteral("filters"), QStringLiteral("post"));
    OrvSocial::addQueryItem(url, QStringLiteral("count"), QStringLiteral("25"));
    OrvSocial::addQueryItem(url, QStringLiteral("start_time"),
                            QString::number(orv_currentSecsSinceEpoch() - OrvVkontakteNewsWindowSecs));
    return url;
}

QUrl OrvVkontakteEngine::friendsUrl() const
{
    QUrl url = methodUrl("friends.get");
    OrvSocial::addQueryItem(url, QStringLiteral("fields"), QStringLiteral("uid,first_name,last_name,photo_max"));
    return url;
}

QUrl OrvVkontakteEngine::postsUrl(const QString &ownerId) const
{
    QUrl url = methodUrl("wall.get");
    OrvSocial::addQueryItem(url, QStringLiteral("owner_id"), ownerId);
    return url;
}

QUrl OrvVkontakteEngine::commentsUrl(const OrvDataStorageItem &post) const
{
    QUrl url = methodUrl("wall.getComments");
    OrvSocial::addQueryItem(url, QStringLiteral("post_id"), post.value("id").toString());
    OrvSocial::addQueryItem(url, QStringLiteral("owner_id"), post.value("from_id").toString());
    OrvSocial::addQueryItem(url, QStringLiteral("count"), QStringLiteral("25"));
    OrvSocial::addQueryItem(url, QStringLiteral("need_likes"), QStringLiteral("1"));
    return url;
}

#include "moc_orvvkontakteengine.cpp"
