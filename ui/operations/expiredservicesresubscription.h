#ifndef ZU_CARDPAYMENTS_EXPIREDSERVICESRESUBSCRIPTION_H
#define ZU_CARDPAYMENTS_EXPIREDSERVICESRESUBSCRIPTION_H

#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class OrvSDPServiceController;

namespace Zu {

class CardPaymentAccess;

namespace CardPayments {

class OperationsFactory;
class ServiceResubscriber;

// Offers to renew the services that expired while their auto payments were
// on; renews them by card, switching auto payments off for those that
// failed, or switches them all off.
class ExpiredServicesResubscription : public OperationBase
{
    Q_OBJECT
public:
    ExpiredServicesResubscription(const QList<Orv::SdpService> &services, OperationsFactory *factory,
                                  CardPaymentAccess *cards, OrvSDPServiceController *controller, QObject *parent = nullptr);
    ~ExpiredServicesResubscription() override;

    void run() override;
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

    static const char OfferResubscribeServicesNotificationId[];

Q_SIGNALS:
    void finished();

public Q_SLOTS:
    void resubscribeServices();
    void disableAutoPayments();
    void onResubscriptionFinished();

private:
    void switchAutoPaymentsOff(const QVector<int> &ids);
    void enterBusy();
    void leaveBusy();
    void finish();

    QList<Orv::SdpService> m_services;
    ServiceResubscriber *m_resubscriber;
    QPointer<OrvSDPServiceController> m_controller;
    bool m_autoDelete = false;
    bool m_busy = false;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_EXPIREDSERVICESRESUBSCRIPTION_H
