#ifndef VODBANNERACCESS_H
#define VODBANNERACCESS_H

#include "platform/typed/orvsdpbanner.h"

#include <QtCore/QString>

namespace Zu {

// Where the VOD lists take the banner shown at their top: the promotion
// schedules name one per place of the interface. The owner of the
// promotions installs it; without one no list shows a banner.
class VodBannerAccess
{
public:
    virtual ~VodBannerAccess() = default;

    // The banner of the place; an empty banner when the place has none.
    virtual OrvSdpBanner topBanner(const QString &interfaceId) const = 0;

    // Not owned; null until installed.
    static VodBannerAccess *instance();
    static void setInstance(VodBannerAccess *access);
};

} // namespace Zu

#endif // VODBANNERACCESS_H
