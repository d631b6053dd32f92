#ifndef ORVPOSTLISTCONTACTWALL_H
#define ORVPOSTLISTCONTACTWALL_H

#include "services/orvcontactwall.h"

#include <memory>

class OrvSDPSocialNetworkModule;
class OrvSocialNetworkPostListModel;

// A contact's wall over a post list of one user's posts: showUser() points
// the list at the contact's user and network and reloads it; the posts
// arrive later through the social-network module. A contact without a user
// id shows an empty wall and asks no network.
//
// The module is not owned and must outlive the wall.
class OrvPostListContactWall : public OrvContactWall
{
public:
    explicit OrvPostListContactWall(OrvSDPSocialNetworkModule *networks);
    ~OrvPostListContactWall() override;

    QAbstractItemModel *model() const override;
    void setActive(bool active) override;
    void showUser(const QString &userId, int network) override;

private:
    std::unique_ptr<OrvSocialNetworkPostListModel> m_posts;
};

#endif // ORVPOSTLISTCONTACTWALL_H
