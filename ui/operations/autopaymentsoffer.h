#ifndef ZU_CARDPAYMENTS_AUTOPAYMENTSOFFER_H
#define ZU_CARDPAYMENTS_AUTOPAYMENTSOFFER_H

#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QList>

class OrvSDP;

namespace Zu {
namespace CardPayments {

// Offers automatic payment for several services and switches it on for
// each; a refused service gets its own error notice, the others go on.
class AutoPaymentsOffer : public OperationBase
{
    Q_OBJECT
public:
    enum Context {
        GeneralContext = 0,
        // Right after a subscription: the text says "also".
        AfterSubscriptionContext = 1
    };

    AutoPaymentsOffer(const QList<Orv::SdpService> &services, OrvSDP *sdp, QObject *parent = nullptr);

    void setContext(Context context) { m_context = context; }
    void run() override;

    static const char OfferEnableAutoPaymentsNotificationId[];

private Q_SLOTS:
    void offerEnableAutoPayments();
    void enableAutoPayments();

private:
    OrvSDP *m_sdp;
    Context m_context = GeneralContext;
    QList<Orv::SdpService> m_services;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_AUTOPAYMENTSOFFER_H
