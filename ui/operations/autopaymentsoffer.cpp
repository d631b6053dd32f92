#include "operations/autopaymentsoffer.h"

#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvapphelpers.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/notificationscollection.h"
#include "platform/client/orvsdp.h"
#include "core/orvapplication.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace {

QString autoPaymentsText(const char *id)
{
    return QCoreApplication::translate("Zu::CardPayments::AutoPaymentsOffer", id);
}

} // namespace

namespace Zu {
namespace CardPayments {

const char AutoPaymentsOffer::OfferEnableAutoPaymentsNotificationId[] = "OfferEnableAutoPaymentsNotificationId";

AutoPaymentsOffer::AutoPaymentsOffer(const QList<Orv::SdpService> &services, OrvSDP *sdp, QObject *parent)
    : OperationBase(parent), m_sdp(sdp), m_services(services)
{ }

void AutoPaymentsOffer::run()
{
    offerEnableAutoPayments();
}

void AutoPaymentsOffer::offerEnableAutoPayments()
{
    const QString also = m_context == AfterSubscriptionContext ? autoPaymentsText("ALSO") : QString();
    const QString text =
        autoPaymentsText("AUTO_PAYMENTS_TEXT_%1_%2").arg(also, NotificationsCollection::servicesWithFee(m_services));
    auto *notification = new OrvNotification(autoPaymentsText("AUTO_PAYMENTS_HEADER"), text, OrvNotification::Highest);
    notification->setId(QLatin1String(OfferEnableAutoPaymentsNotificationId));
    notification->addAction(autoPaymentsText("ENABLE_AUTO_PAYMENT"), this, "enableAutoPayments", true);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
    addCancellableNotification(notification);
}

void AutoPaymentsOffer::enableAutoPayments()
{
    auto *controller = m_sdp ? qobject_cast<OrvSDPServiceController *>(m_sdp->serviceController()) : nullptr;
    if (!controller) {
        warn() << "no service controller: auto payments not enabled";
        return;
    }
    if (OrvApplication *application = OrvApplication::instance())
        application->enterHourGlassState();
    const QPointer<AutoPaymentsOffer> self(this);
    const QPointer<OrvSDP> sdp(m_sdp);
    const QPointer<OrvNotificationEngine> engine(notificationEngine());
    // A copy: the list goes with this operation if it is deleted meanwhile.
    const QList<Orv::SdpService> services = m_services;
    for (const Orv::SdpService &service : services) {
        if (!controller->setAutoPaymentEnabled(service.id(), true) && engine)
            engine->addNotification(QCoreApplication::translate("QObject", "SDP_ERROR"),
                                    sdp ? sdp->lastErrorMessage() : QString());
        if (!self)
            break;
    }
    leaveHourGlassStateIfNeeded();
}

} // namespace CardPayments
} // namespace Zu

#include "moc_autopaymentsoffer.cpp"
