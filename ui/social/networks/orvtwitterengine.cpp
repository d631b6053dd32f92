#include "social/networks/orvtwitterengine.h"
#include "social/networks/orvsocialengine_p.h"

#include "core/orvlogmessage.h"
#include "social/networks/orvsocialutils.h"
#include "social/networks/orvtwitterauthorization.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtNetwork/QNetworkReply>

namespace {

const char OrvTwitterEngineTag[] = "TwitterEngine:";

const OrvSocial::FieldNameMap &orvTwitterTweetNames()
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("user_id"), QStringLiteral("from_id")},
                                               {QStringLiteral("user_name"), QStringLiteral("from_name")},
                                               {QStringLiteral("user_profile_image_url"), QStringLiteral("avatar_url")},
                                               {QStringLiteral("entities_media"), QStringLiteral("attachments")},
                                               {QStringLiteral("media_url"), QStringLiteral("photo_src_big")},
                                               {QStringLiteral("created_at"), QStringLiteral("date")}};
    return names;
}

QUrl orvTwitterJson(const QString &address)
{
    return QUrl(address + QStringLiteral(".json"));
}

} // namespace

QString OrvTwitterAPI::requestHost(const QString &apiHost)
{
    return QStringLiteral("https://") + apiHost + QLatin1Char('/');
}

QString OrvTwitterAPI::version()
{
    return QStringLiteral("1.1/");
}

QString OrvTwitterAPI::users(const QString &apiHost)
{
    return requestHost(apiHost) + version() + QStringLiteral("users/lookup");
}

QString OrvTwitterAPI::news(const QString &apiHost)
{
    return requestHost(apiHost) + version() + QStringLiteral("statuses/home_timeline");
}

QString OrvTwitterAPI::posts(const QString &apiHost)
{
    return requestHost(apiHost) + version() + QStringLiteral("statuses/user_timeline");
}

QString OrvTwitterAPI::friends(const QString &apiHost)
{
    return requestHost(apiHost) + version() + QStringLiteral("friends/ids");
}

QString OrvTwitterAPI::comments(const QString &apiHost)
{
    return requestHost(apiHost) + version() + QStringLiteral("search/tweets");
}

QString OrvTwitterAPI::addTweet(const QString &apiHost)
{
    return requestHost(apiHost) + version() + QStringLiteral("statuses/update");
}

QString OrvTwitterAPI::retweet(const QString &apiHost)
{
    return requestHost(apiHost) + version() + QStringLiteral("statuses/retweet/");
}

OrvTwitterEngine::OrvTwitterEngine(QObject *parent)
    : OrvSocialEngine(parent)
{
    d_func()->m_authorization = new OrvTwitterAuthorization(this);
}

OrvTwitterEngine::~OrvTwitterEngine() = default;

OrvTwitterAuthorization *OrvTwitterEngine::twitterAuthorization() const
{
    return static_cast<OrvTwitterAuthorization *>(authorization());
}

void OrvTwitterEngine::setApiHost(const QString &host)
{
    m_apiHost = host;
    twitterAuthorization()->setApiHost(host);
}

OrvDataStorageItem OrvTwitterEngine::tweetToDataItem(const QVariant &tweet)
{
    OrvDataStorageItem record;
    OrvSocial::mapToDataItem(record, tweet.toMap(), orvTwitterTweetNames(), QString());
    return record;
}

QList<OrvDataStorageItem> OrvTwitterEngine::tweetDataItemList(const QVariant &tweets)
{
    return OrvSocial::dataItemList(tweets.toList(), orvTwitterTweetNames(), {});
}

QList<OrvDataStorageItem> OrvTwitterEngine::userDataItemList(const QVariant &users)
{
    static const OrvSocial::FieldNameMap names{{QStringLiteral("profile_image_url"), QStringLiteral("avatar_url")}};
    return OrvSocial::dataItemList(users.toList(), names, {});
}

OrvDataStorageItem OrvTwitterEngine::postTweet(const QUrl &url)
{
    const QVariant answer = d_func()->custom(HttpPost, url);
    // A refusal carries "errors", not a tweet: nothing was created.
    if (answer.toMap().value(QStringLiteral("id")).toString().isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Network) << OrvTwitterEngineTag << "tweet refused";
        return OrvDataStorageItem();
    }
    return tweetToDataItem(answer);
}

OrvDataStorageItem OrvTwitterEngine::addPost(const QString &ownerId, const QString &text, const QUrl &link)
{
    Q_UNUSED(ownerId)
    Q_UNUSED(link)
    QUrl url = orvTwitterJson(OrvTwitterAPI::addTweet(m_apiHost));
    OrvSocial::addQueryItem(url, QStringLiteral("status"), text);
    OrvSocial::addQueryItem(url, QStringLiteral("include_entities"), QStringLiteral("1"));
    return postTweet(url);
}

OrvDataStorageItem OrvTwitterEngine::addComment(const OrvDataStorageItem &post, const QString &text)
{
    QUrl url = orvTwitterJson(OrvTwitterAPI::addTweet(m_apiHost));
    OrvSocial::addQueryItem(url, QStringLiteral("status"), text);
    OrvSocial::addQueryItem(url, QStringLiteral("in_reply_to_status_id"), post.value("id").toString());
    OrvSocial::addQueryItem(url, QStringLiteral("include_entities"), QStringLiteral("1"));
    return postTweet(url);
}

OrvDataStorageItem OrvTwitterEngine::repost(const OrvDataStorageItem &post)
{
    const QString id = post.value("id").toString();
    if (id.isEmpty())
        return OrvDataStorageItem();
    return postTweet(QUrl(OrvTwitterAPI::retweet(m_apiHost) + QString::fromLatin1(OrvSocial::encode(id))
                          + QStringLiteral(".json")));
}

