#ifndef ZU_CARDPAYMENTS_OPERATIONSFACTORY_H
#define ZU_CARDPAYMENTS_OPERATIONSFACTORY_H

#include <QtCore/QPointer>

class OrvSDP;
class OrvSDPServiceController;

namespace Orv {
class SdpService;
}

namespace Zu {

class CardPaymentAccess;
class OperationBase;

namespace CardPayments {

class AutoPaymentActivation;
class AutoPaymentsOffer;
class CardDeletion;
class CardRegistration;
class ExpiredServicesResubscription;
class ServiceWithChangedPriceResubscription;

// Makes the card operations with what they need. Each is new, without
// parent and not started; the caller owns it. A null card service means the
// one installed at the time of the call (CardPaymentAccess::instance()).
class OperationsFactory
{
public:
    OperationsFactory(OrvSDP *sdp, CardPaymentAccess *cards);

    CardRegistration *createCardRegistration() const;
    CardDeletion *createCardDeletion() const;
    AutoPaymentActivation *createAutoPaymentActivation(const Orv::SdpService &service) const;
    ServiceWithChangedPriceResubscription *createServiceWithChangedPriceResubscription(const Orv::SdpService &service) const;
    // Null when no service is offered for automatic payments.
    AutoPaymentsOffer *createAutoPaymentsOfferIfNeeded() const;
    // Null without a card held now, or when no service needs renewing.
    ExpiredServicesResubscription *createExpiredServicesResubscriptionIfNeeded();

    CardPaymentAccess *cards() const;
    OrvSDPServiceController *serviceController() const;

private:
    QPointer<OrvSDP> m_sdp;
    CardPaymentAccess *m_cards;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_OPERATIONSFACTORY_H
