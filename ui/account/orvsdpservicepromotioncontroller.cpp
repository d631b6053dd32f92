#include "account/orvsdpservicepromotioncontroller.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "platform/client/orvsdpservicecontrol.h"

namespace {
const int DefaultNotifyTimeout = 86400;

OrvId stateId(const OrvDataStorageItem &state)
{
    return OrvId(qint64(state.valueAsInt("id", 0)));
}

unsigned int nowSeconds()
{
    return unsigned(orv_currentSecsSinceEpoch());
}
} // namespace

OrvSDPServicePromotionController::OrvSDPServicePromotionController(OrvSdpServiceControl *services)
    : QObject(services)
    , m_services(services)
{ }

void OrvSDPServicePromotionController::invalidatePromotionState()
{
    if (!m_services)
        return;
    QSet<OrvId> seen;
    for (const OrvDataStorageItem &state : m_services->allServiceStateItems()) {
        const OrvId id = stateId(state);
        const bool promo = state.valueAsBool("isPromoService");
        if (m_promoted.contains(id) && !promo)
            m_promoted.remove(id);
        else if (!m_promoted.contains(id) && promo)
            addNewPromotion(state);
        seen.insert(id);
    }
    m_promoted.intersect(seen);
}

bool OrvSDPServicePromotionController::isServicePromoted(OrvId serviceId) const
{
    return m_promoted.contains(serviceId);
}

QString OrvSDPServicePromotionController::promotionNameForServiceId(OrvId serviceId) const
{
    return activeServiceObjectForId(serviceId).valueAsString("name");
}

QString OrvSDPServicePromotionController::promotionDescriptionForServiceId(OrvId serviceId) const
{
    return activeServiceObjectForId(serviceId).valueAsString("description");
}

OrvDataStorageItem OrvSDPServicePromotionController::activeServiceObjectForId(OrvId serviceId) const
{
    return m_services ? m_services->serviceStateItem(int(serviceId.value())) : OrvDataStorageItem();
}

void OrvSDPServicePromotionController::addNewPromotion(const OrvDataStorageItem &state)
{
    const OrvId id = stateId(state);
    m_promoted.insert(id);
    // Signed: a threshold beyond the end date means "warn now", not a
    // moment wrapped round into the far future.
    const qint64 first = qint64(state.valueAsUInt("endDate", 0)) - qint64(state.valueAsInt("notifyThreshold", 0));
    const qint64 now = qint64(nowSeconds());
    scheduleWarning(unsigned(qMax(first, now)), id);
}

void OrvSDPServicePromotionController::scheduleWarning(unsigned int time, OrvId serviceId)
{
    // Several services may fall due the same second; one entry each.
    if (!m_schedule.contains(time, serviceId))
        m_schedule.insert(time, serviceId);
}

void OrvSDPServicePromotionController::onTimeTick()
{
    if (m_schedule.isEmpty())
        return;
    const unsigned int now = nowSeconds();
    auto earliest = m_schedule.begin();
    if (earliest.key() > now)
        return;
    const OrvId id = earliest.value();
    m_schedule.erase(earliest);
    // A service no longer promoted gets no more warnings.
    if (!m_promoted.contains(id))
        return;
    const OrvDataStorageItem state = activeServiceObjectForId(id);
    if (!state.isEmpty() && now < state.valueAsUInt("endDate", 0)) {
        // Absent, unreadable, zero or negative: once a day.
        int timeout = state.valueAsInt("notifyTimeout", DefaultNotifyTimeout);
        if (timeout <= 0)
            timeout = DefaultNotifyTimeout;
        scheduleWarning(unsigned(qint64(now) + timeout), id);
        Q_EMIT m_services->promoEndWarningForService(id, state.valueAsString("notifyText"));
        return;
    }
    m_promoted.remove(id);
}

#include "moc_orvsdpservicepromotioncontroller.cpp"
