#include "playbackmanagementoffering.h"

#include "app/core/applicationcontrollerinterface.h"
#include "commerce/analyticslogger.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/serviceoperationbase.h"

#include <QtCore/QCoreApplication>

namespace {

const char PlaybackOfferTextContext[] = "OrvZuUIDialogs";
const char PlaybackOfferCardModule[] = "ServiceCard";

} // namespace

namespace Zu {
namespace Tv {

PlaybackManagementOffering::PlaybackManagementOffering(OrvSDPServiceController *serviceController, QObject *parent)
    : OperationBase(parent)
    , m_serviceController(serviceController)
{
    setLogTag("PLAYBACK_MANAGEMENT_OFFERING:");
}

PlaybackManagementOffering::~PlaybackManagementOffering() = default;

void PlaybackManagementOffering::setSource(const QString &source)
{
    m_source = source;
}

void PlaybackManagementOffering::setPlaybackServiceTime(OrvSDPServiceController::PlaybackServiceTime time)
{
    m_time = time;
}

void PlaybackManagementOffering::run()
{
    bool upgrade = false;
    if (m_serviceController) {
        upgrade = m_serviceController->playbackManagementService(OrvSDPServiceController::Time24Hours).isActive()
            || m_serviceController->playbackManagementService(OrvSDPServiceController::Time48Hours).isActive();
    }
    const char *text = upgrade ? "PAUSELIVE_REQUIRED_UPGRADE" : "NO_PAUSELIVE_AVALIABLE_BUT_POSSIBLE_MESSAGE";
    OrvNotificationEngine *engine = notificationEngine();
    if (!engine) {
        warn() << "no notification engine: no offer";
        return;
    }
    engine->addConfirmNotification(QCoreApplication::translate(PlaybackOfferTextContext, "NO_PAUSELIVE_AVALIABLE"),
                                   QCoreApplication::translate(PlaybackOfferTextContext, text), QString(), this,
                                   "openPlaybackManagementCard", true);
}

void PlaybackManagementOffering::openPlaybackManagementCard()
{
    if (!m_serviceController) {
        warn() << "no service controller: no card";
        return;
    }
    m_service = m_serviceController->playbackManagementService(m_time);
    if (!m_service.isValid()) {
        warn() << "no playback-management service of kind" << int(m_time);
        return;
    }
    ApplicationControllerInterface *controller = applicationController();
    if (!controller
        || !controller->activateModuleForResult(QLatin1String(PlaybackOfferCardModule),
                                                OrvCallback(this, "onSubscriptionFinished"),
                                                QStringLiteral("linkTo?serviceId=") + QString::number(m_service.id()))) {
        info() << "service card not opened for service" << m_service.id();
    }
}

void PlaybackManagementOffering::onSubscriptionFinished(Zu::ServiceOperationBase *operation)
{
    if (!operation)
        return;
    const int result = operation->result();
    if (result != ServiceOperationBase::Done && result != ServiceOperationBase::DelayedRequestPending) {
        info() << "subscription ended with result" << result << ": nothing to report";
        return;
    }
    if (!m_source.isEmpty())
        Analytics::Logger::logServiceSubscribed(m_service, m_source);
}

} // namespace Tv
} // namespace Zu

#include "moc_playbackmanagementoffering.cpp"
