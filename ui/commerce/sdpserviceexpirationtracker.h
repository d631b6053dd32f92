#ifndef SDPSERVICEEXPIRATIONTRACKER_H
#define SDPSERVICEEXPIRATIONTRACKER_H

#include "platform/typed/sdpservicestateinaccount.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QTimer>

namespace Sdp {
namespace ServiceManagment {

class ServiceStateInAccountStorage;

// An expiry further away than this (seconds, 60 days) gets no timer.
extern unsigned int MAX_TIMER_INTERVAL;

// Watches the account's service states and tells, once per service, when
// subscribed services pass their end time while the program runs.
class ServiceExpirationTracker : public QObject
{
    Q_OBJECT
public:
    // The storage is not owned and must outlive the tracker.
    explicit ServiceExpirationTracker(ServiceStateInAccountStorage *storage);

    // Marks every expired subscribed service as already reported.
    void saveAlreadyExpired();
    // Arms the timer for the nearest future expiry. One further away than
    // a timer can wait is approached in the longest steps that fit.
    void startToNearestServiceExpiration();
    QList<ServiceStateInAccount> checkRecentlyExpiredServices();
    const QTimer *timer() const { return &m_timer; }

public Q_SLOTS:
    void checkAndEmitRecentlyExpiredServices();

Q_SIGNALS:
    void servicesExpired(QList<Sdp::ServiceStateInAccount> serviceStates);

private:
    void saveExpiredAndRegistered(const QList<ServiceStateInAccount> &states);

    ServiceStateInAccountStorage *m_storage;
    QTimer m_timer;
    QSet<int> m_reported;
};

} // namespace ServiceManagment
} // namespace Sdp

#endif // SDPSERVICEEXPIRATIONTRACKER_H
