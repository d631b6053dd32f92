#ifndef BANNERFILTER_H
#define BANNERFILTER_H

#include "commerce/sdppromobannerfilter.h"

class OrvDataStorageItem;

namespace Zu {

class ApplicationController;

// Which promotion banners may be shown: one that advertises a TV channel
// only when the user can switch to that channel; every other one. The
// promotions module holds it (OrvSDPPromoModule::setPromoFilter).
class BannerFilter : public Sdp::Promo::IBannerFilter
{
public:
    // The controller is not owned.
    explicit BannerFilter(ApplicationController *controller);
    ~BannerFilter() override;

    bool accepts(const OrvDataStorageItem &banner) const override;

private:
    ApplicationController *m_controller;
};

} // namespace Zu

#endif // BANNERFILTER_H
