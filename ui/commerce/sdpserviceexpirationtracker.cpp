#include "commerce/sdpserviceexpirationtracker.h"

#include "commerce/sdpservicestateinaccountstorage.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <QtCore/QDateTime>

#include <limits>

namespace {
const char ExpirationTag[] = "SERVICE_EXPIRATION_TRACKER:";
const unsigned int SecsPerDay = 86400;
const unsigned int DaysPerMonth = 30;

QString dateText(unsigned int time)
{
    return QDateTime::fromSecsSinceEpoch(qint64(time)).toString(Qt::TextDate);
}
} // namespace

namespace Sdp {
namespace ServiceManagment {

unsigned int MAX_TIMER_INTERVAL = 2 * DaysPerMonth * SecsPerDay;

ServiceExpirationTracker::ServiceExpirationTracker(ServiceStateInAccountStorage *storage) : m_storage(storage)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ServiceExpirationTracker::checkAndEmitRecentlyExpiredServices);
}

void ServiceExpirationTracker::saveAlreadyExpired()
{
    saveExpiredAndRegistered(m_storage->allActiveButExpired());
}

void ServiceExpirationTracker::startToNearestServiceExpiration()
{
    // One reading of the clock for the search and the wait: a second that
    // ticks between two readings must not turn the wait negative.
    const qint64 now = orv_currentSecsSinceEpoch();
    const unsigned int t = m_storage->nearestServiceExpirationTime(now);
    if (t == 0) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << ExpirationTag << "Cant start, haven't found nearest expiration time";
        return;
    }
    const qint64 left = qMax<qint64>(0, qint64(t) - now);
    if (left > qint64(MAX_TIMER_INTERVAL)) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << ExpirationTag << "Nearest expiration:" << dateText(t)
                                                  << "is too far in the future, there is no sense to start a timer";
        return;
    }
    // A timer waits at most INT_MAX ms (about 24 days) after the fast-time
    // multiplier: a later expiry is approached in steps of that length and
    // checked again on each waking.
    const int maxSeconds = std::numeric_limits<int>::max() / 1000;
    const int applied = orv_applyFastTimeMultiplyer(int(left));
    if (applied > maxSeconds) {
        m_timer.start(maxSeconds * 1000);
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << ExpirationTag << "Timer started towards nearest expiration time" << dateText(t);
        return;
    }
    m_timer.start(applied * 1000);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << ExpirationTag << "Timer started to nearest expiration time" << dateText(t);
}

QList<ServiceStateInAccount> ServiceExpirationTracker::checkRecentlyExpiredServices()
{
    const QList<ServiceStateInAccount> all = m_storage->allActiveButExpired();
    QList<ServiceStateInAccount> fresh;
    for (const ServiceStateInAccount &state : all) {
        if (!m_reported.contains(state.id()))
            fresh << state;
    }
    saveExpiredAndRegistered(all);
    return fresh;
}

void ServiceExpirationTracker::checkAndEmitRecentlyExpiredServices()
{
    const QList<ServiceStateInAccount> expired = checkRecentlyExpiredServices();
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << ExpirationTag << "checkRecentlyExpiredServices:" << expired.size() << "services expired";
    if (!expired.isEmpty())
        Q_EMIT servicesExpired(expired);
    startToNearestServiceExpiration();
}

void ServiceExpirationTracker::saveExpiredAndRegistered(const QList<ServiceStateInAccount> &states)
{
    m_reported.clear();
    for (const ServiceStateInAccount &state : states)
        m_reported.insert(state.id());
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << ExpirationTag << "Save" << states.size() << "expired and and already registered services";
}

} // namespace ServiceManagment
} // namespace Sdp

#include "moc_sdpserviceexpirationtracker.cpp"
