#ifndef ZU_LOCATIONCHANGING_H
#define ZU_LOCATIONCHANGING_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/operationbase.h"
#include "platform/typed/sdpgeoplace.h"

#include <QtCore/QTimer>

class OrvNotification;

namespace Sdp {
class Locations;
}

namespace Zu {

// Confirms or changes the regional branch and location the platform serves
// the box for. With verification it first asks whether the current location
// is right; without, it opens the location selection at once. A change
// takes effect after a restart, which follows 5 s after success (or at
// "OK"). Every other end emits rejected(). GUI thread only.
class LocationChanging : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    static constexpr int RestartDelayMs = 5000;
    static constexpr int AttemptsLimitExceededCode = 10227;

    // The locations are not owned and must outlive the operation.
    explicit LocationChanging(Sdp::Locations *locations, QObject *parent = nullptr);
    ~LocationChanging() override;

    void setVerifyBeforeRun(bool verify);
    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;

    bool isRestartPending() const { return m_restartTimer.isActive(); }

Q_SIGNALS:
    void rejected();

public Q_SLOTS:
    void offerLocationSelection();
    void handleModuleResult(Sdp::GeoPlaceId mrfId, Sdp::GeoPlaceId locationId);
    void reject();

private Q_SLOTS:
    void restartApplication();

private:
    void verifyCurrentLocation();
    OrvNotification *createVerifyLocationNotification();
    OrvNotification *createLocationChangeErrorNotification(Orv::AsyncTaskResult *result);
    OrvNotification *createAttemptsLimitExceededNotification();
    OrvNotification *createLocationChangedNotification();

    Sdp::Locations *m_locations;
    bool m_verifyBeforeRun = false;
    QTimer m_restartTimer;
};

} // namespace Zu

#endif // ZU_LOCATIONCHANGING_H
