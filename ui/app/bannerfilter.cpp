#include "app/bannerfilter.h"

#include "app/applicationcontroller.h"
#include "infrastructure/storage/orvdatastorageitem.h"

namespace Zu {

BannerFilter::BannerFilter(ApplicationController *controller) : m_controller(controller)
{ }

BannerFilter::~BannerFilter() = default;

bool BannerFilter::accepts(const OrvDataStorageItem &banner) const
{
    if (banner.value("discr").toString() != QLatin1String("BroadcastChannel"))
        return true;
    return m_controller && m_controller->hasVisibleChannel(banner.value("c_id").toInt());
}

} // namespace Zu
