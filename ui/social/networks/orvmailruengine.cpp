#include "social/networks/orvmailruengine.h"
#include "social/networks/orvsocialengine_p.h"

#include "social/networks/orvmailruauthorization.h"
#include "social/networks/orvsocialutils.h"

#include <QtCore/QDateTime>
#include <QtNetwork/QNetworkReply>

namespace {

bool orvMailRuIsEmptyAnswer(const QVariant &answer)
{
    switch (answer.userType()) {
    case QMetaType::QVariantMap: return answer.toMap().isEmpty();
    case QMetaType::QVariantList: return answer.toList().isEmpty();
    case QMetaType::QString: return answer.toString().isEmpty();
    default: return !answer.isValid();
    }
}

} // namespace

QString OrvMailRuAPI::requestHost(const QString &apiHost)
{
    return QStringLiteral("https://") + apiHost + QStringLiteral("/platform/api?");
}

OrvMailRuEngine::OrvMailRuEngine(QObject *parent)
    : OrvSocialEngine(parent)
{
    d_func()->m_authorization = new OrvMailRuAuthorization(this);
}

OrvMailRuEngine::~OrvMailRuEngine() = default;

OrvMailRuAuthorization *OrvMailRuEngine::mailRuAuthorization() const
{
    return static_cast<OrvMailRuAuthorization *>(authorization());
}

void OrvMailRuEngine::setApiHost(const QString &host)
{
    m_apiHost = host;
}

QUrl OrvMailRuEngine::methodUrl(const char *method) const
{
    return QUrl(OrvMailRuAPI::requestHost(m_apiHost) + QStringLiteral("method=") + QLatin1String(method));
}

QList<OrvDataStorageItem> OrvMailRuEngine::postDataItemList(const QVariant &answer)
{
    static const OrvSocial::FieldNameMap names{
        {QStringLiteral("user_text"), QStringLiteral("text")},       {QStringLiteral("time"), QStringLiteral("date")},
        {QStringLiteral("nick"), QStringLiteral("from_name")},       {QStringLiteral("pic"), QStringLiteral("avatar_url")},
        {QStringLiteral("uid"), QStringLiteral("from_id")},          {QStringLiteral("object"), QStringLiteral("type")},
        {QStringLiteral("src"), QStringLiteral("photo_src_big")},    {QStringLiteral("author_nick"), QStringLiteral("from_name")},
        {QStringLiteral("author_pic"), QStringLiteral("avatar_url")}, {QStringLiteral("author_uid"), QStringLiteral("from_id")}};
    return OrvSocial::dataItemList(answer.toList(), names, {});
}

QList<OrvDataStorageItem> OrvMailRuEngine::userDataItemList(const QVariant &answer)
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("uid"), QStringLiteral("id")},
                                               {QStringLiteral("nick"), QStringLiteral("name")},
                                               {QStringLiteral("pic"), QStringLiteral("avatar_url")}};
    return OrvSocial::dataItemList(answer.toList(), names, {});
}

void OrvMailRuEngine::markLikedPosts(QList<OrvDataStorageItem> &posts, const QString &userId)
{
    for (OrvDataStorageItem &post : posts) {
        bool liked = false;
        const QList<OrvDataStorageItem> likes = post.valueAsItemsList("likes");
        for (const OrvDataStorageItem &liker : likes) {
            if (liker.value("from_id").toString() == userId) {
                liked = true;
                break;
            }
        }
        post.insert("like", liked);
    }
}

void OrvMailRuEngine::loadComments(const OrvDataStorageItem &post)
{
    Q_EMIT dataChanged(CommentsData, post.valueAsItemsList("comments"));
}

OrvDataStorageItem OrvMailRuEngine::addPost(const QString &ownerId, const QString &text, const QUrl &link)
{
    Q_UNUSED(ownerId)
    Q_UNUSED(link)
    QUrl url = methodUrl("stream.post");
    OrvSocial::addQueryItem(url, QStringLiteral("user_text"), text);
    return postDataItemList(d_func()->custom(HttpPost, url)).value(0);
}

OrvDataStorageItem OrvMailRuEngine::addComment(const OrvDataStorageItem &post, const QString &text)
{
    QUrl url = methodUrl("stream.comment");
    OrvSocial::addQueryItem(url, QStringLiteral("thread_id"), post.value("thread_id").toString());
    OrvSocial::addQueryItem(url, QStringLiteral("text"), text);
    const QVariant answer = d_func()->custom(HttpPost, url);
    if (!answer.toMap().value(QStringLiteral("comment")).toBool())
        return OrvDataStorageItem();
    OrvDataStorageItem comment;
    comment.insert("text", text);
    comment.insert("from_id", authorization()->userId());
    return comment;
}

