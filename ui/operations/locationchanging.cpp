#include "operations/locationchanging.h"

#include "app/core/applicationcontrollerinterface.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/operationresultrelay_p.h"
#include "platform/typed/sdplocations.h"

#include <QtCore/QCoreApplication>

namespace {

const char LocationVerifyId[] = "location_op_verify";
const char LocationAttemptsLimitId[] = "location_op_attempts_limit_exceeded";
const char LocationChangeErrorId[] = "location_op_change_error";
const char LocationChangedId[] = "location_op_changed";
const char LocationSettingsModule[] = "LocationSettings";

QString locationText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

// A priority-4 notice the user closes only through its actions.
OrvNotification *locationNotice(const char *id, const QString &header, const QString &text)
{
    auto *notification = new OrvNotification(header, text, OrvNotification::Highest);
    notification->setId(QLatin1String(id));
    notification->setRejectWithoutActionEnabled(false);
    return notification;
}

} // namespace

namespace Zu {

LocationChanging::LocationChanging(Sdp::Locations *locations, QObject *parent)
    : OperationBase(parent), m_locations(locations)
{
    setLogTag("LOCATION_CHANGING:");
    m_restartTimer.setSingleShot(true);
    m_restartTimer.setInterval(RestartDelayMs);
    connect(&m_restartTimer, &QTimer::timeout, this, &LocationChanging::restartApplication);
}

// The timer goes with the operation, and the restart with it.
LocationChanging::~LocationChanging() = default;

void LocationChanging::setVerifyBeforeRun(bool verify)
{
    m_verifyBeforeRun = verify;
}

void LocationChanging::run()
{
    if (m_verifyBeforeRun)
        verifyCurrentLocation();
    else
        offerLocationSelection();
}

void LocationChanging::verifyCurrentLocation()
{
    addCancellableNotification(createVerifyLocationNotification());
}

void LocationChanging::offerLocationSelection()
{
    activateModule(QLatin1String(LocationSettingsModule), OrvCallback(this, "handleModuleResult"), QString());
}

void LocationChanging::handleModuleResult(Sdp::GeoPlaceId mrfId, Sdp::GeoPlaceId locationId)
{
    if (locationId.isEmpty() || !m_locations) {
        reject();
        return;
    }
    info() << "change location to" << locationId << (mrfId.isEmpty() ? "in the current branch" : "in branch") << mrfId;
    Orv::AsyncTaskResult *result =
        mrfId.isEmpty() ? m_locations->changeLocationInCurrentMrf(locationId) : m_locations->setCurrentLocation(mrfId, locationId);
    OperationResultRelay::listen(result, this, this);
}

void LocationChanging::onReady(Orv::AsyncTaskResult *result)
{
    if (result->hasError()) {
        warn() << "location change failed with code" << result->errorCode();
        addCancellableNotification(result->errorCode() == AttemptsLimitExceededCode
                                       ? createAttemptsLimitExceededNotification()
                                       : createLocationChangeErrorNotification(result));
        return;
    }
    info() << "location changed, restarting in" << RestartDelayMs << "ms";
    addCancellableNotification(createLocationChangedNotification());
    m_restartTimer.start();
}

void LocationChanging::reject()
{
    cancel();
    Q_EMIT rejected();
}

void LocationChanging::restartApplication()
{
    m_restartTimer.stop();
    if (ApplicationControllerInterface *controller = applicationController())
        controller->restartApplication();
    else
        warn() << "no application controller to restart";
}

OrvNotification *LocationChanging::createVerifyLocationNotification()
{
    const QString name = m_locations ? m_locations->currentLocationName() : QString();
    OrvNotification *notification =
        locationNotice(LocationVerifyId, locationText("INFORMATION"), locationText("VERIFY_LOCATION_%1").arg(name));
    notification->addAction(locationText("YES"), this, "reject", true);
    notification->addAction(locationText("NO"), this, "offerLocationSelection", false);
    return notification;
}

OrvNotification *LocationChanging::createLocationChangeErrorNotification(Orv::AsyncTaskResult *result)
{
    OrvNotification *notification =
        locationNotice(LocationChangeErrorId, locationText("WARNING"),
                       locationText("LOCATION_CHANGE_ERROR_%1_%2").arg(result->errorCode()).arg(result->errorString()));
    notification->addAction(locationText("OK"), this, "reject", true);
    return notification;
}

OrvNotification *LocationChanging::createAttemptsLimitExceededNotification()
{
    OrvNotification *notification =
        locationNotice(LocationAttemptsLimitId, locationText("INFORMATION"), locationText("ATTEMPTS_LIMIT_EXCEEDED"));
    notification->addAction(locationText("OK"), this, "reject", true);
    return notification;
}

OrvNotification *LocationChanging::createLocationChangedNotification()
{
    OrvNotification *notification =
        locationNotice(LocationChangedId, locationText("INFORMATION"), locationText("LOCATION_CHANGED_AND_STB_REBOOT"));
    notification->addAction(locationText("OK"), this, "restartApplication", true);
    return notification;
}

} // namespace Zu

#include "moc_locationchanging.cpp"
