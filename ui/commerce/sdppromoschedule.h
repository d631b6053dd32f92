#ifndef SDPPROMOSCHEDULE_H
#define SDPPROMOSCHEDULE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Orv {

// The value view of one promo schedule record: which banners one place of
// the interface shows, on which days and hours. Copies share the record.
class SdpPromoSchedule
{
public:
    static const char TutorialVideoInterfaceId[];

    SdpPromoSchedule() = default;
    explicit SdpPromoSchedule(const OrvDataStorageItem &item) : m_item(item) { }

    OrvDataStorageItem item() const { return m_item; }
    QString interfaceId() const { return m_item.valueAsString("interfaceId"); }
    unsigned int startDateInUnixTime() const { return m_item.valueAsUInt("startDate"); }
    unsigned int endDateInUnixTime() const { return m_item.valueAsUInt("endDate"); }
    // Local calendar dates of the two moments.
    QDate startDate() const;
    QDate endDate() const;
    // The application date lies between both dates, both included.
    bool inActiveDateRange() const;
    // The popup and tutorial places show one banner and never rotate.
    bool noRotation() const;
    // The banner ids of the "promos" list, in list order.
    QVector<int> bannerIds() const;

private:
    OrvDataStorageItem m_item;
};

} // namespace Orv

#endif // SDPPROMOSCHEDULE_H
