#ifndef ORVFACEBOOKENGINE_H
#define ORVFACEBOOKENGINE_H

#include "social/networks/orvsocialengine.h"

class OrvFacebookAuthorization;

// Addresses of the Graph API, as text.
class OrvFacebookAPI
{
public:
    // "https://<apiHost>/" + path
    static QString request(const QString &apiHost, const QString &path);
    // request() + "?date_format=U"
    static QString requestWithUTime(const QString &apiHost, const QString &path);
    static QString posts(const QString &apiHost, const QString &id);
    static QString comments(const QString &apiHost, const QString &id);
};

// The Facebook engine: the home feed, friends, walls, comments, profiles
// and photos of the Graph API as records with the shared field names;
// likes, posts and comments written synchronously.
class OrvFacebookEngine : public OrvSocialEngine
{
    Q_OBJECT
public:
    explicit OrvFacebookEngine(QObject *parent = nullptr);
    ~OrvFacebookEngine() override;

    OrvFacebookAuthorization *facebookAuthorization() const;
    // "host" or "host:port" of the Graph API; also given to the login.
    void setApiHost(const QString &host);

    OrvDataStorageItem photo(const QString &photoId) const override;
    OrvDataStorageItem addPost(const QString &ownerId, const QString &text, const QUrl &link) override;
    OrvDataStorageItem addComment(const OrvDataStorageItem &post, const QString &text) override;
    bool setLike(OrvDataStorageItem &post, bool like) override;
    QVariant postAuthorNickname(const OrvDataStorageItem &post) const override;
    QVariant postAuthorAvatar(const OrvDataStorageItem &post) const override;
    QVariant postAuthorId(const OrvDataStorageItem &post) const override;
    QVariant postAttachment(const OrvDataStorageItem &post) const override;
    bool postHasAttachment(const OrvDataStorageItem &post) const override;
    QVariant postDate(const OrvDataStorageItem &post) const override;

    OrvDataStorageItem postAuthor(const OrvDataStorageItem &post) const;

    // Answer conversions, also for the fuzz target.
    static QList<OrvDataStorageItem> postDataItemList(const QVariant &answer);
    static OrvDataStorageItem postToDataItem(const QVariant &answer);
    static void markLikedPosts(QList<OrvDataStorageItem> &posts, const QString &userId);
    static OrvDataStorageItem userToDataItem(const QVariant &answer);

protected Q_SLOTS:
    void onUserLoaded() override;
    void onNewsLoaded() override;
    void onFriendsLoaded() override;
    void onPostsLoaded() override;
    void onCommentsLoaded() override;
    void onPhotoLoaded();

protected:
    QUrl userUrl(const QString &userId) const override;
    QUrl newsUrl() const override;
    QUrl friendsUrl() const override;
    QUrl postsUrl(const QString &ownerId) const override;
    QUrl commentsUrl(const OrvDataStorageItem &post) const override;
    bool isTokenExpired(const QVariant &answer) const override;

private:
    OrvDataStorageItem readBack(const QVariant &created);
    QString m_apiHost;
};

#endif // ORVFACEBOOKENGINE_H
