#ifndef ORVTWITTERENGINE_H
#define ORVTWITTERENGINE_H

#include "social/networks/orvsocialengine.h"

class OrvTwitterAuthorization;

// Addresses of the Twitter REST API (version 1.1); the engine appends
// ".json".
class OrvTwitterAPI
{
public:
    // "https://<apiHost>/"
    static QString requestHost(const QString &apiHost);
    static QString version();
    static QString users(const QString &apiHost);
    static QString news(const QString &apiHost);
    static QString posts(const QString &apiHost);
    static QString friends(const QString &apiHost);
    static QString comments(const QString &apiHost);
    static QString addTweet(const QString &apiHost);
    static QString retweet(const QString &apiHost);
};

// The Twitter engine: users, the home timeline, friends' ids, a user's
// timeline and the replies to a tweet as records with the shared field
// names; tweets, replies and retweets written synchronously. Tweet ids
// keep all 64 bits. Every request is signed by the Twitter login.
class OrvTwitterEngine : public OrvSocialEngine
{
    Q_OBJECT
public:
    explicit OrvTwitterEngine(QObject *parent = nullptr);
    ~OrvTwitterEngine() override;

    OrvTwitterAuthorization *twitterAuthorization() const;
    // "host" or "host:port" of the API; also given to the login.
    void setApiHost(const QString &host);

    OrvDataStorageItem addPost(const QString &ownerId, const QString &text, const QUrl &link) override;
    OrvDataStorageItem addComment(const OrvDataStorageItem &post, const QString &text) override;
    OrvDataStorageItem repost(const OrvDataStorageItem &post) override;
    QVariant postAuthorNickname(const OrvDataStorageItem &post) const override;
    QVariant postAuthorAvatar(const OrvDataStorageItem &post) const override;
    QVariant postAuthorId(const OrvDataStorageItem &post) const override;
    QVariant postAttachment(const OrvDataStorageItem &post) const override;
    QVariant postDate(const OrvDataStorageItem &post) const override;

    // Answer conversions, also for the fuzz target.
    static OrvDataStorageItem tweetToDataItem(const QVariant &tweet);
    static QList<OrvDataStorageItem> tweetDataItemList(const QVariant &tweets);
    static QList<OrvDataStorageItem> userDataItemList(const QVariant &users);

protected Q_SLOTS:
    void onUserLoaded() override;
    void onNewsLoaded() override;
    void onFriendsLoaded() override;
    void onPostsLoaded() override;
    void onCommentsLoaded() override;

protected:
    QUrl userUrl(const QString &userIds) const override;
    QUrl newsUrl() const override;
    QUrl friendsUrl() const override;
    QUrl postsUrl(const QString &userId) const override;
    QUrl commentsUrl(const OrvDataStorageItem &post) const override;

private:
    OrvDataStorageItem postTweet(const QUrl &url);
    QString m_apiHost;
};

#endif // ORVTWITTERENGINE_H
