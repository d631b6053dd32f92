#include "operations/serviceunsubscription.h"

#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/loaders/orvcallback.h"
#include "models/sdpservicepresentation.h"
#include "operations/operationbusyscope_p.h"
#include "operations/operationinstructions_p.h"

#include <QtCore/QCoreApplication>

namespace {

QString unsubscriptionText(const char *id)
{
    return QCoreApplication::translate("Zu::ServiceUnsubscription", id);
}

QString unsubscriptionGeneralText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

} // namespace

namespace Zu {

const char ServiceUnsubscription::UnsubscribeRequiredServiceNotificationId[] =
    "ServiceUnsubscription_UnsubscribeRequiredServiceNotificationId";
const char ServiceUnsubscription::OfferUnsubscribeParentNotificationId[] = "OfferUnsubscribeParentNotificationId";

ServiceUnsubscription::ServiceUnsubscription(const Orv::SdpService &service, const QString &serviceCardModule,
                                             QObject *parent)
    : ServiceOperationBase(service, serviceCardModule, parent)
{
    setLogTag("SERVICE_UNSUBSCRIPTION:");
}

ServiceUnsubscription::~ServiceUnsubscription() = default;

void ServiceUnsubscription::run()
{
    OrvSDPServiceController *controller = serviceController();
    if (controller) {
        QList<Orv::SdpService> requiring;
        for (const OrvDataStorageItem &item : controller->activeServicesWhichHaveRequired(OrvId(service().id())))
            requiring << Orv::SdpService(item);
        if (!requiring.isEmpty()) {
            notifyRequiredServices(requiring);
            return;
        }
    }
    if (service().isSubscribedViaParent()) {
        notifyCantUnsubscribeDependant();
        return;
    }
    // The PIN prompt waits in a nested event loop: the owner may have
    // replaced this operation meanwhile.
    const QPointer<ServiceUnsubscription> self(this);
    const bool allowed = checkUnsubscriptionPermissions();
    if (!self || isDisposed())
        return;
    if (allowed)
        askConfirmationToUnsubscribe();
}

void ServiceUnsubscription::notifyRequiredServices(const QList<Orv::SdpService> &services)
{
    QString names;
    for (const Orv::SdpService &requiring : services)
        names += QLatin1Char('\n') + requiring.name();
    auto *notification = new OrvNotification(unsubscriptionGeneralText("INFORMATION"),
                                             unsubscriptionText("UNSUBSCRIBE_REQUIRED_BODY_%1").arg(names),
                                             OrvNotification::Highest);
    notification->setId(QLatin1String(UnsubscribeRequiredServiceNotificationId));
    if (services.size() == 1)
        notification->addActionWithData(unsubscriptionGeneralText("GOTO"), this, "openService", services.first().id(), true);
    notification->addAction(unsubscriptionGeneralText("OK"), QString(), false);
    addCancellableNotification(notification);
}

void ServiceUnsubscription::notifyCantUnsubscribeDependant()
{
    OrvSDPServiceController *controller = serviceController();
    const Orv::SdpService parent = controller ? Orv::SdpService(controller->service(service().subscribedViaParentId()))
                                              : Orv::SdpService();
    if (parent.isValid() && parent.isDisplayable()) {
        auto *notification = new OrvNotification(
            unsubscriptionGeneralText("INFORMATION"),
            unsubscriptionText("UNSUBSCRIBE_PARENT_%1").arg(Orv::SdpServicePresentation(parent).name()),
            OrvNotification::Highest);
        notification->setId(QLatin1String(OfferUnsubscribeParentNotificationId));
        notification->addActionWithData(unsubscriptionGeneralText("GOTO"), this, "openService", parent.id(), true);
        notification->addAction(unsubscriptionGeneralText("CANCEL"), QString(), false);
        addCancellableNotification(notification);
        return;
    }
    addPlainNotice(unsubscriptionGeneralText("INFORMATION"), unsubscriptionText("CAN'T_UNSUBSCRIBE_DEPENDANT"));
}

bool ServiceUnsubscription::checkUnsubscriptionPermissions() const
{
    if (!checkPermissions())
        return false;
    const int mode = service().subscriptionMode();
    if (!service().hasActivePromotion() && mode != 0 && mode != 2)
        return checkPinToSubscribe();
    addPlainNotice(unsubscriptionText("SUBSCRIPTION"), unsubscriptionText("REQUEST_CANT_BE_COMPLETED"));
    return false;
}

void ServiceUnsubscription::askConfirmationToUnsubscribe()
{
    const Orv::SdpServicePresentation presentation(service());
    QString text;
    if (service().isSubscribedForBonuses()) {
        text = unsubscriptionText("BONUS_SUBSRCIBE_OFF_INFO_%1_%2").arg(presentation.name(), presentation.activeEndDate());
    } else if (service().isAutoPaymentsEnabled()) {
        text = unsubscriptionText("SUBSRCIBE_OFF_WITH_AUTOPAYMENT_%1_%2").arg(presentation.name(), presentation.activeEndDate());
    } else {
        text = service().unsubscriptionText();
        if (!text.isEmpty())
            text += QStringLiteral(". ");
        text += unsubscriptionText("SUBSRCIBE_OFF_INFO");
    }
    addConfirmNotification(text, "unsubscribe");
}

void ServiceUnsubscription::unsubscribe()
{
    OrvSDPServiceController *controller = serviceController();
    const QPointer<ServiceUnsubscription> self(this);
    bool unsubscribed = false;
    {
        OperationBusyScope busy;
        unsubscribed = controller && controller->unSubscribe(OrvId(service().id()), nullptr);
    }
    // The request waits in a nested event loop: the owner may have
    // replaced this operation meanwhile.
    if (!self || isDisposed())
        return;
    onOperationFinished(unsubscribed);
    if (unsubscribed && self && service().hasRecommendationsOnUnsubscription())
        recommendOtherServices();
}

void ServiceUnsubscription::recommendOtherServices()
{
    const QString instructions =
        operationInstructions(QStringLiteral("?"), {{QStringLiteral("serviceId"), QString::number(service().id())},
                                                    {QStringLiteral("text"), unsubscriptionText("RECOMMENDED_UNSUBSCRIPTION_TEXT")},
                                                    {QStringLiteral("mode"), QStringLiteral("unsubscription")}});
    activateModule(QStringLiteral("RecommendedServices"), OrvCallback(this, "onRecommendedServiceChosen"), instructions);
}

void ServiceUnsubscription::onRecommendedServiceChosen(const Orv::SdpService &chosen)
{
    closeModuleIfOpenedByMe(QStringLiteral("RecommendedServices"));
    openService(chosen.id());
}

} // namespace Zu

#include "moc_serviceunsubscription.cpp"
