#ifndef ZU_CARDPAYMENTS_CARDDELETION_H
#define ZU_CARDPAYMENTS_CARDDELETION_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/operationbase.h"

#include <QtCore/QPointer>

class OrvSDPServiceController;

namespace Sdp {
class BackendGateway;
}

namespace Zu {

class CardPaymentAccess;

namespace CardPayments {

// Switches every automatic payment of the account off at the platform,
// after an offer and a confirmation. No card is kept on the box, so there
// is none to delete here; a card held for a payment in progress stays
// with that payment. success() follows the platform's answer, failed or
// not, so the screens refresh.
class CardDeletion : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    // The card access is not needed: no card is kept on the box.
    CardDeletion(Sdp::BackendGateway *gateway, CardPaymentAccess *cards, OrvSDPServiceController *controller,
                 QObject *parent = nullptr);

    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;

    static const char OfferDeleteNotificationId[];
    static const char ConfirmDeleteNotificationId[];

private Q_SLOTS:
    void offerDelete();
    void confirmDelete();
    void deleteCardAndDisableAllAutoPayments();

private:
    Sdp::BackendGateway *m_gateway;
    QPointer<OrvSDPServiceController> m_controller;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_CARDDELETION_H
