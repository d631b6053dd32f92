#include "operations/servicewithchangedpriceresubscription.h"

#include "app/core/applicationcontext.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/sdpservicepresentation.h"
#include "operations/operationbusyscope_p.h"
#include "operations/servicepaymentbycard.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>

namespace {

QString changedPriceText(const char *id)
{
    return QCoreApplication::translate("Zu::CardPayments::ServiceWithChangedPriceResubscription", id);
}

} // namespace

namespace Zu {
namespace CardPayments {

const char ServiceWithChangedPriceResubscription::NotifyServicePriceChangedNotificationId[] =
    "NotifyServicePriceChangedNotificationId";

ServiceWithChangedPriceResubscription::ServiceWithChangedPriceResubscription(const Orv::SdpService &service, OrvSDP *sdp,
                                                                             QObject *parent)
    : OperationBase(parent), m_service(service), m_sdp(sdp)
{ }

void ServiceWithChangedPriceResubscription::run()
{
    notifyServicePriceChanged();
}

void ServiceWithChangedPriceResubscription::notifyServicePriceChanged()
{
    const QString text = changedPriceText("SERVICE_RESUBSCRIPTION_%1_%2")
                             .arg(Orv::SdpServicePresentation(m_service).name(),
                                  priceToText(m_service.price(), QLocale::ShortFormat, Nominative));
    auto *notification =
        new OrvNotification(QCoreApplication::translate("QObject", "INFORMATION"), text, OrvNotification::Highest);
    notification->setId(QLatin1String(NotifyServicePriceChangedNotificationId));
    notification->setRejectWithoutActionEnabled(false);
    notification->addAction(changedPriceText("ACCEPT"), this, "subscribeService", true);
    notification->addAction(changedPriceText("REFUSE"), this, "disableAutoPayment", false);
    addCancellableNotification(notification);
}

void ServiceWithChangedPriceResubscription::subscribeService()
{
    auto *payment = new ServicePaymentByCard(m_service, appContext(), this);
    connect(payment, &ServicePaymentByCard::finished, this, &ServiceWithChangedPriceResubscription::finished);
    payment->run();
}

void ServiceWithChangedPriceResubscription::disableAutoPayment()
{
    auto *controller = m_sdp ? qobject_cast<OrvSDPServiceController *>(m_sdp->serviceController()) : nullptr;
    const QPointer<ServiceWithChangedPriceResubscription> self(this);
    bool disabled = false;
    if (controller) {
        OperationBusyScope busy;
        disabled = controller->setAutoPaymentEnabled(m_service.id(), false);
    }
    // The request waited in an event loop: this operation may be gone.
    if (!self)
        return;
    if (!disabled) {
        if (OrvNotificationEngine *engine = notificationEngine())
            engine->addNotification(QCoreApplication::translate("QObject", "SDP_ERROR"),
                                    m_sdp ? m_sdp->lastErrorMessage() : QString());
    }
    Q_EMIT finished(disabled);
}

} // namespace CardPayments
} // namespace Zu

#include "moc_servicewithchangedpriceresubscription.cpp"
