#ifndef ZU_CARDPAYMENTS_SERVICERESUBSCRIBER_H
#define ZU_CARDPAYMENTS_SERVICERESUBSCRIBER_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class OrvSDPServiceController;

namespace Zu {

class CardPaymentAccess;

namespace CardPayments {

class OperationsFactory;

// One queued renewal.
struct QueueData
{
    int serviceId = -1;
    bool priceChanged = false;
};

// Renews services by card one after another and collects those whose
// renewal failed. A renewal asked for while no card is held is refused:
// it counts as failed, and nothing is charged.
class ServiceResubscriber : public QObject
{
    Q_OBJECT
public:
    ServiceResubscriber(OperationsFactory *factory, CardPaymentAccess *cards, OrvSDPServiceController *controller,
                        QObject *parent = nullptr);
    ~ServiceResubscriber() override;

    // False when refused (no card held).
    bool resubscribe(int serviceId, bool priceChanged);
    QVector<int> failedServiceIds() const { return m_failed; }
    bool isBusy() const { return !m_queue.isEmpty(); }

Q_SIGNALS:
    // The queue has become empty.
    void finished();

public Q_SLOTS:
    void onResubscriptionFinished(bool success);

private:
    void startHead();
    CardPaymentAccess *cards() const;

    QList<QueueData> m_queue;
    QVector<int> m_failed;
    QPointer<QObject> m_running;
    OperationsFactory *m_factory;
    CardPaymentAccess *m_cards;
    QPointer<OrvSDPServiceController> m_controller;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_SERVICERESUBSCRIBER_H
