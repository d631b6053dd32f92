#ifndef ORVTELVORAENGINE_H
#define ORVTELVORAENGINE_H

#include "social/networks/orvsocialengine.h"

#include <memory>

class OrvSDP;
class OrvTelvoraEnginePrivate;

// The engine of the operator's own social network, whose members are known
// by their profile ids: the current profile's news feed and friends and
// any profile's wall, loaded from the platform's XML answers into tables.
// Users are looked up among the friends without a request. Without a
// client or a current profile nothing is requested. Photos, comments,
// likes, posts and reposts are not offered (the base's defaults).
//
// GUI thread only; the client is not owned and must outlive the engine.
class OrvTelvoraEngine : public OrvSocialEngine
{
    Q_OBJECT
public:
    explicit OrvTelvoraEngine(OrvSDP *sdp, QObject *parent = nullptr);
    ~OrvTelvoraEngine() override;

    OrvDataStorageItem user(const QString &profileId) const override;
    QList<OrvDataStorageItem> news() override;
    QList<OrvDataStorageItem> friends() override;
    void loadPosts(const QString &profileId) override;
    bool userHasFriends() const;
    QVariant postAuthorNickname(const OrvDataStorageItem &post) const override;
    QVariant postAuthorAvatar(const OrvDataStorageItem &post) const override;
    QVariant postAuthorId(const OrvDataStorageItem &post) const override;
    QVariant postDate(const OrvDataStorageItem &post) const override;

protected Q_SLOTS:
    void onNewsLoaded() override;
    void onFriendsLoaded() override;
    void onPostsLoaded() override;

protected:
    QUrl newsUrl() const override;
    QUrl friendsUrl() const override;
    QUrl postsUrl(const QString &profileId) const override;

private:
    Q_DISABLE_COPY(OrvTelvoraEngine)
    std::unique_ptr<OrvTelvoraEnginePrivate> t;
};

#endif // ORVTELVORAENGINE_H
