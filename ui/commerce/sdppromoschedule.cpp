#include "commerce/sdppromoschedule.h"

#include "commerce/orvpromobundleobject.h"
#include "core/orvtime.h"

#include <QtCore/QDateTime>

namespace Orv {

const char SdpPromoSchedule::TutorialVideoInterfaceId[] = "startTutorial";

QDate SdpPromoSchedule::startDate() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(startDateInUnixTime())).date();
}

QDate SdpPromoSchedule::endDate() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(endDateInUnixTime())).date();
}

bool SdpPromoSchedule::inActiveDateRange() const
{
    const QDate today = orv_currentDate();
    return today >= startDate() && today <= endDate();
}

bool SdpPromoSchedule::noRotation() const
{
    const QString id = interfaceId();
    return id == QLatin1String(OrvPromoBundleObject::PopupBannerInterfaceId) || id == QLatin1String(TutorialVideoInterfaceId);
}

QVector<int> SdpPromoSchedule::bannerIds() const
{
    QVector<int> ids;
    for (const OrvDataStorageItem &promo : m_item.valueAsItemsList("promos"))
        ids << promo.valueAsInt("id");
    return ids;
}

} // namespace Orv
