#ifndef ORVSOCIALENGINE_H
#define ORVSOCIALENGINE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <memory>

class OrvSocialAuthorization;
class OrvSocialEnginePrivate;

enum HttpMethod {
    HttpGet = 0,
    HttpPost = 1,
    HttpDelete = 2
};

// The base of the social-network engines: sends requests through the
// engine's login (refreshing an expired token first), suppresses a request
// while one for the same address is pending, reads JSON answers, throttles
// news and friends reloads to one a minute and caches users, communities
// and photos. Every operation has a harmless default (empty record, false,
// invalid variant); a network's engine overrides what its network offers.
//
// GUI thread only. Synchronous requests and token refreshes run a nested
// event loop and rely on the network access manager ending idle replies.
class OrvSocialEngine : public QObject
{
    Q_OBJECT
public:
    enum DataType {
        UserData = 0,
        NewsData = 1,
        PostsData = 2,
        FriendsData = 3,
        CommentsData = 4,
        PhotoData = 5
    };
    Q_ENUM(DataType)

    // The interval news and friends are reloaded at most once in.
    static constexpr qint64 ReloadIntervalMs = 60000;

    explicit OrvSocialEngine(QObject *parent = nullptr);
    ~OrvSocialEngine() override;

    OrvSocialAuthorization *authorization() const;
    void addPostToNewsCache(const OrvDataStorageItem &post);
    // Empties news and friends and lets the next calls reload them.
    void clearCache();

    virtual OrvDataStorageItem user(const QString &userId) const;
    virtual OrvDataStorageItem photo(const QString &photoId) const;
    virtual QList<OrvDataStorageItem> news();
    virtual QList<OrvDataStorageItem> friends();
    virtual void loadPosts(const QString &userId);
    virtual void loadComments(const OrvDataStorageItem &post);
    virtual OrvDataStorageItem addPost(const QString &ownerId, const QString &text, const QUrl &link);
    virtual OrvDataStorageItem addComment(const OrvDataStorageItem &post, const QString &text);
    virtual bool setLike(OrvDataStorageItem &post, bool like);
    virtual OrvDataStorageItem repost(const OrvDataStorageItem &post);
    virtual QVariant postAuthorNickname(const OrvDataStorageItem &post) const;
    virtual QVariant postAuthorAvatar(const OrvDataStorageItem &post) const;
    virtual QVariant postAuthorId(const OrvDataStorageItem &post) const;
    virtual QVariant postText(const OrvDataStorageItem &post) const;
    virtual bool postHasText(const OrvDataStorageItem &post) const;
    virtual QVariant postAttachment(const OrvDataStorageItem &post) const;
    virtual bool postHasAttachment(const OrvDataStorageItem &post) const;
    virtual QVariant postDate(const OrvDataStorageItem &post) const;

Q_SIGNALS:
    void dataChanged(int dataType, const QList<OrvDataStorageItem> &data);

protected Q_SLOTS:
    virtual void onUserLoaded();
    virtual void onNewsLoaded();
    virtual void onFriendsLoaded();
    virtual void onPostsLoaded();
    virtual void onCommentsLoaded();

protected:
    virtual QUrl userUrl(const QString &userId) const;
    virtual QUrl newsUrl() const;
    virtual QUrl friendsUrl() const;
    virtual QUrl postsUrl(const QString &userId) const;
    virtual QUrl commentsUrl(const OrvDataStorageItem &post) const;
    virtual bool isTokenExpired(const QVariant &answer) const;

    // For the network engines: the shared state and request operations.
    OrvSocialEnginePrivate *d_func() const { return d.get(); }

private:
    Q_DISABLE_COPY(OrvSocialEngine)
    std::unique_ptr<OrvSocialEnginePrivate> d;
    friend class OrvSocialEnginePrivate;
};


#endif // ORVSOCIALENGINE_H
