#include "services/orvpostlistcontactwall.h"

#include "services/orvsocialnetworkpostlistmodel.h"

OrvPostListContactWall::OrvPostListContactWall(OrvSDPSocialNetworkModule *networks)
    : m_posts(std::make_unique<OrvSocialNetworkPostListModel>(networks))
{
    m_posts->setPostListType(OrvSocialNetworkPostListModel::UserPosts);
    m_posts->setIconPath(QStringLiteral(":/style/pix/internet/"));
}

OrvPostListContactWall::~OrvPostListContactWall() = default;

QAbstractItemModel *OrvPostListContactWall::model() const
{
    return m_posts.get();
}

void OrvPostListContactWall::setActive(bool active)
{
    m_posts->setActive(active);
}

void OrvPostListContactWall::showUser(const QString &userId, int network)
{
    m_posts->setUser(userId);
    // No network without a user: the list empties instead of loading the
    // account's own wall.
    m_posts->setSocialNetworkType(userId.isEmpty() ? 0 : network);
    m_posts->applyFilters();
}
