#include "operations/expiredservicesresubscription.h"

#include "commerce/orvsdpservicecontroller.h"
#include "core/orvapplication.h"
#include "infrastructure/helpers/orvnotification.h"
#include "models/sdpservicepresentation.h"
#include "operations/serviceresubscriber.h"

#include <QtCore/QCoreApplication>

namespace {

QString expiredResubscriptionText(const char *id)
{
    return QCoreApplication::translate("Zu::CardPayments::ExpiredServicesResubscription", id);
}

} // namespace

namespace Zu {
namespace CardPayments {

const char ExpiredServicesResubscription::OfferResubscribeServicesNotificationId[] =
    "OfferResubscribeServicesNotificationId";

ExpiredServicesResubscription::ExpiredServicesResubscription(const QList<Orv::SdpService> &services,
                                                             OperationsFactory *factory, CardPaymentAccess *cards,
                                                             OrvSDPServiceController *controller, QObject *parent)
    : OperationBase(parent),
      m_services(services),
      m_resubscriber(new ServiceResubscriber(factory, cards, controller, this)),
      m_controller(controller)
{
    connect(m_resubscriber, &ServiceResubscriber::finished, this, &ExpiredServicesResubscription::onResubscriptionFinished);
}

ExpiredServicesResubscription::~ExpiredServicesResubscription()
{
    leaveBusy();
}

void ExpiredServicesResubscription::run()
{
    auto *notification = new OrvNotification(
        QCoreApplication::translate("QObject", "INFORMATION"),
        expiredResubscriptionText("OFFER_RESUBSCRIBE_SERVICES_%1").arg(Orv::SdpServicePresentation::names(m_services)),
        OrvNotification::Highest);
    notification->setId(QLatin1String(OfferResubscribeServicesNotificationId));
    notification->setRejectWithoutActionEnabled(false);
    notification->addAction(QCoreApplication::translate("QObject", "OK"), this, "resubscribeServices", true);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), this, "disableAutoPayments", false);
    addCancellableNotification(notification);
}

void ExpiredServicesResubscription::resubscribeServices()
{
    enterBusy();
    bool queued = false;
    for (const Orv::SdpService &service : m_services)
        queued = m_resubscriber->resubscribe(service.id(), false) || queued;
    // Every renewal refused (the card went meanwhile): all count as failed.
    if (!queued)
        onResubscriptionFinished();
}

void ExpiredServicesResubscription::onResubscriptionFinished()
{
    switchAutoPaymentsOff(m_resubscriber->failedServiceIds());
}

void ExpiredServicesResubscription::disableAutoPayments()
{
    enterBusy();
    QVector<int> ids;
    for (const Orv::SdpService &service : m_services)
        ids << service.id();
    switchAutoPaymentsOff(ids);
}

void ExpiredServicesResubscription::switchAutoPaymentsOff(const QVector<int> &ids)
{
    const QPointer<ExpiredServicesResubscription> self(this);
    const QPointer<OrvSDPServiceController> controller(m_controller);
    for (int id : ids) {
        if (controller)
            controller->setAutoPaymentEnabled(id, false);
        // Each request waits in an event loop: this operation may be gone,
        // and with it the busy state it held.
        if (!self)
            return;
    }
    finish();
}

void ExpiredServicesResubscription::finish()
{
    leaveBusy();
    Q_EMIT finished();
    if (m_autoDelete)
        deleteLater();
}

void ExpiredServicesResubscription::enterBusy()
{
    if (m_busy)
        return;
    if (OrvApplication *application = OrvApplication::instance()) {
        application->enterHourGlassState();
        m_busy = true;
    }
}

void ExpiredServicesResubscription::leaveBusy()
{
    if (!m_busy)
        return;
    m_busy = false;
    if (OrvApplication *application = OrvApplication::instance())
        application->leaveHourGlassState();
}

} // namespace CardPayments
} // namespace Zu

#include "moc_expiredservicesresubscription.cpp"