bool OrvMailRuEngine::setLike(OrvDataStorageItem &post, bool like)
{
    QUrl url = methodUrl(like ? "stream.like" : "stream.unlike");
    OrvSocial::addQueryItem(url, QStringLiteral("thread_id"), post.value("thread_id").toString());
    const QVariant answer = d_func()->custom(HttpGet, url);
    // Only an answer that says something, and no error, is a like.
    if (orvMailRuIsEmptyAnswer(answer) || answer.toMap().contains(QStringLiteral("error")))
        return false;
    post.insert("like", like);
    return true;
}

OrvDataStorageItem OrvMailRuEngine::postAuthor(const OrvDataStorageItem &post) const
{
    const QList<OrvDataStorageItem> authors = post.valueAsItemsList("authors");
    if (!authors.isEmpty())
        return authors.first();
    if (post.contains("attachments")) {
        const QList<OrvDataStorageItem> attachments = post.valueAsItemsList("attachments");
        for (const OrvDataStorageItem &attachment : attachments) {
            if (attachment.valueAsString("type") == QLatin1String("user"))
                return attachment;
        }
    }
    return user(post.value("from_id").toString());
}

QVariant OrvMailRuEngine::postAuthorNickname(const OrvDataStorageItem &post) const
{
    const OrvDataStorageItem author = postAuthor(post);
    return author.contains("name") ? author.value("name") : author.value("from_name");
}

QVariant OrvMailRuEngine::postAuthorAvatar(const OrvDataStorageItem &post) const
{
    return postAuthor(post).value("avatar_url");
}

QVariant OrvMailRuEngine::postAuthorId(const OrvDataStorageItem &post) const
{
    return postAuthor(post).value("from_id");
}

QVariant OrvMailRuEngine::postText(const OrvDataStorageItem &post) const
{
    if (!post.value("text").toString().isEmpty())
        return post.value("text");
    if (!post.value("description").toString().isEmpty())
        return post.value("description");
    return QVariant();
}

QVariant OrvMailRuEngine::postAttachment(const OrvDataStorageItem &post) const
{
    if (post.valueAsString("type_name") == QLatin1String("avatar_change"))
        return postAuthor(post).value("pic_big");
    const QList<OrvDataStorageItem> attachments = post.valueAsItemsList("attachments");
    for (const OrvDataStorageItem &attachment : attachments) {
        if (attachment.valueAsString("type") == QLatin1String("image")) {
            QString source = attachment.value("photo_src_big").toString();
            source.replace(QStringLiteral("/p-"), QStringLiteral("/i-"));
            return source;
        }
    }
    return QVariant();
}

QVariant OrvMailRuEngine::postDate(const OrvDataStorageItem &post) const
{
    return QDateTime::fromSecsSinceEpoch(qint64(post.value("date").toString().toUInt()), Qt::UTC);
}

void OrvMailRuEngine::onUserLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    if (answer.toMap().contains(QStringLiteral("error")))
        return;
    const QList<OrvDataStorageItem> users = userDataItemList(answer);
    for (const OrvDataStorageItem &user : users)
        d_func()->m_userCache.insert(user.value("id").toString(), new OrvDataStorageItem(user), 1);
    Q_EMIT dataChanged(UserData, users);
}

void OrvMailRuEngine::onNewsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    d_func()->m_news = postDataItemList(answer);
    markLikedPosts(d_func()->m_news, authorization()->userId());
    Q_EMIT dataChanged(NewsData, d_func()->m_news);
}

void OrvMailRuEngine::onFriendsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    d_func()->m_friends = userDataItemList(answer);
    Q_EMIT dataChanged(FriendsData, d_func()->m_friends);
}

void OrvMailRuEngine::onPostsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("error"));
    QList<OrvDataStorageItem> posts = postDataItemList(answer);
    markLikedPosts(posts, authorization()->userId());
    Q_EMIT dataChanged(PostsData, posts);
}

QUrl OrvMailRuEngine::userUrl(const QString &userId) const
{
    QUrl url = methodUrl("users.getInfo");
    OrvSocial::addQueryItem(url, QStringLiteral("uids"), userId);
    return url;
}

QUrl OrvMailRuEngine::newsUrl() const
{
    QUrl url = methodUrl("stream.get");
    OrvSocial::addQueryItem(url, QStringLiteral("limit"), QStringLiteral("25"));
    OrvSocial::addQueryItem(url, QStringLiteral("filter_group"), QStringLiteral("bro"));
    return url;
}

QUrl OrvMailRuEngine::friendsUrl() const
{
    QUrl url = methodUrl("friends.get");
    OrvSocial::addQueryItem(url, QStringLiteral("ext"), QStringLiteral("1"));
    return url;
}

QUrl OrvMailRuEngine::postsUrl(const QString &userId) const
{
    QUrl url = methodUrl("stream.getByAuthor");
    OrvSocial::addQueryItem(url, QStringLiteral("uid"), userId);
    OrvSocial::addQueryItem(url, QStringLiteral("limit"), QStringLiteral("25"));
    return url;
}

#include "moc_orvmailruengine.cpp"
