#ifndef BANNERFILTER_H
#define BANNERFILTER_H

class OrvDataStorageItem;

namespace Zu {

class ApplicationController;

// Which promotion banners may be shown: one that advertises a TV channel
// only when the user can switch to that channel; every other one.
class BannerFilter
{
public:
    // The controller is not owned.
    explicit BannerFilter(ApplicationController *controller);
    virtual ~BannerFilter();

    virtual bool accepts(const OrvDataStorageItem &banner) const;

private:
    ApplicationController *m_controller;
};

} // namespace Zu

#endif // BANNERFILTER_H
