#include "social/networks/orvtelvoraengine.h"

#include "social/networks/orvsocialauthorization.h"
#include "social/networks/orvsocialengine_p.h"

#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpuserprofile.h"

#include <QtCore/QDateTime>

namespace {

const char OrvTelvoraDateFormat[] = "MM/dd/yyyy hh:mm:ss";

QStringList orvTelvoraPostFields()
{
    return {QStringLiteral("id"), QStringLiteral("textMessage [text]"), QStringLiteral("dateAdded [date]"),
            QStringLiteral("fromNick [from_name]"), QStringLiteral("fromId [from_id]"), QStringLiteral("social_network")};
}

} // namespace

class OrvTelvoraEnginePrivate
{
public:
    OrvSDP *sdp = nullptr;
    OrvDataStorage news;
    OrvDataStorage wall;
    OrvDataStorage friends;
    OrvDataStorageLoader *newsLoader = nullptr;
    OrvDataStorageLoader *wallLoader = nullptr;
    OrvDataStorageLoader *friendsLoader = nullptr;

    // Empty without a current profile.
    QString currentProfileId() const
    {
        OrvSdpProfileSource *profiles = sdp ? sdp->profiles() : nullptr;
        OrvSdpUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
        return profile ? QString::number(profile->id().toInt()) : QString();
    }

    // A load while the same table is loading is dropped.
    void loadData(OrvDataStorage &storage, OrvDataStorageLoader *loader, const QUrl &url)
    {
        if (loader->isLoading())
            return;
        storage.clear();
        if (sdp && url.isValid() && !url.isEmpty())
            loader->loadFromReply(sdp->get(url));
    }
};

OrvTelvoraEngine::OrvTelvoraEngine(OrvSDP *sdp, QObject *parent)
    : OrvSocialEngine(parent)
    , t(std::make_unique<OrvTelvoraEnginePrivate>())
{
    t->sdp = sdp;
    d_func()->m_authorization = new OrvSocialAuthorization(this);
    t->newsLoader = new OrvDataStorageLoader(&t->news);
    t->newsLoader->setParent(this);
    t->wallLoader = new OrvDataStorageLoader(&t->wall);
    t->wallLoader->setParent(this);
    t->friendsLoader = new OrvDataStorageLoader(&t->friends);
    t->friendsLoader->setParent(this);
    t->friends.createIndexForKey("profileId");
    t->wall.setSchema(new OrvWhiteListDataSchema(orvTelvoraPostFields()));
    t->news.setSchema(new OrvWhiteListDataSchema(orvTelvoraPostFields()));
    connect(t->newsLoader, &OrvDataStorageLoader::dataLoaded, this, &OrvTelvoraEngine::onNewsLoaded);
    connect(t->wallLoader, &OrvDataStorageLoader::dataLoaded, this, &OrvTelvoraEngine::onPostsLoaded);
    connect(t->friendsLoader, &OrvDataStorageLoader::dataLoaded, this, &OrvTelvoraEngine::onFriendsLoaded);
}

OrvTelvoraEngine::~OrvTelvoraEngine()
{
    // The loaders go before the tables they fill.
    delete t->friendsLoader;
    delete t->wallLoader;
    delete t->newsLoader;
}

OrvDataStorageItem OrvTelvoraEngine::user(const QString &profileId) const
{
    return t->friends.findFirst(QStringLiteral("profileId == %1"), QVariant(profileId));
}

QList<OrvDataStorageItem> OrvTelvoraEngine::news()
{
    OrvSocialEnginePrivate *d = d_func();
    if (OrvSocialEnginePrivate::reloadDue(d->m_newsTime)) {
        t->loadData(t->news, t->newsLoader, newsUrl());
        d->m_newsTime = OrvSocialEnginePrivate::now();
    }
    return t->news.selectData();
}

QList<OrvDataStorageItem> OrvTelvoraEngine::friends()
{
    OrvSocialEnginePrivate *d = d_func();
    if (OrvSocialEnginePrivate::reloadDue(d->m_friendsTime)) {
        t->loadData(t->friends, t->friendsLoader, friendsUrl());
        d->m_friendsTime = OrvSocialEnginePrivate::now();
    }
    return t->friends.selectData();
}

void OrvTelvoraEngine::loadPosts(const QString &profileId)
{
    t->loadData(t->wall, t->wallLoader, postsUrl(profileId));
}

bool OrvTelvoraEngine::userHasFriends() const
{
    return !t->friends.selectData().isEmpty();
}

QVariant OrvTelvoraEngine::postAuthorNickname(const OrvDataStorageItem &post) const
{
    return post.value("from_name");
}

QVariant OrvTelvoraEngine::postAuthorAvatar(const OrvDataStorageItem &) const
{
    return QStringLiteral(":/style/pix/mainmenu/profile.png");
}

QVariant OrvTelvoraEngine::postAuthorId(const OrvDataStorageItem &post) const
{
    return post.value("from_id");
}

QVariant OrvTelvoraEngine::postDate(const OrvDataStorageItem &post) const
{
    return QDateTime::fromString(post.value("date").toString(), QLatin1String(OrvTelvoraDateFormat));
}

void OrvTelvoraEngine::onNewsLoaded()
{
    Q_EMIT dataChanged(NewsData, t->news.selectData());
}

void OrvTelvoraEngine::onFriendsLoaded()
{
    Q_EMIT dataChanged(FriendsData, t->friends.selectData());
}

void OrvTelvoraEngine::onPostsLoaded()
{
    Q_EMIT dataChanged(PostsData, t->wall.selectData());
}

// Without a current profile there is no address: nothing is requested.
QUrl OrvTelvoraEngine::newsUrl() const
{
    const QString profileId = t->currentProfileId();
    if (profileId.isEmpty() || !t->sdp)
        return QUrl();
    return QUrl(t->sdp->getUrl(OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/get_newsfeed?profileId=%1"), {profileId})));
}

QUrl OrvTelvoraEngine::friendsUrl() const
{
    const QString profileId = t->currentProfileId();
    if (profileId.isEmpty() || !t->sdp)
        return QUrl();
    return QUrl(
        t->sdp->getUrl(OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/list_internal_friends?profileId=%1"), {profileId})));
}

QUrl OrvTelvoraEngine::postsUrl(const QString &profileId) const
{
    if (!t->sdp)
        return QUrl();
    return QUrl(
        t->sdp->getUrl(OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/list_wall_content?profileId=%1"), {profileId})));
}

#include "moc_orvtelvoraengine.cpp"
