#ifndef ORVVKONTAKTEENGINE_H
#define ORVVKONTAKTEENGINE_H

#include "social/networks/orvsocialengine.h"

class OrvVkontakteAuthorization;

// Addresses of the VKontakte method API.
class OrvVkontakteAPI
{
public:
    // "https://<apiHost>/method/"; the method name follows.
    static QString requestHost(const QString &apiHost);
};

// The VKontakte engine: users, communities, the news feed, friends, walls
// and comments of the method API (version 3.0) as records with the shared
// field names; wall posts, comments and likes written synchronously.
class OrvVkontakteEngine : public OrvSocialEngine
{
    Q_OBJECT
public:
    explicit OrvVkontakteEngine(QObject *parent = nullptr);
    ~OrvVkontakteEngine() override;

    OrvVkontakteAuthorization *vkontakteAuthorization() const;
    // "host" or "host:port" of the method API (https).
    void setApiHost(const QString &host);
    QString apiHost() const;

    OrvDataStorageItem addPost(const QString &ownerId, const QString &text, const QUrl &link) override;
    OrvDataStorageItem addComment(const OrvDataStorageItem &post, const QString &text) override;
    bool setLike(OrvDataStorageItem &post, bool like) override;
    QVariant postAuthorNickname(const OrvDataStorageItem &post) const override;
    QVariant postAuthorAvatar(const OrvDataStorageItem &post) const override;
    QVariant postAuthorId(const OrvDataStorageItem &post) const override;
    QVariant postAttachment(const OrvDataStorageItem &post) const override;
    QVariant postDate(const OrvDataStorageItem &post) const override;

    // The cached community (by the absolute value of its id), or an empty
    // record while it is requested.
    OrvDataStorageItem group(const QString &groupId) const;
    // A user, or a community for a negative "from_id".
    OrvDataStorageItem postAuthor(const OrvDataStorageItem &post) const;

    // Answer conversions, also for the fuzz target.
    static QList<OrvDataStorageItem> userDataItemList(const QVariant &answer);
    static QList<OrvDataStorageItem> postDataItemList(const QVariant &answer);
    static QList<OrvDataStorageItem> newsDataItemList(const QVariant &answer);
    static QList<OrvDataStorageItem> commentDataItemList(const QVariant &answer);
    static QList<OrvDataStorageItem> groupDataItemList(const QVariant &answer);

protected Q_SLOTS:
    void onUserLoaded() override;
    void onNewsLoaded() override;
    void onFriendsLoaded() override;
    void onPostsLoaded() override;
    void onCommentsLoaded() override;
    void onGroupLoaded();

protected:
    QUrl userUrl(const QString &userIds) const override;
    QUrl newsUrl() const override;
    QUrl friendsUrl() const override;
    QUrl postsUrl(const QString &ownerId) const override;
    QUrl commentsUrl(const OrvDataStorageItem &post) const override;

private:
    QUrl methodUrl(const char *method) const;
    QString m_apiHost;
};

#endif // ORVVKONTAKTEENGINE_H
