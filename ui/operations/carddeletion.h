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

// After an offer and a confirmation, forgets the held card at once and
// switches every automatic payment of the account off at the platform.
// success() follows only when the platform switched them off; a refusal
// shows the platform's error.
class CardDeletion : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    // The card access null: the installed one.
    CardDeletion(Sdp::BackendGateway *gateway, CardPaymentAccess *cards, OrvSDPServiceController *controller,
                 QObject *parent = nullptr);

    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;

    static const char OfferDeleteNotificationId[];
    static const char ConfirmDeleteNotificationId[];

Q_SIGNALS:
    // The held card is gone (at the confirmation, before the platform
    // answers): the screens that show it refresh.
    void cardForgotten();

private Q_SLOTS:
    void offerDelete();
    void confirmDelete();
    void deleteCardAndDisableAllAutoPayments();

private:
    Sdp::BackendGateway *m_gateway;
    CardPaymentAccess *m_cards;
    QPointer<OrvSDPServiceController> m_controller;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_CARDDELETION_H
