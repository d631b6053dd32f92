#ifndef ZU_TUTORIALBANNERACCESS_H
#define ZU_TUTORIALBANNERACCESS_H

class OrvSdpBanner;

namespace Zu {

// The tutorial banner screen as the shell asks it at start: whether the
// offer is still wanted, and the banner to show. The screen installs
// itself through Zu::ApplicationServices; without one nothing is offered.
class TutorialBannerAccess
{
public:
    virtual ~TutorialBannerAccess() = default;

    virtual bool tutorialOfferRequired() const = 0;
    virtual void setBanner(const OrvSdpBanner &banner) = 0;
};

} // namespace Zu

#endif // ZU_TUTORIALBANNERACCESS_H
