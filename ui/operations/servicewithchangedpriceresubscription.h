#ifndef ZU_CARDPAYMENTS_SERVICEWITHCHANGEDPRICERESUBSCRIPTION_H
#define ZU_CARDPAYMENTS_SERVICEWITHCHANGEDPRICERESUBSCRIPTION_H

#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QPointer>

class OrvSDP;

namespace Zu {
namespace CardPayments {

// Tells the user a card-paid service costs something else now; renews it by
// card at the new price, or switches its auto payment off.
class ServiceWithChangedPriceResubscription : public OperationBase
{
    Q_OBJECT
public:
    ServiceWithChangedPriceResubscription(const Orv::SdpService &service, OrvSDP *sdp, QObject *parent = nullptr);

    void run() override;

    static const char NotifyServicePriceChangedNotificationId[];

Q_SIGNALS:
    void finished(bool success);

public Q_SLOTS:
    void subscribeService();
    void disableAutoPayment();
    void notifyServicePriceChanged();

private:
    Orv::SdpService m_service;
    QPointer<OrvSDP> m_sdp;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_SERVICEWITHCHANGEDPRICERESUBSCRIPTION_H
