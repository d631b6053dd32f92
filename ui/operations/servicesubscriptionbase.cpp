#include "operations/servicesubscriptionbase.h"

#include "app/core/applicationcontrollerinterface.h"
#include "app/core/notificationscollectionaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/loaders/orvcallback.h"
#include "models/sdpservicepresentation.h"
#include "operations/operationbusyscope_p.h"
#include "operations/operationinstructions_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace {

QString subscriptionBaseText(const char *id)
{
    return QCoreApplication::translate("Zu::ServiceSubscriptionBase", id);
}

QList<Orv::SdpService> subscriptionBaseServices(const QList<OrvDataStorageItem> &items)
{
    QList<Orv::SdpService> services;
    for (const OrvDataStorageItem &item : items)
        services << Orv::SdpService(item);
    return services;
}

} // namespace

namespace Zu {

const char ServiceSubscriptionBase::SubscribeRequiredServiceNotificationId[] =
    "ServiceSubscription_SubscribeRequiredServiceNotificationId";

ServiceSubscriptionBase::ServiceSubscriptionBase(const Orv::SdpService &service, const QString &serviceCardModule,
                                                 QObject *parent)
    : ServiceOperationBase(service, serviceCardModule, parent)
{
    setLogTag("SERVICE_SUBSCRIPTION_BASE:");
}

ServiceSubscriptionBase::~ServiceSubscriptionBase() = default;

void ServiceSubscriptionBase::run()
{
    if (service().hasRecommendationsOnSubscription())
        recommendOtherServices();
    else
        tryOfferSubscription();
}

void ServiceSubscriptionBase::recommendOtherServices()
{
    const QString instructions =
        operationInstructions(QStringLiteral("?"), {{QStringLiteral("serviceId"), QString::number(service().id())},
                                                    {QStringLiteral("text"), subscriptionBaseText("RECOMMENDED_SUBSCRIPTION_TEXT")},
                                                    {QStringLiteral("mode"), QStringLiteral("subscription")},
                                                    {QStringLiteral("servicePriceDurationText"), priceDurationText()}});
    activateModule(QStringLiteral("RecommendedServices"), OrvCallback(this, "onRecommendedServiceChosen"), instructions);
}

void ServiceSubscriptionBase::onRecommendedServiceChosen(const Orv::SdpService &chosen)
{
    closeModuleIfOpenedByMe(QStringLiteral("RecommendedServices"));
    if (chosen.id() == service().id())
        tryOfferSubscription();
    else
        openService(chosen.id());
}

void ServiceSubscriptionBase::tryOfferSubscription()
{
    if (price() == -1) {
        info() << "service" << service().id() << "has no price";
        if (NotificationsCollectionAccess *notices = NotificationsCollectionAccess::instance())
            notices->notifyCurrentSubscriptionNotAvailable();
        return;
    }
    OrvSDPServiceController *controller = serviceController();
    const QList<Orv::SdpService> required = controller ? controller->requiredServicesFor(service()) : QList<Orv::SdpService>();
    if (!required.isEmpty()) {
        notifyNeedToSubscribeRequiredServices(required);
        return;
    }
    // The PIN prompt waits in a nested event loop: the owner may have
    // replaced this operation meanwhile.
    const QPointer<ServiceSubscriptionBase> self(this);
    const bool allowed = checkSubscriptionPermissions();
    if (!self || isDisposed())
        return;
    if (allowed)
        askConfirmationToSubscribe();
}

void ServiceSubscriptionBase::notifyNeedToSubscribeRequiredServices(const QList<Orv::SdpService> &services)
{
    QStringList names;
    for (const Orv::SdpService &required : services)
        names << required.name();
    // One fill, so a "%2" inside a name stays text.
    const QString text = subscriptionBaseText("SUBSCRIBE_REQUIRED_BODY_%1_%2")
                             .arg(service().name(), names.join(subscriptionBaseText(" OR ")));
    auto *notification = new OrvNotification(QCoreApplication::translate("QObject", "INFORMATION"), text,
                                             OrvNotification::Highest);
    notification->setId(QLatin1String(SubscribeRequiredServiceNotificationId));
    const QString gotoText = QCoreApplication::translate("QObject", "GOTO");
    if (services.size() < 2)
        notification->addActionWithData(gotoText, this, "openService", services.first().id(), true);
    else
        notification->addAction(gotoText, this, "openTvPackagesList", false);
    notification->addAction(QCoreApplication::translate("QObject", "DISAGREE"), QString(), false);
    addCancellableNotification(notification);
}

void ServiceSubscriptionBase::openTvPackagesList()
{
    if (ApplicationControllerInterface *controller = applicationController())
        controller->openTvPackagesList();
}

bool ServiceSubscriptionBase::checkSubscriptionPermissions() const
{
    if (!checkPermissions())
        return false;
    const QString header = subscriptionBaseText("SUBSCRIPTION");
    if (service().hasActivePromotion() || service().subscriptionMode() == 0) {
        addPlainNotice(header, subscriptionBaseText("SUBSCRIPTION_REQUEST_CANT_BE_COMPLETED"));
        return false;
    }
    OrvSDPServiceController *controller = serviceController();
    if (controller && !controller->activeIncompatibleServices(service().id()).isEmpty()) {
        addPlainNotice(header, subscriptionBaseText("YOU_HAVE_INCOMPATIBLE_SERVICES"));
        return false;
    }
    return checkPinToSubscribe();
}

QString ServiceSubscriptionBase::textFromServiceAndAboutIncompatible() const
{
    QString text;
    if (!service().subscriptionText().isEmpty())
        text = service().subscriptionText() + QStringLiteral(". ");
    OrvSDPServiceController *controller = serviceController();
    const QList<Orv::SdpService> excluded =
        controller ? subscriptionBaseServices(controller->activeExclusiveServices(service().id()))
                   : QList<Orv::SdpService>();
    if (!excluded.isEmpty())
        text += textAboutIncompatible(excluded);
    else if (!text.isEmpty())
        text += QCoreApplication::translate("QObject", "CONTINUE?");
    return text;
}

QString ServiceSubscriptionBase::textAboutIncompatible(const QList<Orv::SdpService> &services) const
{
    QList<Orv::SdpService> withAutoPayments;
    for (const Orv::SdpService &excluded : services) {
        if (excluded.isAutoPaymentsEnabled())
            withAutoPayments << excluded;
    }
    if (withAutoPayments.isEmpty())
        return subscriptionBaseText("INCOMPATIBLE_SERVICES_%1").arg(Orv::SdpServicePresentation::names(services));
    return subscriptionBaseText("INCOMPATIBLE_SERVICES_WITH_ENABLED_AUTO_PAYMENT_%1_%2")
        .arg(namesWithEndPaymentDates(services), Orv::SdpServicePresentation::names(withAutoPayments));
}

QString ServiceSubscriptionBase::namesWithEndPaymentDates(const QList<Orv::SdpService> &services)
{
    QStringList items;
    for (const Orv::SdpService &item : services) {
        const Orv::SdpServicePresentation presentation(item);
        QString text = QLatin1Char('"') + presentation.name() + QLatin1Char('"');
        if (item.isAutoPaymentsEnabled())
            text += subscriptionBaseText(" (PAID_TO_%1)").arg(presentation.activeEndDate());
        items << text;
    }
    return items.join(QStringLiteral(" ,"));
}

void ServiceSubscriptionBase::subscribe()
{
    const QPointer<ServiceSubscriptionBase> self(this);
    bool subscribed = false;
    {
        OperationBusyScope busy;
        subscribed = executeSubscription();
    }
    // The request waits in a nested event loop: the owner may have
    // replaced this operation meanwhile.
    if (!self || isDisposed()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << "SERVICE_SUBSCRIPTION_BASE: operation replaced during the request";
        return;
    }
    onOperationFinished(subscribed);
}

} // namespace Zu

#include "moc_servicesubscriptionbase.cpp"
