#include "operations/channelsubscribeandplayoperation.h"

#include "app/core/applicationcontrollerinterface.h"
#include "commerce/analyticslogger.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/operationinstructions_p.h"
#include "operations/serviceoperationbase.h"

#include <QtCore/QCoreApplication>

namespace {

const char ChannelPackagesModule[] = "ChannelPackages";

} // namespace

namespace Zu {

ChannelSubscribeAndPlayOperation::ChannelSubscribeAndPlayOperation(const OrvSdpChannel &channel,
                                                                   OrvSDPServiceController *serviceController,
                                                                   QObject *parent)
    : OperationBase(parent), m_channel(channel), m_serviceController(serviceController)
{
}

ChannelSubscribeAndPlayOperation::~ChannelSubscribeAndPlayOperation() = default;

void ChannelSubscribeAndPlayOperation::run()
{
    showSubsribingServicesForChannel();
}

void ChannelSubscribeAndPlayOperation::showSubsribingServicesForChannel()
{
    QList<QPair<QString, QString>> items{{QStringLiteral("channelId"), QString::number(m_channel.id())}};
    if (!m_packageInfoText.isEmpty())
        items.append({QStringLiteral("text"), m_packageInfoText});
    // Opened through the controller: the list is the user's, not recorded.
    if (ApplicationControllerInterface *controller = applicationController()) {
        controller->activateModuleForResult(QLatin1String(ChannelPackagesModule), OrvCallback(this, "openServiceCardModule"),
                                            operationInstructions(QStringLiteral("?"), items));
    }
}

void ChannelSubscribeAndPlayOperation::openServiceCardModule(int serviceId)
{
    m_serviceId = serviceId;
    activateModule(QStringLiteral("ServiceCard"), OrvCallback(this, "onFinishSubscription"),
                   QStringLiteral("linkTo?serviceId=") + QString::number(serviceId));
}

void ChannelSubscribeAndPlayOperation::onFinishSubscription(ServiceOperationBase *operation)
{
    if (!operation)
        return;
    ApplicationControllerInterface *controller = applicationController();
    switch (operation->result()) {
    case ServiceOperationBase::Done:
        if (m_serviceController)
            m_serviceController->executePostedEvents();
        playChannel();
        if (controller)
            controller->closeModule(QLatin1String(ChannelPackagesModule));
        logSourceOfSubscription();
        break;
    case ServiceOperationBase::DelayedRequestPending:
        m_requestAcceptedAt = orv_currentDateTime();
        if (m_serviceController && !m_servicesChanged) {
            m_servicesChanged = connect(m_serviceController.data(), &OrvSdpServiceControl::servicesChanged, this,
                                        &ChannelSubscribeAndPlayOperation::onServicesChanged);
        }
        if (controller)
            controller->closeModule(QLatin1String(ChannelPackagesModule));
        logSourceOfSubscription();
        break;
    default:
        break;
    }
}

void ChannelSubscribeAndPlayOperation::onServicesChanged()
{
    if (!m_serviceController)
        return;
    const OrvDataStorageItem service = m_serviceController->service(m_serviceId);
    if (service.isEmpty() || !m_serviceController->isActive(service))
        return;
    disconnect(m_servicesChanged);
    m_servicesChanged = {};
    if (m_requestAcceptedAt.isValid() && m_requestAcceptedAt.secsTo(orv_currentDateTime()) < PlayAtOnceSeconds)
        playChannel();
    else
        offerToPlayChannel();
}

void ChannelSubscribeAndPlayOperation::offerToPlayChannel()
{
    auto *notification = new OrvNotification(
        QCoreApplication::translate("QObject", "INFORMATION"),
        QCoreApplication::translate("Zu::ChannelSubscribeAndPlayOperation", "SUBSCRIPTION_PROCESSED_PLAY_CHANNEL_%1")
            .arg(m_channel.name()),
        OrvNotification::Highest);
    notification->addAction(QCoreApplication::translate("QObject", "OK"), QString(), true);
    notification->addAction(QCoreApplication::translate("Zu::ChannelSubscribeAndPlayOperation", "GO_TO_CHANNEL"), this,
                            "playChannel", false);
    // Not taken back with the operation: the user may answer later.
    if (OrvNotificationEngine *engine = notificationEngine())
        engine->addNotification(OrvNotificationPtr(notification));
    else
        delete notification;
}

void ChannelSubscribeAndPlayOperation::playChannel()
{
    if (ApplicationControllerInterface *controller = applicationController())
        controller->playChannelById(m_channel.id());
}

void ChannelSubscribeAndPlayOperation::logSourceOfSubscription()
{
    if (m_source.isEmpty() || !m_serviceController)
        return;
    Analytics::Logger::logServiceSubscribed(Orv::SdpService(m_serviceController->service(m_serviceId)), m_source);
}

} // namespace Zu

#include "moc_channelsubscribeandplayoperation.cpp"
