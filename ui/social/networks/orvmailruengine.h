#ifndef ORVMAILRUENGINE_H
#define ORVMAILRUENGINE_H

#include "social/networks/orvsocialengine.h"

class OrvMailRuAuthorization;

// The address of the Mail.Ru platform API.
class OrvMailRuAPI
{
public:
    // "https://<apiHost>/platform/api?"; a "method=..." item follows.
    static QString requestHost(const QString &apiHost);
};

// The Mail.Ru engine: the stream, friends, another user's stream and user
// profiles of the platform API as records with the shared field names;
// comments come inside the stream entries. Likes, posts and comments are
// written synchronously; every request is signed by the Mail.Ru login.
class OrvMailRuEngine : public OrvSocialEngine
{
    Q_OBJECT
public:
    explicit OrvMailRuEngine(QObject *parent = nullptr);
    ~OrvMailRuEngine() override;

    OrvMailRuAuthorization *mailRuAuthorization() const;
    void setApiHost(const QString &host);

    void loadComments(const OrvDataStorageItem &post) override;
    OrvDataStorageItem addPost(const QString &ownerId, const QString &text, const QUrl &link) override;
    OrvDataStorageItem addComment(const OrvDataStorageItem &post, const QString &text) override;
    bool setLike(OrvDataStorageItem &post, bool like) override;
    QVariant postAuthorNickname(const OrvDataStorageItem &post) const override;
    QVariant postAuthorAvatar(const OrvDataStorageItem &post) const override;
    QVariant postAuthorId(const OrvDataStorageItem &post) const override;
    QVariant postText(const OrvDataStorageItem &post) const override;
    QVariant postAttachment(const OrvDataStorageItem &post) const override;
    QVariant postDate(const OrvDataStorageItem &post) const override;

    OrvDataStorageItem postAuthor(const OrvDataStorageItem &post) const;

    // Answer conversions, also for the fuzz target.
    static QList<OrvDataStorageItem> postDataItemList(const QVariant &answer);
    static QList<OrvDataStorageItem> userDataItemList(const QVariant &answer);
    static void markLikedPosts(QList<OrvDataStorageItem> &posts, const QString &userId);

protected Q_SLOTS:
    void onUserLoaded() override;
    void onNewsLoaded() override;
    void onFriendsLoaded() override;
    void onPostsLoaded() override;

protected:
    QUrl userUrl(const QString &userId) const override;
    QUrl newsUrl() const override;
    QUrl friendsUrl() const override;
    QUrl postsUrl(const QString &userId) const override;

private:
    QUrl methodUrl(const char *method) const;
    QString m_apiHost;
};

#endif // ORVMAILRUENGINE_H