QVariant OrvTwitterEngine::postAuthorNickname(const OrvDataStorageItem &post) const
{
    return post.value("from_name");
}

QVariant OrvTwitterEngine::postAuthorAvatar(const OrvDataStorageItem &post) const
{
    QString avatar = post.value("avatar_url").toString();
    avatar.replace(QStringLiteral("_normal"), QStringLiteral("_bigger"));
    return avatar;
}

QVariant OrvTwitterEngine::postAuthorId(const OrvDataStorageItem &post) const
{
    return post.value("from_id");
}

QVariant OrvTwitterEngine::postAttachment(const OrvDataStorageItem &post) const
{
    const QList<OrvDataStorageItem> attachments = post.valueAsItemsList("attachments");
    for (const OrvDataStorageItem &attachment : attachments) {
        if (attachment.valueAsString("type") == QLatin1String("photo"))
            return attachment.value("photo_src_big");
    }
    return QVariant();
}

QVariant OrvTwitterEngine::postDate(const OrvDataStorageItem &post) const
{
    // "Wed Aug 27 13:08:45 +0000 2008": the time in UTC.
    QString text = post.value("date").toString();
    text.remove(QStringLiteral("+0000 "));
    QDateTime date = QLocale::c().toDateTime(text, QStringLiteral("ddd MMM dd HH:mm:ss yyyy"));
    if (!date.isValid())
        return QDateTime();
    date.setTimeSpec(Qt::UTC);
    return date;
}

void OrvTwitterEngine::onUserLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("errors"));
    if (answer.toMap().contains(QStringLiteral("errors")))
        return;
    const QList<OrvDataStorageItem> users = userDataItemList(answer);
    for (const OrvDataStorageItem &user : users)
        d_func()->m_userCache.insert(user.value("id").toString(), new OrvDataStorageItem(user), 1);
    Q_EMIT dataChanged(UserData, users);
}

void OrvTwitterEngine::onNewsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("errors"));
    d_func()->m_news = tweetDataItemList(answer);
    Q_EMIT dataChanged(NewsData, d_func()->m_news);
}

void OrvTwitterEngine::onFriendsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("errors"));
    d_func()->m_friends.clear();
    const QVariantList ids = answer.toMap().value(QStringLiteral("ids")).toList();
    for (const QVariant &id : ids) {
        OrvDataStorageItem friendRecord;
        friendRecord.insert("id", id);
        d_func()->m_friends.append(friendRecord);
    }
    Q_EMIT dataChanged(FriendsData, d_func()->m_friends);
}

void OrvTwitterEngine::onPostsLoaded()
{
    const QVariant answer =
        d_func()->readNetworkReply(qobject_cast<QNetworkReply *>(sender()), QStringLiteral("errors"));
    Q_EMIT dataChanged(PostsData, tweetDataItemList(answer));
}

void OrvTwitterEngine::onCommentsLoaded()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    const OrvDataStorageItem post =
        reply ? reply->request().attribute(QNetworkRequest::User).value<OrvDataStorageItem>() : OrvDataStorageItem();
    const QVariant answer = d_func()->readNetworkReply(reply, QStringLiteral("errors"));
    QList<OrvDataStorageItem> replies = tweetDataItemList(answer.toMap().value(QStringLiteral("statuses")));
    const QString postId = post.value("id").toString();
    for (qsizetype i = replies.size() - 1; i >= 0; --i) {
        if (replies.at(i).value("in_reply_to_status_id").toString() != postId)
            replies.removeAt(i);
    }
    Q_EMIT dataChanged(CommentsData, replies);
}

QUrl OrvTwitterEngine::userUrl(const QString &userIds) const
{
    QUrl url = orvTwitterJson(OrvTwitterAPI::users(m_apiHost));
    OrvSocial::addQueryItem(url, QStringLiteral("user_id"), userIds);
    return url;
}

QUrl OrvTwitterEngine::newsUrl() const
{
    QUrl url = orvTwitterJson(OrvTwitterAPI::news(m_apiHost));
    OrvSocial::addQueryItem(url, QStringLiteral("count"), QStringLiteral("25"));
    OrvSocial::addQueryItem(url, QStringLiteral("include_rts"), QStringLiteral("1"));
    OrvSocial::addQueryItem(url, QStringLiteral("include_entities"), QStringLiteral("1"));
    return url;
}

QUrl OrvTwitterEngine::friendsUrl() const
{
    QUrl url = orvTwitterJson(OrvTwitterAPI::friends(m_apiHost));
    OrvSocial::addQueryItem(url, QStringLiteral("user_id"), authorization()->userId());
    return url;
}

QUrl OrvTwitterEngine::postsUrl(const QString &userId) const
{
    QUrl url = orvTwitterJson(OrvTwitterAPI::posts(m_apiHost));
    OrvSocial::addQueryItem(url, QStringLiteral("user_id"), userId);
    OrvSocial::addQueryItem(url, QStringLiteral("count"), QStringLiteral("25"));
    OrvSocial::addQueryItem(url, QStringLiteral("include_rts"), QStringLiteral("1"));
    return url;
}

QUrl OrvTwitterEngine::commentsUrl(const OrvDataStorageItem &post) const
{
    QUrl url = orvTwitterJson(OrvTwitterAPI::comments(m_apiHost));
    OrvSocial::addQueryItem(url, QStringLiteral("count"), QStringLiteral("200"));
    OrvSocial::addQueryItem(url, QStringLiteral("q"), QStringLiteral("to:") + post.valueAsString("user_screen_name"));
    return url;
}

#include "moc_orvtwitterengine.cpp"
