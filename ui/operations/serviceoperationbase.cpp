#include "operations/serviceoperationbase.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/notificationscollectionaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>

namespace {

const char ServiceOperationTextContext[] = "Zu::ServiceSubscriptionBase";

OrvSDP *serviceOperationClient()
{
    Zu::ApplicationContext *context = appContext();
    if (context && context->sdp())
        return context->sdp();
    return OrvSDP::instance();
}

} // namespace

namespace Zu {

const char ServiceOperationBase::ConfirmNotificationId[] = "ServiceOperationBase_ConfirmNotificationId";

ServiceOperationBase::ServiceOperationBase(const Orv::SdpService &service, const QString &serviceCardModule,
                                           QObject *parent)
    : OperationBase(parent),
      m_sdp(serviceOperationClient()),
      m_controller(m_sdp ? qobject_cast<OrvSDPServiceController *>(m_sdp->serviceController()) : nullptr),
      m_service(service),
      m_serviceCardModule(serviceCardModule)
{
    m_controllerObject = m_controller;
    setLogTag("SERVICE_OPERATION_BASE:");
}

ServiceOperationBase::~ServiceOperationBase() = default;

OrvSDP *ServiceOperationBase::sdp() const
{
    return m_sdp.data();
}

OrvSDPServiceController *ServiceOperationBase::serviceController() const
{
    return m_controllerObject ? m_controller : nullptr;
}

void ServiceOperationBase::openService(const QVariant &serviceId)
{
    bool ok = false;
    const int id = serviceId.toInt(&ok);
    if (!ok || !applicationController())
        return;
    // Opened for the user, not for a result: not recorded, so it stays.
    applicationController()->activateModuleForResult(m_serviceCardModule, OrvCallback(),
                                                      QStringLiteral("linkTo?serviceId=") + QString::number(id));
}

void ServiceOperationBase::onOperationFinished(bool success)
{
    OrvSDPServiceController *controller = serviceController();
    if (success)
        m_result = Done;
    else if (controller && controller->hasDelayedRequestForId(OrvId(m_service.id())))
        m_result = DelayedRequestPending;
    else
        m_result = Failed;
    info() << "service" << m_service.id() << "finished with result" << m_result;
    Q_EMIT finished(this);
}

bool ServiceOperationBase::checkPermissions() const
{
    const QString header = QCoreApplication::translate(ServiceOperationTextContext, "SUBSCRIPTION");
    if (!m_sdp || !m_sdp->account().isActive()) {
        if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
            notices->notifyAccountBlocked();
        info() << "account not active";
        return false;
    }
    OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
    OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    if (!profile || !profile->isMaster()) {
        addPlainNotice(header, QCoreApplication::translate(ServiceOperationTextContext, "SUBSCRIPTION_REQUEST_MASTER_PROFILE"));
        return false;
    }
    OrvSDPServiceController *controller = serviceController();
    if (controller && controller->hasDelayedRequestForId(OrvId(m_service.id()))) {
        addPlainNotice(header, QCoreApplication::translate(ServiceOperationTextContext, "SUBSCRIPTION_REQUEST_ALREADY_ACCEPTED"));
        return false;
    }
    return true;
}

bool ServiceOperationBase::checkPinToSubscribe() const
{
    OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
    OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    if (!profile)
        return false;
    switch (profile->subscribeAllow()) {
    case OrvUserProfile::PurchaseDenied:
        if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
            notices->notifySubscriptionNotAllowed();
        return false;
    case OrvUserProfile::PurchaseWithPin:
        // The operation learns the verdict only; a lock-out shows its own notice.
        if (!OrvZuUIDialogs::confirmCurrentProfilePin()) {
            info() << "PIN not confirmed";
            return false;
        }
        return true;
    default:
        return true;
    }
}

void ServiceOperationBase::addConfirmNotification(const QString &text, const QByteArray &slot)
{
    auto *notification = new OrvNotification(QCoreApplication::translate(ServiceOperationTextContext, "SUBSCRIPTION"),
                                             text, OrvNotification::Highest);
    notification->setId(QLatin1String(ConfirmNotificationId));
    notification->addAction(QCoreApplication::translate("QObject", "AGREE"), this, slot, true);
    notification->addAction(QCoreApplication::translate("QObject", "DISAGREE"), QString(), false);
    addCancellableNotification(notification);
}

void ServiceOperationBase::addPlainNotice(const QString &header, const QString &text) const
{
    info() << "notice:" << text;
    if (OrvNotificationEngine *engine = notificationEngine())
        engine->addNotification(OrvNotificationPtr(new OrvNotification(header, text, OrvNotification::Highest)));
}

} // namespace Zu

#include "moc_serviceoperationbase.cpp"
