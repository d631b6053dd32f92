#ifndef ZU_CARDPAYMENTS_AUTOPAYMENTACTIVATION_H
#define ZU_CARDPAYMENTS_AUTOPAYMENTACTIVATION_H

#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

class OrvSDP;

namespace Zu {

class CardPaymentAccess;

namespace CardPayments {

// Offers, and switches on, automatic payment of one service by card.
// success() once the platform has it on.
class AutoPaymentActivation : public OperationBase
{
    Q_OBJECT
public:
    AutoPaymentActivation(const Orv::SdpService &service, OrvSDP *sdp, CardPaymentAccess *cards, QObject *parent = nullptr);

    void run() override;

    static const char OfferEnableAutoPaymentNotificationId[];

private Q_SLOTS:
    void offerEnableAutoPayment();
    void enableAutoPayment();

private:
    OrvSDP *m_sdp;
    Orv::SdpService m_service;
    CardPaymentAccess *m_cards;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_AUTOPAYMENTACTIVATION_H
