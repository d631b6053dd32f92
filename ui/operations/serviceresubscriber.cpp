#include "operations/serviceresubscriber.h"

#include "app/core/applicationcontext.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/operationdisposal.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvlogmessage.h"
#include "operations/cardoperationsfactory.h"
#include "operations/operationbase.h"
#include "operations/servicepaymentbycard.h"
#include "operations/servicewithchangedpriceresubscription.h"

namespace Zu {
namespace CardPayments {

ServiceResubscriber::ServiceResubscriber(OperationsFactory *factory, CardPaymentAccess *cards,
                                         OrvSDPServiceController *controller, QObject *parent)
    : QObject(parent), m_factory(factory), m_cards(cards), m_controller(controller)
{ }

ServiceResubscriber::~ServiceResubscriber()
{
    disposeOperation(m_running.data());
}

CardPaymentAccess *ServiceResubscriber::cards() const
{
    return m_cards ? m_cards : CardPaymentAccess::instance();
}

bool ServiceResubscriber::resubscribe(int serviceId, bool priceChanged)
{
    CardPaymentAccess *service = cards();
    if (!service || !service->hasRegisteredCard()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "SERVICE_RESUBSCRIBER:"
                                                     << "Failed resubscribe service because bank card is not registered";
        m_failed << serviceId;
        return false;
    }
    m_queue.append(QueueData{serviceId, priceChanged});
    if (m_queue.size() == 1) {
        m_failed.clear();
        startHead();
    }
    return true;
}

void ServiceResubscriber::startHead()
{
    while (!m_queue.isEmpty()) {
        const QueueData head = m_queue.first();
        const Orv::SdpService service(m_controller ? m_controller->service(head.serviceId) : OrvDataStorageItem());
        OperationBase *operation = nullptr;
        if (head.priceChanged && m_factory) {
            operation = m_factory->createServiceWithChangedPriceResubscription(service);
        } else if (!head.priceChanged) {
            auto *payment = new ServicePaymentByCard(service, appContext());
            payment->setSilent(true);
            operation = payment;
        }
        if (operation) {
            m_running = operation;
            connect(operation, SIGNAL(finished(bool)), this, SLOT(onResubscriptionFinished(bool)));
            operation->run();
            return;
        }
        m_queue.removeFirst();
        m_failed << head.serviceId;
    }
    Q_EMIT finished();
}

void ServiceResubscriber::onResubscriptionFinished(bool success)
{
    // The operation is still emitting: it goes once the event loop is back.
    QObject *done = m_running.data();
    if (done && sender() && sender() != done)
        return;
    m_running.clear();
    disposeOperation(done);
    if (m_queue.isEmpty())
        return;
    const QueueData head = m_queue.takeFirst();
    if (!success)
        m_failed << head.serviceId;
    if (m_queue.isEmpty())
        Q_EMIT finished();
    else
        startHead();
}

} // namespace CardPayments
} // namespace Zu

#include "moc_serviceresubscriber.cpp"
