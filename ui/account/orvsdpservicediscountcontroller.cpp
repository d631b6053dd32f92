#include "account/orvsdpservicediscountcontroller.h"

#include "core/orvlogmessage.h"
#include "platform/client/orvsdpservicecontrol.h"

namespace {
OrvId recordId(const OrvDataStorageItem &record, const char *field)
{
    return OrvId(qint64(record.valueAsInt(field, 0)));
}
} // namespace

OrvSDPServiceDiscountController::OrvSDPServiceDiscountController(OrvSdpServiceControl *services) : m_services(services) { }

void OrvSDPServiceDiscountController::invalidateDiscountState()
{
    m_available.clear();
    if (!m_services)
        return;
    const QList<OrvDataStorageItem> discounts = m_services->services(QLatin1String(OrvSdpServiceControl::DiscountServiceType));
    for (const OrvDataStorageItem &record : discounts) {
        const OrvId package = recordId(record, "packageId");
        const OrvId id = recordId(record, "id");
        m_available.insert(package, id);
        const bool active = m_services->isActive(record);
        const QList<OrvId> recorded = m_active.values(package);
        // QMultiHash::values() lists the latest insertion first.
        const bool becameActive = active && !recorded.isEmpty() && recorded.first() != id;
        const bool firstActive = active && recorded.isEmpty();
        const bool ended = !active && !recorded.isEmpty();
        if (!becameActive && !firstActive && !ended)
            continue;
        m_changed << package;
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "void OrvSDPServiceDiscountController::invalidateDiscountState()"
                                                   << "discount updated" << id.value() << "for" << package.value();
        if (ended)
            m_active.remove(package, id);
        else
            m_active.insert(package, id);
    }
}

bool OrvSDPServiceDiscountController::serviceHasActiveDiscount(OrvId packageId)
{
    if (!m_services || !m_available.contains(packageId))
        return false;
    const QList<OrvId> recorded = m_active.values(packageId);
    if (recorded.size() >= 2)
        return false;
    bool stale = false;
    if (recorded.isEmpty()) {
        const QList<OrvId> available = m_available.values(packageId);
        for (OrvId id : available) {
            if (m_services->isActive(id)) {
                stale = true;
                break;
            }
        }
    } else {
        stale = !m_services->isActive(recorded.first());
    }
    if (stale)
        invalidateDiscountState();
    return m_active.count(packageId) == 1;
}

int OrvSDPServiceDiscountController::discountedPriceForServiceId(OrvId packageId)
{
    if (!serviceHasActiveDiscount(packageId))
        return -1;
    const OrvDataStorageItem discount = m_services->service(int(m_active.value(packageId).value()));
    const int price = discount.valueAsInt("price", -1);
    return price < 0 ? -1 : price;
}

QString OrvSDPServiceDiscountController::activeDiscountIdForService(OrvId packageId) const
{
    if (!m_active.contains(packageId))
        return QString();
    return QString::number(m_active.value(packageId).value());
}

QString OrvSDPServiceDiscountController::availableDiscountIdForService(OrvId packageId) const
{
    return QString::number(m_available.value(packageId, OrvId(0)).value());
}

bool OrvSDPServiceDiscountController::serviceHasAvailableDiscount(OrvId packageId) const
{
    return m_available.contains(packageId);
}

void OrvSDPServiceDiscountController::postUpdatedEventsIfNessesary()
{
    if (m_changed.isEmpty() || !m_services)
        return;
    Q_EMIT m_services->discountInfoUpdatedForServices(m_changed);
    for (int i = m_changed.size() - 1; i >= 0; --i) {
        if (m_services->isActive(m_changed.at(i)))
            m_changed.removeAt(i);
    }
    if (!m_changed.isEmpty())
        Q_EMIT m_services->newDiscountAvaliableForServices(m_changed);
    m_changed.clear();
}
